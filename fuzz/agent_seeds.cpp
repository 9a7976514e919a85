// Usage: agent_seeds DIRECTORY
#include "tests/e2e/plant_ids.h"
#include "tests/e2e/traffic/scenarios.h"
#include "tests/support/manager/cmis.h"

#include <filesystem>
#include <fstream>

using namespace test;

// Exits with 2 for wrong usage and 1 when a seed cannot be written.
int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    const std::filesystem::path directory = argv[1];
    create_directories(directory);
    const Value system = name({{kSystemId, graphic(kFixedHostName)}});
    for (const Scenario& scenario : scenariosOf(system, 1)) {
        std::ofstream seed(directory / scenario.name, std::ios::binary);
        // The APDUs follow each other without separators, as the agent's fuzz target takes them
        // apart by their BER lengths.
        for (const std::string& apdu : scenario.apdus)
            seed << apdu;
        // The explicit flush brings out a failed open or write, which the destructor would pass
        // over in silence.
        if (!seed.flush())
            return 1;
    }
    return 0;
}
