// The flattened view of a class that the checks and the generator read, and the cache of them.
// The order of every list shows in the generated code.
#pragma once

#include "gdmomd/closure_elements.h"

class KdGdmoMdRepositoryC;

class KdGdmoSeCharacteristicMapC {
public:
    // The repository must be frozen. With `wanted`, only those of the conditional packages that
    // the class's pragmas keep.
    KdGdmoSeCharacteristicMapC(const KdGdmoMdRepositoryC& repository, const KdGdmoMdMocC* subject,
                               const KdPkgSet* wanted = nullptr);

    // Null when the class does not have it.
    const KdGdmoSeAttCloseElemC* findAtt(const KdGdmoMdAttC* att) const {
        return attElems.find(att);
    }
    const KdGdmoSeActCloseElemC* findAct(const KdGdmoMdActC* act) const {
        return actElems.find(act);
    }
    const KdGdmoSeNtfCloseElemC* findNtf(const KdGdmoMdNtfC* ntf) const {
        return ntfElems.find(ntf);
    }

    // These append to `out`; false when the class does not have the attribute or the group.
    bool pkgsReferencingAtt(const KdGdmoMdAttC* attribute, KdPkgSet& out) const;
    bool attributesInAttGroup(const KdGdmoMdAtgC* group,
                              KdPMListC<const KdGdmoSeAttCloseElemC>& out) const;

    static void removeUnwantedCondPkgs(const KdGdmoMdRepositoryC& repository,
                                       const KdGdmoMdMocC* moc, KdPkgSet& candidates);
    static void validateUsrCondPkgs(const KdPkgSet& wanted, const KdPkgSet& candidates,
                                    KdPkgSet& selected);

    const KdGdmoMdMocC* moc;
    KdMocSet mocClosure; // The class, then its superclasses breadth first.
    KdPkgSet mandPkgs;
    KdPkgSet condPkgs; // The selected ones that are not also mandatory.
    KdPkgSet allPkgs;  // mandPkgs, then condPkgs.
    KdAttElements attElems;
    KdActElements actElems;
    KdAtgSet atgs;
    KdNtfElements ntfElems;
    KdNbdList nbdsAsSubordinate; // Only those whose naming attribute is in attElems.
    KdNbdList nbdsAsSuperior;

private:
    void selectPackages(const KdGdmoMdRepositoryC& repository, const KdPkgSet* wanted);
};

std::ostream& operator<<(std::ostream& out, const KdGdmoSeCharacteristicMapC& map);

struct KdGdmoSeCharMapCacheElemT {
    const KdGdmoMdMocC* moc;
    bool all; // Built without a set of wanted packages.
    KdPkgSet usrPkgs;
    std::unique_ptr<const KdGdmoSeCharacteristicMapC> charMap;
};

class KdGdmoSeCharMapReposC {
public:
    explicit KdGdmoSeCharMapReposC(const KdGdmoMdRepositoryC& repository)
        : repository_(&repository) {}
    virtual ~KdGdmoSeCharMapReposC() = default;

    const KdGdmoMdRepositoryC& repository() const { return *repository_; }

    // Built at the first request and valid as long as the cache. The map of the implicit root
    // class has no packages.
    const KdGdmoSeCharacteristicMapC* getCharacteristicMap(const KdGdmoMdMocC* moc,
                                                           const KdPkgSet* wanted = nullptr);

    // The order of the wanted packages does not matter.
    static bool matchingCacheElem(const KdGdmoSeCharMapCacheElemT& entry, const KdGdmoMdMocC* moc,
                                  const KdPkgSet* wanted);

private:
    const KdGdmoMdRepositoryC* repository_;
    std::unordered_map<const KdGdmoMdMocC*, std::vector<KdGdmoSeCharMapCacheElemT>> cache_;
};
