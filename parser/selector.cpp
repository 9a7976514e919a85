/*
 * Gathers from the classes of a repository the templates to generate code for. Initialise first
 * takes in the classes, then walks the characteristic map of each, which adds what it holds to a
 * set per kind and to a common set. The sets live in one shared Selection, and the static
 * accessors return views of their vectors. A set that grows can invalidate its earlier views, so
 * they should be taken once Initialise is done.
 */
#include "parser/selector.h"

#include "gdmomd/repository.h"
#include "kordelix/arena.h"
#include "kordelix/trace.h"
#include "parser/semantic_checks.h"

#include <unordered_set>

KD_TRACE_UNIT("gdmoparse");

namespace {

// The vector keeps the order of arrival, and the hash set finds duplicates without a scan. Members
// are told apart by pointer, so two templates with the same label count as two.
template <class Template>
struct OrderedSet {
    void add(const Template* member) {
        // insert reports false for a member already there, and the vector is then left alone:
        // adding A, B, A gives A, B.
        if (index.insert(member).second)
            members.push_back(member);
    }

    std::vector<const Template*> members;
    std::unordered_set<const Template*> index;
};

struct Selection {
    void SelectAllMocs(const KdGdmoMdRepositoryC& repository) {
        // Fills only the set of classes; a class joins the common set later, in SelectFromMoc.
        for (const KdGdmoMdDocumentC* document : repository.documents())
            for (const KdGdmoMdMocC* moc : document->classes())
                mocs.add(moc);
    }

    void SelectFromMoc(const KdGdmoSeCharacteristicMapC& map) {
        SelectAttributesFromMoc(map);
        SelectAttrGroupsFromMoc(map);
        SelectActionsFromMoc(map);
        SelectNotificationsFromMoc(map);
        SelectCondPackagesFromMoc(map);
        SelectMandPackagesFromMoc(map);
        SelectNameBindingsFromMoc(map);
        // The class enters the common set after the templates reached through its map, so there
        // they precede it.
        all.add(map.moc);
    }

    void SelectAttributesFromMoc(const KdGdmoSeCharacteristicMapC& map) {
        // The parameters hang on the element of this class and not on the attribute, so they are
        // visited again when another class lists the same attribute.
        for (const auto* element : map.attElems)
            if (addRegistered(attributes, element->att))
                SelectParameters(element->params);
    }

    void SelectAttrGroupsFromMoc(const KdGdmoSeCharacteristicMapC& map) {
        for (const KdGdmoMdAtgC* group : map.atgs)
            addRegistered(groups, group);
    }

    void SelectActionsFromMoc(const KdGdmoSeCharacteristicMapC& map) {
        for (const auto* element : map.actElems)
            if (addRegistered(actions, element->act))
                SelectParameters(element->params);
    }

    void SelectNotificationsFromMoc(const KdGdmoSeCharacteristicMapC& map) {
        for (const auto* element : map.ntfElems)
            if (addRegistered(notifications, element->ntf))
                SelectParameters(element->params);
    }

    void SelectCondPackagesFromMoc(const KdGdmoSeCharacteristicMapC& map) {
        for (const KdGdmoMdPkgC* package : map.condPkgs)
            addRegistered(conditionalPackages, package);
    }

    void SelectMandPackagesFromMoc(const KdGdmoSeCharacteristicMapC& map) {
        // Does without addRegistered, whose test would drop a package that has no object
        // identifier.
        for (const KdGdmoMdPkgC* package : map.mandPkgs) {
            mandatoryPackages.add(package);
            all.add(package);
        }
    }

    void SelectNameBindingsFromMoc(const KdGdmoSeCharacteristicMapC& map) {
        // A binding can turn up in the maps of both its classes; the sets keep the first arrival.
        for (const KdNbdList* side : {&map.nbdsAsSubordinate, &map.nbdsAsSuperior})
            for (const KdGdmoMdNbdC* binding : *side)
                MergeNameBinding(binding);
    }

    void MergeNameBinding(const KdGdmoMdNbdC* binding) { addRegistered(bindings, binding); }

    void SelectParameters(const KdParSet& candidates) {
        // A parameter must pass two tests: the context here, and the object identifier in
        // addRegistered.
        for (const KdGdmoMdParC* parameter : candidates)
            if (isErrorParameter(*parameter))
                addRegistered(parameters, parameter);
    }

    // Whether the template is registered, be it new to the set or not.
    template <class Template>
    bool addRegistered(OrderedSet<Template>& set, const Template* candidate) {
        // The result depends on the object identifier and not on newness; returning false for a
        // known template would make callers skip the parameters that a later class adds to it.
        if (!candidate->osiOid())
            return false;
        set.add(candidate);
        all.add(candidate);
        return true;
    }

    OrderedSet<KdGdmoMdMocC> mocs;
    OrderedSet<KdGdmoMdAttC> attributes;
    OrderedSet<KdGdmoMdAtgC> groups;
    OrderedSet<KdGdmoMdActC> actions;
    OrderedSet<KdGdmoMdNtfC> notifications;
    OrderedSet<KdGdmoMdParC> parameters;
    OrderedSet<KdGdmoMdPkgC> conditionalPackages;
    OrderedSet<KdGdmoMdPkgC> mandatoryPackages;
    OrderedSet<KdGdmoMdNbdC> bindings;
    // A package that is conditional in one class and mandatory in another is in both package sets,
    // but only once here.
    OrderedSet<KdGdmoMdTemplateC> all;
};

Selection& selection() {
    // Asked for on each call and not kept, since a reset of the arena ends the current selection.
    return kdModelState<Selection>();
}

void traceSize(std::size_t size, const char* what) {
    KD_TRACE(class_lev1, "will generate " << size << ' ' << what);
}

} // namespace

void KdCbSelectorC::Initialise(const KdGdmoMdRepositoryC& repository, KdGdmoSeCharMapReposC& maps) {
    KD_TRACE(class_lev1, "Initialise KdCbSelectorC");
    // The classes must be in before the loop, which runs over a view of their set. SelectFromMoc
    // adds nothing to that set, so the view stays valid while the others grow.
    selection().SelectAllMocs(repository);
    for (const KdGdmoMdMocC* moc : mocSet())
        selection().SelectFromMoc(*maps.getCharacteristicMap(moc));

    traceSize(mocSet().size(), "mocs");
    traceSize(attSet().size(), "attributes");
    traceSize(atgSet().size(), "attr groups");
    traceSize(actSet().size(), "actions");
    traceSize(ntfSet().size(), "notifications");
    traceSize(parSet().size(), "parameters");
    traceSize(pkgSet().size(), "packages");
    traceSize(mandPkgSet().size(), "mandatory packages");
    traceSize(nbdSet().size(), "name bindings");
    traceSize(tmplSet().size(), "templates");
}

auto KdCbSelectorC::mocSet() -> View<KdGdmoMdMocC> {
    return selection().mocs.members;
}

auto KdCbSelectorC::attSet() -> View<KdGdmoMdAttC> {
    return selection().attributes.members;
}

auto KdCbSelectorC::atgSet() -> View<KdGdmoMdAtgC> {
    return selection().groups.members;
}

auto KdCbSelectorC::actSet() -> View<KdGdmoMdActC> {
    return selection().actions.members;
}

auto KdCbSelectorC::ntfSet() -> View<KdGdmoMdNtfC> {
    return selection().notifications.members;
}

auto KdCbSelectorC::parSet() -> View<KdGdmoMdParC> {
    return selection().parameters.members;
}

auto KdCbSelectorC::pkgSet() -> View<KdGdmoMdPkgC> {
    return selection().conditionalPackages.members;
}

auto KdCbSelectorC::mandPkgSet() -> View<KdGdmoMdPkgC> {
    return selection().mandatoryPackages.members;
}

auto KdCbSelectorC::nbdSet() -> View<KdGdmoMdNbdC> {
    return selection().bindings.members;
}

auto KdCbSelectorC::tmplSet() -> View<KdGdmoMdTemplateC> {
    return selection().all.members;
}

bool KdCbSelectorC::GenerateThisAtt(const KdGdmoMdAttC* attribute) {
    // Goes by the label alone, whatever document the attribute is from. The selection does not
    // apply this test, so attSet can still hold these attributes and a caller has to ask.
    const std::string& label = attribute->label();
    return label != "objectClass" && label != "nameBinding" && label != "packages";
}
