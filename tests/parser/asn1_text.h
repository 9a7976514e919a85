// ASN.1 text through the whole front end, and what comes of it.
#pragma once

#include "tests/support/loaded_model.h"

#include <gmock/gmock.h>

namespace test {

// A text that has no module of its own becomes the body of the module M.
inline std::string asModules(const std::string& text) {
    return text.find("DEFINITIONS") != text.npos ? text
                                                 : "M DEFINITIONS ::= BEGIN " + text + " END\n";
}

inline std::string onOneLine(const std::string& text) {
    std::istringstream words(text);
    std::string line;
    for (std::string word; words >> word;)
        line += (line.empty() ? "" : " ") + word;
    return line;
}

// The texts of the messages of one class, "Error" or "Warning".
inline std::vector<std::string> messagesIn(const std::string& printed, const std::string& kind) {
    std::istringstream lines(printed);
    std::vector<std::string> texts;
    for (std::string line; std::getline(lines, line);)
        if (const std::size_t at = line.find(kind + ": "); at != line.npos)
            texts.push_back(line.substr(at + kind.size() + 2));
    return texts;
}

} // namespace test
