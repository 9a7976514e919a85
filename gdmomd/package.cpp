#include "gdmomd/package.h"

#include "gdmomd/holder.h"

using namespace holder;

template <class Subject, class Addition>
KdGdmoMdPkgEntryC<Subject, Addition>::KdGdmoMdPkgEntryC(Subject* subject,
                                                        KdPMListC<Addition> additions)
    : subject_(subject), additions_(withoutNull(std::move(additions))) {}

template <class Subject, class Addition>
KdGdmoMdPkgEntryC<Subject, Addition>::~KdGdmoMdPkgEntryC() {
    withdraw(this, subject_, additions_);
}

template <class Subject, class Addition>
void KdGdmoMdPkgEntryC<Subject, Addition>::updateLocations() {
    claim(this, additions_, subject_);
}

template <class Subject, class Addition>
void KdGdmoMdPkgEntryC<Subject, Addition>::textStreamOut(KdGdmoMdPrintStrmC& out) const {
    print(out, subject_);
    printSequence(out, additions_);
}

template <class Subject, class Addition>
void KdGdmoMdPkgEntryC<Subject, Addition>::streamObject(KdPStreamC& stream) const {
    KdGdmoMdPrintableC::streamObject(stream);
    stream >> subject_ >> additions_;
}

template class KdGdmoMdPkgEntryC<KdAtgRef, KdAttRef>;
template class KdGdmoMdPkgEntryC<KdActRef, KdParRef>;
template class KdGdmoMdPkgEntryC<KdNtfRef, KdParRef>;

KD_DEFINE_STREAMABLE(KdGdmoMdPkgAtgC);
KD_DEFINE_STREAMABLE(KdGdmoMdPkgActC);
KD_DEFINE_STREAMABLE(KdGdmoMdPkgNtfC);
KD_DEFINE_STREAMABLE(KdGdmoMdPkgC);

KdGdmoMdPkgC::KdGdmoMdPkgC(std::string_view label, KdBhvRefs behaviours,
                           KdOwnedList<KdGdmoMdPkgAttC> attributes,
                           KdOwnedList<KdGdmoMdPkgAtgC> attributeGroups,
                           KdOwnedList<KdGdmoMdPkgActC> actions,
                           KdOwnedList<KdGdmoMdPkgNtfC> notifications, KdGdmoMdOidC* oid, Ref* own)
    : KdGdmoMdTemplateC(Ref::kKind, label, oid, own),
      behaviours_(withoutNull(std::move(behaviours))),
      attributes_(withoutNull(std::move(attributes))),
      attributeGroups_(withoutNull(std::move(attributeGroups))),
      actions_(withoutNull(std::move(actions))),
      notifications_(withoutNull(std::move(notifications))) {}

KdGdmoMdPkgC::~KdGdmoMdPkgC() {
    withdraw(this, behaviours_);
}

void KdGdmoMdPkgC::updateLocations() {
    claim(this, behaviours_);
    claimParts(notifications_);
    claimParts(attributes_);
    claimParts(attributeGroups_);
    claimParts(actions_);
}

void KdGdmoMdPkgC::textStreamOut(KdGdmoMdPrintStrmC& out) const {
    printHeader(out, "PACKAGE");
    kdPrintElements(out, "BEHAVIOUR", behaviours_);
    kdPrintElements(out, "ATTRIBUTES", attributes_);
    kdPrintElements(out, "ATTRIBUTE GROUPS", attributeGroups_);
    kdPrintElements(out, "ACTIONS", actions_);
    kdPrintElements(out, "NOTIFICATIONS", notifications_);
    printTrailer(out);
}

void KdGdmoMdPkgC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdTemplateC::streamObject(stream);
    stream >> behaviours_ >> attributes_ >> attributeGroups_ >> actions_ >> notifications_;
}
