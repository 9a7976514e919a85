// How the buffer layer ends the process.
#include "usr_caAsnBuf.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

// The index is the code given to asn_osi_exit, so entries must keep their positions.
constexpr const char* xmes[] = {
    "",
    "No CB available",
    "No memory for buffer CB alloc",
    "",
    "",
    "No memory for buffer DE alloc",
    "No memory for initial CB alloc",
    "",
    "",
    "",
    "Magic number mismatch",
    "Memory mngmt error",
    "",
};

} // namespace

// A code outside 0 to 12 takes the last entry, so both -1 and 13 read xmes[12].
void asn_osi_exit(int code) {
    constexpr int kLast = std::ssize(xmes) - 1;
    const char* text = xmes[code < 0 || code > kLast ? kLast : code];
    std::printf("Fatal error %d, %s\n\n", code, text);
    asn_dump(code, text);
}

void asn_dump(int, const char*) {
    // abort need not write out stdio buffers, so the message could be lost without this.
    std::fflush(stdout);
    std::abort();
}

void asn_trace(const char* text) {
    std::printf("%s\n", text);
}
