#include "backend/asn1/printer.h"

#include "backend/asn1/signatures.h"

#include <algorithm>

void BkAsnPrinter::Generate(const AsnTypes& types) {
    for (const AsnType* type : types)
        GenAsnTypePrinter(*type);
    asnC.AddEmptyLine(2);
}

void BkAsnPrinter::GenAsnTypePrinter(const AsnType& type) {
    const std::string& name = Analyzer::GetDeclName(type);
    if (borrowsFunctions(type))
        return asnH.DefinePrinter(name, AsnOperand::Borrowed(type));
    asnH.DeclarePrinter(name);
    asnC.AddCommentType(name);
    asnC.DeclarePrinter(name);
    GenAsnTypePrinterBody(type);
    asnC.TerminateFunction();
}

void BkAsnPrinter::GenAsnTypePrinterBody(const AsnType& type) {
    if (recordType(&type))
        GenAsnTypeComponentPrinters(type);
    else if (collectionType(&type))
        GenAsnTypeListPrinters(*collectionType(&type));
    else
        printAlternatives(type);
}

// The comma depends on the place in the definition, not on what follows in the value.
void BkAsnPrinter::GenAsnTypeComponentPrinters(const AsnType& record) {
    std::size_t left = Analyzer::Members(record).size();
    if (left == 0)
        asnC.MarkUnused("value");
    asnC.AddPrinterOpenBrace(false);
    for (const AsnType* member : Analyzer::Members(record)) {
        const AsnOperand operand = AsnOperand::Member(*member);
        const bool hasFlag = Analyzer::hasPresenceFlag(*member);
        asnC.AddMemberComment(*operand.member);
        if (hasFlag)
            asnC.StartOptional(*operand.member);
        asnC.StartNonNull(operand);
        asnC.PrintMember(Analyzer::GetPrintedName(*member), operand, --left > 0);
        asnC.TerminateNonNull(operand);
        if (hasFlag)
            asnC.TerminateOptional();
    }
    asnC.NewLine();
    asnC.AddPrinterCloseBrace(false);
}

void BkAsnPrinter::GenAsnTypeListPrinters(const KdAsn1MdCollectionTypeC& list) {
    const AsnOperand element = AsnOperand::Member(*list.elementType());
    asnC.DeclareListItem(Analyzer::GetDeclName(list));
    asnC.AddPrinterOpenBrace(true);
    asnC.StartPrinterListFor();
    asnC.StartNonNull(element);
    asnC.PrintElement(element);
    asnC.TerminateNonNull(element);
    asnC.TerminatePrinterListFor();
    asnC.AddPrinterCloseBrace(true);
}

void BkAsnPrinter::printAlternatives(const AsnType& choice) {
    const auto& alternatives = Analyzer::Members(choice);
    if (std::none_of(alternatives.begin(), alternatives.end(), [](const AsnType* alternative) {
            return !AsnOperand::Member(*alternative).isBasic;
        }))
        asnC.MarkUnused("indent");
    asnC.StartSwitch();
    for (const AsnType* alternative : Analyzer::Members(choice)) {
        const AsnOperand operand = AsnOperand::Member(*alternative);
        asnC.StartCase(Analyzer::GetSelectorName(choice, *alternative), true);
        asnC.StartNonNull(operand);
        asnC.PrintAlternative(Analyzer::GetPrintedName(*alternative), operand);
        asnC.TerminateNonNull(operand);
        asnC.TerminateCase(true);
    }
    asnC.TerminateSwitch();
}

void AsnCFile::DeclarePrinter(Name name) {
    StartFunction(signature::print(name));
}

void AsnCFile::AddPrinterOpenBrace(bool isList) {
    WriteLines("fprintf(f, \"{\\n\");\nindent++;\n${more}",
               "more"_arg = isList ? "indent++;\n" : "");
}

void AsnCFile::AddPrinterCloseBrace(bool isList) {
    WriteLines("${more}indent--;\n", "more"_arg = isList ? "indent--;\n" : "");
    AddPrinterIndent();
    WriteLines("fprintf(f, \"}\");\n");
}

void AsnCFile::AddPrinterIndent() {
    WriteLines("ca_ber_Indent(f, indent);\n");
}

// The call that prints an operand: the library's printers take no indentation.
std::string AsnCFile::printCall(const AsnOperand& operand) const {
    if (!operand.isBasic)
        return codeText("${library}print_${type}(f, ${value}indent);",
                        "library"_arg = operand.library(), "type"_arg = operand.typeName,
                        "value"_arg = Argument(operand, ", "));
    return codeText("${library}print_${type}(f${comma}${value});",
                    "library"_arg = operand.library(), "type"_arg = operand.typeName,
                    "comma"_arg = operand.isNull ? "" : ", ", "value"_arg = Argument(operand, ""));
}

// One line of a record's members; all but the last end with a comma.
void AsnCFile::PrintMember(Name member, const AsnOperand& operand, bool withComma) {
    WriteLines(R"(ca_ber_Indent(f, indent);
fprintf(f, "${member}	");
${call}
${comma}fprintf(f, "\n");
)",
               "member"_arg = member, "call"_arg = printCall(operand),
               "comma"_arg = withComma ? "fprintf(f, \",\");\n" : "");
}

void AsnCFile::PrintElement(const AsnOperand& element) {
    WriteLines(R"(ca_ber_Indent(f, indent);
${call}
if (item->next != NULL)
	fprintf(f, ",");
fprintf(f, "\n");
)",
               "call"_arg = printCall(element));
}

void AsnCFile::PrintAlternative(Name alternative, const AsnOperand& operand) {
    WriteLines("fprintf(f, \"${alternative}\t\");\n${call}\n", "alternative"_arg = alternative,
               "call"_arg = printCall(operand));
}

void AsnCFile::StartPrinterListFor() {
    inList = true;
    WriteLines("for (item = value->head; item != NULL; item = item->next) {\n");
    ++indentLevel;
}

void AsnCFile::TerminatePrinterListFor() {
    inList = false;
    CloseBrace();
}
