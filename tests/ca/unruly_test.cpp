// Callbacks that fail, delay, answer twice and delete objects at random, under overlapping
// requests.
#include "tests/ca/agent.h"

#include <random>

namespace test {
namespace {

// The hooks set in the constructor end up wrapped by misbehave(), which decides by chance whether
// a call is answered at once, later, twice or not at all. Answers put off wait in due until the
// test runs them.
class Unruly : public Agent {
public:
    Unruly() {
        context.maxOutstanding = 1000;
        onDelete = [this](const Call& call) {
            // A delayed or second answer can run after the thing is gone, so the pointer is looked
            // up before it is followed.
            if (things.contains(call.thing) && oneIn(2))
                removeWithSubordinates(call.thing->caRef);
            return ca_gom_delete_rsp(&context, call.invokeId, nullptr, nullptr, nullptr);
        };
        onAction = [this](const Call& call) {
            if (oneIn(2))
                ca_gom_action_rsp(&context, call.invokeId, nullptr, nullptr, nullptr, OM_TRUE);
            return ca_gom_action_rsp(&context, call.invokeId, nullptr, nullptr, nullptr, OM_FALSE);
        };
        onCheck = onFree = onGet = [](const Call&) { return OM_SUCCESS; };
        // The init-capture copies the hook before the assignment replaces it, so the wrapper calls
        // the old behaviour and not itself. The hooks must therefore have their proper behaviour
        // by now.
        for (Hook* hook : {&onRead, &onWrite, &onDelete, &onAction, &onCheck, &onFree, &onGet})
            *hook = [this, proper = *hook](const Call& call) { return misbehave(proper, call); };
    }

    bool oneIn(unsigned chances) { return random() % chances == 0; }

    // Puts back what earlier rounds deleted. Parents stand before their children in the table, so
    // a superior exists by the time its child is added.
    void plant() {
        bindings[2].superior = &slow; // For z below x.
        const char* const family[][2] = {{"b", ""}, {"x", "b"}, {"y", "b"}, {"z", "x"}};
        for (const auto& [child, parent] : family)
            if (!exists(child))
                add(child, parent, child[0] == 'b' ? &box : &slow);
    }

    Value anyRequest() {
        const char* const names[] = {"b", "b/x", "b/x/z"};
        const Selection selection{kActualClass, path(names[random() % 3]),
                                  oneIn(2) ? wholeSubtree() : Value(),
                                  oneIn(3) ? present(kLabel) : Value()};
        switch (random() % 5) {
        case 0: return getArgument(selection);
        case 1: return setArgument(selection, {replace(kLabel, null()), replace(kId, null())});
        case 2: return actionArgument(selection, kPing);
        case 3: return deleteArgument(selection);
        default: return createArgument({kSlow, path("b/n"), {}, oneIn(2) ? path("b/y") : Value()});
        }
    }

    void completeOne() {
        // The list must not be empty. The completion leaves it before it runs, because an answer
        // can lead to further callbacks that append to the list and move its elements.
        std::swap(due[random() % due.size()], due.back());
        const std::function<void()> completion = std::move(due.back());
        due.pop_back();
        completion();
    }

    std::vector<std::function<void()>> due;

private:
    // A call that returns OM_SUCCESS has its answer sent or queued. A call that fails may have
    // been answered as well, or may go without.
    OM_return_code misbehave(const Hook& proper, const Call& call) {
        // This check comes before the random removal, which may hit the very thing the call is
        // about.
        EXPECT_TRUE(!call.thing || things.contains(call.thing)) << calls.back();
        if (oneIn(30) && !byId.empty())
            removeWithSubordinates(std::next(byId.begin(), random() % byId.size())->second->caRef);
        const bool fails = oneIn(12);
        if (oneIn(2))
            due.emplace_back([=] { proper(call); });
        else if (!fails || oneIn(2))
            proper(call);
        if (oneIn(8))
            due.emplace_back([=] { proper(call); });
        return fails ? OM_FUNCTION_DECLINED : OM_SUCCESS;
    }

    std::mt19937 random{1};
};

TEST_F(Unruly, EveryRequestIsAnsweredOnceAndReleasesAllItHeld) {
    context.trace = CA_L_CALLBACK;
    std::vector<OM_sint32> requests;
    for (int round = 0; round < 1000; ++round) {
        plant();
        requests.push_back(start(anyRequest()));
        // Stopping with a chance of one in three completes two answers a round on average, so
        // requests pile up and overlap.
        while (!due.empty() && !oneIn(3))
            completeOne();
    }
    // A completion may queue more, so this runs until the list is empty and not for a fixed count.
    while (!due.empty())
        completeOne();
    manager.settle();
    for (const OM_sint32 request : requests)
        EXPECT_TRUE(manager.answerSoFar(request).complete) << request;

    ca_examinTree(&context);
    const std::string trace = takeTrace();
    EXPECT_THAT(trace, ::testing::Not(::testing::ContainsRegex(
                           "NBREF: [1-9]|failed with error|error message when sending")));
}

} // namespace
} // namespace test
