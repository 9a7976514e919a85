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

// Empty when the text is malformed.
Numbers arcsOf(std::string_view text) {
    const auto next = [&text] {
        text.remove_prefix(std::min(text.size(), text.find_first_not_of(' ')));
        return text.empty() ? '\0' : text.front();
    };
    if (next() != '{')
        return {};
    text.remove_prefix(1);
    Numbers arcs;
    while (next() != '}') {
        const auto [end, error] = std::from_chars(text.begin(), text.end(), arcs.emplace_back());
        if (error != std::errc())
            return {};
        text.remove_prefix(end - text.begin());
    }
    return arcs;
}

// Empty when the contents are malformed.
Numbers subidentifiersOf(Octets contents) {
    Numbers numbers;
    uint64_t value = 0;
    for (const uint8_t octet : contents) {
        value = value << 7 | (octet & kSevenBits);
        if (value > UINT32_MAX)
            return {};
        if (!(octet & kMoreOctets)) {
            numbers.push_back(value);
            value = 0;
        }
    }
    return contents.empty() || (contents.back() & kMoreOctets) ? Numbers() : numbers;
}

} // namespace

int asn_encode_oid(const char* text, Asn_buf_cb** buffer) try {
    *buffer = nullptr;
    Numbers arcs = arcsOf(text ? text : "");
    if (arcs.size() < 2 || arcs[0] > kLastRoot)
        return 1;
    if (arcs[1] > (arcs[0] < kLastRoot ? kArcsPerRoot - 1 : UINT32_MAX - kLastRoot * kArcsPerRoot))
        return 1;
    arcs[1] += arcs[0] * kArcsPerRoot;

    std::vector<uint8_t> contents;
    for (const uint32_t number : std::span(arcs).subspan(1)) {
        OctetGroup group;
        group.prependBase128(number);
        contents.insert(contents.end(), group.octets().begin(), group.octets().end());
    }
    return provider::prepend(*buffer, contents) ? 0 : 1;
} catch (const std::bad_alloc&) {
    return 1;
}

int asn_decode_oid(Asn_buf_cb** buffer, char** cursor) try {
    const auto contents = buffer ? provider::read(*buffer) : std::nullopt;
    if (!contents)
        return 1;
    provider::release(*buffer);
    Numbers numbers = subidentifiersOf(*contents);
    if (numbers.empty())
        return 1;

    const uint32_t root = std::min(numbers[0] / kArcsPerRoot, kLastRoot);
    numbers[0] -= root * kArcsPerRoot;
    numbers.insert(numbers.begin(), root);
    std::string text = "{ ";
    for (const uint32_t arc : numbers)
        text += std::to_string(arc) + ' ';
    text += '}';
    *cursor = std::copy(text.begin(), text.end(), *cursor);
    **cursor = '\0';
    return 0;
} catch (const std::bad_alloc&) {
    return 1;
}
