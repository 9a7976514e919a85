/*
 * Sends scoped requests over a small tree of instances and checks which objects answer, in what
 * order, and what becomes of the request when the tree changes during the walk. A second fixture
 * puts ten thousand children below one object, so that a get takes many passes of ca_callback. Its
 * tests start such a get, step in between two passes with another manager, a cancel or a deletion,
 * and then collect the rest. The onGet hook counts the objects read, which shows how far the walk
 * has come without relying on time. The last tests bound what one pass may send and what a
 * cancelled walk may go on holding.
 */
#include "platform/xom/heap.h"
#include "platform/xom/repeated_line.h"
#include "platform/xom/turn.h"
#include "tests/ca/agent.h"
#include "tests/support/repeated_lines.h"

#include <chrono>
#include <numeric>
#include <poll.h>
#include <vector>

namespace test {
namespace {

// b holds x and, newer, y; z lies below x, and w below y.
class Scope : public Agent {
public:
    // The order of the calls matters, since the expected replies depend on age: "y" is added after
    // "x" and so comes before it. "other" stands outside "b" and must not show up in a scope that
    // starts there.
    Scope() {
        add("b");
        add("x", "b");
        add("y", "b");
        add("z", "x");
        add("w", "y");
        add("other");
    }
};

TEST_F(Scope, SelectsLevelByLevelNewestFirst) {
    // Siblings come newest first, but level 2 is "z" and then "w", although "w" is the newer and
    // its parent "y" precedes "x". A level that holds nothing gives a good answer with no replies.
    const std::pair<Value, Words> cases[] = {
        {wholeSubtree(), {"b", "y", "x", "z", "w"}},
        {firstLevelOnly(), {"y", "x"}},
        {individualLevel(0), {"b"}},
        {individualLevel(2), {"z", "w"}},
        {individualLevel(3), {}},
        {baseToLevel(0), {"b"}},
        {baseToLevel(1), {"b", "y", "x"}},
    };
    for (const auto& [scope, ids] : cases) {
        const Answer answer = manager.get({kBox, path("b"), scope});
        // Even a scope that selects just the base answers by linked reply, so the final response
        // carries no result.
        EXPECT_TRUE(answer.ok() && !answer.result) << answer;
        EXPECT_EQ(idsOf(answer), ids) << scope;
    }
    const Value deepest = manager.get({kBox, path("b"), individualLevel(2)}).linked.at(0);
    EXPECT_EQ(deepest[MP_MANAGED_OBJECT_CLASS], classId(kBox));
    EXPECT_EQ(deepest[MP_MANAGED_OBJECT_INSTANCE], path("b/x/z"));
}

TEST_F(Scope, BaseObjectGivesASingleReplyNamedOnlyOnRequest) {
    // A missing scope and an explicit base-object scope must behave alike: the object's result is
    // the final response, with no linked reply.
    for (const Value& scope : {Value(), namedScope(MP_T_BASE_OBJECT)}) {
        const Answer answer = manager.get({kBox, path("b/x"), scope});
        EXPECT_THAT(answer.linked, IsEmpty());
        EXPECT_EQ(attributeOf(answer.result, kId), graphic("x"));
        EXPECT_FALSE(answer.result[MP_MANAGED_OBJECT_INSTANCE]);
    }
    ca_addMocAndMoi(&context, OM_TRUE);
    // The request gives neither the real class nor a full name, so the reply is what tells the
    // manager which object was found.
    const Value result = manager.get({kActualClass, localName({})}).result;
    EXPECT_EQ(result[MP_MANAGED_OBJECT_CLASS], classId(kBox));
    EXPECT_EQ(result[MP_MANAGED_OBJECT_INSTANCE], path("other"));
}

TEST_F(Scope, RefusesWhatItCannotResolve) {
    const Value nonSpecific = object(XOM_ID(MP_C_OBJECT_INSTANCE),
                                     {{MP_NON_SPECIFIC_FORM, text(OM_S_OCTET_STRING, "b")}});
    // `parameter` is what the error carries back: the class, instance or scope that was refused,
    // or class and instance together when they conflict.
    const struct {
        Selection selection;
        OM_integer error;
        Value parameter;
    } cases[] = {
        {{"1.3.9.77", path("b")}, MP_E_NO_SUCH_OBJECT_CLASS, classId("1.3.9.77")},
        {{kBox, path("b/z")}, MP_E_NO_SUCH_OBJECT_INSTANCE, path("b/z")},
        {{kSlow, path("b")}, MP_E_CLASS_INSTANCE_CONFLICT, baseId(kSlow, path("b"))},
        {{kBox, name({})}, MP_E_NO_SUCH_OBJECT_INSTANCE, name({})},
        {{kBox, nonSpecific}, MP_E_NO_SUCH_OBJECT_INSTANCE, nonSpecific},
        {{kBox, path("b"), namedScope(3)}, MP_E_INVALID_SCOPE, namedScope(3)},
        {{kBox, path("b"), baseToLevel(-1)}, MP_E_INVALID_SCOPE, baseToLevel(-1)},
    };
    for (const auto& [selection, error, parameter] : cases) {
        const Answer answer = manager.get(selection);
        EXPECT_EQ(answer.error, error) << selection.instance;
        EXPECT_EQ(answer.result, parameter);
    }
    // Without the check, the class is still not the instance's.
    context.checkClass = OM_FALSE;
    const Answer unknown = manager.get({"1.3.9.77", path("b")});
    EXPECT_EQ(unknown.error, MP_E_CLASS_INSTANCE_CONFLICT);
    EXPECT_EQ(unknown.result, baseId("1.3.9.77", path("b")));
    // Class and instance are both unknown here, and the instance is what gets reported: it must be
    // found before its class can be compared.
    EXPECT_EQ(manager.get({"1.3.9.77", path("b/z")}).error, MP_E_NO_SUCH_OBJECT_INSTANCE);
}

TEST_F(Scope, SkipsObjectsThatACallbackDeletes) {
    // Asking exists("x") first keeps the hook from looking up an object that it has already
    // deleted. When "y" is read, "x" is already due at the same level, and neither it nor "z"
    // below it may be answered.
    onGet = [&](const Call& call) {
        return call.thing->id == "y" && exists("x") ? removeWithSubordinates(thing("x").caRef) : 0;
    };
    EXPECT_THAT(idsOf(manager.get({kBox, path("b"), wholeSubtree()})), ElementsAre("b", "y", "w"));

    // The hook deletes the whole tree, the object being read included. One reply is left, a
    // processing failure that still carries the name of an instance now gone.
    onGet = [&](const Call&) { return removeWithSubordinates(thing("b").caRef); };
    const Answer answer = manager.get({kBox, path("b"), individualLevel(2)});
    ASSERT_THAT(idsOf(answer), ElementsAre("w"));
    EXPECT_TRUE(answer.linked[0].is(XOM_ID(MP_C_PROCESSING_FAILURE)));
    EXPECT_EQ(answer.linked[0][MP_MANAGED_OBJECT_INSTANCE], path("b/y/w"));
}

TEST_F(Scope, NeitherWidthNorDepthExhaustsTheStack) {
    // Large enough that a walk or a removal which recursed once for each node would be likely to
    // run out of stack.
    constexpr std::size_t kMany = 100'000;
    void* wide = thing("other").caRef;
    void* deep = thing("z").caRef;
    for (std::size_t i = 0; i < kMany; ++i) {
        ASSERT_EQ(addFast(std::to_string(i), wide, box), 0u);
        ASSERT_EQ(addFast("deep", deep, own), 0u);
        // Each new instance becomes the parent of the next, which makes a chain of kMany levels
        // under one repeated id. The lookup has to give the newest of them.
        deep = thing("deep").caRef;
    }
    // Each of the chain's instances lies below the one before: the list of the class runs from
    // the deepest up.
    ca_list_t* list = nullptr;
    OM_uint size = 0;
    ASSERT_EQ(ca_findInstWithClass(&context, *own.classObject, &list, &size), 0u);
    EXPECT_EQ(size, kMany);
    EXPECT_EQ(list->caRef, deep);
    // Starts at 1 because the loop counts links, and kMany elements have kMany - 1 links. A wrong
    // parent breaks out before the increment, so the count then falls short.
    std::size_t inOrder = 1;
    for (const ca_list_t* element = list; element->next; element = element->next, ++inOrder) {
        void* parent = nullptr;
        ca_findParentOfInst(&context, nullptr, nullptr, nullptr, element->caRef, &parent);
        if (parent != element->next->caRef)
            break;
    }
    EXPECT_EQ(inOrder, kMany);
    // The list belongs to the caller. It is freed before the requests and removals that follow.
    ca_freeListOfInst(list);

    std::size_t visited = 0;
    onGet = [&](const Call&) { return ++visited, OM_SUCCESS; };
    // The filter has to read every object in scope but lets one through, so the width is tested
    // without a hundred thousand replies.
    const Value rare = equality(kId, graphic("77"));
    EXPECT_THAT(idsOf(manager.get({kBox, path("other"), wholeSubtree(), rare}, {kUndefined})),
                ElementsAre("77"));
    // The children and the base itself, each read once.
    EXPECT_EQ(visited, kMany + 1);
    // The chain below "z" lies in this scope too, yet "x" and "z" alone answer.
    EXPECT_THAT(idsOf(manager.get({kBox, path("b/x"), wholeSubtree()})), ElementsAre("x", "z"));
    // Removal meets the same width here, and the same depth on the next line.
    EXPECT_EQ(removeWithSubordinates(wide), 0u);
    EXPECT_EQ(removeWithSubordinates(thing("b").caRef), 0u);
}

// Ten thousand objects below "other", which a get of one attribute each reads in slices.
class Slices : public Scope {
public:
    static constexpr std::size_t kMany = 10'000;

    Slices() {
        // The ids run from "0" to "9999" in order of age. The walk goes newest first, so its
        // replies count down from "9999".
        for (std::size_t i = 0; i < kMany; ++i)
            EXPECT_EQ(addFast(std::to_string(i), thing("other").caRef, box), 0u);
        onGet = [this](const Call&) { return ++read, OM_SUCCESS; };
    }

    // Served until its first replies have come.
    OM_sint32 startLong() {
        const OM_sint32 invokeId = manager.send(longGet);
        // Returns with the get still open: some replies have come, and the walk waits for its next
        // pass. The tests below act at this point.
        EXPECT_TRUE(
            manager.runUntil([&] { return !manager.answerSoFar(invokeId).linked.empty(); }));
        return invokeId;
    }

    const Value longGet = getArgument({kBox, path("other"), firstLevelOnly()}, {kId});
    std::size_t read = 0;
    std::size_t passes = 0;
    // Has an association of its own, and counts in `passes` how often its waiting has driven the
    // agent.
    Manager other{{.own = {}, .pump = [this] { ++passes, ca_callback(&context); }}};
};

TEST_F(Slices, AnotherManagerIsAnsweredBetweenTwoSlices) {
    // Done before the count starts, so that the passes for setting up the association are not
    // taken for waiting behind the long get.
    ASSERT_TRUE(other.get({kBox, path("b")}).ok()); // Its association is made.
    const OM_sint32 invokeId = startLong();
    passes = 0;
    EXPECT_TRUE(other.get({kBox, path("b")}).ok());
    EXPECT_LE(passes, 3u);
    // The quick answer must not come merely because the long get was already over.
    EXPECT_LT(read, kMany / 2);

    const Answer answer = manager.await(invokeId);
    ASSERT_TRUE(answer.ok()) << answer;
    Words ids = idsOf(answer);
    EXPECT_EQ(ids.front(), std::to_string(kMany - 1));
    EXPECT_EQ(ids.back(), "0");
    // unique() finds only neighbouring duplicates, hence the sort. With the count below, it shows
    // that each object answered exactly once.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(ids.size(), kMany);
}

TEST_F(Slices, CancelGetStopsTheWalkAfterItsSlice) {
    const OM_sint32 invokeId = startLong();
    EXPECT_TRUE(manager.cancelGet(invokeId).ok());
    // Taken once the cancel is confirmed. The count must be the same after everything has settled,
    // or the walk went on regardless.
    const std::size_t readBeforeTheEnd = read;
    const Answer answer = manager.await(invokeId);
    EXPECT_EQ(answer.error, MP_E_OPERATION_CANCELLED);
    EXPECT_FALSE(answer.result);
    EXPECT_LT(answer.linked.size(), kMany / 2);
    // Objects read before the cancel were also replied to: the cancel drops none of the finished
    // work.
    EXPECT_EQ(answer.linked.size(), read);
    manager.settle();
    EXPECT_EQ(read, readBeforeTheEnd);
    // The cancelled get has had its final response, so its identifier no longer names anything
    // that could be cancelled.
    EXPECT_EQ(manager.cancelGet(invokeId).error, MP_E_NO_SUCH_INVOKE_ID);
}

// Each manager that goes while its scoped get is served makes the reply that follows fail: the
// line of that status is printed once a second, with the number of times that it stands for.
TEST_F(Slices, ManagersThatGoWhileTheirGetIsServedAreToldOnceASecond) {
    constexpr std::size_t kManagers = 40;
    const std::string reset = "XMP status 1020: no such operation awaits a response";
    const auto begun = std::chrono::steady_clock::now();
    testing::internal::CaptureStdout();
    for (std::size_t i = 0; i < kManagers; ++i) {
        // Destroyed at the end of each turn of the loop, while its get still has thousands of
        // objects to go.
        Manager leaving{{.own = {}, .pump = [this] { ca_callback(&context); }}};
        const OM_sint32 invokeId = leaving.send(longGet);
        EXPECT_TRUE(
            leaving.runUntil([&] { return !leaving.answerSoFar(invokeId).linked.empty(); }));
    }
    // The agent must still serve others after the failures, and settling lets the remaining ones
    // happen before the output is examined.
    EXPECT_TRUE(manager.get({kBox, path("b")}).ok());
    manager.settle();
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - begun)
            .count();
    // Has the lines still held back printed while the output is being captured, as their counts
    // would be missing from the sum otherwise.
    xom::printRepeatedLines(true);
    const std::vector<std::size_t> lines =
        test::timesOfRepeatedLine(testing::internal::GetCapturedStdout(), reset);

    // A lower bound, as one departure may make more than one reply fail.
    EXPECT_GE(std::reduce(lines.begin(), lines.end()), kManagers);
    EXPECT_GE(lines.size(), 1u);
    // Allows a line for each second begun and one for the forced printing. A run of 2.7 seconds
    // counts as 2 and allows 4 lines.
    EXPECT_LE(lines.size(), 2 + static_cast<std::size_t>(seconds));
}

TEST_F(Slices, TheSessionDescriptorStaysReadableUntilTheLastSlice) {
    pollfd waiting{-1, POLLIN, 0};
    ASSERT_EQ(ca_xom_getSessionFd(context.session, &waiting.fd), 0u);
    // The filter matches no object, so the walk sends no linked replies and must keep the
    // descriptor readable by itself.
    const OM_sint32 invokeId = manager.send(getArgument(
        {kBox, path("other"), firstLevelOnly(), equality(kId, graphic("none"))}, {kId}));
    ASSERT_TRUE(manager.runUntil([&] { return read != 0; }));
    // The limit makes a stalled walk fail the test instead of hanging it.
    for (int pass = 0; pass < 100 && read < kMany; ++pass) {
        // With a timeout of 0, poll() only asks. An agent that sleeps in poll() between passes
        // would stop serving the get if the descriptor went quiet here.
        ASSERT_EQ(poll(&waiting, 1, 0), 1) << read;
        ca_callback(&context);
    }
    EXPECT_EQ(read, kMany);
    EXPECT_THAT(manager.await(invokeId).linked, IsEmpty());
    manager.settle();
    // Once the work is done the descriptor must go quiet, or a waiting agent would spin.
    EXPECT_EQ(poll(&waiting, 1, 0), 0);
}

TEST_F(Slices, ObjectsDeletedOrAddedBetweenSlicesAreAnsweredAtMostOnce) {
    const OM_sint32 invokeId = startLong();
    // The hundred oldest come last in the walk, so they are deleted before it reaches them, and
    // "100" becomes the last reply.
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(removeWithSubordinates(thing(std::to_string(i)).caRef), 0u);
    // "later" is newer than the whole family, whose newest end the walk has already passed.
    // "below" lies one level too deep for the scope.
    add("later", "other");
    add("below", "9999");
    const Words ids = idsOf(manager.await(invokeId));
    EXPECT_EQ(ids.size(), kMany - 100);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
    EXPECT_EQ(ids.back(), "100");
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "later"), 0);
}

// The walk holds some hundreds of children at a time. When those that it holds are deleted, and
// more, it goes on with the older ones that are left.
TEST_F(Slices, ChildrenDeletedAheadOfTheWalkArePassedOver) {
    const OM_sint32 invokeId = startLong();
    const std::size_t before = read;
    // Deletes the newer half, in which the walk still stands. Those already read keep their
    // replies.
    for (std::size_t i = kMany / 2; i < kMany; ++i)
        EXPECT_EQ(removeWithSubordinates(thing(std::to_string(i)).caRef), 0u);
    const Words ids = idsOf(manager.await(invokeId));
    // If 300 had been read, there would be 5300 replies: "9999" down to "9700", then "4999" down
    // to "0".
    EXPECT_EQ(ids.size(), before + kMany / 2);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
    EXPECT_EQ(ids.at(before), std::to_string(kMany / 2 - 1));
    EXPECT_EQ(ids.back(), "0");
}

// A slice is a turn of the loop, which counts the octets of the replies: great replies end it long
// before its objects would.
TEST_F(Scope, ASliceEndsAfterSoManyOctetsOfReplies) {
    // Together the labels make 6.4 million octets, while 200 objects by themselves are few.
    constexpr std::size_t kMany = 200, kLabelOctets = 32'000;
    for (std::size_t i = 0; i < kMany; ++i) {
        ASSERT_EQ(addFast(std::to_string(i), thing("other").caRef, box), 0u);
        thing(std::to_string(i)).values[kLabel] = graphic(std::string(kLabelOctets, 'x'));
    }
    std::size_t read = 0, most = 0;
    onGet = [&](const Call&) { return ++read, OM_SUCCESS; };
    // Each pass is measured by what it reads, and the largest is kept, so one pass that overruns
    // is enough to fail the test.
    Manager reader{{.own = {}, .pump = [&] {
                        const std::size_t before = read;
                        ca_callback(&context);
                        most = std::max(most, read - before);
                    }}};
    const Answer answer = reader.get({kBox, path("other"), firstLevelOnly()}, {kLabel});
    ASSERT_TRUE(answer.ok()) << answer;
    EXPECT_EQ(answer.linked.size(), kMany);
    EXPECT_GT(most, 0u);
    // A pass's turn, and the few objects that a slice takes before it asks the turn.
    EXPECT_LE(most, xom::turn::kWork * xom::turn::kOctetsPerWork / kLabelOctets + 8);
}

// A walk that ends within a family of more nodes than a slice takes lets go of those that it holds
// in passes of their own, and the agent does not sleep until it has: the objects deleted meanwhile
// are freed then, and later passes find nothing more to free.
TEST_F(Scope, ACancelledWalkLetsGoOfAGreatFamilyBeforeTheAgentSleeps) {
    constexpr std::size_t kMany = 40'000;
    constexpr std::size_t kSlack = 64 * 1024; // For what the passes themselves allocate.
    for (std::size_t i = 0; i < kMany; ++i)
        ASSERT_EQ(addFast(std::to_string(i), thing("other").caRef, box), 0u);
    std::size_t read = 0;
    onGet = [&](const Call&) { return ++read, OM_SUCCESS; };
    const OM_sint32 invokeId =
        manager.send(getArgument({kBox, path("other"), firstLevelOnly()}, {kId}));
    // Goes on until more than 30,000 of the 40,000 objects are read, so that the cancel finds the
    // walk deep within the family.
    ASSERT_TRUE(manager.runUntil([&] { return read > kMany * 3 / 4; }));
    // Deleted while the walk is open, so that nodes which it still holds can be freed only when it
    // lets go of them.
    for (std::size_t i = 0; i < kMany; ++i)
        ASSERT_EQ(removeWithSubordinates(thing(std::to_string(i)).caRef), 0u);
    EXPECT_TRUE(manager.cancelGet(invokeId).ok());
    EXPECT_EQ(manager.await(invokeId).error, MP_E_OPERATION_CANCELLED);

    pollfd waiting{-1, POLLIN, 0};
    ASSERT_EQ(ca_xom_getSessionFd(context.session, &waiting.fd), 0u);
    // Does what a waiting agent would do: one pass for as long as the descriptor is readable. The
    // limit catches a descriptor that never goes quiet.
    for (int pass = 0; pass < 100 && poll(&waiting, 1, 0) == 1; ++pass)
        ca_callback(&context);
    ASSERT_EQ(poll(&waiting, 1, 0), 0);
    const std::size_t asleep = xom::heap::held();
    for (int pass = 0; pass < 10; ++pass)
        ca_callback(&context);
    // If the ten further passes freed more than kSlack, the agent had gone to sleep still holding
    // memory. The slack is added on the right because a difference of unsigned sizes could wrap.
    EXPECT_LE(asleep, xom::heap::held() + kSlack);
    EXPECT_THAT(idsOf(manager.get({kBox, path("other"), firstLevelOnly()})), IsEmpty());
}

} // namespace
} // namespace test
