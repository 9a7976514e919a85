// A generated file for make.
#pragma once

#include "backend/gen_file.h"

class MakeFile : public GenFile {
public:
    using GenFile::GenFile;

    void AddVarDef(std::string_view name, std::string_view value) {
        Write("${name} = ${value}\n", "name"_arg = name, "value"_arg = value);
    }

    // A variable with one file name on each line.
    void StartVarDef(std::string_view name) { Write("${name} = ", "name"_arg = name); }
    void AddVarValue(std::string_view name, std::string_view extension) {
        Write(" \\\n\t${name}${extension}", "name"_arg = name, "extension"_arg = extension);
    }
    void TerminateVarDef() { Write("\n"); }
};
