// orvac -n -A on types that each refer to the next one down the text, in a chain and in a ring, and
// on aliases that each name the next, with a value of each that names the next value.
#include "bench/benchmarks.h"
#include "bench/measure.h"
#include "bench/table.h"
#include "tests/support/kit.h"
#include "tests/support/scratch.h"

#include <string>

namespace bench {

namespace {

constexpr int kRounds = 5;

// T0 ::= SEQUENCE { a INTEGER, next T1 OPTIONAL } ... The last refers to T0 in a ring, and to
// nothing in a chain.
std::string moduleOfLinks(int count, bool isRing) {
    std::string text = "Links DEFINITIONS ::= BEGIN\n";
    for (int link = 0; link < count; ++link) {
        text += "T" + std::to_string(link) + " ::= SEQUENCE { a INTEGER";
        if (link + 1 < count || isRing)
            text += ", next T" + std::to_string((link + 1) % count) + " OPTIONAL";
        text += " }\n";
    }
    return text + "END\n";
}

// T0 ::= T1  v0 T0 ::= v1 ...
std::string moduleOfAliases(int count) {
    std::string text = "Aliases DEFINITIONS ::= BEGIN\n";
    for (int link = 0; link < count; ++link) {
        const std::string next = std::to_string(link + 1);
        text += "T" + std::to_string(link) + " ::= T" + next + "  v" + std::to_string(link) + " T" +
                std::to_string(link) + " ::= v" + next + "\n";
    }
    const std::string last = std::to_string(count);
    return text + "T" + last + " ::= INTEGER  v" + last + " T" + last + " ::= 5\nEND\n";
}

class Check {
public:
    explicit Check(const std::string& model) {
        directory_.write("model", model);
        command_ = "exec " + test::shellWord(test::kitPath("quaro/bin/orvac")) +
                   " -n -A model >stdout 2>stderr";
    }

    double operator()() const {
        int status = 0;
        const double time = secondsEach(1, [&] { status = directory_.run(command_).status; });
        require(status == 0, "orvac refused a chain of definitions");
        return time;
    }

private:
    test::Scratch directory_;
    std::string command_;
};

} // namespace

void measureDefinitionChains() {
    for (const bool isRing : {false, true}) {
        const Check large(moduleOfLinks(20000, isRing)), small(moduleOfLinks(5000, isRing));
        const auto times = medians(kRounds, {std::cref(large), std::cref(small)});
        printRow({isRing ? "orvac -n -A, a ring of 20,000 types"
                         : "orvac -n -A, a chain of 20,000 types",
                  times[0]},
                 {"5,000", times[1]}, kMilliseconds, 5);
        if (!isRing)
            printRow({"the chain of 20,000 types", times[0]}, kMilliseconds, 1.0);
    }
    const Check large(moduleOfAliases(20000)), small(moduleOfAliases(5000));
    const auto times = medians(kRounds, {std::cref(large), std::cref(small)});
    printRow({"orvac -n -A, 20,000 aliases with a value each", times[0]}, {"5,000", times[1]},
             kMilliseconds, 5);
}

} // namespace bench
