// Brings types, constraints and values back to where they can be relooked again. References become
// unresolved; numbers, tag modes and converted values stay as the relook made them.
#include "asn1md/model/model.h"
#include "asn1md/resolve/type_chain.h"

namespace {

// Lets callers pass parts that may be missing.
void undo(auto* part) {
    if (part)
        part->unReLook();
}

// For a pointer of exactly this type the compiler prefers this overload to the template, and only
// this one can pass keepType down.
void undo(KdAsn1MdValueC* value, bool keepType = false) {
    if (value)
        value->unReLook(keepType);
}

void undoAll(const auto& parts) {
    for (auto* part : parts)
        undo(part);
}

// The value goes back to what was first read before contents() is asked for, so the undo reaches
// the restored contents and not those the relook put in their place.
void undoContents(KdAsn1MdAnyValueC& any, bool keepType) {
    any.setContentsType(nullptr);
    any.setDefiningValue(nullptr);
    if (any.firstRead())
        any.setValue(any.firstRead());
    undo(any.contents(), keepType);
}

} // namespace

// Only an APPLICATION tag has left a trace outside itself, in the module of the symbol its type
// was relooked for. The type must therefore still have that symbol when its tag is undone.
KdAsn1MdTagC* KdAsn1MdTagC::unReLook() {
    const KdAsn1MdSymbC* symbol = type_ ? type_->relookSymbol() : nullptr;
    if (class_ == ClassT::Application && symbol && symbol->module())
        symbol->module()->removeApplicationTag(this);
    return this;
}

// The parts are undone even if the type itself is pending, since they may have got further: an ANY
// DEFINED BY stays pending once bound, and a record stays so when one component fails after others
// have passed.
KdAsn1MdTypeC* KdAsn1MdTypeC::unReLook() {
    if (state() != RelookState::Pending) {
        setState(RelookState::Pending);
        undo(subType_);
        undo(defaultValue_);
        undo(tag_);
        recursive_ = false;
    }
    if (const auto* plain = plainType(this))
        undo(plain->placeholder());
    else if (const auto* numbered = namedNumberType(this))
        undoAll(numbered->namedNumbers());
    else if (const auto* structured = structuredType(this))
        undoAll(structured->components());
    else if (const auto* enclosing = enclosingType(this))
        undo(enclosing->innerType());
    else if (const auto* any = anyType(this))
        undo(any->definedByType());
    else if (auto* reference = typeRefType(this); reference && reference->reference()) {
        // The assignment behind the reference is not entered, so a recursive definition does not
        // make this walk endless. The chains through this type have changed, hence the call that
        // follows.
        reference->setReference(reference->reference()->extractRef(this));
        asn1::forgetChainEnds();
    }
    return this;
}

// Resets the state without asking for it, then goes into the parts that this kind of constraint
// has. Bindings found by the relook, such as the component of a named constraint or the selected
// type of a tuple, are dropped rather than undone.
KdAsn1MdSubTypeC* KdAsn1MdSubTypeC::unReLook() {
    setState(RelookState::Pending);
    if (const auto* list = listSubType(this)) {
        undoAll(list->members());
    } else if (const auto* multiInner = multiInnerSubType(this)) {
        undoAll(multiInner->namedConstraints());
    } else if (const auto* instanceOf = instanceOfSubType(this)) {
        undoAll(instanceOf->tuples());
    } else if (const auto* unary = unarySubType(this)) {
        undo(unary->operand());
    } else if (const auto* valued = valueSubType(this)) {
        undo(valued->value());
    } else if (const auto* contained = containedTypeSubType(this)) {
        undo(contained->containedType());
    } else if (const auto* range = rangeSubType(this)) {
        // Either end may be missing; undo passes over it.
        undo(range->lowerEndValue());
        undo(range->upperEndValue());
    } else if (auto* entry = namedConstraintSubType(this)) {
        undo(entry->constraint());
        entry->setComponent(nullptr);
    } else if (auto* tuple = tupleSubType(this)) {
        undo(tuple->definedByValue());
        tuple->setSelectedType(nullptr);
    }
    return this;
}

// With keepType the value and its parts stay tied to the types they had; otherwise both type
// pointers are cleared, and the next relook has to supply them.
KdAsn1MdValueC* KdAsn1MdValueC::unReLook(bool keepType) {
    setState(RelookState::Pending);
    relooked_ = false;
    if (!keepType)
        type_ = relookedType_ = nullptr;
    if (const auto* list = listValue(this)) {
        for (KdAsn1MdValueC* element : list->elements())
            undo(element, keepType);
    } else if (const auto* choice = choiceValue(this)) {
        undo(choice->chosenValue(), keepType);
    } else if (auto* any = anyValue(this)) {
        undoContents(*any, keepType);
    } else if (const auto* oid = oidValue(this); oid && oid->oid()) {
        oid->oid()->unResolve();
    } else if (auto* reference = valueRefValue(this); reference && reference->reference()) {
        reference->setValue(reference->reference()->extractRef(this));
    }
    return this;
}
