/* The log of X.735. Functions return an XOM code. docs/log-files.md describes its records. */
#ifndef USR_CA_LOG_H
#define USR_CA_LOG_H

#include "usr_caDiscr.h"

#ifdef __cplusplus
extern "C" {
#endif

/* For the class list. */
extern ca_class_t logClass[1];

/* Creates a halting log, without a notification, below the first instance of the superior class.
 * logId is an INTEGER or a GraphicString; maxLogSize is in bytes, or 0 for no limit; filter is a
 * private MP_C_CMIS_FILTER, or NULL to log all. They stay the caller's. `flag` is not used. */
OM_return_code ca_dmi_log_create(ca_context_t* context, const OM_descriptor* logId, OM_boolean flag,
                                 OM_uint32 maxLogSize, OM_private_object filter, void** caRef);

/* Deletes one, records and all, without a notification. It declines any other instance, and one
 * with subordinates. */
OM_return_code ca_dmi_log_delete(ca_context_t* context, void* caRef);

/* Delete one record of a log, or look whether it is there; *failed is 1 when it is not. */
OM_return_code ca_dmi_log_delDatabase(ca_context_t* context, ca_dmi_discr_t* log,
                                      OM_uint32 recordId, int* failed);
OM_return_code ca_dmi_log_getDatabase(ca_context_t* context, ca_dmi_discr_t* log, void* unused,
                                      OM_uint32 recordId, int* failed);

/* Prints a flat record on standard output. It declines one that is cut short, and prints nothing.
 */
OM_return_code ca_dmi_logR_printInline(const OM_string* record);

/* An attribute of a package that logClass does not offer. */
extern ca_attribute_t att_log_schedulerName;

#ifdef __cplusplus
}
#endif

#endif
