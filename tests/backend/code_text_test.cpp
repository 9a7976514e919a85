// Texts fill their places by name. Those that must not compile are in misbound/.
#include "backend/code_text.h"

#include <gtest/gtest.h>

namespace {

// Arguments are matched by name, so their order is free, one may fill several places, and int,
// long, const char* and std::string are all taken.
TEST(CodeText, BindsEachArgumentToThePlacesOfItsName) {
    EXPECT_EQ(codeText("/* ${class} ${number} */ tagValue != ${number} || TAG_${class}_CLASS",
                       "number"_arg = 5, "class"_arg = "CONTEXT"),
              "/* CONTEXT 5 */ tagValue != 5 || TAG_CONTEXT_CLASS");
    EXPECT_EQ(codeText("${b}${a}${b}", "a"_arg = std::string("x"), "b"_arg = -1L), "-1x-1");
    EXPECT_EQ(codeText("no places"), "no places");
}

// The width is a minimum: "ab" gets four blanks to make 6, while "abcd" in a width of 2 is not
// cut.
TEST(CodeText, PadsAPlaceToItsWidth) {
    EXPECT_EQ(codeText("[${name:6}]", "name"_arg = "ab"), "[ab    ]");
    EXPECT_EQ(codeText("[${name:2}]", "name"_arg = "abcd"), "[abcd]");
}

// Words in a comment or a string literal set no bit, nor does valueX, which merely begins like
// value2.
TEST(CodeText, KnowsTheWatchedNamesOfItsCode) {
    constexpr CodeText<"moc"> text =
        "/* usrRef */ ${moc}_t *instance = context->x; printf(\"mode\"); f(value2, valueX);";
    static_assert(text.watchedNames() == (watchedBit("context") | watchedBit("value2")));
    EXPECT_EQ(watchedBit("instance"), 0U);
}

} // namespace
