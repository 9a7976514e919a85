// Whole runs of orvac: against asn1c, and against itself on a smaller model.
#include "bench/benchmarks.h"
#include "bench/measure.h"
#include "bench/models.h"
#include "bench/table.h"
#include "tests/support/kit.h"
#include "tests/support/scratch.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

namespace {

constexpr int kRounds = 5;

// A command that reads the file "model" and writes into the current directory.
class Job {
public:
    // `proof` is a shell command that succeeds when the output is all there.
    Job(std::string command, std::string model, std::string proof)
        : command_(std::move(command)), model_(std::move(model)), proof_(std::move(proof)) {}

    // Runs it in a new directory, and returns the seconds that it took.
    double operator()() {
        const test::Scratch directory;
        directory.write("model", model_);
        const double time = secondsEach(1, [&] { run(directory); });
        require(directory.run(proof_).status == 0, "a generator's output is incomplete");
        return time;
    }

    double peakMemory() const { return median(peaks_); }

private:
    void run(const test::Scratch& directory) {
        const std::string line = "cd " + test::shellWord(directory.path()) + " && exec " +
                                 command_ + " model >stdout 2>stderr";
        const pid_t child = fork();
        if (child == 0) {
            execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
            _exit(127);
        }
        int status = 0;
        rusage usage = {};
        if (child < 0 || wait4(child, &status, 0, &usage) != child || status != 0)
            throw std::runtime_error(command_ + " failed:\n" + directory.read("stderr"));
        peaks_.push_back(usage.ru_maxrss * 1024.0);
    }

    std::string command_;
    std::string model_;
    std::string proof_;
    std::vector<double> peaks_;
};

std::string orvac() {
    return test::shellWord(test::kitPath("quaro/bin/orvac"));
}

void compareWithAsn1c() {
    const std::string module = moduleOfSequences(2000);
    Job own(orvac() + " -A", module, "grep -q dec_Large_Record2000 asn1.c");
    Job asn1c("asn1c -fcompound-names -P", module, "grep -q asn_DEF_Record2000 stdout");
    const auto times = medians(kRounds, {std::ref(own), std::ref(asn1c)});
    printRow({"orvac -A, 2,000 SEQUENCE types", times[0]}, {"asn1c -P", times[1]}, kMilliseconds,
             0.5);
    printRow({"its peak memory", own.peakMemory()}, {"asn1c -P", asn1c.peakMemory()}, kMegabytes,
             0.5);
}

Job wholeAgent(int classes) {
    return {orvac(), documentOfClasses(classes),
            "test -s Makefile -a -s unit" + std::to_string(classes) + ".c"};
}

// orvac -n -A on types that each refer to the next one down the text, in a chain and in a ring, and
// on aliases that each name the next, with a value of each that names the next value.
void measureDefinitionChains() {
    const auto checking = [](const std::string& model) {
        return Job(orvac() + " -n -A", model, "true");
    };
    for (const bool isRing : {false, true}) {
        const auto times = medians(kRounds, {checking(moduleOfLinks(20000, isRing)),
                                             checking(moduleOfLinks(5000, isRing))});
        printRow({isRing ? "orvac -n -A, a ring of 20,000 types"
                         : "orvac -n -A, a chain of 20,000 types",
                  times[0]},
                 {"5,000", times[1]}, kMilliseconds, 5);
        if (!isRing)
            printRow({"the chain of 20,000 types", times[0]}, kMilliseconds, 1.0);
    }
    const auto times =
        medians(kRounds, {checking(moduleOfAliases(20000)), checking(moduleOfAliases(5000))});
    printRow({"orvac -n -A, 20,000 aliases with a value each", times[0]}, {"5,000", times[1]},
             kMilliseconds, 5);
}

} // namespace

void measureGenerator() {
    compareWithAsn1c();
    const auto times = medians(kRounds, {wholeAgent(2000), wholeAgent(500)});
    printRow({"orvac, whole agent, 2,000 classes", times[0]}, {"500 classes", times[1]},
             kMilliseconds, 5);
    measureDefinitionChains();
}

} // namespace bench
