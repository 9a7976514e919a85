// One managed object instance in the tree. Its address is what applications know as caRef.
#pragma once

#include "ca/src/chain.h"
#include "platform/xom/handle.h"
#include "usr_caDefs.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

namespace quaro {

class Tree;

// What a notification reads comes first, so that it mostly costs one line of the cache.
struct Node {
    Node* sameUsrRef = nullptr; // The next in its bucket of the tree's index by user reference.
    void* usrRef = nullptr;
    Node* parent = nullptr;
    std::uint32_t refCount = 0; // See NodeRef.
    bool deleted = false;       // Out of the tree. Its usrRef may be gone.
    bool inTransition = false;  // Being created or deleted: requests pass it over.
    bool freeing = false;       // Its free function is running.
    bool hasFullName = false;   // Its whole name has AVAs which `rdn` leaves out; see Tree.

    Node* sameName = nullptr; // By name, as by user reference.

    Link<Node> sameClass;
    ca_class_t* moClass = nullptr; // Null for the root.
    ca_free_instance_t freeFunction = nullptr;

    Link<Node> sibling;
    Chain<Node, &Node::sibling> children; // Newest first.
    std::uint64_t serial = 0;             // Rises with each node added.
    std::uint32_t level = 0;              // The number of RDNs in its name.
    std::uint32_t depth = 0;              // The number of nodes above it.
    std::uint32_t deletedBelow = 0;       // Deleted children that still need it for their names.
    std::uint32_t rdnSize = 0;            // Of the octets that follow the node; see `rdn`.
    Node* sameAddress = nullptr;          // By address, which is how the tree owns its nodes.

    bool isRoot() const { return !parent; }

    // The tree that holds the node. Kept in each node: a walk up to the root would make every
    // step below a deep node cost its depth.
    Tree* tree() const { return owner; }
    Tree* owner = nullptr;

    // Packed as in Name. Below the root: the whole name. Kept with the node, in one block.
    std::string_view rdn() const { return {reinterpret_cast<const char*>(this + 1), rdnSize}; }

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
    ~NodeRef();

    Node* get() const { return node_; }
    Node& operator*() const { return *node_; }
    Node* operator->() const { return node_; }
    explicit operator bool() const { return node_ != nullptr; }

private:
    Node* node_ = nullptr;
};

} // namespace quaro
