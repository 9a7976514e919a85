/*
 * Finds the type for the contents of ANY values and binds the contents to it. resolveOrDefer
 * queues a value while documents are still loading; resolveDeferredValue later takes it up in the
 * scope of its assignment, and both end in resolveNow. In a record, the sibling named by DEFINED
 * BY is followed to an INTEGER or OBJECT IDENTIFIER, for which the provider in Context looks up a
 * syntax. Other ANY values use the type they carry or, outside a record, the type of the value
 * they refer to.
 */
#include "asn1md/resolve/any_resolution.h"

#include "asn1md/model/chain.h"
#include "asn1md/resolve/assignment_relook.h"
#include "asn1md/resolve/subtype_relook.h"
#include "asn1md/resolve/type_chain.h"
#include "asn1md/resolve/type_relook.h"

namespace asn1 {
namespace {

using Result = KdAsn1MdDefBySyntaxC::Result;

// A template of a kind that has no syntax, such as a class, is found but gives no type.
KdAsn1MdTypeC* checkSyntax(const Scope& scope, Result result, KdAsn1MdTypeC* syntax,
                           const KdOsiOidC* templateOid) {
    if (result == Result::Found && syntax)
        return syntax;
    // A template found without a syntax shares the message for a missing information syntax. The
    // identifier may be null, and is then left blank in the message.
    scope.error(result == Result::NoReplySyntax ? asn1msg::kNoReplySyntax : asn1msg::kNoInfoSyntax,
                templateOid ? templateOid->dotNotationForm() : std::string());
    return nullptr;
}

KdAsn1MdTypeC* syntaxForNumber(const Scope& scope, int localId) {
    const KdAsn1MdDefBySyntaxC* provider = Context::DefBySyntax();
    KdAsn1MdTypeC* syntax = nullptr;
    const KdOsiOidC* oid = nullptr;
    // Without a provider, the outcome is the same as for a number that no template has.
    const Result result =
        provider ? provider->getSyntax(localId, Context::InfoSyntaxForAnyDefinedBy(), syntax, oid)
                 : Result::NoTemplate;
    if (result != Result::NoTemplate)
        return checkSyntax(scope, result, syntax, oid);
    scope.error(asn1msg::kNoTemplateForInteger, localId);
    return nullptr;
}

KdAsn1MdTypeC* syntaxForOid(const Binding& binding, const KdOsiOidC& oid) {
    const KdAsn1MdDefBySyntaxC* provider = Context::DefBySyntax();
    // Either the context or the binding's selector is enough to ask for the information syntax; a
    // number, above, goes by the context alone.
    const bool wantsInfo =
        Context::InfoSyntaxForAnyDefinedBy() || binding.selector == Binding::Selector::Info;
    KdAsn1MdTypeC* syntax = nullptr;
    const Result result =
        provider ? provider->getSyntax(oid, wantsInfo, syntax) : Result::NoTemplate;
    if (result != Result::NoTemplate)
        return checkSyntax(binding.scope, result, syntax, &oid);
    binding.scope.error(asn1msg::kNoTemplateForOid, oid.dotNotationForm());
    return nullptr;
}

// The text stays with the value, so that unReLook can put it back.
void prepareContents(KdAsn1MdAnyValueC& any) {
    KdAsn1MdValueC* contents = any.contents();
    if (KdAsn1MdValueNotationValueC* text = valueNotationValue(contents))
        any.setFirstRead(text);
    // The ANY value is the record's element, and findSibling compares the names of elements, so a
    // name read with the contents moves up to it. If both are named, each keeps its own.
    if (contents && contents->isNamed() && !any.isNamed()) {
        any.setName(contents->name());
        contents->setName({});
    }
}

// Relooking may give another object, which then replaces the contents. After a failure the ANY
// value keeps what it had.
bool bindContents(const Binding& binding, KdAsn1MdAnyValueC& any, KdAsn1MdTypeC* type) {
    KdAsn1MdValueC* bound = reLook(binding, any.contents(), type);
    if (bound)
        any.setValue(bound);
    return bound != nullptr;
}

bool bindToOwnContentsType(const Binding& binding, KdAsn1MdAnyValueC& any,
                           const KdAsn1MdTypeC* parent) {
    // The type is relooked first, and contents are not bound to a type that failed.
    return reLook(binding.scope, *any.contentsType(), parent, false) &&
           bindContents(binding, any, any.contentsType());
}

bool resolveContentsReference(const Scope& scope, KdAsn1MdAnyValueC& any,
                              KdAsn1MdValueRefValueC& contents) {
    if (!contents.reference())
        return scope.error(asn1msg::kReferenceNotSet, scope.name());
    if (!resolveReference(scope, contents))
        return false;
    // The contents take the type of the value at the end of the reference. If there is none, the
    // contents type stays as it was.
    if (const KdAsn1MdValueC* named = contents.deReference())
        any.setContentsType(named->type());
    return true;
}

// The sibling's value, or else its DEFAULT.
KdAsn1MdValueC* findSibling(const KdAsn1MdRecordValueC& record, const std::string& name) {
    for (KdAsn1MdValueC* element : record.elements())
        if (element->name() == name)
            return element;
    const KdAsn1MdRecordTypeC* type = recordType(record.type());
    const KdAsn1MdTypeC* component = type ? componentNamed(*type, name) : nullptr;
    return component ? component->defaultValue() : nullptr;
}

bool bindToSelectedSyntax(const Binding& binding, KdAsn1MdAnyValueC& any,
                          const KdAsn1MdAnyTypeC& type, const KdAsn1MdRecordValueC& record) {
    const std::string& identifier = type.anyDefinedById();
    KdAsn1MdValueC* sibling = findSibling(record, identifier);
    if (!sibling)
        return binding.scope.error(asn1msg::kDefiningValueAbsent, identifier, identifier);
    any.setDefiningValue(identifyingValue(sibling));
    KdAsn1MdTypeC* syntax = selectSyntax(binding, any.definingValue());
    if (!syntax)
        return false;
    // The constraint on the ANY can be checked only now, as its values are of the selected syntax.
    // The contents are bound even if the constraint fails, so that both can report their errors.
    const bool constraintApplies =
        !type.subType() || reLook(binding.scope, *type.subType(), syntax);
    return bindContents(binding, any, syntax) && constraintApplies;
}

// Anything but a record or an ANY value has nothing to resolve and is accepted.
bool resolveNow(const Binding& binding, KdAsn1MdValueC& value) {
    if (KdAsn1MdRecordValueC* record = recordValue(&value))
        return ResolveAnyDefinedBy(binding, *record);
    KdAsn1MdAnyValueC* any = anyValue(&value);
    if (!any)
        return true;
    return conclude(*any, ResolveAny(binding, *any));
}

} // namespace

KdAsn1MdValueC* identifyingValue(KdAsn1MdValueC* value) {
    // Each step follows references and goes from a CHOICE to its chosen value, so the two may
    // alternate: a reference to globalForm : { 2 9 3 2 3 13 } leads to the OBJECT IDENTIFIER
    // inside.
    return endOfChain(value, [](KdAsn1MdValueC* at) {
        KdAsn1MdValueC* named = at->deReference();
        return choiceValue(named) ? choiceValue(named)->chosenValue() : named;
    });
}

KdAsn1MdTypeC* selectSyntax(const Binding& binding, const KdAsn1MdValueC* identifying) {
    if (const KdAsn1MdIntValueC* integer = intValue(identifying)) {
        // numberOf has already reported a number that does not fit, so null is returned without a
        // second message.
        const std::optional<int> localId = numberOf(binding.scope, *integer);
        return localId ? syntaxForNumber(binding.scope, *localId) : nullptr;
    }
    const KdAsn1MdOidValueC* oid = oidValue(identifying);
    if (oid && oid->oid() && oid->oid()->resolved())
        return syntaxForOid(binding, *oid->oid()->resolved());
    binding.scope.error(asn1msg::kOidValueExpected);
    return nullptr;
}

bool ResolveAny(const Binding& binding, KdAsn1MdAnyValueC& value) {
    prepareContents(value);
    const KdAsn1MdAnyTypeC* type = anyType(value.type());
    // An ANY DEFINED BY that comes here has no siblings to select its syntax, so a type it carries
    // is not used; its contents are resolved only if they are a reference.
    if (type && type->anyDefinedById().empty() && value.contentsType() && value.contents())
        return bindToOwnContentsType(binding, value, type);
    KdAsn1MdValueRefValueC* reference = valueRefValue(value.contents());
    return !reference || resolveContentsReference(binding.scope, value, *reference);
}

bool ResolveAnyDefinedBy(const Binding& binding, KdAsn1MdRecordValueC& value) {
    // The calls below stand before `&& resolved`, so a failure does not keep later components from
    // being bound and reporting their own errors. A plain ANY that carries no type is left as it
    // is.
    bool resolved = true;
    for (KdAsn1MdValueC* element : value.elements()) {
        KdAsn1MdAnyValueC* any = anyValue(element);
        const KdAsn1MdAnyTypeC* type = any ? anyType(baseType(any->type())) : nullptr;
        if (!type)
            continue;
        prepareContents(*any);
        if (!type->anyDefinedById().empty())
            resolved = bindToSelectedSyntax(binding, *any, *type, value) && resolved;
        else if (any->contentsType())
            resolved = bindToOwnContentsType(binding, *any, value.type()) && resolved;
    }
    return resolved;
}

// True may mean only that the value is skipped or queued; errors of a queued value appear when it
// is resolved. The queue is given its address, so the value must still exist then.
bool resolveOrDefer(const Binding& binding, KdAsn1MdValueC& value) {
    if (binding.skipAny)
        return true;
    if (Context::LoadingFinished())
        return resolveNow(binding, value);
    Context::AddAnyValue(&value);
    return true;
}

bool resolveDeferredValue(KdAsn1MdValueC& value) {
    KD_ASSERT(value.relookSymbol());
    // A fresh state, as the walk that queued the value is over. The value's symbol supplies the
    // scope for names and messages, and so must have been set before.
    Relook relook;
    return resolveNow({.scope = {relook, *value.relookSymbol()}}, value);
}

} // namespace asn1
