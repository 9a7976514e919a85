/*
 * Checks what the agent does with create requests: which superior and binding it picks, where the
 * first values come from, which names it refuses, and what is left after a failure. Each test
 * starts with one box `b` below the root, and may change hooks or bindings in place before it
 * sends requests through the manager. Besides the answers, the tests look at the fixture's
 * records: `calls` for the order of callbacks, `bindingUsed` for the chosen binding, and `byId`
 * for the things that still exist.
 */
#include "tests/ca/agent.h"

namespace test {
namespace {

class Create : public Agent {
public:
    Create() { add("b"); }

    // Where the new object went.
    Value created(const Creation& creation) {
        const Answer answer = manager.create(creation);
        EXPECT_TRUE(answer.ok()) << answer;
        return answer.result[MP_MANAGED_OBJECT_INSTANCE];
    }

    // These go by the order in which `describeClasses` lists the bindings, and hold only while the
    // vector is not resized.
    ca_binding_t& top = bindings[0];
    ca_binding_t& inner = bindings[1];
    ca_binding_t& spare = bindings[2];
    const Ava named{kId, graphic("n")};
};

TEST_F(Create, TakesValuesFromTheReferenceAndThenTheRequest) {
    thing("b").values[kOption] = integer(3);
    // The denied count of `b` cannot be read, so it is not set in the new object, which keeps the
    // 1 that `newThing` gave it. The label is set twice, to "aaa" from `b` and then to "own" from
    // the request, and the later one stays.
    thing("b").statuses[kCount] = MP_E_ACCESS_DENIED;
    const Answer answer =
        manager.create({kBox, path("b/n"), {}, path("b"), {named, {kLabel, graphic("own")}}});
    EXPECT_EQ(answer.result[MP_MANAGED_OBJECT_CLASS], classId(kBox));
    EXPECT_EQ(answer.result[MP_MANAGED_OBJECT_INSTANCE], path("b/n"));
    EXPECT_EQ(
        attributesOf(answer.result),
        (Avas{named, {kLabel, graphic("own")}, {kCount, enumerated(1)}, {kOption, integer(3)}}));
    EXPECT_THAT(takeCalls(), ElementsAre("set label", "set option", "set label", "check 6"));
    EXPECT_TRUE(manager.get({kBox, path("b/n")}).ok());
}

// The values that a create gives, from the reference and from the request, are no changes that a
// notification would report; those of a set are, also after a create that failed.
TEST_F(Create, FirstValuesAreNoChanges) {
    const Selection created{kBox, path("b/n")};
    ASSERT_TRUE(
        manager.create({kBox, path("b/n"), {}, path("b"), {named, {kLabel, graphic("own")}}}).ok());
    // Here the count of `b` can be read, so it is set too; its option has no value and is passed
    // over. The second label is the one in the request.
    EXPECT_THAT(std::exchange(firstValues, {}), ElementsAre("label", "count", "label"));
    ASSERT_TRUE(manager.set(created, {replace(kLabel, graphic("new"))}).ok());
    EXPECT_THAT(firstValues, ElementsAre());

    EXPECT_EQ(manager.create({kBox, path("b/m"), {}, {}, {{kLabel, graphic("fail")}}}).error,
              MP_E_PROCESSING_FAILURE);
    // Setting "fail" is declined only after the attribute is noted, so the failed create still
    // leaves one entry.
    EXPECT_THAT(std::exchange(firstValues, {}), ElementsAre("label"));
    ASSERT_TRUE(manager.set(created, {replace(kLabel, graphic("again"))}).ok());
    EXPECT_THAT(firstValues, ElementsAre());
}

// An attribute that cannot be read is left out of the result, which a trace prints as objects.
// With every attribute read, and with one that cannot be read.
TEST_F(Create, ResultIsAlikeWhetherATracePrintsItOrNot) {
    for (const bool unreadable : {false, true}) {
        // The status is set while the identifier is read, and so is in force by the time the count
        // is read; `getAttribute` copies the thing before it calls this hook.
        onGet = [unreadable](const Call& call) {
            if (unreadable)
                call.thing->statuses[kCount] = MP_E_ACCESS_DENIED;
            return OM_SUCCESS;
        };
        for (const OM_uint32 bits : {CA_L_NO_TRACE, CA_L_GOM_OUT | CA_L_RESPONSE | CA_L_OBJECTS}) {
            context.trace = bits;
            const std::string id = "n" + std::to_string(bits) + (unreadable ? "u" : "");
            ::testing::internal::CaptureStdout();
            const Answer answer = manager.create(
                {kBox, path("b/" + id), {}, {}, {{kId, graphic(id)}, {kLabel, graphic("own")}}});
            const std::string printed = ::testing::internal::GetCapturedStdout();
            ASSERT_TRUE(answer.ok()) << answer;
            EXPECT_EQ(answer.result[MP_MANAGED_OBJECT_CLASS], classId(kBox));
            EXPECT_EQ(answer.result[MP_MANAGED_OBJECT_INSTANCE], path("b/" + id));
            Avas attributes{{kId, graphic(id)}, {kLabel, graphic("own")}};
            if (!unreadable)
                attributes.emplace_back(kCount, enumerated(1));
            EXPECT_EQ(attributesOf(answer.result), attributes);
            EXPECT_EQ(printed.find(": encoding"), std::string::npos) << printed;
            EXPECT_EQ(printed.empty(), bits == CA_L_NO_TRACE);
        }
    }
}

TEST_F(Create, RefusesNamesThatCannotWork) {
    // `x` makes a name that is taken, and `e` an existing object of a class that no binding has as
    // its superior.
    add("x", "b");
    add("e", "b", &efd);
    const Value byLabel = below(path("b"), kLabel, graphic("n"));
    const Value byUndefined = below(path("b"), kUndefined, graphic("n"));
    const Ava other{kId, graphic("m")};
    // `parameter` is what the error carries, empty where it has nothing. It points to the part at
    // fault: `b/y/n` gives `b/y`, the superior that does not exist, while a name by label is given
    // back in full, since the bindings name by `id`.
    const struct {
        Creation creation;
        OM_integer error;
        Value parameter;
    } cases[] = {
        {{"1.3.9.77", path("n")}, 0, classId("1.3.9.77")},
        {{kActualClass, path("n")}, 10, {}},
        {{kBox, path("b/x")}, 11, path("b/x")},
        {{kBox, {}, path("b"), {}, {{kId, graphic("e")}}}, 11, path("b/e")},
        {{kBox, {}, localName({}), {}, {{kId, graphic("x")}}}, 11, path("b/x")},
        {{kBox, path("b/y/n")}, 1, path("b/y")},
        {{kBox, {}, path("c"), {}, {named}}, 1, path("c")},
        {{kBox, name({})}, 10, {}},
        {{kBox, byLabel}, 17, byLabel},
        {{kBox, byUndefined}, 17, byUndefined},
        {{kBox, {}, path("b/e"), {}, {named}}, 17, path("b/e")},
        {{kBox, path("b/n"), {}, {}, {other}}, 6, attribute(kId, graphic("m"))},
        {{kBox, {}, path("b"), {}, {named, other}}, 6, attribute(kId, graphic("m"))},
        {{kBox, {}, path("b"), {}, {{kId, encoded("30 00")}}}, 6, attribute(kId, encoded("30 00"))},
        {{kBox, path("b/n"), {}, path("b/e")}, 12, path("b/e")},
        {{kBox, path("n"), {}, path("b")}, 10, {}}, // The binding allows no reference,
        {{kBox, {}, path("b")}, 10, {}},            // nor automatic naming.
    };
    for (const auto& [creation, error, parameter] : cases) {
        const Answer answer = manager.create(creation);
        EXPECT_EQ(answer.error, error) << createArgument(creation);
        EXPECT_EQ(answer.result, parameter);
    }
    // A binding that does not allow create cannot be used. `createInstance` notes its binding
    // before all else, so the null below shows that no request in this test got as far as that
    // hook.
    top.oper = CA_N_DELETE;
    EXPECT_EQ(manager.create({kBox, path("n")}).error, MP_E_PROCESSING_FAILURE);
    EXPECT_EQ(bindingUsed, nullptr);
}

// A named object goes below the newest of the superiors that the name gives, and below a node of
// the root that is named by several RDNs; the name is taken only by an object of its own class.
TEST_F(Create, NamedObjectGoesBelowTheSuperiorThatItsNameGives) {
    void* b = thing("b").caRef;
    ASSERT_EQ(addFast("x", b, box), 0u);
    ASSERT_EQ(addFast("x", b, box), 0u);
    // One node below the root takes the whole name `a/y/c`. There is no node `a/y`, which is why
    // the last create finds no superior.
    Thing& top = newThing("c");
    ASSERT_EQ(ca_addWithInstInTree(&context, make(classId(kBox)).get(), make(path("a/y/c")).get(),
                                   &top, &top.caRef),
              0u);
    // Takes the name `n` below `c` for another class; a box of that name can still be created, so
    // the get finds both.
    add("n", "c", &slow);

    EXPECT_EQ(created({kBox, path("b/x/n")}), path("b/x/n"));
    EXPECT_EQ(idsOf(manager.get({kBox, path("b/x"), firstLevelOnly()})), Words{"n"});
    EXPECT_EQ(manager.create({kBox, path("b/x/n")}).error, MP_E_DUPLICATE_MANAGED_OBJECT_INSTANCE);
    EXPECT_EQ(created({kBox, path("a/y/c/n")}), path("a/y/c/n"));
    EXPECT_EQ(idsOf(manager.get({kBox, path("a/y/c"), firstLevelOnly()})), (Words{"n", "n"}));
    EXPECT_EQ(manager.create({kBox, path("a/y/n")}).error, MP_E_NO_SUCH_OBJECT_INSTANCE);
}

// Each object may take the memory of the one deleted before it, with a name as long.
TEST_F(Create, ResultNamesTheNewObjectWhereADeletedOneLay) {
    for (const char letter : {'a', 'z', 'q'}) {
        const std::string id(100, letter);
        EXPECT_EQ(created({kBox, path("b/" + id)}), path("b/" + id));
        EXPECT_TRUE(manager.remove({kBox, path("b/" + id)}).ok());
    }
}

TEST_F(Create, PassesOnWhatTheHookReports) {
    const std::pair<OM_enumeration, Value> cases[] = {
        {MP_E_INVALID_ATTRIBUTE_VALUE, attribute(kId, graphic("n"))},
        {MP_E_MISSING_ATTRIBUTE_VALUE,
         listOf(XOM_ID(MP_C_ATTRIBUTE_ID_LIST), MP_ATTRIBUTE_ID, {attributeId(kId)})},
        {MP_E_ACCESS_DENIED, {}},
    };
    for (const auto& each : cases) {
        // The hook returns success and reports through `error`. The agent adds the parameter that
        // belongs to the error: the naming value, a list with the naming attribute, or nothing.
        onCreate = [&](OM_descriptor* error) {
            *error = xom::enumeration(MP_ERROR_STATUS, each.first);
            return OM_SUCCESS;
        };
        const Answer answer = manager.create({kBox, path("n")});
        EXPECT_EQ(answer.error, each.first);
        EXPECT_EQ(answer.result, each.second);
    }
    onCreate = [](OM_descriptor*) { return OM_SUCCESS; }; // But no instance.
    EXPECT_EQ(manager.create({kBox, path("n")}).error, MP_E_PROCESSING_FAILURE);
}

TEST_F(Create, FailureLeavesNothingBehind) {
    const Answer answer = manager.create({kBox, path("b/n"), {}, {}, {{kUndefined, null()}}});
    EXPECT_EQ(answer.error, MP_E_NO_SUCH_ATTRIBUTE);
    EXPECT_EQ(answer.result, attributeId(kUndefined));
    // The attribute is refused after the object was made, so the object has to be undone, and no
    // check is noted.
    EXPECT_THAT(takeCalls(), ElementsAre("undo"));

    // With no delete hook the agent itself has to remove the object, along with the `part` that
    // the check hook puts below it before declining.
    instanceHooks.delete_ = nullptr;
    onCheck = [&](const Call&) { return add("part", "n"), OM_FUNCTION_DECLINED; };
    EXPECT_EQ(manager.create({kBox, path("b/n")}).error, MP_E_PROCESSING_FAILURE);
    EXPECT_THAT(byId, ElementsAre(::testing::Key("b")));
}

TEST_F(Create, LateFailureLeavesNothingBehind) {
    const auto expectUndone = [&](const char* moClass, OM_integer error, const Words& expected) {
        EXPECT_EQ(manager.create({moClass, path("b/n")}).error, error);
        EXPECT_EQ(takeCalls(), expected);
        ASSERT_THAT(byId, ElementsAre(::testing::Key("b")));
    };
    // Reading the values for the result throws before the check is reached, so "check 6" is absent
    // from the calls.
    onGet = [](const Call&) -> OM_return_code { throw std::bad_alloc(); };
    expectUndone(kSlow, MP_E_PROCESSING_FAILURE, {"write", "undo", "free"});

    onGet = [](const Call& call) { // A value that the stack cannot send.
        call.thing->values[kLabel] = encoded("30 05");
        return OM_SUCCESS;
    };
    expectUndone(kBox, MP_E_PROCESSING_FAILURE, {"check 6", "undo"});
    // The failure comes after the check here. The slow object goes without an "undo", yet its
    // thing must be gone too.
    expectUndone(kSlow, MP_E_PROCESSING_FAILURE, {"write", "check 6", "free"});

    const Hook write = onWrite;
    // A service error is passed on as it is; a name is neither an error nor a create result, so
    // the request fails in processing.
    for (const auto& each : {std::pair(serviceError(MP_E_ACCESS_DENIED), MP_E_ACCESS_DENIED),
                             std::pair(path("b"), MP_E_PROCESSING_FAILURE)}) {
        onWrite = [&](const Call& call) {
            return write({call.invokeId, call.thing, make(each.first).release()});
        };
        expectUndone(kSlow, each.second, {"write", "undo", "free"});
    }
    // A result of its own whose instance the stack cannot send.
    const Value unsendable =
        object(XOM_ID(MP_C_CMIS_CREATE_RESULT), {{MP_MANAGED_OBJECT_INSTANCE, encoded("a2 05")}});
    onWrite = [&](const Call& call) {
        return write({call.invokeId, call.thing, make(unsendable).release()});
    };
    expectUndone(kSlow, MP_E_PROCESSING_FAILURE, {"write", "check 6", "free"});
}

TEST_F(Create, FreesTheAccessOnceAfterTheResultIsRead) {
    // The four reads are of id, label, count and option: `onGet` runs before the value is looked
    // up, so the absent option counts, while `nameBinding` has no get function.
    onGet = [&](const Call&) { return calls.push_back("get"), OM_SUCCESS; };
    EXPECT_TRUE(manager.create({kSlow, path("b/n")}).ok());
    EXPECT_EQ(takeCalls(), (Words{"write", "get", "get", "get", "get", "check 6", "free"}));
}

TEST_F(Create, NewObjectIsHiddenUntilItIsWritten) {
    const Hook write = std::exchange(onWrite, deferred());
    const OM_sint32 request = start(createArgument({kSlow, path("b/n")}));
    EXPECT_EQ(manager.get({kSlow, path("b/n")}).error, MP_E_NO_SUCH_OBJECT_INSTANCE);
    EXPECT_THAT(manager.get({kBox, path("b"), firstLevelOnly()}).linked, IsEmpty());
    const Value own = object(XOM_ID(MP_C_CMIS_CREATE_RESULT),
                             {{MP_ATTRIBUTE_LIST, attributeList({{kLabel, null()}})}});
    // Completes the create with a result of the test's own, which reaches the manager unchanged
    // instead of one read from the thing.
    write({pending.at(0).invokeId, pending[0].thing, make(own).release()});
    EXPECT_EQ(manager.await(request).result, own);
    EXPECT_TRUE(manager.get({kSlow, path("b/n")}).ok());
}

TEST_F(Create, WithoutSuperiorTakesTheFirstUnderWhichTheNameIsFree) {
    // Leaves `inner` as the one binding that allows create, so only boxes can be superiors. `b`
    // and `c` already have an `n`, which leaves `d`.
    top.oper = CA_N_NOTHING;
    add("c");
    add("d");
    add("n", "b", &slow);
    add("n", "c", &slow);
    EXPECT_EQ(created({kSlow, {}, {}, {}, {named}}), path("d/n"));
    // All three boxes have an `n` by now, and there is no object of the class that `top` asks for.
    top.superior = &efd;
    EXPECT_EQ(manager.create({kSlow, {}, {}, {}, {named}}).error, MP_E_PROCESSING_FAILURE);
}

TEST_F(Create, PrefersTheBindingThatAllowsMore) {
    top.oper = CA_N_NOTHING;
    // Gives both bindings the same operations. The tie goes to `inner` for a full name, but to
    // `spare` where the agent looks for the superior itself.
    spare = {spare.id, inner.oper, &box, &id};
    created({kSlow, path("b/tie")});
    EXPECT_EQ(bindingUsed, &inner);
    created({kSlow, {}, {}, {}, {named}});
    EXPECT_EQ(bindingUsed, &spare);

    // Only `spare` now allows automatic naming, which a request without a name needs;
    // `createInstance` supplies "auto".
    spare.oper = CA_N_CREATE | CA_N_AUTOMATIC;
    EXPECT_EQ(created({kSlow, {}, path("b")}), path("b/auto"));
    EXPECT_EQ(bindingUsed, &spare);
}

TEST_F(Create, NameBindingAttributeOverridesThePreference) {
    // Allows less than `inner`, so by preference alone `inner` would be used.
    spare = {spare.id, CA_N_CREATE, &box, &id};
    const Ava useSpare{kNameBinding, oid(spare.id->oid)}, useTop{kNameBinding, oid(top.id->oid)};
    created({kBox, path("b/x"), {}, {}, {useSpare}});
    EXPECT_EQ(bindingUsed, &spare);
    EXPECT_EQ(created({kBox, {}, {}, {}, {useTop, named}}), path("n"));
    // Without a name, below an instance of the binding's superior class, as for no binding named.
    EXPECT_EQ(created({kBox, {}, {}, {}, {useSpare, named}}), path("b/x/n"));
    EXPECT_EQ(bindingUsed, &spare);

    // Pairs a request with the attribute that the error must name. `top` does not fit below `b`,
    // and is named even beside a binding that fits; in the last case the name is at fault, since
    // `n` was created at the root above.
    const std::pair<Creation, Ava> refused[] = {
        {{kBox, path("b/y"), {}, {}, {useTop}}, useTop},
        {{kBox, path("b/y"), {}, {}, {useSpare, useTop}}, useTop},
        {{kBox, {}, {}, {}, {useTop, named}}, named},
    };
    for (const auto& [creation, culprit] : refused) {
        const Answer answer = manager.create(creation);
        EXPECT_EQ(answer.error, MP_E_INVALID_ATTRIBUTE_VALUE);
        EXPECT_EQ(answer.result, attribute(culprit.first, culprit.second));
    }
}

} // namespace
} // namespace test
