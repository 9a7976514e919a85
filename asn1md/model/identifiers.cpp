/*
 * Compares and prints the identifiers of modules and documents. Object identifiers are resolved on
 * demand and decide when both sides go by them; otherwise names are compared. Documents also
 * consult the table from DocIdTab(), where an alias leads to the document that bears it. Its name
 * index is built during lookups, so a changed label or alias has to be followed by namesChanged().
 * Missing information often counts as a match, so equality here is not transitive and is no basis
 * for hashing or sorting.
 */
#include "asn1md/model/identifiers.h"

#include "asn1md/model/module.h"
#include "asn1md/model/oid_notation.h"
#include "kordelix/user_messages.h"

namespace {

void printDebugAddress(KdGdmoMdPrintStrmC& out, const void* object) {
    // In ASN.1 text the two pairs of hyphens make the address a comment.
    if (out.debug)
        out << "--" << object << "-- ";
}

} // namespace

KdGdmoMdLocationC* locationOf(const KdGdmoMdUSymbC& symbol) {
    return symbol.declLocation() ? symbol.declLocation() : symbol.refLocations().first();
}

// A nested call on the same identifier, made while it is being resolved, gets false, so that a
// circular reference ends in a failure and not in endless recursion.
bool KdAsn1MdRegisteredModSymbC::resolveOid() const {
    if (!oid_ || oid_->resolved())
        return true;
    // The identifier's components may be references, and looking them up compares identifiers.
    if (resolving_)
        return false;
    resolving_ = true;
    const KdGdmoMdLocationC* at = location();
    oid_->resolve(label(), at ? std::string_view(at->fileName()) : "", at ? at->line() : 0);
    resolving_ = false;
    return oid_->resolved() != nullptr;
}

bool KdAsn1MdRegisteredModSymbC::hasSameOid(const KdAsn1MdRegisteredModSymbC& other) const {
    if (!oid_ || !other.oid_)
        return false;
    KdMsgHold messages;
    // Two separate statements, so that a failure on the left does not keep the right side from
    // being resolved and its messages from being reported.
    const bool mine = resolveOid();
    const bool theirs = other.resolveOid();
    messages.print();
    return mine && theirs && *oid_->resolved() == *other.oid_->resolved();
}

KdAsn1MdDocIdTabC& KdAsn1MdDocIdC::DocIdTab() {
    return kdModelState<KdAsn1MdDocIdTabC>();
}

KdAsn1MdDocIdC::KdAsn1MdDocIdC(std::string_view name, KdGdmoMdLocationC* location,
                               KdStreamableC* document)
    : KdAsn1MdRegisteredModSymbC(name, location, document), kind_(Kind::ByName) {}

KdAsn1MdDocIdC::KdAsn1MdDocIdC(KdGdmoMdOidC* oid, KdGdmoMdLocationC* location,
                               KdStreamableC* document)
    : KdAsn1MdDocIdC(kDefaultName, oid, location, document) {}

KdAsn1MdDocIdC::KdAsn1MdDocIdC(std::string_view name, KdGdmoMdOidC* oid,
                               KdGdmoMdLocationC* location, KdStreamableC* document)
    : KdAsn1MdRegisteredModSymbC(name, oid, location, document), kind_(Kind::ByOid) {}

KdAsn1MdDocIdC::KdAsn1MdDocIdC(std::string_view name, KdGdmoMdOidC* oid,
                               std::vector<std::string> aliases, KdGdmoMdLocationC* location,
                               KdStreamableC* document)
    : KdAsn1MdRegisteredModSymbC(name, oid, location, document),
      kind_(oid ? Kind::ByOid : Kind::ByName), aliases_(std::move(aliases)) {}

void KdAsn1MdDocIdC::addAlias(std::string_view name) {
    aliases_.emplace_back(name);
    DocIdTab().namesChanged();
}

void KdAsn1MdDocIdC::setOid(KdGdmoMdOidC* oid) {
    KdAsn1MdRegisteredModSymbC::setOid(oid);
    kind_ = Kind::ByOid;
}

void KdAsn1MdDocIdC::setName(std::string_view name) {
    setLabel(name);
    // A document with an object identifier keeps its kind, so a new name does not change how it
    // compares with another ByOid document.
    if (!oid())
        kind_ = Kind::ByName;
    DocIdTab().namesChanged();
}

bool KdAsn1MdDocIdC::operator==(const KdAsn1MdDocIdC& other) const {
    if (kind_ == Kind::Unidentified || other.kind_ == Kind::Unidentified)
        return true;
    if (kind_ == other.kind_) {
        if (kind_ == Kind::ByOid)
            return hasSameOid(other);
        if (label().empty() || other.label().empty())
            return true;
    }
    // Reached with two names, or when one side goes by name and the other by object identifier.
    // Two empty nicknames are no match.
    if (label() == other.label() || (!nickName().empty() && nickName() == other.nickName()))
        return true;
    // If the table has A with the alias B, a key named B finds A, so the two count as one document
    // though their labels differ.
    const KdAsn1MdDocIdC* mine = DocIdTab().findDocId(this);
    const KdAsn1MdDocIdC* theirs = DocIdTab().findDocId(&other);
    return mine && theirs && mine->label() == theirs->label();
}

void KdAsn1MdDocIdC::textStreamOut(KdGdmoMdPrintStrmC& out) const {
    printDebugAddress(out, object());
    if (kind_ == Kind::Unidentified)
        out << "<Unidentified Document>";
    else if (kind_ == Kind::ByOid && label().empty() && oid())
        out << *oid();
    else
        out << label();
}

void KdAsn1MdDocIdTabC::addDocId(KdAsn1MdDocIdC* docId) {
    docIds_.push_back(docId);
}

KdAsn1MdDocIdC* KdAsn1MdDocIdTabC::findDocId(const KdAsn1MdDocIdC* key) const {
    // Takes in what was added since the last lookup, which is why addDocId() needs no reset.
    // try_emplace keeps an existing entry, so when two documents share a name the one added first
    // wins.
    for (; indexed_ < docIds_.size(); ++indexed_) {
        KdAsn1MdDocIdC* docId = docIds_[indexed_];
        byName_.try_emplace(docId->label(), docId);
        for (const std::string& alias : docId->aliases())
            byName_.try_emplace(alias, docId);
    }
    const auto found = byName_.find(key->label());
    return found == byName_.end() ? nullptr : found->second;
}

// Starts the index over, because a document would otherwise still be found under its former label.
void KdAsn1MdDocIdTabC::namesChanged() {
    byName_.clear();
    indexed_ = 0;
}

KdAsn1MdModC* KdAsn1MdModIdC::module() const {
    return dynamic_cast<KdAsn1MdModC*>(object());
}

bool KdAsn1MdModIdC::isUseful() const {
    return label().empty() && !oid() && (!docId_ || (docId_->label().empty() && !docId_->oid()));
}

bool KdAsn1MdModIdC::labelOrOidEqual(const KdAsn1MdModIdC& other) const {
    if (oid() && other.oid())
        return hasSameOid(other);
    return label().empty() || other.label().empty() || label() == other.label();
}

// Not symmetric: an unnamed right side without a common object identifier matches at once, while
// an unnamed left side that has a named document still goes on to compare documents.
bool KdAsn1MdModIdC::operator==(const KdAsn1MdModIdC& other) const {
    if (oid() && other.oid())
        return hasSameOid(other);
    if (isUseful() || other.label().empty())
        return true;
    if (!label().empty() && label() != other.label())
        return false;
    return !docId_ || !other.docId_ || *docId_ == *other.docId_;
}

KdAsn1MdModIdC* KdAsn1MdModIdC::deepCopy() const {
    // The pseudo-module is copied bare, without its document. Any other copy shares the document
    // but gets its own object identifier.
    if (isUseful())
        return kdNew<KdAsn1MdModIdC>();
    return kdNew<KdAsn1MdModIdC>(label(), docId_, kdLocation("", 0),
                                 oid() ? oid()->deepCopy(false, false) : nullptr);
}

void KdAsn1MdModIdC::textStreamOut(KdGdmoMdPrintStrmC& out) const {
    printDebugAddress(out, object());
    out << label();
    if (oid())
        out << ' ' << *oid();
}
