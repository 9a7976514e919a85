/*
 * Checks when a scheduled discriminator counts as enabled, from the parsing of its times to the
 * reports that a change of state sends out. Apart from the parsing test, each test starts an
 * agent, creates discriminator 1 with some schedule, moves the clock and looks at the state or the
 * attributes that result. Attribute values are written as hexadecimal BER, with interval supplying
 * the repeating part. Where reports matter a listener is created, and events() hands over what has
 * come since the last look.
 */
#include "dmi/scheduler/src/clock.h"
#include "tests/dmi/managed_agent.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Schedules : public ManagedAgentTest {
protected:
    // The clock has to move before the read, because the answer is judged for the new time. It
    // stays there, so later steps of a test run at the last time given.
    bool enabledAt(std::time_t now) {
        setClock(now);
        return read(scheduled, kOperationalState) == enumerated(CA_DMI_ENABLED);
    }

    const Selection scheduled = efd(integer(1));
};

// Encodes an interval between two full hours in 18 bytes, so a set of one starts 31 12, of two 31
// 24 and of three 31 36. The lengths are fixed, so an hour must fit into one byte.
std::string interval(int fromHour, int toHour) {
    return " 30 10 30 06 02 01 " + toHex(std::string(1, fromHour)) + " 02 01 00 30 06 02 01 " +
           toHex(std::string(1, toHour)) + " 02 01 00";
}

TEST_F(Schedules, TimesAreReadInTheirOwnZone) {
    // Digits without a zone are local time: 14:00 in March and 15:00 in July both mean noon UTC,
    // so the zone here is two hours ahead in winter and three in summer. The last two entries are
    // one second before the epoch, where the valid result -1 equals what mktime returns on
    // failure.
    const std::pair<const char*, std::time_t> good[] = {
        {"20260302120000Z", kMondayNoon},
        {"20260302120001.5Z", kMondayNoon + 1},
        {"20260302133000+0130", kMondayNoon},
        {"20260301230000-1300", kMondayNoon},
        {"202603021400", kMondayNoon},
        {"20260702150000", kMondayNoon + 122 * 24 * kHour},
        {"19691231235959Z", -1},
        {"19700101015959", -1},
    };
    for (const auto& [digits, instant] : good)
        EXPECT_EQ(vendral::ca_dmi_sched_decode_generalised_time(digits), instant) << digits;
    // Among these are day 0, 29 February of a common year, hour 24, an offset without minutes and
    // a fifth fractional digit.
    for (const char* digits :
         {"", "2026030212", "20260300120000Z", "20260229120000Z", "2026031X120000Z",
          "20260302240000Z", "20260302120000+01", "20260302120000+2400", "20260302120000.12345Z"})
        EXPECT_EQ(vendral::ca_dmi_sched_decode_generalised_time(digits), std::nullopt) << digits;
}

TEST_F(Schedules, DailyIntervalIncludesItsLastMinute) {
    startInThisProcess();
    create(scheduled, {{kIntervalsOfDay, encoded("31 24" + interval(9, 17) + interval(22, 2))}});
    createListener();
    // This is 17:00:59 UTC: the interval's hours are UTC, and the minute 17:00 still belongs to
    // it.
    EXPECT_TRUE(enabledAt(kMondayNoon + 5 * kHour + 59));
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_FALSE(enabledAt(kMondayNoon + 5 * kHour + 60));
    EXPECT_EQ(read(scheduled, kAvailabilityStatus), encoded("31 03 02 01 04"));
    EXPECT_FALSE(enabledAt(kMondayNoon + 11 * kHour)) << "no interval spans midnight";
    // Only one report, from state 1 to 0, since the object was already disabled when the clock
    // moved on to 23:00.
    EXPECT_THAT(events(), ElementsAre("stateChange 30 18 0A 01 01 31 13 30 11 80 05 59 03 02 07 23"
                                      " A1 03 0A 01 01 A2 03 0A 01 00"));
    // An empty set lifts the restriction; it does not forbid the whole day.
    EXPECT_EQ(modify(scheduled, replace(kIntervalsOfDay, encoded("31 00"))), kNoError);
    EXPECT_TRUE(enabledAt(kMondayNoon + 11 * kHour));
    EXPECT_EQ(read(scheduled, kAvailabilityStatus), encoded("31 00"));
}

TEST_F(Schedules, WeekAndDurationMustBothAllow) {
    startInThisProcess();
    const std::time_t sundayNoon = kMondayNoon + 6 * 24 * kHour;
    // The mask has seven bits, one of the byte's eight being unused, and its first bit is Sunday.
    create(scheduled, {{kWeekMask, encoded("31 1A 30 18 03 02 01 80 31 12" + interval(9, 17))},
                       {kStartTime, timeOf("20260308110000Z")},
                       {kStopTime, timeOf("20260315140000+0200")}});
    EXPECT_EQ(read(scheduled, kStopTime), timeOf("20260315120000Z"));
    // The start at 11:00 is inclusive and the stop a week after noon exclusive. Between them,
    // 18:00 fails on the interval and Monday noon on the mask.
    const std::pair<std::time_t, bool> cases[] = {{-kHour - 1, false},     {-kHour, true},
                                                  {6 * kHour, false},      {24 * kHour, false},
                                                  {168 * kHour - 1, true}, {168 * kHour, false}};
    for (const auto& [offset, enabled] : cases)
        EXPECT_EQ(enabledAt(sundayNoon + offset), enabled) << offset;
    EXPECT_EQ(modify(scheduled, modification(MP_T_SET_TO_DEFAULT, kStopTime)), kNoError);
    EXPECT_TRUE(enabledAt(sundayNoon + 168 * kHour));
}

// The agent ticks after each message, but does the work only once a second, unless something has
// changed since.
TEST_F(Schedules, TicksWithinOneSecondMissNoChange) {
    startInThisProcess();
    createListener();
    setClock(kMondayNoon);
    create(scheduled, {{kIntervalsOfDay, encoded("31 12" + interval(9, 10))}});
    EXPECT_THAT(eventTypes(), ElementsAre("creation"));
    // The clock has not moved since the creation, so this change falls into a second whose work
    // may already be done.
    EXPECT_EQ(modify(scheduled, replace(kIntervalsOfDay, encoded("31 00"))), kNoError);
    EXPECT_THAT(eventTypes(), ElementsAre("valueChange", "stateChange"));
}

TEST_F(Schedules, ListsAreAddedToAndRemovedFrom) {
    startInThisProcess();
    const std::string a = interval(1, 2), b = interval(3, 4), c = interval(5, 6);
    create(scheduled, {{kIntervalsOfDay, encoded("31 12" + a)}});
    // The two masks fail for an empty interval list and for eight bits instead of seven.
    const Avas refused = {
        {kIntervalsOfDay, encoded("31 12" + interval(1, 24))},
        {kIntervalsOfDay, {}},
        {kWeekMask, encoded("31 08 30 06 03 02 01 FE 31 00")},
        {kWeekMask, encoded("31 1A 30 18 03 02 00 FE 31 12" + a)},
        {kStartTime, timeOf("")},
        {kStartTime, null()},
        {kStopTime, timeOf("20260231120000Z")},
        {kStopTime, {}},
    };
    for (const auto& [id, value] : refused)
        EXPECT_EQ(modify(scheduled, replace(id, value)), MP_E_INVALID_ATTRIBUTE_VALUE) << value;

    // Starting from a, b goes in front, a is already there, c goes in front, and the second b is
    // dropped, which leaves c, b, a.
    modify(scheduled,
           modification(MP_T_ADD_VALUES, kIntervalsOfDay, encoded("31 48" + b + a + c + b)));
    EXPECT_EQ(read(scheduled, kIntervalsOfDay), encoded("31 36" + c + b + a));
    modify(scheduled, modification(MP_T_REMOVE_VALUES, kIntervalsOfDay, encoded("31 24" + a + c)));
    EXPECT_EQ(read(scheduled, kIntervalsOfDay), encoded("31 12" + b));
}

TEST_F(Schedules, EachClassHasThePackagesItWasGiven) {
    startInThisProcess(CA_EFD_DAILY_PACKAGE | CA_LOG_DURATION_PACKAGE);
    create(scheduled);
    create(log(integer(1)));
    // Both attributes are asked for, but the duration package went to the log alone, so the
    // discriminator answers with its intervals only.
    EXPECT_THAT(attributesOf(manager->get(scheduled, {kStartTime, kIntervalsOfDay}).result),
                ElementsAre(testing::Key(kIntervalsOfDay)));
    EXPECT_EQ(read(log(integer(1)), kPackages),
              encoded("31 1C 06 05 59 03 02 04 16 06 05 59 03 02 04 1A 06 05 59 03 02 04 0D"
                      " 06 05 59 03 02 04 0C"));
    EXPECT_TRUE(enabledAt(kMondayNoon - kHour)) << "its start time does not count";
}

} // namespace
} // namespace test
