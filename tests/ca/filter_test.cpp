/*
 * Checks which objects a filter selects, alone and under a scope, and what happens when a filter
 * cannot be evaluated. A shared table pairs filters with their expected outcome and is run both
 * against the single object and against a subtree, with the reads counted, so that both routes
 * must agree. Other tests replace an attribute's eval with their own, or make reads decline to
 * show which operands are evaluated at all. An object that is not selected gives an empty success,
 * while an item that does not fit its attribute gives an error.
 */
#include "tests/ca/agent.h"

namespace test {
namespace {

class Filter : public Agent {
public:
    Filter() { add("b").values[kLabel] = graphic("abc"); }

    // Asks for the identifier alone, so a selected object has a result to show and one that is
    // filtered out has none.
    Answer get(const Value& filter) { return manager.get({kBox, path("b"), {}, filter}, {kId}); }
};

Value parts(const std::string& initial, const std::string& any, const std::string& final) {
    return substrings(kLabel, {{MP_INITIAL_SUBSTRING, graphic(initial)},
                               {MP_ANY_SUBSTRING, graphic(any)},
                               {MP_FINAL_SUBSTRING, graphic(final)}});
}

// Filters, and whether the object passes them.
std::vector<std::pair<Value, bool>> selections() {
    // The object's label is "abc", so the first item matches and the second does not.
    const Value yes = equality(kLabel, graphic("abc"));
    const Value no = equality(kLabel, graphic("abd"));
    // An ordering item puts the asserted value on the left: "zz" is greater than or equal to
    // "abc", so it passes. "ab\xe9" fails because its last octet ranks below 'c', as it does for
    // signed characters. An attribute that is undefined or absent makes an item false and is no
    // error, and so does a substring of the wrong syntax.
    return {
        {allOf({}), true},
        {anyOf({}), false},
        {negation(anyOf({})), true},
        {allOf({yes, no}), false},
        {allOf({yes, negation(no)}), true},
        {anyOf({no, yes}), true},
        {equality(kUndefined, integer(1)), false},
        {equality(kCount, enumerated(1)), true},
        {equality(kOption, enumerated(MP_E_NO_SUCH_ATTRIBUTE)), false},
        {item(MP_GREATER_OR_EQUAL, kLabel, graphic("zz")), true},
        {item(MP_GREATER_OR_EQUAL, kLabel, graphic("ab\xe9")), false},
        {item(MP_LESS_OR_EQUAL, kLabel, graphic("abc")), true},
        {item(MP_LESS_OR_EQUAL, kCount, enumerated(-1)), false},
        {item(MP_SUBSET_OF, kLabel, graphic("abc")), false},
        {present(kLabel), true},
        {present(kNameBinding), true},
        {present(kOption), false},
        {present(kUndefined), false},
        {parts("a", "b", "c"), true},
        {parts("a", "x", "c"), false},
        {parts("a", "b", "b"), false},
        {substrings(kLabel, {{MP_ANY_SUBSTRING, integer(1)}}), false},
        {substrings(kCount, {{MP_ANY_SUBSTRING, enumerated(1)}}), false},
    };
}

TEST_F(Filter, SelectsTheObjectOrGivesAnEmptyResponse) {
    for (const auto& [filter, selected] : selections()) {
        const Answer answer = get(filter);
        EXPECT_TRUE(answer.ok()) << filter << answer;
        EXPECT_EQ(bool(answer.result), selected) << filter;
    }
}

// A scope judges its objects before it answers them: the same pass, after the same reads.
TEST_F(Filter, AScopeSelectsAsTheObjectAloneWould) {
    // Counts the attribute reads, so that a scope which read an attribute twice, once to judge and
    // once to filter again, would be noticed.
    int reads = 0;
    onGet = [&](const Call&) {
        ++reads;
        return OM_SUCCESS;
    };
    for (const auto& [filter, selected] : selections()) {
        const Answer alone = get(filter);
        const int readsAlone = std::exchange(reads, 0);
        const Answer scoped = manager.get({kBox, path("b"), wholeSubtree(), filter}, {kId});
        EXPECT_TRUE(scoped.ok()) << filter << scoped;
        // An object that does not pass leaves no linked reply at all, where the get of the object
        // alone has an empty result.
        ASSERT_EQ(scoped.linked.size(), selected ? 1u : 0u) << filter;
        if (selected) {
            EXPECT_EQ(attributesOf(scoped.linked[0]), attributesOf(alone.result)) << filter;
        }
        EXPECT_EQ(std::exchange(reads, 0), readsAlone) << filter;
    }

    // What the object's method answers for itself: a failed read, an item that does not fit.
    onGet = [](const Call&) { return OM_FUNCTION_DECLINED; };
    // The failed read becomes a linked reply of the object, and the series itself goes on to its
    // end.
    const Answer failed = manager.get({kBox, path("b"), wholeSubtree(), present(kLabel)}, {kId});
    ASSERT_EQ(failed.linked.size(), 1u);
    EXPECT_TRUE(failed.linked[0].is(XOM_ID(MP_C_PROCESSING_FAILURE))) << failed;
    onGet = {};
    const Value misfit = equality(kCount, integer(1));
    EXPECT_EQ(manager.get({kBox, path("b"), wholeSubtree(), misfit}).error, MP_E_INVALID_FILTER);
}

TEST_F(Filter, StopsAtTheFirstOperandThatDecides) {
    // With reads declining, an operand that needs one shows by its error whether it was evaluated.
    // The empty anyOf is false and settles the allOf, so the label is not read. The empty allOf is
    // true and settles nothing, so the read follows and fails.
    onGet = [](const Call&) { return OM_FUNCTION_DECLINED; };
    EXPECT_TRUE(get(allOf({anyOf({}), present(kLabel)})).ok());
    EXPECT_EQ(get(allOf({allOf({}), present(kLabel)})).error, MP_E_PROCESSING_FAILURE);
}

TEST_F(Filter, MisfitItemIsInvalidAtAnyDepth) {
    // The count holds an enumeration and the item asserts an integer. Negation does not turn this
    // into a match, and the misfit stands first in the anyOf, ahead of the operand that would be
    // true.
    const Value misfit = equality(kCount, integer(1));
    for (const Value& filter : {misfit, negation(misfit), anyOf({misfit, allOf({})})}) {
        const Answer answer = get(filter);
        EXPECT_EQ(answer.error, MP_E_INVALID_FILTER);
        // The error carries the item at fault, not the filter around it.
        EXPECT_EQ(answer.result, misfit);
    }

    // Scoped, it makes the request invalid as a whole: one error, and nothing done.
    add("x", "b");
    Answer scoped = manager.remove({kBox, path("b"), wholeSubtree(), misfit});
    EXPECT_EQ(scoped.error, MP_E_INVALID_FILTER);
    EXPECT_EQ(scoped.result, misfit);
    EXPECT_THAT(scoped.linked, IsEmpty());
    EXPECT_TRUE(exists("b"));
    EXPECT_TRUE(exists("x"));

    // Once an object has answered, the others can only fail one by one.
    scoped = manager.get(
        {kBox, path("b"), wholeSubtree(), anyOf({equality(kLabel, graphic("abc")), misfit})},
        {kId});
    // b passes on its label before the misfit is reached. The label of x differs, so its
    // evaluation goes on to the misfit and gives a linked failure.
    EXPECT_TRUE(scoped.ok());
    ASSERT_EQ(scoped.linked.size(), 2u);
    EXPECT_TRUE(scoped.linked[1].is(XOM_ID(MP_C_PROCESSING_FAILURE)));
}

TEST_F(Filter, AnAttributesOwnEvalDecides) {
    // Compares an asserted integer with the length of the value, which the built-in comparison
    // would not do: 3 matches "abc", while "abc" itself does not. It answers false for a presence
    // item too, and reports an error for a subset item.
    label.eval = [](ca_context_t*, void*, void*, OM_descriptor* asserted, OM_descriptor* value,
                    OM_type kind, OM_boolean* result, OM_boolean* error) -> OM_return_code {
        *error = kind == MP_SUBSET_OF;
        *result = kind == MP_EQUALITY && asserted->syntax == OM_S_INTEGER &&
                  asserted->value.integer == OM_integer(value->value.string.length);
        return OM_SUCCESS;
    };
    EXPECT_TRUE(get(equality(kLabel, integer(3))).result);
    EXPECT_FALSE(get(equality(kLabel, graphic("abc"))).result);
    EXPECT_FALSE(get(present(kLabel)).result);
    EXPECT_EQ(get(item(MP_SUBSET_OF, kLabel, null())).error, MP_E_INVALID_FILTER);

    // An attribute that is absent is never compared, whatever its eval would say.
    option.eval = [](ca_context_t*, void*, void*, OM_descriptor*, OM_descriptor*, OM_type,
                     OM_boolean* result, OM_boolean*) -> OM_return_code {
        Agent::current->calls.push_back("eval option");
        *result = OM_TRUE;
        return OM_SUCCESS;
    };
    EXPECT_FALSE(get(equality(kOption, enumerated(MP_E_NO_SUCH_ATTRIBUTE))).result);
    EXPECT_THAT(takeCalls(), IsEmpty());
}

// An eval takes a substrings item whole: the components on its attribute, in their order. One that
// does not fit just does not match.
TEST_F(Filter, AnEvalTakesTheWholeSubstringsItem) {
    // The components arrive as a descriptor list that ends with OM_NO_MORE_TYPES. The eval notes
    // them all in one string, then reports an error if the first is longer than one character.
    label.eval = [](ca_context_t*, void*, void*, OM_descriptor* asserted, OM_descriptor*,
                    OM_type kind, OM_boolean* result, OM_boolean* error) -> OM_return_code {
        std::string call = "eval " + std::to_string(kind);
        for (const OM_descriptor* part = asserted; part->type != OM_NO_MORE_TYPES; ++part)
            call +=
                " " + std::to_string(part->type) + ":" + std::string(xom::view(part->value.string));
        Agent::current->calls.push_back(call);
        *error = asserted->value.string.length > 1;
        *result = !*error;
        return OM_SUCCESS;
    };
    const Value item = substrings(kLabel, {{MP_INITIAL_SUBSTRING, graphic("a")},
                                           {MP_ANY_SUBSTRING, graphic("b")},
                                           {MP_ANY_SUBSTRING, graphic("c")},
                                           {MP_FINAL_SUBSTRING, graphic("d")}});
    EXPECT_TRUE(get(item).result);
    EXPECT_THAT(takeCalls(), testing::Contains("eval 11179 11152:a 11113:b 11113:c 11143:d"));

    // "bc" has two characters, so the eval sets its error flag. For a substrings item that means
    // no match, where the subset item in the test above made the filter invalid.
    const Answer misfit = get(substrings(kLabel, {{MP_ANY_SUBSTRING, graphic("bc")}}));
    EXPECT_TRUE(misfit.ok()) << misfit;
    EXPECT_FALSE(misfit.result);
}

TEST_F(Filter, NestingHasALimit) {
    // Wraps a true filter in the given number of negations. The depth of 200 is even, so the
    // outcome is true again.
    const auto nested = [](int depth) {
        Value filter = allOf({});
        while (depth-- > 0)
            filter = negation(filter);
        return filter;
    };
    for (const auto& [depth, code] :
         {std::pair(200, OM_SUCCESS), std::pair(300, OM_FUNCTION_DECLINED)}) {
        OM_boolean result = OM_FALSE;
        xom::Handle error;
        // Called directly, because the return code is what tells the two depths apart: the one
        // that is too deep is declined without an error object.
        EXPECT_EQ(ca_gomEvalFilterRec(&context, thing("b").caRef, nullptr,
                                      make(nested(depth)).get(), &result, xom::Out(error)),
                  code);
        EXPECT_FALSE(error);
        if (code == OM_SUCCESS) {
            EXPECT_TRUE(result);
        }
    }
}

TEST_F(Filter, ProtectsObjectsFromSetActionAndDelete) {
    add("x", "b");
    // The scope covers b as well, but the filter matches the identifier of x alone, so each
    // request below runs its methods once. The delete has to come last.
    const Selection onlyX{kBox, path("b"), wholeSubtree(), equality(kId, graphic("x"))};
    EXPECT_THAT(idsOf(manager.set(onlyX, {replace(kLabel, graphic("new"))})), ElementsAre("x"));
    EXPECT_THAT(idsOf(manager.action(onlyX, kPing)), ElementsAre("x"));
    EXPECT_THAT(idsOf(manager.remove(onlyX)), ElementsAre("x"));
    EXPECT_THAT(takeCalls(), ElementsAre("set label", "check 15", "ping", "delete"));
}

} // namespace
} // namespace test
