/*
 * Gives other sources access to the two NULL-ended tables defined in dmi_config.c.
 */
#ifndef __DMI_CONFIG_H__
#define __DMI_CONFIG_H__


#include <stdio.h>
#include <string.h>
#ifdef WIN32
#include <xom.h>
#include <usr_caDefs.h>
#include <usr_caNoti.h>
#else /* WIN32 */
#include <cmip/xom.h>
#include <quaro/usr_caDefs.h>
#include <quaro/usr_caNoti.h>
#endif /* WIN32 */

/* The size is left open, so walk to the NULL entry. */
extern ca_gdmo_notif_t *listOfPseudoClass[] ;
extern ca_generic_attribute_t *listOfGenericAtt[] ;


#endif /* __DMI_CONFIG_H_ */
