// Requests in progress: an operation for each indication, an atom for each object that it reaches.
//
// A callback may answer, and so end its atom or the whole operation, while the runtime is still
// working on them. Whoever calls out therefore holds a shared pointer, and afterwards asks `live`.
#pragma once

#include "ca/src/block_stack.h"
#include "ca/src/mit/node.h"
#include "platform/xom/recycling.h"
#include "xmp.h"

#include <deque>
#include <list>
#include <memory>
#include <optional>
#include <vector>

namespace quaro {

// What a response needs to know of its indication.
struct Request {
    ca_context_t* context;
    OM_sint32 invokeId; // The stack's. Callbacks see an atom's handle in its place.
    OM_sint primitive;
    OM_sint mode;

    bool confirmed() const { return mode != MP_T_NON_CONFIRMED; }
};

// The completion that a default method is waiting for.
enum class AccessState { Idle, Read, Write, Action, Delete };

struct Operation;

// A filter prepared for a walk; see filter.h.
class FilterPlan;
struct FilterPlanDeleter {
    void operator()(FilterPlan* plan) const;
};
using FilterPlanPtr = std::unique_ptr<FilterPlan, FilterPlanDeleter>;

// Every request makes an operation and an atom, and ends them: their records are recycled.
using OperationList =
    std::list<std::shared_ptr<Operation>, xom::Recycling<std::shared_ptr<Operation>>>;

struct Atom {
    Atom(std::shared_ptr<Operation> owner, Node* object)
        : operation(std::move(owner)), node(object) {}

    Link<Atom> link;
    std::shared_ptr<Operation> operation;
    NodeRef node;            // In a create, null until the instance has been made.
    xom::Handle ownArgument; // A copy that names this object, for methods that may look.
    xom::Handle result;      // The answer that waits for a write or delete hook.
    ca_action_t* action = nullptr;
    OM_sint32 handle = 0;
    AccessState accessState = AccessState::Idle;
    bool live = true;
    bool coreFilter = false;   // There is a filter, and the class cannot evaluate it.
    bool filterPassed = false; // The filter has been evaluated for the object, and passed.
    bool moreReplies = false;  // Its action has begun to answer with linked replies.
    bool deletes = false;      // Its delete has been handed to the object, which may be gone now.
    bool inDispatch = false;   // Its method has been called and has not returned.
    bool holdsTransition = false;

    ca_context_t* context() const;
    ca_class_t& moClass() const;
    OM_private_object argument() const;
    bool confirmed() const;
    bool awaits(AccessState state) const { return live && accessState == state; }

    // Hides the node from other requests, at most until the atom ends.
    void setInTransition(bool on);
};

// Where the walk over a scope stands between two slices. The nodes from `processed` on are still
// to be handed to their methods; the children of the last one come after them. The children of
// `family` are being held, a few at a time, from `familyStart` on; the rest are still to come.
struct Walk : xom::Recycled<Walk> {
    BlockStack<NodeRef> held; // A family of millions grows it without a copy of them all.
    std::size_t processed = 0;
    NodeRef family;
    std::size_t familyStart = 0;
    std::uint32_t baseDepth = 0;
    OM_integer firstLevel = 0; // Levels below the base object, which is at 0.
    OM_integer lastLevel = 0;
    std::size_t workPerObject = 0;
    std::size_t work = 0; // Done in the slice so far.
    FilterPlanPtr filter; // Null without a filter, or for one that each method evaluates.
    // What the walk has found of the class of the objects that it last met: most share one.
    const ca_class_t* seenClass = nullptr;
    bool seenClassServes = false; // Its objects are given to their method.
    bool seenClassJudged = false; // The walk may judge the filter for them.
};

struct Operation : Request {
    explicit Operation(const Request& request) : Request(request) {}

    xom::Handle argument;
    union {                                // The one that the primitive has.
        ca_class_t* moClass = nullptr;     // Of a create.
        OM_private_object attributeIdList; // Of a get, within the argument, or null.
    };
    Chain<Atom, &Atom::link> atoms; // The live ones, oldest first.
    OM_uint32 atomCount = 0;
    OM_uint32 repliesSent = 0;
    bool filter = false;
    bool linked = true;
    bool cancelled = false;
    bool internalError = false;
    bool dispatchDone = false;
    bool answered = false; // It has ended for the manager, by a response or with its association.
    bool refused = false;  // Answered with an error about the whole request: the scope stops.
    std::unique_ptr<Walk> walk; // While objects of its scope are still to come.

    // While it counts against maxOutstanding.
    std::optional<OperationList::iterator> place;
};

inline ca_context_t* Atom::context() const {
    return operation->context;
}

inline ca_class_t& Atom::moClass() const {
    return node ? *node->moClass : *operation->moClass;
}

inline OM_private_object Atom::argument() const {
    return ownArgument ? ownArgument.get() : operation->argument.get();
}

inline bool Atom::confirmed() const {
    return operation->confirmed();
}

class Operations {
public:
    // The open operations, oldest first.
    const OperationList& opList() const { return opList_; }
    std::size_t opCount() const { return opList_.size(); }

    std::shared_ptr<Operation> ca_createOperCtx(const Request& request, xom::Handle argument);
    std::shared_ptr<Atom> ca_createAtomCtx(const std::shared_ptr<Operation>& operation, Node* node);

    // The live atom with that handle, or null.
    std::shared_ptr<Atom> find(OM_sint32 handle) const;

    // Ends an atom, unless it has ended, and its operation with the last one.
    void ca_updateOperationCtx(Atom& atom);

    // Notes the end of the dispatch, and closes the operation unless answers are due.
    void ca_checkStatusOfOperation(Operation& operation);

    // Ends the operation and its atoms without an answer.
    void ca_freeOperCtx(Operation& operation);

    void ca_freeAtom(Operation& operation, Atom& atom);

    // Whether walks have work for a later pass: operations whose walk goes on, the next to go on
    // first, or nodes that ended walks still hold.
    bool hasWalks() const { return !walking_.empty() || !letGo_.empty(); }
    void awaitSlice(const std::shared_ptr<Operation>& operation) { walking_.push_back(operation); }

    // Of those, the first that may go on now: it leaves the line, and the others keep their order.
    using Readiness = bool (*)(const Operation&);
    bool hasWalk(Readiness ready) const;
    std::shared_ptr<Operation> takeWalk(Readiness ready);

    // Ends the walk, if there is one: no further objects are handed to their methods.
    void stopWalk(Operation& operation) {
        if (operation.walk)
            endWalk(operation);
    }

    // Takes a walk that has ended. Letting go of a node may cost a miss of the cache, so a walk
    // that holds more than a slice's worth of them lets go of them in later passes.
    void retire(std::unique_ptr<Walk> walk);
    bool isLettingGo() const { return !letGo_.empty(); }

    // Lets go of so many of the nodes that ended walks held, at most.
    void letGo(std::size_t count);

private:
    void endWalk(Operation& operation);

    // Ends the atoms that are still attached, and says so.
    void ca_freeAtomChain(Operation& operation);
    void closeIfComplete(Operation& operation);
    void unlist(Operation& operation);

    OperationList opList_;
    std::deque<std::shared_ptr<Operation>> walking_;
    std::vector<BlockStack<NodeRef>> letGo_; // Each of them not empty.
    // The live atoms by handle. A handle's low bits give its slot: a new handle passes over those
    // whose slot is taken, and the slots are never more than half full, so a look-up is one probe.
    std::size_t slotOf(OM_sint32 handle) const {
        return static_cast<std::uint32_t>(handle) & (atoms_.size() - 1);
    }
    void growAtoms();

    static constexpr std::size_t kFirstSlots = 64;
    static constexpr std::size_t kKeptSlots = 4096;
    std::vector<std::shared_ptr<Atom>> atoms_ = std::vector<std::shared_ptr<Atom>>(kFirstSlots);
    std::size_t atomsLive_ = 0;
    OM_sint32 lastHandle_ = 0;
};

} // namespace quaro
