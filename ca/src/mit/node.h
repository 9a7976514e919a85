// One managed object instance in the tree. Its address is what applications know as caRef.
#pragma once

#include "ca/src/chain.h"
#include "platform/xom/handle.h"
#include "usr_caDefs.h"

#include <cstdint>
#include <string>
#include <utility>

namespace quaro {

class Tree;

struct Node {
    Link<Node> sibling;
    Link<Node> sameName;
    Link<Node> sameUsrRef;
    Link<Node> sameClass;
    Chain<Node, &Node::sibling> children; // Newest first.
    Node* parent = nullptr;
    Tree* tree = nullptr;

    ca_class_t* moClass = nullptr; // Null for the root.
    void* usrRef = nullptr;
    ca_free_instance_t freeFunction = nullptr;

    std::string rdn;         // Packed as in Name. Below the root: the whole name.
    xom::Handle instanceObj; // Only where that whole name has AVAs which `rdn` leaves out.

    std::uint64_t serial = 0;       // Rises with each node added.
    std::uint32_t level = 0;        // The number of RDNs in its name.
    std::uint32_t depth = 0;        // The number of nodes above it.
    std::uint32_t refCount = 0;     // See NodeRef.
    std::uint32_t deletedBelow = 0; // Deleted children that still need it for their names.

    bool inTransition = false; // Being created or deleted: requests pass it over.
    bool freeing = false;      // Its free function is running.
    bool deleted = false;      // Out of the tree. Its usrRef may be gone.

    bool isRoot() const { return !parent; }
    OM_private_object classObj() const { return moClass ? *moClass->classObject : nullptr; }
};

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
