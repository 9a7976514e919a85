/*
 * Describes the pump, valve and system classes to the core agent as static tables linked by
 * address. Each of these three class records points to a gdmo record, which ties together the
 * attributes, the instance callbacks and, where present, name bindings, access callbacks and
 * actions. The attribute records in turn name the get, set and eval callbacks, such as those in
 * pump.c. Bindings cross between classes: valve is named under pump and pump under system, so
 * records refer to others defined further down, which the declarations in metadata.h make
 * possible.
 */
#include "metadata.h"
#ifdef WIN32
#include <usr_caGo.h>
#include <usr_caNoti.h>
#include <usr_caNs.h>
#include <usr_caEfd.h>
#include <usr_caLog.h>
#else /* WIN32 */
#include <quaro/usr_caGo.h>
#include <quaro/usr_caNoti.h>
#include <quaro/usr_caNs.h>
#include <quaro/usr_caEfd.h>
#include <quaro/usr_caLog.h>
#endif /* WIN32 */

#include "pump.h"
#include "valve.h"
#include "system.h"


/*
** List of classes
*/

ca_class_t * listOfClass[] = {
	&pump__def,
	&valve__def,
	&system__def,
	efdClass,
	nsClass,
	nsEntryClass,
	logClass,
	&actualClass__def,
	NULL
} ;



/*
** pump
*/

ca_instance_t pump__instance = {
	pump_create,
	pump_delete,
	pump_check
} ;

/* Naming attribute: pump_create decodes the local name into pumpId. GET is the sole operation
   listed although a set callback is filled in, and pump_pumpId_eval handles just presence and
   equality. */
ca_attribute_t pump_pumpId__def = {
	&pumpId__id,
	CA_O_GET,
	pump_pumpId_get,
	pump_pumpId_set,
	pump_pumpId_eval,
	ca_gomFreeEncodingMethod
} ;

/* Unlike pumpId, rate can also be tested with greater-or-equal and less-or-equal in
   pump_rate_eval. */
ca_attribute_t pump_rate__def = {
	&rate__id,
	CA_O_GET | CA_O_REP,
	pump_rate_get,
	pump_rate_set,
	pump_rate_eval,
	ca_gomFreeEncodingMethod
} ;

/* The NULL is the eval slot, so limit has no comparison callback. CA_O_DEF is left out because
   pump_limit_set declines a set-to-default request. */
ca_attribute_t pump_limit__def = {
	&limit__id,
	CA_O_GET | CA_O_REP,
	pump_limit_get,
	pump_limit_set,
	NULL,
	ca_gomFreeEncodingMethod
} ;

/* ADD and REM work because pump_labels_set passes the operand through pump_labels_modify before
   storing it: adding {b, c} to {a, b} gives {a, b, c}. */
ca_attribute_t pump_labels__def = {
	&labels__id,
	CA_O_ADD | CA_O_GET | CA_O_REM | CA_O_REP,
	pump_labels_get,
	pump_labels_set,
	pump_labels_eval,
	ca_gomFreeEncodingMethod
} ;

/* The free slot is NULL because pump_objectClass_get hands out a pointer to static bytes in
   pump.c, which must not be freed. */
ca_attribute_t pump_objectClass__def = {
	&objectClass__id,
	CA_O_GET,
	pump_objectClass_get,
	NULL,
	NULL,
	NULL
} ;

/* The getter lends the identifier held by the instance's name binding, so again there is nothing
   to free. */
ca_attribute_t pump_nameBinding__def = {
	&nameBinding__id,
	CA_O_GET,
	pump_nameBinding_get,
	NULL,
	NULL,
	NULL
} ;

/* Conditional attribute: pump_flow_get answers MP_E_NO_SUCH_ATTRIBUTE until pump_flow_set has
   stored a value and raised flowPresent. */
ca_attribute_t pump_flow__def = {
	&flow__id,
	CA_O_GET,
	pump_flow_get,
	pump_flow_set,
	pump_flow_eval,
	ca_gomFreeEncodingMethod
} ;

/* A NULL-typed attribute with no stored value: set merely checks the encoding, and there is no
   eval callback. */
ca_attribute_t pump_fitted__def = {
	&fitted__id,
	CA_O_GET | CA_O_REP,
	pump_fitted_get,
	pump_fitted_set,
	NULL,
	ca_gomFreeEncodingMethod
} ;

ca_attribute_t pump_packages__def = {
	&packages__id,
	CA_O_GET,
	pump_packages_get,
	pump_packages_set,
	pump_packages_eval,
	ca_gomFreeEncodingMethod
} ;

ca_attribute_t pump_allomorphs__def = {
	&allomorphs__id,
	CA_O_GET,
	pump_allomorphs_get,
	pump_allomorphs_set,
	pump_allomorphs_eval,
	ca_gomFreeEncodingMethod
} ;

/* pump_gdmo reaches the attributes through this array, so a new record must be added here too,
   before the closing NULL. */
ca_attribute_t * pump__attr[] = {
	&pump_pumpId__def,
	&pump_rate__def,
	&pump_limit__def,
	&pump_labels__def,
	&pump_objectClass__def,
	&pump_nameBinding__def,
	&pump_flow__def,
	&pump_fitted__def,
	&pump_packages__def,
	&pump_allomorphs__def,
	NULL
} ;

ca_action_t pump__action[] = {
	{
		&prime__id,
		pump_prime,
		ca_gomFreeEncodingMethod
	},
	{
		NULL,
		NULL,
		NULL
	}
} ;

/* pump_create accepts a binding only if its namedBy is the address of pump_pumpId__def. DELETE
   lets pump_delete serve a request, and DELETE_NO makes it count contained instances first: a pump
   holding one valve is refused, an empty one goes. */
ca_binding_t pump__binding[] = {
	{
		&pump_system__id,
		CA_N_CREATE | CA_N_REFERENCE | CA_N_DELETE | CA_N_DELETE_NO,
		&system__def,
		&pump_pumpId__def
	},
	{
		NULL,
		CA_N_NOTHING,
		NULL,
		NULL
	}
} ;

/* The fifth slot holds access callbacks; pump has none, while valve fills it with valve__access. */
ca_gdmo_t pump_gdmo = {
	NULL,
	pump__binding,
	pump__attr,
	&pump__instance,
	NULL,
	pump__action
} ;


/* The OID must agree with the encoded pump_objectClass in pump.c, which is what a read of
   objectClass returns. */
ca_class_t pump__def = {
	"pump",
	"1.3.6.1.4.1.32473.8.3.1",
	&pump_gdmo,
	{ 0, 0, {{0}}},
	ca_gomActMethod,
	NULL,
	NULL,
	ca_gomCreMethod,
	ca_gomDelMethod,
	ca_gomGetMethod,
	NULL,
	NULL,
	ca_gomSetMethod,
	CA_T_BASIC,
	CA_F_FILTER,
	NULL
} ;




/*
** valve
*/

ca_instance_t valve__instance = {
	valve_create,
	valve_delete,
	valve_check
} ;

/* These callbacks belong to the class as a whole, in addition to the per-attribute get and set
   ones. */
ca_access_t valve__access = {
	valve_read,
	valve_write,
	valve_free
} ;

ca_attribute_t valve_valveId__def = {
	&valveId__id,
	CA_O_GET,
	valve_valveId_get,
	valve_valveId_set,
	valve_valveId_eval,
	ca_gomFreeEncodingMethod
} ;

ca_attribute_t valve_administrativeState__def = {
	&administrativeState__id,
	CA_O_GET | CA_O_REP,
	valve_administrativeState_get,
	valve_administrativeState_set,
	valve_administrativeState_eval,
	ca_gomFreeEncodingMethod
} ;

ca_attribute_t valve_objectClass__def = {
	&objectClass__id,
	CA_O_GET,
	valve_objectClass_get,
	NULL,
	NULL,
	NULL
} ;

ca_attribute_t valve_nameBinding__def = {
	&nameBinding__id,
	CA_O_GET,
	valve_nameBinding_get,
	NULL,
	NULL,
	NULL
} ;

ca_attribute_t valve_packages__def = {
	&packages__id,
	CA_O_GET,
	valve_packages_get,
	valve_packages_set,
	valve_packages_eval,
	ca_gomFreeEncodingMethod
} ;

ca_attribute_t valve_allomorphs__def = {
	&allomorphs__id,
	CA_O_GET,
	valve_allomorphs_get,
	valve_allomorphs_set,
	valve_allomorphs_eval,
	ca_gomFreeEncodingMethod
} ;

ca_attribute_t * valve__attr[] = {
	&valve_valveId__def,
	&valve_administrativeState__def,
	&valve_objectClass__def,
	&valve_nameBinding__def,
	&valve_packages__def,
	&valve_allomorphs__def,
	NULL
} ;

ca_action_t valve__action[] = {
	{
		&turn__id,
		valve_turn,
		ca_gomFreeEncodingMethod
	},
	{
		NULL,
		NULL,
		NULL
	}
} ;

/* Valves live under a pump. Unlike pump__binding, this one carries AUTOMATIC and has no DELETE_NO. */
ca_binding_t valve__binding[] = {
	{
		&valve_pump__id,
		CA_N_CREATE | CA_N_AUTOMATIC | CA_N_DELETE,
		&pump__def,
		&valve_valveId__def
	},
	{
		NULL,
		CA_N_NOTHING,
		NULL,
		NULL
	}
} ;

ca_gdmo_t valve_gdmo = {
	NULL,
	valve__binding,
	valve__attr,
	&valve__instance,
	&valve__access,
	valve__action
} ;


ca_class_t valve__def = {
	"valve",
	"1.3.6.1.4.1.32473.8.3.2",
	&valve_gdmo,
	{ 0, 0, {{0}}},
	ca_gomActMethod,
	NULL,
	NULL,
	ca_gomCreMethod,
	ca_gomDelMethod,
	ca_gomGetMethod,
	NULL,
	NULL,
	ca_gomSetMethod,
	CA_T_BASIC,
	CA_F_FILTER,
	NULL
} ;




/*
** system
*/

ca_instance_t system__instance = {
	NULL,
	NULL,
	system_check
} ;

/* No set callback, in contrast to pumpId and valveId. */
ca_attribute_t system_systemId__def = {
	&systemId__id,
	CA_O_GET,
	system_systemId_get,
	NULL,
	system_systemId_eval,
	ca_gomFreeEncodingMethod
} ;

ca_attribute_t system_systemTitle__def = {
	&systemTitle__id,
	CA_O_GET,
	system_systemTitle_get,
	NULL,
	system_systemTitle_eval,
	ca_gomFreeEncodingMethod
} ;

ca_attribute_t system_operationalState__def = {
	&operationalState__id,
	CA_O_GET,
	system_operationalState_get,
	NULL,
	system_operationalState_eval,
	ca_gomFreeEncodingMethod
} ;

ca_attribute_t system_usageState__def = {
	&usageState__id,
	CA_O_GET,
	system_usageState_get,
	NULL,
	system_usageState_eval,
	ca_gomFreeEncodingMethod
} ;

ca_attribute_t system_objectClass__def = {
	&objectClass__id,
	CA_O_GET,
	system_objectClass_get,
	NULL,
	NULL,
	NULL
} ;

ca_attribute_t system_nameBinding__def = {
	&nameBinding__id,
	CA_O_GET,
	system_nameBinding_get,
	NULL,
	NULL,
	NULL
} ;

ca_attribute_t system_administrativeState__def = {
	&administrativeState__id,
	CA_O_GET | CA_O_REP,
	system_administrativeState_get,
	system_administrativeState_set,
	system_administrativeState_eval,
	ca_gomFreeEncodingMethod
} ;

/* Together with administrativeState, one of the two system attributes with a set callback, and the
   only one open to ADD and REM. */
ca_attribute_t system_supportedFeatures__def = {
	&supportedFeatures__id,
	CA_O_ADD | CA_O_GET | CA_O_REM | CA_O_REP,
	system_supportedFeatures_get,
	system_supportedFeatures_set,
	system_supportedFeatures_eval,
	ca_gomFreeEncodingMethod
} ;

ca_attribute_t system_packages__def = {
	&packages__id,
	CA_O_GET,
	system_packages_get,
	NULL,
	system_packages_eval,
	ca_gomFreeEncodingMethod
} ;

ca_attribute_t system_allomorphs__def = {
	&allomorphs__id,
	CA_O_GET,
	system_allomorphs_get,
	NULL,
	system_allomorphs_eval,
	ca_gomFreeEncodingMethod
} ;

ca_attribute_t * system__attr[] = {
	&system_systemId__def,
	&system_systemTitle__def,
	&system_operationalState__def,
	&system_usageState__def,
	&system_objectClass__def,
	&system_nameBinding__def,
	&system_administrativeState__def,
	&system_supportedFeatures__def,
	&system_packages__def,
	&system_allomorphs__def,
	NULL
} ;

/* No name binding and no actions. As system__instance also lacks create and delete callbacks, the
   instance comes from system_init, which general_init calls before anything else. */
ca_gdmo_t system_gdmo = {
	NULL,
	NULL,
	system__attr,
	&system__instance,
	NULL,
	NULL
} ;


/* general_init also passes this record to ca_dmi_object_init as the superior class, so it is used
   outside listOfClass as well. */
ca_class_t system__def = {
	"system",
	"2.9.3.2.3.13",
	&system_gdmo,
	{ 0, 0, {{0}}},
	ca_gomActMethod,
	NULL,
	NULL,
	ca_gomCreMethod,
	ca_gomDelMethod,
	ca_gomGetMethod,
	NULL,
	NULL,
	ca_gomSetMethod,
	CA_T_BASIC,
	CA_F_FILTER,
	NULL
} ;




/* Has no gdmo record and no methods, and is marked CA_F_ACTUAL instead of CA_F_FILTER. Code
   walking listOfClass must therefore expect a NULL gdmo pointer. */
ca_class_t actualClass__def = {
	"actualClass",
	"2.9.3.4.3.42",
	NULL,
	{ 0, 0, {{0}}},
	NULL,
	NULL,
	NULL,
	NULL,
	NULL,
	NULL,
	NULL,
	NULL,
	NULL,
	CA_T_BASIC,
	CA_F_ACTUAL,
	NULL
} ;


