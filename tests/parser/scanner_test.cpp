#include "kordelix/application.h"
#include "parser/grammar.tab.h"
#include "tests/parser/parse_fixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Tokens = std::vector<std::pair<int, std::string>>;

// Each token with its contents, if it is a string or a block, and otherwise its text.
Tokens scanRest() {
    Tokens tokens;
    while (const int code = ga_lex()) {
        // For these four codes the contents differ from the text as written: '01'b has the
        // contents 01, and a doubled quote in a string becomes one. Other tokens, such as a quoted
        // module name, are compared with their quotes.
        const bool hasContents = code == CSTRING_TOK || code == BSTRING_TOK ||
                                 code == HSTRING_TOK || code == DELIMITED_STRING_TOK;
        tokens.emplace_back(code, hasContents ? ga_token().contents : ga_token().text);
    }
    ga_close();
    return tokens;
}

struct Scanned {
    const char* text;
    Tokens tokens;
};

void expectTokens(void (*beginContext)(), std::initializer_list<Scanned> cases) {
    for (const auto& [text, tokens] : cases) {
        // A new scope for each case keeps its messages and remarks out of the next one.
        test::ParseScope scope;
        ASSERT_TRUE(scope.open(text));
        beginContext();
        EXPECT_EQ(scanRest(), tokens) << text;
        EXPECT_EQ(scope.errors() + scope.output(), "") << text;
    }
}

// clang-format off
TEST(Scanner, TakesTheLongestGdmoToken) {
    // A keyword counts only if no longer token fits: GET-IT is one type reference, while the "--"
    // after GET starts a comment. WITH and REPLY form one token even across a line end, and IF is
    // no keyword without PRESENT before it. A leading zero is a number by itself, so 0070 gives 0,
    // 0 and 70.
    expectTokens(ga_LexBeginGdmoContext, {
        {"log-Record log- a/b", {{ID_TOK, "log-Record"}, {LABELSTRING_TOK, "log-"}, {LABELSTRING_TOK, "a/b"}}},
        {"GET-REPLACE GET-IT GET--c\nIF", {{GET_REPLACE_TOK, "GET-REPLACE"}, {TYPEREFERENCE_TOK, "GET-IT"},
                                           {GET_TOK, "GET"}, {TYPEREFERENCE_TOK, "IF"}}},
        {"WITH \n\tREPLY WITH INFO", {{WITH_REPLY_TOK, "WITH \n\tREPLY"}, {WITH_TOK, "WITH"},
                                      {TYPEREFERENCE_TOK, "INFO"}}},
        {"0070", {{NUMBER_TOK, "0"}, {NUMBER_TOK, "0"}, {NUMBER_TOK, "70"}}},
        {"\"a\" \n : \"b\"\"c\" ;", {{STANDARDNAME_TOK, "\"a\":"}, {MODULENAME_TOK, "\"b\"\"c\""},
                                     {SEMICOLON_TOK, ";"}}},
    });
}

TEST(Scanner, ReadsFreeTextUntilItsClauseEnds) {
    // Text that opens with ! runs to the next single !, so the semicolon and the doubled !! inside
    // do not end it, and its contents keep the delimiters. Without a delimiter it stops at the
    // semicolon, or at the comma after PRESENT IF. In the AKA list x is a bad character, after
    // which normal reading resumes with y.
    expectTokens(ga_LexBeginGdmoContext, {
        {"DEFINED AS\r\n-- c\n!a; \"b\" !! c!;x",
         {{DEFINED_TOK, "DEFINED"}, {AS_TOK, "AS"}, {DELIMITED_STRING_TOK, "!a; \"b\" !! c!"},
          {SEMICOLON_TOK, ";"}, {ID_TOK, "x"}}},
        {"DESCRIPTION a, b;", {{DESCRIPTION_TOK, "DESCRIPTION"}, {DELIMITED_STRING_TOK, "a, b"}, {SEMICOLON_TOK, ";"}}},
        {"DESCRIPTION #prag", {{DESCRIPTION_TOK, "DESCRIPTION"}, {DELIMITED_STRING_TOK, "#prag"}}},
        {"PRESENT IF a\nb,", {{PRESENT_TOK, "PRESENT"}, {IF_TOK, "IF"}, {DELIMITED_STRING_TOK, "a\nb"}, {COMMA_TOK, ","}}},
        {"DEFINED BY ../A.gdmo,b;", {{DEFINED_TOK, "DEFINED"}, {BY_TOK, "BY"}, {FILESP_TOK, "../A.gdmo"},
                                     {COMMA_TOK, ","}, {FILESP_TOK, "b"}, {SEMICOLON_TOK, ";"}}},
        {"NICKNAME 7_A-b x", {{NICKNAME_TOK, "NICKNAME"}, {WORD_TOK, "7_A-b"}, {ID_TOK, "x"}}},
        {"AKA \"a\", \"b\" : xy", {{AKA_TOK, "AKA"}, {STANDARDNAME_TOK, "\"a\":"}, {COMMA_TOK, ","},
                                   {STANDARDNAME_TOK, "\"b\":"}, {BADCHAR_TOK, "x"}, {ID_TOK, "y"}}},
    });
}

TEST(Scanner, TakesTheLongestAsn1Token) {
    // Unlike in GDMO, a hyphen at the end of a word is a token of its own. Of four colons and an
    // equals sign, the first two colons stand alone because the longest match starts at the third.
    // A quote whose digits do not suit its letter is a bad character, and what follows is read
    // separately.
    expectTokens(ga_LexBeginAsn1Context, {
        {"a--b\r\nc-d- AUTOMATIC", {{ID_TOK, "a"}, {ID_TOK, "c-d"}, {MINUS_TOK, "-"}, {TYPEREFERENCE_TOK, "AUTOMATIC"}}},
        {"::::=.....", {{COLON_TOK, ":"}, {COLON_TOK, ":"}, {ASSIGN_TOK, "::="}, {ELLIPSIS_TOK, "..."}, {DOTDOT_TOK, ".."}}},
        {"'01'b'0aF'H''B", {{BSTRING_TOK, "01"}, {HSTRING_TOK, "0aF"}, {BSTRING_TOK, ""}}},
        {"'2'B", {{BADCHAR_TOK, "'"}, {NUMBER_TOK, "2"}, {BADCHAR_TOK, "'"}, {TYPEREFERENCE_TOK, "B"}}},
        {"\"a\"\"--\nb\" \"open", {{CSTRING_TOK, "a\"--\nb"}, {CSTRING_TOK, "open"}}},
    });
}
// clang-format on

TEST(Scanner, ReadsAValueBlockUpToItsOwnBrace) {
    test::ParseScope scope;
    ASSERT_TRUE(scope.open(" {\"}--\"} -- }\n1--x--2 } }"));
    ga_LexBeginValueNotationContext();
    EXPECT_EQ(ga_lex(), VAL_NOT_TOK);
    // The first brace is not in the input: the scanner supplies the one that opened the block.
    // Braces within the string and the comment do not count, and a comment between two words
    // leaves a space, so 1--x--2 becomes "1 2".
    EXPECT_EQ(ga_token().contents, "{ {\"}--\"} \n1 2 }");
    EXPECT_EQ(ga_token().line, 2);
    ga_LexBeginAsn1Context();
    // The brace that ends the block is part of its contents and is still read as a token, so two
    // are left.
    EXPECT_EQ(scanRest(), Tokens(2, {RIGHTBRACE_TOK, "}"}));
    EXPECT_THAT(scope.document->docId()->comments(), ElementsAre("}", "x"));
}

TEST(Scanner, CollectsCommentsPragmasAndDirectives) {
    test::ParseScope scope;
    ASSERT_TRUE(scope.open("-- a - b -- --\tpragma \"one\"\"two\"\n"
                           "#pragma\n\"x\"\"y\"\n"
                           "--<A.b \tc\n  -- d>--"));
    EXPECT_EQ(scanRest(), Tokens());
    const KdGdmoMdDocIdC& symbol = *scope.document->docId();
    EXPECT_THAT(symbol.comments(), ElementsAre(" a - b "));
    EXPECT_THAT(symbol.pragmas(), ElementsAre("one\"", "x\"y"));
    EXPECT_THAT(symbol.pragmaInComment(), ElementsAre(true, false));
    ASSERT_EQ(symbol.directives().count(), 1);
    const KdTextDirectiveC& directive = *symbol.directives().first();
    // Runs of white space become one space, and so does a line end together with the "--" that
    // continues the directive on the next line.
    EXPECT_EQ(directive.rawText(), "A.b c d");
    EXPECT_EQ(directive.lineNum(), 4);
    EXPECT_EQ(directive.targetDocument(), "\"Doc\":");
    // The directive is entered in the common repository as well as with the symbol of its
    // document.
    EXPECT_EQ(KdCbGdmoParserC::DirRepos().getDirectives().count(), 1);
    EXPECT_EQ(scope.output(), "");
}

TEST(Scanner, WarnsOfBadRemarksAndNumbers) {
    const std::pair<const char*, const char*> cases[] = {
        {"--pragma \"open", "Badly formed pragma - treated as a comment."},
        {"#pragma x", "Badly formed #pragma - ignored."},
        {"#pragma \"open", "Badly formed #pragma - ignored."},
        {"--<a\nb>--", "Badly formed directive - ignored."},
        {"--<a--b>--", "Badly formed directive - ignored."},
        {"007", "leading zero - '007' found."},
    };
    for (const auto& [text, warning] : cases) {
        test::ParseScope scope;
        ASSERT_TRUE(scope.open(text));
        ga_LexBeginAsn1Context();
        scanRest();
        EXPECT_THAT(scope.output(), HasSubstr(warning)) << text;
        // Warnings leave the status true, unlike the error for a directive without end in
        // FailsOnADirectiveWithoutEnd.
        EXPECT_TRUE(scope.repository().parseStatus) << text;
        EXPECT_TRUE(scope.document->docId()->pragmas().empty()) << text;
    }
}

TEST(Scanner, RejectsCharactersThatGdmoLacks) {
    test::ParseScope scope;
    ASSERT_TRUE(scope.open("a--b\r \n\"open\n\xE9")); // Only before a newline is CR an end.
    EXPECT_EQ(scanRest(), (Tokens{{LABELSTRING_TOK, "a-"}, {ID_TOK, "b"}, {ID_TOK, "open"}}));
    for (const char* shown : {"'-'", "'\"'"})
        EXPECT_THAT(scope.errors(), HasSubstr(std::string("Character ") + shown + " ignored."));
    for (const char* shown : {"line 1:Error: Character U+000D at column 5",
                              "line 3:Error: Malformed UTF-8 sequence 0xE9"})
        EXPECT_THAT(scope.errors(), HasSubstr(shown));
    // Bad characters are recorded in lexicalStatus alone, and parseStatus stays true.
    EXPECT_FALSE(scope.repository().lexicalStatus);
    EXPECT_TRUE(scope.repository().parseStatus);
}

TEST(Scanner, ReadsOnOverNulBytesWithAWarningForEachLine) {
    test::ParseScope scope;
    using namespace std::string_literals;
    // The s suffix keeps the length of the literal; as a plain C string the text would end at its
    // first NUL.
    ASSERT_TRUE(scope.open("spe\0ed\0 x\n\n\0a\0b"s));
    EXPECT_EQ(scanRest(), (Tokens{{ID_TOK, "speed"}, {ID_TOK, "x"}, {ID_TOK, "ab"}}));
    EXPECT_EQ(scope.output(), "\"input\", line 1:Warning: NUL character ignored.\n"
                              "\"input\", line 3:Warning: NUL character ignored.\n");
    EXPECT_TRUE(scope.repository().parseStatus);
}

TEST(Scanner, FailsOnADirectiveWithoutEnd) {
    test::ParseScope scope;
    ASSERT_TRUE(scope.open("\n--<a\n--b\n--c"));
    EXPECT_EQ(scanRest(), Tokens());
    EXPECT_THAT(scope.errors(), testing::ContainsRegex("input.*2.*Badly formed directive"));
    EXPECT_FALSE(scope.repository().parseStatus);
}

TEST(ScannerDeathTest, LimitsTokensButNotStrings) {
    test::ParseScope scope;
    // The 250 letters just fit the limit for a token, the 1000 of the description are free text
    // and exempt, and the last 251 are one too many.
    ASSERT_TRUE(scope.open(std::string(250, 'a') + " DESCRIPTION " + std::string(1000, 'b') + ";" +
                           std::string(251, 'c')));
    for (const int code : {ID_TOK, DESCRIPTION_TOK, DELIMITED_STRING_TOK, SEMICOLON_TOK})
        ASSERT_EQ(ga_lex(), code);
    // EXPECT_EXIT runs this in a child process, so the global application and message objects
    // replaced here stay as they are for the other tests. Messages go to std::cerr because the
    // death test matches what the child writes there.
    const auto scanInProgram = [] {
        char name[] = "orvac";
        char* arguments[] = {name, nullptr};
        KdAppBaseC::gblPtr = std::make_unique<KdAppCmdLineC>(1, arguments);
        KdUsrMsgC::gblPtr = std::make_unique<KdUsrTtyC>(std::cout, std::cerr);
        kdMsg().setAutoPrint(false);
        ga_lex();
    };
    EXPECT_EXIT(scanInProgram(), testing::ExitedWithCode(1),
                "^\"input\", line 1:Error: Input string too long, limit 250\n+$");
}

} // namespace
