// Deep copies of values, named numbers and object identifiers.
#include "asn1md/model/model.h"
#include "kordelix/depth_guard.h"

namespace {

using Kind = KdAsn1MdValueC::Kind;

// Guards the replacement of a reference by its value. A value that contains a reference to itself,
// or lies too deep, keeps the reference.
class Expansion {
public:
    // Enters the value in the set of expansions under way. If it is already there, or the nesting
    // is too deep, value_ becomes null and the caller keeps the reference.
    explicit Expansion(const KdAsn1MdValueC* value)
        : value_(value && !depth_.exceeded() && inProgress().addLast(value) ? value : nullptr) {}
    // A copy would remove the same entry a second time, perhaps while the value is still being
    // expanded.
    Expansion(const Expansion&) = delete;
    Expansion& operator=(const Expansion&) = delete;
    // A refused expansion holds null here, so it does not remove the entry that belongs to the
    // outer expansion of the same value.
    ~Expansion() { inProgress().remove(value_); }

    // Null when the reference has to stay.
    const KdAsn1MdValueC* value() const { return value_; }

private:
    // The set has a type of its own because the model state is looked up by type. It cannot be a
    // member of the copier, since nested deepCopy calls create new copiers that must see the same
    // entries.
    struct InProgress : KdPtrSetC<const KdAsn1MdValueC> {};

    static InProgress& inProgress() { return kdModelState<InProgress>(); }

    // Declared before value_, so that it is constructed by the time the initialiser of value_ asks
    // it about the depth.
    KdDepthGuard depth_;
    const KdAsn1MdValueC* value_;
};

// Takes over the label and the module ids but not the value, so the copy has to be resolved again.
KdAsn1MdValueRefBaseC* unresolvedCopy(const KdAsn1MdValueRefBaseC& reference,
                                      KdAsn1MdTypeC* assignedType) {
    return kdNew<KdAsn1MdValueRefBaseC>(reference.label(), reference.modId(), kdLocation("", 0),
                                        reference.originModId(), nullptr, assignedType);
}

// Null when the element has no reference, or when the reference is unresolved or runs in a circle.
const KdAsn1MdValueC* referencedValue(const KdGdmoMdNamedNbElemC& element) {
    const KdAsn1MdValueC* value = element.reference() ? element.reference()->valueObj() : nullptr;
    return value ? value->deReference() : nullptr;
}

// A literal number comes first, then the number behind the reference if dereferencing is wanted,
// and last the reference itself. With two INTEGER ::= 2, the element red(two) becomes red(2) with
// derefFlag and otherwise keeps an unresolved reference to two. An element with neither number nor
// reference keeps just its identifier.
template <class Element>
Element* copyElement(const KdGdmoMdNamedNbElemC& source, bool derefFlag, bool withoutType) {
    auto* copy = kdNew<Element>();
    copy->setIdent(source.ident());
    const auto* integer = derefFlag ? intValue(referencedValue(source)) : nullptr;
    if (source.isNumber()) {
        // The literal number is checked first, so the dereferenced value matters only for elements
        // without one.
        copy->setNumType(source.number());
    } else if (integer && integer->holder() && integer->holder()->hasNumber()) {
        copy->setNumType(integer->holder()->number());
    } else if (const KdAsn1MdValueRefBaseC* reference = source.reference()) {
        copy->setRefType(
            unresolvedCopy(*reference, withoutType ? nullptr : reference->assignedType()));
        copy->updateLocations();
    }
    return copy;
}

// Copies values recursively with one pair of flags. contentsOf makes the new object for the kind,
// and copy adds the fields common to all values, so nested values must go through copy and not
// through contentsOf.
class ValueCopier {
public:
    ValueCopier(bool derefFlag, bool withoutType)
        : derefFlag_(derefFlag), withoutType_(withoutType) {}

    KdAsn1MdValueC* copy(const KdAsn1MdValueC* source) const {
        // Null comes back for a null source and for a value of kind None, and the callers in this
        // class rely on being able to pass null.
        KdAsn1MdValueC* result = source ? contentsOf(source) : nullptr;
        if (!result)
            return nullptr;
        // A reference has dealt with these itself, as it may have given way to another value.
        if (source->kind() != Kind::ValueRef) {
            // An object identifier keeps its type even when types are to be left out.
            result->setType(source->kind() == Kind::Oid ? source->type()
                                                        : typeOrNone(source->type()));
            result->setName(source->name());
        }
        // Where a reference has given way to its value, these two come from the reference and
        // replace those copied from the value.
        result->setRelookSymbol(source->relookSymbol());
        result->setRelookedType(source->relookedType());
        return result;
    }

private:
    KdAsn1MdTypeC* typeOrNone(KdAsn1MdTypeC* type) const { return withoutType_ ? nullptr : type; }

    KdAsn1MdValueC* contentsOf(const KdAsn1MdValueC* source) const {
        switch (source->kind()) {
        case Kind::Null: return kdNew<KdAsn1MdNullValueC>();
        case Kind::Bool: return kdNew<KdAsn1MdBoolValueC>(boolValue(source)->value());
        case Kind::Int: return held(*intValue(source));
        case Kind::Real: return held(*realValue(source));
        case Kind::OctetString: return held(*octetStringValue(source));
        case Kind::Oid: return held(*oidValue(source), derefFlag_, withoutType_);
        case Kind::BitString: return bits(*bitStringValue(source));
        case Kind::Enum: return enumerated(*enumValue(source));
        case Kind::Notation: return notation(*valueNotationValue(source));
        case Kind::Any: return any(*anyValue(source));
        case Kind::ValueRef: return reference(*valueRefValue(source));
        case Kind::Seq: return list(*seqValue(source));
        case Kind::Set: return list(*setValueValue(source));
        case Kind::SeqOf: return list(*seqOfValue(source));
        case Kind::SetOf: return list(*setOfValue(source));
        case Kind::Choice: return choice(*choiceValue(source));
        case Kind::None: break;
        }
        return nullptr;
    }

    // For values that keep their data in a separate holder. The holder is copied too, so that
    // changing one value leaves the other alone, and a value without a holder stays without one.
    // Only object identifiers need the flags.
    template <class Value, class... Flags>
    static Value* held(const Value& source, Flags... flags) {
        auto* result = kdNew<Value>();
        result->setValue(source.holder() ? source.holder()->deepCopy(flags...) : nullptr);
        return result;
    }

    static KdAsn1MdValueC* bits(const KdAsn1MdBitStringValueC& source) {
        // Only the string form has a holder to copy; otherwise the list of bit names makes up the
        // value.
        if (source.form() == KdAsn1MdBitStringValueC::Form::String)
            return held(source);
        return kdNew<KdAsn1MdBitStringValueC>(source.bitNames());
    }

    static KdAsn1MdValueC* enumerated(const KdAsn1MdEnumValueC& source) {
        auto* result = kdNew<KdAsn1MdEnumValueC>(source.identifier());
        // An enumerated value may be known by its identifier alone, and then the copy must not be
        // given a number either.
        if (source.hasNumber())
            result->setValue(source.number());
        return result;
    }

    static KdAsn1MdValueC* notation(const KdAsn1MdValueNotationValueC& source) {
        auto* result = kdNew<KdAsn1MdValueNotationValueC>(source.text());
        result->setNotation(source.notation());
        return result;
    }

    KdAsn1MdValueC* any(const KdAsn1MdAnyValueC& source) const {
        auto* result = kdNew<KdAsn1MdAnyValueC>();
        result->setFirstRead(valueNotationValue(copy(source.firstRead())));
        // When the contents are still the notation first read, the copy must point to its own
        // first notation and not to a second copy, so that comparing the two pointers gives the
        // same answer as in the source.
        result->setValue(source.contents() == source.firstRead() ? result->firstRead()
                                                                 : copy(source.contents()));
        result->setContentsType(typeOrNone(source.contentsType()));
        return result;
    }

    // Replaces the reference by a copy of its value where possible, and otherwise copies the
    // reference. If v contains a reference to v, expanding v enters it in the set; the inner
    // reference finds it there and stays a reference.
    KdAsn1MdValueC* reference(const KdAsn1MdValueRefValueC& source) const {
        const KdAsn1MdValueRefBaseC* named = source.reference();
        // Has to be a named object that lives through the copying below, since its entry in the
        // set is what stops the recursion.
        const Expansion expansion(derefFlag_ && named ? named->valueObj() : nullptr);
        KdAsn1MdValueC* result = copy(expansion.value());
        if (!result) {
            result = named ? kdNew<KdAsn1MdValueRefValueC>(unresolvedCopy(*named, nullptr))
                           : kdNew<KdAsn1MdValueRefValueC>();
            result->setType(typeOrNone(source.type()));
        }
        // The name belongs to the place where the reference stands. In {a x} with x INTEGER ::= 5,
        // the copied 5 must still be called a.
        if (source.isNamed())
            result->setName(source.name());
        if (auto* kept = valueRefValue(result); kept && !source.referenceText().empty())
            kept->setReferenceText(source.referenceText());
        return result;
    }

    template <class Value>
    Value* list(const Value& source) const {
        KdAsn1MdListValueC::Elements elements;
        for (const KdAsn1MdValueC* element : source.elements())
            if (KdAsn1MdValueC* elementCopy = copy(element))
                elements.addLast(elementCopy);
        return kdNew<Value>(std::move(elements));
    }

    KdAsn1MdValueC* choice(const KdAsn1MdChoiceValueC& source) const {
        auto* result = kdNew<KdAsn1MdChoiceValueC>(copy(source.chosenValue()));
        // The identifier is kept apart from the chosen value, so copying the value does not bring
        // it along.
        result->setIdentifier(source.identifier());
        return result;
    }

    bool derefFlag_;
    bool withoutType_;
};

} // namespace

KdAsn1MdValueC* KdAsn1MdValueC::deepCopy(bool derefFlag, bool withoutType) const {
    return ValueCopier(derefFlag, withoutType).copy(this);
}

KdGdmoMdNamedNbElemC* KdGdmoMdNamedNbElemC::deepCopy(bool derefFlag) const {
    return copyElement<KdGdmoMdNamedNbElemC>(*this, derefFlag, false);
}

KdAsn1MdSigNamedNbElemC* KdAsn1MdSigNamedNbElemC::deepCopy(bool derefFlag) const {
    return copyElement<KdAsn1MdSigNamedNbElemC>(*this, derefFlag, false);
}

// Returns a list because a reference to an object identifier gives way to all of its components.
// With base ::= {1 2}, copying {base 3} with derefFlag turns the first element into 1 and 2, and
// the whole becomes 1 2 3.
KdPMListC<KdGdmoMdOidElemC> KdGdmoMdOidElemC::deepCopy(bool derefFlag, bool withoutType) const {
    // Stays alive while the prefix is copied, so an identifier that contains itself keeps the
    // inner reference.
    const Expansion expansion(derefFlag ? referencedValue(*this) : nullptr);
    const KdAsn1MdValueC* value = expansion.value();
    // Here the result is a single element. An integer becomes its number in copyElement, while a
    // value still held as notation cannot be split into components and keeps its reference.
    if (!value || value->kind() == KdAsn1MdValueC::Kind::Int || valueNotationValue(value)) {
        KdGdmoMdOidElemC* copy = copyElement<KdGdmoMdOidElemC>(*this, derefFlag, withoutType);
        if (nameForm_)
            copy->setNameForm();
        return {copy};
    }
    // A value of another kind, or an object identifier value without contents, contributes no
    // components at all.
    const KdGdmoMdOidC* prefix = oidValue(value) ? oidValue(value)->oid() : nullptr;
    return prefix ? prefix->deepCopy(derefFlag, withoutType)->components()
                  : KdGdmoMdOidC::Components();
}

KdGdmoMdOidC* KdGdmoMdOidC::deepCopy(bool derefFlag, bool withoutType) const {
    auto* copy = kdNew<KdGdmoMdOidC>();
    // Appends the whole list that each component yields, so the copy can have more or fewer
    // components than the source.
    for (const KdGdmoMdOidElemC* component : components_)
        copy->components_.addAfter(component->deepCopy(derefFlag, withoutType));
    copy->resolved_ = resolved_;
    return copy;
}
