// Strings, the print stream and the search for files.

#include "kordelix/file_reference.h"
#include "kordelix/model_list.h"
#include "kordelix/pathname.h"
#include "kordelix/strings.h"
#include "tests/support/scratch.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// The order of some messages depends on these values.
static_assert(kdStringHash("ab") == 3105);
// The value above is 97 * 31 + 98 = 3105. Here the byte has to count as unsigned, giving 255 and
// not -1.
static_assert(kdStringHash("\xFF") == 255);
static_assert(kdStringHash("discriminator") == 259212956);

TEST(Strings, EmptyStringShowsAsSuch) {
    std::ostringstream out;
    // The null pointer shows as 12 characters and the second string adds 3, its zero byte
    // included, so the expected text needs the explicit length of 15.
    out << KdStringC(static_cast<const char*>(nullptr)) << KdStringC("a\0b", 3);
    EXPECT_EQ(out.str(), std::string("EMPTY STRINGa\0b", 15));
}

TEST(PrintStream, IndentsEachLineForTheLevelAtItsEnd) {
    std::ostringstream text;
    KdGdmoMdPrintStrmC out(text);
    // The a is written at level 0 but its line ends at level 2, so it gets 2 * 4 blanks; the empty
    // line gets none. flushBuffer puts out b at level 2 without a newline, which is why c follows
    // on the same line with the 4 blanks of level 1. The last word has no newline and stays in the
    // buffer.
    out << "a";
    out.level = 2;
    out << "\n\nb";
    out.flushBuffer();
    out.level = 1;
    out << "c\nunfinished";
    EXPECT_EQ(text.str(), "        a\n\n        b    c\n");
}

TEST(PrintStream, PrintsNumbers) {
    std::string text;
    KdGdmoMdPrintStrmC out(text);
    out << INT_MIN << ' ' << LONG_MIN << ' ' << 0.1 << ' ' << 1e300 << ' '
        << reinterpret_cast<void*>(0xAB00000001) << ' ' << static_cast<void*>(nullptr) << '\n';
    EXPECT_EQ(text, "-2147483648 -9223372036854775808 0.1 1e+300 0xab00000001 0x0\n");
}

TEST(PrintStream, WrapsLongLines) {
    // Continuation lines are indented by one blank more than the first. With width 8 and level 1,
    // four characters fit after 4 blanks and then three after 5. A break at a blank uses that
    // blank up, and where the indentation alone exceeds the width, one character still goes on
    // each line.
    const struct {
        int width, level;
        const char* line;
        const char* wrapped;
    } cases[] = {
        {20, 0, "aaaa bbbb cccc dddd eeee\n", "aaaa bbbb cccc dddd\n eeee\n"},
        {8, 1, "abcdefghij\n", "    abcd\n     efg\n     hij\n"},
        {2, 1, "ab\n", "    a\n     b\n"},
    };
    for (const auto& each : cases) {
        std::string text;
        KdGdmoMdPrintStrmC out(text);
        out.lineWidth = each.width;
        out.level = each.level;
        out << each.line;
        EXPECT_EQ(text, each.wrapped);
    }
}

TEST(PrintStream, PrintsAListAsAClause) {
    using Lists = KdVarMdListC<KdGdmoMdFileRefC>;
    KdGdmoMdFileRefC a("a");
    KdGdmoMdFileRefC b("b");
    std::string text;
    KdGdmoMdPrintStrmC out(text);
    // An empty list prints nothing at all, not even its heading.
    Lists::printElements(out, "NOTHING", {});
    Lists::printElements(out, "DERIVED FROM", {&a, &b}) << "next\n";
    EXPECT_EQ(text, "DERIVED FROM\n    a,\n    b;\nnext\n");
}

TEST(Pathname, SearchesTheDirectoriesInOrder) {
    const test::Scratch scratch;
    for (const char* name : {"here", "both", "a/both", "b/both", "b/last"})
        scratch.write(name, "");
    ASSERT_EQ(chdir(scratch.path().c_str()), 0);
    // With the variable unset the current directory is searched; once it is set, that happens just
    // for an empty entry, as in ":a" or "a:". A name starting with ./ skips the search, so ./both
    // is found although a/both exists, whereas ../here is still looked up below a.
    const struct {
        const char* path;
        const char* name;
        const char* found;
    } cases[] = {
        {nullptr, "here", "here"}, {"a:b", "both", "a/both"},     {"a:b", "last", "b/last"},
        {"a:b", "here", "none"},   {":a", "both", "both"},        {"a:", "here", "here"},
        {"a", "./both", "./both"}, {"a", "../here", "a/../here"},
    };
    for (const auto& each : cases) {
        each.path ? setenv("TEST_PATH", each.path, 1) : unsetenv("TEST_PATH");
        EXPECT_EQ(KdFindPathname(each.name, "TEST_PATH").value_or("none"), each.found);
    }
    // Leaves the scratch directory before its object is destroyed.
    EXPECT_EQ(chdir("/"), 0);
}

} // namespace
