// Evaluates CMIS filters on the attributes of an instance.
#include "ca/src/builder.h"
#include "ca/src/gom/subject.h"
#include "ca/src/runtime.h"
#include "ca/src/value.h"
#include "usr_caBer.h"
#include "usr_caGo.h"

using namespace quaro;

namespace {

constexpr int kDeepestFilter = 256;

constexpr OM_type kFilterKinds[] = {MP_ITEM, MP_AND, MP_OR, MP_NOT, OM_NO_MORE_TYPES};
constexpr OM_type kItemKinds[] = {
    MP_EQUALITY,  MP_SUBSTRINGS,  MP_GREATER_OR_EQUAL,          MP_LESS_OR_EQUAL, MP_PRESENT,
    MP_SUBSET_OF, MP_SUPERSET_OF, MP_NON_NULL_SET_INTERSECTION, OM_NO_MORE_TYPES};
constexpr OM_type kSubstringKinds[] = {MP_INITIAL_SUBSTRING, MP_ANY_SUBSTRING, MP_FINAL_SUBSTRING,
                                       OM_NO_MORE_TYPES};

bool isSubstringKind(OM_type kind) {
    return kind == MP_INITIAL_SUBSTRING || kind == MP_ANY_SUBSTRING || kind == MP_FINAL_SUBSTRING;
}

// Whether `a` is greater than or equal to `b`. Unordered values are neither.
bool ca_gomEvalGreater(const OM_descriptor& a, const OM_descriptor& b) {
    return std::is_gteq(compareValues(a, b));
}

OM_private_object objectIn(const OM_descriptor& value) {
    return value.syntax == OM_S_OBJECT ? value.value.object : nullptr;
}

// What an item, or one substring of it, comes to.
struct Match {
    OM_return_code code = OM_SUCCESS;
    OM_boolean result = OM_FALSE;
    OM_boolean misfit = OM_FALSE; // The assertion cannot be made of that attribute.
};

Match compare(const Subject& subject, const ca_attribute_t& attribute, OM_type kind,
              OM_descriptor& asserted, OM_descriptor& value) {
    Match match;
    if (subject.node.deleted)
        match.code = OM_FUNCTION_DECLINED;
    else if (attribute.eval)
        match.code = attribute.eval(subject.context, subject.usrRef, subject.accessRef, &asserted,
                                    &value, kind, &match.result, &match.misfit);
    else
        match.code = ca_gomEvalUniversal(subject.context, kind, &asserted, &value, &match.result,
                                         &match.misfit);
    return match;
}

Match ca_gomEvalAttribute(const Subject& subject, OM_type kind, OM_private_object assertion) {
    const AttributeLookup found =
        ca_gomFindAttId(subject.moClass(), xom::subobject(assertion, MP_ATTRIBUTE_ID));
    if (!found.attribute || !found.attribute->get)
        return {found.code};
    const xom::Values asserted(assertion, isSubstringKind(kind) ? MP_STRING : MP_ATTRIBUTE_VALUE);
    if (asserted.empty())
        return {OM_FUNCTION_DECLINED};

    OM_descriptor value;
    const OM_return_code code = subject.get(*found.attribute, value);
    if (code != OM_SUCCESS || isErrorStatus(value))
        return {code};
    OM_descriptor assertedValue = asserted[0]; // The callback's own: the request keeps its values.
    const Match match = compare(subject, *found.attribute, kind, assertedValue, value);
    releaseValue(*found.attribute, value);
    return match;
}

Match ca_gomEvalAttributeId(const Subject& subject, OM_private_object attributeId) {
    const AttributeLookup found = ca_gomFindAttId(subject.moClass(), attributeId);
    if (!found.attribute)
        return {found.code};
    OM_descriptor value = xom::kEnd;
    if (found.attribute->eval) {
        OM_descriptor asserted = xom::kEnd;
        subject.makeCurrent(*found.attribute);
        return compare(subject, *found.attribute, MP_PRESENT, asserted, value);
    }
    if (!found.attribute->get)
        return {OM_SUCCESS, OM_TRUE};
    if (const OM_return_code code = subject.get(*found.attribute, value))
        return {code};
    const bool absent = isErrorStatus(value) && value.value.enumeration == MP_E_NO_SUCH_ATTRIBUTE;
    releaseValue(*found.attribute, value);
    return {OM_SUCCESS, !absent};
}

// A substring that does not fit its attribute just does not match.
Match ca_gomEvalSubStrings(const Subject& subject, OM_private_object substrings) {
    const xom::Values components(substrings, kSubstringKinds);
    for (const OM_descriptor& component : components) {
        if (!objectIn(component))
            return {failure(subject.context,
                            "GOM FILTER: unknown type of Substring-Filter-Item attribute")};
        const Match match = ca_gomEvalAttribute(subject, component.type, objectIn(component));
        if (match.code != OM_SUCCESS || match.misfit || !match.result)
            return {match.code};
    }
    return {components.code(), !components.empty()};
}

// One evaluation. Truth values mean nothing once it has failed or found an invalid item.
class Evaluation {
public:
    explicit Evaluation(const Subject& subject) : subject_(subject), builder_(subject.context) {}

    bool argument(OM_private_object argument) { return filter(builder_.part(argument, MP_FILTER)); }
    bool filter(OM_private_object filter) { return nested(filter, 0); }
    bool item(OM_private_object item);

    OM_return_code code() const { return builder_.code(); }
    xom::Handle takeError() { return std::move(error_); }

private:
    bool stopped() const { return !builder_.ok() || error_; }
    bool nested(OM_private_object filter, int depth);
    void ca_gomFiltErr(OM_private_object item);

    const Subject& subject_;
    Builder builder_;
    xom::Handle error_;
};

bool Evaluation::nested(OM_private_object filter, int depth) {
    const xom::Values choice(filter, kFilterKinds);
    builder_.check(depth > kDeepestFilter ? OM_FUNCTION_DECLINED : choice.code());
    if (stopped() || choice.empty())
        return true;
    if (choice[0].type == MP_ITEM)
        return item(choice.object());
    if (choice[0].type == MP_NOT) {
        const bool operand = nested(choice.object(), depth + 1);
        return stopped() ? operand : !operand;
    }

    const bool decisive = choice[0].type == MP_OR;
    const xom::Values operands(choice.object(), MP_FILTER);
    builder_.check(operands.code());
    for (const OM_descriptor& operand : operands) {
        const bool result = nested(objectIn(operand), depth + 1);
        if (result == decisive || stopped())
            return result;
    }
    return !decisive;
}

bool Evaluation::item(OM_private_object item) {
    const xom::Values choice(item, kItemKinds);
    Match match{choice.code()};
    if (choice.empty())
        match.result = OM_FALSE;
    else if (!choice.object())
        match.code =
            failure(subject_.context, "GOM FILTER: unknown type of Filter-Item xom attribute");
    else if (choice[0].type == MP_PRESENT)
        match = ca_gomEvalAttributeId(subject_, choice.object());
    else if (choice[0].type == MP_SUBSTRINGS)
        match = ca_gomEvalSubStrings(subject_, choice.object());
    else
        match = ca_gomEvalAttribute(subject_, choice[0].type, choice.object());

    if (match.misfit)
        ca_gomFiltErr(item);
    else
        builder_.check(match.code);
    return match.result != OM_FALSE;
}

void Evaluation::ca_gomFiltErr(OM_private_object item) {
    const xom::Handle filter = builder_.make(XOM_ID(MP_C_CMIS_FILTER), {xom::object(MP_ITEM, item)},
                                             "GOM FILTER: fails to create MP_C_CMIS_FILTER");
    error_ = builder_.serviceError(MP_E_INVALID_FILTER, filter.get(),
                                   "GOM FILTER: fails to create MP_C_CMIS_SERVICE_ERROR");
}

OM_return_code evaluate(bool (Evaluation::*step)(OM_private_object), ca_context_t* context,
                        void* caRef, void* accessRef, OM_private_object object, OM_boolean* result,
                        OM_private_object* errorObject) {
    store(errorObject, nullptr);
    return withRuntime(context, [&](Runtime&) -> OM_return_code {
        const NodeRef node(asNode(caRef));
        if (!node || node->isRoot())
            return OM_FUNCTION_DECLINED;
        const Subject subject{context, *node, node->usrRef, accessRef};
        Evaluation evaluation(subject);
        store(result, (evaluation.*step)(object));
        if (errorObject)
            *errorObject = evaluation.takeError().release();
        return evaluation.code();
    });
}

} // namespace

OM_return_code ca_gomEvalFilter(ca_context_t* context, void* caRef, void* accessRef,
                                OM_private_object argument, OM_boolean* result,
                                OM_private_object* errorObject) {
    return evaluate(&Evaluation::argument, context, caRef, accessRef, argument, result,
                    errorObject);
}

OM_return_code ca_gomEvalFilterRec(ca_context_t* context, void* caRef, void* accessRef,
                                   OM_private_object filter, OM_boolean* result,
                                   OM_private_object* errorObject) {
    return evaluate(&Evaluation::filter, context, caRef, accessRef, filter, result, errorObject);
}

OM_return_code ca_gomEvalFilterItem(ca_context_t* context, void* caRef, void* accessRef,
                                    OM_private_object item, OM_boolean* result,
                                    OM_private_object* errorObject) {
    return evaluate(&Evaluation::item, context, caRef, accessRef, item, result, errorObject);
}

OM_return_code ca_gomEvalUniversal(ca_context_t*, OM_type kind, const OM_descriptor* asserted,
                                   const OM_descriptor* value, OM_boolean* result,
                                   OM_boolean* error) {
    *result = OM_FALSE;
    *error = xom::syntaxOf(*asserted) != value->syntax;
    if (*error)
        return OM_SUCCESS;
    if (kind == MP_EQUALITY)
        *result = equalValues(*value, *asserted);
    else if (kind == MP_GREATER_OR_EQUAL)
        *result = ca_gomEvalGreater(*value, *asserted);
    else if (kind == MP_LESS_OR_EQUAL)
        *result = ca_gomEvalGreater(*asserted, *value);
    else if (isSubstringKind(kind) && xom::isString(value->syntax))
        *result = ca_ber_cmp_OctetString(&asserted->value.string, &value->value.string, kind);
    return OM_SUCCESS;
}

OM_return_code ca_gomEvalEquality(ca_context_t*, const OM_descriptor* a, const OM_descriptor* b,
                                  OM_boolean* result, OM_boolean*) {
    *result = equalValues(*a, *b);
    return OM_SUCCESS;
}
