/* libparvex: the records of a log, kept in memory by identifier and saved to files on request.
 * Results are 0 for success. docs/log-files.md describes the files. */
#ifndef USR_CA_LOG_STORE_H
#define USR_CA_LOG_STORE_H

#include "usr_caDefs.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct logDB logDB_t;

/* A new store, for logDB_delete to end; NULL on failure. The INTEGER or string logId names its
 * files. It holds at most maxLogSize bytes (0: no limit), and never drops a record by itself. */
logDB_t* logDB_create(ca_context_t* context, const OM_descriptor* logId, OM_boolean wrap,
                      OM_uint32 maxLogSize);

/* Frees the store and its records. Saved files stay. */
OM_return_code logDB_delete(ca_context_t* context, logDB_t* store);

/* Refuses a limit below what the store holds. */
OM_return_code logDB_param(ca_context_t* context, logDB_t* store, OM_boolean wrap,
                           OM_uint32 maxLogSize);

/* Writes the records to a new file in the working directory. With `clean` it then empties the
 * store, but only once the file is safely on disk. It first removes what interrupted saves have
 * left, and refuses, leaving every file as it was, a save that would make the saved files of all
 * logs take more than the save limit. */
OM_return_code logDB_save(ca_context_t* context, logDB_t* store, OM_boolean clean);

/* Why the last save failed: the path concerned and the system's error text. Empty when it did not
 * fail, or failed for want of memory. Valid until the next call for the store. */
const char* logDB_saveError(const logDB_t* store);

/* Sets the save limit, in megabytes, for the whole process; 0 restores the default of 1024. */
void logDB_setSaveLimit(OM_uint32 megabytes);

/* Keeps a copy. Refuses an empty record, one that does not fit, and an identifier in use. */
OM_return_code logRecord_store(ca_context_t* context, logDB_t* store, OM_uint32 recordId,
                               const OM_string* record);

/* The size of a record; 0 when there is none. */
OM_return_code logRecord_fetch(ca_context_t* context, logDB_t* store, OM_uint32 recordId,
                               OM_uint32* size);

/* Fails when there is no such record. */
OM_return_code logRecord_delete(ca_context_t* context, logDB_t* store, OM_uint32 recordId);

#ifdef __cplusplus
}
#endif

#endif
