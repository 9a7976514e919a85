// The kit's X.721 document, as a GDMO listing and in the persistent form.
#include "kordelix/export_stream.h"
#include "tests/support/loaded_model.h"

#include <gmock/gmock.h>

#include <random>

namespace {

using testing::HasSubstr;

// Both forms of one loaded model, kept as plain text so that two runs can be compared character by
// character.
struct Output {
    std::string listing;
    std::string exported;
};

// The heap is left full of holes first, so that the objects lie in another order for each seed.
Output outputOfStandard(unsigned seed) {
    std::minstd_rand random(seed);
    std::vector<std::string> blocks;
    for (int i = 0; i < 20000; ++i)
        blocks.emplace_back(16 + random() % 400, ' ');
    // Shuffled before the cut, so that the blocks freed by resize lie scattered among the kept
    // ones; without this the freed half would be the blocks allocated last, which tend to form one
    // large gap.
    std::ranges::shuffle(blocks, random);
    blocks.resize(blocks.size() / 2);

    const test::LoadedModel model(R"(box MANAGED OBJECT CLASS
        DERIVED FROM "Recommendation X.721:1992":top; REGISTERED AS { 1 3 99 };)");
    EXPECT_TRUE(model.ok()) << model.errors();
    std::ostringstream exported;
    KdPStreamExportC(exported) >> model.repository();
    Output output{kdToText(model.repository()), exported.str()};

    // top leads to the document that holds it and so to the document's templates. The line break
    // before a label and the character after it keep a longer label, or a mention within a line,
    // from counting.
    for (const auto& each : model.find<KdGdmoMdMocC>("top")->document()->templates()) {
        EXPECT_NE(output.listing.find('\n' + each->label() + ' '), std::string::npos)
            << each->label();
        EXPECT_NE(output.exported.find('\n' + each->label() + '\n'), std::string::npos)
            << each->label();
    }
    return output;
}

TEST(StandardOutput, IsCompleteAndTheSameInEveryRun) {
    const Output first = outputOfStandard(1);
    EXPECT_THAT(first.listing, HasSubstr("\nlogId ATTRIBUTE\n    WITH ATTRIBUTE SYNTAX\n"
                                         "        Attribute-ASN1Module.SimpleNameType;\n"
                                         "    MATCHES FOR\n        EQUALITY, SUBSTRINGS;\n"));
    EXPECT_TRUE(first.exported.starts_with("97531\n") && first.exported.ends_with("\n97531\n"));

    const Output second = outputOfStandard(2);
    // Compared inside EXPECT_TRUE, so that a failure does not print two whole listings.
    EXPECT_TRUE(first.listing == second.listing);
    EXPECT_TRUE(first.exported == second.exported);
}

} // namespace
