// Generated C functions compile without warnings about the names that their bodies leave unused.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// `text` holds a C function from `function` on: a comment, its head, "{" at the end of a line, the
// declarations of its locals, the statements and "}" at the start of a line; what follows the
// function is left alone. A local that the body never names loses its declaration. A parameter
// that the body never names, and a local that it only assigns, is marked "(void) name;" after the
// declarations, where a developer's code may yet use it.
void markUnusedNames(std::string& text, std::size_t function);

// The same for the parameters alone, without reading the body: `isNamed` tells which of them it
// names.
void markUnusedParameters(std::string& text, std::size_t function,
                          const std::function<bool(std::string_view)>& isNamed);
