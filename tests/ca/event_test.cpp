/*
 * Checks how notifications are offered to receivers in the tree, how event reports travel to a
 * manager and back as confirmations, and how long an event context lives. A context refers to an
 * instance in the tree, so the tests print the tree into the trace and look for a count of one to
 * see whether a context is still held. Whether a context may be freed is judged by the return code
 * together with the text printed on stdout.
 */
#include "tests/ca/agent.h"

namespace test {
namespace {

// Printed along with a return code of 2 when the pointer given is not a context that is still
// alive.
constexpr char kStrange[] = "ca_freeEventCtx: something strange happened\n";

// What freeing gave, and what it printed on stdout.
struct Freed {
    OM_return_code code;
    std::string printed;
    bool operator==(const Freed&) const = default;
};

// Captures stdout around this one call, so that the text belongs to it alone. googletest allows
// one capture at a time, so a test must not hold another while it calls this.
Freed freeEventCtx(void* eventCtx) {
    ::testing::internal::CaptureStdout();
    const OM_return_code code = ca_freeEventCtx(eventCtx);
    return {code, ::testing::internal::GetCapturedStdout()};
}

// The log is added before the two efd objects, so the order in which receivers are offered a
// notification can be told apart from the order of creation.
class Events : public Agent {
public:
    Events() {
        add("b");
        add("log", "b", &log);
        add("older", "b", &efd);
        add("newer", "b", &efd);
    }

    OM_return_code notify(void* usrRef) {
        OM_descriptor type = xom::kEnd, info = xom::kEnd;
        return ca_notifyUsrRef(&context, &type, &info, usrRef);
    }

    // Sends the event from older to the given address. The mode goes both into the context object
    // and into the call, and out receives the value that the confirmation later brings back.
    OM_return_code report(OM_uint mode, const Value& to = managerAddress()) {
        const xom::Handle how = make(object(
            XOM_ID(MP_C_CONTEXT), {{MP_MODE, enumerated(mode)}, {MP_RESPONDER_ADDRESS, to}}));
        return ca_eventReqUsrRef(&context, how.get(), mode, Public(event).object(), &thing("older"),
                                 &out);
    }

    // Takes the trace away as it looks, so a test that wants to check earlier trace text has to do
    // so first.
    bool holdsAReference() {
        ca_examinTree(&context);
        return takeTrace().find("NBREF: 1") != std::string::npos;
    }

    const Value event = eventReportArgument({kBox, path("b")}, "1.3.5.1", integer(1));
    intptr_t out = 0;
};

TEST_F(Events, AreOfferedClassByClassOldestFirst) {
    // Declining does not keep the other receivers from being offered the notification.
    onOffer = [](const Call&) { return OM_FUNCTION_DECLINED; };
    EXPECT_EQ(notify(&thing("b")), 0u);
    EXPECT_THAT(takeCalls(), ElementsAre("older from b", "newer from b", "log from b"));

    EXPECT_EQ(notify(this), 2u);
    EXPECT_EQ(notify(nullptr), 2u);
    EXPECT_EQ(ca_notifyCaRef(&context, nullptr, nullptr, this), 2u);
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(Events, HookMayDeleteTheSourceAndOtherReceivers) {
    // The first receiver, older, deletes newer, which is both the source and the next receiver.
    // newer is then skipped, and the log is offered the event without a source.
    onOffer = [&](const Call&) {
        return exists("newer") ? removeWithSubordinates(thing("newer").caRef) : OM_SUCCESS;
    };
    EXPECT_EQ(ca_notifyCaRef(&context, nullptr, nullptr, thing("newer").caRef), 0u);
    EXPECT_THAT(takeCalls(), ElementsAre("older from newer", "log from nobody"));
}

TEST_F(Events, UnconfirmedReportIsSentAndForgotten) {
    EXPECT_EQ(report(MP_T_NON_CONFIRMED), 0u);
    EXPECT_FALSE(holdsAReference());
    const Received received = manager.awaitEvent();
    EXPECT_EQ(received.mode, MP_T_NON_CONFIRMED);
    EXPECT_EQ(received.object, event);
}

TEST_F(Events, ConfirmationReachesTheClassOnce) {
    EXPECT_EQ(report(MP_T_CONFIRMED), 0u);
    EXPECT_TRUE(holdsAReference());
    EXPECT_EQ(manager.takeEvents().size(), 1u);
    EXPECT_THAT(takeCalls(), ElementsAre("older confirmed 0 " + std::to_string(out)));
    EXPECT_FALSE(holdsAReference());

    // Deleting b takes older with it, so the confirmation that comes afterwards has no instance
    // left and the hook is not called.
    EXPECT_EQ(report(MP_T_CONFIRMED), 0u);
    removeWithSubordinates(thing("b").caRef);
    EXPECT_EQ(manager.takeEvents().size(), 1u);
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(Events, ReportToNobodyLeavesNoContext) {
    context.trace = CA_L_CALLBACK;
    EXPECT_EQ(report(MP_T_CONFIRMED, address("nobody")), 2u);
    EXPECT_THAT(takeTrace(), HasSubstr("CORE AGENT: destination address is may be invalid.\n"));
    EXPECT_FALSE(holdsAReference());
    EXPECT_EQ(report(MP_T_NON_CONFIRMED, address("nobody")), 2u);
}

TEST_F(Events, ContextHoldsItsInstanceUntilItIsFreedOnce) {
    // Starts as something other than null, to show that a failed creation clears it.
    void* made = this;
    EXPECT_EQ(ca_createEventCtx(nullptr, thing("older").caRef, &made), 2u);
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(ca_createEventCtx(&context, thing("older").caRef, nullptr), 2u);
    ASSERT_EQ(ca_createEventCtx(&context, thing("older").caRef, &made), 0u);
    EXPECT_TRUE(holdsAReference());

    // The rows run in order: the same context is freed once and then refused, null is accepted
    // quietly, and a pointer that never was a context is refused.
    const struct {
        void* eventCtx;
        Freed freed;
    } frees[] = {{made, {0, ""}}, {made, {2, kStrange}}, {nullptr, {0, ""}}, {this, {2, kStrange}}};
    for (const auto& each : frees)
        EXPECT_EQ(freeEventCtx(each.eventCtx), each.freed);
    EXPECT_FALSE(holdsAReference());

    ASSERT_EQ(ca_createEventCtx(&context, nullptr, &made), 0u);
    EXPECT_EQ(freeEventCtx(made), (Freed{0, ""}));
}

TEST_F(Events, DeletedInstanceWaitsForItsContext) {
    void* const caRef = thing("newer").caRef;
    void* made = nullptr;
    ASSERT_EQ(ca_createEventCtx(&context, caRef, &made), 0u);
    ASSERT_EQ(removeWithSubordinates(caRef), 0u);
    // The deleted record is looked at through its caRef, which stays usable here because the
    // context still refers to it.
    ca_examinRecTree(&context, context.traceFile, caRef);
    EXPECT_THAT(takeTrace(), HasSubstr("NBRDN: 2  NBREF: 1\n"));
    EXPECT_EQ(freeEventCtx(made), (Freed{0, ""}));
    EXPECT_EQ(freeEventCtx(made), (Freed{2, kStrange}));
}

TEST_F(Events, ContextOfAConfirmationIsFreedAfterItsHook) {
    Freed inHook;
    // The runtime frees this context itself once the hook returns, so the hook's own attempt is
    // refused, as is the one made later through out.
    onConfirm = [&](void* eventContext) { inHook = freeEventCtx(eventContext); };
    EXPECT_EQ(report(MP_T_CONFIRMED), 0u);
    EXPECT_EQ(manager.takeEvents().size(), 1u);
    EXPECT_THAT(takeCalls(), ElementsAre("older confirmed 0 " + std::to_string(out)));
    EXPECT_EQ(inHook, (Freed{2, kStrange}));
    EXPECT_FALSE(holdsAReference());
    EXPECT_EQ(freeEventCtx(reinterpret_cast<void*>(out)), (Freed{2, kStrange}));
}

} // namespace
} // namespace test
