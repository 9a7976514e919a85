// Models written against the X.721 modules as ITU-T publishes them, loaded with the kit's own.
#include "tests/support/orvac.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

// The closing 1 tells this module from ManagedObjectClassesDefinitions, which ends in 0. Importing
// smi2MObjectClass works from that one and fails from this one.
constexpr const char* kAttributeModule =
    "Attribute-ASN1Module { joint-iso-ccitt ms(9) smi(3) part2(2) asn1Module(2) 1 }";

// An attribute whose values ANY DEFINED BY its identifier holds.
const std::string kCount = "count ATTRIBUTE WITH ATTRIBUTE SYNTAX Mine.Count; "
                           "REGISTERED AS { 1 3 99 1 };\n";

// A module that imports `names` from `from` and then holds `assignments`.
std::string module(const std::string& names, const std::string& from,
                   const std::string& assignments) {
    // The name `Mine` is fixed because kCount refers to Mine.Count. Its identifier ends in 99,
    // apart from the 0 and 1 of the X.721 modules imported below. `names` lands between IMPORTS
    // and FROM as it stands, so it must hold at least one symbol, with commas between several.
    return "Mine { joint-iso-itu-t ms(9) smi(3) part2(2) asn1Module(2) 99 }\n"
           "DEFINITIONS IMPLICIT TAGS ::= BEGIN\nIMPORTS " +
           names + " FROM " + from + ";\n" + assignments + "\nEND\n";
}

// Each model imports published names and uses them, so a wrong spelling, a wrong module or a wrong
// shape of type shows up as a failed load. The last three prove the opposite, that names outside
// the recommendation are refused.
TEST(PublishedX721, NamesAndModulesAreThoseOfTheRecommendation) {
    // Where kCount is put in front, it registers { 1 3 99 1 } with the syntax INTEGER. That is how
    // `newAttributeValue 5` can be read: the identifier beside it selects the type. The accepted
    // and the refused change differ only in attributeId against attributeID. ACSE-1 appears under
    // two identifiers, and AE-title must be importable through both.
    const struct {
        std::string text;
        const char* error; // Null when the model loads.
    } cases[] = {
        {module("LifecycleState, SchedulingAvailability", kAttributeModule,
                "state LifecycleState ::= pendingRemoval\n"
                "free SchedulingAvailability ::= { offDuty }"),
         nullptr},
        {module("SpecificIdentifier, ProposedRepairActions, noActionRequired, "
                "repairActionRequired, arfProposedRepairAction",
                kAttributeModule,
                "byOid SpecificIdentifier ::= oi : repairActionRequired\n"
                "byNumber SpecificIdentifier ::= int : 5\n"
                "actions ProposedRepairActions ::= { oi : noActionRequired, "
                "oi : { arfProposedRepairAction 3 } }"),
         nullptr},
        {kCount + module("TideMark, AttributeValueChangeDefinition, ActiveDestination",
                         kAttributeModule,
                         "mark TideMark ::= maxTideMar : integer : 3\n"
                         "Count ::= INTEGER\n"
                         "change AttributeValueChangeDefinition ::= "
                         "{ { attributeId globalForm : { 1 3 99 1 }, newAttributeValue 5 } }\n"
                         "Active ::= ActiveDestination"),
         nullptr},
        {module("smi2MObjectClass, smi2Package, smi2NameBinding",
                "ManagedObjectClassesDefinitions "
                "{ joint-iso-ccitt ms(9) smi(3) part2(2) asn1Module(2) 0 }",
                "myClass OBJECT IDENTIFIER ::= { smi2MObjectClass 999 }"),
         nullptr},
        {module("AE-title",
                "ACSE-1 { joint-iso-ccitt association-control(2) modules(0) apdus(0) "
                "version1(1) }",
                "Title ::= AE-title"),
         nullptr},
        {module("AE-title",
                "ACSE-1 { joint-iso-itu-t association-control(2) abstract-syntax(1) apdus(0) "
                "version(1) }",
                "Title ::= AE-title"),
         nullptr},
        // The kit's earlier names are gone.
        {module("SpecificIdentifier", kAttributeModule,
                "byOid SpecificIdentifier ::= oid : { 1 2 }"),
         "Incorrect type or value assignment `byOid'."},
        {kCount + module("AttributeValueChangeDefinition", kAttributeModule,
                         "Count ::= INTEGER\n"
                         "change AttributeValueChangeDefinition ::= "
                         "{ { attributeID globalForm : { 1 3 99 1 }, newAttributeValue 5 } }"),
         "Incorrect type or value assignment `change'."},
        {module("smi2MObjectClass", kAttributeModule,
                "myClass OBJECT IDENTIFIER ::= { smi2MObjectClass 999 }"),
         "smi2MObjectClass"},
    };
    const test::Scratch directory;
    for (const auto& [text, error] : cases) {
        // The same file is replaced for every case, so no model sees the one before it.
        directory.write("model.gdmo", text);
        const test::Outcome outcome = test::runOrvac(directory, "-n model.gdmo");
        // The model's text is added to each failure, since the cases have no names.
        EXPECT_EQ(outcome.status, error ? 1 : 0) << text;
        // A failing case needs only a part of the message, as a position or other messages may
        // surround it. A loading case needs an empty error stream, so even a warning printed there
        // would fail it. The expectation macros guard against a dangling else, so the branches can
        // do without braces.
        if (error)
            EXPECT_THAT(outcome.err, HasSubstr(error)) << text;
        else
            EXPECT_EQ(outcome.err, "") << text;
    }
}

} // namespace
