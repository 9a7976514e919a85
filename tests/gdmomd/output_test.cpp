/*
 * Checks the two written forms of a model: the GDMO listing that kdToText() gives and the
 * line-by-line export stream. declareEveryKind() builds the model that the listing test and the
 * repository export share, and kListing is its expected text, so a change to one needs the same
 * change to the other. Further tests cover names, the order of exported fields and templates with
 * null or empty parts.
 */
#include "kordelix/export_stream.h"
#include "kordelix/stream_factory.h"
#include "tests/gdmomd/model_fixture.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using Qualifier = KdGdmoMdAttC::Qualifier;

namespace {

class Output : public ModelFixture {
protected:
    // An attribute "a" with syntax M.T in the current document, for tests where just the
    // qualifiers differ.
    KdGdmoMdAttC* matching(const KdGdmoMdAttC::Qualifiers& qualifiers) {
        return declare<KdGdmoMdAttC>("a", type("T"), qualifiers, KdBhvRefs(), KdParRefs(), nullptr);
    }

    void declareEveryKind();
};

// The tests below count on one field per line, with a line "<obj>" before each class name.
std::string exported(const KdStreamableC& object) {
    std::ostringstream text;
    KdPStreamExportC stream(text);
    stream >> object;
    return text.str();
}

// Declares nine templates, one of each kind, in the order in which kListing shows them.
void Output::declareEveryKind() {
    // A lambda, so that each template gets a list of its own and each call records another use of
    // the label.
    const auto does = [this] { return refs<KdBhvRef>({"does"}); };
    const auto par = [this] { return refs<KdParRef>({"par"}); };
    // The value v has no assignment in the model; the listing needs just its name and prints M.v.
    auto* value = kdNew<KdAsn1MdValueRefBaseC>("v", moduleId(), here());

    const KdGdmoMdBhvC* behaviour = declare<KdGdmoMdBhvC>("does", "!so!");
    behaviour->symbol()->addPragma("one", true);
    behaviour->symbol()->addPragma("two", false);
    behaviour->symbol()->addComment(" why");
    // Given as Substrings, Ordering but listed as ORDERING, SUBSTRINGS: the printed order is not
    // that of the initializer.
    matching({Qualifier::Substrings, Qualifier::Ordering});
    // The flag prints as FIXED, and the identifier gives the REGISTERED AS clause that the other
    // templates here lack.
    declare<KdGdmoMdAtgC>("g", refs<KdAttRef>({"a"}), true, "!all!", oid({1, 2}));
    declare<KdGdmoMdParC>("par", std::make_unique<KdGdmoMdParCxtKeyC>(type("T"), "field"),
                          ref<KdAttRef>("a"), does(), nullptr);
    declare<KdGdmoMdActC>("act", does(), true, par(), type("I"), type("R"), nullptr);
    declare<KdGdmoMdNtfC>("ntf", KdBhvRefs(), KdParRefs(),
                          KdGdmoMdSynAttIdC{false, type("I"),
                                            listOf(std::make_unique<KdGdmoMdNtfInfoAttC>(
                                                "field", ref<KdAttRef>("a")))},
                          nullptr, nullptr);
    package("p",
            {.attributes = listOf(
                 entry("a",
                       {true, std::make_unique<KdGdmoMdValSpecRefC>(value),
                        std::make_unique<KdGdmoMdValSpecRefC>(ref<KdBhvRef>("does")), type("P"),
                        type("Q"), Properties::GetReplaceT::Get, Properties::AddRemoveT::Add, true},
                       {"par"}),
                 entry("a", {.setByCreate = true, .valid = false})),
             .actions = listOf(std::make_unique<KdGdmoMdPkgActC>(ref<KdActRef>("act"), par()))});
    // Nothing declares top, q and r. The listing still prints them, with the document that the
    // references were made in.
    moc("k", {"top"}, {"p"}, {"q", "r"});
    declare<KdGdmoMdNbdC>(
        "n", KdGdmoMdNbdSubSupMocC{ref<KdMocRef>("k"), true},
        KdGdmoMdNbdSubSupMocC{ref<KdMocRef>("top"), false}, ref<KdAttRef>("a"), KdBhvRefs(),
        KdGdmoMdNbdCreateC({true, true}, {}),
        KdGdmoMdNbdDeleteC(KdGdmoMdNbdC::DeleteModifierT::DeletesContainedObjects, par()), nullptr);
}

// Compared character by character, blanks included. The literal is broken after
// DELETES-CONTAINED-OBJECTS to make the blank at the end of that line visible. The second "D":a of
// package p prints no properties, because its list has valid = false even though setByCreate is
// true.
const char* const kListing = R"(--
-- GDMO Document: "D":
--

does BEHAVIOUR
--pragma "one"
#pragma "two"
-- why
    DEFINED AS
        !so!;

a ATTRIBUTE
    WITH ATTRIBUTE SYNTAX
        M.T;
    MATCHES FOR
        ORDERING, SUBSTRINGS;
    ;

g ATTRIBUTE GROUP
    GROUP ELEMENTS
        "D":a;
    FIXED;
    DESCRIPTION
        !all!;
    REGISTERED AS
        { 1 2 };

par PARAMETER
    CONTEXT
        M.T.field;
    ATTRIBUTE
        "D":a;
    BEHAVIOUR
        "D":does;
    ;

act ACTION
    BEHAVIOUR
        "D":does;
    MODE
        CONFIRMED;
    PARAMETERS
        "D":par;
    WITH INFORMATION SYNTAX
        M.I;
    WITH REPLY SYNTAX
        M.R;
    ;

ntf NOTIFICATION
    WITH INFORMATION SYNTAX
        M.I
    AND ATTRIBUTE IDS
        field "D":a;
    ;

p PACKAGE
    ATTRIBUTES
        "D":a
        REPLACE-WITH-DEFAULT
        DEFAULT VALUE M.v
        INITIAL VALUE "D":does
        PERMITTED VALUES M.P
        REQUIRED VALUES M.Q
        GET ADD SET-BY-CREATE "D":par,
        "D":a;
    ACTIONS
        "D":act "D":par;
    ;

k MANAGED OBJECT CLASS
    DERIVED FROM
        "D":top;
    CHARACTERIZED BY
        "D":p;
    CONDITIONAL PACKAGES
        "D":q PRESENT IF
            !so!,
        "D":r PRESENT IF
            !so!;
    ;

n NAME BINDING
    SUBORDINATE OBJECT CLASS
        "D":k AND SUBCLASSES;
    NAMED BY SUPERIOR OBJECT CLASS
        "D":top;
    WITH ATTRIBUTE
        "D":a;
    CREATE
        WITH-REFERENCE-OBJECT,
        WITH-AUTOMATIC-INSTANCE-NAMING;
    DELETE
        DELETES-CONTAINED-OBJECTS)"
                             " \n"
                             R"(            "D":par;
        ;
    ;
)";

} // namespace

TEST_F(Output, ListsEveryKindOfTemplate) {
    declareEveryKind();
    EXPECT_EQ(kdToText(repository), kListing);
}

TEST_F(Output, NamesATemplate) {
    KdGdmoMdAttC* subject = attribute("a-b-c");
    EXPECT_EQ(subject->fullName(), "\"D\":a-b-c");
    EXPECT_EQ(subject->labelAsIdent(), "a_b_c");
    addPragmas(subject, {"KDGPP_GEN_NAME x-y"});
    subject->setGeneratedNameFromPragmas();
    EXPECT_EQ(subject->labelAsIdent(), "x-y");

    // E has an object identifier, and there the full name is the bare label; in D, without one,
    // the document name stood in front.
    open(named("E", oid({1, 5})));
    EXPECT_EQ(attribute("b")->fullName(), "b");
}

TEST_F(Output, ExportsTheFieldsOfAnAttributeInOrder) {
    // The typed null selects the constructor that takes a base attribute.
    KdAttRef* const noBase = nullptr;
    // The qualifiers leave as a mask filled from the top bit, followed by their count. Equality
    // alone gives -2147483648 and 1, so the value 5, which is no qualifier, adds neither a bit nor
    // to the count. The two qualifiers below give 1610612736, which is 2^30 + 2^29, and 2.
    const KdGdmoMdAttC subject("a", noBase, {Qualifier::Equality, static_cast<Qualifier>(5)},
                               {nullptr}, {}, nullptr);
    subject.setUserHook(2);
    EXPECT_EQ(exported(subject), "1\n0\n0\n<nil>\n0\n"           // The object.
                                 "<nil>\n3\n1\na\n<nil>\n0\n2\n" // The template.
                                 "-2147483648\n1\n<nil>\n0\n0\n");
    EXPECT_THAT(exported(*matching({Qualifier::Substrings, Qualifier::Ordering})),
                HasSubstr("\n1610612736\n2\n"));
}

TEST_F(Output, ExportsARepositoryInClassesThatTheFactoryKnows) {
    declareEveryKind();
    // k is the one class in the document, so first() finds it.
    addPragmas(document->classes().first(), {"KD_COND_PKG_EXCLUDE q"});
    // Freezing succeeds although top, q and r stay undeclared; unresolved references are the
    // business of the table's isResolved().
    ASSERT_TRUE(repository.freezeRepository());

    const std::string text = exported(repository);
    // The same number opens and closes the export, so text that is cut off fails the second check.
    EXPECT_THAT(text, StartsWith("97531\n1\n1\n<obj>\nKdGdmoMdDocumentC\n1\n"));
    EXPECT_THAT(text, EndsWith("\n0\n\n1\nq\n0\n0\n0\n1\n97531\n"));

    std::istringstream lines(text);
    // Steps line by line and reads a second line just after "<obj>". The factory must know that
    // name, and the blank object must give the same name back, or an import could not rebuild it.
    for (std::string tag, name; std::getline(lines, tag);) {
        if (tag != "<obj>" || !std::getline(lines, name))
            continue;
        const std::unique_ptr<KdStreamableC> blank = KdStrmInitC::factory()->makeObject(name);
        // Stops the test here, since the next line dereferences the object.
        ASSERT_TRUE(blank) << name;
        EXPECT_EQ(blank->streamName(), name);
    }
}

TEST_F(Output, CopesWithTemplatesThatSyntaxErrorsLeftIncomplete) {
    // The typed null selects the constructor with a type instead of the one with a reference.
    KdAsn1MdTypeRefBaseC* const noType = nullptr;
    declare<KdGdmoMdParC>("par", std::unique_ptr<KdGdmoMdParCxtKeyC>(), noType, KdBhvRefs{nullptr},
                          nullptr)
        ->unReLook();
    declare<KdGdmoMdNbdC>("n", KdGdmoMdNbdSubSupMocC(), KdGdmoMdNbdSubSupMocC(), kdNew<KdAttRef>(),
                          KdBhvRefs(), KdGdmoMdNbdCreateC(), KdGdmoMdNbdDeleteC(), nullptr);
    // Goes past declare(), so this attribute has no label, symbol or line. It comes last and gives
    // the end of the listing that is checked below.
    document->addTemplate(std::make_unique<KdGdmoMdAttC>());
    EXPECT_TRUE(repository.freezeRepository());

    EXPECT_THAT(kdToText(repository),
                HasSubstr("CONTEXT\n        ;\n    WITH SYNTAX\n        ;\n"));
    EXPECT_THAT(kdToText(repository), EndsWith("<Unknown DERIVED/SYNTAX>;\n    ;\n"));
    EXPECT_THAT(exported(repository), EndsWith("97531\n"));
}
