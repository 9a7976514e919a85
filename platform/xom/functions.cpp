/*
 * Implements the calls that a workspace offers on objects: create, copy, delete, encode, decode,
 * and reading and changing values. Each checks its arguments first and answers with a return code.
 * Work that may throw runs inside attempt, which turns exceptions into codes, and a new private
 * object reaches the caller through handOver as the last step, so a failure before it leaves the
 * result untouched. Reading gives a public copy in one malloc block instead, which deleteObject
 * frees as a whole.
 */
#include "platform/xom/functions.h"

#include "platform/xom/boundary.h"
#include "platform/xom/package.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <vector>

namespace xom {

namespace {

constexpr std::string_view kBer = XOM_OCTETS(OM_BER);
constexpr OM_exclusions kKnownExclusions =
    OM_EXCLUDE_ALL_BUT_THESE_TYPES | OM_EXCLUDE_SUBOBJECTS | OM_EXCLUDE_DESCRIPTORS;

constexpr boundary::Codes<OM_return_code> kCodes{OM_MEMORY_INSUFFICIENT, OM_FUNCTION_DECLINED};

// A refusal carries its own code.
template <class Work>
OM_return_code attempt(Work work) {
    // Refusal is caught inside guarded, whose catch-all would otherwise turn it into
    // OM_FUNCTION_DECLINED and lose its code. Other exceptions pass through to guarded.
    return boundary::guarded(kCodes, [&]() -> OM_return_code {
        try {
            return work();
        } catch (const Refusal& refusal) {
            return refusal.code;
        }
    });
}

// From here on the caller owns the object, and gives it back through deleteObject.
OM_return_code handOver(ObjectPtr object, OM_private_object* result) {
    *result = object.release();
    return OM_SUCCESS;
}

OM_return_code copyObject(OM_private_object original, OM_workspace, OM_private_object* copy) {
    return attempt([&] { return handOver(Object::copyOf(original), copy); });
}

OM_return_code createObject(OM_object_identifier classId, OM_boolean initialise, OM_workspace,
                            OM_private_object* result) {
    const Class* objectClass = findClass(view(classId));
    if (!objectClass)
        return OM_NO_SUCH_CLASS;
    return attempt([&] {
        auto object = std::make_unique<Object>(*objectClass);
        // An encoding gets no initial values: its class is not one for the package to fill.
        if (initialise && objectClass != &kEncodingClass)
            installedPackage()->setInitialValues(*object);
        return handOver(std::move(object), result);
    });
}

// The two kinds are allocated differently. A public copy is one malloc block with its strings
// inside, so a single free is enough; a private object came out of a unique_ptr and is deleted as
// an Object. A subobject is declined and stays as it is.
OM_return_code deleteObject(OM_object subject) {
    if (!isPrivate(subject))
        std::free(subject);
    else if (Object::from(subject).isSubobject())
        return OM_FUNCTION_DECLINED;
    else
        std::default_delete<Object>()(&Object::from(subject));
    return OM_SUCCESS;
}

OM_return_code encodeObject(OM_private_object original, OM_object_identifier rules,
                            OM_private_object* result) {
    const Object& object = Object::from(original);
    if (view(rules) != kBer)
        return OM_NO_SUCH_RULES;
    // An encoding is not encoded again.
    if (&object.objectClass() == &kEncodingClass)
        return OM_FUNCTION_DECLINED;
    return attempt([&]() -> OM_return_code {
        const auto octets = installedPackage()->encode(object);
        if (!octets)
            return OM_WRONG_VALUE_MAKEUP;
        auto encoding = std::make_unique<Object>(kEncodingClass);
        // These three attributes are what decodeObject reads back: the class to make, the octets,
        // and the rules they follow.
        encoding->add(
            string(OM_OBJECT_CLASS, OM_S_OBJECT_IDENTIFIER_STRING, object.objectClass().id));
        encoding->add(string(OM_OBJECT_ENCODING, OM_S_ENCODING_STRING, *octets));
        encoding->add(string(OM_RULES, OM_S_OBJECT_IDENTIFIER_STRING, kBer));
        return handOver(std::move(encoding), result);
    });
}

// Empty when the attribute has no string.
std::string_view stringOf(const Contents& contents, OM_type type) {
    const OM_descriptor* value = contents.find(type);
    return value && isString(value->syntax) ? view(value->value.string) : std::string_view();
}

// The checks run from the outside in, each with its own code: whether it is an encoding at all,
// its rules, its class, and last the octets, for which a null from the package means
// OM_ENCODING_INVALID.
OM_return_code decodeObject(OM_private_object encoding, OM_private_object* result) {
    const Contents contents = contentsOf(encoding);
    if (contents.objectClass != &kEncodingClass)
        return OM_NOT_AN_ENCODING;
    if (stringOf(contents, OM_RULES) != kBer)
        return OM_NO_SUCH_RULES;
    const Package& package = *installedPackage();
    const Class* objectClass = package.findClass(stringOf(contents, OM_OBJECT_CLASS));
    if (!objectClass)
        return OM_NO_SUCH_CLASS;
    return attempt([&]() -> OM_return_code {
        auto object = package.decode(*objectClass, stringOf(contents, OM_OBJECT_ENCODING));
        return object ? handOver(std::move(object), result) : OM_ENCODING_INVALID;
    });
}

// Visits the values of `types`, or without a list the class and all values.
template <class Visitor>
void forEachSelected(const Object& object, OM_type_list types, Visitor visit) {
    const auto visitAll = [&](Descriptors values) {
        for (const OM_descriptor& value : values)
            visit(value);
    };
    // A list decides the order of the visits: a type named twice is visited twice, one without
    // values not at all, and the class only where OM_CLASS stands.
    if (!types) {
        visit(ofClass(object.value.string));
        return visitAll(object.values());
    }
    for (; *types != OM_NO_MORE_TYPES; ++types) {
        if (*types == OM_CLASS)
            visit(ofClass(object.value.string));
        else
            visitAll(object.values(*types));
    }
}

// One block: the descriptors, the ending one, and then their strings.
OM_public_object publicCopy(const Object& object, OM_type_list types, std::size_t count,
                            std::size_t textSize) {
    // `count` and `textSize` must come from a pass of forEachSelected over the same object and
    // list, or the writes below would pass the end of the block. A class of 7 octets and one
    // integer make count 2 and textSize 8: three descriptors, then 8 octets.
    const std::size_t listSize = (count + 1) * sizeof(OM_descriptor);
    auto* const copy = static_cast<OM_descriptor*>(std::malloc(listSize + textSize));
    if (!copy)
        return nullptr;
    OM_descriptor* next = copy;
    char* text = reinterpret_cast<char*>(copy) + listSize;
    // Only strings are moved into the block. A subobject's descriptor keeps its pointer into the
    // original, so it is good only as long as that object is.
    forEachSelected(object, types, [&](const OM_descriptor& value) {
        *next = value;
        if (isString(value.syntax)) {
            next->value.string.elements = text;
            // The added zero is for C callers and is not part of the string's length.
            text = std::copy_n(view(value.value.string).data(), value.value.string.length, text);
            *text++ = '\0';
        }
        ++next;
    });
    *next = kEnd;
    // Marks the block as ours, on its first descriptor. Values in handle.h takes the mark off and
    // sets it again before om_delete.
    copy->syntax |= OM_S_SERVICE_GENERATED;
    return copy;
}

OM_return_code getValues(OM_private_object original, OM_exclusions exclusions, OM_type_list types,
                         OM_boolean localStrings, OM_value_position initial,
                         OM_value_position limit, OM_public_object* copy,
                         OM_value_position* total) {
    const bool wantsCopy = (exclusions & OM_EXCLUDE_DESCRIPTORS) == 0;
    if ((exclusions & ~kKnownExclusions) != 0)
        return OM_NO_SUCH_EXCLUSION;
    // Only whole attributes are given, so any position but 0 is declined, as are local strings.
    if (localStrings || initial != 0 || limit != 0)
        return OM_FUNCTION_DECLINED;
    if (wantsCopy && !copy)
        return OM_POINTER_INVALID;
    // Without this exclusion the caller's list has no say, and everything is selected.
    if ((exclusions & OM_EXCLUDE_ALL_BUT_THESE_TYPES) == 0)
        types = nullptr;

    // The first pass only measures; publicCopy makes the second, into a block of that size.
    std::size_t count = 0;
    std::size_t textSize = 0;
    forEachSelected(Object::from(original), types, [&](const OM_descriptor& value) {
        ++count;
        textSize += isString(value.syntax) ? value.value.string.length + std::size_t{1} : 0;
    });
    // A caller who wants only the total may pass no `copy`; if it passes one, that is set to null.
    if (copy)
        *copy = wantsCopy ? publicCopy(Object::from(original), types, count, textSize) : nullptr;
    if (wantsCopy && !*copy)
        return OM_MEMORY_INSUFFICIENT;
    // The class counts as a value when it was selected, the ending descriptor does not.
    if (total)
        *total = static_cast<OM_value_position>(count);
    return OM_SUCCESS;
}

// The first descriptor holds the class identifier in a private object and in a public one that
// begins with OM_CLASS. Only an equal identifier counts, not that of a class above it; anything
// else is a plain no, with OM_SUCCESS.
OM_return_code testInstance(OM_object subject, OM_object_identifier classId, OM_boolean* instance) {
    const bool namesClass = subject->type == OM_PRIVATE_OBJECT || subject->type == OM_CLASS;
    *instance = namesClass && view(subject->value.string) == view(classId);
    return OM_SUCCESS;
}

bool isListed(OM_type type, OM_type_list types) {
    while (*types != type && *types != OM_NO_MORE_TYPES)
        ++types;
    return *types == type;
}

OM_return_code putValues(OM_private_object destination, OM_modification modification,
                         const OM_descriptor* source, OM_type_list types, OM_value_position initial,
                         OM_value_position limit) {
    if (modification != OM_INSERT_AT_BEGINNING && modification != OM_INSERT_AT_END &&
        modification != OM_REPLACE_ALL)
        return OM_NO_SUCH_MODIFICATION;
    if (initial != 0 || limit != 0)
        return OM_FUNCTION_DECLINED;
    return attempt([&] {
        Descriptors values = contentsOf(source).values;
        // Declared outside the branch because `values` refers to it until put is done. The filter
        // keeps the source's order, not that of `types`.
        std::vector<OM_descriptor> listed;
        if (types) {
            std::copy_if(values.begin(), values.end(), std::back_inserter(listed),
                         [&](const OM_descriptor& value) { return isListed(value.type, types); });
            values = listed;
        }
        Object::from(destination).put(values, modification);
        return OM_SUCCESS;
    });
}

// Unlike getValues and putValues it takes positions, and hands them to Object::remove as they
// came.
OM_return_code removeValues(OM_private_object subject, OM_type type, OM_value_position initial,
                            OM_value_position limit) {
    Object::from(subject).remove(type, initial, limit);
    return OM_SUCCESS;
}

} // namespace

// Designated initializers must keep the order in which OM_functions declares its members, and one
// left out would be null. The extern declaration in functions.h is what makes this constant
// visible to other files.
const OM_functions kFunctions = {
    .copy = copyObject,
    .create = createObject,
    .decode = decodeObject,
    .delete_ = deleteObject,
    .encode = encodeObject,
    .get = getValues,
    .instance = testInstance,
    .put = putValues,
    .remove = removeValues,
};

} // namespace xom
