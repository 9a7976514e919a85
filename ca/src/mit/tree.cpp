#include "ca/src/mit/tree.h"

#include "ca/src/builder.h"
#include "usr_caXom.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace quaro {

namespace {

std::size_t hashOf(const void* address) {
    return reinterpret_cast<std::uintptr_t>(address);
}

// A packed RDN is a few dozen octets, hashed eight at a time: every lookup of a name hashes one
// for each level. The index takes the high bits of its own product, which all octets reach.
std::size_t hashOf(const Node& parent, std::string_view rdn) {
    constexpr std::uint64_t kMultiplier = 0xff51afd7ed558ccd;
    std::uint64_t hash = rdn.size();
    const auto mix = [&](std::uint64_t word) {
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 32;
    };
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    std::uint64_t word = 0;
    if (rdn.size() < kWord) { // Never a packed RDN, whose header alone is a word.
        for (const char octet : rdn)
            word = word << 8 | static_cast<unsigned char>(octet);
        mix(word);
        return hashOf(&parent) ^ hash;
    }
    for (std::size_t at = 0; rdn.size() - at > kWord; at += kWord) {
        std::memcpy(&word, rdn.data() + at, kWord);
        mix(word);
    }
    std::memcpy(&word, rdn.data() + rdn.size() - kWord, kWord); // The last word, which may overlap.
    mix(word);
    return hashOf(&parent) ^ hash;
}

// The node itself when it lies no deeper.
const Node* ancestorAt(const Node& node, std::uint32_t depth) {
    const Node* ancestor = &node;
    while (ancestor->depth > depth)
        ancestor = ancestor->parent;
    return ancestor;
}

template <class Nodes>
void sortOldestFirst(Nodes& nodes, std::size_t from) {
    if (nodes.size() - from < 2) // Names are mostly unique.
        return;
    std::sort(nodes.begin() + from, nodes.end(),
              [](const Node* a, const Node* b) { return a->serial < b->serial; });
}

} // namespace

Node* Node::make(std::string_view rdn) {
    static_assert(alignof(Node) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    // With a usual RDN of some 24 octets and the heap's header, a node takes a block of 160.
    static_assert(sizeof(Node) <= 128);
    void* block = ::operator new(sizeof(Node) + rdn.size());
    Node* node = new (block) Node;
    rdn.copy(reinterpret_cast<char*>(node + 1), rdn.size());
    return node;
}

void NodeFree::operator()(Node* node) const {
    node->~Node();
    ::operator delete(node);
}

void NodeRef::release() {
    node_->tree()->ca_chkNodeInDeletionList(*node_);
}

bool comesFirstInWalk(const Node& a, const Node& b) {
    const Node* aboveA = ancestorAt(a, b.depth);
    const Node* aboveB = ancestorAt(b, a.depth);
    while (aboveA->parent != aboveB->parent) {
        aboveA = aboveA->parent;
        aboveB = aboveB->parent;
    }
    // The paths part at these two siblings.
    if (aboveA == &a)
        return aboveB != &b || a.serial > b.serial;
    return aboveB != &b && aboveA->serial < aboveB->serial;
}

bool comesFirstBelow(const Node& a, const Node& b) {
    const Node* aboveA = ancestorAt(a, b.depth);
    const Node* aboveB = ancestorAt(b, a.depth);
    if (aboveA == aboveB) // One lies below the other.
        return a.depth < b.depth;
    while (aboveA->parent != aboveB->parent) {
        aboveA = aboveA->parent;
        aboveB = aboveB->parent;
    }
    return aboveA->serial < aboveB->serial;
}

bool isReachedFrom(const Node& start, const Node& node) {
    const Node* ancestor = ancestorAt(node, start.depth);
    return ancestor->parent == start.parent && ancestor->serial <= start.serial;
}

std::size_t Tree::groupHash(const ca_class_t* moClass, const Node* parent) {
    return hashOf(parent) ^ hashOf(moClass) >> 3;
}

std::size_t Tree::groupHash(const Group& group) {
    return groupHash(group.moClass, group.parent);
}

std::size_t Tree::nameHash(const Node& node) {
    return hashOf(*node.parent, node.rdn());
}

std::size_t Tree::usrRefHash(const Node& node) {
    return hashOf(node.usrRef);
}

std::size_t Tree::addressHash(const Node& node) {
    return hashOf(&node);
}

Tree::~Tree() {
    byAddress_.forEach([](Node& node) { NodeFree()(&node); });
    groups_.forEach([](Group& group) { delete &group; });
}

OM_return_code Tree::ca_addNodeInTree(ca_context_t* context, Node& parent, const Name& name,
                                      ca_class_t& moClass, void* usrRef, void** caRef) {
    if (parent.deleted || parent.freeing)
        return failure(context, "ADD TREE: can not find superior instance");
    OwnedNode node;
    FullName fullName;
    if (const OM_return_code code =
            ca_createTreeNode(context, parent, name, moClass, usrRef, node, fullName))
        return code;

    try {
        Node& added = ca_treeTab_add(std::move(node), std::move(fullName));
        if (caRef)
            *caRef = &added;
        return OM_SUCCESS;
    } catch (const std::bad_alloc&) {
        return failure(context, "Failed to allocate table");
    }
}

OM_return_code Tree::ca_createTreeNode(ca_context_t* context, Node& parent, const Name& name,
                                       ca_class_t& moClass, void* usrRef, OwnedNode& node,
                                       FullName& fullName) {
    const std::size_t first = parent.isRoot() ? 0 : name.size() - 1;
    node.reset(Node::make(name.packed(first, name.size())));
    node->parent = &parent;
    node->owner = this;
    node->moClass = &moClass;
    node->usrRef = usrRef;
    node->serial = ++lastSerial_;
    node->level = parent.level + (name.size() - first);
    node->depth = parent.depth + 1;

    if (parent.isRoot()) {
        longestTopName_ = std::max(longestTopName_, name.size());
        Builder builder(context);
        if (name.hasFurtherAvas()) {
            fullName.instance = builder.make(XOM_ID(MP_C_OBJECT_INSTANCE),
                                             {xom::object(MP_DISTINGUISHED_NAME, name.dn())});
            fullName.setKey = name.setKey(0, name.size());
        }
        if (!builder.ok())
            return builder.code();
    }
    return OM_SUCCESS;
}

// Most nodes join a group that their older siblings made. A new one mostly comes last in the walk
// of its class, first in its list, as its superior is mostly the newest of its own: it is tried
// there first.
Tree::Group* Tree::groupOf(const Node& node) const {
    for (Group& group : groups_.candidates(groupHash(node.moClass, node.parent)))
        if (group.parent == node.parent && group.moClass == node.moClass)
            return &group;
    return nullptr;
}

Tree::Group& Tree::groupFor(const Node& node) {
    if (Group* const found = groupOf(node))
        return *found;
    auto group = std::make_unique<Group>();
    group->parent = node.parent;
    group->moClass = node.moClass;
    group->index = &byClass_[node.moClass];
    groups_.reserve();
    group->place = group->index->groups.emplace_hint(group->index->groups.begin(), group.get());
    groups_.add(*group);
    return *group.release();
}

void Tree::dropIfEmpty(Group& group) {
    if (!group.members.empty())
        return;
    group.index->groups.erase(group.place);
    groups_.remove(group);
    delete &group;
}

void Tree::leaveGroup(Node& node) {
    if (Group* const group = groupOf(node)) {
        group->members.remove(node);
        --group->index->size;
        dropIfEmpty(*group);
    }
}

void Tree::addFullName(Node& node, FullName&& fullName) {
    const auto keyed = bySetKey_.emplace(fullName.setKey, &node);
    try {
        fullNames_.emplace(&node, std::move(fullName));
    } catch (...) {
        bySetKey_.erase(keyed);
        throw;
    }
    node.hasFullName = true;
}

// All that can run out of memory comes before the first link is made.
Node& Tree::ca_treeTab_add(OwnedNode owned, FullName&& fullName) {
    Node& node = *owned;
    byName_.reserve();
    byUsrRef_.reserve();
    byAddress_.reserve();
    Group& group = groupFor(node);
    if (fullName.instance) {
        try {
            addFullName(node, std::move(fullName));
        } catch (...) {
            dropIfEmpty(group);
            throw;
        }
    }
    byAddress_.add(*owned.release());

    group.members.pushFront(node);
    ++group.index->size;
    byName_.add(node);
    if (node.usrRef)
        byUsrRef_.add(node);
    node.parent->children.pushFront(node);
    return node;
}

void Tree::ca_treeTab_rm(Node& node) {
    leaveGroup(node);
    byName_.remove(node);
    if (node.hasFullName) {
        const auto [first, last] = bySetKey_.equal_range(fullNames_.at(&node).setKey);
        bySetKey_.erase(
            std::find_if(first, last, [&](const auto& each) { return each.second == &node; }));
    }
    if (node.usrRef)
        byUsrRef_.remove(node);
    node.parent->children.remove(node);
}

OM_return_code Tree::ca_deleteTreeNode(ca_context_t* context, Node& node) {
    if (node.deleted || node.freeing)
        return failure(context, "DEL TREE: invalid node to delete");
    if (node.freeFunction) {
        node.freeing = true;
        const OM_return_code code = node.freeFunction(context, &node, node.usrRef);
        node.freeing = false;
        if (code != OM_SUCCESS)
            return code;
    }
    ca_treeTab_rm(node);
    node.deleted = true;
    ++node.parent->deletedBelow;
    ca_chkNodeInDeletionList(node);
    return OM_SUCCESS;
}

// Free functions may delete other nodes, so each step starts afresh from the node that is held.
namespace {

// The hook may change the tree: the caller holds the node.
void reportDeletion(ca_context_t* context, Node& node) {
    const ca_gdmo_t* gdmo = node.moClass ? node.moClass->gdmo : nullptr;
    if (gdmo && gdmo->instance && gdmo->instance->check)
        gdmo->instance->check(context, MP_DELETE_IND, &node, node.usrRef);
}

} // namespace

OM_return_code Tree::ca_deleteSubTree(ca_context_t* context, Node& node, bool report) {
    const NodeRef top(&node);
    NodeRef current(&node);
    while (!top->children.empty()) {
        while (Node* oldest = current->children.last())
            current = NodeRef(oldest);
        if (report && !current->deleted) {
            reportDeletion(context, *current);
            if (!current->children.empty())
                continue;
        }
        if (!current->deleted)
            if (const OM_return_code code = ca_deleteTreeNode(context, *current))
                return code;
        current = NodeRef(current->parent);
    }
    return OM_SUCCESS;
}

void Tree::ca_chkNodeInDeletionList(Node& node) {
    Node* current = &node;
    while (current->deleted && current->refCount == 0 && current->deletedBelow == 0) {
        Node* const gone = std::exchange(current, current->parent);
        byAddress_.remove(*gone);
        if (gone->hasFullName)
            fullNames_.erase(gone);
        NodeFree()(gone);
        --current->deletedBelow;
    }
}

void Tree::ca_treeTab_find(const Node& parent, std::string_view rdn, Leads& found) const {
    for (Node& node : byName_.candidates(hashOf(parent, rdn)))
        if (node.parent == &parent && node.rdn() == rdn)
            found.push_back(&node);
}

bool Tree::hasSameSets(const Node& node, const Name& name) const {
    const Name whole(xom::subobject(fullNameOf(node), MP_DISTINGUISHED_NAME));
    if (whole.defect() != OM_SUCCESS || whole.size() != node.level)
        return false;
    for (std::size_t position = 0; position < node.level; ++position)
        if (whole.rdnSet(position) != name.rdnSet(position))
            return false;
    return true;
}

// Most names lead to one node at each level: a name of RDNs of one AVA each, in a tree whose top
// nodes are named by one RDN. Then the search follows that one node down, or ends where there is
// none, as the search with leads would; false, with nothing found, where a level has several.
template <bool kSuperior>
bool Tree::followOnlyLeads(const Name& name, const ca_class_t* moClass, Node*& found,
                           Node*& superior) const {
    if (name.size() == 0 || longestTopName_ > 1 || name.defect() != OM_SUCCESS ||
        name.hasSeveralBefore(name.size()))
        return false;
    const Node* parent = &root_;
    for (std::size_t level = 0; level < name.size(); ++level) {
        if constexpr (kSuperior)
            if (level + 1 == name.size() && !parent->isRoot())
                superior = const_cast<Node*>(parent);
        const std::string_view rdn = name.packed(level, level + 1);
        Node* only = nullptr;
        for (Node& node : byName_.candidates(hashOf(*parent, rdn))) {
            if (node.parent != parent || node.rdn() != rdn || node.hasFullName)
                continue;
            if (only)
                return false;
            only = &node;
        }
        if (!only)
            return true;
        parent = only;
    }
    if (!moClass || parent->moClass == moClass)
        found = const_cast<Node*>(parent);
    return true;
}

// Names need not be unique, and a node below the root may be named by several RDNs: every node
// whose name starts the wanted one is a lead to follow. An RDN is a set of AVAs: it names a node
// whose RDN is the same set, in any order. A node's packed RDNs have one AVA each, so only an RDN
// of one AVA leads there; a top node with RDNs of several is found by the sets.
template <bool kSuperior>
OM_return_code Tree::search(const Name& name, const ca_class_t* moClass, Node*& found,
                            Node*& superior) const {
    found = nullptr;
    if (followOnlyLeads<kSuperior>(name, moClass, found, superior))
        return OM_SUCCESS;
    if constexpr (kSuperior)
        superior = nullptr;
    Leads leads;
    const std::size_t reach = std::min(name.size(), longestTopName_);
    for (std::size_t length = 1; length <= reach; ++length)
        ca_treeTab_find(root_, name.packed(0, length), leads);
    leads.erase(std::remove_if(leads.begin(), leads.end(),
                               [&](const Node* node) {
                                   return node->hasFullName || name.hasSeveralBefore(node->level);
                               }),
                leads.end());
    if (name.hasSeveralBefore(reach) && !bySetKey_.empty())
        for (std::size_t length = 1; length <= reach; ++length) {
            const auto [first, last] = bySetKey_.equal_range(name.setKey(0, length));
            for (auto each = first; each != last; ++each)
                if (hasSameSets(*each->second, name))
                    leads.push_back(each->second);
        }
    sortOldestFirst(leads, 0);

    while (!leads.empty()) {
        Node* node = leads.back();
        leads.pop_back();
        if constexpr (kSuperior)
            if (!superior && node->level + 1 == name.size())
                superior = node;
        if (node->level < name.size()) {
            if (name.hasSeveral(node->level))
                continue;
            const std::size_t others = leads.size();
            ca_treeTab_find(*node, name.packed(node->level, node->level + 1), leads);
            sortOldestFirst(leads, others);
        } else if (name.defect() != OM_SUCCESS) {
            return name.defect() == OM_WRONG_VALUE_MAKEUP ? OM_SUCCESS : name.defect();
        } else if (!moClass || node->moClass == moClass) {
            found = node;
            break;
        }
    }
    return OM_SUCCESS;
}

OM_return_code Tree::findByName(const Name& name, const ca_class_t* moClass, Node*& found) const {
    Node* unused = nullptr;
    return search<false>(name, moClass, found, unused);
}

// The search for the shorter name would follow the same leads in the same order, up to the first
// node one RDN short, which it would take: the whole name's leads add only nodes below those, and
// top nodes named by all of it, which lead nowhere further. A name of one RDN has no superior
// among the leads, which lie below the root.
OM_return_code Tree::findNewName(const Name& name, const ca_class_t* moClass, Node*& namesake,
                                 Node*& superior) const {
    superior = nullptr;
    return search<true>(name, moClass, namesake, superior);
}

Node* Tree::findByUsrRef(const void* usrRef, const Node& start) const {
    Node* first = nullptr;
    for (Node& node : byUsrRef_.candidates(hashOf(usrRef)))
        if (node.usrRef == usrRef && (start.isRoot() || isReachedFrom(start, node)) &&
            (!first || comesFirstInWalk(node, *first)))
            first = &node;
    return first;
}

Node* Tree::findByAddress(const void* caRef) {
    if (caRef == &root_)
        return &root_;
    for (Node& node : byAddress_.candidates(hashOf(caRef)))
        if (&node == caRef)
            return node.deleted ? nullptr : &node;
    return nullptr;
}

OM_private_object Tree::fullNameOf(const Node& node) const {
    return node.hasFullName ? fullNames_.at(&node).instance.get() : nullptr;
}

ClassInstances Tree::instancesOf(const ca_class_t* moClass) const {
    const auto found = byClass_.find(moClass);
    if (found == byClass_.end())
        return {};
    return {found->second.groups, found->second.size};
}

} // namespace quaro
