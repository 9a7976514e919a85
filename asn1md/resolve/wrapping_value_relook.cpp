// Binds CHOICE and ANY values. A value of another class may stand for either, and gets wrapped.
#include "asn1md/resolve/any_resolution.h"

namespace asn1 {
namespace {

// What goes inside a wrapper, which takes over the name. The value of an assignment is copied,
// because the wrapper is about to stand for it.
KdAsn1MdValueC* contentsFor(KdAsn1MdValueC& wrapper, KdAsn1MdValueC& value) {
    wrapper.setName(value.name());
    const KdAsn1MdValueRefBaseC* owner = value.valueReference();
    KdAsn1MdValueC* contents = owner ? value.deepCopy(false, false) : &value;
    if (!contents)
        return nullptr;
    contents->setName({});
    if (const auto* copy = valueRefValue(contents); owner && copy && owner->location()) {
        // Messages about the copied reference need a place to stand.
        KdAsn1MdValueRefBaseC& reference = *copy->reference();
        reference.removeRefLocationOf(copy);
        reference.addRefLocation(
            kdLocation(owner->location()->fileName(), owner->location()->line()));
        reference.updateLocation(contents);
    }
    return contents;
}

// Null when none takes the value, or more than one.
KdAsn1MdTypeC* onlyFittingAlternative(const Binding& binding, KdAsn1MdValueC* value,
                                      const KdAsn1MdChoiceTypeC& type) {
    KdAsn1MdTypeC* found = nullptr;
    for (KdAsn1MdTypeC* alternative : type.alternatives())
        if (fits(binding, value, alternative) && std::exchange(found, alternative))
            return nullptr;
    return found;
}

// The same, with a message that says why there is none.
KdAsn1MdTypeC* guessAlternative(const Binding& binding, KdAsn1MdValueC* value,
                                const KdAsn1MdChoiceTypeC& type) {
    if (type.isRecursive() && !Context::TclMode()) {
        binding.scope.error(asn1msg::kUnnamedValueInCyclicChoice);
        return nullptr;
    }
    KdAsn1MdTypeC* alternative =
        Context::TclMode() ? nullptr : onlyFittingAlternative(binding, value, type);
    if (!alternative)
        binding.scope.error(asn1msg::kAmbiguousChoiceValue);
    return alternative;
}

KdAsn1MdValueC* bindAlternative(const Binding& binding, KdAsn1MdChoiceValueC& value,
                                KdAsn1MdChoiceTypeC& type, KdAsn1MdTypeC& alternative) {
    KdAsn1MdValueC* chosen = reLook(binding, value.chosenValue(), &alternative);
    if (!chosen) {
        const auto& alternatives = type.alternatives();
        return binding.reject(asn1msg::kMismatchInFieldNumber,
                              std::distance(alternatives.begin(), alternatives.find(&alternative)) +
                                  1);
    }
    if (!binding.checkOnly) {
        value.setValue(chosen);
        value.setIdentifier(alternative.name());
    }
    return markBound(binding, value, type);
}

KdAsn1MdValueC* wrapInChoice(const Binding& binding, KdAsn1MdValueC& value,
                             KdAsn1MdChoiceTypeC& type, KdAsn1MdTypeC* alternative) {
    if (!alternative)
        return binding.reject(asn1msg::kChoiceValueExpected);
    if (binding.checkOnly)
        return &value;
    auto* wrapper = kdNew<KdAsn1MdChoiceValueC>();
    wrapper->setValue(contentsFor(*wrapper, value));
    return bindAlternative(binding, *wrapper, type, *alternative);
}

// The reference may name a value of the CHOICE itself, or of one of its alternatives.
KdAsn1MdValueC* bindReferenceToChoice(const Binding& binding, KdAsn1MdValueRefValueC& value,
                                      KdAsn1MdChoiceTypeC& type) {
    if (binding.scope.relook.succeedsSilently(
            [&] { return bindReference(binding.asCheck(), value, type); }))
        return bindReference(binding, value, type);
    // The value of an assignment becomes an alternative of its own type only.
    if (value.valueReference() && !binding.ownType)
        return binding.reject(asn1msg::kChoiceValueExpected);
    return wrapInChoice(binding, value, type, guessAlternative(binding, &value, type));
}

} // namespace

KdAsn1MdValueC* bindChoice(const Binding& binding, KdAsn1MdValueC& value,
                           KdAsn1MdChoiceTypeC& type) {
    if (KdAsn1MdValueRefValueC* reference = valueRefValue(&value))
        return bindReferenceToChoice(binding, *reference, type);
    if (KdAsn1MdChoiceValueC* choice = choiceValue(&value)) {
        const bool isBare = choice->identifier().empty();
        KdAsn1MdTypeC* alternative = isBare ? guessAlternative(binding, choice->chosenValue(), type)
                                            : type.findComponent(choice->identifier());
        if (alternative)
            return bindAlternative(binding, *choice, type, *alternative);
        if (isBare)
            return nullptr;
    }
    const bool mayWrap = binding.ownType && !value.isRelooked();
    if (mayWrap && type.isRecursive())
        binding.scope.error(asn1msg::kUnnamedValueInCyclicChoice);
    const bool mayGuess = mayWrap && !type.isRecursive() && !Context::TclMode();
    return wrapInChoice(binding, value, type,
                        mayGuess ? onlyFittingAlternative(binding, &value, type) : nullptr);
}

// Any value will do. Its contents get their turn once the templates are known, those of an
// ANY DEFINED BY through the enclosing value.
KdAsn1MdValueC* bindAny(const Binding& binding, KdAsn1MdValueC& value, KdAsn1MdAnyTypeC& type) {
    if (binding.checkOnly)
        return &value;
    KdAsn1MdAnyValueC* any = anyValue(&value);
    if (!any) {
        any = kdNew<KdAsn1MdAnyValueC>();
        any->setValue(contentsFor(*any, value));
    }
    any->setType(&type);
    any->setRelookSymbol(&binding.scope.symbol);
    if (type.anyDefinedById().empty() && !resolveOrDefer(binding, *any))
        return nullptr;
    any->setRelooked(any->isRelooked() || binding.ownType);
    return any;
}

} // namespace asn1
