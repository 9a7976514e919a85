/*
 * XOM: the objects in which arguments, results and errors pass to and from the CMIP stack.
 *
 * A public object is an array of descriptors that ends with OM_NULL_DESCRIPTOR; when it stands for
 * an object and not just for a list of values, its first descriptor is the class (OM_OID_DESC).
 * A private object is made by the service and read with om_get. What the service makes, private
 * objects and the public copies of om_get alike, is released with om_delete.
 */
#ifndef CMIP_XOM_H
#define CMIP_XOM_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t OM_sint;
typedef int32_t OM_sint32;
typedef uint32_t OM_uint;
typedef uint32_t OM_uint32;

typedef OM_uint32 OM_boolean;
typedef OM_sint32 OM_enumeration;
typedef OM_sint32 OM_integer;
typedef double OM_real;

typedef OM_uint OM_exclusions;
typedef OM_uint OM_modification;
typedef OM_uint OM_return_code;
typedef OM_uint32 OM_string_length;
typedef OM_uint32 OM_syntax;
typedef OM_uint32 OM_type;
typedef OM_uint32 OM_value_position;
typedef const OM_type* OM_type_list; /* Ends with OM_NO_MORE_TYPES. */

/* A bit string starts with its count of unused bits; an identifier holds its BER contents. */
typedef struct {
    OM_string_length length;
    void* elements;
} OM_string;
typedef OM_string OM_object_identifier;

typedef struct OM_descriptor_struct* OM_object;
typedef OM_object OM_private_object;
typedef OM_object OM_public_object;

/* `string` comes first so that descriptors can be initialised with one. */
typedef union {
    OM_string string;
    OM_boolean boolean;
    OM_integer integer;
    OM_enumeration enumeration;
    OM_object object;
} OM_value;

typedef struct OM_descriptor_struct {
    OM_type type;
    OM_syntax syntax;
    OM_value value;
} OM_descriptor;

#define OM_FALSE 0
#define OM_TRUE 1

/* Syntaxes. Those of ASN.1 types are their universal tag numbers. */
#define OM_S_NO_MORE_SYNTAXES 0 /* Also: no value. */
#define OM_S_BOOLEAN 1
#define OM_S_INTEGER 2
#define OM_S_BIT_STRING 3
#define OM_S_OCTET_STRING 4
#define OM_S_NULL 5
#define OM_S_OBJECT_IDENTIFIER_STRING 6
#define OM_S_OBJECT_DESCRIPTOR_STRING 7
#define OM_S_ENCODING_STRING 8 /* One whole BER element. */
#define OM_S_ENUMERATION 10
#define OM_S_NUMERIC_STRING 18
#define OM_S_PRINTABLE_STRING 19
#define OM_S_TELETEX_STRING 20
#define OM_S_VIDEOTEX_STRING 21
#define OM_S_IA5_STRING 22
#define OM_S_UTC_TIME_STRING 23
#define OM_S_GENERALISED_TIME_STRING 24
#define OM_S_GRAPHIC_STRING 25
#define OM_S_VISIBLE_STRING 26
#define OM_S_GENERAL_STRING 27
#define OM_S_OBJECT 127

/*
 * The parts of a syntax word. The flags are set in an object's first descriptor only, which in a
 * copy from om_get is also its first value: mask with OM_S_SYNTAX before comparing.
 */
#define OM_S_SYNTAX 0x03ff
#define OM_S_PRIVATE 0x0800
#define OM_S_SERVICE_GENERATED 0x1000

/* Attribute types */
#define OM_NO_MORE_TYPES 0
#define OM_CLASS 3
#define OM_OBJECT_CLASS 7
#define OM_OBJECT_ENCODING 8
#define OM_PRIVATE_OBJECT 10 /* Starts a private object; the value is its class. */
#define OM_RULES 11

/* Exclusions of om_get */
#define OM_NO_EXCLUSIONS 0
#define OM_EXCLUDE_ALL_BUT_THESE_TYPES 1
#define OM_EXCLUDE_SUBOBJECTS 8 /* Always in force: subobjects come as private handles. */
#define OM_EXCLUDE_DESCRIPTORS 32

/* Modifications of om_put. Each applies to the attributes for which the source has values. */
#define OM_INSERT_AT_BEGINNING 1
#define OM_INSERT_AT_END 3
#define OM_REPLACE_ALL 4

/* The limit of om_remove that lies behind the last value. */
#define OM_ALL_VALUES ((OM_value_position)0xffffffffu)

/* Return codes */
#define OM_SUCCESS 0
#define OM_ENCODING_INVALID 1
#define OM_FUNCTION_DECLINED 2
#define OM_MEMORY_INSUFFICIENT 4
#define OM_NO_SUCH_CLASS 6
#define OM_NO_SUCH_EXCLUSION 7
#define OM_NO_SUCH_MODIFICATION 8
#define OM_NO_SUCH_OBJECT 9
#define OM_NO_SUCH_RULES 10
#define OM_NO_SUCH_SYNTAX 11
#define OM_NO_SUCH_WORKSPACE 13
#define OM_NOT_AN_ENCODING 14
#define OM_NOT_PRIVATE 17
#define OM_NOT_THE_SERVICES 18
#define OM_POINTER_INVALID 20
#define OM_TEMPORARY_ERROR 22
#define OM_TOO_MANY_VALUES 23
#define OM_WRONG_VALUE_MAKEUP 26
#define OM_WRONG_VALUE_NUMBER 27

/* clang-format off */

/* Initialisers. OM_STRING takes a literal, which may hold zero octets. */
#define OM_STRING(literal) { (OM_string_length)(sizeof(literal) - 1), (void*)(literal) }
#define OM_NULL_DESCRIPTOR { OM_NO_MORE_TYPES, OM_S_NO_MORE_SYNTAXES, { { 0, 0 } } }
#define OM_OID_DESC(type, name) { (type), OM_S_OBJECT_IDENTIFIER_STRING, { OM_STRING(OMP_O_##name) } }

/*
 * The identifier NAME is the literal OMP_O_NAME. One source file of a program or library turns it
 * into the variables NAME and OMP_D_NAME with OM_EXPORT(NAME); others reach them with
 * OM_IMPORT(NAME). Neither takes a semicolon. OM_OID_DESC needs neither.
 */
#ifdef __cplusplus
#define OMP_EXTERN extern "C"
#else
#define OMP_EXTERN extern
#endif
#define OM_IMPORT(name) \
    OMP_EXTERN char OMP_D_##name[]; \
    OMP_EXTERN OM_string name;
#define OM_EXPORT(name) \
    OM_IMPORT(name) \
    char OMP_D_##name[] = OMP_O_##name; \
    OM_string name = { sizeof(OMP_D_##name) - 1, OMP_D_##name };

/* clang-format on */

/*
 * 2.6.6.1.2.4.1, the encoding of an object:
 *   OM_OBJECT_CLASS     object identifier
 *   OM_OBJECT_ENCODING  encoding string
 *   OM_RULES            object identifier
 */
#define OMP_O_OM_C_ENCODING "\x56\x06\x01\x02\x04\x01"

/* 2.1.1, the only rules there are. */
#define OMP_O_OM_BER "\x51\x01"
OM_IMPORT(OM_BER)

/* A workspace comes from mp_initialize. Its objects stay valid until they are deleted. */
typedef struct OM_workspace_struct* OM_workspace;

/* What the om_ functions call once their guards have passed. */
typedef struct {
    OM_return_code (*copy)(OM_private_object, OM_workspace, OM_private_object*);
    OM_return_code (*create)(OM_object_identifier, OM_boolean, OM_workspace, OM_private_object*);
    OM_return_code (*decode)(OM_private_object, OM_private_object*);
    OM_return_code (*delete_)(OM_object);
    OM_return_code (*encode)(OM_private_object, OM_object_identifier, OM_private_object*);
    OM_return_code (*get)(OM_private_object, OM_exclusions, OM_type_list, OM_boolean,
                          OM_value_position, OM_value_position, OM_public_object*,
                          OM_value_position*);
    OM_return_code (*instance)(OM_object, OM_object_identifier, OM_boolean*);
    OM_return_code (*put)(OM_private_object, OM_modification, const OM_descriptor*, OM_type_list,
                          OM_value_position, OM_value_position);
    OM_return_code (*remove)(OM_private_object, OM_type, OM_value_position, OM_value_position);
} OM_functions;

struct OM_workspace_struct {
    const OM_functions* functions;
};

/*
 * The guards: a null object gives OM_NO_SUCH_OBJECT, a null workspace OM_NO_SUCH_WORKSPACE, a
 * public object in place of a private one OM_NOT_PRIVATE, and an object of the caller's making in
 * om_delete or om_instance OM_NOT_THE_SERVICES. A call that fails changes nothing.
 */

/* A new object of the class, empty or with the class's initial values. The caller deletes it. */
OM_return_code om_create(OM_object_identifier classId, OM_boolean initialise,
                         OM_workspace workspace, OM_private_object* object);

/* A deep copy. The caller deletes it. */
OM_return_code om_copy(OM_private_object original, OM_workspace workspace, OM_private_object* copy);

/*
 * Copies the values of `source` into `destination`: all of them when `types` is null. The source
 * is a descriptor list, a copy from om_get or a private object, and stays the caller's; its class
 * and the flags of its syntax words are ignored. Strings and subobjects, public or private, are
 * copied deeply. Whether the values suit the class shows only when the object is encoded or sent.
 * `initial` and `limit` must be 0.
 */
OM_return_code om_put(OM_private_object destination, OM_modification modification,
                      const OM_descriptor* source, OM_type_list types, OM_value_position initial,
                      OM_value_position limit);

/*
 * Reads values: with OM_EXCLUDE_ALL_BUT_THESE_TYPES those of `types` in the order of that list,
 * else the class and then every attribute by ascending type. The values of one attribute come in
 * the order in which they were put. `total` is their number.
 *
 * The caller deletes `copy`, even when it is empty; with OM_EXCLUDE_DESCRIPTORS there is none. Its
 * strings are its own, each followed by a zero octet. Its subobjects are handles into `original`:
 * they live as long as their place there, and a change to them changes `original`.
 * `localStrings`, `initial` and `limit` must be 0.
 */
OM_return_code om_get(OM_private_object original, OM_exclusions exclusions, OM_type_list types,
                      OM_boolean localStrings, OM_value_position initial, OM_value_position limit,
                      OM_public_object* copy, OM_value_position* total);

/* Whether the object is of the class. */
OM_return_code om_instance(OM_object subject, OM_object_identifier classId, OM_boolean* instance);

/* Removes the attribute's values from position `initial` up to, but not including, `limit`. */
OM_return_code om_remove(OM_private_object subject, OM_type type, OM_value_position initial,
                         OM_value_position limit);

/* Releases a private object or a copy. A subobject is its parent's: OM_FUNCTION_DECLINED. */
OM_return_code om_delete(OM_object subject);

/*
 * An OM_C_ENCODING of the object, which the caller deletes. OM_WRONG_VALUE_MAKEUP when the
 * object's values do not suit its class.
 */
OM_return_code om_encode(OM_private_object original, OM_object_identifier rules,
                         OM_private_object* encoding);

/* The object that an OM_C_ENCODING holds, which the caller deletes; or OM_ENCODING_INVALID. */
OM_return_code om_decode(OM_private_object encoding, OM_private_object* original);

/*
 * Prints a public or private object, one value to a line. Each level is indented by `step`
 * blanks, and all of it by `margin`.
 */
void OMPexamin(const OM_descriptor* object, OM_uint step, OM_uint margin);

/* Sends the text of OMPexamin to `hook` (null: to standard output). Returns the previous hook. */
typedef void (*OMPexaminHook)(const char* text);
OMPexaminHook OMPCustomizeOMPexamin(OMPexaminHook hook);

/* Dotted text to BER contents. Returns their length: 0 for bad text or too small a buffer. */
OM_uint OMPencodeOID(void* buffer, OM_uint size, const char* text);

/*
 * BER contents to dotted text with a final zero. Returns its length: 0, and an empty text, for bad
 * contents or too small a buffer. Five characters for each octet, and one more, always suffice.
 */
OM_uint OMPdecodeOID(const void* contents, OM_uint length, char* buffer, OM_uint size);

#ifdef __cplusplus
}
#endif

#endif
