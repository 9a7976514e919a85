// The printers of the basic types.
#include "platform/ber/dorune/buffer.h"
#include "platform/ber/dorune/contents.h"
#include "platform/ber/oid.h"

#include <cmath>
#include <cstdio>

using namespace dorune;

namespace {

constexpr int kIndentWidth = 4;

// Gives the ASN.1 hexadecimal form: octets 0A FF print as '0AFF'H, and an empty value as ''H.
void printHex(FILE* stream, Bytes octets) {
    std::fputc('\'', stream);
    // Taken as unsigned because a negative char would be promoted to int and print as FFFFFFFF,
    // not FF.
    for (const unsigned char octet : octets)
        std::fprintf(stream, "%02X", octet);
    std::fputs("'H", stream);
}

} // namespace

void ca_ber_Indent(FILE* stream, unsigned int depth) {
    for (; depth > 0; --depth)
        std::fprintf(stream, "%*s", kIndentWidth, "");
}

void ca_ber_print_Null(FILE* stream) {
    std::fputs("NULL", stream);
}

void ca_ber_print_Boolean(FILE* stream, const OM_boolean* value) {
    std::fputs(*value ? "TRUE" : "FALSE", stream);
}

void ca_ber_print_Integer(FILE* stream, const OM_integer* value) {
    std::fprintf(stream, "%d", *value);
}

void ca_ber_print_Enum(FILE* stream, const void* value) {
    std::fprintf(stream, "%d", enumeratedAt(value));
}

void ca_ber_print_Real(FILE* stream, const OM_real* value) {
    if (std::isinf(*value)) {
        std::fputs(*value > 0 ? "PLUS-INFINITY" : "MINUS-INFINITY", stream);
        return;
    }
    // Room for a sign, 17 digits with their point and a three-digit negative exponent. to_chars
    // ends its output with no zero, hence fwrite with a length.
    char shortest[sizeof "-1.2345678901234567e-308"];
    const char* const end = std::to_chars(std::begin(shortest), std::end(shortest), *value).ptr;
    std::fwrite(shortest, 1, end - shortest, stream);
}

void ca_ber_print_BitString(FILE* stream, const BitString* value) {
    const Bytes bits = bytesOf(*value);
    std::fputc('\'', stream);
    // Octet 0 of the contents holds none of the bits, and bit 0 is the top bit of octet 1. Bit 10
    // is thus in octet 2, shifted left by 2 to meet the mask.
    for (std::size_t bit = 0; bit < bitCount(bits); ++bit)
        std::fputc(ber::octetAt(bits, 1 + bit / 8) << bit % 8 & 0x80 ? '1' : '0', stream);
    std::fputs("'B", stream);
}

void ca_ber_print_OctetString(FILE* stream, const OctetString* value) {
    const Bytes octets = bytesOf(*value);
    // A single octet outside printable ASCII turns the whole string to hex.
    if (!std::all_of(octets.begin(), octets.end(), [](char c) { return c >= ' ' && c <= '~'; }))
        return printHex(stream, octets);
    std::fputc('"', stream);
    for (const char c : octets) {
        // A quote within the string is doubled, so that it cannot be taken for the closing one.
        if (c == '"')
            std::fputc(c, stream);
        std::fputc(c, stream);
    }
    std::fputc('"', stream);
}

void ca_ber_print_ObjectId(FILE* stream, const OM_object_identifier* value) try {
    std::string arcs = ber::oidToText(bytesOf(*value));
    if (arcs.empty())
        return printHex(stream, bytesOf(*value));
    std::replace(arcs.begin(), arcs.end(), '.', ' ');
    std::fprintf(stream, "{ %s }", arcs.c_str());
} catch (const std::bad_alloc&) {
    // Nothing has been written yet when the text cannot be allocated, so the hex form stands
    // alone.
    printHex(stream, bytesOf(*value));
}

void ca_ber_print_Any(FILE* stream, const OM_descriptor* value) {
    Buffer element;
    encodeAny(*value, element);
    printHex(stream, unread(element));
}
