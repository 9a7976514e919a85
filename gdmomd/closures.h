// The steps that flatten a class into its characteristic map. Each appends to its output and
// skips unresolved references; those to classes and packages are also reported.
#pragma once

#include "gdmomd/closure_elements.h"

class KdGdmoMdRepositoryC;

struct KdGdmoSeUtilC {
    // Asserts that the reference is unresolved.
    static void unresolvedRefError(const KdGdmoMdTemplRefBaseC* reference);
};

struct KdGdmoSeMocClosureC {
    // The class, then its superclasses breadth first. The label "root" is not followed.
    static void generate(const KdGdmoMdMocC* moc, KdMocSet& closure);
};

struct KdGdmoSePkgClosureC {
    static void generateMandatory(const KdMocSet& classes, KdPkgSet& packages);
    static void generateConditional(const KdMocSet& classes, KdPkgSet& packages);
};

struct KdGdmoSeAttClosureC {
    // Of each package the ATTRIBUTES, then the members of the ATTRIBUTE GROUPS.
    static void generate(const KdPkgSet& packages, KdAttElements& elements);
    static void destroy(KdAttElements& elements) { elements.removeAll(); }

    static void processPkgdAtt(const KdGdmoMdPkgC* package, const KdGdmoMdPkgAttC& entry,
                               KdAttElements& elements);
    static void processPkgdAttGroup(const KdGdmoMdPkgC* package, const KdGdmoMdPkgAtgC& entry,
                                    KdAttElements& elements);
    static std::unique_ptr<KdGdmoSeAttCloseElemC>
    createOneClosureElem(const KdGdmoMdAttC* attribute);
    static KdGdmoSeAttCloseElemC* addOrUpdateClosureElem(const KdGdmoMdPkgC* package,
                                                         const KdGdmoMdAttC* attribute,
                                                         KdAttElements& elements);
};

struct KdGdmoSeAtgClosureC {
    static void generate(const KdPkgSet& packages, KdAtgSet& groups);

    // The elements that came through the group, which must not be null.
    static void selectAtts(const KdGdmoMdAtgC* group, const KdAttElements& elements,
                           KdPMListC<const KdGdmoSeAttCloseElemC>& selected);
};

struct KdGdmoSeActClosureC {
    static void generate(const KdPkgSet& packages, KdActElements& elements);
    static void destroy(KdActElements& elements) { elements.removeAll(); }

    // Makes the element if there is none.
    static KdGdmoSeActCloseElemC* findClosureElem(const KdGdmoMdPkgC* package,
                                                  const KdGdmoMdActC* action,
                                                  KdActElements& elements);
};

struct KdGdmoSeNtfClosureC {
    static void generate(const KdPkgSet& packages, KdNtfElements& elements);
    static void destroy(KdNtfElements& elements) { elements.removeAll(); }

    // Makes the element if there is none.
    static KdGdmoSeNtfCloseElemC* findClosureElem(const KdGdmoMdNtfC* notification,
                                                  KdNtfElements& elements);
};

struct KdGdmoSeNbdClosureC {
    // The repository must be frozen.
    static void generate(const KdGdmoMdRepositoryC& repository, const KdMocSet& closure,
                         const KdGdmoMdMocC* moc, KdNbdList& asSubordinate, KdNbdList& asSuperior);
    static bool appliesAsSubordinate(const KdMocSet& closure, const KdGdmoMdMocC* moc,
                                     const KdGdmoMdNbdC* binding);
    static bool appliesAsSuperior(const KdMocSet& closure, const KdGdmoMdMocC* moc,
                                  const KdGdmoMdNbdC* binding);
};
