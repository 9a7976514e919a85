// The types that contain no other type.
#pragma once

#include "asn1md/model/named_list.h"
#include "asn1md/model/named_number.h"
#include "asn1md/model/type.h"

class KdAsn1MdNullTypeC;

// NULL, BOOLEAN, REAL, OCTET STRING and OBJECT IDENTIFIER.
class KdAsn1MdPlainTypeC : public KdAsn1MdTypeC {
public:
    static constexpr bool Covers(Kind kind) {
        return kind == Kind::Null || kind == Kind::Bool || kind == Kind::Real ||
               kind == Kind::OctetString || kind == Kind::Oid;
    }

    // Stands in for the contents in the persistent form. Only copies have one.
    KdAsn1MdNullTypeC* placeholder() const { return placeholder_; }
    void setPlaceholder(KdAsn1MdNullTypeC* placeholder) { placeholder_ = placeholder; }

    const void* typeContents() const override { return placeholder_; }
    void streamObject(KdPStreamC& stream) const override;

protected:
    using KdAsn1MdTypeC::KdAsn1MdTypeC;

private:
    KdAsn1MdNullTypeC* placeholder_ = nullptr;
};

class KdAsn1MdNullTypeC final : public KdAsn1MdPlainTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdTypeC, Null);

    KdAsn1MdNullTypeC() : KdAsn1MdPlainTypeC(kKind) {}
};

class KdAsn1MdBoolTypeC final : public KdAsn1MdPlainTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdTypeC, Bool);

    KdAsn1MdBoolTypeC() : KdAsn1MdPlainTypeC(kKind) {}
};

class KdAsn1MdRealTypeC final : public KdAsn1MdPlainTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdTypeC, Real);

    KdAsn1MdRealTypeC() : KdAsn1MdPlainTypeC(kKind) {}
};

class KdAsn1MdOctetStringTypeC final : public KdAsn1MdPlainTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdTypeC, OctetString);

    KdAsn1MdOctetStringTypeC() : KdAsn1MdPlainTypeC(kKind) {}
};

class KdAsn1MdOidTypeC final : public KdAsn1MdPlainTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdTypeC, Oid);

    KdAsn1MdOidTypeC() : KdAsn1MdPlainTypeC(kKind) {}
};

// INTEGER, ENUMERATED and BIT STRING.
class KdAsn1MdNamedNumberTypeC : public KdAsn1MdTypeC {
public:
    using NamedNumbers = KdPMListC<KdAsn1MdSigNamedNbElemC>;

    static constexpr bool Covers(Kind kind) {
        return kind == Kind::Int || kind == Kind::Enum || kind == Kind::BitString;
    }

    const NamedNumbers& namedNumbers() const { return namedNumbers_.items(); }

    // The first match, or null. An element that is still a reference has no number.
    KdAsn1MdSigNamedNbElemC* findName(std::string_view name) const {
        return namedNumbers_.find(name);
    }
    KdAsn1MdSigNamedNbElemC* findNumber(int number) const;

    const void* typeContents() const override { return &namedNumbers(); }
    void streamObject(KdPStreamC& stream) const override;

protected:
    KdAsn1MdNamedNumberTypeC(Kind kind, NamedNumbers namedNumbers)
        : KdAsn1MdTypeC(kind), namedNumbers_(std::move(namedNumbers)) {}

private:
    NamedList<KdAsn1MdSigNamedNbElemC, &KdAsn1MdSigNamedNbElemC::ident> namedNumbers_;
};

class KdAsn1MdIntTypeC final : public KdAsn1MdNamedNumberTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdTypeC, Int);

    explicit KdAsn1MdIntTypeC(NamedNumbers numbers = {})
        : KdAsn1MdNamedNumberTypeC(kKind, std::move(numbers)) {}
};

class KdAsn1MdEnumTypeC final : public KdAsn1MdNamedNumberTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdTypeC, Enum);

    explicit KdAsn1MdEnumTypeC(NamedNumbers items = {})
        : KdAsn1MdNamedNumberTypeC(kKind, std::move(items)) {}
};

class KdAsn1MdBitStringTypeC final : public KdAsn1MdNamedNumberTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdTypeC, BitString);

    explicit KdAsn1MdBitStringTypeC(NamedNumbers bits = {})
        : KdAsn1MdNamedNumberTypeC(kKind, std::move(bits)) {}
};

class KdAsn1MdAnyTypeC final : public KdAsn1MdTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdTypeC, Any);

    explicit KdAsn1MdAnyTypeC(std::string_view definedById = {})
        : KdAsn1MdTypeC(kKind), definedById_(definedById) {}

    // Empty for a plain ANY.
    const std::string& anyDefinedById() const { return definedById_; }

    // The type of the component so named; null until the enclosing type is relooked.
    KdAsn1MdTypeC* definedByType() const { return definedByType_; }
    void setDefinedByType(KdAsn1MdTypeC* type) { definedByType_ = type; }

    const void* typeContents() const override { return definedByType_; }
    void streamObject(KdPStreamC& stream) const override;

private:
    std::string definedById_;
    KdAsn1MdTypeC* definedByType_ = nullptr;
};

KD_TYPE_DOWNCAST(nullType, KdAsn1MdNullTypeC);
KD_TYPE_DOWNCAST(boolType, KdAsn1MdBoolTypeC);
KD_TYPE_DOWNCAST(realType, KdAsn1MdRealTypeC);
KD_TYPE_DOWNCAST(octetStringType, KdAsn1MdOctetStringTypeC);
KD_TYPE_DOWNCAST(oidType, KdAsn1MdOidTypeC);
KD_TYPE_DOWNCAST(intType, KdAsn1MdIntTypeC);
KD_TYPE_DOWNCAST(enumType, KdAsn1MdEnumTypeC);
KD_TYPE_DOWNCAST(bitStringType, KdAsn1MdBitStringTypeC);
KD_TYPE_DOWNCAST(anyType, KdAsn1MdAnyTypeC);
KD_DOWNCAST(plainType, KdAsn1MdTypeC, KdAsn1MdPlainTypeC);
KD_DOWNCAST(namedNumberType, KdAsn1MdTypeC, KdAsn1MdNamedNumberTypeC);
