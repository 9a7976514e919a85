// Values of the generated C types, by the type's name.
#pragma once

#include "tests/backend/asn1/syntaxes/syntax_table.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace test {

inline std::span<const Syntax> allSyntaxes() {
    return {kSyntaxes, kSyntaxCount};
}

// Throws when there is none.
const Syntax& syntaxNamed(std::string_view name);

// A descriptor that borrows the octets.
OM_descriptor stringDescriptor(std::string_view octets, OM_syntax syntax = OM_S_ENCODING_STRING);

// What an encoder has given.
struct Encoded : OM_descriptor {
    Encoded(const Syntax& syntax, void* value) : OM_descriptor{} {
        result = syntax.encode(value, this);
    }
    Encoded(const Encoded&) = delete;
    ~Encoded() { ca_ber_free_Any(this); }

    // Also of a native value.
    std::string ber() const;

    OM_return_code result;
};

// What a decoder has made of a descriptor, in memory that held rubbish.
class Decoded {
public:
    Decoded(const Syntax& syntax, OM_descriptor encoding);
    Decoded(const Decoded&) = delete;
    ~Decoded();

    OM_return_code result() const { return result_; }
    void* value() { return memory_.data(); }

    // What is wrong with the outcome, or null. A failure must be OM_ENCODING_INVALID and leave the
    // value zeroed; a success must print, and encode to something that decodes to an equal value.
    const char* fault();

private:
    const Syntax& syntax_;
    std::vector<char> memory_;
    OM_return_code result_;
};

std::string printed(const Syntax& syntax, void* value);

} // namespace test
