#include "tests/ca/agent.h"

namespace test {
namespace {

// b holds x and, newer, y; z lies below x, and w below y.
class Scope : public Agent {
public:
    Scope() {
        add("b");
        add("x", "b");
        add("y", "b");
        add("z", "x");
        add("w", "y");
        add("other");
    }
};

TEST_F(Scope, SelectsLevelByLevelNewestFirst) {
    const std::pair<Value, Words> cases[] = {
        {wholeSubtree(), {"b", "y", "x", "z", "w"}},
        {firstLevelOnly(), {"y", "x"}},
        {individualLevel(0), {"b"}},
        {individualLevel(2), {"z", "w"}},
        {individualLevel(3), {}},
        {baseToLevel(0), {"b"}},
        {baseToLevel(1), {"b", "y", "x"}},
        {baseToLevel(-1), {}},
    };
    for (const auto& [scope, ids] : cases) {
        const Answer answer = manager.get({kBox, path("b"), scope});
        EXPECT_TRUE(answer.ok() && !answer.result) << answer;
        EXPECT_EQ(idsOf(answer), ids) << scope;
    }
    const Value deepest = manager.get({kBox, path("b"), individualLevel(2)}).linked.at(0);
    EXPECT_EQ(deepest[MP_MANAGED_OBJECT_CLASS], classId(kBox));
    EXPECT_EQ(deepest[MP_MANAGED_OBJECT_INSTANCE], path("b/x/z"));
}

TEST_F(Scope, BaseObjectGivesASingleReplyNamedOnlyOnRequest) {
    for (const Value& scope : {Value(), namedScope(MP_T_BASE_OBJECT)}) {
        const Answer answer = manager.get({kBox, path("b/x"), scope});
        EXPECT_THAT(answer.linked, IsEmpty());
        EXPECT_EQ(attributeOf(answer.result, kId), graphic("x"));
        EXPECT_FALSE(answer.result[MP_MANAGED_OBJECT_INSTANCE]);
    }
    ca_addMocAndMoi(&context, OM_TRUE);
    const Value result = manager.get({kActualClass, localName({})}).result;
    EXPECT_EQ(result[MP_MANAGED_OBJECT_CLASS], classId(kBox));
    EXPECT_EQ(result[MP_MANAGED_OBJECT_INSTANCE], path("other"));
}

TEST_F(Scope, RefusesWhatItCannotResolve) {
    const Value nonSpecific = object(XOM_ID(MP_C_OBJECT_INSTANCE),
                                     {{MP_NON_SPECIFIC_FORM, text(OM_S_OCTET_STRING, "b")}});
    const struct {
        Selection selection;
        OM_integer error;
        Value parameter;
    } cases[] = {
        {{"1.3.9.77", path("b")}, MP_E_NO_SUCH_OBJECT_CLASS, classId("1.3.9.77")},
        {{kBox, path("b/z")}, MP_E_NO_SUCH_OBJECT_INSTANCE, path("b/z")},
        {{kSlow, path("b")}, MP_E_NO_SUCH_OBJECT_INSTANCE, path("b")},
        {{kBox, name({})}, MP_E_NO_SUCH_OBJECT_INSTANCE, name({})},
        {{kBox, nonSpecific}, MP_E_NO_SUCH_OBJECT_INSTANCE, nonSpecific},
        {{kBox, path("b"), namedScope(3)}, MP_E_PROCESSING_FAILURE, {}},
    };
    for (const auto& [selection, error, parameter] : cases) {
        const Answer answer = manager.get(selection);
        EXPECT_EQ(answer.error, error) << selection.instance;
        EXPECT_EQ(answer.result, parameter);
    }
    context.checkClass = OM_FALSE;
    EXPECT_EQ(manager.get({"1.3.9.77", path("b")}).error, MP_E_NO_SUCH_OBJECT_INSTANCE);
}

TEST_F(Scope, SkipsObjectsThatACallbackDeletes) {
    onGet = [&](const Call& call) {
        return call.thing->id == "y" && exists("x") ? removeWithSubordinates(thing("x").caRef) : 0;
    };
    EXPECT_THAT(idsOf(manager.get({kBox, path("b"), wholeSubtree()})), ElementsAre("b", "y", "w"));

    onGet = [&](const Call&) { return removeWithSubordinates(thing("b").caRef); };
    const Answer answer = manager.get({kBox, path("b"), individualLevel(2)});
    ASSERT_THAT(idsOf(answer), ElementsAre("w"));
    EXPECT_TRUE(answer.linked[0].is(XOM_ID(MP_C_PROCESSING_FAILURE)));
    EXPECT_EQ(answer.linked[0][MP_MANAGED_OBJECT_INSTANCE], path("b/y/w"));
}

TEST_F(Scope, NeitherWidthNorDepthExhaustsTheStack) {
    constexpr std::size_t kMany = 100'000;
    void* wide = thing("other").caRef;
    void* deep = thing("z").caRef;
    for (std::size_t i = 0; i < kMany; ++i) {
        ASSERT_EQ(addFast(std::to_string(i), wide, box), 0u);
        ASSERT_EQ(addFast("deep", deep, own), 0u);
        deep = thing("deep").caRef;
    }
    std::size_t visited = 0;
    onGet = [&](const Call&) { return ++visited, OM_SUCCESS; };
    const Value rare = equality(kId, graphic("77"));
    EXPECT_THAT(idsOf(manager.get({kBox, path("other"), wholeSubtree(), rare}, {kUndefined})),
                ElementsAre("77"));
    EXPECT_EQ(visited, kMany + 1);
    EXPECT_THAT(idsOf(manager.get({kBox, path("b/x"), wholeSubtree()})), ElementsAre("x", "z"));
    EXPECT_EQ(removeWithSubordinates(wide), 0u);
    EXPECT_EQ(removeWithSubordinates(thing("b").caRef), 0u);
}

} // namespace
} // namespace test
