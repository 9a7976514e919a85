// The helpers for values and objects, and the interface as a C compiler sees it.
#include "platform/ber/dorune/loan.h"
#include "tests/ca/agent.h"
#include "tests/support/hex.h"
#include "tests/support/kit.h"
#include "usr_caBuff.h"
#include "usr_caImp.h"

namespace test {
namespace {

using Utility = Agent;

TEST(Interface, EachHeaderIsStrictC99) {
    const Scratch scratch;
    for (const char* header : {"Defs", "Ctrl", "Tree", "Resp", "Go", "Noti", "Xom", "Imp"}) {
        scratch.write("use.c", std::string("#include <quaro/usr_ca") + header + ".h>\n" +
                                   "typedef char timer_t;\n");
        const Outcome outcome = scratch.run(
            "cc -std=c99 -pedantic -Wall -Wextra -Wstrict-prototypes -Werror -fsyntax-only use.c -I" +
            shellWord(kitPath("include")));
        EXPECT_EQ(outcome.status, 0) << outcome.err;
    }
}

TEST(Interface, ExportsIdentifiersWithAFinalZero) {
    EXPECT_EQ(toHex(OMP_D_MP_C_AVA, MP_C_AVA.length + 1), "2A 86 3A 00 88 1A 06 01 87 74 00");
    EXPECT_EQ(dotted(text(OM_S_OBJECT_IDENTIFIER_STRING, std::string(xom::view(MP_C_SCOPE)))),
              "1.2.826.0.1050.6.2.2053");
}

TEST(Oid, ConvertsBothWaysAndRefusesWhatIsNone) {
    OM_descriptor encoded = xom::kEnd;
    ASSERT_EQ(ca_encodeOID("2.9.3.2.7.300", &encoded), 0u);
    EXPECT_EQ(toHex(xom::view(encoded.value.string)), "59 03 02 07 82 2C");
    char* dottedText = nullptr;
    ASSERT_EQ(ca_decodeOID(&encoded, &dottedText), 0u);
    EXPECT_STREQ(dottedText, "2.9.3.2.7.300");
    std::free(dottedText);
    ca_free_copied_xom_value(&encoded);

    EXPECT_EQ(ca_encodeOID("1..2", &encoded), 2u);
    const OM_descriptor number = xom::integer(MP_LOCAL_FORM, 7);
    EXPECT_EQ(ca_decodeOID(&number, &dottedText), 2u);
}

TEST(Strings, CompareAndSearchByLengthNotByZero) {
    const OM_string empty{}, ab = OM_STRING("a\0b"), abc = OM_STRING("a\0bc"), bc = OM_STRING("bc");
    EXPECT_EQ(ca_xom_strcmp(&empty, &empty), 0);
    EXPECT_GT(ca_xom_strcmp(&empty, &ab), 0);
    EXPECT_LT(ca_xom_strcmp(&ab, &abc), 0);
    EXPECT_GT(ca_xom_strcmp(&bc, &abc), 0);
    EXPECT_EQ(ca_xom_strstr(&bc, &abc), static_cast<char*>(abc.elements) + 2);
    EXPECT_EQ(ca_xom_strstr(&abc, &ab), nullptr);
    EXPECT_EQ(ca_xom_strstr(&empty, &ab), nullptr);

    OM_string copy;
    ASSERT_EQ(ca_xom_strcpy0(&copy, "bc"), 0u);
    EXPECT_STREQ(static_cast<char*>(copy.elements), "bc");
    EXPECT_EQ(ca_xom_strfree(&copy)->elements, nullptr);
}

TEST_F(Utility, CopiesOfValuesCanAlwaysBeFreed) {
    const xom::Handle owned = make(path("b"));
    OM_object pointer = owned.get();
    const OM_integer number = -3;
    OM_descriptor original, copy;
    const std::tuple<OM_syntax, const void*, bool> cases[] = {{OM_S_INTEGER, &number, true},
                                                              {OM_S_IA5_STRING, "abc", true},
                                                              {OM_S_NULL, nullptr, true},
                                                              {OM_S_OBJECT, &pointer, false}};
    for (const auto& [syntax, value, comparable] : cases) {
        ca_putDesc(&original, MP_ATTRIBUTE_VALUE, syntax, value, 3);
        copy = original;
        EXPECT_EQ(ca_copy_xom_value(&copy, &original), 0u);
        EXPECT_EQ(ca_cmp_xom_value(&copy, &original), comparable);
        ca_free_copied_xom_value(&copy);
    }
    EXPECT_EQ(valueOf(owned.get()), path("b"));
}

// The room that a reader lends serves the copies into its own value that fit, and nothing else;
// whatever else is copied is allocated and freed as always, which the sanitizers watch.
TEST(Strings, LentRoomTakesOnlyWhatFitsInTheValueItIsLentFor) {
    unsigned char room[8];
    OM_descriptor lent = xom::kEnd, other = xom::kEnd;
    ca_buff_loan_t loan{&lent, room, sizeof room, nullptr};
    const auto copyInto = [](OM_descriptor& value, const std::string& octets) {
        const OM_descriptor source = xom::string(MP_ATTRIBUTE_VALUE, OM_S_OCTET_STRING, octets);
        EXPECT_EQ(ca_copy_xom_value(&value, &source), 0u);
        EXPECT_EQ(xom::view(value.value.string), octets);
        return static_cast<unsigned char*>(value.value.string.elements);
    };
    const auto encodeInto = [](OM_descriptor& value, const std::string& octets) {
        ca_buff_t buffer;
        ca_buff_init(&buffer);
        for (auto octet = octets.rbegin(); octet != octets.rend(); ++octet)
            *--buffer.front = static_cast<unsigned char>(*octet);
        ca_buff_tom(&buffer, &value);
        ca_buff_release(&buffer);
        EXPECT_EQ(value.syntax, OM_S_ENCODING_STRING);
        EXPECT_EQ(xom::view(value.value.string), octets);
        return static_cast<unsigned char*>(value.value.string.elements);
    };

    dorune::lend(loan);
    EXPECT_EQ(copyInto(lent, "abc"), room);
    EXPECT_EQ(room[3], '\0');
    ca_free_copied_xom_value(&lent); // Leaves the room.
    EXPECT_EQ(encodeInto(lent, "\x05\x00"), room);
    EXPECT_NE(copyInto(lent, "12345678"), room); // No room for its zero.
    ca_free_copied_xom_value(&lent);
    EXPECT_NE(copyInto(other, "abc"), room);
    ca_free_copied_xom_value(&other);
    EXPECT_NE(encodeInto(other, "\x05\x00"), room);
    ca_free_copied_xom_value(&other);

    unsigned char inner[8];
    ca_buff_loan_t nested{&other, inner, sizeof inner, nullptr};
    dorune::lend(nested);
    EXPECT_EQ(copyInto(other, "abc"), inner);
    EXPECT_NE(copyInto(lent, "abc"), room);
    ca_free_copied_xom_value(&lent);
    dorune::endLoan(nested);
    EXPECT_EQ(copyInto(lent, "abc"), room);
    dorune::endLoan(loan);
    EXPECT_NE(copyInto(lent, "abc"), room);
    ca_free_copied_xom_value(&lent);
}

TEST_F(Utility, TakesNamesApart) {
    const xom::Handle b = make(path("b")), bxz = make(path("b/x/z"));
    EXPECT_TRUE(ca_compareOmObject(b.get(), bxz.get()));
    EXPECT_FALSE(ca_compareOmObject(bxz.get(), b.get()));
    EXPECT_FALSE(ca_compareOmObject(make(path("c")).get(), bxz.get()));

    OM_uint size = 0;
    EXPECT_EQ(ca_getNbRdn(bxz.get(), &size), 0u);
    EXPECT_EQ(size, 3u);
    const std::pair<Value, Value> superiors[] = {
        {path("b/x/z"), path("b/x")}, {localName({{kId, null()}}), name({})}, {name({}), {}}};
    for (const auto& [instance, expected] : superiors) {
        xom::Handle superior;
        EXPECT_EQ(ca_giveSuperiorInst(&context, make(instance).get(), xom::Out(superior)), 0u);
        EXPECT_EQ(valueOf(superior.get()), expected);
    }

    OM_private_object rdn = xom::subobject(xom::subobject(b.get(), MP_DISTINGUISHED_NAME), MP_RDNS);
    xom::Handle ava, type, value;
    ASSERT_EQ(ca_get_ava(rdn, xom::Out(ava), xom::Out(type), xom::Out(value)), 0u);
    EXPECT_EQ(valueOf(*type), oid(kId));
    EXPECT_EQ(valueOf(*value), graphic("b"));
    EXPECT_NE(ca_get_ava(b.get(), xom::Out(ava), xom::Out(type), xom::Out(value)), 0u);
}

} // namespace
} // namespace test
