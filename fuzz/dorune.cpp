// Offers the input to each of libdorune's decoders. What one accepts must print, encode and then
// decode to an equal value.
#include "usr_caBer.h"

#include <cmip/xmp_cmis.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Reads the tag first, then has decode read the contents from the octets that remain, size -
// tagSize. The && matters: number, tagClass and form have values only once the tag was decoded.
template <auto decode>
bool decodeWhole(const OM_descriptor& encoding, bool ownTag, auto& value) {
    ca_buff_t buffer;
    const int size = ca_buff_fom(&buffer, &encoding);
    int number, form, tagClass, tagSize, read;
    const bool decoded =
        ca_ber_decTag(&buffer, &number, &form, &tagClass, &tagSize) == OM_SUCCESS &&
        decode(&buffer, size - tagSize, ownTag, number, tagClass, form, &value, &read) ==
            OM_SUCCESS;
    ca_buff_release(&buffer);
    return decoded;
}

// Rejecting the input is a normal outcome and returns early. Once a value was accepted, a failure
// to encode it, to decode that encoding or to compare equal aborts, which the fuzzer records as a
// finding.
template <typename Value, auto decode, auto encode, auto print, auto compare, auto release>
void offer(const OM_descriptor& input) {
    Value value{};
    if (!decodeWhole<decode>(input, false, value))
        return;
    // Opened once for each instantiation and kept, since this runs for every input. Printing is
    // done only to exercise the print function.
    static FILE* const sink = std::fopen("/dev/null", "w");
    print(sink, &value);

    ca_buff_t buffer;
    ca_buff_init(&buffer);
    int size, form;
    OM_descriptor encoding{};
    Value again{};
    if (encode(&value, &buffer, &size, &buffer, &size, &form) != OM_SUCCESS)
        std::abort();
    ca_buff_tom(&buffer, &encoding);
    if (!decodeWhole<decode>(encoding, true, again) || !compare(&value, &again, MP_EQUALITY))
        std::abort();
    ca_buff_release(&buffer);
    ca_ber_free_Any(&encoding);
    release(&value);
    release(&again);
}

} // namespace

// Pastes B into the names of the five functions for a type, so Boolean leads to
// ca_ber_dec_Boolean_content and its siblings. It expects a variable called input in scope.
#define OFFER(Value, B)                                                                            \
    offer<Value, ca_ber_dec_##B##_content, ca_ber_enc_##B##_content, ca_ber_print_##B,             \
          ca_ber_cmp_##B, ca_ber_free_##B>(input)

// Every decoder gets the same octets, whatever their tag. The cast is needed because the
// descriptor holds a pointer to non-const data.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const OM_descriptor input{0,
                              OM_S_ENCODING_STRING,
                              {{static_cast<OM_string_length>(size), const_cast<uint8_t*>(data)}}};
    OFFER(OM_boolean, Boolean);
    OFFER(OM_integer, Integer);
    OFFER(int, Enum);
    OFFER(OM_real, Real);
    OFFER(BitString, BitString);
    OFFER(OctetString, OctetString);
    OFFER(OM_object_identifier, ObjectId);
    OFFER(OM_descriptor, Any);
    return 0;
}
