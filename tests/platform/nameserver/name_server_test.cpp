/*
 * Loads name files with ns_init and then looks titles up to see which entries took effect. Both
 * calls share one table without a handle, so what a load leaves behind is visible to each later
 * lookup, and the order of loads matters. A main file with an error is reported on stderr and
 * dropped as a whole in favour of the backup.
 */
#include "platform/ber/oid.h"
#include "platform/xom/handle.h"
#include "tests/support/scratch.h"
#include "usr_caEfd.h"
#include "usr_caNs.h"

#include <gtest/gtest.h>

namespace {

// "nsap|psel|ssel|tsel|"
std::string resolve(const std::string& dotted) {
    const std::string contents = ber::oidFromText(dotted);
    const OM_descriptor title = xom::string(0, OM_S_OBJECT_IDENTIFIER_STRING, contents);
    ca_dmi_dest_t entry{};
    OM_string parts[4];
    // A result other than zero means the title has no entry. The four strings are filled in the
    // order of the format above.
    if (usr_dmi_resolve_address(nullptr, &title, &entry, parts, parts + 1, parts + 2, parts + 3))
        return "unknown";
    std::string all;
    for (const OM_string& part : parts) {
        all += std::string(xom::view(part)) + '|';
        std::free(part.elements);
    }
    return all;
}

TEST(NameServer, ResolvesTheTitlesOfItsFile) {
    const test::Scratch scratch;
    // The comment line holds an open brace and quote that must not swallow what follows. An entry
    // may span lines, 0x4142 gives the octets "AB", and the brackets and dollar sign in quotes
    // stay plain text.
    const std::string file = scratch.write("config.ns", R"(# ns.add <oid> {{psel "unbalanced

ns.add 1.3.6.1.4.1.32473.2.2.3.2.100  {{psel mgr} {ssel Prs} {tsel CMIP} {nsap ""} {label "Default manager"}}
  
ns.add 1.2.3 {{nsap host:102} {tsel 0x4142}
              {psel "[exit] $x }"} {label {a {b}}}}
ns.add 1.2.4 {})");
    ASSERT_EQ(ns_init(nullptr, nullptr, file.c_str(), nullptr), 0u);
    EXPECT_EQ(resolve("1.3.6.1.4.1.32473.2.2.3.2.100"), "|mgr|Prs|CMIP|");
    EXPECT_EQ(resolve("1.2.3"), "host:102|[exit] $x }||AB|");
    EXPECT_EQ(resolve("1.2.4"), "||||");
    EXPECT_EQ(resolve("1.2.5"), "unknown");
}

TEST(NameServer, BadFileIsReportedAndGivesWayToTheBackup) {
    const test::Scratch scratch;
    const std::string backup = scratch.write("backup", "ns.add 1.2.9 {{psel backup}}\r\n");
    const std::pair<std::string, std::string> cases[] = {
        {"exec rm x", "2: unknown command \"exec\""},
        {"ns.add 1.2.3", "2: expected an identifier and a list after \"ns.add\""},
        {"ns.add 1.x {}", "2: bad object identifier \"1.x\""},
        {"ns.add 1.2.1 {}", "2: second entry for \"1.2.1\""},
        {"ns.add 1.2.3 {{psel a}\n{pse1 b}}", "3: unknown field \"pse1\""},
        {"ns.add 1.2.3 {psel a}", "2: expected a name and a value in \"psel\""},
        {"ns.add 1.2.3 {{psel 0x123}}", "2: bad hexadecimal value \"0x123\""},
        {"ns.add 1.2.3 " + std::string(1000000, '{') + "\n", "2: missing closing brace"},
        {"ns.add 1.2.3 {{psel \"a}}", "2: missing closing quote"},
        {"ns.add 1.2.3 {} }", "2: misplaced brace or quote"},
    };
    for (const auto& [text, message] : cases) {
        // The valid first line shows that nothing of a bad file is kept: 1.2.1 is not in the
        // backup and must be unknown afterwards.
        const std::string file = scratch.write("main", "ns.add 1.2.1 {}\n" + text);
        testing::internal::CaptureStderr();
        EXPECT_EQ(ns_init(nullptr, nullptr, file.c_str(), backup.c_str()), 0u);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), file + ':' + message + '\n');
        EXPECT_EQ(resolve("1.2.1"), "unknown");
    }

    const std::string missing = scratch.path("missing");
    testing::internal::CaptureStderr();
    // When the backup cannot be read either, the call fails but the table from the last good load
    // stays in use, so 1.2.9 still resolves.
    EXPECT_EQ(ns_init(nullptr, nullptr, missing.c_str(), missing.c_str()), 2u);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), missing + ": No such file or directory\n");
    EXPECT_EQ(resolve("1.2.9"), "|backup|||");
}

} // namespace
