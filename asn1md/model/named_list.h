// A list whose items can be found by name without a walk over all of them.
#pragma once

#include "kordelix/pointer_list.h"

#include <algorithm>
#include <string_view>
#include <vector>

// NameOf is the member function that gives an item's name. An item that is renamed after a search
// may be missed by later ones.
template <class T, auto NameOf>
class NamedList {
public:
    explicit NamedList(KdPMListC<T> items = {}) : items_(std::move(items)) {}

    const KdPMListC<T>& items() const { return items_; }

    void add(T* item) {
        items_.addLast(item);
        sorted_.clear();
    }

    // The first item of that name that is accepted, or null.
    template <class Predicate>
    T* find(std::string_view name, Predicate accepts) const {
        const auto firstOf = [&](auto at, auto end) -> T* {
            at = std::find_if(at, end,
                              [&](T* item) { return nameOf(item) == name && accepts(item); });
            return at == end ? nullptr : *at;
        };
        if (items_.size() < kIndexedSize)
            return firstOf(items_.begin(), items_.end());
        if (sorted_.empty()) {
            sorted_.assign(items_.begin(), items_.end());
            std::ranges::stable_sort(sorted_, {}, nameOf);
        }
        return firstOf(std::ranges::lower_bound(sorted_, name, {}, nameOf),
                       std::ranges::upper_bound(sorted_, name, {}, nameOf));
    }

    T* find(std::string_view name) const {
        return find(name, [](const T*) { return true; });
    }

private:
    static constexpr std::size_t kIndexedSize = 16;

    static std::string_view nameOf(const T* item) { return (item->*NameOf)(); }

    KdPMListC<T> items_;
    mutable std::vector<T*> sorted_; // Empty or complete.
};
