// Classes that answer through the response functions themselves.
#include "tests/ca/agent.h"

#include <set>

namespace test {
namespace {

// The callbacks of the class own all lead into enter(), which keeps the argument and passes the
// invoke identifier to `method`. A test therefore decides through `method` whether the object
// answers at once, later, wrongly or more than once. A test whose request reaches the object sets
// `method` before it sends.
class OwnMethod : public Agent {
public:
    using Responder = OM_return_code (*)(ca_context_t*, OM_private_object, OM_sint32);

    OwnMethod() {
        add("b");
        add("o", "b", &own);
        // Get and delete share one signature, set and action another with an OM_uint in front, and
        // create has no trailing pointer, hence three lambdas. They capture nothing, and so know
        // no fixture: enter() finds it through `current`.
        own.get = own.delete_ = [](ca_context_t*, OM_private_object argument, OM_sint32 invokeId,
                                   void*) { return enter(argument, invokeId); };
        own.set = own.action = [](ca_context_t*, OM_uint, OM_private_object argument,
                                  OM_sint32 invokeId, void*) { return enter(argument, invokeId); };
        own.create = [](ca_context_t*, OM_private_object argument, OM_sint32 invokeId) {
            return enter(argument, invokeId);
        };
    }

    // Makes the object answer within its callback. A false Value is passed on as a null answer,
    // which sends no result of the object's own.
    void answerWith(Responder responder, const Value& answer) {
        // The responder and the answer are captured by copy, since the hook runs after
        // answerWith() has returned.
        method = [=, this](const Call& call) {
            // The temporary that make() returns lives until the end of this full expression, so
            // the object is still there while the responder reads it.
            code = responder(&context, answer ? make(answer).get() : nullptr, call.invokeId);
            // The callback reports success even when the responder failed. Its status stays in
            // `code`, so what the manager sees comes from the response function and not from a
            // failed callback.
            return OM_SUCCESS;
        };
    }

    Hook method;
    // The argument of the latest callback. It stays false as long as no callback has been entered,
    // which a test can check.
    Value received;
    OM_return_code code = OM_SUCCESS;
    // Without a scope, the object itself is the base, and its outcome is the final response. With
    // `scoped`, the base is "b", of another class, and "o" is reached as a child, so its outcome
    // comes in a linked reply.
    const Selection single{kOwn, path("b/o")};
    const Selection scoped{kBox, path("b"), firstLevelOnly()};

private:
    static OM_return_code enter(OM_private_object argument, OM_sint32 invokeId) {
        // The cast holds because the callbacks are installed by this fixture's constructor, for
        // the tests that run on it.
        auto& self = static_cast<OwnMethod&>(*current);
        // Stored before `method` runs, so that the argument can be examined even when the hook
        // only defers the answer.
        self.received = valueOf(argument);
        return self.method({invokeId, nullptr});
    }
};

TEST_F(OwnMethod, IsGivenAnArgumentForItsObjectAndAHandleUntilItAnswers) {
    method = deferred();
    const OM_sint32 request = start(getArgument(scoped));
    // The request named kBox and "b", but the callback gets an argument rewritten for the object
    // at hand.
    EXPECT_EQ(received[MP_BASE_MANAGED_OBJECT_CLASS], classId(kOwn));
    // Comparing the whole list shows that the instance was replaced: a leftover "b/o" beside "b"
    // would give two values.
    EXPECT_EQ(received.all(MP_BASE_MANAGED_OBJECT_INSTANCE), std::vector{path("b/o")});

    const OM_sint32 handle = pending.at(0).invokeId;
    OM_boolean found = OM_FALSE;
    // A handle from a get is not used up by the response function of another operation, nor by the
    // read below, which reports 2. It is still found afterwards.
    ca_set_rsp(&context, nullptr, handle);
    EXPECT_EQ(ca_gom_read_rsp(&context, handle, nullptr, nullptr), 2u);
    ca_checkInvokeId(&context, handle, &found);
    EXPECT_TRUE(found);
    // The matching response function ends the handle even with a null answer. The manager then
    // gets its final response with no linked reply for the object.
    ca_get_rsp(&context, nullptr, handle);
    ca_checkInvokeId(&context, handle, &found);
    EXPECT_FALSE(found);
    EXPECT_THAT(manager.await(request).linked, IsEmpty());
}

TEST_F(OwnMethod, ManyObjectsAwaitTheirAnswersEachByItsOwnHandle) {
    constexpr std::size_t kObjects = 3000;
    // Counts from 1 because the constructor has already added "o": 2999 more make kObjects.
    for (std::size_t i = 1; i < kObjects; ++i)
        add("o" + std::to_string(i), "b", &own);
    method = deferred();
    const auto isLive = [&](OM_sint32 handle) {
        OM_boolean found = OM_FALSE;
        ca_checkInvokeId(&context, handle, &found);
        return found == OM_TRUE;
    };
    // In the second round, the handles have gone round the slots that the first leaves.
    for (int round = 0; round < 2; ++round) {
        // The calls of the first round would otherwise be counted again, and their handles are
        // already spent.
        pending.clear();
        const OM_sint32 request = start(getArgument(scoped));
        ASSERT_EQ(pending.size(), kObjects);
        // Handles that are live together must differ: a repeated one would make the set smaller
        // than `pending`.
        std::set<OM_sint32> handles;
        for (const Call& call : pending)
            handles.insert(call.invokeId);
        EXPECT_EQ(handles.size(), pending.size());

        // Every third answered first, then the others, from the last.
        for (std::size_t i = 0; i < pending.size(); i += 3)
            EXPECT_EQ(ca_get_rsp(&context, nullptr, pending[i].invokeId), OM_SUCCESS);
        // Handles 0, 3, 6 and so on are spent, while 1, 2, 4, 5 and so on are still live: ending
        // one must not end its neighbours.
        for (std::size_t i = 0; i < pending.size(); ++i)
            EXPECT_EQ(isLive(pending[i].invokeId), i % 3 != 0) << i;
        // The decrement sits in the condition so that the unsigned index also covers 0 and never
        // wraps within the body. With 3000 calls the first index is 2999, which is no multiple of
        // 3 and is answered.
        for (std::size_t i = pending.size(); i-- > 0;) {
            if (i % 3 == 0)
                continue;
            EXPECT_EQ(ca_get_rsp(&context, nullptr, pending[i].invokeId), OM_SUCCESS);
        }
        for (const Call& call : pending)
            EXPECT_FALSE(isLive(call.invokeId));
        // The closing response goes once the last has answered.
        EXPECT_TRUE(manager.await(request).ok());
    }
}

TEST_F(OwnMethod, ServiceErrorsBecomeWhatALinkedReplyCanCarry) {
    const Value getList = object(XOM_ID(MP_C_CMIS_GET_LIST_ERROR),
                                 {{MP_GET_INFO_LIST, object(XOM_ID(MP_C_SETOF_GET_INFO_STATUS))}});
    const Value setList = object(XOM_ID(MP_C_CMIS_SET_LIST_ERROR),
                                 {{MP_SET_INFO_LIST, object(XOM_ID(MP_C_SETOF_SET_INFO_STATUS))}});
    const OM_object_identifier failure = XOM_ID(MP_C_PROCESSING_FAILURE);
    // `sent` is the class of the linked reply expected for `error`. A list error passes through
    // only when the problem and the parameter fit together: 7 with a get list does, while 7
    // without a parameter, or 10 with the same list, becomes a processing failure.
    const struct {
        Value argument;
        Responder responder;
        Value error;
        OM_object_identifier sent;
    } cases[] = {
        {getArgument(scoped), ca_get_rsp, serviceError(7, getList),
         XOM_ID(MP_C_CMIS_GET_LIST_ERROR)},
        {getArgument(scoped), ca_get_rsp, serviceError(7), failure},
        {getArgument(scoped), ca_get_rsp, serviceError(2), failure},
        {getArgument(scoped), ca_get_rsp, serviceError(10, getList), failure},
        {setArgument(scoped, {}), ca_set_rsp, serviceError(8, setList),
         XOM_ID(MP_C_CMIS_SET_LIST_ERROR)},
        {actionArgument(scoped, kPing), ca_action_rsp, serviceError(15), failure},
        {deleteArgument(scoped), ca_delete_rsp, serviceError(2), XOM_ID(MP_C_DELETE_ERROR)},
        {deleteArgument(scoped), ca_delete_rsp, serviceError(10), failure},
    };
    for (const auto& [argument, responder, error, sent] : cases) {
        answerWith(responder, error);
        const Answer answer = manager.call(argument);
        // The failure of one object does not fail the request: it travels in the linked reply, and
        // the final response is still good.
        EXPECT_TRUE(answer.ok());
        // Stops the test here if there is no reply, since the next line reads the first one.
        ASSERT_THAT(idsOf(answer), ElementsAre("o")) << error;
        EXPECT_TRUE(answer.linked[0].is(sent)) << error << answer.linked[0];
    }
}

TEST_F(OwnMethod, FailurePathsTraceWhatFailed) {
    context.trace = CA_L_CALLBACK;
    // These objects have the right class but lack a value that the conversion needs, or hold one
    // of the wrong class, so each fails at a different step.
    const Value noProblem = object(XOM_ID(MP_C_CMIS_SERVICE_ERROR));
    const Value badFailure = object(XOM_ID(MP_C_PROCESSING_FAILURE));
    const Value badResult =
        object(XOM_ID(MP_C_CMIS_ACTION_RESULT), {{MP_ACTION_REPLY, object(XOM_ID(MP_C_AVA))}});
    const Value badError = object(XOM_ID(MP_C_ACTION_ERROR));
    const char* const sendFailed = "CA ACTION: mp_action_rsp failed with error message:";
    const char* const withError = "CA ACTION: Fails to build LINKED_REPLY with ACTION ERROR";
    const char* const withFailure = "CA ACTION: Fails to build LINKED_REPLY with PROC FAIL";
    // `line` must appear in the trace and the texts in `absent` must not. This tells a failure to
    // build the linked reply from a failure to send it, which otherwise look alike to the manager.
    const struct {
        Value argument;
        Responder responder;
        Value answer;
        const char* line;
        std::vector<const char*> absent;
    } cases[] = {
        {getArgument(scoped), ca_get_rsp, noProblem, "CA GET: Fails to extract PROBLEM", {}},
        {getArgument(scoped),
         ca_get_rsp,
         serviceError(7),
         "CA GET: Fails to extract PARAMETER",
         {}},
        {setArgument(scoped, {}),
         ca_set_rsp,
         serviceError(8),
         "CA SET: Fails to extract PARAMETER",
         {}},
        {getArgument(scoped), ca_get_rsp, {}, "ca_get_rsp: no response to be sent", {}},
        {actionArgument(scoped, kPing),
         ca_action_rsp,
         noProblem,
         "CA ACTION: Fails to extract PROBLEM",
         {}},
        {actionArgument(scoped, kPing),
         ca_action_rsp,
         serviceError(15),
         "CA ACTION: Fails to extract MP_PARAMETER",
         {}},
        {actionArgument(scoped, kPing), ca_action_rsp, badError, withError, {sendFailed}},
        {actionArgument(scoped, kPing),
         ca_action_rsp,
         serviceError(10, badFailure),
         withFailure,
         {sendFailed, withError}},
        {actionArgument(scoped, kPing), ca_action_rsp, badFailure, withFailure, {sendFailed}},
        {actionArgument(scoped, kPing),
         ca_action_rsp,
         badResult,
         sendFailed,
         {withError, withFailure}},
        {deleteArgument(scoped),
         ca_delete_rsp,
         noProblem,
         "CA DELETE: Fails to extract MP_PROBLEM",
         {}},
        {deleteArgument(scoped),
         ca_delete_rsp,
         serviceError(10, badFailure),
         "CA DELETE: Fails to build LINKED_REPLY",
         {"mp_delete_rsp failed"}},
        {deleteArgument(scoped),
         ca_delete_rsp,
         badFailure,
         "ca_delete_rsp: mp_delete_rsp failed with error message:",
         {"Fails to build"}},
    };
    for (const auto& [argument, responder, answer, line, absent] : cases) {
        answerWith(responder, answer);
        // Empties the trace, so that lines from an earlier case or from setting up cannot satisfy
        // this one.
        takeTrace();
        const Answer reply = manager.call(argument);
        const std::string trace = takeTrace();
        // The line end is part of the match, so a message with further text after it does not
        // pass.
        EXPECT_THAT(trace, HasSubstr(std::string(line) + "\n")) << answer;
        // Whatever failed, the manager learns of it as a processing failure.
        if (answer) {
            // The check for an empty list comes first because back() needs an element. The case
            // with a null answer is left out, as it sends no reply for the object.
            EXPECT_TRUE(!reply.linked.empty() &&
                        reply.linked.back().is(XOM_ID(MP_C_PROCESSING_FAILURE)))
                << line;
        }
        for (const char* other : absent)
            EXPECT_THAT(trace, ::testing::Not(HasSubstr(other))) << line;
    }

    const struct {
        Responder responder;
        const char* line;
    } strays[] = {
        {ca_get_rsp, "ca_get_rsp: invalid invoke identifier provided"},
        {ca_action_rsp, "CA ACTION: invalid invoke identifier provided"},
        {ca_delete_rsp, "ca_delete_rsp: invalid invoke identifier provided"},
        {ca_create_rsp, "ca_create_rsp: invalid invoke identifier provided"},
    };
    for (const auto& [responder, line] : strays) {
        // No call was given this identifier. The functions still return success, and the trace
        // alone tells of the mistake.
        EXPECT_EQ(responder(&context, nullptr, 12345), OM_SUCCESS);
        EXPECT_EQ(takeTrace(), std::string(line) + "\n");
    }
}

TEST_F(OwnMethod, FailedSendOfItsOwnEndsTheObjectAsAnAnswerWould) {
    method = deferred();
    const OM_sint32 request = start(getArgument(scoped));
    const OM_sint32 handle = pending.at(0).invokeId;
    // With a non-null second argument the call succeeds but the handle stays live. The same call
    // with null, below, ends it.
    EXPECT_EQ(ca_dealWithXmpError(&context, this, handle, MP_E_BAD_RESPONSE), 0u);
    OM_boolean found = OM_FALSE;
    ca_checkInvokeId(&context, handle, &found);
    EXPECT_TRUE(found);
    EXPECT_EQ(ca_dealWithXmpError(&context, nullptr, handle, MP_E_BAD_RESPONSE), 0u);
    ca_checkInvokeId(&context, handle, &found);
    EXPECT_FALSE(found);
    // No response function was called for the object, yet the request is complete, because ending
    // the handle settled its last open object.
    EXPECT_TRUE(manager.await(request).ok());
    // Without a context there is nothing to look the handle up in, and the call reports 2.
    EXPECT_EQ(ca_dealWithXmpError(nullptr, nullptr, handle, MP_E_BAD_RESPONSE), 2u);
}

// The class and instance that the runtime adds to an application's answer are objects, which
// the application may read once the answer is sent.
TEST_F(OwnMethod, AnswerKeepsWhatIsAddedToItReadable) {
    ASSERT_EQ(ca_addMocAndMoi(&context, OM_TRUE), 0u);
    Value kept;
    method = [&](const Call& call) {
        // The handle keeps the answer alive past the response call, so that it can be read again
        // below. The object starts without class or instance.
        const xom::Handle answer = make(object(XOM_ID(MP_C_CMIS_GET_RESULT)));
        code = ca_get_rsp(&context, answer.get(), call.invokeId);
        kept = valueOf(answer.get());
        return OM_SUCCESS;
    };
    // The additions must be made both for a single response and for a linked reply.
    for (const Selection& selection : {single, scoped}) {
        const Answer answer = manager.get(selection);
        ASSERT_TRUE(answer.ok());
        EXPECT_EQ(kept[MP_MANAGED_OBJECT_CLASS], classId(kOwn));
        EXPECT_EQ(kept[MP_MANAGED_OBJECT_INSTANCE], path("b/o"));
    }
}

TEST_F(OwnMethod, AnswerOfTheWrongClassIsAProcessingFailure) {
    // A set result is the wrong class for a get as well as for a create, so one object serves both
    // halves of the test.
    const Value wrong = object(XOM_ID(MP_C_CMIS_SET_RESULT));
    answerWith(ca_get_rsp, wrong);
    // For the base object alone the failure is the response itself. In the scoped get below it is
    // a linked reply, and the response function reports 2 to the application.
    EXPECT_EQ(manager.get(single).error, MP_E_PROCESSING_FAILURE);
    EXPECT_EQ(code, 2u);
    EXPECT_TRUE(manager.get(scoped).linked.at(0).is(XOM_ID(MP_C_PROCESSING_FAILURE)));
    answerWith(ca_create_rsp, wrong);
    EXPECT_EQ(manager.create({kOwn}).error, MP_E_PROCESSING_FAILURE);
}

TEST_F(OwnMethod, FailureAfterTheAnswerIsNotAnsweredAgain) {
    context.trace = CA_L_RESPONSE;
    // Calls both functions, so that a get and a create each find the one that answers them, and
    // then declines although the answer is out.
    method = [&](const Call& call) {
        ca_get_rsp(&context, nullptr, call.invokeId);
        ca_create_rsp(&context, nullptr, call.invokeId);
        return OM_FUNCTION_DECLINED;
    };
    EXPECT_TRUE(manager.get(single).ok());
    EXPECT_TRUE(manager.create({kOwn}).ok());
    EXPECT_THAT(takeTrace(), ::testing::Not(HasSubstr("message to send out\n")));
    // In a scoped get the object's answer is not the final response, so the declined status can
    // still end the request with an error.
    EXPECT_EQ(manager.get(scoped).error, MP_E_PROCESSING_FAILURE);
    // The hook never calls ca_delete_rsp, so the delete is still unanswered when it declines, and
    // that status becomes the error.
    EXPECT_EQ(manager.remove(single).error, MP_E_PROCESSING_FAILURE);
}

TEST_F(OwnMethod, FilterThatTheClassCannotEvaluateFailsTheObject) {
    EXPECT_EQ(manager.get({kOwn, path("b/o"), {}, allOf({})}).error, MP_E_PROCESSING_FAILURE);
    // With no get callback the same filter lets the delete succeed, but `received` stays false: no
    // callback of the object was entered.
    own.get = nullptr;
    EXPECT_TRUE(manager.remove({kOwn, path("b/o"), {}, allOf({})}).ok());
    EXPECT_TRUE(manager.get(single).ok());
    EXPECT_FALSE(received);
}

TEST_F(OwnMethod, CreateIsCheckedFirstAndMayAnswerLater) {
    // `method` is not set yet, so these creations must be refused before the create callback. They
    // cover an unknown reference object, an unknown superior, a name already taken and names whose
    // parent does not exist.
    const std::pair<Creation, OM_integer> cases[] = {
        {{kOwn, path("b/n"), {}, path("b")}, MP_E_NO_SUCH_REFERENCE_OBJECT},
        {{kOwn, {}, path("c")}, MP_E_NO_SUCH_OBJECT_INSTANCE},
        {{kOwn, path("b/o")}, MP_E_DUPLICATE_MANAGED_OBJECT_INSTANCE},
        {{kOwn, path("c/n")}, MP_E_NO_SUCH_OBJECT_INSTANCE},
        {{kOwn, path("n")}, MP_E_NO_SUCH_OBJECT_INSTANCE},
    };
    for (const auto& [creation, error] : cases)
        EXPECT_EQ(manager.create(creation).error, error) << createArgument(creation);

    method = deferred();
    const OM_sint32 request = start(createArgument({kOwn, path("b/n")}));
    OM_boolean found = OM_FALSE;
    // A create's identifier is looked up with its own check function, not the one that the other
    // tests use for gets.
    ca_checkCreateInvokeId(&context, pending.at(0).invokeId, &found);
    EXPECT_TRUE(found);
    // The problem inside the service error reaches the manager as the error of the create, even
    // though the callback returned long before.
    ca_create_rsp(&context, make(serviceError(MP_E_ACCESS_DENIED)).get(), pending[0].invokeId);
    EXPECT_EQ(manager.await(request).error, MP_E_ACCESS_DENIED);
}

} // namespace
} // namespace test
