// Generated lists as sets. A manager decides how long they are, so long ones are hashed.
#include "usr_caBer.h"

#include <cmip/xmp_cmis.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_map>

namespace {

// Searching is faster than hashing while either list is shorter than this.
constexpr std::size_t kShortList = 16;

struct Nodes : ca_ber_nodes_t {
    explicit Nodes(const ca_ber_nodes_t* nodes) : ca_ber_nodes_t(*nodes) {}

    void* after(void* node) const {
        std::memcpy(&node, static_cast<char*>(node) + nextOffset, sizeof node);
        return node;
    }

    std::size_t count(void* node, std::size_t most = SIZE_MAX) const {
        std::size_t length = 0;
        for (; node && length < most; node = after(node))
            ++length;
        return length;
    }

    bool isLong(void* head) const { return count(head, kShortList) == kShortList; }

    // How many from `head` on equal the node, counting no further than `most`.
    std::size_t occurrences(void* node, void* head, std::size_t most) const {
        std::size_t found = 0;
        for (; head && found < most; head = after(head))
            found += same(node, head) != OM_FALSE;
        return found;
    }
};

// How often each value occurs.
class Tally {
public:
    Tally(const Nodes& nodes, void* head) : nodes_(nodes) {
        for (; head; head = nodes.after(head))
            ++(*this)[head];
    }

    std::size_t& operator[](void* node) {
        const std::size_t hash = ca_ber_mixHash(0, nodes_.hash(node));
        for (auto [at, end] = entries_.equal_range(hash); at != end; ++at)
            if (nodes_.same(node, at->second.node))
                return at->second.count;
        return entries_.emplace(hash, Entry{node, 0})->second.count;
    }

private:
    struct Entry {
        void* node;
        std::size_t count;
    };

    const Nodes& nodes_;
    std::unordered_multimap<std::size_t, Entry> entries_;
};

// An intersection needs one node of the list to have a match; any other test needs all.
template <typename HasMatch>
bool satisfies(const Nodes& nodes, void* head, unsigned test, HasMatch hasMatch) {
    const bool decisive = test == MP_NON_NULL_SET_INTERSECTION;
    for (; head; head = nodes.after(head))
        if (hasMatch(head) == decisive)
            return decisive;
    return !decisive;
}

bool compareByHashing(const Nodes& nodes, void* a, void* b, unsigned test) {
    Tally tally(nodes, b);
    return satisfies(nodes, a, test, [&](void* node) {
        return (test == MP_EQUALITY ? tally[node]-- : tally[node]) > 0;
    });
}

// No two nodes meet twice: that would double the work at each level of a nested set.
bool compareBySearching(const Nodes& nodes, void* a, void* b, unsigned test) {
    return satisfies(nodes, a, test, [&](void* node) {
        if (test != MP_EQUALITY)
            return nodes.occurrences(node, b, 1) == 1;
        const std::size_t needed = 1 + nodes.occurrences(node, nodes.after(node), SIZE_MAX);
        return nodes.occurrences(node, node == a ? nodes.after(b) : b, needed) == needed;
    });
}

} // namespace

OM_boolean ca_ber_compareLists(const ca_ber_nodes_t* kind, void* a, void* b, unsigned int test) {
    const Nodes nodes(kind);
    if (test == MP_SUPERSET_OF)
        return ca_ber_compareLists(kind, b, a, MP_SUBSET_OF);

    void* restOfA = a;
    void* restOfB = b;
    for (; restOfA && restOfB; restOfA = nodes.after(restOfA))
        restOfB = nodes.after(restOfB);
    if (test == MP_SUBSET_OF ? restOfA != nullptr : test == MP_EQUALITY && restOfA != restOfB)
        return OM_FALSE;

    if (test == MP_EQUALITY) {
        for (; a && nodes.same(a, b); a = nodes.after(a))
            b = nodes.after(b);
        if (!a || nodes.isOrdered)
            return !a;
    }
    try {
        if (nodes.isLong(a) && nodes.isLong(b))
            return compareByHashing(nodes, a, b, test);
    } catch (const std::bad_alloc&) {
        // A comparer cannot fail, and searching needs no memory.
    }
    return compareBySearching(nodes, a, b, test);
}

unsigned char* ca_ber_findNodes(const ca_ber_nodes_t* kind, void* head, void* others,
                                OM_boolean orEarlier) {
    const Nodes nodes(kind);
    auto* const found = static_cast<unsigned char*>(std::malloc(nodes.count(head) + 1));
    try {
        Tally tally(nodes, others);
        for (unsigned char* flag = found; flag && head; head = nodes.after(head))
            *flag++ = (orEarlier ? tally[head]++ : tally[head]) > 0;
        return found;
    } catch (const std::bad_alloc&) {
        std::free(found);
        return nullptr;
    }
}
