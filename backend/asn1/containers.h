// The two containers of the type analysis. Neither owns what it points to.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <vector>

template <class T>
class BkMarker {
public:
    // False when it was marked already.
    bool mark(T* item) { return marked_.insert(item).second; }
    bool isMarked(T* item) const { return marked_.contains(item); }
    void unmarkAll() { marked_.clear(); }

private:
    std::unordered_set<T*> marked_;
};

// A stack of distinct pointers, with a cursor.
template <class T>
class BkStack {
public:
    // Gives the new number of entries.
    std::size_t push(T* item) {
        positions_.emplace(item, items_.size());
        items_.push_back(item);
        return items_.size();
    }

    // Null when the stack is empty.
    T* pop() {
        if (items_.empty())
            return nullptr;
        T* top = items_.back();
        items_.pop_back();
        positions_.erase(top);
        return top;
    }

    // Puts the cursor on the item; it is not valid when the stack does not hold that.
    void seek(T* item) {
        const auto found = positions_.find(item);
        cursor_ = found == positions_.end() ? items_.size() : found->second;
    }
    bool isValid() const { return cursor_ < items_.size(); }
    T* current() const { return items_[cursor_]; }
    void up() { ++cursor_; }

    // Of the cursor, from 0 at the bottom.
    std::size_t position() const { return cursor_; }

private:
    std::vector<T*> items_;
    std::unordered_map<T*, std::size_t> positions_;
    std::size_t cursor_ = 0;
};
