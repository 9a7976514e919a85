// Evaluates CMIS filters on the attributes of an instance.
#include "ca/src/gom/filter.h"

#include "ca/kit/substring_components.h"
#include "ca/src/builder.h"
#include "ca/src/runtime.h"
#include "ca/src/value.h"
#include "usr_caBer.h"
#include "usr_caGo.h"

#include <algorithm>
#include <span>
#include <vector>

using namespace quaro;

namespace {

// Evaluation::nested and FilterPlan::add both stop here, which bounds the call stack that a nested
// filter can use. The outermost filter has depth 0, so depth 256 is still read and depth 257 is
// not: the evaluation then fails with OM_FUNCTION_DECLINED, and no plan is made.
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
    // For unordered values std::is_gteq is false whichever way round they are given.
    // ca_gomEvalUniversal therefore asks MP_LESS_OR_EQUAL with the operands swapped; negating this
    // result instead would make unordered values match.
    return std::is_gteq(compareValues(a, b));
}

// What a comparison reads of a value, besides its few words.
std::size_t octetsOf(const OM_descriptor& value) {
    return xom::isString(xom::syntaxOf(value)) ? value.value.string.length : 0;
}

// The octets that a comparison may read for each unit of a walk's work: the generated evaluators
// decode and compare each value, which costs far more than reading it.
constexpr std::size_t kOctetsPerWork = 8;

OM_private_object objectIn(const OM_descriptor& value) {
    // The syntax is tested first because the value is a union: reading its object member under
    // another syntax would take other data for a handle.
    return value.syntax == OM_S_OBJECT ? value.value.object : nullptr;
}

// What an item, or one substring of it, comes to.
struct Match {
    // A Match made from a code alone is false and no misfit. Returning {read.code()} with
    // OM_SUCCESS thus says that the item does not match, while another code makes the evaluation
    // fail or the plan unsure.
    OM_return_code code = OM_SUCCESS;
    OM_boolean result = OM_FALSE;
    OM_boolean misfit = OM_FALSE; // The assertion cannot be made of that attribute.
};

Match compare(const Subject& subject, const ca_attribute_t& attribute, OM_type kind,
              OM_descriptor& asserted, OM_descriptor& value) {
    Match match;
    // Tested after evaluateOn and substringsOn have read the value, so an object that is marked
    // deleted by then is declined and its eval callback does not run.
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

// What an assertion holds besides its attribute: the asserted values, of which the first counts.
xom::Values assertedIn(OM_private_object assertion, OM_type kind) {
    return xom::Values(assertion, isSubstringKind(kind) ? MP_STRING : MP_ATTRIBUTE_VALUE);
}

// An item on the value of an attribute that has been looked up. `work` grows by the octets that
// the comparison reads, which is most of what it costs.
Match evaluateOn(const Subject& subject, const AttributeLookup& found, OM_type kind,
                 const OM_descriptor* asserted, std::size_t& work) {
    if (!found.attribute || !found.attribute->get)
        return {found.code};
    // Declined before the attribute is read, so that no value is fetched for an assertion that has
    // nothing to compare with it.
    if (!asserted)
        return {OM_FUNCTION_DECLINED};

    AttributeValue read(subject, *found.attribute);
    if (!read.holdsValue())
        return {read.code()};
    // The lengths are added before the division. An asserted string of 10 octets and a value of 30
    // add 40 / 8 = 5 units to the one that the caller has counted for the item; two short strings
    // may add none.
    work += (octetsOf(*asserted) + octetsOf(read.value)) / kOctetsPerWork;
    OM_descriptor assertedValue = *asserted; // The callback's own: the request keeps its values.
    return compare(subject, *found.attribute, kind, assertedValue, read.value);
}

Match ca_gomEvalAttribute(const Subject& subject, OM_type kind, OM_private_object assertion) {
    const AttributeLookup found =
        ca_gomFindAttId(subject.moClass(), xom::subobject(assertion, MP_ATTRIBUTE_ID));
    const xom::Values asserted = assertedIn(assertion, kind);
    // The method's evaluation charges the runtime's own counter, whereas FilterPlan charges the
    // one that its caller passes in.
    std::size_t& work = runtimeOf(subject.context).itemsWork;
    ++work;
    return evaluateOn(subject, found, kind, asserted.empty() ? nullptr : asserted.begin(), work);
}

Match presenceOn(const Subject& subject, const AttributeLookup& found) {
    if (!found.attribute)
        return {found.code};
    OM_descriptor value = xom::kEnd;
    // An eval callback decides presence itself: it gets MP_PRESENT with an end descriptor for both
    // the asserted and the actual value, and no value is read for it.
    if (found.attribute->eval) {
        OM_descriptor asserted = xom::kEnd;
        subject.makeCurrent(*found.attribute);
        return compare(subject, *found.attribute, MP_PRESENT, asserted, value);
    }
    // A known attribute with neither callback counts as present, although evaluateOn cannot
    // compare it and gives no match.
    if (!found.attribute->get)
        return {OM_SUCCESS, OM_TRUE};
    const AttributeValue read(subject, *found.attribute);
    if (read.code() != OM_SUCCESS)
        return {read.code()};
    return {OM_SUCCESS, !read.isAbsent()};
}

Match ca_gomEvalAttributeId(const Subject& subject, OM_private_object attributeId) {
    ++runtimeOf(subject.context).itemsWork;
    return presenceOn(subject, ca_gomFindAttId(subject.moClass(), attributeId));
}

// One component of a substrings item, and the attribute that it names.
struct Substring {
    const AttributeLookup* found;
    OM_type kind;
    const OM_descriptor* asserted; // Null when there is none.
};

// The components on one attribute, in their order, as its eval callback and ca_gomEvalUniversal
// take them for MP_SUBSTRINGS.
std::vector<OM_descriptor> substringsOn(const ca_attribute_t& attribute,
                                        std::span<const Substring> components, std::size_t& work) {
    std::vector<OM_descriptor> list;
    // Each entry takes the component's kind as its type, and the end descriptor closes the list.
    // With initial "ab" on one attribute, any "c" on a second and final "d" on the first, the
    // first attribute gets initial "ab", final "d" and the end.
    for (const Substring& component : components) {
        if (component.found->attribute != &attribute)
            continue;
        const OM_descriptor& asserted = *component.asserted;
        list.push_back({component.kind, asserted.syntax, asserted.value});
        work += octetsOf(asserted) / kOctetsPerWork;
    }
    list.push_back(xom::kEnd);
    return list;
}

// Each attribute that the components name is matched with all of its components at once. A
// substrings item that does not fit its attribute just does not match.
Match substringsOn(const Subject& subject, std::span<const Substring> components,
                   std::size_t& work) {
    // All components are checked before a value is read, so one unknown attribute or missing
    // string ends the item without reading the others.
    for (const Substring& component : components) {
        if (!component.found->attribute || !component.found->attribute->get)
            return {component.found->code};
        if (!component.asserted)
            return {OM_FUNCTION_DECLINED};
    }
    std::vector<const ca_attribute_t*> matched;
    for (const Substring& component : components) {
        ca_attribute_t& attribute = *component.found->attribute;
        // An attribute named by several components is read and compared once, at its first
        // component, since the list built for it already holds the later ones.
        if (std::ranges::find(matched, &attribute) != matched.end())
            continue;
        matched.push_back(&attribute);
        std::vector<OM_descriptor> asserted = substringsOn(attribute, components, work);
        AttributeValue read(subject, attribute);
        if (!read.holdsValue())
            return {read.code()};
        work += octetsOf(read.value) / kOctetsPerWork;
        const Match match =
            compare(subject, attribute, MP_SUBSTRINGS, asserted.front(), read.value);
        // Only the code is passed on, which drops a misfit: here it means no match, whereas for
        // other kinds it becomes an invalidFilter error or an unsure plan. The first attribute
        // that does not match settles the item, as all of them must.
        if (match.code != OM_SUCCESS || match.misfit || !match.result)
            return {match.code};
    }
    // Reached when each named attribute has matched; an item without components comes here too and
    // is false.
    return {OM_SUCCESS, !components.empty()};
}

Match ca_gomEvalSubStrings(const Subject& subject, OM_private_object substrings) {
    const xom::Values components(substrings, kSubstringKinds);
    std::vector<AttributeLookup> found;
    std::vector<xom::Values> asserted;
    // Reserved for all components because `parts` keeps pointers to the elements of `found`; if
    // the vector grew in the loop, the earlier pointers would dangle.
    found.reserve(components.size());
    asserted.reserve(components.size());
    std::vector<Substring> parts;
    std::size_t& work = runtimeOf(subject.context).itemsWork;
    for (const OM_descriptor& component : components) {
        if (!objectIn(component))
            return {failure(subject.context,
                            "GOM FILTER: unknown type of Substring-Filter-Item attribute")};
        ++work;
        found.push_back(ca_gomFindAttId(subject.moClass(),
                                        xom::subobject(objectIn(component), MP_ATTRIBUTE_ID)));
        const xom::Values& values = asserted.emplace_back(objectIn(component), MP_STRING);
        parts.push_back({&found.back(), component.type, values.empty() ? nullptr : values.begin()});
    }
    if (components.code() != OM_SUCCESS)
        return {components.code()};
    return substringsOn(subject, parts, work);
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
    // Both are tested because an invalid item is reported through `error_` and does not by itself
    // make the builder's code a failure.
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
    // A filter without a choice is true, so it lets the object through. The same value is returned
    // after a failure, where it means nothing.
    if (stopped() || choice.empty())
        return true;
    if (choice[0].type == MP_ITEM)
        return item(choice.object());
    ++runtimeOf(subject_.context).itemsWork; // An and, an or or a not costs as an item does.
    if (choice[0].type == MP_NOT) {
        const bool operand = nested(choice.object(), depth + 1);
        return stopped() ? operand : !operand;
    }

    // The first operand equal to `decisive` settles the operation: true for an or, false for an
    // and. An and of true, false and a third operand returns at the second, so an invalid item in
    // the third goes unreported. Without operands an and is true and an or is false.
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
    // An item without a choice is false, unlike a filter without one, which is true.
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

    // A misfit is answered with an error object, and the match's code is then not checked; without
    // one, a failing code ends the evaluation.
    if (match.misfit)
        ca_gomFiltErr(item);
    else
        builder_.check(match.code);
    return match.result != OM_FALSE;
}

void Evaluation::ca_gomFiltErr(OM_private_object item) {
    // The item is wrapped in a filter of its own, so the invalidFilter error names just the item
    // that does not fit and not the whole filter of the request.
    const xom::Handle filter = builder_.make(XOM_ID(MP_C_CMIS_FILTER), {xom::object(MP_ITEM, item)},
                                             "GOM FILTER: fails to create MP_C_CMIS_FILTER");
    error_ = builder_.serviceError(MP_E_INVALID_FILTER, filter.get(),
                                   "GOM FILTER: fails to create MP_C_CMIS_SERVICE_ERROR");
}

OM_return_code evaluate(bool (Evaluation::*step)(OM_private_object), ca_context_t* context,
                        void* caRef, void* accessRef, OM_private_object object, OM_boolean* result,
                        OM_private_object* errorObject) {
    // Cleared before the steps that may decline the call, so that the caller does not take an old
    // pointer for an error object.
    store(errorObject, nullptr);
    return withRuntime(context, [&](Runtime&) -> OM_return_code {
        const NodeRef node(asNode(caRef));
        if (!node || node->isRoot())
            return OM_FUNCTION_DECLINED;
        const Subject subject{context, *node, node->usrRef, accessRef};
        Evaluation evaluation(subject);
        // Stored even when the evaluation has failed, so callers must look at the code and the
        // error object before they rely on it.
        store(result, (evaluation.*step)(object));
        // Released only when there is somewhere to put it, as the caller then owns the error
        // object; otherwise it stays with the evaluation's handle.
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
    *error = OM_FALSE;
    // For this kind `asserted` is the first of an array that runs up to an end descriptor, as
    // substringsOn lays it out, and not a single value. A value that is no string gives false
    // without an error.
    if (kind == MP_SUBSTRINGS) {
        // Components of the value's own syntax, which must be a string.
        bool misfit = false;
        *result =
            xom::isString(value->syntax) &&
            quaro::matchSubstringComponents(asserted, value->syntax, value->value.string, misfit);
        *error = misfit;
        return OM_SUCCESS;
    }
    *error = xom::syntaxOf(*asserted) != value->syntax;
    // Different syntaxes are reported through `error` with OM_SUCCESS, because the comparison
    // itself has not failed; Evaluation::item turns that into an invalidFilter error.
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
    // Kinds without a branch above, such as MP_SUBSET_OF, arrive here with the result still false
    // and no error. Only an attribute's own eval callback can make them true.
    return OM_SUCCESS;
}

// Unlike ca_gomEvalUniversal, this leaves the error flag as it was, so callers must not read it
// afterwards.
OM_return_code ca_gomEvalEquality(ca_context_t*, const OM_descriptor* a, const OM_descriptor* b,
                                  OM_boolean* result, OM_boolean*) {
    *result = equalValues(*a, *b);
    return OM_SUCCESS;
}

namespace quaro {

// The filter's choices in prefix order: each operation is followed by its operands, and knows where
// they end. Items refer to the assertions that they make of attributes, which are looked up once
// for each class that the walk meets.
class FilterPlan {
public:
    bool add(OM_private_object filter, int depth);
    Judgement judge(const Subject& subject, std::size_t& work);

private:
    enum class Kind : std::uint8_t { True, False, Item, Present, Substrings, Not, And, Or };
    struct Step {
        Kind kind;
        std::uint32_t end = 0;   // Past the operands of Not, And and Or.
        std::uint32_t first = 0; // The assertions of an item.
        std::uint32_t count = 0;
    };
    // The identifiers are subobjects of the request's filter and are not owned here, so the
    // argument must outlive the plan.
    struct Assertion {
        OM_private_object attributeId;
        OM_type kind;
        const OM_descriptor* asserted; // Null when there is none.
    };
    struct Lookups {
        ca_class_t* moClass;
        // Runs parallel to `assertions_`: the index in a step's `first` finds both the assertion
        // and its lookup for this class.
        std::vector<AttributeLookup> found; // For each assertion.
    };
    static constexpr std::size_t kClassesKept = 16;

    bool addItem(OM_private_object item);
    void addAssertion(OM_private_object assertion, OM_type kind);
    const std::vector<AttributeLookup>& lookupsFor(ca_class_t& moClass);
    bool evaluate(std::uint32_t& at, const Subject& subject,
                  const std::vector<AttributeLookup>& found, std::size_t& work);
    bool leaf(const Match& match);

    std::vector<Step> steps_;
    std::vector<Assertion> assertions_;
    std::vector<Lookups> classes_;
    // Set by leaf and cleared only by judge, so one doubtful item marks the whole judgement of an
    // object.
    bool unsure_ = false;
};

void FilterPlanDeleter::operator()(FilterPlan* plan) const {
    // Deleting needs the complete class, which is defined above; holders of a FilterPlanPtr can do
    // without that definition.
    delete plan;
}

// As the method's evaluation reads the filter; false where that would fail as it reads.
bool FilterPlan::add(OM_private_object filter, int depth) {
    const xom::Values choice(filter, kFilterKinds);
    if (depth > kDeepestFilter || choice.code() != OM_SUCCESS)
        return false;
    if (choice.empty()) {
        steps_.push_back({Kind::True});
        return true;
    }
    if (choice[0].type == MP_ITEM)
        return addItem(choice.object());
    const std::size_t at = steps_.size();
    if (choice[0].type == MP_NOT) {
        steps_.push_back({Kind::Not});
        if (!add(choice.object(), depth + 1))
            return false;
    } else {
        steps_.push_back({choice[0].type == MP_OR ? Kind::Or : Kind::And});
        const xom::Values operands(choice.object(), MP_FILTER);
        if (operands.code() != OM_SUCCESS)
            return false;
        for (const OM_descriptor& operand : operands)
            if (!add(objectIn(operand), depth + 1))
                return false;
    }
    // Set by index because adding the operands may have moved the steps. An or of an item and a
    // negated item becomes Or, Item, Not, Item at 0 to 3, and both the Or and the Not end at 4.
    steps_[at].end = static_cast<std::uint32_t>(steps_.size());
    return true;
}

bool FilterPlan::addItem(OM_private_object item) {
    const xom::Values choice(item, kItemKinds);
    if (choice.code() != OM_SUCCESS || (!choice.empty() && !choice.object()))
        return false;
    if (choice.empty()) {
        steps_.push_back({Kind::False});
        return true;
    }
    const auto first = static_cast<std::uint32_t>(assertions_.size());
    const OM_type kind = choice[0].type;
    if (kind == MP_PRESENT) {
        assertions_.push_back({choice.object(), MP_PRESENT, nullptr});
        steps_.push_back({Kind::Present, 0, first, 1});
    } else if (kind == MP_SUBSTRINGS) {
        const xom::Values components(choice.object(), kSubstringKinds);
        if (components.code() != OM_SUCCESS)
            return false;
        for (const OM_descriptor& component : components) {
            if (!objectIn(component))
                return false;
            addAssertion(objectIn(component), component.type);
        }
        // The components' assertions lie next to each other. If two assertions were there before
        // and three components are added, `first` is 2 and `count` is 5 - 2 = 3.
        steps_.push_back(
            {Kind::Substrings, 0, first, static_cast<std::uint32_t>(assertions_.size()) - first});
    } else {
        addAssertion(choice.object(), kind);
        steps_.push_back({Kind::Item, 0, first, 1});
    }
    return true;
}

void FilterPlan::addAssertion(OM_private_object assertion, OM_type kind) {
    const xom::Values asserted = assertedIn(assertion, kind);
    assertions_.push_back({xom::subobject(assertion, MP_ATTRIBUTE_ID), kind,
                           asserted.empty() ? nullptr : asserted.begin()});
}

const std::vector<AttributeLookup>& FilterPlan::lookupsFor(ca_class_t& moClass) {
    for (const Lookups& each : classes_)
        if (each.moClass == &moClass)
            return each.found;
    // A seventeenth class empties the whole list instead of replacing one entry. Clearing or
    // growing it invalidates references returned earlier, so a result is good only until the next
    // call.
    if (classes_.size() == kClassesKept)
        classes_.clear();
    Lookups& added = classes_.emplace_back(Lookups{&moClass, {}});
    added.found.reserve(assertions_.size());
    for (const Assertion& assertion : assertions_)
        added.found.push_back(ca_gomFindAttId(moClass, assertion.attributeId));
    return added.found;
}

// The truth of one item; where the method would answer otherwise than true or false, the plan is
// unsure of the object.
bool FilterPlan::leaf(const Match& match) {
    unsure_ = unsure_ || match.code != OM_SUCCESS || match.misfit;
    return match.result != OM_FALSE;
}

bool FilterPlan::evaluate(std::uint32_t& at, const Subject& subject,
                          const std::vector<AttributeLookup>& found, std::size_t& work) {
    // Taking the step moves `at` on, and the operands move it further. On a sure return it stands
    // past everything that belongs to this step, which is where the enclosing operation goes on.
    const Step& step = steps_[at++];
    switch (step.kind) {
    case Kind::True: return true;
    case Kind::False: return false;
    case Kind::Present: ++work; return leaf(presenceOn(subject, found[step.first]));
    case Kind::Item: {
        ++work;
        const Assertion& assertion = assertions_[step.first];
        return leaf(
            evaluateOn(subject, found[step.first], assertion.kind, assertion.asserted, work));
    }
    case Kind::Substrings: {
        std::vector<Substring> components;
        components.reserve(step.count);
        for (std::uint32_t each = step.first; each != step.first + step.count; ++each) {
            ++work;
            const Assertion& assertion = assertions_[each];
            components.push_back({&found[each], assertion.kind, assertion.asserted});
        }
        return leaf(substringsOn(subject, components, work));
    }
    case Kind::Not: {
        ++work; // A chain of them costs as much as items would.
        const bool operand = evaluate(at, subject, found, work);
        return unsure_ ? operand : !operand;
    }
    case Kind::And:
    case Kind::Or: ++work; break;
    }
    const bool decisive = step.kind == Kind::Or;
    while (at != step.end) {
        const bool result = evaluate(at, subject, found, work);
        // Here `at` may be left among the operands; that does no harm, because the enclosing
        // operations return at once too and judge drops the position.
        if (unsure_)
            return result;
        if (result == decisive) {
            // Skips the operands that were not evaluated. In the Or, Item, Not, Item example a
            // true first item moves `at` from 2 to 4; without this an enclosing operation would
            // take the Not for an operand of its own.
            at = step.end;
            return result;
        }
    }
    return !decisive;
}

Judgement FilterPlan::judge(const Subject& subject, std::size_t& work) {
    // Checked before the lookups and callbacks, so a deleted object is neither passed nor rejected
    // by the plan.
    if (subject.node.deleted)
        return Judgement::Unsure;
    unsure_ = false;
    std::uint32_t at = 0;
    const bool passes = evaluate(at, subject, lookupsFor(subject.moClass()), work);
    return unsure_ ? Judgement::Unsure : passes ? Judgement::Passes : Judgement::Rejects;
}

FilterPlanPtr planFilter(OM_private_object argument) {
    const OM_private_object filter = xom::subobject(argument, MP_FILTER);
    FilterPlanPtr plan(new FilterPlan);
    // Null stands both for a request without a filter and for one that could not be read, so it
    // must not be taken to mean that objects pass.
    if (!filter || !plan->add(filter, 0))
        return nullptr;
    return plan;
}

std::size_t countFilterItems(OM_private_object argument, std::size_t enough) {
    // A list of pending filters replaces recursion, so deep nesting uses no call stack. The count
    // stops once it exceeds `enough` and may then be partial. For an and of a plain item and a
    // substrings item with three components the total is 4; with `enough` at 2, the last operand
    // is taken first and 3 is returned.
    std::vector<OM_private_object> pending = {xom::subobject(argument, MP_FILTER)};
    std::size_t items = 0;
    while (!pending.empty() && items <= enough) {
        const xom::Values choices(pending.back(), kFilterKinds);
        pending.pop_back();
        for (const OM_descriptor& choice : choices) {
            if (choice.type == MP_ITEM) {
                const OM_private_object substrings =
                    xom::subobject(objectIn(choice), MP_SUBSTRINGS);
                // Each component counts, as each is looked up by itself; a substrings item without
                // any still counts as one.
                items +=
                    substrings
                        ? std::max<std::size_t>(1, xom::Values(substrings, kSubstringKinds).size())
                        : 1;
            } else if (choice.type == MP_NOT) {
                pending.push_back(objectIn(choice));
            } else {
                for (const OM_descriptor& operand : xom::Values(objectIn(choice), MP_FILTER))
                    pending.push_back(objectIn(operand));
            }
        }
    }
    return items;
}

Judgement prejudge(FilterPlan& plan, const Subject& subject, std::size_t& work) {
    // The work is added to the caller's counter and not reset, so one counter can run over many
    // objects.
    return plan.judge(subject, work);
}

} // namespace quaro
