// A manager for tests, over the real stack. The agent is another process, or runs in `pump`:
//
//   PrivateAddresses addresses;
//   Manager manager({.pump = [&] { ca_callback(&context); }}); // The context's timeout is 0.
//   const Answer answer = manager.get({kShelf, shelf, wholeSubtree(), present(kLabel)});
//   EXPECT_EQ(attributeOf(answer.linked.at(0), kLabel), graphic("top"));
#pragma once

#include "tests/support/manager/cmis.h"
#include "tests/support/manager/station.h"

#include <deque>
#include <functional>
#include <map>

namespace test {

inline constexpr OM_integer kNoError = -1;

// All that has come for one request.
struct Answer {
    bool complete = false;
    MP_status status = MP_SUCCESS;
    OM_integer error = kNoError;    // The MP_E_ number of a CMIS error.
    Value result = {};              // Or the error's parameter; absent when there is none.
    std::vector<Value> linked = {}; // What each linked reply holds; its class tells its kind.

    bool ok() const { return complete && status == MP_SUCCESS; }
};

std::ostream& operator<<(std::ostream& stream, const Answer& answer);

class Manager {
public:
    struct Options {
        Value agent = agentAddress();
        Value own = managerAddress(); // Absent for a manager that takes no event reports.
        std::function<void()> pump = {};
        bool confirmsEvents = true; // Else the test does, with station().respond.
    };

    Manager();
    explicit Manager(Options options);

    Station& station() { return station_; }

    // Whether the agent listens within the time; for one that has just been started.
    bool awaitAgent();

    // These wait for the whole answer, and throw when it does not come.
    Answer call(const Value& argument) { return await(send(argument)); }
    Answer get(const Selection& selection, const std::vector<std::string>& ids = {});
    Answer set(const Selection& selection, const std::vector<Value>& modifications);
    Answer action(const Selection& selection, const std::string& type, const Value& info = {});
    Answer create(const Creation& creation);
    Answer remove(const Selection& selection);
    Answer cancelGet(OM_sint32 invokeId);

    // Returns the invoke identifier at once; throws when the stack refuses.
    OM_sint32 send(const Value& argument, OM_sint mode = MP_T_CONFIRMED);
    Answer await(OM_sint32 invokeId);

    // What has come so far, without waiting.
    const Answer& answerSoFar(OM_sint32 invokeId) { return answers_[invokeId]; }

    // Runs until the condition holds; false when it has not within the time.
    bool runUntil(const std::function<bool()>& condition);

    // Runs the pump until all that either side has sent so far has arrived and nothing more
    // happens. For an agent in another process, make a confirmed request before.
    void settle();

    // The next event report; throws when none comes.
    Received awaitEvent();

    // Settles, and takes the event reports that have come.
    std::vector<Received> takeEvents();

private:
    bool step(OM_sint32 milliseconds);
    void note(Received message);

    Options options_;
    Station station_;
    std::map<OM_sint32, Answer> answers_;
    std::deque<Received> events_;
};

} // namespace test
