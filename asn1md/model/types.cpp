/*
 * Links types with their symbols, tags and references, and finds the type in which a chain of
 * references ends. A type reference reaches its target through its reference object;
 * followReferences repeats that step, and selectedType looks for its CHOICE at the end of it.
 * Outside the release of the arena, destructors report to the symbol or reference that still knows
 * the object.
 */
#include "asn1md/model/chain.h"
#include "asn1md/model/model.h"

KdAsn1MdTypeC::~KdAsn1MdTypeC() {
    // While the arena is being released, the symbol may be gone before the type, so it must not be
    // touched then.
    if (!KdModelArena::releasing() && symbol())
        symbol()->deleteDecl();
}

KdAsn1MdTypeRefBaseC* KdAsn1MdTypeC::typeReference() const {
    return static_cast<KdAsn1MdTypeRefBaseC*>(symbol());
}

void KdAsn1MdTypeC::setTag(KdAsn1MdTagC* tag) {
    tag_ = tag;
    if (tag)
        tag->setType(this);
}

const KdAsn1MdTypeC* followReferences(const KdAsn1MdTypeC* type) {
    // A type that is no reference returns itself, which marks the end of the chain. With A ::= B
    // and B ::= INTEGER, the walk from A ends at INTEGER.
    const KdAsn1MdTypeC* end = endOfChain(type, [](const KdAsn1MdTypeC* at) {
        const KdAsn1MdTypeRefTypeC* reference = typeRefType(at);
        return reference ? reference->referencedType() : at;
    });
    return typeRefType(end) ? nullptr : end; // A ::= A
}

KdAsn1MdTypeC* followReferences(KdAsn1MdTypeC* type) {
    return const_cast<KdAsn1MdTypeC*>(followReferences(static_cast<const KdAsn1MdTypeC*>(type)));
}

KdAsn1MdSigNamedNbElemC* KdAsn1MdNamedNumberTypeC::findNumber(int number) const {
    // Elements whose number is given by a reference are passed over, and the first match wins.
    for (KdAsn1MdSigNamedNbElemC* element : namedNumbers())
        if (element->isNumber() && element->number() == number)
            return element;
    return nullptr;
}

// Null when the inner type does not lead to a CHOICE.
KdAsn1MdTypeC* KdAsn1MdSelectionTypeC::selectedType() const {
    const KdAsn1MdChoiceTypeC* choice = choiceType(followReferences(innerType()));
    return choice ? choice->findComponent(identifier_) : nullptr;
}

KdAsn1MdTypeRefTypeC::KdAsn1MdTypeRefTypeC(KdAsn1MdTypeRefBaseC* reference, bool external)
    : KdAsn1MdTypeC(kKind), external_(external), reference_(reference) {
    // A reference that is already in a table keeps the location it has.
    if (reference && !reference->inTable())
        reference->updateLocation(this);
}

KdAsn1MdTypeRefTypeC::~KdAsn1MdTypeRefTypeC() {
    if (!KdModelArena::releasing() && reference_)
        reference_->deleteRef(this);
}

KdAsn1MdTypeC* KdAsn1MdTypeRefTypeC::referencedType() const {
    return reference_ ? reference_->typeObj() : nullptr;
}
