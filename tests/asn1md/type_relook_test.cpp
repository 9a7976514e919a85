/*
 * Builds small ASN.1 modules in memory, resolves them and checks the resolved types, the states of
 * the assignments or the wording of the errors. A test adds assignments with `define`, then calls
 * `relook()` where they should resolve or `rejection()` where an error text is expected. Types and
 * values refer to one another by name, so an assignment may point to one defined later, and the
 * resolving pass has to cope with any order. Earlier assignments stay in force after a successful
 * pass, and several checks build on them; a name is used again once `rejection()` has reported its
 * earlier definition.
 */
#include "tests/asn1md/relook_fixture.h"

namespace {

using testing::HasSubstr;
using Range = KdAsn1MdRangeSubTypeC;
using TypeRelook = test::RelookTest;

TEST_F(TypeRelook, AcceptsOnlyRecursionThatAValueCanEnd) {
    // A value of List ends by leaving out `next`. A value of Tree ends by choosing `leaf`, or with
    // an empty SET OF. Both types are therefore legal although they contain themselves.
    auto* list = define("List", sequence({optional("next", typeNamed("List"))}));
    auto* tree =
        define("Tree", choice({named("node", setOf(typeNamed("Tree"))), named("leaf", integer())}));
    ASSERT_TRUE(relook());
    EXPECT_TRUE(list->typeObj()->isRecursive() && tree->typeObj()->isRecursive());

    // The walk from S accepts T, which must still fail in its own turn.
    auto* outer = define("S", sequence({optional("x", typeNamed("T"))}));
    define("T", sequence({named("y", typeNamed("T"))}));
    EXPECT_EQ(rejection(), error("ASN.1 reference `T' defined with an illegal self reference."));
    // The failure of T does not spread to S: `x` may be left out, so S has finite values even
    // though T has none.
    EXPECT_EQ(outer->state(), RelookState::Done);

    // A and B merely name each other, so there is no type at the end of the chain. Unlike
    // recursion through a component, this cannot be excused by the OPTIONAL in S. The error names
    // A, where the reference from S enters the ring.
    define("S", sequence({optional("x", typeNamed("A"))}));
    define("A", typeNamed("B"));
    define("B", typeNamed("A"));
    EXPECT_THAT(rejection(), HasSubstr("`A' defined with an illegal self reference"));

    // The type of alternative `a` is selected from C as the type of its alternative `a`, which is
    // this same selection. Alternative `b` would let a value end, but that does not help to find
    // out what `a` is.
    define("C", choice({named("a", kdNew<KdAsn1MdSelectionTypeC>(typeNamed("C"), "a")),
                        named("b", integer())}));
    EXPECT_THAT(rejection(), HasSubstr("`C' defined with an illegal self reference"));

    // Both alternatives lead straight back to C. Tree above is accepted because it has
    // alternatives that stop, and this case has a message of its own.
    define("C", choice({named("a", typeNamed("C")), named("b", typeNamed("C"))}));
    EXPECT_EQ(rejection(), error("CHOICE type `C' is entirely cyclic."));
}

TEST_F(TypeRelook, SharedTypesAreWalkedOnce) {
    // Each level names the next one twice, so there are 2^60 paths from level 0 to the bottom. The
    // test can finish only if a type reached a second time is not walked again.
    constexpr int kLevels = 60;
    for (const char* stem : {"Plain", "Cyclic"})
        for (int level = 0; level < kLevels; ++level)
            define(numbered(stem, level),
                   sequence({named("a", typeNamed(numbered(stem, level + 1))),
                             named("b", typeNamed(numbered(stem, level + 1)))}));
    define(numbered("Plain", kLevels), integer());
    // This closes the ring through 61 types, so Cyclic0 is met again while its own walk is still
    // under way. The component must be optional, or no value of these types could end.
    define(numbered("Cyclic", kLevels), sequence({optional("back", typeNamed("Cyclic0"))}));
    EXPECT_TRUE(relook()) << scope.errors();

    // COMPONENTS OF takes over the components themselves, so remembering visited types does not
    // keep the result small: Twice59 would have 2 components, Twice58 would have 4 and Twice0
    // would have 2^60. The pass has to give up with an error instead of expanding them.
    for (int level = 0; level < kLevels; ++level)
        define(numbered("Twice", level), sequence({componentsOf(numbered("Twice", level + 1)),
                                                   componentsOf(numbered("Twice", level + 1))}));
    define(numbered("Twice", kLevels), sequence({named("a", integer())}));
    EXPECT_THAT(rejection(), HasSubstr("nested too deeply"));
}

// A reference to a later assignment is one step along a list, however long: no walk descends it.
TEST_F(TypeRelook, ChainsAndRingsOfAnyLengthAreSteps) {
    constexpr int kLength = 8000;
    // Chain and Ring assignments alternate here: Chain n is at index 2n and Ring n at 2n + 1. The
    // Part assignments follow from index 16000, which is why Part0 is found at 2 * kLength.
    std::vector<KdAsn1MdSymbC*> defined;
    for (int link = 0; link < kLength; ++link) {
        Types chain{named("a", integer())};
        // The last Chain has no `next`, so the chain ends at link 7999. In the Ring types the
        // remainder sends link 7999 back to Ring0 instead.
        if (link + 1 < kLength)
            chain.addLast(optional("next", typeNamed(numbered("Chain", link + 1))));
        defined.push_back(define(numbered("Chain", link), sequence(chain)));
        defined.push_back(define(
            numbered("Ring", link),
            sequence({named("a", integer()),
                      optional("next", typeNamed(numbered("Ring", (link + 1) % kLength)))})));
    }
    EXPECT_TRUE(relook()) << scope.errors().substr(0, 500);
    EXPECT_TRUE(std::ranges::all_of(
        defined, [](const KdAsn1MdSymbC* each) { return each->state() == RelookState::Done; }));
    // Index 1 is Ring0, which comes round to itself. Index 0 is Chain0, which has the same
    // components but reaches an end, so length alone must not mark a type as recursive.
    EXPECT_TRUE(typeReference(defined[1])->typeObj()->isRecursive());
    EXPECT_FALSE(typeReference(defined[0])->typeObj()->isRecursive());

    constexpr int kLevels = 1200;
    for (int level = 0; level < kLevels; ++level) {
        // Every Part has one component of its own, named after its level, and takes over those of
        // the next Part. Part0 thus gathers a0 to a1199, which is 1200 components, and the
        // differing names keep them from clashing.
        Types components{named(numbered("a", level), integer())};
        if (level + 1 < kLevels)
            components.addLast(componentsOf(numbered("Part", level + 1)));
        defined.push_back(define(numbered("Part", level), sequence(components)));
    }
    EXPECT_TRUE(relook()) << scope.errors().substr(0, 500);
    EXPECT_EQ(
        recordType(typeReference(defined[2 * kLength])->typeObj())->normalisedComponents().size(),
        std::size_t{kLevels});

    // A ring that no value can leave is refused, as in a walk round it.
    define("Open", sequence({optional("a", typeNamed("Closed0"))}));
    // Here `next` is mandatory, unlike in the Ring types. Open itself could end by leaving out
    // `a`; the error names Closed0, the link through which Open enters the ring.
    for (int link = 0; link < kLength; ++link)
        define(numbered("Closed", link),
               sequence({named("next", typeNamed(numbered("Closed", (link + 1) % kLength)))}));
    EXPECT_THAT(rejection(),
                HasSubstr("ASN.1 reference `Closed0' defined with an illegal self reference."));
}

TEST_F(TypeRelook, ExpandsComponentsOfAndFindsTheDefiningComponentThere) {
    // The ANY is defined by `k`, which Whole does not list itself. It arrives from Part, so the
    // defining component can be found only once COMPONENTS OF has been expanded.
    auto* any = named("v", kdNew<KdAsn1MdAnyTypeC>("k"));
    auto* whole = define("Whole", sequence({componentsOf("Part"), any}));
    define("Part", sequence({named("k", integer()), named("--nofield1", boolean())}));
    ASSERT_TRUE(relook());
    std::vector<std::string> names;
    for (const KdAsn1MdTypeC* component : recordType(whole->typeObj())->normalisedComponents())
        names.push_back(component->name());
    // The components of Part stand where COMPONENTS OF was written, ahead of `v`. A written name
    // such as `k` is kept, while the `--nofield1` name is given a suffix when it is taken over.
    EXPECT_THAT(names, testing::ElementsAre("k", "--nofield1-comp1", "v"));
    EXPECT_NE(intType(any->definedByType()), nullptr);

    // Part is a SEQUENCE, and a SET can take components only from another SET.
    define("Bad", set({componentsOf("Part")}));
    // Found twice, at one place: told once.
    EXPECT_EQ(rejection(), error("COMPONENT OF does not refer to a SET type."));
}

TEST_F(TypeRelook, NamedNumbersAndTagsTakeTheirNumbersFromLaterValues) {
    // The named number and the tag of T both get their number from `limit`, which refers to `top`,
    // whose own type is T. The types run in a circle but the values do not: limit leads to top,
    // and top is a literal 9. The pass must fetch that 9 while T itself is still unfinished.
    auto* high = kdNew<KdAsn1MdSigNamedNbElemC>("high", valueName("limit"));
    auto* type = kdNew<KdAsn1MdIntTypeC>(Numbers{high});
    type->setTag(kdNew<KdAsn1MdTagC>(kdNew<KdGdmoMdOidElemC>(valueName("limit"))));
    define("T", constrained<Range>(type, number(0), valueNamed("top")));
    define("limit", integer(), valueNamed("top"));
    define("top", typeNamed("T"), number(9));
    ASSERT_TRUE(relook()) << scope.errors();
    EXPECT_EQ(high->number(), 9);
    EXPECT_EQ(type->tag()->number(), 9);

    define("U",
           kdNew<KdAsn1MdIntTypeC>(Numbers{kdNew<KdAsn1MdSigNamedNbElemC>("a", valueName("big"))}));
    // The number is built as a big integer because it exceeds 2147483647. As an INTEGER value it
    // is acceptable, but the named number in U cannot take it over.
    define("big", integer(), kdNew<KdAsn1MdIntValueC>(KdAsn1MdIntC::MakeBig("3000000000")));
    EXPECT_EQ(rejection(), error("Integer overflow (greater than +/- 2147483647)."));
}

TEST_F(TypeRelook, ImplicitTagsStopAtAnUntaggedChoice) {
    define("Bare", choice({named("i", integer())}));
    define("Tagged", tagged(1, choice({named("i", integer())})));
    // Neither tag 2 is given a mode, so the pass chooses one. An untagged CHOICE has no tag of its
    // own that an implicit tag could replace, so the tag on Bare becomes explicit. Tagged starts
    // with its own tag 1, so the tag on it can be implicit.
    KdAsn1MdTypeC* onBare = define("A", tagged(2, typeNamed("Bare")))->typeObj();
    KdAsn1MdTypeC* onTagged = define("B", tagged(2, typeNamed("Tagged")))->typeObj();
    ASSERT_TRUE(relook());
    EXPECT_EQ(onBare->tag()->mode(), TagMode::Explicit);
    EXPECT_EQ(onTagged->tag()->mode(), TagMode::Implicit);

    // When IMPLICIT is written out, the tag is not quietly turned into an explicit one; on an ANY
    // it is an error.
    define("S", sequence({named("a", tagged(0, kdNew<KdAsn1MdAnyTypeC>(), TagMode::Implicit))}));
    EXPECT_EQ(rejection(), error("Illegal IMPLICIT tag in field `a' for CHOICE or ANY."));
}

TEST_F(TypeRelook, ReportsTagsThatADecoderCouldConfuse) {
    // Both `a` and `c` are INTEGER, but the mandatory `b` stands between them. If `a` is missing,
    // the next tag is that of BOOLEAN, so a decoder cannot take `c` for `a`.
    define("S", sequence({optional("a", integer()), named("b", boolean()), named("c", integer())}));
    EXPECT_TRUE(relook());

    // The members of a SET may come in any order, so their tags must all differ. An untagged
    // CHOICE counts with the tags of its alternatives: `a` can begin with tag 0 through `x`, which
    // is also the tag of `b`.
    define("T", set({named("a", choice({named("x", tagged(0, integer())), named("y", boolean())})),
                     named("b", tagged(0, integer()))}));
    EXPECT_EQ(
        rejection(),
        error(
            "Double tag definition in assignment `T'. Tag in field `b' of assignment `T', identical to tag in field `x' of a type at depth 1 of field `a' of assignment `T'."));

    // With no mandatory component in between, an INTEGER could be `a`, or `b` through its
    // alternative `y` with `a` left out.
    define("T", sequence({optional("a", integer()),
                          named("b", choice({named("x", boolean()), named("y", integer())}))}));
    EXPECT_THAT(rejection(), HasSubstr("identical to tag in field `y'"));

    // A selection type carries the tag of the alternative it selects: `p` is INTEGER and `q` is
    // BOOLEAN. Only `q` meets `r`, which shows that the selection is followed to its alternative.
    define("C", choice({named("i", integer()), named("b", boolean())}));
    define("T", set({named("p", kdNew<KdAsn1MdSelectionTypeC>(typeNamed("C"), "i")),
                     named("q", kdNew<KdAsn1MdSelectionTypeC>(typeNamed("C"), "b")),
                     named("r", boolean())}));
    EXPECT_EQ(
        rejection(),
        error(
            "Double UNIVERSAL tag (used when no tag specified) in assignment `T'. Tag in field `q' of assignment `T', identical to tag in field `r' of assignment `T'."));
}

TEST_F(TypeRelook, UndoingGivesBackReferencesAndApplicationNumbers) {
    const auto application = [&](KdAsn1MdTypeC* type) {
        return tagged(3, type, TagMode::Unspecified, TagClass::Application);
    };
    auto* base = define("Base", integer());
    auto* reference = typeNamed("Base");
    define("First", application(constrained<Range>(reference, number(0), valueNamed("top"))));
    auto* value = define("v", typeNamed("First"), valueNamed("top"));
    define("top", integer(), number(5));
    ASSERT_TRUE(relook());

    KdPtrSetC<KdAsn1MdSymbC> inProgress;
    // Undoing Base has to reach what was built on it: First refers to Base, and `v` has the type
    // First. It must also release the application number 3, or the next pass would find First in
    // conflict with its own earlier entry.
    base->unReLook(inProgress);
    EXPECT_EQ(reference->referencedType(), nullptr);
    EXPECT_EQ(value->state(), RelookState::Pending);
    EXPECT_TRUE(current->applicationTags().empty());
    EXPECT_TRUE(relook()) << scope.errors();

    // First holds number 3 again after the second pass, so another type cannot claim it.
    define("Second", application(boolean()));
    EXPECT_EQ(rejection(), error("APPLICATION tag 3 already defined."));
}

TEST_F(TypeRelook, BindsTheValuesInConstraints) {
    // Puts the range 0..MAX on a type, with both ends written as INTEGER values whatever the type
    // is. The pass has to convert them to suit the type they constrain.
    const auto upTo = [&](KdAsn1MdTypeC* type) {
        return constrained<Range>(type, number(0), number(KdAsn1MdIntC::Kind::Max));
    };
    auto* counter = define("Counter", upTo(kdNew<KdAsn1MdIntTypeC>(Numbers{item("none", 0)})));
    auto* gauge = define("Gauge", upTo(real()));
    auto* list = define("List", upTo(sequenceOf(upTo(integer()))));
    define("Empty", constrained<Range>(integer(), number(10), number(1)));
    ASSERT_TRUE(relook());
    // The lower end 0 is shown as `none`, the named number of the constrained type.
    EXPECT_THAT(kdToText(*counter->typeObj()->subType()),
                testing::ContainsRegex("none *[.][.] *MAX"));
    EXPECT_EQ(
        realValue(rangeSubType(gauge->typeObj()->subType())->upperEndValue())->holder()->type(),
        KdAsn1MdRealC::Kind::Max);
    // A SEQUENCE OF has no range of its own, so the outer range comes out as an inner subtype,
    // which applies to the elements. The range written on the element type stays there as well.
    EXPECT_NE(singleInnerSubType(list->typeObj()->subType()), nullptr);
    EXPECT_NE(collectionType(list->typeObj())->elementType()->subType(), nullptr);
    // No integer lies in 10..1, yet this is told as output and the pass still succeeds.
    EXPECT_THAT(scope.output(), HasSubstr("Subtype is an empty range."));

    define("Sized", constrained<KdAsn1MdSizeSubTypeC>(
                        integer(), kdNew<KdAsn1MdSingleValueSubTypeC>(number(1))));
    EXPECT_EQ(rejection(), error("Illegal subtype in assignment `Sized'."));
}

TEST_F(TypeRelook, MatchesWithComponentsToTheComponents) {
    using Inner = KdAsn1MdMultiInnerSubTypeC;
    using Entry = KdAsn1MdNamedConstraintSubTypeC;
    using enum Entry::PresenceConstraintT;
    // The null constraint leaves just the name and the presence to be checked.
    const auto entry = [](const char* name, Entry::Presence presence) {
        return kdNew<Entry>(presence, name, nullptr);
    };
    // This is a function, so that each type built from it gets component objects of its own.
    const auto members = [&] { return Types{named("a", integer()), optional("b", boolean())}; };

    Entry* second = entry("b", Present);
    // In Full mode the mandatory `a` has to be listed, though its presence may be left unwritten.
    // The third case below fails because it lists just `b`.
    define("Full", constrained<Inner>(sequence(members()), Inner::Mode::Full,
                                      Inner::NamedConstraints{entry("a", Unwritten), second}));
    ASSERT_TRUE(relook());
    EXPECT_EQ(second->component()->name(), "b");

    // In order: a mandatory component cannot be ABSENT; `c` names no component; Full mode leaves
    // out the mandatory `a`; `c` is unknown in a SET even beside a valid entry; and a CHOICE whose
    // alternatives are all ABSENT has no value left.
    const std::tuple<KdAsn1MdTypeC*, Inner::Mode, Inner::NamedConstraints, const char*> cases[] = {
        {sequence(members()), Inner::Mode::Partial, {entry("a", Absent)}, "Presence/Absence"},
        {sequence(members()), Inner::Mode::Partial, {entry("c", Present)}, "Named type not found"},
        {sequence(members()), Inner::Mode::Full, {entry("b", Present)}, "`a' not found"},
        {set(members()),
         Inner::Mode::Full,
         {entry("c", Present), entry("a", Present)},
         "`c' without"},
        {choice(members()),
         Inner::Mode::Partial,
         {entry("a", Absent), entry("b", Absent)},
         "all ABSENT"},
    };
    for (const auto& [type, mode, entries, message] : cases) {
        define("T", constrained<Inner>(type, mode, entries));
        EXPECT_THAT(rejection(), HasSubstr(message));
    }
}

} // namespace
