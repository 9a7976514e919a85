#include "platform/xom/repeated_line.h"

#include <gmock/gmock.h>

#include <regex>
#include <sstream>

namespace {

using Clock = std::chrono::steady_clock;

// The lines printed, each with the number that it stands for.
std::vector<std::pair<std::string, std::size_t>> linesIn(const std::string& printed) {
    static const std::regex counted("(.*) \\((\\d+) times\\)");
    std::vector<std::pair<std::string, std::size_t>> lines;
    std::istringstream stream(printed);
    for (std::string line; std::getline(stream, line);) {
        std::smatch match;
        if (std::regex_match(line, match, counted))
            lines.emplace_back(match[1], std::stoul(match[2]));
        else
            lines.emplace_back(line, 1);
    }
    return lines;
}

// A flood of refusals is told in the first line, and in one more for each second that it lasts.
TEST(RepeatedLine, IsPrintedOnceASecondWithTheNumberItStandsFor) {
    constexpr std::size_t kRefusals = 690, kLost = 5000;
    xom::RepeatedLine refusal, loss;
    testing::internal::CaptureStdout();
    const auto begun = Clock::now();
    for (std::size_t i = 0; i < kRefusals; ++i) {
        refusal.print("LOG: log " + std::to_string(i) + " not saved");
        loss.print("XMP: an event report for 127.0.0.2:102 is lost", kLost / kRefusals);
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - begun);
    // The loop is told when the counted ones are due.
    EXPECT_LE(xom::printRepeatedLines(), 1000);
    const std::string before = testing::internal::GetCapturedStdout();
    testing::internal::CaptureStdout();
    EXPECT_EQ(xom::printRepeatedLines(true), -1);
    const std::string after = testing::internal::GetCapturedStdout();

    const auto lines = linesIn(before + after);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().first, "LOG: log 0 not saved");
    EXPECT_EQ(lines.front().second, 1u);
    std::size_t refusals = 0, lost = 0;
    for (const auto& [text, times] : lines)
        (text.starts_with("LOG:") ? refusals : lost) += times;
    EXPECT_EQ(refusals, kRefusals);
    EXPECT_EQ(lost, kLost / kRefusals * kRefusals);
    EXPECT_LE(lines.size(), 4 + 2 * static_cast<std::size_t>(seconds.count()));
    // The last of those that were counted is the one printed.
    EXPECT_THAT(after, testing::HasSubstr("LOG: log 689 not saved ("));
    EXPECT_EQ(xom::printRepeatedLines(), -1);
}

} // namespace
