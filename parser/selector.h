// The templates that code may be generated for: every class of every document, and the registered
// templates that the classes reach. The order of first arrival shows in the generated files.
#pragma once

#include "gdmomd/characteristic_map.h"
#include "gdmomd/templates.h"

#include <span>

class KdGdmoMdRepositoryC;

class KdCbSelectorC {
public:
    // Empty before Initialise, and again after the arena is reset.
    template <class Template>
    using View = std::span<const Template* const>;

    // The repository must be frozen.
    static void Initialise(const KdGdmoMdRepositoryC& repository, KdGdmoSeCharMapReposC& maps);

    static View<KdGdmoMdMocC> mocSet();
    static View<KdGdmoMdAttC> attSet();
    static View<KdGdmoMdAtgC> atgSet();
    static View<KdGdmoMdActC> actSet();
    static View<KdGdmoMdNtfC> ntfSet();
    static View<KdGdmoMdParC> parSet();     // Those of the context SPECIFIC-ERROR.
    static View<KdGdmoMdPkgC> pkgSet();     // The selected conditional packages.
    static View<KdGdmoMdPkgC> mandPkgSet(); // Registered or not.
    static View<KdGdmoMdNbdC> nbdSet();
    static View<KdGdmoMdTemplateC> tmplSet(); // The members of all the others.

    // By position, counting from 1; null outside the set.
    static const KdGdmoMdMocC* MocToGenerate(int i) { return at(mocSet(), i); }
    static const KdGdmoMdAttC* AttToGenerate(int i) { return at(attSet(), i); }
    static const KdGdmoMdAtgC* AtgToGenerate(int i) { return at(atgSet(), i); }
    static const KdGdmoMdActC* ActToGenerate(int i) { return at(actSet(), i); }
    static const KdGdmoMdNtfC* NtfToGenerate(int i) { return at(ntfSet(), i); }
    static const KdGdmoMdParC* ParToGenerate(int i) { return at(parSet(), i); }
    static const KdGdmoMdPkgC* PkgToGenerate(int i) { return at(pkgSet(), i); }
    static const KdGdmoMdPkgC* MandPkgToGenerate(int i) { return at(mandPkgSet(), i); }
    static const KdGdmoMdNbdC* NbdToGenerate(int i) { return at(nbdSet(), i); }
    static const KdGdmoMdTemplateC* TemplateToGenerate(int i) { return at(tmplSet(), i); }

    // False for objectClass, nameBinding and packages.
    static bool GenerateThisAtt(const KdGdmoMdAttC* attribute);

private:
    template <class Template>
    static const Template* at(View<Template> set, int position) {
        return position >= 1 && position <= std::ssize(set) ? set[position - 1] : nullptr;
    }
};
