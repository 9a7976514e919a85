#include "platform/ber/definite.h"
#include "platform/ber/segments.h"
#include "platform/xmp/codec.h"
#include "platform/xom/budget.h"
#include "platform/xom/recycling.h"

#include "xmp.h"
#include "xmp_cmis.h"

#include <algorithm>

namespace xmp {

namespace {

using ber::Element;

// Room for the deepest objects, and for values within them.
constexpr int kMaxBerDepth = 2 * kMaxNesting;
constexpr std::uint8_t kMaxUnusedBits = 7;

// Lengths have been made definite before, wherever the element was sound. Searching for the end
// of one again at every level would take quadratic time.
[[gnu::noinline]] std::optional<Element> takeAnyDefinite(Bytes& input) {
    const char* const start = input.data();
    const auto header = ber::takeHeader(input);
    if (!header || header->length == ber::kIndefinite || header->tag.sameType(ber::universal(0)))
        return {};
    const Bytes contents = input.substr(0, header->length);
    input.remove_prefix(header->length);
    return Element{header->tag, contents, {start, input.data()}};
}

// Inline, as most elements come this way.
[[gnu::always_inline]] inline std::optional<Element> takeDefinite(Bytes& input) {
    // Most elements have a tag below 31 and fewer than 128 octets of contents.
    const char* const start = input.data();
    Bytes rest = input;
    const auto header = ber::takeShortHeader(rest);
    if (!header)
        return takeAnyDefinite(input);
    if (header->tag.sameType(ber::universal(0)))
        return {};
    // The header said that its contents are all there.
    const Bytes contents(rest.data(), header->length);
    input = Bytes(rest.data() + header->length, rest.size() - header->length);
    return Element{header->tag, contents, {start, input.data()}};
}

// The contents of the next element, which has the tag, whose first octet is `octet` in a short
// header: most names have only such, which are best compared as octets.
[[gnu::always_inline]] inline std::optional<Bytes> takeContents(Bytes& input, ber::Tag tag,
                                                                std::uint8_t octet) {
    if (input.size() >= 2 && ber::octetAt(input, 0) == octet) {
        const std::uint8_t length = ber::octetAt(input, 1);
        if (length < ber::kMoreBit && length <= input.size() - 2) {
            const Bytes contents(input.data() + 2, length);
            input = Bytes(input.data() + 2 + length, input.size() - 2 - length);
            return contents;
        }
    }
    const auto element = takeDefinite(input);
    return element && element->tag == tag ? std::optional(element->contents) : std::nullopt;
}

// Past the next element, of any tag.
[[gnu::always_inline]] inline bool skipElement(Bytes& input) {
    if (input.size() >= 2) {
        const std::uint8_t first = ber::octetAt(input, 0);
        const std::uint8_t length = ber::octetAt(input, 1);
        if ((first & ber::kLongTagNumber) != ber::kLongTagNumber &&
            (first & ~ber::kConstructedBit) != 0 && length < ber::kMoreBit &&
            length <= input.size() - 2) {
            input.remove_prefix(2 + length);
            return true;
        }
    }
    return takeDefinite(input).has_value();
}

// The first octet of a tag below 31.
constexpr std::uint8_t octetOf(ber::Tag tag) {
    return static_cast<std::uint8_t>(static_cast<std::uint8_t>(tag.tagClass) |
                                     (tag.constructed ? ber::kConstructedBit : 0) | tag.number);
}

std::optional<Element> onlyDefinite(Bytes octets) {
    const auto element = takeDefinite(octets);
    return octets.empty() ? element : std::nullopt;
}

bool matchesUntagged(const Field& field, ber::Tag tag);

// The tag of a tagged field.
[[gnu::always_inline]] inline bool matchesTagged(const Field& field, ber::Tag tag) {
    const bool constructed = field.tagging == Tagging::Explicit || field.syntax == OM_S_OBJECT;
    return tag == ber::Tag{ber::TagClass::Context, constructed, field.tagNumber};
}

[[gnu::always_inline]] inline bool matches(const Field& field, ber::Tag tag) {
    return field.tagging == Tagging::None ? matchesUntagged(field, tag) : matchesTagged(field, tag);
}

const Field* findField(const Layout& layout, ber::Tag tag) {
    for (const Field& field : layout.fields) {
        if (field.tagging == Tagging::None ? matchesUntagged(field, tag)
                                           : matchesTagged(field, tag))
            return &field;
    }
    return nullptr;
}

bool matchesUntagged(const Field& field, ber::Tag tag) {
    if (field.syntax != OM_S_OBJECT)
        return field.syntax == kAnySyntax || tag == ber::universal(field.syntax);
    const Layout& layout = layoutOf(field.objectClass);
    if (layout.shape == Shape::Choice)
        return findField(layout, tag) != nullptr;
    return layout.shape != Shape::Local && tag == layout.tag();
}

// Nothing when the syntax has no such value.
std::optional<OM_descriptor> primitive(OM_type type, OM_syntax syntax, Bytes contents) {
    bool valid = xom::isString(syntax) && syntax != OM_S_ENCODING_STRING;
    switch (syntax) {
    case OM_S_BOOLEAN:
        if (contents.size() == 1)
            return xom::word(type, syntax, contents[0] != 0);
        break;
    case OM_S_INTEGER:
    case OM_S_ENUMERATION:
        if (const auto number = ber::toInteger(contents))
            return xom::word(type, syntax, *number);
        break;
    case OM_S_NULL: valid = contents.empty(); break;
    case OM_S_BIT_STRING:
        valid = !contents.empty() && ber::octetAt(contents, 0) <= kMaxUnusedBits;
        break;
    case OM_S_OBJECT_IDENTIFIER_STRING:
        valid = !contents.empty() && (contents.back() & ber::kMoreBit) == 0;
        break;
    }
    return valid ? std::optional(xom::string(type, syntax, contents)) : std::nullopt;
}

// Whether the first octet is that of a string of a universal type in the constructed form, which
// X.690 allows for every string type. An object holds the string that its segments make; its octets
// alone do not.
constexpr bool isConstructedString(std::uint8_t first) {
    const OM_syntax number = first & ber::kLongTagNumber;
    return (first & (ber::kClassBits | ber::kConstructedBit)) == ber::kConstructedBit &&
           xom::isString(number) && number != OM_S_OBJECT_IDENTIFIER_STRING &&
           number != OM_S_ENCODING_STRING;
}

constexpr bool isConstructedString(ber::Tag tag) {
    return tag.number < ber::kLongTagNumber && isConstructedString(octetOf(tag));
}

// A value of any type: one of a universal type that has a syntax of its own in that syntax,
// anything else as its encoding.
OM_descriptor anyValue(OM_type type, const Element& element) {
    if (element.tag == ber::universal(element.tag.number)) {
        if (const auto native = primitive(type, element.tag.number, element.contents))
            return *native;
    }
    return xom::string(type, OM_S_ENCODING_STRING, element.whole);
}

// The same for a string in the constructed form: the string of its segments, which `joined` holds,
// unless they are unsound.
OM_descriptor joinedValue(OM_type type, const Element& element, std::string& joined) {
    if (ber::joinString(element, joined)) {
        if (const auto native = primitive(type, element.tag.number, joined))
            return *native;
    }
    return xom::string(type, OM_S_ENCODING_STRING, element.whole);
}

// What a set carries, which is checked and read without the walk through the schema.
const Layout& kModifications = layoutOf(XMP_CLASS(MP_C_MODIFICATION_LIST));
const Layout& kModification = layoutOf(XMP_CLASS(MP_C_MODIFICATION));
const Layout& kIdentifier = layoutOf(XMP_CLASS(MP_C_ATTRIBUTE_ID));
// And what a get that names attributes carries.
const Layout& kIdentifiers = layoutOf(XMP_CLASS(MP_C_ATTRIBUTE_ID_LIST));
// And what a create carries.
const Layout& kAttributes = layoutOf(XMP_CLASS(MP_C_SETOF_ATTRIBUTE));
const Layout& kAttribute = layoutOf(XMP_CLASS(MP_C_ATTRIBUTE));
// And what a request may ask for only so much of, with the identifiers above.
const Layout& kFilterItem = layoutOf(XMP_CLASS(MP_C_FILTER_ITEM));
const Layout& kSubstrings = layoutOf(XMP_CLASS(MP_C_SUBSTRINGS));

// What a request takes to decode counts against the memory budget. Few octets take little, and
// are not measured; nor is the little taken counted. The runtime has only so many requests open.
constexpr std::size_t kMeasuredFrom = xom::Budget::kMeasuredFrom;
constexpr std::size_t kCountedFrom = xom::Budget::kCountedFrom;

// Decodes into an owner, or only checks where the owner is null.
class Decoder {
public:
    Decoder() = default;
    explicit Decoder(std::size_t held) : start_(held) {}
    Decoder(const Decoder&) = delete;
    // Each object made or checked is a unit of the turn's work (xom/turn.h).
    ~Decoder() { xom::turn::spend(objects_); }

    // From now on, what the object asks for is limited as a request's is: see TooComplex.
    void limitAsked() { limited_ = true; }

    // The element matches the field.
    bool field(const Field& field, const Element& element, xom::Object* owner, int depth) {
        if (field.tagging == Tagging::Explicit) {
            const auto inner = onlyDefinite(element.contents);
            return inner && matchesUntagged(field, inner->tag) &&
                   untagged(field, *inner, owner, depth);
        }
        return untagged(field, element, owner, depth);
    }

    xom::ObjectPtr object(const Layout& layout, const Element& element, int depth) {
        auto made = std::make_unique<xom::Object>(layout);
        return object(layout, element, made.get(), depth) ? std::move(made) : nullptr;
    }

    // The object's class and the instances within it are checked, and decoded only when read.
    xom::ObjectPtr deferringParts(const Layout& layout, const Element& element) {
        auto made = std::make_unique<xom::Object>(layout);
        deferring_ = made.get();
        return object(layout, element, made.get(), 0) ? std::move(made) : nullptr;
    }

    bool object(const Layout& layout, const Element& element, xom::Object* made, int depth) {
        if (&layout == &kNames)
            return made ? name<true>(element.contents, made, depth)
                        : name<false>(element.contents, nullptr, depth);
        if (&layout == &kModifications && !made)
            return modifications(element.contents, depth);
        if (&layout == &kAttributes && !made)
            return attributes(element.contents, depth);
        if (&layout == &kIdentifiers && made)
            return identifiers(element.contents, *made, depth);
        const Frame frame(frames_);
        if (!fits(depth, frames_))
            return false;
        if (layout.shape == Shape::Choice) {
            if (&layout == &kFilterItem && limited_)
                addItems(1);
            return field(*findField(layout, element.tag), element, made, depth);
        }
        if (layout.shape == Shape::Sequence)
            return sequence(layout, element.contents, made, depth);
        if (&layout == &kSubstrings && limited_)
            addComponents(element.contents);
        return collection(layout, element.contents, made, depth);
    }

private:
    // The calls of `object` under way.
    struct Frame {
        explicit Frame(int& count) : count(++count) {}
        ~Frame() { --count; }
        int& count;
    };

    // A list is no level of its own: an `and` of filters nests as deep as a `not`. The calls that
    // it takes are still limited.
    static constexpr int kMaxFrames = 2 * kMaxNesting + 2;

    static bool isList(const Layout& layout) {
        return layout.shape == Shape::SequenceOf ||
               (layout.shape == Shape::Set && layout.fields.end() - layout.fields.begin() == 1 &&
                layout.fields.begin()->occurs == Occurs::Repeated);
    }

    xom::ObjectPtr deferred(const Layout& layout, const Element& element, int depth,
                            const Field* alternative, bool readable);

    // Checks as `object` does, and gives a choice's alternative, which its reads take.
    bool check(const Layout& layout, const Element& element, int depth, const Field*& alternative) {
        if (layout.shape != Shape::Choice)
            return object(layout, element, nullptr, depth);
        const Frame frame(frames_);
        if (!fits(depth, frames_))
            return false;
        alternative = findField(layout, element.tag);
        return field(*alternative, element, nullptr, depth);
    }

    // Whether the object can be made, and the calls of `object` for it fit the limits. What a
    // request decodes into counts against the memory budget, which is looked at now and then.
    bool fits(int depth, int frames) {
        return depth <= kMaxNesting && frames <= kMaxFrames &&
               (++objects_ < nextLook_ || lookAtBudget());
    }

    // Whether the count of objects is within its limit. Throws bad_alloc past the budget.
    bool lookAtBudget() {
        if (objects_ > kMaxObjects)
            return false;
        nextLook_ = std::min(objects_ + kObjectsBetweenLooks, kMaxObjects + 1);
        if (!start_)
            start_ = xom::Budget::held();
        if (!xom::Budget::process().mayDecode(xom::Budget::grownSince(*start_)))
            throw std::bad_alloc();
        return true;
    }
    static constexpr std::size_t kObjectsBetweenLooks = 1024;

    // An MP_C_DS_DN, checked or made as `object` would, without its walk through the schema: every
    // request names its object so. Its RDNs are sets of AVAs, each of which is a sequence of an
    // object identifier and one value of any type.
    template <bool kMaking>
    bool name(Bytes rdns, xom::Object* made, int depth) {
        if (!fits(depth, frames_ + 1))
            return false;
        // Only the count of objects changes within the name.
        const bool rdnsFit = depth <= kMaxNesting && frames_ + 2 <= kMaxFrames;
        const bool avasFit = depth + 1 <= kMaxNesting && frames_ + 3 <= kMaxFrames;
        while (!rdns.empty()) {
            const auto rdn = takeContents(rdns, ber::kSet, octetOf(ber::kSet));
            if (!rdn || !rdnsFit || ++objects_ > kMaxObjects)
                return false;
            xom::ObjectPtr madeRdn;
            if constexpr (kMaking)
                madeRdn = std::make_unique<xom::Object>(kRdn);
            for (Bytes avas = *rdn; !avas.empty();) {
                const auto ava = takeContents(avas, ber::kSequence, octetOf(ber::kSequence));
                if (!ava || !avasFit || ++objects_ > kMaxObjects)
                    return false;
                Bytes parts = *ava;
                const auto type =
                    takeContents(parts, ber::kObjectIdentifier, octetOf(ber::kObjectIdentifier));
                // An identifier has arcs, the last of which ends in its octet.
                if (!type || type->empty() ||
                    (ber::octetAt(*type, type->size() - 1) & ber::kMoreBit))
                    return false;
                if constexpr (kMaking) {
                    const auto value = takeDefinite(parts);
                    if (!value || !parts.empty())
                        return false;
                    auto madeAva = std::make_unique<xom::Object>(kAva);
                    madeAva->add(
                        xom::string(MP_NAMING_ATTRIBUTE_ID, OM_S_OBJECT_IDENTIFIER_STRING, *type));
                    addAnyValue(*madeAva, MP_NAMING_ATTRIBUTE_VALUE, *value);
                    madeRdn->adopt(MP_AVAS, std::move(madeAva));
                } else {
                    noteConstructedString(parts);
                    if (!skipElement(parts) || !parts.empty())
                        return false;
                }
            }
            if constexpr (kMaking)
                made->adopt(MP_RDNS, std::move(madeRdn));
        }
        return true;
    }

    // An MP_C_MODIFICATION_LIST, checked as `object` would check it, without its walk through the
    // schema: every set carries one. Each modification is a sequence of an optional operator, an
    // identifier of either form and an optional value.
    bool modifications(Bytes list, int depth) {
        if (!fits(depth, frames_ + 1))
            return false;
        const Field& modification = *kModifications.fields.begin();
        const Field& modifyOperator = *kModification.fields.begin();
        while (!list.empty()) {
            const auto element = takeDefinite(list);
            if (!element || !matches(modification, element->tag) || !fits(depth + 1, frames_ + 2))
                return false;
            Bytes fields = element->contents;
            auto next = fields.empty() ? std::nullopt : takeDefinite(fields);
            if (next && matches(modifyOperator, next->tag)) {
                if (!primitive(modifyOperator.type, modifyOperator.syntax, next->contents))
                    return false;
                next = fields.empty() ? std::nullopt : takeDefinite(fields);
            }
            // The identifier is a choice without a tag of its own.
            const Field* form = next ? findField(kIdentifier, next->tag) : nullptr;
            if (!form || !fits(depth + 2, frames_ + 3) ||
                !primitive(form->type, form->syntax, next->contents))
                return false;
            noteConstructedString(fields);
            if (!fields.empty() && (!takeDefinite(fields) || !fields.empty()))
                return false;
        }
        return true;
    }

    // An MP_C_SETOF_ATTRIBUTE, checked as `object` would check it, without its walk through the
    // schema: most creates carry one, as do the results of a get, a set and a create. Each
    // attribute is a sequence of an identifier of either form and a value.
    bool attributes(Bytes list, int depth) {
        if (!fits(depth, frames_ + 1))
            return false;
        while (!list.empty()) {
            const auto element = takeDefinite(list);
            if (!element || element->tag != kAttribute.tag() || !fits(depth + 1, frames_ + 2))
                return false;
            Bytes fields = element->contents;
            const auto id = fields.empty() ? std::nullopt : takeDefinite(fields);
            // The identifier is a choice without a tag of its own.
            const Field* form = id ? findField(kIdentifier, id->tag) : nullptr;
            if (!form || !fits(depth + 2, frames_ + 3) ||
                !primitive(form->type, form->syntax, id->contents))
                return false;
            noteConstructedString(fields);
            if (fields.empty() || !takeDefinite(fields) || !fields.empty())
                return false;
        }
        return true;
    }

    // An MP_C_ATTRIBUTE_ID_LIST, made as `object` would make it, without its walk through the
    // schema: every get that names attributes carries one. Each identifier is a choice of the
    // global form and the local form, without a tag of its own.
    bool identifiers(Bytes list, xom::Object& made, int depth) {
        if (!fits(depth, frames_ + 1))
            return false;
        for (std::size_t count = 1; !list.empty(); ++count) {
            const auto element = takeDefinite(list);
            const Field* form = element ? findField(kIdentifier, element->tag) : nullptr;
            if (!form || !fits(depth + 1, frames_ + 2))
                return false;
            if (count > kMostAttributeIds && limited_)
                throw TooComplex();
            auto identifier = std::make_unique<xom::Object>(kIdentifier);
            if (!field(*form, *element, identifier.get(), depth + 1))
                return false;
            made.adopt(MP_ATTRIBUTE_ID, std::move(identifier));
        }
        return true;
    }

    static void addAnyValue(xom::Object& owner, OM_type type, const Element& element) {
        if (!isConstructedString(element.tag))
            return owner.add(anyValue(type, element));
        std::string joined;
        owner.add(joinedValue(type, element, joined));
    }

    static const Layout& kNames;
    static const Layout& kRdn;
    static const Layout& kAva;

    // The parts of an argument that the runtime reads from their octets: its instances, and its
    // own class, modifications and attributes.
    static bool isNaming(ClassArc arc, bool ofArgument) {
        return arc == XMP_CLASS(MP_C_OBJECT_INSTANCE) ||
               (ofArgument &&
                (arc == XMP_CLASS(MP_C_OBJECT_CLASS) || arc == XMP_CLASS(MP_C_MODIFICATION_LIST) ||
                 arc == XMP_CLASS(MP_C_SETOF_ATTRIBUTE)));
    }

    // The element, without the tag of an explicit field, matches the field.
    bool untagged(const Field& field, const Element& element, xom::Object* owner, int depth) {
        if (field.syntax == OM_S_OBJECT) {
            const Layout& layout = layoutOf(field.objectClass);
            const int inner = isList(layout) ? depth : depth + 1;
            xom::ObjectPtr subobject;
            if (!owner)
                return object(layout, element, nullptr, inner);
            if (deferring_ && isNaming(field.objectClass, owner == deferring_)) {
                joinsStrings_ = false;
                if (const Field* alternative = nullptr; check(layout, element, inner, alternative))
                    subobject = deferred(layout, element, inner, alternative, !joinsStrings_);
            } else {
                subobject = object(layout, element, inner);
            }
            if (!subobject)
                return false;
            owner->adopt(field.type, std::move(subobject));
            return true;
        }
        if (field.syntax == kAnySyntax && isConstructedString(element.tag)) {
            if (limited_)
                addSegments(element.contents);
            if (owner)
                addAnyValue(*owner, field.type, element);
            return true;
        }
        const auto value = field.syntax == kAnySyntax
                               ? anyValue(field.type, element)
                               : primitive(field.type, field.syntax, element.contents);
        if (!value || !field.admits(*value))
            return false;
        if (owner)
            owner->add(*value);
        return true;
    }

    bool sequence(const Layout& layout, Bytes contents, xom::Object* owner, int depth) {
        const Field* next = layout.fields.begin();
        while (!contents.empty()) {
            const auto element = takeDefinite(contents);
            if (!element)
                return false;
            for (; next != layout.fields.end() && !matches(*next, element->tag); ++next) {
                if (next->occurs == Occurs::Once)
                    return false;
            }
            if (next == layout.fields.end() || !field(*next++, *element, owner, depth))
                return false;
        }
        return std::none_of(next, layout.fields.end(),
                            [](const Field& missing) { return missing.occurs == Occurs::Once; });
    }

    // One pass for each field, by ascending type: an object takes its values fastest in that order.
    bool collection(const Layout& layout, Bytes contents, xom::Object* owner, int depth) {
        for (OM_type done = OM_NO_MORE_TYPES; const Field* current = fieldAfter(layout, done);
             done = current->type) {
            std::size_t count = 0;
            for (Bytes rest = contents; !rest.empty();) {
                const auto element = takeDefinite(rest);
                const Field* found = element ? findField(layout, element->tag) : nullptr;
                if (!found)
                    return false;
                if (found != current)
                    continue;
                if (++count > 1 && found->occurs != Occurs::Repeated)
                    return false;
                if (count > kMostAttributeIds && limited_ && &layout == &kIdentifiers)
                    throw TooComplex();
                if (!field(*found, *element, owner, depth))
                    return false;
            }
        }
        return true;
    }

    static const Field* fieldAfter(const Layout& layout, OM_type type) {
        const Field* least = nullptr;
        for (const Field& each : layout.fields) {
            if (each.type > type && (!least || each.type < least->type))
                least = &each;
        }
        return least;
    }

    // Notes a value, at the front of the octets, that is a string in the constructed form: what is
    // being checked cannot be read from its octets then, which hold only the value's segments.
    void noteConstructedString(Bytes value) {
        if (value.empty() || !isConstructedString(ber::octetAt(value, 0)))
            return;
        joinsStrings_ = true;
        if (const auto string = limited_ ? takeDefinite(value) : std::nullopt)
            addSegments(string->contents);
    }

    // A filter item counts once, unless it holds several substrings: then each counts.
    void addComponents(Bytes substrings) {
        std::size_t components = 0;
        for (Bytes rest = substrings;
             !rest.empty() && components <= kMostFilterItems && skipElement(rest);)
            ++components;
        if (components > 1)
            addItems(components - 1);
    }

    void addItems(std::size_t count) {
        if ((filterItems_ += count) > kMostFilterItems)
            throw TooComplex();
    }

    // The contents of a string in the constructed form.
    void addSegments(Bytes segments) {
        segments_ += ber::countSegments(segments, kMostSegments - segments_);
        if (segments_ > kMostSegments)
            throw TooComplex();
    }

    std::size_t objects_ = 0;
    bool limited_ = false;
    std::size_t filterItems_ = 0;
    std::size_t segments_ = 0;
    // What the process held when the decoding began, or at the first look for a decoder that was
    // not told.
    std::optional<std::size_t> start_;
    std::size_t nextLook_ = kObjectsBetweenLooks;
    int frames_ = 0;
    const xom::Object* deferring_ = nullptr;
    bool joinsStrings_ = false;
};

const Layout& Decoder::kNames = layoutOf(XMP_CLASS(MP_C_DS_DN));
const Layout& Decoder::kRdn = layoutOf(XMP_CLASS(MP_C_DS_RDN));
const Layout& Decoder::kAva = layoutOf(XMP_CLASS(MP_C_AVA));

// A subobject that has been checked, with a copy of its element. Decoding it again from there
// meets the limits that its check met.
class Part final : public xom::Deferred {
public:
    // One block holds the part and its octets. Every request brings a few parts, most of them
    // small, whose blocks are recycled: the size of the block lies in front of the part.
    static std::unique_ptr<Part> make(const Layout& layout, const Element& element, int depth,
                                      const Field* alternative, bool readable) {
        const std::size_t size = kHeader + sizeof(Part) + element.whole.size();
        if (size >= kCountedFrom && !xom::Budget::process().mayDecode(size))
            throw std::bad_alloc();
        void* const block = size <= 64    ? xom::recycling::take<64>()
                            : size <= 128 ? xom::recycling::take<128>()
                            : size <= 256 ? xom::recycling::take<256>()
                                          : ::operator new(size);
        *static_cast<std::size_t*>(block) = size;
        return std::unique_ptr<Part>(new (static_cast<char*>(block) + kHeader)
                                         Part(layout, element, depth, alternative, readable));
    }

    static void operator delete(void* part) {
        void* const block = static_cast<char*>(part) - kHeader;
        const std::size_t size = *static_cast<std::size_t*>(block);
        if (size <= 64)
            xom::recycling::give<64>(block);
        else if (size <= 128)
            xom::recycling::give<128>(block);
        else if (size <= 256)
            xom::recycling::give<256>(block);
        else
            ::operator delete(block);
    }

    static constexpr char kMaker = 0;

    // What the values take counts against the memory budget until the object ends with its part.
    void fill(xom::Object& object) const override {
        const auto whole = element();
        const bool measured = size_ >= kMeasuredFrom;
        const std::size_t before = measured ? xom::Budget::held() : 0;
        if (!whole || !Decoder(before).object(layout_, *whole, &object, depth_))
            throw xom::Refusal{OM_WRONG_VALUE_MAKEUP};
        if (measured) {
            const std::size_t taken = xom::Budget::grownSince(before);
            decoded_ += taken;
            xom::Budget::process().addDecoded(taken);
        }
    }

    ~Part() override {
        if (decoded_ != 0) // Most parts are never measured.
            xom::Budget::process().removeDecoded(decoded_);
    }

    std::string_view encoding() const override {
        return {reinterpret_cast<const char*>(this + 1), size_};
    }

    const Layout& layout() const { return layout_; }
    std::optional<Element> element() const { return onlyDefinite(encoding()); }
    Bytes contents() const { return encoding().substr(header_); }
    // The alternative of a choice; else null.
    const Field* alternative() const { return alternative_; }
    // Whether its values can be read from its octets as the objects would hold them.
    bool readable() const { return readable_; }

private:
    Part(const Layout& layout, const Element& element, int depth, const Field* alternative,
         bool readable)
        : Deferred(&kMaker), layout_(layout), alternative_(alternative),
          size_(element.whole.size()),
          header_(static_cast<std::uint32_t>(element.contents.data() - element.whole.data())),
          depth_(depth), readable_(readable) {
        std::copy(element.whole.begin(), element.whole.end(), reinterpret_cast<char*>(this + 1));
    }

    static constexpr std::size_t kHeader = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

    const Layout& layout_;
    const Field* alternative_;
    std::size_t size_;
    std::uint32_t header_;
    int depth_;
    bool readable_;
    mutable std::size_t decoded_ = 0; // Its octets count with the argument that holds it.
};

xom::ObjectPtr Decoder::deferred(const Layout& layout, const Element& element, int depth,
                                 const Field* alternative, bool readable) {
    auto made = std::make_unique<xom::Object>(layout);
    made->defer(Part::make(layout, element, depth, alternative, readable));
    return made;
}

std::optional<Element> elementOf(const Field& field, Bytes octets, std::string& storage) {
    const auto definite = ber::toDefinite(octets, storage, kMaxBerDepth);
    const auto element = definite ? onlyDefinite(*definite) : std::nullopt;
    return element && matches(field, element->tag) ? element : std::nullopt;
}

} // namespace

bool decodeValue(const Field& field, Bytes octets, xom::Object& owner) {
    std::string storage;
    const auto element = elementOf(field, octets, storage);
    return element && Decoder().field(field, *element, &owner, 0);
}

xom::ObjectPtr decodeObject(ClassArc arc, Bytes octets) {
    std::string storage;
    const auto element = elementOf(objectField(OM_NO_MORE_TYPES, arc), octets, storage);
    return element ? Decoder().object(layoutOf(arc), *element, 0) : nullptr;
}

} // namespace xmp

namespace xmp {

namespace {

// The part that a received object's values come from, while it is unchanged.
const Part* partOf(OM_private_object object) {
    if (!object || !xom::isPrivate(object))
        return nullptr;
    const xom::Deferred* deferred = xom::Object::from(object).deferred();
    const Part* part =
        deferred && deferred->maker == &Part::kMaker ? static_cast<const Part*>(deferred) : nullptr;
    return part && part->readable() ? part : nullptr;
}

} // namespace

namespace {

// What an argument took to decode, its parts' octets with it, which counts against the memory
// budget for as long as the argument lasts.
class Decoded final : public xom::Attachment {
public:
    explicit Decoded(std::size_t octets) : octets_(octets) {
        xom::Budget::process().addDecoded(octets_);
    }
    ~Decoded() override { xom::Budget::process().removeDecoded(octets_); }

private:
    std::size_t octets_;
};

} // namespace

xom::ObjectPtr decodeArgument(ClassArc arc, Bytes octets) {
    std::string storage;
    const auto element = elementOf(objectField(OM_NO_MORE_TYPES, arc), octets, storage);
    if (!element)
        return nullptr;
    if (octets.size() < kMeasuredFrom) {
        Decoder decoder;
        decoder.limitAsked();
        return decoder.deferringParts(layoutOf(arc), *element);
    }
    const std::size_t before = xom::Budget::held();
    Decoder decoder(before);
    decoder.limitAsked();
    xom::ObjectPtr argument = decoder.deferringParts(layoutOf(arc), *element);
    const std::size_t taken = xom::Budget::grownSince(before);
    if (argument && taken >= kCountedFrom)
        argument->attachment() = std::make_unique<Decoded>(taken);
    return argument;
}

// Reading octets that were checked when they came: every element is whole, and most have short
// headers, which are read inline.
[[gnu::noinline]] Element takeChecked(Bytes& input) {
    return *takeDefinite(input);
}

[[gnu::always_inline]] inline Bytes takeCheckedContents(Bytes& input) {
    const std::uint8_t first = ber::octetAt(input, 0);
    const std::uint8_t length = ber::octetAt(input, 1);
    if ((first & ber::kLongTagNumber) == ber::kLongTagNumber || length >= ber::kMoreBit)
        return takeChecked(input).contents;
    const Bytes contents(input.data() + 2, length);
    input = Bytes(input.data() + 2 + length, input.size() - 2 - length);
    return contents;
}

// The last element, a value of any type, as anyValue gives it: never a string in the constructed
// form, whose part is not read so.
[[gnu::always_inline]] inline OM_descriptor valueOf(OM_type type, Bytes last) {
    const std::uint8_t first = ber::octetAt(last, 0);
    const std::uint8_t length = ber::octetAt(last, 1);
    if ((first & ber::kLongTagNumber) == ber::kLongTagNumber || length >= ber::kMoreBit)
        return anyValue(type, takeChecked(last));
    // A primitive value of a universal type may arrive in its own syntax.
    if ((first & (ber::kClassBits | ber::kConstructedBit)) == 0) {
        if (const auto native = primitive(type, first, last.substr(2)))
            return *native;
    }
    return xom::string(type, OM_S_ENCODING_STRING, last);
}

std::optional<OM_descriptor> readChoice(OM_private_object choice) {
    const Part* part = partOf(choice);
    const Field* field = part ? part->alternative() : nullptr;
    if (!field || field->syntax == OM_S_OBJECT || field->tagging == Tagging::Explicit)
        return {};
    if (field->syntax != kAnySyntax)
        return primitive(field->type, field->syntax, part->contents());
    return valueOf(field->type, part->encoding());
}

bool readModifications(OM_private_object list, OMP_modification_reader each, void* reader) {
    const Part* part = partOf(list);
    if (!part || &part->layout() != &kModifications)
        return false;
    const Field& modifyOperator = *kModification.fields.begin();
    // The octets were checked when they came: each modification is a sequence of an optional
    // operator, an identifier of one of its forms, and an optional value.
    for (Bytes rest = part->contents(); !rest.empty();) {
        Bytes fields = takeCheckedContents(rest);
        auto next = takeDefinite(fields);
        std::optional<OM_descriptor> given;
        if (matches(modifyOperator, next->tag)) {
            given = primitive(modifyOperator.type, modifyOperator.syntax, next->contents);
            next = takeDefinite(fields);
        }
        const Field* form = findField(kIdentifier, next->tag);
        const auto identifier = primitive(form->type, form->syntax, next->contents);
        std::optional<OM_descriptor> value;
        if (!fields.empty())
            value = valueOf(MP_ATTRIBUTE_VALUE, fields);
        if (!each(reader, given ? &*given : nullptr, &*identifier, value ? &*value : nullptr))
            break;
    }
    return true;
}

bool readAttributes(OM_private_object list, OMP_attribute_reader each, void* reader) {
    const Part* part = partOf(list);
    if (!part || &part->layout() != &kAttributes)
        return false;
    // The octets were checked when they came: each attribute is a sequence of an identifier of
    // one of its forms and a value.
    for (Bytes rest = part->contents(); !rest.empty();) {
        Bytes fields = takeCheckedContents(rest);
        const auto id = takeDefinite(fields);
        const Field* form = findField(kIdentifier, id->tag);
        const auto identifier = primitive(form->type, form->syntax, id->contents);
        const OM_descriptor value = valueOf(MP_ATTRIBUTE_VALUE, fields);
        if (!each(reader, &*identifier, &value))
            break;
    }
    return true;
}

bool readName(OM_private_object instance, OMP_rdn_reader each, void* reader) {
    const Part* part = partOf(instance);
    const Field* form = part && &part->layout() == &layoutOf(XMP_CLASS(MP_C_OBJECT_INSTANCE))
                            ? part->alternative()
                            : nullptr;
    if (!form || form->type != MP_DISTINGUISHED_NAME)
        return false;
    // The octets were checked when they came: each RDN is a set of sequences of an identifier
    // and a value. One without any is left to the objects, which say what it lacks.
    for (Bytes rdns = part->contents(); !rdns.empty();) {
        Bytes avas = takeCheckedContents(rdns);
        if (avas.empty())
            return false;
        Bytes parts = takeCheckedContents(avas);
        const OM_descriptor identifier = xom::string(
            MP_NAMING_ATTRIBUTE_ID, OM_S_OBJECT_IDENTIFIER_STRING, takeCheckedContents(parts));
        const OM_descriptor given = valueOf(MP_NAMING_ATTRIBUTE_VALUE, parts);
        if (!each(reader, &identifier, &given, avas.empty() ? OM_FALSE : OM_TRUE))
            break;
    }
    return true;
}

} // namespace xmp
