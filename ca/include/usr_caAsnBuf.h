/* Pooled buffers: the octet strings that the table-driven BER codec of libsemtra works on.
 *
 * A buffer is a chain of fragments, each a view of a reference-counted block, so that it can be
 * split, shortened or given a new front without copying. NULL is the empty buffer. A buffer
 * belongs to whoever holds its pointer; a function that consumes one clears that pointer.
 * Unless said otherwise, an int result is 0 for success and -1 for failure. */
#ifndef USR_CA_ASN_BUF_H
#define USR_CA_ASN_BUF_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The owner of a block: a data element (tag 0), or the descriptor of a caller's data. */
typedef struct Asn_memory {
    struct Asn_memory* next;
    unsigned char* data;
    int32_t references;
    int32_t tag;
} Asn_memory;

/* data[offset] to data[offset + length - 1] are valid; data[0] to data[capacity - 1] usable. */
typedef struct Asn_buf_frag {
    struct Asn_buf_frag* next;
    int32_t length;
    int32_t capacity;
    int32_t offset;
    unsigned char* data;
    Asn_memory* element;
} Asn_buf_frag;

typedef struct Asn_buf_cb {
    struct Asn_buf_cb* next; /* A further buffer, released with this one. */
    int32_t size;
    int32_t cursor_offset; /* Counted from cursor->data. */
    Asn_buf_frag* first;
    Asn_buf_frag* last;
    Asn_buf_frag* cursor;
    uint32_t priority; /* The low three bits; for a BIT STRING, the count of unused bits. */
} Asn_buf_cb;

/* Makes a buffer of undefined contents. With at_end, its spare room lies in front. */
int asn_ngetb(Asn_buf_cb** buffer, int32_t length, int at_end);

/* Releases a buffer with those chained to it, and stores NULL. */
int asn_relb(Asn_buf_cb** buffer);

/* Copy at the cursor and advance it; they stop at the buffer's end. Both return the buffer. */
Asn_buf_cb* asn_wrb(Asn_buf_cb* buffer, const void* source, int32_t count);
Asn_buf_cb* asn_rdb(Asn_buf_cb* buffer, void* target, int32_t count);

/* Adds |count| undefined bytes in front. A negative count also puts the cursor on the first. */
int asn_spcb(Asn_buf_cb** buffer, int32_t count);

/* Cuts or extends the end. Length 0 releases the buffer and stores its successor. */
int asn_stlb(Asn_buf_cb** buffer, int32_t length);

/* Removes leading bytes; when none is left, stores the successor. Returns its first argument. */
Asn_buf_cb** asn_remb(Asn_buf_cb** buffer, int32_t count);

/* Consumes both buffers and stores their concatenation. Returns result, which may be either. */
Asn_buf_cb** asn_asmb(Asn_buf_cb** result, Asn_buf_cb** first, Asn_buf_cb** second);

/* Consumes the source and stores its first count bytes and the rest. A failure keeps the source. */
int asn_frgb(Asn_buf_cb** head, Asn_buf_cb** tail, Asn_buf_cb** source, int32_t count);

/* Advances the cursor, showing each contiguous piece to the visitor, if there is one.
 * Returns 0, or the first non-zero answer, which ends the walk behind that piece. */
typedef int (*Asn_buf_visitor)(unsigned char* piece, void* argument, int32_t count);
int asn_walk_buffer(Asn_buf_cb* buffer, int32_t count, Asn_buf_visitor visitor, void* argument);

/* Makes a buffer over the caller's data, which goes to the release hook (or, without one, to
 * asn_rtvb) when no fragment views it any more. The tag must not be 0. NULL on failure. */
Asn_memory* asn_bcre(Asn_buf_cb** buffer, void* data, int32_t length, int32_t capacity,
                     int32_t offset, int32_t tag);

/* Hands back one released piece of caller data; stores a NULL data pointer when there is none. */
int asn_rtvb(void** data, int32_t* tag);

/* ---- The provider table: all that the codec knows of buffers ---- */

#define ASN_PRI_READ 255

/* Prepends count bytes. */
int asn_vbm_spw(Asn_buf_cb** buffer, const void* bytes, int32_t count);
/* Rewinds when count <= 0, then reads |count| bytes, or skips them when target is NULL. */
int asn_vbm_srd(Asn_buf_cb* buffer, void* target, int32_t count);
/* Moves the second buffer to the end of the first, and rewinds that. */
int asn_vbm_asm(Asn_buf_cb** first, Asn_buf_cb** second);
/* Drops skip bytes, keeps the next count in the buffer, and moves the others to rest. */
int asn_vbm_cut(Asn_buf_cb** buffer, Asn_buf_cb** rest, int32_t skip, int32_t count);
/* Stores the buffer's size. */
int asn_vbm_lng(Asn_buf_cb* buffer, int32_t* count);
/* Returns the buffer's priority and, unless the argument is ASN_PRI_READ, replaces it. */
int asn_vbm_pri(Asn_buf_cb* buffer, int priority);

typedef struct Asn_vbm_table {
    int (*spw)(Asn_buf_cb** buffer, const void* bytes, int32_t count);
    int (*srd)(Asn_buf_cb* buffer, void* target, int32_t count);
    int (*asm_)(Asn_buf_cb** first, Asn_buf_cb** second);
    int (*cut)(Asn_buf_cb** buffer, Asn_buf_cb** rest, int32_t skip, int32_t count);
    int (*lng)(Asn_buf_cb* buffer, int32_t* count);
    int (*pri)(Asn_buf_cb* buffer, int priority);
} Asn_vbm_table;

extern Asn_vbm_table asn_vbm_funcs;
extern Asn_vbm_table* asn_mem_prov;

/* Makes the table current, until the next successful encoding or decoding. Returns it. */
Asn_vbm_table* asn_vbm_restore(Asn_vbm_table* table);

/* ---- The pools: they grow in batches and never shrink ---- */

/* Low-state bits: the last growth of that pool failed. */
#define ASN_LOW_BUFFERS 1
#define ASN_LOW_FRAGMENTS 2
#define ASN_LOW_DESCRIPTORS 4
#define ASN_LOW_ELEMENTS 8

typedef struct Asn_buf_counts {
    int32_t fragments;
    int32_t buffers;
    int32_t descriptors;
    int32_t elements;
} Asn_buf_counts;

typedef struct Asn_buf_pools {
    Asn_buf_frag* fragments;
    Asn_buf_cb* buffers;
    Asn_memory* descriptors;
    Asn_memory* elements;
    Asn_buf_counts available;
    int16_t batch;
    int16_t buffer_batch;
    Asn_buf_counts total;
    int32_t block_size;
    Asn_memory* retrieval;
    unsigned char low_state;
    int32_t low_water;
    int32_t buffer_low_water;
} Asn_buf_pools;

extern Asn_buf_pools* asn_gcb;

/* While a pool is low and this byte is non-zero, requests fail quietly. */
extern char* asn_glp;

/* A zero field takes its default: 20, 40, 128, NS_default, no hook. */
typedef struct Asn_buf_init {
    int16_t buffer_batch;
    int16_t batch;
    int32_t block_size;
    void (*low_memory)(int low_state);
    void (*release)(Asn_memory* descriptor);
} Asn_buf_init;

/* Optional, before the first request. Returns 1, or -1 without memory; only the first call acts. */
int asn_ubfinit(const Asn_buf_init* parameters);

/* The default low-memory hook: clears the bits, so that the next request tries to grow again. */
void NS_default(int low_state);

/* The release hook when asn_ubfinit was not called: frees the data with asn_freedata. */
void asn_vor_rtvbuf(Asn_memory* descriptor);

/* Prints the fatal error of that code and calls asn_dump, which ends the process with a core. */
void asn_osi_exit(int code);
void asn_dump(int code, const char* text);

/* Prints a line on standard output. */
void asn_trace(const char* text);

/* ---- Memory ---- */

/* Memory for asn_relmem to free, or NULL. asn_gtzmem fills it with zeros. */
void* asn_getmem(size_t size);
void* asn_gtzmem(size_t size);
void asn_relmem(void* memory);

/* Copies forward, byte by byte. */
void asn_copy(const void* source, void* target, int32_t count);

/* The codec's list nodes. asn_allocmem stores a zero-filled block and returns 0, or NULL and 1;
 * asn_freemem frees the block and stores NULL. */
int asn_allocmem(void** memory, int32_t size);
int asn_freemem(void** memory, int32_t size);

/* Frees caller data. */
int asn_freedata(void* data, int32_t tag);

#ifdef __cplusplus
}
#endif

#endif
