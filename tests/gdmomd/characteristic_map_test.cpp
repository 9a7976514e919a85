/*
 * Builds small models in memory and checks the map that gathers, for one managed object class,
 * everything it inherits or its packages contribute. A test declares templates through the
 * fixture, asks mapOf for a class, and compares labels in order or the whole printed map. The
 * declarations must be complete by then, because mapOf freezes the repository before it consults
 * the cache. The cases cover the walk over superclasses, the merging of packages, the choice of
 * conditional ones, name bindings and caching.
 */
#include "gdmomd/characteristic_map.h"
#include "tests/gdmomd/model_fixture.h"

class CharacteristicMap : public ModelFixture {
protected:
    const KdGdmoSeCharacteristicMapC& mapOf(const KdGdmoMdMocC* subject,
                                            const KdPkgSet* wanted = nullptr) {
        EXPECT_TRUE(repository.freezeRepository());
        return *cache.getCharacteristicMap(subject, wanted);
    }

    KdGdmoSeCharMapReposC cache{repository};
};

TEST_F(CharacteristicMap, WalksTheSuperclassesBreadthFirst) {
    for (const char* label : {"pa", "pb", "pc", "pd", "qa", "qd"})
        packageOf(label);
    // `top` ends the walk: its superclass `root` is missing from the closure below. Had `root`
    // been visited, its mandatory `qa` would have left the conditional list.
    moc("top", {"root"});
    // `a` derives from `d`, which derives from `a` through `b` and `c`. The walk has to notice
    // classes it has seen, or this circle would never end.
    moc("a", {"top", "d"}, {"pa"}, {"qa"});
    moc("b", {"a"}, {"pb", "missing"});
    moc("c", {"a"}, {"pc", "pb"});
    // `pa` is conditional here but mandatory in `a`, and mandatory wins, so it appears only among
    // the mandatory packages.
    const KdGdmoMdMocC* d = moc("d", {"b", "c"}, {"pd"}, {"pa", "qd"});
    moc("root", {}, {"qa"});

    const auto& map = mapOf(d);
    // Level by level: `d`, then its parents `b` and `c`, then `a` once although both lead to it,
    // then `top`.
    EXPECT_EQ(labelsOf(map.mocClosure), "d b c a top");
    EXPECT_EQ(labelsOf(map.mandPkgs), "pd pb pc pa");
    EXPECT_EQ(labelsOf(map.condPkgs), "qd qa");
    EXPECT_EQ(labelsOf(map.allPkgs), "pd pb pc pa qd qa");
    // An unresolved package is reported and skipped, and the rest of the map is still built.
    EXPECT_EQ(
        scope.errors(),
        "Error: Unresolved reference to GDMO template `missing'.\n    Not included in metadata closure.\n");
}

TEST_F(CharacteristicMap, MergesWhatThePackagesSay) {
    using enum KdGdmoMdAttC::KdGdmoMdAttQualEnumT;
    for (const char* label : {"own", "first", "second"})
        parameter(label);
    declare<KdGdmoMdBhvC>("does", "!so!");
    const KdGdmoMdAttC* x =
        declare<KdGdmoMdAttC>("x", type("T"), std::vector{Equality}, refs<KdBhvRef>({"does"}),
                              refs<KdParRef>({"own"}), nullptr);
    // `y` brings only the ordering match and an identifier of its own. Equality, the behaviour
    // `does`, the parameter `own` and the syntax reach it through `x`.
    const KdGdmoMdAttC* y = declare<KdGdmoMdAttC>("y", ref<KdAttRef>("x"), std::vector{Ordering},
                                                  KdBhvRefs(), KdParRefs(), oid({1, 2}));
    attribute("member");
    const KdGdmoMdAtgC* group =
        declare<KdGdmoMdAtgC>("g", refs<KdAttRef>({"member"}), false, "", nullptr);
    declare<KdGdmoMdActC>("act", KdBhvRefs(), true, refs<KdParRef>({"own"}), nullptr, nullptr,
                          nullptr);
    declare<KdGdmoMdNtfC>("ntf", KdBhvRefs(), refs<KdParRef>({"own"}), KdGdmoMdSynAttIdC(), nullptr,
                          nullptr);
    // Makes a new list at each call, because a package owns its entries and `p` and `q` cannot
    // share one.
    const auto acts = [this](const Labels& added) {
        return listOf(
            std::make_unique<KdGdmoMdPkgActC>(ref<KdActRef>("act"), refs<KdParRef>(added)));
    };
    // Both packages give this same type for `y`. The dump prints prmttdValues once, but
    // prmttdTypes keeps two entries, one for each package.
    KdAsn1MdTypeRefBaseC* range = type("Range");
    package("p", {.attributes = listOf(entry(
                      "y", {.permittedValues = range, .getReplace = Properties::GetReplaceT::Get},
                      {"first"})),
                  .groups = listOf(
                      std::make_unique<KdGdmoMdPkgAtgC>(ref<KdAtgRef>("g"), refs<KdAttRef>({"y"}))),
                  .actions = acts({"first"})});
    package("q", {.attributes = listOf(entry("y", {.permittedValues = range,
                                                   .getReplace = Properties::GetReplaceT::Replace,
                                                   .addRemove = Properties::AddRemoveT::Remove}),
                                       entry("undeclared")),
                  .actions = acts({"second", "own"}),
                  .notifications = listOf(std::make_unique<KdGdmoMdPkgNtfC>(
                      ref<KdNtfRef>("ntf"), refs<KdParRef>({"second"})))});
    binding("n", "k", "other", "y");

    // `p` allows get and `q` allows replace and remove, so `y` ends up with all three. The
    // parameters of `act` are its own, then `first` from `p`, then `second` from `q`, whose
    // repeated `own` is not added again. `undeclared` leaves no trace among the attributes.
    const auto& map = mapOf(moc("k", {}, {"p"}, {"q"}));
    std::ostringstream dump;
    dump << map;
    EXPECT_EQ(dump.str(), R"(GDMO characteristic map for moc:
  k
mocs:
  k
mandatory pkgs:
  p
conditional pkgs:
  q
all pkgs:
  p
  q
actions:
  act
    par: own
    par: first
    par: second
  pkg: p
  pkg: q
notifications:
  ntf
    par: own
    par: second
attribute groups:
  g
nbd (as subordinate):
  n
nbd (as superior):
attribute: y
  oid: 1.2
  - matchEqual
  - matchOrder
  - allowGet
  - allowReplace
  - allowRemove
  - prmttdValues
  par: own
  par: first
  bhv: does
  pkg: p
  pkg: q
  atg: g
attribute: member
)"
                          "  oid: \n  pkg: p\n  atg: g\n\n");

    EXPECT_EQ(map.findAtt(y)->syntax, x->attributeSyntax());
    EXPECT_EQ(map.findAtt(y)->prmttdTypes.size(), 2U);
    KdPkgSet packages;
    // `x` is known only as the base of `y`. No package lists it, so the query answers false.
    EXPECT_FALSE(map.pkgsReferencingAtt(x, packages));
    EXPECT_TRUE(map.pkgsReferencingAtt(y, packages));
    EXPECT_EQ(labelsOf(packages), "p q");
    KdPMListC<const KdGdmoSeAttCloseElemC> members;
    EXPECT_TRUE(map.attributesInAttGroup(group, members));
    // One member comes from the declaration of the group, the other is `y`, which package `p`
    // adds.
    EXPECT_EQ(members.size(), 2U);
}

TEST_F(CharacteristicMap, OnlyTheClassesOwnPragmasChooseItsConditionalPackages) {
    // Kept because open() below makes another document the current one, and references to the
    // packages of this one need its identifier.
    KdGdmoMdDocumentC* home = document;
    packageOf("p");
    packageOf("q");
    open(named("E:1", oid({1, 5})));
    packageOf("p");
    KdOwnedList<KdGdmoMdCondPkgC> entries;
    for (KdPkgRef* each :
         {ref<KdPkgRef>("p", home->docId()), ref<KdPkgRef>("q", home->docId()), ref<KdPkgRef>("p")})
        entries.push_back(std::make_unique<KdGdmoMdCondPkgC>(each));
    addPragmas(declare<KdGdmoMdMocC>("base", KdMocRefs(), std::move(entries), KdPkgRefs(), nullptr),
               {"KD_COND_PKG_DEFAULT_NONE"});

    const std::pair<Labels, std::string> cases[] = {
        {{}, "Dp Dq Ep "},
        {{"DEFAULT_NONE", "INCLUDE q"}, "Dq "},
        {{"DEFAULT_NONE", "DEFAULT_ALL", "EXCLUDEq"}, "Dp Ep "},
        {{"INCLUDE p", "EXCLUDE p"}, "Dq "},
        {{"EXCLUDE !D!:p"}, "Dq Ep "},
        {{"EXCLUDE !D!:p", "EXCLUDE 'E:1':p"}, "Dq "},
        {{"EXCLUDE p", "INCLUDE !D!:p"}, "Dp Dq "},
        {{"EXCLUDE p", "INCLUDE !D!:p", "EXCLUDE p"}, "Dq "},
        {{"INCLUDE !D!:p", "EXCLUDE p"}, "Dq "},
        {{"EXCLUDE !D!: p", "EXCLUDE !X!:q", "EXCLUDE"}, "Dp Dq Ep "},
    };
    for (const auto& [pragmas, expected] : cases) {
        // The line counter is raised to give each class its own label and place, since all of them
        // are declared in one document.
        const KdGdmoMdMocC* subject = moc("k" + std::to_string(++line), {"base"});
        for (const std::string& pragma : pragmas)
            addPragmas(subject, {"KD_COND_PKG_" + pragma});
        std::string chosen;
        // Document names are stored with their opening quote, so index 1 is the first letter, D or
        // E.
        for (const KdGdmoMdPkgC* each : mapOf(subject).condPkgs)
            chosen += each->document()->name()[1] + each->label() + ' ';
        EXPECT_EQ(chosen, expected) << testing::PrintToString(pragmas);
    }
}

TEST_F(CharacteristicMap, ListsTheBindingsThatApplyInReadingOrder) {
    attribute("id");
    packageOf("naming", {"id"});
    const KdGdmoMdMocC* a = moc("a", {}, {}, {"naming"});
    const KdGdmoMdMocC* d = moc("d", {"a"});
    const KdGdmoMdMocC* nameless = moc("nameless", {"a"});
    // Without `naming` this class lacks `id`, the attribute all the bindings use. It can therefore
    // be subordinate in none of them, even where `a+` would cover it.
    addPragmas(nameless, {"KD_COND_PKG_EXCLUDE naming"});
    binding("both", "a+", "a+", "id");
    const KdGdmoMdNbdC* onlyA = binding("onlyA", "a", "root", "id");
    binding("own", "d", "a", "id");
    binding("under", "a+", "d", "id");
    ASSERT_TRUE(table().isResolved());

    EXPECT_EQ(labelsOf(mapOf(a).nbdsAsSubordinate), "both onlyA under");
    EXPECT_EQ(labelsOf(mapOf(a).nbdsAsSuperior), "both own");
    // The plus sign takes in subclasses, so `both` and `under` reach `d`. `onlyA` names `a`
    // without it and does not.
    EXPECT_EQ(labelsOf(mapOf(d).nbdsAsSubordinate), "both own under");
    EXPECT_EQ(labelsOf(mapOf(d).nbdsAsSuperior), "both under");
    EXPECT_EQ(labelsOf(mapOf(nameless).nbdsAsSubordinate), "");

    // `root` is not declared in this test, yet the binding resolves to it. Its map holds that
    // single class and no packages.
    const auto& root = mapOf(onlyA->superior()->templatePtr());
    EXPECT_EQ(root.mocClosure.size(), 1U);
    EXPECT_TRUE(root.allPkgs.empty());
}

TEST_F(CharacteristicMap, IsCachedForEachChoiceOfPackages) {
    const KdGdmoMdPkgC* p = packageOf("p");
    const KdGdmoMdPkgC* r = packageOf("r");
    const KdGdmoMdPkgC* stranger = packageOf("stranger");
    packageOf("q");
    const KdGdmoMdMocC* k = moc("k", {}, {}, {"p", "q", "r"});
    const KdPkgSet wanted{r, stranger, p};
    const KdPkgSet reordered{p, r, stranger};
    const KdPkgSet none;

    // The result follows the order of `wanted`, and `stranger` is dropped because `k` does not
    // list it.
    EXPECT_EQ(labelsOf(mapOf(k, &wanted).condPkgs), "r p");
    // The order of the set plays no part in the lookup, so the map made for the first order, `r
    // p`, is handed out again.
    EXPECT_EQ(&mapOf(k, &reordered), &mapOf(k, &wanted));
    EXPECT_EQ(labelsOf(mapOf(k, &none).condPkgs), "");
    EXPECT_EQ(labelsOf(mapOf(k).condPkgs), "p q r");
    EXPECT_EQ(&mapOf(k), &mapOf(k));
}
