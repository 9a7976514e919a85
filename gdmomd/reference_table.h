// Merges the references of one label and one document into one entry, which holds the declaration
// and every place where the label is used. It does not own its entries.
#pragma once

#include "gdmomd/reference.h"
#include "kordelix/model_object.h"
#include "kordelix/strings.h"

#include <array>
#include <functional>
#include <span>
#include <unordered_map>

class KdGdmoMdRefTabC : public KdGdmoMdObjectC {
public:
    KD_STREAMABLE;

    using Reference = KdGdmoMdTemplRefBaseC;
    using Bucket = KdPMListC<Reference>;

    static constexpr int kBucketCount = 1009;

    void initialise() {}

    static int hash(std::string_view label) { return kdStringHash(label) % kBucketCount; }

    // Each bucket is in the order of entry. A template that is known under two names of its
    // document is declared by two entries; its ownReference() is one of them.
    const std::array<Bucket, kBucketCount>& buckets() const { return buckets_; }

    // The entries of every kind and document that have this label, in the order of entry. Valid
    // until the table changes.
    std::span<Reference* const> labelled(std::string_view label) const;

    // The entry that now stands for the reference, which is of the same kind and class. A clash
    // of kinds or declarations is reported, clears the repository's status and gives null.
    Reference* addRef(Reference* reference);

    // The first entry that is identEqual to the reference, or null.
    Reference* ref(const Reference* reference) const;

    // Replaces the list's contents; false when it is then empty.
    bool ref(std::string_view label, KdPMListC<Reference>& found,
             KdTemplateKind kind = KdTemplateKind::Any) const;

    // Takes back what an entered reference has brought to its entry. Returns the entry, or null
    // when nothing is left of it.
    Reference* removeRef(Reference* reference);

    // Gives each undeclared class "root" an implicit class, which has an empty label and no
    // document, and reports every other undeclared label; after each report, `explain` may say
    // where the label is declared.
    bool isResolved(const std::function<void(const Reference&)>& explain = {});

    // Reports the entries that have become identEqual since they were entered.
    bool checkUnicity() const;

    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    void streamObject(KdPStreamC& stream) const override;

private:
    friend Reference;

    void declare(const Reference& declaration);
    void undeclare(const KdStreamableC* declared, std::string_view label);
    Reference* keepIfUsed(Reference* entry);

    std::array<Bucket, kBucketCount> buckets_;
    std::unordered_map<std::string, std::vector<Reference*>, KdStringHash, std::equal_to<>>
        byLabel_;
};
