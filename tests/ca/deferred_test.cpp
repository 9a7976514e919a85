// Classes with access hooks, whose answers may come at any time.
#include "tests/ca/agent.h"

namespace test {
namespace {

// Puts s, an object with the slow tables, below b, and keeps ready arguments for a get, set,
// action and delete of it. Tests swap the hooks inherited from Agent, start requests with these
// arguments, and answer the calls that then gather in pending.
class Deferred : public Agent {
public:
    Deferred() {
        add("b");
        add("s", "b", &slow);
    }

    // Copies of the usual hooks, made before a test puts deferred() in their place. Calling one
    // with a pending Call gives the answer that the request waits for.
    const Hook read = onRead, write = onWrite;
    const Hook declining = [](const Call&) { return OM_FUNCTION_DECLINED; };
    // Must stay ahead of the arguments below, since members are initialised in the order of their
    // declaration.
    const Selection s{kSlow, path("b/s")};
    const Value get = getArgument(s);
    const Value set = setArgument(s, {replace(kLabel, graphic("new"))});
    const Value act = actionArgument(s, kPing);
    const Value remove = deleteArgument(s);
};

TEST_F(Deferred, HooksRunInOrderWhetherTheyAnswerAtOnceOrLater) {
    // The order of the rows matters: the delete takes b/s away and the create after it makes b/s
    // again, so the second loop finds the object it needs.
    const std::pair<Value, Words> cases[] = {
        {get, {"read", "free"}},
        {set, {"read", "set label", "write", "check 15", "free"}},
        {act, {"read", "ping", "free"}},
        {remove, {"read", "delete", "free"}},
        {createArgument({kSlow, path("b/s")}), {"write", "check 6", "free"}},
    };
    for (const auto& [argument, expected] : cases) {
        EXPECT_TRUE(manager.call(argument).ok());
        EXPECT_EQ(takeCalls(), expected);
    }
    onRead = onWrite = deferred();
    for (const auto& [argument, expected] : cases) {
        const OM_sint32 request = start(argument);
        // Goes by index and reads the size anew, because an answer can bring on the next hook: a
        // set waits for read first, and once that is answered its write is added to pending.
        for (std::size_t done = 0; done < pending.size(); ++done) {
            manager.settle();
            EXPECT_FALSE(manager.answerSoFar(request).complete);
            // The last word noted tells which hook is waiting. The Call is copied, because an
            // answer that adds to pending may move its elements.
            EXPECT_EQ((calls.back() == "read" ? read : write)(Call(pending[done])), 0u);
        }
        pending.clear();
        EXPECT_TRUE(manager.await(request).ok());
        EXPECT_EQ(takeCalls(), expected);
    }
}

TEST_F(Deferred, ReadAnsweredAtOnceLeavesTheNextHookItsTurn) {
    onWrite = onAction = deferred();
    // Reads are still answered at once, so the set stops at its write, pending[0], and the action
    // at its own hook, pending[1].
    const OM_sint32 change = start(set), ping = start(act);
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(write(pending[0]), 0u);
    OM_descriptor reply = xom::integer(0, 7);
    EXPECT_EQ(ca_gom_action_rsp(&context, pending[1].invokeId, pending[1].thing, pending[1].thing,
                                &reply, OM_FALSE),
              0u);
    EXPECT_TRUE(manager.await(change).ok());
    EXPECT_EQ(manager.await(ping).result[MP_ACTION_REPLY][MP_ACTION_REPLY_INFO], integer(7));
    // The check belongs to the set and follows the answer to its write, so it comes after the read
    // and ping of the action, which ran while the set was waiting.
    EXPECT_EQ(takeCalls(),
              (Words{"read", "set label", "write", "read", "ping", "check 15", "free", "free"}));
}

TEST_F(Deferred, FailingHooksAreAnsweredAndFreeOnce) {
    // One hook declines in each row. A get or delete whose read fails still ends in a free, with
    // null, while a set or action has none. A create that fails at its write or check is undone
    // before the free.
    const struct {
        Hook* hook;
        Value argument;
        Words calls;
    } cases[] = {
        {&onRead, get, {"read", "free null"}},
        {&onRead, set, {"read"}},
        {&onRead, act, {"read"}},
        {&onRead, remove, {"read", "free null"}},
        {&onWrite, set, {"read", "set label", "write", "free"}},
        {&onAction, act, {"read", "ping", "free"}},
        {&onDelete, remove, {"read", "delete", "free"}},
        {&onWrite, createArgument({kSlow, path("n")}), {"write", "undo", "free"}},
        {&onCheck, createArgument({kSlow, path("n")}), {"write", "check 6", "undo", "free"}},
        {&onFree, createArgument({kSlow, path("n")}), {"write", "check 6", "free"}},
    };
    for (const auto& [hook, argument, expected] : cases) {
        // The usual hook is put back at the end of the round, or the next row would fail in two
        // places.
        const Hook usual = std::exchange(*hook, declining);
        EXPECT_EQ(manager.call(argument).error, MP_E_PROCESSING_FAILURE) << argument;
        EXPECT_EQ(takeCalls(), expected);
        EXPECT_FALSE(exists("n"));
        *hook = usual;
    }
    // An empty anyOf selects nothing, so the delete succeeds and leaves b/s alone, but read and
    // free still run as a pair.
    EXPECT_TRUE(manager.remove({kSlow, path("b/s"), {}, anyOf({})}).ok());
    EXPECT_THAT(takeCalls(), ElementsAre("read", "free"));
}

TEST_F(Deferred, LinkedSeriesClosesAfterItsLastAnswer) {
    add("t", "b", &slow);
    onRead = deferred();
    // The scope holds b, s and t. b answers without a hook, while s and t leave a read each in
    // pending, and one answer is not enough to close the series.
    const OM_sint32 request = start(getArgument({kBox, path("b"), wholeSubtree()}));
    read(pending.at(1));
    manager.settle();
    EXPECT_FALSE(manager.answerSoFar(request).complete);
    read(pending.at(0));
    EXPECT_THAT(idsOf(manager.await(request)), ElementsAre("b", "s", "t"));
}

TEST_F(Deferred, OnlySoManyRequestsMayWait) {
    context.maxOutstanding = 2;
    onRead = deferred();
    // These two fill both places, so even a get of b, which needs no hook, is refused until one of
    // them is answered.
    const OM_sint32 first = start(get), second = start(get);
    EXPECT_EQ(manager.get({kBox, path("b")}).error, MP_E_PROCESSING_FAILURE);
    read(pending.at(1));
    EXPECT_TRUE(manager.await(second).ok());
    EXPECT_TRUE(manager.get({kBox, path("b")}).ok());
    read(pending.at(0));
    EXPECT_TRUE(manager.await(first).ok());
}

// Ten managers hold scoped gets open for as long as they may. The places are shared: each holds
// at most its share, or what it took while places were left, and one who asks for more is refused;
// a manager whose requests are answered at once is never refused for them.
TEST_F(Deferred, OpenRequestsTakeOnlyTheirOwnManagersPlaces) {
    constexpr std::size_t kPlaces = 10, kHoarders = 10, kAsks = 12;
    context.maxOutstanding = kPlaces;
    onRead = deferred();
    const Value scoped = getArgument({kBox, path("b"), wholeSubtree()});
    std::vector<std::unique_ptr<Manager>> hoarders;
    std::vector<std::vector<OM_sint32>> held(kHoarders);
    std::size_t open = 0;
    for (std::size_t i = 0; i < kHoarders; ++i) {
        Manager& hoarder = *hoarders.emplace_back(std::make_unique<Manager>(
            Manager::Options{.own = {}, .pump = [this] { ca_callback(&context); }}));
        for (std::size_t ask = 0; ask < kAsks; ++ask) {
            const OM_sint32 request = hoarder.send(scoped);
            hoarder.settle();
            const Answer& answer = hoarder.answerSoFar(request);
            if (answer.complete) {
                EXPECT_EQ(answer.error, MP_E_PROCESSING_FAILURE);
                continue;
            }
            held[i].push_back(request);
            ++open;
        }
        // While places were left it took them; then no more than its share of them.
        const std::size_t share = std::max<std::size_t>(1, kPlaces / (i + 1));
        // The division rounds down, so the managers hold 10, 5, 3, 2, 2 and then 1 each. That
        // makes 27 in all: a newcomer gets its share although the first manager keeps what it
        // took.
        EXPECT_EQ(held[i].size(), i == 0 ? kPlaces : share) << "manager " << i;
        for (int get = 0; get < 3; ++get)
            EXPECT_TRUE(manager.get({kBox, path("b")}).ok()) << "beside manager " << i;
    }
    EXPECT_GT(open, kPlaces);
    // One who has its share may still give a place back.
    EXPECT_TRUE(hoarders.front()->cancelGet(held.front().back()).ok());
    EXPECT_EQ(hoarders.front()->await(held.front().back()).error, MP_E_OPERATION_CANCELLED);
    // Dropped from the list, since the loop below expects success of all that is still held.
    held.front().pop_back();

    // Once they have their answers, their places are free for any.
    for (const Call& call : std::exchange(pending, {}))
        read(call);
    for (std::size_t i = 0; i < kHoarders; ++i) {
        for (const OM_sint32 request : held[i])
            EXPECT_TRUE(hoarders[i]->await(request).ok());
    }
    // The last manager had a share of one. With nobody else holding a place, it now gets all ten.
    std::vector<OM_sint32> again;
    for (std::size_t ask = 0; ask < kPlaces; ++ask)
        again.push_back(hoarders.back()->send(scoped));
    hoarders.back()->settle();
    for (const Call& call : std::exchange(pending, {}))
        read(call);
    for (const OM_sint32 request : again)
        EXPECT_TRUE(hoarders.back()->await(request).ok());
}

TEST_F(Deferred, OnlyAGetCanBeCancelled) {
    onRead = deferred();
    const OM_sint32 single = start(get);
    const OM_sint32 scoped = start(getArgument({kBox, path("b"), wholeSubtree()}));
    const OM_sint32 change = start(set);
    EXPECT_TRUE(manager.cancelGet(single).ok());
    EXPECT_TRUE(manager.cancelGet(scoped).ok());
    EXPECT_EQ(manager.cancelGet(change).error, MP_E_MISTYPED_OPERATION);
    EXPECT_EQ(manager.cancelGet(change + 100).error, MP_E_NO_SUCH_INVOKE_ID);
    // Hooks still answer for the two cancelled gets. The write hook is the usual one, so the set
    // adds nothing to pending while the loop walks over it.
    for (const Call& call : pending)
        read(call);
    EXPECT_TRUE(manager.await(change).ok());
    const Answer cut = manager.await(scoped);
    EXPECT_EQ(cut.error, MP_E_OPERATION_CANCELLED);
    // b was answered before the cancel, so its reply stays in the series; s was still waiting and
    // has none.
    EXPECT_THAT(idsOf(cut), ElementsAre("b"));
    EXPECT_EQ(manager.await(single).error, MP_E_OPERATION_CANCELLED);
}

// An object deleted while its hooks were awaited is left alone, and no reply names it: a request
// for it alone finds it no longer there. A create has no object to name in its failure.
TEST_F(Deferred, ObjectDeletedMeanwhileIsNoLongerThere) {
    // The set and this create pass on to write and stop there. The four requests started after
    // onRead is changed stop at read instead.
    onWrite = deferred();
    std::vector<OM_sint32> requests{start(set)};
    const OM_sint32 creation = start(createArgument({kSlow, path("b/n")}));
    const std::vector<Call> writes = std::exchange(pending, {});
    onRead = deferred();
    for (const Value& argument : {get, set, act, remove})
        requests.push_back(start(argument));
    EXPECT_TRUE(manager.remove({kBox, path("b")}).ok());
    takeCalls();

    // The first round of answers is accepted and the second is declined, because the operations
    // are over by then.
    for (const OM_return_code expected : {OM_SUCCESS, OM_FUNCTION_DECLINED}) {
        for (const Call& call : writes)
            EXPECT_EQ(write(call), expected);
        for (const Call& call : pending)
            EXPECT_EQ(read(call), expected);
    }
    // Six requests were waiting, five on b/s and the create. They end in a free each, with no
    // check, ping, delete or undo.
    EXPECT_EQ(takeCalls(), Words(6, "free"));
    EXPECT_EQ(manager.await(creation).error, MP_E_PROCESSING_FAILURE);
    for (const OM_sint32 request : requests) {
        const Answer answer = manager.await(request);
        EXPECT_EQ(answer.error, MP_E_NO_SUCH_OBJECT_INSTANCE);
        EXPECT_EQ(answer.result, path("b/s"));
    }
}

TEST_F(Deferred, AbandonedOperationLetsGoOfItsObjects) {
    bindings[2].superior = &slow;
    add("below", "s");
    // The read of s is deferred while the delete hook declines, so the request fails as a whole
    // with that read still unanswered.
    onRead = deferred();
    onDelete = declining;
    EXPECT_EQ(manager.remove({kSlow, path("b/s"), wholeSubtree()}).error, MP_E_PROCESSING_FAILURE);
    EXPECT_EQ(read(pending.at(0)), 2u);
    OM_descriptor none = xom::kEnd;
    EXPECT_EQ(ca_gom_delete_rsp(&context, pending[0].invokeId, nullptr, nullptr, &none), 0u);

    onRead = read;
    EXPECT_TRUE(manager.call(get).ok());
    // Prints the tree with its counts. An NBREF of 1 would mean that the abandoned delete still
    // holds an object.
    ca_examinTree(&context);
    EXPECT_THAT(takeTrace(), ::testing::Not(HasSubstr("NBREF: 1")));
}

TEST_F(Deferred, UnconfirmedRequestOutlivesItsSlot) {
    context.maxOutstanding = 1;
    context.trace = CA_L_RESPONSE;
    onRead = deferred();
    onAction = nullptr;
    // Both requests get as far as the read hook although there is one place, since an unconfirmed
    // request does not keep it while it waits.
    start(set, MP_T_NON_CONFIRMED);
    start(act, MP_T_NON_CONFIRMED);
    takeCalls();
    for (const Call& call : pending) {
        EXPECT_EQ(read(call), 0u);
        EXPECT_EQ(read(call), 2u);
    }
    EXPECT_THAT(takeCalls(), ElementsAre("set label", "write", "check 15", "free", "ping", "free"));
    EXPECT_THAT(takeTrace(), ::testing::Not(HasSubstr("message to send out")));
}

} // namespace
} // namespace test
