/*
 * Checks the pointer list, set and maps where they are easiest to break: an operand that is the
 * container itself, a cursor whose element is removed, and keys that collide. The list, set and
 * pointer map hold addresses inside one constant alphabet, so a letter stands for an identity and
 * spelled() turns the contents back into comparable text. The generic map links buckets that the
 * tests own, so these must stay at their addresses and be removed before they die. Failed
 * preconditions are expected to abort, which the death tests observe in a child process.
 */
#include "kordelix/generic_map.h"
#include "kordelix/lookup_map.h"
#include "kordelix/pointer_map.h"
#include "kordelix/pointer_set.h"

#include <gmock/gmock.h>
#include <random>

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

const char kLetters[] = "abcdefghijklmnopqrstuvwxyz";

// Equal letters give the same address, which is what the containers compare. `which` must lie
// between 'a' and 'z'; 'c' gives index 2.
const char* letter(char which) {
    return &kLetters[which - 'a'];
}

std::string spelled(const auto& letters) {
    std::string text;
    for (const char* each : letters)
        text += *each;
    return text;
}

TEST(PointerList, CopiesAndSurvivesItselfAsOperand) {
    KdPMListC<const char> list{letter('b')};
    list.addFirst(letter('a'));
    // The list goes from b to ab and, appended to itself, to abab. Taking the elements from the
    // growing list without an end fixed beforehand would never finish.
    list.addAfter(list);
    list = std::as_const(list);
    KdPMListC<const char> copy = list;
    // Six removals meet four elements, so the last two must do nothing on an empty list.
    for (int times = 0; times < 3; ++times) {
        list.removeFirst();
        list.removeLast();
    }
    EXPECT_EQ(list.first(), nullptr);
    EXPECT_EQ(spelled(copy), "abab");
}

TEST(PointerList, CursorStepsOffEitherEnd) {
    const KdPMListC<const char> list{letter('a'), letter('b')};
    KdQueueIteratorC cursor(list);
    cursor.prev();
    EXPECT_FALSE(cursor.isValid());
    cursor.next();
    EXPECT_EQ(*cursor.item(), 'a');
    // From 'a' these steps pass 'b' and leave the list. One step back is then expected not to
    // reach an element, so item() aborts.
    for (int times = 0; times < 3; ++times)
        cursor.next();
    cursor.prev();
    EXPECT_DEATH(cursor.item(), "isValid");
}

TEST(PointerList, ModifierKeepsItsWalk) {
    KdPMListC<const char> list{letter('a'), letter('b'), letter('c'), letter('d')};
    KdQueueModifierC cursor(list);
    cursor.next();
    cursor.remove();
    // The second call changes nothing, because 'b' is already out of the list. The cursor still
    // gives 'b' and still finds its way back to 'a'.
    cursor.remove();
    EXPECT_EQ(*cursor.item(), 'b');
    cursor.prev();
    cursor.addBefore(letter('x'));
    cursor.addAfter(letter('y'));
    EXPECT_EQ(*cursor.item(), 'a');

    cursor.resetLast();
    cursor.remove();
    cursor.next();
    EXPECT_FALSE(cursor.isValid());
    // With the cursor off the list, addBefore() puts 'w' at the front and leaves the cursor off;
    // addAfter() puts 'z' at the end and moves the cursor to it. The list runs abcd, acd, xaycd,
    // xayc, wxaycz.
    cursor.addBefore(letter('w'));
    cursor.addAfter(letter('z'));
    EXPECT_EQ(*cursor.item(), 'z');
    EXPECT_EQ(spelled(list), "wxaycz");
}

// The short set is searched, the long one indexed.
TEST(PointerSet, RemovalsDoNotDisturbTheCursorOrACopy) {
    for (const std::string all : {"abcdef", kLetters}) {
        KdPtrSetC<const char> set;
        // Each letter is offered twice, and the second offer must neither add it nor move it.
        for (const char each : all + all)
            set.addLast(letter(each));
        KdPtrSetC<const char> copy = set;

        std::string met;
        for (set.resetFirst(); set.isValid(); set.next()) {
            met += *set.item();
            // At 'b' this removes the element before the cursor, the current one, the next one,
            // and one that is already gone. The walk must go on with 'd'.
            if (*set.item() == 'b')
                for (const char doomed : {'a', 'b', 'c', 'c'})
                    set.remove(letter(doomed));
        }
        EXPECT_EQ(met, "ab" + all.substr(3));
        EXPECT_FALSE(set.contains(letter('c')));
        EXPECT_TRUE(set.addLast(letter('a')));
        EXPECT_EQ(spelled(set), all.substr(3) + "a");

        set = std::move(copy);
        set.removeFirst();
        EXPECT_EQ(spelled(set), all.substr(1));
    }
}

TEST(PointerMap, KeepsTheOrderOfInsertion) {
    KdPtr2PtrMapC<const char, const char> map;
    for (const char key : {'c', 'a', 'b'})
        map.add(letter(key), letter(key) + 1);
    // A key that is present is refused and keeps its value, so 'c' still leads to 'd' below.
    EXPECT_FALSE(map.add(letter('c'), nullptr));
    auto copy = map;
    map.removeAll();
    copy.remove(letter('a'));
    EXPECT_EQ(copy.item(letter('a')), nullptr);
    EXPECT_THAT(
        std::vector(copy.begin(), copy.end()),
        ElementsAre(std::pair(letter('c'), letter('d')), std::pair(letter('b'), letter('c'))));
}

std::vector<KdHashBucketBaseC*> findAll(const KdGenericMapC& map, std::uint32_t key) {
    std::vector<KdHashBucketBaseC*> found;
    // A fresh position starts the search, and each call continues behind the last match until null
    // ends it.
    KdGenericMapC::Position position;
    while (KdHashBucketBaseC* bucket = map.find(key, position))
        found.push_back(bucket);
    return found;
}

TEST(GenericMap, GrowsAtHalfFullAndEmptiesThroughItsCursor) {
    std::vector<KdHashBucketBaseC> buckets(33, KdHashBucketBaseC(7));
    KdGenericMapC map;
    for (KdHashBucketBaseC& bucket : buckets) {
        // Checked before each addition: with 32 buckets the size is still 64, and the 33rd doubles
        // it. All keys are equal, so every bucket collides with the others.
        EXPECT_EQ(map.size(), 64U);
        map.add(&bucket);
    }
    EXPECT_EQ(map.size(), 128U);
    EXPECT_EQ(findAll(map, 7).size(), buckets.size());
    for (map.myIter().resetFirst(); map.myIter().isValid(); map.myIter().next())
        map.remove(map.myIter().item());
    EXPECT_EQ(map.population(), 0);
}

TEST(GenericMap, FindsEachBucketOnceAfterManyRemovals) {
    std::minstd_rand random;
    // A std::list keeps its elements in place while others come and go, as the map stores their
    // addresses.
    std::list<KdHashBucketBaseC> live;
    KdGenericMapC map;
    for (int round = 0; round < 2000; ++round) {
        const std::uint32_t key = random() % 50 * 0x9E3779B1U;
        map.add(&live.emplace_back(key));
        if (live.size() > 30) {
            // The bucket must leave the map before pop_front() destroys it.
            map.remove(&live.front());
            live.pop_front();
        }
        std::vector<KdHashBucketBaseC*> expected;
        for (KdHashBucketBaseC& bucket : live)
            if (bucket.hashKey() == key)
                expected.push_back(&bucket);
        ASSERT_THAT(findAll(map, key), UnorderedElementsAreArray(expected));
    }
    for (KdHashBucketBaseC& bucket : live)
        map.remove(&bucket);
}

TEST(LookupMap, TellsApartKeysThatDifferOnlyInTheirHighBits) {
    KdLookupMapC<unsigned long, int, KdULongActionsC> map;
    // Both keys have the same lower 32 bits, so a comparison of shortened keys would take them for
    // one.
    map.add(1, 10);
    map.add(0x100000001, 20);
    EXPECT_FALSE(map.contains(0x200000001));
    ASSERT_TRUE(map.contains(0x100000001));
    EXPECT_EQ(map.item(0x100000001), 20);
    EXPECT_DEATH(map.add(1, 30), "contains");
}

} // namespace
