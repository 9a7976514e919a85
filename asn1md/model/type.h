// The root of the ASN.1 types. A type that is a component also carries the component's name,
// OPTIONAL and DEFAULT.
#pragma once

#include "asn1md/model/node.h"

class KdAsn1MdTypeC : public KdAsn1MdObject {
public:
    KD_CASTABLE(KdAsn1MdObject);

    enum class Asn1TypeT {
        Null = 1,
        Bool = 2,
        Int = 3,
        Enum = 4,
        Real = 5,
        BitString = 6,
        OctetString = 7,
        Oid = 8,
        Seq = 11,
        SeqOf = 12,
        Set = 13,
        SetOf = 14,
        Choice = 15,
        Selection = 16,
        ComponentOf = 17,
        Any = 18,
        TypeRef = 19,
    };
    using Kind = Asn1TypeT;

    // Which syntax of a template an ANY DEFINED BY value takes.
    enum class AnyDefByTypeSelT : unsigned char { None = 0, Reply = 1, Info = 2 };

    // Hooks that get the first turn at reading or printing the type's values. A printer gives true
    // when it has printed; a reader 0 when it has read, more when it has failed, less to decline.
    using TclInConverter = int (*)(KdAsn1MdTclLexC&, KdAsn1MdValueC&, const KdAsn1MdTypeC*);
    using TclOutConverter = bool (*)(KdGdmoMdPrintStrmC&, const KdAsn1MdValueC*,
                                     const KdAsn1MdTypeC*);
    using TextOutConverter = bool (*)(KdGdmoMdPrintStrmC&, const KdAsn1MdValueC*);

    KdAsn1MdTypeC(const KdAsn1MdTypeC&) = delete;
    KdAsn1MdTypeC& operator=(const KdAsn1MdTypeC&) = delete;
    ~KdAsn1MdTypeC() override;

    Kind kind() const { return kind_; }

    // The assignment that declares this very type; null for a type inside another.
    KdAsn1MdTypeRefBaseC* typeReference() const;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    bool isNamed() const { return isWrittenName(name_); }

    bool isOptional() const { return optional_; }
    void setOptional(bool on = true) { optional_ = on; }

    KdAsn1MdValueC* defaultValue() const { return defaultValue_; }
    void setDefaultValue(KdAsn1MdValueC* value) { defaultValue_ = value; }
    bool isDefaultValue() const { return defaultValue_ != nullptr; }
    bool isMandatory() const { return !optional_ && !defaultValue_; }

    // May be null. The tag gets this type as its owner.
    KdAsn1MdTagC* tag() const { return tag_; }
    void setTag(KdAsn1MdTagC* tag);

    // The constraint; may be null.
    KdAsn1MdSubTypeC* subType() const { return subType_; }
    void setSubType(KdAsn1MdSubTypeC* subType) { subType_ = subType; }

    // The relook has accepted a reference from within the type to its own assignment.
    bool isRecursive() const { return recursive_; }
    void setRecursive(bool on = true) { recursive_ = on; }

    // Unless None, it overrides the selector of whoever binds a value to the type.
    AnyDefByTypeSelT selector() const { return selector_; }

    // The assignment in whose relook the type was last relooked.
    KdAsn1MdSymbC* relookSymbol() const { return relookSymbol_; }
    void setRelookSymbol(KdAsn1MdSymbC* symbol) { relookSymbol_ = symbol; }

    TclInConverter tclStreamInConverter() const { return tclIn_; }
    TclOutConverter tclStreamOutConverter() const { return tclOut_; }
    TextOutConverter textStreamOutConverter() const { return textOut_; }
    KdAsn1MdTypeC* setTclStreamInConverter(TclInConverter hook) {
        tclIn_ = hook;
        return this;
    }
    KdAsn1MdTypeC* setTclStreamOutConverter(TclOutConverter hook) {
        tclOut_ = hook;
        return this;
    }
    void setTextStreamOutConverter(TextOutConverter hook) { textOut_ = hook; }

    // What the type contains, untyped: the list, inner type or assignment of the class's accessor.
    virtual const void* typeContents() const = 0;

    bool isSubType(const KdAsn1MdTypeC&) const { return false; }

    // A blank value of the matching class, without type. A type reference gives a value of no
    // kind; a selection and COMPONENTS OF give null.
    KdAsn1MdValueC* createMdValue() const;

    // A value of this type with initial contents. Null for a type that only names another.
    KdAsn1MdValueC* createValue(std::string_view name);

    // An undeclared assignment for a value of this type. Null also for ANY.
    KdAsn1MdValueRefBaseC* createValueRef(std::string_view name, KdAsn1MdModIdC* modId,
                                          KdGdmoMdLocationC* location) const;

    // The copy has no symbol and is not relooked, and its type references are unresolved.
    // With derefFlag, references to values give way to copies of those values.
    KdAsn1MdTypeC* deepCopy(bool derefFlag) const;

    // Reads value notation, at the relook context's position: a new value of this type, or a
    // reference to one. The input is left right after it. Null on failure, with nothing consumed.
    KdAsn1MdValueC* strToTextStreamIn(std::string_view text);
    KdAsn1MdValueC* textStreamIn(std::istream& input);
    KdAsn1MdValueC* textStreamIn(KdAsn1MdVPLexC& scanner);

    // The same for a Tcl list, where the only reference is a meta-variable: $_name_. The context is
    // the type of the enclosing value, if there is one.
    KdAsn1MdValueC* strToTclStreamIn(std::string_view text);
    KdAsn1MdValueC* tclStreamIn(std::istream& input, const KdAsn1MdTypeC* context);
    KdAsn1MdValueC* tclStreamIn(KdAsn1MdTclLexC& lexer, const KdAsn1MdTypeC* context);

    // Also fails when anything but white space follows the value.
    [[nodiscard]] static bool TclStreamIn(KdAsn1MdValueC*& value, KdAsn1MdTypeC* type,
                                          std::istream& input);

    // Undoes the relook of the type and of all that it contains.
    KdAsn1MdTypeC* unReLook();

    // Whether a relooked value meets the constraints, those of its parts included. Messages about
    // the symbol stay when the result is not the expected. A reference without value meets none.
    bool checkValue(KdAsn1MdSymbC* symbol, const KdAsn1MdValueC* value, bool expected);

    void textStreamOut(KdGdmoMdPrintStrmC& out) const final;
    void streamObject(KdPStreamC& stream) const override;

protected:
    explicit KdAsn1MdTypeC(Kind kind) : kind_(kind) {}

private:
    Kind kind_;
    std::string name_;
    KdAsn1MdTagC* tag_ = nullptr;
    KdAsn1MdValueC* defaultValue_ = nullptr;
    KdAsn1MdSubTypeC* subType_ = nullptr;
    KdAsn1MdSymbC* relookSymbol_ = nullptr;
    TclInConverter tclIn_ = nullptr;
    TclOutConverter tclOut_ = nullptr;
    TextOutConverter textOut_ = nullptr;
    AnyDefByTypeSelT selector_ = AnyDefByTypeSelT::None;
    bool optional_ = false;
    bool recursive_ = false;
};

// The type that a chain of type references names, or the type itself when it is no reference.
// Null for null, and for a chain that is unresolved or runs in a circle.
const KdAsn1MdTypeC* followReferences(const KdAsn1MdTypeC* type);
KdAsn1MdTypeC* followReferences(KdAsn1MdTypeC* type);

// Defines the downcast name(type), and nameReference(type) for the assignment of such a type.
#define KD_TYPE_DOWNCAST(name, Class)                                                              \
    KD_DOWNCAST(name, KdAsn1MdTypeC, Class);                                                       \
    inline KdAsn1MdTypeRefBaseC* name##Reference(const KdAsn1MdTypeC* type) {                      \
        return name(type) ? type->typeReference() : nullptr;                                       \
    }                                                                                              \
    static_assert(true)
