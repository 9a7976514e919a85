#include "gdmomd/reference_table.h"

#include "asn1md/model/oid_notation.h"
#include "gdmomd/defined_by_syntax.h"
#include "gdmomd/messages.h"
#include "gdmomd/repository.h"
#include "kordelix/persistent_stream.h"
#include "kordelix/user_messages.h"

KD_DEFINE_STREAMABLE(KdGdmoMdRefTabC);

using Reference = KdGdmoMdRefTabC::Reference;

namespace {

void markInconsistent() {
    if (KdGdmoMdRepositoryC* repository = KdGdmoMdDefBySyntaxC::installedRepository())
        repository->reposStatus = false;
}

void reportClash(const KdMessageOf<std::string, std::string, int>& message,
                 const Reference& reference, const Reference& entry) {
    const KdGdmoMdLocationC* earlier = locationOf(entry);
    kdMsg().err(locationOf(reference), message, reference.label(), kdFileNameOf(earlier),
                earlier ? earlier->line() : 0);
}

void resolveQualifier(const Reference& reference) {
    const KdGdmoMdDocIdC* qualifier = reference.docId();
    if (!qualifier || qualifier->kind() != KdGdmoMdDocIdC::Kind::ByOid ||
        qualifier->resolveOidAndPrint())
        return;
    kdMsg().err(locationOf(reference), gdmomsg::kDocumentOidUnresolved, kdToText(*qualifier->oid()),
                reference.label());
    markInconsistent();
}

void addLocations(Reference& entry, const Reference& reference) {
    for (KdGdmoMdLocationC* location : reference.refLocations())
        entry.addRefLocation(location);
}

void fill(Reference& entry, const Reference& declaration) {
    entry.setDeclaration(declaration.object(), declaration.declLocation());
    entry.setDocId(declaration.docId());
}

} // namespace

std::span<Reference* const> KdGdmoMdRefTabC::labelled(std::string_view label) const {
    const auto found = byLabel_.find(label);
    if (found == byLabel_.end())
        return {};
    return found->second;
}

Reference* KdGdmoMdRefTabC::ref(const Reference* reference) const {
    for (Reference* entry : labelled(reference->label()))
        if (entry->identEqual(*reference))
            return entry;
    return nullptr;
}

bool KdGdmoMdRefTabC::ref(std::string_view label, KdPMListC<Reference>& found,
                          KdTemplateKind kind) const {
    found.removeAll();
    for (Reference* entry : labelled(label))
        if (kind == KdTemplateKind::Any || entry->kind() == kind)
            found.addLast(entry);
    return !found.empty();
}

Reference* KdGdmoMdRefTabC::addRef(Reference* reference) {
    if (reference->inTable())
        return reference;
    resolveQualifier(*reference);

    Reference* entry = ref(reference);
    if (!entry) {
        buckets_[hash(reference->label())].addLast(reference);
        byLabel_[reference->label()].push_back(reference);
        reference->setInTable();
        return reference;
    }

    const bool declaredTwice = reference->object() && entry->object();
    if (declaredTwice || entry->kind() != reference->kind()) {
        reportClash(declaredTwice ? gdmomsg::kDoubleDeclaration : gdmomsg::kTypeInconsistency,
                    *reference, *entry);
        markInconsistent();
        return nullptr;
    }

    addLocations(*entry, *reference);
    if (reference->object())
        declare(*reference);
    return entry;
}

// Two references, one by the document's name and one by its object identifier, cannot be told to
// be the same until the declaration comes.
void KdGdmoMdRefTabC::declare(const Reference& declaration) {
    for (Reference* entry : labelled(declaration.label()))
        if (!entry->object() && *entry == declaration)
            fill(*entry, declaration);
}

void KdGdmoMdRefTabC::undeclare(const KdStreamableC* declared, std::string_view label) {
    const std::span<Reference* const> entries = labelled(label);
    for (Reference* entry : std::vector(entries.begin(), entries.end())) {
        if (entry->object() == declared) {
            entry->setDeclaration(nullptr, nullptr);
            keepIfUsed(entry);
        }
    }
}

Reference* KdGdmoMdRefTabC::keepIfUsed(Reference* entry) {
    if (entry->object() || !entry->refLocations().empty())
        return entry;
    buckets_[hash(entry->label())].remove(entry);
    std::erase(byLabel_[entry->label()], entry);
    entry->setInTable(false);
    return nullptr;
}

Reference* KdGdmoMdRefTabC::removeRef(Reference* reference) {
    if (!reference->inTable())
        return nullptr;
    Reference* entry = ref(reference);
    if (!entry) {
        kdMsg().err(locationOf(*reference), gdmomsg::kTemplateNotDefined, reference->label());
        return nullptr;
    }
    if (entry->kind() != reference->kind()) {
        reportClash(gdmomsg::kTypeInconsistency, *reference, *entry);
        return nullptr;
    }
    entry->unMerge(*reference);
    return keepIfUsed(entry);
}

bool KdGdmoMdRefTabC::isResolved(const std::function<void(const Reference&)>& explain) {
    for (Reference* entry : labelled(KdGdmoMdMocC::kRootLabel)) {
        if (entry->kind() == KdTemplateKind::Class && !entry->object()) {
            auto* root = kdNew<KdGdmoMdMocC>();
            root->setSymbol(entry);
            entry->setDeclaration(root, nullptr);
        }
    }

    bool resolved = true;
    for (const Bucket& bucket : buckets_) {
        for (const Reference* entry : bucket) {
            if (entry->kind() != KdTemplateKind::Module && !entry->object()) {
                kdMsg().err(locationOf(*entry), gdmomsg::kUnresolvedTemplate, entry->label());
                if (explain)
                    explain(*entry);
                resolved = false;
            }
        }
    }
    return resolved;
}

bool KdGdmoMdRefTabC::checkUnicity() const {
    bool unique = true;
    for (const Bucket& bucket : buckets_) {
        for (const Reference* entry : bucket) {
            for (const Reference* other : labelled(entry->label())) {
                const bool sameTemplate = entry->object() && entry->object() == other->object();
                if (other != entry && !sameTemplate && entry->identEqual(*other)) {
                    reportClash(gdmomsg::kAlreadyDeclared, *entry, *other);
                    unique = false;
                }
            }
        }
    }
    return unique;
}

void KdGdmoMdRefTabC::textStreamOut(KdGdmoMdPrintStrmC& out) const {
    out << "TemplRefBase table\n";
}

void KdGdmoMdRefTabC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdObjectC::streamObject(stream);
    int reserved = 0;
    stream >> reserved;
    for (const Bucket& bucket : buckets_)
        stream >> bucket;
}
