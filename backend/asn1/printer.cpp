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
    std::vector<AsnCFile::PrintedMember> members;
    for (const AsnType* member : Analyzer::Members(record))
        members.push_back({Analyzer::GetPrintedName(*member), AsnOperand::Member(*member),
                           Analyzer::hasPresenceFlag(*member)});
    if (members.empty())
        asnC.MarkUnused("value");
    asnC.PrintMembers(members);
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

// A record's members, each under its comment: all but the last line end with a comma, and an
// optional member or a pointer is printed only when there is a value.
void AsnCFile::PrintMembers(std::span<const PrintedMember> members) {
    static constexpr Name kClosing[] = {"", "\t}\n", "\t\t}\n\t}\n"}; // Of the blocks around.
    std::string printed;
    printed.reserve(members.size() * 256);
    std::string open;
    for (std::size_t at = 0; at < members.size(); ++at) {
        const PrintedMember& member = members[at];
        const AsnOperand& operand = member.operand;
        const int depth = 1 + member.hasFlag + operand.isPointer;
        open.clear();
        if (member.hasFlag)
            appendCodeText(open, "\tif (value->${member}IsPresent == OM_TRUE) {\n",
                           "member"_arg = *operand.member);
        if (operand.isPointer)
            appendCodeText(open, "${tabs}if (${pointer} != NULL) {\n", "tabs"_arg = Tabs(depth - 1),
                           "pointer"_arg = Place(operand));
        const bool withComma = at + 1 < members.size();
        appendCodeText(printed, R"(/*
** Member ${member}
*/

${open}${tabs}ca_ber_Indent(f, indent);
${tabs}fprintf(f, "${name}	");
${tabs}${call}
${commaTabs}${comma}${tabs}fprintf(f, "\n");
${close})",
                       "member"_arg = *operand.member, "open"_arg = open, "tabs"_arg = Tabs(depth),
                       "name"_arg = member.printedName, "call"_arg = printCall(operand),
                       "commaTabs"_arg = withComma ? Tabs(depth) : "",
                       "comma"_arg = withComma ? "fprintf(f, \",\");\n" : "",
                       "close"_arg = kClosing[depth - 1]);
    }
    Write(R"(	fprintf(f, "{\n");
	indent++;
${members}
	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
)",
          "members"_arg = printed);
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
