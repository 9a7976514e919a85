/*
 * Resolves an object identifier, undoes that, and prints it in three forms. The forms differ in
 * their use of resolved_: the braced one ignores it and shows the components as written, the
 * dotted one prefers it, and the comment form has no arcs to show without it.
 */
#include "asn1md/model/oid_notation.h"

#include "asn1md/model/assignment.h"
#include "asn1md/model/simple_values.h"

KdGdmoMdOidC* KdGdmoMdOidC::resolve(std::string_view name, std::string_view fileName, int line) {
    // What is relooked on the way remembers this symbol, so it must outlast the call.
    auto* subject = kdNew<KdAsn1MdValueRefBaseC>(name, nullptr, kdLocation(fileName, line), nullptr,
                                                 kdNew<KdAsn1MdOidValueC>(this));
    // The symbol wraps this notation as its value, so a bare identifier is resolved like a named
    // one.
    return KdAsn1MdOidValueC::ResolveOid(subject, *this);
}

void KdGdmoMdOidC::unResolve() {
    if (!resolved_)
        return;
    resolved_.reset();
    for (KdGdmoMdOidElemC* component : components_)
        component->unReLook();
}

void KdGdmoMdOidC::textStreamOut(KdGdmoMdPrintStrmC& out) const {
    out << "{ ";
    for (const KdGdmoMdOidElemC* component : components_)
        out << *component << ' ';
    out << '}';
}

void KdGdmoMdOidC::tclStreamOut(KdGdmoMdPrintStrmC& out) const {
    if (resolved_) {
        out << resolved_->dotNotationForm();
        return;
    }
    // Until there are arcs, the components are joined without their names: iso(1) 2 250 gives
    // 1.2.250.
    int printed = 0;
    for (const KdGdmoMdOidElemC* component : components_)
        component->tclStreamOut(out.putListPfx(printed, "."));
}

void KdGdmoMdOidC::printVal(KdGdmoMdPrintStrmC& out) const {
    out << "--";
    if (!resolved_)
        out << " <Oid Unresolved>";
    else
        for (const KdOsiOidC::Arc arc : resolved_->elements())
            out << ' ' << arc;
}
