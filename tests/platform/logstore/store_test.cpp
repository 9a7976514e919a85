/*
 * Checks a store that holds records in memory under numeric ids and writes them to a new file in
 * the current directory at each save. The fixture therefore makes a scratch directory current
 * before a store is created, and the tests read the saved files back from there. Records enter
 * either copied or moved, under one limit for the store, while a separate limit governs the saved
 * files. A save can also empty the store, but only once the file has been written.
 */
#include "platform/logstore/record.h"
#include "platform/xom/handle.h"
#include "tests/support/scratch.h"
#include "usr_caLogStore.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <set>

namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class LogStore : public testing::Test {
protected:
    LogStore() { std::filesystem::current_path(scratch.path()); }
    // The store goes first. The process then leaves the scratch directory, which is a member and
    // so is destroyed only after this body has run.
    ~LogStore() override {
        logDB_delete(nullptr, store);
        std::filesystem::current_path("/");
    }

    // The tests that pass 0 as maxLogSize rely on it meaning no limit: one of them stores 300 KiB.
    void create(const std::string& logId, OM_uint32 maxLogSize) {
        const OM_descriptor id = xom::string(0, OM_S_GRAPHIC_STRING, logId);
        store = logDB_create(nullptr, &id, OM_TRUE, maxLogSize);
    }

    // The store must copy the bytes, since several callers pass a temporary that is gone after the
    // call.
    bool put(OM_uint32 id, std::string_view bytes) {
        const OM_string record = xom::asString(bytes);
        return logRecord_store(nullptr, store, id, &record) == OM_SUCCESS;
    }

    OM_uint32 sizeOf(OM_uint32 id) {
        // A start value other than 0 shows that the fetch really writes 0 for an id without a
        // record, instead of leaving size alone.
        OM_uint32 size = 99;
        EXPECT_EQ(logRecord_fetch(nullptr, store, id, &size), 0u);
        return size;
    }

    // Names come back sorted, and temporary files are included.
    std::set<std::string> files() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(scratch.path()))
            names.insert(entry.path().filename());
        return names;
    }

    test::Scratch scratch;
    logDB_t* store = nullptr;
};

// Gives the numbers' bytes in the machine's own order, so the expected files are in that order
// too.
std::string words(std::initializer_list<uint32_t> numbers) {
    return {reinterpret_cast<const char*>(numbers.begin()), numbers.size() * sizeof(uint32_t)};
}

// With a limit of 5 and "abc" held, "d" would fit but its id is taken, and "def" would make 6.
// Lowering the limit to 2 is refused because 3 octets are held. The final "defgh" fits only if the
// limit is still 5 and the deletion gave back all its room.
TEST_F(LogStore, KeepsRecordsWithinItsLimitAndNeverWraps) {
    create("l", 5);
    EXPECT_TRUE(put(7, "abc"));
    EXPECT_FALSE(put(7, "d"));
    EXPECT_FALSE(put(8, "def"));
    EXPECT_NE(logDB_param(nullptr, store, OM_TRUE, 2), 0u);
    EXPECT_EQ(std::pair(sizeOf(7), sizeOf(8)), std::pair(3u, 0u));
    EXPECT_NE(logRecord_delete(nullptr, store, 8), 0u);
    EXPECT_EQ(logRecord_delete(nullptr, store, 7), 0u);
    EXPECT_TRUE(put(8, "defgh"));
}

TEST_F(LogStore, EachSaveIsANewFileOfTheDocumentedForm) {
    create("l", 100);
    put(2, "bc");
    put(1, "a");
    // The second save empties the store after writing, so the first two files are alike and the
    // third has a count of 0. Records are expected by ascending id, although 2 was put before 1.
    for (const OM_boolean clean : {OM_FALSE, OM_TRUE, OM_FALSE})
        ASSERT_EQ(logDB_save(nullptr, store, clean), 0u);

    std::vector<std::string> contents;
    // Files are visited by name, so the expected order also requires that the names of successive
    // saves sort in the order they were made.
    for (const std::string& name : files())
        contents.push_back(scratch.read(name));
    const std::string header = "PARVEX01" + words({0x01020304, 1, 100});
    const std::string full = header + words({2, 1, 1}) + "a" + words({2, 2}) + "bc";
    EXPECT_THAT(contents, ElementsAre(full, full, header + words({0})));
}

// A record that the store takes is saved as a copied one is; one it refuses stays the caller's.
TEST_F(LogStore, TakenRecordsAreKeptAsCopiedOnesAndRefusedOnesAreLeft) {
    create("l", 100);
    const std::string long1(40, 'a'); // Longer than a string holds in place.
    std::string first = long1;
    ASSERT_EQ(parvex::logRecord_keep(store, 2, std::move(first)), 0u);
    // Each row is refused for its own reason: id 2 is taken, 40 + 61 octets pass the limit of 100,
    // and an empty record is not accepted. The binding makes a copy because the elements of an
    // initializer list are const and could not be moved from.
    for (auto [id, record] : {std::pair<OM_uint32, std::string>{2, std::string(40, 'b')},
                              {3, std::string(61, 'c')},
                              {4, std::string()}}) {
        const std::string before = record;
        EXPECT_NE(parvex::logRecord_keep(store, id, std::move(record)), 0u) << id;
        EXPECT_EQ(record, before) << id;
    }
    ASSERT_TRUE(put(1, "xyz"));
    ASSERT_EQ(logDB_save(nullptr, store, OM_FALSE), 0u);
    const std::string header = "PARVEX01" + words({0x01020304, 1, 100});
    EXPECT_EQ(scratch.read(*files().begin()),
              header + words({2, 1, 3}) + "xyz" + words({2, 40}) + long1);
    EXPECT_NE(parvex::logRecord_keep(nullptr, 5, std::string("d")), 0u);
}

// Whatever is not harmless in a file name becomes a percent sign and two hexadecimal digits, zero
// and newline included. The id is cut to 48 octets before that: the 6 at its start and 42 of the
// slashes.
TEST_F(LogStore, ManagerCannotChooseThePath) {
    create(std::string("../a\0\n", 6) + std::string(1000, '/'), 0);
    ASSERT_EQ(logDB_save(nullptr, store, OM_FALSE), 0u);
    EXPECT_THAT(files(), ElementsAre(MatchesRegex(
                             "log-%2E%2E%2Fa%00%0A(%2F){42}-[0-9]{8}T[0-9]{6}Z-1\\.sav")));
}

TEST_F(LogStore, FailedSaveSaysWhereAndWhy) {
    create("l", 0);
    put(1, "a");
    {
        // This directory is removed at the end of the block while still current, so the save has
        // nowhere to create its temporary.
        const test::Scratch gone;
        std::filesystem::current_path(gone.path());
    }
    // The save is asked to empty the store, yet the record must survive the failure, as the last
    // check confirms.
    EXPECT_NE(logDB_save(nullptr, store, OM_TRUE), 0u);
    EXPECT_THAT(logDB_saveError(store),
                MatchesRegex("\\.log-[A-Za-z0-9]{6}: No such file or directory"));
    std::filesystem::current_path(scratch.path());
    ASSERT_EQ(logDB_save(nullptr, store, OM_FALSE), 0u);
    EXPECT_STREQ(logDB_saveError(store), "");
    EXPECT_EQ(sizeOf(1), 1u);
}

TEST_F(LogStore, ASaveThatWouldPassTheLimitFailsAndLeavesTheEarlierFiles) {
    constexpr std::size_t kRecordSize = 300 * 1024;
    logDB_setSaveLimit(1);
    create("l", 0);
    put(1, std::string(kRecordSize, 'a'));
    int saved = 0;
    // Three files take a little over 900 KiB and a fourth would bring them above 1200, so a limit
    // of 1 has to fall between, as one mebibyte does. The bound of 5 ends the loop if no save
    // fails.
    while (saved < 5 && logDB_save(nullptr, store, OM_FALSE) == 0u)
        ++saved;
    EXPECT_EQ(saved, 3);
    const auto before = files();
    std::vector<std::string> contents;
    for (const std::string& name : before)
        contents.push_back(scratch.read(name));

    EXPECT_NE(logDB_save(nullptr, store, OM_TRUE), 0u);
    EXPECT_THAT(logDB_saveError(store), testing::HasSubstr("limit"));
    EXPECT_EQ(sizeOf(1), kRecordSize);
    EXPECT_EQ(files(), before);
    std::vector<std::string> after;
    for (const std::string& name : before)
        after.push_back(scratch.read(name));
    EXPECT_EQ(after, contents);

    // The limit is set without naming a store, so it must be lifted here or it would carry over to
    // later tests.
    logDB_setSaveLimit(0);
    EXPECT_EQ(logDB_save(nullptr, store, OM_FALSE), 0u);
}

// A save that was killed leaves its temporary, which nobody holds locked.
TEST_F(LogStore, WhatInterruptedSavesLeftGoesAtTheNextSave) {
    const auto leave = [&](const std::string& name) {
        scratch.write(name, std::string(1000, 'x'));
        return open((scratch.path() + "/" + name).c_str(), O_RDONLY | O_CLOEXEC);
    };
    close(leave(".log-abandoned"));
    const int goingOn = leave(".log-going-on");
    // The lock belongs to this open file, so a save that opens the name anew cannot obtain it,
    // even within the same process.
    ASSERT_EQ(flock(goingOn, LOCK_EX), 0);
    create("l", 0);
    put(1, "a");
    ASSERT_EQ(logDB_save(nullptr, store, OM_FALSE), 0u);
    EXPECT_FALSE(files().contains(".log-abandoned"));
    EXPECT_TRUE(files().contains(".log-going-on"));
    close(goingOn);
}

} // namespace
