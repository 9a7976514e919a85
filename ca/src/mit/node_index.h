// A hash table of nodes, chained through a pointer in each node. Keys need not be unique.
#pragma once

#include "ca/src/mit/node.h"

#include <bit>
#include <utility>
#include <vector>

namespace quaro {

template <Node* Node::*next, std::size_t (*hashOf)(const Node&)>
class NodeIndex {
public:
    class Bucket {
    public:
        struct Iterator {
            Node* at;
            Node& operator*() const { return *at; }
            void operator++() { at = at->*next; }
            bool operator==(const Iterator&) const = default;
        };

        explicit Bucket(Node* first) : first_(first) {}
        Iterator begin() const { return {first_}; }
        Iterator end() const { return {nullptr}; }

    private:
        Node* first_;
    };

    // The nodes with that hash, among others, in no particular order.
    Bucket candidates(std::size_t hash) const { return Bucket(buckets_[slot(hash)]); }

    // Makes room for one more node, so that adding it cannot fail. There are never more than two
    // nodes for each bucket, nor fewer than one once the table has grown.
    void reserve() {
        if (size_ < kMostForEachBucket * buckets_.size())
            return;
        std::vector<Node*> old(2 * buckets_.size());
        old.swap(buckets_);
        for (Node* node : old)
            while (node)
                file(*std::exchange(node, node->*next));
    }

    void add(Node& node) {
        file(node);
        ++size_;
    }

    void remove(Node& node) {
        Node** at = &buckets_[slot(hashOf(node))];
        while (*at != &node)
            at = &((*at)->*next);
        *at = std::exchange(node.*next, nullptr);
        --size_;
    }

    // Calls `visit` on each node; it may free the node.
    template <class Visit>
    void forEach(Visit visit) const {
        for (Node* node : buckets_)
            while (node)
                visit(*std::exchange(node, node->*next));
    }

private:
    static constexpr std::size_t kFirstSize = 16;
    static constexpr std::size_t kMostForEachBucket = 2;
    static constexpr std::uint64_t kGoldenRatio = 0x9e3779b97f4a7c15;

    // The high bits of the product depend on all bits of the hash, which may be a bare address.
    std::size_t slot(std::uint64_t hash) const {
        return hash * kGoldenRatio >> (64 - std::countr_zero(buckets_.size()));
    }

    void file(Node& node) {
        Node*& first = buckets_[slot(hashOf(node))];
        node.*next = std::exchange(first, &node);
    }

    std::vector<Node*> buckets_ = std::vector<Node*>(kFirstSize);
    std::size_t size_ = 0;
};

} // namespace quaro
