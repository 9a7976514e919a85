/*
 * Flattens a class and its superclasses into the packages, attributes, actions, notifications,
 * groups and name bindings that it ends up with, and caches the results. The constructor does the
 * work in stages: the class closure yields the packages, and these yield the elements. The cache
 * keeps one map for each class and set of wanted packages, and builds it when first asked.
 */
#include "gdmomd/characteristic_map.h"

#include "gdmomd/closures.h"
#include "gdmomd/repository.h"

#include <algorithm>

KdGdmoSeCharacteristicMapC::KdGdmoSeCharacteristicMapC(const KdGdmoMdRepositoryC& repository,
                                                       const KdGdmoMdMocC* subject,
                                                       const KdPkgSet* wanted)
    : moc(subject) {
    KD_ASSERT(moc);
    KdGdmoSeMocClosureC::generate(moc, mocClosure);
    // The implicit root skips this, so its package sets stay empty and the closures below that
    // read allPkgs have nothing to collect.
    if (!moc->isImplicitRoot())
        selectPackages(repository, wanted);
    KdGdmoSeActClosureC::generate(allPkgs, actElems);
    KdGdmoSeNtfClosureC::generate(allPkgs, ntfElems);
    KdGdmoSeNbdClosureC::generate(repository, mocClosure, moc, nbdsAsSubordinate, nbdsAsSuperior);
    KdGdmoSeAttClosureC::generate(allPkgs, attElems);
    KdGdmoSeAtgClosureC::generate(allPkgs, atgs);

    // The naming attribute may be in a conditional package that this class has left out.
    nbdsAsSubordinate.removeIf([this](const KdGdmoMdNbdC* binding) {
        return !findAtt(kdTemplateOf(binding->namingAttribute()));
    });
}

void KdGdmoSeCharacteristicMapC::selectPackages(const KdGdmoMdRepositoryC& repository,
                                                const KdPkgSet* wanted) {
    KdGdmoSePkgClosureC::generateMandatory(mocClosure, mandPkgs);

    KdPkgSet candidates;
    KdGdmoSePkgClosureC::generateConditional(mocClosure, candidates);
    removeUnwantedCondPkgs(repository, moc, candidates);
    if (wanted)
        validateUsrCondPkgs(*wanted, candidates, condPkgs);
    else
        condPkgs = std::move(candidates);

    // A package may be mandatory in one class and conditional in another; mandatory wins. With
    // mandatory {A} and conditional {A, B}, condPkgs becomes {B} and allPkgs {A, B}.
    for (const KdGdmoMdPkgC* package : mandPkgs)
        condPkgs.remove(package);
    allPkgs = mandPkgs;
    allPkgs.addAll(condPkgs);
}

void KdGdmoSeCharacteristicMapC::removeUnwantedCondPkgs(const KdGdmoMdRepositoryC& repository,
                                                        const KdGdmoMdMocC* moc,
                                                        KdPkgSet& candidates) {
    const KdGdmoMdCondPkgSelectorC* selector = repository.conditionalPkgSelector(moc);
    KdPkgSet kept;
    for (const KdGdmoMdPkgC* package : candidates)
        if (selector->instantiatePkg(package))
            kept.addLast(package);
    candidates = std::move(kept);
}

// Wanted packages that are no candidates are passed over without a report. The result follows the
// order of wanted, not that of the candidates.
void KdGdmoSeCharacteristicMapC::validateUsrCondPkgs(const KdPkgSet& wanted,
                                                     const KdPkgSet& candidates,
                                                     KdPkgSet& selected) {
    for (const KdGdmoMdPkgC* package : wanted)
        if (candidates.contains(package))
            selected.addLast(package);
}

bool KdGdmoSeCharacteristicMapC::pkgsReferencingAtt(const KdGdmoMdAttC* attribute,
                                                    KdPkgSet& out) const {
    const KdGdmoSeAttCloseElemC* element = findAtt(attribute);
    if (!element)
        return false;
    out.addAll(element->pkgs);
    return true;
}

bool KdGdmoSeCharacteristicMapC::attributesInAttGroup(
    const KdGdmoMdAtgC* group, KdPMListC<const KdGdmoSeAttCloseElemC>& out) const {
    if (!atgs.contains(group))
        return false;
    // Looks the members up in attElems, so out gets pointers to elements that this map owns.
    KdGdmoSeAtgClosureC::selectAtts(group, attElems, out);
    return true;
}

std::ostream& operator<<(std::ostream& out, const KdGdmoSeCharacteristicMapC& map) {
    const auto labels = [&out](const char* heading, const auto& templates) {
        kdDumpLabels(out << heading, "  ", templates);
    };
    const auto elements = [&out](const char* heading, const auto& list) {
        out << heading;
        for (const auto* element : list)
            out << *element;
    };

    out << "GDMO characteristic map for moc:\n  " << map.moc->label() << '\n';
    labels("mocs:\n", map.mocClosure);
    labels("mandatory pkgs:\n", map.mandPkgs);
    labels("conditional pkgs:\n", map.condPkgs);
    labels("all pkgs:\n", map.allPkgs);
    elements("actions:\n", map.actElems);
    elements("notifications:\n", map.ntfElems);
    labels("attribute groups:\n", map.atgs);
    labels("nbd (as subordinate):\n", map.nbdsAsSubordinate);
    labels("nbd (as superior):\n", map.nbdsAsSuperior);
    // Needs no heading, as each attribute element prints its own.
    elements("", map.attElems);
    return out << '\n';
}

const KdGdmoSeCharacteristicMapC*
KdGdmoSeCharMapReposC::getCharacteristicMap(const KdGdmoMdMocC* moc, const KdPkgSet* wanted) {
    std::vector<KdGdmoSeCharMapCacheElemT>& entries = cache_[moc];
    for (const KdGdmoSeCharMapCacheElemT& entry : entries)
        if (matchingCacheElem(entry, moc, wanted))
            return entry.charMap.get();
    // Stores a copy of the wanted set, so the caller's need not outlive the call. The map is held
    // by pointer, so it stays where it is when the vector grows, and results given out earlier
    // remain valid.
    entries.push_back({moc, !wanted, wanted ? *wanted : KdPkgSet(),
                       std::make_unique<KdGdmoSeCharacteristicMapC>(*repository_, moc, wanted)});
    return entries.back().charMap.get();
}

bool KdGdmoSeCharMapReposC::matchingCacheElem(const KdGdmoSeCharMapCacheElemT& entry,
                                              const KdGdmoMdMocC* moc, const KdPkgSet* wanted) {
    // Null and an empty set are different requests: null takes all the candidates, an empty set
    // none of them.
    if (entry.moc != moc || entry.all != !wanted)
        return false;
    // In sets, equal size and containment one way mean equality: {P, Q} matches {Q, P}, but not
    // {P}. The request is compared and not the selection, so a set with an extra unusable package
    // gets a map of its own.
    return !wanted ||
           (entry.usrPkgs.size() == wanted->size() &&
            std::all_of(wanted->begin(), wanted->end(), [&](const KdGdmoMdPkgC* package) {
                return entry.usrPkgs.contains(package);
            }));
}
