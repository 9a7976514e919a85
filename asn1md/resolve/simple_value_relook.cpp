// Binds the values that contain no other value.
#include "asn1md/resolve/oid_resolution.h"
#include "asn1md/resolve/value_relook.h"

namespace asn1 {
namespace {

// A number that the type has a name for takes that name.
KdAsn1MdValueC* bindInteger(const Binding& binding, KdAsn1MdValueC& value, KdAsn1MdIntTypeC& type) {
    if (!intValue(&value))
        return binding.reject(asn1msg::kIntegerValueExpected);
    const std::string& assignment = binding.scope.name();
    KdAsn1MdIntC* holder = intValue(&value)->holder();
    if (!holder)
        return refuse(binding, value, asn1msg::kInternalValueMissing, assignment);
    const KdAsn1MdSigNamedNbElemC* element = nullptr;
    // For INTEGER { on(1) }, the number 1 finds the element on, and the identifier on finds 1. The
    // number 5 finds nothing and still binds as a plain number, whereas an unknown identifier is
    // refused. Without ownType neither lookup is made, and MIN and MAX pass through unchanged.
    if (binding.ownType && holder->type() == KdAsn1MdIntC::Kind::Number) {
        element = type.findNumber(holder->number());
    } else if (binding.ownType && holder->type() == KdAsn1MdIntC::Kind::Identifier) {
        if (holder->identifier().empty())
            return refuse(binding, value, asn1msg::kValueIdentifierMissing, assignment);
        element = type.findName(holder->identifier());
        if (!element)
            return refuse(binding, value, asn1msg::kBadValueIdentifier, holder->identifier(),
                          assignment);
    }
    // A check looks the names up all the same, so that it fails where binding would, but leaves
    // the holder as it was.
    if (element && !binding.checkOnly)
        holder->setNamedNumber(element->ident(), element->number());
    return markBound(binding, value, type);
}

// Unlike an INTEGER, a number must belong to one of the type's items, and the lookup does not
// depend on ownType. For ENUMERATED { red(0), green(1) }, both green and 1 end as green with
// number 1, while 7 is refused.
KdAsn1MdValueC* bindEnumerated(const Binding& binding, KdAsn1MdValueC& value,
                               KdAsn1MdEnumTypeC& type) {
    KdAsn1MdEnumValueC* item = enumValue(&value);
    if (!item)
        return binding.reject(asn1msg::kEnumeratedValueExpected);
    const std::string& assignment = binding.scope.name();
    if (!item->hasNumber() && item->identifier().empty())
        return refuse(binding, value, asn1msg::kValueIdentifierMissing, assignment);
    // The number decides when there is one; the identifier is then not compared with it.
    const KdAsn1MdSigNamedNbElemC* element =
        item->hasNumber() ? type.findNumber(item->number()) : type.findName(item->identifier());
    if (!element && item->hasNumber())
        return refuse(binding, value, asn1msg::kBadEnumeratedValue, item->number(), assignment);
    if (!element)
        return refuse(binding, value, asn1msg::kBadValueIdentifier, item->identifier(), assignment);
    if (!binding.checkOnly) {
        // Name and number both come from the element found, so the value ends complete whichever
        // of the two it was written with.
        item->setValue(element->ident());
        item->setValue(element->number());
    }
    return markBound(binding, value, type);
}

// The grammar takes 0, MIN and MAX for INTEGER values.
std::optional<KdAsn1MdRealC::Kind> realKindOf(const KdAsn1MdIntValueC* value) {
    // The argument is null when the value is no INTEGER value. One already relooked is bound as an
    // INTEGER and must not be read as a REAL.
    if (!value || value->isRelooked() || !value->holder())
        return std::nullopt;
    switch (value->holder()->type()) {
    case KdAsn1MdIntC::Kind::Min: return KdAsn1MdRealC::Kind::Min;
    case KdAsn1MdIntC::Kind::Max: return KdAsn1MdRealC::Kind::Max;
    case KdAsn1MdIntC::Kind::Number:
        // Zero is the one number taken over: 0 gives Base2, while 5 gives no kind and bindReal
        // rejects it.
        if (value->holder()->number() == 0)
            return KdAsn1MdRealC::Kind::Base2;
        return std::nullopt;
    default: return std::nullopt;
    }
}

KdAsn1MdValueC* bindReal(const Binding& binding, KdAsn1MdValueC& value, KdAsn1MdTypeC& type) {
    if (realValue(&value))
        return markBound(binding, value, type);
    const auto kind = realKindOf(intValue(&value));
    if (!kind)
        return binding.reject(asn1msg::kRealValueExpected);
    // The result is a new object under the old value's name, and the INTEGER value stays as it
    // was. Callers must therefore go on with the returned pointer and not with the value they
    // passed in.
    return markBound(
        binding,
        *kdNew<KdAsn1MdRealValueC>(kdNew<KdAsn1MdRealC>(*kind), &type, nullptr, value.name()),
        type);
}

KdAsn1MdValueC* bindNamedBits(const Binding& binding, KdAsn1MdBitStringValueC& value,
                              KdAsn1MdBitStringTypeC& type) {
    // Numbers are collected apart and stored only once every name is found, so a bad name leaves
    // the value untouched. With BIT STRING { a(0), c(2) }, the names c, a give 2, 0 in the order
    // written. An empty list of names binds with no numbers.
    std::vector<int> numbers;
    for (const std::string& name : value.bitNames()) {
        const KdAsn1MdSigNamedNbElemC* bit = type.findName(name);
        if (!bit || bit->number() < 0) // A reference can give a bit a number that no string has.
            return binding.reject(asn1msg::kBadValueIdentifier, name, binding.scope.name());
        numbers.push_back(bit->number());
    }
    if (!binding.checkOnly)
        value.setBitNumbers(std::move(numbers));
    return markBound(binding, value, type);
}

KdAsn1MdValueC* bindBitString(const Binding& binding, KdAsn1MdValueC& value,
                              KdAsn1MdBitStringTypeC& type) {
    if (KdAsn1MdBitStringValueC* bits = bitStringValue(&value))
        return bits->form() == KdAsn1MdBitStringValueC::Form::NamedBits
                   ? bindNamedBits(binding, *bits, type)
                   : markBound(binding, value, type);
    // An octet string value that no relook has bound yet may stand for a bit string. One already
    // bound, or without a holder, is rejected.
    const KdAsn1MdOctetStringValueC* octets = octetStringValue(&value);
    if (!octets || octets->isRelooked() || !octets->holder())
        return binding.reject(asn1msg::kBitStringValueExpected);
    // The holder is copied deeply so that the new value and the octet string value it replaces do
    // not share one.
    return markBound(
        binding,
        *kdNew<KdAsn1MdBitStringValueC>(octets->holder()->deepCopy(), &type, nullptr, value.name()),
        type);
}

KdAsn1MdValueC* bindOid(const Binding& binding, KdAsn1MdValueC& value, KdAsn1MdTypeC& type) {
    if (!oidValue(&value))
        return binding.reject(asn1msg::kOidValueExpected);
    KdGdmoMdOidC* oid = oidValue(&value)->oid();
    if (!oid)
        return binding.reject(asn1msg::kInternalValueMissing, binding.scope.name());
    // When the arcs do not resolve, the result is null and no message is added here.
    return resolveArcs(binding.scope, *oid) ? markBound(binding, value, type) : nullptr;
}

} // namespace

// The kind of the type alone picks the binder, and the casts below rely on it: intType gives an
// object because the kind is Int. The result is the bound value, which for REAL and BIT STRING can
// be another object than the one passed in.
KdAsn1MdValueC* bindSimple(const Binding& binding, KdAsn1MdValueC& value, KdAsn1MdTypeC& type) {
    switch (type.kind()) {
        using enum KdAsn1MdTypeC::Asn1TypeT;
    case Null:
        return nullValue(&value) ? markBound(binding, value, type)
                                 : binding.reject(asn1msg::kNullValueExpected);
    case Bool:
        return boolValue(&value) ? markBound(binding, value, type)
                                 : binding.reject(asn1msg::kBooleanValueExpected);
    case OctetString:
        return octetStringValue(&value)
                   ? markBound(binding, value, type)
                   : refuse(binding, value, asn1msg::kOctetStringValueExpected);
    case Int: return bindInteger(binding, value, *intType(&type));
    case Enum: return bindEnumerated(binding, value, *enumType(&type));
    case Real: return bindReal(binding, value, type);
    case BitString: return bindBitString(binding, value, *bitStringType(&type));
    case Oid: return bindOid(binding, value, type);
    // Other kinds give null without a message.
    default: return nullptr;
    }
}

} // namespace asn1
