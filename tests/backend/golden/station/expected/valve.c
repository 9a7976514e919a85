/*****************************************************************************
**  File Name:          valve.c
**  Generated with:     Tessaline 2.0
**----------------------------------------------------------------------------
**
**  Description:
**  ------------
**      The current file contains the implementation of the methods required
**      for the valve class.
**      This class is defined in the following file:
**           station.gdmo
**
**----------------------------------------------------------------------------
**
**
**      The valve class is registered as 1.3.6.1.4.1.32473.8.3.2
**
**      The valve class contains the following attributes:
**            valveId
**            administrativeState
**            objectClass
**            nameBinding
**            packages
**            allomorphs
**
**      The valve class supports the following actions:
**            turn
**
**      The valve class supports the following notifications:
**            attributeValueChange
**            stateChange
**
**      This class supports the create operation
**      This class supports the delete operation
**
**
*****************************************************************************/


/* 
** NOTE : 
** To find the places where you need to implement your code, 
** search for the string 'ADD YOUR'.
*/


#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <ctype.h>
#ifdef WIN32
#include <xom.h>
#include <xmp.h>
#include <xmp_cmis.h>
#include <usr_caDefs.h>
#include <usr_caGo.h>
#include <usr_caDmi.h>
#include <usr_caXom.h>
#include <usr_caCtrl.h>
#include <usr_caTree.h>
#else /* WIN32 */
#include <cmip/xom.h>
#include <cmip/xmp.h>
#include <cmip/xmp_cmis.h>
#include <quaro/usr_caDefs.h>
#include <quaro/usr_caGo.h>
#include <quaro/usr_caDmi.h>
#include <quaro/usr_caXom.h>
#include <quaro/usr_caCtrl.h>
#include <quaro/usr_caTree.h>
#endif /* WIN32 */
#include "metadata.h"

#include "valve.h"



/*
** Object class OID (encoded)
*/


static OM_descriptor valve_objectClass = {
	MP_ATTRIBUTE_VALUE,
	OM_S_ENCODING_STRING,
	{ { 13, "\x80\x0b\x2b\x06\x01\x04\x01\x81\xfd\x59\x08\x03\x02" } }
} ; /* 1.3.6.1.4.1.32473.8.3.2 */

/*
** valve_init
*/

OM_return_code valve_init(
	ca_context_t	*context,
	void		*caSupRef,
	void		**caCurRef
)
{
	(void) context;
	(void) caSupRef;
	(void) caCurRef;

	/*
	** ADD YOUR CODE HERE:
	** 
	** Use this function for initializing the class. This function is
	** called at agent startup before any callbacks.
	** For example, you may add code to create default object
	** instances of the class.
	**
	** The following parameters are used:
	**	caSupRef:	caRef to the superior moi (input)
	**	caCurRef:	caRef to an moi created by the function (output)
	**
	** This interface is defined for convenience and parameters used
	** may be changed.
	*/

	return OM_SUCCESS ;

}

/*
** valve_create
*/

OM_return_code valve_create(
	ca_context_t	*context,
	void		*caSupRef,
	ca_binding_t	*binding,
	OM_descriptor	*localName,
	void		**caRef,
	void		**accessRef,
	OM_descriptor	*error
)
{
	OM_return_code ret = OM_SUCCESS;
	valve_t *newInstance = NULL;

	*caRef = NULL;
	*accessRef = NULL;

	/*
	** Trace
	*/
	if (context->trace & CA_L_CALLBACK) {
		printf("CALL CREATE METHOD FOR valve CLASS\n");
		if (binding != NULL) {
			printf("\tBinding    : %s\n", (binding->id)->name);
			if (binding->superior != NULL)
				printf("\tSuperior   : %s\n", 
						(binding->superior)->name);
			else
				printf("\tSuperior   : root\n") ;
			printf("\tNamed With : %s\n", 
						((binding->namedBy)->id)->name);
		}
		else {
			printf("\tNo name binding specified\n");
		}
	}

	/*
	** Allocate a new instance.
	*/
	newInstance = (valve_t *)calloc(1, sizeof(valve_t)) ;
	if (newInstance == NULL) {
		printf("valve_create: calloc failed\n") ;
		ret = OM_FUNCTION_DECLINED ;
	}

	/*
	** Initialise the new instance :
	**
	** (1) check and initialize the naming attribute value
	*/
	if (ret == OM_SUCCESS) {

		if (localName->syntax == OM_S_NO_MORE_SYNTAXES) {
			/*
			** ADD YOUR CODE HERE:
			** This class supports automatic naming and no name
			** is specified in the create request. So add some
			** code to generate a name for the new instance.
			**
			** Encode the name into *localName, by which the runtime
			** names the instance, and which it releases. Without it
			** the create fails: a manager gets processingFailure,
			** and an agent that creates at start-up does not start.
			** For example:
			**	newInstance->valveId = ... ;
			**	ret = enc_Attribute_ASN1Module_SimpleNameType(&(newInstance->valveId), localName) ;
			*/
		}
		else if (binding->namedBy == &valve_valveId__def) {
			ret = dec_Attribute_ASN1Module_SimpleNameType(
				localName,
				&(newInstance->valveId)
			);
		}
		else { /* Name binding is invalid */
			if (context->trace & CA_L_CALLBACK) {
				printf("valve_create : invalid name binding");
			}
			ret = OM_FUNCTION_DECLINED;
		}
		if (ret == OM_ENCODING_INVALID) {
			/* The naming value has a wrong syntax */
			error->type = MP_ERROR_STATUS;
			error->syntax = OM_S_ENUMERATION;
			error->value.enumeration = MP_E_INVALID_ATTRIBUTE_VALUE;
			if (context->trace & CA_L_CALLBACK) {
				printf("valve_create : naming attribute syntax is invalid");
			}
			ret = OM_SUCCESS;
		}
	}

	/*
	** Initialise the new instance :
	**
	** (2) set default values for all the fields.
	*/
	if (ret == OM_SUCCESS) {
		newInstance->packagesPresent = OM_FALSE ;
		newInstance->allomorphsPresent = OM_FALSE ;
		newInstance->nameBinding = binding;

		/*
		** ADD YOUR CODE HERE:
		** Add your code to initialize remaining attribute values.
		*/
	}

	/*
	** Add the new instance to the MIT.
	*/
	if ((ret == OM_SUCCESS) && (error->type != MP_ERROR_STATUS)) {
		ret = ca_addInstWithSupInTree(
			context,
			&valve__def,
			binding->namedBy->id,
			localName,
			NULL,
			caSupRef,
			newInstance,
			caRef
		) ;
		if (ret == OM_SUCCESS) {
			ret = ca_registerFuncForDel(
				context,
				*caRef,
				valve_free_instance
			) ;
		}
		if (ret != OM_SUCCESS) {
			printf("valve_create : failed to add instance in tree !\n") ;
		}
	}

	/*
	** This object has read/write callbacks.
	** So by default accessRef is initialized with newInstance.
	*/
	if (ret == OM_SUCCESS) {
		*accessRef = newInstance ;
	}

	/*
	** ADD YOUR CODE HERE:
	** The new instance is now created and inserted in the MIT.
	** You can add code here to update the managed resources.
	** In case of error, you need to :
	**	- remove newInstance from the MIT
	**	- set ret to OM_FUNCTION_DECLINED
	*/
	if ((ret == OM_SUCCESS) && (error->type != MP_ERROR_STATUS)) {



	}


	/*
	** Undo the create if an error has occurred
	*/
	if ((ret != OM_SUCCESS) || (error->type == MP_ERROR_STATUS)) {
		if (*caRef != NULL) {
			ca_delFinalNodeInTree(
				context,
				NULL,
				NULL,
				NULL,
				*caRef
			) ;
			/*
			**  Note that valve_free_instance() 
			** is called automatically
			*/
			newInstance = NULL ;
		}
		if (newInstance != NULL) {
			valve_free_instance(
				context, 
				*caRef,
				newInstance
			) ;
		}
		*caRef = NULL ;
		*accessRef = NULL ;
	}


	/*
	** Trace
	*/
	if (context->trace & CA_L_PRINT_TREE) {
		ca_examinTree(context) ;
	}
	if (context->trace & CA_L_CALLBACK) {
		printf("END OF CREATE METHOD FOR valve CLASS\n") ;
	}

	return ret ;
}

/*
** valve_delete
*/

OM_return_code valve_delete(
	ca_context_t	*context,
	OM_sint32	invokeId,
	OM_boolean	type,
	void		*usrRef,
	void		*caRef,
	void		*accessRef
)
{
	OM_return_code ret = OM_SUCCESS ;
	OM_descriptor error = OM_NULL_DESCRIPTOR ;
	valve_t *instance ;
	ca_list_t *children ;
	OM_uint childrenNb ;


	instance = (valve_t *) accessRef ;

	/*
	** Trace
	*/
	if (context->trace & CA_L_CALLBACK) {
		printf("CALL DELETE METHOD FOR valve CLASS\n") ;
	}

	/*
	** First check the deletion is authorized by the name binding.
	*/
	if ((type == OM_TRUE) && ((instance->nameBinding == NULL) ||
	    ((instance->nameBinding->oper & CA_N_DELETE) == 0))) {
		ret = OM_FUNCTION_DECLINED;
		if (context->trace & CA_L_CALLBACK) {
			printf("valve_delete: deletion not supported\n") ;
		}
	}
	else if ((type == OM_TRUE) && (instance->nameBinding->oper & CA_N_DELETE_NO)) {
		ret = ca_findChildOfInst(context, NULL, NULL, usrRef, NULL,
						&children, &childrenNb) ;
		if (ret == OM_SUCCESS) {
			ca_freeListOfInst(children);
			if (childrenNb >= 1) {
				ret = OM_FUNCTION_DECLINED;
				if (context->trace & CA_L_CALLBACK) {
					printf("valve_delete: deletion not supported\n") ;
				}
			}
		}
	}

	/*
	** ADD YOUR CODE HERE:
	** The instance is going to be deleted soon.
	** You can add code here to update the managed resources.
	** If an error occurs, set ret to OM_FUNCTION_DECLINED.
	*/
	if (ret == OM_SUCCESS) {


	}

	/*
	** Remove the instance from the tree. The instances that it contains
	** go first, and each reports its deletion as its class does.
	*/
	if (ret == OM_SUCCESS) {
		if (type == OM_TRUE)
			ret = ca_delAllSubNodesReported(context, caRef);
		else
			ret = ca_delAllSubNodesInTree(context, NULL, NULL, NULL, caRef);
		if (ret == OM_SUCCESS) 
			ret = ca_delFinalNodeInTree(context, NULL, NULL, NULL, caRef);
		if (ret != OM_SUCCESS) {
			printf("valve_delete : failed to remove instance !\n");
		}
		/*
		** Note that valve_free_instance() 
		** is called automatically
		*/
	}

	/*
	** Call ca_gom_delete_rsp().
	*/
	if (type == OM_TRUE) {
		if (ret != OM_SUCCESS) {
			error.type = MP_ERROR_STATUS;
			error.syntax = OM_S_ENUMERATION;
			error.value.enumeration = MP_E_PROCESSING_FAILURE;
		}
		ret = ca_gom_delete_rsp(
			context, 
			invokeId, 
			usrRef, 
			accessRef, 
			&error
		);
	}

	/*
	** Trace
	*/
	if (context->trace & CA_L_PRINT_TREE) {
		ca_examinTree(context) ;
	}
	if (context->trace & CA_L_CALLBACK) {
		printf("END OF DELETE METHOD FOR valve CLASS\n") ;
	}

	return ret ;
}


/*
** valve_free_instance
*/

OM_return_code valve_free_instance(
	ca_context_t	*context,
	void		*caRef,
	void		*usrRef
)
{
	valve_t *instance = (valve_t *)usrRef;
	(void) caRef;

	free_Attribute_ASN1Module_SimpleNameType(&(instance->valveId));
	free_Attribute_ASN1Module_AdministrativeState(&(instance->administrativeState));
	free_Attribute_ASN1Module_Packages(&(instance->packages));
	free_Attribute_ASN1Module_Allomorphs(&(instance->allomorphs));
	if (instance->attrValChngLst != NULL)
		ca_dmi_freeAttrChngLst(context, instance->attrValChngLst) ;

	if (instance->statChngLst != NULL)
		ca_dmi_freeAttrChngLst(context, instance->statChngLst) ;

	/*
	** ADD YOUR CODE HERE:
	** If you have added some fields to the instance structure, you
	** can add code here to free the memory allocated to these fields.
	*/



	free(instance) ;

	return OM_SUCCESS ;
}


/*
** valve_check
*/

OM_return_code valve_check(
	ca_context_t	*context,
	OM_sint		oper,
	void 		*caRef,
	void 		*usrRef
)
{
	OM_return_code	ret ;
	valve_t	*instance ;
	(void) caRef;

	instance = (valve_t *) usrRef ;


	/*
	** Notification management
	*/
	if (oper == MP_SET_IND) {
		/*
		** Emit attribute value change notification.
		*/
		if (instance->attrValChngLst != NULL) {
			ret= ca_dmi_attrValChngNotif(
				context,
				usrRef,
				CA_DMI_T_SOURCEINDICATOR_management,
				-1,
				instance->attrValChngLst,
				NULL
			) ;
			if (ret == OM_SUCCESS)
				instance->attrValChngLst = NULL ;
		}
		/*
		** Emit state change notification.
		*/
		if (instance->statChngLst != NULL) {
			ret= ca_dmi_stateChngNotif(
				context,
				usrRef,
				CA_DMI_T_SOURCEINDICATOR_management,
				-1,
				instance->statChngLst,
				NULL
			) ;
			if (ret == OM_SUCCESS)
				instance->statChngLst = NULL ;
		}
	}

	/*
	** Clean remaining notifications.
	*/
	if (instance->attrValChngLst != NULL) {
		ca_dmi_freeAttrChngLst(context, instance->attrValChngLst) ;
		instance->attrValChngLst = NULL ;
	}
	if (instance->statChngLst != NULL) {
		ca_dmi_freeAttrChngLst(context, instance->statChngLst) ;
		instance->statChngLst = NULL ;
	}

	return OM_SUCCESS ;
}


/*
** valve_read
*/

OM_return_code valve_read(
	ca_context_t	*context,
	OM_uint	primitive,
	OM_sint32	invokeId,
	void		*usrRef
)
{
	OM_return_code	ret ;
	valve_t		*instance ;
	(void) primitive;

	instance = (valve_t *) usrRef ;
	(void) instance;

	/*
	** ADD YOUR CODE HERE:
	** Implement you asynchronous mechanism here
	** The example code below is synchronous.
	*/

	ret = ca_gom_read_rsp(context, invokeId, usrRef, usrRef) ;

	return ret ;
}


/*
** valve_write
*/

OM_return_code valve_write(
	ca_context_t		*context,
	OM_uint			primitive,
	OM_uint			mode,
	OM_sint32		invokeId,
	void			*usrRef,
	void			*accessRef,
	OM_private_object	result
)
{
	OM_return_code ret ;
	valve_t *instance ;
	(void) primitive;
	(void) mode;

	instance = (valve_t *) usrRef ;
	(void) instance;

	/*
	** ADD YOUR CODE HERE:
	** Implement you asynchronous mechanism here
	** The example code below is synchronous.
	*/

	ret = ca_gom_write_rsp(context, invokeId, usrRef, accessRef, result) ;

	return ret ;
}


/*
** valve_free
*/

OM_return_code valve_free(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef
)
{
	(void) context;
	(void) usrRef;
	(void) accessRef;

	return OM_SUCCESS ;
}


/*
** valve_valveId_get
*/

OM_return_code valve_valveId_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
)
{
	OM_return_code ret = OM_SUCCESS;
	valve_t	*instance ;
	(void) context;
	(void) usrRef;

	instance = (valve_t *) accessRef ;
	ret = enc_Attribute_ASN1Module_SimpleNameType(
		&(instance->valveId),
		value
	);

	/*
	** A value without an encoding, such as an object identifier that
	** was never set, must not keep the other attributes from being read.
	*/
	if (ret == OM_ENCODING_INVALID) {
		value->type = MP_ERROR_STATUS;
		value->syntax = OM_S_ENUMERATION;
		value->value.enumeration = MP_E_PROCESSING_FAILURE;
		ret = OM_SUCCESS ;
	}

	return ret ;
}


/*
** valve_valveId_set
*/

OM_return_code valve_valveId_set(
	ca_context_t	*context,
	OM_enumeration	modifyOperator,
	OM_descriptor	*valueForOperation,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*resultingValue
)
{
	OM_return_code ret;
	valve_t *instance;
	Attribute_ASN1Module_SimpleNameType decodedValue;
	OM_descriptor previousValue = OM_NULL_DESCRIPTOR;
	OM_boolean changed = ca_gomChangesAreReported(context);
	(void) usrRef;

	instance = (valve_t *) accessRef ;

	/*
	** Decode the new value
	*/
	if (valueForOperation == NULL) {
		ret = OM_ENCODING_INVALID ;
	}
	else if (modifyOperator != MP_T_REPLACE) {
		resultingValue->type = MP_ERROR_STATUS;
		resultingValue->syntax = OM_S_ENUMERATION;
		resultingValue->value.enumeration = MP_E_INVALID_OPERATOR;
		return OM_SUCCESS ;
	}
	else {
		ret = dec_Attribute_ASN1Module_SimpleNameType(valueForOperation, &decodedValue) ;
	}
	if (ret == OM_SUCCESS) {
		if (modifyOperator == MP_T_REPLACE)
			ret = ca_copy_xom_value(resultingValue, valueForOperation) ;
		else
			ret = enc_Attribute_ASN1Module_SimpleNameType(&decodedValue, resultingValue) ;
		if (ret != OM_SUCCESS) {
			free_Attribute_ASN1Module_SimpleNameType(&decodedValue) ;
		}
	}
	else if (ret == OM_ENCODING_INVALID) {
		resultingValue->type = MP_ERROR_STATUS;
		resultingValue->syntax = OM_S_ENUMERATION;
		resultingValue->value.enumeration =
					MP_E_INVALID_ATTRIBUTE_VALUE;
	}
	/*
	** Only a change is reported, with the value that it replaces.
	** The first values of a create are no change.
	*/
	if ((ret == OM_SUCCESS) && changed) {
		if (cmp_Attribute_ASN1Module_SimpleNameType(&(instance->valveId), &decodedValue, MP_EQUALITY))
			changed = OM_FALSE ;
		else if (enc_Attribute_ASN1Module_SimpleNameType(&(instance->valveId), &previousValue) != OM_SUCCESS)
			previousValue.syntax = OM_S_NO_MORE_SYNTAXES ;
	}

	/*
	** Copy the decoded value in the managed object
	*/
	if (ret == OM_SUCCESS) {
		free_Attribute_ASN1Module_SimpleNameType(&(instance->valveId)) ;
		instance->valveId = decodedValue ;
	}

	/*
	** Include the attribute in the attribute value change notification
	*/
	if ((ret == OM_SUCCESS) && changed) {
		ret = ca_dmi_noteAttrChng(
			context, 
			&(instance->attrValChngLst),
			&valveId__id, 
			(previousValue.syntax != OM_S_NO_MORE_SYNTAXES) ? &previousValue : NULL, 
			resultingValue
		) ;
		if (ret != OM_SUCCESS)
			ca_free_copied_xom_value(resultingValue) ;
	}
	ca_free_copied_xom_value(&previousValue) ;

	/*
	** ADD YOUR CODE HERE:
	** Managed object is now updated.
	** You can code here to update the managed resource.
	*/
	if (ret == OM_SUCCESS) {


	}

	/*
	** When a CMIS error is reported, return code must be cleared.
	*/
	if (resultingValue->type == MP_ERROR_STATUS) {
		ret = OM_SUCCESS ;
	}

	return ret ;
}


/*
** valve_valveId_eval
*/

OM_return_code valve_valveId_eval(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value1,
	OM_descriptor	*value2,
	OM_type		type,
	OM_boolean	*result,
	OM_boolean	*error
)
{
	OM_return_code ret = OM_SUCCESS;
	valve_t *instance;
	Attribute_ASN1Module_SimpleNameType decodedValue;
	(void) context;
	(void) usrRef;
	(void) value2;

	instance = (valve_t *) accessRef ;

	if (type == MP_PRESENT) {
		*result = OM_TRUE ;
		*error = OM_FALSE ;
	}
	else {
		/*
		** Decode value1
		*/
		ret = dec_Attribute_ASN1Module_SimpleNameType(value1, &decodedValue) ;

		/*
		** Compare the decoded value to the value stored
		** in the instance structure.
		*/
		if (ret == OM_SUCCESS) {
			switch(type) {

			case MP_EQUALITY :
				*result = cmp_Attribute_ASN1Module_SimpleNameType(
					&decodedValue,
					&instance->valveId,
					type
				) ;
				*error = OM_FALSE ;
				break ;

			default :
				*result = OM_FALSE ;
				*error = OM_TRUE ;
				break ;

			}
		}
		else if (ret == OM_ENCODING_INVALID) {
			*error = OM_TRUE ;
			ret = OM_SUCCESS ; 
		}

		/*
		** Cleaning
		*/
		if (ret == OM_SUCCESS)
			free_Attribute_ASN1Module_SimpleNameType(&decodedValue) ;
	}

	return ret ;
}


/*
** valve_administrativeState_get
*/

OM_return_code valve_administrativeState_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
)
{
	OM_return_code ret = OM_SUCCESS;
	valve_t	*instance ;
	(void) context;
	(void) usrRef;

	instance = (valve_t *) accessRef ;
	ret = enc_Attribute_ASN1Module_AdministrativeState(
		&(instance->administrativeState),
		value
	);

	/*
	** A value without an encoding, such as an object identifier that
	** was never set, must not keep the other attributes from being read.
	*/
	if (ret == OM_ENCODING_INVALID) {
		value->type = MP_ERROR_STATUS;
		value->syntax = OM_S_ENUMERATION;
		value->value.enumeration = MP_E_PROCESSING_FAILURE;
		ret = OM_SUCCESS ;
	}

	return ret ;
}


/*
** valve_administrativeState_set
*/

OM_return_code valve_administrativeState_set(
	ca_context_t	*context,
	OM_enumeration	modifyOperator,
	OM_descriptor	*valueForOperation,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*resultingValue
)
{
	OM_return_code ret;
	valve_t *instance;
	Attribute_ASN1Module_AdministrativeState decodedValue;
	OM_descriptor previousValue = OM_NULL_DESCRIPTOR;
	OM_boolean changed = ca_gomChangesAreReported(context);
	(void) usrRef;

	instance = (valve_t *) accessRef ;

	/*
	** Decode the new value
	*/
	if (valueForOperation == NULL) {
		ret = OM_ENCODING_INVALID ;
	}
	else if (modifyOperator != MP_T_REPLACE) {
		resultingValue->type = MP_ERROR_STATUS;
		resultingValue->syntax = OM_S_ENUMERATION;
		resultingValue->value.enumeration = MP_E_INVALID_OPERATOR;
		return OM_SUCCESS ;
	}
	else {
		ret = dec_Attribute_ASN1Module_AdministrativeState(valueForOperation, &decodedValue) ;
	}
	if (ret == OM_SUCCESS) {
		if (modifyOperator == MP_T_REPLACE)
			ret = ca_copy_xom_value(resultingValue, valueForOperation) ;
		else
			ret = enc_Attribute_ASN1Module_AdministrativeState(&decodedValue, resultingValue) ;
		if (ret != OM_SUCCESS) {
			free_Attribute_ASN1Module_AdministrativeState(&decodedValue) ;
		}
	}
	else if (ret == OM_ENCODING_INVALID) {
		resultingValue->type = MP_ERROR_STATUS;
		resultingValue->syntax = OM_S_ENUMERATION;
		resultingValue->value.enumeration =
					MP_E_INVALID_ATTRIBUTE_VALUE;
	}
	/*
	** Only a change is reported, with the value that it replaces.
	** The first values of a create are no change.
	*/
	if ((ret == OM_SUCCESS) && changed) {
		if (cmp_Attribute_ASN1Module_AdministrativeState(&(instance->administrativeState), &decodedValue, MP_EQUALITY))
			changed = OM_FALSE ;
		else if (enc_Attribute_ASN1Module_AdministrativeState(&(instance->administrativeState), &previousValue) != OM_SUCCESS)
			previousValue.syntax = OM_S_NO_MORE_SYNTAXES ;
	}

	/*
	** Copy the decoded value in the managed object
	*/
	if (ret == OM_SUCCESS) {
		free_Attribute_ASN1Module_AdministrativeState(&(instance->administrativeState)) ;
		instance->administrativeState = decodedValue ;
	}

	/*
	** Include the attribute in the state change notification
	*/
	if ((ret == OM_SUCCESS) && changed) {
		ca_dmi_noteAttrChng(
			context, 
			&(instance->statChngLst),
			&administrativeState__id, 
			(previousValue.syntax != OM_S_NO_MORE_SYNTAXES) ? &previousValue : NULL, 
			resultingValue
		) ;
	}
	ca_free_copied_xom_value(&previousValue) ;

	/*
	** ADD YOUR CODE HERE:
	** Managed object is now updated.
	** You can code here to update the managed resource.
	*/
	if (ret == OM_SUCCESS) {


	}

	/*
	** When a CMIS error is reported, return code must be cleared.
	*/
	if (resultingValue->type == MP_ERROR_STATUS) {
		ret = OM_SUCCESS ;
	}

	return ret ;
}


/*
** valve_administrativeState_eval
*/

OM_return_code valve_administrativeState_eval(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value1,
	OM_descriptor	*value2,
	OM_type		type,
	OM_boolean	*result,
	OM_boolean	*error
)
{
	OM_return_code ret = OM_SUCCESS;
	valve_t *instance;
	Attribute_ASN1Module_AdministrativeState decodedValue;
	(void) context;
	(void) usrRef;
	(void) value2;

	instance = (valve_t *) accessRef ;

	if (type == MP_PRESENT) {
		*result = OM_TRUE ;
		*error = OM_FALSE ;
	}
	else {
		/*
		** Decode value1
		*/
		ret = dec_Attribute_ASN1Module_AdministrativeState(value1, &decodedValue) ;

		/*
		** Compare the decoded value to the value stored
		** in the instance structure.
		*/
		if (ret == OM_SUCCESS) {
			switch(type) {

			case MP_EQUALITY :
				*result = cmp_Attribute_ASN1Module_AdministrativeState(
					&decodedValue,
					&instance->administrativeState,
					type
				) ;
				*error = OM_FALSE ;
				break ;

			default :
				*result = OM_FALSE ;
				*error = OM_TRUE ;
				break ;

			}
		}
		else if (ret == OM_ENCODING_INVALID) {
			*error = OM_TRUE ;
			ret = OM_SUCCESS ; 
		}

		/*
		** Cleaning
		*/
		if (ret == OM_SUCCESS)
			free_Attribute_ASN1Module_AdministrativeState(&decodedValue) ;
	}

	return ret ;
}


/*
** valve_objectClass_get
*/

OM_return_code valve_objectClass_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
)
{
	(void) context;
	(void) usrRef;
	(void) accessRef;

	value->syntax = valve_objectClass.syntax ;
	value->value  = valve_objectClass.value ;

	return OM_SUCCESS;
}


/*
** valve_nameBinding_get
*/

OM_return_code valve_nameBinding_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
)
{
	valve_t	*instance ;
	(void) context;
	(void) usrRef;

	instance = (valve_t *) accessRef ;
	if (instance->nameBinding != NULL) {
		value->syntax = instance->nameBinding->id->priv.syntax ;
		value->value = instance->nameBinding->id->priv.value ;
	}
	else {
		value->syntax = OM_S_NULL ;
	}

	return OM_SUCCESS;
}


/*
** valve_packages_get
*/

OM_return_code valve_packages_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
)
{
	OM_return_code ret = OM_SUCCESS;
	valve_t	*instance ;
	(void) context;
	(void) usrRef;

	instance = (valve_t *) accessRef ;
	if (instance->packagesPresent == OM_TRUE) {
		ret = enc_Attribute_ASN1Module_Packages(
			&(instance->packages), 
			value
		) ;
	}
	else {
		value->type = MP_ERROR_STATUS;
		value->syntax = OM_S_ENUMERATION;
		value->value.enumeration=MP_E_NO_SUCH_ATTRIBUTE;
		ret = OM_SUCCESS ;
	}
	/*
	** A value without an encoding, such as an object identifier that
	** was never set, must not keep the other attributes from being read.
	*/
	if (ret == OM_ENCODING_INVALID) {
		value->type = MP_ERROR_STATUS;
		value->syntax = OM_S_ENUMERATION;
		value->value.enumeration = MP_E_PROCESSING_FAILURE;
		ret = OM_SUCCESS ;
	}

	return ret ;
}


/*
** valve_packages_set
*/

OM_return_code valve_packages_set(
	ca_context_t	*context,
	OM_enumeration	modifyOperator,
	OM_descriptor	*valueForOperation,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*resultingValue
)
{
	OM_return_code ret;
	valve_t *instance;
	Attribute_ASN1Module_Packages decodedValue;
	OM_descriptor previousValue = OM_NULL_DESCRIPTOR;
	OM_boolean changed = ca_gomChangesAreReported(context);
	(void) usrRef;

	instance = (valve_t *) accessRef ;

	/*
	** ADD YOUR CODE HERE:
	** The attribute is conditional.
	** By default the setting of the attribute is allowed.
	** You can add your code below to disallow setting of
	** the attribute for the current instance.
	*/

	/*
	** Decode the new value
	*/
	if (valueForOperation == NULL) {
		ret = OM_ENCODING_INVALID ;
	}
	else if (modifyOperator != MP_T_REPLACE) {
		resultingValue->type = MP_ERROR_STATUS;
		resultingValue->syntax = OM_S_ENUMERATION;
		resultingValue->value.enumeration = MP_E_INVALID_OPERATOR;
		return OM_SUCCESS ;
	}
	else {
		ret = dec_Attribute_ASN1Module_Packages(valueForOperation, &decodedValue) ;
	}
	if (ret == OM_SUCCESS) {
		if (modifyOperator == MP_T_REPLACE)
			ret = ca_copy_xom_value(resultingValue, valueForOperation) ;
		else
			ret = enc_Attribute_ASN1Module_Packages(&decodedValue, resultingValue) ;
		if (ret != OM_SUCCESS) {
			free_Attribute_ASN1Module_Packages(&decodedValue) ;
		}
	}
	else if (ret == OM_ENCODING_INVALID) {
		resultingValue->type = MP_ERROR_STATUS;
		resultingValue->syntax = OM_S_ENUMERATION;
		resultingValue->value.enumeration =
					MP_E_INVALID_ATTRIBUTE_VALUE;
	}
	/*
	** Only a change is reported, with the value that it replaces.
	** The first values of a create are no change.
	*/
	if ((ret == OM_SUCCESS) && changed && instance->packagesPresent) {
		if (cmp_Attribute_ASN1Module_Packages(&(instance->packages), &decodedValue, MP_EQUALITY))
			changed = OM_FALSE ;
		else if (enc_Attribute_ASN1Module_Packages(&(instance->packages), &previousValue) != OM_SUCCESS)
			previousValue.syntax = OM_S_NO_MORE_SYNTAXES ;
	}

	/*
	** Copy the decoded value in the managed object
	*/
	if (ret == OM_SUCCESS) {
		if (instance->packagesPresent)
			free_Attribute_ASN1Module_Packages(&(instance->packages)) ;
		instance->packages = decodedValue ;
		instance->packagesPresent = OM_TRUE ;
	}

	/*
	** Include the attribute in the attribute value change notification
	*/
	if ((ret == OM_SUCCESS) && changed) {
		ret = ca_dmi_noteAttrChng(
			context, 
			&(instance->attrValChngLst),
			&packages__id, 
			(previousValue.syntax != OM_S_NO_MORE_SYNTAXES) ? &previousValue : NULL, 
			resultingValue
		) ;
		if (ret != OM_SUCCESS)
			ca_free_copied_xom_value(resultingValue) ;
	}
	ca_free_copied_xom_value(&previousValue) ;

	/*
	** ADD YOUR CODE HERE:
	** Managed object is now updated.
	** You can code here to update the managed resource.
	*/
	if (ret == OM_SUCCESS) {


	}

	/*
	** When a CMIS error is reported, return code must be cleared.
	*/
	if (resultingValue->type == MP_ERROR_STATUS) {
		ret = OM_SUCCESS ;
	}

	return ret ;
}


/*
** valve_packages_eval
*/

OM_return_code valve_packages_eval(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value1,
	OM_descriptor	*value2,
	OM_type		type,
	OM_boolean	*result,
	OM_boolean	*error
)
{
	OM_return_code ret = OM_SUCCESS;
	valve_t *instance;
	Attribute_ASN1Module_Packages decodedValue;
	(void) context;
	(void) usrRef;
	(void) value2;

	instance = (valve_t *) accessRef ;

	if (type == MP_PRESENT) {
		*result = instance->packagesPresent ;
		*error = OM_FALSE ;
	}
	else {
		/*
		** Decode value1
		*/
		ret = dec_Attribute_ASN1Module_Packages(value1, &decodedValue) ;

		/*
		** Compare the decoded value to the value stored
		** in the instance structure.
		*/
		if (ret == OM_SUCCESS) {
			switch(type) {

			case MP_EQUALITY :
			case MP_SUBSET_OF :
			case MP_SUPERSET_OF :
			case MP_NON_NULL_SET_INTERSECTION :
				*result = cmp_Attribute_ASN1Module_Packages(
					&decodedValue,
					&instance->packages,
					type
				) ;
				*error = OM_FALSE ;
				break ;

			default :
				*result = OM_FALSE ;
				*error = OM_TRUE ;
				break ;

			}
		}
		else if (ret == OM_ENCODING_INVALID) {
			*error = OM_TRUE ;
			ret = OM_SUCCESS ; 
		}

		/*
		** Cleaning
		*/
		if (ret == OM_SUCCESS)
			free_Attribute_ASN1Module_Packages(&decodedValue) ;
	}

	return ret ;
}


/*
** valve_allomorphs_get
*/

OM_return_code valve_allomorphs_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
)
{
	OM_return_code ret = OM_SUCCESS;
	valve_t	*instance ;
	(void) context;
	(void) usrRef;

	instance = (valve_t *) accessRef ;
	if (instance->allomorphsPresent == OM_TRUE) {
		ret = enc_Attribute_ASN1Module_Allomorphs(
			&(instance->allomorphs), 
			value
		) ;
	}
	else {
		value->type = MP_ERROR_STATUS;
		value->syntax = OM_S_ENUMERATION;
		value->value.enumeration=MP_E_NO_SUCH_ATTRIBUTE;
		ret = OM_SUCCESS ;
	}
	/*
	** A value without an encoding, such as an object identifier that
	** was never set, must not keep the other attributes from being read.
	*/
	if (ret == OM_ENCODING_INVALID) {
		value->type = MP_ERROR_STATUS;
		value->syntax = OM_S_ENUMERATION;
		value->value.enumeration = MP_E_PROCESSING_FAILURE;
		ret = OM_SUCCESS ;
	}

	return ret ;
}


/*
** valve_allomorphs_set
*/

OM_return_code valve_allomorphs_set(
	ca_context_t	*context,
	OM_enumeration	modifyOperator,
	OM_descriptor	*valueForOperation,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*resultingValue
)
{
	OM_return_code ret;
	valve_t *instance;
	Attribute_ASN1Module_Allomorphs decodedValue;
	OM_descriptor previousValue = OM_NULL_DESCRIPTOR;
	OM_boolean changed = ca_gomChangesAreReported(context);
	(void) usrRef;

	instance = (valve_t *) accessRef ;

	/*
	** ADD YOUR CODE HERE:
	** The attribute is conditional.
	** By default the setting of the attribute is allowed.
	** You can add your code below to disallow setting of
	** the attribute for the current instance.
	*/

	/*
	** Decode the new value
	*/
	if (valueForOperation == NULL) {
		ret = OM_ENCODING_INVALID ;
	}
	else if (modifyOperator != MP_T_REPLACE) {
		resultingValue->type = MP_ERROR_STATUS;
		resultingValue->syntax = OM_S_ENUMERATION;
		resultingValue->value.enumeration = MP_E_INVALID_OPERATOR;
		return OM_SUCCESS ;
	}
	else {
		ret = dec_Attribute_ASN1Module_Allomorphs(valueForOperation, &decodedValue) ;
	}
	if (ret == OM_SUCCESS) {
		if (modifyOperator == MP_T_REPLACE)
			ret = ca_copy_xom_value(resultingValue, valueForOperation) ;
		else
			ret = enc_Attribute_ASN1Module_Allomorphs(&decodedValue, resultingValue) ;
		if (ret != OM_SUCCESS) {
			free_Attribute_ASN1Module_Allomorphs(&decodedValue) ;
		}
	}
	else if (ret == OM_ENCODING_INVALID) {
		resultingValue->type = MP_ERROR_STATUS;
		resultingValue->syntax = OM_S_ENUMERATION;
		resultingValue->value.enumeration =
					MP_E_INVALID_ATTRIBUTE_VALUE;
	}
	/*
	** Only a change is reported, with the value that it replaces.
	** The first values of a create are no change.
	*/
	if ((ret == OM_SUCCESS) && changed && instance->allomorphsPresent) {
		if (cmp_Attribute_ASN1Module_Allomorphs(&(instance->allomorphs), &decodedValue, MP_EQUALITY))
			changed = OM_FALSE ;
		else if (enc_Attribute_ASN1Module_Allomorphs(&(instance->allomorphs), &previousValue) != OM_SUCCESS)
			previousValue.syntax = OM_S_NO_MORE_SYNTAXES ;
	}

	/*
	** Copy the decoded value in the managed object
	*/
	if (ret == OM_SUCCESS) {
		if (instance->allomorphsPresent)
			free_Attribute_ASN1Module_Allomorphs(&(instance->allomorphs)) ;
		instance->allomorphs = decodedValue ;
		instance->allomorphsPresent = OM_TRUE ;
	}

	/*
	** Include the attribute in the attribute value change notification
	*/
	if ((ret == OM_SUCCESS) && changed) {
		ret = ca_dmi_noteAttrChng(
			context, 
			&(instance->attrValChngLst),
			&allomorphs__id, 
			(previousValue.syntax != OM_S_NO_MORE_SYNTAXES) ? &previousValue : NULL, 
			resultingValue
		) ;
		if (ret != OM_SUCCESS)
			ca_free_copied_xom_value(resultingValue) ;
	}
	ca_free_copied_xom_value(&previousValue) ;

	/*
	** ADD YOUR CODE HERE:
	** Managed object is now updated.
	** You can code here to update the managed resource.
	*/
	if (ret == OM_SUCCESS) {


	}

	/*
	** When a CMIS error is reported, return code must be cleared.
	*/
	if (resultingValue->type == MP_ERROR_STATUS) {
		ret = OM_SUCCESS ;
	}

	return ret ;
}


/*
** valve_allomorphs_eval
*/

OM_return_code valve_allomorphs_eval(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value1,
	OM_descriptor	*value2,
	OM_type		type,
	OM_boolean	*result,
	OM_boolean	*error
)
{
	OM_return_code ret = OM_SUCCESS;
	valve_t *instance;
	Attribute_ASN1Module_Allomorphs decodedValue;
	(void) context;
	(void) usrRef;
	(void) value2;

	instance = (valve_t *) accessRef ;

	if (type == MP_PRESENT) {
		*result = instance->allomorphsPresent ;
		*error = OM_FALSE ;
	}
	else {
		/*
		** Decode value1
		*/
		ret = dec_Attribute_ASN1Module_Allomorphs(value1, &decodedValue) ;

		/*
		** Compare the decoded value to the value stored
		** in the instance structure.
		*/
		if (ret == OM_SUCCESS) {
			switch(type) {

			case MP_EQUALITY :
			case MP_SUBSET_OF :
			case MP_SUPERSET_OF :
			case MP_NON_NULL_SET_INTERSECTION :
				*result = cmp_Attribute_ASN1Module_Allomorphs(
					&decodedValue,
					&instance->allomorphs,
					type
				) ;
				*error = OM_FALSE ;
				break ;

			default :
				*result = OM_FALSE ;
				*error = OM_TRUE ;
				break ;

			}
		}
		else if (ret == OM_ENCODING_INVALID) {
			*error = OM_TRUE ;
			ret = OM_SUCCESS ; 
		}

		/*
		** Cleaning
		*/
		if (ret == OM_SUCCESS)
			free_Attribute_ASN1Module_Allomorphs(&decodedValue) ;
	}

	return ret ;
}


/*
** valve_turn
*/

OM_return_code valve_turn(
	ca_context_t	*context,
	OM_sint32	invokeId,
	OM_uint		mode,
	OM_descriptor	*infoArg,
	void		*usrRef,
	void		*accessRef
)
{
	OM_return_code ret = OM_SUCCESS;
	OM_descriptor replyArg = OM_NULL_DESCRIPTOR;
	valve_t * instance ;
	(void) infoArg;

	instance = (valve_t *) accessRef ;
	(void) instance;

	/*
	** ADD YOUR CODE HERE:
	** Implement the action here.
	*/


	/*
	** Call ca_gom_action_rsp()
	*/
	if ((ret != OM_SUCCESS) && (replyArg.type != MP_ERROR_STATUS)) {
		replyArg.type = MP_ERROR_STATUS;
		replyArg.syntax = OM_S_ENUMERATION;
		replyArg.value.enumeration = MP_E_PROCESSING_FAILURE;
	}
	if (mode == MP_T_CONFIRMED) {
		ret = ca_gom_action_rsp(
			context, 
			invokeId, 
			usrRef, 
			accessRef, 
			&replyArg, 
			OM_FALSE
		);
	}
	else {
		ca_gomFreeEncodingMethod(&replyArg) ;
	}

	/*
	** When a CMIS error is reported, return code must be cleared.
	*/
	if (replyArg.type == MP_ERROR_STATUS) {
		ret = OM_SUCCESS ;
	}

	return ret;
}
