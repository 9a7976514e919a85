// One managed object instance in the tree. Its address is what applications know as caRef.
#pragma once

#include "ca/src/chain.h"
#include "platform/xom/handle.h"
#include "usr_caDefs.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

namespace quaro {

class Tree;

// What precedes the identifier and the value of each RDN in the packed form of names; see Name.
struct RdnHeader {
    std::uint32_t valueLength;
    std::uint16_t typeLength;
    std::uint16_t syntax;

    std::size_t rdnSize() const { return sizeof(RdnHeader) + typeLength + valueLength; }
};

inline RdnHeader rdnHeaderAt(const char* packed) {
    RdnHeader header;
    std::memcpy(&header, packed, sizeof header);
    return header;
}

// What a notification reads comes first, so that it mostly costs one line of the cache.
struct Node {
    Node* sameUsrRef = nullptr; // The next in its bucket of the tree's index by user reference.
    void* usrRef = nullptr;
    Node* parent = nullptr;
    // Rises with each node added: 56 bits outlast a million additions a second for 2,000 years.
    std::uint64_t serial : 56 = 0;
    bool deleted : 1 = false;      // Out of the tree. Its usrRef may be gone.
    bool inTransition : 1 = false; // Being created or deleted: requests pass it over.
    bool freeing : 1 = false;      // Its free function is running.
    bool hasFullName : 1 = false;  // Its whole name has AVAs which `rdn` leaves out; see Tree.

    Node* sameName = nullptr; // By name, as by user reference.

    Link<Node> sameClass;
    ca_class_t* moClass = nullptr; // Null for the root.
    ca_free_instance_t freeFunction = nullptr;

    Link<Node> sibling;
    Chain<Node, &Node::sibling> children; // Newest first.
    std::uint32_t refCount = 0;           // See NodeRef.
    std::uint32_t level = 0;              // The number of RDNs in its name.
    std::uint32_t depth = 0;              // The number of nodes above it.
    std::uint32_t deletedBelow = 0;       // Deleted children that still need it for their names.
    Node* sameAddress = nullptr;          // By address, which is how the tree owns its nodes.

    bool isRoot() const { return !parent; }

    // The tree that holds the node. Kept in each node: a walk up to the root would make every
    // step below a deep node cost its depth.
    Tree* tree() const { return owner; }
    Tree* owner = nullptr;

    // Packed as in Name. Below the root: the whole name. Kept with the node, in one block, whose
    // octets tell their own length: a million nodes need no field for it.
    std::string_view rdn() const { return {reinterpret_cast<const char*>(this + 1), rdnSize()}; }
    std::size_t rdnSize() const {
        // Below the first level, a node is named by one RDN; see Tree::ca_createTreeNode.
        const char* const packed = reinterpret_cast<const char*>(this + 1);
        if (depth != 1)
            return depth == 0 ? 0 : rdnHeaderAt(packed).rdnSize();
        std::size_t size = 0;
        for (std::uint32_t each = 0; each < level; ++each)
            size += rdnHeaderAt(packed + size).rdnSize();
        return size;
    }

    // A node whose block has room for that RDN; see NodeFree.
    static Node* make(std::string_view rdn);

    OM_private_object classObj() const { return moClass ? *moClass->classObject : nullptr; }
};

// Frees what Node::make gave.
struct NodeFree {
    void operator()(Node* node) const;
};
using OwnedNode = std::unique_ptr<Node, NodeFree>;

inline Node* asNode(void* caRef) {
    return static_cast<Node*>(caRef);
}

// Keeps a node and its name in memory, even when the instance is deleted.
class NodeRef {
public:
    NodeRef() = default;
    explicit NodeRef(Node* node) : node_(node) {
        if (node_)
            ++node_->refCount;
    }
    NodeRef(NodeRef&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
    NodeRef& operator=(NodeRef other) noexcept {
        std::swap(node_, other.node_);
        return *this;
    }
    ~NodeRef() {
        if (node_ && --node_->refCount == 0 && node_->deleted)
            release();
    }

    Node* get() const { return node_; }
    Node& operator*() const { return *node_; }
    Node* operator->() const { return node_; }
    explicit operator bool() const { return node_ != nullptr; }

private:
    // The last reference to a deleted node: it may be freed now.
    void release();

    Node* node_ = nullptr;
};

} // namespace quaro
