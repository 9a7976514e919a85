// The root of the ASN.1 values.
#pragma once

#include "asn1md/model/node.h"
#include "kordelix/pointer_set.h"

class KdAsn1MdValueC : public KdAsn1MdObject {
public:
    KD_CASTABLE(KdAsn1MdObject);

    enum class Kind {
        None = 0,
        Null = 2,
        Notation = 3,
        Any = 4,
        ValueRef = 5,
        Bool = 6,
        Int = 7,
        Real = 8,
        Enum = 9,
        BitString = 10,
        OctetString = 11,
        Oid = 12,
        Seq = 14,
        SeqOf = 15,
        Set = 16,
        SetOf = 17,
        Choice = 18,
    };

    static constexpr int kNoLength = -1;

    explicit KdAsn1MdValueC(std::string_view name = {}) : kind_(Kind::None), name_(name) {}
    KdAsn1MdValueC(const KdAsn1MdValueC&) = delete;
    KdAsn1MdValueC& operator=(const KdAsn1MdValueC&) = delete;
    ~KdAsn1MdValueC() override;

    Kind kind() const { return kind_; }
    Kind valueType() const { return kind_; }

    // The identifier before a component of a SEQUENCE or SET value.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    bool isNamed() const { return isWrittenName(name_); }

    // The owner: the assignment that declares this very value; null for a value inside another.
    KdAsn1MdValueRefBaseC* valueReference() const;
    void setValueReference(KdAsn1MdValueRefBaseC* owner);

    // The type of the value's own class, and the type, perhaps a reference or a component, through
    // which it was last read or bound. Either may be null.
    KdAsn1MdTypeC* type() const { return type_; }
    KdAsn1MdTypeC* relookedType() const { return relookedType_; }
    void setType(KdAsn1MdTypeC* type) { type_ = type; }
    void setRelookedType(KdAsn1MdTypeC* type) { relookedType_ = type; }

    // The assignment in whose relook the value was last relooked.
    KdAsn1MdSymbC* relookSymbol() const { return relookSymbol_; }
    void setRelookSymbol(KdAsn1MdSymbC* symbol) { relookSymbol_ = symbol; }

    // Bound to the type of its own assignment, and so no longer converted to another class.
    bool isRelooked() const { return relooked_; }
    void setRelooked(bool on = true) { relooked_ = on; }

    // The value behind any references and relooked twins. Null when a reference is unresolved or
    // the references run in a circle.
    const KdAsn1MdValueC* deReference() const;
    KdAsn1MdValueC* deReference();

    // What SIZE constrains: octets, bits or elements. kNoLength for the other kinds.
    int valueLength() const;

    // The copy has no owner and is not relooked; null for a value of no kind. With derefFlag,
    // references give way to copies of their values; without, to unresolved references.
    KdAsn1MdValueC* deepCopy(bool derefFlag, bool withoutType) const;

    // Reads the notation of the value's own class into it. False on failure, with nothing changed.
    [[nodiscard]] bool textStreamInUpdate(std::istream& input);
    [[nodiscard]] bool textStreamInUpdate(KdAsn1MdVPLexC& scanner);

    // The same for a Tcl list. The context is the type of the enclosing value, if there is one.
    [[nodiscard]] bool tclStreamInUpdate(std::istream& input);
    [[nodiscard]] bool tclStreamInUpdate(KdAsn1MdTclLexC& lexer, const KdAsn1MdTypeC* context);

    // A new value of the class that goes with the type, and never a reference. Null on failure.
    static KdAsn1MdValueC* tclStreamIn(std::istream& input, KdAsn1MdTypeC* type,
                                       const KdAsn1MdTypeC* context);
    static KdAsn1MdValueC* tclStreamIn(KdAsn1MdTclLexC& lexer, KdAsn1MdTypeC* type,
                                       const KdAsn1MdTypeC* context);

    // As a Tcl list: {a 1} {b true}. In a constructed context it prints as one word.
    void tclStreamOut(KdGdmoMdPrintStrmC& out, const KdAsn1MdTypeC* context) const;
    std::string tclStreamOutToStr() const;

    // Adds the meta-variables that the value names, itself or through other references.
    void metaVariables(KdPtrSetC<const KdAsn1MdValueRefBaseC>& found) const;

    // Undoes the relook of the value and of all that it contains.
    KdAsn1MdValueC* unReLook(bool keepType);

    void textStreamOut(KdGdmoMdPrintStrmC& out) const final;
    std::string textStreamOutToStr() const { return kdToText(*this); }
    void streamObject(KdPStreamC& stream) const override;

protected:
    explicit KdAsn1MdValueC(Kind kind, KdAsn1MdTypeC* type = nullptr,
                            KdAsn1MdValueRefBaseC* owner = nullptr, std::string_view name = {});

private:
    Kind kind_;
    std::string name_;
    KdAsn1MdTypeC* type_ = nullptr;
    KdAsn1MdTypeC* relookedType_ = nullptr;
    KdAsn1MdSymbC* relookSymbol_ = nullptr;
    bool relooked_ = false;
};

// Defines the downcast name(value), and two functions for the type and the owner of such a value.
#define KD_VALUE_DOWNCAST(name, typeOf, ownerOf, Class)                                            \
    KD_DOWNCAST(name, KdAsn1MdValueC, Class);                                                      \
    inline KdAsn1MdTypeC* typeOf(const KdAsn1MdValueC* value) {                                    \
        return name(value) ? value->type() : nullptr;                                              \
    }                                                                                              \
    inline KdAsn1MdValueRefBaseC* ownerOf(const KdAsn1MdValueC* value) {                           \
        return name(value) ? value->valueReference() : nullptr;                                    \
    }                                                                                              \
    static_assert(true)
