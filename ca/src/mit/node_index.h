// A hash table of nodes, linked through the nodes themselves. Keys need not be unique.
#pragma once

#include "ca/src/mit/node.h"

#include <bit>
#include <vector>

namespace quaro {

template <Link<Node> Node::*link, std::size_t (*hashOf)(const Node&)>
class NodeIndex {
public:
    using Bucket = Chain<Node, link>;

    // The nodes with that hash, among others, in no particular order.
    const Bucket& candidates(std::size_t hash) const { return buckets_[slot(hash)]; }

    // Makes room for one more node, so that adding it cannot fail.
    void reserve() {
        if (2 * size_ < buckets_.size())
            return;
        std::vector<Bucket> old(2 * buckets_.size());
        old.swap(buckets_);
        for (const Bucket& bucket : old)
            for (Node* node = bucket.first(); node;)
                file(*std::exchange(node, (node->*link).next));
    }

    void add(Node& node) {
        file(node);
        ++size_;
    }

    void remove(Node& node) {
        buckets_[slot(hashOf(node))].remove(node);
        --size_;
    }

private:
    static constexpr std::size_t kFirstSize = 16;
    static constexpr std::uint64_t kGoldenRatio = 0x9e3779b97f4a7c15;

    // The high bits of the product depend on all bits of the hash, which may be a bare address.
    std::size_t slot(std::uint64_t hash) const {
        return hash * kGoldenRatio >> (64 - std::countr_zero(buckets_.size()));
    }

    void file(Node& node) { buckets_[slot(hashOf(node))].pushFront(node); }

    std::vector<Bucket> buckets_{kFirstSize};
    std::size_t size_ = 0;
};

} // namespace quaro
