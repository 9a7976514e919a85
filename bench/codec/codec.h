/* Two generated codecs for the Report of record.asn, behind one interface. */
#ifndef BENCH_CODEC_H
#define BENCH_CODEC_H

#include <stdbool.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A codec holds one value: `decode` sets it, and `release` frees what it owns. */
typedef struct Codec {
    bool (*decode)(const char* octets, size_t size);
    bool (*encodesTo)(const char* octets, size_t size);
    void (*release)(void);
} Codec;

extern const Codec kOwnCodec;
extern const Codec kReferenceCodec;

#ifdef __cplusplus
}
#endif

#endif
