// DERIVED FROM must not lead back to where it started, and a class's must lead to "top".
#include "kordelix/user_messages.h"
#include "parser/check_messages.h"
#include "parser/repository.h"

#include <unordered_map>
#include <unordered_set>

namespace {

// A cycle is reported once for each path to it, and there may be exponentially many.
constexpr int kMaxReportsPerClass = 32;

class CycleCheck {
public:
    bool checkNonCyclicAtt(const KdGdmoMdAttC* start) {
        // Each attribute on the way counts as part of a cycle until it proves not to be.
        const KdGdmoMdAttC* end = start;
        while (end && firstRepeated_.emplace(end, end).second)
            end = end->base();
        const KdGdmoMdAttC* repeated = end ? firstRepeated_[end] : nullptr;
        for (const KdGdmoMdAttC* at = start; at != end; at = at->base())
            firstRepeated_[at] = repeated;

        if (repeated)
            kdMsg().err(repeated->fileName(), repeated->line(), mcmsgs::kCyclicAttribute,
                        repeated->label());
        return !repeated;
    }

    bool checkNonCyclicMoc(const KdGdmoMdMocC* start) {
        path_.clear();
        onPath_.clear();
        reports_ = 0;
        enter(start);
        while (!path_.empty() && reports_ < kMaxReportsPerClass) {
            Step& step = path_.back();
            if (step.next == step.moc->derivedFrom().end())
                leave();
            else
                enter((*step.next++)->templatePtr());
        }
        return reports_ == 0;
    }

    // For a class that has passed checkNonCyclicMoc.
    bool reachesTop(const KdGdmoMdMocC* moc) const { return soundClasses_.at(moc); }

private:
    struct Step {
        const KdGdmoMdMocC* moc;
        KdMocRefs::iterator next;
        int reportsBefore;
    };

    void enter(const KdGdmoMdMocC* moc) {
        if (soundClasses_.contains(moc))
            return;
        if (onPath_.insert(moc).second) {
            path_.push_back({moc, moc->derivedFrom().begin(), reports_});
        } else {
            kdMsg().err(moc->fileName(), moc->line(), mcmsgs::kCyclicClass, moc->label());
            ++reports_;
        }
    }

    void leave() {
        const Step step = path_.back();
        path_.pop_back();
        onPath_.erase(step.moc);
        if (reports_ != step.reportsBefore)
            return;
        bool top = step.moc->label() == "top";
        for (const KdMocRef* superclass : step.moc->derivedFrom())
            top |= reachesTop(superclass->templatePtr());
        soundClasses_[step.moc] = top;
    }

    // Where the walk from each attribute enters a cycle; null when it comes to an end.
    std::unordered_map<const KdGdmoMdAttC*, const KdGdmoMdAttC*> firstRepeated_;

    std::unordered_map<const KdGdmoMdMocC*, bool> soundClasses_; // Whether each reaches "top".
    std::vector<Step> path_;
    std::unordered_set<const KdGdmoMdMocC*> onPath_;
    int reports_ = 0;
};

} // namespace

void KdCbGdmoMdRepositoryC::checkTemplRefCycles() {
    CycleCheck check;
    for (const KdGdmoMdDocumentC* document : documents()) {
        for (const KdGdmoMdAttC* attribute : document->attributes())
            reposStatus &= check.checkNonCyclicAtt(attribute);

        for (const KdGdmoMdMocC* moc : document->classes()) {
            if (!check.checkNonCyclicMoc(moc)) {
                reposStatus = false;
            } else if (!check.reachesTop(moc)) {
                kdMsg().err(moc->fileName(), moc->line(), mcmsgs::kTopNotFound);
                reposStatus = false;
            }
        }
    }
}
