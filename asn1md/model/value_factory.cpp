// New values, and assignments for values, of the class that goes with a type.
#include "asn1md/model/model.h"

namespace {

using TypeKind = KdAsn1MdTypeC::Kind;

// Calls `use` with the class of the values; gives null for the types that only name another.
template <class Result, class Use>
Result* withValueClass(TypeKind kind, Use use) {
    switch (kind) {
    case TypeKind::Null: return use.template operator()<KdAsn1MdNullValueC>();
    case TypeKind::Bool: return use.template operator()<KdAsn1MdBoolValueC>();
    case TypeKind::Int: return use.template operator()<KdAsn1MdIntValueC>();
    case TypeKind::Enum: return use.template operator()<KdAsn1MdEnumValueC>();
    case TypeKind::Real: return use.template operator()<KdAsn1MdRealValueC>();
    case TypeKind::BitString: return use.template operator()<KdAsn1MdBitStringValueC>();
    case TypeKind::OctetString: return use.template operator()<KdAsn1MdOctetStringValueC>();
    case TypeKind::Oid: return use.template operator()<KdAsn1MdOidValueC>();
    case TypeKind::Seq: return use.template operator()<KdAsn1MdSeqValueC>();
    case TypeKind::SeqOf: return use.template operator()<KdAsn1MdSeqOfValueC>();
    case TypeKind::Set: return use.template operator()<KdAsn1MdSetValueC>();
    case TypeKind::SetOf: return use.template operator()<KdAsn1MdSetOfValueC>();
    case TypeKind::Choice: return use.template operator()<KdAsn1MdChoiceValueC>();
    case TypeKind::Any: return use.template operator()<KdAsn1MdAnyValueC>();
    case TypeKind::Selection:
    case TypeKind::ComponentOf:
    case TypeKind::TypeRef: break;
    }
    return nullptr;
}

// The contents type of every new ANY value.
struct SharedInteger {
    KdAsn1MdIntTypeC* type = kdNew<KdAsn1MdIntTypeC>();
};

void giveInitialContents(KdAsn1MdValueC* value) {
    if (auto* integer = intValue(value)) {
        integer->setValue(kdNew<KdAsn1MdIntC>());
    } else if (auto* real = realValue(value)) {
        real->setValue(kdNew<KdAsn1MdRealC>());
    } else if (auto* bits = bitStringValue(value)) {
        bits->setValue(kdNew<KdAsn1MdOctetStringC>());
    } else if (auto* octets = octetStringValue(value)) {
        octets->setValue(kdNew<KdAsn1MdOctetStringC>());
    } else if (auto* choice = choiceValue(value)) {
        choice->setValue(kdNew<KdAsn1MdNullValueC>());
    } else if (auto* any = anyValue(value)) {
        any->setValue(kdNew<KdAsn1MdNullValueC>());
        any->setContentsType(kdModelState<SharedInteger>().type);
    }
}

} // namespace

KdAsn1MdValueC* KdAsn1MdTypeC::createMdValue() const {
    if (kind_ == Kind::TypeRef)
        return kdNew<KdAsn1MdValueC>();
    return withValueClass<KdAsn1MdValueC>(kind_, []<class Value>() { return kdNew<Value>(); });
}

KdAsn1MdValueC* KdAsn1MdTypeC::createValue(std::string_view name) {
    KdAsn1MdValueC* value = kind_ == Kind::TypeRef ? nullptr : createMdValue();
    if (value) {
        value->setName(std::string(name));
        value->setType(this);
        value->setRelookSymbol(typeReference());
        giveInitialContents(value);
    }
    return value;
}

KdAsn1MdValueRefBaseC* KdAsn1MdTypeC::createValueRef(std::string_view name, KdAsn1MdModIdC* modId,
                                                     KdGdmoMdLocationC* location) const {
    if (kind_ == Kind::Any)
        return nullptr;
    return withValueClass<KdAsn1MdValueRefBaseC>(kind_, [&]<class Value>() {
        return kdNew<KdAsn1MdValueRefC<Value>>(name, modId, location);
    });
}
