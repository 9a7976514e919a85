// The values that are not made of other values, and those that stand for another.
#pragma once

#include "asn1md/model/holders.h"
#include "asn1md/model/oid_notation.h"
#include "asn1md/model/value.h"

#include <vector>

class KdAsn1MdNullValueC final : public KdAsn1MdValueC {
public:
    KD_ASN1_KIND(KdAsn1MdValueC, Null);

    KdAsn1MdNullValueC() : KdAsn1MdValueC(kKind) {}

    void streamObject(KdPStreamC& stream) const override;
};

class KdAsn1MdBoolValueC final : public KdAsn1MdValueC {
public:
    KD_ASN1_KIND(KdAsn1MdValueC, Bool);

    explicit KdAsn1MdBoolValueC(bool value = true, KdAsn1MdTypeC* type = nullptr,
                                KdAsn1MdValueRefBaseC* owner = nullptr, std::string_view name = {})
        : KdAsn1MdValueC(kKind, type, owner, name), value_(value) {}

    bool value() const { return value_; }
    void setValue(bool value) { value_ = value; }

    void streamObject(KdPStreamC& stream) const override;

private:
    bool value_;
};

// A value whose contents are an object of their own.
template <class Holder, KdAsn1MdValueC::Kind K>
class KdAsn1MdHeldValueC : public KdAsn1MdValueC {
public:
    KdAsn1MdHeldValueC() : KdAsn1MdValueC(K) {}
    explicit KdAsn1MdHeldValueC(Holder* holder, KdAsn1MdTypeC* type = nullptr,
                                KdAsn1MdValueRefBaseC* owner = nullptr, std::string_view name = {})
        : KdAsn1MdValueC(K, type, owner, name), holder_(holder) {
        KD_ASSERT(holder);
    }

    // Null in a value that has not been filled.
    Holder* holder() const { return holder_; }
    void setValue(Holder* holder) { holder_ = holder; }

private:
    Holder* holder_ = nullptr;
};

class KdAsn1MdIntValueC final : public KdAsn1MdHeldValueC<KdAsn1MdIntC, KdAsn1MdValueC::Kind::Int> {
public:
    KD_ASN1_KIND(KdAsn1MdValueC, Int);

    using KdAsn1MdHeldValueC::KdAsn1MdHeldValueC;

    void streamObject(KdPStreamC& stream) const override;
};

class KdAsn1MdRealValueC final
    : public KdAsn1MdHeldValueC<KdAsn1MdRealC, KdAsn1MdValueC::Kind::Real> {
public:
    KD_ASN1_KIND(KdAsn1MdValueC, Real);

    using KdAsn1MdHeldValueC::KdAsn1MdHeldValueC;

    void streamObject(KdPStreamC& stream) const override;
};

class KdAsn1MdOctetStringValueC final
    : public KdAsn1MdHeldValueC<KdAsn1MdOctetStringC, KdAsn1MdValueC::Kind::OctetString> {
public:
    KD_ASN1_KIND(KdAsn1MdValueC, OctetString);

    using KdAsn1MdHeldValueC::KdAsn1MdHeldValueC;

    KdAsn1MdOctetStringC* octetString() const { return holder(); }

    void streamObject(KdPStreamC& stream) const override;
};

class KdAsn1MdOidValueC final : public KdAsn1MdHeldValueC<KdGdmoMdOidC, KdAsn1MdValueC::Kind::Oid> {
public:
    KD_ASN1_KIND(KdAsn1MdValueC, Oid);

    using KdAsn1MdHeldValueC::KdAsn1MdHeldValueC;
    KdAsn1MdOidValueC() : KdAsn1MdHeldValueC(kdNew<KdGdmoMdOidC>()) {}

    KdGdmoMdOidC* oid() const { return holder(); }

    // The resolved arcs from the last down to the second.
    std::vector<KdOsiOidC::Arc> getArcList() const;

    // Gives the notation its arcs and returns it, or null after a message about the symbol.
    static KdGdmoMdOidC* ResolveOid(KdAsn1MdSymbC* symbol, KdGdmoMdOidC& oid);

    void streamObject(KdPStreamC& stream) const override;
};

// '0101'B or '5'H in a holder, or the names of the bits that are set.
class KdAsn1MdBitStringValueC final
    : public KdAsn1MdHeldValueC<KdAsn1MdOctetStringC, KdAsn1MdValueC::Kind::BitString> {
public:
    KD_ASN1_KIND(KdAsn1MdValueC, BitString);

    enum class Form { String = 0, NamedBits = 1 };

    using KdAsn1MdHeldValueC::KdAsn1MdHeldValueC;
    KdAsn1MdBitStringValueC() = default;
    explicit KdAsn1MdBitStringValueC(std::vector<std::string> bitNames,
                                     KdAsn1MdTypeC* type = nullptr,
                                     KdAsn1MdValueRefBaseC* owner = nullptr,
                                     std::string_view name = {});

    // Each setter also chooses the form.
    Form form() const { return form_; }
    void setValue(KdAsn1MdOctetStringC* holder);
    void setValue(std::vector<std::string> bitNames);

    // In the order written. The relook looks the numbers up.
    const std::vector<std::string>& bitNames() const { return bitNames_; }
    const std::vector<int>& bitNumbers() const { return bitNumbers_; }
    void setBitNumbers(std::vector<int> numbers) { bitNumbers_ = std::move(numbers); }

    void streamObject(KdPStreamC& stream) const override;

private:
    Form form_ = Form::String;
    std::vector<std::string> bitNames_;
    std::vector<int> bitNumbers_;
};

// Given by identifier or by number; the relook supplies the other.
class KdAsn1MdEnumValueC final : public KdAsn1MdValueC {
public:
    KD_ASN1_KIND(KdAsn1MdValueC, Enum);

    explicit KdAsn1MdEnumValueC(std::string_view identifier = {}, KdAsn1MdTypeC* type = nullptr,
                                KdAsn1MdValueRefBaseC* owner = nullptr, std::string_view name = {})
        : KdAsn1MdValueC(kKind, type, owner, name), identifier_(identifier) {}
    explicit KdAsn1MdEnumValueC(int number, KdAsn1MdTypeC* type = nullptr,
                                KdAsn1MdValueRefBaseC* owner = nullptr, std::string_view name = {})
        : KdAsn1MdValueC(kKind, type, owner, name), hasNumber_(true), number_(number) {}

    const std::string& identifier() const { return identifier_; }
    bool hasNumber() const { return hasNumber_; }
    int number() const { return number_; }
    void setValue(std::string_view identifier) { identifier_ = identifier; }
    void setValue(int number);

    void streamObject(KdPStreamC& stream) const override;

private:
    bool hasNumber_ = false;
    int number_ = 0;
    std::string identifier_;
};

// The text of a value, kept until its type is known.
class KdAsn1MdValueNotationValueC final : public KdAsn1MdValueC {
public:
    KD_ASN1_KIND(KdAsn1MdValueC, Notation);

    // Under Ber the text is the octets of an encoding.
    enum class Notation { Asn1 = 0, Tcl = 1, Ber = 2 };

    explicit KdAsn1MdValueNotationValueC(std::string text = {}, KdAsn1MdTypeC* type = nullptr,
                                         KdAsn1MdValueRefBaseC* owner = nullptr,
                                         std::string_view name = {})
        : KdAsn1MdValueC(kKind, type, owner, name), text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void setValue(std::string text) { text_ = std::move(text); }
    Notation notation() const { return notation_; }
    void setNotation(Notation notation) { notation_ = notation; }

    void streamObject(KdPStreamC& stream) const override;

private:
    Notation notation_ = Notation::Asn1;
    std::string text_;
};

// The value of an ANY type, which is its type().
class KdAsn1MdAnyValueC final : public KdAsn1MdValueC {
public:
    KD_ASN1_KIND(KdAsn1MdValueC, Any);

    KdAsn1MdAnyValueC() : KdAsn1MdValueC(kKind) {}
    KdAsn1MdAnyValueC(KdAsn1MdValueC* contents, KdAsn1MdTypeC* contentsType,
                      KdAsn1MdTypeC* type = nullptr, KdAsn1MdValueRefBaseC* owner = nullptr,
                      std::string_view name = {})
        : KdAsn1MdValueC(kKind, type, owner, name), contents_(contents),
          contentsType_(contentsType) {
        KD_ASSERT(contents);
    }

    // As written at first, then as resolved. Any of the four may be null.
    KdAsn1MdValueC* contents() const { return contents_; }
    void setValue(KdAsn1MdValueC* contents) { contents_ = contents; }
    KdAsn1MdTypeC* contentsType() const { return contentsType_; }
    void setContentsType(KdAsn1MdTypeC* type) { contentsType_ = type; }

    // The text that the contents were read from, so that they can be read again.
    KdAsn1MdValueNotationValueC* firstRead() const { return firstRead_; }
    void setFirstRead(KdAsn1MdValueNotationValueC* text) { firstRead_ = text; }

    // The value of the DEFINED BY component that chose the type.
    KdAsn1MdValueC* definingValue() const { return definingValue_; }
    void setDefiningValue(KdAsn1MdValueC* value) { definingValue_ = value; }

    void streamObject(KdPStreamC& stream) const override;

private:
    KdAsn1MdValueC* contents_ = nullptr;
    KdAsn1MdTypeC* contentsType_ = nullptr;
    KdAsn1MdValueNotationValueC* firstRead_ = nullptr;
    KdAsn1MdValueC* definingValue_ = nullptr;
};

// The name of a value assignment, used as a value.
class KdAsn1MdValueRefValueC final : public KdAsn1MdValueC {
public:
    KD_ASN1_KIND(KdAsn1MdValueC, ValueRef);

    static constexpr int kStreamKind = 9;

    // Here and in setValue, the value becomes the holder of an unresolved reference's location.
    KdAsn1MdValueRefValueC() : KdAsn1MdValueC(kKind) {}
    explicit KdAsn1MdValueRefValueC(KdAsn1MdValueRefBaseC* reference, KdAsn1MdTypeC* type = nullptr,
                                    KdAsn1MdValueRefBaseC* owner = nullptr,
                                    std::string_view name = {}, bool external = false);
    ~KdAsn1MdValueRefValueC() override;

    // An unresolved reference at first, the assignment after the relook.
    KdAsn1MdValueRefBaseC* reference() const { return reference_; }

    // Also gives up its location in the previous one.
    void setValue(KdAsn1MdValueRefBaseC* reference);

    // Written as Module.name.
    bool isExternal() const { return external_; }
    void setExternal(bool on = true) { external_ = on; }

    const std::string& referenceText() const { return referenceText_; }
    void setReferenceText(std::string text) { referenceText_ = std::move(text); }

    // They read a Tcl meta-variable, which looks the same in every context.
    static KdAsn1MdValueRefValueC* tclValueRefStreamIn(std::istream& input, KdAsn1MdTypeC* type);
    static KdAsn1MdValueRefValueC* tclValueRefStreamIn(KdAsn1MdTclLexC& lexer, KdAsn1MdTypeC* type);
    [[nodiscard]] bool tclValueRefStreamInUpdate(std::istream& input);
    [[nodiscard]] bool tclValueRefStreamInUpdate(KdAsn1MdTclLexC& lexer);

    int streamKind() const override { return kStreamKind; }
    void streamObject(KdPStreamC& stream) const override;

private:
    bool external_ = false;
    KdAsn1MdValueRefBaseC* reference_ = nullptr;
    std::string referenceText_;
};

KD_VALUE_DOWNCAST(nullValue, nullType, nullValueReference, KdAsn1MdNullValueC);
KD_VALUE_DOWNCAST(boolValue, boolType, boolValueReference, KdAsn1MdBoolValueC);
KD_VALUE_DOWNCAST(intValue, intType, intValueReference, KdAsn1MdIntValueC);
KD_VALUE_DOWNCAST(realValue, realType, realValueReference, KdAsn1MdRealValueC);
KD_VALUE_DOWNCAST(octetStringValue, octetStringType, octetStringValueReference,
                  KdAsn1MdOctetStringValueC);
KD_VALUE_DOWNCAST(oidValue, oidType, oidValueReference, KdAsn1MdOidValueC);
KD_VALUE_DOWNCAST(bitStringValue, bitStringType, bitStringValueReference, KdAsn1MdBitStringValueC);
KD_VALUE_DOWNCAST(enumValue, enumType, enumValueReference, KdAsn1MdEnumValueC);
KD_VALUE_DOWNCAST(valueNotationValue, valueNotationType, valueNotationValueReference,
                  KdAsn1MdValueNotationValueC);
KD_VALUE_DOWNCAST(anyValue, anyType, anyValueReference, KdAsn1MdAnyValueC);
KD_VALUE_DOWNCAST(valueRefValue, valueRefType, valueRefValueReference, KdAsn1MdValueRefValueC);
