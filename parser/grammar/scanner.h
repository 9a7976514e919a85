// Turns GDMO text, with ASN.1 modules between its templates, into the grammar's tokens.
// There is one scanner; its state goes with the model's arena.
#pragma once

#include "asn1md/model/input_stream.h"

#include <string>

// The last token that was scanned.
struct ga_Token {
    // What the pattern matched; of a string or a block, only the opening character. Empty at the
    // end of the input.
    std::string text;

    // The contents of a character string, the digits of a bit or hex string, the whole of a
    // delimited string or a value-notation block.
    std::string contents;

    int line = 0; // Where it ended; for a delimited string, where it began.
    KdAsn1MdIStreamMarkT start{};

    // A character that no token may hold, which the scanner has reported already.
    bool foreign = false;

    // Read in an ASN.1 module, and the text of the token before it there.
    bool inAsn1 = false;
    std::string before;
};

// Starts a regular file in the GDMO context. False, with errno set, when it cannot be read.
[[nodiscard]] bool ga_open(const std::string& path);

// Hands the comments, pragmas and directives that are still pending to the current document.
// It is an error when the input ended because it could not be read.
void ga_close();

// The code of the next token (parser/grammar.tab.h), or 0 at the end of the input. A token of more
// than 250 characters ends the program.
int ga_lex();

const ga_Token& ga_token();
KdAsn1MdIStreamC& ga_is();

void ga_LexBeginGdmoContext();
void ga_LexBeginAsn1Context();

// For one token: the rest of the block whose "{" has just been read.
void ga_LexBeginValueNotationContext();
