// What spreads from a symbol to the assignments that refer to it: a failure, or an undo.
#include "asn1md/model/messages.h"
#include "asn1md/model/model.h"

#include <vector>

namespace {

// A type or value inside another has no assignment of its own, but knows whose relook reached it.
template <class Holder>
KdAsn1MdSymbC* assignmentAround(const KdStreamableC* holder) {
    const auto* typed = static_cast<const Holder*>(holder);
    return typed->symbol() ? static_cast<KdAsn1MdSymbC*>(typed->symbol()) : typed->relookSymbol();
}

KdAsn1MdSymbC* dependentAt(const KdGdmoMdLocationC& reference) {
    const KdStreamableC* holder = reference.owner();
    switch (holder ? holder->streamKind() : KdStreamableC::kOtherKind) {
    case KdAsn1MdTypeRefTypeC::kStreamKind: return assignmentAround<KdAsn1MdTypeC>(holder);
    case KdAsn1MdValueRefValueC::kStreamKind: return assignmentAround<KdAsn1MdValueC>(holder);
    default: return nullptr;
    }
}

// The symbol and all that depend on it, depth first, without those in the set, which they join.
std::vector<KdAsn1MdSymbC*> withDependents(KdAsn1MdSymbC* symbol, KdPtrSetC<KdAsn1MdSymbC>& seen) {
    std::vector<KdAsn1MdSymbC*> reached;
    for (std::vector<KdAsn1MdSymbC*> pending{symbol}; !pending.empty();) {
        KdAsn1MdSymbC* next = pending.back();
        pending.pop_back();
        if (!next || !seen.addLast(next))
            continue;
        reached.push_back(next);
        for (auto at = next->refLocations().rbegin(); at != next->refLocations().rend(); ++at)
            pending.push_back(dependentAt(**at));
    }
    return reached;
}

void markFailed(auto* object) {
    if (object)
        object->setState(RelookState::Failed);
}

void invalidate(KdAsn1MdSymbC* symbol) {
    markFailed(symbol);
    kdMsg().err(symbol->location(), asn1msg::kIncorrectAssignment, symbol->label());
    if (const auto* type = typeReference(symbol))
        markFailed(type->typeObj());
    if (const auto* value = valueReference(symbol)) {
        markFailed(value->valueObj());
        markFailed(value->assignedType());
        markFailed(value->relookedReference());
        markFailed(value->boundValue());
    }
}

void undoDeclaration(KdAsn1MdSymbC* symbol) {
    if (const auto* type = typeReference(symbol); type && type->typeObj())
        type->typeObj()->unReLook();
    if (auto* value = valueReference(symbol)) {
        if (value->valueObj())
            value->valueObj()->unReLook(false);
        if (value->assignedType())
            value->assignedType()->unReLook();
        value->setRelookedReference(nullptr);
    }
}

void returnToPending(KdAsn1MdSymbC* symbol) {
    symbol->setState(RelookState::Pending);
    while (!symbol->refLocations().empty())
        symbol->removeRefLocation(std::prev(symbol->refLocations().end()));
    if (KdAsn1MdModC* module = symbol->module(); module && !symbol->modId()->alias()) {
        module->setStatus(KdAsn1MdModC::ModuleStatusT::Unresolved);
        module->setState(RelookState::Pending);
    }
}

} // namespace

void KdAsn1MdSymbC::unValidate(KdPtrSetC<KdAsn1MdSymbC>& visited) {
    for (KdAsn1MdSymbC* symbol : withDependents(this, visited))
        invalidate(symbol);
}

void KdAsn1MdSymbC::unReLook(KdPtrSetC<KdAsn1MdSymbC>& inProgress) {
    const std::vector<KdAsn1MdSymbC*> symbols = withDependents(this, inProgress);
    // The holders take their locations back first, and find them soonest from the end.
    for (auto symbol = symbols.rbegin(); symbol != symbols.rend(); ++symbol)
        undoDeclaration(*symbol);
    for (KdAsn1MdSymbC* symbol : symbols) {
        returnToPending(symbol);
        inProgress.remove(symbol);
    }
}

void KdAsn1MdModC::unReLook() {
    for (const Symbols* symbols : {&assignments(), &imports()}) {
        for (KdAsn1MdSymbC* symbol : *symbols) {
            KdPtrSetC<KdAsn1MdSymbC> inProgress;
            symbol->unReLook(inProgress);
        }
    }
}
