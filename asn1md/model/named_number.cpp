/*
 * Holds a number or a value reference, tells the reference when the element takes over a location
 * or goes away, and prints the result. The ASN.1 form puts the name and parentheses around the
 * bare form that tclStreamOut gives.
 */
#include "asn1md/model/named_number.h"

#include "asn1md/model/assignment.h"

KdGdmoMdNamedNbElemC::KdGdmoMdNamedNbElemC(std::string_view ident, KdAsn1MdValueRefBaseC* reference)
    : ident_(ident), kind_(Kind::Reference), reference_(reference) {
    if (reference && !reference->inTable())
        updateLocations();
}

KdGdmoMdNamedNbElemC::~KdGdmoMdNamedNbElemC() {
    // While the arena is releasing its objects, the reference may already be destroyed, so it is
    // left alone.
    if (!KdModelArena::releasing() && reference_)
        reference_->deleteRef(this);
}

void KdGdmoMdNamedNbElemC::setNumType(int number) {
    kind_ = Kind::Number;
    number_ = number;
    reference_ = nullptr;
}

void KdGdmoMdNamedNbElemC::setRefType(KdAsn1MdValueRefBaseC* reference) {
    kind_ = Kind::Reference;
    number_ = 0;
    reference_ = reference;
}

void KdGdmoMdNamedNbElemC::updateLocations() {
    if (reference_)
        reference_->updateLocation(this);
}

void KdGdmoMdNamedNbElemC::unReLook() {
    if (reference_)
        reference_ = reference_->extractRef(this);
}

void KdGdmoMdNamedNbElemC::textStreamOut(KdGdmoMdPrintStrmC& out) const {
    // A name equal to the reference's label is dropped: limit referring to limit prints as limit,
    // but high referring to it as high(limit).
    const bool withIdent = !ident_.empty() && !(reference_ && reference_->label() == ident_);
    // An element of kind None has nothing to enclose and prints its name alone.
    const bool inParentheses = withIdent && kind_ != Kind::None;
    if (withIdent)
        out << ident_;
    if (inParentheses)
        out << '(';
    // Until it is resolved, Other.name stands in the module that uses it.
    if (external_ && reference_ && reference_->originModId())
        out << reference_->originModId()->label() << '.';
    tclStreamOut(out);
    if (inParentheses)
        out << ')';
}

void KdGdmoMdNamedNbElemC::tclStreamOut(KdGdmoMdPrintStrmC& out) const {
    if (reference_)
        out << *reference_;
    else if (isNumber())
        out << number_;
}
