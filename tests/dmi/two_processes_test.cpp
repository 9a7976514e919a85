// A manager and an agent, each in its own process, over the real stack.
#include "tests/dmi/managed_agent.h"

#include <csignal>
#include <filesystem>
#include <set>

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The text "create x" as the events from emit carry it: tag, length and eight characters, ten
// bytes in all.
const std::string kCreateX = "19 08 63 72 65 61 74 65 20 78";

// The agent's memory is out of reach here, so the tests judge it by its answers, its reports and
// the files it writes to the directory they share.
class TwoProcesses : public ManagedAgentTest {
protected:
    void SetUp() override { startInAnotherProcess(); }

    // By name, the contents of the files whose names begin so.
    std::map<std::string, std::string> files(std::string_view prefix) {
        // Contents are kept along with the names, so comparing two results also shows whether a
        // file was rewritten. The prefix "log-" does not match names that start with a dot, which
        // keeps finished saves apart from unfinished ones.
        std::map<std::string, std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(".")) {
            if (const std::string name = entry.path().filename(); name.starts_with(prefix))
                found[name] = readFile(name);
        }
        return found;
    }
};

TEST_F(TwoProcesses, ReportsFollowFilterAndSchedule) {
    const Selection forwarder = efd(graphic("e"));
    create(forwarder, {{kDestination, oid(kManagerTitle)}});
    // The forwarder reports its own creation, as it has no filter or schedule yet.
    const Received first = manager->awaitEvent();
    EXPECT_EQ(describe(first), "creation 30 14 0A 01 01 19 0F " + toHex("creation of efd"));
    EXPECT_EQ(first.mode, MP_T_CONFIRMED);
    EXPECT_EQ(idOf(first.object[MP_MANAGED_OBJECT_CLASS]), kEfd);
    EXPECT_EQ(first.object[MP_MANAGED_OBJECT_INSTANCE], forwarder.instance);

    // Either condition is enough: the first picks one of the emitted events, the second admits the
    // deletion report at the end, which carries no identifier 2.
    const Value filter = construct(anyOf({equality(kNotificationId, integer(2)),
                                          equality(kEventType, encoded("86 05 59 03 02 0A 07"))}));
    const Value nineToFive = encoded("31 12 30 10 30 06 02 01 09 02 01 00 30 06 02 01 11 02 01 00");
    EXPECT_TRUE(
        manager->set(forwarder, {replace(kConstruct, filter), replace(kIntervalsOfDay, nineToFive)})
            .ok());
    EXPECT_EQ(read(forwarder, kConstruct), filter);
    for (const OM_integer id : {1, 2, 3})
        emit(id);
    // Neither events 1 and 3 nor any report of the change itself pass the new filter.
    EXPECT_THAT(events(), ElementsAre("creation 30 10 0A 01 01 02 01 02 " + kCreateX));

    // 18:00 lies outside nine to five. Ten hours before the next evening's 20:00, at 10:00, the
    // interval holds again without any further request.
    setClock(kMondayNoon + 6 * kHour);
    emit(2);
    EXPECT_THAT(events(), IsEmpty());
    setClock(kMondayNoon + 22 * kHour);
    emit(2);
    EXPECT_THAT(eventTypes(), ElementsAre("creation"));

    EXPECT_TRUE(manager->remove(forwarder).ok());
    emit(2);
    // The discriminator still reports its own deletion; the event emitted after it finds nothing
    // to forward it.
    EXPECT_THAT(events(), ElementsAre("deletion 30 14 0A 01 01 19 0F " + toHex("deletion of efd")));
    EXPECT_EQ(manager->get(forwarder).error, MP_E_NO_SUCH_OBJECT_INSTANCE);
}

// A record of emit(n) has 157 bytes, so six fit into 1000.
TEST_F(TwoProcesses, LogHaltsWrapsAndIsSaved) {
    // The listener takes what has no notification identifier and the log what has one, so the
    // log's alarms and state changes arrive without the events that cause them.
    createListener(negation(present(kNotificationId)));
    const Selection book = log(graphic("l"));
    // The thresholds are 50, 80 and 100 percent, hex 32, 50 and 64.
    create(book, {{kMaxLogSize, integer(1000)},
                  {kThresholds, encoded("31 09 02 01 32 02 01 50 02 01 64")},
                  {kConstruct, construct(present(kNotificationId))}});
    EXPECT_THAT(eventTypes(), ElementsAre("creation"));

    // Both arguments are one byte in hexadecimal, since the lengths around them are fixed. The
    // final 03 E8 is the log's maximum size, 1000.
    const auto alarm = [](const std::string& severity, const std::string& percentage) {
        return "alarm 30 3A 06 06 59 03 02 00 00 31 0A 01 " + severity +
               " 83 01 00 A4 1B 80 05 59 03 02 07 34 02 01 " + percentage + " 82 0F " +
               toHex("20260302120000Z") + " A8 0D 30 0B 80 05 59 03 02 07 3E 02 02 03 E8";
    };
    // The fourth record makes 628 bytes, 62%, and passes 50; the sixth makes 942, 94%, and passes
    // 80. The seventh does not fit, which gives the last alarm and disables the log, so the eighth
    // has no effect.
    const std::vector<std::string> expected[] = {
        {},
        {},
        {},
        {alarm("04", "32")},
        {},
        {alarm("04", "50")},
        {alarm("01", "64"), "stateChange 30 18 0A 01 01 31 13 30 11 80 05 59 03 02 07 23"
                            " A1 03 0A 01 01 A2 03 0A 01 00"},
        {}};
    for (OM_integer id = 0; id < 8; ++id) {
        emit(id);
        EXPECT_EQ(events(), expected[id]) << id;
    }
    EXPECT_EQ(read(book, kAvailabilityStatus), encoded("31 03 02 01 08"));
    EXPECT_EQ(read(book, kCurrentLogSize), integer(942));

    EXPECT_EQ(modify(book, replace(kLogFullAction, enumerated(0))), kNoError);
    EXPECT_THAT(eventTypes(), ElementsAre("valueChange", "stateChange"));
    for (OM_integer id = 8; id < 13; ++id)
        emit(id);
    // The first of the five would bring the count to 1099, which gives the full alarm and resets
    // it. The other four add 628 bytes, so the 50% alarm comes again although the log stayed full.
    EXPECT_THAT(events(), ElementsAre(alarm("01", "64"), alarm("04", "32")));
    EXPECT_EQ(read(book, kNumberOfRecords), integer(6));

    EXPECT_TRUE(manager->action(book, kLogStore, boolean(true)).ok());
    std::vector<std::pair<uint32_t, int>> saved; // The record's identifier and the notification's.
    // The notification's identifier is the byte before the ten bytes of kCreateX, hence 11 from
    // the end.
    for (const std::string& record : savedRecords())
        saved.emplace_back(wordAt(record, 4), record[record.size() - 11]);
    // Records are numbered from 0 without gaps, while notifications 6 and 7 were refused, so
    // record 6 holds notification 8. The five oldest records made room.
    EXPECT_EQ(saved, (decltype(saved){{5, 5}, {6, 8}, {7, 9}, {8, 10}, {9, 11}, {10, 12}}));
    EXPECT_EQ(read(book, kCurrentLogSize), integer(0));

    EXPECT_TRUE(manager->remove(book).ok());
    EXPECT_THAT(events(), ElementsAre(StartsWith("deletion")));
}

// It dies within the header, within a record, and one byte short of the end.
// What a killed save leaves is removed once another agent makes a log there.
TEST_F(TwoProcesses, AgentKilledDuringASaveLeavesOnlyWholeFiles) {
    constexpr std::size_t kHeader = 24, kSavedRecord = 8 + 157, kRecords = 3;
    const Selection book = log(graphic("l"));
    const Avas attributes = {{kConstruct, construct(present(kNotificationId))}};
    std::size_t saved = 0;
    // With 165 bytes for each saved record, the sizes are 12, 124 and 24 + 495 - 1 = 518.
    for (const std::size_t size :
         {kHeader / 2, kHeader + 100, kHeader + kRecords * kSavedRecord - 1}) {
        create(book, attributes);
        // From the second round on, this shows that the creation just made removed the remains of
        // the killed save.
        EXPECT_EQ(files(".log-").size(), 0u);
        for (std::size_t id = 0; id < kRecords; ++id)
            emit(id);
        // False keeps the records in the log, so the save that is to be killed has the same three
        // to write.
        ASSERT_TRUE(manager->action(book, kLogStore, boolean(false)).ok());
        EXPECT_EQ(savedRecords().size(), kRecords);
        const auto earlier = files("log-");
        // One more finished file per round: no killed save has turned into one.
        EXPECT_EQ(earlier.size(), ++saved);

        killAgentAtFileSize(size);
        // Sent without waiting for an answer, since the agent dies before it can give one.
        manager->send(actionArgument(book, kLogStore, boolean(true)));
        ASSERT_EQ(awaitAgentsDeath(), SIGKILL);
        EXPECT_EQ(files("log-"), earlier);
        const auto unfinished = files(".log-");
        ASSERT_EQ(unfinished.size(), 1u);
        EXPECT_EQ(unfinished.begin()->second.size(), size) << "the death came in the middle";

        // The old manager is tied to the dead agent and has to go before a new pair starts.
        manager.reset();
        startInAnotherProcess();
    }
    // The remains of the last round need one more creation to be removed.
    create(book, attributes);
    EXPECT_EQ(files(".log-").size(), 0u);
}

} // namespace
} // namespace test
