// Distinct pointers in the order of their insertion. The set does not own them.
#pragma once

#include "kordelix/pointer_list.h"

#include <unordered_map>
#include <utility>

// A range-for stays valid, and meets the new members, while members are added. To remove members
// during a walk, use the embedded cursor.
template <class T>
class KdPtrSetC {
public:
    using value_type = T*;
    using iterator = typename KdPMListC<T>::iterator;
    using const_iterator = iterator;

    KdPtrSetC() = default;
    KdPtrSetC(std::initializer_list<T*> members) { addAll(members); }
    KdPtrSetC(const KdPtrSetC& other) { addAll(other); }
    KdPtrSetC(KdPtrSetC&& other) noexcept { *this = std::move(other); }
    KdPtrSetC& operator=(const KdPtrSetC& other) { return *this = KdPtrSetC(other); }
    KdPtrSetC& operator=(KdPtrSetC&& other) noexcept {
        std::swap(members_, other.members_);
        index_.swap(other.index_);
        resetFirst();
        other.resetFirst();
        return *this;
    }

    bool contains(const T* member) const { return find(member) != end(); }

    // False, and no change, when it is a member already.
    bool addLast(T* member) { return insert(end(), member); }
    bool addFirst(T* member) { return insert(begin(), member); }

    void addAll(const auto& members) {
        for (T* member : members)
            addLast(member);
    }

    // False when it is not a member.
    bool remove(const T* member) {
        const iterator cell = find(member);
        if (cell == end())
            return false;
        index_.erase(member);
        cursor_.remove(cell);
        return true;
    }
    void removeFirst() { remove(first()); }
    void removeLast() { remove(last()); }
    void removeAll() { *this = KdPtrSetC(); }

    int count() const { return members_.count(); }
    std::size_t size() const { return members_.size(); }
    bool isEmpty() const { return members_.empty(); }
    bool empty() const { return members_.empty(); }

    // Null when the set is empty.
    T* first() const { return members_.first(); }
    T* last() const { return members_.last(); }

    const KdPMListC<T>& list() const { return members_; }
    iterator begin() const { return members_.begin(); }
    iterator end() const { return members_.end(); }

    // The embedded cursor: for (set.resetFirst(); set.isValid(); set.next()) use(set.item());
    void resetFirst() { cursor_.resetFirst(); }
    bool isValid() const { return cursor_.isValid(); }
    void next() { cursor_.next(); }
    T* item() const { return cursor_.item(); }

private:
    // Most sets stay smaller than this, and never pay for an index.
    static constexpr std::size_t kIndexedSize = 16;

    iterator find(const T* member) const {
        if (index_.empty())
            return members_.find(member);
        const auto found = index_.find(member);
        return found == index_.end() ? end() : found->second;
    }

    bool insert(iterator before, T* member) {
        if (contains(member))
            return false;
        const iterator cell = members_.insert(before, member);
        if (!index_.empty())
            index_.emplace(member, cell);
        else if (size() >= kIndexedSize)
            for (iterator each = begin(); each != end(); ++each)
                index_.emplace(*each, each);
        return true;
    }

    KdPMListC<T> members_;
    KdQueueModifierC<T> cursor_{members_};
    std::unordered_map<const void*, iterator> index_; // Empty or complete.
};
