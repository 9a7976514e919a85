/*
 * Tests logs from both ends: the agent, in the test's own process, raises notifications and
 * records them, while a manager changes, reads and stores the log. Most tests create the log by a
 * direct call into the agent, emit notifications, then compare the saved records or the alarms and
 * state changes that a listener has received. The listener is created before the log, since its
 * creation drops the events reported so far. Reading events uses them up, so each look covers only
 * what came after the one before. The last test needs no agent and checks the threshold
 * bookkeeping against a simple model.
 */
#include "dmi/log/src/thresholds.h"
#include "tests/dmi/managed_agent.h"
#include "usr_caTree.h"

#include <filesystem>
#include <random>

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr OM_integer kRecordSize = 154; // Of emit().
const Value kWrap = enumerated(0);

class Logs : public ManagedAgentTest {
protected:
    Logs() { startInThisProcess(); }

    // A log that has recorded nothing yet.
    void* createByAgent(OM_uint32 maxLogSize, const Value& filter = {}) {
        // An empty filter passes a null object, and the log then records its own notifications
        // too, which HaltOnItsOwnNotificationIsStillReported relies on.
        const auto object = filter ? makePrivate(agent->context.wks, filter) : xom::Handle();
        void* caRef = nullptr;
        EXPECT_EQ(ca_dmi_log_create(&agent->context, Public(graphic("l")).descriptor(), OM_FALSE,
                                    maxLogSize, object.get(), &caRef),
                  0u);
        return caRef;
    }

    // The observed percentage of each capacity alarm since the last call.
    std::vector<int> alarms() {
        std::vector<int> percentages;
        for (const std::string& event : events()) {
            // The pattern is the end of the threshold attribute's identifier (0x34 is 52) and the
            // header of a one-octet integer. It is 12 characters long, so the two hex digits after
            // it are the value: "07 34 02 01 32" gives 50.
            if (const auto at = event.find("07 34 02 01 "); event.starts_with("alarm"))
                percentages.push_back(std::stoi(event.substr(at + 12, 2), nullptr, 16));
        }
        return percentages;
    }

    const Selection book = log(graphic("l"));
    // The octets are the identifier 2.9.3.2.3.13 under context tag 0: 0x59 is 89, or 2 * 40 + 9.
    // It is the class that the records of emit() carry.
    const Value ofTheSystem = equality(kManagedObjectClass, encoded("80 05 59 03 02 03 0D"));
};

std::string words(std::initializer_list<uint32_t> numbers) {
    // The length is passed explicitly because the words contain zero octets, at which a plain C
    // string would end. The words are in the byte order of the host.
    return {reinterpret_cast<const char*>(numbers.begin()), numbers.size() * sizeof(uint32_t)};
}

TEST_F(Logs, RecordHasTheDocumentedLayout) {
    createByAgent(0);
    emit();
    EXPECT_EQ(manager->action(book, kLogStore, integer(1)).error, MP_E_INVALID_ARGUMENT_VALUE);
    EXPECT_TRUE(manager->action(book, kLogStore, boolean(false)).ok());
    EXPECT_EQ(read(book, kCurrentLogSize), integer(kRecordSize));
    // The last number of each descriptor is the offset of its octets from the start of the record.
    // Six words put the time at 24; 15 octets of time and four more words put the class at 24 + 15
    // + 16 = 55. In the same way the last text starts at 139 and its 15 octets end the record at
    // 154.
    const std::string expected =
        words({kRecordSize, 0, 0, 24, 15, 24}) + "20260302120000Z" + words({0, 6, 5, 55}) +
        fromHex("59 03 02 03 0D") + words({1, 11041, 6, 5, 80}) + fromHex("59 03 02 07 04") +
        words({11042, 25, 1, 101}) + "s" + words({0, 6, 5, 118}) + fromHex("59 03 02 0A 06") +
        words({11136, 8, 15, 139}) + fromHex("30 0D 0A 01 01 19 08") + "create x";
    EXPECT_THAT(savedRecords(), ElementsAre(expected));

    OM_string record = xom::asString(expected);
    testing::internal::CaptureStdout();
    EXPECT_EQ(ca_dmi_logR_printInline(&record), 0u);
    // The record still claims 154 octets but now has only 153, so it must be refused without
    // printing anything more.
    --record.length;
    EXPECT_EQ(ca_dmi_logR_printInline(&record), 2u);
    EXPECT_EQ(
        testing::internal::GetCapturedStdout(),
        "Log record size\t\t154\nLog record Id\t\t0\nLogging time\t\t20260302120000Z\n"
        "MOC\t\t\t0x590302030d\nNumber of RDNs\t\t1\nRDNs:\t\t\t0x5903020704 = 0x73\n"
        "Event type\t\t0x5903020a06\nInfo:\n\t30 0d 0a 01 01 19 08 63 72 65 61 74 65 20 78 \n");
}

TEST_F(Logs, ObjectsAreRecordedAsTheirBer) {
    createByAgent(0);
    Public type(integer(9), MP_LOCAL_FORM), information(classId("7"));
    ca_notifyCaRef(&agent->context, type.descriptor(), information.descriptor(), agent->system);
    manager->action(book, kLogStore, boolean(false));
    const std::vector<std::string> saved = savedRecords();
    // An integer type such as 9 stands in the descriptor itself and adds no octets behind it. The
    // information therefore starts at 134 rather than 139, five octets earlier than in a record
    // whose type is an object identifier.
    EXPECT_THAT(saved, ElementsAre(testing::EndsWith(words({0, 2, 9, 0, 11136, 8, 3, 134}) +
                                                     fromHex("81 01 07"))));

    OM_string record = xom::asString(saved.at(0));
    testing::internal::CaptureStdout();
    EXPECT_EQ(ca_dmi_logR_printInline(&record), 0u);
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::EndsWith("\nEvent type\t\t9\nInfo:\n\t81 01 07 \n"));
}

TEST_F(Logs, EachRdnOfADeeperSourceIsRecorded) {
    createByAgent(0);
    void* below = agent->add(Agent::systemClass, "a", agent->system);
    void* deeper = agent->add(Agent::systemClass, "bc", below);
    Public type(integer(9), MP_LOCAL_FORM), information(integer(4));
    ca_notifyCaRef(&agent->context, type.descriptor(), information.descriptor(), deeper);
    manager->action(book, kLogStore, boolean(false));
    const std::vector<std::string> saved = savedRecords();
    ASSERT_EQ(saved.size(), 1u);

    OM_string record = xom::asString(saved[0]);
    testing::internal::CaptureStdout();
    EXPECT_EQ(ca_dmi_logR_printInline(&record), 0u);
    // Words and descriptors 76 octets, time 15, class 5, each RDN 32 + 5 + its value.
    EXPECT_EQ(saved[0].size(), 211u);
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::AllOf(testing::StartsWith("Log record size\t\t211\n"),
                               testing::EndsWith("Number of RDNs\t\t3\n"
                                                 "RDNs:\t\t\t0x5903020704 = 0x73\n"
                                                 "\t\t\t0x5903020704 = 0x61\n"
                                                 "\t\t\t0x5903020704 = 0x6263\n"
                                                 "Event type\t\t9\nInfo:\n\t4\n")));
}

TEST_F(Logs, ExactFillAlarmsOnceAndEveryRemedyEndsTheHalt) {
    // Leaves out the notifications of emit() itself, so that only those of the log are seen.
    createListener(negation(ofTheSystem));
    createByAgent(kRecordSize, anyOf({ofTheSystem, present(kSeverity)}));
    const std::function<void()> remedies[] = {
        [&] { manager->action(book, kLogStore, boolean(true)); },
        [&] { modify(book, replace(kMaxLogSize, integer(2 * kRecordSize))); },
        [&] { modify(book, replace(kMaxLogSize, integer(0))); },
    };
    // The remedies build on each other, so their order matters. Storing with true empties the log,
    // and the next record fills all 154 octets again. Doubling the limit keeps that record, so one
    // more reaches 308 exactly. A limit of 0 means no limit and ends that halt as well.
    for (const auto& remedy : remedies) {
        emit();
        EXPECT_THAT(eventTypes(), ElementsAre("alarm", "stateChange"));
        EXPECT_EQ(read(book, kAvailabilityStatus), encoded("31 03 02 01 08"));
        remedy();
        EXPECT_EQ(read(book, kOperationalState), enumerated(CA_DMI_ENABLED));
        EXPECT_EQ(read(book, kAvailabilityStatus), encoded("31 00"));
        EXPECT_EQ(eventTypes().back(), "stateChange");
    }
}

TEST_F(Logs, HaltOnItsOwnNotificationIsStillReported) {
    createListener();
    createByAgent(10);
    modify(book, replace(kAdministrativeState, enumerated(CA_DMI_SHUTTING_DOWN)));
    // The log has no filter and so tries to record its own change to shutting down, which cannot
    // fit in 10 octets. The first report is about attribute 31 (0x1F), the administrative state,
    // and the last about 35 (0x23), the operational state.
    EXPECT_THAT(events(),
                ElementsAre(HasSubstr("07 1F"), testing::StartsWith("alarm"), HasSubstr("07 23")));
    modify(book, replace(kMaxLogSize, integer(5000)));
    EXPECT_EQ(read(book, kOperationalState), enumerated(CA_DMI_ENABLED));
}

TEST_F(Logs, LimitsAreChecked) {
    auto* instance = static_cast<ca_dmi_discr_t*>(ca_getUsrRef(createByAgent(1000, ofTheSystem)));
    emit();
    // One record of 154 octets is held, so 153 is the highest limit that is too small. The
    // thresholds value holds 0x65, which is 101 percent. An empty Value stands for a replacement
    // that brings no value.
    const Avas refused = {
        {kMaxLogSize, integer(kRecordSize - 1)},
        {kMaxLogSize, integer(-1)},
        {kMaxLogSize, {}},
        {kLogFullAction, enumerated(2)},
        {kLogFullAction, {}},
        {kThresholds, encoded("31 03 02 01 65")},
        {kThresholds, {}},
    };
    for (const auto& [id, value] : refused)
        EXPECT_EQ(modify(book, replace(id, value)), MP_E_INVALID_ATTRIBUTE_VALUE) << value;
    modify(book, modification(MP_T_ADD_VALUES, kThresholds, encoded("31 06 02 01 32 02 01 64")));
    EXPECT_EQ(read(book, kThresholds), encoded("31 06 02 01 32 02 01 64"));

    // The limit is now exactly what the log holds. The next record carries a notification
    // identifier, which makes it larger than 154 octets, so even wrapping could not make room for
    // it.
    manager->set(book,
                 {replace(kLogFullAction, kWrap), replace(kMaxLogSize, integer(kRecordSize))});
    emit(1);
    // Starts at -1 so that the 0 expected below can only have been written by the call.
    int missing = -1;
    ca_dmi_log_getDatabase(&agent->context, instance, nullptr, 0, &missing);
    EXPECT_EQ(missing, 0) << "a record that can never fit displaces nothing";
    ca_dmi_log_delDatabase(&agent->context, instance, 0, &missing);
    EXPECT_EQ(read(book, kCurrentLogSize), integer(0));
}

TEST_F(Logs, FailedSaveKeepsTheRecords) {
    createByAgent(0);
    emit();
    {
        const Scratch gone;
        std::filesystem::current_path(gone.path());
    }
    testing::internal::CaptureStdout();
    EXPECT_EQ(manager->action(book, kLogStore, boolean(true)).error, MP_E_PROCESSING_FAILURE);
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::MatchesRegex("LOG: failed to save the log: \\.log-[A-Za-z0-9]{6}: "
                                      "No such file or directory\n"));
    std::filesystem::current_path(addresses.directory().path());
    EXPECT_TRUE(manager->action(book, kLogStore, boolean(true)).ok());
    // Both requests asked for the log to be emptied. The record is still there for the second
    // because the first had failed.
    EXPECT_EQ(savedRecords().size(), 1u);
}

// The log records each alarm, and that raises the next.
TEST_F(Logs, CascadeRunsFromTheHighestThresholdDown) {
    constexpr int kEqualThresholds = 3000; // More than the stack would take as nested calls.
    createListener(present(kSeverity));
    createByAgent(0, anyOf({ofTheSystem, present(kSeverity)}));
    const std::string text(100000, 'x');
    // This one record takes just over 3 percent of the 3000000 octets set below, which puts all
    // the thresholds within reach at once.
    ca_dmi_objCreNotif(&agent->context, agent->usrRef, 1, OM_FALSE, -1, text.c_str());

    // The length 0x2331 is 9009: three octets for each of the 3 + 3000 integers, so it has to
    // change along with kEqualThresholds. The threshold 0 raises no alarm, and equal thresholds
    // raise one each.
    std::string thresholds = "31 82 23 31 02 01 00 02 01 02 02 01 03";
    for (int i = 0; i < kEqualThresholds; ++i)
        thresholds += " 02 01 01";
    manager->set(
        book, {replace(kMaxLogSize, integer(3000000)), replace(kThresholds, encoded(thresholds))});
    emit();
    std::vector<int> expected = {3, 2};
    expected.insert(expected.end(), kEqualThresholds, 1);
    EXPECT_EQ(alarms(), expected);
}

// A hundred times the bytes of 43 MB no longer fits in 32 bits.
TEST_F(Logs, PercentageOfALargeLogIsExact) {
    createListener(present(kSeverity));
    createByAgent(100'000'000, ofTheSystem);
    modify(book, replace(kThresholds, encoded("31 03 02 01 32")));
    const std::string text(1 << 20, 'x');
    // The 48th text brings the log to at least 50331648 octets, just over half of its limit; 47
    // stay below. A hundred times that is 5033164800, which would wrap to 738197504 in 32 bits and
    // look like 7 percent.
    for (int megabytes = 0; megabytes < 48; ++megabytes)
        ca_dmi_objCreNotif(&agent->context, agent->usrRef, 1, OM_FALSE, -1, text.c_str());
    EXPECT_THAT(alarms(), ElementsAre(50));
}

// Each alarm fills the other logs further; all of them together must come to rest.
TEST_F(Logs, ManyFullWrappingLogsComeToRest) {
    constexpr int kLogs = 16;
    createListener(present(kSeverity));
    for (int id = 0; id < kLogs; ++id)
        create(log(integer(id)), {{kLogFullAction, kWrap}, {kMaxLogSize, integer(500)}});
    // Drops the alarms that the creations may have raised already.
    events();
    for (int i = 0; i < 4; ++i)
        emit();
    EXPECT_THAT(alarms().size(),
                testing::AllOf(testing::Ge(kLogs), testing::Le(4 * kLogs * kLogs)));
    for (int id = 0; id < kLogs; ++id)
        EXPECT_THAT(read(log(integer(id)), kCurrentLogSize).number,
                    testing::AllOf(testing::Gt(0), testing::Le(500)));
}

// Against a plain search of every threshold at or below what has been reached.
TEST(Thresholds, EachAlarmIsTakenOnceFromTheHighestReachedDown) {
    constexpr int kFull = vendral::kFull;
    std::mt19937 random(7);
    const auto percent = [&](int most) { return static_cast<int>(random() % (most + 1)); };
    vendral::Thresholds thresholds;
    // For each percentage, how many thresholds there are and how many of them have had their
    // alarm.
    std::array<int, kFull + 1> count{}, sent{};
    EXPECT_EQ(thresholds.takeHighest(kFull), 0);
    for (int step = 0; step < 5000; ++step) {
        if (step % 40 == 0) {
            const bool keepSent = step % 80 != 0;
            std::vector<int> percentages;
            count = {};
            for (int left = percent(4); left > 0; --left)
                ++count[percentages.emplace_back(percent(kFull))];
            // With keepSent, an alarm already sent still counts for a threshold that remains. If
            // two of three thresholds at 50 were sent and one is left, that one counts as sent.
            for (int p = 0; p <= kFull; ++p)
                sent[p] = keepSent ? std::min(sent[p], count[p]) : 0;
            thresholds.assign(percentages, keepSent);
        }
        if (step % 300 == 299) {
            thresholds.rearm();
            sent = {};
        }
        const int reached = percent(kFull + 20);
        // More than full counts as full. The search goes down past percentages without an unsent
        // threshold, and 0 means no alarm, so a threshold of 0 is never taken.
        int expected = std::min(reached, kFull);
        while (expected > 0 && sent[expected] == count[expected])
            --expected;
        if (expected > 0)
            ++sent[expected];
        ASSERT_EQ(thresholds.takeHighest(reached), expected) << "step " << step;
    }
}

} // namespace
} // namespace test
