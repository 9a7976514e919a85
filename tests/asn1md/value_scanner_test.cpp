/*
 * Feeds short texts to the lexical scanner and checks the tokens, the converted values and the
 * messages it produces. The first test drives the scanner token by token with `GetToken`, and the
 * others use the getters, which take the next token and convert or refuse it. A scanner reads on
 * from where the last call stopped, so successive calls on one input depend on their order. Where
 * messages matter, a ModelScope is created before the scanner is used, and the errors are read
 * from it.
 */
#include "asn1md/notation/value_scanner.h"
#include "tests/support/model_scope.h"

#include <gmock/gmock.h>

namespace {

using Token = KdAsn1MdVPLexC::Token;
using testing::HasSubstr;

// Keeps a text and its scanner together. `input` must be declared before `scanner`, because
// members are initialised in that order and the scanner is given the stream. The 1 is the line
// number at which counting starts.
struct Scanned {
    explicit Scanned(const std::string& text) : input(text) {}

    std::istringstream input;
    KdAsn1MdVPLexC scanner{input, 1};
};

TEST(ValueScanner, TakesTheLongestTokenAndEchoesWhatStartsNone) {
    using enum KdAsn1MdVPLexC::Token;
    // Leading zeros do not make a number big: 2147483647 is the last Number and 2147483648 the
    // first BigNumber. A hyphen belongs to an identifier only if more of it follows, so `c-` gives
    // two tokens. A comment ends at the next pair of hyphens or at the line end, which leaves a,
    // c, d and e in the fifth row. If neither comes, as in `x -- note`, the hyphens are two Minus
    // tokens.
    const struct {
        std::string text;
        std::vector<Token> tokens;
        // The characters expected on standard output because no token starts with them, such as
        // the quotes of '12'B, whose digits are not binary.
        std::string echo = {};
    } cases[] = {
        {"{ a , B.c:(-1)}",
         {LeftBrace, Identifier, Comma, Name, Dot, Identifier, Colon, LeftParenth, Minus, Number,
          RightParenth, RightBrace}},
        {"NULL NULLX TRUE PLUS-INFINITY MINUS-INFINITY $ber",
         {Null, Name, Boolean, PlusInfinity, MinusInfinity, Ber}},
        {"002147483647 2147483648", {Number, BigNumber}},
        {"a-b-1 c- d", {Identifier, Identifier, Minus, Identifier}},
        {"a--b--c ---- d ---x\ne", {Identifier, Identifier, Identifier, Identifier}},
        {"x -- note", {Identifier, Minus, Minus, Identifier}},
        {"''H '01'B \"two\nlines\"", {HexString, BinaryString, CharString}},
        {"'01'b '12'B", {Number, Identifier, Number, Name}, "''''"},
        {"\"open +\xe9$b", {Identifier, Identifier}, "\"+$"},
        {"\"a\"\"b", {CharString, Identifier}, "\""},
        {std::string(5000, 'a'), {Identifier}},
    };
    for (const auto& each : cases) {
        Scanned scanned(each.text);
        std::vector<Token> tokens;
        // Output is captured separately for each row, so the echo of one text cannot mix with that
        // of the next.
        testing::internal::CaptureStdout();
        while (scanned.scanner.GetToken())
            tokens.push_back(scanned.scanner.token());
        EXPECT_EQ(testing::internal::GetCapturedStdout(), each.echo) << each.text;
        EXPECT_EQ(tokens, each.tokens) << each.text;
        // At the end of the text, asking again must keep giving false.
        EXPECT_FALSE(scanned.scanner.GetToken());
    }
}

TEST(ValueScanner, GettersHandOutValues) {
    const test::ModelScope scope;
    // One text serves all the getters below, each taking up where the one before it stopped, so
    // the checks cannot be reordered.
    Scanned scanned(
        "- 7 -2147483648 '0F1'H '101'B \"a\"\"\"\"b\" FALSE\n {a{}-- } --}\t a/b-1 X.7:rest; ");
    KdAsn1MdVPLexC& scanner = scanned.scanner;
    // The minus and the number are separate tokens, so the blank between them does no harm.
    EXPECT_EQ(scanner.GetSignedNumber(), -7);
    // The magnitude is one above 2147483647, so the number is handed out as text.
    EXPECT_EQ(scanner.GetSignedOverflowedNumber(), "-2147483648");
    const auto hex = scanner.GetHexString().value();
    // Three hex digits make 12 bits. The last octet is filled with zero bits on the right, so the
    // digits 0F1 give 0F and 10.
    EXPECT_EQ(std::pair(hex.octets, hex.bitCount),
              std::pair(std::string("\x0f\x10"), std::size_t{12}));
    const auto binary = scanner.GetBinaryString().value();
    // The bits 101 are filled up to 10100000, which is A0, and the count of 3 tells which of them
    // are real.
    EXPECT_EQ(std::pair(binary.octets, binary.bitCount),
              std::pair(std::string("\xa0"), std::size_t{3}));
    // A doubled quote inside a string stands for one quote, so the four in the text become two.
    EXPECT_EQ(scanner.GetCharString(), "a\"\"b");
    EXPECT_EQ(scanner.GetBool(), false);
    // The block includes the line break and blank before its brace. The closing brace inside the
    // comment does not count, or the block would end too early.
    EXPECT_EQ(scanner.GetBlock(), "\n {a{}-- } --}");
    EXPECT_EQ(scanner.lineNum(), 2);
    EXPECT_EQ(scanner.GetGDMOIdentifier(), "a/b-1");
    EXPECT_EQ(scanner.GetGDMODocName(), "X.7");
    // Reads up to the given stop character, which is not part of the result.
    EXPECT_EQ(scanner.GetAnyCharString(";"), ":rest");
    EXPECT_EQ(scope.errors(), "");
}

TEST(ValueScanner, GettersReportWhatDoesNotFit) {
    const test::ModelScope scope;
    EXPECT_FALSE(Scanned("\n12abc").scanner.GetSignedNumber());
    EXPECT_EQ(scope.errors(), "\"<STDIN>\", line 2:Error: Integer value expected.\n");
    EXPECT_FALSE(Scanned("2147483648").scanner.GetUnSignedNumber());
    EXPECT_THAT(scope.errors(), HasSubstr("(greater than +/- 2147483647)"));
    // The inner block is closed but the outer one is not, so the text ends while a brace is still
    // owed.
    EXPECT_FALSE(Scanned("{ { }").scanner.SkipBlock());
    EXPECT_THAT(scope.errors(), HasSubstr("'}' expected."));
}

// A getter consumes the token that does not fit, and says what it wanted.
TEST(ValueScanner, EachGetterNamesWhatItExpects) {
    using Lex = KdAsn1MdVPLexC;
    // The lambdas capture nothing and so convert to plain function pointers; `has_value()` brings
    // the getters that return an optional to the same bool form. Signed numbers are refused from
    // both sides: 7 is too small for the overflow getter, and -2147483648 is too large for the
    // ordinary one.
    const struct {
        bool (*get)(Lex&);
        const char* text;
        const char* message;
    } cases[] = {
        {[](Lex& lex) { return lex.GetLeftBrace(); }, "}", "'{' expected."},
        {[](Lex& lex) { return lex.GetRightBrace(); }, "{", "'}' expected."},
        {[](Lex& lex) { return lex.GetLeftParenth(); }, ")", "'(' expected."},
        {[](Lex& lex) { return lex.GetRightParenth(); }, "(", "')' expected."},
        {[](Lex& lex) { return lex.GetColon(); }, ".", "':' expected."},
        {[](Lex& lex) { return lex.GetDot(); }, ":", "'.' expected."},
        {[](Lex& lex) { return lex.GetComma(); }, "}", "',' expected."},
        {[](Lex& lex) { return lex.GetQuote(); }, "a", "'\"' expected."},
        {[](Lex& lex) { return lex.GetSlash(); }, "a", "'/' expected."},
        {[](Lex& lex) { return lex.GetEqual(); }, "a", "'=' expected."},
        {[](Lex& lex) { return lex.GetNull(); }, "NULLX", "NULL is expected."},
        {[](Lex& lex) { return lex.GetBool().has_value(); }, "TRUE_", "Boolean value expected."},
        {[](Lex& lex) { return lex.GetUnSignedNumber().has_value(); }, "-1",
         "Integer value expected."},
        {[](Lex& lex) { return lex.GetSignedOverflowedNumber().has_value(); }, "7",
         "Integer value expected."},
        {[](Lex& lex) { return lex.GetSignedNumber().has_value(); }, "-2147483648",
         "Integer overflow (greater than +/- 2147483647)."},
        {[](Lex& lex) { return lex.GetSpecialReal().has_value(); }, "INFINITY",
         "MINUS-INFINITY or PLUS-INFINITY expected."},
        {[](Lex& lex) { return lex.GetSeqContinuation().has_value(); }, "a",
         "',' or '}' expected."},
        {[](Lex& lex) { return lex.GetHexString().has_value(); }, "'01'B", "Hex string expected."},
        {[](Lex& lex) { return lex.GetBinaryString().has_value(); }, "'01'H",
         "Binary string expected."},
        {[](Lex& lex) { return lex.GetIdentifier().has_value(); }, "Name", "Identifier expected."},
        {[](Lex& lex) { return lex.GetModRef().has_value(); }, "name",
         "Module reference expected."},
        {[](Lex& lex) { return lex.GetCharString().has_value(); }, "'41'H",
         "Character string expected."},
        {[](Lex& lex) { return lex.GetGDMOIdentifier().has_value(); }, "Upper",
         "GDMO Template identifier expected"},
        {[](Lex& lex) { return lex.GetGDMODocName().has_value(); }, "$doc",
         "GDMO Document nickname expected"},
    };
    for (const auto& [get, text, message] : cases) {
        // A new scope for each row starts with no errors, so the whole text can be compared and a
        // second message would be noticed.
        const test::ModelScope scope;
        Scanned scanned(text);
        EXPECT_FALSE(get(scanned.scanner)) << text;
        EXPECT_EQ(scope.errors(), std::string("\"<STDIN>\", line 1:Error: ") + message + '\n')
            << text;
    }
}

} // namespace
