// The generated codecs against those that asn1c makes of the same modules.
#include "tests/backend/asn1/helpers.h"

namespace test {
namespace {

// The type name alone selects asn1c's type; joined to the module by an underscore, as in
// Imp_Outer, it selects the generated syntax.
struct Sample {
    std::string module;
    std::string type;
    std::string xml; // The value as asn1c reads it.
    std::string text;
};

// The xml lacks the outer element, which the test adds from the type name. Enumerations are named
// there but print as numbers, so deep-blue becomes 5. The 600 hex digits in Basics are 300 octets,
// enough to need a length of more than one octet.
const Sample kSamples[] = {
    {"Imp", "Optionals", "<a>-129</a><c>2147483647</c>", "{ a -129, c 2147483647 }"},
    {"Imp", "Bag", "<e><true/></e><level>2</level><n>78</n>", R"({ n "x", level 2, e TRUE })"},
    {"Imp", "Narrow", "<w>128</w><far/>", "{ w 128, far NULL }"},
    {"Imp", "Outer", "<inner><s><INTEGER>1</INTEGER><INTEGER>0</INTEGER></s></inner>",
     "inner s { 1, 0 }"},
    {"Imp", "Outer", "<colour><deep-blue/></colour>", "colour 5"},
    {"Imp", "Outer", "<other>-0.375</other>", "other -0.375"},
    {"Imp", "Nothings", "<Nothing/><Nothing/>", "{ NULL, NULL }"},
    {"Imp", "Empty", "", "{ }"},
    {"Imp", "Grid", "<SET_OF><OCTET_STRING>78</OCTET_STRING></SET_OF><SET_OF></SET_OF>",
     R"({ { "x" }, { } })"},
    {"Imp", "Basics",
     "<b><false/></b><i>0</i><e><off/></e><r>1024</r><bits>1000000001</bits><o>" +
         std::string(600, '7') +
         "</o><id>2.9.3.300</id><n/><absent/><text>hi</text><open>0101FF</open>",
     "{ b FALSE, i 0, e 2, r 1024, bits '1000000001'B, o \"" + std::string(300, 'w') +
         R"(", id { 2 9 3 300 }, n NULL, absent NULL, text "hi", open '0101FF'H })"},
    {"Imp", "Defaults", "<on><false/></on><count>8</count><colour><red/></colour>",
     "{ on FALSE, count 8, colour 0, }"},
    {"Imp", "Extended", "<first><true/></first><b>1</b><c>2</c>", "{ first TRUE, b 1, c 2 }"},
    {"Imp", "Retagged", "<p><a>1</a></p><r><right></right></r>", "{ p a 1, r { right { } } }"},
    {"Imp", "Tree", "<leaf>1</leaf><branch><leaf>2</leaf></branch>",
     "{ leaf 1, branch { leaf 2 } }"},
    {"Imp", "Filter", "<none><all><item>78</item></all></none>", R"(none all { item "x" })"},
    {"Exp", "Boxed", "<a>5</a><b><true/></b>", "{ a 5, b TRUE }"},
    {"Exp", "Neighbours", "<w><s>78</s></w><n>1</n>", R"({ w { s "x" }, n 1 })"},
    {"Exp", "Pick", "<b><true/><false/></b>", "b { TRUE, FALSE }"},
    {"Exp", "Pick", "<c/>", "c NULL"},
};

TEST(OtherCodec, EachSideDecodesWhatTheOtherEncodes) {
    const Scratch directory;
    // The converter is built once for all samples, and with -pdu=all its -p option can pick any of
    // their types.
    const Outcome built =
        directory.run("asn1c -fcompound-names -pdu=all " +
                      shellWord(sourcePath("tests/backend/asn1/syntaxes/shared.asn")) +
                      " && gcc -w -I. -DASN_PDU_COLLECTION -DPDU=Pair *.c -o convert -lm");
    // Without the converter no sample can run, so this failure ends the test.
    ASSERT_EQ(built.status, 0) << built.err;
    // The input file is overwritten at each call. The converter's output is binary DER, returned
    // as hex so that failures can be read.
    const auto toDer = [&](const std::string& type, const char* form, const std::string& input) {
        directory.write("input", input);
        const Outcome outcome = directory.run("./convert -p " + type + form + " -oder input");
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        return toHex(outcome.out);
    };

    for (const auto& [module, type, xml, text] : kSamples) {
        SCOPED_TRACE(type + ' ' + xml);
        const std::string theirs =
            toDer(type, " -ixer", '<' + type + '>' + xml + "</" + type + '>');
        Value value(module + '_' + type, theirs);
        // A value that failed to decode must not go on to be printed and encoded.
        ASSERT_EQ(value.result(), OM_SUCCESS) << theirs;
        EXPECT_EQ(value.text(), text);
        // The generated encoder's octets go back through asn1c, which writes them again as DER.
        // Comparing that with the first DER checks the value without requiring the generated
        // encoder to choose DER forms itself.
        EXPECT_EQ(toDer(type, " -iber", fromHex(value.hex())), theirs);
    }
}

} // namespace
} // namespace test
