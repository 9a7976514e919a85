// What the grammar builds, and how it goes on after errors.
#include "asn1md/model/model.h"
#include "tests/parser/parse_fixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The tests read their results from document and repository() and the messages from errors() and
// output(), as ParseScope gives them. The lookups below dereference what they find, so a test must
// ask for names that its text has really assigned, with the right kind, type or value.
class Grammar : public testing::Test, public test::ParseScope {
protected:
    // A result of 0 does not prove a text right, since the parser also returns 0 after errors it
    // could read past (see ReadsOnAfterFaultyClauses); so the error text must be empty too.
    // Warnings pass. A failed ASSERT leaves just this function, and the calling test runs on.
    void accept(std::string_view text) {
        ASSERT_EQ(parse(text), 0);
        ASSERT_EQ(errors(), "");
    }

    const KdAsn1MdModC& lastModule() const { return *document->asn1Modules().last(); }
    KdAsn1MdTypeC* type(const char* name) const {
        return typeReference(lastModule().assignment(name))->typeObj();
    }
    KdAsn1MdValueC* value(const char* name) const {
        return valueReference(lastModule().assignment(name))->valueObj();
    }

    std::vector<std::string> templateLabels() const {
        std::vector<std::string> labels;
        for (const auto& each : document->templates())
            labels.push_back(each->label());
        return labels;
    }

    // Each error as its line and the first words of its text.
    std::vector<std::string> errorList() const {
        constexpr std::string_view kOpening = "\"input\", line ";
        std::vector<std::string> list;
        std::istringstream all(errors());
        for (std::string text; std::getline(all, text);) {
            std::string line, first, second;
            std::istringstream(text.substr(kOpening.size())) >> line >> first >> second;
            // Warnings would have ":Warning:" here and are left out.
            if (line.ends_with(":Error:"))
                list.push_back(line.substr(0, line.find(':')) + " " + first + " " + second);
        }
        return list;
    }
};

TEST_F(Grammar, BuildsEveryTemplate) {
    accept(R"(c MANAGED OBJECT CLASS DERIVED FROM "Other":top;
                CHARACTERIZED BY p PACKAGE
                    ATTRIBUTES a REPLACE-WITH-DEFAULT DEFAULT VALUE M.v INITIAL VALUE DERIVATION RULE b
                        PERMITTED VALUES M.P REQUIRED VALUES M.R REPLACE ADD SET-BY-CREATE e1 e2;
                    ATTRIBUTE GROUPS g a; ACTIONS act e1; NOTIFICATIONS n;;;
                CONDITIONAL PACKAGES q PRESENT IF !why!;
              REGISTERED AS { iso member-body(2) M.arc 7 };
              a ATTRIBUTE WITH ATTRIBUTE SYNTAX M.T; MATCHES FOR ORDERING;;
              g ATTRIBUTE GROUP GROUP ELEMENTS a; FIXED; DESCRIPTION !d!; REGISTERED AS { 1 2 };
              e1 PARAMETER CONTEXT EVENT-REPLY; ATTRIBUTE a;;
              e2 PARAMETER CONTEXT M.T.field; WITH SYNTAX M.T;;
              b BEHAVIOUR DEFINED AS; ; END
              act ACTION MODE CONFIRMED; WITH INFORMATION SYNTAX M.I; WITH REPLY SYNTAX M.R; REGISTERED AS { 1 3 };
              n NOTIFICATION WITH INFORMATION SYNTAX M.I AND ATTRIBUTE IDS field a; REGISTERED AS { 1 4 };
              c-top NAME BINDING SUBORDINATE OBJECT CLASS c AND SUBCLASSES;
                NAMED BY SUPERIOR OBJECT CLASS "Other":top; WITH ATTRIBUTE a;
                CREATE WITH-REFERENCE-OBJECT e1; DELETE DELETES-CONTAINED-OBJECTS; REGISTERED AS { 1 5 };)");
    // The package p is defined inside c and stands before it in the list, as it is complete first.
    // The others follow the order of the text. q is merely referred to, so it gives no template.
    ASSERT_THAT(templateLabels(),
                ElementsAre("p", "c", "a", "g", "e1", "e2", "b", "act", "n", "c-top"));

    const KdGdmoMdMocC& moc = *document->classes().first();
    EXPECT_EQ(moc.derivedFrom().first()->docId()->label(), "\"Other\":");
    EXPECT_TRUE(moc.derivedFrom().first()->explicitlyQualified());
    EXPECT_EQ(moc.conditionalPackages().at(0)->condition(), "!why!");
    // The four components have four forms: a bare name, a name with its number, a reference into a
    // module and a bare number.
    EXPECT_EQ(moc.oid()->components().count(), 4);
    const KdGdmoMdPkgC* package = moc.characterizedBy().first()->templatePtr();
    ASSERT_EQ(package, document->packages().first());
    EXPECT_EQ(package->line(), 2);

    const KdGdmoMdPkgAttC& entry = *package->attributes().at(0);
    // The package mentions a before the template of a is read, so the reference has to reach a
    // later definition.
    EXPECT_TRUE(entry.attribute()->templatePtr()->matches(KdGdmoMdAttC::Qualifier::Ordering));
    EXPECT_TRUE(entry.replaceWithDefault() && entry.setByCreate() && entry.allowsReplace() &&
                entry.allowsAdd());
    // The entry names REPLACE and ADD, and nothing else may be switched on with them.
    EXPECT_FALSE(entry.allowsGet() || entry.allowsRemove());
    EXPECT_EQ(entry.defaultValue()->value()->label(), "v");
    EXPECT_EQ(entry.initialValue()->derivationRule()->templatePtr(),
              document->behaviours().first());
    // Joined labels check two clauses at once: if the permitted and required values were swapped,
    // this would give "RP".
    EXPECT_EQ(entry.permittedValues()->label() + entry.requiredValues()->label(), "PR");
    EXPECT_EQ(entry.parameters().first()->templatePtr()->contextOption(),
              KdGdmoMdParC::ContextOptionT::EventReply);
    EXPECT_EQ(entry.parameters().last()->templatePtr()->contextKey()->fieldName(), "field");
    EXPECT_TRUE(package->attributeGroups().at(0)->group()->templatePtr()->fixed());
    const KdGdmoMdActC& action = *package->actions().at(0)->action()->templatePtr();
    EXPECT_EQ(action.infoSyntax()->label() + action.replySyntax()->label(), "IR");
    EXPECT_EQ(document->notifications().first()->attributeIds().at(0)->attribute(),
              entry.attribute());

    const KdGdmoMdNbdC& binding = *document->nameBindings().first();
    EXPECT_EQ(binding.subordinate()->templatePtr(), &moc);
    EXPECT_TRUE(binding.subordinateAndSubclasses() && binding.withReferenceObject());
    // SUBCLASSES stands after the subordinate class alone, and CREATE names one of its two
    // options, so the flags of the other side must stay off.
    EXPECT_FALSE(binding.superiorAndSubclasses() || binding.withAutomaticInstanceNaming());
    EXPECT_EQ(binding.deleteModifier(), KdGdmoMdNbdC::DeleteModifierT::DeletesContainedObjects);
}

TEST_F(Grammar, GivesRemarksToWhatTheyStandIn) {
    accept(R"(-- before
              c MANAGED OBJECT CLASS #pragma "KDGPP_GEN_NAME renamed"
                CHARACTERIZED BY p PACKAGE;; REGISTERED AS { 1 2 }; -- between
              M DEFINITIONS ::= BEGIN
                -- of A
                A ::= INTEGER -- also of A
                v A ::= 1 -- of v
                -- of M
              END -- after)");
    EXPECT_THAT(document->docId()->comments(), ElementsAre(" before", " between", " after"));
    EXPECT_THAT(document->docId()->pragmas(), IsEmpty());
    EXPECT_EQ(document->classes().first()->labelAsIdent(), "renamed");
    // A remark on its own line belongs to the assignment after it, and one that ends the line of
    // an assignment belongs to that assignment. With no assignment left before END, the last
    // remark falls to the module.
    EXPECT_THAT(lastModule().assignment("A")->comments(), ElementsAre(" of A", " also of A"));
    EXPECT_THAT(lastModule().assignment("v")->comments(), ElementsAre(" of v"));
    EXPECT_THAT(lastModule().modId()->comments(), ElementsAre(" of M"));
}

TEST_F(Grammar, DeclaresAndEntersDocuments) {
    // The name in the text begins with $ and is replaced from the environment, which must
    // therefore be set before parsing: "$GRAMMAR_TEST_NAME" becomes "Box".
    setenv("GRAMMAR_TEST_NAME", "Box", 1);
    accept(R"("$GRAMMAR_TEST_NAME": DOCUMENT DEFINED BY a.gdmo, b.gdmo; NICKNAME box; AKA "Crate"; ;
              MODULE "Crate" inBox PACKAGE;
              MODULE "New" inNew PACKAGE;)");
    accept("MODULE \"Doc\" inDoc PACKAGE;");
    // Box and New are the two. The fixture makes the document "Doc" itself, outside this list, and
    // the second text must find it by name and not enter a third.
    ASSERT_EQ(repository().documents().count(), 2);
    const KdGdmoMdDocumentC& box = *repository().documents().first();
    EXPECT_EQ(box.name() + box.docId()->nickName(), "\"Box\":box");
    EXPECT_EQ(box.fileRefs().count(), 3);
    // "Crate" is an AKA name of Box, so the module that names it adds its template to Box.
    EXPECT_EQ(box.templates().at(0)->label(), "inBox");
    EXPECT_EQ(repository().documents().last()->templates().at(0)->label(), "inNew");
    EXPECT_THAT(templateLabels(), ElementsAre("inDoc"));
}

TEST_F(Grammar, StopsAtALabelThatHasNoDocument) {
    // This undoes what the constructor of the fixture has set. It lasts into the parse because
    // open() sets the current file but not the current document.
    KdCbGdmoParserC::ParseContext().setCurrentDocId(nullptr);
    EXPECT_EQ(parse("a ATTRIBUTE WITH ATTRIBUTE SYNTAX M.T; REGISTERED AS { iso 1 };\n"
                    "M DEFINITIONS ::= BEGIN END\n"
                    "b ATTRIBUTE DERIVED FROM a;;"),
              1);
    EXPECT_THAT(errorList(),
                ElementsAre("1 No document", "1 Template `ATTRIBUTE'", "3 No document"));
}

TEST_F(Grammar, ImportsWhatIsNamedWithItsModule) {
    accept(R"(M { 1 2 } DEFINITIONS IMPLICIT TAGS ::= BEGIN EXPORTS A; IMPORTS T, v FROM N;
                A ::= SET { a N.T, b O.T, c O.T, d M.B }
                B ::= INTEGER (N.v | P.v)
                id OBJECT IDENTIFIER ::= { Q.base arc(5) Word R.next }
              END)");
    std::vector<std::string> imports;
    for (const KdAsn1MdSymbC* symbol : lastModule().imports())
        imports.push_back(symbol->originModId()->label() + "." + symbol->label());
    // A symbol named with its module joins the imports once, however often it is used: N.T and N.v
    // are there from IMPORTS, and the second O.T adds nothing. The T of N and the T of O stay
    // apart. M.B is the module's own, and arc(5) and Word name no module, so none of them is
    // imported.
    EXPECT_THAT(imports, ElementsAre("N.T", "N.v", "O.T", "P.v", "Q.base", "R.next"));
    EXPECT_EQ(lastModule().tagDefault(), KdAsn1MdModC::ModuleTagDefaultT::Implicit);
    EXPECT_TRUE(lastModule().assignment("A")->exported());
    EXPECT_FALSE(lastModule().assignment("B")->exported());
}

TEST_F(Grammar, BuildsTypesAndValues) {
    accept(R"(M DEFINITIONS ::= BEGIN
                List ::= SET OF INTEGER (MIN..<5) (1 | 2)
                Sized ::= SEQUENCE SIZE (1) OF SEQUENCE
                Record ::= SEQUENCE { INTEGER, COMPONENTS OF X, ..., a NULL, BOOLEAN OPTIONAL }
                Tagged ::= [APPLICATION 5] IMPLICIT [6] IMPLICIT ENUMERATED { a(-1), ... }
                zero REAL ::= 0
                bits BIT STRING ::= '101'B
                big INTEGER ::= -2147483649
              END)");
    // Constraints after the element type belong to the element, here INTEGER, and not to the set.
    // Two in a row must both hold, hence the "and" with a range and an "or" as its members.
    EXPECT_EQ(type("List")->subType(), nullptr);
    const auto& constraints =
        andSubType(setOfType(type("List"))->elementType()->subType())->members();
    EXPECT_TRUE(rangeSubType(constraints.first())->lowerIncluded());
    // The < before 5 excludes the upper end, so MIN..<5 stops short of 5.
    EXPECT_FALSE(rangeSubType(constraints.first())->upperIncluded());
    EXPECT_EQ(orSubType(constraints.last())->members().count(), 2);
    EXPECT_TRUE(sizeSubType(type("Sized")->subType()));
    // SEQUENCE with neither braces nor OF is read as a sequence of any type.
    EXPECT_TRUE(anyType(seqOfType(seqOfType(type("Sized"))->elementType())->elementType()));

    std::vector<std::string> names;
    for (const KdAsn1MdTypeC* component : seqType(type("Record"))->components())
        names.push_back(component->name());
    // Nameless components are numbered among themselves and not by position: BOOLEAN is the fourth
    // entry but the second without a name. COMPONENTS OF has an empty name, and the "..." adds no
    // entry. No real field can be called "--nofield1", as "--" starts a comment in ASN.1.
    EXPECT_THAT(names, ElementsAre("--nofield1", "", "a", "--nofield2"));
    // The outer of the two tags is the one found on the type; [6] lies within it.
    EXPECT_EQ(type("Tagged")->tag()->number(), 5);
    EXPECT_EQ(type("Tagged")->tag()->tagClass(), KdAsn1MdTagC::ClassT::Application);
    EXPECT_EQ(enumType(type("Tagged"))->findName("a")->number(), -1);
    EXPECT_THAT(output(), HasSubstr("extensibility is not supported"));

    // The declared type decides how the 0 is read. A bare 1 for a REAL is an error, as
    // ReadsOnAtTheNextAssignment shows.
    EXPECT_TRUE(realValue(value("zero")));
    // The three bits fill the octet from the left and zeros follow: 1010 0000 is A0.
    EXPECT_EQ(bitStringValue(value("bits"))->holder()->octets(), "\xA0");
    // One below the smallest 32-bit integer, so the value must be held in a wider form.
    EXPECT_EQ(intValue(value("big"))->holder()->decimalText(), "-2147483649");
}

TEST_F(Grammar, ReadsOnAfterFaultyClauses) {
    EXPECT_EQ(parse("a MANAGED OBJECT CLASS DERIVED FROM top other; REGISTERED AS { 1 2 };\n"
                    "b ATTRIBUTE WITH ATTRIBUTE SYNTAX M.T; MATCHES\n"
                    "    EQUALITY;;\n"
                    "c ACTION 1 2 3\n"
                    "d/e PACKAGE;\n"
                    "f NAME 4 M { 1 2 } DEFINITIONS ::= BEGIN END\n"
                    "; } } } g PACKAGE;"),
              0);
    EXPECT_THAT(errorList(), ElementsAre("1 Comma missing", "3 Syntax error", "2 MATCHES FOR",
                                         "4 Syntax error", "4 Invalid keyword",
                                         "4 Template `ACTION'", "6 Syntax error", "6 NAME BINDING",
                                         "6 Template `NAME", "7 Syntax error", "7 No template"));
    // A fault inside a clause costs at most that clause, so a and b remain. The broken c and f are
    // dropped as wholes, yet the module on the line of f is still read.
    EXPECT_THAT(templateLabels(), ElementsAre("a", "b", "d/e", "g"));
    EXPECT_EQ(document->asn1Modules().count(), 1);
}

// The skip of the broken clause stops at y, which its template cannot take; y's own clauses must
// not be read as definitions (M.T as a module) after it.
TEST_F(Grammar, ReadsOnPastATemplateThatABrokenOneTakesDown) {
    EXPECT_EQ(parse("x ATTRIBUTE DERIVED ;\n"
                    "y ATTRIBUTE WITH ATTRIBUTE SYNTAX M.T;;\n"
                    "z ATTRIBUTE WITH ATTRIBUTE SYNTAX M.T;;\n"
                    "M DEFINITIONS ::= BEGIN T ::= INTEGER END\n"
                    "w PACKAGE REGISTERED 1;"),
              0);
    EXPECT_THAT(errorList(),
                ElementsAre("1 Syntax error", "1 DERIVED FROM", "1 Template `ATTRIBUTE'",
                            "5 Syntax error", "5 REGISTERED AS"));
    // y goes down with x and gets no message of its own. The fault in w lies in its REGISTERED AS
    // clause, so w itself stays.
    EXPECT_THAT(templateLabels(), ElementsAre("z", "w"));
    EXPECT_EQ(document->asn1Modules().count(), 1);
}

TEST_F(Grammar, ReadsOnAtTheNextAssignment) {
    EXPECT_EQ(parse("M DEFINITIONS ::= BEGIN A ::= INTEGER\n"
                    "b ::= BOOLEAN\n"
                    "c BOOLEAN ::= \"x\"\n"
                    "r REAL ::= 1\n"
                    "D ::= SET { a [1] [2] INTEGER }\n"
                    "    -- no assignment here\n"
                    "E ::= SET { a [2147483648] NULL,\n"
                    "    b NULL }\n"
                    "F ::= NULL G = NULL\n"
                    "Last ::= NULL END"),
              0);
    EXPECT_THAT(errorList(),
                ElementsAre("2 Type reference", "3 Incompatible type/value", "4 Invalid real",
                            "5 Syntax error", "7 Integer overflow", "9 '::=' expected,"));
    EXPECT_TRUE(lastModule().assignment("Last"));
    // The errors are kept in parseStatus, although the parse itself returned 0.
    EXPECT_FALSE(repository().parseStatus);
}

TEST_F(Grammar, BoundsNestingButNotLists) {
    const auto repeated = [](int count, std::string_view text) {
        std::string all;
        while (count-- > 0)
            all += text;
        return all;
    };
    // A thousand nested types must fit on the parser's stack, and a list of 10001 alternatives
    // must not use it up, so list elements may not pile up there. The joined string is a temporary
    // that lives until accept returns, which the string_view needs.
    accept("M DEFINITIONS ::= BEGIN A ::= " + repeated(1000, "SET { a ") + "NULL" +
           repeated(1000, "}") + " B ::= INTEGER (0" + repeated(10000, "|1") + ") END");
    EXPECT_EQ(parse("N DEFINITIONS ::= BEGIN A ::= " + repeated(10000, "SET OF ")), 1);
    EXPECT_THAT(errors(), HasSubstr("'yacc stack overflow' at symbol"));
}

TEST_F(Grammar, TracesItsSteps) {
    // ga_debug is a global that outlives the test, so it is set back below; otherwise later tests
    // would trace as well.
    ga_debug = 1;
    testing::internal::CaptureStdout();
    parse("END");
    const std::string trace = testing::internal::GetCapturedStdout();
    ga_debug = 0;
    EXPECT_THAT(trace, HasSubstr("Reduce by (1) \"Mib : MibDefinitions\"\n"));
    EXPECT_THAT(trace, HasSubstr(", token end-of-file\n"));
}

} // namespace
