/*
 * Resolves whole assignments and checks how their values are bound to their types: elements to
 * components, values to alternatives, names to numbers and arcs. Value text is handed over unread
 * with `text`, so that it is interpreted once its type is known. The LateResolution tests cover
 * ANY DEFINED BY, which needs a second step: `relook()` runs first, then loading is declared
 * finished, and the deferred values are resolved with the syntax that their key selects.
 */
#include "asn1md/resolve/subtype_relook.h"
#include "tests/asn1md/relook_fixture.h"

namespace {

using testing::HasSubstr;
using ValueRelook = test::RelookTest;

TEST_F(ValueRelook, BindsElementsToTheirComponents) {
    define("Level", kdNew<KdAsn1MdEnumTypeC>(Numbers{item("low", 0), item("high", 4)}));
    define("S", sequence({named("a", integer()), optional("b", boolean()),
                          named("level", typeNamed("Level"))}));
    // The unnamed 1 goes to `a`, and the optional `b` is passed over. `high` is no assignment; its
    // number 4 comes from the named numbers of Level.
    auto* inOrder = define("v", typeNamed("S"), text("{ 1, level high }"));
    // The 2 does not fit the optional BOOLEAN `b`, so it belongs to `d`.
    auto* skipping =
        define("w", sequence({optional("b", boolean()), named("d", integer())}), text("{ 2 }"));
    // In a SET the type decides: 5 can only be `count`, although it is written second.
    auto* inAnyOrder = define("x", set({named("count", integer()), named("flag", boolean())}),
                              text("{ flag TRUE, 5 }"));
    ASSERT_TRUE(relook()) << scope.errors();
    EXPECT_EQ(shown(inOrder), "{ a 1, level high }");
    EXPECT_EQ(enumValue(listValue(inOrder->boundValue())->elements().last())->number(), 4);
    EXPECT_EQ(shown(inAnyOrder), "{ flag TRUE, count 5 }");
    EXPECT_EQ(shown(skipping), "{ d 2 }");
    EXPECT_EQ(scope.errors(), "");
}

TEST_F(ValueRelook, WrapsValuesInAChoiceWithoutChangingWhatTheyReferTo) {
    define("C", choice({named("b", boolean()), named("i", integer())}));
    // The reference is wrapped as alternative `i`, not the value it refers to. `x` is a plain
    // INTEGER with other users, so changing it would alter what they see.
    auto* beforeItsTarget = define("early", typeNamed("C"), valueNamed("x"));
    // `bare` already has the type C, so a reference to it is a complete value and must not be
    // wrapped a second time.
    auto* sameChoice = define("copy", typeNamed("C"), valueNamed("bare"));
    auto* target = define("x", integer(), valueNamed("y"));
    define("y", integer(), number(5));
    // The same as `early`, but defined after `x`; the result must not depend on that order.
    auto* afterItsTarget = define("late", typeNamed("C"), valueNamed("x"));
    auto* bare = define("bare", typeNamed("C"), number(7));
    ASSERT_TRUE(relook()) << scope.errors();
    EXPECT_EQ(shown(beforeItsTarget), "i : x");
    EXPECT_EQ(shown(afterItsTarget), "i : x");
    EXPECT_EQ(shown(bare), "i : 7");
    EXPECT_EQ(shown(sameChoice), "bare");
    // `x` still leads to a plain 5 and not to `i : 5`, even after two wrapped references to it.
    EXPECT_EQ(shown(target->valueObj()->deReference()), "5");
}

TEST_F(ValueRelook, ReportsValuesThatDoNotFit) {
    define("a", integer(), valueNamed("b"));
    define("b", integer(), valueNamed("a"));
    EXPECT_EQ(rejection(), error("ASN.1 reference `a' defined with an illegal self reference."));

    define("flag", boolean(), kdNew<KdAsn1MdBoolValueC>());
    // The first element fits and the second does not. The mismatch is told first, then the list
    // adds the position at which it happened.
    define("list", sequenceOf(integer()), text("{ 1, flag }"));
    EXPECT_EQ(rejection(), error("INTEGER value expected.") +
                               error("Type mismatch in 2nd value of a SEQUENCE OF or a SET OF."));

    // An INTEGER can be read from the start of this text, but the whole text has to be used up,
    // and `x` is left over.
    define("v", integer(), text("5 x"));
    EXPECT_EQ(rejection(), error("Cannot parse ANY value 5 x."));

    // Only the second pass knows that this 0 is no REAL.
    define("r", real(), valueNamed("zero"));
    define("zero", integer(), number(0));
    EXPECT_EQ(rejection(), error("REAL value expected."));
}

TEST_F(ValueRelook, SharedValuesAreCheckedOnce) {
    // Each value lists the next one twice, which makes 2^60 paths down to v60. A value that has
    // been checked must not be checked again through its second mention.
    constexpr int kLevels = 60;
    for (int level = 0; level < kLevels; ++level) {
        const std::string next = numbered("v", level + 1);
        define(numbered("T", level), sequenceOf(typeNamed(numbered("T", level + 1))));
        define(numbered("v", level), typeNamed(numbered("T", level)),
               text("{ " + next + ", " + next + " }"));
    }
    define(numbered("T", kLevels), integer());
    // The one misfit lies at the very bottom, so the check must get through all the levels to find
    // it. Just a part of the text is compared, since lists add messages of their own.
    define(numbered("v", kLevels), integer(), kdNew<KdAsn1MdBoolValueC>());
    EXPECT_THAT(rejection(), HasSubstr("INTEGER value expected."));
}

TEST_F(ValueRelook, ResolvesArcsThroughLaterAndImportedAssignments) {
    // Assignments go to the module begun last: Id and root belong to Library, the later ones to
    // User.
    KdAsn1MdModC* library = begin("Library");
    define("Id", identifier());
    define("root", typeNamed("Id"), text("{ iso(1) member-body(2) 250 }"));
    KdAsn1MdModC* user = begin("User");
    addImport<KdAsn1MdValueRefBaseC>("root", moduleId("Library"));
    // The leading `base` stands for a whole identifier and `five` for a single arc. Base leads
    // through the imported root to 1.2.250, and five adds 5, which gives 1.2.250.5.
    auto* leaf = define("leaf", identifier(), text("{ base five }"));
    define("base", identifier(), valueNamed("root"));
    define("five", integer(), number(5));
    // The aliases of both modules are created before User looks up its import, and the pass runs
    // last, when `root` can be reached from User.
    library->createExternalReferencesAliases();
    user->createExternalReferencesAliases();
    user->resolveExternalReferences();
    ASSERT_TRUE(relook()) << scope.errors();
    EXPECT_EQ(oidValue(leaf->boundValue())->oid()->resolved()->dotNotationForm(), "1.2.250.5");

    // The first arc may be 0, 1 or 2, so 3 is out of range. An identifier such as `prefix` can
    // stand only at the front, not as a later arc. In the last case the front refers to the very
    // value being resolved.
    const std::pair<const char*, const char*> cases[] = {
        {"{ 1 }", "An object identifier value must have at least two elements."},
        {"{ 3 5 }", "Arc in object identifier is out of range."},
        {"{ 1 prefix }", "Type mismatch in object identifier element `prefix'."},
        {"{ 1 minus }", "Negative number `-3' in Object Identifier of `bad'."},
        {"{ bad 1 }", "ASN.1 reference `bad' defined with an illegal self reference."},
    };
    for (const auto& [notation, message] : cases) {
        // `rejection()` follows in each round, so the two helpers are defined anew along with
        // `bad`, even for the cases that do not mention them.
        define("bad", identifier(), text(notation));
        define("prefix", identifier(), text("{ 1 2 }"));
        define("minus", integer(), number(-3));
        EXPECT_EQ(rejection(), error(message));
    }
}

TEST_F(ValueRelook, AnArcCanBeANamedNumberOfALaterType) {
    KdAsn1MdTypeC* component = named("id", identifier());
    // The default value reaches its second arc in steps: `arc` has the value `high`, which is
    // known only as a named number of Arc, whose number comes from `nine`. This makes 1.9,
    // although everything it needs is defined later.
    component->setDefaultValue(text("{ 1 arc }"));
    define("S", sequence({component}));
    define("arc", typeNamed("Arc"), valueNamed("high"));
    define("Arc", kdNew<KdAsn1MdIntTypeC>(
                      Numbers{kdNew<KdAsn1MdSigNamedNbElemC>("high", valueName("nine"))}));
    define("nine", integer(), number(9));
    ASSERT_TRUE(relook()) << scope.errors();
    EXPECT_EQ(oidValue(component->defaultValue())->oid()->resolved()->dotNotationForm(), "1.9");
}

// 1.1 and the local identifier 1 have a syntax; 1.2 is a template that has none; 1.3 has an
// information syntax but no reply syntax.
class LateResolution : public test::RelookTest, KdAsn1MdDefBySyntaxC {
protected:
    LateResolution() {
        // Passes this object as the source of syntaxes, so that lookups by key arrive at the
        // overrides below.
        Context::Initialise(false, this, true);
        syntax_ = define("Syntax", sequence({named("n", integer()), optional("b", boolean())}))
                      ->typeObj();
        define("Key", choice({named("global", identifier()), named("local", integer())}));
        // The ANY is defined by `key`, a CHOICE, so one component can be used with an object
        // identifier or with a local number.
        definedBy = named("value", kdNew<KdAsn1MdAnyTypeC>("key"));
        define("Pair", sequence({named("key", typeNamed("Key")), definedBy}));
    }

    // The order matters: the pass has to run before the flag is set, so that it leaves the ANY
    // values to be dealt with here.
    bool finishLoading() {
        EXPECT_TRUE(relook()) << scope.errors();
        Context::LoadingFinished() = true;
        // The call stands before `&& resolved` in the loop, so a failure does not stop the
        // remaining values from being resolved and reported. The other way round, the first
        // failure would cut the later calls short.
        bool resolved = true;
        for (KdAsn1MdValueC* value : Context::AnyValues())
            resolved = asn1::resolveDeferredValue(*value) && resolved;
        return resolved;
    }

    KdAsn1MdAnyTypeC* definedBy;

private:
    Result getSyntax(int localId, bool info, KdAsn1MdTypeC*& syntax,
                     const KdOsiOidC*&) const override {
        // A local number is looked up as an identifier beneath 1, so local 1 finds the same syntax
        // as 1.1.
        return getSyntax(KdOsiOidC("1." + std::to_string(localId), KD_OSIOID_DOT_NOTATION), info,
                         syntax);
    }
    Result getSyntax(const KdOsiOidC& oid, bool info, KdAsn1MdTypeC*& syntax) const override {
        if (oid.dotNotationForm() == "1.3")
            return info ? Result::NoTemplate : Result::NoReplySyntax;
        if (oid.dotNotationForm() == "1.1")
            syntax = syntax_;
        // For 1.2 the answer is Found while `syntax` is left untouched, which is how a template
        // without a syntax is told apart from a missing one. The test on `syntax` relies on the
        // caller passing in null.
        return syntax || oid.dotNotationForm() == "1.2" ? Result::Found : Result::NoTemplate;
    }

    KdAsn1MdTypeC* syntax_;
};

TEST_F(LateResolution, BindsContentsToTheSelectedSyntax) {
    // `key1` is defined later as 1.1 and selects Syntax, so the 5 becomes its component `n`. The
    // next value selects the same syntax by number and leaves out the names `key` and `value`.
    auto* byOid = define("a", typeNamed("Pair"), text("{ key key1, value { 5 } }"));
    auto* byNumber = define("b", typeNamed("Pair"), text("{ local : 1, { 6, TRUE } }"));
    define("key1", identifier(), text("{ 1 1 }"));
    EXPECT_TRUE(finishLoading());
    EXPECT_EQ(scope.errors(), "");
    EXPECT_THAT(shown(byOid), HasSubstr("{ n 5 }"));
    EXPECT_THAT(shown(byNumber), HasSubstr("{ n 6, b TRUE }"));
}

TEST_F(LateResolution, ReportsEachValueWithoutSyntaxOnce) {
    define("a", typeNamed("Pair"), text("{ key unknown, value 1 }"));
    define("b", typeNamed("Pair"), text("{ key global : { 1 2 }, value 1 }"));
    // This ANY has no defining component, so no syntax is looked up; just the undefined name is
    // reported, without the line on the aborted resolution.
    define("c", kdNew<KdAsn1MdAnyTypeC>(), valueNamed("nowhere"));
    define("unknown", identifier(), text("{ 1 9 }"));
    EXPECT_FALSE(finishLoading());
    const std::string aborted = "\n\"m\", line 1:  Resolution of ANY DEFINED BY value aborted.";
    EXPECT_EQ(scope.errors(),
              error("Template corresponding to OBJECT IDENTIFIER `1.9' not found." + aborted) +
                  error("Template corresponding to OBJECT IDENTIFIER `1.2' has no info syntax." +
                        aborted) +
                  error("ASN.1 symbol `nowhere' not defined."));
}

TEST_F(LateResolution, AsksForTheReplySyntaxWhenToldTo) {
    Context::InfoSyntaxForAnyDefinedBy() = false;
    define("a", typeNamed("Pair"), text("{ key { 1 3 }, value 1 }"));
    EXPECT_FALSE(finishLoading());
    // The setting is shared by the tests in this process and has to be put back. The check above
    // is an EXPECT, which carries on after a failure; an ASSERT would return before this line.
    Context::InfoSyntaxForAnyDefinedBy() = true;
    EXPECT_EQ(scope.errors(),
              error("Template corresponding to OBJECT IDENTIFIER `1.3' has no reply syntax.\n"
                    "\"m\", line 1:  Resolution of ANY DEFINED BY value aborted."));
}

TEST_F(LateResolution, TuplesSelectTheirSyntaxOnceLoadingIsFinished) {
    // The number 1 is the key of the tuple, and its constraint is text that cannot be read before
    // the key has selected a syntax.
    auto* tuple = kdNew<KdAsn1MdTupleSubTypeC>(number(1),
                                               kdNew<KdAsn1MdSingleValueSubTypeC>(text("{ n 3 }")));
    KdAsn1MdInstanceOfSubTypeC constraint({tuple});
    ASSERT_TRUE(relook());
    asn1::Relook pass;
    // The constraint is resolved as if it stood in Pair, the assignment that holds the `key` on
    // which `definedBy` depends.
    const asn1::Scope inPair{pass, *current->assignment("Pair")};
    EXPECT_TRUE(reLook(inPair, constraint, definedBy));
    // Before loading is finished the constraint is put off, not refused: the call succeeds, but
    // the state stays Pending so that a later pass takes it up again.
    EXPECT_EQ(constraint.state(), RelookState::Pending);

    Context::LoadingFinished() = true;
    EXPECT_TRUE(reLook(inPair, constraint, definedBy));
    EXPECT_EQ(tuple->selectedType()->typeReference()->label(), "Syntax");
    // The text `{ n 3 }` has now been read as a SEQUENCE value, which needed the selected type.
    EXPECT_NE(seqValue(valueSubType(tuple->constraint())->value()), nullptr);
}

} // namespace
