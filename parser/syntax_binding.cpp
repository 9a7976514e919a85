// Exchanges the ASN.1 references that templates hold for the assignments that they name.
#include "asn1md/model/assignment.h"
#include "kordelix/user_messages.h"
#include "parser/parse_driver.h"

namespace {

// The reference itself when it is null or cannot be resolved.
template <class Reference>
Reference* bound(Reference* reference) {
    // An absent syntax is no failure: null passes through and the status stays as it was.
    if (!reference)
        return nullptr;
    // Marks the current place in the messages, so that those raised by resolve can be printed from
    // there.
    const int sync = kdMsg().getSync();
    Reference* assignment = reference->resolve(nullptr);
    kdMsg().printMsgsFromSync(sync);
    if (assignment)
        return assignment;
    // One failure marks the whole repository, but the walk goes on, so a single run can report
    // several references. The caller's setter gets back the reference that it already had.
    KdCbGdmoParserC::MdRepos_p()->gdmoAsn1RefStatus = false;
    return reference;
}

void bindParameter(KdGdmoMdParC& parameter) {
    if (parameter.syntax())
        parameter.setSyntax(bound(parameter.syntax()));
    // The key has a type of its own, bound whether or not the parameter has a syntax.
    if (KdGdmoMdParCxtKeyC* key = parameter.contextKey())
        key->setType(bound(key->type()));
}

void bindProperties(KdGdmoMdPkgAttC& entry) {
    entry.setPermittedValues(bound(entry.permittedValues()));
    entry.setRequiredValues(bound(entry.requiredValues()));
    // A specifier may be absent, or present without a value; in both cases there is nothing to
    // bind.
    for (KdGdmoMdValSpecRefC* specifier : {entry.defaultValue(), entry.initialValue()})
        if (specifier && specifier->value())
            specifier->setValue(bound(specifier->value()));
}

} // namespace

void KdCbGdmoParserC::CheckGdmoAsn1References() {
    for (const KdGdmoMdDocumentC* document : MdRepos_p()->documents()) {
        for (KdGdmoMdAttC* attribute : document->attributes())
            if (attribute->hasSyntax())
                attribute->setAttributeSyntax(bound(attribute->attributeSyntax()));
        for (KdGdmoMdActC* action : document->actions()) {
            action->setReplySyntax(bound(action->replySyntax()));
            action->setInfoSyntax(bound(action->infoSyntax()));
        }
        for (KdGdmoMdNtfC* notification : document->notifications()) {
            notification->setInfoSyntax(bound(notification->infoSyntax()));
            notification->setReplySyntax(bound(notification->replySyntax()));
        }
        for (KdGdmoMdParC* parameter : document->parameters())
            bindParameter(*parameter);
        // The package is const, but its entries are reached through pointers, so their values can
        // still be exchanged.
        for (const KdGdmoMdPkgC* package : document->packages())
            for (const auto& entry : package->attributes())
                bindProperties(*entry);
    }
}
