#include "gdmomd/repository.h"

#include "asn1md/model/module.h"
#include "asn1md/model/oid_notation.h"
#include "gdmomd/messages.h"
#include "kordelix/persistent_stream.h"
#include "kordelix/trace.h"
#include "kordelix/user_messages.h"

#include <algorithm>

KD_TRACE_UNIT("gdmomd");
KD_DEFINE_STREAMABLE(KdGdmoMdRepositoryC);

namespace {

using OidSet = std::unordered_set<KdOsiOidC, KdOsiOidC::Hash>;

// At the place of a template or of a document.
bool refuse(const auto& culprit, const auto& message, const auto&... args) {
    kdMsg().err(culprit.fileName(), culprit.line(), message, args...);
    return false;
}

template <class Map, class Key>
typename Map::mapped_type lookUp(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

// Identifiers that are not valid cannot be compared, and are left out of every index.
const KdOsiOidC* ifValid(const KdOsiOidC* oid) {
    return oid && oid->isValid() ? oid : nullptr;
}

std::vector<std::string> namesOf(const KdGdmoMdDocumentC& document) {
    std::vector<std::string> names = document.docId()->aliases();
    names.push_back(document.name());
    names.push_back(document.docId()->nickName());
    return names;
}

// The new document's aliases may equal the name of the earlier one.
bool checkNames(const KdGdmoMdDocumentC& document, const KdGdmoMdDocumentC& earlier) {
    bool distinct = true;
    const auto compare = [&](const std::string& taken, const std::string& name) {
        if (taken == name)
            distinct = refuse(document, gdmomsg::kDocumentNameInUse, name, earlier.fileName(),
                              earlier.line());
    };
    if (&earlier != &document && !earlier.name().empty())
        compare(earlier.name(), document.name());
    for (const std::string& taken : earlier.docId()->aliases()) {
        compare(taken, document.name());
        for (const std::string& alias : document.docId()->aliases())
            compare(taken, alias);
    }
    return distinct;
}

bool checkNickName(const KdGdmoMdDocumentC& document, const KdGdmoMdDocumentC& earlier) {
    const std::string& nickName = document.docId()->nickName();
    if (&earlier == &document || nickName.empty() || nickName != earlier.docId()->nickName())
        return true;
    return refuse(document, gdmomsg::kNickNameInUse, nickName, earlier.name());
}

bool checkModuleOid(const KdAsn1MdModIdC* id, OidSet& taken) {
    const KdOsiOidC* oid = id && id->oid() ? id->oid()->resolved() : nullptr;
    if (!oid)
        return true;
    const bool valid = oid->checkOsiValidity();
    if (!valid)
        kdMsg().err(id->location(), gdmomsg::kInvalidModuleOid, oid->dotNotationForm(),
                    id->label());
    const bool unique = !oid->isValid() || taken.insert(*oid).second;
    if (!unique)
        kdMsg().err(id->location(), gdmomsg::kModuleOidInUse, oid->dotNotationForm(), id->label());
    return valid && unique;
}

bool takesLocalId(KdTemplateKind kind) {
    using enum KdTemplateKind;
    return kind != Behaviour && kind != NameBinding && kind != Package;
}

} // namespace

void KdGdmoMdRepositoryC::addDocument(KdGdmoMdDocumentC* document) {
    KD_ASSERT(document && document->docId());
    reposStatus &= checkOid(*document);
    if (mayClash(*document)) {
        for (const KdGdmoMdDocumentC* earlier : documents_)
            reposStatus &= checkNames(*document, *earlier);
        for (const KdGdmoMdDocumentC* earlier : documents_)
            reposStatus &= checkNickName(*document, *earlier);
    }
    if (reposStatus)
        append(document);
}

// An identifier that a template reference has already resolved is not checked.
bool KdGdmoMdRepositoryC::checkOid(const KdGdmoMdDocumentC& document) const {
    const KdGdmoMdDocIdC& id = *document.docId();
    if (id.kind() != KdGdmoMdDocIdC::Kind::ByOid || id.osiOid())
        return true;
    if (!id.resolveOidAndPrint())
        return false;
    const KdOsiOidC* oid = ifValid(id.osiOid());
    if (!oid)
        return true;
    const KdGdmoMdDocumentC* other = lookUp(documentsByOid_, *oid);
    const KdGdmoMdTemplateC* holder = findTemplate(*oid);
    if (!other && !holder)
        return true;
    return refuse(document, gdmomsg::kTemplateOidInUse, oid->dotNotationForm(), document.name(),
                  other ? other->name() : holder->label());
}

bool KdGdmoMdRepositoryC::mayClash(const KdGdmoMdDocumentC& document) const {
    for (const std::string& name : namesOf(document))
        if (!name.empty() && documentNames_.contains(name))
            return true;
    return false;
}

void KdGdmoMdRepositoryC::append(KdGdmoMdDocumentC* document) {
    documents_.addLast(document);
    for (std::string& name : namesOf(*document))
        documentNames_.insert(std::move(name));
    if (const KdOsiOidC* oid = ifValid(document->docId()->osiOid()))
        documentsByOid_.emplace(*oid, document);
}

KdGdmoMdDocumentC* KdGdmoMdRepositoryC::findDocByNickName(std::string_view nickName) const {
    for (KdGdmoMdDocumentC* document : documents_)
        if (document->docId()->nickName() == nickName)
            return document;
    return nullptr;
}

bool KdGdmoMdRepositoryC::freezeRepository() {
    const bool sound = createTemplateMap();
    createLocalIdMap();
    createMocCPSelectors();
    createNameBindingIndex();
    return sound;
}

bool KdGdmoMdRepositoryC::createTemplateMap() {
    byOid_.clear();
    OidSet moduleOids;
    bool sound = true;
    for (const KdGdmoMdDocumentC* document : documents_) {
        KD_TRACE(class_lev1, "build template map");
        for (const auto& each : document->templates())
            sound &= enterTemplate(each.get());
        for (const KdAsn1MdModC* each : document->asn1Modules())
            sound &= checkModuleOid(each->modId(), moduleOids);
    }
    return sound;
}

bool KdGdmoMdRepositoryC::enterTemplate(KdGdmoMdTemplateC* entered) {
    const KdOsiOidC* oid = entered->osiOid();
    if (!oid)
        return true;
    const bool valid = oid->checkOsiValidity() || refuse(*entered, gdmomsg::kInvalidTemplateOid,
                                                         oid->dotNotationForm(), entered->label());
    if (!oid->isValid())
        return false;

    const auto [holder, isNew] = byOid_.try_emplace(*oid, entered);
    const KdGdmoMdDocumentC* document = lookUp(documentsByOid_, *oid);
    if (isNew && !document)
        return valid;
    return refuse(*entered, gdmomsg::kTemplateOidInUse, oid->dotNotationForm(), entered->label(),
                  isNew ? document->name() : holder->second->label());
}

void KdGdmoMdRepositoryC::createLocalIdMap() {
    byLocalId_.clear();
    for (const KdGdmoMdDocumentC* document : documents_) {
        KD_TRACE(class_lev1, "build local id map");
        for (const auto& each : document->templates()) {
            if (!takesLocalId(each->kind()))
                continue;
            each->setLocalIdFromPragmas();
            if (each->localId() != 0 && !byLocalId_.emplace(each->localId(), each.get()).second)
                KD_TRACE(class_err, "Local id " << each->localId()
                                                << " already in map for template "
                                                << static_cast<const void*>(each.get()));
        }
    }
}

void KdGdmoMdRepositoryC::createMocCPSelectors() {
    for (const KdGdmoMdDocumentC* document : documents_) {
        for (const KdGdmoMdMocC* moc : document->classes()) {
            if (cpsMap.contains(moc))
                continue;
            selectors_.push_back(std::make_unique<KdGdmoMdCondPkgSelectorC>(moc));
            cpsMap.add(moc, selectors_.back().get());
        }
    }
}

void KdGdmoMdRepositoryC::createNameBindingIndex() {
    nameBindings_.clear();
    bindingsByClass_.clear();
    const auto enter = [this](const KdMocRef* side, bool andSubclasses) {
        BindingsOfClass& bindings = bindingsByClass_[kdTemplateOf(side)];
        (andSubclasses ? bindings.andSubclasses : bindings.classOnly)
            .push_back(nameBindings_.size());
    };
    for (const KdGdmoMdDocumentC* document : documents_) {
        for (const KdGdmoMdNbdC* binding : document->nameBindings()) {
            enter(binding->subordinate(), binding->subordinateAndSubclasses());
            enter(binding->superior(), binding->superiorAndSubclasses());
            nameBindings_.push_back(binding);
        }
    }
}

std::vector<const KdGdmoMdNbdC*>
KdGdmoMdRepositoryC::nameBindingsOf(const KdGdmoMdMocC* moc,
                                    const KdPtrSetC<const KdGdmoMdMocC>& ancestors) const {
    std::vector<std::size_t> positions;
    const auto gather = [&](const KdGdmoMdMocC* named, auto BindingsOfClass::*list) {
        if (const auto found = bindingsByClass_.find(named); found != bindingsByClass_.end())
            positions.insert(positions.end(), (found->second.*list).begin(),
                             (found->second.*list).end());
    };
    gather(moc, &BindingsOfClass::classOnly);
    for (const KdGdmoMdMocC* ancestor : ancestors)
        gather(ancestor, &BindingsOfClass::andSubclasses);
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());

    std::vector<const KdGdmoMdNbdC*> bindings;
    for (const std::size_t position : positions)
        bindings.push_back(nameBindings_[position]);
    return bindings;
}

KdGdmoMdTemplateC* KdGdmoMdRepositoryC::findTemplate(const KdOsiOidC& oid) const {
    return oid.isValid() ? lookUp(byOid_, oid) : nullptr;
}

KdGdmoMdTemplateC* KdGdmoMdRepositoryC::findTemplate(std::int32_t localId) const {
    return lookUp(byLocalId_, localId);
}

KdGdmoMdCondPkgSelectorC* KdGdmoMdRepositoryC::conditionalPkgSelector(const KdGdmoMdMocC* moc_p) {
    return const_cast<KdGdmoMdCondPkgSelectorC*>(
        std::as_const(*this).conditionalPkgSelector(moc_p));
}

const KdGdmoMdCondPkgSelectorC*
KdGdmoMdRepositoryC::conditionalPkgSelector(const KdGdmoMdMocC* moc_p) const {
    KD_ASSERT(moc_p != nullptr);
    KD_ASSERT(cpsMap.contains(moc_p));
    return cpsMap.item(moc_p);
}

void KdGdmoMdRepositoryC::textStreamOut(KdGdmoMdPrintStrmC& out) const {
    for (const KdGdmoMdDocumentC* document : documents_)
        out << *document;
}

void KdGdmoMdRepositoryC::streamObject(KdPStreamC& stream) const {
    stream.checkStream();
    KdGdmoMdPrintableC::streamObject(stream);
    stream >> documents_ >> cpsMap >> reposStatus;
    stream.checkStream();
    if (stream.importing()) {
        auto& self = const_cast<KdGdmoMdRepositoryC&>(*this);
        self.createTemplateMap();
        self.createLocalIdMap();
        self.createNameBindingIndex();
    }
}
