#include "platform/ber/definite.h"
#include "platform/xmp/codec.h"

#include <algorithm>

namespace xmp {

namespace {

using ber::Element;

// Room for the deepest objects, and for values within them.
constexpr int kMaxBerDepth = 2 * kMaxNesting;
constexpr std::uint8_t kMaxUnusedBits = 7;

// Lengths have been made definite before, wherever the element was sound. Searching for the end
// of one again at every level would take quadratic time.
std::optional<Element> takeDefinite(Bytes& input) {
    const char* const start = input.data();
    const auto header = ber::takeHeader(input);
    if (!header || header->length == ber::kIndefinite || header->tag.sameType(ber::universal(0)))
        return {};
    const Bytes contents = input.substr(0, header->length);
    input.remove_prefix(header->length);
    return Element{header->tag, contents, {start, input.data()}};
}

std::optional<Element> onlyDefinite(Bytes octets) {
    const auto element = takeDefinite(octets);
    return octets.empty() ? element : std::nullopt;
}

bool matches(const Field& field, ber::Tag tag);

const Field* findField(const Layout& layout, ber::Tag tag) {
    const auto found = std::find_if(layout.fields.begin(), layout.fields.end(),
                                    [&](const Field& field) { return matches(field, tag); });
    return found == layout.fields.end() ? nullptr : found;
}

bool matchesUntagged(const Field& field, ber::Tag tag) {
    if (field.syntax != OM_S_OBJECT)
        return field.syntax == kAnySyntax || tag == ber::universal(field.syntax);
    const Layout& layout = layoutOf(field.objectClass);
    if (layout.shape == Shape::Choice)
        return findField(layout, tag) != nullptr;
    return layout.shape != Shape::Local && tag == layout.tag();
}

bool matches(const Field& field, ber::Tag tag) {
    if (field.tagging == Tagging::None)
        return matchesUntagged(field, tag);
    const bool constructed = field.tagging == Tagging::Explicit || field.syntax == OM_S_OBJECT;
    return tag == ber::Tag{ber::TagClass::Context, constructed, field.tagNumber};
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

OM_descriptor anyValue(OM_type type, const Element& element) {
    if (element.tag == ber::universal(element.tag.number)) {
        if (const auto native = primitive(type, element.tag.number, element.contents))
            return *native;
    }
    return xom::string(type, OM_S_ENCODING_STRING, element.whole);
}

class Decoder {
public:
    // The element matches the field.
    bool field(const Field& field, const Element& element, xom::Object& owner, int depth) {
        if (field.tagging == Tagging::Explicit) {
            const auto inner = onlyDefinite(element.contents);
            return inner && matchesUntagged(field, inner->tag) &&
                   untagged(field, *inner, owner, depth);
        }
        return untagged(field, element, owner, depth);
    }

    xom::ObjectPtr object(const Layout& layout, const Element& element, int depth) {
        const Frame frame(frames_);
        if (depth > kMaxNesting || frames_ > kMaxFrames || ++objects_ > kMaxObjects)
            return nullptr;
        auto made = std::make_unique<xom::Object>(layout);
        bool sound = false;
        if (layout.shape == Shape::Choice)
            sound = field(*findField(layout, element.tag), element, *made, depth);
        else if (layout.shape == Shape::Sequence)
            sound = sequence(layout, element.contents, *made, depth);
        else
            sound = collection(layout, element.contents, *made, depth);
        return sound ? std::move(made) : nullptr;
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

    // The element, without the tag of an explicit field, matches the field.
    bool untagged(const Field& field, const Element& element, xom::Object& owner, int depth) {
        if (field.syntax == OM_S_OBJECT) {
            const Layout& layout = layoutOf(field.objectClass);
            auto subobject = object(layout, element, isList(layout) ? depth : depth + 1);
            if (!subobject)
                return false;
            owner.adopt(field.type, std::move(subobject));
            return true;
        }
        const auto value = field.syntax == kAnySyntax
                               ? anyValue(field.type, element)
                               : primitive(field.type, field.syntax, element.contents);
        if (value)
            owner.add(*value);
        return value.has_value();
    }

    bool sequence(const Layout& layout, Bytes contents, xom::Object& owner, int depth) {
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
    bool collection(const Layout& layout, Bytes contents, xom::Object& owner, int depth) {
        for (OM_type done = OM_NO_MORE_TYPES; const Field* current = fieldAfter(layout, done);
             done = current->type) {
            std::size_t count = 0;
            for (Bytes rest = contents; !rest.empty();) {
                const auto element = takeDefinite(rest);
                const Field* found = element ? findField(layout, element->tag) : nullptr;
                if (!found)
                    return false;
                if (found == current && ((++count > 1 && found->occurs != Occurs::Repeated) ||
                                         !field(*found, *element, owner, depth)))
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

    std::size_t objects_ = 0;
    int frames_ = 0;
};

std::optional<Element> elementOf(const Field& field, Bytes octets, std::string& storage) {
    const auto definite = ber::toDefinite(octets, storage, kMaxBerDepth);
    const auto element = definite ? onlyDefinite(*definite) : std::nullopt;
    return element && matches(field, element->tag) ? element : std::nullopt;
}

} // namespace

bool decodeValue(const Field& field, Bytes octets, xom::Object& owner) {
    std::string storage;
    const auto element = elementOf(field, octets, storage);
    return element && Decoder().field(field, *element, owner, 0);
}

xom::ObjectPtr decodeObject(ClassArc arc, Bytes octets) {
    std::string storage;
    const auto element = elementOf(objectField(OM_NO_MORE_TYPES, arc), octets, storage);
    return element ? Decoder().object(layoutOf(arc), *element, 0) : nullptr;
}

} // namespace xmp
