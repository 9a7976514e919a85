// What the passes of one relook share. KdAsn1MdSymbC::reLookSymbol starts it; it then goes from
// assignment to assignment along the references.
#pragma once

#include "asn1md/model/messages.h"
#include "asn1md/model/model.h"

#include <map>
#include <set>
#include <tuple>

namespace asn1 {

using Context = KdAsn1MdRelookCtxtC;

// Lives as long as the outermost call, and holds its messages back from auto-print until then.
struct Relook {
    // Of a value against a type. The result is null after a failure.
    struct Check {
        KdAsn1MdValueC* result = nullptr;
        bool finished = false;
        bool reported = false;
    };

    // Runs a step that may fail without consequence: no message stays, and no status changes.
    bool succeedsSilently(const auto& step) {
        KdMsgHold trial;
        const bool status = Context::Asn1RelookStatus();
        ++trialDepth;
        const bool succeeded = static_cast<bool>(step());
        --trialDepth;
        Context::Asn1RelookStatus() = status;
        trial.drop();
        return succeeded;
    }

    bool isInTrial() const { return trialDepth > 0; }

    KdPtrSetC<KdAsn1MdTypeRefBaseC> typesInProgress;
    // Assignments that lead to each other, whose types are relooked one by one.
    KdPtrSetC<KdAsn1MdTypeRefBaseC> groupInProgress;
    KdPtrSetC<KdAsn1MdValueRefBaseC> valuesInProgress;

    // Definitions share types and values widely. Without these, each use would repeat the work
    // below it. The flags are selfRefAllowed and ownType.
    std::set<std::pair<const KdAsn1MdTypeRefBaseC*, bool>> acceptedTypes;
    std::map<std::tuple<const KdAsn1MdValueC*, const KdAsn1MdTypeC*, bool>, Check> checks;

    // How often a walk has relied on a type assignment that was still in progress.
    int recursionsMet = 0;
    int trialDepth = 0;
    bool isBindingChain = false;
    int typeDepth = 0;
    KdMsgHold hold;
};

// A relook at work on one assignment, which is where its messages stand.
struct Scope {
    const std::string& name() const { return symbol.label(); }

    // Gives false, for the caller to return.
    bool error(const auto&... message) const {
        kdMsg().err(symbol.location(), message...);
        return false;
    }
    void warning(const auto&... message) const { kdMsg().wrn(symbol.location(), message...); }

    Relook& relook;
    KdAsn1MdSymbC& symbol;
};

// Marks a type, constraint or value as failed, and gives false.
inline bool fail(auto& object) {
    object.setState(RelookState::Failed);
    return false;
}

// Records the outcome of a relook in the object, and gives it.
inline bool conclude(auto& object, bool succeeded) {
    object.setState(succeeded ? RelookState::Done : RelookState::Failed);
    return succeeded;
}

// INTEGER without names, tag or constraint.
inline KdAsn1MdIntTypeC& plainInteger() {
    return kdModelState<KdAsn1MdIntTypeC>();
}

} // namespace asn1
