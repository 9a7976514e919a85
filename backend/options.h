// The options that steer generation. Those of the front end are read by Compiler.
#pragma once

#include <string>

class Options {
public:
    // Passes over whatever it does not know. Ends the run when the output directory is missing.
    static void Parse(int argc, char** argv);

    static std::string OutputDir() { return OutDir.empty() ? "." : OutDir; }

    static inline std::string OutDir;            // -o
    static inline std::string ClassFileName;     // -e: a file, "all", or empty
    static inline bool BackupRequired = true;    // Cleared by -b.
    static inline bool GenerateAsn1Only = false; // -A
    static inline bool CheckSyntaxOnly = false;  // -n
};

// One walk over the command line's options, which end at the first other argument.
class OptionReader {
public:
    OptionReader(int argc, char** argv);

    // Steps to the next option; false when there is none.
    bool next();

    // '?' for an unknown option, and for one whose argument is missing.
    int letter() const { return letter_; }
    const char* argument() const;

    // After the last option: the index of the first file.
    int position() const;

private:
    int argc_;
    char** argv_;
    int letter_ = 0;
};
