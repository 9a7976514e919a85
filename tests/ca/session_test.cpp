// Start-up, the receive loop, and what they trace.
#include "tests/ca/agent.h"
#include "tests/support/sends.h"

#include <poll.h>

namespace test {
namespace {

using Session = Agent;
using ::testing::MatchesRegex;

// The list of receivers is copied together with its terminator, so the check covers order and end
// alike: efd, then log, then null. A third receiver would fail it.
TEST_F(Session, StartUpEncodesIdentifiersAndListsTheReceivers) {
    EXPECT_EQ(valueOf(id.id->priv), oid(kId));
    EXPECT_EQ(count.id->priv.type, OM_type{MP_LOCAL_FORM});
    EXPECT_EQ(valueOf(*own.classObject), classId(kOwn));
    ca_class_t* const* receivers = ca_getEfdLogClasses(&context);
    EXPECT_THAT(std::vector(receivers, receivers + 3), ElementsAre(&efd, &log, nullptr));
}

TEST_F(Session, StartUpFailsOnATakenAddressOrABadIdentifier) {
    static ca_class_t broken{};
    static ca_class_t* list[] = {&broken, nullptr};
    broken.oid = "1.x";
    // Both addresses make ca_init return 2, so the code alone cannot tell the two failures apart;
    // the session pointer does. At the agent's own address the context still holds the session it
    // was given. At the free one the pointer has changed by the time "1.x" is refused.
    for (const Value& where : {agentAddress(), address("free")}) {
        Public session(sessionAt(where));
        ca_context_t second{};
        second.wks = context.wks;
        second.session = session.object();
        EXPECT_EQ(ca_init(list, &second), 2u);
        EXPECT_EQ(second.session == session.object(), where == agentAddress());
        om_delete(second.session);
        om_delete(second.mpContext);
    }
}

// The read is deferred, so the get is still waiting when its session is unbound. The next
// ca_callback returns 2, the manager's request ends with a communications problem, and the late
// answer returns 2 as well. The hook is put back before the last get, which would otherwise be
// deferred too.
TEST_F(Session, LostSessionIsBoundAgainWithoutItsRequests) {
    add("s", "", &slow);
    const Hook read = std::exchange(onRead, deferred());
    const OM_sint32 lost = start(getArgument({kSlow, path("s")}));
    mp_unbind(context.session);
    EXPECT_EQ(ca_callback(&context), 2u);
    EXPECT_EQ(manager.await(lost).status, MP_E_COMMUNICATIONS_PROBLEM);
    EXPECT_EQ(read(pending.at(0)), 2u);
    onRead = read;
    EXPECT_TRUE(manager.get({kSlow, path("s")}).ok());
}

TEST_F(Session, AManagerThatHasGoneIsReportedOncePerRequest) {
    add("b");
    for (const char* step : {"x", "y", "z"})
        add(step, "b", &slow);
    const Hook read = std::exchange(onRead, deferred());
    {
        // The station lives only in this block, so it has gone before the first answer is tried.
        // Receive and callback take turns so that both ends make progress on one thread. The loop
        // ends once a read is pending, or after 1000 rounds.
        Station leaving;
        OM_sint32 invokeId = 0;
        leaving.request(agentAddress(), getArgument({kBox, path("b"), firstLevelOnly()}),
                        MP_T_CONFIRMED, invokeId);
        for (int round = 0; round < 1000 && pending.empty(); ++round) {
            leaving.receive(0);
            ca_callback(&context);
        }
    }
    manager.settle();
    ::testing::internal::CaptureStdout();
    // Three answers are given, one for each first-level instance, but they belong to one request
    // and so print one line. The three frees are recorded only after the third read.
    for (const Call& call : pending)
        read(call);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_THAT(takeCalls(), ElementsAre("read", "read", "read", "free", "free", "free"));
}

// A send that is refused still returns 0; the reason shows only in the trace, which is why
// CA_L_CALLBACK is set first. A null context is different and returns 2.
TEST_F(Session, ExportedSendsAndRecoveryWorkAsTheLoopDoes) {
    context.trace = CA_L_CALLBACK;
    EXPECT_EQ(ca_sendRsp(&context, MP_EVENT_REPORT_IND, MP_T_CONFIRMED, 1, nullptr), 0u);
    EXPECT_EQ(ca_sendRsp(&context, 99, MP_T_CONFIRMED, 1, nullptr), 0u);
    EXPECT_EQ(ca_ServiceError(&context, MP_E_PROCESSING_FAILURE, nullptr, 1, MP_GET_IND,
                              MP_T_NON_CONFIRMED),
              0u);
    EXPECT_EQ(ca_ServiceError(&context, MP_E_PROCESSING_FAILURE, nullptr, 12345, MP_GET_IND,
                              MP_T_CONFIRMED),
              0u);
    EXPECT_THAT(takeTrace(), MatchesRegex("CA SEND OUT: Strange as should send an event\n"
                                          "CA SEND OUT: Not recognised primitive !!\n"
                                          "CA SEND OUT: Service error for non confirmed oper\n"
                                          "CA SEND OUT: error message when sending response:\n"
                                          ".+\n"));
    EXPECT_EQ(ca_sendRsp(nullptr, MP_GET_IND, MP_T_CONFIRMED, 1, nullptr), 2u);

    EXPECT_EQ(ca_ReceivedError(&context, MP_INSUFFICIENT_RESOURCES), 0u);
    EXPECT_EQ(ca_ReceivedError(&context, MP_INVALID_SESSION), 0u);
    EXPECT_THAT(takeTrace(), MatchesRegex("ca_ReceivedError: the error to process is:\n"
                                          "ca_ReceivedError: Insufficient resources\n"
                                          "ca_ReceivedError: the error to process is:\n"
                                          "ca_ReceivedError: Invalid session: .*\n"));
    // A get that succeeds here shows that the agent still serves its manager after it has
    // processed an invalid session.
    add("b");
    EXPECT_TRUE(manager.get({kBox, path("b")}).ok());

    EXPECT_EQ(ca_processEventReportCnf(&context, 12345, MP_SUCCESS, nullptr), 0u);
    EXPECT_THAT(takeTrace(), HasSubstr("CORE AGENT: No context associated to the event\n"));
    // The cell's address is kept to show that a second ca_metaInitMethod reuses it. The receivers
    // are read again for a like reason: a repeat must not append efd and log once more.
    OM_private_object* const cell = own.classObject;
    EXPECT_EQ(ca_metaInitMethod(&context), 0u);
    EXPECT_EQ(own.classObject, cell);
    ca_class_t* const* receivers = ca_getEfdLogClasses(&context);
    EXPECT_EQ(std::vector(receivers, receivers + 3),
              (std::vector<ca_class_t*>{&efd, &log, nullptr}));
    EXPECT_EQ(ca_metaFindDescForClass(classes.data(), *own.classObject), &own);
    // The search runs forward from the entry it is given. Started one place later, it misses own,
    // which stands first in classes.
    EXPECT_EQ(ca_metaFindDescForClass(&classes[1], *own.classObject), nullptr);
    OM_boolean has = OM_FALSE;
    EXPECT_EQ(ca_metaIsMethodFor(MP_GET_IND, thing("b").caRef, &has), 0u);
    EXPECT_TRUE(has);
    // The variable is still true from the call before, so this call has to write false itself.
    ca_metaIsMethodFor(MP_EVENT_REPORT_IND, thing("b").caRef, &has);
    EXPECT_FALSE(has);
    EXPECT_EQ(ca_metaGetMethodFor(MP_SET_IND, thing("b").caRef),
              reinterpret_cast<void (*)(void)>(box.set));
    EXPECT_EQ(ca_metaGetMethodFor(MP_SET_IND, nullptr), nullptr);
}

TEST_F(Session, DescriptorTellsWhenThereIsWork) {
    // poll ignores a negative descriptor, so if -1 were left in place the second poll would time
    // out and return 0 instead of 1. The first poll does not wait; the second allows 10 seconds
    // for the request to arrive.
    pollfd waiting{-1, POLLIN, 0};
    EXPECT_EQ(ca_xom_getSessionFd(context.session, &waiting.fd), 0u);
    EXPECT_EQ(poll(&waiting, 1, 0), 0);
    manager.send(getArgument({kBox, path("b")}));
    EXPECT_EQ(poll(&waiting, 1, 10'000), 1);
}

// The pass takes every request that has come, and its manager has the answers in one write: the
// linked replies of a scoped get among them, and the empty response that closes them.
TEST_F(Session, RequestsThatCameTogetherAreAnsweredInOnePassAndOneWrite) {
    add("b");
    for (const char* each : {"x", "y", "z"})
        add(each, "b");
    ASSERT_TRUE(manager.get({kBox, path("b")}).ok()); // The association is made.
    // Braced initialisers are evaluated from left to right, so the scoped get is sent between the
    // two plain ones.
    const OM_sint32 sent[] = {manager.send(getArgument({kBox, path("b/x")})),
                              manager.send(getArgument({kBox, path("b"), firstLevelOnly()})),
                              manager.send(getArgument({kBox, path("b/y")}))};
    // Counted after the requests have gone out, so that the difference covers the single pass
    // alone.
    const std::size_t before = sendsSoFar();
    EXPECT_EQ(ca_callback(&context), 0u);
    EXPECT_EQ(sendsSoFar(), before + 1);
    // Only the middle request has a scope. Its first level is x, y and z, which makes three linked
    // replies, and none for b itself.
    const std::size_t linked[] = {0, 3, 0};
    for (int i = 0; i < 3; ++i) {
        const Answer answer = manager.await(sent[i]);
        EXPECT_TRUE(answer.ok()) << answer;
        EXPECT_EQ(answer.linked.size(), linked[i]);
    }
}

TEST_F(Session, TracesFollowTheirBits) {
    add("b");
    const auto traceOfAGet = [&](OM_uint32 bits) {
        // Earlier traffic is settled before the bits are switched on, and they are off again
        // before the text is taken, so the trace covers one get. Idle lines are cut out because
        // their number depends on timing.
        manager.settle();
        context.trace = bits;
        manager.get({kBox, path("b"), wholeSubtree()});
        context.trace = CA_L_NO_TRACE;
        std::string trace = takeTrace();
        const std::string idle = "CA: No message received for 0 sec\n";
        while (trace.find(idle) != std::string::npos)
            trace.erase(trace.find(idle), idle.size());
        return trace;
    };
    EXPECT_EQ(traceOfAGet(CA_L_NO_TRACE), "");
    // b has no subordinates, so the scoped get gives one line that names its class and one for the
    // closing response, which names none.
    EXPECT_EQ(traceOfAGet(CA_L_INDICATION | CA_L_RESPONSE),
              "CA GET: incoming indication received\n"
              "CA GET: message to send out for class box\n"
              "CA GET: message to send out\n");
    EXPECT_EQ(traceOfAGet(CA_L_GOM_IN | CA_L_GOM_OUT),
              "GOM GET: message received for class box\n"
              "GOM GET: message received for class box\n"
              "GOM GET: message to send out for class box\n");
    EXPECT_EQ(traceOfAGet(CA_L_OPERATIONS),
              "CA: Examin internal operations\n"
              "===============LIST OF OPERATION CONTEXTS==============\n\n"
              "No more operation to be processed\n\n"
              "===========END LIST OF OPERATION CONTEXTS==============\n");
}

TEST_F(Session, DumpsShowWaitingOperationsAndTheTree) {
    add("b");
    add("s", "b", &slow);
    add("t", "b");
    // The read has to wait until the end of the test, since both dumps rely on it: the operation
    // list shows its context, and the tree shows s with NBREF 1.
    const Hook read = std::exchange(onRead, deferred());
    start(getArgument({kSlow, path("b/s")}));
    ca_examinOperCtx(&context);
    EXPECT_THAT(takeTrace(),
                MatchesRegex(".*\nMAIN OPERATION CONTEXT: [0-9a-f]+ TYPE: Get  NO LINKED REPLY \n"
                             "INVOKE ID: [0-9]+  WITH NO FILTER \n"
                             "INVOKE ID: [0-9]+  NOT CANCELLED  NO INTERNAL ERROR \n"
                             "RSPs SENT: 0 CONTEXT: [0-9a-f]+ NB SUB OP: 1 \n"
                             "\tATOM: [0-9a-f]+  PREV: 0  NEXT: 0  OPER: [0-9a-f]+  "
                             "WITH NO FILTER\n \nNo more.*"));
    ca_examinOperCtx(&context);
    const std::string all = takeTrace();
    const std::size_t start = all.find("MAIN"), end = all.find("\nNo more");
    // "MAIN OPERATION CONTEXT: " is 24 characters long, so the address starts right after it;
    // stoul reads the hexadecimal digits and stops at the space. With this address one operation
    // can be dumped alone, and its text must equal its part of the full list.
    const auto operation = reinterpret_cast<void*>(std::stoul(all.substr(start + 24), nullptr, 16));
    EXPECT_EQ(ca_examinOneOperCtx(operation, context.traceFile), 0u);
    EXPECT_EQ(takeTrace(), all.substr(start, end - start));
    EXPECT_EQ(ca_examinOneOperCtx(this, context.traceFile), 2u);
    // NBRDN is the number of RDNs in a node's name: 0 for the root, 1 for b, 2 for t and s.
    // Siblings are printed newest first, so t comes before s.
    ca_examinTree(&context);
    EXPECT_THAT(takeTrace(),
                MatchesRegex("NODE [0-9a-f]+  PARENT: 0  NBRDN: 0  NBREF: 0\n"
                             "CLASS: ROOT     RDN: ROOT\n\n"
                             "NODE.*NBRDN: 1  NBREF: 0\nCLASS:\n.*1\\.3\\.9\\.1.*\n\nDN:\n.*"
                             "NBRDN: 2  NBREF: 0\n.*NBRDN: 2  NBREF: 1\n.*1\\.3\\.9\\.2.*"));
    ca_examinTreeFrom(&context, thing("t").caRef);
    EXPECT_THAT(takeTrace(), ::testing::Not(HasSubstr("NBREF: 1")));
    ca_examinTreeFrom(&context, this);
    EXPECT_THAT(takeTrace(), MatchesRegex("Element [0-9a-f]+ not in MIT\n"));
    OMPexamin(context.session, 2, 0);
    EXPECT_EQ(takeTrace(), "");
    // The text is printed as it stands and not used as a format: %d comes out as %d.
    _ca_OMPexamin("%d\n");
    EXPECT_EQ(takeTrace(), "%d\n");
    read(pending.at(0));
}

} // namespace
} // namespace test
