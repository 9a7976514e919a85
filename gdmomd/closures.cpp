/*
 * Flattens a managed object class into the sets and elements that describe it, one step feeding
 * the next. The class closure leads to packages, and these lead to attributes, groups, actions and
 * notifications; name bindings need the class closure and the repository. The steps keep no state:
 * results go into containers that the caller passes in, so the caller must run them in that order.
 * Attributes, actions and notifications get one element per template, found again when another
 * package names the same template.
 */
#include "gdmomd/closures.h"

#include "gdmomd/messages.h"
#include "gdmomd/repository.h"
#include "kordelix/user_messages.h"

namespace {

// A reference without a template is passed over without a message.
template <class Template, class Reference>
void addResolved(KdPtrSetC<const Template>& set, const KdPMListC<Reference>& references) {
    for (const Reference* reference : references)
        if (const Template* resolved = reference->templatePtr())
            set.addLast(resolved);
}

// A null reference is ignored; one that leads to no package is reported. kdTemplateOf gets it
// before the null test, so it has to accept null.
void addPackage(KdPkgSet& packages, const KdPkgRef* reference) {
    if (const KdGdmoMdPkgC* package = kdTemplateOf(reference))
        packages.addLast(package);
    else if (reference)
        KdGdmoSeUtilC::unresolvedRefError(reference);
}

// The flag goes to true and never back: if one package gives a default and the next gives none,
// flag and list keep what the first one set.
template <class T>
void addProperty(bool& flag, KdPMListC<const T>& list, const T* given) {
    if (!given)
        return;
    flag = true;
    list.addLast(given);
}

// `field` names the member that points back to the operation, which lets actions and notifications
// share this code. The operation's own parameters are added once, when the element is made. The
// list owns the element; the result is borrowed.
template <class Operation, class Element>
Element* elementOf(const Operation* operation, const Operation* Element::*field,
                   KdGdmoSeElementListC<Operation, Element>& elements) {
    if (Element* known = elements.find(operation))
        return known;
    Element* element = elements.addLast(operation, std::make_unique<Element>());
    element->*field = operation;
    addResolved(element->params, operation->parameters());
    return element;
}

// `closure` has to be that of `moc`. For a class C with the closure C, B, A, a side that names A
// covers C with `andSubclasses` and not without it. An unresolved side covers nothing.
bool covers(const KdMocRef* side, bool andSubclasses, const KdMocSet& closure,
            const KdGdmoMdMocC* moc) {
    const KdGdmoMdMocC* named = kdTemplateOf(side);
    return named && (andSubclasses ? closure.contains(named) : named == moc);
}

} // namespace

void KdGdmoSeUtilC::unresolvedRefError(const KdGdmoMdTemplRefBaseC* reference) {
    KD_ASSERT(reference && !reference->declaredTemplate());
    kdMsg().err(gdmose::kNotInClosure, reference->label());
}

// `closure` changes at the end, so the test against it sees what was there on entry: superclasses
// from an earlier call are not followed again. A superclass reached by two paths relies on the set
// to keep it once.
void KdGdmoSeMocClosureC::generate(const KdGdmoMdMocC* moc, KdMocSet& closure) {
    // The walk meets the classes that it appends.
    KdMocSet found{moc};
    for (const KdGdmoMdMocC* each : found) {
        for (const KdMocRef* reference : each->derivedFrom()) {
            const KdGdmoMdMocC* superclass = reference->templatePtr();
            // The null test comes first, so an unresolved reference is reported even when its
            // label is that of the root.
            if (!superclass)
                KdGdmoSeUtilC::unresolvedRefError(reference);
            else if (reference->label() != KdGdmoMdMocC::kRootLabel &&
                     !closure.contains(superclass))
                found.addLast(superclass);
        }
    }
    closure.addAll(found);
}

void KdGdmoSePkgClosureC::generateMandatory(const KdMocSet& classes, KdPkgSet& packages) {
    for (const KdGdmoMdMocC* moc : classes)
        for (const KdPkgRef* reference : moc->characterizedBy())
            addPackage(packages, reference);
}

void KdGdmoSePkgClosureC::generateConditional(const KdMocSet& classes, KdPkgSet& packages) {
    for (const KdGdmoMdMocC* moc : classes)
        for (const auto& entry : moc->conditionalPackages())
            addPackage(packages, entry->package());
}

void KdGdmoSeAttClosureC::generate(const KdPkgSet& packages, KdAttElements& elements) {
    for (const KdGdmoMdPkgC* package : packages) {
        for (const auto& entry : package->attributes())
            processPkgdAtt(package, *entry, elements);
        for (const auto& entry : package->attributeGroups())
            processPkgdAttGroup(package, *entry, elements);
    }
}

void KdGdmoSeAttClosureC::processPkgdAtt(const KdGdmoMdPkgC* package, const KdGdmoMdPkgAttC& entry,
                                         KdAttElements& elements) {
    const KdGdmoMdAttC* attribute = kdTemplateOf(entry.attribute());
    if (!attribute)
        return;
    KdGdmoSeAttCloseElemC& element = *addOrUpdateClosureElem(package, attribute, elements);
    // Entries of several packages add up: if one allows get and another replace, the element
    // allows both.
    element.replaceWithDflt |= entry.replaceWithDefault();
    addProperty(element.dfltValue, element.dfltValues, entry.defaultValue());
    addProperty(element.initValue, element.initValues, entry.initialValue());
    addProperty(element.prmttdValues, element.prmttdTypes, entry.permittedValues());
    addProperty(element.rqrdValues, element.rqrdTypes, entry.requiredValues());
    element.allowGet |= entry.allowsGet();
    element.allowReplace |= entry.allowsReplace();
    element.allowAdd |= entry.allowsAdd();
    element.allowRemove |= entry.allowsRemove();
    addResolved(element.params, entry.parameters());
}

// Members come from the group's own definition and from the attributes that the package lists with
// it. The elements gain the package and the group here, but no access rights or values, which come
// from processPkgdAtt.
void KdGdmoSeAttClosureC::processPkgdAttGroup(const KdGdmoMdPkgC* package,
                                              const KdGdmoMdPkgAtgC& entry,
                                              KdAttElements& elements) {
    const KdGdmoMdAtgC* group = kdTemplateOf(entry.group());
    if (!group)
        return;
    for (const KdAttRefs* members : {&group->elements(), &entry.attributes()})
        for (const KdAttRef* member : *members)
            if (const KdGdmoMdAttC* attribute = member->templatePtr())
                addOrUpdateClosureElem(package, attribute, elements)->atgs.addLast(group);
}

std::unique_ptr<KdGdmoSeAttCloseElemC>
KdGdmoSeAttClosureC::createOneClosureElem(const KdGdmoMdAttC* attribute) {
    using enum KdGdmoMdAttC::KdGdmoMdAttQualEnumT;

    auto element = std::make_unique<KdGdmoSeAttCloseElemC>();
    element->att = attribute;
    KdPtrSetC<const KdGdmoMdAttC> chain;
    // `chain` holds the links visited, so bases that lead back to an earlier link, as in A, B, A,
    // end the walk instead of keeping it going for ever.
    for (const KdGdmoMdAttC* link = attribute; link && chain.addLast(link); link = link->base()) {
        element->mergeMatchQualifiers(link->matches(Equality), link->matches(Ordering),
                                      link->matches(Substrings), link->matches(SetComparison),
                                      link->matches(SetIntersection));
        addResolved(element->bhvs, link->behaviours());
        addResolved(element->params, link->parameters());
        // A later link overwrites an earlier one: if A has the base B and both have a syntax, that
        // of B stays.
        if (link->hasSyntax())
            element->syntax = link->attributeSyntax();
    }
    return element;
}

// The chain of bases is walked when the element is made; later packages just join `pkgs`.
KdGdmoSeAttCloseElemC* KdGdmoSeAttClosureC::addOrUpdateClosureElem(const KdGdmoMdPkgC* package,
                                                                   const KdGdmoMdAttC* attribute,
                                                                   KdAttElements& elements) {
    KdGdmoSeAttCloseElemC* element = elements.find(attribute);
    if (!element)
        element = elements.addLast(attribute, createOneClosureElem(attribute));
    element->pkgs.addLast(package);
    return element;
}

void KdGdmoSeAtgClosureC::generate(const KdPkgSet& packages, KdAtgSet& groups) {
    for (const KdGdmoMdPkgC* package : packages)
        for (const auto& entry : package->attributeGroups())
            if (const KdGdmoMdAtgC* group = kdTemplateOf(entry->group()))
                groups.addLast(group);
}

// Relies on the marks in `atgs` that processPkgdAttGroup sets, so the attribute closure must be
// generated first. The order is that of `elements`.
void KdGdmoSeAtgClosureC::selectAtts(const KdGdmoMdAtgC* group, const KdAttElements& elements,
                                     KdPMListC<const KdGdmoSeAttCloseElemC>& selected) {
    KD_ASSERT(group);
    for (const KdGdmoSeAttCloseElemC* element : elements)
        if (element->atgs.contains(group))
            selected.addLast(element);
}

// Parameters have two sources: the action's own, added when its element is made, and those of the
// package entries. An action with r, listed by one package with p and by the next with q, ends
// with r, p and q.
void KdGdmoSeActClosureC::generate(const KdPkgSet& packages, KdActElements& elements) {
    for (const KdGdmoMdPkgC* package : packages)
        for (const auto& entry : package->actions())
            if (const KdGdmoMdActC* action = kdTemplateOf(entry->action()))
                addResolved(findClosureElem(package, action, elements)->params,
                            entry->parameters());
}

KdGdmoSeActCloseElemC* KdGdmoSeActClosureC::findClosureElem(const KdGdmoMdPkgC* package,
                                                            const KdGdmoMdActC* action,
                                                            KdActElements& elements) {
    KdGdmoSeActCloseElemC* element = elementOf(action, &KdGdmoSeActCloseElemC::act, elements);
    element->pkgs.addLast(package);
    return element;
}

// Works as for actions, except that the element does not note the package.
void KdGdmoSeNtfClosureC::generate(const KdPkgSet& packages, KdNtfElements& elements) {
    for (const KdGdmoMdPkgC* package : packages)
        for (const auto& entry : package->notifications())
            if (const KdGdmoMdNtfC* notification = kdTemplateOf(entry->notification()))
                addResolved(findClosureElem(notification, elements)->params, entry->parameters());
}

KdGdmoSeNtfCloseElemC* KdGdmoSeNtfClosureC::findClosureElem(const KdGdmoMdNtfC* notification,
                                                            KdNtfElements& elements) {
    return elementOf(notification, &KdGdmoSeNtfCloseElemC::ntf, elements);
}

void KdGdmoSeNbdClosureC::generate(const KdGdmoMdRepositoryC& repository, const KdMocSet& closure,
                                   const KdGdmoMdMocC* moc, KdNbdList& asSubordinate,
                                   KdNbdList& asSuperior) {
    // The two tests are independent, so a binding that covers the class on both sides goes into
    // both lists.
    for (const KdGdmoMdNbdC* binding : repository.nameBindingsOf(moc, closure)) {
        if (appliesAsSubordinate(closure, moc, binding))
            asSubordinate.addLast(binding);
        if (appliesAsSuperior(closure, moc, binding))
            asSuperior.addLast(binding);
    }
}

bool KdGdmoSeNbdClosureC::appliesAsSubordinate(const KdMocSet& closure, const KdGdmoMdMocC* moc,
                                               const KdGdmoMdNbdC* binding) {
    return covers(binding->subordinate(), binding->subordinateAndSubclasses(), closure, moc);
}

bool KdGdmoSeNbdClosureC::appliesAsSuperior(const KdMocSet& closure, const KdGdmoMdMocC* moc,
                                            const KdGdmoMdNbdC* binding) {
    return covers(binding->superior(), binding->superiorAndSubclasses(), closure, moc);
}
