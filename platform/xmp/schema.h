// The ASN.1 type behind each OM class, in the form that the encoder and the decoder walk.
#pragma once

#include "platform/ber/tag.h"
#include "platform/xom/object.h"

#include <algorithm>
#include <array>
#include <initializer_list>

// A class by the last arc of its identifier: XMP_CLASS(MP_C_AVA).
#define XMP_CLASS(name) xmp::lastArc({OMP_O_##name, sizeof(OMP_O_##name) - 1})

namespace xmp {

using ber::Bytes;

// The last arcs of all classes take two octets, and differ between the packages too.
enum class ClassArc : std::uint16_t { None };

constexpr ClassArc lastArc(Bytes id) {
    return static_cast<ClassArc>((id[id.size() - 2] & ber::kSevenBits) << 7 |
                                 (id.back() & ber::kSevenBits));
}

// The syntax of a field that takes a value of any type.
inline constexpr OM_syntax kAnySyntax = OM_S_ENCODING_STRING;

enum class Tagging : std::uint8_t { None, Implicit, Explicit };
enum class Occurs : std::uint8_t { Once, Optional, Repeated };

// A component or an alternative, and the attribute that holds it.
struct Field {
    OM_type type;
    OM_syntax syntax;
    ClassArc objectClass = ClassArc::None; // For OM_S_OBJECT.
    Tagging tagging = Tagging::None;
    std::uint8_t tagNumber = 0;
    Occurs occurs = Occurs::Once;
    // Of an ENUMERATED: how many values it names, from 0 on; any other is not of the type. 0 for
    // one whose values the stack does not judge.
    std::uint8_t enumerations = 0;

    constexpr Field implicit(std::uint8_t number) const {
        Field field = *this;
        field.tagging = Tagging::Implicit;
        field.tagNumber = number;
        return field;
    }
    constexpr Field tagged(std::uint8_t number) const {
        Field field = *this;
        field.tagging = Tagging::Explicit;
        field.tagNumber = number;
        return field;
    }
    constexpr Field optional() const {
        Field field = *this;
        field.occurs = Occurs::Optional;
        return field;
    }
    constexpr Field repeated() const {
        Field field = *this;
        field.occurs = Occurs::Repeated;
        return field;
    }
    constexpr Field withValues(std::uint8_t count) const {
        Field field = *this;
        field.enumerations = count;
        return field;
    }

    // Whether a value of the field's syntax is one of its type.
    constexpr bool admits(const OM_descriptor& value) const {
        return enumerations == 0 || static_cast<OM_uint32>(value.value.enumeration) < enumerations;
    }
};

constexpr Field objectField(OM_type type, ClassArc objectClass) {
    return {type, OM_S_OBJECT, objectClass};
}

enum class Shape : std::uint8_t {
    Local, // It never crosses the wire as such.
    Choice,
    Sequence,
    SequenceOf, // Of any of the fields, in any order.
    Set,        // Likewise; no field of it is required.
};

class Fields {
public:
    constexpr Fields(std::initializer_list<Field> fields) : size_(fields.size()) {
        std::copy(fields.begin(), fields.end(), fields_.begin());
    }

    const Field* begin() const { return fields_.data(); }
    const Field* end() const { return begin() + size_; }

private:
    static constexpr std::size_t kCapacity = 9;

    std::size_t size_;
    std::array<Field, kCapacity> fields_{};
};

struct Layout : xom::Class {
    Shape shape;
    Fields fields;

    constexpr ber::Tag tag() const { return shape == Shape::Set ? ber::kSet : ber::kSequence; }
};

const Layout& layoutOf(ClassArc arc);

// Null for an identifier of neither XMP package.
const Layout* findLayout(Bytes id);

// Null for a type of neither XMP package.
const char* typeName(OM_type type);

inline bool isOfClass(const xom::Contents& contents, ClassArc arc) {
    return contents.objectClass == &layoutOf(arc);
}

} // namespace xmp
