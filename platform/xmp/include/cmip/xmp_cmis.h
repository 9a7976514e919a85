/*
 * The CMIS package of XMP: the arguments, results and errors of X.711 as OM classes.
 *
 * Each class is given with its last arc, and its attributes with their number of values and their
 * syntax. Of the attributes marked "or", an object has exactly one. Defaults are not filled in.
 *
 * A value of syntax "any" arrives in its own syntax when it is an untagged primitive BOOLEAN,
 * INTEGER or ENUMERATED (of 32 bits), NULL, OBJECT IDENTIFIER or string; every other value arrives
 * as OM_S_ENCODING_STRING with definite lengths. It is sent from the same syntaxes, or from an
 * object. A value of syntax 0, or an empty encoding, is left out where it may be, else sent as
 * NULL.
 *
 * "A selection" stands for
 *   MP_BASE_MANAGED_OBJECT_CLASS    1     MP_C_OBJECT_CLASS
 *   MP_BASE_MANAGED_OBJECT_INSTANCE 1     MP_C_OBJECT_INSTANCE
 *   MP_ACCESS_CONTROL               0-1   any: an EXTERNAL
 *   MP_SYNCHRONIZATION              0-1   enumeration
 *   MP_SCOPE                        0-1   MP_C_SCOPE
 *   MP_FILTER                       0-1   MP_C_CMIS_FILTER
 * and "a reply" for
 *   MP_MANAGED_OBJECT_CLASS         0-1   MP_C_OBJECT_CLASS
 *   MP_MANAGED_OBJECT_INSTANCE      0-1   MP_C_OBJECT_INSTANCE
 *   MP_CURRENT_TIME                 0-1   generalised time
 */
#ifndef CMIP_XMP_CMIS_H
#define CMIP_XMP_CMIS_H

#include "xom.h"

/* 1.2.826.0.1050.6.2 */
#define OMP_O_MP_CMIS_PKG "\x2a\x86\x3a\x00\x88\x1a\x06\x02"

/*
 * 2001: a reply, and
 *   MP_ACTION_ERROR_INFO            1     MP_C_ACTION_ERROR_INFO
 */
#define OMP_O_MP_C_ACTION_ERROR OMP_O_MP_CMIS_PKG "\x8f\x51"

/*
 * 2002: why an action failed
 *   MP_ERROR_STATUS                 1     enumeration
 *   MP_ERROR_INFO                   1     MP_C_ERROR_INFO
 */
#define OMP_O_MP_C_ACTION_ERROR_INFO OMP_O_MP_CMIS_PKG "\x8f\x52"

/*
 * 2003: the action to perform
 *   MP_ACTION_TYPE                  1     MP_C_ACTION_TYPE_ID
 *   MP_ACTION_INFO_ARG              0-1   any
 */
#define OMP_O_MP_C_ACTION_INFO OMP_O_MP_CMIS_PKG "\x8f\x53"

/*
 * 2004: what an action returns
 *   MP_ACTION_TYPE                  1     MP_C_ACTION_TYPE_ID
 *   MP_ACTION_REPLY_INFO            1     any
 */
#define OMP_O_MP_C_ACTION_REPLY OMP_O_MP_CMIS_PKG "\x8f\x54"

/*
 * 2005: names an action
 *   MP_GLOBAL_FORM                  or    object identifier
 *   MP_LOCAL_FORM                   or    integer
 */
#define OMP_O_MP_C_ACTION_TYPE_ID OMP_O_MP_CMIS_PKG "\x8f\x55"

/*
 * 2006: an attribute with its value, or an assertion about it
 *   MP_ATTRIBUTE_ID                 1     MP_C_ATTRIBUTE_ID
 *   MP_ATTRIBUTE_VALUE              1     any
 */
#define OMP_O_MP_C_ATTRIBUTE OMP_O_MP_CMIS_PKG "\x8f\x56"

/*
 * 2007: a modification that failed
 *   MP_ERROR_STATUS                 1     enumeration
 *   MP_MODIFY_OPERATOR              0-1   integer
 *   MP_ATTRIBUTE_ID                 1     MP_C_ATTRIBUTE_ID
 *   MP_ATTRIBUTE_VALUE              0-1   any
 */
#define OMP_O_MP_C_ATTRIBUTE_ERROR OMP_O_MP_CMIS_PKG "\x8f\x57"

/*
 * 2008: names an attribute
 *   MP_GLOBAL_FORM                  or    object identifier
 *   MP_LOCAL_FORM                   or    integer
 */
#define OMP_O_MP_C_ATTRIBUTE_ID OMP_O_MP_CMIS_PKG "\x8f\x58"

/*
 * 2009: an attribute that could not be read
 *   MP_ERROR_STATUS                 1     enumeration
 *   MP_ATTRIBUTE_ID                 1     MP_C_ATTRIBUTE_ID
 */
#define OMP_O_MP_C_ATTRIBUTE_ID_ERROR OMP_O_MP_CMIS_PKG "\x8f\x59"

/*
 * 2010: names several attributes
 *   MP_ATTRIBUTE_ID                 0-n   MP_C_ATTRIBUTE_ID
 */
#define OMP_O_MP_C_ATTRIBUTE_ID_LIST OMP_O_MP_CMIS_PKG "\x8f\x5a"

/*
 * 2011: names a base object
 *   MP_BASE_MANAGED_OBJECT_CLASS    1     MP_C_OBJECT_CLASS
 *   MP_BASE_MANAGED_OBJECT_INSTANCE 1     MP_C_OBJECT_INSTANCE
 */
#define OMP_O_MP_C_BASE_MANAGED_OBJECT_ID OMP_O_MP_CMIS_PKG "\x8f\x5b"

/*
 * 2012: a selection, and
 *   MP_ACTION_INFO                  1     MP_C_ACTION_INFO
 */
#define OMP_O_MP_C_CMIS_ACTION_ARGUMENT OMP_O_MP_CMIS_PKG "\x8f\x5c"

/*
 * 2013: a reply, and
 *   MP_ACTION_REPLY                 0-1   MP_C_ACTION_REPLY
 */
#define OMP_O_MP_C_CMIS_ACTION_RESULT OMP_O_MP_CMIS_PKG "\x8f\x5d"

/*
 * 2014: the get to cancel
 *   MP_GET_INVOKE_ID                1     integer
 */
#define OMP_O_MP_C_CMIS_CANCEL_GET_ARGUMENT OMP_O_MP_CMIS_PKG "\x8f\x5e"

/*
 * 2015: the object to create
 *   MP_MANAGED_OBJECT_CLASS         1     MP_C_OBJECT_CLASS
 *   MP_CREATE_OBJECT_INSTANCE       0-1   MP_C_CREATE_OBJECT_INSTANCE
 *   MP_ACCESS_CONTROL               0-1   any: an EXTERNAL
 *   MP_REFERENCE_OBJECT_INSTANCE    0-1   MP_C_OBJECT_INSTANCE
 *   MP_ATTRIBUTE_LIST               0-1   MP_C_SETOF_ATTRIBUTE
 */
#define OMP_O_MP_C_CMIS_CREATE_ARGUMENT OMP_O_MP_CMIS_PKG "\x8f\x5f"

/*
 * 2016: a reply, and
 *   MP_ATTRIBUTE_LIST               0-1   MP_C_SETOF_ATTRIBUTE
 */
#define OMP_O_MP_C_CMIS_CREATE_RESULT OMP_O_MP_CMIS_PKG "\x8f\x60"

/* 2017: a selection */
#define OMP_O_MP_C_CMIS_DELETE_ARGUMENT OMP_O_MP_CMIS_PKG "\x8f\x61"

/* 2018: a reply */
#define OMP_O_MP_C_CMIS_DELETE_RESULT OMP_O_MP_CMIS_PKG "\x8f\x62"

/*
 * 2019: an event
 *   MP_MANAGED_OBJECT_CLASS         1     MP_C_OBJECT_CLASS
 *   MP_MANAGED_OBJECT_INSTANCE      1     MP_C_OBJECT_INSTANCE
 *   MP_EVENT_TIME                   0-1   generalised time
 *   MP_EVENT_TYPE                   1     MP_C_EVENT_TYPE_ID
 *   MP_EVENT_INFO                   0-1   any
 */
#define OMP_O_MP_C_CMIS_EVENT_REPORT_ARGUMENT OMP_O_MP_CMIS_PKG "\x8f\x63"

/*
 * 2020: a reply, and
 *   MP_EVENT_REPLY                  0-1   MP_C_EVENT_REPLY
 */
#define OMP_O_MP_C_CMIS_EVENT_REPORT_RESULT OMP_O_MP_CMIS_PKG "\x8f\x64"

/*
 * 2021: a filter
 *   MP_ITEM                         or    MP_C_FILTER_ITEM
 *   MP_AND                          or    MP_C_SETOF_CMIS_FILTER
 *   MP_OR                           or    MP_C_SETOF_CMIS_FILTER
 *   MP_NOT                          or    MP_C_CMIS_FILTER
 */
#define OMP_O_MP_C_CMIS_FILTER OMP_O_MP_CMIS_PKG "\x8f\x65"

/*
 * 2022: a selection, and
 *   MP_ATTRIBUTE_ID_LIST            0-1   MP_C_ATTRIBUTE_ID_LIST
 */
#define OMP_O_MP_C_CMIS_GET_ARGUMENT OMP_O_MP_CMIS_PKG "\x8f\x66"

/*
 * 2023: a reply, and
 *   MP_GET_INFO_LIST                1     MP_C_SETOF_GET_INFO_STATUS
 */
#define OMP_O_MP_C_CMIS_GET_LIST_ERROR OMP_O_MP_CMIS_PKG "\x8f\x67"

/*
 * 2024: a reply, and
 *   MP_ATTRIBUTE_LIST               0-1   MP_C_SETOF_ATTRIBUTE
 */
#define OMP_O_MP_C_CMIS_GET_RESULT OMP_O_MP_CMIS_PKG "\x8f\x68"

/*
 * 2025: one of several answers
 *   MP_GET_RESULT                   or    MP_C_CMIS_GET_RESULT
 *   MP_GET_LIST_ERROR               or    MP_C_CMIS_GET_LIST_ERROR
 *   MP_SET_RESULT                   or    MP_C_CMIS_SET_RESULT
 *   MP_SET_LIST_ERROR               or    MP_C_CMIS_SET_LIST_ERROR
 *   MP_ACTION_RESULT                or    MP_C_CMIS_ACTION_RESULT
 *   MP_PROCESSING_FAILURE           or    MP_C_PROCESSING_FAILURE
 *   MP_DELETE_RESULT                or    MP_C_CMIS_DELETE_RESULT
 *   MP_ACTION_ERROR                 or    MP_C_ACTION_ERROR
 *   MP_DELETE_ERROR                 or    MP_C_DELETE_ERROR
 */
#define OMP_O_MP_C_CMIS_LINKED_REPLY_ARGUMENT OMP_O_MP_CMIS_PKG "\x8f\x69"

/*
 * 2026: a CMIS error
 *   MP_PROBLEM                      1     integer: an MP_E_ number below
 *   MP_PARAMETER                    0-1   as given with that number
 */
#define OMP_O_MP_C_CMIS_SERVICE_ERROR OMP_O_MP_CMIS_PKG "\x8f\x6a"

/*
 * 2028: a selection, and
 *   MP_MODIFICATION_LIST            1     MP_C_MODIFICATION_LIST
 */
#define OMP_O_MP_C_CMIS_SET_ARGUMENT OMP_O_MP_CMIS_PKG "\x8f\x6c"

/*
 * 2029: a reply, and
 *   MP_SET_INFO_LIST                1     MP_C_SETOF_SET_INFO_STATUS
 */
#define OMP_O_MP_C_CMIS_SET_LIST_ERROR OMP_O_MP_CMIS_PKG "\x8f\x6d"

/*
 * 2030: a reply, and
 *   MP_ATTRIBUTE_LIST               0-1   MP_C_SETOF_ATTRIBUTE
 */
#define OMP_O_MP_C_CMIS_SET_RESULT OMP_O_MP_CMIS_PKG "\x8f\x6e"

/*
 * 2031: what was too complex
 *   MP_SCOPE                        0-1   MP_C_SCOPE
 *   MP_FILTER                       0-1   MP_C_CMIS_FILTER
 *   MP_SYNCHRONIZATION              0-1   enumeration
 */
#define OMP_O_MP_C_COMPLEXITY_LIMITATION OMP_O_MP_CMIS_PKG "\x8f\x6f"

/*
 * 2032: where a new object goes
 *   MP_MANAGED_OBJECT_INSTANCE      or    MP_C_OBJECT_INSTANCE
 *   MP_SUPERIOR_OBJECT_INSTANCE     or    MP_C_OBJECT_INSTANCE
 */
#define OMP_O_MP_C_CREATE_OBJECT_INSTANCE OMP_O_MP_CMIS_PKG "\x8f\x70"

/*
 * 2033: a reply, and
 *   MP_DELETE_ERROR_INFO            1     enumeration
 */
#define OMP_O_MP_C_DELETE_ERROR OMP_O_MP_CMIS_PKG "\x8f\x71"

/*
 * 2034: what an action error is about
 *   MP_ACTION_TYPE                  or    MP_C_ACTION_TYPE_ID
 *   MP_ACTION_ARGUMENT              or    MP_C_NO_SUCH_ARGUMENT
 *   MP_ARGUMENT_VALUE               or    MP_C_INVALID_ARGUMENT_VALUE
 */
#define OMP_O_MP_C_ERROR_INFO OMP_O_MP_CMIS_PKG "\x8f\x72"

/*
 * 2035: what a manager returns for an event
 *   MP_EVENT_TYPE                   1     MP_C_EVENT_TYPE_ID
 *   MP_EVENT_REPLY_INFO             0-1   any
 */
#define OMP_O_MP_C_EVENT_REPLY OMP_O_MP_CMIS_PKG "\x8f\x73"

/*
 * 2036: the information of an event
 *   MP_EVENT_TYPE                   1     MP_C_EVENT_TYPE_ID
 *   MP_EVENT_INFO                   0-1   any
 */
#define OMP_O_MP_C_EVENT_VALUE OMP_O_MP_CMIS_PKG "\x8f\x74"

/*
 * 2037: names a notification
 *   MP_GLOBAL_FORM                  or    object identifier
 *   MP_LOCAL_FORM                   or    integer
 */
#define OMP_O_MP_C_EVENT_TYPE_ID OMP_O_MP_CMIS_PKG "\x8f\x75"

/*
 * 2038: one assertion
 *   MP_EQUALITY                     or    MP_C_ATTRIBUTE
 *   MP_SUBSTRINGS                   or    MP_C_SUBSTRINGS
 *   MP_GREATER_OR_EQUAL             or    MP_C_ATTRIBUTE
 *   MP_LESS_OR_EQUAL                or    MP_C_ATTRIBUTE
 *   MP_PRESENT                      or    MP_C_ATTRIBUTE_ID
 *   MP_SUBSET_OF                    or    MP_C_ATTRIBUTE
 *   MP_SUPERSET_OF                  or    MP_C_ATTRIBUTE
 *   MP_NON_NULL_SET_INTERSECTION    or    MP_C_ATTRIBUTE
 */
#define OMP_O_MP_C_FILTER_ITEM OMP_O_MP_CMIS_PKG "\x8f\x76"

/*
 * 2039: one entry of a get list error
 *   MP_ATTRIBUTE_ID_ERROR           or    MP_C_ATTRIBUTE_ID_ERROR
 *   MP_ATTRIBUTE                    or    MP_C_ATTRIBUTE
 */
#define OMP_O_MP_C_GET_INFO_STATUS OMP_O_MP_CMIS_PKG "\x8f\x77"

/*
 * 2040: the information that was refused
 *   MP_ACTION_VALUE                 or    MP_C_ACTION_INFO
 *   MP_EVENT_VALUE                  or    MP_C_EVENT_VALUE
 */
#define OMP_O_MP_C_INVALID_ARGUMENT_VALUE OMP_O_MP_CMIS_PKG "\x8f\x78"

/*
 * 2042: one change to an attribute
 *   MP_MODIFY_OPERATOR              0-1   integer; MP_T_REPLACE when absent
 *   MP_ATTRIBUTE_ID                 1     MP_C_ATTRIBUTE_ID
 *   MP_ATTRIBUTE_VALUE              0-1   any
 */
#define OMP_O_MP_C_MODIFICATION OMP_O_MP_CMIS_PKG "\x8f\x7a"

/*
 * 2043: the changes of a set
 *   MP_MODIFICATION                 0-n   MP_C_MODIFICATION
 */
#define OMP_O_MP_C_MODIFICATION_LIST OMP_O_MP_CMIS_PKG "\x8f\x7b"

/*
 * 2045: an action that the class lacks
 *   MP_MANAGED_OBJECT_CLASS         1     MP_C_OBJECT_CLASS
 *   MP_ACTION_TYPE                  1     MP_C_ACTION_TYPE_ID
 */
#define OMP_O_MP_C_NO_SUCH_ACTION OMP_O_MP_CMIS_PKG "\x8f\x7d"

/*
 * 2046: an action whose argument is unknown
 *   MP_MANAGED_OBJECT_CLASS         0-1   MP_C_OBJECT_CLASS
 *   MP_ACTION_TYPE                  1     MP_C_ACTION_TYPE_ID
 */
#define OMP_O_MP_C_NO_SUCH_ACTION_ID OMP_O_MP_CMIS_PKG "\x8f\x7e"

/*
 * 2047: whose argument is unknown
 *   MP_ACTION_ID                    or    MP_C_NO_SUCH_ACTION_ID
 *   MP_EVENT_ID                     or    MP_C_NO_SUCH_EVENT_ID
 */
#define OMP_O_MP_C_NO_SUCH_ARGUMENT OMP_O_MP_CMIS_PKG "\x8f\x7f"

/*
 * 2048: an event whose information is unknown
 *   MP_MANAGED_OBJECT_CLASS         0-1   MP_C_OBJECT_CLASS
 *   MP_EVENT_TYPE                   1     MP_C_EVENT_TYPE_ID
 */
#define OMP_O_MP_C_NO_SUCH_EVENT_ID OMP_O_MP_CMIS_PKG "\x90\x00"

/*
 * 2049: a notification that the class lacks
 *   MP_MANAGED_OBJECT_CLASS         1     MP_C_OBJECT_CLASS
 *   MP_EVENT_TYPE                   1     MP_C_EVENT_TYPE_ID
 */
#define OMP_O_MP_C_NO_SUCH_EVENT_TYPE OMP_O_MP_CMIS_PKG "\x90\x01"

/*
 * 2050: names a managed object class
 *   MP_GLOBAL_FORM                  or    object identifier
 *   MP_LOCAL_FORM                   or    integer
 */
#define OMP_O_MP_C_OBJECT_CLASS OMP_O_MP_CMIS_PKG "\x90\x02"

/*
 * 2051: names a managed object
 *   MP_DISTINGUISHED_NAME           or    MP_C_DS_DN
 *   MP_NON_SPECIFIC_FORM            or    octet string
 *   MP_LOCAL_DN                     or    MP_C_DS_DN
 */
#define OMP_O_MP_C_OBJECT_INSTANCE OMP_O_MP_CMIS_PKG "\x90\x03"

/*
 * 2052: an operation that failed on an object
 *   MP_MANAGED_OBJECT_CLASS         1     MP_C_OBJECT_CLASS
 *   MP_MANAGED_OBJECT_INSTANCE      0-1   MP_C_OBJECT_INSTANCE
 *   MP_SPECIFIC_ERROR_INFO          1     MP_C_SPECIFIC_ERROR_INFO
 */
#define OMP_O_MP_C_PROCESSING_FAILURE OMP_O_MP_CMIS_PKG "\x90\x04"

/*
 * 2053: how far below the base object an operation reaches
 *   MP_NAMED_NUMBERS                or    integer
 *   MP_INDIVIDUAL_LEVELS            or    integer
 *   MP_BASE_TO_NTH_LEVEL            or    integer
 */
#define OMP_O_MP_C_SCOPE OMP_O_MP_CMIS_PKG "\x90\x05"

/*
 * 2054: one entry of a set list error
 *   MP_ATTRIBUTE_ERROR              or    MP_C_ATTRIBUTE_ERROR
 *   MP_ATTRIBUTE                    or    MP_C_ATTRIBUTE
 */
#define OMP_O_MP_C_SET_INFO_STATUS OMP_O_MP_CMIS_PKG "\x90\x06"

/*
 * 2055: an attribute list
 *   MP_ATTRIBUTE                    0-n   MP_C_ATTRIBUTE
 */
#define OMP_O_MP_C_SETOF_ATTRIBUTE OMP_O_MP_CMIS_PKG "\x90\x07"

/*
 * 2056: the operands of and, or
 *   MP_FILTER                       0-n   MP_C_CMIS_FILTER
 */
#define OMP_O_MP_C_SETOF_CMIS_FILTER OMP_O_MP_CMIS_PKG "\x90\x08"

/*
 * 2057: the entries of a get list error
 *   MP_GET_INFO_STATUS              0-n   MP_C_GET_INFO_STATUS
 */
#define OMP_O_MP_C_SETOF_GET_INFO_STATUS OMP_O_MP_CMIS_PKG "\x90\x09"

/*
 * 2058: the entries of a set list error
 *   MP_SET_INFO_STATUS              0-n   MP_C_SET_INFO_STATUS
 */
#define OMP_O_MP_C_SETOF_SET_INFO_STATUS OMP_O_MP_CMIS_PKG "\x90\x0a"

/*
 * 2059: the cause of a processing failure
 *   MP_ERROR_ID                     1     object identifier
 *   MP_ERROR_INFO                   1     any
 */
#define OMP_O_MP_C_SPECIFIC_ERROR_INFO OMP_O_MP_CMIS_PKG "\x90\x0b"

/*
 * 2060: one component of a substrings item
 *   MP_ATTRIBUTE_ID                 1     MP_C_ATTRIBUTE_ID
 *   MP_STRING                       1     any
 */
#define OMP_O_MP_C_SUBSTRING OMP_O_MP_CMIS_PKG "\x90\x0c"

/*
 * 2061: a substrings item
 *   MP_INITIAL_SUBSTRING            0-n   MP_C_SUBSTRING
 *   MP_ANY_SUBSTRING                0-n   MP_C_SUBSTRING
 *   MP_FINAL_SUBSTRING              0-n   MP_C_SUBSTRING
 */
#define OMP_O_MP_C_SUBSTRINGS OMP_O_MP_CMIS_PKG "\x90\x0d"

/* libxmp exports these class identifiers; the agent runtime exports all the others. */
OM_IMPORT(MP_C_ACTION_INFO)
OM_IMPORT(MP_C_ATTRIBUTE_ID_LIST)
OM_IMPORT(MP_C_CMIS_ACTION_ARGUMENT)
OM_IMPORT(MP_C_CMIS_CANCEL_GET_ARGUMENT)
OM_IMPORT(MP_C_CMIS_DELETE_ARGUMENT)
OM_IMPORT(MP_C_CMIS_EVENT_REPORT_RESULT)
OM_IMPORT(MP_C_CMIS_SET_ARGUMENT)
OM_IMPORT(MP_C_COMPLEXITY_LIMITATION)
OM_IMPORT(MP_C_CREATE_OBJECT_INSTANCE)
OM_IMPORT(MP_C_EVENT_REPLY)
OM_IMPORT(MP_C_EVENT_VALUE)
OM_IMPORT(MP_C_FILTER_ITEM)
OM_IMPORT(MP_C_MODIFICATION)
OM_IMPORT(MP_C_MODIFICATION_LIST)
OM_IMPORT(MP_C_NO_SUCH_EVENT_ID)
OM_IMPORT(MP_C_NO_SUCH_EVENT_TYPE)
OM_IMPORT(MP_C_SETOF_CMIS_FILTER)
OM_IMPORT(MP_C_SUBSTRING)
OM_IMPORT(MP_C_SUBSTRINGS)

/* Attribute types */
#define MP_ACCESS_CONTROL 11100
#define MP_ACTION_ARGUMENT 11101
#define MP_ACTION_ERROR 11102
#define MP_ACTION_ERROR_INFO 11103
#define MP_ACTION_ID 11104
#define MP_ACTION_INFO 11105
#define MP_ACTION_INFO_ARG 11106
#define MP_ACTION_REPLY 11107
#define MP_ACTION_REPLY_INFO 11108
#define MP_ACTION_RESULT 11109
#define MP_ACTION_TYPE 11110
#define MP_ACTION_VALUE 11111
#define MP_AND 11112
#define MP_ANY_SUBSTRING 11113
#define MP_ARGUMENT_VALUE 11114
#define MP_ATTRIBUTE 11115
#define MP_ATTRIBUTE_ERROR 11116
#define MP_ATTRIBUTE_ID 11117
#define MP_ATTRIBUTE_ID_ERROR 11118
#define MP_ATTRIBUTE_ID_LIST 11119
#define MP_ATTRIBUTE_LIST 11120
#define MP_ATTRIBUTE_VALUE 11121
#define MP_BASE_MANAGED_OBJECT_CLASS 11122
#define MP_BASE_MANAGED_OBJECT_INSTANCE 11123
#define MP_BASE_TO_NTH_LEVEL 11124
#define MP_CREATE_OBJECT_INSTANCE 11125
#define MP_CURRENT_TIME 11126
#define MP_DELETE_ERROR 11127
#define MP_DELETE_ERROR_INFO 11128
#define MP_DELETE_RESULT 11129
#define MP_DISTINGUISHED_NAME 11130
#define MP_EQUALITY 11131
#define MP_ERROR_ID 11132
#define MP_ERROR_INFO 11133
#define MP_ERROR_STATUS 11134
#define MP_EVENT_ID 11135
#define MP_EVENT_INFO 11136
#define MP_EVENT_REPLY 11137
#define MP_EVENT_REPLY_INFO 11138
#define MP_EVENT_TIME 11139
#define MP_EVENT_TYPE 11140
#define MP_EVENT_VALUE 11141
#define MP_FILTER 11142
#define MP_FINAL_SUBSTRING 11143
#define MP_GET_INFO_LIST 11144
#define MP_GET_INFO_STATUS 11145
#define MP_GET_INVOKE_ID 11146
#define MP_GET_LIST_ERROR 11147
#define MP_GET_RESULT 11148
#define MP_GLOBAL_FORM 11149
#define MP_GREATER_OR_EQUAL 11150
#define MP_INDIVIDUAL_LEVELS 11151
#define MP_INITIAL_SUBSTRING 11152
#define MP_ITEM 11153
#define MP_LESS_OR_EQUAL 11154
#define MP_LOCAL_DN 11155
#define MP_LOCAL_FORM 11156
#define MP_MANAGED_OBJECT_CLASS 11157
#define MP_MANAGED_OBJECT_INSTANCE 11158
#define MP_MODIFICATION_LIST 11159
#define MP_MODIFY_OPERATOR 11160
#define MP_NAMED_NUMBERS 11161
#define MP_NON_NULL_SET_INTERSECTION 11162
#define MP_NON_SPECIFIC_FORM 11163
#define MP_NOT 11164
#define MP_OR 11165
#define MP_PRESENT 11166
#define MP_PROCESSING_FAILURE 11167
#define MP_REFERENCE_OBJECT_INSTANCE 11168
#define MP_SCOPE 11170
#define MP_SET_INFO_LIST 11171
#define MP_SET_INFO_STATUS 11172
#define MP_SET_LIST_ERROR 11173
#define MP_SET_RESULT 11175
#define MP_SPECIFIC_ERROR_INFO 11176
#define MP_SUBSET_OF 11177
#define MP_STRING 11178
#define MP_SUBSTRINGS 11179
#define MP_SUPERIOR_OBJECT_INSTANCE 11180
#define MP_SUPERSET_OF 11181
#define MP_SYNCHRONIZATION 11182
#define MP_PROBLEM 18000
#define MP_PARAMETER 18001
#define MP_MODIFICATION 18100

/* MP_MODIFY_OPERATOR */
#define MP_T_REPLACE 0
#define MP_T_ADD_VALUES 1
#define MP_T_REMOVE_VALUES 2
#define MP_T_SET_TO_DEFAULT 3

/* MP_NAMED_NUMBERS */
#define MP_T_BASE_OBJECT 0
#define MP_T_FIRST_LEVEL_ONLY 1
#define MP_T_WHOLE_SUBTREE 2

/* MP_SYNCHRONIZATION */
#define MP_T_BEST_EFFORT 0
#define MP_T_ATOMIC 1

/*
 * MP_PROBLEM and MP_ERROR_STATUS, each with the syntax of its MP_PARAMETER. Where X.711 has no
 * parameter, none is sent.
 */
#define MP_E_NO_SUCH_OBJECT_CLASS 0    /* MP_C_OBJECT_CLASS */
#define MP_E_NO_SUCH_OBJECT_INSTANCE 1 /* MP_C_OBJECT_INSTANCE */
#define MP_E_ACCESS_DENIED 2
#define MP_E_SYNC_NOT_SUPPORTED 3                 /* enumeration */
#define MP_E_INVALID_FILTER 4                     /* MP_C_CMIS_FILTER */
#define MP_E_NO_SUCH_ATTRIBUTE 5                  /* MP_C_ATTRIBUTE_ID */
#define MP_E_INVALID_ATTRIBUTE_VALUE 6            /* MP_C_ATTRIBUTE */
#define MP_E_GET_LIST_ERROR 7                     /* MP_C_CMIS_GET_LIST_ERROR */
#define MP_E_SET_LIST_ERROR 8                     /* MP_C_CMIS_SET_LIST_ERROR */
#define MP_E_NO_SUCH_ACTION 9                     /* MP_C_NO_SUCH_ACTION */
#define MP_E_PROCESSING_FAILURE 10                /* MP_C_PROCESSING_FAILURE */
#define MP_E_DUPLICATE_MANAGED_OBJECT_INSTANCE 11 /* MP_C_OBJECT_INSTANCE */
#define MP_E_NO_SUCH_REFERENCE_OBJECT 12          /* MP_C_OBJECT_INSTANCE */
#define MP_E_NO_SUCH_EVENT_TYPE 13                /* MP_C_NO_SUCH_EVENT_TYPE */
#define MP_E_NO_SUCH_ARGUMENT 14                  /* MP_C_NO_SUCH_ARGUMENT */
#define MP_E_INVALID_ARGUMENT_VALUE 15            /* MP_C_INVALID_ARGUMENT_VALUE */
#define MP_E_INVALID_SCOPE 16                     /* MP_C_SCOPE */
#define MP_E_INVALID_OBJECT_INSTANCE 17           /* MP_C_OBJECT_INSTANCE */
#define MP_E_MISSING_ATTRIBUTE_VALUE                                                               \
    18 /* MP_C_ATTRIBUTE_ID_LIST; a lone identifier is sent as one */
#define MP_E_CLASS_INSTANCE_CONFLICT 19 /* MP_C_BASE_MANAGED_OBJECT_ID */
#define MP_E_COMPLEXITY_LIMITATION 20   /* MP_C_COMPLEXITY_LIMITATION */
#define MP_E_MISTYPED_OPERATION 21
#define MP_E_NO_SUCH_INVOKE_ID 22 /* integer */
#define MP_E_OPERATION_CANCELLED 23
#define MP_E_INVALID_OPERATION 24 /* only as an MP_ERROR_STATUS */
#define MP_E_INVALID_OPERATOR 25  /* only as an MP_ERROR_STATUS */

#endif
