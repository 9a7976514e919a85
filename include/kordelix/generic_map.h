// An open-addressing table of buckets that also keeps them in the order of their insertion.
#pragma once

#include "kordelix/pointer_list.h"

#include <cstdint>
#include <vector>

// Users derive their buckets from it. A bucket is in one map at a time.
class KdHashBucketBaseC {
public:
    explicit KdHashBucketBaseC(std::uint32_t hashKey = 0) : hashKey_(hashKey) {}

    std::uint32_t hashKey() const { return hashKey_; }

private:
    friend class KdGenericMapC;

    std::uint32_t hashKey_;
    KdPMListC<KdHashBucketBaseC>::iterator cell_;
};

// It does not own its buckets, and must be empty when it is destroyed.
class KdGenericMapC {
public:
    // Where a search stands; a new one starts at the key's first slot.
    class Position {
        friend class KdGenericMapC;
        std::uint32_t probes_ = 0;
    };

    KdGenericMapC();
    KdGenericMapC(const KdGenericMapC&) = delete;
    KdGenericMapC& operator=(const KdGenericMapC&) = delete;
    ~KdGenericMapC();

    // Keys need not be unique.
    void add(KdHashBucketBaseC* bucket);

    // Repeated calls with one position give each bucket of the key once, and then null.
    KdHashBucketBaseC* find(std::uint32_t key, Position& position) const;

    // Removing the bucket under myIter keeps its walk; removing any other restarts it.
    void remove(KdHashBucketBaseC* bucket);

    void expandTbl();

    int population() const { return buckets_.count(); }
    std::uint32_t size() const { return static_cast<std::uint32_t>(table_.size()); }

    KdQueueIteratorC<KdHashBucketBaseC>& myIter() { return myIter_; }
    auto begin() const { return buckets_.begin(); }
    auto end() const { return buckets_.end(); }

private:
    KdHashBucketBaseC*& slot(std::uint32_t key, std::uint32_t probe) const;
    void store(KdHashBucketBaseC* bucket);
    void rebuild(int exponent);

    KdPMListC<KdHashBucketBaseC> buckets_;
    KdQueueModifierC<KdHashBucketBaseC> myIter_{buckets_};
    mutable std::vector<KdHashBucketBaseC*> table_; // A search moves what it finds forward.
    int exponent_ = 0;
    std::uint32_t deletedSlots_ = 0;
};
