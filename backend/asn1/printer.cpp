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
    asnC.OpenPrintedRecord();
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
    asnC.ClosePrintedRecord();
}

void BkAsnPrinter::GenAsnTypeListPrinters(const KdAsn1MdCollectionTypeC& list) {
    asnC.PrintElements(Analyzer::GetDeclName(list), AsnOperand::Member(*list.elementType()));
}

void BkAsnPrinter::printAlternatives(const AsnType& choice) {
    std::vector<AsnCFile::Alternative> alternatives;
    std::vector<std::string> printedNames;
    bool allBasic = true;
    for (const AsnType* alternative : Analyzer::Members(choice)) {
        alternatives.push_back(
            {Analyzer::GetSelectorName(choice, *alternative), AsnOperand::Member(*alternative)});
        printedNames.push_back(Analyzer::GetPrintedName(*alternative));
        allBasic = allBasic && alternatives.back().operand.isBasic;
    }
    if (allBasic)
        asnC.MarkUnused("indent");
    asnC.PrintAlternatives(alternatives, printedNames);
}

void AsnCFile::DeclarePrinter(Name name) {
    StartFunction(signature::print(name));
}

void AsnCFile::OpenPrintedRecord() {
    WriteLines("fprintf(f, \"{\\n\");\nindent++;\n");
}

void AsnCFile::ClosePrintedRecord() {
    WriteLines("indent--;\nca_ber_Indent(f, indent);\nfprintf(f, \"}\");\n");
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

// A pointer element is printed only when it points to a value.
void AsnCFile::PrintElements(Name listType, const AsnOperand& element) {
    inList = true;
    const int depth = element.isPointer ? 2 : 1;
    std::string printing = codeText(R"(${tabs}ca_ber_Indent(f, indent);
${tabs}${call}
${tabs}if (item->next != NULL)
${tabs}	fprintf(f, ",");
${tabs}fprintf(f, "\n");
)",
                                    "tabs"_arg = Tabs(depth), "call"_arg = printCall(element));
    if (element.isPointer)
        printing = codeText("\tif (${pointer} != NULL) {\n${printing}\t}\n",
                            "pointer"_arg = Place(element), "printing"_arg = printing);
    WriteLines(R"(${list}Node *item = NULL;

fprintf(f, "{\n");
indent++;
indent++;
for (item = value->head; item != NULL; item = item->next) {
${printing}}
indent--;
indent--;
ca_ber_Indent(f, indent);
fprintf(f, "}");
)",
               "list"_arg = listType, "printing"_arg = printing);
    inList = false;
}

// The alternative's name, then its value; a pointer only when it points to one.
void AsnCFile::PrintAlternatives(std::span<const Alternative> alternatives,
                                 std::span<const std::string> printedNames) {
    std::string cases;
    inCase = true;
    for (std::size_t at = 0; at < alternatives.size(); ++at) {
        const AsnOperand& operand = alternatives[at].operand;
        const int depth = operand.isPointer ? 3 : 2;
        std::string printing = codeText("${tabs}fprintf(f, \"${name}\t\");\n${tabs}${call}\n",
                                        "tabs"_arg = Tabs(depth), "name"_arg = printedNames[at],
                                        "call"_arg = printCall(operand));
        if (operand.isPointer)
            printing = codeText("\t\tif (${pointer} != NULL) {\n${printing}\t\t}\n",
                                "pointer"_arg = Place(operand), "printing"_arg = printing);
        cases += codeText(R"(	case ${label} : {
${printing}		break;
	}

)",
                          "label"_arg = alternatives[at].label, "printing"_arg = printing);
    }
    inCase = false;
    WriteLines("switch(value->choice) {\n\n${cases}}\n", "cases"_arg = cases);
}
