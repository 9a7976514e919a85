// Comparing, copying and freeing values and counted strings.
#include "ca/src/value.h"

#include <cstdlib>
#include <cstring>

std::partial_ordering quaro::compareValues(const OM_descriptor& a, const OM_descriptor& b) {
    const OM_syntax syntax = xom::syntaxOf(a);
    if (syntax != xom::syntaxOf(b))
        return std::partial_ordering::unordered;
    if (xom::isWord(syntax))
        return a.value.integer <=> b.value.integer;
    if (syntax == OM_S_NULL)
        return std::partial_ordering::equivalent;
    if (!xom::isString(syntax))
        return std::partial_ordering::unordered;
    // Length decides before content, so "b" (length 1) comes before "aa" (length 2). The octets
    // below are compared for equal lengths alone.
    if (a.value.string.length != b.value.string.length)
        return a.value.string.length <=> b.value.string.length;
    return xom::view(a.value.string) <=> xom::view(b.value.string);
}

// The descriptor borrows: a string keeps pointing at the caller's octets, which must outlive it.
// For a word syntax `value` must point to sizeof(OM_integer) readable bytes, even if the number
// itself is narrower. A syntax of no handled kind leaves the old value in place.
OM_descriptor* ca_putDesc(OM_descriptor* descriptor, OM_type type, OM_syntax syntax,
                          const void* value, OM_string_length length) {
    descriptor->type = type;
    descriptor->syntax = syntax;
    if (xom::isString(syntax))
        descriptor->value.string = {length, const_cast<void*>(value)};
    else if (xom::isWord(syntax))
        std::memcpy(&descriptor->value.integer, value, sizeof(OM_integer));
    else if (syntax == OM_S_OBJECT)
        descriptor->value.object = *static_cast<const OM_object*>(value);
    return descriptor;
}

// The destination's type is left to the caller. A syntax that is neither string nor word, an
// object's included, yields an emptied value and OM_SUCCESS, so no handle is shared between two
// owners.
OM_return_code ca_copy_xom_value(OM_descriptor* destination, const OM_descriptor* source) {
    if (!destination || !source)
        return OM_FUNCTION_DECLINED;
    // Copied before the destination is written, so both pointers may name the same descriptor.
    const OM_descriptor original = *source;
    destination->syntax = xom::syntaxOf(original);
    destination->value = {};
    if (xom::isString(destination->syntax))
        return ca_xom_strcpy(&destination->value.string, &original.value.string);
    if (xom::isWord(destination->syntax))
        destination->value.integer = original.value.integer;
    return OM_SUCCESS;
}

OM_boolean ca_cmp_xom_value(const OM_descriptor* a, const OM_descriptor* b) {
    // The syntax fields must match exactly, on top of what equalValues asks. Two objects are never
    // equal, since compareValues finds them unordered.
    return a && b && a->syntax == b->syntax && quaro::equalValues(*a, *b);
}

OM_return_code ca_free_copied_xom_value(OM_descriptor* descriptor) {
    if (!descriptor)
        return OM_SUCCESS;
    if (xom::isString(xom::syntaxOf(*descriptor))) {
        ca_xom_strfree(&descriptor->value.string);
    } else if (xom::syntaxOf(*descriptor) == OM_S_OBJECT) {
        // The handle is cleared only once the object is gone; after a failed delete the descriptor
        // still holds it.
        if (om_delete(descriptor->value.object) == OM_SUCCESS)
            descriptor->value.object = nullptr;
    }
    return OM_SUCCESS;
}

// What the destination held is overwritten, not freed, so its owner must free it first. An empty
// source allocates nothing and leaves a null pointer.
OM_return_code ca_xom_strcpy(OM_string* destination, const OM_string* source) {
    const OM_string original = *source;
    *destination = {};
    if (original.length == 0)
        return OM_SUCCESS;
    // The extra octet is for a terminator that the length does not count: "abc" takes 4 octets and
    // keeps length 3.
    auto* octets = static_cast<char*>(std::malloc(std::size_t{original.length} + 1));
    if (!octets)
        return OM_MEMORY_INSUFFICIENT;
    std::memcpy(octets, original.elements, original.length);
    octets[original.length] = '\0';
    *destination = {original.length, octets};
    return OM_SUCCESS;
}

OM_return_code ca_xom_strcpy0(OM_string* destination, const char* text) {
    const OM_string source = xom::asString(text ? text : "");
    return ca_xom_strcpy(destination, &source);
}

OM_string* ca_xom_strfree(OM_string* string) {
    quaro::freeOctets(*string);
    return string;
}

int ca_xom_strcmp(const OM_string* a, const OM_string* b) {
    if (a->length == 0)
        return static_cast<int>(b->length);
    if (b->length == 0)
        return -static_cast<int>(a->length);
    // Unlike in compareValues, octets decide before length here: "aa" comes before "b".
    return xom::view(*a).compare(xom::view(*b));
}

char* ca_xom_strstr(const OM_string* needle, const OM_string* haystack) {
    const std::size_t position = xom::view(*haystack).find(xom::view(*needle));
    // An empty needle is found at position 0, but is answered with null like a missing one.
    // Otherwise the result points into the haystack's own octets and lives no longer than they do.
    if (needle->length == 0 || position == std::string_view::npos)
        return nullptr;
    return static_cast<char*>(haystack->elements) + position;
}
