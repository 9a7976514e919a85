// Object identifiers between value notation, "{ 2 9 3 }", and contents octets.
#include "dmi/libasn1/src/octets.h"
#include "usr_caAsnCodec.h"

#include <algorithm>
#include <charconv>
#include <new>
#include <string>
#include <string_view>

using namespace semtra;

namespace {

constexpr uint32_t kLastRoot = 2;
constexpr uint32_t kArcsPerRoot = 40;

using Numbers = std::vector<uint32_t>;

// Passes spaces, and shows what comes next.
char BaSkipJam(std::string_view& text) {
    // When only spaces are left the search gives npos, which min turns into the whole length, so
    // the text becomes empty and '\0' is returned.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(' ')));
    return text.empty() ? '\0' : text.front();
}

bool BaGetNumber(std::string_view& text, uint32_t& arc) {
    // Fails when no digit comes first or the number exceeds 32 bits. It does not pass spaces
    // itself, so BaSkipJam must run before it.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), arc);
    text.remove_prefix(end - text.begin());
    return error == std::errc();
}

// Checks the text, and gives its arcs; none when it is malformed.
Numbers CompLen(std::string_view text) {
    if (BaSkipJam(text) != '{')
        return {};
    text.remove_prefix(1);
    Numbers arcs;
    // Text that ends without a brace shows '\0' here, and the number parse then fails, which ends
    // the loop.
    while (BaSkipJam(text) != '}') {
        if (!BaGetNumber(text, arcs.emplace_back()))
            return {};
    }
    return arcs;
}

void TranNum(uint32_t subidentifier, std::vector<uint8_t>& contents) {
    // 300 is 2 * 128 + 44 and becomes the octets 82 2C in hexadecimal.
    OctetGroup group;
    group.prependBase128(subidentifier);
    contents.insert(contents.end(), group.octets().begin(), group.octets().end());
}

// Takes one subidentifier from the front; nothing when it is cut short or too large.
std::optional<uint32_t> GetObjNumber(Octets& contents) {
    for (uint64_t value = 0; !contents.empty();) {
        const uint8_t octet = contents.front();
        contents = contents.subspan(1);
        value = value << 7 | (octet & kSevenBits);
        // Checked after each octet, so the 64-bit value is below 2^32 before each shift and cannot
        // overflow.
        if (value > UINT32_MAX)
            break;
        if (!(octet & kMoreOctets))
            return value;
    }
    return std::nullopt;
}

void PutNum(uint32_t arc, std::string& text) {
    text += std::to_string(arc) + ' ';
}

} // namespace

int asn_encode_oid(const char* text, Asn_buf_cb** buffer) try {
    *buffer = nullptr;
    Numbers arcs = CompLen(text ? text : "");
    if (arcs.size() < 2 || arcs[0] > kLastRoot)
        return 1;
    // Below roots 0 and 1 the second arc ends at 39; below root 2 it is limited so that adding 80
    // still fits in 32 bits.
    if (arcs[1] > (arcs[0] < kLastRoot ? kArcsPerRoot - 1 : UINT32_MAX - kLastRoot * kArcsPerRoot))
        return 1;
    // The first two arcs share one subidentifier: { 2 9 3 } gives 9 + 80 = 89, then 3. The loop
    // below therefore skips arcs[0].
    arcs[1] += arcs[0] * kArcsPerRoot;

    std::vector<uint8_t> contents;
    for (const uint32_t number : std::span(arcs).subspan(1))
        TranNum(number, contents);
    return provider::prepend(*buffer, contents) ? 0 : 1;
} catch (const std::bad_alloc&) {
    return 1;
}

// The buffer is released once it has been read, even if its contents prove malformed. The text is
// built apart, so a failure leaves the cursor alone; success moves it to the terminating zero,
// where a next text can follow.
int asn_decode_oid(Asn_buf_cb** buffer, char** cursor) try {
    const auto contents = buffer ? provider::read(*buffer) : std::nullopt;
    if (!contents)
        return 1;
    provider::release(*buffer);
    Octets rest = *contents;
    const auto first = GetObjNumber(rest);
    if (!first)
        return 1;

    // Root 2 has no upper limit of 40 arcs, hence the min: 129 / 40 is 3, but it means root 2 and
    // arc 49.
    const uint32_t root = std::min(*first / kArcsPerRoot, kLastRoot);
    std::string text = "{ ";
    PutNum(root, text);
    PutNum(*first - root * kArcsPerRoot, text);
    while (!rest.empty()) {
        const auto arc = GetObjNumber(rest);
        if (!arc)
            return 1;
        PutNum(*arc, text);
    }
    text += '}';
    *cursor = std::copy(text.begin(), text.end(), *cursor);
    **cursor = '\0';
    return 0;
} catch (const std::bad_alloc&) {
    return 1;
}
