/*
 * Checks how an agent answers action and delete requests, with the test playing the manager. A
 * request reaches the onAction or onDelete hook, which replies at once, fails, or is deferred so
 * that the test can reply later through pending. The hook's return code and its replies together
 * decide the answer, so the tests vary both and their order. They look at the single result, the
 * linked replies and the error that the manager receives.
 */
#include "tests/ca/agent.h"

namespace test {
namespace {

class Action : public Agent {
public:
    Action() { add("b"); }

    // A reply with more set to OM_TRUE keeps the request open; the default closes it. The address
    // of value is that of a parameter, so it is good only during this call.
    OM_return_code reply(const Call& call, OM_descriptor value, OM_boolean more = OM_FALSE) {
        return ca_gom_action_rsp(&context, call.invokeId, call.thing, call.thing, &value, more);
    }

    const Selection b{kBox, path("b")};
    const Selection subtree{kBox, path("b"), wholeSubtree()};
};

// An error travels in the same argument as a reply value; the type MP_ERROR_STATUS tells the two
// apart.
OM_descriptor status(OM_enumeration number) {
    return xom::enumeration(MP_ERROR_STATUS, number);
}

TEST_F(Action, PassesInformationAndReply) {
    const Answer answer = manager.action(b, kPing, integer(4));
    EXPECT_EQ(actionInfo, integer(4));
    EXPECT_EQ(answer.result[MP_ACTION_REPLY][MP_ACTION_TYPE], actionTypeId(kPing));
    EXPECT_EQ(answer.result[MP_ACTION_REPLY][MP_ACTION_REPLY_INFO], graphic("pong"));

    // A reply of kEnd carries no information and still completes the action, so the answer has no
    // reply part.
    onAction = [&](const Call& call) { return reply(call, xom::kEnd); };
    EXPECT_FALSE(manager.action(b, kPing).result[MP_ACTION_REPLY]);
    EXPECT_FALSE(actionInfo);
    const Answer idle = manager.action(b, kIdle);
    EXPECT_TRUE(idle.ok() && !idle.result);
}

TEST_F(Action, UnknownTypeNamesTypeAndClass) {
    const Answer answer = manager.action(b, "1.3.7.9");
    EXPECT_EQ(answer.error, MP_E_NO_SUCH_ACTION);
    EXPECT_EQ(answer.result[MP_ACTION_TYPE], actionTypeId("1.3.7.9"));
    EXPECT_EQ(answer.result[MP_MANAGED_OBJECT_CLASS], classId(kBox));
}

TEST_F(Action, ErrorsAreNarrowedByTheFormOfTheReply) {
    constexpr OM_integer kFailure = -1; // A linked processing failure.
    // For a status reported by the hook, the columns give what the manager sees: as the error of a
    // plain request, in the linked reply of a scoped one, and in the linked reply that follows an
    // earlier one. Status 10 stays 10 alone, becomes a processing failure under a scope, and 9
    // after another reply. Status 6 becomes 9 everywhere. The last column is the field that the
    // error information must contain.
    const struct {
        OM_enumeration reported;
        OM_integer single, scoped, afterMore;
        OM_type detail;
    } cases[] = {
        {2, 2, kFailure, 2, MP_ACTION_TYPE},   {9, 9, 9, 9, MP_ACTION_TYPE},
        {10, 10, kFailure, 9, MP_ACTION_TYPE}, {14, 14, 14, 14, MP_ACTION_ARGUMENT},
        {15, 15, 15, 15, MP_ARGUMENT_VALUE},   {20, 20, kFailure, 9, MP_ACTION_TYPE},
        {6, 9, 9, 9, MP_ACTION_TYPE},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.reported);
        // A linked reply without action error information is a processing failure and counts as
        // -1; otherwise its status number is returned.
        const auto statusOf = [&](const Value& linked) {
            const Value& info = linked[MP_ACTION_ERROR_INFO];
            EXPECT_EQ(linked[MP_MANAGED_OBJECT_INSTANCE], path("b"));
            EXPECT_TRUE(!info || info[MP_ERROR_INFO][each.detail]);
            return info ? info[MP_ERROR_STATUS].number : kFailure;
        };
        onAction = [&](const Call& call) { return reply(call, status(each.reported)); };
        EXPECT_EQ(manager.action(b, kPing, null()).error, each.single);
        EXPECT_EQ(statusOf(manager.action(subtree, kPing, null()).linked.at(0)), each.scoped);
        onAction = [&](const Call& call) {
            reply(call, xom::kEnd, OM_TRUE);
            return reply(call, status(each.reported));
        };
        // Index 1, because the empty first reply, sent with more, is itself linked at 0.
        EXPECT_EQ(statusOf(manager.action(b, kPing, null()).linked.at(1)), each.afterMore);
    }
}

TEST_F(Action, SeveralRepliesAreLinkedAndThenClosed) {
    onAction = deferred();
    for (const Selection& selection : {b, subtree}) {
        const OM_sint32 request = start(actionArgument(selection, kPing));
        reply(pending.back(), xom::integer(0, 1), OM_TRUE);
        // An object without content cannot be sent as a reply; a linked processing failure takes
        // its place.
        reply(pending.back(), xom::object(0, nullptr), OM_TRUE);
        reply(pending.back(), xom::integer(0, 3));
        // The reply before this one closed the action, so this one must add nothing to the answer.
        reply(pending.back(), xom::integer(0, 4));
        const Answer answer = manager.await(request);
        EXPECT_TRUE(answer.ok() && !answer.result);
        EXPECT_EQ(answer.linked.at(0)[MP_ACTION_REPLY][MP_ACTION_REPLY_INFO], integer(1));
        EXPECT_TRUE(answer.linked.at(1).is(XOM_ID(MP_C_PROCESSING_FAILURE)));
        // Under a scope, the value 1 and the failure are all that is linked. Without one, the
        // value 3 is linked as well.
        EXPECT_EQ(answer.linked.size(), selection.scope ? 2u : 3u);
    }
}

TEST_F(Action, FailingFunctionIsAnsweredExactlyOnce) {
    onAction = [](const Call&) { return OM_FUNCTION_DECLINED; };
    EXPECT_EQ(manager.action(b, kPing).error, MP_E_PROCESSING_FAILURE);

    // The comma sends the reply first and then reports failure. The request is already answered,
    // so the failure changes nothing.
    onAction = [&](const Call& call) { return reply(call, xom::kEnd), OM_FUNCTION_DECLINED; };
    EXPECT_TRUE(manager.action(b, kPing).ok());

    // Here the reply announced more, so the request is still open when the hook fails, and a
    // linked processing failure closes it.
    onAction = [&](const Call& call) {
        return reply(call, xom::kEnd, OM_TRUE), OM_FUNCTION_DECLINED;
    };
    const Answer answer = manager.action(b, kPing);
    ASSERT_EQ(answer.linked.size(), 2u);
    EXPECT_TRUE(answer.linked[1].is(XOM_ID(MP_C_PROCESSING_FAILURE)));

    onAction = deferred();
    const OM_sint32 request = start(actionArgument(b, kPing));
    EXPECT_EQ(reply(pending.at(0), xom::integer(0, 1)), 0u);
    EXPECT_EQ(reply(pending.at(0), xom::integer(0, 2)), 0u); // Ended: nothing happens.
    const Answer late = manager.await(request);
    EXPECT_EQ(late.result[MP_ACTION_REPLY][MP_ACTION_REPLY_INFO], integer(1));
    EXPECT_THAT(late.linked, IsEmpty());
}

using Delete = Action;

TEST_F(Delete, AnswersWithTheFormerNameWhicheverComesFirst) {
    ca_addMocAndMoi(&context, OM_TRUE);
    add("x", "b");
    add("y", "b");
    EXPECT_EQ(manager.remove({kBox, path("b/x")}).result.all(MP_MANAGED_OBJECT_INSTANCE),
              std::vector{path("b/x")});
    // Answers before the object is removed, so the name has to be right in this order too. The
    // kEnd descriptor reports no error.
    onDelete = [&](const Call& call) {
        OM_descriptor none = xom::kEnd;
        ca_gom_delete_rsp(&context, call.invokeId, call.thing, nullptr, &none);
        return removeWithSubordinates(call.thing->caRef);
    };
    // Only b is answered for: its hook also removes y below it, leaving nothing to delete there.
    EXPECT_THAT(idsOf(manager.remove(subtree)), ElementsAre("b"));
    EXPECT_THAT(byId, IsEmpty());
}

// Whatever the hook reports, even access denied, the manager sees a processing failure without a
// result. A declined call and an absent hook end the same way, and the object remains.
TEST_F(Delete, EveryRefusalIsAProcessingFailure) {
    onDelete = [&](const Call& call) {
        OM_descriptor error = status(MP_E_ACCESS_DENIED);
        return ca_gom_delete_rsp(&context, call.invokeId, call.thing, nullptr, &error);
    };
    const Answer refused = manager.remove(b);
    EXPECT_EQ(refused.error, MP_E_PROCESSING_FAILURE);
    EXPECT_FALSE(refused.result);

    onDelete = [](const Call&) { return OM_FUNCTION_DECLINED; };
    EXPECT_EQ(manager.remove(b).error, MP_E_PROCESSING_FAILURE);
    instanceHooks.delete_ = nullptr;
    EXPECT_EQ(manager.remove(b).error, MP_E_PROCESSING_FAILURE);
    EXPECT_TRUE(manager.get(b).ok());
}

TEST_F(Delete, HidesTheObjectWhileItsHookIsPending) {
    // Keeps the normal hook for later and installs the deferred one in the same step.
    const Hook removeAndAnswer = std::exchange(onDelete, deferred());
    const OM_sint32 request = start(deleteArgument(b));
    // While the deletion waits, b cannot be deleted again or serve as a superior, but its name is
    // still taken, so creating another b fails with a different error.
    EXPECT_EQ(manager.remove(b).error, MP_E_NO_SUCH_OBJECT_INSTANCE);
    EXPECT_EQ(manager.create({kBox, path("b")}).error, MP_E_PROCESSING_FAILURE);
    EXPECT_EQ(manager.create({kBox, path("b/x")}).error, MP_E_NO_SUCH_OBJECT_INSTANCE);
    // Running the kept hook on the waiting call finishes the first request, which still answers
    // with the name b.
    removeAndAnswer(pending.at(0));
    EXPECT_EQ(manager.await(request).result[MP_MANAGED_OBJECT_INSTANCE], path("b"));
}

} // namespace
} // namespace test
