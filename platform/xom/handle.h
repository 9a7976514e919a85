// OM objects for C++ callers: handles that own them, and descriptors made in one expression.
#pragma once

#include "xom.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

// A class identifier as a value, without need of the exported variable: XOM_ID(MP_C_AVA).
#define XOM_ID(name) (OM_object_identifier OM_STRING(OMP_O_##name))

namespace xom {

struct Deleter {
    void operator()(OM_object object) const { om_delete(object); }
};

// Owns a private object or a copy from om_get.
using Handle = std::unique_ptr<OM_descriptor, Deleter>;

// Lets a C function fill a handle, which has the object once the full expression has ended:
//   om_copy(original, workspace, xom::Out(handle));
class Out {
public:
    explicit Out(Handle& handle) : handle_(handle) {}
    Out(const Out&) = delete;
    Out& operator=(const Out&) = delete;
    ~Out() { handle_.reset(object_); }
    operator OM_object*() { return &object_; }

private:
    Handle& handle_;
    OM_object object_ = nullptr;
};

inline constexpr OM_descriptor kEnd = OM_NULL_DESCRIPTOR;

constexpr OM_syntax syntaxOf(const OM_descriptor& value) {
    return value.syntax & OM_S_SYNTAX;
}

// Whether values of the syntax lie in `value.integer`.
constexpr bool isWord(OM_syntax syntax) {
    return syntax == OM_S_BOOLEAN || syntax == OM_S_INTEGER || syntax == OM_S_ENUMERATION;
}

// Whether values of the syntax lie in `value.string`.
constexpr bool isString(OM_syntax syntax) {
    return (syntax >= OM_S_BIT_STRING && syntax <= OM_S_ENCODING_STRING && syntax != OM_S_NULL) ||
           (syntax >= OM_S_NUMERIC_STRING && syntax <= OM_S_GENERAL_STRING);
}

inline bool isPrivate(const OM_descriptor* object) {
    return object->type == OM_PRIVATE_OBJECT && (object->syntax & OM_S_PRIVATE) != 0;
}

inline std::string_view view(const OM_string& string) {
    return {static_cast<const char*>(string.elements), string.length};
}

// Like the descriptors below, it only refers to what it is given.
inline OM_string asString(std::string_view octets) {
    return {static_cast<OM_string_length>(octets.size()), const_cast<char*>(octets.data())};
}

inline OM_descriptor string(OM_type type, OM_syntax syntax, std::string_view octets) {
    return {type, syntax, {asString(octets)}};
}

inline OM_descriptor word(OM_type type, OM_syntax syntax, OM_integer number) {
    OM_descriptor descriptor{type, syntax, {}};
    descriptor.value.integer = number;
    return descriptor;
}

inline OM_descriptor integer(OM_type type, OM_integer number) {
    return word(type, OM_S_INTEGER, number);
}

inline OM_descriptor enumeration(OM_type type, OM_enumeration number) {
    return word(type, OM_S_ENUMERATION, number);
}

inline OM_descriptor object(OM_type type, const OM_descriptor* subobject) {
    OM_descriptor descriptor{type, OM_S_OBJECT, {}};
    descriptor.value.object = const_cast<OM_object>(subobject);
    return descriptor;
}

// The first descriptor of a public object.
inline OM_descriptor ofClass(OM_object_identifier classId) {
    return {OM_CLASS, OM_S_OBJECT_IDENTIFIER_STRING, {classId}};
}

// The same value under another type, without the flags of its syntax word.
inline OM_descriptor retyped(OM_type type, const OM_descriptor& value) {
    return {type, syntaxOf(value), value.value};
}

// Copies the value to the end of its attribute.
inline OM_return_code append(OM_private_object destination, const OM_descriptor& value) {
    const OM_descriptor list[] = {value, kEnd};
    return om_put(destination, OM_INSERT_AT_END, list, nullptr, 0, 0);
}

// A new object with copies of the values. On failure `result` stays as it was.
inline OM_return_code create(OM_workspace workspace, OM_object_identifier classId,
                             std::initializer_list<OM_descriptor> values, Handle& result) {
    Handle made;
    OM_return_code code = om_create(classId, OM_FALSE, workspace, Out(made));
    for (const auto* value = values.begin(); code == OM_SUCCESS && value != values.end(); ++value)
        code = append(made.get(), *value);
    if (code == OM_SUCCESS)
        result = std::move(made);
    return code;
}

// The values of one attribute of a private object, where the object keeps them, in type order;
// empty for a null or a public object. Valid until the object changes.
std::span<const OM_descriptor> valuesOf(const OM_descriptor* object, OM_type type);

// The values of a private object's attributes, as a range of descriptors that carry no flags. It
// is empty when they cannot be read. The descriptors, their strings and subobjects belong to the
// object that was read, and stay valid until it changes; only the form with the class is a copy,
// made by om_get.
class Values {
public:
    Values() = default;
    Values(Values&& other) noexcept { *this = std::move(other); }
    Values& operator=(Values&& other) noexcept;

    // The class, then all attributes.
    explicit Values(OM_private_object source) { copy(source, OM_EXCLUDE_SUBOBJECTS, nullptr); }

    Values(OM_private_object source, OM_type type) {
        if (guard(source) && type != OM_CLASS) {
            const std::span<const OM_descriptor> values = valuesOf(source, type);
            first_ = values.data();
            size_ = values.size();
        } else if (code_ == OM_SUCCESS) {
            const OM_type types[] = {type, OM_NO_MORE_TYPES};
            copy(source, kTheseTypes, types);
        }
    }

    Values(OM_private_object source, OM_type_list types) {
        if (guard(source))
            gather(source, types);
    }

    OM_return_code code() const { return code_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size() == 0; }
    const OM_descriptor* begin() const { return first_; }
    const OM_descriptor* end() const { return begin() + size(); }
    const OM_descriptor& operator[](std::size_t position) const { return begin()[position]; }

    // The first value when it is an object, else null.
    OM_private_object object() const {
        return !empty() && begin()->syntax == OM_S_OBJECT ? begin()->value.object : nullptr;
    }

private:
    static constexpr OM_exclusions kTheseTypes =
        OM_EXCLUDE_ALL_BUT_THESE_TYPES | OM_EXCLUDE_SUBOBJECTS;
    static constexpr std::size_t kLocal = 4;

    struct FlaggingDeleter {
        void operator()(OM_object copy) const {
            copy->syntax = OM_S_SERVICE_GENERATED;
            om_delete(copy);
        }
    };

    // What om_get would refuse.
    bool guard(OM_private_object source) {
        if (!source)
            code_ = OM_NO_SUCH_OBJECT;
        else if (!isPrivate(source))
            code_ = OM_NOT_PRIVATE;
        return code_ == OM_SUCCESS;
    }

    // The values of several attributes lie apart, so their descriptors are put side by side.
    void gather(OM_private_object source, OM_type_list types) {
        std::size_t total = 0;
        for (OM_type_list type = types; *type != OM_NO_MORE_TYPES; ++type) {
            if (*type == OM_CLASS)
                return copy(source, kTheseTypes, types);
            total += valuesOf(source, *type).size();
        }
        OM_descriptor* next = local_;
        if (total > kLocal) {
            gathered_ = std::make_unique<OM_descriptor[]>(total);
            next = gathered_.get();
        }
        first_ = next;
        size_ = total;
        for (; *types != OM_NO_MORE_TYPES; ++types) {
            for (const OM_descriptor& value : valuesOf(source, *types))
                *next++ = value;
        }
    }

    void copy(OM_private_object source, OM_exclusions exclusions, OM_type_list types) {
        OM_public_object copy = nullptr;
        OM_value_position size = 0;
        code_ = om_get(source, exclusions, types, OM_FALSE, 0, 0, &copy, &size);
        if (code_ == OM_SUCCESS) {
            copy->syntax &= OM_S_SYNTAX;
            copy_.reset(copy);
            first_ = copy;
            size_ = size;
        }
    }

    const OM_descriptor* first_ = nullptr;
    std::size_t size_ = 0;
    OM_return_code code_ = OM_SUCCESS;
    std::unique_ptr<OM_descriptor, FlaggingDeleter> copy_;
    std::unique_ptr<OM_descriptor[]> gathered_;
    OM_descriptor local_[kLocal];
};

inline Values& Values::operator=(Values&& other) noexcept {
    code_ = other.code_;
    size_ = std::exchange(other.size_, 0);
    copy_ = std::move(other.copy_);
    gathered_ = std::move(other.gathered_);
    first_ = std::exchange(other.first_, nullptr);
    if (first_ == other.local_) {
        std::copy_n(other.local_, size_, local_);
        first_ = local_;
    }
    return *this;
}

// The attribute's first value when it is an object, else null; `parent` may be null too.
inline OM_private_object subobject(OM_private_object parent, OM_type type) {
    const std::span<const OM_descriptor> values =
        type != OM_CLASS ? valuesOf(parent, type) : std::span<const OM_descriptor>();
    return !values.empty() && values[0].syntax == OM_S_OBJECT ? values[0].value.object : nullptr;
}

// How many values the attribute has; 0 when the object cannot be read.
inline OM_value_position count(OM_private_object source, OM_type type) {
    if (source && isPrivate(source) && type != OM_CLASS)
        return static_cast<OM_value_position>(valuesOf(source, type).size());
    const OM_type types[] = {type, OM_NO_MORE_TYPES};
    OM_value_position total = 0;
    om_get(source, OM_EXCLUDE_ALL_BUT_THESE_TYPES | OM_EXCLUDE_DESCRIPTORS, types, OM_FALSE, 0, 0,
           nullptr, &total);
    return total;
}

inline bool isInstance(OM_object subject, OM_object_identifier classId) {
    OM_boolean instance = OM_FALSE;
    return om_instance(subject, classId, &instance) == OM_SUCCESS && instance != OM_FALSE;
}

} // namespace xom
