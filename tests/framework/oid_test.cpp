/*
 * Builds object identifiers from dotted text and from BER octets and checks conversion, refusal,
 * ordering, hashing and joining. The two helpers differ in the notation they pass along with the
 * input. A failed construction still yields an object, whose checkInitOK tells the reason, so a
 * test can ask a malformed identifier for its status.
 */
#include "kordelix/oid.h"
#include "tests/support/hex.h"

#include <gtest/gtest.h>

namespace {

KdOsiOidC dotted(std::string_view text) {
    return {text, KD_OSIOID_DOT_NOTATION};
}

KdOsiOidC encoded(std::string_view hex) {
    return {test::fromHex(hex), KD_OSIOID_BER_NOTATION};
}

TEST(Oid, ConvertsBothWays) {
    // The first two arcs share one number, 40 times the first plus the second, written in base
    // 128. So 2.999 becomes 1079 = 8 * 128 + 55, hence 88 37, while 2.4294967295 needs a sum wider
    // than 32 bits.
    const std::pair<const char*, const char*> cases[] = {
        {"2.9.3.2.7.49", "59 03 02 07 31"},
        {"1.2.840.0.16384", "2A 86 48 00 81 80 00"},
        {"2.999", "88 37"},
        {"0.0", "00"},
        {"0.39", "27"},
        {"2.0", "50"},
        {"1.3.4294967295", "2B 8F FF FF FF 7F"},
        {"2.4294967295", "90 80 80 80 4F"},
    };
    for (const auto& [text, hex] : cases) {
        EXPECT_EQ(test::toHex(dotted(text).berForm()), hex);
        EXPECT_EQ(encoded(hex).dotNotationForm(), text);
    }
    // Leading zeros and one closing dot are dropped; a second closing dot is refused, as the next
    // test shows.
    EXPECT_EQ(dotted("01.2.").dotNotationForm(), "1.2");
    EXPECT_EQ(test::toHex(dotted("3").berForm()), "78");
}

TEST(Oid, RefusesMalformedInput) {
    for (const char* text :
         {".", ".1", "1..2", "1.2..", "1. 2", " 1", "1.2a", "-1.2", "+1", "1.4294967296"}) {
        EXPECT_EQ(dotted(text).checkInitOK(), KD_OSIOID_DOT_ERROR) << text;
        EXPECT_EQ(dotted(text).dotNotationForm(), "") << text;
    }
    // In the last two, hex 10 shifted left by 28 bits gives 4294967296, one above the largest arc;
    // the final one reaches that value after 80 is taken off for the first arc.
    for (const char* hex : {"80 01", "2A 80 01", "2A 86", "2A 90 80 80 80 00", "90 80 80 80 50"})
        EXPECT_EQ(encoded(hex).checkInitOK(), KD_OSIOID_BER_ERROR) << hex;
    EXPECT_EQ(dotted("").checkInitOK(), KD_OSIOID_NULL);
    EXPECT_FALSE(dotted("2").checkOsiValidity());
    EXPECT_FALSE(dotted("3.1").checkOsiValidity());
    EXPECT_TRUE(dotted("1.40").checkOsiValidity());
}

TEST(Oid, OrdersHashesAndJoins) {
    EXPECT_TRUE(dotted("1.2") < dotted("1.2.3"));
    EXPECT_TRUE(dotted("1.3") > dotted("1.2.3"));
    // Fails if arcs are compared as signed numbers.
    EXPECT_TRUE(dotted("1.4294967295") > dotted("1.1"));
    EXPECT_TRUE(dotted("1.2") + dotted("3.4") == dotted("1.2.3.4"));
    EXPECT_EQ(dotted("1.2").hash(), 2082);
}

TEST(Oid, InvalidOperands) {
    KdOsiOidC oid;
    EXPECT_EQ(oid.rank(oid), -1);
    EXPECT_EQ(dotted("0").rank(oid), 1);
    EXPECT_EQ((dotted("1.2") + oid).checkInitOK(), KD_OSIOID_NULL);
    EXPECT_DEATH((void)(oid == dotted("1.2")), "isValid");
    EXPECT_EQ((oid = dotted("x")).checkInitOK(), KD_OSIOID_ALL_OK);
    oid = dotted("1.2");
    EXPECT_EQ((oid = dotted("x")).checkInitOK(), KD_OSIOID_DOT_ERROR);
}

} // namespace
