/*
 * Runs the generator through Scratch::run, throws when its error text shows a crash, and otherwise
 * strips what depends on the place of the run, so that tests can compare messages literally.
 */
#include "tests/support/orvac.h"

#include "tests/support/kit.h"

#include <filesystem>
#include <stdexcept>

namespace test {

namespace {

void eraseAll(std::string& text, const std::string& unwanted) {
    for (auto at = text.find(unwanted); at != std::string::npos; at = text.find(unwanted, at))
        text.erase(at, unwanted.size());
}

} // namespace

Outcome runOrvac(const Scratch& directory, const std::string& arguments) {
    return runOrvacAs(shellWord(kitPath("quaro/bin/orvac")), directory, arguments);
}

Outcome runOrvacAs(const std::string& command, const Scratch& directory,
                   const std::string& arguments) {
    Outcome outcome = directory.run(command + ' ' + arguments);
    for (const char* symptom : {"Unexpected signal", "Sanitizer", "runtime error:"})
        if (outcome.err.find(symptom) != std::string::npos)
            throw std::runtime_error("orvac " + arguments + " crashed:\n" + outcome.err);

    for (std::string* text : {&outcome.out, &outcome.err}) {
        // In /tmp/kit-a, "/tmp/kit-a/m.gdmo" becomes "m.gdmo". Both texts are erased wherever they
        // stand, not just at the start of a line.
        eraseAll(*text, std::filesystem::canonical(directory.path()).string() + '/');
        eraseAll(*text, "orvac: ");
    }
    return outcome;
}

} // namespace test
