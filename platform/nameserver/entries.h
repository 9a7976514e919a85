// The name server's file, turned into addresses by title.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace nelvo {

struct Address {
    std::string nsap;
    std::string psel;
    std::string ssel;
    std::string tsel;
};

// By the contents octets of the title's object identifier.
using Entries = std::map<std::string, Address, std::less<>>;

struct BadLine {
    unsigned line;
    std::string reason;
};

// Throws BadLine.
Entries readEntries(std::string_view text);

} // namespace nelvo
