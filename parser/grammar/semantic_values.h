// What the grammar's symbols carry: plain values, and pointers into the model's arena.
#pragma once

#include "asn1md/model/model.h"
#include "gdmomd/document.h"
#include "parser/parse_support.h"

#include <memory>

namespace grammar {

// The lines of a symbol's first and last token. Messages stand at the first.
struct Lines {
    operator int() const { return first; }

    int first;
    int last;
};

// A token's text, which lasts until the next parse.
using Text = const std::string*;

struct Name {
    Text text;
    int line;
};

struct SignedNumber {
    Text digits;
    bool negative;
};

struct EndPoint {
    KdAsn1MdValueC* value;
    bool included;
};

// A part on its way to the template that will own it.
template <class T>
using Part = std::unique_ptr<T>*;

using Names = std::vector<std::string>;
using FileRefs = KdPMListC<KdGdmoMdFileRefC>;
using Arcs = KdGdmoMdOidC::Components;
using GetReplace = KdGdmoMdPkgPropertyListC::GetReplaceT;
using AddRemove = KdGdmoMdPkgPropertyListC::AddRemoveT;
using ContextOption = KdGdmoMdParC::ContextOptionT;
using DeleteModifier = KdGdmoMdNbdDeleteC::Modifier;
using Qualifier = KdGdmoMdAttC::Qualifier;
using Qualifiers = KdGdmoMdAttC::Qualifiers;

using Symbols = KdAsn1MdModC::Symbols;
using TagDefault = KdAsn1MdModC::ModuleTagDefaultT;
using TagClass = KdAsn1MdTagC::ClassT;
using TagMode = KdAsn1MdTagC::ExplicitT;
using Types = KdPMListC<KdAsn1MdTypeC>;
using NamedNumbers = KdAsn1MdNamedNumberTypeC::NamedNumbers;
using Constraints = KdAsn1MdListSubTypeC::Members;
using NamedConstraint = KdAsn1MdNamedConstraintSubTypeC;
using NamedConstraints = KdAsn1MdMultiInnerSubTypeC::NamedConstraints;
using Presence = NamedConstraint::Presence;
using Coverage = KdAsn1MdMultiInnerSubTypeC::Mode;

// `$$ = none` gives a new empty list, text or record, of whichever type the symbol has.
inline constexpr struct {
    template <class T>
    operator T*() const {
        return kdNew<std::remove_const_t<T>>();
    }
} none;

// Hands a list, record or part over. For null, which an error rule may give, an empty one.
template <class T>
T&& take(T* value) {
    return std::move(value ? *value : *kdNew<T>());
}

template <class T, class... Args>
Part<T> part(Args&&... args) {
    return kdNew<std::unique_ptr<T>>(std::make_unique<T>(std::forward<Args>(args)...));
}

// Null stands for an element that could not be read, and is left out.
template <class T>
void append(KdPMListC<T>* list, std::type_identity_t<T>* item) {
    if (item)
        list->addLast(item);
}

template <class T>
void append(KdOwnedList<T>* list, Part<T> item) {
    list->push_back(take(item));
}

inline void append(Names* list, Text name) {
    list->push_back(*name);
}
inline void append(Qualifiers* list, Qualifier qualifier) {
    list->push_back(qualifier);
}

} // namespace grammar
