// What is generated for a request, in which order, and under which names.
#include "backend/asn1/analyzer.h"
#include "backend/asn1/metadata_dump.h"
#include "tests/support/loaded_model.h"

#include <gmock/gmock.h>

#include <regex>

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Requests reach the analyzer through the generator's shared lists, so the AddSyntax calls must
// come first.
const BkAsnAnalyzer::Lists& analyze() {
    return BkAsnAnalyzer::Analyze(BkAsnGenerator::encodingList(), BkAsnGenerator::decodingList(),
                                  BkAsnGenerator::comparingList());
}

// Keeps the order of the list, so the ElementsAre checks also pin down the order of generation.
std::vector<std::string> names(const auto& types) {
    std::vector<std::string> result;
    for (const AsnType* type : types)
        result.push_back(BkAsnAnalyzer::GetDeclName(*type));
    return result;
}

TEST(AsnAnalyzer, ClosesEachRequestOverItsParts) {
    const LoadedModel model(R"(M DEFINITIONS ::= BEGIN
        T ::= SEQUENCE { a INTEGER, b E, c IA5String }
        E ::= ENUMERATED { x(1) }
        U ::= C
        C ::= CHOICE { i INTEGER, inner CHOICE { n NULL }, tagged [0] CHOICE { b BOOLEAN } }
        Compared ::= SET OF E
        Unused ::= INTEGER END)");
    ASSERT_TRUE(model.ok()) << model.errors();
    // The three flags ask for encoding, decoding and comparing, in that order. T is requested
    // twice and must still show up once in a list.
    BkAsnGenerator::AddSyntax(model.type("M", "T"), true, false, false);
    BkAsnGenerator::AddSyntax(model.type("M", "Compared"), false, false, true);
    BkAsnGenerator::AddSyntax(model.type("M", "U"), false, true, false);
    BkAsnGenerator::AddSyntax(model.type("M", "T"), true, false, true);
    const BkAsnAnalyzer::Lists& lists = analyze();
    // Parts come before the type that uses them: E and IA5String before T. The plain INTEGER
    // member gets no entry.
    EXPECT_THAT(names(lists.ContentEncodings), ElementsAre("M_E", "IA5String", "M_T"));
    EXPECT_THAT(names(lists.Encodings), ElementsAre("M_T"));
    // An untagged CHOICE has no identifier of its own to match beforehand, so the request for U
    // also lists C and inner here. The alternative under [0] is recognised by that tag and appears
    // only among the content functions below.
    EXPECT_THAT(names(lists.Decodings), ElementsAre("M_U", "M_C_Choice_inner_ChoiceT", "M_C"));
    EXPECT_THAT(names(lists.Comparisons), ElementsAre("M_E", "M_Compared", "IA5String", "M_T"));
    // The joint list holds each type once: those for encoding first, then those for decoding, then
    // Compared, which only the comparison asked for.
    EXPECT_THAT(names(lists.ContentEncAndDecodings),
                ElementsAre("M_E", "IA5String", "M_T", "M_C_Choice_inner_ChoiceT",
                            "M_C_Choice_tagged_ChoiceT", "M_C", "M_U", "M_Compared"));
}

TEST(AsnAnalyzer, NamesInnerTypesAfterTheWayToThem) {
    // Hyphens become underscores, and an inner type is named by the members that lead to it.
    // Reached through U, the list in T gets an extra Seq in its name. In V, the type of member a
    // would be Mod_X_V_a_EnumT, but that name belongs to the defined type V-a-EnumT, so the inner
    // one gets the suffix _2 even though it is listed first.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"T", {"Mod_X_T_b_c_SeqOfT", "Mod_X_T"}},
        {"U", {"Mod_X_T_Seq_b_c_SeqOfT", "Mod_X_T", "Mod_X_U"}},
        {"V", {"Mod_X_V_a_EnumT_2", "Mod_X_V_a_EnumT", "Mod_X_V"}},
    };
    for (const auto& [root, expected] : cases) {
        const LoadedModel model(R"(Mod-X DEFINITIONS ::= BEGIN
            T ::= SEQUENCE { b-c SEQUENCE OF INTEGER }
            U ::= T
            V ::= SEQUENCE { a ENUMERATED { x(1) }, b V-a-EnumT }
            V-a-EnumT ::= INTEGER END)");
        BkAsnGenerator::AddSyntax(model.type("Mod-X", root), true, false, false);
        EXPECT_EQ(names(analyze().ContentEncodings), expected);
    }
}

TEST(AsnAnalyzer, OnlyMembersOnACycleArePointers) {
    const LoadedModel model(R"(M DEFINITIONS ::= BEGIN
        Root ::= SEQUENCE { a A }
        A ::= SEQUENCE { leaf Leaf, list SET OF SEQUENCE { back A OPTIONAL }, after Leaf }
        Leaf ::= SEQUENCE { i INTEGER } END)");
    ASSERT_TRUE(model.ok()) << model.errors();
    BkAsnGenerator::AddSyntax(model.type("M", "Root"), false, true, false);
    AsnTypes recursive;
    std::vector<std::string> pointers;
    for (const AsnType* type : analyze().ContentDecodings) {
        if (BkAsnAnalyzer::isRecursive(*type))
            recursive.push_back(type);
        if (recordType(type))
            for (const AsnType* member : BkAsnAnalyzer::Members(*type))
                if (BkAsnAnalyzer::isPointer(*member))
                    pointers.push_back(member->name());
    }
    // The cycle runs from A over the SET OF and its SEQUENCE back to A. Root only leads to it and
    // Leaf only hangs off it, so neither is recursive.
    EXPECT_THAT(names(recursive),
                ElementsAre("M_A_Seq_list_SetOf_SeqT", "M_A_Seq_list_SetOfT", "M_A"));
    // A C structure cannot contain itself, so the member that closes the circle has to be a
    // pointer. The member after follows the cycle and shows that the mark does not spread to later
    // members.
    EXPECT_THAT(pointers, ElementsAre("back"));
}

TEST(AsnAnalyzer, FollowsAVeryLongChainOfTypes) {
    // Each type needs the one before it, so the analysis has to go 20,000 levels deep, where a
    // recursive walk could use up the stack. T0 has a name and therefore an entry, which makes the
    // count exactly kCount.
    constexpr std::size_t kCount = 20'000;
    std::string text = "M DEFINITIONS ::= BEGIN T0 ::= INTEGER\n";
    for (std::size_t i = 1; i < kCount; ++i)
        text += kdFormat("T%d ::= SET OF T%d\n", int(i), int(i - 1));
    const LoadedModel model(text + "END");
    ASSERT_TRUE(model.ok()) << model.errors();
    BkAsnGenerator::AddSyntax(model.type("M", "T" + std::to_string(kCount - 1)), true, false,
                              false);
    EXPECT_EQ(analyze().ContentEncodings.size(), kCount);
}

std::string withoutAddresses(const auto& dump) {
    testing::internal::CaptureStdout();
    dump();
    // Addresses differ from run to run, so nine or more hex digits in a row become @. Null links
    // print as 0 and tag numbers are short, so both survive and can be compared.
    return std::regex_replace(testing::internal::GetCapturedStdout(), std::regex("[0-9a-f]{9,}"),
                              "@");
}

std::string structureOf(const std::string& assignments) {
    // The assignments must define A, which is the root of the dump.
    const LoadedModel model("M DEFINITIONS ::= BEGIN " + assignments + " END");
    BkAsnGenerator::AddSyntax(model.type("M", "A"), true, false, false);
    analyze();
    return withoutAddresses(
        [] { BkAsnMetadata::PrintAsnTypeStructure(BkAsnGenerator::encodingList()); });
}

constexpr const char* kAssignmentOfA = "\n\n[@] : -----------------------\nKdAsn1MdTypeRefBaseC\n"
                                       "label() = A\ntypeObj() = @\n";

// What each kind adds, what follows it, and the tag of each class.
TEST(AsnMetadata, DumpsEachKindWithItsLinksAndTags) {
    // typeReference() is set for the assigned type and 0 for members and elements written in
    // place. The element of an OF type is dumped before the block of the assignment, members after
    // it. A context-specific tag prints no class name, and [1] without a keyword is EXPLICIT, the
    // default of a module that states none. The member next prints as a TYPE_REF and does not dump
    // A again.
    const std::pair<const char*, std::string> cases[] = {
        {"A ::= SEQUENCE { next [APPLICATION 3] IMPLICIT A OPTIONAL }",
         "\n\n[@] : SEQUENCE -----------------------\nname() = \ntypeReference() = @\n"
         "typeContents() = @\nseqTypeContents() = @\nnormalisedContents() = @\n"
         "tagList() = {\n }\n" +
             std::string(kAssignmentOfA) +
             "Elements = {@ }\n"
             "\n\n[@] : TYPE_REF -----------------------\nname() = next\ntypeReference() = 0\n"
             "typeContents() = @\ntypeRefTypeContents() = @\n"
             "tagList() = {\n\t\t\t[APPLICATION IMPLICIT (isImp) (!isExp) 3]\n }\n"},
        {"A ::= SEQUENCE OF BOOLEAN",
         "\n\n[@] : SEQUENCE_OF -----------------------\nname() = \ntypeReference() = @\n"
         "typeContents() = @\nseqOfTypeContents() = @\ntagList() = {\n }\n"
         "\n\n[@] : BOOLEAN -----------------------\nname() = \ntypeReference() = 0\n"
         "typeContents() = 0\ntagList() = {\n }\n" +
             std::string(kAssignmentOfA)},
        {"A ::= SET { b [1] BOOLEAN }",
         "\n\n[@] : SET -----------------------\nname() = \ntypeReference() = @\n"
         "typeContents() = @\nsetTypeContents() = @\nnormalisedContents() = @\n"
         "tagList() = {\n }\n" +
             std::string(kAssignmentOfA) +
             "Elements = {@ }\n"
             "\n\n[@] : BOOLEAN -----------------------\nname() = b\ntypeReference() = 0\n"
             "typeContents() = 0\ntagList() = {\n\t\t\t[\tEXPLICIT (!isImp) (isExp) 1]\n }\n"},
        {"A ::= SET OF [PRIVATE 2] EXPLICIT NULL",
         "\n\n[@] : SET_OF -----------------------\nname() = \ntypeReference() = @\n"
         "typeContents() = @\nsetOfTypeContents() = @\ntagList() = {\n }\n"
         "\n\n[@] : NULL -----------------------\nname() = \ntypeReference() = 0\n"
         "typeContents() = 0\ntagList() = {\n\t\t\t[PRIVATE EXPLICIT (!isImp) (isExp) 2]\n }\n" +
             std::string(kAssignmentOfA)},
        {"A ::= CHOICE { i [3] IMPLICIT INTEGER, n NULL }",
         "\n\n[@] : CHOICE -----------------------\nname() = \ntypeReference() = @\n"
         "typeContents() = @\nchoiceTypeContents() = @\ntagList() = {\n }\n" +
             std::string(kAssignmentOfA) +
             "Elements = {@ @ }\n"
             "\n\n[@] : INTEGER -----------------------\nname() = i\ntypeReference() = 0\n"
             "typeContents() = @\ntagList() = {\n\t\t\t[\tIMPLICIT (isImp) (!isExp) 3]\n }\n"
             "\n\n[@] : NULL -----------------------\nname() = n\ntypeReference() = 0\n"
             "typeContents() = 0\ntagList() = {\n }\n"},
    };
    for (const auto& [assignments, dump] : cases)
        EXPECT_EQ(structureOf(assignments), dump) << assignments;
}

TEST(AsnMetadata, ListsARecursiveTypeOnce) {
    const LoadedModel model(
        "M DEFINITIONS ::= BEGIN A ::= SEQUENCE { next [APPLICATION 3] IMPLICIT A OPTIONAL } END");
    BkAsnGenerator::AddSyntax(model.type("M", "A"), true, false, false);
    const AsnTypes& types = analyze().ContentEncodings;
    const auto listing = [&] { BkAsnMetadata::PrintFunctions(types); };
    // The reference calls A, A calls its SEQUENCE and that calls the reference again, so the
    // listing ends only because a body is printed once.
    EXPECT_EQ(withoutAddresses(listing), "TREF_@() {\nA_@();\nTREF_TypeReferenceIsNull();\n}\n\n"
                                         "SEQUENCE_@() {\n\tTREF_@();\n}\n\n"
                                         "A_@() {\n\tSEQUENCE_@();\n}\n\n");
    // What was printed is remembered beyond the call, so a second listing of the same types is
    // empty.
    EXPECT_THAT(withoutAddresses(listing), IsEmpty());
}

} // namespace
} // namespace test
