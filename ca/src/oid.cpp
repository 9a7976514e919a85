// Object identifiers between dotted text and BER contents.
#include "ca/src/value.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t kMostOctetsPerCharacter = 2;
// The first octet is the widest: 127 reads "2.47", five characters with the dot after it. A later
// octet gives at most four, as in "127.".
constexpr std::size_t kMostCharactersPerOctet = 5;

struct Free {
    void operator()(char* memory) const { std::free(memory); }
};
using Buffer = std::unique_ptr<char, Free>;

Buffer allocate(std::size_t size) {
    // One octet more than asked: text ends in a zero, and an empty input still gets memory.
    Buffer buffer(static_cast<char*>(std::calloc(size + 1, 1)));
    if (!buffer)
        std::printf("Memory allocation error\n");
    return buffer;
}

} // namespace

// The descriptor is reset before the encoding, so a failed one leaves it with an empty string.
// After success it holds memory from calloc, which the caller must free.
OM_return_code ca_encodeOID(const char* text, OM_descriptor* descriptor) {
    if (!text || !descriptor)
        return OM_FUNCTION_DECLINED;
    *descriptor = {MP_GLOBAL_FORM, OM_S_OBJECT_IDENTIFIER_STRING, {}};
    const std::size_t size = kMostOctetsPerCharacter * std::strlen(text);
    Buffer contents = allocate(size);
    const OM_uint length = contents ? OMPencodeOID(contents.get(), size, text) : 0;
    if (length == 0)
        return OM_FUNCTION_DECLINED;
    descriptor->value.string = {length, contents.release()};
    return OM_SUCCESS;
}

OM_return_code ca_decodeOID(const OM_descriptor* descriptor, char** text) {
    if (!descriptor || !text)
        return OM_FUNCTION_DECLINED;
    *text = nullptr;
    const OM_syntax syntax = xom::syntaxOf(*descriptor);
    if (!xom::isString(syntax) || syntax % 2 != 0)
        return OM_FUNCTION_DECLINED;
    const OM_string& contents = descriptor->value.string;
    // Three octets give room for 16 characters: 15 of text and the final zero.
    const std::size_t size = kMostCharactersPerOctet * contents.length + 1;
    Buffer dotted = allocate(size);
    if (!dotted || OMPdecodeOID(contents.elements, contents.length, dotted.get(), size) == 0)
        return OM_FUNCTION_DECLINED;
    *text = dotted.release();
    return OM_SUCCESS;
}
