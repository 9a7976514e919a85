/*
 * Checks the character streams that the scanner reads from: skipping of NULs, line and position
 * counts, marks, characters put back, and the difference between the end of the text and a read
 * failure. Since get() returns NUL in both of these cases, readError() has to tell them apart.
 */
#include "asn1md/model/input_stream.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Relies on the stream to skip NULs in the text, as the first NUL from get() ends the loop.
std::string rest(KdAsn1MdIStreamC& in) {
    std::string text;
    while (const char character = in.get())
        text += character;
    return text;
}

TEST(InputStream, SkipsNulsCountsLinesAndReturnsToMarks) {
    // The length is given because the literal would otherwise end at its NUL. The FF octet must
    // come through as a character and not be taken for the end of input.
    std::istringstream text(std::string("A\0B\n\xFF\n", 6));
    KdAsn1MdIStreamC in;
    in.open(text);
    EXPECT_EQ(in.get(), 'A');
    KdAsn1MdIStreamMarkT mark;
    in.setMark(mark);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(rest(in), "B\n\xFF\n");
        EXPECT_EQ(in.lineNum(), 3);
        in.unget('\n');
        EXPECT_EQ(in.lineNum(), 2);
        in.moveMark(mark);
        EXPECT_EQ(in.lineNum(), 1);
    }
    EXPECT_FALSE(in.readError());

    // The skipped NUL counts as read.
    EXPECT_EQ(in.get(), 'B');
    EXPECT_EQ(in.get(), '\n');
    EXPECT_EQ(std::pair(in.position(), in.lineNum()), std::pair(4L, 2));
}

TEST(InputStream, SyncHandsTheLookAheadBack) {
    std::istringstream text("xabc");
    // The stream is opened when x has already been taken, so reading starts in the middle.
    text.get();
    KdAsn1MdBaseIStreamC in;
    in.open(text);
    in.skip(3);
    // After abc is skipped, bc is put back and b read again, which leaves c held in the reader.
    // Until sync() returns it, the underlying stream is already past it.
    in.ungets("bc");
    EXPECT_EQ(in.get(), 'b');
    in.sync();
    EXPECT_EQ(text.peek(), 'c');

    std::string buffer;
    // The result 2 counts the c and the NUL stored behind it.
    EXPECT_EQ(in.gets(buffer, 10), 2);
    EXPECT_EQ(buffer, std::string("c\0", 2));
}

TEST(InputStream, AFailureIsNotTakenForTheEnd) {
    KdAsn1MdIStreamC in;
    EXPECT_FALSE(in.open("/"));
    EXPECT_TRUE(in.readError());
    EXPECT_EQ(in.get(), '\0');

    // A regular file whose first page cannot be read.
    ASSERT_TRUE(in.open("/proc/self/mem"));
    EXPECT_STREQ(in.fileName(), "/proc/self/mem");
    EXPECT_FALSE(in.readError());
    EXPECT_EQ(in.get(), '\0');
    EXPECT_TRUE(in.readError());
}

} // namespace
