#include "asn1md/resolve/assignment_relook.h"

#include "asn1md/model/chain.h"
#include "asn1md/resolve/relook_order.h"
#include "asn1md/resolve/type_chain.h"
#include "asn1md/resolve/type_relook.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <unordered_set>

namespace asn1 {
namespace {

bool clearStatus() {
    Context::Asn1RelookStatus() = false;
    return false;
}

bool reportSelfReference(const KdAsn1MdSymbC& assignment) {
    kdMsg().err(assignment.location(), asn1msg::kIllegalSelfReference, assignment.label());
    return clearStatus();
}

// A circle of mere references, A ::= B  B ::= A, defines nothing whatever the way to it.
bool acceptRecursion(Relook& relook, KdAsn1MdTypeRefBaseC& assignment, bool selfRefAllowed) {
    if (!selfRefAllowed || !baseType(assignment.typeObj()))
        return reportSelfReference(assignment) || fail(assignment);
    assignment.typeObj()->setRecursive();
    ++relook.recursionsMet;
    return true;
}

bool walkDeclaredType(Relook& relook, KdAsn1MdTypeRefBaseC& assignment, bool selfRefAllowed) {
    KdAsn1MdTypeC& type = *assignment.typeObj();
    // A recursion through a finished assignment has been checked with the assignment itself.
    if (assignment.state() == RelookState::Done ||
        (assignment.isFreeOfRecursion() && type.state() == RelookState::Done))
        return true;
    if (relook.acceptedTypes.contains({&assignment, selfRefAllowed})) {
        ++relook.recursionsMet;
        return true;
    }
    const int recursionsBefore = relook.recursionsMet;
    relook.typesInProgress.addLast(&assignment);
    const bool accepted = reLook({relook, assignment}, type, nullptr, selfRefAllowed);
    relook.typesInProgress.remove(&assignment);
    assignment.setFreeOfRecursion(accepted && relook.recursionsMet == recursionsBefore);
    if (accepted)
        relook.acceptedTypes.emplace(&assignment, selfRefAllowed);
    return accepted;
}

// Assignments that lead to each other: their types first, each without following the references
// to the others and each whatever the others' faults, then the ways round them. A group that passes
// only on this way in, with the recursion that it brings, is checked again in the members' own
// turns.
bool reLookGroup(Relook& relook, RelookOrder& order, const RelookGroup& group,
                 KdAsn1MdTypeRefBaseC* own) {
    const Assignments& members = group.members;
    KdAsn1MdTypeRefBaseC& entry = *members.front();
    for (KdAsn1MdTypeRefBaseC* member : members)
        relook.groupInProgress.addLast(member);
    bool accepted = true;
    for (std::size_t at = 0; at < members.size(); ++at) {
        KdAsn1MdTypeRefBaseC& member = *members[at];
        relook.typesInProgress.addLast(&member);
        accepted =
            reLook({relook, member}, *member.typeObj(), nullptr, group.allowed[at]) && accepted;
        relook.typesInProgress.remove(&member);
    }
    for (KdAsn1MdTypeRefBaseC* member : members)
        relook.groupInProgress.remove(member);

    const bool standsAlone = accepted && !order.illegalReturn(members, entry, false);
    if (accepted && !standsAlone) {
        if (KdAsn1MdTypeRefBaseC* back = order.illegalReturn(members, entry, group.allowed[0]))
            accepted = reportSelfReference(*back) || fail(*back);
    }
    for (std::size_t at = 0; at < members.size(); ++at) {
        KdAsn1MdTypeRefBaseC* member = members[at];
        if (accepted) {
            member->typeObj()->setRecursive();
            member->setFreeOfRecursion(false);
            relook.acceptedTypes.emplace(member, group.allowed[at]);
        }
        if ((standsAlone || !accepted || member == own) && member->state() == RelookState::Pending)
            conclude(*member, accepted);
    }
    return accepted;
}

// What the assignment leads to is relooked first, so that no walk goes down a long chain.
bool reLookInOrder(Relook& relook, KdAsn1MdTypeRefBaseC& assignment, bool selfRefAllowed) {
    RelookOrder order(relook);
    for (const RelookGroup& group : order.groupsFrom(assignment, selfRefAllowed)) {
        const bool isOwn = std::ranges::find(group.members, &assignment) != group.members.end();
        KdAsn1MdTypeRefBaseC& first = *group.members.front();
        bool accepted = false;
        if (order.isRecursive(group.members)) {
            accepted = reLookGroup(relook, order, group, isOwn ? &assignment : nullptr);
        } else {
            accepted = walkDeclaredType(relook, first, group.allowed[0]);
            conclude(first, accepted);
        }
        if (isOwn)
            return accepted;
        if (!accepted)
            clearStatus();
    }
    return false; // The assignment's own group always comes last.
}

// A value that has been bound before stays so. A reference starts afresh, as what it names may
// have been bound to its own type in the meantime.
KdAsn1MdValueC& valueToBind(KdAsn1MdValueRefBaseC& assignment) {
    if (valueRefValue(assignment.valueObj()))
        assignment.setRelookedReference(nullptr);
    return *assignment.boundValue();
}

void adopt(KdAsn1MdValueRefBaseC& assignment, KdAsn1MdValueC& bound) {
    auto* twin =
        kdNew<KdAsn1MdValueRefBaseC>(assignment.label(), assignment.modId(), assignment.location(),
                                     assignment.originModId(), &bound, assignment.assignedType());
    twin->setState(RelookState::Done);
    assignment.setRelookedReference(twin);
}

// One step along imports and along references that are known to be sound.
KdAsn1MdValueRefBaseC* standsFor(KdAsn1MdValueRefBaseC* assignment) {
    const bool isDone = assignment->state() == RelookState::Done;
    if (isDone && assignment->shortcut())
        return assignment->shortcut();
    const auto* value = valueRefValue(assignment->boundValue());
    KdAsn1MdValueRefBaseC* named =
        value && (isDone || assignment->alias()) ? value->reference() : nullptr;
    return named && named->valueObj() ? named : assignment;
}

// Without it, each link of a long chain would walk all the others. A reference to a CHOICE gets
// none, as a link on its way may yet become an alternative.
KdAsn1MdValueRefBaseC* shortcutFor(const KdAsn1MdValueC* bound) {
    const KdAsn1MdValueRefValueC* value = valueRefValue(bound);
    if (!value || choiceType(value->type()) || !value->reference()->valueObj())
        return nullptr;
    return endOfChain(value->reference(), standsFor);
}

bool bindOwnValue(const Scope& scope, KdAsn1MdValueRefBaseC& assignment, bool skipAny) {
    KdAsn1MdValueC& value = valueToBind(assignment);
    scope.relook.valuesInProgress.addLast(&assignment);
    KdAsn1MdValueC* bound = reLook({.scope = scope, .ownType = true, .skipAny = skipAny}, &value,
                                   assignment.assignedType());
    scope.relook.valuesInProgress.remove(&assignment);
    if (bound && bound != &value)
        adopt(assignment, *bound);
    assignment.setShortcut(shortcutFor(bound));
    return bound != nullptr;
}

// What only its own type can tell about a value that is still as written. False when the value is
// not worth checking against the wanted type.
bool consultOwnType(Relook& relook, KdAsn1MdValueRefBaseC& pending, const KdAsn1MdTypeC& wanted) {
    const KdAsn1MdTypeC* own = underlyingType(pending.assignedType());
    if (!own || typeRefType(own))
        return true;

    // A trial picks among types, and must not take the 0 of an INTEGER for a REAL.
    if (relook.isInTrial() && own->kind() != wanted.kind())
        return false;
    return !numberNamedBy(pending.boundValue(), own) ||
           bindOwnValue({relook, pending}, pending, false);
}

// The value assignment of the module that kept text begins with: "next" or "{ next 5 }" for an
// identifier. Only a guess, as the text is read against its type later.
KdAsn1MdValueRefBaseC* keptTextNames(const KdAsn1MdValueRefBaseC& assignment,
                                     const KdAsn1MdValueNotationValueC& kept) {
    const std::string& text = kept.text();
    std::size_t at = text.find_first_not_of(" \t\r\n");
    if (at != std::string::npos && text[at] == '{' &&
        oidType(underlyingType(assignment.assignedType())))
        at = text.find_first_not_of(" \t\r\n", at + 1);
    if (at == std::string::npos || !std::islower(static_cast<unsigned char>(text[at])))
        return nullptr;
    const std::size_t end = text.find_first_not_of(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-", at);
    const std::size_t after = text.find_first_not_of(" \t\r\n", end);
    if (after != std::string::npos && text[after] == '(')
        return nullptr; // A name and its number.
    KdPMListC<KdAsn1MdSymbC> found;
    KdAsn1MdSymbC::SymbTab().symb(std::string_view(text).substr(at, end - at), found,
                                  KdAsn1MdSymbC::Kind::Value);
    for (KdAsn1MdSymbC* each : found) {
        KdAsn1MdValueRefBaseC* named = valueReference(each);
        if (named && named->valueObj() && named->modId() == assignment.modId())
            return named;
    }
    return nullptr;
}

// The value assignment that a value names, or whose identifier an identifier goes on from: the
// next step of a chain, bound or not.
KdAsn1MdValueRefBaseC* nextInChain(const KdAsn1MdValueRefBaseC& assignment) {
    const KdAsn1MdValueC* value = assignment.valueObj();
    if (const KdAsn1MdValueNotationValueC* kept = valueNotationValue(value))
        return keptTextNames(assignment, *kept);
    KdAsn1MdValueRefBaseC* reference = nullptr;
    if (const KdAsn1MdValueRefValueC* named = valueRefValue(value)) {
        reference = named->reference();
    } else if (const KdAsn1MdOidValueC* oid = oidValue(value); oid && oid->oid()) {
        for (const KdGdmoMdOidElemC* component : oid->oid()->components())
            if (component->kind() != KdGdmoMdNamedNbElemC::Kind::None) {
                reference = component->reference();
                break;
            }
    }
    if (!reference || reference->valueObj())
        return reference;
    KdMsgHold quiet;
    KdAsn1MdValueRefBaseC* entry = valueReference(KdAsn1MdSymbC::SymbTab().symb(reference));
    quiet.drop();
    return entry && entry->valueObj() ? entry : nullptr;
}

// Whether a link's type may lead back to a type in progress. A plain name of a type whose relook
// has finished leads nowhere new.
bool mayLeadBack(KdAsn1MdTypeC& type) {
    const KdAsn1MdTypeRefTypeC* reference = typeRefType(&type);
    if (!reference)
        return false;
    if (type.tag() || type.subType() || namedType(&type) == &type)
        return true;
    return reference->reference()->state() != RelookState::Done;
}

// v1 INTEGER ::= v2  v2 INTEGER ::= v3 ... The assignments down the chain are bound first, the
// last first, so that each binding takes one step. A chain that closes into a circle, or comes to
// a value in progress or to an import that names nothing (it has no type), is left to the binding,
// which says where; so is one within the relook of a type that a link's type may lead back to.
void bindChainFirst(Relook& relook, const KdAsn1MdValueRefBaseC& assignment) {
    if (relook.isBindingChain)
        return;
    std::vector<KdAsn1MdValueRefBaseC*> chain;
    std::unordered_set<const KdAsn1MdValueRefBaseC*> seen{&assignment};
    for (KdAsn1MdValueRefBaseC* next = nextInChain(assignment);
         next && next->state() == RelookState::Pending; next = nextInChain(*next)) {
        if (!seen.insert(next).second || relook.valuesInProgress.contains(next) ||
            !next->assignedType() ||
            (!relook.typesInProgress.empty() && mayLeadBack(*next->assignedType())))
            return;
        chain.push_back(next);
    }
    relook.isBindingChain = true;
    for (auto link = chain.rbegin(); link != chain.rend(); ++link)
        static_cast<void>(reLook(relook, **link));
    relook.isBindingChain = false;
}

} // namespace

bool reLook(Relook& relook, KdAsn1MdTypeRefBaseC& assignment, bool selfRefAllowed) {
    if (assignment.state() == RelookState::Failed || !assignment.typeObj())
        return clearStatus();
    const bool isOutermost = relook.typesInProgress.empty();
    if (isOutermost && assignment.state() == RelookState::Done)
        return true;
    if (relook.typesInProgress.contains(&assignment))
        return acceptRecursion(relook, assignment, selfRefAllowed);
    if (relook.groupInProgress.contains(&assignment))
        return true; // The group's ways round are walked once its types stand.
    const bool accepted = isOutermost ? reLookInOrder(relook, assignment, selfRefAllowed)
                                      : walkDeclaredType(relook, assignment, selfRefAllowed);
    return accepted || clearStatus();
}

bool reLook(Relook& relook, KdAsn1MdValueRefBaseC& assignment, bool skipAny) {
    KdAsn1MdTypeC* type = assignment.assignedType();
    if (assignment.state() == RelookState::Failed || !type || !assignment.valueObj())
        return clearStatus();
    if (relook.valuesInProgress.contains(&assignment))
        return reportSelfReference(assignment);

    // The type waits for the assignment's own turn if it could lead back to a type in progress, or
    // if a trial would drop its messages. So does a failure in a trial.
    const Scope scope{relook, assignment};
    const bool typeWaits = !relook.typesInProgress.empty() || relook.isInTrial();
    if (!typeWaits && relook.valuesInProgress.empty())
        bindChainFirst(relook, assignment);
    const bool typeAccepted = typeWaits || reLook(scope, *type, nullptr, false);
    const bool bound = typeAccepted && bindOwnValue(scope, assignment, skipAny);
    if (bound || !relook.isInTrial())
        conclude(assignment, bound);
    else
        assignment.valueObj()->unReLook(false);
    return bound || clearStatus();
}

bool checkAgainst(Relook& relook, KdAsn1MdValueRefBaseC& assignment, KdAsn1MdTypeC& type,
                  KdAsn1MdSymbC& user) {
    if (assignment.state() == RelookState::Pending && !relook.isInTrial())
        bindChainFirst(relook, assignment);
    KdAsn1MdValueRefBaseC* source = endOfChain(&assignment, standsFor);
    if (!source)
        return reportSelfReference(assignment);
    if (assignment.state() == RelookState::Failed || source->state() == RelookState::Failed)
        return clearStatus();
    if (relook.valuesInProgress.contains(source))
        return reportSelfReference(*source);

    const bool isPending = source->state() == RelookState::Pending;
    if (isPending && !consultOwnType(relook, *source, type))
        return clearStatus();
    if (isPending)
        Context::AddNeed2ndPass(&user);

    // A value that is still as written may need the conversions that only its own type allows.
    const bool ownType = isPending && underlyingType(source->assignedType()) == &type;
    relook.valuesInProgress.addLast(source);
    const bool fits = reLook({.scope = {relook, *source}, .ownType = ownType, .checkOnly = true},
                             source->boundValue(), &type);
    relook.valuesInProgress.remove(source);
    return fits || clearStatus();
}

KdAsn1MdValueRefBaseC* resolveElement(const Scope& scope, KdGdmoMdNamedNbElemC& element) {
    if (!element.reference()) {
        scope.error(asn1msg::kReferenceNotSet, scope.name());
        return nullptr;
    }
    KdAsn1MdValueRefBaseC* assignment = element.reference()->resolve(&scope.symbol);
    if (assignment)
        element.setRefType(assignment);
    return assignment;
}

std::optional<int> referencedNumber(const Scope& scope, KdGdmoMdNamedNbElemC& element) {
    KdAsn1MdValueRefBaseC* assignment = resolveElement(scope, element);
    if (!assignment || !checkAgainst(scope.relook, *assignment, plainInteger(), scope.symbol))
        return std::nullopt;
    if (const KdAsn1MdIntValueC* value = intValue(assignment->boundValue()->deReference()))
        return numberOf(scope, *value);
    scope.error(asn1msg::kTypeInconsistency, scope.name());
    return std::nullopt;
}

std::optional<int> numberOf(const Scope& scope, const KdAsn1MdIntValueC& value) {
    if (value.holder() && value.holder()->hasNumber())
        return value.holder()->number();
    scope.error(asn1msg::kIntegerOverflow, INT_MAX);
    return std::nullopt;
}

} // namespace asn1

KdAsn1MdSymbC* KdAsn1MdSymbC::reLookSymbol(bool skipAny) {
    asn1::Relook relook;
    if (KdAsn1MdTypeRefBaseC* type = typeReference(this))
        return asn1::reLook(relook, *type, false) ? this : nullptr;
    KdAsn1MdValueRefBaseC* value = valueReference(this);
    if (!value || !asn1::reLook(relook, *value, skipAny))
        return nullptr;
    return value->relookedReference() ? value->relookedReference() : value;
}
