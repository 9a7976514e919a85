// What the classes of the ASN.1 model share: a relook state, and a way to tell them apart.
//
// The objects of the model point to each other freely, so all of them are made with kdNew and
// last until KdModelArena::reset(). Replacing a part never frees the old one, and a const object
// hands out its parts as they are.
#pragma once

#include "kordelix/arena.h"
#include "kordelix/model_object.h"

#include <iosfwd>
#include <string>
#include <string_view>

class KdAsn1MdModC;
class KdAsn1MdModIdC;
class KdAsn1MdSubTypeC;
class KdAsn1MdSymbC;
class KdAsn1MdTagC;
class KdAsn1MdTclLexC;
class KdAsn1MdTypeC;
class KdAsn1MdTypeRefBaseC;
class KdAsn1MdVPLexC;
class KdAsn1MdValueC;
class KdAsn1MdValueRefBaseC;
class KdGdmoMdLocationC;
class KdGdmoMdOidC;

// How far the binding of references, the "relook", has come for one object.
enum class RelookState { Failed = 0, Pending = 1, Done = 2 };

template <class Base>
class KdAsn1MdNode : public Base {
public:
    using Base::Base;

    RelookState state() const { return static_cast<RelookState>(this->streamVersion()); }
    void setState(RelookState state) { this->setStreamVersion(static_cast<int>(state)); }

    // The object, if given the address of the CastableIdent of its class or of a base class.
    virtual const void* FindBase(const int*) const { return nullptr; }
    int CastableID() const { return 0; }
    const void* MostDerived() const { return this; }
};

using KdAsn1MdObject = KdAsn1MdNode<KdGdmoMdObjectC>;

// Whether an identifier was written. The grammar invents names that begin with "--" for components
// without one. In Tcl mode everything counts as named.
bool isWrittenName(std::string_view name);

// Whether the name is one that the grammar invented.
inline bool isInventedName(std::string_view name) {
    return name.starts_with("--");
}

#define KD_CASTABLE(Base)                                                                          \
    static inline int CastableIdent = 0;                                                           \
    const void* FindBase(const int* ident) const override {                                        \
        return ident == &CastableIdent ? this : Base::FindBase(ident);                             \
    }                                                                                              \
    static_assert(true)

// In the class that stands for one kind of its family.
#define KD_ASN1_KIND(Base, enumerator)                                                             \
    KD_STREAMABLE;                                                                                 \
    KD_CASTABLE(Base);                                                                             \
    static constexpr bool Covers(Kind kind) {                                                      \
        return kind == kKind;                                                                      \
    }                                                                                              \
    static constexpr Kind kKind = Kind::enumerator

// Defines name(object): the object as a Class, or null when it is null or of another kind.
#define KD_DOWNCAST(name, Root, Class)                                                             \
    inline const Class* name(const Root* object) {                                                 \
        return object && Class::Covers(object->kind()) ? static_cast<const Class*>(object)         \
                                                       : nullptr;                                  \
    }                                                                                              \
    inline Class* name(Root* object) {                                                             \
        return const_cast<Class*>(name(static_cast<const Root*>(object)));                         \
    }                                                                                              \
    static_assert(true)
