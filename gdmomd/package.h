// The PACKAGE template.
#pragma once

#include "gdmomd/package_attribute.h"

// A template, followed by the labels that the package adds to it.
template <class Subject, class Addition>
class KdGdmoMdPkgEntryC : public KdGdmoMdPrintableC {
public:
    explicit KdGdmoMdPkgEntryC(Subject* subject = nullptr, KdPMListC<Addition> additions = {});
    ~KdGdmoMdPkgEntryC() override;

    Subject* subject() const { return subject_; }
    const KdPMListC<Addition>& additions() const { return additions_; }

    void updateLocations();
    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    void streamObject(KdPStreamC& stream) const override;

private:
    Subject* subject_;
    KdPMListC<Addition> additions_;
};

extern template class KdGdmoMdPkgEntryC<KdAtgRef, KdAttRef>;
extern template class KdGdmoMdPkgEntryC<KdActRef, KdParRef>;
extern template class KdGdmoMdPkgEntryC<KdNtfRef, KdParRef>;

// One entry of ATTRIBUTE GROUPS.
class KdGdmoMdPkgAtgC : public KdGdmoMdPkgEntryC<KdAtgRef, KdAttRef> {
public:
    KD_STREAMABLE;

    using KdGdmoMdPkgEntryC::KdGdmoMdPkgEntryC;

    KdAtgRef* group() const { return subject(); }
    const KdAttRefs& attributes() const { return additions(); }
};

// One entry of ACTIONS.
class KdGdmoMdPkgActC : public KdGdmoMdPkgEntryC<KdActRef, KdParRef> {
public:
    KD_STREAMABLE;

    using KdGdmoMdPkgEntryC::KdGdmoMdPkgEntryC;

    KdActRef* action() const { return subject(); }
    const KdParRefs& parameters() const { return additions(); }
};

// One entry of NOTIFICATIONS.
class KdGdmoMdPkgNtfC : public KdGdmoMdPkgEntryC<KdNtfRef, KdParRef> {
public:
    KD_STREAMABLE;

    using KdGdmoMdPkgEntryC::KdGdmoMdPkgEntryC;

    KdNtfRef* notification() const { return subject(); }
    const KdParRefs& parameters() const { return additions(); }
};

class KdGdmoMdPkgC : public KdGdmoMdTemplateC {
public:
    KD_STREAMABLE;

    using Ref = KdPkgRef;

    KdGdmoMdPkgC() : KdGdmoMdTemplateC(Ref::kKind) {}
    KdGdmoMdPkgC(std::string_view label, KdBhvRefs behaviours,
                 KdOwnedList<KdGdmoMdPkgAttC> attributes,
                 KdOwnedList<KdGdmoMdPkgAtgC> attributeGroups, KdOwnedList<KdGdmoMdPkgActC> actions,
                 KdOwnedList<KdGdmoMdPkgNtfC> notifications, KdGdmoMdOidC* oid, Ref* own = nullptr);
    ~KdGdmoMdPkgC() override;

    const KdBhvRefs& behaviours() const { return behaviours_; }
    const KdOwnedList<KdGdmoMdPkgAttC>& attributes() const { return attributes_; }
    const KdOwnedList<KdGdmoMdPkgAtgC>& attributeGroups() const { return attributeGroups_; }
    const KdOwnedList<KdGdmoMdPkgActC>& actions() const { return actions_; }
    const KdOwnedList<KdGdmoMdPkgNtfC>& notifications() const { return notifications_; }

    void updateLocations() override;
    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    void streamObject(KdPStreamC& stream) const override;

private:
    KdBhvRefs behaviours_;
    KdOwnedList<KdGdmoMdPkgAttC> attributes_;
    KdOwnedList<KdGdmoMdPkgAtgC> attributeGroups_;
    KdOwnedList<KdGdmoMdPkgActC> actions_;
    KdOwnedList<KdGdmoMdPkgNtfC> notifications_;
};
