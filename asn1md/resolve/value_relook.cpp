#include "asn1md/resolve/value_relook.h"

#include "asn1md/resolve/assignment_relook.h"
#include "asn1md/resolve/type_chain.h"
#include "asn1md/resolve/type_relook.h"
#include "kordelix/depth_guard.h"
#include "kordelix/framework_messages.h"

#include <sstream>

namespace asn1 {
namespace {

using Notation = KdAsn1MdValueNotationValueC::Notation;

KdAsn1MdValueC* bindToClass(const Binding& binding, KdAsn1MdValueC& value, KdAsn1MdTypeC& type);

// The reader's messages and references belong to the assignment in which the text stands.
KdAsn1MdValueC* readKeptText(const Scope& scope, const KdAsn1MdValueNotationValueC& kept,
                             KdAsn1MdTypeC& type) {
    const KdGdmoMdLocationC* location = scope.symbol.location();
    KdGdmoMdFileRefC file(location ? location->fileName() : std::string_view());
    KdGdmoMdFileRefC* const previousFile = Context::CurrentFile();
    Context::SetCurrentFile(&file);
    Context::SetCurrentLine(location ? location->line() : 0);
    Context::SetCurrentModId(scope.symbol.modId());

    KdMsgHold hold;
    std::istringstream input(kept.text());
    const KdAsn1MdAnyTypeC enclosing;
    KdAsn1MdValueC* value = kept.notation() == Notation::Tcl ? type.tclStreamIn(input, &enclosing)
                                                             : type.textStreamIn(input);
    Context::SetCurrentFile(previousFile);
    if (char leftOver = 0; value && input >> leftOver) {
        scope.error(asn1msg::kCannotParseValue, kept.text());
        return nullptr;
    }
    if (value)
        hold.drop();
    return value;
}

KdAsn1MdValueC* bindKeptText(const Binding& binding, KdAsn1MdValueNotationValueC& kept,
                             KdAsn1MdTypeC& type) {
    if (kept.notation() == Notation::Ber)
        return markBound(binding, kept, type);
    KdAsn1MdValueC* read = readKeptText(binding.scope, kept, type);
    if (!read)
        return nullptr;
    read->setName(kept.name());
    KdAsn1MdValueC* bound = bindToClass(binding, *read, type);
    if (bound)
        markBound(binding, kept, type);
    return bound;
}

// Within the relook of a type, a value can come to another whose own relook is still to come.
bool hasItsNumbers(const Scope& scope, const KdAsn1MdNamedNumberTypeC* type) {
    return !type || type->state() == RelookState::Done || resolveNamedNumbers(scope, *type);
}

KdAsn1MdValueC* bindToClass(const Binding& binding, KdAsn1MdValueC& value, KdAsn1MdTypeC& type) {
    const KdDepthGuard depth;
    if (depth.exceeded())
        return binding.reject(cae::kNestedTooDeeply);
    if (!binding.checkOnly)
        value.setRelookSymbol(&binding.scope.symbol);
    if (!hasItsNumbers(binding.scope, namedNumberType(&type)))
        return nullptr;
    if (KdAsn1MdAnyTypeC* any = anyType(&type))
        return bindAny(binding, value, *any);
    if (KdAsn1MdValueNotationValueC* kept = valueNotationValue(&value))
        return bindKeptText(binding, *kept, type);
    if (KdAsn1MdChoiceTypeC* choice = choiceType(&type))
        return bindChoice(binding, value, *choice);
    if (KdAsn1MdValueRefValueC* reference = valueRefValue(&value))
        return bindReference(binding, *reference, type);
    if (KdAsn1MdRecordTypeC* record = recordType(&type))
        return bindRecord(binding, value, *record);
    if (KdAsn1MdCollectionTypeC* collection = collectionType(&type))
        return bindCollection(binding, value, *collection);
    return bindSimple(binding, value, type);
}

// A check that failed in a trial is made again when its messages are wanted.
KdAsn1MdValueC* checkOnce(const Binding& binding, KdAsn1MdValueC& value, KdAsn1MdTypeC& type) {
    Relook& relook = binding.scope.relook;
    const auto [known, isNew] = relook.checks.try_emplace({&value, &type, binding.ownType});
    Relook::Check& check = known->second;
    if (!isNew && !check.finished)
        return binding.reject(asn1msg::kIllegalSelfReference, binding.scope.name());
    if (!isNew && (check.result || check.reported || relook.isInTrial()))
        return check.result;
    check.finished = false;
    check = {bindToClass(binding, value, type), true, !relook.isInTrial()};
    return check.result;
}

// A value within a recursive definition can meet a fault in its type before the type's relook does.
bool checkUsable(const Scope& scope, KdAsn1MdTypeC* underlying) {
    if (!underlyingType(underlying))
        return scope.error(asn1msg::kIllegalSelfReference, scope.name());
    if (const KdAsn1MdSelectionTypeC* selection = selectionType(underlying))
        return scope.error(asn1msg::kUnknownSelection, selection->identifier());
    const KdAsn1MdTypeRefTypeC* unresolved = typeRefType(underlying);
    if (unresolved && unresolved->reference())
        unresolved->reference()->resolve(&scope.symbol); // For its message.
    return !unresolved && !componentOfType(underlying);
}

KdAsn1MdValueC* asNamedNumber(const KdAsn1MdValueRefValueC& value, KdAsn1MdTypeC& type) {
    const KdAsn1MdSigNamedNbElemC* element = numberNamedBy(&value, &type);
    if (!element)
        return nullptr;
    if (enumType(&type))
        return kdNew<KdAsn1MdEnumValueC>(element->ident(), &type, nullptr, value.name());
    return kdNew<KdAsn1MdIntValueC>(kdNew<KdAsn1MdIntC>(element->ident(), element->number()), &type,
                                    nullptr, value.name());
}

} // namespace

const KdAsn1MdSigNamedNbElemC* numberNamedBy(const KdAsn1MdValueC* value,
                                             const KdAsn1MdTypeC* type) {
    const KdAsn1MdValueRefValueC* name = valueRefValue(value);
    if (!name || !name->reference() || (!intType(type) && !enumType(type)))
        return nullptr;
    return namedNumberType(type)->findName(name->reference()->label());
}

bool resolveReference(const Scope& scope, KdAsn1MdValueRefValueC& value) {
    KdMsgHold hold;
    if (KdAsn1MdValueRefBaseC* assignment = value.reference()->resolve(&scope.symbol)) {
        value.setValue(assignment);
        return true;
    }
    if (Context::AcceptUnresolvedSymbols() || !value.reference()->isMetaVar())
        return false;
    hold.drop();
    return true;
}

KdAsn1MdValueC* bindReference(const Binding& binding, KdAsn1MdValueRefValueC& value,
                              KdAsn1MdTypeC& type) {
    const Scope& scope = binding.scope;
    if (value.state() == RelookState::Failed)
        return nullptr;
    if (!value.reference())
        return refuse(binding, value, asn1msg::kReferenceNotSet, scope.name());
    if (value.state() == RelookState::Pending) {
        if (KdAsn1MdValueC* number = asNamedNumber(value, type)) {
            Context::AddNeed2ndPass(&scope.symbol);
            return bindSimple(binding, *number, type);
        }
        if (!resolveReference(scope, value))
            return nullptr;
    }
    if (value.reference()->valueObj()) {
        if (!checkAgainst(scope.relook, *value.reference(), type, *value.reference()))
            return markFailed(binding, value);
        Context::AddNeed2ndPass(&scope.symbol);
    }
    return markBound(binding, value, type);
}

KdAsn1MdValueC* markBound(const Binding& binding, KdAsn1MdValueC& value, KdAsn1MdTypeC& type) {
    if (!binding.checkOnly) {
        value.setState(RelookState::Done);
        value.setType(&type);
        value.setRelookSymbol(&binding.scope.symbol);
        value.setRelooked(value.isRelooked() || binding.ownType);
    }
    return &value;
}

KdAsn1MdValueC* reLook(const Binding& binding, KdAsn1MdValueC* value, KdAsn1MdTypeC* type) {
    Binding inner = binding;
    const ChainEnd end = endOfNamedChain(type);
    KdAsn1MdTypeC* underlying = end.type;
    if (end.selector != Binding::Selector::None)
        inner.selector = end.selector;
    if (!value || !type || !checkUsable(binding.scope, underlying))
        return nullptr;
    if (binding.checkOnly)
        return checkOnce(inner, *value, *underlying);
    KdAsn1MdValueC* bound = bindToClass(inner, *value, *underlying);
    if (bound)
        bound->setRelookedType(type);
    return bound;
}

bool fits(const Binding& binding, KdAsn1MdValueC* value, KdAsn1MdTypeC* type) {
    return binding.scope.relook.succeedsSilently(
        [&] { return reLook(binding.asCheck(), value, type); });
}

} // namespace asn1
