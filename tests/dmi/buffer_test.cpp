/*
 * Exercises the pooled buffers, whose octets are spread over fragments in blocks of limited size.
 * Contents are mostly compared with plain strings that go through the same operations, and the
 * layout is checked through the fragment lengths. Several tests first move a buffer's read cursor
 * and then read from it, since operations that cut or drop octets have to carry the cursor along.
 * The pools are shared by the whole process, so a test that alters their state restores it, and
 * the one that needs its own set-up runs in a new process.
 */
#include "tests/dmi/pools.h"
#include "usr_caAsnCodec.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace test {
namespace {

using semtra::Buffer;
using testing::ElementsAre;

class Buffers : public PoolTest {};

// The buffer must hold a control block, since its first fragment is read without a check for null.
std::vector<int> fragmentsOf(const Buffer& buffer) {
    std::vector<int> lengths;
    for (const Asn_buf_frag* fragment = buffer.get()->first; fragment; fragment = fragment->next)
        lengths.push_back(fragment->length);
    return lengths;
}

std::string readOn(const Buffer& buffer, int count) {
    // Places that the read does not fill keep their question mark, so a read past the end shows in
    // the result.
    std::string octets(count, '?');
    asn_rdb(buffer.get(), octets.data(), count);
    return octets;
}

// The octets count up from first and wrap after 255, so an octet tells its position:
// numbered(300)[44] is 44.
std::string numbered(std::size_t size, int first = 0) {
    std::string octets;
    while (octets.size() < size)
        octets += static_cast<char>(first++);
    return octets;
}

TEST_F(Buffers, SpareRoomLiesWhereItIsAskedFor) {
    Buffer atStart, atEnd, grown;
    ASSERT_EQ(asn_ngetb(atStart.address(), 300, 0), 0);
    ASSERT_EQ(asn_ngetb(atEnd.address(), 300, 1), 0);
    // 300 octets take two full blocks of 128 and one with 44. With spare room at the start, the
    // short fragment comes first and begins at 128 - 44 = 84.
    EXPECT_THAT(fragmentsOf(atStart), ElementsAre(128, 128, 44));
    EXPECT_THAT(fragmentsOf(atEnd), ElementsAre(44, 128, 128));
    EXPECT_EQ(atEnd.get()->first->offset, 84);
    EXPECT_EQ(asn_gcb->total.buffers, 40);

    // The 5 octets leave 123 free in front of them in their block. The next 200 fill those and put
    // the other 77 into a new fragment ahead.
    asn_vbm_spw(grown.address(), "12345", 5);
    asn_vbm_spw(grown.address(), numbered(200).data(), 200);
    EXPECT_THAT(fragmentsOf(grown), ElementsAre(77, 128));
    EXPECT_EQ(grown.octets(), numbered(200) + "12345");
}

// Halves of a split share a block, so a wrong capacity or count shows in the other half.
TEST_F(Buffers, BehaveLikeStringsUnderAnyMixOfOperations) {
    std::mt19937 random(1);
    Buffer buffers[2];
    std::string models[2];
    for (int step = 0; step < 5000; ++step) {
        const int one = random() % 2;
        Asn_buf_cb** buffer = buffers[one].address();
        std::string& model = models[one];
        const std::string fresh = numbered(random() % 200, step);
        // The position may equal the size, so cuts at either end and on empty buffers are tried
        // too.
        const int within = random() % (model.size() + 1);
        switch (random() % 6) {
        case 0:
            ASSERT_EQ(asn_vbm_spw(buffer, fresh.data(), fresh.size()), 0);
            model.insert(0, fresh);
            break;
        case 1:
            // The buffer is lengthened first, then the cursor goes to the old end and the new
            // octets are written. The write offers seven octets more than there is room for, and
            // the model expects them to be left out.
            ASSERT_EQ(asn_stlb(buffer, model.size() + fresh.size()), 0);
            asn_vbm_srd(*buffer, nullptr, -static_cast<int>(model.size()));
            asn_wrb(*buffer, (fresh + "dropped").data(), fresh.size() + 7);
            model += fresh;
            break;
        case 2:
            ASSERT_EQ(asn_stlb(buffer, within), 0);
            model.resize(within);
            break;
        case 3:
            asn_remb(buffer, within);
            model.erase(0, within);
            break;
        case 4:
            // Joining empties the second buffer, as the exchange does with its model.
            asn_vbm_asm(buffer, buffers[!one].address());
            model += std::exchange(models[!one], {});
            break;
        default:
            // The target of the cut is emptied beforehand, so it holds nothing but the octets
            // behind the cut.
            buffers[!one] = {};
            ASSERT_EQ(asn_vbm_cut(buffer, buffers[!one].address(), 0, within), 0);
            models[!one] = model.substr(within);
            model.resize(within);
        }
        ASSERT_EQ(buffers[0].octets(), models[0]) << step;
        ASSERT_EQ(buffers[1].octets(), models[1]) << step;
    }
}

TEST_F(Buffers, CursorInRemovedDataMovesToWhatRemains) {
    const std::string all = numbered(300);
    for (const int cursor : {10, 60, 250}) {
        SCOPED_TRACE(cursor);
        // A cursor among the first 100 octets moves to octet 100, while the one at 250 stays on
        // its octet.
        const std::string expected = all.substr(std::max(cursor, 100), 2);
        Buffer removed = bufferOf(all), split = bufferOf(all), shortened = bufferOf(all), head;
        for (Buffer* buffer : {&removed, &split, &shortened})
            asn_walk_buffer(buffer->get(), cursor, nullptr, nullptr);

        asn_remb(removed.address(), 100);
        EXPECT_EQ(readOn(removed, 2), expected);
        asn_frgb(head.address(), split.address(), split.address(), 100);
        EXPECT_EQ(readOn(split, 2), expected);
        EXPECT_EQ(readOn(head, 2), all.substr(0, 2));
        asn_stlb(shortened.address(), 50);
        // Of the three cursors only 10 lies within the 50 octets that are kept. The other two have
        // nothing left to read.
        EXPECT_EQ(readOn(shortened, 2), cursor < 50 ? all.substr(cursor, 2) : "??");
    }
}

TEST_F(Buffers, ChainsGiveWayToTheirSuccessor) {
    Buffer chain = bufferOf("one"), head;
    chain.get()->next = bufferOf("two").release();
    chain.get()->next->next = bufferOf("three").release();
    // Splitting off all three octets of the first buffer uses it up, and chain moves on to "two".
    // Removing three more brings it to "three".
    asn_frgb(head.address(), chain.address(), chain.address(), 3);
    EXPECT_EQ(head.octets(), "one");
    asn_remb(chain.address(), 3);
    EXPECT_EQ(chain.octets(), "three");
}

TEST_F(Buffers, VisitorEndsTheWalkBehindItsPiece) {
    const Buffer buffer = bufferOf(numbered(300));
    // A result other than zero ends the walk, and the walk returns it. The first piece has 300 - 2
    // * 128 = 44 octets, so the cursor then stands on octet 44.
    const auto stop = [](unsigned char*, void*, int32_t count) { return count; };
    EXPECT_EQ(asn_walk_buffer(buffer.get(), 300, stop, nullptr), 44);
    EXPECT_EQ(readOn(buffer, 1)[0], 44);
    EXPECT_EQ(asn_vbm_pri(buffer.get(), 9), 0);
    EXPECT_EQ(asn_vbm_pri(buffer.get(), ASN_PRI_READ), 1);
    EXPECT_EQ(asn_vbm_pri(buffer.get(), ASN_PRI_READ), 1);
}

TEST_F(Buffers, RefusedRequestsChangeNothing) {
    Buffer buffer = bufferOf("abcdef"), rest;
    char refuse = 1;
    struct Restore { // Later tests need the pools as they were.
        char* byte;
        ~Restore() {
            asn_glp = byte;
            asn_gcb->low_state = 0;
        }
    } restore{asn_glp};
    // The old pointer is already stored in restore, whose destructor runs before refuse goes out
    // of scope, so the global pointer does not outlive the byte.
    asn_glp = &refuse;
    asn_gcb->low_state = ASN_LOW_FRAGMENTS;
    EXPECT_EQ(asn_vbm_spw(buffer.address(), numbered(200).data(), 200), -1);
    EXPECT_EQ(asn_stlb(buffer.address(), 200), -1);
    EXPECT_EQ(asn_vbm_cut(buffer.address(), rest.address(), 0, 3), -1);
    EXPECT_EQ(asn_ngetb(rest.address(), 1, 0), -1);
    EXPECT_EQ(buffer.octets(), "abcdef");
}

// Only the first set-up of the pools in a process takes its parameters, so this runs in a
// process of its own. Gives 0, or prints the first check that fails and gives 1.
int callerDataComesBack() {
    const auto fails = [](const char* what) {
        std::fprintf(stderr, "%s\n", what);
        return 1;
    };
    const Asn_buf_init withoutHook{0, 0, 16, nullptr, nullptr};
    // The second call also gives 1, but the block size of 16 from the first must stay in force.
    if (asn_ubfinit(&withoutHook) != 1 || asn_ubfinit(nullptr) != 1)
        return fails("the set-up failed");
    if (asn_gcb->block_size != 16)
        return fails("the block size was not taken");
    char data[] = "..abcd";
    {
        Buffer head, tail;
        // The buffer covers 4 octets at offset 2 of a 6 octet area, which is "abcd", and carries
        // the tag 77.
        if (asn_bcre(head.address(), data, 4, 6, 2, 77) == nullptr)
            return fails("no buffer over the caller's data");
        // The cut leaves "a" in head and "bcd" in tail, both still lying in the caller's array.
        // Dropping head alone must not give the array back.
        asn_vbm_cut(head.address(), tail.address(), 0, 1);
        head = {};
        // Starting from a pointer that is not null shows that asn_rtvb() itself reports that there
        // is nothing to return.
        void* returned = data;
        int32_t tag = 0;
        asn_rtvb(&returned, &tag);
        if (returned != nullptr)
            return fails("the data came back while a fragment still held it");
        if (tail.octets() != "bcd")
            return fails("the remaining fragment lost its octets");
        tail = {};
        asn_rtvb(&returned, &tag);
        if (returned != data || tag != 77)
            return fails("the data did not come back with its tag after its last fragment");
    }
    // Both buffers have left their scope by now, so whatever is still missing from the pools is a
    // leak.
    if (!poolsAreWhole())
        return fails("a pooled buffer has leaked");
    return 0;
}

TEST_F(Buffers, CallerDataComesBackAfterItsLastFragment) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // A new process, not a fork of this one.
    EXPECT_EXIT(std::exit(callerDataComesBack()), testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

TEST(BufferDeath, FatalErrorNamesItsCause) {
    for (const auto& [code, text] :
         {std::pair{10, "Fatal error 10, Magic number mismatch\n"}, {13, "13, \n"}, {-1, "-1, \n"}})
        EXPECT_EXIT((dup2(STDERR_FILENO, STDOUT_FILENO), asn_osi_exit(code)),
                    testing::KilledBySignal(SIGABRT), text);
}

TEST_F(Buffers, ObjectIdentifiersConvertBothWays) {
    // In { 2 100 } the first two arcs give 2 * 40 + 100 = 180, which needs two octets, 81 34. The
    // last case holds the largest arc, 2^32 - 1.
    const std::pair<const char*, const char*> cases[] = {
        {"{ 2 9 3 2 10 1 }", "59 03 02 0A 01"},
        {"{ 0 0 }", "00"},
        {"{ 2 100 }", "81 34"},
        {"{ 1 39 128 4294967295 }", "4F 81 00 8F FF FF FF 7F"},
    };
    for (const auto& [text, hex] : cases) {
        Buffer buffer;
        ASSERT_EQ(asn_encode_oid(text, buffer.address()), 0) << text;
        EXPECT_EQ(hexOf(buffer.get()), hex);
        char decoded[64];
        char* cursor = decoded;
        ASSERT_EQ(asn_decode_oid(buffer.address(), &cursor), 0);
        EXPECT_STREQ(decoded, text);
        EXPECT_EQ(cursor, decoded + std::strlen(text));
        // Decoding consumes the buffer and leaves the cursor on the final zero of the text.
        EXPECT_EQ(buffer.get(), nullptr);
    }
    // The second arc is limited to 39 below 0 and 1. In the last case 80 + 4294967216 is exactly
    // 2^32, one more than fits.
    for (const char* text : {"", "1.2.3", "{ 1 }", "{ 1 40 }", "{ 3 1 }", "{ 1 2", "{ 1 -2 }",
                             "{ 1 2 4294967296 }", "{ 2 4294967216 }"})
        EXPECT_EQ(asn_encode_oid(text, Buffer().address()), 1) << text;
    for (const char* hex : {"", "59 83", "59 90 80 80 80 00"}) {
        // With no place to write to, a refusal has to come before the first character is put out.
        // The inputs are empty, end inside an arc, or hold an arc of 2^32.
        char* nowhere = nullptr;
        EXPECT_EQ(asn_decode_oid(Buffer(hexBuffer(hex)).address(), &nowhere), 1) << hex;
    }
}

} // namespace
} // namespace test
