#include "asn1md/model/chain.h"
#include "asn1md/model/model.h"

#include <climits>

namespace {

int asLength(std::size_t length) {
    return static_cast<int>(std::min<std::size_t>(length, INT_MAX));
}

// A string in an assignment of a BIT STRING type is first read as an OCTET STRING value.
int stringLength(const KdAsn1MdOctetStringValueC& value) {
    const KdAsn1MdTypeC* type = value.type();
    if (!type && value.valueReference() && value.valueReference()->boundValue())
        type = value.valueReference()->boundValue()->type();
    if (!value.holder())
        return 0;
    return asLength(bitStringType(followReferences(type)) ? value.holder()->bitLength()
                                                          : value.holder()->byteLength());
}

// Named bits stand in a string that is long enough for every bit that the type names.
int bitCount(const KdAsn1MdBitStringValueC& value) {
    if (value.form() == KdAsn1MdBitStringValueC::Form::String)
        return value.holder() ? asLength(value.holder()->bitLength()) : 0;
    std::size_t length = 0;
    if (const auto* type = bitStringType(followReferences(value.type())))
        for (const KdAsn1MdSigNamedNbElemC* bit : type->namedNumbers())
            if (bit->isNumber() && bit->number() >= 0)
                length = std::max(length, static_cast<std::size_t>(bit->number()) + 1);
    return asLength(length);
}

} // namespace

KdAsn1MdValueC::KdAsn1MdValueC(Kind kind, KdAsn1MdTypeC* type, KdAsn1MdValueRefBaseC* owner,
                               std::string_view name)
    : kind_(kind), name_(name), type_(type) {
    setValueReference(owner);
}

KdAsn1MdValueC::~KdAsn1MdValueC() {
    if (!KdModelArena::releasing() && symbol())
        symbol()->deleteDecl();
}

KdAsn1MdValueRefBaseC* KdAsn1MdValueC::valueReference() const {
    return static_cast<KdAsn1MdValueRefBaseC*>(symbol());
}

void KdAsn1MdValueC::setValueReference(KdAsn1MdValueRefBaseC* owner) {
    setSymbol(owner);
}

const KdAsn1MdValueC* KdAsn1MdValueC::deReference() const {
    return endOfChain(this, [](const KdAsn1MdValueC* at) -> const KdAsn1MdValueC* {
        const KdAsn1MdValueRefBaseC* owner = at->valueReference();
        if (owner && owner->relookedReference())
            return owner->relookedReference()->valueObj();
        const KdAsn1MdValueRefValueC* value = valueRefValue(at);
        if (!value)
            return at;
        const KdAsn1MdValueC* named = value->reference() ? value->reference()->valueObj() : nullptr;
        return named == at ? nullptr : named;
    });
}

KdAsn1MdValueC* KdAsn1MdValueC::deReference() {
    return const_cast<KdAsn1MdValueC*>(std::as_const(*this).deReference());
}

int KdAsn1MdValueC::valueLength() const {
    switch (kind_) {
    case Kind::OctetString: return stringLength(*octetStringValue(this));
    case Kind::BitString: return bitCount(*bitStringValue(this));
    case Kind::SeqOf:
    case Kind::SetOf: return listValue(this)->elements().count();
    default: return kNoLength;
    }
}

std::vector<KdOsiOidC::Arc> KdAsn1MdOidValueC::getArcList() const {
    if (!oid() || !oid()->resolved() || !oid()->resolved()->isValid())
        return {};
    const auto arcs = oid()->resolved()->elements().subspan(1);
    return {arcs.rbegin(), arcs.rend()};
}

KdAsn1MdBitStringValueC::KdAsn1MdBitStringValueC(std::vector<std::string> bitNames,
                                                 KdAsn1MdTypeC* type, KdAsn1MdValueRefBaseC* owner,
                                                 std::string_view name) {
    setValue(std::move(bitNames));
    setType(type);
    setValueReference(owner);
    setName(std::string(name));
}

void KdAsn1MdBitStringValueC::setValue(KdAsn1MdOctetStringC* holder) {
    KdAsn1MdHeldValueC::setValue(holder);
    form_ = Form::String;
}

void KdAsn1MdBitStringValueC::setValue(std::vector<std::string> bitNames) {
    bitNames_ = std::move(bitNames);
    form_ = Form::NamedBits;
}

void KdAsn1MdEnumValueC::setValue(int number) {
    number_ = number;
    hasNumber_ = true;
}

KdAsn1MdValueRefValueC::KdAsn1MdValueRefValueC(KdAsn1MdValueRefBaseC* reference,
                                               KdAsn1MdTypeC* type, KdAsn1MdValueRefBaseC* owner,
                                               std::string_view name, bool external)
    : KdAsn1MdValueC(kKind, type, owner, name), external_(external) {
    KD_ASSERT(reference);
    setValue(reference);
}

KdAsn1MdValueRefValueC::~KdAsn1MdValueRefValueC() {
    if (!KdModelArena::releasing())
        setValue(nullptr);
}

void KdAsn1MdValueRefValueC::setValue(KdAsn1MdValueRefBaseC* reference) {
    if (reference == reference_)
        return;
    if (reference_)
        reference_->deleteRef(this);
    reference_ = reference;
    if (reference && !reference->inTable())
        reference->updateLocation(this);
}

bool KdAsn1MdListValueC::insertNear(const KdAsn1MdValueC* item, KdAsn1MdValueC* added, bool after) {
    if (!item)
        return true;
    const auto at = elements_.find(item);
    if (at == elements_.end() || !added)
        return false;
    elements_.insert(after ? std::next(at) : at, added);
    return true;
}

bool KdAsn1MdListValueC::replaceItem(const KdAsn1MdValueC* item, KdAsn1MdValueC* replacement) {
    if (!insertNear(item, replacement, true))
        return false;
    if (item)
        replacement->setName(item->name());
    return removeItem(item);
}
