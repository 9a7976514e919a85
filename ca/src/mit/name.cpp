/*
 * Holds the names of instances in a packed form, in which an RDN is a header, the identifier's
 * octets and the value's octets, and converts them to and from OM objects and BER. A Name is built
 * from a node by joining the RDNs up to the root, or from a DN object by reading its AVAs. For
 * replies, the functions at the end encode a node's name directly and fall back to building
 * objects when they can not. BER is written from back to front there, so the order of calls is the
 * reverse of the order in the result. RDNs with several AVAs need care: the packed form carries
 * one, and the rest is kept beside it or in the tree's full name.
 */
#include "ca/src/mit/name.h"

#include "ca/src/encoded.h"
#include "ca/src/mit/tree.h"

#include "xmp.h"
#include "xmp_cmis.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace quaro {

namespace {

xom::KnownClass instanceClass(XOM_OCTETS(MP_C_OBJECT_INSTANCE));
xom::KnownClass dnClass(XOM_OCTETS(MP_C_DS_DN));
xom::KnownClass rdnClass(XOM_OCTETS(MP_C_DS_RDN));
xom::KnownClass avaClass(XOM_OCTETS(MP_C_AVA));

using Header = RdnHeader;

Header headerOf(std::string_view rdn) {
    return rdnHeaderAt(rdn.data());
}

template <class Plain>
std::string_view octetsOf(const Plain& plain) {
    return {reinterpret_cast<const char*>(&plain), sizeof plain};
}

OM_private_object subobjectIn(const OM_descriptor& value) {
    return value.syntax == OM_S_OBJECT ? value.value.object : nullptr;
}

// The values of one attribute among a private object's, which keeps them in type order.
xom::Descriptors valuesAmong(xom::Descriptors values, OM_type type) {
    // Relies on the type order: the values wanted form one run, and the search stops at its end.
    // Without a match both pointers reach the end and the result is empty.
    const OM_descriptor* first = values.data();
    const OM_descriptor* const end = first + values.size();
    while (first != end && first->type != type)
        ++first;
    const OM_descriptor* last = first;
    while (last != end && last->type == type)
        ++last;
    return {first, last};
}

// The two values of an MP_C_AVA, which refer to the packed RDN.
std::pair<OM_descriptor, OM_descriptor> avaIn(std::string_view rdn) {
    // The descriptors point into `rdn`, so the packed octets must outlive them; a number is copied
    // out instead. It is copied with memcpy because a packed value follows an identifier of any
    // length and need not be aligned.
    const Header header = headerOf(rdn);
    const std::string_view contents = rdn.substr(sizeof header + header.typeLength);
    OM_descriptor value = xom::string(MP_NAMING_ATTRIBUTE_VALUE, header.syntax, contents);
    if (xom::isWord(header.syntax)) {
        OM_integer number;
        std::memcpy(&number, contents.data(), sizeof number);
        value = xom::word(MP_NAMING_ATTRIBUTE_VALUE, header.syntax, number);
    }
    return {xom::string(MP_NAMING_ATTRIBUTE_ID, OM_S_OBJECT_IDENTIFIER_STRING,
                        rdn.substr(sizeof header, header.typeLength)),
            value};
}

} // namespace

// Two walks up to the root: the first adds up the size, the second fills the buffer from its end,
// as the last RDNs are met first. With RDNs of 20 and 24 octets the node's go to offset 20 and its
// parent's to 0.
Name::Name(const Node& node) {
    std::size_t size = 0;
    for (const Node* above = &node; above; above = above->parent)
        size += above->rdnSize();
    octets_.resizeForOverwrite(size);
    for (const Node* above = &node; above; above = above->parent) {
        const std::string_view rdn = above->rdn();
        size -= rdn.size();
        rdn.copy(octets_.data() + size, rdn.size());
    }
    ends_.reserve(node.level + 1);
    // The ends are read back from the headers, as one node can hold several RDNs and its size
    // alone does not tell where they part. In the example above they are 20 and 44.
    for (std::size_t end = 0; end < octets_.size(); ends_.push_back(end))
        end += headerOf(octets().substr(end)).rdnSize();
}

Name::Name(OM_private_object dn) : dn_(dn) {
    const xom::Values rdns(dn, MP_RDNS);
    defect_ = rdns.code();
    ends_.reserve(rdns.size());
    // Reading stops at the first defect. The RDNs before it stay in the name, so defect() has to
    // be asked before the size is trusted.
    for (std::size_t position = 0; position < rdns.size() && defect_ == OM_SUCCESS; ++position)
        defect_ = appendRdn(rdns[position]);
}

namespace {

// Gives `each` the identifier and the value of each AVA of an RDN, with their count; an AVA without
// exactly one of each is refused.
template <class Each>
OM_return_code readAvas(const OM_descriptor& rdn, Each each) {
    static constexpr OM_type kParts[] = {MP_NAMING_ATTRIBUTE_ID, MP_NAMING_ATTRIBUTE_VALUE,
                                         OM_NO_MORE_TYPES};
    // A request's names are private objects, read where they lie.
    const OM_private_object rdnObject = subobjectIn(rdn);
    // There are two ways to the same result: private objects are read in place, anything else
    // through xom::Values. The first AVA decides for the whole RDN, and a later one that is not
    // private is then refused.
    if (rdnObject && xom::isPrivate(rdnObject)) {
        const xom::Descriptors avas = valuesAmong(xom::contentsOf(rdnObject).values, MP_AVAS);
        const OM_private_object first = avas.empty() ? nullptr : subobjectIn(avas[0]);
        if (first && xom::isPrivate(first)) {
            for (std::size_t position = 0; position < avas.size(); ++position) {
                const OM_private_object ava = subobjectIn(avas[position]);
                if (!ava || !xom::isPrivate(ava))
                    return OM_WRONG_VALUE_NUMBER;
                const xom::Descriptors values = xom::contentsOf(ava).values;
                const xom::Descriptors type = valuesAmong(values, MP_NAMING_ATTRIBUTE_ID);
                const xom::Descriptors value = valuesAmong(values, MP_NAMING_ATTRIBUTE_VALUE);
                // An AVA with two values or without an identifier is refused, since either would
                // make the name ambiguous.
                if (type.size() != 1 || value.size() != 1)
                    return OM_WRONG_VALUE_NUMBER;
                if (const OM_return_code code = each(type[0], value[0], avas.size()))
                    return code;
            }
            return OM_SUCCESS;
        }
    }
    const xom::Values avas(rdnObject, MP_AVAS);
    if (avas.code() != OM_SUCCESS)
        return avas.code();
    if (avas.empty())
        return OM_WRONG_VALUE_NUMBER;
    for (const OM_descriptor& ava : avas) {
        const xom::Values parts(subobjectIn(ava), kParts);
        if (parts.code() != OM_SUCCESS)
            return parts.code();
        // Two types are asked for, so two parts of different type are one identifier and one
        // value. The identifier is taken from the first place.
        if (parts.size() != 2 || parts[0].type == parts[1].type)
            return OM_WRONG_VALUE_NUMBER;
        if (const OM_return_code code = each(parts[0], parts[1], avas.size()))
            return code;
    }
    return OM_SUCCESS;
}

// The header and the contents of the packed form of an AVA; nothing for one that has none. Every
// RDN of every request is packed so.
[[gnu::always_inline]] inline std::optional<std::pair<Header, std::string_view>>
packable(const OM_descriptor& type, const OM_descriptor& value) {
    // The header has 16 bits for the identifier's length. A longer one is refused, as a length cut
    // short would make every following offset wrong.
    if (xom::syntaxOf(type) != OM_S_OBJECT_IDENTIFIER_STRING ||
        type.value.string.length > UINT16_MAX)
        return {};
    const OM_syntax syntax = xom::syntaxOf(value);
    std::string_view contents;
    // The contents refer to the descriptor itself, not to a copy, so `value` must live until the
    // contents are packed.
    if (xom::isWord(syntax))
        contents = octetsOf(value.value.integer);
    else if (xom::isString(syntax))
        contents = xom::view(value.value.string);
    else if (syntax != OM_S_NULL)
        return {};
    return std::pair(Header{static_cast<std::uint32_t>(contents.size()),
                            static_cast<std::uint16_t>(type.value.string.length),
                            static_cast<std::uint16_t>(syntax)},
                     contents);
}

// A number's contents are a word, copied as one.
[[gnu::always_inline]] inline void pack(const Header& header, const OM_descriptor& type,
                                        std::string_view contents, char* packed) {
    // Writes header, identifier and contents without gaps, so `packed` must have room for the
    // header's rdnSize().
    std::memcpy(packed, &header, sizeof header);
    packed += sizeof header;
    // An empty identifier may come with a null pointer, which memcpy must not get even for a
    // length of zero. The contents are guarded below for the same reason.
    if (header.typeLength != 0)
        std::memcpy(packed, type.value.string.elements, header.typeLength);
    packed += header.typeLength;
    if (contents.size() == sizeof(OM_integer))
        std::memcpy(packed, contents.data(), sizeof(OM_integer));
    else if (!contents.empty())
        std::memcpy(packed, contents.data(), contents.size());
}

} // namespace

OM_return_code Name::appendRdn(const OM_descriptor& rdn) {
    std::vector<std::string> avas;
    const OM_return_code code =
        readAvas(rdn,
                 [&](const OM_descriptor& type, const OM_descriptor& value,
                     std::size_t count) -> OM_return_code {
                     const auto packed = packable(type, value);
                     if (!packed)
                         return OM_WRONG_VALUE_MAKEUP;
                     if (count == 1) // The first of several is packed as the first of the set.
                         return append(type, value) ? OM_SUCCESS : OM_WRONG_VALUE_MAKEUP;
                     // Of several AVAs the first as given goes into the packed name, and all of
                     // them are collected in `avas`, including that first one.
                     if (avas.empty() && !append(type, value))
                         return OM_WRONG_VALUE_MAKEUP;
                     std::string& ava = avas.emplace_back(packed->first.rdnSize(), '\0');
                     pack(packed->first, type, packed->second, ava.data());
                     return OM_SUCCESS;
                 });
    if (code != OM_SUCCESS) {
        // `avas` is filled just after the first AVA was appended, so a non-empty `avas` means that
        // this RDN is in the name and has to come out again.
        if (avas.size() > 0) // The RDN stops short of its whole set.
            removeLast();
        return code;
    }
    if (avas.size() > 1) {
        hasFurtherAvas_ = true;
        // Sorting makes the set independent of the order in which a request lists its AVAs. The
        // lambda's append has already been done, so the RDN's position is size() - 1.
        std::sort(avas.begin(), avas.end(),
                  [](const std::string& a, const std::string& b) { return compareRdns(a, b) < 0; });
        Several& several = several_.emplace_back(Several{size() - 1, {}});
        for (const std::string& ava : avas)
            several.avas += ava;
    }
    return OM_SUCCESS;
}

bool Name::append(const OM_descriptor& type, const OM_descriptor& value) {
    const auto packed = packable(type, value);
    if (!packed)
        return false;
    // The new RDN starts at the last recorded end, not at the end of the buffer, because
    // removeLast shortens the ends and not the octets. With ends 20 and 44, removing one and
    // appending overwrites from 20.
    const std::size_t at = start(size());
    octets_.resizeForOverwrite(at + packed->first.rdnSize());
    pack(packed->first, type, packed->second, octets_.data() + at);
    ends_.push_back(octets_.size());
    return true;
}

// The name must not be empty. Entries for several AVAs are added in ascending position, so those
// of the removed RDN are at the back; one left behind would be taken for the set of the next RDN
// at that place.
void Name::removeLast() {
    ends_.pop_back();
    while (!several_.empty() && several_.back().position >= size())
        several_.pop_back();
}

const Name::Several* Name::findSeveral(std::size_t position) const {
    for (const Several& several : several_)
        if (several.position == position)
            return &several;
    return nullptr;
}

std::string_view Name::rdnSet(std::size_t position) const {
    const Several* several = findSeveral(position);
    // A position with several AVAs gives the sorted set, one AVA after the other; others give the
    // packed RDN itself. The view ends with the next change of the name.
    return several ? std::string_view(several->avas) : packed(position, position + 1);
}

std::string Name::setKey(std::size_t first, std::size_t limit) const {
    std::string key;
    for (std::size_t position = first; position < limit; ++position) {
        const std::string_view set = rdnSet(position);
        // Takes the first AVA of the sorted set, not the first as given. An RDN given as {b, a} is
        // packed as b, but its key uses a, just like that of {a, b}.
        key += set.substr(0, headerOf(set).rdnSize());
    }
    return key;
}

std::string_view Name::packed(std::size_t first, std::size_t limit) const {
    // The range includes `first` and excludes `limit`, so packed(1, 3) is the second and third
    // RDN.
    return octets().substr(start(first), start(limit) - start(first));
}

std::pair<OM_descriptor, OM_descriptor> Name::ava(std::size_t position) const {
    return avaIn(packed(position, position + 1));
}

std::pair<OM_descriptor, OM_descriptor> avaOf(std::string_view rdn) {
    return avaIn(rdn);
}

// A total order by identifier, then syntax, then value. It is not alphabetical: strings compare by
// length first, so "b" comes before "aa". Equal results mean the same identifier, syntax and
// value, and since nodes and sets are ordered by it, a change here affects searches as well.
std::strong_ordering compareRdns(std::string_view one, std::string_view other) {
    const Header a = headerOf(one), b = headerOf(other);
    const char* const typeA = one.data() + sizeof a;
    const char* const typeB = other.data() + sizeof b;
    const char* const valueA = typeA + a.typeLength;
    const char* const valueB = typeB + b.typeLength;
    // Lengths come first, so that equal lengths leave octets to compare, as unsigned ones.
    const auto octets = [](const char* x, const char* y, std::size_t length) {
        return std::memcmp(x, y, length) <=> 0;
    };
    if (const auto order = a.typeLength <=> b.typeLength; order != 0)
        return order;
    if (const auto order = octets(typeA, typeB, a.typeLength); order != 0)
        return order;
    // The mask leaves the syntax alone, so that other bits stored with it do not make equal values
    // differ.
    const OM_syntax syntax = a.syntax & OM_S_SYNTAX;
    if (const auto order = syntax <=> OM_syntax(b.syntax & OM_S_SYNTAX); order != 0)
        return order;
    if (syntax == OM_S_NULL)
        return std::strong_ordering::equal;
    // Numbers are compared as numbers: on a little-endian machine the octets of 256 would sort
    // before those of 1. A boolean counts with its low 32 bits.
    if (xom::isWord(syntax) && a.valueLength == sizeof(OM_integer) &&
        b.valueLength == sizeof(OM_integer)) {
        OM_integer x, y;
        std::memcpy(&x, valueA, sizeof x);
        std::memcpy(&y, valueB, sizeof y);
        if (syntax == OM_S_BOOLEAN)
            return static_cast<OM_uint32>(x) <=> static_cast<OM_uint32>(y);
        return x <=> y;
    }
    if (const auto order = a.valueLength <=> b.valueLength; order != 0)
        return order;
    return octets(valueA, valueB, a.valueLength);
}

// One array holds the instance, its DN, and then each RDN followed by its AVA.
InstanceName::InstanceName(const Node& node) : name_(node) {
    // An instance takes three descriptors (class, DN, end), an RDN also three and an AVA four
    // (class, identifier, value, end). A name of two RDNs needs 3 + 4 + 2 * 7 = 21.
    constexpr std::size_t kInstanceSize = 3, kRdnSize = 3, kAvaSize = 4;
    const std::size_t dnSize = name_.size() + 2;
    // The array gets its final size before pointers into it are taken, as growing it later would
    // leave them dangling. Filling it with kEnd puts the end markers in place.
    descriptors_.resize(kInstanceSize + dnSize + name_.size() * (kRdnSize + kAvaSize), xom::kEnd);

    OM_descriptor* dn = descriptors_.data() + kInstanceSize;
    descriptors_[0] = xom::ofClass(XOM_ID(MP_C_OBJECT_INSTANCE));
    descriptors_[1] = xom::object(MP_DISTINGUISHED_NAME, dn);
    dn[0] = xom::ofClass(XOM_ID(MP_C_DS_DN));
    for (std::size_t position = 0; position < name_.size(); ++position) {
        // With two RDNs, dnSize is 4, so the second one starts at dn + 11 and its AVA at dn + 14,
        // which ends with the array.
        OM_descriptor* rdn = dn + dnSize + position * (kRdnSize + kAvaSize);
        OM_descriptor* ava = rdn + kRdnSize;
        dn[1 + position] = xom::object(MP_RDNS, rdn);
        rdn[0] = xom::ofClass(XOM_ID(MP_C_DS_RDN));
        rdn[1] = xom::object(MP_AVAS, ava);
        ava[0] = xom::ofClass(XOM_ID(MP_C_AVA));
        std::tie(ava[1], ava[2]) = name_.ava(position);
    }

    // The tree is asked for a full name by the first-level node, so this climbs to depth 1. The
    // root stays where it is.
    const Node* top = &node;
    while (top->depth > 1)
        top = top->parent;
    // The packed RDNs carry one AVA. Where the tree keeps the full name, its RDNs replace the
    // leading ones, so that further AVAs appear in the result.
    if (const OM_private_object fullName = top->tree()->fullNameOf(*top)) {
        const xom::Values rdns(xom::subobject(fullName, MP_DISTINGUISHED_NAME), MP_RDNS);
        std::copy(rdns.begin(), rdns.end(), dn + 1);
    }
}

xom::ObjectPtr instanceObjectOf(const Node& node) {
    const Name name(node);
    const Node* top = &node;
    while (top->depth > 1)
        top = top->parent;
    const OM_private_object fullName = top->tree()->fullNameOf(*top);
    const xom::Values stored(fullName ? xom::subobject(fullName, MP_DISTINGUISHED_NAME) : nullptr,
                             MP_RDNS);

    xom::ObjectPtr dn = dnClass.make();
    for (std::size_t position = 0; position < name.size(); ++position) {
        // The stored RDNs cover the start of the name and are added as they are; the positions
        // after them are built from the packed form, with one AVA.
        if (position < stored.size()) {
            dn->add(stored[position]);
            continue;
        }
        xom::ObjectPtr ava = avaClass.make();
        const auto [type, value] = name.ava(position);
        ava->add(type);
        ava->add(value);
        xom::ObjectPtr rdn = rdnClass.make();
        rdn->adopt(MP_AVAS, std::move(ava));
        dn->adopt(MP_RDNS, std::move(rdn));
    }
    xom::ObjectPtr instance = instanceClass.make();
    instance->adopt(MP_DISTINGUISHED_NAME, std::move(dn));
    return instance;
}

OM_return_code addClassAndInstance(OM_private_object reply, const Node& node) {
    // A private reply can be changed directly and adopts a newly built instance. Another one is
    // extended through xom::append with descriptors. On both ways a class or an instance that the
    // reply already has is kept.
    if (reply && xom::isPrivate(reply)) {
        return xom::building([&] {
            xom::Object& target = xom::Object::from(reply);
            if (target.values(MP_MANAGED_OBJECT_CLASS).empty())
                target.add(xom::object(MP_MANAGED_OBJECT_CLASS, node.classObj()));
            if (target.values(MP_MANAGED_OBJECT_INSTANCE).empty())
                target.adopt(MP_MANAGED_OBJECT_INSTANCE, instanceObjectOf(node));
        });
    }
    OM_return_code code = OM_SUCCESS;
    if (xom::count(reply, MP_MANAGED_OBJECT_CLASS) == 0)
        code = xom::append(reply, xom::object(MP_MANAGED_OBJECT_CLASS, node.classObj()));
    if (code == OM_SUCCESS && xom::count(reply, MP_MANAGED_OBJECT_INSTANCE) == 0)
        code =
            xom::append(reply, xom::object(MP_MANAGED_OBJECT_INSTANCE, InstanceName(node).get()));
    return code;
}

namespace {

constexpr xmp::Field kValueField{MP_NAMING_ATTRIBUTE_VALUE, xmp::kAnySyntax};

// An AVA's value as the stack writes a value of any type: a number or a plain string straight, as
// the universal type of its syntax; anything else through the stack's encoder.
bool putAvaValue(const OM_descriptor& value, ber::Writer& writer) {
    const OM_syntax syntax = xom::syntaxOf(value);
    // The syntax number serves as the universal tag here. Strings that hold an encoding or bits
    // are left to the encoder, because their octets are not the plain contents of such an element.
    if (syntax == OM_S_INTEGER || syntax == OM_S_ENUMERATION) {
        writer.integer(value.value.integer, ber::universal(syntax));
        return true;
    }
    if (xom::isString(syntax) && syntax != OM_S_ENCODING_STRING && syntax != OM_S_BIT_STRING) {
        writer.element(ber::universal(syntax), xom::view(value.value.string));
        return true;
    }
    return xmp::encodeValue(kValueField, value, writer);
}

// Nearly every RDN is an identifier and a number or a few octets, whose element is short enough
// for each of its lengths to take one octet: written in one piece, as the steps below write it.
// False for any other.
bool putShortRdn(std::string_view rdn, ber::Writer& writer) {
    constexpr std::size_t kShort = ber::kSevenBits;
    const Header header = headerOf(rdn);
    const OM_syntax syntax = header.syntax;
    const char* const type = rdn.data() + sizeof header;
    const char* value = type + header.typeLength;
    std::size_t valueLength = header.valueLength;
    char word[ber::kMaxIntegerSize];
    if (syntax == OM_S_INTEGER || syntax == OM_S_ENUMERATION) {
        OM_integer number;
        std::memcpy(&number, value, sizeof number);
        // The number is written backwards from the end of `word`, and the pointer returned is its
        // first octet. The length follows from the distance to the end.
        value = ber::putInteger(std::end(word), number);
        valueLength = static_cast<std::size_t>(std::end(word) - value);
    } else if (!xom::isString(syntax) || syntax == OM_S_ENCODING_STRING ||
               syntax == OM_S_BIT_STRING || syntax >= ber::kLongTagNumber) {
        return false;
    }
    // Three elements of two octets each for identifier and length, plus the contents: an
    // identifier of 3 octets and the number 5 give 2 + 2 + 3 + 2 + 1 = 10, and 12 with the SET's
    // own two. A larger sum than kShort would need a longer length field.
    const std::size_t set = 2 + 2 + header.typeLength + 2 + valueLength; // The SET's contents.
    if (set > kShort)
        return false;
    // The room is taken in one piece and filled from front to back, unlike the other writes here.
    // The puts and copies below must add up to exactly 2 + set.
    char* at = writer.room(2 + set);
    const auto put = [&](std::uint8_t identifier, std::size_t length) {
        *at++ = static_cast<char>(identifier);
        *at++ = static_cast<char>(length);
    };
    put(0x31, set); // SET { SEQUENCE { type, value } }
    put(0x30, set - 2);
    put(0x06, header.typeLength);
    copyOctets(at, type, header.typeLength);
    at += header.typeLength;
    put(static_cast<std::uint8_t>(syntax), valueLength);
    copyOctets(at, value, valueLength);
    return true;
}

bool putRdn(std::string_view rdn, ber::Writer& writer) {
    if (putShortRdn(rdn, writer))
        return true;
    const auto [type, value] = avaIn(rdn);
    // The mark remembers what was there before, so that each wrap encloses just this RDN. The
    // value is written ahead of the identifier because the writer works backwards, and the
    // SEQUENCE is wrapped before the SET around it.
    const std::size_t mark = writer.size();
    if (!putAvaValue(value, writer))
        return false;
    writer.element(ber::kObjectIdentifier, xom::view(type.value.string));
    writer.wrap(ber::kSequence, mark);
    writer.wrap(ber::kSet, mark);
    return true;
}

// The packed RDNs as RDNs of one AVA each, the last first: BER is written from back to front.
// False for a node that holds more than a few, whose name then takes the way of objects.
bool putRdns(std::string_view rdns, ber::Writer& writer) {
    // A node without RDNs adds nothing to the name, which counts as success.
    if (rdns.empty())
        return true;
    if (headerOf(rdns).rdnSize() == rdns.size()) // As below the first level.
        return putRdn(rdns, writer);
    std::array<std::string_view, 16> each;
    std::size_t count = 0;
    for (; !rdns.empty(); ++count) {
        // Tested before the entry is stored: sixteen RDNs fit, and a seventeenth makes the
        // function return false.
        if (count == each.size())
            return false;
        each[count] = rdns.substr(0, headerOf(rdns).rdnSize());
        rdns.remove_prefix(each[count].size());
    }
    while (count != 0) {
        if (!putRdn(each[--count], writer))
            return false;
    }
    return true;
}

// The RDNs from the root down to the node; false for a name that the tree keeps whole, whose
// further AVAs the nodes leave out.
bool putName(const Node& node, ber::Writer& writer) {
    // Going up from the node gives the last RDN first, which is the order the writer needs. After
    // false the writer may hold part of a name, so its contents must not be used.
    for (const Node* above = &node; above; above = above->parent) {
        if (above->hasFullName || !putRdns(above->rdn(), writer))
            return false;
    }
    return true;
}

} // namespace

bool putInstance(const Node& node, ber::Writer& writer) {
    const std::size_t mark = writer.size();
    if (!putName(node, writer))
        return false;
    writer.wrap(ber::constructed(ber::context(2)), mark);
    return true;
}

// As above, with two things remembered in `last`: the whole encoding of one instance and the RDNs
// of one superior. Siblings in a row thus encode their superior once. The serial is compared along
// with the address, so that another node at the same address is not taken for the remembered one.
bool putInstance(const Node& node, ber::Writer& writer, SuperiorRdns& last, bool keepInstance) try {
    if (last.instance == &node && last.instanceSerial == node.serial) {
        writer.raw(last.instanceEncoded);
        return true;
    }
    const std::size_t mark = writer.size();
    if (const Node* superior = node.parent) {
        if (last.superior != superior || last.serial != superior->serial) {
            // The entry is made invalid before its text changes and valid after. If putName fails
            // or memory runs out in between, no superior is left paired with the wrong octets.
            last.superior = nullptr;
            ber::Writer above;
            if (!putName(*superior, above))
                return false;
            last.encoded.assign(above.bytes());
            last.superior = superior;
            last.serial = superior->serial;
        }
        // The node's own RDNs go first and the superior's after them, which puts the superior's in
        // front in the result.
        if (node.hasFullName || !putRdns(node.rdn(), writer))
            return false;
        writer.raw(last.encoded);
    }
    writer.wrap(ber::constructed(ber::context(2)), mark);
    if (keepInstance) {
        // Forgotten first for the same reason as the superior. The newest octets stand at the
        // front of the writer, so the instance is the first size() - mark of them.
        last.instance = nullptr;
        try { // The name is written: without memory to keep it, it is only not kept.
            last.instanceEncoded.assign(writer.bytes().substr(0, writer.size() - mark));
            last.instance = &node;
            last.instanceSerial = node.serial;
        } catch (const std::bad_alloc&) {
        }
    }
    return true;
} catch (const std::bad_alloc&) {
    return false;
}

bool putClassAndInstance(const Node& node, ber::Writer& writer, SuperiorRdns* last,
                         std::size_t& instanceSize, bool keepInstance) {
    OM_private_object classObj = node.classObj();
    const std::size_t before = writer.size();
    // The instance is written ahead of the class, so that the class precedes it in the result.
    // `instanceSize` is set once the instance is written and tells the caller where the two part.
    if (!classObj || !xom::isPrivate(classObj) ||
        !(last ? putInstance(node, writer, *last, keepInstance) : putInstance(node, writer)))
        return false;
    instanceSize = writer.size() - before;
    const xom::Descriptors classForm = xom::Object::from(classObj).values();
    return classForm.size() == 1 && putIdentifier(classForm[0], writer);
}

OM_return_code addEncodedClassAndInstance(OM_private_object reply, const Node& node,
                                          SuperiorRdns& last, bool keepInstance) {
    // Each case that can not be encoded here goes to addClassAndInstance, which builds objects
    // instead. The reply is not changed until both parts are encoded, so that function starts from
    // the reply as it came.
    if (!reply || !xom::isPrivate(reply) || !node.classObj() || !xom::isPrivate(node.classObj()))
        return addClassAndInstance(reply, node);
    xom::Object& target = xom::Object::from(reply);
    bool hasClass = false;
    bool hasInstance = false;
    for (const OM_descriptor& value : target.values()) { // A new result has none.
        hasClass = hasClass || value.type == MP_MANAGED_OBJECT_CLASS;
        hasInstance = hasInstance || value.type == MP_MANAGED_OBJECT_INSTANCE;
    }
    if (hasClass && hasInstance)
        return OM_SUCCESS;
    ber::Writer writer;
    if (!hasInstance && !putInstance(node, writer, last, keepInstance))
        return addClassAndInstance(reply, node);
    // Zero if the reply already had an instance; then the octets are the class alone.
    const std::size_t instanceSize = writer.size();
    const xom::Descriptors classForm = xom::Object::from(node.classObj()).values();
    if (!hasClass && (classForm.size() != 1 || !putIdentifier(classForm[0], writer)))
        return addClassAndInstance(reply, node);
    const std::string_view octets = writer.bytes();
    // Class and instance share one run of octets with the class in front: of 40 octets with an
    // instance of 30, the first 10 are the class. Both are added as strings that already hold an
    // encoding.
    return xom::building([&] {
        if (!hasClass)
            target.add(xom::string(MP_MANAGED_OBJECT_CLASS, OM_S_ENCODING_STRING,
                                   octets.substr(0, octets.size() - instanceSize)));
        if (!hasInstance)
            target.add(xom::string(MP_MANAGED_OBJECT_INSTANCE, OM_S_ENCODING_STRING,
                                   octets.substr(octets.size() - instanceSize)));
    });
}

} // namespace quaro
