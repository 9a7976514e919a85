// Usage: bench [generator] [codec] [agent] [instructions] [waits]
#include "bench/benchmarks.h"
#include "bench/table.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <vector>

namespace {

struct Group {
    std::string_view name;
    void (*measure)();
};

constexpr Group kGroups[] = {
    {"generator", bench::measureGenerator}, {"codec", bench::measureCodec},
    {"agent", bench::measureAgent},         {"instructions", bench::measureInstructions},
    {"waits", bench::measureWaits},
};

} // namespace

int main(int argc, char** argv) try {
    std::vector<Group> chosen;
    // Groups run in the order of the table, whatever the order of the arguments; without
    // arguments, all of them run.
    for (const Group& group : kGroups)
        if (argc == 1 || std::find(argv + 1, argv + argc, group.name) != argv + argc)
            chosen.push_back(group);
    // A group is chosen at most once, so a name that is unknown or given twice leaves fewer groups
    // than arguments: "codec codec" makes 2 arguments and 1 group.
    if (std::ssize(chosen) < argc - 1) {
        std::fputs("usage: bench [generator] [codec] [agent] [instructions] [waits]\n", stderr);
        return 2;
    }

    bench::printHeading();
    for (const Group& group : chosen)
        group.measure();
    return 0;
} catch (const std::exception& failure) {
    // A failed measurement ends the run, so the groups after it do not start.
    std::fprintf(stderr, "bench: %s\n", failure.what());
    return 1;
}
