/*
 * Declares the per-instance state of one managed object class and the callbacks that act on it:
 * lifecycle entry points, accessors for each attribute and one action. Attribute access follows a
 * fixed pattern in which get fills a descriptor, set applies a modify operator to an operand, and
 * eval tests supplied values under a comparison type. Instance and access references travel as
 * void pointers, so the compiler cannot check what is passed for them.
 */
#ifndef __PUMP_H__
#define __PUMP_H__


#include "asn1.h"

/*
** Instance structure
*/

typedef struct _pump_t {

	Station_Number pumpId ;
	Station_Number rate ;
	Station_Number limit ;
	Station_Labels labels ;
	/* Held by pointer, so the binding itself lives outside the instance. */
	ca_binding_t *nameBinding ;
	/* Presence is recorded separately because no value of flow, 0 included, can by itself say that
	   the attribute is absent. Update the flag and the value together. */
	OM_boolean flowPresent ;
	Station_Number flow ;
	/* No fitted member because Station.Nothing is NULL */
	OM_boolean packagesPresent ;
	Attribute_ASN1Module_Packages packages ;
	/* Same pairing as for flow and packages: a flag first, then the value it qualifies. */
	OM_boolean allomorphsPresent ;
	Attribute_ASN1Module_Allomorphs allomorphs ;

} pump_t ;


/* Hands a reference back through current, and takes no binding or name, unlike pump_create. */
extern OM_return_code pump_init(
	ca_context_t	*context,
	void		*sup,
	void		**current
) ;

/* Has two reference outputs, caRef and accessRef, plus an error descriptor that is separate from
   the return code. */
extern OM_return_code pump_create(
	ca_context_t	*context,
	void		*caSupRef,
	ca_binding_t	*binding,
	OM_descriptor	*localName,
	void		**caRef,
	void		**accessRef,
	OM_descriptor	*error
) ;

/* Here usrRef comes before caRef. */
extern OM_return_code pump_delete(
	ca_context_t	*context,
	OM_sint32	invokeId,
	OM_boolean	type,
	void		*usrRef,
	void		*caRef,
	void		*accessRef
) ;

/* Here caRef comes before usrRef, the reverse of pump_delete. Both are void pointers, so swapped
   arguments compile without a diagnostic. */
extern OM_return_code pump_free_instance(
	ca_context_t *context,
	void *caRef,
	void *usrRef
) ;

extern OM_return_code pump_check(
	ca_context_t	*context,
	OM_sint		oper,
	void		*caRef,
	void		*usrRef
) ;

extern OM_return_code pump_pumpId_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
) ;

extern OM_return_code pump_pumpId_set(
	ca_context_t	*context,
	OM_enumeration	modifyOperator,
	OM_descriptor	*valueForOperation,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*resultingValue
) ;

/* Reports through three channels: the return code, the outcome in result and a separate flag in
   error. */
extern OM_return_code pump_pumpId_eval(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value1,
	OM_descriptor	*value2,
	OM_type		type,
	OM_boolean	*result,
	OM_boolean	*error
) ;

extern OM_return_code pump_rate_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
) ;

extern OM_return_code pump_rate_set(
	ca_context_t	*context,
	OM_enumeration	modifyOperator,
	OM_descriptor	*valueForOperation,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*resultingValue
) ;

extern OM_return_code pump_rate_eval(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value1,
	OM_descriptor	*value2,
	OM_type		type,
	OM_boolean	*result,
	OM_boolean	*error
) ;

extern OM_return_code pump_limit_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
) ;

/* limit has no eval callback, so this interface can read and write it but not compare it. */
extern OM_return_code pump_limit_set(
	ca_context_t	*context,
	OM_enumeration	modifyOperator,
	OM_descriptor	*valueForOperation,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*resultingValue
) ;

extern OM_return_code pump_labels_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
) ;

extern OM_return_code pump_labels_set(
	ca_context_t	*context,
	OM_enumeration	modifyOperator,
	OM_descriptor	*valueForOperation,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*resultingValue
) ;

extern OM_return_code pump_labels_eval(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value1,
	OM_descriptor	*value2,
	OM_type		type,
	OM_boolean	*result,
	OM_boolean	*error
) ;

/* pump_t has no objectClass member, so the value cannot come from a field of the instance. */
extern OM_return_code pump_objectClass_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
) ;

extern OM_return_code pump_nameBinding_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
) ;

extern OM_return_code pump_flow_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
) ;

extern OM_return_code pump_flow_set(
	ca_context_t	*context,
	OM_enumeration	modifyOperator,
	OM_descriptor	*valueForOperation,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*resultingValue
) ;

extern OM_return_code pump_flow_eval(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value1,
	OM_descriptor	*value2,
	OM_type		type,
	OM_boolean	*result,
	OM_boolean	*error
) ;

/* pump_t stores neither a value nor a presence flag for fitted, so there is no per-instance state
   in it to encode. */
extern OM_return_code pump_fitted_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
) ;

extern OM_return_code pump_fitted_set(
	ca_context_t	*context,
	OM_enumeration	modifyOperator,
	OM_descriptor	*valueForOperation,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*resultingValue
) ;

extern OM_return_code pump_packages_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
) ;

/* Unlike the system class, this class also declares set callbacks for packages and allomorphs. */
extern OM_return_code pump_packages_set(
	ca_context_t	*context,
	OM_enumeration	modifyOperator,
	OM_descriptor	*valueForOperation,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*resultingValue
) ;

extern OM_return_code pump_packages_eval(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value1,
	OM_descriptor	*value2,
	OM_type		type,
	OM_boolean	*result,
	OM_boolean	*error
) ;

extern OM_return_code pump_allomorphs_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
) ;

extern OM_return_code pump_allomorphs_set(
	ca_context_t	*context,
	OM_enumeration	modifyOperator,
	OM_descriptor	*valueForOperation,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*resultingValue
) ;

extern OM_return_code pump_allomorphs_eval(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value1,
	OM_descriptor	*value2,
	OM_type		type,
	OM_boolean	*result,
	OM_boolean	*error
) ;

/* Takes its argument as a descriptor but has no output descriptor, so the return code is the only
   result in its signature. */
extern OM_return_code pump_prime(
	ca_context_t	*context,
	OM_sint32	invokeId,
	OM_uint	mode,
	OM_descriptor	*actionInfoArg,
	void		*usrRef,
	void		*accessRef
) ;



#endif /* __PUMP_H__ */

