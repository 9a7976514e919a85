#include "backend/asn1/hasher.h"

#include "backend/asn1/containers.h"

namespace {

using Analyzer = BkAsnAnalyzer;

AsnTypes structuresInLists(const AsnTypes& types) {
    AsnTypes found;
    BkMarker<const AsnType> seen;
    const auto add = [&](const AsnType& member) {
        const AsnType& type = Analyzer::TypeMappedOnto(member);
        if (!Analyzer::isBasic(type.kind()) && seen.mark(&type))
            found.push_back(&type);
    };
    for (const AsnType* type : types)
        if (collectionType(type))
            add(*collectionType(type)->elementType());
    for (std::size_t at = 0; at < found.size(); ++at)
        if (structuredType(found[at]))
            for (const AsnType* member : Analyzer::Members(*found[at]))
                add(*member);
    return found;
}

std::string headOf(const AsnType& type) {
    return codeText("static size_t hash_${type}(${type} *value)",
                    "type"_arg = Analyzer::GetDeclName(type));
}

} // namespace

void BkAsnHasher::Generate(const AsnTypes& types) {
    const AsnTypes structures = structuresInLists(types);
    for (const AsnType* type : structures)
        asnC.Write("${head};\n", "head"_arg = headOf(*type));
    for (const AsnType* type : structures)
        GenAsnTypeHasher(*type);
}

void BkAsnHasher::GenAsnTypeHasher(const AsnType& type) {
    asnC.AddCommentType(Analyzer::GetDeclName(type));
    if (const KdAsn1MdCollectionTypeC* list = collectionType(&type))
        asnC.HashElements(headOf(type), *list);
    else if (choiceType(&type))
        asnC.HashAlternatives(headOf(type), type);
    else
        asnC.HashMembers(headOf(type), type);
}

std::string AsnCFile::HashOf(const AsnType& member) const {
    const AsnOperand operand = AsnOperand::Member(member);
    std::string hash = "1";
    if (!operand.isNull) {
        const AsnOperand hashed = AsnOperand::Borrowed(Analyzer::TypeMappedOnto(member));
        hash = codeText("${library}hash_${type}(${value})", "library"_arg = hashed.library(),
                        "type"_arg = hashed.typeName, "value"_arg = Parameter(operand));
    }

    std::string condition;
    if (Analyzer::hasPresenceFlag(member))
        condition =
            codeText("value->${member}IsPresent == OM_TRUE", "member"_arg = *operand.member);
    if (operand.isPointer)
        condition += (condition.empty() ? "" : " && ") + Place(operand) + " != NULL";
    return condition.empty() ? hash
                             : codeText("${condition} ? ${hash} : 0", "condition"_arg = condition,
                                        "hash"_arg = hash);
}

void AsnCFile::HashMembers(Name head, const AsnType& record) {
    std::string mixes;
    for (const AsnType* member : Analyzer::Members(record))
        mixes +=
            codeText("\tresult = ca_ber_mixHash(result, ${hash});\n", "hash"_arg = HashOf(*member));
    beginFunction(Locals::None);
    Write(R"(${head}
{
	size_t result = 0;

${mixes}	return result;
}

)",
          "head"_arg = head, "mixes"_arg = mixes);
}

void AsnCFile::HashAlternatives(Name head, const AsnType& choice) {
    std::string cases;
    inCase = true;
    for (const AsnType* alternative : Analyzer::Members(choice))
        cases += codeText(R"(		case ${label} : {
			result = ca_ber_mixHash(result, ${hash});
			break;
		}

)",
                          "label"_arg = Analyzer::GetSelectorName(choice, *alternative),
                          "hash"_arg = HashOf(*alternative));
    inCase = false;
    beginFunction(Locals::None);
    Write(R"(${head}
{
	size_t result = 0;

	result = ca_ber_mixHash(result, value->choice);
	switch(value->choice) {

${cases}	}
	return result;
}

)",
          "head"_arg = head, "cases"_arg = cases);
}

// A sum does not depend on the order of a set's elements.
void AsnCFile::HashElements(Name head, const KdAsn1MdCollectionTypeC& list) {
    const bool isOrdered = list.kind() == AsnKind::SeqOf;
    inList = true;
    const std::string element = HashOf(*list.elementType());
    inList = false;
    beginFunction(Locals::None);
    Write(R"(${head}
{
	size_t result = 0;

	${list}Node *item = NULL;

	for (item = value->head; item != NULL; item = item->next)
		result ${assign} ca_ber_mixHash(${before}, ${element});
	return result;
}

)",
          "head"_arg = head, "list"_arg = Analyzer::GetDeclName(list),
          "assign"_arg = isOrdered ? "=" : "+=", "before"_arg = isOrdered ? "result" : "0",
          "element"_arg = element);
}
