/*
 * Declares the record kept for one valve and the functions through which an agent creates, reads,
 * modifies, checks, turns and deletes it. Every function takes the context first and returns an
 * OM_return_code, so values travel back through pointer arguments. The usrRef, accessRef and caRef
 * arguments are untyped, so the compiler cannot notice when a caller swaps them. The attributes
 * have a get function; those that can also be modified and compared add a set and an eval.
 */
#ifndef __VALVE_H__
#define __VALVE_H__


#include "asn1.h"

/*
** Instance structure
*/

typedef struct _valve_t {

	Attribute_ASN1Module_SimpleNameType valveId ;
	Attribute_ASN1Module_AdministrativeState administrativeState ;
	/* A pointer, of the type that valve_create takes for its binding. It has a get function but no
	   set or eval. */
	ca_binding_t *nameBinding ;
	/* Belongs to packages below, as allomorphsPresent belongs to allomorphs. Code that fills or
	   clears one of a pair must keep the other in step. valveId and administrativeState have no
	   such flag. */
	OM_boolean packagesPresent ;
	Attribute_ASN1Module_Packages packages ;
	OM_boolean allomorphsPresent ;
	Attribute_ASN1Module_Allomorphs allomorphs ;

	/* Notifications management */
	char * attrValChngLst ;
	char * statChngLst ;

} valve_t ;


extern OM_return_code valve_init(
	ca_context_t	*context,
	void		*sup,
	void		**current
) ;

/* The double pointers caRef and accessRef let the function hand references back; valve_delete
   takes them as plain pointers. */
extern OM_return_code valve_create(
	ca_context_t	*context,
	void		*caSupRef,
	ca_binding_t	*binding,
	OM_descriptor	*localName,
	void		**caRef,
	void		**accessRef,
	OM_descriptor	*error
) ;

extern OM_return_code valve_delete(
	ca_context_t	*context,
	OM_sint32	invokeId,
	OM_boolean	type,
	void		*usrRef,
	void		*caRef,
	void		*accessRef
) ;

extern OM_return_code valve_free_instance(
	ca_context_t *context,
	void *caRef,
	void *usrRef
) ;

extern OM_return_code valve_check(
	ca_context_t	*context,
	OM_sint		oper,
	void		*caRef,
	void		*usrRef
) ;

extern OM_return_code valve_read(
	ca_context_t	*context,
	OM_uint	primitive,
	OM_sint32	invokeId,
	void		*usrRef
) ;

extern OM_return_code valve_write(
	ca_context_t		*context,
	OM_uint		primitive,
	OM_uint		mode,
	OM_sint32		invokeId,
	void			*usrRef,
	void			*accessRef,
	OM_private_object result
) ;

extern OM_return_code valve_free(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef
) ;

extern OM_return_code valve_valveId_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
) ;

extern OM_return_code valve_valveId_set(
	ca_context_t	*context,
	OM_enumeration	modifyOperator,
	OM_descriptor	*valueForOperation,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*resultingValue
) ;

/* The outcome of comparing value1 with value2 comes back in result, apart from both the error flag
   and the return code. */
extern OM_return_code valve_valveId_eval(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value1,
	OM_descriptor	*value2,
	OM_type		type,
	OM_boolean	*result,
	OM_boolean	*error
) ;

extern OM_return_code valve_administrativeState_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
) ;

extern OM_return_code valve_administrativeState_set(
	ca_context_t	*context,
	OM_enumeration	modifyOperator,
	OM_descriptor	*valueForOperation,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*resultingValue
) ;

extern OM_return_code valve_administrativeState_eval(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value1,
	OM_descriptor	*value2,
	OM_type		type,
	OM_boolean	*result,
	OM_boolean	*error
) ;

/* valve_t has no field for the object class, so this value cannot come from the instance record,
   and there is no set or eval. */
extern OM_return_code valve_objectClass_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
) ;

extern OM_return_code valve_nameBinding_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
) ;

extern OM_return_code valve_packages_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
) ;

extern OM_return_code valve_packages_set(
	ca_context_t	*context,
	OM_enumeration	modifyOperator,
	OM_descriptor	*valueForOperation,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*resultingValue
) ;

extern OM_return_code valve_packages_eval(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value1,
	OM_descriptor	*value2,
	OM_type		type,
	OM_boolean	*result,
	OM_boolean	*error
) ;

extern OM_return_code valve_allomorphs_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
) ;

extern OM_return_code valve_allomorphs_set(
	ca_context_t	*context,
	OM_enumeration	modifyOperator,
	OM_descriptor	*valueForOperation,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*resultingValue
) ;

extern OM_return_code valve_allomorphs_eval(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value1,
	OM_descriptor	*value2,
	OM_type		type,
	OM_boolean	*result,
	OM_boolean	*error
) ;

/* No argument can carry a reply back. A reply is a separate call that quotes invokeId, as
   ca_gom_action_rsp does in the action tests. */
extern OM_return_code valve_turn(
	ca_context_t	*context,
	OM_sint32	invokeId,
	OM_uint	mode,
	OM_descriptor	*actionInfoArg,
	void		*usrRef,
	void		*accessRef
) ;



#endif /* __VALVE_H__ */

