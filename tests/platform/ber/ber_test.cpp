/*
 * Checks the BER writer and readers octet by octet, with inputs and results spelled in hex. The
 * take functions move their input past what they have read, so the tests look at the rest as well
 * as at the result. Object identifiers go to and from dotted text, where an empty string means
 * failure.
 */
#include "platform/ber/definite.h"
#include "platform/ber/oid.h"
#include "tests/support/hex.h"

#include <gtest/gtest.h>

using test::fromHex;
using test::toHex;

TEST(Ber, IntegersTakeTheFewestOctets) {
    // The cases sit where the length changes: 128 is 80 in hex, whose top bit alone would make it
    // negative, so it gets a leading 00.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "02 01 00"},
        {127, "02 01 7F"},
        {128, "02 02 00 80"},
        {-128, "02 01 80"},
        {-129, "02 02 FF 7F"},
        {INT32_MAX, "02 04 7F FF FF FF"},
        {INT32_MIN, "02 04 80 00 00 00"},
    };
    for (const auto& [number, hex] : cases) {
        ber::Writer writer;
        writer.integer(number);
        EXPECT_EQ(toHex(writer.bytes()), hex);
        ber::Bytes input = writer.bytes();
        EXPECT_EQ(ber::takeInteger(input), number);
    }
    EXPECT_FALSE(ber::toInteger(""));
    // These two are 2^31 and -2^31 - 1, each just outside 32 bits.
    EXPECT_FALSE(ber::toInteger(fromHex("00 80 00 00 00")));
    EXPECT_FALSE(ber::toInteger(fromHex("FF 7F FF FF FF")));
}

TEST(Ber, LongTagsAndLengthsSurviveTheWritersGrowth) {
    const std::string contents(70000, 'x');
    ber::Writer writer;
    writer.boolean(true);
    writer.element(ber::application(201), contents);
    writer.wrap(ber::constructed(ber::context(31)), 0);
    // The writer puts new elements in front, so the boolean, written first, comes last. 70000 is
    // 11170 in hex; 7 octets of header and 3 of the boolean make the outer length 1117A.
    EXPECT_EQ(toHex(writer.bytes().substr(0, 14)), "BF 1F 83 01 11 7A 5F 81 49 83 01 11 70 78");

    ber::Bytes inside = ber::onlyElement(writer.bytes()).value().contents;
    EXPECT_FALSE(ber::take(inside, ber::application(200)));
    EXPECT_EQ(ber::take(inside, ber::application(201)), contents);
    EXPECT_EQ(toHex(inside), "01 01 FF");
}

TEST(Ber, MalformedElementsConsumeNothing) {
    // 04 80 fails because an indefinite length needs a constructed element, and 00 00 because it
    // is an end mark and no element.
    for (const char* hex :
         {"", "02", "02 02 01", "1F 81", "1F FF FF FF FF FF 01 00", "04 82 00", "04 84 80 00 00 00",
          "04 80 00 00", "30 80 05 00", "30 80 30 80 00 00", "00 00"}) {
        const std::string octets = fromHex(hex);
        ber::Bytes input = octets;
        EXPECT_FALSE(ber::takeElement(input)) << hex;
        EXPECT_EQ(input.size(), octets.size()) << hex;
    }
}

// The octets must hold one element and nothing more, whatever the form of its header.
TEST(Ber, OnlyElementIsOneWholeElement) {
    const std::pair<const char*, const char*> cases[] = {
        {"02 01 05", "05"},
        {"A2 00", ""},
        {"04 81 01 07", "07"},
        {"30 80 05 00 00 00", "05 00"},
        {"1F 21 01 09", "09"},
        {"02 01 05 00", "none"},
        {"02 02 01", "none"},
        {"00 00", "none"},
        {"A0 00 A0 00", "none"},
        {"04 81 02 07", "none"},
        {"", "none"},
    };
    for (const auto& [hex, contents] : cases) {
        const std::string octets = fromHex(hex);
        const auto element = ber::onlyElement(octets);
        EXPECT_EQ(element ? toHex(element->contents) : "none", contents) << hex;
        if (element) {
            EXPECT_EQ(element->whole.size(), octets.size()) << hex;
        }
    }
}

TEST(Ber, IndefiniteLengthsBecomeDefinite) {
    // The 00 00 within 04 02 is contents and stays. Dropping an end mark also shortens the
    // elements around it, so 30 06 becomes 30 04. The last row is complete but nests four deep,
    // beyond the limit of 2 passed below.
    const std::pair<const char*, const char*> cases[] = {
        {"30 80 A0 80 04 02 00 00 00 00 05 00 00 00", "30 08 A0 04 04 02 00 00 05 00"},
        {"30 06 31 80 05 00 00 00", "30 04 31 02 05 00"},
        {"30 80 30 02 02 05 00 00", "30 04 30 02 02 05"}, // The inner fault is its reader's.
        {"30 80 30 80 00 00", "refused"},
        {"30 80 00 00 05 00", "refused"},
        {"30 80 30 80 30 80 30 80 00 00 00 00 00 00 00 00", "refused"},
    };
    for (const auto& [given, expected] : cases) {
        std::string storage;
        const std::string octets = fromHex(given);
        const auto definite = ber::toDefinite(octets, storage, 2);
        EXPECT_EQ(definite ? toHex(*definite) : "refused", expected) << given;
    }
}

TEST(Ber, ObjectIdentifiers) {
    // The first two arcs share one number: 2.100 gives 2 * 40 + 100 = 180, which is 81 34 in
    // groups of seven bits. The last row ends in 2^64 - 1, the largest arc accepted.
    const std::pair<const char*, const char*> cases[] = {
        {"0.0", "00"},
        {"2.100.3", "81 34 03"},
        {"1.2.826.0.1050.6.1", "2A 86 3A 00 88 1A 06 01"},
        {"1.3.18446744073709551615", "2B 81 FF FF FF FF FF FF FF FF 7F"},
    };
    for (const auto& [dotted, hex] : cases) {
        EXPECT_EQ(toHex(ber::oidFromText(dotted)), hex);
        EXPECT_EQ(ber::oidToText(fromHex(hex)), dotted);
    }
    // 1.40 is refused because 1 * 40 + 40 = 80 would read back as 2.0.
    for (const char* bad :
         {"", "1", "1.", "1..2", "3.1", "1.40", "1.2x", "1.-2", " 1.2", "1.3.18446744073709551616"})
        EXPECT_EQ(ber::oidFromText(bad), "") << bad;
    for (const char* bad : {"", "2B 81", "2B 82 FF FF FF FF FF FF FF FF 7F"})
        EXPECT_EQ(ber::oidToText(fromHex(bad)), "") << bad;
}
