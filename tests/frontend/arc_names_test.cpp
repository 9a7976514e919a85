// Object identifiers whose arcs are given by the names that X.660 gives them.
#include "tests/support/loaded_model.h"

#include <gmock/gmock.h>

namespace {

struct Written {
    const char* oid;
    const char* arcs; // From X.660, or for a value, from the value.
    // A module identifier can name no value of its own module; a registration reaches only those
    // of its place.
    bool asModuleIdentifier = true;
    bool asRegistration = true;
};

// Written as a module identifier, as a value and as the registration of a class.
std::string modelOf(const Written& written) {
    const std::string oid = written.oid;
    return std::string("MODULE \"Arcs\"\n") + "Arcs " + (written.asModuleIdentifier ? oid : "") +
           " DEFINITIONS ::= BEGIN\n"
           "m INTEGER ::= 8\n"
           "base OBJECT IDENTIFIER ::= { itu-t recommendation }\n"
           "v OBJECT IDENTIFIER ::= " +
           oid +
           "\n"
           "S ::= SEQUENCE { id OBJECT IDENTIFIER }\n"
           "s S ::= { id " +
           oid +
           " }\n"
           "END\n"
           "top MANAGED OBJECT CLASS REGISTERED AS { 2 9 3 2 3 14 };\n"
           "c MANAGED OBJECT CLASS DERIVED FROM top; REGISTERED AS " +
           (written.asRegistration ? oid : "{ 1 3 }") + ";\n";
}

std::string arcsOf(const KdGdmoMdOidC* oid) {
    return oid && oid->resolved() ? oid->resolved()->dotNotationForm() : "unresolved";
}

std::string arcsOf(const KdAsn1MdValueC* value) {
    const KdAsn1MdOidValueC* oid = value ? oidValue(value->deReference()) : nullptr;
    return arcsOf(oid ? oid->oid() : nullptr);
}

TEST(ArcNames, TakeTheNumberOfTheirPlaceAndAreValuesElsewhere) {
    const Written cases[] = {
        // Below the root, itu-t, the series of its recommendations and iso.
        {"{ itu-t recommendation m gnm(3100) 0 }", "0.0.13.3100.0"},
        {"{ ccitt identified-organization etsi(0) 1 }", "0.4.0.1"},
        {"{ iso identified-organization dod(6) 1 }", "1.3.6.1"},
        {"{ itu-t question 7 }", "0.1.7"},
        {"{ ccitt administration 208 }", "0.2.208"},
        {"{ itu-t network-operator 1 }", "0.3.1"},
        {"{ itu-t r-recommendation 3 }", "0.5.3"},
        {"{ itu-t data pss(2342) 19200300 }", "0.9.2342.19200300"},
        {"{ ccitt recommendation a 1 }", "0.0.1.1"},
        {"{ itu-t recommendation x 721 }", "0.0.24.721"},
        {"{ itu-t recommendation z 1 }", "0.0.26.1"},
        {"{ iso standard 8571 }", "1.0.8571"},
        {"{ iso registration-authority 1 }", "1.1.1"},
        {"{ iso member-body f(250) 1 }", "1.2.250.1"},
        {"{ joint-iso-itu-t ms(9) 2 }", "2.9.2"},
        {"{ joint-iso-ccitt 9 2 }", "2.9.2"},
        {"{ itu-t(0) identified-organization 4 }", "0.4.4"},
        // Where X.660 names no such arc, a name is a value: the module's, or a reserved one.
        {"{ 1 2 m }", "1.2.8", false},
        {"{ itu-t recommendation m }", "0.0.13"},
        {"{ joint-iso-itu-t identified-organization 5 }", "2.3.5"},
        {"{ iso recommendation 5 }", "1.0.5"},
        {"{ 0 0 n(m) }", "0.0.8", false},
        {"{ base x 721 }", "0.0.24.721", false, false},
    };
    for (const Written& written : cases) {
        SCOPED_TRACE(written.oid);
        const test::LoadedModel model(modelOf(written));
        ASSERT_TRUE(model.ok()) << model.errors();
        EXPECT_EQ(model.errors(), "");
        EXPECT_EQ(arcsOf(model.value("Arcs", "v")->boundValue()), written.arcs);
        const auto* inSequence = seqValue(model.value("Arcs", "s")->boundValue()->deReference());
        ASSERT_NE(inSequence, nullptr);
        EXPECT_EQ(arcsOf(inSequence->elements().first()), written.arcs);
        if (written.asModuleIdentifier) {
            EXPECT_EQ(arcsOf(model.module("Arcs")->modId()->oid()), written.arcs);
        }
        if (written.asRegistration) {
            EXPECT_EQ(arcsOf(model.find<KdGdmoMdMocC>("c")->oid()), written.arcs);
        }
    }
}

} // namespace
