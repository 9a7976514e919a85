// The strings that come in the constructed form: their contents are segments, which may be
// constructed in turn.
#pragma once

#include "platform/ber/reader.h"

#include <string>

namespace ber {

inline constexpr unsigned kMaxUnusedBits = 7;

// How deep segments may nest: no string needs more, and a peer may send any depth.
inline constexpr int kMaxSegmentDepth = 16;

// The contents of a BIT STRING: the count of unused bits, then the bits. Without bits none is
// unused.
inline bool isBitString(Bytes contents) {
    return !contents.empty() && octetAt(contents, 0) <= (contents.size() > 1 ? kMaxUnusedBits : 0);
}

// Appends what the segments of a constructed string hold. Each is of `type`: an OCTET STRING for
// an octet or character string, a BIT STRING for a BIT STRING. For a BIT STRING `joined` starts
// with the count of unused bits, which only the last segment may set. False for anything else, or
// for segments nested deeper than kMaxSegmentDepth.
inline bool joinSegments(Bytes segments, Tag type, std::string& joined, int depth = 0) {
    while (!segments.empty()) {
        const auto segment = takeElement(segments);
        if (!segment || !segment->tag.sameType(type))
            return false;
        if (segment->tag.constructed) {
            if (depth == kMaxSegmentDepth ||
                !joinSegments(segment->contents, type, joined, depth + 1))
                return false;
        } else if (type != kBitString) {
            joined += segment->contents;
        } else if (joined[0] == 0 && isBitString(segment->contents)) {
            joined[0] = segment->contents[0];
            joined += segment->contents.substr(1);
        } else {
            return false;
        }
    }
    return true;
}

// The segments within the contents of a constructed string, at every depth, counted until there
// are more than `most`; what cannot be read ends the count.
inline std::size_t countSegments(Bytes segments, std::size_t most, int depth = 0) {
    std::size_t count = 0;
    while (!segments.empty() && count <= most) {
        const auto segment = takeElement(segments);
        if (!segment)
            break;
        ++count;
        if (segment->tag.constructed && depth < kMaxSegmentDepth && count <= most)
            count += countSegments(segment->contents, most - count, depth + 1);
    }
    return count;
}

// The contents that a string of a universal type makes, in either form; a string of bits starts
// with the count of its unused bits. False when a constructed one is malformed.
inline bool joinString(const Element& element, std::string& joined) {
    joined.clear();
    if (!element.tag.constructed) {
        joined = element.contents;
        return true;
    }
    const bool bits = element.tag.number == kBitString.number;
    joined.assign(bits ? 1 : 0, '\0');
    return joinSegments(element.contents, bits ? kBitString : kOctetString, joined);
}

} // namespace ber
