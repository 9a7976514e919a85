// A map from unique keys to items, over KdGenericMapC.
#pragma once

#include "kordelix/generic_map.h"

#include <deque>

struct KdULongActionsC {
    static std::uint32_t hash(unsigned long key) { return static_cast<std::uint32_t>(key); }
    static int rank(unsigned long a, unsigned long b) { return a < b ? -1 : a > b; }
};

struct KdVoidPtrActionsC {
    // The low bits of an address are always zero, and would crowd the table.
    static std::uint32_t hash(const void* key) {
        return KdULongActionsC::hash(address(key) / alignof(std::max_align_t));
    }
    static int rank(const void* a, const void* b) {
        return KdULongActionsC::rank(address(a), address(b));
    }

private:
    static std::uintptr_t address(const void* key) { return reinterpret_cast<std::uintptr_t>(key); }
};

template <class Key, class Item, class Actions>
class KdLookupMapC {
public:
    ~KdLookupMapC() { removeAll(); }

    void add(Key key, Item item) {
        KD_ASSERT(!contains(key));
        found_ = &buckets_.emplace_back(Bucket{KdHashBucketBaseC(Actions::hash(key)), key, item});
        map_.add(found_);
    }

    bool contains(Key key) const {
        KdGenericMapC::Position position;
        do
            found_ = static_cast<Bucket*>(map_.find(Actions::hash(key), position));
        while (found_ && Actions::rank(found_->key, key) != 0);
        return found_ != nullptr;
    }

    // The key must be the one that `contains` or `add` was given last.
    const Item& item(Key key) const {
        KD_ASSERT(found_ && Actions::rank(found_->key, key) == 0);
        return found_->item;
    }

    void removeAll() {
        for (Bucket& bucket : buckets_)
            map_.remove(&bucket);
        buckets_.clear();
        found_ = nullptr;
    }

    int population() const { return map_.population(); }

private:
    struct Bucket : KdHashBucketBaseC {
        Key key;
        Item item;
    };

    std::deque<Bucket> buckets_;
    KdGenericMapC map_;
    mutable Bucket* found_ = nullptr;
};
