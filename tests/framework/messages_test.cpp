/*
 * Checks how a message travels from its catalogue number and arguments through a sink's queue to
 * the printed text. The macros below add a small message set for this. The Messages tests use the
 * sink from kdMsg(), and their scope collects what it prints; the log and Tcl tests build sinks on
 * string streams of their own. In the fixture a message is printed as soon as it is sent, unless
 * setAutoPrint(false) or a KdMsgHold keeps it queued, so tests of the queue begin with one of
 * these.
 */
#include "kordelix/framework_messages.h"
#include "tests/support/model_scope.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace {

KD_DECLARE_MESSAGE_SET(KD_test_Trigger);
// The first number is the catalogue number, set 7 times 10000 plus index 0. The second is the
// number within the set that users see, so this message is shown as 70010.
KD_MESSAGE(kText, 70000, 10, "%s");
KD_MESSAGE(kMixed, 70001, 11, "%d%% of %s\nis %f");
KD_DEFINE_MESSAGE_SET(KD_test_Trigger, 7, 2);

// The argument types are read from the format at compile time: %d gives long, %s a string, %f a
// double, and %% nothing.
static_assert(std::is_same_v<decltype(kMixed), const KdMessageOf<long, const char*, double>>);
static_assert(!std::is_same_v<KdMessageOf<int, std::string>, KdMessageOf<std::string, int>>);

class Messages : public testing::Test {
protected:
    test::ModelScope scope;
    // Members are initialised in order of declaration, so kdMsg() is called when the scope already
    // exists.
    KdUsrMsgC& sink = kdMsg();
};

TEST_F(Messages, CatalogueKnowsItsNumbers) {
    KdMsgCatC& catalogue = *KdMsgCatC::gblPtr;
    EXPECT_EQ(catalogue.nlsMsgNo(20011), 20401);
    EXPECT_EQ(catalogue.nlsMsgNo(2010003), 2010122);
    // In turn: zero, a negative number, an index beyond set 2, the first index beyond the two
    // messages of set 7, a set that is not registered, and set number 256. gets() answers with a
    // substitute text, nlsMsgNo() with -1.
    for (const int invalid : {0, -20001, 29999, 70002, 80000, 2560000}) {
        EXPECT_STREQ(catalogue.gets(invalid),
                     "An invalid catalogue message number has been referenced.");
        EXPECT_EQ(catalogue.nlsMsgNo(invalid), -1);
    }
}

TEST_F(Messages, LaysOutEachForm) {
    const std::string longName(300, 'f');
    sink.setProgName("p");
    sink.err(kMixed, 5, std::string("x"), 0.5);
    sink.err("f", 0, kText, "no line");
    sink.err(nullptr, 3, nullptr, nullptr, nullptr, kText, "no file");
    sink.err(kdLocation(longName, 4), kText, static_cast<const char*>(nullptr));
    sink.setPrintMsgNo(true);
    // The argument is itself a conversion and must be printed as it stands, not formatted again.
    sink.err(kText, "%s");
    sink.err(cae::kNoText);
    EXPECT_EQ(scope.errors(), "p: Error: 5% of x\n  is 0.500000\n"
                              "p: \"f\":Error: no line\n"
                              "p: Error: no file\n"
                              "p: \"" +
                                  longName +
                                  "\", line 4:Error: (null)\n"
                                  "p: Error: %s (70010)\n"
                                  "p: Error: \n");
}

TEST_F(Messages, WarningLevelAndModeFilter) {
    // The level is itself the loop variable. Each class passes from its own number upwards, so
    // wrn() counts at 1, 2 and 3, wrn2() at 2 and 3, and wrn3() only at 3.
    for (sink.warningLevel = 0; sink.warningLevel <= 3; ++sink.warningLevel) {
        sink.wrn(kText, "1");
        sink.wrn2(kText, "2");
        sink.wrn3(kText, "3");
    }
    EXPECT_EQ(sink.countMsgs(KdMsgClass::Warning1), 3);
    EXPECT_EQ(sink.countMsgs(KdMsgClass::Warning2), 2);
    EXPECT_EQ(sink.countMsgs(KdMsgClass::Warning3), 1);

    // In this mode an error without a location is dropped.
    sink.setMsgModeT3();
    sink.err(kText, "dropped");
    sink.err("f", 1, kText, "kept");
    EXPECT_EQ(scope.errors(), "\"f\", line 1:Error: kept\n");
}

TEST_F(Messages, SyncPointsDropAndSetAside) {
    sink.setAutoPrint(false);
    sink.msg(kText, "A");
    const int sync = sink.getSync();
    sink.msg(kText, "dropped");
    sink.reSync(sync);
    sink.msg(kText, "first");
    // Prints "first" ahead of the older A, which stays queued. The queue is then as long as when
    // `sync` was taken, so the same value serves again for B and C.
    sink.printMsgsFromSync(sync);
    sink.msg(kText, "B");
    sink.msg(kText, "C");
    // A sync point past the end yields an empty chain and leaves the queue alone.
    EXPECT_TRUE(sink.detachMsgsFromSync(sync + 5).empty());
    KdMsgQueueC::Chain chain = sink.detachMsgsFromSync(sync);
    sink.msg(kText, "D");
    sink.attachMsgsToEnd(std::move(chain));

    std::string queued;
    for (sink.resetFirst(); sink.isValid(); sink.next())
        queued += sink.item()->text;
    EXPECT_EQ(queued, "ADBC");
    sink.printMsgs();
    EXPECT_EQ(scope.output(), " first\n A\n D\n B\n C\n");
    // Counts the messages that were printed; the one dropped by reSync() is not among them.
    EXPECT_EQ(sink.countMsgs(KdMsgClass::Plain), 5);
    EXPECT_TRUE(sink.isEmpty());
}

TEST_F(Messages, HoldPrintsTheSurvivorsWhenTheOutermostEnds) {
    {
        KdMsgHold outer;
        sink.msg(kText, "A");
        {
            KdMsgHold inner;
            sink.msg(kText, "dropped");
            // The inner hold counts and drops only what was sent since it began, so A survives.
            EXPECT_EQ(inner.count(), 1);
            inner.drop();
            sink.msg(kText, "B");
        }
        EXPECT_EQ(scope.output(), "");
    }
    sink.msg(kText, "C");
    EXPECT_EQ(scope.output(), " A\n B\n C\n");
}

TEST_F(Messages, OnlyALocatedLastRecordHasAWeight) {
    sink.setAutoPrint(false);
    sink.increaseErrorWeight(2);
    EXPECT_EQ(sink.getErrorWeight(), 0);
    sink.err("f", 1, kText, "");
    sink.increaseErrorWeight(2);
    sink.err(kText, "");
    sink.increaseErrorWeight(5);
    // The last record has no location and so no weight, and the increase by 5 is lost. Dropping it
    // uncovers the located one, whose weight of 1 was raised by 2.
    EXPECT_EQ(sink.getErrorWeight(), 0);
    sink.reSync(1);
    EXPECT_EQ(sink.getErrorWeight(), 3);
}

TEST_F(Messages, ClassesCanBeRedirectedAndRemoved) {
    std::ostringstream elsewhere;
    sink.err(kText, "A");
    sink.addMsgClass(KdMsgClass::Error, elsewhere, KdUsrTtyC::ofunc);
    sink.err(kText, "B");
    // Registering the class again starts its count anew, so A is no longer included.
    EXPECT_EQ(sink.countMsgs(KdMsgClass::Error), 1);
    sink.removeMsgClass(KdMsgClass::Error);
    sink.setAutoPrint(false);
    sink.err(kText, "C");
    sink.inf(kText, "D");
    sink.printMsgs(elsewhere);
    EXPECT_EQ(elsewhere.str(), "Error: B\nNote: D\n");
}

TEST(LogSink, StampsEveryLine) {
    std::ostringstream out;
    KdUsrLogC sink(out, out);
    sink.setProgName("p");
    sink.inf(kText, "one\ntwo");
    sink.printMsgs();
    // The process number is known here, but date and time are matched only by their form. A
    // continuation line gets the stamp without LOG:.
    const std::string stamp = "[0-9/]{8} [0-9:]{8}:[0-9]+ " + std::to_string(getpid()) + " ";
    EXPECT_THAT(out.str(), testing::MatchesRegex("LOG:" + stamp + "p: Note: [^ ]+:[^ ]+ one\n" +
                                                 stamp + "  two\n"));
}

TEST(TclSink, ProtectsEverythingThatTclWouldExpand) {
    std::ostringstream out;
    KdUsrTclC sink(out, out);
    sink.err("f", 1, kMixed, 5, R"("[a]$\)", 0.5);
    sink.err(kText, nullptr);
    sink.printMsgs();
    // Escaping happens twice, once for the argument and once for the list around it: `[` becomes
    // `\[` and then `\\\[`. A null argument leaves just the number and its colon.
    EXPECT_EQ(out.str(), R"("70011:\"5\" \"\\\"\\\[a\\\]\\\$\\\\\"""70010:")");
}

} // namespace
