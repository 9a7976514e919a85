/*
 * Wraps the generated functions around one static value, so decoding has to come before encoding
 * and a release before the next decoding.
 */
#include "asn1.h"
#include "codec.h"

#include <string.h>

static Record_Report report;

static bool decode(const char* octets, size_t size) {
    /* The descriptor points at the caller's octets; nothing is copied. */
    OM_descriptor encoding = {.syntax = OM_S_ENCODING_STRING,
                              .value.string = {(OM_string_length)size, (void*)octets}};
    return dec_Record_Report(&encoding, &report) == OM_SUCCESS;
}

static bool encodesTo(const char* octets, size_t size) {
    OM_descriptor encoding = {0};
    /* The length is compared first, which bounds memcmp. */
    const bool same = enc_Record_Report(&report, &encoding) == OM_SUCCESS &&
                      encoding.value.string.length == size &&
                      memcmp(encoding.value.string.elements, octets, size) == 0;
    ca_ber_free_Any(&encoding);
    return same;
}

static void release(void) {
    free_Record_Report(&report);
}

const Codec kOwnCodec = {decode, encodesTo, release};
