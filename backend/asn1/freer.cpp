#include "backend/asn1/freer.h"

#include "backend/asn1/signatures.h"

#include <algorithm>

void BkAsnFreer::Generate(const AsnTypes& types) {
    for (const AsnType* type : types)
        GenAsnTypeFreer(*type);
    asnC.AddEmptyLine(2);
}

void BkAsnFreer::GenAsnTypeFreer(const AsnType& type) {
    const std::string& name = Analyzer::GetDeclName(type);
    if (borrowsFunctions(type) && !enumType(&type) && !oidType(&type))
        return asnH.DefineFreer(name, AsnOperand::Borrowed(type));
    asnH.DeclareFreer(name);
    asnC.AddCommentType(name);
    asnC.DeclareFreer(name);
    GenAsnTypeFreerBody(type);
    asnC.TerminateFunction();
}

// A value without parts to free.
bool BkAsnFreer::isBare(const AsnType& type) {
    if (!recordType(&type))
        return !collectionType(&type) && !choiceType(&type) && !oidType(&type);
    const auto& members = Analyzer::Members(type);
    return std::all_of(members.begin(), members.end(), [](const AsnType* member) {
        const AsnOperand operand = AsnOperand::Member(*member);
        return operand.isNull && !operand.isPointer && !Analyzer::hasPresenceFlag(*member);
    });
}

void BkAsnFreer::GenAsnTypeFreerBody(const AsnType& type) {
    if (isBare(type))
        asnC.MarkUnused("value");
    if (recordType(&type))
        GenAsnTypeComponentFreers(type);
    else if (collectionType(&type))
        GenAsnTypeListFreers(*collectionType(&type));
    else if (choiceType(&type))
        freeAlternatives(type);
    else if (oidType(&type))
        asnC.AddFreerName(AsnOperand::Borrowed(type));
}

void BkAsnFreer::GenAsnTypeComponentFreers(const AsnType& record) {
    for (const AsnType* member : Analyzer::Members(record))
        asnC.FreeMember(AsnOperand::Member(*member), Analyzer::hasPresenceFlag(*member));
    asnC.NewLine();
}

void BkAsnFreer::GenAsnTypeListFreers(const KdAsn1MdCollectionTypeC& list) {
    asnC.FreeElements(Analyzer::GetDeclName(list), AsnOperand::Member(*list.elementType()));
}

void BkAsnFreer::freeAlternatives(const AsnType& choice) {
    std::vector<AsnCFile::Alternative> alternatives;
    for (const AsnType* alternative : Analyzer::Members(choice))
        alternatives.push_back(
            {Analyzer::GetSelectorName(choice, *alternative), AsnOperand::Member(*alternative)});
    asnC.FreeAlternatives(alternatives);
}

void AsnCFile::DeclareFreer(Name name) {
    StartFunction(signature::free(name));
}

// The macro of a named NULL type takes an argument, and ignores it.
std::string AsnCFile::Freeing(const AsnOperand& operand, int depth) const {
    const std::string value =
        operand.isNull && !operand.isBasic ? std::string("NULL") : Argument(operand, "");
    if (!operand.isPointer)
        return codeText("${tabs}${library}free_${type}(${value});\n", "tabs"_arg = Tabs(depth),
                        "library"_arg = operand.library(), "type"_arg = operand.typeName,
                        "value"_arg = value);
    return codeText(R"(${tabs}if (${pointer} != NULL) {
${tabs}	${library}free_${type}(${value});
${tabs}	ca_ber_freeItem(${pointer});
${tabs}	${pointer} = NULL;
${tabs}}
)",
                    "tabs"_arg = Tabs(depth), "pointer"_arg = Place(operand),
                    "library"_arg = operand.library(), "type"_arg = operand.typeName,
                    "value"_arg = value);
}

void AsnCFile::AddFreerName(const AsnOperand& operand) {
    WriteLines("${freeing}", "freeing"_arg = Freeing(operand, 0));
}

void AsnCFile::FreeMember(const AsnOperand& operand, bool hasFlag) {
    AddMemberComment(*operand.member);
    if (!hasFlag && !operand.isPointer)
        WriteLines("${library}free_${type}(${value});\n", "library"_arg = operand.library(),
                   "type"_arg = operand.typeName,
                   "value"_arg = operand.isNull && !operand.isBasic ? std::string("NULL")
                                                                    : Argument(operand, ""));
    else if (!hasFlag)
        AddFreerName(operand);
    else
        WriteLines(R"(if (value->${member}IsPresent == OM_TRUE) {
${freeing}}
)",
                   "member"_arg = *operand.member, "freeing"_arg = Freeing(operand, 1));
}

void AsnCFile::FreeElements(Name listType, const AsnOperand& element) {
    inList = true;
    WriteLines(R"(${list}Node *item = NULL;

for (item = value->head; item != NULL;) {
	${list}Node *nextItem;
${freeing}	nextItem = item->next;
	ca_ber_freeItem(item);
	item = nextItem;
}
value->head = value->tail = NULL;
)",
               "list"_arg = listType, "freeing"_arg = Freeing(element, 1));
    inList = false;
}

void AsnCFile::FreeAlternatives(std::span<const Alternative> alternatives) {
    std::string cases;
    inCase = true;
    for (const Alternative& alternative : alternatives)
        cases += codeText(R"(	case ${label} : {
${freeing}		break;
	}

)",
                          "label"_arg = alternative.label,
                          "freeing"_arg = Freeing(alternative.operand, 2));
    inCase = false;
    WriteLines("switch(value->choice) {\n\n${cases}}\n", "cases"_arg = cases);
}
