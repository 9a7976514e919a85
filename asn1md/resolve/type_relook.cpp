/*
 * Walks down through a type, binds its references, applies the rules for its kind and leaves the
 * verdict in the type's state. Each nested type enters through reLook, which picks the function
 * for its kind; that function relooks the parts and then, as a rule, ends in
 * reLookSubTypeAndValue. The parts come first because a constraint is relooked against the base
 * type, which is known only once the references on the way to it are bound. A type that is no
 * longer pending may be walked again, but its own checks are not repeated.
 */
#include "asn1md/resolve/type_relook.h"

#include "asn1md/resolve/assignment_relook.h"
#include "asn1md/resolve/components_of.h"
#include "asn1md/resolve/subtype_relook.h"
#include "asn1md/resolve/tag_check.h"
#include "asn1md/resolve/type_chain.h"
#include "kordelix/depth_guard.h"
#include "kordelix/framework_messages.h"

#include <algorithm>
#include <unordered_map>

namespace asn1 {
namespace {

using Components = KdAsn1MdStructuredTypeC::Components;
using NameCounts = std::unordered_map<std::string_view, int>;

// The walk goes down what one definition's text nests, and into the assignments that only its
// values and constraints lead to. Its frames are small, so it may go further than the other passes.
constexpr int kMaxTypeDepth = 6000;

bool isPending(const KdAsn1MdTypeC& type) {
    return type.state() == RelookState::Pending;
}

// What the relook of the value returns takes the place of the DEFAULT value. If it returns
// nothing, the old value stays and the caller gets false.
bool bindDefault(const Scope& scope, KdAsn1MdTypeC& type) {
    KdAsn1MdValueC* bound =
        reLook({.scope = scope, .ownType = !typeRefType(&type)}, type.defaultValue(), &type);
    if (bound)
        type.setDefaultValue(bound);
    return bound != nullptr;
}

// What every type ends its first relook with: the tag, the constraint and the DEFAULT value.
bool reLookSubTypeAndValue(const Scope& scope, KdAsn1MdTypeC& type) {
    if (!isPending(type))
        return type.state() == RelookState::Done;
    // Kept outside the condition below, so that a bad tag does not hide faults in the constraint.
    // The DEFAULT value is relooked only if the constraint has passed.
    const bool tagStands = checkTag(scope, type);
    return conclude(type, (!type.subType() || reLook(scope, *type.subType(), baseType(&type))) &&
                              (!type.defaultValue() || bindDefault(scope, type)) && tagStands);
}

// Each member of a group of duplicates is reported.
bool checkDistinctNumbers(const Scope& scope, const KdAsn1MdNamedNumberTypeC& type) {
    NameCounts names;
    std::unordered_map<int, int> numbers;
    for (const KdAsn1MdSigNamedNbElemC* element : type.namedNumbers()) {
        ++names[element->ident()];
        // Adds 1 only where isNumber() holds, so the other elements cannot make a number look
        // repeated.
        numbers[element->number()] += element->isNumber();
    }
    bool distinct = true;
    // For { a(1), b(1), a(2) } the name a and the number 1 both count 2. That gives four messages:
    // name and number for the first a, the number for b, the name for the last a.
    for (const KdAsn1MdSigNamedNbElemC* element : type.namedNumbers()) {
        if (names[element->ident()] > 1)
            distinct = scope.error(asn1msg::kDuplicateIdentifier, element->ident());
        if (element->isNumber() && numbers[element->number()] > 1)
            distinct = scope.error(asn1msg::kDuplicateNumber);
    }
    return distinct;
}

// References need their numbers before duplicates can be counted, hence this order.
bool checkNamedNumbers(const Scope& scope, KdAsn1MdNamedNumberTypeC& type) {
    return (resolveNamedNumbers(scope, type) && checkDistinctNumbers(scope, type)) || fail(type);
}

// An invented name repeats when a type is included twice, and the generated members would too.
NameCounts countNames(const Components& components) {
    // The keys are views of the components' names, so the counts must not outlive those names.
    NameCounts counts;
    for (const KdAsn1MdTypeC* component : components)
        if (component->isNamed() || isInventedName(component->name()))
            ++counts[component->name()];
    return counts;
}

// Marks the owner as failed but lets the caller's loop go on, so that further duplicates are
// reported too. The caller gets its false from reLookSubTypeAndValue, which finds the owner no
// longer pending.
void checkDistinctName(const Scope& scope, KdAsn1MdTypeC& owner, const KdAsn1MdTypeC& component,
                       const NameCounts& counts) {
    const auto count = counts.find(component.name());
    if (count != counts.end() && count->second > 1) {
        scope.error(asn1msg::kDuplicateIdentifier, component.name());
        fail(owner);
    }
}

bool isIntegerOrOid(KdAsn1MdTypeC* type) {
    return intType(baseType(type)) || oidType(baseType(type));
}

// SEQUENCE { kind OBJECT IDENTIFIER, value ANY DEFINED BY kind }
bool bindDefinedBy(const Scope& scope, KdAsn1MdAnyTypeC& any, const KdAsn1MdRecordTypeC& record) {
    const std::string& identifier = any.anyDefinedById();
    KdAsn1MdTypeC* component = record.findNormalisedComponent(identifier);
    if (!component)
        return scope.error(asn1msg::kDefinedByNotFound, identifier);
    // A CHOICE will do if each of its alternatives is an INTEGER or an OBJECT IDENTIFIER. With
    // kind BOOLEAN in the example above, the second test fails and kDefinedByBadType is reported.
    const KdAsn1MdChoiceTypeC* choice = choiceType(baseType(component));
    if (choice ? !std::ranges::all_of(choice->alternatives(), isIntegerOrOid)
               : !isIntegerOrOid(component))
        return scope.error(asn1msg::kDefinedByBadType, identifier);
    any.setDefinedByType(baseType(component));
    return true;
}

// They come last, as they depend on their siblings.
bool reLookAnyComponents(const Scope& scope, KdAsn1MdRecordTypeC& record) {
    bool accepted = true;
    for (KdAsn1MdTypeC* component : record.components()) {
        KdAsn1MdAnyTypeC* any = anyType(component);
        if (!any)
            continue;
        if (!any->anyDefinedById().empty()) {
            record.setHasAnyDefinedBy();
            Context::AddAsn1AnyDefinedBy(any);
            // A failed binding skips only this component, so the remaining ones are still bound
            // and can report their own faults.
            if (!bindDefinedBy(scope, *any, record)) {
                accepted = false;
                continue;
            }
        }
        if (!reLook(scope, *any, &record, false))
            return false;
    }
    return accepted;
}

// COMPONENTS OF is normalised before anything else, as the later steps look at the normalised
// components. The ANY components wait until the others are relooked, because bindDefinedBy asks
// for the base type of a sibling.
bool reLookRecord(const Scope& scope, KdAsn1MdRecordTypeC& record, bool selfRefAllowed) {
    if (isPending(record) && !normaliseComponentsOf(scope, record))
        return fail(record);
    for (KdAsn1MdTypeC* component : record.components())
        if (!anyType(component) && !reLook(scope, *component, &record, selfRefAllowed))
            return false;
    // A record that has passed before needed only the walk above. Going on would register its ANY
    // components a second time.
    if (!isPending(record))
        return record.state() == RelookState::Done;
    if (!reLookAnyComponents(scope, record))
        return fail(record);
    // Counts the normalised components, so a clash between a name written here and one brought in
    // by COMPONENTS OF is found as well.
    const NameCounts names = countNames(record.normalisedComponents());
    for (const KdAsn1MdTypeC* component : record.normalisedComponents())
        checkDistinctName(scope, record, *component, names);
    return reLookSubTypeAndValue(scope, record);
}

// A range or an alphabet written on a collection is meant for its innermost elements.
void moveConstraintToElements(KdAsn1MdCollectionTypeC& collection) {
    KdAsn1MdSubTypeC* constraint = collection.subType();
    if (!rangeSubType(constraint) && !alphabetSubType(constraint))
        return;
    // For a range (1..5) on SEQUENCE OF SEQUENCE OF INTEGER this ends at the inner SEQUENCE OF,
    // whose elements are the INTEGERs.
    KdAsn1MdCollectionTypeC* innermost = &collection;
    while (KdAsn1MdCollectionTypeC* inner = collectionType(innermost->elementType()))
        innermost = inner;
    if (!innermost->elementType())
        return;
    // Must be cleared before the recursive call: if the collection is its own innermost one, the
    // call would otherwise find the same constraint and never end.
    collection.setSubType(nullptr);
    moveConstraintToElements(*innermost);
    KdAsn1MdSubTypeC* moved = kdNew<KdAsn1MdSingleInnerSubTypeC>(constraint);
    // The recursive call has already wrapped a range of the innermost collection itself. So (1..5)
    // outside and (0..9) inside become two element constraints joined by AND, and both apply.
    if (KdAsn1MdSubTypeC* own = innermost->subType())
        moved = kdNew<KdAsn1MdAndSubTypeC>(KdAsn1MdAndSubTypeC::Members{own, moved});
    innermost->setSubType(moved);
}

bool reLookCollection(const Scope& scope, KdAsn1MdCollectionTypeC& collection,
                      bool selfRefAllowed) {
    // Comes before the elements and the constraint are relooked, so that a range is tested against
    // the element type and not against the collection.
    moveConstraintToElements(collection);
    if (!collection.elementType())
        return conclude(collection, true);
    return reLook(scope, *collection.elementType(), &collection, selfRefAllowed) &&
           reLookSubTypeAndValue(scope, collection);
}

// A CHOICE may refer to itself if another alternative ends the recursion.
bool reLookChoice(const Scope& scope, KdAsn1MdChoiceTypeC& choice) {
    const Components& alternatives = choice.alternatives();
    const NameCounts names = isPending(choice) ? countNames(alternatives) : NameCounts();
    // Starts false for a CHOICE without alternatives, which is thus not reported as cyclic.
    bool allLeadBack = !alternatives.empty();
    for (KdAsn1MdTypeC* alternative : alternatives) {
        // What the caller allows does not matter here. In C ::= CHOICE { a C } the only
        // alternative leads back, so self-reference is refused; with a second alternative, b NULL,
        // it is allowed.
        if (!reLook(scope, *alternative, &choice, alternatives.size() > 1))
            return false;
        allLeadBack = allLeadBack && baseType(alternative) == &choice;
        checkDistinctName(scope, choice, *alternative, names);
    }
    // Catches C ::= CHOICE { a C, b C }: two alternatives let both references pass, yet the base
    // type of each is the CHOICE itself. A CHOICE that has already failed over a duplicate name
    // gets no second message.
    if (allLeadBack && isPending(choice))
        return scope.error(asn1msg::kCyclicChoice, scope.name()) || fail(choice);
    return reLookSubTypeAndValue(scope, choice);
}

bool reLookInner(const Scope& scope, KdAsn1MdEnclosingTypeC& type, bool selfRefAllowed) {
    if (!type.innerType())
        return scope.error(asn1msg::kInternalTypeMissing, scope.name()) || fail(type);
    return reLook(scope, *type.innerType(), &type, selfRefAllowed);
}

bool reLookSelection(const Scope& scope, KdAsn1MdSelectionTypeC& selection, bool selfRefAllowed) {
    if (!reLookInner(scope, selection, selfRefAllowed))
        return false;
    if (!selection.selectedType())
        return scope.error(asn1msg::kUnknownSelection, selection.identifier()) || fail(selection);
    // In this example the alternative a is the selection itself, so following it never reaches a
    // real type.
    if (!underlyingType(&selection)) // C ::= CHOICE { a a < C, b NULL }
        return scope.error(asn1msg::kIllegalSelfReference, scope.name()) || fail(selection);
    return reLookSubTypeAndValue(scope, selection);
}

bool reLookComponentsOf(const Scope& scope, KdAsn1MdComponentOfTypeC& type,
                        const KdAsn1MdTypeC* parent, bool selfRefAllowed) {
    if (!reLookInner(scope, type, selfRefAllowed))
        return false;
    // Without a record as parent there is nothing to check the included type against.
    const KdAsn1MdRecordTypeC* record = recordType(parent);
    if (record && !checkIncludable(scope, baseType(type.innerType()), *record))
        return fail(type);
    return reLookSubTypeAndValue(scope, type);
}

bool reLookReference(const Scope& scope, KdAsn1MdTypeRefTypeC& type, bool selfRefAllowed) {
    if (!type.reference())
        return scope.error(asn1msg::kReferenceNotSet, scope.name()) || fail(type);
    KdAsn1MdTypeRefBaseC* assignment = type.reference()->resolve(&scope.symbol);
    if (!assignment)
        return fail(type);
    // From here on the type points at the assignment itself; unReLook turns it back into a
    // reference. The assignment is relooked before the constraint below, whose base type lies
    // behind it.
    type.setReference(assignment);
    if (!reLook(scope.relook, *assignment, selfRefAllowed))
        return fail(type);
    return reLookSubTypeAndValue(scope, type);
}

// Its constraint and DEFAULT value have no type to be relooked against, and one that depends on a
// sibling stays pending.
bool reLookAny(const Scope& scope, KdAsn1MdAnyTypeC& any, const KdAsn1MdTypeC* parent) {
    if (!isPending(any))
        return true;
    const bool tagStands = checkTag(scope, any);
    // While code is being generated, an ANY DEFINED BY outside a record is accepted.
    if (!any.anyDefinedById().empty() && !recordType(parent) && !Context::WeAreGeneratingCodeOn())
        return scope.error(asn1msg::kDefinedByOutsideRecord) || fail(any);
    return (tagStands && any.definedByType()) || conclude(any, tagStands);
}

} // namespace

// Stops at the first element that fails, unlike the check for duplicates. The numbers are stored
// in the elements, although the type is passed as const.
bool resolveNamedNumbers(const Scope& scope, const KdAsn1MdNamedNumberTypeC& type) {
    for (KdAsn1MdSigNamedNbElemC* element : type.namedNumbers()) {
        if (element->ident().empty())
            return scope.error(asn1msg::kNamedElementWithoutIdentifier);
        if (element->kind() != KdGdmoMdNamedNbElemC::Kind::Reference)
            continue;
        const std::optional<int> number = referencedNumber(scope, *element);
        if (!number)
            return false;
        element->setNumType(*number);
    }
    return true;
}

bool reLook(const Scope& scope, KdAsn1MdTypeC& type, const KdAsn1MdTypeC* parent,
            bool selfRefAllowed) {
    // The count lives in scope.relook, which is also handed on to assignments, so it is not
    // limited to this one type.
    const KdDepthGuard depth(scope.relook.typeDepth, kMaxTypeDepth);
    if (depth.exceeded())
        return scope.error(cae::kNestedTooDeeply);
    KdAsn1MdNamedNumberTypeC* numbered = namedNumberType(&type);
    if (numbered && type.state() != RelookState::Done && !checkNamedNumbers(scope, *numbered))
        return false;
    if (type.state() == RelookState::Failed)
        return false;
    // Set before any tag is checked, because unReLook of an APPLICATION tag finds its module
    // through this symbol.
    if (isPending(type))
        type.setRelookSymbol(&scope.symbol);

    // In T ::= SEQUENCE { next T OPTIONAL } this turns true at next, and reLookReference passes it
    // on to the assignment of T that is still in progress.
    selfRefAllowed = selfRefAllowed || type.isOptional();
    switch (type.kind()) {
        using enum KdAsn1MdTypeC::Asn1TypeT;
    case Seq:
    case Set: return reLookRecord(scope, *recordType(&type), selfRefAllowed);
    case SeqOf:
    case SetOf: return reLookCollection(scope, *collectionType(&type), selfRefAllowed);
    case Choice: return reLookChoice(scope, *choiceType(&type));
    case Selection: return reLookSelection(scope, *selectionType(&type), selfRefAllowed);
    case ComponentOf:
        return reLookComponentsOf(scope, *componentOfType(&type), parent, selfRefAllowed);
    case TypeRef: return reLookReference(scope, *typeRefType(&type), selfRefAllowed);
    case Any: return reLookAny(scope, *anyType(&type), parent);
    default: return reLookSubTypeAndValue(scope, type);
    }
}

} // namespace asn1
