/*
 * Tests what the repository refuses and what it can find. Documents are checked for clashes as
 * they are added, while object and local identifiers are indexed by freezeRepository(), so
 * searches by identifier work only after it. The last test asks the provider for the syntax behind
 * an identifier, which goes through the same frozen index.
 */
#include "tests/gdmomd/model_fixture.h"

using Repository = ModelFixture;
using Result = KdAsn1MdDefBySyntaxC::Result;

TEST_F(Repository, RefusesADocumentThatClashesAndEveryLaterOne) {
    line = 2;
    open(named("A", unresolvedOid({1, 5}), {"X"}), "N");
    open(named("B", nullptr, {"D"})); // An alias may be the name of an earlier document.
    ASSERT_TRUE(repository.reposStatus);
    line = 9;
    // A name clashes with a name here, and on the next line with an alias. C then clashes twice
    // and gets two messages.
    open(named("A"));
    open(named("X"));
    line = 10;
    open(named("C", nullptr, {"X"}), "N");
    open(named("E", unresolvedOid({1, 5})));
    // F clashes with nothing and gives no message, yet is left out, because an earlier refusal has
    // cleared reposStatus. D, A and B remain.
    open(named("F"));

    const std::string at = "\"f\", line 9:Error: ";
    const std::string next = "\"f\", line 10:Error: ";
    const std::string used = "' is already used for document in file `f' at line `2'.\n";
    EXPECT_EQ(
        scope.errors(),
        at + "Document name `\"A\":" + used + at + "Document name `\"X\":" + used + next +
            "Document name `\"X\":" + used + next +
            "Nick name `N' is already used in document `\"A\":'.\n" + next +
            "Object Identifier `1.5' of template `\"E\":' already used for template `\"A\":'.\n");
    EXPECT_EQ(repository.documents().size(), 3U);
    EXPECT_EQ(repository.findDocByNickName("N")->name(), "\"A\":");
}

TEST_F(Repository, FreezingReportsObjectIdentifiersThatAreInvalidOrTaken) {
    const KdGdmoMdAttC* a = attribute("a", oid({1, 2, 3}));
    attribute("b", oid({1, 2, 3}));
    // The first arc of an object identifier can only be 0, 1 or 2, so 3.1 is invalid, as is 4.1
    // below.
    const KdGdmoMdAttC* invalid = attribute("c", oid({3, 1}));
    attribute("d", oid({1, 5}));
    addModule(moduleId("M", oid({4, 1})));
    // E is opened after attribute d was declared, yet d is the one reported: the identifiers of
    // documents are entered before those of templates.
    open(named("E", oid({1, 5})));
    addModule(moduleId("N", oid({1, 6})));
    addModule(moduleId("O", oid({1, 6})));
    // Nothing is indexed before the freeze.
    EXPECT_EQ(repository.findTemplate(*a->osiOid()), nullptr);

    EXPECT_FALSE(repository.freezeRepository());
    const std::string at = "\"f\", line 1:Error: ";
    EXPECT_EQ(scope.errors(),
              at + "Object Identifier `1.2.3' of template `b' already used for template `a'.\n" +
                  at + "Invalid OSI Object Identifier `3.1' of template `c'.\n" + at +
                  "Object Identifier `1.5' of template `d' already used for template `\"E\":'.\n" +
                  at + "Invalid OSI Object Identifier `4.1' of Module or Document `M'.\n" + at +
                  "Object Identifier `1.6' of Module or Document `O' already used.\n");
    EXPECT_EQ(repository.findAtt(*a->osiOid()), a);
    // The identifier is known, but it belongs to an attribute, so a search for a class finds
    // nothing.
    EXPECT_EQ(repository.findMoc(*a->osiOid()), nullptr);
    // The invalid identifier was reported but still leads to its template; an empty one leads to
    // none.
    EXPECT_EQ(repository.findTemplate(*invalid->osiOid()), invalid);
    EXPECT_EQ(repository.findTemplate(KdOsiOidC()), nullptr);
}

TEST_F(Repository, TakesLocalIdentifiersFromPragmas) {
    const KdGdmoMdMocC* first = moc("first");
    addPragmas(first, {" KD_LOCAL_ID 1", "KD_LOCAL_ID 0", "KD_LOCAL_ID 4294967298",
                       "KD_LOCAL_ID  +42 x", "KD_LOCAL_ID 3"});
    // Class `first` already has 42 and keeps it.
    addPragmas(moc("second"), {"KD_LOCAL_ID 42"});
    addPragmas(packageOf("p"), {"KD_LOCAL_ID 4"});
    attribute("given")->setLocalId(-5);

    EXPECT_TRUE(repository.freezeRepository());
    EXPECT_EQ(repository.findMoc(42), first);
    EXPECT_EQ(repository.findAtt(-5)->label(), "given");
    for (const int unused : {0, 1, 2, 3, 4})
        EXPECT_EQ(repository.findTemplate(unused), nullptr) << unused;
}

TEST_F(Repository, GivesTheSyntaxThatAnIdentifierSelects) {
    KdAsn1MdTypeC* ofX = attribute("x")->attributeSyntax()->typeObj();
    const auto derive = [this](const char* label, const char* base) {
        return declare<KdGdmoMdAttC>(label, ref<KdAttRef>(base), KdGdmoMdAttC::Qualifiers(),
                                     KdBhvRefs(), KdParRefs(), nullptr);
    };
    KdAsn1MdTypeRefBaseC* reply = type("R");
    KdGdmoMdActC* action =
        declare<KdGdmoMdActC>("act", KdBhvRefs(), true, KdParRefs(), nullptr, reply, oid({1, 7}));
    KdGdmoMdParC* typed = parameter("typed");

    // Each row gives a template and the types expected for information and reply. y takes the
    // syntax of x, and "like" reaches x through y. "loop" is derived from itself, so the search
    // must end without a type. The action has a reply syntax only, and a class has neither.
    const struct {
        KdGdmoMdTemplateC* selected;
        KdAsn1MdTypeC* information;
        KdAsn1MdTypeC* reply;
    } cases[] = {
        {derive("y", "x"), ofX, ofX},
        {derive("loop", "loop"), nullptr, nullptr},
        {action, nullptr, reply->typeObj()},
        {typed, typed->syntax()->typeObj(), typed->syntax()->typeObj()},
        {declare<KdGdmoMdParC>("like", KdGdmoMdParC::ContextOptionT::EventInfo, ref<KdAttRef>("y"),
                               KdBhvRefs(), nullptr),
         ofX, ofX},
        {moc("k"), nullptr, nullptr},
    };
    int id = 0;
    // The identifiers 1, 2 and so on must be set before the freeze that indexes them.
    for (const auto& each : cases)
        each.selected->setLocalId(++id);
    ASSERT_TRUE(repository.freezeRepository());

    const KdOsiOidC* registered = nullptr;
    for (const auto& each : cases) {
        for (const bool information : {true, false}) {
            SCOPED_TRACE(each.selected->label());
            KdAsn1MdTypeC* expected = information ? each.information : each.reply;
            // Which result reports a missing syntax depends on the direction asked for.
            const Result missing = information ? Result::NoInfoSyntax : Result::NoReplySyntax;
            KdAsn1MdTypeC* syntax = nullptr;
            EXPECT_EQ(provider.getSyntax(each.selected->localId(), information, syntax, registered),
                      expected ? Result::Found : missing);
            EXPECT_EQ(syntax, expected);
            // Set even when no syntax is found, since the template itself was.
            EXPECT_EQ(registered, each.selected->osiOid());
        }
    }

    KdAsn1MdTypeC* syntax = nullptr;
    EXPECT_EQ(provider.getSyntax(*action->osiOid(), false, syntax), Result::Found);
    // An unknown identifier leaves `syntax` as it was, so it still holds the reply type from the
    // call before.
    EXPECT_EQ(provider.getSyntax(99, false, syntax, registered), Result::NoTemplate);
    EXPECT_EQ(syntax, reply->typeObj());
}
