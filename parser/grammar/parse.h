// Reads one file into the model. With the parse context set to the file and its document:
//     if (ga_open(path)) { ga_parse(); ga_close(); }
#pragma once

#include "parser/grammar/scanner.h"

// 0 when the end of the input was reached, even after errors: those clear the repository's status
// flags. 1 when the parse stopped early; what it had built stays in the model.
int ga_parse();

// Unless 0, the parser shows its steps on standard output.
extern int ga_debug;

// The parser's lookahead token; negative while it has none.
extern int ga_char;
