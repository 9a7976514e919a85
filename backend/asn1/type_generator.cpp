#include "backend/asn1/type_generator.h"

namespace {

using Analyzer = BkAsnAnalyzer;

bool isStructure(const AsnType& type) {
    return structuredType(&type) || collectionType(&type);
}

// The tag of the structure that a chain of names ends in.
const std::string& structTag(const AsnType& type) {
    return Analyzer::GetDeclName(Analyzer::TypeMappedOnto(type));
}

} // namespace

void BkAsnTypeGenerator::Generate(const AsnTypes& types) {
    for (const AsnType* type : types) {
        GenAsnTypeDefinition(*type);
        defined_.mark(type);
    }
    asnH.NewLine(3);
}

void BkAsnTypeGenerator::GenAsnTypeDefinition(const AsnType& type) {
    const std::string& name = Analyzer::GetDeclName(type);
    asnH.AddCommentType(name);
    if (Analyzer::MapsOntoNull(type))
        return;
    if (Analyzer::NamedType(type)) {
        defineOtherName(type);
    } else if (enumType(&type)) {
        defineEnumeration(*enumType(&type));
    } else if (choiceType(&type)) {
        defineChoice(type);
    } else if (collectionType(&type)) {
        defineList(*collectionType(&type));
    } else if (recordType(&type)) {
        asnH.DefineStruct(name, type.kind(), GenAsnTypeComponentDefinitions(type, 1));
    } else {
        if (const KdAsn1MdBitStringTypeC* bits = bitStringType(&type))
            for (const KdAsn1MdSigNamedNbElemC* bit : bits->namedNumbers())
                asnH.DefineConstant(Analyzer::GetConstantName(type, *bit), bit->number());
        asnH.DefineBasicType(name, type.kind());
    }
}

void BkAsnTypeGenerator::defineOtherName(const AsnType& type) {
    const std::string& name = Analyzer::GetDeclName(type);
    const AsnType& end = Analyzer::TypeMappedOnto(type);
    const AsnType& named = selectionType(&type) ? *Analyzer::NamedType(type) : type;
    if (isStructure(end) && !defined_.isMarked(&end))
        asnH.DefineType(name, structTag(type), true);
    else
        asnH.DefineType(name, Analyzer::GetTypeName(named), false);
}

void BkAsnTypeGenerator::defineEnumeration(const KdAsn1MdEnumTypeC& type) {
    std::string items;
    std::string known;
    for (const KdAsn1MdSigNamedNbElemC* item : type.namedNumbers()) {
        const std::string constant = Analyzer::GetConstantName(type, *item);
        AsnHFile::AppendEnumMember(items, constant, item->number(),
                                   item == type.namedNumbers().last());
        AsnHFile::AppendKnownItem(known, constant, known.empty());
    }
    asnH.DefineEnum(Analyzer::GetDeclName(type), items, known);
}

void BkAsnTypeGenerator::defineChoice(const AsnType& type) {
    std::string selectors;
    for (const AsnType* alternative : Analyzer::Members(type))
        AsnHFile::AppendSelector(selectors, Analyzer::GetSelectorName(type, *alternative),
                                 alternative == Analyzer::Members(type).last());
    asnH.DefineChoice(Analyzer::GetDeclName(type), selectors,
                      GenAsnTypeComponentDefinitions(type, 2));
}

void BkAsnTypeGenerator::defineList(const KdAsn1MdCollectionTypeC& type) {
    const AsnType& element = *type.elementType();
    const std::string_view elementType = Analyzer::GetTypeName(element);
    std::string declaration;
    if (Analyzer::isPointer(element))
        declaration = codeText("struct ${tag} *elt", "tag"_arg = structTag(element));
    else if (!Analyzer::MapsOntoNull(element))
        declaration = codeText("${type} elt", "type"_arg = elementType);
    asnH.ListDeclare(Analyzer::GetDeclName(type), elementType, type.kind(), declaration);
}

// The lines of the members, `depth` tabs in.
std::string BkAsnTypeGenerator::GenAsnTypeComponentDefinitions(const AsnType& type, int depth) {
    std::string members;
    members.reserve(Analyzer::Members(type).size() * 64);
    bool hasMembers = false;
    for (const AsnType* member : Analyzer::Members(type))
        hasMembers |= GenAsnTypeReference(*member, depth, members);
    if (!hasMembers) // C has no empty structure or union.
        AsnHFile::AppendMember(members, depth, Analyzer::GetBasicTypeName(AsnKind::Null), "unused",
                               false);
    return members;
}

// False when the member takes no room.
bool BkAsnTypeGenerator::GenAsnTypeReference(const AsnType& member, int depth, std::string& out) {
    const std::string& name = Analyzer::GetAttributeName(member);
    const bool hasValue = !Analyzer::MapsOntoNull(member);
    const bool hasFlag = Analyzer::hasPresenceFlag(member);
    if (Analyzer::isPointer(member))
        AsnHFile::AppendMember(out, depth, structTag(member), name, true);
    else if (hasValue)
        AsnHFile::AppendMember(out, depth, Analyzer::GetTypeName(member), name, false);
    if (hasFlag)
        AsnHFile::AppendMemberPresence(out, depth, name);
    return hasValue || hasFlag;
}
