/* Helpers for OM descriptors, objects and strings. Unless said otherwise they return an XOM code.
 */
#ifndef USR_CA_XOM_H
#define USR_CA_XOM_H

#include "usr_caDefs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Fills a descriptor and returns it. `value` points to the 32-bit number or to the OM_object, or
 * is itself the `length` octets of a string, which are not copied. */
OM_descriptor* ca_putDesc(OM_descriptor* descriptor, OM_type type, OM_syntax syntax,
                          const void* value, OM_string_length length);

/* om_get for one type. The caller deletes *copy; it is NULL when there are no values. */
OM_return_code ca_extractAttribute(OM_private_object object, OM_type type, OM_exclusions exclusions,
                                   OM_public_object* copy, OM_value_position* count);

/* Appends a copy of subObject to the values of `type`. */
OM_return_code ca_addXomSubObject(OM_private_object object, OM_type type, OM_object subObject);

/* A new object, which the caller deletes, holding the descriptor list if one is given. */
OM_return_code ca_createXomObj(OM_workspace workspace, OM_object_identifier omClass,
                               OM_private_object* object, const OM_descriptor* descriptors);

/* The AVAs of an RDN, and the type and value of the first. The caller deletes all three. */
OM_return_code ca_get_ava(OM_private_object rdn, OM_public_object* ava, OM_public_object* type,
                          OM_public_object* value);

/* The number of RDNs in an instance's distinguished or local name. */
OM_return_code ca_getNbRdn(OM_private_object instance, OM_uint* count);

/* The name less its last RDN, which the caller deletes; NULL for a name without RDNs. */
OM_return_code ca_giveSuperiorInst(ca_context_t* context, OM_private_object instance,
                                   OM_private_object* superior);

/* 1 when the values of `first` are, at every depth, a prefix of those of `second`; else 0. */
OM_boolean ca_compareOmObject(OM_private_object first, OM_private_object second);

/* Copies syntax and value, not the type; a string's octets as ca_xom_strcpy copies them. Of an
 * object value only the syntax is copied. */
OM_return_code ca_copy_xom_value(OM_descriptor* destination, const OM_descriptor* source);

/* 1 when two plain values have the same syntax and are equal; else 0. */
OM_boolean ca_cmp_xom_value(const OM_descriptor* a, const OM_descriptor* b);

/* Frees a string value's octets, or deletes an object value that the service made. */
OM_return_code ca_free_copied_xom_value(OM_descriptor* descriptor);

/* Copies of length + 1 bytes made with malloc, the last a NUL after the octets, which free takes,
 * whoever calls; an empty copy has no octets. */
OM_return_code ca_xom_strcpy(OM_string* destination, const OM_string* source);
OM_return_code ca_xom_strcpy0(OM_string* destination, const char* text);

/* Frees the octets with free, empties the string and returns it. */
OM_string* ca_xom_strfree(OM_string* string);

/* 0 for equal strings. Otherwise as strcmp, except that an empty string is the greater. */
int ca_xom_strcmp(const OM_string* a, const OM_string* b);

/* Where needle first occurs in haystack; NULL when it does not or is empty. */
char* ca_xom_strstr(const OM_string* needle, const OM_string* haystack);

/* The descriptor that is readable when ca_callback has work, for an agent's own event loop. */
OM_return_code ca_xom_getSessionFd(OM_private_object session, int* fd);

/* Dotted text to a descriptor of type MP_GLOBAL_FORM, and back. The caller frees the octets, or
 * the text, with free. OM_FUNCTION_DECLINED for what is no object identifier. */
OM_return_code ca_encodeOID(const char* text, OM_descriptor* descriptor);
OM_return_code ca_decodeOID(const OM_descriptor* descriptor, char** text);

#ifdef __cplusplus
}
#endif

#endif
