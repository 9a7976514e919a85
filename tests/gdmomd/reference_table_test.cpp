/*
 * Tests how the shared table brings the uses and the declaration of a label together, and what it
 * reports when they do not fit. An entry is found by document, label and kind, so most tests vary
 * one of these and compare the pointers, locations and messages that result. Uses may come before
 * the declaration, and destroying a document must undo just what that document entered.
 */
#include "gdmomd/module_reference.h"
#include "tests/gdmomd/model_fixture.h"

using testing::HasSubstr;
using ReferenceTable = ModelFixture;

TEST_F(ReferenceTable, MergesTheUsesOfALabelWithItsLaterDeclaration) {
    KdAttRef* bare = ref<KdAttRef>("a");
    // A bare label means the current document, so naming "D" gives the same entry. The label in
    // "E" is a separate one.
    EXPECT_EQ(ref<KdAttRef>("a", named("D")), bare);
    KdAttRef* foreign = ref<KdAttRef>("a", named("E"));
    line = 5;
    const KdGdmoMdAttC* inD = attribute("a");
    open(named("E"));
    const KdGdmoMdAttC* inE = attribute("a");

    EXPECT_EQ(bare->templatePtr(), inD);
    EXPECT_EQ(foreign->templatePtr(), inE);
    EXPECT_EQ(bare->refLocations().size(), 2U);
    EXPECT_EQ(bare->declLocation()->line(), 5);
    EXPECT_TRUE(table().isResolved());
    EXPECT_EQ(scope.errors(), "");
}

TEST_F(ReferenceTable, ADeclarationFillsTheEntriesByNameAndByObjectIdentifier) {
    KdAttRef* byName = ref<KdAttRef>("a", named("E"));
    // Until a document has both the name "E" and the identifier 1.2.3, the table cannot know that
    // the two entries mean one template.
    KdAttRef* byOid = ref<KdAttRef>("a", kdNew<KdGdmoMdDocIdC>(unresolvedOid({1, 2, 3}), here()));
    ASSERT_NE(byName, byOid);
    EXPECT_EQ(kdToText(*byName), "\"E\":a");
    EXPECT_EQ(kdToText(*byOid), "{ 1 2 3 }:a");

    open(named("E", oid({1, 2, 3})));
    const KdGdmoMdAttC* declared = attribute("a");
    EXPECT_EQ(byName->templatePtr(), declared);
    EXPECT_EQ(byOid->templatePtr(), declared);
    // Two entries that lead to the same template are no clash.
    EXPECT_TRUE(table().checkUnicity());
}

TEST_F(ReferenceTable, RefusesASecondDeclarationAndAnotherKind) {
    line = 3;
    const KdGdmoMdAttC* first = attribute("a");
    ref<KdPkgRef>("p");
    line = 7;
    attribute("a");
    EXPECT_FALSE(repository.reposStatus);
    ref<KdPkgRef>("a");
    line = 8;
    packageOf("a");
    attribute("p");

    EXPECT_EQ(ref<KdAttRef>("a")->templatePtr(), first);
    EXPECT_EQ(
        scope.errors(),
        "\"f\", line 7:Error: Double declaration of GDMO template `a'. Also in `f' at line 3.\n"
        "\"f\", line 7:Error: Type inconsistency of GDMO template `a' towards `f', line 3.\n"
        "\"f\", line 8:Error: Double declaration of GDMO template `a'. Also in `f' at line 3.\n"
        "\"f\", line 8:Error: Type inconsistency of GDMO template `p' towards `f', line 3.\n");
}

TEST_F(ReferenceTable, ReportsAnUndeclaredLabelOnceButNeverTheRootClassOrAModule) {
    const KdGdmoMdMocC* k = moc("k", {"root"}, {"nope"});
    line = 2;
    moc("l", {}, {"nope"});
    table().addRef(kdNew<KdGdmoMdModIdC>(moduleId()));
    EXPECT_FALSE(table().isResolved());
    EXPECT_EQ(scope.errors(),
              "\"f\", line 1:Error: Unresolved reference to GDMO template `nope'.\n");
    EXPECT_TRUE(k->derivedFrom().first()->templatePtr()->isImplicitRoot());

    // The exception does not cover an attribute named root, so this one is reported. The result of
    // isResolved() is not needed, just its message.
    ref<KdAttRef>("root", named("E"));
    table().isResolved();
    EXPECT_THAT(scope.errors(), HasSubstr("template `root'"));
}

TEST_F(ReferenceTable, EntersAReferenceWhoseDocumentCannotBeResolved) {
    KdGdmoMdOidC* notation = unresolvedOid({1});
    auto* unknown = kdNew<KdAsn1MdValueRefBaseC>("unknown", kdNew<KdAsn1MdModIdC>(), here());
    // The notation is now { 1 unknown }, and nothing assigns a value to `unknown`.
    notation->components().addLast(kdNew<KdGdmoMdOidElemC>(unknown));

    EXPECT_TRUE(ref<KdAttRef>("a", kdNew<KdGdmoMdDocIdC>(notation, here()))->inTable());
    EXPECT_THAT(scope.errors(), HasSubstr("Identifier of `{ 1 unknown }':`a' cannot be resolved."));
    EXPECT_FALSE(repository.reposStatus);
}

TEST_F(ReferenceTable, FindsEntriesThatHaveBecomeTheSame) {
    attribute("a");
    open(named("E"));
    line = 2;
    attribute("a");
    // Renaming "E" after both entries were made gives them the same document and label, which
    // addRef() had no chance to notice. Each is reported against the other.
    document->docId()->setName("\"D\":");

    EXPECT_FALSE(table().checkUnicity());
    EXPECT_EQ(scope.errors(),
              "\"f\", line 1:Error: GDMO template `a' already declared in `f', line 2.\n"
              "\"f\", line 2:Error: GDMO template `a' already declared in `f', line 1.\n");
}

TEST_F(ReferenceTable, ADestroyedDocumentTakesBackItsDeclarationsAndItsUses) {
    const KdGdmoMdAttC* kept = attribute("kept");
    KdPkgRef* survivor = ref<KdPkgRef>("p");
    {
        // Shares the identifier of "D", so its labels meet the entries made above. The helpers
        // work on `document`, so the calls in this block fill `doomed`, and its destructor runs at
        // the closing brace.
        KdGdmoMdDocumentC doomed(document->docId());
        document = &doomed;
        packageOf("p", {"kept", "own", "never"});
        attribute("own");
        attribute("kept"); // Refused by the table, so it must not take the first one along.
        moc("k", {"top"}, {"p"}, {"q"});
        binding("n", "k", "top+", "kept");
    }

    // These were declared or used by the destroyed document alone, so their entries go with it.
    for (const char* label : {"own", "never", "k", "top", "q", "n"})
        EXPECT_TRUE(table().labelled(label).empty()) << label;
    EXPECT_EQ(kept->ownReference()->declaredTemplate(), kept);
    EXPECT_TRUE(kept->ownReference()->refLocations().empty());
    EXPECT_EQ(survivor->templatePtr(), nullptr);
    // The use from before the block remains, but the declaration of "p" is gone.
    EXPECT_EQ(survivor->refLocations().size(), 1U);

    // Takes away the last use of an undeclared entry, so the entry goes too and "p" is no longer
    // found below. "kept" stays without uses because it is declared.
    EXPECT_EQ(table().removeRef(survivor), nullptr);
    KdPMListC<KdGdmoMdTemplRefBaseC> found;
    EXPECT_TRUE(table().ref("kept", found, KdTemplateKind::Attribute));
    EXPECT_FALSE(table().ref("kept", found, KdTemplateKind::Package));
    EXPECT_FALSE(table().ref("p", found));
}
