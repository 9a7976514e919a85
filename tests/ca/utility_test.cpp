// The helpers for values and objects, and the interface as a C compiler sees it.
#include "tests/ca/agent.h"
#include "tests/support/hex.h"
#include "tests/support/kit.h"
#include "usr_caImp.h"

namespace test {
namespace {

using Utility = Agent;

TEST(Interface, EachHeaderIsStrictC99) {
    const Scratch scratch;
    for (const char* header : {"Defs", "Ctrl", "Tree", "Resp", "Go", "Noti", "Xom", "Imp"}) {
        // The typedef clashes with the timer_t of POSIX, so the compilation fails if a header
        // brings that name into a plain C99 program.
        scratch.write("use.c", std::string("#include <quaro/usr_ca") + header + ".h>\n" +
                                   "typedef char timer_t;\n");
        const Outcome outcome = scratch.run(
            "cc -std=c99 -pedantic -Wall -Wextra -Wstrict-prototypes -Werror -fsyntax-only use.c -I" +
            shellWord(kitPath("include")));
        EXPECT_EQ(outcome.status, 0) << outcome.err;
    }
}

TEST(Interface, ExportsIdentifiersWithAFinalZero) {
    // One octet more than the length is read, and the last 00 is that octet. The earlier 00 is the
    // arc 0 in 1.2.826.0.1050, so the length and not the first zero tells where the identifier
    // ends.
    EXPECT_EQ(toHex(OMP_D_MP_C_AVA, MP_C_AVA.length + 1), "2A 86 3A 00 88 1A 06 01 87 74 00");
    EXPECT_EQ(dotted(text(OM_S_OBJECT_IDENTIFIER_STRING, std::string(xom::view(MP_C_SCOPE)))),
              "1.2.826.0.1050.6.2.2053");
}

TEST(Oid, ConvertsBothWaysAndRefusesWhatIsNone) {
    OM_descriptor encoded = xom::kEnd;
    ASSERT_EQ(ca_encodeOID("2.9.3.2.7.300", &encoded), 0u);
    // The first two arcs share an octet, 2 * 40 + 9 = 89 = 59 hex. 300 is 2 * 128 + 44 and becomes
    // 82 2C, with the top bit marking that more follows.
    EXPECT_EQ(toHex(xom::view(encoded.value.string)), "59 03 02 07 82 2C");
    char* dottedText = nullptr;
    ASSERT_EQ(ca_decodeOID(&encoded, &dottedText), 0u);
    EXPECT_STREQ(dottedText, "2.9.3.2.7.300");
    // Both results belong to the caller, but they are released differently: the text with free(),
    // the encoded value with the library's own function.
    std::free(dottedText);
    ca_free_copied_xom_value(&encoded);

    // An empty arc and a descriptor of the wrong syntax are refused with the same code, 2.
    EXPECT_EQ(ca_encodeOID("1..2", &encoded), 2u);
    const OM_descriptor number = xom::integer(MP_LOCAL_FORM, 7);
    EXPECT_EQ(ca_decodeOID(&number, &dottedText), 2u);
}

TEST(Strings, CompareAndSearchByLengthNotByZero) {
    const OM_string empty{}, ab = OM_STRING("a\0b"), abc = OM_STRING("a\0bc"), bc = OM_STRING("bc");
    EXPECT_EQ(ca_xom_strcmp(&empty, &empty), 0);
    // An empty string sorts behind a filled one, although ab, which is a mere prefix of abc, sorts
    // before it.
    EXPECT_GT(ca_xom_strcmp(&empty, &ab), 0);
    EXPECT_LT(ca_xom_strcmp(&ab, &abc), 0);
    EXPECT_GT(ca_xom_strcmp(&bc, &abc), 0);
    // The string looked for is the first argument. It is found at index 2, behind the embedded
    // zero.
    EXPECT_EQ(ca_xom_strstr(&bc, &abc), static_cast<char*>(abc.elements) + 2);
    EXPECT_EQ(ca_xom_strstr(&abc, &ab), nullptr);
    // Unlike strstr() of C, the search does not find an empty string.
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
    // The copy starts out sharing its value with the original, and ca_copy_xom_value() must give
    // it one of its own, or the release would hit the original. Objects never compare as equal
    // here, not even to their copy.
    for (const auto& [syntax, value, comparable] : cases) {
        ca_putDesc(&original, MP_ATTRIBUTE_VALUE, syntax, value, 3);
        copy = original;
        EXPECT_EQ(ca_copy_xom_value(&copy, &original), 0u);
        EXPECT_EQ(ca_cmp_xom_value(&copy, &original), comparable);
        ca_free_copied_xom_value(&copy);
    }
    // The name is still whole after the copy of the object descriptor was released, so the handle
    // remains its owner.
    EXPECT_EQ(valueOf(owned.get()), path("b"));
}

TEST_F(Utility, TakesNamesApart) {
    const xom::Handle b = make(path("b")), bxz = make(path("b/x/z"));
    // The order of the arguments counts: the result is true when the first name is a leading part
    // of the second, as b is of b/x/z.
    EXPECT_TRUE(ca_compareOmObject(b.get(), bxz.get()));
    EXPECT_FALSE(ca_compareOmObject(bxz.get(), b.get()));
    EXPECT_FALSE(ca_compareOmObject(make(path("c")).get(), bxz.get()));

    OM_uint size = 0;
    EXPECT_EQ(ca_getNbRdn(bxz.get(), &size), 0u);
    EXPECT_EQ(size, 3u);
    // Each step drops the last RDN. A local name of one RDN leaves an empty name, and an empty
    // name gives no object at all, though the call still returns 0.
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
    // The function takes a single RDN, so a whole name is refused.
    EXPECT_NE(ca_get_ava(b.get(), xom::Out(ava), xom::Out(type), xom::Out(value)), 0u);
}

} // namespace
} // namespace test
