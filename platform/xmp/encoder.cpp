/*
 * Turns XOM descriptors and objects into BER, guided by layouts that give each field its syntax,
 * tagging and occurrence. The functions at the end put a short-lived Encoder around the caller's
 * writer; field handles one value, object checks the class and hands over to components or
 * alternative, and these return to field for nested values. The whole recursion shares one writer,
 * and an enclosing tag goes on after its contents, by wrapping what was written since a mark. A
 * false result passes up to the caller, and the writer may then hold partial output.
 */
#include "platform/ber/reader.h"
#include "platform/xmp/codec.h"

namespace xmp {

namespace {

using xom::syntaxOf;

// A value that was never set.
bool isBlank(const OM_descriptor& value) {
    // Only an empty encoding string counts as blank; an empty string of another syntax is a real
    // value and is written with zero length.
    return syntaxOf(value) == OM_S_NO_MORE_SYNTAXES ||
           (syntaxOf(value) == OM_S_ENCODING_STRING && value.value.string.length == 0);
}

// Numbers are taken as INTEGER or ENUMERATED, whichever the field is.
bool suits(const Field& field, OM_syntax syntax) {
    const auto isNumber = [](OM_syntax s) { return s == OM_S_INTEGER || s == OM_S_ENUMERATION; };
    return syntax == field.syntax || (isNumber(syntax) && isNumber(field.syntax));
}

class Encoder {
public:
    explicit Encoder(ber::Writer& writer) : writer_(writer) {}

    bool field(const Field& field, const OM_descriptor& value, int depth) {
        // Taken before anything is written, so that an explicit tag wraps this value alone and not
        // its neighbours.
        const std::size_t mark = writer_.size();
        const ber::Tag tag = ber::context(field.tagNumber);
        const bool implicit = field.tagging == Tagging::Implicit;
        bool written = false;
        if (field.syntax == kAnySyntax) {
            written = any(value, depth);
        } else if (!suits(field, syntaxOf(value))) {
            // An object field also accepts a ready-made encoding; any other mismatch of syntax
            // fails.
            if (field.syntax != OM_S_OBJECT || syntaxOf(value) != OM_S_ENCODING_STRING)
                return false;
            written = encoded(value.value.string, implicit ? &tag : nullptr);
        } else if (field.syntax == OM_S_OBJECT) {
            const Layout& layout = layoutOf(field.objectClass);
            written = object(layout, implicit ? ber::constructed(tag) : layout.tag(),
                             xom::contentsOf(value.value.object), depth + 1);
        } else {
            // The tag follows the field, not the value: an OM_S_INTEGER value in an enumerated
            // field goes out as ENUMERATED.
            written = primitive(value, implicit ? tag : ber::universal(field.syntax));
        }
        if (field.tagging == Tagging::Explicit)
            writer_.wrap(ber::constructed(tag), mark);
        return written;
    }

    bool object(const Layout& layout, ber::Tag tag, const xom::Contents& contents, int depth) {
        const bool isChoice = layout.shape == Shape::Choice;
        // Classes are compared by address, so contents must point to the very Layout passed in.
        // The size test also guards the front() call below, which needs one value.
        if (contents.objectClass != &layout || layout.shape == Shape::Local ||
            depth > xom::kMaxDepth || (isChoice && contents.values.size() != 1))
            return false;
        return isChoice ? alternative(layout, contents.values.front(), depth)
                        : components(layout, tag, contents.values, depth);
    }

    bool any(const OM_descriptor& value, int depth) {
        // Tested first, since a value with no syntax would fail in primitive. Here it becomes a
        // NULL element; blank values of optional fields are dropped by attribute before they get
        // this far.
        if (isBlank(value)) {
            writer_.element(ber::kNull, {});
            return true;
        }
        if (syntaxOf(value) == OM_S_OBJECT) {
            const xom::Contents contents = xom::contentsOf(value.value.object);
            const Layout* layout =
                contents.objectClass ? findLayout(contents.objectClass->id) : nullptr;
            return layout && object(*layout, layout->tag(), contents, depth + 1);
        }
        return primitive(value, ber::universal(syntaxOf(value)));
    }

private:
    // Out of line, so that a choice, a third of the objects of a reply, takes a short path.
    [[gnu::noinline]] bool components(const Layout& layout, ber::Tag tag, xom::Descriptors values,
                                      int depth) {
        const std::size_t mark = writer_.size();
        std::size_t written = 0;
        // Fields run last to first, and attribute walks the values backwards too. Both directions
        // must change together, or repeated values would be ordered against their fields.
        for (const Field* each = layout.fields.end(); each != layout.fields.begin();) {
            --each;
            std::size_t count = 0;
            if (!attribute(*each, values, count, depth))
                return false;
            if (count == 0 ? each->occurs == Occurs::Once
                           : count > 1 && each->occurs != Occurs::Repeated)
                return false;
            written += count;
        }
        writer_.wrap(tag, mark);
        // Catches values whose type matches no field: with three values of which the fields took
        // two, 2 differs from 3 and the object is refused.
        return written == values.size();
    }

    // The one value of a choice, which no tag of its own wraps.
    bool alternative(const Layout& layout, const OM_descriptor& value, int depth) {
        for (const Field& each : layout.fields) {
            if (each.type == value.type)
                return (each.occurs == Occurs::Optional && isBlank(value)) ||
                       field(each, value, depth);
        }
        return false;
    }

    bool attribute(const Field& of, xom::Descriptors values, std::size_t& count, int depth) {
        for (auto value = values.rbegin(); value != values.rend(); ++value) {
            if (value->type != of.type)
                continue;
            // Counted even when left out below, so that a blank optional value still adds to the
            // total that components compares.
            ++count;
            const bool leftOut = of.occurs == Occurs::Optional && isBlank(*value);
            if (!leftOut && !field(of, *value, depth))
                return false;
        }
        return true;
    }

    // An object given as its encoding. An implicit tag takes the place of the encoding's own.
    [[gnu::noinline]] bool encoded(const OM_string& text, const ber::Tag* implicit) {
        if (text.length != 0 && !text.elements)
            return false;
        const Bytes octets = xom::view(text);
        const auto element = ber::onlyElement(octets);
        if (!element)
            return false;
        if (!implicit) {
            writer_.raw(octets);
        } else {
            ber::Tag tag = *implicit;
            // The form must stay that of the contents: 30 03 02 01 05 under implicit context tag 1
            // becomes A1 03 02 01 05, while a primitive element stays primitive.
            tag.constructed = element->tag.constructed;
            writer_.element(tag, element->contents);
        }
        return true;
    }

    [[gnu::always_inline]] bool primitive(const OM_descriptor& value, ber::Tag tag) {
        const OM_syntax syntax = syntaxOf(value);
        if (xom::isString(syntax))
            return string(syntax, value.value.string, tag);
        if (syntax == OM_S_BOOLEAN)
            writer_.boolean(value.value.boolean != OM_FALSE, tag);
        else if (xom::isWord(syntax))
            writer_.integer(value.value.integer, tag);
        else if (syntax == OM_S_NULL)
            writer_.element(tag, {});
        else
            return false;
        return true;
    }

    bool string(OM_syntax syntax, const OM_string& text, ber::Tag tag) {
        // BER contents of a BIT STRING start with a count of unused bits, so an empty one still
        // needs a zero octet: 03 01 00 under the universal tag. Other bit strings must already
        // carry that octet.
        constexpr Bytes kNoBits{"\0", 1};
        if (text.length != 0 && !text.elements)
            return false;
        const Bytes octets = xom::view(text);
        // The octets bring their own tag, so the one passed in is not used.
        if (syntax == OM_S_ENCODING_STRING) {
            writer_.raw(octets);
            return ber::onlyElement(octets).has_value();
        }
        writer_.element(tag, syntax == OM_S_BIT_STRING && octets.empty() ? kNoBits : octets);
        return true;
    }

    ber::Writer& writer_;
};

} // namespace

bool encodeValue(const Field& field, const OM_descriptor& value, ber::Writer& writer) {
    // The value of an attribute or of an AVA: of any type, with no tag of its field.
    if (field.syntax == kAnySyntax && field.tagging == Tagging::None)
        return Encoder(writer).any(value, 0);
    return Encoder(writer).field(field, value, 0);
}

bool encodeObject(ClassArc arc, const OM_descriptor* object, ber::Writer& writer) {
    // The type number is a mere filler, as field never looks at it.
    return encodeValue(objectField(OM_NO_MORE_TYPES, arc), xom::object(OM_NO_MORE_TYPES, object),
                       writer);
}

bool encodeObject(ClassArc arc, const xom::Contents& contents, ber::Writer& writer) {
    const Layout& layout = layoutOf(arc);
    // Depth starts at 1 because field, entered at 0, also reaches its outermost object at 1; both
    // routes thus allow equal nesting.
    return Encoder(writer).object(layout, layout.tag(), contents, 1);
}

} // namespace xmp
