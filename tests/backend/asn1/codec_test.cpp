// The generated encoders and decoders, run on the modules in syntaxes/ and on the kit's.
#include "tests/backend/asn1/helpers.h"

#include <vector>

// Called directly by a test below. With C linkage the linker matches the name alone, so this
// declaration has to be kept in step with the generated parameters by hand.
extern "C" OM_return_code dec_Exp_Wrapped_content(ca_buff_t* contBuffer, int contLen,
                                                  unsigned char tagIsExplicit, int tagValue,
                                                  int tagClass, int tagForm, void* value,
                                                  int* decLen);

namespace test {
namespace {

struct Valid {
    const char* type;
    const char* hex;
    const char* text;
    const char* encodesAs = nullptr; // When not as it came.
};

// A missing default can be filled in on decoding and then written out: the Imp_Bag row has no
// level, prints 4 and comes back with 81 01 04. Members of a SET may arrive out of order and leave
// in tag order, as Imp_Pair shows. A value of open type stays a complete encoding, such as
// '020105'H. The truncation test also runs over these rows, so none may have a shorter beginning
// that is valid by itself.
const Valid kValid[] = {
    {"Imp_Optionals", "30 06 81 01 05 02 01 07", "{ b 5, c 7 }"},
    {"Imp_Trailing", "30 00", "{ }"},
    {"Imp_Trailing", "30 03 01 01 FF", "{ b TRUE }"},
    {"Imp_Pair", "31 06 81 01 02 80 01 01", "{ a 1, b 2 }", "31 06 80 01 01 81 01 02"},
    {"Imp_Bag", "31 08 A2 03 01 01 00 80 01 78", R"({ n "x", level 4, e FALSE })",
     "31 0B 80 01 78 81 01 04 A2 03 01 01 00"},
    {"Imp_Wide", "7F 28 03 02 01 05", "5"},
    {"Imp_Defaults", "30 00", "{ on TRUE, count 3, colour 5, }",
     "30 09 80 01 FF 81 01 03 0A 01 05"},
    {"Imp_Defaults", "30 06 81 01 09 04 01 78", R"({ on TRUE, count 9, colour 5, name "x" })",
     "30 0C 80 01 FF 81 01 09 0A 01 05 04 01 78"},
    {"Imp_Extended", "30 06 89 01 FF 02 01 07", "{ first TRUE, c 7 }"},
    {"Imp_Chain", "30 08 02 01 01 30 03 02 01 02", "{ v 1, next { v 2, } }"},
    {"Imp_Filter", "AB 08 A9 06 88 01 78 88 01 79", R"(none all { item "x", item "y" })"},
    {"Imp_StillNothing", "05 00", "NULL"},
    {"Exp_Link", "30 0C A0 02 30 00 A1 06 30 04 A1 02 30 00", "{ left { }, right { right { } } }"},
    {"Exp_AfterPick", "30 02 05 00", "{ n NULL }"},
    {"Imp_Retagged", "30 07 A0 05 A1 03 01 01 FF", "{ p b { TRUE }, }"},
    {"Own_Plain", "02 01 05", "5"},
    {"Own_Boxed", "A5 05 A1 03 01 01 FF", "TRUE"},
    {"Own_Replaced", "A6 03 01 01 FF", "TRUE"},
    {"Own_Record", "A7 05 A2 03 04 01 78", R"({ s "x" })"},
    {"Own_Selections", "30 0F A2 03 04 01 78 A8 03 01 01 00 83 00 02 01 09",
     R"({ a { s "x" }, b FALSE, c NULL, unnamedfield1 9 })"},
    {"Own_Nest", "A0 04 A0 02 A0 00", "node { child { child { } } }"},
    {"Own_Rows", "30 06 30 04 30 02 30 00", "{ { rows { { } } } }"},
    {"Own_Term", "30 06 16 01 78 01 01 FF", R"(atom terms { atom text "x", flag TRUE })"},
    {"Own_Either", "30 02 05 00", "{ c inner n NULL }"},
    {"Own_Nulls", "81 00", "b NULL"},
    {"Own_Loop", "02 01 05", "i 5"},
    {"Own_Defined", "30 08 06 01 2A 30 03 02 01 05", "{ kind { 1 2 }, value '3003020105'H }"},
    {"Own_Outside", "28 08 02 01 03 A0 03 02 01 05",
     "{ indirect_reference 3, encoding single_ASN1_type '020105'H }"},
    {"CMIP_1_CMISFilter", "AB 09 A8 07 A4 05 80 03 59 03 02",
     "not item present globalForm { 2 9 3 2 }"},
    {"CMIP_1_CMISFilter", "A8 0B A1 09 A0 07 80 02 2A 03 19 01 78",
     "item substrings { initialString { id globalForm { 1 2 3 }, value '190178'H } }"},
    // One distinguished name in the two modules that define it.
    {"CMIP_1_DistinguishedName", "30 0C 31 0A 30 08 06 03 55 04 03 13 01 78",
     "{ { { id { 2 5 4 3 }, value '130178'H } } }"},
    {"InformationFramework_DistinguishedName", "30 0C 31 0A 30 08 06 03 55 04 03 13 01 78",
     "{ { { type { 2 5 4 3 }, assertion '130178'H } } }"},
    // A modification without operator replaces; the default synchronization is written out, the
    // default scope and filter are left out.
    {"CMIP_1_SetArgument", "30 0F 81 01 01 A4 00 AC 08 30 06 81 01 04 02 01 09",
     "{ baseManagedObjectClass localForm 1, baseManagedObjectInstance localDistinguishedName { }, "
     "synchronization 0, modificationList { { modifyOperator 0, attributeId localForm 4, "
     "attributeValue '020109'H } } }",
     "30 15 81 01 01 A4 00 86 01 00 AC 0B 30 09 82 01 00 81 01 04 02 01 09"},
    {"CMIP_1_LinkedReplyArgument", "A5 0C 81 01 07 A5 07 30 05 06 01 2A 05 00",
     "processingFailure { managedObjectClass localForm 7, "
     "specificErrorInfo { errorId { 1 2 }, errorInfo '0500'H } }"},
    {"CMIP_1_ROSEapdus", "A1 06 02 01 05 02 01 03",
     "invoke { invokeId present 5, opcode local 3, }"},
    {"CMIP_1_ROSEapdus", "A4 06 02 01 05 81 01 05",
     "reject { invokeId present 5, problem invoke 5 }"},
    {"CMIP_1_ROSEapdus", "A4 05 05 00 80 01 01",
     "reject { invokeId absent NULL, problem general 1 }"},
    {"Attribute_ASN1Module_ManagementExtension", "30 08 06 01 2A A2 03 02 01 05",
     "{ identifier { 1 2 }, significance FALSE, information '020105'H }",
     "30 0B 06 01 2A 81 01 00 A2 03 02 01 05"},
};

TEST(GeneratedCodec, DecodesAndEncodes) {
    for (const Valid& each : kValid) {
        SCOPED_TRACE(std::string(each.type) + ' ' + each.hex);
        Value value(each.type, each.hex);
        ASSERT_EQ(value.result(), OM_SUCCESS);
        EXPECT_EQ(value.text(), each.text);
        EXPECT_EQ(value.hex(), each.encodesAs ? each.encodesAs : each.hex);
    }
}

TEST(GeneratedCodec, RefusesMalformedEncodings) {
    // In the first row, length 3 ends after 02 01 07 and leaves the 00 over. In 1F 30 the first
    // octet announces a tag number in the next one, 0x30 or 48, so the octet that otherwise begins
    // a SEQUENCE must not be taken for one. An explicit tag has to enclose exactly one value: A0
    // 00 holds nothing, and A0 06 covers the INTEGER's three octets and also the three of the
    // BOOLEAN behind it.
    const struct {
        const char* why;
        const char* type;
        const char* hex;
    } cases[] = {
        {"an octet behind the value", "Imp_Optionals", "30 03 02 01 07 00"},
        {"members out of order", "Imp_Optionals", "30 09 81 01 05 80 01 05 02 01 07"},
        {"indefinite length", "Imp_Optionals", "30 80 02 01 07 00 00"},
        {"number 48 is no SEQUENCE", "Imp_Optionals", "1F 30 03 02 01 07"},
        {"an identifier without length", "Imp_Trailing", "30 01 05"},
        {"the same behind a member", "Imp_Trailing", "30 04 02 01 01 05"},
        {"a lone identifier of another type", "Imp_Trailing", "05"},
        {"a member is missing", "Imp_Pair", "31 03 80 01 01"},
        {"a member comes twice", "Imp_Pair", "31 06 80 01 01 80 01 01"},
        {"an unknown member behind a string", "Imp_Bag", "31 0A 80 01 78 A2 03 01 01 00 85 00"},
        {"a primitive SEQUENCE", "Imp_Narrow", "42 05 A3 03 02 01 05"},
        {"no such alternative", "Imp_Mixed", "01 01 FF"},
        {"a wrong element behind good ones", "Imp_Grid", "30 0A A0 08 31 06 04 01 78 82 01 78"},
        {"an explicit tag that is too short", "Exp_Boxed", "30 05 A0 00 02 01 05"},
        {"one that holds the next member", "Exp_Boxed", "30 08 A0 06 02 01 05 01 01 FF"},
        {"likewise a type's own", "Exp_Neighbours", "30 0A A1 08 30 03 04 01 78 02 01 05"},
        {"likewise that of a CHOICE", "Exp_AfterPick", "30 09 A2 07 A0 03 02 01 05 05 00"},
        {"an alternative's tag without the CHOICE's", "Exp_Pick", "A1 00"},
        {"a matched tag is no absent member", "Exp_AfterPick", "30 04 A2 02 04 00"},
        {"a wrong type inside a matched tag", "Exp_Ring", "30 04 A0 02 31 00"},
        {"a selection's inner tag", "Own_Boxed", "A5 05 A2 03 01 01 FF"},
        {"an invocation without its operation", "CMIP_1_ROSEapdus", "A1 03 02 01 05"},
        {"an invocation without its identifier", "CMIP_1_ROSEapdus", "A1 05 05 00 02 01 03"},
        {"a problem of no kind", "CMIP_1_ROSEapdus", "A4 06 02 01 05 84 01 05"},
    };
    for (const auto& each : cases) {
        Value value(each.type, each.hex);
        EXPECT_EQ(value.result(), OM_ENCODING_INVALID) << each.why;
        // A refusal has to leave fault() null too, even where members were already decoded, as in
        // the row with a wrong element behind good ones.
        EXPECT_STREQ(value.fault(), nullptr) << each.why;
    }
}

// Once a type's explicit tag has matched, its length and the identifier inside have been read: a
// wrong one there is no other candidate's identifier, which the caller could still try.
TEST(GeneratedCodec, AWrongIdentifierInsideAMatchedTagIsInvalid) {
    const std::string octets = fromHex("A1 05 31 03 04 01 78"); // [1] { SET { "x" } }
    const OM_descriptor encoding = stringDescriptor(octets);
    ca_buff_t buffer;
    const int length = ca_buff_fom(&buffer, &encoding);
    int tagValue = 0, tagForm = 0, tagClass = 0, tagLength = 0;
    // The outer identifier is read here and the content decoder gets the rest: A1 is one octet, so
    // 6 of the 7 remain. The 1 passed after the length marks this tag as explicit.
    ASSERT_EQ(ca_ber_decTag(&buffer, &tagValue, &tagForm, &tagClass, &tagLength), OM_SUCCESS);
    // The decoder writes into raw memory, so the vector has the size of the type's C structure and
    // starts out zeroed.
    std::vector<unsigned char> value(syntaxNamed("Exp_Wrapped").size);
    int read = 0;
    EXPECT_EQ(dec_Exp_Wrapped_content(&buffer, length - tagLength, 1, tagValue, tagClass, tagForm,
                                      value.data(), &read),
              OM_ENCODING_INVALID);
    ca_buff_release(&buffer);
}

TEST(GeneratedCodec, SurvivesEveryTruncationAndAlteration) {
    for (const Valid& each : kValid) {
        const Syntax& syntax = syntaxNamed(each.type);
        const std::string whole = fromHex(each.hex);
        // The cuts include the empty input. For 05 00 this loop makes two cuts and 512 altered
        // encodings.
        for (std::size_t at = 0; at < whole.size(); ++at) {
            Decoded cut(syntax, stringDescriptor(whole.substr(0, at)));
            EXPECT_EQ(cut.result(), OM_ENCODING_INVALID) << each.type << " cut at " << at;
            // Copied anew for each position, so that an altered encoding differs from the whole in
            // one octet at most.
            std::string altered = whole;
            for (int octet = 0; octet < 256; ++octet) {
                altered[at] = static_cast<char>(octet);
                // The result is left open, since a changed octet can still give a valid value, as
                // 02 01 06 for 02 01 05; only fault() has to stay null. ASSERT ends the test at
                // the first failure.
                ASSERT_STREQ(Decoded(syntax, stringDescriptor(altered)).fault(), nullptr)
                    << each.type << ' ' << toHex(altered);
            }
        }
    }
}

TEST(GeneratedCodec, BoundsTheDepthOfAValue) {
    // Adds five octets for each level: the identifier AB, 83 for a length in three octets, and
    // that length. It covers the levels inside and the final 88 00, so depth 2 gives 7 and then 2.
    // Even 100,000 levels need only 499,997, which fits in three octets.
    const auto nested = [](int depth) {
        std::string octets;
        for (int left = depth; left > 0; --left) {
            const int length = (left - 1) * 5 + 2;
            octets += {'\xab', '\x83', char(length >> 16), char(length >> 8), char(length)};
        }
        return toHex(octets) + "88 00";
    };
    // The limit itself is still accepted. Far beyond it the decoder must refuse and not recurse
    // until the stack runs out.
    EXPECT_EQ(Value("Imp_Filter", nested(CA_BUFF_MAX_DEPTH)).result(), OM_SUCCESS);
    EXPECT_EQ(Value("Imp_Filter", nested(100'000)).result(), OM_ENCODING_INVALID);
}

TEST(GeneratedCodec, UsesNativeValuesWhereXomHasThem) {
    // The syntax follows the alternative chosen, not the type: Imp_Outer gives a string, a null,
    // an enumeration or a boolean. Where no native syntax fits, the whole encoding is handed over,
    // as for the SEQUENCE 30 00. The same goes for 87 00, since a native null would lose its tag.
    const struct {
        const char* type;
        const char* hex;
        OM_syntax syntax;
    } cases[] = {
        {"Imp_Mixed", "19 01 78", OM_S_GRAPHIC_STRING},
        {"Imp_Mixed", "02 01 05", OM_S_INTEGER},
        {"Imp_Mixed", "30 00", OM_S_ENCODING_STRING},
        {"Imp_Outer", "19 01 78", OM_S_GRAPHIC_STRING},
        {"Imp_Outer", "05 00", OM_S_NULL},
        {"Imp_Outer", "0A 01 FF", OM_S_ENUMERATION},
        {"Imp_Outer", "01 01 FF", OM_S_BOOLEAN},
        {"Imp_Flags", "03 02 07 80", OM_S_BIT_STRING},
        {"Imp_Id", "06 01 2A", OM_S_OBJECT_IDENTIFIER_STRING},
        {"Imp_StillNothing", "05 00", OM_S_NULL},
        {"Imp_TaggedNothing", "87 00", OM_S_ENCODING_STRING},
        {"Own_Term", "16 01 78", OM_S_IA5_STRING},
        {"Own_Plain", "02 01 05", OM_S_INTEGER},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.type) + ' ' + each.hex);
        Value value(each.type, each.hex);
        const Encoded encoded(value.syntax, value.value());
        EXPECT_EQ(encoded.syntax, each.syntax);
        EXPECT_EQ(toHex(encoded.ber()), each.hex);
        EXPECT_STREQ(value.fault(), nullptr);
    }
    // Imp_Mixed gives out a graphic string in native form, but a native IA5 string is refused: the
    // syntax of the descriptor counts, not just the octets.
    Decoded foreign(syntaxNamed("Imp_Mixed"), stringDescriptor("x", OM_S_IA5_STRING));
    EXPECT_EQ(foreign.result(), OM_ENCODING_INVALID);
}

TEST(GeneratedCodec, RefusesToEncodeAnIncompleteValue) {
    // 99 selects no alternative of the CHOICE types below; the rest of the array is zeroed room
    // for what the functions may read behind the selector.
    int unknownSelector[16] = {99};
    const std::pair<const char*, void*> cases[] = {
        {"Imp_Chain", kChainWithoutNext}, {"Imp_Filter", kFilterOfNothing},
        {"Own_Term", kTermOfNothing},     {"Imp_Mixed", unknownSelector},
        {"Imp_Filter", unknownSelector},  {"Exp_Pick", unknownSelector}};
    for (const auto& [type, value] : cases) {
        EXPECT_EQ(Encoded(syntaxNamed(type), value).result, OM_ENCODING_INVALID) << type;
        // Printing goes as far as the value allows: the chain shows v and leaves out next, the
        // other values print nothing.
        EXPECT_EQ(oneLine(printed(syntaxNamed(type), value)),
                  value == kChainWithoutNext ? "{ v 1, }" : "");
        // Release comes last, as the calls above still read the value, and it must cope with the
        // same gaps. unknownSelector goes through it three times.
        syntaxNamed(type).release(value);
    }
}

// As for the attributes of a new instance.
TEST(GeneratedCodec, EveryFunctionTakesAZeroedValue) {
    // With an empty list the loop would pass without testing anything.
    EXPECT_GT(allSyntaxes().size(), 100u);
    for (const Syntax& syntax : allSyntaxes()) {
        std::vector<char> zeroed(syntax.size);
        printed(syntax, zeroed.data());
        const OM_return_code result = Encoded(syntax, zeroed.data()).result;
        // Both results are fine: all zeros may be a complete value or one that lacks a required
        // part. Printing and release just have to return.
        EXPECT_TRUE(result == OM_SUCCESS || result == OM_ENCODING_INVALID) << syntax.name;
        syntax.release(zeroed.data());
    }
}

TEST(GeneratedCodec, AFreedValueIsEmpty) {
    for (const auto& [type, hex, left] :
         {std::tuple("Imp_Series", "30 03 02 01 05", "{ }"),
          std::tuple("Imp_Chain", "30 08 02 01 01 30 03 02 01 02", "{ v 1, }")}) {
        Value value(type, hex);
        // Release also resets the links it frees, so the value can still be printed. A plain
        // member keeps its content: v stays 1 while next is gone.
        value.syntax.release(value.value());
        EXPECT_EQ(value.text(), left);
    }
}

TEST(GeneratedCodec, PrintsOneMemberToALine) {
    Value value("Own_Rows", "30 04 30 00 30 00");
    // Compares the raw layout, with the line breaks and indentation that oneLine() takes out
    // elsewhere.
    EXPECT_EQ(printed(value.syntax, value.value()),
              "{\n        {\n        },\n        {\n        }\n}");
    // default and long are reserved words in C, so they cannot name members of a structure, yet
    // they print in their ASN.1 spelling.
    EXPECT_EQ(printed(syntaxNamed("Own_Keywords"), kKeywords),
              "{\n    default\t1,\n    long\tTRUE,\n    unnamedfield1\t\"x\"\n}");
}

TEST(GeneratedCodec, ConstantsOfTheSameNameAreNumbered) {
    EXPECT_EQ(std::vector(kClashingConstants, kClashingConstants + 3), (std::vector{0, 7, 1}));
}

TEST(GeneratedCodec, CompilesWithGccAndClangWithoutAWarning) {
    for (const std::string compiler : {"gcc", "clang"}) {
        // compilerOptions() is joined to its neighbours without a space, so it has to bring its
        // own. Warnings may leave the exit status at 0, so the error output is checked as well.
        const Outcome outcome = Scratch().run(compiler + compilerOptions() + "-fsyntax-only " +
                                              shellWord(GENERATED_DIR "/asn1.c"));
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.err, "");
    }
}

} // namespace
} // namespace test
