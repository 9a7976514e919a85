/*
** dmi_config.c
**
** Defines the notifications supported by the DMI library and its
** discrimination mechanism.
*/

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

/* Declared without a size, so these names serve here as the address of a first element; sizeof
   cannot be applied to them. */
extern ca_generic_attribute_t att_g_sourceIndicator[] ;
extern ca_generic_attribute_t att_g_notificationIdentifier[] ;
extern ca_generic_attribute_t att_g_attrValChngDef[] ;
extern ca_generic_attribute_t att_g_probableCause[] ;
extern ca_generic_attribute_t att_g_perceivedSeverity[] ;
extern ca_generic_attribute_t att_g_backedUpStatus[] ;
extern ca_generic_attribute_t att_g_backUpObject[] ;
extern ca_generic_attribute_t att_g_trendIndication[] ;

extern ca_gdmo_notif_t clas_p_attributeValueChange[] ;
extern ca_gdmo_notif_t clas_p_commsAlarm[] ;
extern ca_gdmo_notif_t clas_p_envAlarm[] ;
extern ca_gdmo_notif_t clas_p_equipAlarm[] ;
extern ca_gdmo_notif_t clas_p_objectCreation[] ;
extern ca_gdmo_notif_t clas_p_objectDeletion[] ;
extern ca_gdmo_notif_t clas_p_procErrAlarm[] ;
extern ca_gdmo_notif_t clas_p_qualSvceAlarm[] ;
extern ca_gdmo_notif_t clas_p_relationChange[] ;
extern ca_gdmo_notif_t clas_p_stateChange[] ;

/* The NULL entry marks the end, since no count is stored beside the table. A new notification
   needs its extern above and an entry before the NULL; one placed after it lies beyond the end
   mark. The order here differs from that of the externs, so the two cannot be matched by position. */
ca_gdmo_notif_t * listOfPseudoClass[] = {
	clas_p_attributeValueChange,
	clas_p_objectCreation,
	clas_p_objectDeletion,
	clas_p_stateChange,
	clas_p_relationChange,
	clas_p_procErrAlarm,
	clas_p_equipAlarm,
	clas_p_qualSvceAlarm,
	clas_p_commsAlarm,
	clas_p_envAlarm,
	NULL
} ;

/* Built like the table above, with eight pointers and then NULL. Only addresses are held, so a
   change to one of the attribute arrays shows through this table. */
ca_generic_attribute_t * listOfGenericAtt[] = {
	att_g_sourceIndicator,
	att_g_notificationIdentifier,
	att_g_attrValChngDef,
	att_g_probableCause,
	att_g_perceivedSeverity,
	att_g_backedUpStatus,
	att_g_backUpObject,
	att_g_trendIndication,
	NULL
} ;

