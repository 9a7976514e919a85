#include "backend/asn1/value_text.h"

#include "asn1md/model/simple_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr std::size_t kBitsInOctet = 8;

std::string realText(double number) {
    if (std::isinf(number))
        return number > 0 ? "(1.0 / 0.0)" : "(-1.0 / 0.0)";
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", number);
    return text;
}

// The count of unused bits, and the bits.
std::string bitOctets(const KdAsn1MdBitStringValueC& value) {
    std::string octets;
    std::size_t count = 0;
    if (value.form() == KdAsn1MdBitStringValueC::Form::NamedBits) {
        for (const std::size_t bit : value.bitNumbers()) {
            count = std::max(count, bit + 1);
            octets.resize((count + kBitsInOctet - 1) / kBitsInOctet);
            octets[bit / kBitsInOctet] |= static_cast<char>(0x80 >> bit % kBitsInOctet);
        }
    } else if (value.holder()) {
        octets = value.holder()->octets();
        count = value.holder()->bitLength();
    }
    return static_cast<char>(octets.size() * kBitsInOctet - count) + octets;
}

// Octal, since a hexadecimal escape would swallow a digit behind it. '?' could begin a trigraph.
std::string escaped(std::string_view octets) {
    std::string text;
    for (const unsigned char octet : octets) {
        if (octet >= ' ' && octet <= '~' && octet != '"' && octet != '\\' && octet != '?')
            text += static_cast<char>(octet);
        else
            text += {'\\', static_cast<char>('0' + octet / 64),
                     static_cast<char>('0' + octet / 8 % 8), static_cast<char>('0' + octet % 8)};
    }
    return text;
}

} // namespace

std::optional<std::string> numberText(const KdAsn1MdValueC* value) {
    if (const KdAsn1MdBoolValueC* boolean = boolValue(value))
        return boolean->value() ? "OM_TRUE" : "OM_FALSE";
    if (const KdAsn1MdEnumValueC* item = enumValue(value); item && item->hasNumber())
        return std::to_string(item->number());
    if (const KdAsn1MdIntValueC* integer = intValue(value);
        integer && integer->holder() && integer->holder()->hasNumber())
        return std::to_string(integer->holder()->number());
    if (const KdAsn1MdRealValueC* real = realValue(value); real && real->holder())
        return realText(real->holder()->doubleValue());
    return std::nullopt;
}

std::optional<std::string> stringText(const KdAsn1MdValueC* value) {
    if (const KdAsn1MdOctetStringValueC* string = octetStringValue(value))
        return escaped(string->holder() ? string->holder()->octets() : "");
    if (const KdAsn1MdBitStringValueC* bits = bitStringValue(value))
        return escaped(bitOctets(*bits));
    if (const KdAsn1MdOidValueC* oid = oidValue(value); oid && oid->oid()->resolved())
        return escaped(oid->oid()->resolved()->berForm());
    return std::nullopt;
}
