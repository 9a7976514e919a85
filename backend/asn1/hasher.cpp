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
    asnC.StartHasher(headOf(type));
    if (const KdAsn1MdCollectionTypeC* list = collectionType(&type)) {
        asnC.HashElements(*list);
    } else if (choiceType(&type)) {
        asnC.MixIntoHash("value->choice");
        asnC.StartSwitch();
        for (const AsnType* alternative : Analyzer::Members(type)) {
            asnC.StartCase(Analyzer::GetSelectorName(type, *alternative), true);
            asnC.MixIntoHash(asnC.HashOf(*alternative));
            asnC.TerminateCase(true);
        }
        asnC.TerminateSwitch();
    } else {
        for (const AsnType* member : Analyzer::Members(type))
            asnC.MixIntoHash(asnC.HashOf(*member));
    }
    asnC.TerminateComparer();
}

void AsnCFile::StartHasher(Name head) {
    StartFunction(head);
    WriteLines("size_t result = 0;\n\n");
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

void AsnCFile::MixIntoHash(Name part) {
    WriteLines("result = ca_ber_mixHash(result, ${part});\n", "part"_arg = part);
}

// A sum does not depend on the order of a set's elements.
void AsnCFile::HashElements(const KdAsn1MdCollectionTypeC& list) {
    const bool isOrdered = list.kind() == AsnKind::SeqOf;
    DeclareListItem(Analyzer::GetDeclName(list));
    inList = true;
    WriteLines(R"(for (item = value->head; item != NULL; item = item->next)
	result ${assign} ca_ber_mixHash(${before}, ${element});
)",
               "assign"_arg = isOrdered ? "=" : "+=", "before"_arg = isOrdered ? "result" : "0",
               "element"_arg = HashOf(*list.elementType()));
    inList = false;
}
