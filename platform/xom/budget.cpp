/*
 * Holds the one process-wide Budget and its decisions: whether the store may grow, and whom the
 * traffic drops. Both start from heap::held(), less the baseline that setLimits records, or from
 * the holders' own counts.
 */
#include "platform/xom/budget.h"

#include "platform/xom/heap.h"

namespace xom {

namespace {

// constinit has it ready before any dynamic initializer runs, so start-up code may use it.
constinit Budget processBudget;

} // namespace

Budget& Budget::process() {
    return processBudget;
}

void Budget::setLimits(std::size_t traffic, std::size_t store) {
    baseline_.store(heap::held(), std::memory_order_relaxed);
    trafficLimit_.store(traffic, std::memory_order_relaxed);
    storeLimit_.store(store, std::memory_order_relaxed);
}

std::size_t Budget::used() const {
    const std::size_t now = heap::held();
    const std::size_t base = baseline_.load(std::memory_order_relaxed);
    return now < base ? 0 : now - base;
}

bool Budget::mayStore() const {
    const std::size_t limit = storeLimit_.load(std::memory_order_relaxed);
    if (limit == 0)
        return true;
    const std::size_t passing = traffic();
    const std::size_t now = used();
    // The first test keeps the unsigned difference from wrapping. With 100 used, 30 passing and a
    // limit of 70, exactly 70 is stored and one more may come.
    return now <= passing || now - passing <= limit;
}

std::vector<std::size_t> Budget::toDrop(std::span<const Holder> holders, std::size_t wanted,
                                        std::optional<std::size_t> served, bool stays) const {
    std::vector<std::size_t> dropped;
    std::size_t held = 0, mayGo = 0;
    for (std::size_t i = 0; i < holders.size(); ++i) {
        held += holders[i].held();
        if (i != served || !stays)
            mayGo += holders[i].forfeit();
    }
    // isOver comes first: only when it holds is the subtraction sure not to wrap.
    if (!isOver(held, wanted) || mayGo < held + wanted - trafficLimit())
        return dropped;
    std::vector<bool> gone(holders.size());
    while (isOver(held, wanted)) {
        std::optional<std::size_t> most;
        for (std::size_t i = 0; i < holders.size(); ++i) {
            // With limit 100 and holders of 70, 50 and 10, the 70 goes and 60 remain. A forfeit of
            // 0 is never chosen.
            if (!gone[i] && holders[i].forfeit() > (most ? holders[*most].forfeit() : 0))
                most = i;
        }
        if (!most || (most == served && stays))
            break;
        dropped.push_back(*most);
        if (most == served)
            break;
        gone[*most] = true;
        held -= holders[*most].held();
    }
    return dropped;
}

} // namespace xom
