/*
 * Checks the directives written between `--<` and `>--` in a model, from scanning their operands
 * to their effect on templates. Text goes into the directive repository, which matches it to a
 * registered name and either acts at once or waits until the directives are looked at again and
 * applied. The remaining tests use a bare probe directive to call the scanners and finders
 * directly, without any registration. Finders report through a null result and scanners through
 * false, with the reason kept in lastError.
 */
#include "gdmomd/directive_repository.h"
#include "gdmomd/finder.h"
#include "gdmomd/front_end_messages.h"
#include "gdmomd/local_id_directive.h"
#include "tests/gdmomd/model_fixture.h"

class Directives : public ModelFixture {
protected:
    bool registerLocalId(bool immediate) {
        return directives.registerDirective(KdLocalIdDirectiveC::kName, immediate,
                                            KdLocalIdDirectiveC::CreateDirective);
    }

    // The name is surrounded by uneven blanks, so every directive read this way also tests that
    // they are ignored.
    bool read(const std::string& operands) {
        return directives.addDirective(
            kdNew<KdTextDirectiveC>(here(), " QUIRVELOD.LocalId  " + operands + ' '));
    }

    KdDirectiveRepositoryC directives{repository};
    // Members are built in the order of declaration, and `probe` takes this definition, so it must
    // stay above it.
    const KdDirectiveDefinitionC definition{"Probe", false, nullptr, &repository};
    KdLocalIdDirectiveC probe{definition};
};

TEST_F(Directives, ADeferredOneChangesTheModelOnlyWhenRelookedAndApplied) {
    EXPECT_FALSE(registerLocalId(false));
    EXPECT_TRUE(registerLocalId(true));
    // Attribute `a` is declared only afterwards, yet the directive is accepted. When the name is
    // registered as immediate alone, an unknown template is refused, so the earlier, deferred
    // registration still holds here.
    EXPECT_TRUE(read("\"D\": a 12"));
    EXPECT_TRUE(directives.addDirective(kdNew<KdTextDirectiveC>(here(), "Unknown")));
    const KdGdmoMdAttC* a = attribute("a");

    directives.applyDirectives();
    directives.reLookDirectives();
    directives.reLookDirectives();
    // Applying by name must leave directives of other names alone, so the local number is still 0
    // after this.
    directives.applyDirectives("Unknown");
    EXPECT_EQ(a->localId(), 0);
    directives.applyDirectives();
    EXPECT_EQ(a->localId(), 12);
    // Looking twice at the same directive must not count as defining the number twice, which would
    // have been printed.
    EXPECT_EQ(scope.output(), "");

    std::string text;
    KdGdmoMdPrintStrmC out(text);
    // The recognised directive is written in a normal form with single blanks, while the unknown
    // one keeps its text.
    directives.textStreamOut("", out);
    EXPECT_EQ(text, "--< QUIRVELOD.LocalId \"D\": a 12>--\n--< Unknown >--\n");
}

TEST_F(Directives, LocalIdChecksItsOperands) {
    registerLocalId(true);
    const KdGdmoMdAttC* a = attribute("a");
    const KdGdmoMdAttC* b = attribute("b");
    parameter("par");

    // The order matters. `"D":a 1 more` is accepted with a warning and gives `a` the number 1,
    // which the three cases after it run into. `a 2` is refused, but 2 counts as used from then
    // on, so `b 2` fails too. 4294967297 is 2^32 + 1, which would turn into a valid 1 if it were
    // cut to 32 bits.
    const struct {
        const char* operands;
        const char* warning;
        bool accepted = false;
    } cases[] = {
        {"\"D\" : a 1", "expecting document name"},
        {"\"D\":", "expecting template name"},
        {"\"D\": a", "expecting integer"},
        {"\"D\": a one", "expecting integer"},
        {"\"D\": a 4294967297", "expecting integer"},
        {"\"E\": a 1", "`\"E\":a' not found"},
        {"\"D\": par 1", "doesn't apply on"},
        {"\"D\":a 1 more", "triling char", true},
        {"\"D\": b 1", "number `1' already used"},
        {"\"D\": a 2", "defined twice"},
        {"\"D\": b 2", "number `2' already used"},
    };
    for (const auto& each : cases) {
        // The output keeps growing over the loop, so the size before the call marks where this
        // case's messages begin.
        const std::size_t before = scope.output().size();
        ++line; // A message is told once for its place.
        EXPECT_EQ(read(each.operands), each.accepted) << each.operands;
        EXPECT_THAT(scope.output().substr(before), testing::HasSubstr(each.warning));
    }
    EXPECT_EQ(a->localId(), 1);
    EXPECT_EQ(b->localId(), 0);
}

TEST_F(Directives, ScannersTakeTheFrontOfTheText) {
    using Base = KdBaseDirectiveC;
    // A successful scan moves the token into `taken` and removes it from the text. A failed one
    // leaves the text as it was and `taken` empty, so a caller can try something else on the same
    // text.
    const struct {
        bool (Base::*scanner)(std::string&, std::string&);
        std::string text;
        const char* taken; // Or else the error.
        const char* rest;
        int error = 0;
    } cases[] = {
        {&Base::getModuleName, " M.T x", "M", ".T x"},
        {&Base::getDot, " .T", ".", "T"},
        {&Base::getDelimitedString, " \"a b\" c", "\"a b\"", " c"},
        {&Base::getBracketValue, " { 1 2 } c ", "{ 1 2 }", "c"},
        {&Base::getTypeName, "{ 1 }", "", "{ 1 }", cbmsg::kTypeNameExpected.number},
        {&Base::getDot, "T", "", "T", cbmsg::kDotExpected.number},
        {&Base::getDelimitedString, "\"a", "", "\"a", cbmsg::kStringQuoteMissing.number},
        {&Base::getOidNotation, "1 }", "", "1 }", cbmsg::kOidLeftBraceMissing.number},
        {&Base::getOidNotation, "{ 1", "", "{ 1", cbmsg::kOidRightBraceMissing.number},
        {&Base::getDocumentName, "\"D\"", "", "\"D\"", cbmsg::kDocumentColonMissing.number},
    };
    // Copied on purpose, since the scanner changes the text and the table is const.
    for (auto each : cases) {
        SCOPED_TRACE(each.text);
        std::string taken;
        EXPECT_EQ((probe.*each.scanner)(each.text, taken), each.error == 0);
        EXPECT_EQ(taken, each.taken);
        EXPECT_EQ(each.text, each.rest);
        EXPECT_EQ(probe.lastError(), each.error);
    }

    std::string text = " M.T x";
    std::string block;
    EXPECT_TRUE(Base::getBlock(text, block));
    // getBlock reads on to the blank, whereas getModuleName stops at the dot and takes just `M`
    // from the same text.
    EXPECT_EQ(block, "M.T");
}

TEST_F(Directives, FindDocumentsModulesAndTemplates) {
    // The fixture's own document is called D, and this one carries D as a further name. The search
    // for D below must give the former, so a document's main name goes before another's additional
    // one.
    open(named("A", nullptr, {"D"}));
    const KdGdmoMdDocumentC* b = open(named("B", oid({1, 5}), {"X"}));
    const KdGdmoMdAttC* a = attribute("a", oid({1, 5, 1}));
    KdAsn1MdModC* generated = addModule(moduleId("M", oid({1, 5, 2})));
    generated->setDocumentModule();
    KdAsn1MdTypeRefBaseC* t = type("T");
    KdAsn1MdValueC* null = kdNew<KdAsn1MdNullValueC>();
    addModule(moduleId(),
              {t, kdNew<KdAsn1MdValueRefBaseC>("v", moduleId(), here(), nullptr, null)});
    // The finders are called on the frozen repository, so everything they should find has to be
    // added above this line.
    ASSERT_TRUE(repository.freezeRepository());

    EXPECT_EQ(probe.findDocByName("\"D\":"), repository.documents().first());
    EXPECT_EQ(probe.findDocByOid("{ 1 5 }"), b);
    EXPECT_EQ(probe.findTemplateByOid("{ 1 5 1 }"), a);
    EXPECT_EQ(probe.findModuleByOid("\"X\":", "{ 1 5 2 }"), generated);
    EXPECT_EQ(probe.findType("\"X\":", "M", "T"), t->typeObj());
    EXPECT_EQ(probe.findValue("\"B\":", "M", "v"), null);
    EXPECT_EQ(probe.lastError(), 0);

    // `T` exists, but as a type, and `v` as a value. A name of the wrong kind counts as not found.
    EXPECT_EQ(probe.findValue("\"B\":", "M", "T"), nullptr);
    EXPECT_EQ(probe.findType("\"B\":", "M", "v"), nullptr);
    EXPECT_EQ(probe.lastError(), cbmsg::kTypeNotFound.number);
    EXPECT_EQ(probe.findDocByOid("{ 1 5"), nullptr);
    EXPECT_EQ(probe.findTemplateByOid(""), nullptr);
}

TEST_F(Directives, FindAFieldThroughReferencesAndSelections) {
    using Components = KdAsn1MdStructuredTypeC::Components;
    // Returns the type it has just named, so that it can be used in the middle of a component
    // list.
    const auto component = [](const char* name, KdAsn1MdTypeC* body) {
        body->setName(name);
        return body;
    };
    KdAsn1MdTypeC* leaf = component("leaf", kdNew<KdAsn1MdIntTypeC>());
    // This set is used twice, as the alternative of the choice and as the element of `list`.
    // Reaching `leaf` through the one and not the other shows that the difference lies in the way
    // there.
    KdAsn1MdTypeC* inner = component("inner", kdNew<KdAsn1MdSetTypeC>(Components{leaf}));
    KdAsn1MdTypeRefBaseC* choice = type("C", kdNew<KdAsn1MdChoiceTypeC>(Components{inner}));
    KdAsn1MdTypeC* named = component("named", kdNew<KdAsn1MdTypeRefTypeC>(choice));
    KdAsn1MdTypeC* outer = kdNew<KdAsn1MdSeqTypeC>(Components{
        named,
        component("selected",
                  kdNew<KdAsn1MdSelectionTypeC>(kdNew<KdAsn1MdTypeRefTypeC>(choice), "inner")),
        component("list", kdNew<KdAsn1MdSeqOfTypeC>(inner))});

    // Empty items are passed over, so `named..inner.leaf.` reads like `named.inner.leaf`, and a
    // lone dot stays at the start. References and selections are followed to the type behind them,
    // but the elements of a SEQUENCE OF cannot be reached by a field name.
    const std::pair<const char*, KdAsn1MdTypeC*> cases[] = {
        {".", outer},
        {"named", named},
        {"named.{}.x", choice->typeObj()},
        {"named..inner.leaf.", leaf},
        {"selected.leaf", leaf},
        {"list.leaf", nullptr},
        {"nothing.leaf", nullptr},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(probe.findField(outer, path), expected) << path;
}

TEST(DottedPath, AppendsInThePlaceOfAVoidItem) {
    // Of the items here only `a` has a name. The `x` appended next prints directly after it, and
    // the empty string adds nothing to the print.
    kdAsPathC path("a..{}.");
    path += "x";
    path += "";
    path += "y.z";
    EXPECT_EQ(*path.print(), "a.x.y.z");
    EXPECT_TRUE(path == kdAsPathC(path));
    // Both print as a.x.y.z but are unequal, so the comparison looks at the items themselves and
    // not at the printed form.
    EXPECT_TRUE(path != kdAsPathC("a.x.y.z"));

    const kdAsPathC empty(".");
    // With no items there is no text at all, so the pointer is null and must be checked before it
    // is dereferenced as above.
    EXPECT_EQ(empty.print(), nullptr);
    EXPECT_FALSE(empty.currentItemIsVoid());
}
