/*****************************************************************************
**  File Name:          pump.c
**  Generated with:     Tessaline 2.0
**----------------------------------------------------------------------------
**
**  Description:
**  ------------
**      The current file contains the implementation of the methods required
**      for the pump class.
**      This class is defined in the following file:
**           station.gdmo
**
**----------------------------------------------------------------------------
**
**
**      The pump class is registered as 1.3.6.1.4.1.32473.8.3.1
**
**      The pump class contains the following attributes:
**            pumpId
**            rate
**            limit
**            labels
**            objectClass
**            nameBinding
**            flow
**            fitted
**            packages
**            allomorphs
**
**      The pump class supports the following actions:
**            prime
**
**      The pump class supports the following notifications:
**            objectCreation
**            objectDeletion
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

#include "pump.h"



/*
** Object class OID (encoded)
*/


static OM_descriptor pump_objectClass = {
	MP_ATTRIBUTE_VALUE,
	OM_S_ENCODING_STRING,
	{ { 13, "\x80\x0b\x2b\x06\x01\x04\x01\x81\xfd\x59\x08\x03\x01" } }
} ; /* 1.3.6.1.4.1.32473.8.3.1 */

/*
** pump_init
*/

OM_return_code pump_init(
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
** pump_create
*/

OM_return_code pump_create(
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
	pump_t *newInstance = NULL;

	*caRef = NULL;
	*accessRef = NULL;

	/*
	** Trace
	*/
	if (context->trace & CA_L_CALLBACK) {
		printf("CALL CREATE METHOD FOR pump CLASS\n");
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
	newInstance = (pump_t *)calloc(1, sizeof(pump_t)) ;
	if (newInstance == NULL) {
		printf("pump_create: calloc failed\n") ;
		ret = OM_FUNCTION_DECLINED ;
	}

	/*
	** Initialise the new instance :
	**
	** (1) check and initialize the naming attribute value
	*/
	if (ret == OM_SUCCESS) {

		if (binding->namedBy == &pump_pumpId__def) {
			ret = dec_Station_Number(
				localName,
				&(newInstance->pumpId)
			);
		}
		else { /* Name binding is invalid */
			if (context->trace & CA_L_CALLBACK) {
				printf("pump_create : invalid name binding");
			}
			ret = OM_FUNCTION_DECLINED;
		}
		if (ret == OM_ENCODING_INVALID) {
			/* The naming value has a wrong syntax */
			error->type = MP_ERROR_STATUS;
			error->syntax = OM_S_ENUMERATION;
			error->value.enumeration = MP_E_INVALID_ATTRIBUTE_VALUE;
			if (context->trace & CA_L_CALLBACK) {
				printf("pump_create : naming attribute syntax is invalid");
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
		newInstance->flowPresent = OM_FALSE ;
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
		ret = ca_addInstWithSupInTreeFast(
			context,
			&pump__def,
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
				pump_free_instance
			) ;
		}
		if (ret != OM_SUCCESS) {
			printf("pump_create : failed to add instance in tree !\n") ;
		}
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
			**  Note that pump_free_instance() 
			** is called automatically
			*/
			newInstance = NULL ;
		}
		if (newInstance != NULL) {
			pump_free_instance(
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
		printf("END OF CREATE METHOD FOR pump CLASS\n") ;
	}

	return ret ;
}

/*
** pump_delete
*/

OM_return_code pump_delete(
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
	pump_t *instance ;
	ca_list_t *children ;
	OM_uint childrenNb ;


	instance = (pump_t *) usrRef ;

	/*
	** Trace
	*/
	if (context->trace & CA_L_CALLBACK) {
		printf("CALL DELETE METHOD FOR pump CLASS\n") ;
	}

	/*
	** First check the deletion is authorized by the name binding.
	*/
	if ((type == OM_TRUE) && ((instance->nameBinding == NULL) ||
	    ((instance->nameBinding->oper & CA_N_DELETE) == 0))) {
		ret = OM_FUNCTION_DECLINED;
		if (context->trace & CA_L_CALLBACK) {
			printf("pump_delete: deletion not supported\n") ;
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
					printf("pump_delete: deletion not supported\n") ;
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
	** Emit the object deletion notification.
	*/
	if ((ret == OM_SUCCESS) && (type == OM_TRUE))
		ret = ca_dmi_objDelNotif(
			context,
			usrRef,
			CA_DMI_T_SOURCEINDICATOR_management,
			OM_FALSE,
			-1,
			"delete pump"
		);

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
			printf("pump_delete : failed to remove instance !\n");
		}
		/*
		** Note that pump_free_instance() 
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
		printf("END OF DELETE METHOD FOR pump CLASS\n") ;
	}

	return ret ;
}


/*
** pump_free_instance
*/

OM_return_code pump_free_instance(
	ca_context_t	*context,
	void		*caRef,
	void		*usrRef
)
{
	pump_t *instance = (pump_t *)usrRef;
	(void) context;
	(void) caRef;

	free_Station_Number(&(instance->pumpId));
	free_Station_Number(&(instance->rate));
	free_Station_Number(&(instance->limit));
	free_Station_Labels(&(instance->labels));
	free_Station_Number(&(instance->flow));
	free_Attribute_ASN1Module_Packages(&(instance->packages));
	free_Attribute_ASN1Module_Allomorphs(&(instance->allomorphs));
	/*
	** ADD YOUR CODE HERE:
	** If you have added some fields to the instance structure, you
	** can add code here to free the memory allocated to these fields.
	*/



	free(instance) ;

	return OM_SUCCESS ;
}


/*
** pump_check
*/

OM_return_code pump_check(
	ca_context_t	*context,
	OM_sint		oper,
	void 		*caRef,
	void 		*usrRef
)
{
	pump_t	*instance ;
	(void) caRef;

	instance = (pump_t *) usrRef ;
	(void) instance;


	if (oper == MP_CREATE_IND) { 
		/*
		** Emit a object creation notification
		*/
		ca_dmi_objCreNotif(
			context,
			usrRef,
			CA_DMI_T_SOURCEINDICATOR_management,
			OM_FALSE,
			-1,
			"create pump"
		) ;
	}

	/*
	** Emit the object deletion notification of an instance that is
	** deleted with its superior.
	*/
	if (oper == MP_DELETE_IND) {
		ca_dmi_objDelNotif(
			context,
			usrRef,
			CA_DMI_T_SOURCEINDICATOR_management,
			OM_FALSE,
			-1,
			"delete pump"
		) ;
	}

	return OM_SUCCESS ;
}


/*
** pump_pumpId_get
*/

OM_return_code pump_pumpId_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
)
{
	OM_return_code ret = OM_SUCCESS;
	pump_t	*instance ;
	(void) context;
	(void) accessRef;

	instance = (pump_t *) usrRef ;
	ret = enc_Station_Number(
		&(instance->pumpId),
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
** pump_pumpId_set
*/

OM_return_code pump_pumpId_set(
	ca_context_t	*context,
	OM_enumeration	modifyOperator,
	OM_descriptor	*valueForOperation,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*resultingValue
)
{
	OM_return_code ret;
	pump_t *instance;
	Station_Number decodedValue;
	(void) context;
	(void) accessRef;

	instance = (pump_t *) usrRef ;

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
		ret = dec_Station_Number(valueForOperation, &decodedValue) ;
	}
	if (ret == OM_SUCCESS) {
		if (modifyOperator == MP_T_REPLACE)
			ret = ca_copy_xom_value(resultingValue, valueForOperation) ;
		else
			ret = enc_Station_Number(&decodedValue, resultingValue) ;
		if (ret != OM_SUCCESS) {
			free_Station_Number(&decodedValue) ;
		}
	}
	else if (ret == OM_ENCODING_INVALID) {
		resultingValue->type = MP_ERROR_STATUS;
		resultingValue->syntax = OM_S_ENUMERATION;
		resultingValue->value.enumeration =
					MP_E_INVALID_ATTRIBUTE_VALUE;
	}
	/*
	** Copy the decoded value in the managed object
	*/
	if (ret == OM_SUCCESS) {
		free_Station_Number(&(instance->pumpId)) ;
		instance->pumpId = decodedValue ;
	}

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
** pump_pumpId_eval
*/

OM_return_code pump_pumpId_eval(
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
	pump_t *instance;
	Station_Number decodedValue;
	(void) context;
	(void) accessRef;
	(void) value2;

	instance = (pump_t *) usrRef ;

	if (type == MP_PRESENT) {
		*result = OM_TRUE ;
		*error = OM_FALSE ;
	}
	else {
		/*
		** Decode value1
		*/
		ret = dec_Station_Number(value1, &decodedValue) ;

		/*
		** Compare the decoded value to the value stored
		** in the instance structure.
		*/
		if (ret == OM_SUCCESS) {
			switch(type) {

			case MP_EQUALITY :
				*result = cmp_Station_Number(
					&decodedValue,
					&instance->pumpId,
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
			free_Station_Number(&decodedValue) ;
	}

	return ret ;
}


/*
** pump_rate_get
*/

OM_return_code pump_rate_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
)
{
	OM_return_code ret = OM_SUCCESS;
	pump_t	*instance ;
	(void) context;
	(void) accessRef;

	instance = (pump_t *) usrRef ;
	ret = enc_Station_Number(
		&(instance->rate),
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
** pump_rate_set
*/

OM_return_code pump_rate_set(
	ca_context_t	*context,
	OM_enumeration	modifyOperator,
	OM_descriptor	*valueForOperation,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*resultingValue
)
{
	OM_return_code ret;
	pump_t *instance;
	Station_Number decodedValue;
	(void) context;
	(void) accessRef;

	instance = (pump_t *) usrRef ;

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
		ret = dec_Station_Number(valueForOperation, &decodedValue) ;
	}
	if (ret == OM_SUCCESS) {
		if (modifyOperator == MP_T_REPLACE)
			ret = ca_copy_xom_value(resultingValue, valueForOperation) ;
		else
			ret = enc_Station_Number(&decodedValue, resultingValue) ;
		if (ret != OM_SUCCESS) {
			free_Station_Number(&decodedValue) ;
		}
	}
	else if (ret == OM_ENCODING_INVALID) {
		resultingValue->type = MP_ERROR_STATUS;
		resultingValue->syntax = OM_S_ENUMERATION;
		resultingValue->value.enumeration =
					MP_E_INVALID_ATTRIBUTE_VALUE;
	}
	/*
	** Copy the decoded value in the managed object
	*/
	if (ret == OM_SUCCESS) {
		free_Station_Number(&(instance->rate)) ;
		instance->rate = decodedValue ;
	}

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
** pump_rate_eval
*/

OM_return_code pump_rate_eval(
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
	pump_t *instance;
	Station_Number decodedValue;
	(void) context;
	(void) accessRef;
	(void) value2;

	instance = (pump_t *) usrRef ;

	if (type == MP_PRESENT) {
		*result = OM_TRUE ;
		*error = OM_FALSE ;
	}
	else {
		/*
		** Decode value1
		*/
		ret = dec_Station_Number(value1, &decodedValue) ;

		/*
		** Compare the decoded value to the value stored
		** in the instance structure.
		*/
		if (ret == OM_SUCCESS) {
			switch(type) {

			case MP_EQUALITY :
			case MP_GREATER_OR_EQUAL :
			case MP_LESS_OR_EQUAL :
				*result = cmp_Station_Number(
					&decodedValue,
					&instance->rate,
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
			free_Station_Number(&decodedValue) ;
	}

	return ret ;
}


/*
** pump_limit_get
*/

OM_return_code pump_limit_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
)
{
	OM_return_code ret = OM_SUCCESS;
	pump_t	*instance ;
	(void) context;
	(void) accessRef;

	instance = (pump_t *) usrRef ;
	ret = enc_Station_Number(
		&(instance->limit),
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
** pump_limit_set
*/

OM_return_code pump_limit_set(
	ca_context_t	*context,
	OM_enumeration	modifyOperator,
	OM_descriptor	*valueForOperation,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*resultingValue
)
{
	OM_return_code ret;
	pump_t *instance;
	Station_Number decodedValue;
	(void) context;
	(void) accessRef;

	instance = (pump_t *) usrRef ;

	/*
	** Decode the new value
	*/
	if (modifyOperator == MP_T_SET_TO_DEFAULT) {
		/*
		** ADD YOUR CODE HERE:
		** Value to be set is not specified. Add some code
		** to set a default value in decodedValue.
		** Then set ret to OM_SUCCESS, and add CA_O_DEF to the
		** attribute's record in metadata.c.
		*/
		memset(&decodedValue, 0, sizeof(decodedValue)) ;
		ret = OM_FUNCTION_DECLINED ;
	}
	else if (valueForOperation == NULL) {
		ret = OM_ENCODING_INVALID ;
	}
	else if (modifyOperator != MP_T_REPLACE) {
		resultingValue->type = MP_ERROR_STATUS;
		resultingValue->syntax = OM_S_ENUMERATION;
		resultingValue->value.enumeration = MP_E_INVALID_OPERATOR;
		return OM_SUCCESS ;
	}
	else {
		ret = dec_Station_Number(valueForOperation, &decodedValue) ;
	}
	if (ret == OM_SUCCESS) {
		if (modifyOperator == MP_T_REPLACE)
			ret = ca_copy_xom_value(resultingValue, valueForOperation) ;
		else
			ret = enc_Station_Number(&decodedValue, resultingValue) ;
		if (ret != OM_SUCCESS) {
			free_Station_Number(&decodedValue) ;
		}
	}
	else if (ret == OM_ENCODING_INVALID) {
		resultingValue->type = MP_ERROR_STATUS;
		resultingValue->syntax = OM_S_ENUMERATION;
		resultingValue->value.enumeration =
					MP_E_INVALID_ATTRIBUTE_VALUE;
	}
	/*
	** Copy the decoded value in the managed object
	*/
	if (ret == OM_SUCCESS) {
		free_Station_Number(&(instance->limit)) ;
		instance->limit = decodedValue ;
	}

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
** pump_labels_get
*/

OM_return_code pump_labels_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
)
{
	OM_return_code ret = OM_SUCCESS;
	pump_t	*instance ;
	(void) context;
	(void) accessRef;

	instance = (pump_t *) usrRef ;
	ret = enc_Station_Labels(
		&(instance->labels),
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
** pump_labels_modify
**
** Replaces the operand of addValues or removeValues with the attribute's new
** value. After a failure the operand is freed. current is NULL when absent.
*/

static OM_return_code pump_labels_modify(
	OM_boolean add,
	Station_Labels *current,
	Station_Labels *operand
)
{
	OM_return_code ret = OM_SUCCESS;
	OM_descriptor encoding = OM_NULL_DESCRIPTOR;
	Station_Labels copy = { NULL, NULL }, result = { NULL, NULL }, single;
	Station_LabelsNode *node, *next;
	unsigned char *found = NULL, *flag;

	if ((current != NULL) && ((ret = enc_Station_Labels(current, &encoding)) == OM_SUCCESS)) {
		ret = dec_Station_Labels(&encoding, add ? &result : &copy) ;
		ca_free_copied_xom_value(&encoding) ;
	}
	node = add ? operand->head : copy.head ;
	if (ret == OM_SUCCESS)
		found = ca_ber_findNodes(&nodes_Station_Labels, node, add ? result.head : operand->head, add) ;
	if (found == NULL) {
		free_Station_Labels(add ? &result : &copy) ;
		free_Station_Labels(operand) ;
		return OM_FUNCTION_DECLINED ;
	}

	for (flag = found ; node != NULL ; node = next) {
		next = node->next ;
		node->next = node->prev = NULL ;
		single.head = single.tail = node ;
		if (*flag++) {
			free_Station_Labels(&single) ;
			continue ;
		}
		node->prev = result.tail ;
		*(result.tail != NULL ? &result.tail->next : &result.head) = node ;
		result.tail = node ;
	}
	free(found) ;
	if (!add)
		free_Station_Labels(operand) ;
	*operand = result ;

	return OM_SUCCESS ;
}


/*
** pump_labels_set
*/

OM_return_code pump_labels_set(
	ca_context_t	*context,
	OM_enumeration	modifyOperator,
	OM_descriptor	*valueForOperation,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*resultingValue
)
{
	OM_return_code ret;
	pump_t *instance;
	Station_Labels decodedValue;
	(void) context;
	(void) accessRef;

	instance = (pump_t *) usrRef ;

	/*
	** Decode the new value
	*/
	if (modifyOperator == MP_T_SET_TO_DEFAULT) {
		/*
		** ADD YOUR CODE HERE:
		** Value to be set is not specified. Add some code
		** to set a default value in decodedValue.
		** Then set ret to OM_SUCCESS, and add CA_O_DEF to the
		** attribute's record in metadata.c.
		*/
		memset(&decodedValue, 0, sizeof(decodedValue)) ;
		ret = OM_FUNCTION_DECLINED ;
	}
	else if (valueForOperation == NULL) {
		ret = OM_ENCODING_INVALID ;
	}
	else {
		ret = dec_Station_Labels(valueForOperation, &decodedValue) ;
		if ((ret == OM_SUCCESS) && (modifyOperator != MP_T_REPLACE)) {
			ret = pump_labels_modify(
				modifyOperator == MP_T_ADD_VALUES,
				&(instance->labels),
				&decodedValue
			) ;
		}
	}
	if (ret == OM_SUCCESS) {
		if (modifyOperator == MP_T_REPLACE)
			ret = ca_copy_xom_value(resultingValue, valueForOperation) ;
		else
			ret = enc_Station_Labels(&decodedValue, resultingValue) ;
		if (ret != OM_SUCCESS) {
			free_Station_Labels(&decodedValue) ;
		}
	}
	else if (ret == OM_ENCODING_INVALID) {
		resultingValue->type = MP_ERROR_STATUS;
		resultingValue->syntax = OM_S_ENUMERATION;
		resultingValue->value.enumeration =
					MP_E_INVALID_ATTRIBUTE_VALUE;
	}
	/*
	** Copy the decoded value in the managed object
	*/
	if (ret == OM_SUCCESS) {
		free_Station_Labels(&(instance->labels)) ;
		instance->labels = decodedValue ;
	}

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
** pump_labels_eval
*/

OM_return_code pump_labels_eval(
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
	pump_t *instance;
	Station_Labels decodedValue;
	(void) context;
	(void) accessRef;
	(void) value2;

	instance = (pump_t *) usrRef ;

	if (type == MP_PRESENT) {
		*result = OM_TRUE ;
		*error = OM_FALSE ;
	}
	else {
		/*
		** Decode value1
		*/
		ret = dec_Station_Labels(value1, &decodedValue) ;

		/*
		** Compare the decoded value to the value stored
		** in the instance structure.
		*/
		if (ret == OM_SUCCESS) {
			switch(type) {

			case MP_EQUALITY :
			case MP_SUBSET_OF :
			case MP_SUPERSET_OF :
				*result = cmp_Station_Labels(
					&decodedValue,
					&instance->labels,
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
			free_Station_Labels(&decodedValue) ;
	}

	return ret ;
}


/*
** pump_objectClass_get
*/

OM_return_code pump_objectClass_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
)
{
	(void) context;
	(void) usrRef;
	(void) accessRef;

	value->syntax = pump_objectClass.syntax ;
	value->value  = pump_objectClass.value ;

	return OM_SUCCESS;
}


/*
** pump_nameBinding_get
*/

OM_return_code pump_nameBinding_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
)
{
	pump_t	*instance ;
	(void) context;
	(void) accessRef;

	instance = (pump_t *) usrRef ;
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
** pump_flow_get
*/

OM_return_code pump_flow_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
)
{
	OM_return_code ret = OM_SUCCESS;
	pump_t	*instance ;
	(void) context;
	(void) accessRef;

	instance = (pump_t *) usrRef ;
	if (instance->flowPresent == OM_TRUE) {
		ret = enc_Station_Number(
			&(instance->flow), 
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
** pump_flow_set
*/

OM_return_code pump_flow_set(
	ca_context_t	*context,
	OM_enumeration	modifyOperator,
	OM_descriptor	*valueForOperation,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*resultingValue
)
{
	OM_return_code ret;
	pump_t *instance;
	Station_Number decodedValue;
	(void) context;
	(void) accessRef;

	instance = (pump_t *) usrRef ;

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
		ret = dec_Station_Number(valueForOperation, &decodedValue) ;
	}
	if (ret == OM_SUCCESS) {
		if (modifyOperator == MP_T_REPLACE)
			ret = ca_copy_xom_value(resultingValue, valueForOperation) ;
		else
			ret = enc_Station_Number(&decodedValue, resultingValue) ;
		if (ret != OM_SUCCESS) {
			free_Station_Number(&decodedValue) ;
		}
	}
	else if (ret == OM_ENCODING_INVALID) {
		resultingValue->type = MP_ERROR_STATUS;
		resultingValue->syntax = OM_S_ENUMERATION;
		resultingValue->value.enumeration =
					MP_E_INVALID_ATTRIBUTE_VALUE;
	}
	/*
	** Copy the decoded value in the managed object
	*/
	if (ret == OM_SUCCESS) {
		if (instance->flowPresent)
			free_Station_Number(&(instance->flow)) ;
		instance->flow = decodedValue ;
		instance->flowPresent = OM_TRUE ;
	}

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
** pump_flow_eval
*/

OM_return_code pump_flow_eval(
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
	pump_t *instance;
	Station_Number decodedValue;
	(void) context;
	(void) accessRef;
	(void) value2;

	instance = (pump_t *) usrRef ;

	if (type == MP_PRESENT) {
		*result = instance->flowPresent ;
		*error = OM_FALSE ;
	}
	else {
		/*
		** Decode value1
		*/
		ret = dec_Station_Number(value1, &decodedValue) ;

		/*
		** Compare the decoded value to the value stored
		** in the instance structure.
		*/
		if (ret == OM_SUCCESS) {
			switch(type) {

			case MP_EQUALITY :
				*result = cmp_Station_Number(
					&decodedValue,
					&instance->flow,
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
			free_Station_Number(&decodedValue) ;
	}

	return ret ;
}


/*
** pump_fitted_get
*/

OM_return_code pump_fitted_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
)
{
	(void) context;
	(void) usrRef;
	(void) accessRef;

	/*
	** fitted is an attribute of type NULL. 
	** Thus the instance structure needs not to be consulted.
	*/
	return enc_Station_Nothing(
		value
	);
}


/*
** pump_fitted_set
*/

OM_return_code pump_fitted_set(
	ca_context_t	*context,
	OM_enumeration	modifyOperator,
	OM_descriptor	*valueForOperation,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*resultingValue
)
{
	OM_return_code ret;
	(void) context;
	(void) usrRef;
	(void) accessRef;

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
		ret = dec_Station_Nothing(valueForOperation) ;
	}
	if (ret == OM_SUCCESS) {
		ret = ca_copy_xom_value(resultingValue, valueForOperation) ;
	}
	else if (ret == OM_ENCODING_INVALID) {
		resultingValue->type = MP_ERROR_STATUS;
		resultingValue->syntax = OM_S_ENUMERATION;
		resultingValue->value.enumeration =
					MP_E_INVALID_ATTRIBUTE_VALUE;
		ret = OM_SUCCESS ;
	}

	/*
	** fitted is an attribute of type NULL.
	** Thus the instance structure needs not to be modified. 
	** No notification is emitted.
	*/

	return ret ;
}


/*
** pump_packages_get
*/

OM_return_code pump_packages_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
)
{
	OM_return_code ret = OM_SUCCESS;
	pump_t	*instance ;
	(void) context;
	(void) accessRef;

	instance = (pump_t *) usrRef ;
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
** pump_packages_set
*/

OM_return_code pump_packages_set(
	ca_context_t	*context,
	OM_enumeration	modifyOperator,
	OM_descriptor	*valueForOperation,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*resultingValue
)
{
	OM_return_code ret;
	pump_t *instance;
	Attribute_ASN1Module_Packages decodedValue;
	(void) context;
	(void) accessRef;

	instance = (pump_t *) usrRef ;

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
	** Copy the decoded value in the managed object
	*/
	if (ret == OM_SUCCESS) {
		if (instance->packagesPresent)
			free_Attribute_ASN1Module_Packages(&(instance->packages)) ;
		instance->packages = decodedValue ;
		instance->packagesPresent = OM_TRUE ;
	}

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
** pump_packages_eval
*/

OM_return_code pump_packages_eval(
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
	pump_t *instance;
	Attribute_ASN1Module_Packages decodedValue;
	(void) context;
	(void) accessRef;
	(void) value2;

	instance = (pump_t *) usrRef ;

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
** pump_allomorphs_get
*/

OM_return_code pump_allomorphs_get(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
)
{
	OM_return_code ret = OM_SUCCESS;
	pump_t	*instance ;
	(void) context;
	(void) accessRef;

	instance = (pump_t *) usrRef ;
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
** pump_allomorphs_set
*/

OM_return_code pump_allomorphs_set(
	ca_context_t	*context,
	OM_enumeration	modifyOperator,
	OM_descriptor	*valueForOperation,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*resultingValue
)
{
	OM_return_code ret;
	pump_t *instance;
	Attribute_ASN1Module_Allomorphs decodedValue;
	(void) context;
	(void) accessRef;

	instance = (pump_t *) usrRef ;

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
	** Copy the decoded value in the managed object
	*/
	if (ret == OM_SUCCESS) {
		if (instance->allomorphsPresent)
			free_Attribute_ASN1Module_Allomorphs(&(instance->allomorphs)) ;
		instance->allomorphs = decodedValue ;
		instance->allomorphsPresent = OM_TRUE ;
	}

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
** pump_allomorphs_eval
*/

OM_return_code pump_allomorphs_eval(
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
	pump_t *instance;
	Attribute_ASN1Module_Allomorphs decodedValue;
	(void) context;
	(void) accessRef;
	(void) value2;

	instance = (pump_t *) usrRef ;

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
** pump_prime
*/

OM_return_code pump_prime(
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
	pump_t * instance ;
	Station_Number actionInfo ;
	Station_Label actionReply ;
	OM_return_code ret1, ret2 = OM_FUNCTION_DECLINED;

	instance = (pump_t *) usrRef ;
	(void) instance;
	memset(&actionReply, 0, sizeof(actionReply)) ;

	/*
	** Decode the action information
	*/
	ret = ret1 = dec_Station_Number(infoArg, &actionInfo) ;
	if (ret == OM_ENCODING_INVALID) {
		replyArg.type = MP_ERROR_STATUS;
		replyArg.syntax = OM_S_ENUMERATION;
		replyArg.value.enumeration = MP_E_INVALID_ARGUMENT_VALUE;
	}

	/*
	** ADD YOUR CODE HERE:
	** Implement the action here.
	*/
	if (ret == OM_SUCCESS) {

	}

	/*
	** Encode the reply
	*/
	if (ret == OM_SUCCESS) {
		ret = ret2 = enc_Station_Label(&actionReply, &replyArg) ;
	}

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
	** Cleaning
	*/
	if (ret1 == OM_SUCCESS)
		free_Station_Number(&actionInfo) ;
	if (ret2 != OM_FUNCTION_DECLINED)
		free_Station_Label(&actionReply) ;

	/*
	** When a CMIS error is reported, return code must be cleared.
	*/
	if (replyArg.type == MP_ERROR_STATUS) {
		ret = OM_SUCCESS ;
	}

	return ret;
}
