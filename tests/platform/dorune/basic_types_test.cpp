// libdorune, called the way generated code calls it. The octets are those of X.209.
#include "tests/support/hex.h"
#include "usr_caBer.h"

#include <cmip/xmp_cmis.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The result points into octets instead of copying them, so the string has to outlive every use of
// it. The const_cast is there because an OM_string carries a plain char pointer.
OM_string stringOf(const std::string& octets) {
    return {static_cast<OM_string_length>(octets.size()), const_cast<char*>(octets.data())};
}

// What became of an encoding: the value as printed and its new encoding, or the decoder's refusal.
struct Trip {
    // The tag decoder's code when it refuses the identifier, otherwise the content decoder's. The
    // two strings below stay empty unless it is OM_SUCCESS.
    OM_return_code result;
    std::string printed;
    std::string encoded;
};

// The encoder fills two buffers, one for the contents and one for the identifier, and they are
// joined only after it succeeds. The two sizes it reports must together account for the whole
// encoding, length octets included. A failing encoder yields the word "refused", which cannot be
// mistaken for hexadecimal text.
template <typename Value, auto encode>
std::string encoded(const Value& value) {
    ca_buff_t contents, identifier;
    ca_buff_init(&contents);
    ca_buff_init(&identifier);
    int contentsSize = 0, identifierSize = 0, form = 0;
    std::string octets = "refused";
    if (encode(&value, &contents, &contentsSize, &identifier, &identifierSize, &form) ==
        OM_SUCCESS) {
        ca_buff_setread(&identifier);
        ca_buff_putb(&contents, &identifier, identifierSize);
        OM_descriptor encoding{};
        ca_buff_tom(&contents, &encoding);
        EXPECT_EQ(encoding.syntax, OM_S_ENCODING_STRING);
        EXPECT_EQ(encoding.value.string.length, contentsSize + identifierSize);
        octets = test::toHex(encoding.value.string.elements, encoding.value.string.length);
        // The joined octets are this function's to free, once their hexadecimal text has been
        // taken.
        std::free(encoding.value.string.elements);
    }
    ca_buff_release(&contents);
    ca_buff_release(&identifier);
    return octets;
}

// Decodes in the two steps of generated code: the tag decoder takes the identifier off the buffer,
// then the type's decoder judges that tag and reads length and contents. For "02 02 FF 7F" the
// size is 4 and the tag takes 1, so the content decoder may read 3 octets and must report 3.
template <typename Value, auto decode, auto encode, auto print, auto release>
Trip trip(const std::string& hex) {
    const std::string octets = test::fromHex(hex);
    const OM_descriptor encoding{0, OM_S_ENCODING_STRING, {stringOf(octets)}};
    ca_buff_t buffer;
    const int size = ca_buff_fom(&buffer, &encoding);
    // Starting read at -1 exposes a decoder that never sets it, since neither expected outcome is
    // negative.
    int number, form, tagClass, tagSize, read = -1;
    Trip trip{ca_ber_decTag(&buffer, &number, &form, &tagClass, &tagSize), {}, {}};
    if (trip.result != OM_SUCCESS)
        return trip;
    Value value{};
    trip.result = decode(&buffer, size - tagSize, 1, number, tagClass, form, &value, &read);
    // Success has to use up all that follows the tag; a refusal has to report 0, even if some
    // octets were looked at before the fault was found.
    EXPECT_EQ(read, trip.result == OM_SUCCESS ? size - tagSize : 0);
    if (trip.result == OM_SUCCESS) {
        char* text = nullptr;
        std::size_t length = 0;
        FILE* stream = open_memstream(&text, &length);
        // The stream must be closed before text is used: only then are the pointer and the
        // terminating zero sure to be in place. The memory then belongs to the caller.
        print(stream, &value);
        std::fclose(stream);
        trip.printed = text;
        std::free(text);
        trip.encoded = encoded<Value, encode>(value);
    }
    // The release also runs after a refusal, so a decoder that gives up halfway must leave the
    // value in a state that can be released. The value starts zeroed for the same reason.
    release(&value);
    ca_buff_release(&buffer);
    return trip;
}

// Pastes the type's name into its four library functions. Every expansion has the same signature
// whatever the value's C type, which lets one table mix the types.
#define TRIP(Value, B)                                                                             \
    trip<Value, ca_ber_dec_##B##_content, ca_ber_enc_##B##_content, ca_ber_print_##B,              \
         ca_ber_free_##B>
constexpr auto boolean = TRIP(OM_boolean, Boolean);
constexpr auto integer = TRIP(OM_integer, Integer);
constexpr auto enumerated = TRIP(int, Enum);
constexpr auto real = TRIP(OM_real, Real);
constexpr auto bits = TRIP(BitString, BitString);
constexpr auto octets = TRIP(OctetString, OctetString);
constexpr auto identifier = TRIP(OM_object_identifier, ObjectId);
constexpr auto any = TRIP(OM_descriptor, Any);

// Input may be any accepted form, but the output has one form. In the real "C0 FD 14" the sign bit
// is set, the exponent is -3 and the mantissa 20, so the value is -20/8 = -2.5; it comes back with
// an odd mantissa as -5 * 2^-1, "C0 FF 05". The segmented bit string joins eight bits and one bit
// into nine, leaving 7 unused bits in the last octet.
TEST(BasicTypes, AreDecodedPrintedAndEncodedAgain) {
    // 82 announces two length octets, and 01 2C is 256 + 44 = 300.
    const std::string long300 = "04 82 01 2C " + test::toHex(std::string(300, 'x'));
    const struct {
        Trip (*type)(const std::string&);
        // A row without a fourth string expects its input back unchanged. The initializer reads
        // given, so given must stay declared before encoded.
        std::string given, printed, encoded = given;
    } cases[] = {
        {boolean, "01 01 01", "TRUE", "01 01 FF"},
        {boolean, "01 01 00", "FALSE"},
        {integer, "02 02 FF 7F", "-129"},
        {integer, "02 02 00 80", "128"},
        {integer, "02 04 7F FF FF FF", "2147483647"},
        {integer, "02 04 80 00 00 00", "-2147483648"},
        {integer, "02 81 04 80 00 00 00", "-2147483648", "02 04 80 00 00 00"},
        {enumerated, "0A 01 05", "5"},
        {real, "09 00", "0"},
        {real, "09 03 C0 FD 14", "-2.5", "09 03 C0 FF 05"},
        {real, "09 03 A4 01 03", "96", "09 03 80 05 03"}, // 3 * 2^1 * 16^1
        {real, "09 04 81 FB CE 01", "5e-324"},
        {real, "09 0A 81 03 CB 1F FF FF FF FF FF FF", "1.7976931348623157e+308"},
        {real, "09 06 02 20 2B 31 2C 35", "1.5", "09 03 80 FF 03"}, // " +1,5"
        {real, "09 01 41", "MINUS-INFINITY"},
        {bits, "03 02 04 A0", "'1010'B"},
        {bits, "23 08 03 02 00 0F 03 02 07 80", "'000011111'B", "03 03 07 0F 80"},
        {octets, "04 00", "\"\""},
        {octets, "04 02 00 FF", "'00FF'H"},
        {octets, "24 08 04 01 61 24 03 04 01 22", "\"a\"\"\"", "04 02 61 22"},
        {octets, long300, '"' + std::string(300, 'x') + '"'},
        {identifier, "06 03 81 34 03", "{ 2 100 3 }"},
        {any, "7F 28 03 02 01 05", "'7F2803020105'H"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        const Trip trip = c.type(c.given);
        EXPECT_EQ(trip.result, OM_SUCCESS);
        EXPECT_EQ(trip.printed, c.printed);
        EXPECT_EQ(trip.encoded, c.encoded);
    }
}

// A tag of another number or class gives OM_TEMPORARY_ERROR; a fault within the right type, or an
// unreadable tag, gives OM_ENCODING_INVALID. The long tag 88 80 80 80 00 is 8 * 2^28 = 2^31, too
// large for an int, and the five-octet integer holds the same value. In the segmented bit string
// the first segment has an unused bit, which only the last may have.
TEST(BasicTypes, AnotherTypeIsToldFromAMalformedValue) {
    const struct {
        Trip (*type)(const std::string&);
        const char* given;
        OM_return_code result = OM_ENCODING_INVALID;
    } cases[] = {
        {integer, "0A 01 05", OM_TEMPORARY_ERROR},
        {integer, "82 01 05", OM_TEMPORARY_ERROR},
        {octets, "1F 24 00", OM_TEMPORARY_ERROR}, // Number 36 is not 4 in the constructed form.
        {integer, ""},
        {integer, "1F 88 80 80 80 00 01 05"},
        {integer, "02"},
        {integer, "02 00"},
        {integer, "02 02 01"},
        {integer, "02 05 00 80 00 00 00"},
        {integer, "22 03 02 01 05"},
        {boolean, "01 02 00 00"},
        {real, "09 02 80 01"},
        {real, "09 03 B0 01 01"},
        {real, "09 04 81 7F FF 01"},
        {real, "09 04 03 69 6E 66"},
        {bits, "03 00"},
        {bits, "03 01 05"},
        {bits, "23 08 03 02 01 0E 03 02 00 80"},
        {octets, "24 80 04 01 61 00 00"},
        {octets, "04 84 80 00 00 00"},
        {identifier, "06 01 81"},
        {any, "00 00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.type(c.given).result, c.result) << c.given;
}

// No tag is decoded here, so the decoder takes 02 as the length and needs three octets in all. The
// first pair has them in the buffer but allows only two; the second allows three but the buffer
// ends after two. Each bound must be enforced by itself.
TEST(BasicTypes, AnIntegerKeepsWithinItsContainerAndItsBuffer) {
    const std::string contents = test::fromHex("02 01 00");
    const std::pair<OM_string_length, int> sizeAndLimit[] = {{3, 2}, {2, 3}};
    for (const auto& [size, limit] : sizeAndLimit) {
        OM_descriptor encoding{0, OM_S_ENCODING_STRING, {stringOf(contents)}};
        encoding.value.string.length = size;
        ca_buff_t buffer;
        ca_buff_fom(&buffer, &encoding);
        int value = 0, read = 0;
        EXPECT_EQ(ca_ber_dec_Integer_content(&buffer, limit, 1, TAG_INTEGER, TAG_UNIV_CLASS,
                                             TAG_PRIM_FORM, &value, &read),
                  OM_ENCODING_INVALID);
    }
}

TEST(BasicTypes, ValuesThatNoDecoderMakes) {
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments. A bit string without bits still needs its count of unused bits, hence one
    // content octet of 0.
    EXPECT_EQ((encoded<BitString, ca_ber_enc_BitString_content>({})), "03 01 00");
    EXPECT_EQ((encoded<OM_string, ca_ber_enc_ObjectId_content>({})), "refused");
    EXPECT_EQ((encoded<OM_real, ca_ber_enc_Real_content>(NAN)), "refused");
    constexpr auto anyOf = encoded<OM_descriptor, ca_ber_enc_Any_content>;
    EXPECT_EQ(anyOf({}), "refused");
    // These octets announce one content octet and end before it, so the encoder has to check an
    // encoding it is handed rather than copy it out.
    EXPECT_EQ(anyOf({0, OM_S_ENCODING_STRING, {OM_STRING("\x02\x01")}}), "refused");
    EXPECT_EQ(anyOf({0, OM_S_GRAPHIC_STRING, {OM_STRING("a")}}), "19 01 61");
}

// The test reads as a, relation, b: "b" is greater than "ab" because octets are compared from the
// left before lengths matter, and E9 is above "z" because octets are unsigned. Bit strings begin
// with their count of unused bits, so 04 A0 equals 04 AF: the four bits that differ are not part
// of the value.
TEST(Comparers, TakeTheAssertedValueFirst) {
    const struct {
        decltype(&ca_ber_cmp_OctetString) compare;
        std::string a;
        unsigned test;
        std::string b;
        bool holds;
    } cases[] = {
        {ca_ber_cmp_OctetString, "b", MP_GREATER_OR_EQUAL, "ab", true},
        {ca_ber_cmp_OctetString, "\xe9", MP_LESS_OR_EQUAL, "z", false},
        {ca_ber_cmp_OctetString, "ab", MP_INITIAL_SUBSTRING, "abc", true},
        {ca_ber_cmp_OctetString, "ab", MP_FINAL_SUBSTRING, "abc", false},
        {ca_ber_cmp_OctetString, "b", MP_ANY_SUBSTRING, "abc", true},
        {ca_ber_cmp_OctetString, "abc", MP_ANY_SUBSTRING, "b", false},
        {ca_ber_cmp_OctetString, "a", MP_SUBSET_OF, "a", false},
        {ca_ber_cmp_BitString, "\x04\xa0", MP_EQUALITY, "\x04\xaf", true},
        {ca_ber_cmp_BitString, "\x04\xa0", MP_EQUALITY, "\x03\xa0", false},
        {ca_ber_cmp_ObjectId, "\x52", MP_GREATER_OR_EQUAL, "\x51", false},
    };
    for (const auto& c : cases) {
        const OM_string a = stringOf(c.a), b = stringOf(c.b);
        EXPECT_EQ(c.compare(&a, &b, c.test), c.holds) << c.a << ' ' << c.test << ' ' << c.b;
    }

    // Compared as unsigned numbers, -1 would be the larger and both results would turn round.
    const OM_integer low = -1, high = 1;
    EXPECT_TRUE(ca_ber_cmp_Integer(&high, &low, MP_GREATER_OR_EQUAL));
    EXPECT_FALSE(ca_ber_cmp_Integer(&high, &low, MP_LESS_OR_EQUAL));

    const OM_descriptor native{0, OM_S_INTEGER, {.integer = 5}};
    const OM_descriptor encoding{0, OM_S_ENCODING_STRING, {OM_STRING("\x02\x01\x05")}};
    EXPECT_TRUE(ca_ber_cmp_Any(&native, &encoding, MP_EQUALITY));
}

} // namespace
