#include "asn1md/resolve/oid_resolution.h"

#include "asn1md/model/arc_names.h"
#include "asn1md/model/chain.h"
#include "asn1md/resolve/assignment_relook.h"

#include <vector>

namespace asn1 {
namespace {

using Arcs = std::vector<KdOsiOidC::Arc>;

bool appendArc(const Scope& scope, int number, Arcs& arcs) {
    if (number < 0)
        return scope.error(asn1msg::kNegativeArc, number, scope.name());
    arcs.push_back(static_cast<KdOsiOidC::Arc>(number));
    return true;
}

// The assignments on the way to the value may stand later in the text, so each is bound now.
KdAsn1MdValueRefBaseC* bindAndFollow(const Scope& scope, KdAsn1MdValueRefBaseC* assignment) {
    const bool isReady =
        assignment->alias() || (assignment->state() == RelookState::Done &&
                                !scope.relook.valuesInProgress.contains(assignment));
    if (!isReady && !reLook(scope.relook, *assignment))
        return nullptr;
    KdAsn1MdValueRefValueC* next = valueRefValue(assignment->boundValue());
    if (!next)
        return assignment;
    return next->reference() ? next->reference()->resolve(&scope.symbol) : nullptr;
}

// A reference gives one arc or, in the first place, all those of another identifier.
bool appendReferenced(const Scope& scope, KdGdmoMdOidElemC& component, Arcs& arcs) {
    KdAsn1MdValueRefBaseC* named = resolveElement(scope, component);
    const KdAsn1MdValueRefBaseC* source =
        endOfChain(named, [&](KdAsn1MdValueRefBaseC* at) { return bindAndFollow(scope, at); });
    if (!source)
        return false;
    if (const KdAsn1MdIntValueC* integer = intValue(source->boundValue())) {
        const std::optional<int> number = numberOf(scope, *integer);
        return number && appendArc(scope, *number, arcs);
    }
    const KdAsn1MdOidValueC* prefix = oidValue(source->boundValue());
    if (!arcs.empty() || !prefix || !prefix->oid() || !prefix->oid()->resolved())
        return scope.error(asn1msg::kMismatchInOidElement, named->label());
    const auto leading = prefix->oid()->resolved()->elements();
    arcs.assign(leading.begin(), leading.end());
    return true;
}

// A name alone is first an arc that X.660 names at its place; its reference is left unresolved.
std::optional<KdOsiOidC::Arc> standardArc(const KdGdmoMdOidElemC& component, const Arcs& arcs) {
    if (!component.isNameForm() || !component.reference())
        return std::nullopt;
    return kdNamedArc(arcs, component.reference()->label());
}

} // namespace

bool resolveArcs(const Scope& scope, KdGdmoMdOidC& oid) {
    if (oid.components().size() < 2)
        return scope.error(asn1msg::kOidTooShort);
    Arcs arcs;
    for (KdGdmoMdOidElemC* component : oid.components()) {
        if (component->kind() == KdGdmoMdNamedNbElemC::Kind::None)
            continue;
        if (const auto arc = standardArc(*component, arcs)) {
            arcs.push_back(*arc);
            continue;
        }
        if (!(component->isNumber() ? appendArc(scope, component->number(), arcs)
                                    : appendReferenced(scope, *component, arcs)))
            return false;
    }
    if (arcs.empty())
        return true;
    const KdOsiOidC resolved(arcs);
    if (!resolved.checkOsiValidity())
        return scope.error(asn1msg::kArcOutOfRange);
    oid.setResolved(resolved);
    return true;
}

} // namespace asn1

// The identifiers of modules are resolved in the middle of a parse, whose position must survive
// the reading of any value that they refer to.
KdGdmoMdOidC* KdAsn1MdOidValueC::ResolveOid(KdAsn1MdSymbC* symbol, KdGdmoMdOidC& oid) {
    using asn1::Context;
    KdAsn1MdModIdC* const module = Context::CurrentModId();
    const int line = Context::CurrentLine();
    asn1::Relook relook;
    const bool resolved = asn1::resolveArcs({relook, *symbol}, oid);
    Context::SetCurrentModId(module);
    Context::SetCurrentLine(line);
    return resolved ? &oid : nullptr;
}
