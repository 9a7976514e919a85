/*
 * BER for the basic ASN.1 types: what generated encoders, decoders, printers, free functions and
 * comparers are made of. Lengths are definite.
 */
#ifndef USR_CA_BER_H
#define USR_CA_BER_H

#include "usr_caBuff.h"

#include <stddef.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/*
 * The C forms. BOOLEAN, INTEGER and REAL are OM_boolean, OM_integer and OM_real; an ENUMERATED is
 * any C enumeration. A value owns the octets of its strings, which are made with malloc.
 *
 * A BitString's first octet counts the unused bits of its last. An OM_object_identifier holds BER
 * contents. An ANY is an OM_descriptor: decoded, it is an encoding string with the whole element;
 * to be encoded it may also hold a native value, as a generated enc_ function leaves it.
 */
typedef char Null;
typedef OM_string BitString;
typedef OM_string OctetString;

/* From libquaro: a copy made with malloc. Generated code calls it for native strings. */
OM_return_code ca_xom_strcpy(OM_string* destination, const OM_string* source);

/* The class and form bits of an identifier octet. */
#define TAG_UNIV_CLASS 0x00
#define TAG_APPL_CLASS 0x40
#define TAG_CTXT_CLASS 0x80
#define TAG_PRIV_CLASS 0xc0
#define TAG_PRIM_FORM 0x00
#define TAG_CONS_FORM 0x20

/* The identifier octets of the universal types. */
#define TAG_BOOLEAN 0x01
#define TAG_INTEGER 0x02
#define TAG_BIT_STRING 0x03
#define TAG_OCTET_STRING 0x04
#define TAG_NULL 0x05
#define TAG_OBJECT_IDENTIFIER 0x06
#define TAG_EXTERNAL 0x28
#define TAG_REAL 0x09
#define TAG_ENUMERATED 0x0a
#define TAG_SEQUENCE 0x30
#define TAG_SEQUENCE_OF 0x30
#define TAG_SET 0x31
#define TAG_SET_OF 0x31

/* Generated decoders are so long that an optimiser, left to itself, would stop inlining. */
#if defined(__GNUC__) && defined(__OPTIMIZE__)
#define CA_BER_SHORT_CUT static inline __attribute__((always_inline))
#else
#define CA_BER_SHORT_CUT static inline
#endif

/* The lowest tag number, and the lowest length, that need more than one octet. */
#define CA_BER_LONG_TAG 0x1f
#define CA_BER_LONG_LENGTH 0x80

/*
 * Identifier and length octets. Each function stores the number of octets that it wrote or read.
 * The writers return the buffer's status; the readers OM_ENCODING_INVALID, with 0 in all results,
 * for octets that are missing or malformed, an indefinite length, or a number above INT_MAX.
 * The Long forms take any value; the others are short cuts for the common ones.
 */
OM_return_code ca_ber_encLongTag(ca_buff_t* buffer, int number, int tagClass, int form, int* size);
OM_return_code ca_ber_encLongLength(int length, ca_buff_t* buffer, int* size);
OM_return_code ca_ber_decLongTag(ca_buff_t* buffer, int* number, int* form, int* tagClass,
                                 int* size);
OM_return_code ca_ber_decLongLength(ca_buff_t* buffer, int* length, int* size);

/* `identifier` is the number, class and form or-ed together. */
static inline OM_return_code ca_ber_encTag(ca_buff_t* buffer, int identifier, int* size) {
    if (buffer->front == buffer->start)
        return ca_ber_encLongTag(buffer, identifier & CA_BER_LONG_TAG, identifier & TAG_PRIV_CLASS,
                                 identifier & TAG_CONS_FORM, size);
    *--buffer->front = (unsigned char)identifier;
    *size = 1;
    return buffer->status;
}

static inline OM_return_code ca_ber_encLength(int length, ca_buff_t* buffer, int* size) {
    if ((unsigned)length >= CA_BER_LONG_LENGTH || buffer->front == buffer->start)
        return ca_ber_encLongLength(length, buffer, size);
    *--buffer->front = (unsigned char)length;
    *size = 1;
    return buffer->status;
}

/* The readers give the Long forms variables of their own, so that the caller's stay in registers.
 */
CA_BER_SHORT_CUT OM_return_code ca_ber_decTag(ca_buff_t* buffer, int* number, int* form,
                                              int* tagClass, int* size) {
    int identifier;
    if (buffer->front == buffer->end || (*buffer->front & CA_BER_LONG_TAG) == CA_BER_LONG_TAG) {
        int longNumber, longForm, longClass, longSize;
        const OM_return_code result =
            ca_ber_decLongTag(buffer, &longNumber, &longForm, &longClass, &longSize);
        *number = longNumber;
        *form = longForm;
        *tagClass = longClass;
        *size = longSize;
        return result;
    }
    identifier = *buffer->front++;
    *number = identifier & CA_BER_LONG_TAG;
    *form = identifier & TAG_CONS_FORM;
    *tagClass = identifier & TAG_PRIV_CLASS;
    *size = 1;
    return OM_SUCCESS;
}

CA_BER_SHORT_CUT OM_return_code ca_ber_decLength(ca_buff_t* buffer, int* length, int* size) {
    if (buffer->front == buffer->end || *buffer->front >= CA_BER_LONG_LENGTH) {
        int longLength, longSize;
        const OM_return_code result = ca_ber_decLongLength(buffer, &longLength, &longSize);
        *length = longLength;
        *size = longSize;
        return result;
    }
    *length = *buffer->front++;
    *size = 1;
    return OM_SUCCESS;
}

/* A zeroed list node or other object of the type, or NULL. ca_ber_freeItem releases it. */
#define ca_ber_newItem(type) ((type*)ca_ber_allocate(sizeof(type)))
void* ca_ber_allocate(size_t size);
void ca_ber_freeItem(void* item);

/*
 * Content encoders put the length and contents in front of `contBuffer`, and the identifier in
 * front of `tagBuffer`; they store both sizes and the identifier's form. A value that has no
 * encoding, such as an empty object identifier or an unset ANY, gives OM_ENCODING_INVALID.
 */
OM_return_code ca_ber_enc_Null_content(ca_buff_t* contBuffer, int* contLen, ca_buff_t* tagBuffer,
                                       int* tagLen, int* tagForm);
OM_return_code ca_ber_enc_Boolean_content(const OM_boolean* value, ca_buff_t* contBuffer,
                                          int* contLen, ca_buff_t* tagBuffer, int* tagLen,
                                          int* tagForm);
OM_return_code ca_ber_enc_Integer_content(const OM_integer* value, ca_buff_t* contBuffer,
                                          int* contLen, ca_buff_t* tagBuffer, int* tagLen,
                                          int* tagForm);
OM_return_code ca_ber_enc_Enum_content(const void* value, ca_buff_t* contBuffer, int* contLen,
                                       ca_buff_t* tagBuffer, int* tagLen, int* tagForm);
OM_return_code ca_ber_enc_Real_content(const OM_real* value, ca_buff_t* contBuffer, int* contLen,
                                       ca_buff_t* tagBuffer, int* tagLen, int* tagForm);
OM_return_code ca_ber_enc_BitString_content(const BitString* value, ca_buff_t* contBuffer,
                                            int* contLen, ca_buff_t* tagBuffer, int* tagLen,
                                            int* tagForm);
OM_return_code ca_ber_enc_OctetString_content(const OctetString* value, ca_buff_t* contBuffer,
                                              int* contLen, ca_buff_t* tagBuffer, int* tagLen,
                                              int* tagForm);
OM_return_code ca_ber_enc_ObjectId_content(const OM_object_identifier* value, ca_buff_t* contBuffer,
                                           int* contLen, ca_buff_t* tagBuffer, int* tagLen,
                                           int* tagForm);
OM_return_code ca_ber_enc_Any_content(const OM_descriptor* value, ca_buff_t* contBuffer,
                                      int* contLen, ca_buff_t* tagBuffer, int* tagLen,
                                      int* tagForm);

/*
 * Content decoders read what follows the given identifier, `contLen` octets at most, and store in
 * `decLen` how many they read. While `tagIsExplicit` is set, another type's identifier gives
 * OM_TEMPORARY_ERROR; otherwise only its form counts. A malformed value, or an integer of more
 * than 32 bits, gives OM_ENCODING_INVALID. A failure reads nothing and leaves `value` as it was;
 * a success overwrites it without freeing it. Decoded strings are followed by a zero octet.
 */
OM_return_code ca_ber_dec_Null_content(ca_buff_t* contBuffer, int contLen,
                                       unsigned char tagIsExplicit, int tagValue, int tagClass,
                                       int tagForm, int* decLen);
OM_return_code ca_ber_dec_Boolean_content(ca_buff_t* contBuffer, int contLen,
                                          unsigned char tagIsExplicit, int tagValue, int tagClass,
                                          int tagForm, OM_boolean* value, int* decLen);
OM_return_code ca_ber_dec_LongInteger_content(ca_buff_t* contBuffer, int contLen,
                                              unsigned char tagIsExplicit, int tagValue,
                                              int tagClass, int tagForm, OM_integer* value,
                                              int* decLen);
OM_return_code ca_ber_dec_Enum_content(ca_buff_t* contBuffer, int contLen,
                                       unsigned char tagIsExplicit, int tagValue, int tagClass,
                                       int tagForm, void* value, int* decLen);
OM_return_code ca_ber_dec_Real_content(ca_buff_t* contBuffer, int contLen,
                                       unsigned char tagIsExplicit, int tagValue, int tagClass,
                                       int tagForm, OM_real* value, int* decLen);
OM_return_code ca_ber_dec_BitString_content(ca_buff_t* contBuffer, int contLen,
                                            unsigned char tagIsExplicit, int tagValue, int tagClass,
                                            int tagForm, BitString* value, int* decLen);
OM_return_code ca_ber_dec_OctetString_content(ca_buff_t* contBuffer, int contLen,
                                              unsigned char tagIsExplicit, int tagValue,
                                              int tagClass, int tagForm, OctetString* value,
                                              int* decLen);
OM_return_code ca_ber_dec_ObjectId_content(ca_buff_t* contBuffer, int contLen,
                                           unsigned char tagIsExplicit, int tagValue, int tagClass,
                                           int tagForm, OM_object_identifier* value, int* decLen);
OM_return_code ca_ber_dec_Any_content(ca_buff_t* contBuffer, int contLen,
                                      unsigned char tagIsExplicit, int tagValue, int tagClass,
                                      int tagForm, OM_descriptor* value, int* decLen);

/* A short cut for the common case, one to four octets of contents. The Long form takes any. */
CA_BER_SHORT_CUT OM_return_code ca_ber_dec_Integer_content(ca_buff_t* contBuffer, int contLen,
                                                           unsigned char tagIsExplicit,
                                                           int tagValue, int tagClass, int tagForm,
                                                           OM_integer* value, int* decLen) {
    const unsigned char* const octets = contBuffer->front;
    const int length = octets == contBuffer->end ? 0 : octets[0];
    OM_integer number;
    int i;
    if ((tagIsExplicit && (tagValue != TAG_INTEGER || tagClass != TAG_UNIV_CLASS)) ||
        tagForm != TAG_PRIM_FORM || length == 0 || length > (int)sizeof number ||
        length >= contLen || length >= contBuffer->end - octets)
        return ca_ber_dec_LongInteger_content(contBuffer, contLen, tagIsExplicit, tagValue,
                                              tagClass, tagForm, value, decLen);
    number = (signed char)octets[1];
    for (i = 2; i <= length; ++i)
        number = number * 256 + octets[i];
    *value = number;
    *decLen = 1 + length;
    contBuffer->front += 1 + length;
    return OM_SUCCESS;
}

/* Printers write ASN.1 value notation, without a line end. */
void ca_ber_print_Null(FILE* stream);
void ca_ber_print_Boolean(FILE* stream, const OM_boolean* value);
void ca_ber_print_Integer(FILE* stream, const OM_integer* value);
void ca_ber_print_Enum(FILE* stream, const void* value);
void ca_ber_print_Real(FILE* stream, const OM_real* value);
void ca_ber_print_BitString(FILE* stream, const BitString* value);
void ca_ber_print_OctetString(FILE* stream, const OctetString* value);
void ca_ber_print_ObjectId(FILE* stream, const OM_object_identifier* value);
void ca_ber_print_Any(FILE* stream, const OM_descriptor* value);

/* Writes the white space of a line at this depth. */
void ca_ber_Indent(FILE* stream, unsigned int depth);

/*
 * Free functions release what a value holds and leave its strings empty. They take zeroed values.
 */
static inline void ca_ber_free_Null(void) {}
static inline void ca_ber_free_Boolean(OM_boolean* value) {
    (void)value;
}
static inline void ca_ber_free_Integer(OM_integer* value) {
    (void)value;
}
static inline void ca_ber_free_Enum(void* value) {
    (void)value;
}
static inline void ca_ber_free_Real(OM_real* value) {
    (void)value;
}
void ca_ber_free_BitString(BitString* value);
void ca_ber_free_OctetString(OctetString* value);
void ca_ber_free_ObjectId(OM_object_identifier* value);
void ca_ber_free_Any(OM_descriptor* value);

/*
 * Comparers tell whether "a test b" holds, where `test` is a filter item type. Numbers and strings
 * are ordered; other values satisfy MP_GREATER_OR_EQUAL and MP_LESS_OR_EQUAL only when equal.
 * The substring tests match `a` as the one component of a substrings item, as
 * ca_ber_match_Substrings does. Any other test gives OM_FALSE.
 */
OM_boolean ca_ber_cmp_Null(unsigned int test);
OM_boolean ca_ber_cmp_Boolean(const OM_boolean* a, const OM_boolean* b, unsigned int test);
OM_boolean ca_ber_cmp_Integer(const OM_integer* a, const OM_integer* b, unsigned int test);
OM_boolean ca_ber_cmp_Enum(const void* a, const void* b, unsigned int test);
OM_boolean ca_ber_cmp_Real(const OM_real* a, const OM_real* b, unsigned int test);
OM_boolean ca_ber_cmp_BitString(const BitString* a, const BitString* b, unsigned int test);
OM_boolean ca_ber_cmp_OctetString(const OctetString* a, const OctetString* b, unsigned int test);
OM_boolean ca_ber_cmp_ObjectId(const OM_object_identifier* a, const OM_object_identifier* b,
                               unsigned int test);
OM_boolean ca_ber_cmp_Any(const OM_descriptor* a, const OM_descriptor* b, unsigned int test);

/*
 * A substrings filter item matches a string when its components lie in the string in the order
 * given, none overlapping another: an initial one at the start, each any one after the end of what
 * matched before it, a final one at the end. A component that cannot lie where its place says, as
 * an initial one after another component, does not match; nor does an empty list. The comparers
 * match one component of a substrings item in this way.
 */
typedef struct ca_ber_substring {
    unsigned int kind; /* MP_INITIAL_SUBSTRING, MP_ANY_SUBSTRING or MP_FINAL_SUBSTRING */
    OctetString part;
} ca_ber_substring_t;

OM_boolean ca_ber_match_Substrings(const ca_ber_substring_t* parts, size_t count,
                                   const OctetString* value);

/*
 * The components of a substrings item as a generated evaluator gathers them, each decoded as a
 * value of the attribute's syntax. `components` is the item's list, ended by a descriptor of type
 * OM_NO_MORE_TYPES. Each value holds its string at a `place`, which tells, say, the alternative of
 * a CHOICE that holds it, or none (a null string); the value matches only where it holds its string
 * at the place of every component's. ca_ber_addSubstring copies the string; ca_ber_endSubstrings
 * releases what ca_ber_startSubstrings began, whatever happened in between.
 */
typedef struct ca_ber_substrings {
    ca_ber_substring_t* parts;
    size_t count;
    size_t room;
    int place;
    OM_boolean misfit; /* A component held no string, or held it at another place. */
} ca_ber_substrings_t;

OM_return_code ca_ber_startSubstrings(ca_ber_substrings_t* substrings,
                                      const OM_descriptor* components);
OM_return_code ca_ber_addSubstring(ca_ber_substrings_t* substrings, OM_type kind,
                                   const OctetString* string, int place);
OM_boolean ca_ber_matchSubstrings(const ca_ber_substrings_t* substrings, const OctetString* value,
                                  int place);
void ca_ber_endSubstrings(ca_ber_substrings_t* substrings);

/* Values that are equal have the same hash. ca_ber_mixHash adds one more part to that of a whole.
 */
size_t ca_ber_hash_Boolean(const OM_boolean* value);
size_t ca_ber_hash_Integer(const OM_integer* value);
size_t ca_ber_hash_Enum(const void* value);
size_t ca_ber_hash_Real(const OM_real* value);
size_t ca_ber_hash_BitString(const BitString* value);
size_t ca_ber_hash_OctetString(const OctetString* value);
size_t ca_ber_hash_ObjectId(const OM_object_identifier* value);
size_t ca_ber_hash_Any(const OM_descriptor* value);
size_t ca_ber_mixHash(size_t hash, size_t part);

/* The nodes of one generated list type T, as asn1.h offers them under the name nodes_T. */
typedef struct ca_ber_nodes_t {
    size_t nextOffset;
    OM_boolean isOrdered; /* It is a SEQUENCE OF. */
    OM_boolean (*same)(void* node1, void* node2);
    size_t (*hash)(void* node);
} ca_ber_nodes_t;

/*
 * The comparer of two lists, given by their first nodes. Equal lists have each value equally often,
 * and in the same order if they are ordered. A subset is no longer than its superset. Any test
 * other than these and the intersection asks whether each value of `a` is in `b`.
 */
OM_boolean ca_ber_compareLists(const ca_ber_nodes_t* nodes, void* a, void* b, unsigned int test);

/*
 * One flag for each node from `head` on: whether its value is among the `others` or, with
 * `orEarlier`, in a node before it. The caller frees the array. NULL when memory is short.
 */
unsigned char* ca_ber_findNodes(const ca_ber_nodes_t* nodes, void* head, void* others,
                                OM_boolean orEarlier);

#ifdef __cplusplus
}
#endif

#endif
