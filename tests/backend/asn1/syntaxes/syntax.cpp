/*
 * Runs generated codecs through the untyped table: a syntax is found by name, a descriptor is
 * decoded into raw memory, and the result can be printed, encoded and compared. The fault check
 * chains these steps into a round trip and returns at the first one that goes wrong.
 */
#include "tests/backend/asn1/syntaxes/syntax.h"

#include <cmip/xmp_cmis.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace test {

const Syntax& syntaxNamed(std::string_view name) {
    for (const Syntax& syntax : allSyntaxes())
        if (syntax.name == name)
            return syntax;
    throw std::runtime_error("no syntax " + std::string(name));
}

OM_descriptor stringDescriptor(std::string_view octets, OM_syntax syntax) {
    return {0,
            syntax,
            {{static_cast<OM_string_length>(octets.size()), const_cast<char*>(octets.data())}}};
}

std::string Encoded::ber() const {
    ca_buff_t buffer;
    ca_buff_init(&buffer);
    int unused;
    // The octets are copied out before the buffer that holds them is released.
    ca_ber_enc_Any_content(this, &buffer, &unused, &buffer, &unused, &unused);
    std::string octets(buffer.front, buffer.end);
    ca_buff_release(&buffer);
    return octets;
}

Decoded::Decoded(const Syntax& syntax, OM_descriptor encoding)
    : syntax_(syntax), memory_(syntax.size) {
    // The filler is not zero, so a member that the decoder leaves unset does not pass for a
    // cleared one. Types of size 0 have no memory to fill.
    if (!memory_.empty())
        std::memset(value(), 0x5a, memory_.size());
    result_ = syntax.decode(&encoding, value());
}

// A failed value is not freed, so that anything left in it is a leak.
Decoded::~Decoded() {
    if (result_ == OM_SUCCESS)
        syntax_.release(value());
}

const char* Decoded::fault() {
    if (result_ == OM_ENCODING_INVALID) {
        // If the first octet is zero and each octet equals the next, all are zero.
        const bool isZeroed =
            memory_.empty() ||
            (memory_[0] == 0 && !std::memcmp(value(), memory_.data() + 1, memory_.size() - 1));
        return isZeroed ? nullptr : "a refused value is not zeroed";
    }
    if (result_ != OM_SUCCESS)
        return "the failure is not OM_ENCODING_INVALID";
    // The text is dropped; printing only has to get through the value.
    printed(syntax_, value());
    const Encoded encoded(syntax_, value());
    if (encoded.result != OM_SUCCESS)
        return "a decoded value does not encode";
    Decoded again(syntax_, encoded);
    if (again.result() != OM_SUCCESS || !syntax_.compare(value(), again.value(), MP_EQUALITY))
        return "the value's encoding does not decode to an equal value";
    return nullptr;
}

std::string printed(const Syntax& syntax, void* value) {
    char* text = nullptr;
    std::size_t size = 0;
    // The text and size are dependable only once the stream is flushed or closed, hence the fclose
    // before they are read.
    FILE* stream = open_memstream(&text, &size);
    syntax.print(stream, value);
    std::fclose(stream);
    std::string result(text, size);
    std::free(text);
    return result;
}

} // namespace test
