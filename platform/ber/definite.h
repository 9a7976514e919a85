// Rewriting indefinite lengths as definite ones.
#pragma once

#include "platform/ber/reader.h"
#include "platform/ber/writer.h"

#include <string>

namespace ber {

// Copies the next element to `output`, with definite lengths down to `depth` levels. Where the
// inside of an element of definite length is malformed or deeper, that inside is copied as it is.
inline bool appendDefinite(Bytes& input, std::string& output, int depth) {
    const auto header = takeHeader(input);
    if (!header || depth < 0)
        return false;
    const std::size_t start = output.size();
    if (header->length == kIndefinite) {
        while (!input.starts_with(kEndOfContents)) {
            if (!appendDefinite(input, output, depth - 1))
                return false;
        }
        input.remove_prefix(kEndOfContents.size());
    } else {
        const Bytes contents = input.substr(0, header->length);
        input.remove_prefix(header->length);
        bool converted = header->tag.constructed;
        for (Bytes rest = contents; converted && !rest.empty();)
            converted = appendDefinite(rest, output, depth - 1);
        if (!converted)
            output.replace(start, std::string::npos, contents);
    }
    char buffer[kMaxTagSize + kMaxLengthSize];
    char* const end = std::end(buffer);
    const char* const front = putTag(putLength(end, output.size() - start), header->tag);
    output.insert(start, front, static_cast<std::size_t>(end - front));
    return true;
}

// The one element that the octets hold, with definite lengths: either these very octets, or a copy
// in `storage`.
inline std::optional<Bytes> toDefinite(Bytes octets, std::string& storage, int depth) {
    if (octets.find(kEndOfContents) == Bytes::npos)
        return octets;
    storage.clear();
    if (!appendDefinite(octets, storage, depth) || !octets.empty())
        return {};
    return storage;
}

} // namespace ber
