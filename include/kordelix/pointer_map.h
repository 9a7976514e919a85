// A map from pointer to pointer, walked in the order of insertion. It owns neither.
#pragma once

#include <list>
#include <unordered_map>
#include <utility>

template <class Key, class Item>
class KdPtr2PtrMapC {
    using Entries = std::list<std::pair<Key*, Item*>>;

public:
    KdPtr2PtrMapC() = default;
    KdPtr2PtrMapC(KdPtr2PtrMapC&&) noexcept = default;
    KdPtr2PtrMapC(const KdPtr2PtrMapC& other) {
        for (const auto& [key, item] : other)
            add(key, item);
    }
    KdPtr2PtrMapC& operator=(KdPtr2PtrMapC other) noexcept {
        entries_.swap(other.entries_);
        index_.swap(other.index_);
        return *this;
    }

    // False, and no change, when the key is present.
    bool add(Key* key, Item* item) {
        const auto [slot, isNew] = index_.try_emplace(key);
        if (isNew)
            slot->second = entries_.emplace(entries_.end(), key, item);
        return isNew;
    }

    bool contains(const Key* key) const { return index_.contains(key); }

    // Null when the key is absent.
    Item* item(const Key* key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : found->second->second;
    }

    bool remove(const Key* key) {
        const auto slot = index_.extract(key);
        if (slot)
            entries_.erase(slot.mapped());
        return !slot.empty();
    }
    void removeAll() { *this = {}; }

    int count() const { return static_cast<int>(entries_.size()); }
    bool isEmpty() const { return entries_.empty(); }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    Entries entries_;
    std::unordered_map<const Key*, typename Entries::iterator> index_;
};
