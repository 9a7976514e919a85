// What the tests of the generated ASN.1 code share.
#pragma once

#include "tests/backend/asn1/syntaxes/syntax.h"
#include "tests/support/hex.h"
#include "tests/support/kit.h"
#include "tests/support/scratch.h"

#include <gtest/gtest.h>

#include <cctype>

namespace test {

// With one blank for each run of white space.
inline std::string oneLine(std::string_view text) {
    std::string line;
    for (const unsigned char c : text)
        if (!std::isspace(c) || !line.ends_with(' '))
            line += std::isspace(c) ? ' ' : static_cast<char>(c);
    return line;
}

struct Value : Decoded {
    Value(std::string_view type, std::string_view hex)
        : Decoded(syntaxNamed(type), stringDescriptor(fromHex(hex))), syntax(syntaxNamed(type)) {}

    std::string text() { return oneLine(printed(syntax, value())); }
    std::string hex() { return toHex(Encoded(syntax, value()).ber()); }

    const Syntax& syntax;
};

inline std::string compilerOptions() {
    return " -std=c99 -Wall -Wextra -Werror -I" + shellWord(kitPath("include")) + ' ';
}

} // namespace test
