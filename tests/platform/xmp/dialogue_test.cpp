// Two processes go through the script over TCP, and tshark reads what passed between them.
#include "tests/platform/xmp/script.h"
#include "tests/support/loopback.h"
#include "tests/support/manager/station.h"
#include "tests/support/manager/tshark.h"

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace test;

namespace {

// Bounds each wait for the other process. If nothing arrives in that time, value() throws and the
// test fails where it would otherwise hang.
constexpr OM_sint32 kPatience = 60'000;

// The agent's side, run in the child process. It takes the steps in the order of the script, as
// the manager does, so both have to go through the same list.
void perform(int portPipe) {
    Station agent(agentAddress("127.0.0.1:0"));
    const std::string network = agent.address()[MP_N_ADDRESSES].octets;
    // Port 0 lets the system choose a free port, so the real number has to be taken from the
    // address that the station reports, behind the colon.
    const int port = std::stoi(network.substr(network.find(':') + 1));
    // Sent only once the station exists, so the other process cannot call before there is an
    // address to call.
    ASSERT_EQ(write(portPipe, &port, sizeof port), ssize_t{sizeof port});
    for (const Step& step : script()) {
        const Received indication = agent.receive(kPatience).value();
        if (indication.primitive != MP_CANCEL_GET_IND) {
            EXPECT_EQ(indication.object, step.argument);
        }
        EXPECT_EQ(indication.mode, step.mode);
        // Linked replies go out before the answer, which completes the operation.
        for (const Value& reply : step.linked)
            EXPECT_EQ(agent.respond(indication, reply), MP_SUCCESS);
        // The agent answers non-confirmed operations too, and expects to be told that there is
        // nothing to answer.
        EXPECT_EQ(agent.respond(indication, step.answer),
                  step.mode == MP_T_CONFIRMED ? MP_SUCCESS : MP_E_NO_SUCH_OPERATION);
    }
}

// The agent ends first, and so it is the one to release the association.
void invoke(int port, pid_t agent) {
    Station manager;
    const Value there = agentAddress("localhost:" + std::to_string(port));
    for (const Step& step : script()) {
        OM_sint32 invokeId = 0;
        ASSERT_EQ(manager.request(there, step.argument, step.mode, invokeId), MP_SUCCESS);
        // Nothing comes back for such a request, so waiting would use up the whole patience.
        if (step.mode == MP_T_NON_CONFIRMED)
            continue;
        for (const Value& reply : step.linked) {
            const Received partial = manager.receive(kPatience).value();
            EXPECT_EQ(partial.kind, MP_PARTIAL);
            EXPECT_EQ(partial.object, reply);
        }
        const Received last = manager.receive(kPatience).value();
        EXPECT_EQ(last.kind, MP_COMPLETED);
        EXPECT_EQ(last.invokeId, invokeId);
        // An answer that holds a problem is a service error, and the status has to say so as well
        // as the object.
        EXPECT_EQ(last.status, step.answer[MP_PROBLEM] ? MP_E_SERVICE_ERROR : MP_SUCCESS);
        EXPECT_EQ(last.object, step.answer);
    }
    int status = -1;
    // A blocking wait would stop the manager from handling the release while the agent still needs
    // its response. If waitpid fails, the loop ends with status still -1, and the check below
    // reports it.
    while (waitpid(agent, &status, WNOHANG) == 0)
        manager.receive(5);
    EXPECT_EQ(status, 0);
}

std::unique_ptr<Recorder> recordDialogue() {
    int portPipe[2];
    EXPECT_EQ(pipe(portPipe), 0);
    // Output still buffered at the fork would exist in both processes and be printed twice.
    std::fflush(nullptr);
    const pid_t agent = fork();
    if (agent == 0) {
        // Neither an exception nor a return may carry the child back into the test runner, where
        // it would go on with the remaining tests. Its failures reach the parent as the exit
        // status.
        EXPECT_NO_THROW(perform(portPipe[1]));
        std::exit(testing::Test::HasFailure());
    }
    // With its own copy of the writing end closed, the parent's read ends if the child dies before
    // it has written the port.
    close(portPipe[1]);
    int port = 0;
    EXPECT_EQ(read(portPipe[0], &port, sizeof port), ssize_t{sizeof port});
    close(portPipe[0]);
    auto recorder = std::make_unique<Recorder>(port);
    invoke(recorder->port().number(), agent);
    return recorder;
}

TEST(Dialogue, ObjectsArriveEqualAndTsharkUnderstandsThem) {
    const auto recorder = recordDialogue();

    // xargs joins the lines into one, separated by single blanks and ended by a newline, so the
    // whole sequence can be compared as one text.
    const std::string summary =
        recorder->tshark("-Y 'cmip || acse' -T fields -e _ws.col.Info | xargs");
    EXPECT_THAT(
        summary,
        testing::StartsWith(
            "CMIP-A-ASSOCIATE CMIP-A-ASSOCIATE Invoke m_Get ReturnResult m_Get "
            "Invoke m_Set_Confirmed ReturnResult m_Set_Confirmed "
            "Invoke m_Action_Confirmed ReturnResult m_Action_Confirmed "
            "Invoke m_Create ReturnResult m_Create Invoke m_Delete ReturnResult m_Delete "
            "Invoke m_EventReport_Confirmed ReturnResult m_EventReport_Confirmed "
            "Invoke m_Set Invoke m_Action Invoke m_EventReport Invoke m_CancelGet ReturnResult "
            "Invoke m_Get Invoke m_Linked_Reply Invoke m_Linked_Reply Invoke m_Linked_Reply "
            "ReturnResult Invoke"));
    EXPECT_THAT(summary, testing::EndsWith("Release-Request (normal) Release-Response (normal)\n"));
    std::size_t position = 0;
    for (const std::string error :
         {"noSuchObjectClass",     "noSuchObjectInstance",  "accessDenied",
          "syncNotSupported",      "invalidFilter",         "noSuchAttribute",
          "invalidAttributeValue", "getListError",          "setListError",
          "noSuchAction",          "processingFailure",     "duplicateManagedObjectInstance",
          "noSuchReferenceObject", "noSuchEventType",       "noSuchArgument",
          "invalidArgumentValue",  "invalidScope",          "invalidObjectInstance",
          "missingAttributeValue", "classInstanceConflict", "complexityLimitation",
          "mistypedOperation",     "noSuchInvokeId",        "operationCancelled"}) {
        // Each search starts where the last one matched, so the errors must come in this order.
        // The blank behind the name keeps it from matching the beginning of a longer one.
        position = summary.find("ReturnError " + error + ' ', position);
        ASSERT_NE(position, std::string::npos) << error;
    }

    const std::string details = recorder->tshark("-O acse,cmip");
    for (const char* field :
         {"aSO-context-name: 2.9.0.0.2", "globalForm: 1.3.6.1.4.1.32473.1", "individualLevels: 3",
          "baseToNthLevel: 2", "wholeSubtree (2)", "synchronization: atomic", "not: or (10)",
          "finalString (2)", "nonNullSetIntersection (7)", "modifyOperator: setToDefault",
          "superiorObjectInstance: distinguishedName", "referenceObjectInstance: localDist",
          "nonSpecificForm: 78", "eventTime: Jan  2, 2026 03:04:05", "errorStatus: noSuchAttribute",
          "errorStatus: invalidOperator"})
        EXPECT_THAT(details, testing::HasSubstr(field));

    // The filter selects malformed frames, so empty output means that tshark found none. It is
    // quoted because the arguments go through a shell.
    EXPECT_EQ(recorder->tshark("-Y " + shellWord(malformedFrames())), "");
}

} // namespace
