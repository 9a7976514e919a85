// A hash table of nodes, or of other elements, chained through a pointer in each. Keys need not be
// unique.
//
// When it grows, its nodes move to the greater table a few buckets at a time, with each node that
// is added after: an addition that moved them all at once would hold every manager for hundreds of
// milliseconds at a million nodes. Until they have all moved, a key is looked for in both tables.
#pragma once

#include "ca/src/mit/node.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>

namespace quaro {

template <class Element, Element* Element::*next, std::size_t (*hashOf)(const Element&)>
class IntrusiveIndex {
public:
    class Bucket {
    public:
        struct Iterator {
            Element* at;
            Element* then; // The chain of the other table, after this one.
            Element& operator*() const { return *at; }
            void operator++() {
                if (!(at = at->*next))
                    at = std::exchange(then, nullptr);
            }
            bool operator==(const Iterator&) const = default;
        };

        Bucket(Element* first, Element* then)
            : first_(first ? first : then), then_(first ? then : nullptr) {}
        Iterator begin() const { return {first_, then_}; }
        Iterator end() const { return {nullptr, nullptr}; }

    private:
        Element* first_;
        Element* then_;
    };

    // The nodes with that hash, among others, in no particular order.
    Bucket candidates(std::size_t hash) const {
        Element* const* const moving = movingChain(hash);
        return Bucket(table_.chain(hash), moving ? *moving : nullptr);
    }

    // Makes room for one more node, so that adding it cannot fail. There are never more than two
    // nodes for each bucket of the greater table.
    void reserve() {
        moveSome();
        if (size_ < kMostForEachBucket * table_.size)
            return;
        Table greater(2 * table_.size);
        while (moving_.size != 0)
            moveSome();
        moving_ = std::exchange(table_, std::move(greater));
        moved_ = 0;
        moveSome();
    }

    void add(Element& node) {
        file(node);
        ++size_;
    }

    void remove(Element& node) {
        Element** at = &chainOf(hashOf(node));
        while (*at != &node)
            at = &((*at)->*next);
        *at = std::exchange(node.*next, nullptr);
        --size_;
    }

    // Calls `visit` on each node; it may free the node.
    template <class Visit>
    void forEach(Visit visit) const {
        for (const Table* table : {&moving_, &table_})
            for (std::size_t at = table == &moving_ ? moved_ : 0; at < table->size; ++at)
                for (Element* node = table->chains[at]; node;)
                    visit(*std::exchange(node, node->*next));
    }

private:
    static constexpr std::size_t kFirstSize = 16;
    static constexpr std::size_t kMostForEachBucket = 2;
    // Of the smaller table, for each addition: they have all moved long before the greater table
    // is full.
    static constexpr std::size_t kMovedAtOnce = 4;
    static constexpr std::uint64_t kGoldenRatio = 0x9e3779b97f4a7c15;

    // Zeroed by the allocator, which for a great table maps pages that the system gives as zeros:
    // they are touched as the nodes come.
    struct Table {
        struct Free {
            void operator()(Element** chains) const { std::free(chains); }
        };

        Table() = default;
        explicit Table(std::size_t buckets)
            : chains(static_cast<Element**>(std::calloc(buckets, sizeof(Element*)))),
              size(buckets) {
            if (!chains)
                throw std::bad_alloc();
        }
        Table(Table&& other) noexcept
            : chains(std::move(other.chains)), size(std::exchange(other.size, 0)) {}
        Table& operator=(Table&& other) noexcept {
            chains = std::move(other.chains);
            size = std::exchange(other.size, 0);
            return *this;
        }

        // The high bits of the product depend on all bits of the hash, which may be a bare
        // address.
        std::size_t slot(std::uint64_t hash) const {
            return hash * kGoldenRatio >> (64 - std::countr_zero(size));
        }
        Element*& chain(std::uint64_t hash) const { return chains[slot(hash)]; }

        std::unique_ptr<Element*[], Free> chains;
        std::size_t size = 0;
    };

    // The chain of the smaller table that still holds the nodes of that hash, or null.
    Element** movingChain(std::uint64_t hash) const {
        if (moving_.size == 0)
            return nullptr;
        const std::size_t at = moving_.slot(hash);
        return at < moved_ ? nullptr : &moving_.chains[at];
    }

    Element*& chainOf(std::uint64_t hash) const {
        Element** const moving = movingChain(hash);
        return moving ? *moving : table_.chain(hash);
    }

    void file(Element& node) {
        Element*& first = chainOf(hashOf(node));
        node.*next = std::exchange(first, &node);
    }

    void moveSome() {
        for (std::size_t count = 0; count < kMovedAtOnce && moving_.size != 0; ++count) {
            Element* node = std::exchange(moving_.chains[moved_], nullptr);
            if (++moved_ == moving_.size)
                moving_ = Table();
            while (node) {
                Element*& first = table_.chain(hashOf(*node));
                Element* const later = node->*next;
                node->*next = std::exchange(first, node);
                node = later;
            }
        }
    }

    Table table_ = Table(kFirstSize);
    Table moving_; // Empty, unless its nodes from `moved_` on are still to move to `table_`.
    std::size_t moved_ = 0;
    std::size_t size_ = 0;
};

template <Node* Node::*next, std::size_t (*hashOf)(const Node&)>
using NodeIndex = IntrusiveIndex<Node, next, hashOf>;

} // namespace quaro
