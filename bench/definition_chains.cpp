// orvac -n -A on types that each refer to the next one down the text, in a chain and in a ring.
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

class Check {
public:
    Check(int count, bool isRing) {
        directory_.write("model", moduleOfLinks(count, isRing));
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
        const Check large(20000, isRing), small(5000, isRing);
        const auto times = medians(kRounds, {std::cref(large), std::cref(small)});
        printRow({isRing ? "orvac -n -A, a ring of 20,000 types"
                         : "orvac -n -A, a chain of 20,000 types",
                  times[0]},
                 {"5,000", times[1]}, kMilliseconds, 5);
        if (!isRing)
            printRow({"the chain of 20,000 types", times[0]}, kMilliseconds, 1.0);
    }
}

} // namespace bench
