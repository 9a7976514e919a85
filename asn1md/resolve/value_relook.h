// Binds values to types. The parser often makes a value before its type is known: it keeps the
// text, takes a named number for a reference, and reads a bit string as an OCTET STRING.
#pragma once

#include "asn1md/resolve/relook.h"

namespace asn1 {

struct Binding {
    using Selector = KdAsn1MdTypeC::AnyDefByTypeSelT;

    // Gives null, for the caller to return.
    KdAsn1MdValueC* reject(const auto&... message) const {
        scope.error(message...);
        return nullptr;
    }

    Binding asCheck() const {
        Binding check = *this;
        check.checkOnly = true;
        return check;
    }

    Scope scope;

    // The type is the one written for the value, which makes the binding final.
    bool ownType = false;

    // The contents of ANY values are neither resolved nor deferred.
    bool skipAny = false;

    // Only the verdict is wanted. The value gets its references resolved, and nothing else.
    bool checkOnly = false;

    Selector selector = Selector::None;
};

// The bound value, which the caller puts in the place of the given one; it may be a new object.
// Null on failure, and for a null argument.
KdAsn1MdValueC* reLook(const Binding& binding, KdAsn1MdValueC* value, KdAsn1MdTypeC* type);

// Whether the value could be bound. No message stays.
[[nodiscard]] bool fits(const Binding& binding, KdAsn1MdValueC* value, KdAsn1MdTypeC* type);

// Makes the value refer to the assignment that it names. A meta-variable may stay unresolved.
[[nodiscard]] bool resolveReference(const Scope& scope, KdAsn1MdValueRefValueC& value);

// In INTEGER { high(9) }, "high" means the number even if an assignment has that name too. Null
// unless the value is such a name, and the type an INTEGER or ENUMERATED that has it.
const KdAsn1MdSigNamedNbElemC* numberNamedBy(const KdAsn1MdValueC* value,
                                             const KdAsn1MdTypeC* type);

// The steps of reLook. The type is neither a reference nor a selection.
KdAsn1MdValueC* bindReference(const Binding& binding, KdAsn1MdValueRefValueC& value,
                              KdAsn1MdTypeC& type);
KdAsn1MdValueC* bindSimple(const Binding& binding, KdAsn1MdValueC& value, KdAsn1MdTypeC& type);
KdAsn1MdValueC* bindRecord(const Binding& binding, KdAsn1MdValueC& value,
                           KdAsn1MdRecordTypeC& type);
KdAsn1MdValueC* bindCollection(const Binding& binding, KdAsn1MdValueC& value,
                               KdAsn1MdCollectionTypeC& type);
KdAsn1MdValueC* bindChoice(const Binding& binding, KdAsn1MdValueC& value,
                           KdAsn1MdChoiceTypeC& type);
KdAsn1MdValueC* bindAny(const Binding& binding, KdAsn1MdValueC& value, KdAsn1MdAnyTypeC& type);

// Records a successful binding in the value, and gives the value.
KdAsn1MdValueC* markBound(const Binding& binding, KdAsn1MdValueC& value, KdAsn1MdTypeC& type);

// Both record a failure in the value, and give null. The second also reports it.
inline KdAsn1MdValueC* markFailed(const Binding& binding, KdAsn1MdValueC& value) {
    if (!binding.checkOnly)
        fail(value);
    return nullptr;
}
KdAsn1MdValueC* refuse(const Binding& binding, KdAsn1MdValueC& value, const auto&... message) {
    binding.scope.error(message...);
    return markFailed(binding, value);
}

} // namespace asn1
