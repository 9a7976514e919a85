// The agent's own instructions for each request, counted by callgrind in the agent's process, so
// that they are the same in every run and on every machine of the same instruction set.
#include "bench/benchmarks.h"
#include "bench/measure.h"
#include "bench/shelf_agent.h"
#include "bench/table.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace bench {

namespace {

constexpr int kGets = 200;
constexpr int kSets = 200;
constexpr int kCreates = 50;

// The scoped get reads the tenth shelf and its packs: 10,000 objects.
constexpr ShelfAgent::Packs kPacks = {99, 9'999, 999};

const std::string kOutput = "callgrind.out";

// Callgrind writes the counts of the agent each time the agent answers a cancel-get, and then
// starts again from zero. So the counts of a piece of work lie between two marks, and the marks'
// own cost is the count of two marks in a row.
// With BENCH_KEEP_DUMPS naming a directory, each dump is copied there with the counts of each
// instruction, for callgrind_annotate.
const char* keptDumps() {
    return std::getenv("BENCH_KEEP_DUMPS");
}

std::vector<std::string> callgrind() {
    std::vector<std::string> command = {"valgrind", "--tool=callgrind",
                                        "--callgrind-out-file=" + kOutput,
                                        "--dump-before=mp_cancel_get_rsp", "--compress-strings=no"};
    if (keptDumps())
        command.push_back("--dump-instr=yes");
    return command;
}

class Counter {
public:
    Counter() : agent_(kPacks, callgrind()) {}

    ShelfAgent& agent() { return agent_; }

    // The agent's instructions for the work, divided by `count`.
    template <class Work>
    double each(double count, Work work) {
        agent_.mark();
        work();
        agent_.mark();
        const double worked = lastDump();
        agent_.mark();
        return (worked - lastDump()) / count;
    }

private:
    // The instructions of the last dump that callgrind has written.
    double lastDump() const {
        namespace fs = std::filesystem;
        int last = 0;
        fs::path lastPath;
        for (const fs::directory_entry& each : fs::directory_iterator(agent_.directory().path())) {
            const std::string name = each.path().filename().string();
            if (!name.starts_with(kOutput + "."))
                continue;
            int part = 0;
            const char* digits = name.data() + kOutput.size() + 1;
            if (std::from_chars(digits, name.data() + name.size(), part).ec == std::errc() &&
                part > last) {
                last = part;
                lastPath = each.path();
            }
        }
        if (const char* kept = keptDumps())
            fs::copy_file(lastPath, fs::path(kept) / lastPath.filename(),
                          fs::copy_options::overwrite_existing);
        std::ifstream dump(lastPath);
        for (std::string line; std::getline(dump, line);) {
            if (line.starts_with("summary: "))
                return std::stod(line.substr(9));
        }
        throw std::runtime_error("callgrind wrote no counts");
    }

    ShelfAgent agent_;
};

} // namespace

void measureInstructions() {
    Counter counter;
    ShelfAgent& agent = counter.agent();
    const double all = counter.each(kGets, [&] { agent.timeGets(kGets); });
    printRow({"agent's instructions: get of one object", all}, kInstructions, 8'000);
    printRow({"get naming one attribute of an object",
              counter.each(kGets, [&] { agent.timeGetsOfOne(kGets); })},
             kInstructions, 0.75 * all);
    printRow({"set, with its notification", counter.each(kSets, [&] { agent.timeSets(kSets); })},
             kInstructions, 17'000);
    const std::vector<int> slots = agent.freeSlots(kCreates);
    printRow({"create, with its notification",
              counter.each(kCreates, [&] { agent.timeCreates(slots); })},
             kInstructions, 24'771);
    agent.removePacks(slots);
    const double objects = 1 + kPacks[ShelfAgent::Tenth];
    printRow({"each object of a wholeSubtree get of 10,000",
              counter.each(objects, [&] { agent.subtreeGet(ShelfAgent::Tenth); })},
             kInstructions, 3'500);
    printRow({"each object that a filter rejects",
              counter.each(objects, [&] { agent.subtreeGet(ShelfAgent::Tenth, 0); })},
             kInstructions, 1'000);
}

} // namespace bench
