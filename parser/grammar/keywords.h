// The reserved words of the two languages.
#pragma once

#include <string_view>

// The keyword's token; for any other word, TYPEREFERENCE_TOK.
int asn1Keyword(std::string_view word);
int gdmoKeyword(std::string_view word);
