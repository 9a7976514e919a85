// Modules that import the types of X.711 from the kit's CMIP-1, as published modules do.
#include "tests/backend/asn1/helpers.h"
#include "tests/support/orvac.h"

#include <gmock/gmock.h>

#include <sstream>

namespace test {
namespace {

using testing::HasSubstr;
using testing::Not;

// The module reference as it stands after FROM, with the object identifier that goes with the
// name.
constexpr const char* kCmip = "CMIP-1 { joint-iso-itu-t ms(9) cmip(1) modules(0) protocol(3) }";

// Every type assignment of CMIP-1 in X.711.
constexpr const char* kTypes = R"(
    AccessControl ActionArgument ActionError ActionErrorInfo ActionInfo ActionReply ActionResult
    ActionTypeId Attribute AttributeError AttributeId AttributeIdError AttributeValueAssertion
    BaseManagedObjectId CMISFilter CMISSync ComplexityLimitation CreateArgument CreateResult
    DeleteArgument DeleteError DeleteResult DistinguishedName EventReply EventReportArgument
    EventReportResult EventTypeId FilterItem GetArgument GetInfoStatus GetListError GetResult
    InvalidArgumentValue InvokeIDType LinkedReplyArgument ModifyOperator NoSuchAction
    NoSuchArgument NoSuchEventType ObjectClass ObjectInstance ProcessingFailure RDNSequence
    RelativeDistinguishedName ROSEapdus Scope SetArgument SetInfoStatus SetListError SetResult
    SpecificErrorInfo
)";

// The imports come without the closing semicolon, which is added here. The module name Mine
// becomes the prefix of the C types, as in Mine_Both.
std::string module(const std::string& imports, const std::string& assignments) {
    return "Mine { 1 3 6 1 4 1 32473 9 } DEFINITIONS IMPLICIT TAGS ::= BEGIN\nIMPORTS " + imports +
           ";\n" + assignments + "\nEND\n";
}

// Importing the whole list and using each type as a component makes the generator resolve all of
// them and write C for them in one run.
TEST(PublishedCmip, EveryTypeComesFromTheKitAndCompiles) {
    std::string names;
    std::string components;
    int tag = 0;
    std::istringstream types(kTypes);
    for (std::string type; types >> type;) {
        // The first two types give the names "AccessControl, ActionArgument" and the components
        // "c0 [0] AccessControl, c1 [1] ActionArgument".
        names += (names.empty() ? "" : ", ") + type;
        // A tag of its own for each component keeps the sequence unambiguous, whatever tags the
        // types themselves have.
        components += (components.empty() ? "" : ", ") + std::string("c") + std::to_string(tag) +
                      " [" + std::to_string(tag) + "] " + type;
        ++tag;
    }
    const Scratch dir;
    dir.write("all.asn",
              module(names + " FROM " + kCmip, "Everything ::= SEQUENCE { " + components + " }"));
    // The names of the directory are CMIP-1's own, with the components of X.711.
    dir.write("same.c",
              "#include \"asn1.h\"\n"
              "CMIP_1_AttributeValueAssertion *same(Mine_AttributeValueAssertion *ava) {\n"
              "    (void)ava->id; (void)ava->value; return ava; }\n");
    // The output directory has to exist before the tool is told to write there.
    dir.run("mkdir out");

    const Outcome outcome = runOrvac(dir, "-w -A -o out all.asn");
    // If generation failed there is nothing to compile, so the test stops here.
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    EXPECT_THAT(outcome.out, Not(HasSubstr("Warning")));
    // same.c returns a pointer to the Mine type as one to the CMIP_1 type. With warnings as errors
    // it compiles only if both names stand for one C type, and its use of id and value fixes the
    // member names.
    for (const std::string compiler : {"gcc", "clang"})
        for (const char* source : {"out/asn1.c", "same.c"}) {
            // The object is thrown away, as only the compiler's verdict matters.
            const Outcome compiled =
                dir.run(compiler + compilerOptions() + "-Iout -c -o /dev/null " + source);
            EXPECT_EQ(compiled.status, 0) << compiler << ' ' << source;
            EXPECT_EQ(compiled.err, "") << compiler << ' ' << source;
        }
}

// Each module keeps its own chain of names, and a run that uses both gives C in which they differ.
TEST(PublishedCmip, DirectoryNamesFromBothModulesInOneRun) {
    // This module also defines RDNSequence and DistinguishedName, names that CMIP-1 has too, so a
    // reference by name alone would not say which type is meant.
    constexpr const char* kDirectory =
        "InformationFramework { joint-iso-ccitt ds(5) modules(1) informationFramework(1) }";
    const Scratch dir;
    // The two modules import crosswise. DistinguishedName is CMIP-1's in Mine and
    // InformationFramework's in Other, so a generator that kept one meaning per name for the whole
    // run would get one of them wrong.
    dir.write(
        "names.asn",
        module(std::string("DistinguishedName FROM ") + kCmip + " RDNSequence FROM " + kDirectory,
               "Both ::= SEQUENCE { managed [0] DistinguishedName, named [1] RDNSequence }") +
            "Other { 1 3 6 1 4 1 32473 10 } DEFINITIONS ::= BEGIN\nIMPORTS "
            "DistinguishedName FROM " +
            kDirectory + " RelativeDistinguishedName, AttributeValueAssertion FROM " + kCmip +
            ";\nAgain ::= SEQUENCE { named [0] DistinguishedName,\n"
            "    managed [1] RelativeDistinguishedName, one [2] AttributeValueAssertion }\n"
            "END\n");
    // Each function's return type pins the origin of a member. In Mine_Both the path through
    // managed must end in id, and the one through named in type; mixing up the two sources gives
    // an unknown member or an incompatible pointer, and so a failed compilation.
    dir.write("apart.c",
              "#include \"asn1.h\"\n"
              "OM_object_identifier *managed(Mine_Both *b) {\n"
              "    return &b->managed.head->elt.head->elt.id; }\n"
              "InformationFramework_AttributeType *named(Mine_Both *b) {\n"
              "    return &b->named.head->elt.head->elt.type; }\n"
              "CMIP_1_RelativeDistinguishedName *again(Other_Again *a) { return &a->managed; }\n"
              "InformationFramework_DistinguishedName *name(Other_Again *a) { return &a->named; }\n"
              "CMIP_1_AttributeValueAssertion *one(Other_Again *a) { return &a->one; }\n");
    dir.run("mkdir out");

    const Outcome outcome = runOrvac(dir, "-w -A -o out names.asn");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    EXPECT_THAT(outcome.out, Not(HasSubstr("Warning")));
    // Two compilers are used, and both must accept the generated source and the file that uses it
    // without a word.
    for (const std::string compiler : {"gcc", "clang"})
        for (const char* source : {"out/asn1.c", "apart.c"}) {
            const Outcome compiled =
                dir.run(compiler + compilerOptions() + "-Iout -c -o /dev/null " + source);
            EXPECT_EQ(compiled.status, 0) << compiler << ' ' << source;
            EXPECT_EQ(compiled.err, "") << compiler << ' ' << source;
        }
}

TEST(PublishedCmip, ValuesOfItsTypesAreThoseOfTheRecommendation) {
    // RDNSequence comes from InformationFramework and the other types from CMIP-1, so the cases
    // can show that the two spell the members of a name differently.
    const std::string imports =
        "Scope, CMISSync, ModifyOperator, GetArgument, SetArgument, ROSEapdus, InvokeIDType, "
        "CMISFilter, AttributeValueAssertion FROM " +
        std::string(kCmip) +
        " RDNSequence FROM InformationFramework "
        "{ joint-iso-ccitt ds(5) modules(1) informationFramework(1) }";
    // Refused cases mostly mirror accepted ones with a member or number renamed: a filter item
    // takes id and value but not attributeId and attributeValue. Likewise type and assertion are
    // right inside the directory's RDNSequence and wrong in CMIP-1's AttributeValueAssertion.
    const struct {
        std::string assignments;
        const char* error; // Null when the model loads.
    } cases[] = {
        {"whole Scope ::= namedNumbers : wholeSubtree\n"
         "second Scope ::= individualLevels : 2\n"
         "sync CMISSync ::= atomic\n"
         "operator ModifyOperator ::= setToDefault\n"
         "invocation InvokeIDType ::= present : 7",
         nullptr},
        {"get GetArgument ::= { baseManagedObjectClass globalForm : { 2 9 3 2 3 13 },\n"
         "    baseManagedObjectInstance distinguishedName : {\n"
         "        { { id { 1 3 99 1 }, value 5 } } },\n"
         "    scope individualLevels : 2, attributeIdList { localForm : 3 } }\n"
         "set SetArgument ::= { baseManagedObjectClass localForm : 1,\n"
         "    baseManagedObjectInstance localDistinguishedName : { },\n"
         "    modificationList { { modifyOperator setToDefault, attributeId localForm : 4 } } }",
         nullptr},
        {"reject ROSEapdus ::= reject : {\n"
         "    invokeId absent : NULL, problem invoke : unrecognizedLinkedId }\n"
         "call ROSEapdus ::= invoke : { invokeId present : 5, opcode local : 3 }",
         nullptr},
        {"busy CMISFilter ::= or : { item : equality : { id globalForm : { 1 3 99 1 }, value 5 },\n"
         "    item : substrings : { initialString : { id globalForm : { 1 3 99 1 }, value 5 } } }",
         nullptr},
        {"busy CMISFilter ::= item : equality : { attributeId globalForm : { 1 3 99 1 },\n"
         "    attributeValue 5 }",
         "Incorrect type or value assignment `busy'."},
        {"busy CMISFilter ::= item : substrings : { anyString : {\n"
         "    attributeId globalForm : { 1 3 99 1 }, string 5 } }",
         "Incorrect type or value assignment `busy'."},
        {"name AttributeValueAssertion ::= { type { 2 5 4 3 }, assertion \"x\" }",
         "Incorrect type or value assignment `name'."},
        // The value of a naming attribute takes the syntax of the attribute.
        {"name AttributeValueAssertion ::= { id { 1 3 99 1 }, value \"x\" }",
         "INTEGER value expected."},
        {"name AttributeValueAssertion ::= { id { 2 5 4 3 }, value \"x\" }",
         "Template corresponding to OBJECT IDENTIFIER `2.5.4.3' not found."},
        {"invocation InvokeIDType ::= absent : NULL",
         "Incorrect type or value assignment `invocation'."},
        // The directory's own names are X.501's.
        {"names RDNSequence ::= { { { type { 2 5 4 3 }, assertion \"x\" } } }", nullptr},
        {"names RDNSequence ::= { { { id { 2 5 4 3 }, value \"x\" } } }",
         "Incorrect type or value assignment `names'."},
        {"scope Scope ::= namedNumbers : firstLevel",
         "Incorrect type or value assignment `scope'."},
        {"reject ROSEapdus ::= reject : { invokeId present : 1, problem invoke : initiatorReleasing }",
         "Incorrect type or value assignment `reject'."},
    };
    const Scratch dir;
    for (const auto& [assignments, error] : cases) {
        // The template registers { 1 3 99 1 } with the syntax Count, an INTEGER. That is why value
        // 5 passes for this identifier and "x" does not, and why { 2 5 4 3 }, which has no
        // template here, cannot be resolved. The file is rewritten for each case, so assignments
        // may reuse names such as busy.
        dir.write("model.gdmo", "count ATTRIBUTE WITH ATTRIBUTE SYNTAX Mine.Count; "
                                "REGISTERED AS { 1 3 99 1 };\n" +
                                    module(imports, "Count ::= INTEGER\n" + assignments));
        const Outcome outcome = runOrvac(dir, "-n model.gdmo");
        // The exit status is checked as well as the message, so an error that is printed but not
        // signalled fails too.
        EXPECT_EQ(outcome.status, error ? 1 : 0) << assignments;
        // A model that loads must leave the error stream empty, which also rules out mere
        // warnings.
        if (error)
            EXPECT_THAT(outcome.err, HasSubstr(error)) << assignments;
        else
            EXPECT_EQ(outcome.err, "") << assignments;
    }
}

} // namespace
} // namespace test
