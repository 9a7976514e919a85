// The management information tree, indexed by name, user reference, address and class.
#pragma once

#include "ca/src/mit/name.h"
#include "ca/src/mit/node_index.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <set>
#include <unordered_map>

namespace quaro {

// Scopes and searches walk the tree in one order: a node's children, newest first, and then what
// lies below each of them, the oldest's first.
bool comesFirstInWalk(const Node& a, const Node& b);

// Whether the walk comes below `a` before it comes below `b`: below a node before below its
// subordinates, and below an older sibling before below a younger one.
bool comesFirstBelow(const Node& a, const Node& b);

// The instances of a class with one superior, newest first: they come together in the walk.
struct ClassGroup {
    // Groups in list order, which runs against the walk.
    struct Order {
        bool operator()(const ClassGroup* a, const ClassGroup* b) const {
            return comesFirstBelow(*b->parent, *a->parent);
        }
    };
    using Groups = std::set<ClassGroup*, Order>;

    Node* parent = nullptr;
    Chain<Node, &Node::sameClass> members;
    Groups::iterator place; // In its class's groups.
};

// The instances of a class in list order. A view: the tree must not change while it is read.
class ClassInstances {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Node*;
        using difference_type = std::ptrdiff_t;
        using pointer = Node* const*;
        using reference = Node*;

        Iterator() = default;
        Iterator(ClassGroup::Groups::const_iterator group, ClassGroup::Groups::const_iterator end)
            : group_(group), end_(end) {
            enter();
        }
        Node* operator*() const { return at_; }
        Iterator& operator++() {
            if (at_ != first_)
                at_ = at_->sameClass.prev;
            else if (++group_ != end_)
                enter();
            else
                at_ = nullptr;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        // A group's members oldest first.
        void enter() {
            if (group_ == end_)
                return;
            first_ = (*group_)->members.first();
            at_ = (*group_)->members.last();
        }

        ClassGroup::Groups::const_iterator group_, end_;
        Node* first_ = nullptr;
        Node* at_ = nullptr;
    };

    ClassInstances() = default;
    ClassInstances(const ClassGroup::Groups& groups, std::size_t size)
        : groups_(&groups), size_(size) {}

    Iterator begin() const {
        return groups_ ? Iterator(groups_->begin(), groups_->end()) : Iterator();
    }
    Iterator end() const { return {}; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

private:
    const ClassGroup::Groups* groups_ = nullptr;
    std::size_t size_ = 0;
};

class Tree {
public:
    Tree() { root_.owner = this; }
    ~Tree();
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;

    Node& root() { return root_; }

    // Adds a node that is named by the last RDN of `name`, or below the root by all of it. The
    // class must be the one that the dictionary finds. On failure the tree is unchanged.
    OM_return_code ca_addNodeInTree(ca_context_t* context, Node& parent, const Name& name,
                                    ca_class_t& moClass, void* usrRef, void** caRef);

    // Removes a leaf, unless its free function refuses.
    OM_return_code ca_deleteTreeNode(ca_context_t* context, Node& node);

    // Removes all that lies below the node: bottom up, oldest first, until the first refusal.
    // With `report`, the check hook of each one's class is called with MP_DELETE_IND before it
    // goes.
    OM_return_code ca_deleteSubTree(ca_context_t* context, Node& node, bool report = false);

    // Frees a deleted node that nothing refers to, and the deleted superiors that it kept.
    void ca_chkNodeInDeletionList(Node& node);

    // The instance of that name and class (null: any class); of several, the newest. Or null.
    // OM_SUCCESS unless the search runs into a defect of the name.
    OM_return_code findByName(const Name& name, const ca_class_t* moClass, Node*& found) const;

    // For the name of a new instance, in one walk: what findByName finds for the whole name and
    // the class, and what it finds for the name without its last RDN and any class (null for a
    // name of one RDN). For a name without a defect.
    OM_return_code findNewName(const Name& name, const ca_class_t* moClass, Node*& namesake,
                               Node*& superior) const;

    // The first node in the walk from `start` that has the user reference; or null.
    Node* findByUsrRef(const void* usrRef, const Node& start) const;
    Node* findByUsrRef(const void* usrRef) const { return findByUsrRef(usrRef, root_); }

    // The root or a node in the tree at that address, which need not be readable; or null.
    Node* findByAddress(const void* caRef);

    // The instance object of a node below the root, when its whole name holds AVAs that its packed
    // RDNs leave out; or null.
    OM_private_object fullNameOf(const Node& node) const;
    bool hasFullNames() const { return !fullNames_.empty(); }

    // Kept in order as instances are added and deleted: a group of instances with one superior
    // finds its place among the others of its class when its first instance is added.
    ClassInstances instancesOf(const ca_class_t* moClass) const;

    // The superior of the source whose name a notification wrote last, and the instance that a
    // create's result kept for its notification, or a notification for the result of its set.
    // Serials are the tree's own: another tree's node may come to lie at the same address with
    // the same serial.
    SuperiorRdns& lastNotifiedSuperior() { return lastNotifiedSuperior_; }

private:
    // A top node's whole name, and the key of its RDNs as sets (Name::setKey), by which it is also
    // indexed: its packed RDNs keep only their first AVAs, whose order a request need not follow.
    struct FullName {
        xom::Handle instance;
        std::string setKey;
    };

    struct ClassIndex {
        ClassGroup::Groups groups;
        std::size_t size = 0;
    };
    struct Group : ClassGroup {
        const ca_class_t* moClass = nullptr;
        ClassIndex* index = nullptr;
        Group* sameKey = nullptr; // By class and superior, as nodes are by name.
    };
    static std::size_t groupHash(const ca_class_t* moClass, const Node* parent);
    static std::size_t groupHash(const Group& group);

    // The group of a node's class below its parent, if there is one.
    Group* groupOf(const Node& node) const;
    // The group that a node joins, made when it is the first of its class below its parent.
    Group& groupFor(const Node& node);
    void leaveGroup(Node& node);
    void dropIfEmpty(Group& group);
    void addFullName(Node& node, FullName&& fullName);

    static std::size_t nameHash(const Node& node);
    static std::size_t usrRefHash(const Node& node);
    static std::size_t addressHash(const Node& node);

    // The node that ca_addNodeInTree is to link, not yet in any index.
    OM_return_code ca_createTreeNode(ca_context_t* context, Node& parent, const Name& name,
                                     ca_class_t& moClass, void* usrRef, OwnedNode& node,
                                     FullName& fullName);
    Node& ca_treeTab_add(OwnedNode node, FullName&& fullName);
    void ca_treeTab_rm(Node& node);
    using Leads = InlineVector<Node*, 8>;
    void ca_treeTab_find(const Node& parent, std::string_view rdn, Leads& found) const;
    // The search of findByName. With `kSuperior`, `superior` gets the first node that it meets
    // one RDN short of the name.
    template <bool kSuperior>
    OM_return_code search(const Name& name, const ca_class_t* moClass, Node*& found,
                          Node*& superior) const;
    template <bool kSuperior>
    bool followOnlyLeads(const Name& name, const ca_class_t* moClass, Node*& found,
                         Node*& superior) const;

    Node root_;
    NodeIndex<&Node::sameAddress, addressHash> byAddress_; // Deleted ones too, while held.
    std::unordered_map<const Node*, FullName> fullNames_;  // Few nodes have one.
    std::unordered_multimap<std::string, Node*> bySetKey_;
    // Whether each RDN of the name up to the node's is the same set as the node's.
    bool hasSameSets(const Node& node, const Name& name) const;
    NodeIndex<&Node::sameName, nameHash> byName_;
    NodeIndex<&Node::sameUsrRef, usrRefHash> byUsrRef_;
    std::unordered_map<const ca_class_t*, ClassIndex> byClass_;
    IntrusiveIndex<Group, &Group::sameKey, groupHash> groups_; // Owns them.
    std::uint64_t lastSerial_ = 0;
    std::size_t longestTopName_ = 0; // In RDNs, of all nodes that ever were below the root.
    SuperiorRdns lastNotifiedSuperior_;
};

// Whether a walk that starts at `start` and goes on to its later siblings comes to the node.
bool isReachedFrom(const Node& start, const Node& node);

} // namespace quaro
