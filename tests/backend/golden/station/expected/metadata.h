/*
 * Shares the class tables of metadata.c with the callback code and with general_init. Since
 * metadata.c includes this header first, the ca_ types have to arrive through ident.h.
 */
#ifndef __METADATA_H__
#define __METADATA_H__


#include "ident.h"


/* The size is not visible here, so walk the list up to its NULL entry. */
extern ca_class_t *listOfClass[] ;

extern ca_instance_t pump__instance ;
/* Its address serves as an identity: pump_create compares it with binding->namedBy. */
extern ca_attribute_t pump_pumpId__def ;
extern ca_attribute_t pump_rate__def ;
extern ca_attribute_t pump_limit__def ;
extern ca_attribute_t pump_labels__def ;
extern ca_attribute_t pump_objectClass__def ;
extern ca_attribute_t pump_nameBinding__def ;
extern ca_attribute_t pump_flow__def ;
extern ca_attribute_t pump_fitted__def ;
extern ca_attribute_t pump_packages__def ;
extern ca_attribute_t pump_allomorphs__def ;
extern ca_attribute_t *pump__attr[] ;
extern ca_action_t pump__action[] ;
/* Ends with a row whose identifier is NULL, as the action tables do. */
extern ca_binding_t pump__binding[] ;
extern ca_gdmo_t pump_gdmo ;
/* pump_create passes this record along when it inserts a new instance in the tree. */
extern ca_class_t pump__def ;

extern ca_instance_t valve__instance ;
extern ca_access_t valve__access ;
extern ca_attribute_t valve_valveId__def ;
extern ca_attribute_t valve_administrativeState__def ;
extern ca_attribute_t valve_objectClass__def ;
extern ca_attribute_t valve_nameBinding__def ;
extern ca_attribute_t valve_packages__def ;
extern ca_attribute_t valve_allomorphs__def ;
extern ca_attribute_t *valve__attr[] ;
extern ca_action_t valve__action[] ;
extern ca_binding_t valve__binding[] ;
extern ca_gdmo_t valve_gdmo ;
extern ca_class_t valve__def ;

extern ca_instance_t system__instance ;
extern ca_attribute_t system_systemId__def ;
extern ca_attribute_t system_systemTitle__def ;
extern ca_attribute_t system_operationalState__def ;
extern ca_attribute_t system_usageState__def ;
extern ca_attribute_t system_objectClass__def ;
extern ca_attribute_t system_nameBinding__def ;
extern ca_attribute_t system_administrativeState__def ;
extern ca_attribute_t system_supportedFeatures__def ;
extern ca_attribute_t system_packages__def ;
extern ca_attribute_t system_allomorphs__def ;
extern ca_attribute_t *system__attr[] ;
/* There is no system__action or system__binding, because system_gdmo leaves both slots NULL. */
extern ca_gdmo_t system_gdmo ;
extern ca_class_t system__def ;
extern ca_class_t actualClass__def ;


#endif /* __METADATA_H__ */

