// The generated put_, set_ and init_ functions, compiled and run.
#include "backend/asn1/evaluator.h"

#include "backend/options.h"
#include "tests/backend/asn1/helpers.h"
#include "tests/support/loaded_model.h"

namespace test {
namespace {

// The values lean on each other and on defaults: all refers to odd and answer, and its middle
// chain link omits v, which must come out as 7. The real { 3, 2, -1 } is 3 x 2^-1 = 1.5, and
// naming j, bit 9, needs a string of ten bits. odd has a zero octet inside, so its length cannot
// be found by looking for a terminator.
constexpr char kModule[] = R"(M DEFINITIONS IMPLICIT TAGS ::= BEGIN
    Colour ::= ENUMERATED { red(0), blue(5) }
    Text ::= OCTET STRING
    Nothing ::= NULL
    Pick ::= CHOICE { n INTEGER, names SET OF Text }
    Series ::= SEQUENCE OF INTEGER
    Chain ::= SEQUENCE { v INTEGER DEFAULT 7, next Chain OPTIONAL }
    All ::= SEQUENCE {
        on BOOLEAN, colour Colour, r REAL, bits BIT STRING { a(0), j(9) }, id OBJECT IDENTIFIER,
        text Text OPTIONAL, pick [0] Pick, series [1] Series, chain [2] Chain }
    Defaults ::= SET {
        colour Colour DEFAULT blue, text Text DEFAULT odd, series Series DEFAULT { 4 } }

    odd Text ::= '225C3F3F2F0031'H
    answer INTEGER ::= -42
    nothing Nothing ::= NULL
    colour Colour ::= blue
    none Series ::= {}
    all All ::= {
        on TRUE, colour blue, r { 3, 2, -1 }, bits { j }, id { 1 2 300 }, text odd,
        pick names : { '78'H, odd }, series { 1, answer }, chain { v 1, next { next { v 3 } } } }
    END)";

// STATEMENTS is supplied on the compiler's command line. SHOW has its own braces, so several can
// follow each other with a variable of the same name, and a fill that fails ends the program with
// status 1.
constexpr char kProgram[] = R"(#include "asn1.h"
#define SHOW(T, fill) { \
    T value = {0}; \
    if (fill(&value) != OM_SUCCESS) return 1; \
    print_##T(stdout, &value, 0); \
    puts(";"); \
    free_##T(&value); }
int main(void) {
    OM_integer answer = 0;
    if (put_M_nothing() != OM_SUCCESS || put_M_answer(&answer) != OM_SUCCESS) return 1;
    printf("%d;\n", answer);
    STATEMENTS
    return 0;
}
)";

// What the program prints.
std::string run(const std::string& statements) {
    const LoadedModel model(kModule);
    EXPECT_TRUE(model.ok()) << model.errors();
    BkAsnEvaluator::Values values;
    for (const KdAsn1MdSymbC* symbol : model.module("M")->assignments()) {
        // Value assignments are collected for the evaluator as well as registered with the
        // generator; type assignments are only registered.
        if (const KdAsn1MdValueRefBaseC* value = valueReference(symbol)) {
            BkAsnGenerator::AddValue(value);
            values.push_back(value->boundValue());
        } else {
            BkAsnGenerator::AddSyntax(typeReference(symbol), true, false, false);
        }
    }
    // The directory must be set before the two files are opened, since they are to land beside
    // main.c.
    Options::OutDir = model.directory().path();
    AsnHFile& header = GenFile::Open<AsnHFile>("asn1", ".h");
    AsnCFile& source = GenFile::Open<AsnCFile>("asn1", ".c");
    BkAsnGenerator::WriteAsn(header, source);
    // The evaluator writes to the same open header and source, after the types that its functions
    // use.
    BkAsnEvaluator(header, source)
        .Generate(values,
                  {model.type("M", "Defaults")->typeObj(), model.type("M", "Nothing")->typeObj()},
                  BkAsnGenerator::valueList());
    // Both files are closed before the compiler reads them.
    header.Close();
    source.Close();
    GenFile::ValidateAll();

    model.directory().write("main.c", kProgram);
    const std::string libraries = shellWord(kitPath("lib"));
    const Outcome outcome = model.directory().run("cc" + compilerOptions() + sanitizerFlags() +
                                                  " -DSTATEMENTS=" + shellWord(statements) +
                                                  " main.c asn1.c -L" + libraries + " -Wl,-rpath," +
                                                  libraries + " -lquaro -ldorune && ./a.out");
    // The compiler and the program share this status, so a warning turned into an error fails here
    // too.
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    return oneLine(outcome.out);
}

TEST(GeneratedEvaluator, GivesTheValues) {
    // The environment outlives a test, so each test puts the variable in the state it needs.
    setenv("ASNVALUESBODY", "", 1);
    EXPECT_EQ(run("SHOW(M_Text, set_M_Text_OctetStringT_Val) SHOW(M_Colour, set_M_Colour_EnumT_Val)"
                  "SHOW(M_Series, put_M_none) SHOW(M_All, set_M_AllT_Val)"
                  "SHOW(M_Defaults, init_M_Defaults)"),
              "-42; '225C3F3F2F0031'H; 5; { }; "
              "{ on TRUE, colour 5, r 1.5, bits '0000000001'B, id { 1 2 300 }, "
              "text '225C3F3F2F0031'H, pick names { \"x\", '225C3F3F2F0031'H }, series { 1, -42 }, "
              "chain { v 1, next { v 7, next { v 3, } } } }; "
              "{ colour 5, text '225C3F3F2F0031'H, series { 4 } }; ");
}

TEST(GeneratedEvaluator, HasNoBodiesUnlessAsked) {
    unsetenv("ASNVALUESBODY");
    // Without bodies the functions still link and report success but store nothing: answer keeps
    // its 0 and the structure stays zeroed, so colour is 0 and not the default 5.
    EXPECT_EQ(run("SHOW(M_Defaults, init_M_Defaults)"), "0; { colour 0, }; ");
}

} // namespace
} // namespace test
