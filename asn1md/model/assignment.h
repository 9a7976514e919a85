// Type and value assignments. Without a declared type or value, the same classes are references.
#pragma once

#include "asn1md/model/symbol.h"
#include "asn1md/model/type.h"
#include "asn1md/model/value.h"

class KdAsn1MdAssignmentC : public KdAsn1MdSymbC {
public:
    // They take the declaration, or the holder's reference, out of the symbol. Null when nothing
    // is left of it, in which case it also leaves the table.
    KdGdmoMdUSymbC* deleteDecl() override;
    KdGdmoMdUSymbC* deleteRef(KdStreamableC* holder) override;

protected:
    using KdAsn1MdSymbC::KdAsn1MdSymbC;

    // Takes the holder's reference out of the symbol, and gives its location.
    KdGdmoMdLocationC* releaseLocationOf(KdStreamableC* holder);

private:
    KdGdmoMdUSymbC* unlessUnused();
};

// Name ::= Type
class KdAsn1MdTypeRefBaseC : public KdAsn1MdAssignmentC {
public:
    KD_ASN1_KIND(KdAsn1MdSymbC, Type);

    // The class of the declared type.
    enum class TypeRefTypeEnum {
        Reference = 0,
        Bool = 1,
        Int = 2,
        BitString = 3,
        OctetString = 4,
        Null = 5,
        Oid = 6,
        Real = 8,
        Enum = 9,
        Seq = 10,
        SeqOf = 11,
        Set = 12,
        SetOf = 13,
        Choice = 14,
        Selection = 15,
        ComponentOf = 16,
        TypeRef = 17,
        Any = 18,
    };
    using Code = TypeRefTypeEnum;

    static Code CodeOf(KdAsn1MdTypeC::Kind kind);

    KdAsn1MdTypeRefBaseC() { setKind(kKind); }

    // A given type sets the code, and gets this assignment as its symbol.
    KdAsn1MdTypeRefBaseC(std::string_view name, KdAsn1MdModIdC* modId, KdGdmoMdLocationC* location,
                         KdAsn1MdModIdC* origin = nullptr, KdAsn1MdTypeC* type = nullptr);

    Code referenceType() const { return code_; }
    void setReferenceType(Code code) { code_ = code; }

    // Null for a reference.
    KdAsn1MdTypeC* typeObj() const { return static_cast<KdAsn1MdTypeC*>(object()); }

    KdAsn1MdTypeRefBaseC* resolve(const KdAsn1MdSymbC* context);

    // The relook has walked all that the type refers to, and found no recursion there.
    bool isFreeOfRecursion() const { return freeOfRecursion_; }
    void setFreeOfRecursion(bool on) { freeOfRecursion_ = on; }

    // Follows import aliases only, not A ::= B.
    KdAsn1MdTypeRefBaseC* originalTypeRef() const;

    // A new, unresolved reference to this name, which takes over the holder's location.
    KdAsn1MdTypeRefBaseC* extractRef(KdStreamableC* holder);

    bool operator==(const KdAsn1MdTypeRefBaseC& other) const {
        return identEqual(other) && code_ == other.code_;
    }

    void deepPrint(KdGdmoMdPrintStrmC& out) const override;
    void assignPrint(KdGdmoMdPrintStrmC& out) const override;
    void streamObject(KdPStreamC& stream) const override;

private:
    Code code_ = Code::Reference;
    bool freeOfRecursion_ = false;
};

// name Type ::= value
class KdAsn1MdValueRefBaseC : public KdAsn1MdAssignmentC {
public:
    KD_ASN1_KIND(KdAsn1MdSymbC, Value);

    // The class of the declared value. The first two stand for none.
    enum class ValueRefTypeEnum {
        Reference = 0,
        Unknown = 1,
        Null = 3,
        Notation = 4,
        Any = 5,
        ValueRef = 6,
        Bool = 7,
        Int = 8,
        Real = 9,
        Enum = 10,
        BitString = 11,
        OctetString = 12,
        Oid = 13,
        Seq = 14,
        SeqOf = 15,
        Set = 16,
        SetOf = 17,
        Choice = 18,
    };
    using Code = ValueRefTypeEnum;

    static Code CodeOf(KdAsn1MdValueC::Kind kind);

    KdAsn1MdValueRefBaseC() { setKind(kKind); }

    // A given value sets the code, and gets this assignment as its owner.
    KdAsn1MdValueRefBaseC(std::string_view name, KdAsn1MdModIdC* modId, KdGdmoMdLocationC* location,
                          KdAsn1MdModIdC* origin = nullptr, KdAsn1MdValueC* value = nullptr,
                          KdAsn1MdTypeC* assignedType = nullptr);

    Code referenceType() const { return code_; }
    void setReferenceType(Code code) { code_ = code; }

    // The value as it was written; null for a reference.
    KdAsn1MdValueC* valueObj() const { return static_cast<KdAsn1MdValueC*>(object()); }

    KdAsn1MdTypeC* assignedType() const { return assignedType_; }
    void setAssignedType(KdAsn1MdTypeC* type) { assignedType_ = type; }

    // A twin outside the table, made when binding the value to its type yields another object.
    KdAsn1MdValueRefBaseC* relookedReference() const { return relookedReference_; }
    void setRelookedReference(KdAsn1MdValueRefBaseC* twin);

    // Where the relook found the chain of references from here to end, or null. It holds only while
    // this assignment is relooked.
    KdAsn1MdValueRefBaseC* shortcut() const { return shortcut_; }
    void setShortcut(KdAsn1MdValueRefBaseC* end) { shortcut_ = end; }

    // The twin's value when there is one, else valueObj().
    KdAsn1MdValueC* boundValue() const;

    KdAsn1MdValueRefBaseC* resolve(const KdAsn1MdSymbC* context);

    // Follows import aliases only.
    KdAsn1MdValueRefBaseC* originalValueRef() const;

    // A new, unresolved reference to this name, which takes over the holder's location.
    KdAsn1MdValueRefBaseC* extractRef(KdStreamableC* holder);

    // Whether the value meets the constraints of the assigned type.
    bool checkValue() {
        return assignedType_ && assignedType_->checkValue(this, boundValue(), true);
    }

    bool operator==(const KdAsn1MdValueRefBaseC& other) const {
        return identEqual(other) && code_ == other.code_;
    }

    void deepPrint(KdGdmoMdPrintStrmC& out) const override;
    void assignPrint(KdGdmoMdPrintStrmC& out) const override;
    void streamObject(KdPStreamC& stream) const override;

private:
    KdAsn1MdTypeC* assignedType_ = nullptr;
    KdAsn1MdValueRefBaseC* relookedReference_ = nullptr;
    KdAsn1MdValueRefBaseC* shortcut_ = nullptr;
    Code code_ = Code::Reference;
};

KD_DOWNCAST(typeReference, KdAsn1MdSymbC, KdAsn1MdTypeRefBaseC);
KD_DOWNCAST(valueReference, KdAsn1MdSymbC, KdAsn1MdValueRefBaseC);

// Assignments whose class of type or value is known beforehand, declared yet or not.
template <class Type>
class KdAsn1MdTypeRefC : public KdAsn1MdTypeRefBaseC {
public:
    KdAsn1MdTypeRefC(std::string_view name, KdAsn1MdModIdC* modId, KdGdmoMdLocationC* location,
                     KdAsn1MdModIdC* origin = nullptr, Type* type = nullptr)
        : KdAsn1MdTypeRefBaseC(name, modId, location, origin, type) {
        setReferenceType(CodeOf(Type::kKind));
    }
};

template <class Value>
class KdAsn1MdValueRefC : public KdAsn1MdValueRefBaseC {
public:
    KdAsn1MdValueRefC(std::string_view name, KdAsn1MdModIdC* modId, KdGdmoMdLocationC* location,
                      KdAsn1MdModIdC* origin = nullptr, Value* value = nullptr,
                      KdAsn1MdTypeC* assignedType = nullptr)
        : KdAsn1MdValueRefBaseC(name, modId, location, origin, value, assignedType) {
        setReferenceType(CodeOf(Value::kKind));
    }
};
