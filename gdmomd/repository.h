// All the documents of a model and, once it is frozen, the indexes over their templates. It does
// not own the documents, and may be destroyed before or after the arena is reset.
#pragma once

#include "gdmomd/document.h"
#include "gdmomd/package_selector.h"
#include "kordelix/oid.h"
#include "kordelix/pointer_map.h"
#include "kordelix/pointer_set.h"

#include <unordered_map>
#include <unordered_set>

class KdGdmoMdRepositoryC : public KdGdmoMdPrintableC {
public:
    KD_STREAMABLE;

    // Cleared by a clash between documents or between template references, and never set again.
    bool reposStatus = true;

    // Reports a clash of object identifiers, names or nicknames. The document is appended only
    // while reposStatus is set.
    void addDocument(KdGdmoMdDocumentC* document);

    // In the order of their arrival. A walk meets the documents that are added meanwhile.
    const KdPMListC<KdGdmoMdDocumentC>& documents() const { return documents_; }

    // The first with that nickname, or null.
    KdGdmoMdDocumentC* findDocByNickName(std::string_view nickName) const;

    // When loading is complete: the steps below. False, after messages, when an object identifier
    // is invalid or used twice.
    bool freezeRepository();
    bool createTemplateMap();
    void createLocalIdMap();
    void createMocCPSelectors();
    void createNameBindingIndex();

    // These find nothing, and give null, until the repository is frozen.
    KdGdmoMdTemplateC* findTemplate(const KdOsiOidC& oid) const;
    KdGdmoMdTemplateC* findTemplate(std::int32_t localId) const;

    // By object identifier or local identifier; null also for a template of another kind.
    KdGdmoMdActC* findAct(const auto& key) const { return find<KdGdmoMdActC>(key); }
    KdGdmoMdAtgC* findAtg(const auto& key) const { return find<KdGdmoMdAtgC>(key); }
    KdGdmoMdAttC* findAtt(const auto& key) const { return find<KdGdmoMdAttC>(key); }
    KdGdmoMdMocC* findMoc(const auto& key) const { return find<KdGdmoMdMocC>(key); }
    KdGdmoMdNtfC* findNtf(const auto& key) const { return find<KdGdmoMdNtfC>(key); }
    KdGdmoMdParC* findPar(const auto& key) const { return find<KdGdmoMdParC>(key); }
    KdGdmoMdBhvC* findBhv(const KdOsiOidC& oid) const { return find<KdGdmoMdBhvC>(oid); }
    KdGdmoMdNbdC* findNbd(const KdOsiOidC& oid) const { return find<KdGdmoMdNbdC>(oid); }
    KdGdmoMdPkgC* findPkg(const KdOsiOidC& oid) const { return find<KdGdmoMdPkgC>(oid); }

    // Asserts that the class is one of the frozen repository's.
    KdGdmoMdCondPkgSelectorC* conditionalPkgSelector(const KdGdmoMdMocC* moc_p);
    const KdGdmoMdCondPkgSelectorC* conditionalPkgSelector(const KdGdmoMdMocC* moc_p) const;

    // The bindings that name, on either side, the class alone or one of `ancestors` AND SUBCLASSES,
    // in the order of the documents and then of reading.
    std::vector<const KdGdmoMdNbdC*>
    nameBindingsOf(const KdGdmoMdMocC* moc, const KdPtrSetC<const KdGdmoMdMocC>& ancestors) const;

    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    void streamObject(KdPStreamC& stream) const override;

private:
    // Positions in nameBindings_.
    struct BindingsOfClass {
        std::vector<std::size_t> classOnly;
        std::vector<std::size_t> andSubclasses;
    };

    template <class Template>
    Template* find(const auto& key) const {
        return kdTemplateCast<Template>(findTemplate(key));
    }

    template <class Item>
    using ByOid = std::unordered_map<KdOsiOidC, Item*, KdOsiOidC::Hash>;

    bool checkOid(const KdGdmoMdDocumentC& document) const;
    bool mayClash(const KdGdmoMdDocumentC& document) const;
    void append(KdGdmoMdDocumentC* document);
    bool enterTemplate(KdGdmoMdTemplateC* entered);

    KdPMListC<KdGdmoMdDocumentC> documents_;
    std::unordered_set<std::string> documentNames_; // With the aliases and nicknames.
    ByOid<KdGdmoMdDocumentC> documentsByOid_;
    ByOid<KdGdmoMdTemplateC> byOid_;
    std::unordered_map<std::int32_t, KdGdmoMdTemplateC*> byLocalId_;
    KdOwnedList<KdGdmoMdCondPkgSelectorC> selectors_;
    KdPtr2PtrMapC<const KdGdmoMdMocC, KdGdmoMdCondPkgSelectorC> cpsMap;
    std::vector<const KdGdmoMdNbdC*> nameBindings_;
    std::unordered_map<const KdGdmoMdMocC*, BindingsOfClass> bindingsByClass_;
};
