/*
 * Public OM objects, written as they nest. <cmip/xmp_cmis.h> lists the classes and their parts.
 * What these macros make lives until the end of the enclosing block.
 */
#ifndef OBJECTS_H
#define OBJECTS_H

#include <cmip/xmp.h>
#include <cmip/xmp_cmis.h>
#include <string.h>

#define OBJECT(class, ...)                                                                         \
    ((OM_descriptor[]){OM_OID_DESC(OM_CLASS, class), __VA_ARGS__, OM_NULL_DESCRIPTOR})

/* Descriptors: `type` tells which part of its object a value is. */
#define VALUE(type, syntax, ...) ((OM_descriptor){type, syntax, {__VA_ARGS__}})
#define PART(type, class, ...) VALUE(type, OM_S_OBJECT, .object = OBJECT(class, __VA_ARGS__))
#define ID(type, class, label) PART(type, class, OM_OID_DESC(MP_GLOBAL_FORM, label))
#define STRING(type, syntax, text) VALUE(type, syntax, .string = {strlen(text), (void*)(text)})

/* Values of attributes; one with a structure is given as its BER. */
#define NUMBER(n) VALUE(MP_ATTRIBUTE_VALUE, OM_S_INTEGER, .integer = n)
#define CHOSEN(n) VALUE(MP_ATTRIBUTE_VALUE, OM_S_ENUMERATION, .enumeration = n)
#define TEXT(text) STRING(MP_ATTRIBUTE_VALUE, OM_S_GRAPHIC_STRING, text)
#define BER(octets) VALUE(MP_ATTRIBUTE_VALUE, OM_S_ENCODING_STRING, OM_STRING(octets))

#define ATTRIBUTE_ID(label) ID(MP_ATTRIBUTE_ID, MP_C_ATTRIBUTE_ID, label)
#define ATTRIBUTE(label, value) PART(MP_ATTRIBUTE, MP_C_ATTRIBUTE, ATTRIBUTE_ID(label), value)

/* A name is a sequence of RDNs. */
#define RDN(label, given)                                                                          \
    PART(MP_RDNS, MP_C_DS_RDN,                                                                     \
         PART(MP_AVAS, MP_C_AVA, OM_OID_DESC(MP_NAMING_ATTRIBUTE_ID, label),                       \
              {MP_NAMING_ATTRIBUTE_VALUE, given.syntax, given.value}))
#define NAME(type, ...)                                                                            \
    PART(type, MP_C_OBJECT_INSTANCE, PART(MP_DISTINGUISHED_NAME, MP_C_DS_DN, __VA_ARGS__))

/* The object to create, or the one at which an operation starts: its class and its RDNs. */
#define NEW(label, ...)                                                                            \
    ID(MP_MANAGED_OBJECT_CLASS, MP_C_OBJECT_CLASS, label),                                         \
        PART(MP_CREATE_OBJECT_INSTANCE, MP_C_CREATE_OBJECT_INSTANCE,                               \
             NAME(MP_MANAGED_OBJECT_INSTANCE, __VA_ARGS__))
#define BASE(label, ...)                                                                           \
    ID(MP_BASE_MANAGED_OBJECT_CLASS, MP_C_OBJECT_CLASS, label),                                    \
        NAME(MP_BASE_MANAGED_OBJECT_INSTANCE, __VA_ARGS__)

#define SCOPE(n) PART(MP_SCOPE, MP_C_SCOPE, VALUE(MP_NAMED_NUMBERS, OM_S_INTEGER, .integer = n))
#define FILTER(item) PART(MP_FILTER, MP_C_CMIS_FILTER, PART(MP_ITEM, MP_C_FILTER_ITEM, item))
#define WITH(...) PART(MP_ATTRIBUTE_LIST, MP_C_SETOF_ATTRIBUTE, __VA_ARGS__)
#define READ(...) PART(MP_ATTRIBUTE_ID_LIST, MP_C_ATTRIBUTE_ID_LIST, __VA_ARGS__)
#define MODIFY(how, label, value)                                                                  \
    PART(MP_MODIFICATION_LIST, MP_C_MODIFICATION_LIST,                                             \
         PART(MP_MODIFICATION, MP_C_MODIFICATION,                                                  \
              VALUE(MP_MODIFY_OPERATOR, OM_S_INTEGER, .integer = how), ATTRIBUTE_ID(label),        \
              value))

#endif
