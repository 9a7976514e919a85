// A generated source file of the agent.
#pragma once

#include "backend/gen_file.h"

class CFile : public GenFile {
public:
    using GenFile::GenFile;

    // An array that ends with a terminating element.
    void StartArray(std::string_view type, std::string_view name) {
        Write("${type} ${name}[] = {\n", "type"_arg = type, "name"_arg = name);
    }
    void AddElement(std::string_view element) { Write("\t${element},\n", "element"_arg = element); }
    void TerminateArray(std::string_view terminator = "NULL") {
        Write("\t${terminator}\n} ;\n\n", "terminator"_arg = terminator);
    }

    // Opens a comment with a rule across the page.
    void AddCommentLine(char character) {
        Write("/*${rule}\n", "rule"_arg = std::string(76, character));
    }

    void AddForwardCaBinding(std::string_view name) {
        Write("ca_binding_t * ${name}__binding ; \n", "name"_arg = name);
    }
};
