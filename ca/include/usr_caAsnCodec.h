/* The table-driven BER codec of libsemtra. A type is named by its index in a pair of tables. */
#ifndef USR_CA_ASN_CODEC_H
#define USR_CA_ASN_CODEC_H

#include "usr_caAsnBuf.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The kinds of entry, and how a record holds their values. */
enum Asn_type_code {
    ASN_CODE_BOOLEAN = 0,            /* int32_t */
    ASN_CODE_INTEGER = 1,            /* int32_t; ENUMERATED too */
    ASN_CODE_INLINE_STRING = 2,      /* int32_t length, then the octets */
    ASN_CODE_INLINE_PRIMITIVE = 3,   /* the same, never received in segments */
    ASN_CODE_INLINE_BITS = 4,        /* int32_t octet count, one octet of unused bits, octets */
    ASN_CODE_STRING = 5,             /* buffer of the contents */
    ASN_CODE_BITS = 6,               /* buffer; its priority is the count of unused bits */
    ASN_CODE_OID = 7,                /* buffer of the contents */
    ASN_CODE_ANY = 8,                /* buffer of the whole encoding */
    ASN_CODE_REAL = 9,               /* double */
    ASN_CODE_ENCODED_REFERENCE = 10, /* buffer of the whole encoding of the type `first` */
    ASN_CODE_REFERENCE = 11,         /* the record of the type `first` */
    ASN_CODE_NULL = 21,
    ASN_CODE_SEQUENCE = 22,
    ASN_CODE_SET = 23,
    ASN_CODE_EXPLICIT_TAG = 24,
    ASN_CODE_CHOICE = 25,             /* int32_t selector, counted from 1, and the alternative */
    ASN_CODE_SEQUENCE_OF = 26,        /* in a decode table: int32_t count, then the elements */
    ASN_CODE_SET_OF = 27,             /* likewise */
    ASN_CODE_LINKED_SEQUENCE_OF = 28, /* pointer to the first node; a node starts with its link */
    ASN_CODE_LINKED_SET_OF = 29,      /* likewise */
    ASN_CODE_OPEN_SEQUENCE = 30,      /* decoding skips unknown elements */
    ASN_CODE_OPEN_SET = 31,           /* likewise */
    ASN_CODE_UNSUPPORTED = 99
};

enum Asn_tag_class {
    ASN_CLASS_UNIVERSAL = 0x00,
    ASN_CLASS_APPLICATION = 0x40,
    ASN_CLASS_CONTEXT = 0x80,
    ASN_CLASS_PRIVATE = 0xC0,
    ASN_CLASS_NONE = 0xFF /* The entry has no tag of its own. */
};

/* The form of values that a table describes: the field `first` of its entry 0. */
enum Asn_table_state {
    ASN_STATE_PLAIN = 0,       /* asn_cod as ASN_STATE_VALUE_ARRAY, asn_dec as ASN_STATE_RECORD */
    ASN_STATE_VALUE_ARRAY = 1, /* every value is reached through a numbered slot */
    ASN_STATE_RECORD = 2,
    ASN_STATE_CHECK = 3 /* asn_dec stores nothing */
};

enum Asn_decode_mode { ASN_MODE_DECODE = 0, ASN_MODE_SKIP = 1, ASN_MODE_RAW = 2 };

/* Lists run from the last component to the first. */
typedef struct Asn_enc_entry {
    uint8_t type;
    uint8_t tag_class;
    uint32_t tag;
    int32_t first;
    int32_t next;
} Asn_enc_entry;

/* Lists run in definition order. In a record at B, an entry's own record is at B + record_offset,
 * its value value_offset further on, and its presence word at B + presence_offset.
 * In entry 0, `next` names a plain INTEGER and default_value points to an Asn_pool_desc. */
typedef struct Asn_dec_entry {
    uint8_t type;
    int32_t identifier_length;
    uint8_t optional;
    uint8_t decoded;                 /* The decoder's scratch mark. */
    const unsigned char* identifier; /* Without the constructed bit. */
    int32_t first;
    int32_t next;
    int32_t capacity;
    int32_t exit_number;
    const void* default_value; /* A whole encoding. */
    int32_t value_offset;
    int32_t element_size; /* Of a list node or array element. */
    int32_t record_offset;
    uint8_t mode;
    int32_t presence_offset;
} Asn_dec_entry;

enum Asn_ct_kind {
    ASN_CT_EXCEPT = 1,
    ASN_CT_UNION = 2,
    ASN_CT_INTERSECTION = 3,
    ASN_CT_COMPLEMENT = 4,
    ASN_CT_SINGLE_VALUE = 5,
    ASN_CT_CONTAINED = 6, /* argument: a type index */
    ASN_CT_ALPHABET = 7,
    ASN_CT_SIZE = 8,
    ASN_CT_RANGE = 9,
    ASN_CT_INNER = 10,
    ASN_CT_COMPONENT = 11, /* argument: its number, counted from 1 */
    ASN_CT_PRESENCE = 12,  /* argument: an Asn_ct_presence */
    ASN_CT_ABOVE = 13,
    ASN_CT_AT_LEAST = 14,
    ASN_CT_BELOW = 15,
    ASN_CT_AT_MOST = 16,
    ASN_CT_CHARACTER = 17
};

enum Asn_ct_presence { ASN_CT_PRESENT = 1, ASN_CT_OPTIONAL = 2, ASN_CT_ABSENT = 3 };

/* A node of a subtype constraint. Node 0 means none. */
typedef struct Asn_ct_node {
    int32_t child;
    int32_t sibling;
    uint8_t kind;
    int32_t argument;
    const unsigned char* value; /* A whole encoding, or NULL. */
} Asn_ct_node;

/* Sizes are in bytes. */
typedef struct Asn_pool_desc {
    int32_t reserved[6];
    int32_t values_size;
    const unsigned char* values;
    int32_t nodes_size;
    const Asn_ct_node* nodes;
    int32_t roots_size;
    const int32_t* roots; /* The constraint node of each type index. */
    int32_t defaults_size;
    const unsigned char* defaults;
} Asn_pool_desc;

enum Asn_error_code {
    ASN_E_IDENTIFIER = 1,
    ASN_E_FORM = 2,
    ASN_E_INDEFINITE_PRIMITIVE = 3,
    ASN_E_LENGTH_BEYOND_END = 4,
    ASN_E_BOOLEAN = 5,
    ASN_E_NULL = 6,
    ASN_E_NO_UNUSED_BITS = 7,
    ASN_E_BITS_AFTER_LAST = 8,
    ASN_E_SEGMENT = 9,
    ASN_E_MISSING = 10,
    ASN_E_SURPLUS = 11,
    ASN_E_MISPLACED_END = 12,
    ASN_E_NO_END = 13,
    ASN_E_MALFORMED_END = 14,
    ASN_E_LENGTH_TOO_LARGE = 15,
    ASN_E_PAST_END = 16,
    ASN_E_CAPACITY = 17,
    ASN_E_NO_NODE = 18,
    ASN_E_INTEGER = 19,
    ASN_E_UNUSED_BITS = 20,
    ASN_E_EXIT = 21,
    ASN_E_REAL_RANGE = 22,
    ASN_E_REAL_TRUNCATED = 23,
    ASN_E_REAL_PRECISION = 24,
    ASN_E_REAL_FORM = 25,
    ASN_E_REAL_MANTISSA = 26,
    ASN_E_NOT_READY = 27,
    ASN_E_CONSTRAINT = 28,
    ASN_E_PROVIDER = 30
};

/* Why the last decoding failed; it means nothing after one that succeeded. */
extern int32_t asn_error;

/* Puts the encoding of the record in front of *buffer, and returns 0; else 1 with *buffer as it
 * was. It consumes the buffers and list nodes of the record, some of them even when it fails. */
int asn_encode(const Asn_enc_entry* encode_table, const Asn_dec_entry* decode_table, int32_t type,
               void* record, Asn_buf_cb** buffer);

/* The top entry of a constructed type's stack, for asn_cod; any other non-zero value is normal. */
#define ASN_OMIT_IF_EMPTY 1
#define ASN_INDEFINITE_LENGTH 18

/* The same from value stacks, one for each type index; word 0 of a stack is the index of its top.
 * Strings of at most copy_threshold octets are gathered in the scratch area. */
int asn_cod(int32_t type, const Asn_enc_entry* encode_table, intptr_t** stacks, Asn_buf_cb** buffer,
            unsigned char* scratch, int32_t scratch_size, int32_t copy_threshold);

/* Decodes the front of *buffer into a zero-filled record; returns 0, or 1 and sets asn_error.
 * Either way the caller releases what remains in *buffer, and the record with asn_free. */
int asn_decode(const Asn_enc_entry* encode_table, Asn_dec_entry* decode_table, int32_t type,
               Asn_buf_cb** buffer, void* record);

/* The same within the first limit octets, for a table in any state. */
int asn_dec(Asn_dec_entry* decode_table, int32_t type, void* record, Asn_buf_cb** buffer,
            int32_t limit);

/* Releases the buffers and list nodes of a record and clears its values. */
void asn_free(const Asn_dec_entry* decode_table, int32_t type, void* record);

/* Called after an entry with an exit number was decoded; non-zero refuses the value.
 * The library's own prints a warning and accepts. */
int asn_exit(int32_t exit_number, void* value, int32_t type);

/* Stores in a new buffer the contents octets of an identifier written "{ 2 9 3 }". 0, or 1. */
int asn_encode_oid(const char* text, Asn_buf_cb** buffer);

/* The reverse. Consumes the buffer and leaves *cursor on the text's NUL; the text takes at most
 * 4 characters and 11 for each arc. 0, or 1. */
int asn_decode_oid(Asn_buf_cb** buffer, char** cursor);

#ifdef __cplusplus
}
#endif

#endif
