// The C names of types, members, constants and values.
#include "asn1md/model/simple_values.h"
#include "backend/asn1/analysis.h"
#include "backend/asn1/identifiers.h"

#include <algorithm>

namespace {

constexpr std::string_view kInventedPrefix = "--nofield";

class Names {
public:
    static Names& get() { return kdModelState<Names>(); }

    // The name, numbered until it is free both alone and with each of the endings.
    std::string claim(const std::string& wanted, std::initializer_list<const char*> endings) {
        std::string name = wanted;
        while (std::ranges::any_of(endings, [&](auto end) { return taken_.contains(name + end); }))
            name = wanted + '_' + std::to_string(++numbers_.emplace(wanted, 1).first->second);
        for (const char* ending : endings)
            taken_.insert(name + ending);
        return name;
    }

    const std::string& constant(const void* key, const AsnType& type, const std::string& member) {
        std::string& name = constants_[key];
        if (name.empty())
            name = claim(BkAsnAnalyzer::GetDeclName(type) + '_' + member, {""});
        return name;
    }

    std::unordered_map<const AsnType*, std::string> types;
    std::unordered_map<const AsnType*, std::string> attributes;

private:
    std::unordered_map<const void*, std::string> constants_;
    std::unordered_set<std::string> taken_;
    std::unordered_map<std::string, int> numbers_; // The last one that a name was given.
};

std::string_view suffixOf(AsnKind kind) {
    switch (kind) {
    case AsnKind::BitString: return "BitStr";
    case AsnKind::Seq: return "Seq";
    case AsnKind::SeqOf: return "SeqOf";
    case AsnKind::Set: return "Set";
    case AsnKind::SetOf: return "SetOf";
    case AsnKind::Choice: return "Choice";
    case AsnKind::Selection: return "Selection";
    case AsnKind::TypeRef: return "TypeRef";
    default: return BkAsnAnalyzer::GetBasicTypeStr(kind);
    }
}

std::string qualifiedName(const KdAsn1MdSymbC& assignment) {
    return withUnderscores(BkAsnAnalyzer::GetModuleName(assignment) + assignment.label());
}

} // namespace

const std::string& BkAsnAnalyzer::GetDeclName(const AsnType& type) {
    Names& names = Names::get();
    std::string& name = names.types[&type];
    if (name.empty()) {
        // Along with the names that are derived from it: enc_T_content, TNode, TUnion.
        const char* companion = collectionType(&type) ? "Node" : choiceType(&type) ? "Union" : "";
        name = names.claim(GetUniqueName(type.typeReference(), type), {"", "_content", companion});
    }
    return name;
}

std::string_view BkAsnAnalyzer::GetTypeName(const AsnType& type) {
    if (const KdAsn1MdTypeRefTypeC* reference = typeRefType(&type))
        return GetDeclName(*reference->referencedType());
    if (plainType(&type) || intType(&type) || anyType(&type))
        return GetBasicTypeName(type.kind());
    return componentOfType(&type) ? std::string_view() : GetDeclName(type);
}

std::string BkAsnAnalyzer::GetUniqueName(const KdAsn1MdTypeRefBaseC* assignment,
                                         const AsnType& type) {
    return assignment ? qualifiedName(*assignment) : GenerateTypeName(type) + 'T';
}

std::string BkAsnAnalyzer::GetModuleName(const KdAsn1MdSymbC& assignment) {
    const KdAsn1MdModIdC* module = assignment.modId();
    return module && !module->label().empty() ? module->label() + '_' : std::string();
}

std::string BkAsnAnalyzer::GenerateTypeName(const AsnType& type) {
    const auto& enclosing = AsnAnalysis::get().enclosing;
    const auto outer = enclosing.find(&type);
    if (outer == enclosing.end()) {
        const bool hasName = type.typeReference() || typeRefType(&type);
        return std::string(hasName ? GetTypeName(type) : suffixOf(type.kind()));
    }
    std::string name = GenerateTypeName(*outer->second);
    if (!type.name().empty())
        name += '_' + GetAttributeName(type);
    return name.append("_").append(suffixOf(type.kind()));
}

const std::string& BkAsnAnalyzer::GetAttributeName(const AsnType& member) {
    auto& attributes = Names::get().attributes;
    auto found = attributes.find(&member);
    if (found == attributes.end())
        found = attributes.emplace(&member, escapeKeyword(GetPrintedName(member))).first;
    return found->second;
}

std::string BkAsnAnalyzer::GetPrintedName(const AsnType& member) {
    const std::string_view name = member.name();
    if (name.starts_with(kInventedPrefix))
        return "unnamedfield" + withUnderscores(name.substr(kInventedPrefix.size()));
    return withUnderscores(name);
}

std::string BkAsnAnalyzer::GetIdentName(const KdAsn1MdSigNamedNbElemC& element) {
    return withUnderscores(element.ident());
}

const std::string& BkAsnAnalyzer::GetConstantName(const AsnType& type,
                                                  const KdAsn1MdSigNamedNbElemC& element) {
    return Names::get().constant(&element, type, GetIdentName(element));
}

const std::string& BkAsnAnalyzer::GetSelectorName(const AsnType& choice,
                                                  const AsnType& alternative) {
    return Names::get().constant(&alternative, choice, GetAttributeName(alternative));
}

std::string BkAsnAnalyzer::GetValueName(const KdAsn1MdValueRefBaseC& assignment) {
    return qualifiedName(assignment);
}

std::string BkAsnAnalyzer::GetValueName(const KdAsn1MdValueC& value) {
    if (const KdAsn1MdValueRefValueC* reference = valueRefValue(&value))
        return GetValueName(*reference->reference());
    return (value.type() ? GetUniqueName(nullptr, *value.type()) : "T") + "_Val";
}

void BkAsnAnalyzer::SubstituteProhibitedChars(std::string& text) {
    text = withUnderscores(text);
}
