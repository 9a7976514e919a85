// Reading BER. Nothing here allocates, recurses or looks beyond the octets that it is given.
// A `take` function removes what it has read from the front of its input; when it fails, it
// returns nothing and leaves the input as it was.
#pragma once

#include "platform/ber/tag.h"

#include <cstddef>
#include <limits>
#include <optional>

namespace ber {

inline constexpr std::size_t kIndefinite = std::numeric_limits<std::size_t>::max();
inline constexpr std::size_t kMaxLength = std::numeric_limits<std::int32_t>::max();

constexpr std::uint8_t octetAt(Bytes octets, std::size_t position) {
    return static_cast<std::uint8_t>(octets[position]);
}

inline std::optional<Tag> takeTag(Bytes& input) {
    if (input.empty())
        return {};
    const std::uint8_t first = octetAt(input, 0);
    Tag tag{static_cast<TagClass>(first & kClassBits), (first & kConstructedBit) != 0,
            static_cast<std::uint32_t>(first & kLongTagNumber)};
    std::size_t used = 1;
    if (tag.number == kLongTagNumber) {
        tag.number = 0;
        do {
            if (used == input.size() || tag.number > (UINT32_MAX >> 7))
                return {};
            tag.number = tag.number << 7 | (octetAt(input, used) & kSevenBits);
        } while ((octetAt(input, used++) & kMoreBit) != 0);
    }
    input.remove_prefix(used);
    return tag;
}

// At most kMaxLength, or else kIndefinite. Whether that many octets follow is not checked.
inline std::optional<std::size_t> takeLength(Bytes& input) {
    if (input.empty())
        return {};
    std::size_t length = octetAt(input, 0);
    std::size_t count = 0;
    if (length == kMoreBit) {
        length = kIndefinite;
    } else if (length > kMoreBit) {
        count = length & kSevenBits;
        if (count >= input.size())
            return {};
        length = 0;
        for (std::size_t i = 1; i <= count; ++i) {
            length = length << 8 | octetAt(input, i);
            if (length > kMaxLength)
                return {};
        }
    }
    input.remove_prefix(1 + count);
    return length;
}

struct Header {
    Tag tag;
    std::size_t length; // kIndefinite only in a constructed element.
};

// Most headers: a tag below 31 and a length below 128, one octet each, with the contents all
// there. Nothing is taken from any other.
inline std::optional<Header> takeShortHeader(Bytes& input) {
    if (input.size() < 2)
        return {};
    const std::uint8_t first = octetAt(input, 0);
    const std::uint8_t length = octetAt(input, 1);
    if ((first & kLongTagNumber) == kLongTagNumber || length >= kMoreBit ||
        length > input.size() - 2)
        return {};
    input.remove_prefix(2);
    return Header{{static_cast<TagClass>(first & kClassBits), (first & kConstructedBit) != 0,
                   static_cast<std::uint32_t>(first & kLongTagNumber)},
                  length};
}

// Also checks that contents of a definite length are all there.
inline std::optional<Header> takeHeader(Bytes& input) {
    if (const auto header = takeShortHeader(input))
        return header;
    Bytes rest = input;
    const auto tag = takeTag(rest);
    const auto length = tag ? takeLength(rest) : std::nullopt;
    if (!length || (*length == kIndefinite ? !tag->constructed : *length > rest.size()))
        return {};
    input = rest;
    return Header{*tag, *length};
}

struct Element {
    Tag tag;
    Bytes contents; // Without the end-of-contents octets of an indefinite length.
    Bytes whole;
};

inline constexpr Bytes kEndOfContents{"\0\0", 2};

// The size of the contents that start here and run up to their end-of-contents octets.
inline std::optional<std::size_t> indefiniteSize(Bytes input) {
    Bytes rest = input;
    for (std::size_t open = 1; open > 0;) {
        if (rest.starts_with(kEndOfContents)) {
            rest.remove_prefix(kEndOfContents.size());
            --open;
        } else if (const auto header = takeHeader(rest); !header) {
            return {};
        } else if (header->length == kIndefinite) {
            ++open;
        } else {
            rest.remove_prefix(header->length);
        }
    }
    return input.size() - rest.size() - kEndOfContents.size();
}

inline std::optional<Element> takeElement(Bytes& input) {
    Bytes rest = input;
    const auto header = takeHeader(rest);
    if (!header || header->tag.sameType(universal(0)))
        return {};
    std::size_t size = header->length;
    std::size_t trailer = 0;
    if (size == kIndefinite) {
        const auto found = indefiniteSize(rest);
        if (!found)
            return {};
        size = *found;
        trailer = kEndOfContents.size();
    }
    const std::size_t total = input.size() - rest.size() + size + trailer;
    const Element element{header->tag, {rest.data(), size}, {input.data(), total}};
    input.remove_prefix(total);
    return element;
}

// The contents of the next element, if it has this tag.
inline std::optional<Bytes> take(Bytes& input, Tag tag) {
    Bytes rest = input;
    const auto element = takeElement(rest);
    if (!element || element->tag != tag)
        return {};
    input = rest;
    return element->contents;
}

// The contents of the next element, if it has this tag, of a number below kLongTagNumber, and a
// definite length of at most two octets: the form of nearly everything that peers send. Nothing
// otherwise, with the input left as it was for take() to judge.
inline std::optional<Bytes> takeShort(Bytes& input, Tag tag) {
    const auto identifier =
        static_cast<std::uint8_t>(static_cast<std::uint8_t>(tag.tagClass) |
                                  (tag.constructed ? kConstructedBit : 0) | tag.number);
    if (input.size() < 2 || octetAt(input, 0) != identifier)
        return {};
    std::size_t start = 2;
    std::size_t length = octetAt(input, 1);
    if (length >= kMoreBit) {
        const std::size_t count = length & kSevenBits;
        if (count == 0 || count > 2 || input.size() < 2 + count)
            return {};
        length = count == 1 ? octetAt(input, 2)
                            : std::size_t{octetAt(input, 2)} << 8 | octetAt(input, 3);
        start += count;
    }
    if (length > input.size() - start)
        return {};
    const Bytes contents = input.substr(start, length);
    input.remove_prefix(start + length);
    return contents;
}

// The element that the octets hold, with nothing after it.
inline std::optional<Element> onlyElement(Bytes octets) {
    // Most elements have a short header: their contents then run to the end or not.
    if (Bytes rest = octets; const auto header = takeShortHeader(rest)) {
        if (header->length != rest.size() || header->tag.sameType(universal(0)))
            return {};
        return Element{header->tag, rest, octets};
    }
    const auto element = takeElement(octets);
    return octets.empty() ? element : std::nullopt;
}

// The contents of the first element with this tag in a series of elements.
inline std::optional<Bytes> find(Bytes elements, Tag tag) {
    while (const auto element = takeElement(elements)) {
        if (element->tag == tag)
            return element->contents;
    }
    return {};
}

// The contents of an INTEGER or ENUMERATED; nothing when they are empty or the value needs more
// than 32 bits.
inline std::optional<std::int32_t> toInteger(Bytes contents) {
    if (contents.empty())
        return {};
    std::int64_t value = static_cast<std::int8_t>(contents[0]);
    for (std::size_t i = 1; i < contents.size(); ++i) {
        value = value * 256 + octetAt(contents, i);
        if (value < INT32_MIN || value > INT32_MAX)
            return {};
    }
    return static_cast<std::int32_t>(value);
}

inline std::optional<std::int32_t> takeInteger(Bytes& input, Tag tag = kInteger) {
    Bytes rest = input;
    const auto contents = take(rest, tag);
    const auto value = contents ? toInteger(*contents) : std::nullopt;
    if (value)
        input = rest;
    return value;
}

} // namespace ber
