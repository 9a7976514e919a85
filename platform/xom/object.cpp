/*
 * Stores an object's values as one descriptor array sorted by type, with equal types in the order
 * of their positions, and owns every string and subobject in it. Copying runs from copyOf or put
 * through own, which calls copyOf again for subobjects, and place then moves a finished copy to
 * its sorted position. Short strings share a buffer within the object, others get blocks of their
 * own, and release tells them apart by address. Deferred values are decoded on the first read.
 */
#include "platform/xom/object.h"

#include "platform/xom/package.h"
#include "platform/xom/recycling.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace xom {

namespace {

bool byType(const OM_descriptor& left, const OM_descriptor& right) {
    return left.type < right.type;
}

// Texts that an object has no room for, up to these sizes, are in recycled blocks: a reply holds
// some, such as encoded values, and ends soon.
constexpr std::size_t kShortText = 64;
constexpr std::size_t kLongText = 256;

// The size alone picks the source: 64 octets take a short block, 65 a long one, 257 an array from
// the heap.
char* takeText(std::size_t size) {
    if (size <= kShortText)
        return static_cast<char*>(recycling::take<kShortText>());
    if (size <= kLongText)
        return static_cast<char*>(recycling::take<kLongText>());
    return std::make_unique_for_overwrite<char[]>(size).release();
}

// The size must be the one given to takeText, or the block goes back to the wrong place. The
// length in a string's descriptor serves for this, so it must not change while the string is
// owned.
void giveText(char* text, std::size_t size) {
    if (size <= kShortText)
        recycling::give<kShortText>(text);
    else if (size <= kLongText)
        recycling::give<kLongText>(text);
    else
        std::default_delete<char[]>()(text);
}

} // namespace

// The class stays null when the list names none, names an unknown one or gives it in another
// syntax. The values returned are a view into the caller's list, without the class and the end
// mark.
Contents contentsOfPublic(const OM_descriptor* object) {
    if (!object)
        return {};
    const Class* objectClass = nullptr;
    if (object->type == OM_CLASS) {
        if (syntaxOf(*object) == OM_S_OBJECT_IDENTIFIER_STRING)
            objectClass = findClass(view(object->value.string));
        ++object;
    }
    const OM_descriptor* end = object;
    while (end->type != OM_NO_MORE_TYPES)
        ++end;
    return {objectClass, {object, end}};
}

std::span<const OM_descriptor> valuesOf(const OM_descriptor* object, OM_type type) {
    if (!object || !isPrivate(object))
        return {};
    return static_cast<const Object*>(object)->values(type);
}

void KnownClass::lookUp() {
    class_ = findClass(id_);
    if (!class_)
        throw Refusal{OM_NO_SUCH_CLASS};
}

Object::~Object() {
    // Most objects keep all their strings within them, and own only their subobjects. Deferred
    // values that were never read are not decoded to be freed.
    const Descriptors owned(values_, size_);
    if (hasHeapText_) {
        for (const OM_descriptor& value : owned)
            release(value);
    } else {
        for (const OM_descriptor& value : owned)
            if (value.syntax == OM_S_OBJECT)
                std::default_delete<Object>()(&from(value.value.object));
    }
    // The array goes last, since the loops above still read the descriptors in it.
    if (heapValues_)
        freeHeapValues();
}

void Object::defer(std::unique_ptr<Deferred> deferred) {
    attachment_ = std::move(deferred);
    pending_ = encoded_ = true;
}

// Both flags are cleared before the filling, so that reading values meanwhile does not start
// another decode. If it throws, the values made so far are released and the flags set again, which
// leaves the object deferred for a later attempt.
void Object::decode() const {
    auto& self = const_cast<Object&>(*this);
    self.pending_ = self.encoded_ = false;
    try {
        static_cast<const Deferred&>(*attachment_).fill(self);
    } catch (...) {
        for (const OM_descriptor& owned : Descriptors(values_, size_))
            self.release(owned);
        self.size_ = 0;
        self.pending_ = self.encoded_ = true;
        throw;
    }
    // The values still match what was deferred, so it remains usable until forget drops it.
    self.encoded_ = true;
}

void Object::forget() {
    // Values not yet read exist only in the attachment, so they are decoded before it is dropped.
    // If that throws, the attachment stays.
    if (pending_)
        decode();
    encoded_ = false;
    attachment_.reset();
}

ObjectPtr Object::copyOf(const OM_descriptor* source, int depth) {
    if (!source)
        throw Refusal{OM_NO_SUCH_OBJECT};
    // This also ends the recursion for a public list that contains itself.
    if (depth > kMaxDepth)
        throw Refusal{OM_WRONG_VALUE_MAKEUP};
    const Contents contents = contentsOf(source);
    if (!contents.objectClass)
        throw Refusal{OM_NO_SUCH_CLASS};
    auto copy = std::make_unique<Object>(*contents.objectClass);
    copy->reserve(contents.values.size());
    for (const OM_descriptor& original : contents.values)
        copy->add(original, depth);
    return copy;
}

// Both ways give the same run: for types 3, 5, 5, 9 and attribute 5, the values at 1 and 2. The
// result points into the array and is stale once values are added or removed.
Descriptors Object::values(OM_type attribute) const {
    if (pending_)
        decode();
    // Most objects have a few values, which a scan finds sooner than a search.
    constexpr std::uint32_t kMaxScanned = 8;
    const OM_descriptor* const end = values_ + size_;
    if (size_ > kMaxScanned) {
        const OM_descriptor* const start = values_;
        const OM_descriptor key{attribute, OM_S_NO_MORE_SYNTAXES, {}};
        const auto [first, last] = std::equal_range(start, end, key, byType);
        return {first, last};
    }
    const OM_descriptor* first = values_;
    while (first != end && first->type < attribute)
        ++first;
    const OM_descriptor* last = first;
    while (last != end && last->type == attribute)
        ++last;
    return {first, last};
}

void Object::remove(OM_type attribute, std::size_t first, std::size_t limit) {
    change();
    const Descriptors present = values(attribute);
    // A limit past the end means up to the last value: with three values, first 1 and limit
    // OM_ALL_VALUES, the limit becomes 3 and two are removed.
    limit = std::min(limit, present.size());
    if (first >= limit)
        return;
    OM_descriptor* const start = values_ + (present.data() - values_);
    std::for_each(start + first, start + limit, [&](const auto& owned) { release(owned); });
    std::copy(start + limit, values_ + size_, start + first);
    size_ -= limit - first;
}

void Object::put(Descriptors source, OM_modification modification) {
    change();
    // The copies wait behind the last value until all are made. The source may be these very
    // values or lie within them.
    const bool fromSelf = source.data() == values_;
    // This may move the array, so a source that was these values is fetched again below.
    reserve(size_ + source.size());
    if (fromSelf)
        source = values();
    OM_descriptor* const copies = values_ + size_;
    std::size_t count = 0;
    try {
        for (; count < source.size(); ++count)
            copies[count] = own(source[count], 0);
    } catch (...) {
        std::for_each_n(copies, count, [&](const auto& owned) { release(owned); });
        throw;
    }

    if (modification == OM_REPLACE_ALL) {
        const Descriptors replacing(copies, count);
        // Releasing within the predicate works because remove_if applies it exactly once to each
        // value. The copies already exist, so a source among the old values has been read by now.
        const auto isReplaced = [&](const OM_descriptor& old) {
            const bool replaced = Contents{class_, replacing}.find(old.type) != nullptr;
            if (replaced)
                release(old);
            return replaced;
        };
        OM_descriptor* const keptEnd = std::remove_if(values_, copies, isReplaced);
        // Closes the gap, so that the first copy again lies at values_[size_], where the loop
        // below expects it.
        std::memmove(keptEnd, copies, count * sizeof *copies);
        size_ = static_cast<std::uint32_t>(keptEnd - values_);
    } else if (modification == OM_INSERT_AT_BEGINNING) {
        // Each copy will be placed before its equals, so the last one placed ends up first. A, B
        // is turned to B, A and comes out as A, B.
        std::reverse(copies, copies + count);
    }
    // Since place raises size_ by one, values_[size_] is the next waiting copy each time.
    while (count-- > 0)
        place(values_[size_], modification != OM_INSERT_AT_BEGINNING);
}

void Object::reserve(std::size_t count) {
    if (count <= capacity_)
        return;
    std::size_t capacity = std::max<std::size_t>(count, std::size_t{2} * capacity_);
    OM_descriptor* larger = nullptr;
    if (capacity <= kRecycledValues) {
        capacity = kRecycledValues;
        larger = static_cast<OM_descriptor*>(recycling::take<kRecycledSize>());
    } else {
        larger = std::allocator<OM_descriptor>().allocate(capacity);
    }
    std::copy_n(values_, size_, larger);
    // Has to precede the change of capacity_, by which freeHeapValues tells a recycled block from
    // an allocated one. Larger arrays always exceed kRecycledValues, so the two cannot be
    // confused.
    if (heapValues_)
        freeHeapValues();
    heapValues_ = values_ = larger;
    capacity_ = static_cast<std::uint32_t>(capacity);
}

void Object::freeHeapValues() {
    if (capacity_ == kRecycledValues)
        recycling::give<kRecycledSize>(heapValues_);
    else
        std::allocator<OM_descriptor>().deallocate(heapValues_, capacity_);
    heapValues_ = nullptr;
}

// A copy of the value that is this object's to release.
OM_descriptor Object::own(const OM_descriptor& source, int depth) {
    OM_descriptor copy{source.type, syntaxOf(source), {}};
    if (copy.syntax == OM_S_OBJECT) {
        ObjectPtr subobject = copyOf(source.value.object, depth + 1);
        subobject->isSubobject_ = true;
        copy.value.object = subobject.release();
    } else if (isWord(copy.syntax)) {
        // The word members of the union are all 32 bits wide, so this carries booleans and
        // enumerations too.
        copy.value.integer = source.value.integer;
    } else if (isString(copy.syntax)) {
        if (source.value.string.length != 0 && !source.value.string.elements)
            throw Refusal{OM_POINTER_INVALID};
        copy.value.string = keep(view(source.value.string));
    } else if (copy.syntax != OM_S_NULL && copy.syntax != OM_S_NO_MORE_SYNTAXES) {
        throw Refusal{OM_NO_SUCH_SYNTAX};
    }
    return copy;
}

// There must be room for it.
void Object::place(OM_descriptor owned, bool atEnd) {
    // Shifts larger types up by one. Placing a 5 among 3, 5, 9 puts it at index 2 with atEnd,
    // behind its equal, and at index 1 without.
    OM_descriptor* slot = values_ + size_++;
    for (; slot != values_ && (atEnd ? byType(owned, slot[-1]) : !byType(slot[-1], owned)); --slot)
        *slot = slot[-1];
    *slot = owned;
}

bool Object::isLocal(const OM_string& text) const {
    // std::less_equal orders unrelated pointers too, which the built-in operator does not promise.
    // The end is included because an empty text kept when the buffer is full points there, and
    // must not be given back as a block.
    const std::less_equal<const void*> notAfter;
    return notAfter(localText_, text.elements) && notAfter(text.elements, localText_ + kLocalText);
}

OM_string Object::keep(std::string_view text) {
    char* copy = localText_ + textUsed_;
    // Room is only ever used up: release does not lower textUsed_, so later strings never
    // overwrite earlier ones.
    if (text.size() <= kLocalText - textUsed_)
        textUsed_ += text.size();
    else {
        copy = takeText(text.size());
        hasHeapText_ = true;
    }
    std::copy(text.begin(), text.end(), copy);
    return asString({copy, text.size()});
}

// The descriptor itself stays in the array, so the caller must drop or overwrite it, or it would
// be released twice.
void Object::release(const OM_descriptor& owned) {
    if (owned.syntax == OM_S_OBJECT)
        std::default_delete<Object>()(&from(owned.value.object));
    else if (isString(owned.syntax) && !isLocal(owned.value.string))
        giveText(static_cast<char*>(owned.value.string.elements), owned.value.string.length);
}

} // namespace xom
