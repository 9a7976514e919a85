// A private object, as libxom and libxmp see it.
#pragma once

#include "platform/xom/handle.h"

#include <new>
#include <span>

// An identifier as a string_view, zero octets included.
#define XOM_OCTETS(name) std::string_view(OMP_O_##name, sizeof(OMP_O_##name) - 1)

namespace xom {

struct Class {
    std::string_view id;
    const char* name;
};

// State that a service keeps with an object. It ends with the object and is not copied.
class Attachment {
public:
    virtual ~Attachment() = default;
};

using Descriptors = std::span<const OM_descriptor>;

// The limit of every walk through subobjects; a public object may even contain itself.
inline constexpr int kMaxDepth = 2048;

// Thrown when a value cannot be copied.
struct Refusal {
    OM_return_code code;
};

class Object;
using ObjectPtr = std::unique_ptr<Object>;

// The values of an object that a service decodes only when they are first read. Until its object
// changes, it also keeps the octets that they come from, which the service may read in place.
class Deferred : public Attachment {
public:
    // `maker` tells the service its own kind of Deferred.
    explicit Deferred(const void* maker) : maker(maker) {}

    // Adds the values to `object`, which has none. Throws Refusal or bad_alloc.
    virtual void fill(Object& object) const = 0;
    virtual std::string_view encoding() const = 0;

    const void* const maker;
};

// The base is the descriptor that callers hold. The values are descriptors too, ordered by type,
// whose strings and subobjects the object owns. Most objects are one allocation.
class Object final : public OM_descriptor {
public:
    explicit Object(const Class& objectClass)
        : OM_descriptor(
              string(OM_PRIVATE_OBJECT,
                     OM_S_OBJECT_IDENTIFIER_STRING | OM_S_PRIVATE | OM_S_SERVICE_GENERATED,
                     objectClass.id)),
          class_(&objectClass) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    // A message is dozens of objects that end together, so their storage is recycled.
    static void* operator new(std::size_t size);
    static void operator delete(void* storage);

    static Object& from(OM_private_object handle) { return *static_cast<Object*>(handle); }

    // A deep copy of a private object, or of a public one that names its class. Throws Refusal.
    static ObjectPtr copyOf(const OM_descriptor* source, int depth = 0);

    const Class& objectClass() const { return *class_; }
    bool isSubobject() const { return isSubobject_; }
    std::unique_ptr<Attachment>& attachment() { return attachment_; }

    // An object that has no values yet takes them from `deferred` when they are first read.
    void defer(std::unique_ptr<Deferred> deferred);

    // The octets that the values were decoded from, while the object is unchanged; else null.
    const Deferred* deferred() const {
        return encoded_ ? static_cast<const Deferred*>(attachment_.get()) : nullptr;
    }

    // These decode deferred values, and may then throw as Deferred::fill does.
    Descriptors values() const {
        if (pending_) [[unlikely]]
            decode();
        return {values_, size_};
    }
    Descriptors values(OM_type attribute) const;

    // These add at the end of the attribute. `add` copies deeply, and throws Refusal. They build
    // an object, and are never given one whose values are deferred: changes to an object that
    // came so go through `put` and `remove`, as those of om_put and om_remove do. A message is
    // built of dozens of them, so the usual case, a value after all others, is inline.
    void add(const OM_descriptor& source, int depth = 0) {
        reserveOneMore();
        append(own(source, depth));
    }
    void adopt(OM_type attribute, ObjectPtr subobject) {
        reserveOneMore();
        subobject->isSubobject_ = true;
        append(object(attribute, subobject.release()));
    }

    // Room for `count` values in all, so that adding up to them allocates nothing.
    void reserve(std::size_t count);

    // The values from `first` up to `limit`, as far as there are any.
    void remove(OM_type attribute, std::size_t first = 0, std::size_t limit = OM_ALL_VALUES);

    // Copies all the values, or throws and changes nothing.
    void put(Descriptors source, OM_modification modification);

private:
    static constexpr std::size_t kLocalValues = 3;
    static constexpr std::size_t kLocalText = 35;
    static constexpr std::size_t kRecycledValues = 8;
    static constexpr std::size_t kRecycledSize = kRecycledValues * sizeof(OM_descriptor);

    void freeHeapValues();

    void decode() const;
    // Before a change: the values are decoded, and their octets no longer stand for them.
    void change() {
        if (encoded_) [[unlikely]]
            forget();
    }
    void forget();
    OM_descriptor own(const OM_descriptor& source, int depth);
    void place(OM_descriptor owned, bool atEnd = true);
    void reserveOneMore() {
        if (size_ == capacity_)
            reserve(std::size_t{size_} + 1);
    }
    // There must be room for it.
    void append(const OM_descriptor& owned) {
        if (size_ != 0 && owned.type < values_[size_ - 1].type)
            return place(owned);
        values_[size_++] = owned;
    }
    bool isLocal(const OM_string& text) const;
    OM_string keep(std::string_view text);
    void release(const OM_descriptor& owned);

    const Class* class_;
    std::unique_ptr<Attachment> attachment_;
    // Room for more values than the local ones: a few more come from recycled blocks, since a
    // list of attributes is in nearly every reply. Freed with freeHeapValues.
    OM_descriptor* heapValues_ = nullptr;
    OM_descriptor* values_ = localValues_;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = kLocalValues;
    OM_descriptor localValues_[kLocalValues];
    std::uint32_t textUsed_ = 0;
    char localText_[kLocalText];
    bool isSubobject_ : 1 = false;
    bool hasHeapText_ : 1 = false; // Some string lies outside localText_.
    bool pending_ : 1 = false;     // The values are still to be decoded.
    bool encoded_ : 1 = false;     // The attachment is the Deferred that they come from.
};

// What a private or a public object holds. The syntax word of a public object's first value may
// carry flags.
struct Contents {
    const Class* objectClass; // Null when a public object names none, or an unknown one.
    Descriptors values;

    // The attribute's first value, or null.
    const OM_descriptor* find(OM_type attribute) const {
        for (const OM_descriptor& value : values) {
            if (value.type == attribute)
                return &value;
        }
        return nullptr;
    }

    // The same, if it is an object.
    const OM_descriptor* subobject(OM_type attribute) const {
        const OM_descriptor* value = find(attribute);
        return value && syntaxOf(*value) == OM_S_OBJECT ? value->value.object : nullptr;
    }
};

// A null object has neither class nor values.
Contents contentsOfPublic(const OM_descriptor* object);

// Private objects are read inline: the kit reads its own at every level of every message.
inline Contents contentsOf(const OM_descriptor* object) {
    if (object && isPrivate(object)) {
        const auto& own = *static_cast<const Object*>(object);
        return {&own.objectClass(), own.values()};
    }
    return contentsOfPublic(object);
}

// A class of XOM or of the installed package that the kit makes private objects of directly: it
// builds what it sends this way, without the walk through a public object that a copy takes. The
// class is looked up when the first object is made; all workspaces share one package, which stays.
class KnownClass {
public:
    explicit constexpr KnownClass(std::string_view id) : id_(id) {}

    // Throws Refusal{OM_NO_SUCH_CLASS} for an unknown class. Inline, as a message makes dozens.
    ObjectPtr make() {
        if (!class_)
            lookUp();
        return std::make_unique<Object>(*class_);
    }

private:
    void lookUp();

    std::string_view id_;
    const Class* class_ = nullptr;
};

// Runs `work`, which builds private objects, and gives the code of what it throws.
template <class Work>
OM_return_code building(Work work) noexcept {
    try {
        work();
        return OM_SUCCESS;
    } catch (const Refusal& refusal) {
        return refusal.code;
    } catch (const std::bad_alloc&) {
        return OM_MEMORY_INSUFFICIENT;
    }
}

} // namespace xom
