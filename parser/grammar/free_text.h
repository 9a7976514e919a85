// Readers of the text that has no length limit: strings, comments, pragmas, directives and
// value-notation blocks. Each is called when the opening mark has been read.
#pragma once

#include "asn1md/model/input_stream.h"

#include <string>
#include <string_view>

// Reads the literal if the input goes on with it, and otherwise nothing.
bool acceptText(KdAsn1MdIStreamC& input, std::string_view literal);

// Pushes back text that has just been read.
void unreadText(KdAsn1MdIStreamC& input, std::string_view text);

// Appends the characters that pass the test, which must refuse 0.
inline void readWhile(KdAsn1MdIStreamC& input, std::string& text, auto test) {
    char c = input.get();
    for (; test(c); c = input.get())
        text += c;
    input.unget(c);
}

// After '"'. A doubled quote stands for one. False when the input ends first.
bool readCharacterString(KdAsn1MdIStreamC& input, std::string& contents);

// As written, with its delimiters. When `first` is no delimiter, the text runs up to one of the
// `stops`.
std::string readDelimitedString(KdAsn1MdIStreamC& input, char first, std::string_view stops);

// After "{": the block with its braces and without its comments. The closing brace stays in the
// input, too.
std::string readValueNotation(KdAsn1MdIStreamC& input);

// After "--", "#pragma" and "--<". What they read is added to the pending entries.
void readComment(KdAsn1MdIStreamC& input);
void readPragma(KdAsn1MdIStreamC& input);
void readDirective(KdAsn1MdIStreamC& input);
