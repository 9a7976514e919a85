// Distinguished names in the compact form that the tree stores and compares.
#pragma once

#include "ca/src/inline_vector.h"
#include "ca/src/mit/node.h"
#include "platform/xom/object.h"

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace ber {
class Writer;
}

namespace quaro {

// A sequence of RDNs, each reduced to its first AVA and packed into octets: the attribute's
// identifier, the value's syntax, the value. Equal RDNs of one AVA have equal octets. An RDN is a
// set: one of several AVAs is also kept whole, its AVAs packed alike and in their order.
class Name {
public:
    Name() = default;

    // The name of a node.
    explicit Name(const Node& node);

    // The name in an MP_C_DS_DN, which must outlive it; see `defect`.
    explicit Name(OM_private_object dn);

    // False for a type that is no object identifier or a value that is no number, string or NULL.
    [[nodiscard]] bool append(const OM_descriptor& type, const OM_descriptor& value);

    void removeLast();

    std::size_t size() const { return ends_.size(); }

    // Whether the RDN at `position` has more than one AVA; and whether one of those before `limit`
    // has.
    bool hasSeveral(std::size_t position) const {
        return !several_.empty() && findSeveral(position) != nullptr;
    }
    bool hasSeveralBefore(std::size_t limit) const {
        return !several_.empty() && several_.front().position < limit;
    }

    // The RDN at `position` as a set, the same for the same AVAs in any order: its AVAs packed, in
    // their order.
    std::string_view rdnSet(std::size_t position) const;

    // The RDNs from `first` up to `limit`, each by the first AVA of its set: a key that any order
    // of their AVAs gives.
    std::string setKey(std::size_t first, std::size_t limit) const;

    // The packed RDNs from `first` up to, but not including, `limit`.
    std::string_view packed(std::size_t first, std::size_t limit) const;

    // One RDN as the two values of an MP_C_AVA, which refer to this name.
    std::pair<OM_descriptor, OM_descriptor> ava(std::size_t position) const;

    // Why the name stops short of the object's: OM_WRONG_VALUE_MAKEUP for an AVA that `append`
    // refuses, another code for an RDN that cannot be read. OM_SUCCESS for a whole name.
    OM_return_code defect() const { return defect_; }

    // The object that the name was read from, or null; and whether that has further AVAs.
    OM_private_object dn() const { return dn_; }
    bool hasFurtherAvas() const { return hasFurtherAvas_; }

private:
    // An RDN of more than one AVA.
    struct Several {
        std::size_t position;
        std::string avas; // Each packed, in their order.
    };

    OM_return_code appendRdn(const OM_descriptor& rdn);
    OM_return_code noteSeveral(const OM_descriptor* types, const OM_descriptor* values,
                               std::size_t count);
    const Several* findSeveral(std::size_t position) const;
    std::size_t start(std::size_t position) const { return position ? ends_[position - 1] : 0; }
    std::string_view octets() const { return {octets_.data(), octets_.size()}; }

    // Room for the names of most trees, so that a request's name is packed without allocation.
    static constexpr std::size_t kLocalOctets = 192;
    static constexpr std::size_t kLocalRdns = 8;

    InlineVector<char, kLocalOctets> octets_;
    InlineVector<std::size_t, kLocalRdns> ends_;
    std::vector<Several> several_; // By position; few names have any.
    OM_private_object dn_ = nullptr;
    OM_return_code defect_ = OM_SUCCESS;
    bool hasFurtherAvas_ = false;
};

// The order of the RDNs below one superior: by the attribute's identifier (fewer octets first, then
// octet by octet), then by the value's syntax, then by the value: BOOLEAN as an unsigned number,
// INTEGER and ENUMERATED as signed ones, NULL all alike, strings shorter first, then octet by
// octet.
std::strong_ordering compareRdns(std::string_view one, std::string_view other);

// One packed RDN as the two values of an MP_C_AVA, which refer to its octets.
std::pair<OM_descriptor, OM_descriptor> avaOf(std::string_view rdn);

// A node's name as a public MP_C_OBJECT_INSTANCE. The node must outlive it.
class InstanceName {
public:
    explicit InstanceName(const Node& node);
    InstanceName(const InstanceName&) = delete;
    InstanceName& operator=(const InstanceName&) = delete;

    const OM_descriptor* get() const { return descriptors_.data(); }

private:
    Name name_;
    std::vector<OM_descriptor> descriptors_;
};

// Adds the node's class and instance to a reply, each unless the reply has it.
OM_return_code addClassAndInstance(OM_private_object reply, const Node& node);

// The RDNs of the superior of the last instance so encoded, in BER: a scope replies for one
// subordinate after another. A superior is known by its address and its serial, within its tree.
struct SuperiorRdns {
    const Node* superior = nullptr;
    std::uint64_t serial = 0;
    std::string encoded;

    // The whole encoding of the instance that a reply kept, known in the same way: a create's
    // notification names the object that the reply just before it named.
    const Node* instance = nullptr;
    std::uint64_t instanceSerial = 0;
    std::string instanceEncoded;
};

// The same, as encodings that the stack writes as they stand: no object of the name is made. A
// public reply, or a name that the tree keeps whole, takes them as objects.
// With `keepInstance`, the instance's encoding is kept in `last` for the next to use.
OM_return_code addEncodedClassAndInstance(OM_private_object reply, const Node& node,
                                          SuperiorRdns& last, bool keepInstance = false);

// The node's distinguished name as the choice of an MP_C_OBJECT_INSTANCE, in the BER that the stack
// writes for it; false for one that the tree keeps whole, whose further AVAs the nodes leave out.
bool putInstance(const Node& node, ber::Writer& writer);

// The same, with the superior's RDNs taken from `last` when it holds them, and kept there; and the
// whole instance taken from it when it holds that, and kept there with `keepInstance`.
bool putInstance(const Node& node, ber::Writer& writer, SuperiorRdns& last,
                 bool keepInstance = false);

// The node's class and instance as the stack writes them, in front of what the writer holds:
// the class first. `instanceSize` is then the size of the instance's encoding. False where they
// take the way of objects. With `last`, as putInstance with it.
bool putClassAndInstance(const Node& node, ber::Writer& writer, SuperiorRdns* last,
                         std::size_t& instanceSize, bool keepInstance = false);

// The same name as InstanceName, made directly as a private MP_C_OBJECT_INSTANCE: a copy of the
// public form would walk it and look up the class of each part. Throws xom::Refusal.
xom::ObjectPtr instanceObjectOf(const Node& node);

} // namespace quaro
