#include "dmi/libasn1/src/constraints.h"

#include "dmi/libasn1/src/reader.h"
#include "dmi/libasn1/src/real.h"

#include <algorithm>
#include <compare>

namespace semtra {
namespace {

// A value of the constraint pool; its tag says which members count.
struct PoolValue {
    uint8_t tag = 0;
    int32_t integer = 0; // Also a BOOLEAN, and the unused bits of a BIT STRING.
    double real = 0;
    Octets octets;
};

// Set when a buffer could not be read: the value is then rejected for that reason.
bool providerFailed = false;

std::optional<std::vector<uint8_t>> readHeld(Asn_buf_cb* buffer) {
    auto octets = provider::read(buffer);
    if (!octets)
        providerFailed = true;
    return octets;
}

std::optional<PoolValue> ctdec(const uint8_t* encoding) {
    MemorySource source(encoding);
    Reader in(source);
    Extent contents{};
    if (!encoding || !in.asn_dchead(INT32_MAX) || !in.asn_dlength(INT32_MAX, contents) ||
        contents.indefinite)
        return std::nullopt;

    PoolValue value{.tag = encoding[0], .octets{encoding + in.position(), encoding + contents.end}};
    switch (value.tag) {
    case BooleanTag:
    case IntegerTag:
    case EnumeratedTag:
        if (value.octets.size() > sizeof(int32_t))
            return std::nullopt;
        value.integer = integerOf(value.octets);
        return value;
    case BitStringTag:
        if (value.octets.empty())
            return std::nullopt;
        value.integer = value.octets[0];
        value.octets = value.octets.subspan(1);
        return value;
    case RealTag:
        return decodeReal(value.octets, value.real) == 0 ? std::optional(value) : std::nullopt;
    case OctetStringTag:
    case OidTag:
    case NullTag: return value;
    default: return std::nullopt;
    }
}

bool comp_abuf(Octets one, Octets other) {
    return std::equal(one.begin(), one.end(), other.begin(), other.end());
}

bool comp_bbuf(Octets octets, Asn_buf_cb* buffer) {
    const auto held = readHeld(buffer);
    return held && comp_abuf(octets, *held);
}

uint8_t usedBitsMask(int unused) {
    return static_cast<uint8_t>(0xFF << unused);
}

// Rewrites the last octet of a BIT STRING with zeros in its unused bits.
bool clearUnusedBits(Asn_buf_cb*& buffer, int unused) {
    auto octets = readHeld(buffer);
    if (!octets)
        return false;
    if (octets->empty() || (octets->back() & ~usedBitsMask(unused)) == 0)
        return true;
    octets->back() &= usedBitsMask(unused);
    Asn_buf_cb* rewritten = nullptr;
    if (!provider::prepend(rewritten, *octets)) {
        providerFailed = true;
        return false;
    }
    asn_mem_prov->pri(rewritten, unused);
    provider::release(buffer);
    buffer = rewritten;
    return true;
}

// The number of encodings that follow one another in the buffer.
std::optional<int32_t> nbelem(Asn_buf_cb* buffer) {
    const auto octets = readHeld(buffer);
    if (!octets)
        return std::nullopt;
    MemorySource source(octets->data());
    Reader in(source);
    const Extent all{static_cast<int32_t>(octets->size()), false};
    for (int32_t count = 0; in.asn_gtnext_head(all); ++count) {
        if (in.atEnd())
            return count;
        if (!in.asn_dcskip(all.end))
            break;
    }
    return std::nullopt;
}

// What a node is checked against.
struct Subject {
    Located value;
    Field field;    // The value itself; also of a size or a character, which have no place.
    Field presence; // Of an optional component.
    const uint8_t* character = nullptr;
};

class Checker {
public:
    Checker(const Asn_dec_entry* table, const Asn_pool_desc& pools)
        : table_(table), nodes_(pools.nodes), roots_(pools.roots) {}

    bool check_ct(int32_t node, Located value, Field presence = {}) const;

private:
    bool holds(int32_t node, const Subject& subject) const;
    bool allHold(int32_t first, const Subject& subject) const;
    bool equals(const uint8_t* encoding, const Subject& subject) const;
    bool withinBound(const Asn_ct_node& bound, const Subject& subject) const;
    bool containedIn(int32_t type, const Subject& subject) const;
    bool inAlphabet(int32_t node, const Subject& subject) const;
    bool hasSize(int32_t node, const Subject& subject) const;
    bool innerHolds(int32_t first, const Subject& subject) const;
    bool componentHolds(const Asn_ct_node& node, const Subject& subject) const;
    std::optional<int32_t> sizeOf(const Subject& subject) const;
    const Asn_dec_entry& typeOf(const Subject& subject) const { return table_[subject.value.type]; }

    const Asn_dec_entry* table_;
    const Asn_ct_node* nodes_;
    const int32_t* roots_;
};

// Looks through explicit tags and references for the value that the node is about.
bool Checker::check_ct(int32_t node, Located value, Field presence) const {
    const Asn_dec_entry& entry = table_[value.type];
    if (node == 0 || isKeptRaw(entry, value.place) || entry.mode == ASN_MODE_SKIP)
        return true;
    if (entry.type == ASN_CODE_EXPLICIT_TAG || entry.type == ASN_CODE_REFERENCE)
        return check_ct(node, {entry.first, value.place.inside(entry)}, presence);
    const bool hasField = !hasComponents(entry.type) && entry.type != ASN_CODE_NULL;
    return holds(node, {value, hasField ? value.place.field(entry) : Field{}, presence});
}

bool Checker::holds(int32_t index, const Subject& subject) const {
    if (index == 0)
        return true;
    const Asn_ct_node& node = nodes_[index];
    switch (node.kind) {
    case ASN_CT_EXCEPT:
        return holds(node.child, subject) && !holds(nodes_[node.child].sibling, subject);
    case ASN_CT_UNION:
        for (int32_t child = node.child; child != 0; child = nodes_[child].sibling) {
            if (holds(child, subject))
                return true;
        }
        return false;
    case ASN_CT_INTERSECTION:
    case ASN_CT_RANGE: return allHold(node.child, subject);
    case ASN_CT_COMPLEMENT: return !holds(node.child, subject);
    case ASN_CT_SINGLE_VALUE: return equals(node.value, subject);
    case ASN_CT_CONTAINED: return containedIn(node.argument, subject);
    case ASN_CT_ALPHABET: return inAlphabet(node.child, subject);
    case ASN_CT_SIZE: return hasSize(node.child, subject);
    case ASN_CT_INNER: return innerHolds(node.child, subject);
    case ASN_CT_COMPONENT: return componentHolds(node, subject);
    case ASN_CT_PRESENCE: {
        const bool present = !subject.presence.value || subject.presence.word() != 0;
        return node.argument == ASN_CT_OPTIONAL ||
               node.argument == (present ? ASN_CT_PRESENT : ASN_CT_ABSENT);
    }
    case ASN_CT_ABOVE:
    case ASN_CT_AT_LEAST:
    case ASN_CT_BELOW:
    case ASN_CT_AT_MOST: return withinBound(node, subject);
    case ASN_CT_CHARACTER:
        return subject.character && node.value && *subject.character == *node.value;
    default: return false;
    }
}

bool Checker::allHold(int32_t first, const Subject& subject) const {
    for (int32_t node = first; node != 0; node = nodes_[node].sibling) {
        if (!holds(node, subject))
            return false;
    }
    return true;
}

bool Checker::equals(const uint8_t* encoding, const Subject& subject) const {
    const int code = typeOf(subject).type;
    if (code == ASN_CODE_CHOICE || (encoding && (encoding[0] & kConstructed)))
        return true;
    const auto value = ctdec(encoding);
    if (!value)
        return false;
    if (subject.character)
        return comp_abuf(value->octets, {subject.character, 1});

    const Field& field = subject.field;
    switch (code) {
    case ASN_CODE_BOOLEAN: return (field.word() != 0) == (value->integer != 0);
    case ASN_CODE_INTEGER: return field.word() == value->integer;
    case ASN_CODE_INLINE_BITS:
        if (*field.unusedBits != value->integer)
            return false;
        if (field.word() > 0)
            field.octets[field.word() - 1] &= usedBitsMask(*field.unusedBits);
        [[fallthrough]];
    case ASN_CODE_INLINE_STRING:
    case ASN_CODE_INLINE_PRIMITIVE:
        return comp_abuf(value->octets, Octets(field.octets, field.word()));
    case ASN_CODE_BITS:
        if (field.buffer() && (provider::unusedBits(field.buffer()) != value->integer ||
                               !clearUnusedBits(field.buffer(), value->integer)))
            return false;
        [[fallthrough]];
    case ASN_CODE_STRING:
    case ASN_CODE_OID: return comp_bbuf(value->octets, field.buffer());
    case ASN_CODE_REAL: return field.real() == value->real;
    case ASN_CODE_NULL: return true;
    default: return false;
    }
}

bool Checker::withinBound(const Asn_ct_node& bound, const Subject& subject) const {
    if (!bound.value)
        return true;
    const auto value = ctdec(bound.value);
    const int code = typeOf(subject).type;
    auto order = std::partial_ordering::unordered;
    if (value && value->tag == IntegerTag && code == ASN_CODE_INTEGER)
        order = subject.field.word() <=> value->integer;
    else if (value && value->tag == RealTag && code == ASN_CODE_REAL)
        order = subject.field.real() <=> value->real;

    switch (bound.kind) {
    case ASN_CT_ABOVE: return std::is_gt(order);
    case ASN_CT_AT_LEAST: return std::is_gteq(order);
    case ASN_CT_BELOW: return std::is_lt(order);
    default: return std::is_lteq(order);
    }
}

bool Checker::containedIn(int32_t type, const Subject& subject) const {
    for (; table_[type].type == ASN_CODE_EXPLICIT_TAG; type = table_[type].first) {
        if (!holds(roots_[type], subject))
            return false;
    }
    return holds(roots_[type], subject);
}

bool Checker::inAlphabet(int32_t node, const Subject& subject) const {
    const Field& field = subject.field;
    std::optional<std::vector<uint8_t>> octets;
    if (field.octets)
        octets.emplace(field.octets, field.octets + field.word());
    else if (typeOf(subject).type == ASN_CODE_STRING)
        octets = readHeld(field.buffer());
    return octets && std::all_of(octets->begin(), octets->end(), [&](const uint8_t& octet) {
               return holds(node, {subject.value, field, {}, &octet});
           });
}

std::optional<int32_t> Checker::sizeOf(const Subject& subject) const {
    const Field& field = subject.field;
    const int code = typeOf(subject).type;
    if (isList(code) && subject.value.place.isValueArray())
        return nbelem(field.buffer());
    if (isLinkedList(code)) {
        int32_t count = 0;
        for (void* node = field.link(); node; node = linkOf(node).link())
            ++count;
        return count;
    }
    const auto bitCount = [](int64_t octets, int unused) {
        return static_cast<int32_t>(std::min<int64_t>(8 * octets - unused, INT32_MAX));
    };
    switch (code) {
    case ASN_CODE_SEQUENCE_OF:
    case ASN_CODE_SET_OF:
    case ASN_CODE_INLINE_STRING:
    case ASN_CODE_INLINE_PRIMITIVE: return field.word();
    case ASN_CODE_INLINE_BITS: return bitCount(field.word(), *field.unusedBits);
    case ASN_CODE_BITS:
        return bitCount(provider::length(field.buffer()), provider::unusedBits(field.buffer()));
    case ASN_CODE_STRING:
    case ASN_CODE_OID: return provider::length(field.buffer());
    default: return std::nullopt;
    }
}

bool Checker::hasSize(int32_t node, const Subject& subject) const {
    auto size = sizeOf(subject);
    const int32_t integerType = table_[0].next;
    return size && holds(node, {{integerType, Place()}, {&*size}, {}});
}

bool Checker::innerHolds(int32_t first, const Subject& subject) const {
    if (typeOf(subject).type != ASN_CODE_CHOICE)
        return allHold(first, subject);
    for (int32_t node = first; node != 0; node = nodes_[node].sibling) {
        if (nodes_[node].argument == subject.field.word())
            return holds(node, subject);
    }
    return true;
}

bool Checker::componentHolds(const Asn_ct_node& node, const Subject& subject) const {
    const Asn_dec_entry& owner = typeOf(subject);
    if (!hasComponents(owner.type) && owner.type != ASN_CODE_CHOICE)
        return false;
    const int32_t index = nthMember(table_, owner, node.argument);
    if (index == 0)
        return false;
    const Place place = subject.value.place.inside(owner);
    const Asn_dec_entry& component = table_[index];
    return check_ct(node.child, {index, place},
                    component.optional ? place.presence(component) : Field{});
}

} // namespace

int32_t constraintFailure(const Asn_dec_entry* table, Located value) {
    const auto* pools = static_cast<const Asn_pool_desc*>(table[0].default_value);
    if (!pools || !(value.place.isRecord() || value.place.isValueArray()))
        return 0;
    providerFailed = false;
    if (Checker(table, *pools).check_ct(pools->roots[value.type], value))
        return 0;
    return providerFailed ? ASN_E_PROVIDER : ASN_E_CONSTRAINT;
}

} // namespace semtra
