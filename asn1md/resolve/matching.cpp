/*
 * Assigns items to partners one to one, adding one item at a time. When the partners that suit a
 * new item are held, their holders are moved to others if that frees one. An item may thus change
 * its partner but, once served, stays served, and the order of adding decides who goes without.
 */
#include "asn1md/resolve/matching.h"

namespace asn1 {
namespace {

class Matching {
public:
    Matching(const Candidates& candidates, std::size_t partnerCount)
        : candidates_(candidates), partnerOf_(candidates.size(), kNobody),
          itemOf_(partnerCount, kNobody) {}

    // Searches breadth first for a chain of exchanges that ends at a free partner.
    bool add(std::size_t newItem) {
        // Also marks the partners already reached, so each holder is queued at most once and the
        // search ends.
        std::vector<std::size_t> wantedBy(itemOf_.size(), kNobody);
        std::vector<std::size_t> seekers{newItem};
        for (std::size_t next = 0; next < seekers.size(); ++next) {
            for (const std::size_t partner : candidates_[seekers[next]]) {
                if (wantedBy[partner] != kNobody)
                    continue;
                wantedBy[partner] = seekers[next];
                if (itemOf_[partner] == kNobody) {
                    exchange(partner, wantedBy);
                    return true;
                }
                seekers.push_back(itemOf_[partner]);
            }
        }
        return false;
    }

    const std::vector<std::size_t>& partners() const { return partnerOf_; }

private:
    // Walks the chain back from the free partner. If item 0 holds partner 0 and may also take 1,
    // and new item 1 wants only 0, then item 0 moves to 1 and item 1 gets 0. The new item released
    // nothing, so kNobody ends the loop.
    void exchange(std::size_t partner, const std::vector<std::size_t>& wantedBy) {
        while (partner != kNobody) {
            const std::size_t item = wantedBy[partner];
            const std::size_t released = partnerOf_[item];
            partnerOf_[item] = partner;
            itemOf_[partner] = item;
            partner = released;
        }
    }

    const Candidates& candidates_;
    std::vector<std::size_t> partnerOf_;
    std::vector<std::size_t> itemOf_;
};

} // namespace

bool everyItemCanBeMatched(const Candidates& candidates, std::size_t partnerCount) {
    Matching matching(candidates, partnerCount);
    // An item that finds no chain now would find none after further items either, so the first
    // failure settles the answer.
    for (std::size_t item = 0; item < candidates.size(); ++item)
        if (!matching.add(item))
            return false;
    return true;
}

std::vector<std::size_t> matchMostItems(const Candidates& candidates, std::size_t partnerCount,
                                        const std::vector<std::size_t>& precedence) {
    Matching matching(candidates, partnerCount);
    for (const std::size_t item : precedence)
        matching.add(item);
    return matching.partners();
}

} // namespace asn1
