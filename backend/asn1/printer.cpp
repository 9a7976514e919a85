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
    GenAsnTypePrinterBody(type);
}

// The whole function.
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
    asnC.PrintMembers(Analyzer::GetDeclName(record), members);
}

void BkAsnPrinter::GenAsnTypeListPrinters(const KdAsn1MdCollectionTypeC& list) {
    asnC.PrintElements(Analyzer::GetDeclName(list), AsnOperand::Member(*list.elementType()));
}

void BkAsnPrinter::printAlternatives(const AsnType& choice) {
    std::vector<AsnCFile::Alternative> alternatives;
    std::vector<std::string> printedNames;
    for (const AsnType* alternative : Analyzer::Members(choice)) {
        alternatives.push_back(
            {Analyzer::GetSelectorName(choice, *alternative), AsnOperand::Member(*alternative)});
        printedNames.push_back(Analyzer::GetPrintedName(*alternative));
    }
    asnC.PrintAlternatives(Analyzer::GetDeclName(choice), alternatives, printedNames);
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
void AsnCFile::PrintMembers(Name type, std::span<const PrintedMember> members) {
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
    beginFunction(Locals::None);
    Write(R"(${head}
{
${unused}	fprintf(f, "{\n");
	indent++;
${members}
	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}

)",
          "head"_arg = signature::print(type),
          "unused"_arg = members.empty() ? "\t(void) value;\n" : "", "members"_arg = printed);
}

// A pointer element is printed only when it points to a value.
void AsnCFile::PrintElements(Name listType, const AsnOperand& element) {
    inList = true;
    const int depth = element.isPointer ? 3 : 2;
    std::string printing = codeText(R"(${tabs}ca_ber_Indent(f, indent);
${tabs}${call}
${tabs}if (item->next != NULL)
${tabs}	fprintf(f, ",");
${tabs}fprintf(f, "\n");
)",
                                    "tabs"_arg = Tabs(depth), "call"_arg = printCall(element));
    if (element.isPointer)
        printing = codeText("\t\tif (${pointer} != NULL) {\n${printing}\t\t}\n",
                            "pointer"_arg = Place(element), "printing"_arg = printing);
    inList = false;
    beginFunction(Locals::None);
    Write(R"(${head}
{
	${list}Node *item = NULL;

	fprintf(f, "{\n");
	indent++;
	indent++;
	for (item = value->head; item != NULL; item = item->next) {
${printing}	}
	indent--;
	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}

)",
          "head"_arg = signature::print(listType), "list"_arg = listType,
          "printing"_arg = printing);
}

// The alternative's name, then its value; a pointer only when it points to one. The library's
// printers take no indentation.
void AsnCFile::PrintAlternatives(Name type, std::span<const Alternative> alternatives,
                                 std::span<const std::string> printedNames) {
    std::string cases;
    bool allBasic = true;
    inCase = true;
    for (std::size_t at = 0; at < alternatives.size(); ++at) {
        const AsnOperand& operand = alternatives[at].operand;
        allBasic = allBasic && operand.isBasic;
        const int depth = operand.isPointer ? 4 : 3;
        std::string printing = codeText("${tabs}fprintf(f, \"${name}\t\");\n${tabs}${call}\n",
                                        "tabs"_arg = Tabs(depth), "name"_arg = printedNames[at],
                                        "call"_arg = printCall(operand));
        if (operand.isPointer)
            printing = codeText("\t\t\tif (${pointer} != NULL) {\n${printing}\t\t\t}\n",
                                "pointer"_arg = Place(operand), "printing"_arg = printing);
        cases += codeText(R"(		case ${label} : {
${printing}			break;
		}

)",
                          "label"_arg = alternatives[at].label, "printing"_arg = printing);
    }
    inCase = false;
    beginFunction(Locals::None);
    Write(R"(${head}
{
${unused}	switch(value->choice) {

${cases}	}
}

)",
          "head"_arg = signature::print(type), "unused"_arg = allBasic ? "\t(void) indent;\n" : "",
          "cases"_arg = cases);
}
