/*
 * Keeps the requests in progress and decides when one is over. An operation is listed when it is
 * made, gets an atom for each object it reaches, and is closed once ca_checkStatusOfOperation has
 * noted the end of the dispatch and, if it is confirmed, its last atom has ended. Atoms are found
 * again by handle, through a table that grows with the number of live ones. Scoped walks wait in
 * line for their next slice, and large ones that have ended give up their nodes in portions
 * through letGo.
 */
#include "ca/src/operation.h"

#include "ca/src/send.h"

#include "platform/xom/repeated_line.h"

#include <algorithm>
#include <cstdio>

namespace quaro {

// Turning it on needs a live atom; turning it off acts only for the atom that set it. So an ending
// atom leaves another's mark alone, and does not touch the null node of an unfinished create.
void Atom::setInTransition(bool on) {
    if (on ? live : holdsTransition)
        node->inTransition = holdsTransition = on;
}

std::shared_ptr<Operation> Operations::ca_createOperCtx(const Request& request,
                                                        xom::Handle argument) {
    auto operation = std::allocate_shared<Operation>(xom::Recycling<Operation>(), request);
    operation->argument = std::move(argument);
    operation->place = opList_.insert(opList_.end(), operation);
    return operation;
}

std::shared_ptr<Atom> Operations::ca_createAtomCtx(const std::shared_ptr<Operation>& operation,
                                                   Node* node) {
    auto atom = std::allocate_shared<Atom>(xom::Recycling<Atom>(), operation, node);
    // Keeps at least half of the slots free, so the search below ends. The 33rd atom in 64 slots
    // doubles them to 128.
    if (2 * (atomsLive_ + 1) > atoms_.size())
        growAtoms();
    // Handles run from 1 to INT32_MAX and start again, so 0 is never given. In 64 slots, handle 65
    // falls on the slot of handle 1 and is skipped while that atom lives.
    do {
        lastHandle_ = lastHandle_ == INT32_MAX ? 1 : lastHandle_ + 1;
    } while (atoms_[slotOf(lastHandle_)]);
    atoms_[slotOf(lastHandle_)] = atom;
    ++atomsLive_;
    atom->handle = lastHandle_;
    operation->atoms.pushBack(*atom);
    ++operation->atomCount;
    return atom;
}

void Operations::growAtoms() {
    std::vector<std::shared_ptr<Atom>> grown(2 * atoms_.size());
    atoms_.swap(grown);
    // Handles apart in fewer low bits stay apart in more.
    for (std::shared_ptr<Atom>& atom : grown)
        if (atom)
            atoms_[slotOf(atom->handle)] = std::move(atom);
}

std::shared_ptr<Atom> Operations::find(OM_sint32 handle) const {
    const std::shared_ptr<Atom>& atom = atoms_[slotOf(handle)];
    return atom && atom->handle == handle ? atom : nullptr;
}

void Operations::ca_freeAtom(Operation& operation, Atom& atom) {
    if (!atom.live || atom.operation.get() != &operation) {
        static xom::RepeatedLine line;
        line.print("PB: deletion of an atom no longer in the list !!");
        return;
    }
    atom.setInTransition(false);
    atom.live = false;
    operation.atoms.remove(atom);
    --operation.atomCount;
    // The slot may hold the atom's last owner: nothing of the atom is used after this.
    atoms_[slotOf(atom.handle)].reset();
    // What a great scope took is given back once its atoms have all ended.
    if (--atomsLive_ == 0 && atoms_.size() > kKeptSlots)
        atoms_ = std::vector<std::shared_ptr<Atom>>(kFirstSlots);
}

void Operations::ca_updateOperationCtx(Atom& atom) {
    if (!atom.live)
        return;
    // Holds the operation: ca_freeAtom may destroy the atom, and its pointer with it.
    const std::shared_ptr<Operation> operation = atom.operation;
    ca_freeAtom(*operation, atom);
    closeIfComplete(*operation);
}

// Atoms may end while the dispatch still goes on; without this flag a confirmed operation could be
// closed before the rest of its atoms are made.
void Operations::ca_checkStatusOfOperation(Operation& operation) {
    operation.dispatchDone = true;
    closeIfComplete(operation);
}

// An unconfirmed operation gives up its place at once; atoms that wait for a read keep its data.
void Operations::closeIfComplete(Operation& operation) {
    if (!operation.place || !operation.dispatchDone ||
        (operation.confirmed() && operation.atomCount != 0))
        return;
    // A confirmed request still without an answer gets its closing response here, unless it is
    // both cancelled and not linked.
    if (operation.confirmed() && !operation.answered && (operation.linked || !operation.cancelled))
        ca_sendRsp(operation, nullptr);
    unlist(operation);
}

void Operations::ca_freeOperCtx(Operation& operation) {
    ca_freeAtomChain(operation);
    unlist(operation);
}

void Operations::ca_freeAtomChain(Operation& operation) {
    // So it is when a manager goes while its request waits for the application's answers.
    static xom::RepeatedLine line;
    if (operation.atomCount != 0)
        line.print("PB: is about to delete atomic context");
    while (Atom* atom = operation.atoms.first())
        ca_freeAtom(operation, *atom);
}

bool Operations::hasWalk(Readiness ready) const {
    // Asked twice in every pass of the loop, when mostly no walk is waiting.
    return !walking_.empty() &&
           std::any_of(walking_.begin(), walking_.end(),
                       [&](const auto& operation) { return ready(*operation); });
}

std::shared_ptr<Operation> Operations::takeWalk(Readiness ready) {
    const auto found = std::find_if(walking_.begin(), walking_.end(),
                                    [&](const auto& operation) { return ready(*operation); });
    if (found == walking_.end())
        return nullptr;
    std::shared_ptr<Operation> operation = std::move(*found);
    walking_.erase(found);
    return operation;
}

void Operations::endWalk(Operation& operation) {
    retire(std::move(operation.walk));
    std::erase_if(walking_, [&](const auto& other) { return other.get() == &operation; });
}

void Operations::retire(std::unique_ptr<Walk> walk) {
    static constexpr std::size_t kHeldAtOnce = 16384;
    // Up to 16384 nodes are let go here with the walk; from 16385 on the stack is queued for
    // letGo.
    if (walk && walk->held.size() > kHeldAtOnce)
        letGo_.push_back(std::move(walk->held));
}

void Operations::letGo(std::size_t count) {
    while (count != 0 && !letGo_.empty()) {
        BlockStack<NodeRef>& held = letGo_.back();
        for (; count != 0 && !held.empty(); --count)
            held.pop_back();
        if (held.empty())
            letGo_.pop_back();
    }
}

void Operations::unlist(Operation& operation) {
    stopWalk(operation);
    operation.answered = true;
    // The place is emptied before the erase, which may drop the last owner and destroy the
    // operation; for the same reason `answered` is set above.
    if (operation.place)
        opList_.erase(*std::exchange(operation.place, std::nullopt));
    else {
        static xom::RepeatedLine line;
        line.print("PB: deletion of an operation no longer in the list !!");
    }
}

} // namespace quaro
