// A name that an ASN.1 module defines or uses.
#pragma once

#include "asn1md/model/identifiers.h"
#include "kordelix/pointer_set.h"

class KdAsn1MdSymbTabC;

// ownsObject() marks a reference that was written with its module's name.
class KdAsn1MdSymbC : public KdAsn1MdNode<KdGdmoMdUSymbC> {
public:
    KD_STREAMABLE;
    KD_CASTABLE(KdAsn1MdNode);

    enum class Asn1SymbTypeEnum { Plain = 0, Type = 1, Value = 2 };
    using Kind = Asn1SymbTypeEnum;

    // The model's one table, made at first use.
    static KdAsn1MdSymbTabC& SymbTab();

    KdAsn1MdSymbC() = default;

    // A null origin means the module itself. Without an object, the symbol is a reference.
    KdAsn1MdSymbC(std::string_view name, KdAsn1MdModIdC* modId, KdGdmoMdLocationC* location,
                  KdAsn1MdModIdC* origin = nullptr, KdStreamableC* object = nullptr);

    Kind kind() const { return kind_; }

    // Where messages about the symbol stand; null only when it has no location at all.
    KdGdmoMdLocationC* location() const { return locationOf(*this); }

    // The module in which the symbol stands, and the one that its name comes from.
    KdAsn1MdModIdC* modId() const { return modId_; }
    KdAsn1MdModIdC* originModId() const { return originModId_; }
    void setModId(KdAsn1MdModIdC* modId) { modId_ = modId; }
    void setOriginModId(KdAsn1MdModIdC* origin) { originModId_ = origin; }
    bool hasForeignOrigin() const { return originModId_ && originModId_ != modId_; }

    // The module of modId(); null when there is none.
    KdAsn1MdModC* module() const { return modId_ ? modId_->module() : nullptr; }

    bool exported() const { return exported_; }
    void setExported(bool on = true) { exported_ = on; }

    // An entry of an IMPORTS list. As a key it finds only exported symbols.
    bool imported() const { return imported_; }
    void setImported(bool on = true) { imported_ = on; }

    // A name that may stay unresolved.
    bool isMetaVar() const;

    // The same name in the same module, from the same origin. A symbol of the module's own
    // matches any origin: on either side in identEqual, on the left only in lightIdentEqual.
    bool identEqual(const KdAsn1MdSymbC& other) const;
    bool lightIdentEqual(const KdAsn1MdSymbC& other) const;

    // The same name in a module of the same name or object identifier, in whatever document.
    bool importIdentEqual(const KdAsn1MdSymbC& other) const;
    bool operator==(const KdAsn1MdSymbC& other) const {
        return identEqual(other) && kind_ == other.kind_;
    }

    bool isDefinedIn(const KdAsn1MdModC* module) const;
    bool isImportedIn(const KdAsn1MdModC* module) const;

    void merge(const KdAsn1MdSymbC& other);

    // The definition, into which this reference is merged. Null after a message, and with
    // Asn1RelookStatus cleared. The context, which may be null, is the assignment being relooked.
    KdAsn1MdSymbC* resolve(const KdAsn1MdSymbC* context);

    // The reference or definition that an import alias stands for; null for other symbols.
    KdAsn1MdSymbC* aliasTarget() const;

    // The assignment behind any import aliases. Null for a plain symbol and a broken chain.
    KdAsn1MdSymbC* original() const;

    // Binds every reference in an assignment. Null on failure and for a plain symbol.
    KdAsn1MdSymbC* reLookSymbol(bool skipAny = false);

    // Both act on this symbol and on all that refer to it, except those in the set. The first
    // reports each as incorrect and leaves it failed; the second leaves each as it was parsed.
    void unValidate(KdPtrSetC<KdAsn1MdSymbC>& visited);
    void unReLook(KdPtrSetC<KdAsn1MdSymbC>& inProgress);

    // The name; Module.name; the declared type or value; the whole assignment.
    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    void externalPrint(KdGdmoMdPrintStrmC& out) const;
    void externalPrint(std::string& text) const;
    virtual void deepPrint(KdGdmoMdPrintStrmC&) const {}
    virtual void assignPrint(KdGdmoMdPrintStrmC&) const {}

    void streamObject(KdPStreamC& stream) const override;

protected:
    void setKind(Kind kind) { kind_ = kind; }

private:
    bool matches(const KdAsn1MdSymbC& other, bool anyOrigin) const;
    void reportUnresolved(const KdAsn1MdSymbC* entry, const KdAsn1MdSymbC* context) const;

    KdAsn1MdModIdC* modId_ = nullptr;
    KdAsn1MdModIdC* originModId_ = nullptr;
    Kind kind_ = Kind::Plain;
    bool exported_ = false;
    bool imported_ = false;
};

// The pragmas and comments of a module or an assignment, one to a line. The symbol may be null.
void printAnnotations(KdGdmoMdPrintStrmC& out, const KdGdmoMdUSymbC* symbol,
                      std::string_view commentLead);
