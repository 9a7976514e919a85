// The walk through a value and its type: first the parts, then the constraint on the whole.
#include "asn1md/resolve/value_check.h"

#include "asn1md/resolve/type_chain.h"
#include "kordelix/depth_guard.h"
#include "kordelix/framework_messages.h"

namespace asn1 {
namespace {

// Passed to kdAssertFail as the unit and line to name. They are fixed and do not follow the layout
// of this file.
constexpr const char* kUnit = "mdtypechkvalc";
constexpr int kSetComponentLine = 443;
constexpr int kAlternativeLine = 517;
constexpr int kComponentsOfLine = 565;

// The lookup by name settles the usual case. The search by identity is for a component whose name
// finds nothing or finds another one.
bool isComponentOf(const KdAsn1MdStructuredTypeC& type, const KdAsn1MdTypeC* component) {
    return component && (componentNamed(type, component->name()) == component ||
                         componentsOf(type).contains(component));
}

} // namespace

std::string quoted(const KdAsn1MdValueC* value) {
    if (!value)
        return {};
    return Context::TclMode() ? value->tclStreamOutToStr() : value->textStreamOutToStr();
}

bool ValueCheck::reportTooDeep() const {
    kdMsg().err(symbol_.location(), cae::kNestedTooDeeply);
    return false;
}

bool ValueCheck::meets(const KdAsn1MdValueC* value, KdAsn1MdTypeC* type) {
    const KdDepthGuard depth;
    if (depth.exceeded())
        return reportTooDeep();
    // References are followed before the lookup, so a value reached directly and through a
    // reference shares one entry.
    value = value ? value->deReference() : nullptr;
    if (!value || !type)
        return false;
    if (accepted_.contains({value, type}))
        return true;
    const int messages = hold_.count();
    const bool result = meetsType(*value, *type);
    // A pass that left messages is not remembered, as skipping it later would lose them. Failures
    // are not remembered either and are worked out again.
    if (result && hold_.count() == messages && value->valueReference())
        accepted_.emplace(value, type);
    return result;
}

// A reference deals with its own constraint in meetsReference. An ANY whose contents type is not
// known is accepted without a look at its constraint, and a constraint on the whole is tried only
// once the parts have passed.
bool ValueCheck::meetsType(const KdAsn1MdValueC& value, KdAsn1MdTypeC& type) {
    if (KdAsn1MdTypeRefTypeC* reference = typeRefType(&type))
        return meetsReference(value, *reference);
    const KdAsn1MdAnyValueC* any = anyValue(&value);
    if (anyType(&type) && !(any && any->state() == RelookState::Done && any->contentsType()))
        return true;
    return partsMeet(value, type) && (!type.subType() || meets(&value, type.subType()));
}

// The first message stays even when a violation was expected.
bool ValueCheck::meetsReference(const KdAsn1MdValueC& value, KdAsn1MdTypeRefTypeC& type) {
    if (!meets(&value, type.referencedType()))
        return report({&type, nullptr, &value}, asn1msg::kViolatesReferencedType, quoted(&value));
    if (!type.subType() || meets(&value, type.subType()))
        return true;
    // The result is false either way; expected_ only decides whether the violation is reported.
    return expected_ && report({&type, type.subType(), &value},
                               asn1msg::kViolatesReferenceConstraint, quoted(&value));
}

bool ValueCheck::partsMeet(const KdAsn1MdValueC& value, const KdAsn1MdTypeC& type) {
    if (componentOfType(&type))
        kdAssertFail(kUnit, kComponentsOfLine, "KD_FALSE");
    if (recordType(&type))
        return fieldsMeet(recordValue(&value));
    if (choiceType(&type))
        return chosenMeets(choiceValue(&value));
    if (const KdAsn1MdSelectionTypeC* selection = selectionType(&type))
        return meets(&value, selection->selectedType());
    // Relies on meetsType, which lets an ANY through to here only if the value is an ANY value
    // with a contents type.
    if (anyType(&type))
        return meets(anyValue(&value)->contents(), anyValue(&value)->contentsType());
    const KdAsn1MdCollectionTypeC* collection = collectionType(&type);
    if (!collection || !collection->elementType())
        return true;
    if (!listValue(&value))
        return false;
    bool result = true;
    // meets stands before the && so that later elements are still checked, and can report, after
    // one has failed.
    for (const KdAsn1MdValueC* element : listValue(&value)->elements())
        result = meets(element, collection->elementType()) && result;
    return result;
}

// The type is taken from the value, and each field is checked against the component it was bound
// to in the relook. In a SEQUENCE the first field not bound to one of its components ends the loop
// with the result so far; in a SET it is an assertion.
bool ValueCheck::fieldsMeet(const KdAsn1MdRecordValueC* value) {
    const KdAsn1MdRecordTypeC* type = value ? recordType(value->type()) : nullptr;
    if (!type)
        return false;
    bool result = true;
    for (const KdAsn1MdValueC* field : value->elements()) {
        if (isComponentOf(*type, field->relookedType()))
            result = meets(field, field->relookedType()) && result;
        else if (setType(type))
            kdAssertFail(kUnit, kSetComponentLine, "found == KD_TRUE");
        else
            break;
    }
    return result;
}

// A value that is not a CHOICE value arrives as null and fails, as does one with nothing chosen.
bool ValueCheck::chosenMeets(const KdAsn1MdChoiceValueC* value) {
    const KdAsn1MdChoiceTypeC* type = value ? choiceType(value->type()) : nullptr;
    if (!type || !value->chosenValue())
        return false;
    KdAsn1MdTypeC* alternative = value->chosenValue()->relookedType();
    if (!isComponentOf(*type, alternative))
        kdAssertFail(kUnit, kAlternativeLine, "found");
    return meets(value->chosenValue(), alternative);
}

} // namespace asn1

// The ValueCheck is a temporary, so the messages it holds and the passes it remembers last for
// this one call.
bool KdAsn1MdTypeC::checkValue(KdAsn1MdSymbC* symbol, const KdAsn1MdValueC* value, bool expected) {
    return asn1::ValueCheck(symbol, expected).meets(value, this);
}
