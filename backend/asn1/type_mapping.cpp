// What a type comes to in C, in BER and in XOM.
#include "backend/asn1/analyzer.h"
#include "backend/asn1/containers.h"
#include "backend/asn1/value_text.h"

namespace {

struct Words {
    std::string_view function;
    std::string_view cType;
    std::string_view tag;
    std::string_view syntax;
    std::string_view valueMember;
};

constexpr Words wordsOf(AsnKind kind) {
    switch (kind) {
    case AsnKind::Null: return {"Null", "Null", "NULL", "OM_S_NULL", ""};
    case AsnKind::Bool: return {"Boolean", "OM_boolean", "BOOLEAN", "OM_S_BOOLEAN", "boolean"};
    case AsnKind::Int: return {"Integer", "OM_integer", "INTEGER", "OM_S_INTEGER", "integer"};
    case AsnKind::Enum: return {"Enum", "", "ENUMERATED", "OM_S_ENUMERATION", "enumeration"};
    case AsnKind::Real: return {"Real", "OM_real", "REAL", "", ""};
    case AsnKind::BitString:
        return {"BitString", "BitString", "BIT_STRING", "OM_S_BIT_STRING", "string"};
    case AsnKind::OctetString:
        return {"OctetString", "OctetString", "OCTET_STRING", "OM_S_OCTET_STRING", "string"};
    case AsnKind::Oid:
        return {"ObjectId", "OM_object_identifier", "OBJECT_IDENTIFIER",
                "OM_S_OBJECT_IDENTIFIER_STRING", "string"};
    case AsnKind::Any: return {"Any", "OM_descriptor", "", "", "object.object"};
    case AsnKind::Seq: return {"", "", "SEQUENCE", "", ""};
    case AsnKind::SeqOf: return {"", "", "SEQUENCE_OF", "", ""};
    case AsnKind::Set: return {"", "", "SET", "", ""};
    case AsnKind::SetOf: return {"", "", "SET_OF", "", ""};
    case AsnKind::TypeRef: return {"", "", "TYPE_REF", "", ""};
    default: return {};
    }
}

constexpr std::pair<std::string_view, std::string_view> kStringSyntaxes[] = {
    {"ObjectDescriptor", "OM_S_OBJECT_DESCRIPTOR_STRING"},
    {"NumericString", "OM_S_NUMERIC_STRING"},
    {"PrintableString", "OM_S_PRINTABLE_STRING"},
    {"TeletexString", "OM_S_TELETEX_STRING"},
    {"VideotexString", "OM_S_VIDEOTEX_STRING"},
    {"IA5String", "OM_S_IA5_STRING"},
    {"GraphicString", "OM_S_GRAPHIC_STRING"},
    {"VisibleString", "OM_S_VISIBLE_STRING"},
    {"GeneralString", "OM_S_GENERAL_STRING"},
    {"UTCTime", "OM_S_UTC_TIME_STRING"},
    {"GeneralizedTime", "OM_S_GENERALISED_TIME_STRING"},
};

void sortForms(const AsnType& type, AsnTypes& direct, AsnTypes& others,
               BkMarker<const AsnType>& visited) {
    const AsnType& form = BkAsnAnalyzer::TypeDirectlyMappedOnto(type);
    if (!choiceType(&form) || form.tag())
        (BkAsnAnalyzer::GetXomSyntax(form).empty() ? others : direct).push_back(&form);
    else if (visited.mark(&form))
        for (const AsnType* alternative : BkAsnAnalyzer::Members(form))
            sortForms(*alternative, direct, others, visited);
}

} // namespace

const AsnType* BkAsnAnalyzer::NamedType(const AsnType& type) {
    if (const KdAsn1MdTypeRefTypeC* reference = typeRefType(&type))
        return reference->referencedType();
    return selectionType(&type) ? selectionType(&type)->selectedType() : nullptr;
}

const AsnType& BkAsnAnalyzer::TypeMappedOnto(const AsnType& type) {
    const AsnType* at = &type;
    while (const AsnType* next = NamedType(*at))
        at = next;
    return *at;
}

const AsnType& BkAsnAnalyzer::TypeDirectlyMappedOnto(const AsnType& type) {
    const AsnType* at = &type;
    while (const AsnType* next = at->tag() ? nullptr : NamedType(*at))
        at = next;
    return *at;
}

const KdAsn1MdStructuredTypeC::Components& BkAsnAnalyzer::Members(const AsnType& type) {
    const KdAsn1MdRecordTypeC* record = recordType(&type);
    return record ? record->normalisedComponents() : choiceType(&type)->alternatives();
}

std::optional<std::string> BkAsnAnalyzer::GetDefault(const AsnType& member) {
    if (!member.defaultValue() || BasicTypeMappedOnto(member) > AsnKind::Enum)
        return std::nullopt;
    return numberText(member.defaultValue()->deReference());
}

std::optional<AsnTag> BkAsnAnalyzer::GetTag(const AsnType& type) {
    const KdAsn1MdTagC* tag = type.tag();
    if (!tag)
        return std::nullopt;
    return AsnTag{tag->tagClass(), tag->number(), tag->mode() != KdAsn1MdTagC::ExplicitT::Implicit};
}

std::vector<AsnTag> BkAsnAnalyzer::GetTagList(const AsnType& type) {
    std::vector<AsnTag> tags;
    if (type.tag() && (type.typeReference() || isBasic(type.kind())))
        tags.push_back(*GetTag(type));
    if (const auto inner = selectionType(&type) ? GetTag(*NamedType(type)) : std::nullopt) {
        if (!tags.empty() && !tags.front().isExplicit)
            tags.front().isExplicit = inner->isExplicit;
        else
            tags.push_back(*inner);
    }
    return tags;
}

void BkAsnAnalyzer::GetBasicSubTypes(const AsnType& type, AsnTypes& direct, AsnTypes& others) {
    BkMarker<const AsnType> visited;
    sortForms(type, direct, others, visited);
}

AsnTypes BkAsnAnalyzer::GetNativeForms(const AsnType& type) {
    AsnTypes direct;
    AsnTypes others;
    GetBasicSubTypes(type, direct, others);
    return direct;
}

AsnTypes BkAsnAnalyzer::GetDecodableAlternatives(const AsnType& choice) {
    AsnTypes decodable;
    for (const AsnType* alternative : Members(choice)) {
        AsnTypes forms;
        BkMarker<const AsnType> visited;
        sortForms(*alternative, forms, forms, visited);
        if (!visited.isMarked(&choice))
            decodable.push_back(alternative);
    }
    return decodable;
}

std::string_view BkAsnAnalyzer::GetXomSyntax(const AsnType& type) {
    const AsnType& form = TypeDirectlyMappedOnto(type);
    const KdAsn1MdTypeRefBaseC* assignment = octetStringTypeReference(&form);
    if (assignment && GetModuleName(*assignment).empty())
        for (const auto& [name, syntax] : kStringSyntaxes)
            if (name == assignment->label())
                return syntax;
    return form.tag() ? std::string_view() : wordsOf(form.kind()).syntax;
}

std::string_view BkAsnAnalyzer::GetXomAttrName(const AsnType& type) {
    return wordsOf(BasicTypeMappedOnto(type)).valueMember;
}

std::string_view BkAsnAnalyzer::GetBasicTypeStr(AsnKind kind) {
    return wordsOf(kind).function;
}

std::string_view BkAsnAnalyzer::GetBasicTypeName(AsnKind kind) {
    return wordsOf(kind).cType;
}

std::string_view BkAsnAnalyzer::GetAsnTypeName(AsnKind kind) {
    return wordsOf(kind).tag;
}

std::string_view BkAsnAnalyzer::GetTagClassType(KdAsn1MdTagC::ClassT tagClass) {
    constexpr std::string_view kWords[] = {"UNIV", "APPL", "PRIV", "CTXT"};
    return kWords[static_cast<int>(tagClass)];
}
