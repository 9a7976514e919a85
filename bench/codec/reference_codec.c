/* asn1c's code at its cheapest: the value and the encoder's buffer need no allocation. */
#include "Report.h"
#include "codec.h"

#include <string.h>

static Report_t report;

static bool decode(const char* octets, size_t size) {
    /* Given a non-null pointer, ber_decode fills that structure instead of allocating one; it has
       to be zeroed beforehand. */
    void* value = memset(&report, 0, sizeof report);
    const asn_dec_rval_t result = ber_decode(NULL, &asn_DEF_Report, &value, octets, size);
    /* Octets left over after the value count as a failure. */
    return result.code == RC_OK && result.consumed == size;
}

static bool encodesTo(const char* octets, size_t size) {
    char buffer[256];
    const asn_enc_rval_t result =
        der_encode_to_buffer(&asn_DEF_Report, &report, buffer, sizeof buffer);
    /* A failed encoding gives -1, which matches no size. */
    return result.encoded == (ssize_t)size && memcmp(buffer, octets, size) == 0;
}

static void release(void) {
    /* Frees the members alone, as the structure is static. */
    ASN_STRUCT_FREE_CONTENTS_ONLY(asn_DEF_Report, &report);
}

const Codec kReferenceCodec = {decode, encodesTo, release};
