/*
 * The buffers of generated encoders and decoders. A buffer is written from back to front and read
 * from the front. A failure stays with the buffer: test ca_buff_status after a series of calls.
 *
 * Generated code makes several of these calls for every member of a value, so the short ones are
 * inline, and a short encoding costs no allocation.
 */
#ifndef USR_CA_BUFF_H
#define USR_CA_BUFF_H

#include <cmip/xom.h>

#ifdef __cplusplus
extern "C" {
#endif

#define CA_BUFF_LOCAL_SIZE 256

/* How deep a value of a recursive type may nest. */
#define CA_BUFF_MAX_DEPTH 256

/* The members are the library's. A buffer points into itself, and so cannot be copied. */
typedef struct ca_buff_t {
    unsigned char* front; /* The octets held are those from `front` up to `end`. */
    unsigned char* end;
    unsigned char* start; /* There is room from `start` up to `front`. */
    unsigned char* heap;  /* The storage when `local` has become too small. */
    OM_return_code status;
    int depth;
    unsigned char local[CA_BUFF_LOCAL_SIZE];
} ca_buff_t;

/* Makes an empty buffer. Call ca_buff_release once afterwards, whatever happens. */
static inline void ca_buff_init(ca_buff_t* buffer) {
    buffer->start = buffer->local;
    buffer->front = buffer->end = buffer->local + CA_BUFF_LOCAL_SIZE;
    buffer->heap = 0;
    buffer->status = OM_SUCCESS;
    buffer->depth = 0;
}

/* The out-of-line part of ca_buff_release. */
void ca_buff_freeHeap(ca_buff_t* buffer);

/* Gives up the buffer's storage. */
static inline void ca_buff_release(ca_buff_t* buffer) {
    if (buffer->heap)
        ca_buff_freeHeap(buffer);
}

/* Empties the buffer for writing. */
static inline void ca_buff_setwrite(ca_buff_t* buffer) {
    if (!buffer->heap) {
        buffer->start = buffer->local;
        buffer->end = buffer->local + CA_BUFF_LOCAL_SIZE;
    }
    buffer->front = buffer->end;
}

/* Turns to reading, which starts at the octet that was written last. */
static inline void ca_buff_setread(ca_buff_t* buffer) {
    (void)buffer;
}

/* OM_SUCCESS, or the first failure. */
static inline OM_return_code ca_buff_status(const ca_buff_t* buffer) {
    return buffer->status;
}

/* The out-of-line part of ca_buff_putb. */
void ca_buff_move(ca_buff_t* destination, ca_buff_t* source, int count);

/* Reads `count` octets from `source` and puts them in front of `destination`, which fails with
 * OM_ENCODING_INVALID when the source has fewer. */
static inline void ca_buff_putb(ca_buff_t* destination, ca_buff_t* source, int count) {
    if (count == 1 && source->front != source->end && destination->front != destination->start)
        *--destination->front = *source->front++;
    else
        ca_buff_move(destination, source, count);
}

/* Makes the descriptor an encoding string of a copy of the octets held: length + 1 bytes from
 * malloc, the last a NUL, which the descriptor's owner frees with free, whoever calls. A buffer
 * that has failed leaves the descriptor as it is. */
void ca_buff_tom(ca_buff_t* buffer, OM_descriptor* descriptor);

/* Initialises the buffer to read the descriptor's string, and returns its length. The octets stay
 * the descriptor's and must outlive the reading. A native value is read as its encoding. */
int ca_buff_fom(ca_buff_t* buffer, const OM_descriptor* descriptor);

/* Counts one more level of a recursive value: OM_ENCODING_INVALID beyond CA_BUFF_MAX_DEPTH, so
 * that no input can exhaust the stack. Call ca_buff_leave afterwards, whatever the result. */
static inline OM_return_code ca_buff_enter(ca_buff_t* buffer) {
    return ++buffer->depth > CA_BUFF_MAX_DEPTH ? OM_ENCODING_INVALID : OM_SUCCESS;
}

/* Ends what ca_buff_enter began. */
static inline void ca_buff_leave(ca_buff_t* buffer) {
    --buffer->depth;
}

#ifdef __cplusplus
}
#endif

#endif
