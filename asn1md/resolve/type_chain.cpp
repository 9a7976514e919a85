#include "asn1md/resolve/type_chain.h"

#include "asn1md/model/assignment.h"
#include "asn1md/model/chain.h"
#include "asn1md/model/relook_context.h"
#include "kordelix/user_messages.h"

namespace asn1 {
namespace {

void bindQuietly(KdAsn1MdTypeRefTypeC& type) {
    KdMsgHold hold;
    const bool status = KdAsn1MdRelookCtxtC::Asn1RelookStatus();
    if (KdAsn1MdTypeRefBaseC* assignment = type.reference()->resolve(nullptr))
        type.setReference(assignment);
    else
        hold.drop();
    KdAsn1MdRelookCtxtC::Asn1RelookStatus() = status;
}

KdAsn1MdTypeC* referencedType(KdAsn1MdTypeC* type) {
    KdAsn1MdTypeRefTypeC* reference = typeRefType(type);
    if (!reference || !reference->reference())
        return type;
    if (!reference->referencedType())
        bindQuietly(*reference);
    return reference->referencedType() ? reference->referencedType() : type;
}

// A walk takes a type that names itself for the end of the chain.
KdAsn1MdTypeC* unlessSelfNaming(KdAsn1MdTypeC* end) {
    const auto* reference = typeRefType(end);
    const auto* selection = selectionType(end);
    const bool namesItself = (reference && reference->referencedType() == end) ||
                             (selection && selection->selectedType() == end);
    return namesItself ? nullptr : end;
}

const KdAsn1MdRecordTypeC* normalised(const KdAsn1MdStructuredTypeC& type) {
    const KdAsn1MdRecordTypeC* record = recordType(&type);
    const bool isReady =
        record && (record->state() == RelookState::Done || !record->normalisedComponents().empty());
    return isReady ? record : nullptr;
}

} // namespace

KdAsn1MdTypeC* baseType(KdAsn1MdTypeC* type) {
    return unlessSelfNaming(endOfChain(type, referencedType));
}

KdAsn1MdTypeC* namedType(KdAsn1MdTypeC* type) {
    const KdAsn1MdSelectionTypeC* selection = selectionType(type);
    if (!selection)
        return referencedType(type);
    KdAsn1MdTypeC* selected =
        baseType(selection->innerType()) ? selection->selectedType() : nullptr;
    return selected ? selected : type;
}

KdAsn1MdTypeC* underlyingType(KdAsn1MdTypeC* type) {
    return unlessSelfNaming(endOfChain(type, namedType));
}

const KdAsn1MdStructuredTypeC::Components& componentsOf(const KdAsn1MdStructuredTypeC& type) {
    const KdAsn1MdRecordTypeC* record = normalised(type);
    return record ? record->normalisedComponents() : type.components();
}

KdAsn1MdTypeC* componentNamed(const KdAsn1MdStructuredTypeC& type, std::string_view name) {
    const KdAsn1MdRecordTypeC* record = normalised(type);
    return record ? record->findNormalisedComponent(name) : type.findComponent(name);
}

} // namespace asn1
