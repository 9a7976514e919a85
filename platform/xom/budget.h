// The memory budgets of the process: what counts against each, when it is measured, and whom the
// traffic's budget drops.
//
// The process holds what its allocator gives it (heap.h counts it). Of that, what counts against
// the traffic's budget (`-m` of an agent) is what passes: the unfinished input and the waiting
// output of all peers, which the stack tells whenever they change, and what the requests being
// decoded take, which the decoder measures as it goes, by the growth of what the process holds.
// What is left counts against the store's budget (`-s`): the objects, values and log records that
// the managers leave behind, and whatever else the process keeps.
//
// One budget serves the whole process: `Budget::process()`.
#pragma once

#include "platform/xom/heap.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace xom {

class Budget {
public:
    // The one of the process. No limit until it is set.
    static Budget& process();

    constexpr Budget() = default;
    Budget(const Budget&) = delete;
    Budget& operator=(const Budget&) = delete;

    // From now on, what the process holds beyond what it holds now counts. 0 is no limit.
    void setLimits(std::size_t traffic, std::size_t store);
    std::size_t trafficLimit() const { return trafficLimit_.load(std::memory_order_relaxed); }

    // What counts against both budgets together: what the process holds beyond its start.
    std::size_t used() const;

    // What the process holds now, by which a decoding is measured: the growth from before to after
    // is what it took. A request of fewer octets than kMeasuredFrom takes little and is not
    // measured; a growth of less than kCountedFrom is not counted.
    static std::size_t held() { return heap::held(); }
    static std::size_t grownSince(std::size_t before) {
        const std::size_t now = held();
        return now - std::min(before, now);
    }
    static constexpr std::size_t kMeasuredFrom = 256;
    static constexpr std::size_t kCountedFrom = 4096;

    // The input and output of all peers. What a stack holds back to send in one write with more
    // may be told only when it goes out: a burst for each peer at most.
    void setPeers(std::size_t octets) { peers_.store(octets, std::memory_order_relaxed); }
    std::size_t peers() const { return peers_.load(std::memory_order_relaxed); }

    // What the requests being decoded hold, as the decoder has measured it, and while it lasts.
    void addDecoded(std::size_t octets) { decoded_.fetch_add(octets, std::memory_order_relaxed); }
    void removeDecoded(std::size_t octets) {
        decoded_.fetch_sub(octets, std::memory_order_relaxed);
    }
    std::size_t decoded() const { return decoded_.load(std::memory_order_relaxed); }

    // What passes: the peers and the requests decoded.
    std::size_t traffic() const { return peers() + decoded(); }

    // Whether a decoding that has taken `taking` so far may take more.
    bool mayDecode(std::size_t taking) const { return !isOver(traffic(), taking); }

    // What decoding a request of so many octets is reckoned to take before it is measured, beside
    // what the requests decoded already hold: a copy of its parts and the values made from them.
    std::size_t toDecode(std::size_t octets) const {
        return decoded() + kDecodingPerOctet * octets;
    }

    // Whether one more object, value or log record may be kept.
    bool mayStore() const;

    // A peer, for the drop rule: the octets of its unfinished input and of its waiting output.
    // One that we called to send it what it is owed, while it `reads` them at a fair pace, holds
    // none of that by its own doing: its input is the confirmations of what we send.
    struct Holder {
        std::size_t in = 0;
        std::size_t out = 0;
        bool reads = false;

        std::size_t held() const { return in + out; }
        std::size_t forfeit() const { return reads ? 0 : held(); }
    };

    // The peers to drop, in this order, when they, with `wanted` besides, hold more than the
    // traffic's budget: the one that holds the most by its own doing first (the first of them on
    // a tie), then the next, until they are within it. None when even all who may go could not
    // bring them back: what is over is then owed to destinations that read, and it is their
    // reports that are refused. `served` is the peer in hand: it may go like the others, and the
    // list ends with it; when it `stays`, with a request to decode, it is not counted among those
    // who may go, nor dropped, and the list ends where it would come, for its request is refused
    // instead: only those who hold more than the sender, the request in hand too, go for it.
    std::vector<std::size_t> toDrop(std::span<const Holder> holders, std::size_t wanted = 0,
                                    std::optional<std::size_t> served = {},
                                    bool stays = false) const;

    // Whether the peers, who hold `peers` together, with `wanted` besides, pass the budget.
    bool isOver(std::size_t peers, std::size_t wanted = 0) const {
        const std::size_t limit = trafficLimit();
        return limit != 0 && peers + wanted > limit;
    }

private:
    static constexpr std::size_t kDecodingPerOctet = 2;

    // Atomic only so that two sessions of one process, such as a test's, may share it.
    std::atomic<std::size_t> baseline_{0};
    std::atomic<std::size_t> trafficLimit_{0};
    std::atomic<std::size_t> storeLimit_{0};
    std::atomic<std::size_t> peers_{0};
    std::atomic<std::size_t> decoded_{0};
};

} // namespace xom
