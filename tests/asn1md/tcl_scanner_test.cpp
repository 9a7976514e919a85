/*
 * Checks how text is cut into tokens, and how the special readers take one real number, reference,
 * string or value. The second test also reads what remains in the stream, because others go on
 * reading from it after the scanner. A token that cannot be formed is an empty result, not an
 * empty string.
 */
#include "asn1md/notation/tcl_scanner.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Lexer = KdAsn1MdTclLexC;

TEST(TclScanner, CutsTextIntoTokens) {
    // Each token is followed by a bar. A hyphen stays in a word if a letter, digit or hyphen
    // follows, so abc- gives two tokens and a-1 one. A number ends at the first digit its base
    // lacks: 0b102 is 0b10 and 2. A name after $_ counts as one token only with its closing
    // underscore.
    const std::pair<const char*, const char*> cases[] = {
        {"# note\n12 # to the end", "12|"},
        {"{a.\"/=}\xff", "{|a|.|\"|/|=|}|\xff|"},
        {"abc- a-1 x--", "abc|-|a-1|x-|-|"},
        {"0x1fZ 0b102 0X1F 10x", "0x1f|Z|0b10|2|0|X1F|10|x|"},
        {"-infinity -foo +foo +INFINITY -12 + --nofield1",
         "-infinity|-foo|+|foo|+INFINITY|-12|+|--nofield1|"},
        {"$_name_ $_name $_a1_ $__", "$_name_|$|_|name|$|_|a1|_|$|_|_|"},
    };
    for (const auto& [text, expected] : cases) {
        std::istringstream input(text);
        Lexer lexer(input, 1, nullptr);
        std::string tokens;
        while (const Lexer::Token token = lexer.nextToken())
            tokens += *token + '|';
        EXPECT_EQ(tokens, expected);
    }
}

TEST(TclScanner, TakesASpecialTokenAndLeavesTheStreamRightAfterIt) {
    // The part after the bar is what the stream still holds. A failed real number gives everything
    // back, even the leading blank, whereas a failed reference has used up its first character and
    // an unclosed string the whole text. A delimited string loses its outer braces and its
    // escapes; getAnyValue() keeps both.
    const std::tuple<Lexer::Token (Lexer::*)(), const char*, const char*> cases[] = {
        {&Lexer::getRealValue, " -1.5e+3}", "-1.5e+3|}"},
        {&Lexer::getRealValue, "+INFINITY 1", "+INFINITY| 1"},
        {&Lexer::getRealValue, " 1.", "(none)| 1."},
        {&Lexer::getRealValue, " 1e", "(none)| 1e"},
        {&Lexer::getRealValue, "-inf", "(none)|-inf"},
        {&Lexer::getValueReference, "my/Label.Some Doc", "my/Label.Some| Doc"},
        {&Lexer::getValueReference, "x. y", "x|. y"},
        {&Lexer::getValueReference, "Xy", "(none)|y"},
        {&Lexer::getDelimitedString, "{x {y} \\} z}}", "x {y} } z|}"},
        {&Lexer::getDelimitedString, R"("a\"{\\" b)", R"(a"{\| b)"},
        {&Lexer::getDelimitedString, "a/b}", "a/b|}"},
        {&Lexer::getDelimitedString, "\"a\\", "(none)|"},
        {&Lexer::getNonDelimitedString, " a\\{ \\", " a{ |"},
        {&Lexer::getAnyValue, " {x {y} \\}} z", "{x {y} \\}}| z"},
        {&Lexer::getAnyValue, "1.2/3", "1.2|/3"},
    };
    for (const auto& [take, text, expected] : cases) {
        std::istringstream input(text);
        // The scanner is a temporary that is gone after this statement, so any look-ahead must be
        // back in the stream by then.
        const Lexer::Token token = (Lexer(input, 1, nullptr).*take)();
        // Reads the raw characters, since formatted input would drop the blanks that the cases
        // expect.
        const std::string rest(std::istreambuf_iterator<char>(input), {});
        EXPECT_EQ(token.value_or("(none)") + '|' + rest, expected);
    }
}

} // namespace
