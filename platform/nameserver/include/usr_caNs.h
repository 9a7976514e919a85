/* libnelvo, the name server: it knows the presentation addresses of AE titles, and gives them to
 * the discriminators through usr_dmi_resolve_address (usr_caEfd.h). Its file has entries such as
 *
 *     ns.add 1.3.9999.1 {{psel mgr} {ssel Prs} {tsel 0x434d4950} {nsap host:102} {label "Ours"}}
 *
 * in which any field may be left out, and a value that starts with 0x is hexadecimal. */
#ifndef USR_CA_NS_H
#define USR_CA_NS_H

#include "usr_caDefs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* For the class list. They have no instances. */
extern ca_class_t nsClass[1];
extern ca_class_t nsEntryClass[1];

/* Replaces the entries by those of the main file or, when that is unreadable or has a bad line, by
 * those of the backup. Faults go to standard error, with file and line. OM_FUNCTION_DECLINED, with
 * the entries as they were, when neither will do. Either name may be NULL. */
OM_return_code ns_init(ca_context_t* context, void* caSupRef, const char* mainFile,
                       const char* backupFile);

#ifdef __cplusplus
}
#endif

#endif
