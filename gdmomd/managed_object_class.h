// The MANAGED OBJECT CLASS template.
#pragma once

#include "gdmomd/template.h"

// One entry of CONDITIONAL PACKAGES.
class KdGdmoMdCondPkgC : public KdStreamableC {
public:
    KD_STREAMABLE;

    explicit KdGdmoMdCondPkgC(KdPkgRef* package = nullptr, std::string_view condition = {})
        : package_(package), condition_(condition) {}
    ~KdGdmoMdCondPkgC() override;

    KdPkgRef* package() const { return package_; }

    // The PRESENT IF text as written. It is never evaluated: pragmas choose the packages.
    const std::string& condition() const { return condition_; }

    void updateLocations();
    void textStreamOut(KdGdmoMdPrintStrmC&) const {} // The class prints its entries.
    void streamObject(KdPStreamC& stream) const override;

private:
    KdPkgRef* package_;
    std::string condition_;
};

class KdGdmoMdMocC : public KdGdmoMdTemplateC {
public:
    KD_STREAMABLE;

    using Ref = KdMocRef;

    // The label that needs no declaration: the superior of the top of the naming tree.
    static constexpr std::string_view kRootLabel = "root";

    KdGdmoMdMocC() : KdGdmoMdTemplateC(Ref::kKind) {}
    KdGdmoMdMocC(std::string_view label, KdMocRefs derivedFrom,
                 KdOwnedList<KdGdmoMdCondPkgC> conditionalPackages, KdPkgRefs characterizedBy,
                 KdGdmoMdOidC* oid, Ref* own = nullptr);
    ~KdGdmoMdMocC() override;

    // The class that an undeclared "root" stands for.
    bool isImplicitRoot() const { return label().empty() && !document(); }

    const KdMocRefs& derivedFrom() const { return derivedFrom_; }
    const KdPkgRefs& characterizedBy() const { return characterizedBy_; }
    const KdOwnedList<KdGdmoMdCondPkgC>& conditionalPackages() const {
        return conditionalPackages_;
    }

    void updateLocations() override;
    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    void streamObject(KdPStreamC& stream) const override;

private:
    KdMocRefs derivedFrom_;
    KdPkgRefs characterizedBy_;
    KdOwnedList<KdGdmoMdCondPkgC> conditionalPackages_;
};
