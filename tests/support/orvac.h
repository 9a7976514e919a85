// Runs the generator of the kit under test.
#pragma once

#include "tests/support/scratch.h"

namespace test {

// Runs `orvac arguments` (shell text) in the directory. From what it prints, the program's name at
// the start of each line and the directory's own path are removed:
//     "m.gdmo", line 3:Error: Top not found in inheritance tree.
// Throws when it crashes or a sanitizer speaks, since both also give status 1.
Outcome runOrvac(const Scratch& directory, const std::string& arguments);

// The same for another copy of the program, or for one with variables set before it.
Outcome runOrvacAs(const std::string& command, const Scratch& directory,
                   const std::string& arguments);

} // namespace test
