#include "asn1md/resolve/type_chain.h"

#include "asn1md/model/assignment.h"
#include "asn1md/model/chain.h"
#include "asn1md/model/relook_context.h"
#include "asn1md/model/simple_types.h"
#include "kordelix/user_messages.h"

#include <vector>

namespace asn1 {
namespace {

void bindQuietly(KdAsn1MdTypeRefTypeC& type) {
    KdMsgHold hold;
    const bool status = KdAsn1MdRelookCtxtC::Asn1RelookStatus();
    if (KdAsn1MdTypeRefBaseC* assignment = type.reference()->resolve(nullptr))
        type.setReference(assignment);
    else
        hold.drop();
    KdAsn1MdRelookCtxtC::Asn1RelookStatus() = status;
}

KdAsn1MdTypeC* referencedType(KdAsn1MdTypeC* type) {
    KdAsn1MdTypeRefTypeC* reference = typeRefType(type);
    if (!reference || !reference->reference())
        return type;
    if (!reference->referencedType())
        bindQuietly(*reference);
    return reference->referencedType() ? reference->referencedType() : type;
}

// A walk takes a type that names itself for the end of the chain.
KdAsn1MdTypeC* unlessSelfNaming(KdAsn1MdTypeC* end) {
    const auto* reference = typeRefType(end);
    const auto* selection = selectionType(end);
    const bool namesItself = (reference && reference->referencedType() == end) ||
                             (selection && selection->selectedType() == end);
    return namesItself ? nullptr : end;
}

using Selector = KdAsn1MdTypeC::AnyDefByTypeSelT;

// Counts the undone relooks: an end found before one may no longer be where the chain leads.
unsigned epoch = 1;

Selector selectorOf(const KdAsn1MdTypeC* type) {
    return oidType(type) ? Selector::None : type->selector();
}

// Each reference on the way to a type of its own learns where its chain ends, so that a walk that
// comes by again takes one step: a value of each link of Ti ::= Ti+1 would otherwise walk the rest
// of the chain again. A reference before a selection learns nothing, as a selection can find its
// alternative only once its type has been relooked.
void remember(const std::vector<KdAsn1MdTypeRefTypeC*>& walked, KdAsn1MdTypeC* end,
              Selector selector) {
    for (auto reference = walked.rbegin(); reference != walked.rend(); ++reference) {
        if (selector == Selector::None)
            selector = selectorOf(*reference);
        (*reference)->setKnownEnd({end, selector, chainEpoch()});
    }
}

const KdAsn1MdTypeRefTypeC::KnownEnd* knownEnd(const KdAsn1MdTypeC* type) {
    const KdAsn1MdTypeRefTypeC* reference = typeRefType(type);
    if (!reference || !reference->knownEnd().type || reference->knownEnd().epoch != chainEpoch())
        return nullptr;
    return &reference->knownEnd();
}

// The walk of references, and of selections too if `next` takes them, that learns on the way.
ChainEnd walkChain(KdAsn1MdTypeC* type, KdAsn1MdTypeC* (*next)(KdAsn1MdTypeC*)) {
    std::vector<KdAsn1MdTypeRefTypeC*> walked;
    // The selector met last on the whole walk, and since the last reference that was walked.
    Selector last = Selector::None;
    Selector tail = Selector::None;
    bool isKnown = false;
    KdAsn1MdTypeC* end = endOfChain(type, [&](KdAsn1MdTypeC* at) {
        if (isKnown)
            return at;
        if (const auto* known = knownEnd(at)) {
            isKnown = true;
            if (known->selector != Selector::None)
                last = tail = known->selector;
            return known->type;
        }
        const Selector own = selectorOf(at);
        if (own != Selector::None)
            last = own;
        KdAsn1MdTypeC* following = next(at);
        if (KdAsn1MdTypeRefTypeC* reference = typeRefType(at); reference && following != at) {
            walked.push_back(reference);
            tail = Selector::None;
        } else {
            if (following != at)
                walked.clear();
            if (own != Selector::None)
                tail = own;
        }
        return following;
    });
    if (end && !typeRefType(end) && !selectionType(end))
        remember(walked, end, tail);
    return {end, last};
}

const KdAsn1MdRecordTypeC* normalised(const KdAsn1MdStructuredTypeC& type) {
    const KdAsn1MdRecordTypeC* record = recordType(&type);
    const bool isReady =
        record && (record->state() == RelookState::Done || !record->normalisedComponents().empty());
    return isReady ? record : nullptr;
}

} // namespace

KdAsn1MdTypeC* baseType(KdAsn1MdTypeC* type) {
    return unlessSelfNaming(walkChain(type, referencedType).type);
}

KdAsn1MdTypeC* namedType(KdAsn1MdTypeC* type) {
    const KdAsn1MdSelectionTypeC* selection = selectionType(type);
    if (!selection)
        return referencedType(type);
    KdAsn1MdTypeC* selected =
        baseType(selection->innerType()) ? selection->selectedType() : nullptr;
    return selected ? selected : type;
}

KdAsn1MdTypeC* underlyingType(KdAsn1MdTypeC* type) {
    return unlessSelfNaming(endOfNamedChain(type).type);
}

ChainEnd endOfNamedChain(KdAsn1MdTypeC* type) {
    return walkChain(type, namedType);
}

void forgetChainEnds() {
    ++epoch;
}

unsigned chainEpoch() {
    return epoch;
}

const KdAsn1MdStructuredTypeC::Components& componentsOf(const KdAsn1MdStructuredTypeC& type) {
    const KdAsn1MdRecordTypeC* record = normalised(type);
    return record ? record->normalisedComponents() : type.components();
}

KdAsn1MdTypeC* componentNamed(const KdAsn1MdStructuredTypeC& type, std::string_view name) {
    const KdAsn1MdRecordTypeC* record = normalised(type);
    return record ? record->findNormalisedComponent(name) : type.findComponent(name);
}

} // namespace asn1
