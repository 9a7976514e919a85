#include "tests/support/manager/manager.h"

#include <chrono>
#include <ostream>
#include <stdexcept>

namespace test {

namespace {

// Counted from the last message, and generous: it only runs out in a test that fails.
constexpr std::chrono::seconds kPatience(60);

// More than it takes to associate in each direction and to exchange a message.
constexpr int kQuietRounds = 16;

} // namespace

std::ostream& operator<<(std::ostream& stream, const Answer& answer) {
    stream << (answer.complete ? "complete" : "incomplete") << ", status " << answer.status
           << ", error " << answer.error << ", " << answer.linked.size() << " linked replies\n";
    return answer.result ? stream << answer.result : stream;
}

Manager::Manager() : Manager(Options()) {}

Manager::Manager(Options options) : options_(std::move(options)), station_(options_.own) {}

// Cancelling a get that does not exist changes nothing in any agent.
bool Manager::awaitAgent() {
    return runUntil([&] {
        OM_sint32 invokeId = 0;
        return station_.request(options_.agent, cancelGetArgument(0), MP_T_CONFIRMED, invokeId) ==
                   MP_SUCCESS &&
               await(invokeId).status != MP_E_COMMUNICATIONS_PROBLEM;
    });
}

Answer Manager::get(const Selection& selection, const std::vector<std::string>& ids) {
    return call(getArgument(selection, ids));
}

Answer Manager::set(const Selection& selection, const std::vector<Value>& modifications) {
    return call(setArgument(selection, modifications));
}

Answer Manager::action(const Selection& selection, const std::string& type, const Value& info) {
    return call(actionArgument(selection, type, info));
}

Answer Manager::create(const Creation& creation) {
    return call(createArgument(creation));
}

Answer Manager::remove(const Selection& selection) {
    return call(deleteArgument(selection));
}

Answer Manager::cancelGet(OM_sint32 invokeId) {
    return call(cancelGetArgument(invokeId));
}

OM_sint32 Manager::send(const Value& argument, OM_sint mode) {
    OM_sint32 invokeId = 0;
    if (const MP_status status = station_.request(options_.agent, argument, mode, invokeId))
        throw std::runtime_error("the request was refused with status " + std::to_string(status));
    return invokeId;
}

Answer Manager::await(OM_sint32 invokeId) {
    if (!runUntil([&] { return answers_[invokeId].complete; }))
        throw std::runtime_error("no answer to request " + std::to_string(invokeId));
    return std::move(answers_.extract(invokeId).mapped());
}

bool Manager::runUntil(const std::function<bool()>& condition) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastMessage = Clock::now();
    for (int quiet = 0; !condition(); ++quiet) {
        const OM_sint32 pause = !options_.pump ? 10 : quiet < kQuietRounds ? 0 : 1;
        if (step(pause)) {
            lastMessage = Clock::now();
            quiet = 0;
        } else if (Clock::now() - lastMessage > kPatience) {
            return false;
        }
    }
    return true;
}

void Manager::settle() {
    for (int quiet = 0; quiet < kQuietRounds;)
        quiet = step(options_.pump ? 0 : 5) ? 0 : quiet + 1;
}

Received Manager::awaitEvent() {
    if (!runUntil([&] { return !events_.empty(); }))
        throw std::runtime_error("no event report came");
    Received event = std::move(events_.front());
    events_.pop_front();
    return event;
}

std::vector<Received> Manager::takeEvents() {
    settle();
    const std::deque<Received> taken = std::exchange(events_, {});
    return {taken.begin(), taken.end()};
}

// Whether a message came. The agent runs only when none is waiting.
bool Manager::step(OM_sint32 milliseconds) {
    auto message = station_.receive(options_.pump ? 0 : milliseconds);
    if (!message && options_.pump) {
        options_.pump();
        message = station_.receive(milliseconds);
    }
    if (message)
        note(std::move(*message));
    return message.has_value();
}

void Manager::note(Received message) {
    if (message.kind == MP_INCOMING) {
        if (message.mode == MP_T_CONFIRMED && options_.confirmsEvents)
            station_.respond(message);
        events_.push_back(std::move(message));
        return;
    }
    Answer& answer = answers_[message.invokeId];
    if (message.kind == MP_PARTIAL) {
        answer.linked.push_back(std::move(message.object.members.at(0).second));
        return;
    }
    answer.complete = true;
    answer.status = message.status;
    if (message.status == MP_E_SERVICE_ERROR) {
        answer.error = message.object[MP_PROBLEM].number;
        answer.result = message.object[MP_PARAMETER];
    } else {
        answer.result = std::move(message.object);
    }
}

} // namespace test
