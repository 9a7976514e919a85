// Awkward models give agents that compile and link.
#include "tests/backend/generation.h"
#include "tests/support/kit.h"

namespace {

using Building = Generation;

// Two modules, so that types are met both at home and through IMPORTS. Among them are a member
// called `default`, a keyword of C, an enumerator below zero, NULL as type and as element, and
// Tree and Branch, which need each other.
constexpr const char* kSyntaxes = R"(
Base DEFINITIONS ::= BEGIN
    Far ::= SEQUENCE { default INTEGER }
    FarNull ::= NULL
    FarList ::= SET OF Far
END
M DEFINITIONS IMPLICIT TAGS ::= BEGIN
    IMPORTS Far, FarNull, FarList FROM Base CMISFilter FROM CMIP-1;
    Nothing ::= NULL
    Renamed ::= [1] Nothing
    Number ::= INTEGER
    Real ::= REAL
    Open ::= ANY
    Bits ::= BIT STRING { a(0) }
    Colour ::= ENUMERATED { red(-1) }
    Either ::= CHOICE { n INTEGER, none NULL }
    Picked ::= n < Either
    Tagged ::= [2] FarList
    Nulls ::= SEQUENCE OF NULL
    Tree ::= SET OF Branch
    Branch ::= SEQUENCE { below [0] Tree OPTIONAL }
END
)";

// Gives each syntax an attribute, a name binding and an action, so that the generated C has to
// hold it as value, as name and as argument and reply. The checks are in generate() and build():
// the test fails on a message or a compiler warning.
TEST_F(Building, WithEverySyntaxInEveryPlace) {
    std::string model = kSyntaxes;
    std::string attributes;
    std::string actions = "bare";
    for (const std::string type :
         {"Far", "FarNull", "FarList", "CMISFilter", "Nothing", "Renamed", "Number", "Real", "Open",
          "Bits", "Colour", "Either", "Picked", "Tagged", "Nulls", "Tree", "GraphicString"}) {
        // These four are lists, Tagged by way of FarList. Lists alone are given SET-COMPARISON and
        // ADD-REMOVE.
        const bool isSet =
            type == "FarList" || type == "Tagged" || type == "Nulls" || type == "Tree";
        // For Far this adds the attribute aFar, the binding byFar and the action doFar.
        model += attribute("a" + type, "M." + type + "; MATCHES FOR EQUALITY" +
                                           (isSet ? ", SET-COMPARISON" : "")) +
                 binding("by" + type, "full AND SUBCLASSES", "root", "a" + type,
                         "CREATE WITH-AUTOMATIC-INSTANCE-NAMING;") +
                 "do" + type + " ACTION WITH INFORMATION SYNTAX M." + type +
                 "; WITH REPLY SYNTAX M." + type + "; @\n";
        // Each piece starts with a comma, since the text is put behind `DMI:usageState
        // GET-REPLACE`.
        attributes +=
            ", a" + type + " REPLACE-WITH-DEFAULT GET-REPLACE" + (isSet ? " ADD-REMOVE" : "");
        actions += ", do" + type;
    }
    // Labels that are awkward as C names: `default` and `long` are keywords, `unix` is a macro
    // that gcc predefines in its GNU modes, and `operator` is a keyword of C++.
    for (const std::string keyword : {"default", "long", "unix", "operator"}) {
        model += attribute(keyword, "M.FarList; MATCHES FOR EQUALITY");
        attributes += ", " + keyword + " GET-REPLACE ADD-REMOVE";
    }
    // The same package reaches `full` as a conditional one, and its subclass `heir` as a mandatory
    // one.
    model +=
        "bare ACTION @\nall PACKAGE ATTRIBUTES DMI:usageState GET-REPLACE" + attributes +
        "; ACTIONS " + actions +
        "; NOTIFICATIONS DMI:objectCreation, DMI:objectDeletion, DMI:stateChange, DMI:attributeValueChange; @\n"
        "full MANAGED OBJECT CLASS DERIVED FROM DMI:top; CONDITIONAL PACKAGES all PRESENT IF \"wanted\"; @\n"
        "heir MANAGED OBJECT CLASS DERIVED FROM full; CHARACTERIZED BY all; @\n";
    writeModel("m.gdmo", model);
    dir.write("classes", "full\nheir async\n");
    generate("-e classes m.gdmo");
    build();
}

// The model brings its own `top` and `M.T` and names nothing by "DMI:", so it has to stand alone
// under -z. The helpers' default superclass and syntax must not slip in here, hence the explicit
// arguments.
TEST_F(Building, WithoutX721) {
    writeModel("m.gdmo", "M DEFINITIONS ::= BEGIN T ::= INTEGER END\n"
                         "top MANAGED OBJECT CLASS REGISTERED AS { 2 9 3 2 3 14 };\n" +
                             managedClass("empty", "", "top") +
                             managedClass("box", "ATTRIBUTES id GET;", "top") +
                             attribute("id", "M.T") +
                             binding("onTop", "box", "root", "id",
                                     "CREATE; DELETE ONLY-IF-NO-CONTAINED-OBJECTS;"));
    generate("-z m.gdmo");
    // A class without a package fills just the instance field; the other five are NULL.
    EXPECT_EQ(record("empty_gdmo"), "NULL,NULL,NULL,&empty__instance,NULL,NULL");
    build();

    // Flags of the user's own come on top of what the kit needs.
    const test::Outcome made =
        dir.run("cd out && make clean && make CFLAGS=-O2 CPPFLAGS=-DNDEBUG LINK.c=" +
                test::shellWord("gcc " + test::sanitizerFlags()));
    EXPECT_EQ(made.status, 0) << made.err;
    // The user's flags are expected in front of the kit's own -std and -I.
    EXPECT_THAT(made.out, testing::HasSubstr("-O2 -DNDEBUG -std=c99 -I"));
}

// Subclasses of four X.721 classes, among them a system that is itself the superior in `byClass`,
// and a record that is named by the inherited DMI:objectClass.
TEST_F(Building, WithHeirsOfTheClassesOfX721) {
    writeModel("m.gdmo", managedClass("mySystem", "", "DMI:system") +
                             managedClass("myLog", "", "DMI:log") +
                             managedClass("myEfd", "", "DMI:eventForwardingDiscriminator") +
                             managedClass("myRecord", "", "DMI:alarmRecord") +
                             binding("system-root", "DMI:system", "root", "DMI:systemId") +
                             binding("byClass", "myRecord", "mySystem", "DMI:objectClass"));
    generate("m.gdmo");
    build();
}

} // namespace
