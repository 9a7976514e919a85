// Loads and checks the model of one run: the master file, the files of the command line, and the
// documents and modules that they need, as the INDEX files list them.
#pragma once

#include "parser/search_path.h"

class RvGdmoParserC {
public:
    RvGdmoParserC() = delete;

    // After KdCbGdmoParserC::Initialise. Stops at the first step that fails, and gives false; a
    // file that cannot be opened or has a syntax error is such a failure.
    [[nodiscard]] static bool Drive();

    // The search path. Like the flag below, it goes with the model's arena.
    static RvGdmoAsnIndexC& gdmoAsnIndex();

    // Whether Drive leaves the kit's standard documents out of the search path.
    static void SetNoDefaultPath(bool on);
    static void AddDefaultPathToIndex();

    // Prints the version line.
    static void GetVersion();

    // From now on a crash prints three lines and ends the program with status 1.
    static void AvoidCore();
};
