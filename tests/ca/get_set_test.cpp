/*
 * Checks what get and set answer for an object's attributes: which values and errors appear, in
 * which order, and which failures end the whole request. Several tests send the same requests
 * twice, without and with a trace that prints the answers, and compare the two lists of replies,
 * because the runtime builds its answers differently in the two cases. Gets are often repeated
 * under a scope as well, where an object's outcome arrives as a linked reply. The error code is
 * added to each collected reply, so that plain equality covers it too.
 */
#include "tests/ca/agent.h"

namespace test {
namespace {

class Attributes : public Agent {
public:
    Attributes() { add("b"); }

    const Selection b{kBox, path("b")};
};

// Keeps the order and any repetition, so the tests can check both.
Words attributeIdsOf(const Value& reply) {
    Words ids;
    for (const Ava& attribute : attributesOf(reply))
        ids.push_back(attribute.first);
    return ids;
}

// What the instance lacks is noSuchAttribute when a get names it.
TEST_F(Attributes, GetLeavesOutWhatIsAbsentOrUnreadable) {
    // Without a list, option and the name binding are left out silently. When they are named, the
    // absent option becomes an error, but the name binding still gives neither a value nor an
    // error. The values follow the order of the request.
    EXPECT_THAT(attributeIdsOf(manager.get(b).result), ElementsAre(kId, kLabel, kCount));
    const Answer some = manager.get(b, {kCount, kOption, kNameBinding, kId});
    EXPECT_EQ(some.error, MP_E_GET_LIST_ERROR);
    EXPECT_EQ(attributesOf(some.result), (Avas{{kCount, enumerated(1)}, {kId, graphic("b")}}));
    EXPECT_THAT(errorsOf(some.result), ElementsAre(Pair(kOption, MP_E_NO_SUCH_ATTRIBUTE)));
}

TEST_F(Attributes, GetReportsErrorsInRequestOrder) {
    // The manager is told of this status as access denied, and the other attributes are still
    // answered.
    thing("b").statuses[kLabel] = MP_E_PROCESSING_FAILURE;
    const Words ids{kId, kUndefined, kLabel, kCount};
    const Answer single = manager.get(b, ids);
    EXPECT_EQ(single.error, MP_E_GET_LIST_ERROR);
    const Answer scoped = manager.get({kBox, path("b"), wholeSubtree()}, ids);
    // The object asked for alone and the first linked reply of the scope must account for the same
    // attributes.
    for (const Value& list : {single.result, scoped.linked.at(0)}) {
        EXPECT_THAT(attributeIdsOf(list), ElementsAre(kId, kCount));
        EXPECT_THAT(errorsOf(list), ElementsAre(Pair(kUndefined, MP_E_NO_SUCH_ATTRIBUTE),
                                                Pair(kLabel, MP_E_ACCESS_DENIED)));
        EXPECT_TRUE(list[MP_GET_INFO_LIST].members.at(0).second[MP_ATTRIBUTE]);
    }
}

TEST_F(Attributes, RepeatedIdentifierIsAnsweredOnce) {
    std::size_t reads = 0;
    onGet = [&](const Call&) { return ++reads, OM_SUCCESS; };
    // Five names but two attributes, so there are two reads, in the order of first mention.
    const Words known{kId, kCount, kId, kCount, kId};
    EXPECT_THAT(attributeIdsOf(manager.get(b, known).result), ElementsAre(kId, kCount));
    EXPECT_EQ(reads, 2u);

    // A list of 1003 names with two known attributes in the middle. The thousand undefined names
    // give one error between them.
    Words ids(1000, kUndefined);
    ids.insert(ids.begin() + 500, {kLabel, kCount, kLabel});
    const Answer answer = manager.get({kBox, path("b"), wholeSubtree()}, ids);
    ASSERT_EQ(answer.linked.size(), 1u);
    EXPECT_THAT(attributeIdsOf(answer.linked[0]), ElementsAre(kLabel, kCount));
    EXPECT_THAT(errorsOf(answer.linked[0]), ElementsAre(Pair(kUndefined, MP_E_NO_SUCH_ATTRIBUTE)));
}

TEST_F(Attributes, FailingGetNamesTheObjectAndTheErrorIdentifier) {
    // A declined read, unlike a failing status, fails the whole get instead of becoming an entry
    // in its list.
    onGet = [](const Call&) { return OM_FUNCTION_DECLINED; };
    const Answer answer = manager.get(b);
    EXPECT_EQ(answer.error, MP_E_PROCESSING_FAILURE);
    EXPECT_EQ(answer.result[MP_MANAGED_OBJECT_INSTANCE], path("b"));
    EXPECT_EQ(answer.result[MP_SPECIFIC_ERROR_INFO][MP_ERROR_ID], oid("2.9.3.2.5.1"));

    const OM_string other = OM_STRING("\x2b\x05");
    // Replaces the identifier that later failures carry; the next expectation gives it in dotted
    // form.
    ca_changeSpecificErrorId(&context, &other);
    EXPECT_EQ(manager.get(b).result[MP_SPECIFIC_ERROR_INFO][MP_ERROR_ID], oid("1.3.5"));
}

TEST_F(Attributes, ValueThatCannotBeEncodedFailsOnlyItsObject) {
    add("x", "b");
    // The second octet announces five octets of content but one follows, so no reply can be built
    // around this value. Under the scope x is still answered, while the get of b alone fails.
    thing("b").values[kLabel] = encoded("30 05 02");
    const Answer answer = manager.get({kBox, path("b"), wholeSubtree()});
    ASSERT_THAT(idsOf(answer), ElementsAre("b", "x"));
    EXPECT_TRUE(answer.linked[0].is(XOM_ID(MP_C_PROCESSING_FAILURE)));
    EXPECT_EQ(manager.get(b).error, MP_E_PROCESSING_FAILURE);
}

// A trace that prints the answers sees them as objects; the manager gets the same either way.
TEST_F(Attributes, GetAnswersAlikeWhetherATracePrintsThemOrNot) {
    add("x", "b");
    thing("x").values[kLabel] = encoded("30 05 02");
    thing("b").statuses[kCount] = MP_E_PROCESSING_FAILURE;
    const auto answers = [&] {
        std::vector<Value> replies;
        // The lists ask for everything, for a mix with an undefined and a failing attribute, and
        // for two attributes out of their usual order. Each is sent for b alone and for the
        // subtree.
        for (const Words& ids : {Words{}, Words{kId, kUndefined, kCount}, Words{kLabel, kId}}) {
            for (const Selection& selection : {b, Selection{kBox, path("b"), wholeSubtree()}}) {
                Answer answer = manager.get(selection, ids);
                EXPECT_TRUE(answer.complete);
                replies.push_back(answer.result.add(MP_PROBLEM, integer(answer.error)));
                replies.insert(replies.end(), answer.linked.begin(), answer.linked.end());
            }
        }
        return replies;
    };
    const std::vector<Value> untraced = answers();
    EXPECT_EQ(takeTrace(), "");
    // With these flags the answers are printed on stdout, which is captured to see that the
    // printed parts are objects and not encodings.
    context.trace = CA_L_GOM_OUT | CA_L_RESPONSE | CA_L_OBJECTS;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(answers(), untraced);
    const std::string trace = ::testing::internal::GetCapturedStdout();
    for (const char* type : {"MP_ATTRIBUTE_LIST", "MP_ATTRIBUTE", "MP_MANAGED_OBJECT_CLASS",
                             "MP_MANAGED_OBJECT_INSTANCE"}) {
        EXPECT_THAT(trace, HasSubstr(std::string(type) + ": MP_C_"));
        EXPECT_THAT(trace, Not(HasSubstr(std::string(type) + ": encoding")));
    }
}

// The runtime writes the names of the objects that it answers for, short ones in one piece; the
// stack writes them when a trace prints the answer. Names on either side of one octet of length.
TEST_F(Attributes, NamesOfEveryLengthAnswerAlikeWhetherATracePrintsThemOrNot) {
    // A length of up to 127 takes one octet in BER and a longer one takes more. The lengths of the
    // name and of the structures around it pass that limit at different points of this range.
    for (std::size_t length = 100; length <= 132; ++length)
        add(std::string(length, 'n'), "b");
    const auto answers = [&] {
        const Answer answer = manager.get(Selection{kBox, path("b"), wholeSubtree()}, {kId});
        EXPECT_TRUE(answer.complete);
        return answer.linked;
    };
    const std::vector<Value> untraced = answers();
    // The 33 names from 100 to 132 characters, and b itself.
    EXPECT_EQ(untraced.size(), 34u);
    context.trace = CA_L_GOM_OUT | CA_L_RESPONSE | CA_L_OBJECTS;
    ::testing::internal::CaptureStdout();
    const std::vector<Value> traced = answers();
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(traced, untraced);
}

// The runtime writes most values itself; the stack writes them when a trace prints the answer.
// Either way the manager gets the same, for a value of each syntax and of each size of length.
TEST_F(Attributes, ValuesOfEverySyntaxAnswerAlikeWhetherATracePrintsThemOrNot) {
    // 129 octets, which need the long form of the length: in the value below, the first 81 says
    // that one length octet follows and the second 81 is 129.
    std::string longHex;
    for (int i = 0; i < 129; ++i)
        longHex += " 5a";
    // The sizes lie around the point where a length needs another octet: 120 characters fill the
    // attribute's SEQUENCE to 127 octets, and one more makes 128. Some of the given encodings are
    // malformed, such as "04 05 01", which announces five octets and has one; these must be
    // answered alike as well.
    const std::vector<Value> values{
        integer(0),
        integer(-129),
        integer(INT32_MIN),
        integer(INT32_MAX),
        enumerated(128),
        boolean(true),
        boolean(false),
        null(),
        Value(),
        graphic(""),
        graphic(std::string(120, 'g')), // The attribute's SEQUENCE holds 127 octets.
        graphic(std::string(121, 'g')),
        graphic(std::string(127, 'g')),
        text(OM_S_PRINTABLE_STRING, std::string(128, 'p')),
        text(OM_S_OCTET_STRING, std::string(300, '\xee')),
        text(OM_S_OCTET_STRING, std::string(700, 'o')), // More than the list has room for.
        text(OM_S_IA5_STRING, "ia5"),
        text(OM_S_UTC_TIME_STRING, "261229080000Z"),
        text(OM_S_BIT_STRING, ""),
        text(OM_S_BIT_STRING, "\x04\xf0"),
        oid("1.3.6.1.4"),
        encoded("30 03 02 01 05"),
        encoded("a1 80 02 01 05 00 00"),
        encoded("1f 85 01 01 ff"),
        encoded("02 01 05 05 00"),
        encoded("00 00"),
        encoded("04 05 01"),
        encoded("04 81 81" + longHex),
        text(OM_S_ENCODING_STRING, ""),
    };
    const auto answers = [&] {
        std::vector<Value> replies;
        for (const Value& value : values) {
            thing("b").values[kLabel] = value;
            for (const Selection& selection : {b, Selection{kBox, path("b"), wholeSubtree()}}) {
                Answer answer = manager.get(selection);
                EXPECT_TRUE(answer.complete);
                // A value adds three replies: the get of b alone, the closing reply of the scope
                // and the scope's one linked reply.
                replies.push_back(answer.result.add(MP_PROBLEM, integer(answer.error)));
                replies.insert(replies.end(), answer.linked.begin(), answer.linked.end());
            }
        }
        return replies;
    };
    const std::vector<Value> untraced = answers();
    // Makes sure that real values are compared, since two runs that failed alike would be equal
    // too.
    EXPECT_EQ(attributeOf(untraced.at(0), kLabel), integer(0));
    context.trace = CA_L_GOM_OUT | CA_L_RESPONSE | CA_L_OBJECTS;
    ::testing::internal::CaptureStdout();
    const std::vector<Value> traced = answers();
    ::testing::internal::GetCapturedStdout();
    // Has to hold before the loop, which indexes both lists by one counter.
    ASSERT_EQ(traced.size(), untraced.size());
    // Three replies belong to a value, so reply i comes from values[i / 3]: replies 3 to 5, for
    // example, come from integer(-129).
    for (std::size_t i = 0; i < traced.size(); ++i)
        EXPECT_EQ(traced[i], untraced[i]) << values[i / 3];
}

// Outside the fixture, because the free method is a plain function that receives nothing but the
// value. A test that uses it clears the list first.
std::vector<Value> freedValues;

OM_return_code freeNoting(OM_descriptor* value) {
    // Noted before the call below, which may release what the value points to.
    freedValues.push_back(valueOf(*value));
    return ca_free_copied_xom_value(value);
}

// The runtime skips the generated free method where it would do nothing, never one of the
// application's own.
TEST_F(Attributes, OwnFreeMethodIsGivenEveryValueRead) {
    // option is left out, as b has no value for it that could be read and freed.
    for (ca_attribute_t* attribute : {&id, &label, &count})
        attribute->freeEncoding = freeNoting;
    freedValues.clear();
    for (const Selection& selection : {b, Selection{kBox, path("b"), wholeSubtree()}})
        EXPECT_TRUE(manager.get(selection).complete);
    // The three values of b in the order of reading. Two gets are made, so each value must be
    // freed twice in all, once for each read.
    const std::vector<Value> once{graphic("b"), graphic("aaa"), enumerated(1)};
    std::vector<Value> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(freedValues, twice);
}

TEST_F(Attributes, AreInheritedEvenWithoutATableOfOnesOwn) {
    add("s", "b", &slow);
    // With no attribute table of its own, the slow class has to find the attributes through its
    // superclass.
    slowTables.superclass = &box;
    slowTables.attributes = nullptr;
    const Selection s{kSlow, path("b/s")};
    EXPECT_THAT(attributeIdsOf(manager.get(s).result), ElementsAre(kId, kLabel, kCount));
    EXPECT_EQ(attributeOf(manager.get(s, {kLabel}).result, kLabel), graphic("aaa"));
}

TEST_F(Attributes, SetAnswersWithTheResultingValues) {
    // The reply gives what the object holds afterwards, not what was sent: the label becomes
    // "default", a value the request does not contain. The check runs once, after all three
    // modifications.
    const Answer answer =
        manager.set(b, {replace(kOption, integer(5)), modification(MP_T_SET_TO_DEFAULT, kLabel),
                        modification(MP_T_ADD_VALUES, kCount, enumerated(2))});
    EXPECT_TRUE(answer.ok());
    EXPECT_EQ(attributesOf(answer.result),
              (Avas{{kOption, integer(5)}, {kLabel, graphic("default")}, {kCount, enumerated(2)}}));
    EXPECT_THAT(takeCalls(), ElementsAre("set option", "set label", "set count", "check 15"));
}

TEST_F(Attributes, SetAccountsForEveryModificationThatFails) {
    // Lets the option's own method report the failure, where the other modifications that fail are
    // turned down before a method is called.
    thing("b").statuses[kOption] = MP_E_NO_SUCH_ATTRIBUTE;
    nameBinding.operations = CA_O_REP;
    const std::vector<Value> modifications{
        replace(kLabel, graphic("new")), replace(kCount, integer(1)),
        replace(kId, graphic("c")),      replace(kUndefined, null()),
        replace(kNameBinding, null()),   modification(MP_T_REPLACE, kLabel),
        modification(9, kLabel, null()), replace(kOption, null())};

    const Answer answer = manager.set(b, modifications);
    EXPECT_EQ(answer.error, MP_E_SET_LIST_ERROR);
    EXPECT_EQ(attributesOf(answer.result), (Avas{{kLabel, graphic("new")}}));
    // One of the eight modifications succeeds. The rest fail in the order of the request: a count
    // of the wrong syntax and an unknown operator 9 give 25, the identifier and the name binding
    // give 24, the undefined and the absent attribute give 5, and the replacement without a value
    // gives 6.
    EXPECT_THAT(errorsOf(answer.result),
                ElementsAre(Pair(kCount, 25), Pair(kId, 24), Pair(kUndefined, 5),
                            Pair(kNameBinding, 24), Pair(kLabel, 6), Pair(kLabel, 25),
                            Pair(kOption, 5)));
    std::vector<Value> operators;
    for (const Value& status : answer.result[MP_SET_INFO_LIST].all(MP_SET_INFO_STATUS))
        operators.push_back(status[MP_ATTRIBUTE_ERROR][MP_MODIFY_OPERATOR]);
    // The statuses with 24 and 25 name the operator that was refused. The success and the errors 5
    // and 6 have none, so an empty value stands in their places.
    EXPECT_THAT(operators, ElementsAre(Value(), integer(0), integer(0), Value(), integer(0),
                                       Value(), integer(9), Value()));
    EXPECT_THAT(takeCalls(), ElementsAre("set label", "set option", "check 15"));

    context.trace = CA_L_RESPONSE;
    // Does the same work as the confirmed set, but no response may go out even though some
    // modifications fail.
    start(setArgument(b, modifications), MP_T_NON_CONFIRMED);
    EXPECT_THAT(takeCalls(), ElementsAre("set label", "set option", "check 15"));
    EXPECT_THAT(takeTrace(), ::testing::Not(HasSubstr("message to send out")));
}

// Unless a trace prints it, a set's answer goes to the stack as encodings; the manager gets the
// same either way, whether a result, an empty one or a list error, with its class and instance
// or without, and for an object whose name the tree keeps whole.
TEST_F(Attributes, SetAnswersAlikeWhetherATracePrintsThemOrNot) {
    Value twoAvas = path("w");
    // Adds a second assertion to the only relative name, so the object is named by a label as well
    // as by its identifier.
    twoAvas.members[0].second.members[0].second.add(
        MP_AVAS, name({{kLabel, integer(1)}})[MP_DISTINGUISHED_NAME][MP_RDNS][MP_AVAS]);
    Thing& whole = newThing("w");
    ASSERT_EQ(ca_addWithInstInTree(&context, make(classId(kBox)).get(), make(twoAvas).get(), &whole,
                                   &whole.caRef),
              0u);
    // One request that succeeds, one without modifications and one with errors. They go to b first
    // and then to w, so replies 0 to 2 belong to b and 3 to 5 to w.
    const std::vector<std::vector<Value>> requests{
        {replace(kOption, integer(5)), modification(MP_T_SET_TO_DEFAULT, kLabel)},
        {},
        {replace(kLabel, graphic("new")), replace(kId, graphic("c")), replace(kUndefined, null()),
         modification(9, kLabel, null()), replace(kOption, integer(6))}};
    const auto answers = [&] {
        std::vector<Value> replies;
        for (const Selection& object : {b, Selection{kBox, twoAvas}})
            for (const std::vector<Value>& modifications : requests) {
                Answer answer = manager.set(object, modifications);
                EXPECT_TRUE(answer.complete);
                replies.push_back(answer.result.add(MP_PROBLEM, integer(answer.error)));
            }
        return replies;
    };
    for (const OM_boolean named : {OM_FALSE, OM_TRUE}) {
        // The round before left the trace on, so it is turned off and emptied; otherwise the
        // answers would not be untraced and the check for an empty trace would fail.
        context.trace = CA_L_NO_TRACE;
        takeTrace();
        // Switches the class and instance in set replies on or off, and the expectations below
        // follow the same flag.
        ASSERT_EQ(ca_addMocAndMoi(&context, named), 0u);
        const std::vector<Value> untraced = answers();
        EXPECT_EQ(untraced[2][MP_PROBLEM], integer(MP_E_SET_LIST_ERROR));
        EXPECT_EQ(untraced[0][MP_MANAGED_OBJECT_INSTANCE], named ? path("b") : Value());
        EXPECT_EQ(untraced[3][MP_MANAGED_OBJECT_INSTANCE], named ? twoAvas : Value());
        EXPECT_EQ(bool(untraced[0][MP_MANAGED_OBJECT_CLASS]), bool(named));
        EXPECT_EQ(takeTrace(), "");
        context.trace = CA_L_GOM_OUT | CA_L_RESPONSE | CA_L_OBJECTS;
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(answers(), untraced);
        const std::string trace = ::testing::internal::GetCapturedStdout();
        EXPECT_THAT(trace, HasSubstr("MP_ATTRIBUTE_LIST: MP_C_"));
        EXPECT_THAT(trace, Not(HasSubstr("MP_ATTRIBUTE_LIST: encoding")));
    }
}

TEST_F(Attributes, FailingSetStopsButStillChecks) {
    const Answer answer =
        manager.set(b, {replace(kLabel, graphic("fail")), replace(kOption, null())});
    EXPECT_EQ(answer.error, MP_E_PROCESSING_FAILURE);
    EXPECT_THAT(takeCalls(), ElementsAre("set label", "check 15"));

    // A check that declines fails the set even when the modification itself went through.
    onCheck = [](const Call&) { return OM_FUNCTION_DECLINED; };
    EXPECT_EQ(manager.set(b, {replace(kOption, null())}).error, MP_E_PROCESSING_FAILURE);
}

} // namespace
} // namespace test
