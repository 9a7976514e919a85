/* The event forwarding discriminator of X.734. Functions return an XOM code. */
#ifndef USR_CA_EFD_H
#define USR_CA_EFD_H

#include "usr_caDiscr.h"

#ifdef __cplusplus
extern "C" {
#endif

/* For the class list. */
extern ca_class_t efdClass[1];

/* Creates a discriminator, without a notification, below the first instance of the superior class.
 * discriminatorId is an INTEGER or a GraphicString; destination an object identifier or an encoded
 * Destination; filter a private MP_C_CMIS_FILTER, or NULL to pass all. All stay the caller's. */
OM_return_code ca_dmi_efd_create(ca_context_t* context, const OM_descriptor* discriminatorId,
                                 OM_boolean confirmed, const OM_descriptor* destination,
                                 OM_private_object filter, void** caRef);

/* Deletes one without a notification. It declines any other instance, and one with subordinates. */
OM_return_code ca_dmi_efd_delete(ca_context_t* context, void* caRef);

/* Attributes of packages that efdClass does not offer. */
extern ca_attribute_t att_efd_backUpDestinationList;
extern ca_attribute_t att_efd_activeDestination;
extern ca_attribute_t att_efd_schedulerName;

#define CA_DMI_DEST_FIXED 0
#define CA_DMI_DEST_CHANGING 1 /* resolved again before each report */

typedef struct ca_dmi_dest {
    OM_sint32 kind; /* CA_DMI_DEST_FIXED unless the resolver changes it */
} ca_dmi_dest_t;

/* Turns an AE title (an object identifier, or else its BER) into a presentation address. Each part
 * is empty or comes from malloc, and is the caller's to free. The name server has this function;
 * an agent may define its own instead. */
OM_return_code usr_dmi_resolve_address(ca_context_t* context, const OM_descriptor* title,
                                       ca_dmi_dest_t* entry, OM_string* networkAddress,
                                       OM_string* presentationSelector, OM_string* sessionSelector,
                                       OM_string* transportSelector);

#ifdef __cplusplus
}
#endif

#endif
