/*
 * Composes a C free function, or a macro that borrows one, for each ASN.1 type. BkAsnFreer sorts
 * the types by kind and turns their members into operands, and the AsnCFile methods write the
 * matching function: a run of members, a loop over nodes or a switch over alternatives. They share
 * appendFreeing, which emits the release of one operand. The inList and inCase states are switched
 * on only while such operand text is being composed.
 */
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
    // A type that borrows its functions gets just a definition in the header and nothing in the
    // source. ENUMERATED and OBJECT IDENTIFIER types are excepted and go on to get a real
    // function.
    if (borrowsFunctions(type) && !enumType(&type) && !oidType(&type))
        return asnH.DefineFreer(name, AsnOperand::Borrowed(type));
    asnH.DeclareFreer(name);
    asnC.AddCommentType(name);
    GenAsnTypeFreerBody(type);
}

// A record without parts to free.
bool BkAsnFreer::isBare(const AsnType& record) {
    // Such a record yields a body that does not use its parameter, so FreeMembers adds a void
    // cast. A pointer or a presence flag would be tested through value and rules this out. A
    // record with no members at all is bare as well.
    const auto& members = Analyzer::Members(record);
    return std::all_of(members.begin(), members.end(), [](const AsnType* member) {
        const AsnOperand operand = AsnOperand::Member(*member);
        return operand.isNull && !operand.isPointer && !Analyzer::hasPresenceFlag(*member);
    });
}

// The whole function. An ENUMERATED value holds nothing to free.
void BkAsnFreer::GenAsnTypeFreerBody(const AsnType& type) {
    // The last branch takes what the kinds above leave, such as ENUMERATED and OBJECT IDENTIFIER
    // types; only the latter passes an operand to free.
    if (recordType(&type))
        GenAsnTypeComponentFreers(type);
    else if (collectionType(&type))
        GenAsnTypeListFreers(*collectionType(&type));
    else if (choiceType(&type))
        freeAlternatives(type);
    else
        asnC.FreeValue(Analyzer::GetDeclName(type),
                       oidType(&type) ? std::optional(AsnOperand::Borrowed(type)) : std::nullopt);
}

void BkAsnFreer::GenAsnTypeComponentFreers(const AsnType& record) {
    std::vector<AsnCFile::RecordMember> members;
    // The presence flag travels with the operand because FreeMembers has to decide on a test
    // around it.
    for (const AsnType* member : Analyzer::Members(record))
        members.push_back({AsnOperand::Member(*member), Analyzer::hasPresenceFlag(*member)});
    asnC.FreeMembers(Analyzer::GetDeclName(record), members, isBare(record));
}

void BkAsnFreer::GenAsnTypeListFreers(const KdAsn1MdCollectionTypeC& list) {
    asnC.FreeElements(Analyzer::GetDeclName(list), AsnOperand::Member(*list.elementType()));
}

void BkAsnFreer::freeAlternatives(const AsnType& choice) {
    std::vector<AsnCFile::Alternative> alternatives;
    // Each alternative is paired with the selector constant that becomes its case label.
    for (const AsnType* alternative : Analyzer::Members(choice))
        alternatives.push_back(
            {Analyzer::GetSelectorName(choice, *alternative), AsnOperand::Member(*alternative)});
    asnC.FreeAlternatives(Analyzer::GetDeclName(choice), alternatives);
}

std::string AsnCFile::Freeing(const AsnOperand& operand, int depth) const {
    std::string freeing;
    appendFreeing(freeing, operand, depth);
    return freeing;
}

// The macro of a named NULL type takes an argument, and ignores it.
void AsnCFile::appendFreeing(std::string& out, const AsnOperand& operand, int depth) const {
    const std::string value =
        operand.isNull && !operand.isBasic ? std::string("NULL") : Argument(operand, "");
    // A value held in place has only its contents released; its storage belongs to whatever
    // contains it.
    if (!operand.isPointer)
        return appendCodeText(out, "${tabs}${library}free_${type}(${value});\n",
                              "tabs"_arg = Tabs(depth), "library"_arg = operand.library(),
                              "type"_arg = operand.typeName, "value"_arg = value);
    // Contents go before the item that holds them. Clearing the pointer afterwards makes a second
    // call find NULL and do nothing.
    appendCodeText(out, R"(${tabs}if (${pointer} != NULL) {
${tabs}	${library}free_${type}(${value});
${tabs}	ca_ber_freeItem(${pointer});
${tabs}	${pointer} = NULL;
${tabs}}
)",
                   "tabs"_arg = Tabs(depth), "pointer"_arg = Place(operand),
                   "library"_arg = operand.library(), "type"_arg = operand.typeName,
                   "value"_arg = value);
}

// Without an operand the body is a void cast, which keeps the parameter used.
void AsnCFile::FreeValue(Name type, const std::optional<AsnOperand>& value) {
    beginFunction(Locals::None);
    Write(R"(${head}
{
${freeing}}

)",
          "head"_arg = signature::free(type),
          "freeing"_arg = value ? Freeing(*value, 1) : std::string("\t(void) value;\n"));
}

// Each member under its comment; an optional one only when it is present.
void AsnCFile::FreeMembers(Name type, std::span<const RecordMember> members, bool isBare) {
    std::string freed;
    // A guess at the text per member that saves reallocations; longer text still fits.
    freed.reserve(members.size() * 128);
    for (const RecordMember& member : members) {
        const AsnOperand& operand = member.operand;
        appendCodeText(freed, "/*\n** Member ${member}\n*/\n\n", "member"_arg = *operand.member);
        // A member without a flag is freed at one tab; one with a flag goes a level deeper, inside
        // its test.
        if (!member.hasFlag) {
            appendFreeing(freed, operand, 1);
            continue;
        }
        appendCodeText(freed, "\tif (value->${member}IsPresent == OM_TRUE) {\n",
                       "member"_arg = *operand.member);
        appendFreeing(freed, operand, 2);
        freed += "\t}\n";
    }
    beginFunction(Locals::None);
    Write(R"(${head}
{
${unused}${members}
}

)",
          "head"_arg = signature::free(type), "unused"_arg = isBare ? "\t(void) value;\n" : "",
          "members"_arg = freed);
}

// The element's text is composed first, with inList on, and then placed in the loop two tabs deep.
void AsnCFile::FreeElements(Name listType, const AsnOperand& element) {
    inList = true;
    const std::string freeing = Freeing(element, 2);
    inList = false;
    beginFunction(Locals::None);
    // The generated loop reads item->next before it frees the node, since the node cannot be read
    // afterwards. Head and tail are cleared at the end, so a second call finds an empty list.
    Write(R"(${head}
{
	${list}Node *item = NULL;

	for (item = value->head; item != NULL;) {
		${list}Node *nextItem;
${freeing}		nextItem = item->next;
		ca_ber_freeItem(item);
		item = nextItem;
	}
	value->head = value->tail = NULL;
}

)",
          "head"_arg = signature::free(listType), "list"_arg = listType, "freeing"_arg = freeing);
}

// Only the chosen alternative.
void AsnCFile::FreeAlternatives(Name type, std::span<const Alternative> alternatives) {
    // The generated switch has no default label: a selector that matches no alternative frees
    // nothing.
    std::string cases;
    inCase = true;
    for (const Alternative& alternative : alternatives)
        appendCodeText(cases, R"(		case ${label} : {
${freeing}			break;
		}

)",
                       "label"_arg = alternative.label,
                       "freeing"_arg = Freeing(alternative.operand, 3));
    inCase = false;
    beginFunction(Locals::None);
    Write(R"(${head}
{
	switch(value->choice) {

${cases}	}
}

)",
          "head"_arg = signature::free(type), "cases"_arg = cases);
}
