// The contents of INTEGER, REAL, OCTET STRING and BIT STRING values.
#pragma once

#include "asn1md/model/node.h"

#include <cstdint>

class KdAsn1MdIntC final : public KdAsn1MdObject {
public:
    KD_STREAMABLE;
    KD_CASTABLE(KdAsn1MdObject);

    // Big is a number beyond an int, kept as its signed decimal text.
    enum class Asn1IntTypeT { Unknown = 0, Number = 1, Big = 2, Identifier = 3, Min = 4, Max = 5 };
    using Kind = Asn1IntTypeT;

    explicit KdAsn1MdIntC(int number = 0) : kind_(Kind::Number), number_(number) {}
    explicit KdAsn1MdIntC(std::string_view identifier, int number = 0)
        : kind_(Kind::Identifier), number_(number), identifier_(identifier) {}

    // Min or Max; any other kind gives Unknown.
    explicit KdAsn1MdIntC(Kind kind)
        : kind_(kind == Kind::Min || kind == Kind::Max ? kind : Kind::Unknown) {}

    KdAsn1MdIntC(const KdAsn1MdIntC& other);

    // A new holder of kind Big.
    static KdAsn1MdIntC* MakeBig(std::string_view decimalText);

    Kind type() const { return kind_; }

    // An identifier has its number once the relook has found it. Other kinds give 0.
    bool hasNumber() const { return kind_ == Kind::Number || kind_ == Kind::Identifier; }
    int number() const { return number_; }
    const std::string& identifier() const { return identifier_; }
    const std::string& decimalText() const { return decimalText_; }

    // Makes the holder a named number.
    void setNamedNumber(std::string_view identifier, int number);

    KdAsn1MdIntC* deepCopy() const { return kdNew<KdAsn1MdIntC>(*this); }

    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    void tclStreamOut(KdGdmoMdPrintStrmC& out) const;
    void streamObject(KdPStreamC& stream) const override;

private:
    Kind kind_;
    int number_ = 0;
    std::string identifier_;
    std::string decimalText_;
};

// A base-10 number is kept exactly, packed into the 64 bits of a double: the sign, an 11-bit
// two's-complement power of ten, and a 52-bit integer mantissa.
class KdAsn1MdRealC final : public KdAsn1MdObject {
public:
    KD_STREAMABLE;
    KD_CASTABLE(KdAsn1MdObject);

    enum class Asn1RealTypeT {
        Base2 = 0,
        Base10 = 1,
        MinusInfinity = 2,
        PlusInfinity = 3,
        Min = 4,
        Max = 5
    };
    using Kind = Asn1RealTypeT;

    // mantissa * base^exponent
    struct Parts {
        std::int64_t mantissa;
        int base;
        int exponent;
    };

    explicit KdAsn1MdRealC(Kind kind = Kind::Base2);

    // Under Base10 the double is a packed one. An infinity overrides the kind.
    KdAsn1MdRealC(double number, Kind kind);

    // Not in the order of the notation. What is out of range becomes 0 or an infinity.
    KdAsn1MdRealC(int mantissa, int exponent, int base);

    KdAsn1MdRealC(const KdAsn1MdRealC& other)
        : KdAsn1MdObject(), kind_(other.kind_), bits_(other.bits_) {}

    Kind type() const { return kind_; }
    bool isFinite() const { return kind_ == Kind::Base2 || kind_ == Kind::Base10; }

    // As an ordinary double; 0 for MIN and MAX.
    double doubleValue() const;

    // The stored pattern, packed or not.
    std::uint64_t bits() const { return bits_; }

    // Of a finite number, exactly. A base-2 mantissa is odd or 0.
    Parts parts() const;

    // From the packed form, and to it with 15 digits. Zero and the infinities are the same in both.
    static double DecimalDouble2BinaryDouble(double packed);
    static double BinaryDouble2DecimalDouble(double number);

    KdAsn1MdRealC* deepCopy() const { return kdNew<KdAsn1MdRealC>(*this); }

    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    void tclStreamOut(KdGdmoMdPrintStrmC& out) const;
    void streamObject(KdPStreamC& stream) const override;

private:
    void store(double number, Kind kind);

    Kind kind_ = Kind::Base2;
    std::uint64_t bits_ = 0;
};

// Digits fill the octets from the high bits: 'ABC'H is AB C0, with 12 bits.
class KdAsn1MdOctetStringC final : public KdAsn1MdObject {
public:
    KD_STREAMABLE;
    KD_CASTABLE(KdAsn1MdObject);

    enum class OctetStringTypeT { Hex = 0, Binary = 1, CString = 2, Unknown = 3 };
    using Format = OctetStringTypeT;

    // All bits of the octets count.
    explicit KdAsn1MdOctetStringC(Format format = Format::Hex, std::string_view octets = {});

    // Without bits there are no octets either.
    KdAsn1MdOctetStringC(Format format, std::string_view octets, std::size_t bitLength);

    KdAsn1MdOctetStringC(const KdAsn1MdOctetStringC& other);

    Format format() const { return format_; }
    const std::string& octets() const { return octets_; }
    std::size_t byteLength() const { return octets_.size(); }
    std::size_t bitLength() const { return bitLength_; }

    // Set by the notation readers, and only streamed.
    void setNotationFlag(bool on = true) { notationFlag_ = on; }

    KdAsn1MdOctetStringC* deepCopy() const { return kdNew<KdAsn1MdOctetStringC>(*this); }

    // An upper-case hexadecimal digit, or 'Z' outside 0 to 15.
    static char printDigit(int nibble);

    // The bits as hexadecimal digits in that format, and else as binary ones.
    std::string digits() const;

    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    std::string textStreamOutToStr() const { return kdToText(*this); }
    void tclStreamOut(KdGdmoMdPrintStrmC& out, const KdAsn1MdTypeC* context) const;
    void streamObject(KdPStreamC& stream) const override;

private:
    Format format_;
    std::string octets_;
    std::size_t bitLength_;
    bool notationFlag_ = false;
};
