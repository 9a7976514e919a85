// The checks on a managed object class.
#include "gdmomd/repository.h"
#include "parser/check_messages.h"
#include "parser/redefinition_check.h"
#include "parser/semantic_checks.h"

#include <algorithm>

namespace {

// AND SUBCLASSES counts only on a direct superclass.
bool hasNameBinding(const KdGdmoMdRepositoryC& repository, const KdGdmoMdMocC& moc) {
    // The class goes in beside its direct superclasses. If C derives from B and B from A, the
    // family of C is C and B, so a binding on A is not accepted for C even with AND SUBCLASSES.
    KdMocSet family{&moc};
    for (const KdMocRef* superclass : moc.derivedFrom())
        family.addLast(superclass->templatePtr());
    return std::ranges::any_of(
        repository.nameBindingsOf(&moc, family), [&](const KdGdmoMdNbdC* binding) {
            // A binding on the class itself counts with or without AND SUBCLASSES; one on a
            // superclass needs it.
            const KdGdmoMdMocC* subordinate = kdTemplateOf(binding->subordinate());
            return subordinate == &moc ||
                   (binding->subordinateAndSubclasses() && family.contains(subordinate));
        });
}

// Compares addresses, not groups. Two packages that name the same group hold two different
// entries, and only the package with this very entry matches.
bool holdsEntry(const KdGdmoMdPkgC& package, const KdGdmoMdPkgAtgC* entry) {
    return std::ranges::any_of(package.attributeGroups(),
                               [&](const auto& each) { return each.get() == entry; });
}

} // namespace

// Leaves out inherited packages. Mandatory ones come first, and a package named in both clauses
// appears twice.
std::vector<const KdGdmoMdPkgC*> ownPackagesOf(const KdGdmoMdMocC& moc) {
    std::vector<const KdGdmoMdPkgC*> packages;
    for (const KdPkgRef* package : moc.characterizedBy())
        packages.push_back(package->templatePtr());
    for (const auto& conditional : moc.conditionalPackages())
        packages.push_back(conditional->package()->templatePtr());
    return packages;
}

// Expects references to be resolved and each direct superclass to have its characteristic map, as
// both are dereferenced without a test.
void KdCbGdmoSeCharMapReposC::checkMoc(const KdGdmoMdMocC* moc) {
    for (const KdMocRef* superclass : moc->derivedFrom())
        checkRedefinitions(*moc, *getCharacteristicMap(superclass->templatePtr()));
    checkAttributesRegistered(*moc);
    checkGroupUses(*moc);

    // The root is contained in nothing, so it is excused from having a name binding.
    const bool isRoot = moc->isImplicitRoot() || moc->label() == KdGdmoMdMocC::kRootLabel;
    if (!isRoot && !hasNameBinding(repository(), *moc))
        remarkOn(*moc, mcmsgs::kNoNameBinding, moc->label());

    // Mandatory packages are not asked for an Object Identifier here, only conditional ones.
    for (const auto& conditional : moc->conditionalPackages()) {
        const KdGdmoMdPkgC& package = *conditional->package()->templatePtr();
        if (!package.oid())
            refuse(package, mcmsgs::kConditionalPackageUnregistered, moc->label(), package.label());
    }
}

// An attribute without an identifier is refused once for each entry that lists it, since the
// message names the package too.
void KdCbGdmoSeCharMapReposC::checkAttributesRegistered(const KdGdmoMdMocC& moc) {
    KdPkgSet packages;
    packages.addAll(ownPackagesOf(moc));
    for (const KdGdmoMdPkgC* package : packages) {
        for (const auto& entry : package->attributes()) {
            const KdGdmoMdAttC& attribute = *entry->attribute()->templatePtr();
            if (!attribute.oid())
                refuse(attribute, mcmsgs::kAttributeUnregistered, package->label(), moc.label(),
                       attribute.label());
        }
    }
}

// For mandatory packages every group is checked, fixed or not.
void KdCbGdmoSeCharMapReposC::checkGroupUses(const KdGdmoMdMocC& moc) {
    for (const KdPkgRef* package : moc.characterizedBy())
        for (const auto& entry : package->templatePtr()->attributeGroups())
            checkAtgFromMoc(entry->group()->templatePtr(), entry.get(), &moc);

    // A conditional package is passed over if the class's map doesn't hold it, and its fixed
    // groups are skipped. With one fixed and one extensible group, only the extensible one reaches
    // checkAtgFromMoc.
    for (const auto& conditional : moc.conditionalPackages()) {
        const KdGdmoMdPkgC* package = conditional->package()->templatePtr();
        if (!getCharacteristicMap(&moc)->allPkgs.contains(package))
            continue;
        for (const auto& entry : package->attributeGroups())
            if (const KdGdmoMdAtgC* group = entry->group()->templatePtr(); !group->fixed())
                checkAtgFromMoc(group, entry.get(), &moc);
    }
}

void KdCbGdmoSeCharMapReposC::checkAtgFromMoc(const KdGdmoMdAtgC* group,
                                              const KdGdmoMdPkgAtgC* entry,
                                              const KdGdmoMdMocC* moc) {
    const KdGdmoSeCharacteristicMapC& map = *getCharacteristicMap(moc);
    for (const KdAttRef* reference : group->elements()) {
        const KdGdmoMdAttC* attribute = reference->templatePtr();
        // An element whose attribute was not resolved has nothing to look up.
        if (!attribute)
            continue;
        // A package vouches for the attribute if it lists it and is either mandatory for the class
        // or the one using the group. If conditional package P uses the group and only conditional
        // package Q lists the attribute, neither qualifies and the remark follows.
        const auto declares = [&](const KdGdmoMdPkgC* package) {
            return (map.mandPkgs.contains(package) || holdsEntry(*package, entry)) &&
                   listsAttribute(*package, attribute);
        };
        const KdGdmoSeAttCloseElemC* element = map.findAtt(attribute);
        if (!element)
            refuse(*attribute, mcmsgs::kGroupElementNotInClass, moc->label(), attribute->label(),
                   group->label());
        else if (std::ranges::none_of(element->pkgs, declares))
            remarkOn(*attribute, mcmsgs::kGroupElementUndeclared, moc->label(), attribute->label(),
                     group->label(), group->label());
    }
}
