// Keeps what comes from the input inside its place in the generated C.
#pragma once

#include <string>
#include <string_view>

// The text with '_' for every character that a C identifier cannot have.
std::string identifierText(std::string_view text);

// The text on one line, and without anything that opens or closes a comment.
std::string commentText(std::string_view text);
