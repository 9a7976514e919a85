// The symbols of all modules: one entry for each definition, with its references merged into it.
#pragma once

#include "asn1md/model/symbol.h"

#include <array>

class KdAsn1MdSymbTabC : public KdAsn1MdObject {
public:
    KD_STREAMABLE;
    KD_CASTABLE(KdAsn1MdObject);

    static constexpr int kBucketCount = 1009;

    // The bucket of a name. It fixes the order in which the whole table is walked.
    int hash(std::string_view name) const;

    // The entry that the key names, or null. An ambiguous key is reported.
    KdAsn1MdSymbC* symb(const KdAsn1MdSymbC* key) const;

    // Replaces the list by the entries of that name and kind. Plain stands for every kind.
    bool symb(std::string_view name, KdPMListC<KdAsn1MdSymbC>& found,
              KdAsn1MdSymbC::Kind kind = KdAsn1MdSymbC::Kind::Plain) const;

    // Enters the symbol or merges it into its entry, and returns the entry. Null after reporting
    // a conflict, and silently for a reference that matches nothing.
    KdAsn1MdSymbC* addSymb(KdAsn1MdSymbC* symbol);

    // Takes the symbol's declaration and references out of its entry. Returns the entry; null when
    // that leaves nothing of it, when the symbol is not marked as entered, and after a message.
    KdAsn1MdSymbC* removeSymb(KdAsn1MdSymbC* symbol);

    // Removes an entry that has neither declaration nor reference. True when it did.
    bool removeIfUnused(KdAsn1MdSymbC* entry);

    // Reports every reference to an entry without declaration.
    bool isResolved();

    // Enters the names of the top arcs, for a model that does not read them from USEFUL.mib.
    void initialise();

    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    void streamObject(KdPStreamC& stream) const override;

private:
    using Entries = KdPMListC<KdAsn1MdSymbC>;

    const Entries& entriesNamed(std::string_view name) const;
    KdAsn1MdSymbC* enter(KdAsn1MdSymbC* symbol);

    std::array<Entries, kBucketCount> buckets_;
    std::unordered_map<std::string_view, Entries> byName_; // The keys are labels in the arena.
};
