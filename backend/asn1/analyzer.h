// Works out which ASN.1 types need which generated code, in what order, and under which C names.
//
// A selection type counts as a reference to the alternative that it selects, and a SEQUENCE or SET
// has the components that COMPONENTS OF brings in. The state lasts as long as the model.
#pragma once

#include "asn1md/model/constructed_types.h"
#include "asn1md/model/simple_types.h"
#include "asn1md/model/tag.h"
#include "backend/asn1/generator.h"

#include <optional>
#include <vector>

using AsnType = KdAsn1MdTypeC;
using AsnKind = KdAsn1MdTypeC::Kind;
using AsnTypes = std::vector<const AsnType*>;

struct AsnTag {
    KdAsn1MdTagC::ClassT tagClass;
    int number;
    bool isExplicit;
};

class BkAsnAnalyzer {
public:
    using Syntaxes = BkAsnGenerator::Syntaxes;
    using TypeSet = KdPtrSetC<const AsnType>;

    // In the closures, the parts of a type come before it.
    struct Lists {
        AsnTypes ContentEncodings;
        AsnTypes ContentDecodings;
        AsnTypes Comparisons;
        AsnTypes ContentEncAndDecodings; // Each type of those three, once.
        TypeSet Encodings;               // The types that need a top-level function.
        TypeSet Decodings;
    };

    // The result lasts until the next analysis.
    static const Lists& Analyze(const Syntaxes& encoding, const Syntaxes& decoding,
                                const Syntaxes& comparing);

    // The analysis found the type on a cycle.
    static bool isRecursive(const AsnType& type);

    // The component, alternative or list element is held through a pointer.
    static bool isPointer(const AsnType& member);

    // Names. Each is settled when first asked for, and differs from every other: one that is
    // already taken gets a number. An assignment's type has its name at any time, a type inside
    // another only after the analysis.

    // The name that the type's typedef defines, and that its functions carry: Module_Type.
    static const std::string& GetDeclName(const AsnType& type);
    static const std::string& GetDeclName(const KdAsn1MdTypeRefBaseC& assignment) {
        return GetDeclName(*assignment.typeObj());
    }

    // The C type of a member: a basic C type, the name that a reference names, or GetDeclName.
    static std::string_view GetTypeName(const AsnType& type);

    // As GetDeclName, but before any number. Without an assignment, a name is made up.
    static std::string GetUniqueName(const KdAsn1MdTypeRefBaseC* assignment, const AsnType& type);

    // The module's name and "_"; empty for the predefined types.
    static std::string GetModuleName(const KdAsn1MdSymbC& assignment);

    // The path to a type from the named type around it: Mod_T_member_SeqOf.
    static std::string GenerateTypeName(const AsnType& type);

    // The C member of a component or alternative, and the same without a keyword's "_".
    static const std::string& GetAttributeName(const AsnType& member);
    static std::string GetPrintedName(const AsnType& member);

    static std::string GetIdentName(const KdAsn1MdSigNamedNbElemC& element);

    // The constant of a named number or bit, and the one that selects an alternative.
    static const std::string& GetConstantName(const AsnType& type,
                                              const KdAsn1MdSigNamedNbElemC& element);
    static const std::string& GetSelectorName(const AsnType& choice, const AsnType& alternative);

    static std::string GetValueName(const KdAsn1MdValueRefBaseC& assignment);
    static std::string GetValueName(const KdAsn1MdValueC& value);

    static void SubstituteProhibitedChars(std::string& text);

    // Mapping.

    // What a reference or a selection names; null for any other type.
    static const AsnType* NamedType(const AsnType& type);

    // The end of that chain. A type that maps onto NULL has no C type, and its functions take no
    // value. The nodes of a list are GetDeclName(TypeMappedOnto(type)) + "Node".
    static const AsnType& TypeMappedOnto(const AsnType& type);
    static AsnKind BasicTypeMappedOnto(const AsnType& type) { return TypeMappedOnto(type).kind(); }
    static bool MapsOntoNull(const AsnType& type) { return nullType(&TypeMappedOnto(type)); }
    static bool MapsOntoList(const AsnType& type) { return collectionType(&TypeMappedOnto(type)); }
    static bool isScalarType(const AsnType& type) {
        return BasicTypeMappedOnto(type) <= AsnKind::Real;
    }

    // The chain as far as its first tag.
    static const AsnType& TypeDirectlyMappedOnto(const AsnType& type);

    // The library has its content functions: NULL to OBJECT IDENTIFIER, and ANY.
    static bool isBasic(AsnKind kind) { return kind <= AsnKind::Oid || kind == AsnKind::Any; }
    static bool isStructured(AsnKind kind) {
        return kind >= AsnKind::Seq && kind <= AsnKind::SetOf;
    }

    // The components of a SEQUENCE or SET, or the alternatives of a CHOICE.
    static const KdAsn1MdStructuredTypeC::Components& Members(const AsnType& type);

    // The types that a type is made of: its members, its list's element, or what it names.
    static AsnTypes Parts(const AsnType& type);

    // The C value that a BOOLEAN, INTEGER or ENUMERATED member with a DEFAULT takes when absent.
    static std::optional<std::string> GetDefault(const AsnType& member);

    // The member is OPTIONAL, or has a DEFAULT of another kind.
    static bool hasPresenceFlag(const AsnType& member) {
        return !member.isMandatory() && !GetDefault(member);
    }

    // The type's own tag.
    static std::optional<AsnTag> GetTag(const AsnType& type);

    // The tags that the type's content functions deal with, the outer first: its own, unless that
    // is left to the type around it, and that of the alternative that it selects. Only an explicit
    // tag has another behind it.
    static std::vector<AsnTag> GetTagList(const AsnType& type);

    // Sorts the forms that a value can take into those that XOM has a syntax for, and the others.
    static void GetBasicSubTypes(const AsnType& type, AsnTypes& direct, AsnTypes& others);
    static AsnTypes GetNativeForms(const AsnType& type);

    // The alternatives that an encoding can select. The others lead back to the CHOICE without
    // passing a tag, as in A ::= CHOICE { a A, b INTEGER }: a decoder would never leave them.
    static AsnTypes GetDecodableAlternatives(const AsnType& choice);

    // The syntax constant, and the member of a descriptor's value. Empty when there is none.
    static std::string_view GetXomSyntax(const AsnType& type);
    static std::string_view GetXomAttrName(const AsnType& type);

    // Words: "Integer" in function names, the C type "OM_integer", "INTEGER" as in TAG_INTEGER, and
    // "APPL" as in TAG_APPL_CLASS. Empty for a kind that has none.
    static std::string_view GetBasicTypeStr(AsnKind kind);
    static std::string_view GetBasicTypeName(AsnKind kind);
    static std::string_view GetAsnTypeName(AsnKind kind);
    static std::string_view GetTagClassType(KdAsn1MdTagC::ClassT tagClass);
};
