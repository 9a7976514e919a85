// The get, set and eval functions of generated classes, and their actions.
#include "tests/e2e/plant.h"

namespace test {
namespace {

// A SET OF INTEGER from digits: "13" is {1, 3}.
Value numbers(const std::string& digits) {
    std::string octets = {0x31, static_cast<char>(3 * digits.size())};
    for (const char digit : digits)
        octets += {2, 1, static_cast<char>(digit - '0')};
    return text(OM_S_ENCODING_STRING, octets);
}

TEST_P(Plant, SetAppliesEachOperator) {
    const std::string fan = "30 05 19 03 66 61 6E ", fanForTwo = "30 08 19 03 66 61 6E 02 01 02 ";
    const struct {
        OM_integer modifyOperator;
        std::string id;
        Value operand, result;
    } steps[] = {
        {MP_T_REPLACE, kLabel, graphic("first"), graphic("first")},
        {MP_T_REPLACE, kLabel, graphic(""), graphic("")},
        {MP_T_REPLACE, kLong, integer(-1), integer(-1)},
        {MP_T_REPLACE, kMarker, null(), null()},
        {MP_T_ADD_VALUES, kTags, numbers("12"), numbers("12")},
        {MP_T_ADD_VALUES, kTags, numbers("2334"), numbers("1234")},
        {MP_T_REMOVE_VALUES, kTags, numbers("419"), numbers("23")},
        {MP_T_REPLACE, kTags, numbers("5"), numbers("5")},
        {MP_T_REMOVE_VALUES, kTags, numbers("5"), numbers("")},
        {MP_T_ADD_VALUES, kBlades, numbers("7"), numbers("7")},
        {MP_T_ADD_VALUES, kRepairs, encoded("31 07" + fan), encoded("31 07" + fan)},
        {MP_T_ADD_VALUES, kRepairs, encoded("31 11" + fanForTwo + fan),
         encoded("31 11" + fan + fanForTwo)},
        {MP_T_REMOVE_VALUES, kRepairs, encoded("31 07" + fan), encoded("31 0A" + fanForTwo)},
        {MP_T_SET_TO_DEFAULT, kCeiling, {}, integer(40)},
    };
    const Selection object = add(rack(1));
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        const Answer answer =
            manager.set(object, {modification(step.modifyOperator, step.id, step.operand)});
        EXPECT_EQ(attributesOf(answer.result), (Avas{{step.id, step.result}}));
        EXPECT_EQ(read(object, step.id), step.result);
    }

    manager.send(setArgument(object, {modification(MP_T_ADD_VALUES, kTags, numbers("8"))}),
                 MP_T_NON_CONFIRMED);
    EXPECT_EQ(read(object, kTags), numbers("8"));
}

TEST_P(Plant, RefusedSetChangesNothing) {
    const struct {
        OM_integer modifyOperator;
        std::string id;
        Value operand;
        OM_enumeration error;
    } cases[] = {
        {MP_T_REPLACE, kLabel, integer(1), MP_E_INVALID_ATTRIBUTE_VALUE},
        {MP_T_REPLACE, kLabel, {}, MP_E_INVALID_ATTRIBUTE_VALUE},
        {MP_T_REPLACE, kMarker, integer(1), MP_E_INVALID_ATTRIBUTE_VALUE},
        {MP_T_REPLACE, kSpeed, graphic("x"), MP_E_INVALID_ATTRIBUTE_VALUE},
        {MP_T_ADD_VALUES, kTags, encoded("31 05 02 01 02 05 00"), MP_E_INVALID_ATTRIBUTE_VALUE},
        {MP_T_ADD_VALUES, kLong, integer(1), MP_E_INVALID_OPERATOR},
        {MP_T_REMOVE_VALUES, kLong, integer(5), MP_E_INVALID_OPERATOR},
        {MP_T_REPLACE, kRackId, integer(2), MP_E_INVALID_OPERATION},
        {MP_T_SET_TO_DEFAULT, kThreshold, {}, MP_E_INVALID_OPERATOR},
    };
    const Selection object = add(rack(1), {{kLabel, graphic("kept")},
                                           {kLong, integer(5)},
                                           {kTags, numbers("1")},
                                           {kLimit, integer(9)}});
    const auto stored = [&] {
        return attributesOf(manager.get(object, {kLabel, kSpeed, kTags, kLong, kLimit}).result);
    };
    const Avas before = stored();
    ASSERT_EQ(before.size(), 4u);
    for (const auto& each : cases) {
        const Answer answer =
            manager.set(object, {modification(each.modifyOperator, each.id, each.operand)});
        EXPECT_EQ(errorsOf(answer.result), (Errors{{each.id, each.error}})) << &each - cases;
    }
    EXPECT_EQ(manager.set(object, {modification(MP_T_SET_TO_DEFAULT, kLimit)}).error,
              MP_E_PROCESSING_FAILURE);
    EXPECT_EQ(stored(), before);
}

TEST_P(Plant, ConditionalAttributeIsAbsentUntilItIsSet) {
    const Selection object = add(rack(1));
    EXPECT_EQ(attributesOf(manager.get(object, {kSpeed, kRackId}).result),
              (Avas{{kRackId, integer(1)}}));
    EXPECT_FALSE(attributeOf(manager.get(object).result, kSpeed));
    manager.set(object, {replace(kSpeed, integer(0))});
    EXPECT_EQ(attributeOf(manager.get(object).result, kSpeed), integer(0));
}

TEST_P(Plant, OnlyAnAsynchronousClassHasItsWriteFunctionCalled) {
    const Selection object = add(rack(1));
    manager.set(object, {replace(kLong, integer(1))});
    EXPECT_EQ(read(object, kWrites), integer(GetParam() == "plant_async" ? 2 : 0));
}

TEST_P(Plant, FiltersSelectByTheMatchingRules) {
    add(rack(1), {{kLabel, graphic("north hall")}, {kLong, integer(10)}, {kTags, numbers("12")}});
    add(rack(2), {{kLabel, graphic("south hall")},
                  {kLong, integer(20)},
                  {kTags, numbers("231")},
                  {kSpeed, integer(0)},
                  {kAvailability, numbers("6")}});
    add(rack(3), {{kLabel, graphic("north")}, {kLong, integer(30)}, {kSpeed, integer(5)}});

    // The asserted value stands on the left of each comparison.
    const std::pair<Value, const char*> cases[] = {
        {equality(kLabel, graphic("north")), "3"},
        {substrings(kLabel, {{MP_INITIAL_SUBSTRING, graphic("north")}}), "13"},
        {substrings(kLabel, {{MP_ANY_SUBSTRING, graphic("th h")}}), "12"},
        {substrings(kLabel, {{MP_FINAL_SUBSTRING, graphic("th")}}), "3"},
        {item(MP_GREATER_OR_EQUAL, kLong, integer(20)), "12"},
        {item(MP_LESS_OR_EQUAL, kLong, integer(20)), "23"},
        {equality(kTags, numbers("123")), "2"},
        {item(MP_SUBSET_OF, kTags, numbers("21")), "12"},
        {item(MP_SUPERSET_OF, kTags, numbers("12")), "13"},
        {item(MP_NON_NULL_SET_INTERSECTION, kTags, numbers("39")), "2"},
        {item(MP_SUBSET_OF, kAvailability, numbers("6")), "2"},
        {present(kSpeed), "23"},
        {equality(kSpeed, integer(0)), "2"},
        {item(MP_GREATER_OR_EQUAL, kSpeed, integer(9)), "23"},
        {equality(kMarker, null()), "123"},
        {equality(kNameBinding, oid(plantId("6.1"))), "123"},
        {equality(kObjectClass, read(rack(1), kObjectClass)), "123"},
        {allOf({present(kRackId), negation(present(kSpeed))}), "1"},
        {anyOf({equality(kRackId, integer(1)), equality(kLong, integer(30))}), "13"},
    };
    for (const auto& [filter, expected] : cases) {
        std::string found;
        for (const Value& reply :
             manager.get({kSystemClass, system(), wholeSubtree(), filter}, {kRackId}).linked)
            found += std::to_string(attributeOf(reply, kRackId).number);
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, expected) << filter;
    }
}

TEST_P(Plant, AssertionThatDoesNotFitIsAnInvalidFilter) {
    const Value instance = add(rack(1)).instance;
    for (const Value& filter :
         {equality(kLabel, integer(1)), equality(kTags, encoded("31 05 02 01 02 05 00")),
          item(MP_GREATER_OR_EQUAL, kLabel, graphic("undeclared"))}) {
        EXPECT_EQ(manager.get({kRack, instance, {}, filter}).error, MP_E_INVALID_FILTER) << filter;
        const Answer scoped = manager.get({kSystemClass, system(), wholeSubtree(), filter});
        EXPECT_EQ(scoped.error, MP_E_INVALID_FILTER) << filter;
        EXPECT_THAT(scoped.linked, testing::IsEmpty()) << filter;
    }
}

TEST_P(Plant, ConfirmedActionIsAlwaysAnswered) {
    const struct {
        std::string type;
        Value info;
        OM_integer error;
        Value reply = {};
    } cases[] = {
        {kReset, {}, kNoError},
        {kPing, null(), kNoError, null()},
        {kSwap, graphic("second"), kNoError, graphic("first")},
        {kSwap, integer(1), MP_E_INVALID_ARGUMENT_VALUE},
        {kSwap, {}, MP_E_INVALID_ARGUMENT_VALUE},
        {kPing, integer(1), MP_E_INVALID_ARGUMENT_VALUE},
        {kJam, graphic("x"), MP_E_PROCESSING_FAILURE},
        {kLocate, {}, MP_E_PROCESSING_FAILURE},
        {plantId("9.99"), {}, MP_E_NO_SUCH_ACTION},
    };
    const Selection object = add(rack(1), {{kLabel, graphic("first")}});
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const Answer answer = manager.action(object, each.type, each.info);
        EXPECT_TRUE(answer.ok() || answer.error != kNoError) << answer;
        EXPECT_EQ(answer.error, each.error);
        EXPECT_EQ(answer.result[MP_ACTION_REPLY][MP_ACTION_REPLY_INFO], each.reply);
    }

    for (const std::string& type : {kJam, kSwap})
        manager.send(actionArgument(object, type, graphic("third")), MP_T_NON_CONFIRMED);
    EXPECT_EQ(read(object, kLabel), graphic("third"));
}

} // namespace
} // namespace test
