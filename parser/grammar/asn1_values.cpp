/*
 * Makes ASN.1 values and object identifier arcs from the text of the tokens. Values are first
 * built by their notation alone, since the type they belong to may not be at hand; valueForType
 * then fits them to the type of the assignment or rejects them. Integers too large for 32 bits
 * live on as big numbers, while an arc of that size is an error.
 */
#include "parser/grammar/asn1_values.h"

#include "kordelix/numbers.h"
#include "parser/grammar/diagnostics.h"

#include <charconv>

namespace grammar {
namespace {

using TypeKind = KdAsn1MdTypeC::Kind;
using ValueKind = KdAsn1MdValueC::Kind;
using Format = KdAsn1MdOctetStringC::Format;

KdAsn1MdValueC* digitStringValue(Format format, const std::string& digits, int digitsPerOctet) {
    // The bit count goes along with the octets because a string such as '101'B does not fill a
    // whole octet. An octet takes 8 binary digits or 2 hex digits.
    const KdBinaryString bits = AsciiToBinaryString(digits, digitsPerOctet);
    return kdNew<KdAsn1MdOctetStringValueC>(
        kdNew<KdAsn1MdOctetStringC>(format, bits.octets, bits.bitCount));
}

bool mayHold(TypeKind type, ValueKind value) {
    // These kinds do not settle here what the value must be, so every value passes for now.
    if (type == TypeKind::Choice || type == TypeKind::Selection || type == TypeKind::Any ||
        type == TypeKind::TypeRef)
        return true;
    switch (value) {
    case ValueKind::Null: return type == TypeKind::Null;
    case ValueKind::Bool: return type == TypeKind::Bool;
    case ValueKind::Int: return type == TypeKind::Int;
    case ValueKind::Real: return type == TypeKind::Real;
    case ValueKind::OctetString: return type == TypeKind::OctetString;
    default: return true; // A block, a reference, or an alternative.
    }
}

KdAsn1MdValueC* realZero(const KdAsn1MdIntC& integer, int line) {
    constexpr int kBase = 10;
    // Only a plain 0 can stand for a REAL. hasNumber comes first because the integer may also be a
    // limit or a big number.
    if (integer.hasNumber() && integer.number() == 0)
        return kdNew<KdAsn1MdRealValueC>(kdNew<KdAsn1MdRealC>(0, 0, kBase));
    parseError(line, gamsg::kInvalidReal);
    return nullptr;
}

} // namespace

std::optional<int> numberOf(const std::string& digits) {
    std::int32_t number = 0;
    // 2147483647 is converted; 2147483648 is out of range and gives nothing.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc())
        return std::nullopt;
    return number;
}

std::optional<int> checkedNumberOf(const std::string& digits) {
    const std::optional<int> number = numberOf(digits);
    if (!number)
        parseError(currentLine(), gamsg::kIntegerOverflow, INT32_MAX);
    return number;
}

SignedNumber negated(Text digits, int line) {
    // Digits that overflow give an empty optional, which is not equal to 0, so a huge number keeps
    // its sign.
    const bool isZero = numberOf(*digits) == 0;
    if (isZero)
        parseError(line, gamsg::kNegatedZero);
    return {digits, !isZero};
}

KdAsn1MdValueC* integerValue(SignedNumber number) {
    // The magnitude is at most 2147483647, so negating it cannot overflow. -2147483648 takes the
    // big form, because its digits are converted without the sign.
    if (const std::optional<int> magnitude = numberOf(*number.digits))
        return kdNew<KdAsn1MdIntValueC>(
            kdNew<KdAsn1MdIntC>(number.negative ? -*magnitude : *magnitude));
    return kdNew<KdAsn1MdIntValueC>(
        KdAsn1MdIntC::MakeBig((number.negative ? "-" : "") + *number.digits));
}

KdAsn1MdValueC* integerLimit(KdAsn1MdIntC::Kind minOrMax) {
    return kdNew<KdAsn1MdIntValueC>(kdNew<KdAsn1MdIntC>(minOrMax));
}

KdAsn1MdValueC* realInfinity(KdAsn1MdRealC::Kind plusOrMinus) {
    return kdNew<KdAsn1MdRealValueC>(kdNew<KdAsn1MdRealC>(plusOrMinus));
}

KdAsn1MdValueC* binaryStringValue(const std::string& digits) {
    return digitStringValue(Format::Binary, digits, 8);
}
KdAsn1MdValueC* hexStringValue(const std::string& digits) {
    return digitStringValue(Format::Hex, digits, 2);
}

KdAsn1MdValueC* characterStringValue(const std::string& text) {
    return kdNew<KdAsn1MdOctetStringValueC>(kdNew<KdAsn1MdOctetStringC>(Format::CString, text));
}

KdAsn1MdValueC* chosenValue(const std::string& alternative, KdAsn1MdValueC* value) {
    auto* choice = kdNew<KdAsn1MdChoiceValueC>(value);
    choice->setIdentifier(alternative);
    return choice;
}

KdAsn1MdValueC* definedValue(KdAsn1MdValueRefBaseC* reference) {
    auto* value = kdNew<KdAsn1MdValueRefValueC>(reference);
    value->setExternal(reference->ownsObject());
    return value;
}

KdAsn1MdValueC* valueForType(KdAsn1MdValueC* value, int valueLine, const KdAsn1MdTypeC& type,
                             int nameLine) {
    // Has to come before mayHold, which refuses an integer for a REAL. A bad number is reported at
    // the line of the value, a mismatch of kinds at the line of the name.
    if (const auto* integer = intValue(value); integer && type.kind() == TypeKind::Real)
        return realZero(*integer->holder(), valueLine);
    // Binary, hex and character strings are all built as octet strings; for a BIT STRING the same
    // holder is wrapped in another value.
    if (const auto* string = octetStringValue(value); string && type.kind() == TypeKind::BitString)
        return kdNew<KdAsn1MdBitStringValueC>(string->holder());
    if (mayHold(type.kind(), value->kind()))
        return value;
    parseError(nameLine, gamsg::kIncompatibleValue);
    return nullptr;
}

KdGdmoMdOidElemC* numberArc(const std::string& digits) {
    const std::optional<int> number = checkedNumberOf(digits);
    // An arc has no big form, so overflow is reported and gives null.
    return number ? kdNew<KdGdmoMdOidElemC>(*number) : nullptr;
}

KdGdmoMdOidElemC* referenceArc(KdAsn1MdValueRefBaseC* reference) {
    auto* arc = kdNew<KdGdmoMdOidElemC>(reference);
    // Keeps Module.name apart from a local name, which standingAlone depends on.
    arc->setExternal(reference->ownsObject());
    return arc;
}

KdGdmoMdOidElemC* named(KdGdmoMdOidElemC* arc, const std::string& name) {
    arc->setIdent(name);
    return arc;
}

KdGdmoMdOidElemC* standingAlone(KdGdmoMdOidElemC* arc) {
    // Null from numberArc passes through. Of the others, only a bare local name gets the name
    // form: a number is complete, and Module.name says where to look.
    if (arc && !arc->isNumber() && !arc->isExternal())
        arc->setNameForm();
    return arc;
}

} // namespace grammar
