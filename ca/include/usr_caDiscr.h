/* What the discriminators and logs of libvendral have in common. Functions return an XOM code. */
#ifndef USR_CA_DISCR_H
#define USR_CA_DISCR_H

#include "usr_caDmi.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A discriminator or a log: the usrRef of its instance. */
typedef struct ca_dmi_discr ca_dmi_discr_t;

/* 1 when the instance's scheduling packages may go together as X.734 has it; else 0. */
int ca_dmi_sched_packageCheck(const ca_dmi_discr_t* instance);

/* Copy an INTEGER or a non-empty GraphicString; an INTEGER or an object identifier. They decline
 * any other value. The caller releases the copy with ca_free_copied_xom_value. */
OM_return_code ca_dmi_discr_initId(OM_descriptor* target, const OM_descriptor* source);
OM_return_code ca_dmi_decod_form(ca_context_t* context, OM_descriptor* asserted,
                                 OM_descriptor* value);

/* 1 when values of the syntax lie in value.string; else 0. */
int ca_dmi_is_string_syntax(OM_syntax syntax);

/* Frees and empties a string value; leaves any other alone. */
OM_return_code ca_dmi_global_free(OM_descriptor* value);

#ifdef __cplusplus
}
#endif

#endif
