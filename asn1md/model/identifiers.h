// How modules and documents are identified: by name, by object identifier, or by both.
#pragma once

#include "asn1md/model/node.h"
#include "kordelix/symbol.h"

#include <unordered_map>
#include <vector>

class KdAsn1MdDocIdC;
class KdAsn1MdDocIdTabC;

// Where messages about a symbol stand: at its declaration, or else at its first reference.
KdGdmoMdLocationC* locationOf(const KdGdmoMdUSymbC& symbol);

class KdAsn1MdRegisteredModSymbC : public KdGdmoMdUSymbC {
public:
    KD_STREAMABLE;

    KdAsn1MdRegisteredModSymbC() = default;
    KdAsn1MdRegisteredModSymbC(std::string_view name, KdGdmoMdLocationC* location,
                               KdStreamableC* object)
        : KdGdmoMdUSymbC(name, location, object) {}
    KdAsn1MdRegisteredModSymbC(std::string_view name, KdGdmoMdOidC* oid,
                               KdGdmoMdLocationC* location, KdStreamableC* object)
        : KdGdmoMdUSymbC(name, location, object), oid_(oid) {}

    KdGdmoMdLocationC* location() const { return locationOf(*this); }

    // May be null.
    KdGdmoMdOidC* oid() const { return oid_; }
    virtual void setOid(KdGdmoMdOidC* oid) { oid_ = oid; }
    virtual void setName(std::string_view name) { setLabel(name); }

    // The object itself when it is of that class, else null.
    virtual const KdAsn1MdModIdC* moduleIdentifier() const { return nullptr; }
    virtual const KdAsn1MdDocIdC* documentIdentifier() const { return nullptr; }

    // Resolves the object identifier unless that has been done. True when there is none.
    [[nodiscard]] bool resolveOid() const;

    void streamObject(KdPStreamC& stream) const override;

protected:
    // Both resolve, and to the same arcs. Messages of the resolution are printed at once.
    bool hasSameOid(const KdAsn1MdRegisteredModSymbC& other) const;

private:
    KdGdmoMdOidC* oid_ = nullptr;
    mutable bool resolving_ = false;
};

class KdAsn1MdDocIdC : public KdAsn1MdRegisteredModSymbC {
public:
    KD_STREAMABLE;

    enum class Kind { Unidentified = 0, ByOid = 1, ByName = 2 };

    // The name of an identifier that is made from an object identifier alone.
    static constexpr std::string_view kDefaultName = "default-document-name";

    // The model's one table, made at first use.
    static KdAsn1MdDocIdTabC& DocIdTab();

    KdAsn1MdDocIdC() = default;
    KdAsn1MdDocIdC(std::string_view name, KdGdmoMdLocationC* location,
                   KdStreamableC* document = nullptr);
    KdAsn1MdDocIdC(KdGdmoMdOidC* oid, KdGdmoMdLocationC* location,
                   KdStreamableC* document = nullptr);
    KdAsn1MdDocIdC(std::string_view name, KdGdmoMdOidC* oid, KdGdmoMdLocationC* location,
                   KdStreamableC* document);

    // Identified by name when the object identifier is null.
    KdAsn1MdDocIdC(std::string_view name, KdGdmoMdOidC* oid, std::vector<std::string> aliases,
                   KdGdmoMdLocationC* location, KdStreamableC* document = nullptr);

    Kind kind() const { return kind_; }
    const std::vector<std::string>& aliases() const { return aliases_; }
    void addAlias(std::string_view name);

    void setOid(KdGdmoMdOidC* oid) override;
    void setName(std::string_view name) override;
    const KdAsn1MdDocIdC* documentIdentifier() const override { return this; }

    // By object identifier when both are so identified; else by name, nickname or alias.
    // An unidentified document equals every other.
    bool operator==(const KdAsn1MdDocIdC& other) const;

    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    void streamObject(KdPStreamC& stream) const override;

private:
    Kind kind_ = Kind::Unidentified;
    std::vector<std::string> aliases_;
};

class KdAsn1MdDocIdTabC {
public:
    void addDocId(KdAsn1MdDocIdC* docId);

    // The first that has the key's name as its name or as an alias; null when there is none.
    KdAsn1MdDocIdC* findDocId(const KdAsn1MdDocIdC* key) const;

private:
    friend KdAsn1MdDocIdC;

    void namesChanged();

    std::vector<KdAsn1MdDocIdC*> docIds_;
    mutable std::unordered_map<std::string, KdAsn1MdDocIdC*> byName_;
    mutable std::size_t indexed_ = 0;
};

class KdAsn1MdModIdC : public KdAsn1MdRegisteredModSymbC {
public:
    KD_STREAMABLE;

    // The pseudo-module, to which the predefined definitions belong. It equals every module.
    KdAsn1MdModIdC() = default;
    KdAsn1MdModIdC(std::string_view name, KdAsn1MdDocIdC* docId, KdGdmoMdLocationC* location,
                   KdGdmoMdOidC* oid = nullptr, KdStreamableC* module = nullptr)
        : KdAsn1MdRegisteredModSymbC(name, oid, location, module), docId_(docId) {}

    KdAsn1MdDocIdC* docId() const { return docId_; }
    void setDocId(KdAsn1MdDocIdC* docId) { docId_ = docId; }

    // Null for an identifier that only names a module, as after FROM.
    KdAsn1MdModC* module() const;

    const KdAsn1MdModIdC* moduleIdentifier() const override { return this; }

    // Whether this is the pseudo-module.
    bool isUseful() const;

    // Both go by the object identifiers when both sides have one. Otherwise the first compares
    // names, and the second names and documents. An empty name on the right matches any.
    bool labelOrOidEqual(const KdAsn1MdModIdC& other) const;
    bool operator==(const KdAsn1MdModIdC& other) const;

    // The copy has the same document, an empty location and no module.
    KdAsn1MdModIdC* deepCopy() const;

    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    void streamObject(KdPStreamC& stream) const override;

private:
    KdAsn1MdDocIdC* docId_ = nullptr;
};
