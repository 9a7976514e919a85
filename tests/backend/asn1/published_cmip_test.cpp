// Modules that import the types of X.711 from the kit's CMIP-1, as published modules do.
#include "tests/backend/asn1/helpers.h"
#include "tests/support/orvac.h"

#include <gmock/gmock.h>

#include <sstream>

namespace test {
namespace {

using testing::HasSubstr;
using testing::Not;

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

std::string module(const std::string& imports, const std::string& assignments) {
    return "Mine { 1 3 6 1 4 1 32473 9 } DEFINITIONS IMPLICIT TAGS ::= BEGIN\nIMPORTS " + imports +
           ";\n" + assignments + "\nEND\n";
}

TEST(PublishedCmip, EveryTypeComesFromTheKitAndCompiles) {
    std::string names;
    std::string components;
    int tag = 0;
    std::istringstream types(kTypes);
    for (std::string type; types >> type;) {
        names += (names.empty() ? "" : ", ") + type;
        components += (components.empty() ? "" : ", ") + std::string("c") + std::to_string(tag) +
                      " [" + std::to_string(tag) + "] " + type;
        ++tag;
    }
    const Scratch dir;
    dir.write("all.asn",
              module(names + " FROM " + kCmip, "Everything ::= SEQUENCE { " + components + " }"));
    // The names of the directory are the directory's own types.
    dir.write("same.c", "#include \"asn1.h\"\n"
                        "InformationFramework_AttributeValueAssertion *same(\n"
                        "    Mine_AttributeValueAssertion *assertion) { return assertion; }\n");
    dir.run("mkdir out");

    const Outcome outcome = runOrvac(dir, "-w -A -o out all.asn");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    EXPECT_THAT(outcome.out, Not(HasSubstr("Warning")));
    for (const std::string compiler : {"gcc", "clang"})
        for (const char* source : {"out/asn1.c", "same.c"}) {
            const Outcome compiled =
                dir.run(compiler + compilerOptions() + "-Iout -c -o /dev/null " + source);
            EXPECT_EQ(compiled.status, 0) << compiler << ' ' << source;
            EXPECT_EQ(compiled.err, "") << compiler << ' ' << source;
        }
}

TEST(PublishedCmip, ValuesOfItsTypesAreThoseOfTheRecommendation) {
    const std::string imports =
        "Scope, CMISSync, ModifyOperator, GetArgument, SetArgument, ROSEapdus, InvokeIDType, "
        "CMISFilter, AttributeValueAssertion FROM " +
        std::string(kCmip) +
        " RDNSequence FROM InformationFramework "
        "{ joint-iso-ccitt ds(5) modules(1) informationFramework(1) }";
    const struct {
        std::string assignments;
        const char* error; // Null when the model loads.
    } cases[] = {
        {"whole Scope ::= namedNumbers : wholeSubtree\n"
         "second Scope ::= individualLevels : 2\n"
         "sync CMISSync ::= atomic\n"
         "operator ModifyOperator ::= setToDefault\n"
         "invocation InvokeIDType ::= 7",
         nullptr},
        {"get GetArgument ::= { baseManagedObjectClass globalForm : { 2 9 3 2 3 13 },\n"
         "    baseManagedObjectInstance distinguishedName : {\n"
         "        { { type { 2 5 4 3 }, assertion \"x\" } } },\n"
         "    scope individualLevels : 2, attributeIdList { localForm : 3 } }\n"
         "set SetArgument ::= { baseManagedObjectClass localForm : 1,\n"
         "    baseManagedObjectInstance localDistinguishedName : { },\n"
         "    modificationList { { modifyOperator setToDefault, attributeId localForm : 4 } } }",
         nullptr},
        {"reject ROSEapdus ::= reject : {\n"
         "    invokeId absent : NULL, problem invoke : unrecognizedLinkedId }",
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
        {"names RDNSequence ::= { { { id { 2 5 4 3 }, value \"x\" } } }",
         "Incorrect type or value assignment `names'."},
        {"scope Scope ::= namedNumbers : firstLevel",
         "Incorrect type or value assignment `scope'."},
        {"reject ROSEapdus ::= reject : { invokeId present : 1, problem invoke : initiatorReleasing }",
         "Incorrect type or value assignment `reject'."},
    };
    const Scratch dir;
    for (const auto& [assignments, error] : cases) {
        dir.write("model.gdmo", "count ATTRIBUTE WITH ATTRIBUTE SYNTAX Mine.Count; "
                                "REGISTERED AS { 1 3 99 1 };\n" +
                                    module(imports, "Count ::= INTEGER\n" + assignments));
        const Outcome outcome = runOrvac(dir, "-n model.gdmo");
        EXPECT_EQ(outcome.status, error ? 1 : 0) << assignments;
        if (error)
            EXPECT_THAT(outcome.err, HasSubstr(error)) << assignments;
        else
            EXPECT_EQ(outcome.err, "") << assignments;
    }
}

} // namespace
} // namespace test
