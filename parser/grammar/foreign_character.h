// Characters that no token may hold, only comments and strings: those outside ASCII, written in
// UTF-8, and the control characters. Each is named by its code point and column:
//     "m.gdmo", line 3:Error: Character U+2013 '–' at column 7 may stand only in a comment or a
//     string.
#pragma once

#include "asn1md/model/input_stream.h"

#include <string>
#include <string_view>

bool isForeignCharacter(char c);
bool isOutsideAscii(char c);

// Reads the rest of what `first` begins: a whole character, or the bytes of a sequence that is no
// UTF-8, up to the byte that cannot go on with it.
std::string readForeignCharacter(KdAsn1MdIStreamC& input, char first);

// "Character U+2013 '–'", "Character U+0007", "Malformed UTF-8 sequence 0xE2 0x80".
std::string describeForeignCharacter(std::string_view bytes);

// Reports the character that `first` began at the mark, and returns its bytes.
std::string reportForeignCharacter(KdAsn1MdIStreamC& input, char first,
                                   const KdAsn1MdIStreamMarkT& start);
