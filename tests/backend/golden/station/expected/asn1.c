#include <stdio.h>
#include <string.h>
#ifdef WIN32
#include <xom.h>
#else /* WIN32 */
#include <cmip/xom.h>
#endif /* WIN32 */
#include "asn1.h"





/* =============== Type GraphicString =============== */

OM_return_code enc_GraphicString_content(GraphicString *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	ca_buff_t stb, *subTagBuffer = &stb;
	int subTagLen = 0, subTagForm = 0;

	/* Initialize local tag buffer */
	ca_buff_init(subTagBuffer);

	/* Initialize overall length */
	*contLen = 0;

	if (result == OM_SUCCESS) {
		ca_buff_setwrite(subTagBuffer);
		result = ca_buff_status(subTagBuffer);

		if (result == OM_SUCCESS) {
			result = ca_ber_enc_OctetString_content(value,
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}

		/* Sum up the length of the subtype encoding */
		*contLen += subContLen;
	}

	/* Ignore the IMPLICIT tag of the subtype OctetString */


	/* Build leading tag encoding for OCTET_STRING : tag [UNIV 25] form is computed from previous tags */
	if (result == OM_SUCCESS) {
		*tagForm = subTagForm;
		result = ca_ber_encTag(tagBuffer, 25|TAG_UNIV_CLASS|*tagForm, tagLen);
	}

	/* Release local tag buffer */
	ca_buff_release(subTagBuffer);

	return result;
}




/* =============== Type Station_Labels =============== */

OM_return_code enc_Station_Labels_content(Station_Labels *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	ca_buff_t stb, *subTagBuffer = &stb;
	int subTagLen = 0, subTagForm = 0;
	Station_LabelsNode *item = NULL;


	/* Initialize local tag buffer */
	ca_buff_init(subTagBuffer);

	/* Initialize overall length */
	*contLen = 0;

	for (item = value->tail; (item != NULL) && (result == OM_SUCCESS); item = item ->prev) {
		ca_buff_setwrite(subTagBuffer);
		result = ca_buff_status(subTagBuffer);

		if (result == OM_SUCCESS) {
			result = enc_Station_Label_content(&(item->elt),
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}

		/* Keep the tag of the subtype (EXPLICIT) Station_Label */
		if (result == OM_SUCCESS) {
			ca_buff_setread(subTagBuffer);
			ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
			result = ca_buff_status(contBuffer);
			subContLen += subTagLen;
		}
		*contLen += subContLen;
	}

	/* Encode the length of the SET_OF contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_encLength(*contLen, contBuffer, &lenLen);
		*contLen += lenLen;
	}

	/* Build leading tag encoding for SET_OF : tag is CONSTRUCTED */
	if (result == OM_SUCCESS) {
		result = ca_ber_encTag(tagBuffer, TAG_SET_OF, tagLen);
		*tagForm = TAG_CONS_FORM;
	}

	/* Release local tag buffer */
	ca_buff_release(subTagBuffer);

	return result;
}




/* =============== Type CMIP_1_ObjectClass =============== */

OM_return_code enc_CMIP_1_ObjectClass_content(CMIP_1_ObjectClass *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	ca_buff_t stb, *subTagBuffer = &stb;
	int subTagLen = 0, subTagForm = 0;

	/* Initialize local tag buffer */
	ca_buff_init(subTagBuffer);

	/* Initialize overall length */
	*contLen = 0;
	switch(value->choice) {

		case CMIP_1_ObjectClass_globalForm : {
			ca_buff_setwrite(subTagBuffer);
			result = ca_buff_status(subTagBuffer);

			if (result == OM_SUCCESS) {
				result = ca_ber_enc_ObjectId_content(&(value->value.globalForm),
						contBuffer, &subContLen,
						subTagBuffer, &subTagLen, &subTagForm);
			}

			/* Sum up the length of the subtype encoding */
			*contLen += subContLen;

			/* Ignore the IMPLICIT tag of the subtype OM_object_identifier */


			/* Build leading tag encoding for OBJECT_IDENTIFIER : tag [CTXT 0] form is computed from previous tags */
			if (result == OM_SUCCESS) {
				*tagForm = subTagForm;
				result = ca_ber_encTag(tagBuffer, 0|TAG_CTXT_CLASS|*tagForm, tagLen);
			}
			break;
		}

		case CMIP_1_ObjectClass_localForm : {
			ca_buff_setwrite(subTagBuffer);
			result = ca_buff_status(subTagBuffer);

			if (result == OM_SUCCESS) {
				result = ca_ber_enc_Integer_content(&(value->value.localForm),
						contBuffer, &subContLen,
						subTagBuffer, &subTagLen, &subTagForm);
			}

			/* Sum up the length of the subtype encoding */
			*contLen += subContLen;

			/* Ignore the IMPLICIT tag of the subtype OM_integer */


			/* Build leading tag encoding for INTEGER : tag [CTXT 1] form is computed from previous tags */
			if (result == OM_SUCCESS) {
				*tagForm = subTagForm;
				result = ca_ber_encTag(tagBuffer, 1|TAG_CTXT_CLASS|*tagForm, tagLen);
			}
			break;
		}

		default : {
			result = OM_ENCODING_INVALID;
		}
	}

	/* Release local tag buffer */
	ca_buff_release(subTagBuffer);

	return result;
}




/* =============== Type Attribute_ASN1Module_Packages =============== */

OM_return_code enc_Attribute_ASN1Module_Packages_content(Attribute_ASN1Module_Packages *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	ca_buff_t stb, *subTagBuffer = &stb;
	int subTagLen = 0, subTagForm = 0;
	Attribute_ASN1Module_PackagesNode *item = NULL;


	/* Initialize local tag buffer */
	ca_buff_init(subTagBuffer);

	/* Initialize overall length */
	*contLen = 0;

	for (item = value->tail; (item != NULL) && (result == OM_SUCCESS); item = item ->prev) {
		ca_buff_setwrite(subTagBuffer);
		result = ca_buff_status(subTagBuffer);

		if (result == OM_SUCCESS) {
			result = ca_ber_enc_ObjectId_content(&(item->elt),
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}

		/* Keep the tag of the subtype (EXPLICIT) OM_object_identifier */
		if (result == OM_SUCCESS) {
			ca_buff_setread(subTagBuffer);
			ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
			result = ca_buff_status(contBuffer);
			subContLen += subTagLen;
		}
		*contLen += subContLen;
	}

	/* Encode the length of the SET_OF contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_encLength(*contLen, contBuffer, &lenLen);
		*contLen += lenLen;
	}

	/* Build leading tag encoding for SET_OF : tag is CONSTRUCTED */
	if (result == OM_SUCCESS) {
		result = ca_ber_encTag(tagBuffer, TAG_SET_OF, tagLen);
		*tagForm = TAG_CONS_FORM;
	}

	/* Release local tag buffer */
	ca_buff_release(subTagBuffer);

	return result;
}




/* =============== Type Attribute_ASN1Module_Allomorphs =============== */

OM_return_code enc_Attribute_ASN1Module_Allomorphs_content(Attribute_ASN1Module_Allomorphs *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	ca_buff_t stb, *subTagBuffer = &stb;
	int subTagLen = 0, subTagForm = 0;
	Attribute_ASN1Module_AllomorphsNode *item = NULL;


	/* Initialize local tag buffer */
	ca_buff_init(subTagBuffer);

	/* Initialize overall length */
	*contLen = 0;

	for (item = value->tail; (item != NULL) && (result == OM_SUCCESS); item = item ->prev) {
		ca_buff_setwrite(subTagBuffer);
		result = ca_buff_status(subTagBuffer);

		if (result == OM_SUCCESS) {
			result = enc_Attribute_ASN1Module_ObjectClass_content(&(item->elt),
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}

		/* Keep the tag of the subtype (EXPLICIT) Attribute_ASN1Module_ObjectClass */
		if (result == OM_SUCCESS) {
			ca_buff_setread(subTagBuffer);
			ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
			result = ca_buff_status(contBuffer);
			subContLen += subTagLen;
		}
		*contLen += subContLen;
	}

	/* Encode the length of the SET_OF contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_encLength(*contLen, contBuffer, &lenLen);
		*contLen += lenLen;
	}

	/* Build leading tag encoding for SET_OF : tag is CONSTRUCTED */
	if (result == OM_SUCCESS) {
		result = ca_ber_encTag(tagBuffer, TAG_SET_OF, tagLen);
		*tagForm = TAG_CONS_FORM;
	}

	/* Release local tag buffer */
	ca_buff_release(subTagBuffer);

	return result;
}




/* =============== Type Attribute_ASN1Module_SimpleNameType =============== */

OM_return_code enc_Attribute_ASN1Module_SimpleNameType_content(Attribute_ASN1Module_SimpleNameType *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	ca_buff_t stb, *subTagBuffer = &stb;

	/* Initialize local tag buffer */
	ca_buff_init(subTagBuffer);

	/* Initialize overall length */
	*contLen = 0;
	switch(value->choice) {

		case Attribute_ASN1Module_SimpleNameType_number : {
			ca_buff_setwrite(subTagBuffer);
			result = ca_buff_status(subTagBuffer);

			if (result == OM_SUCCESS) {
				result = ca_ber_enc_Integer_content(&(value->value.number),
						contBuffer, &subContLen,
						tagBuffer, tagLen, tagForm);
			}

			/* Sum up the length of the subtype encoding */
			*contLen += subContLen;
			break;
		}

		case Attribute_ASN1Module_SimpleNameType_string : {
			ca_buff_setwrite(subTagBuffer);
			result = ca_buff_status(subTagBuffer);

			if (result == OM_SUCCESS) {
				result = enc_GraphicString_content(&(value->value.string),
						contBuffer, &subContLen,
						tagBuffer, tagLen, tagForm);
			}

			/* Sum up the length of the subtype encoding */
			*contLen += subContLen;
			break;
		}

		default : {
			result = OM_ENCODING_INVALID;
		}
	}

	/* Release local tag buffer */
	ca_buff_release(subTagBuffer);

	return result;
}




/* =============== Type Attribute_ASN1Module_SystemId =============== */

OM_return_code enc_Attribute_ASN1Module_SystemId_content(Attribute_ASN1Module_SystemId *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	ca_buff_t stb, *subTagBuffer = &stb;

	/* Initialize local tag buffer */
	ca_buff_init(subTagBuffer);

	/* Initialize overall length */
	*contLen = 0;
	switch(value->choice) {

		case Attribute_ASN1Module_SystemId_name : {
			ca_buff_setwrite(subTagBuffer);
			result = ca_buff_status(subTagBuffer);

			if (result == OM_SUCCESS) {
				result = enc_GraphicString_content(&(value->value.name),
						contBuffer, &subContLen,
						tagBuffer, tagLen, tagForm);
			}

			/* Sum up the length of the subtype encoding */
			*contLen += subContLen;
			break;
		}

		case Attribute_ASN1Module_SystemId_number : {
			ca_buff_setwrite(subTagBuffer);
			result = ca_buff_status(subTagBuffer);

			if (result == OM_SUCCESS) {
				result = ca_ber_enc_Integer_content(&(value->value.number),
						contBuffer, &subContLen,
						tagBuffer, tagLen, tagForm);
			}

			/* Sum up the length of the subtype encoding */
			*contLen += subContLen;
			break;
		}

		case Attribute_ASN1Module_SystemId_nothing : {
			ca_buff_setwrite(subTagBuffer);
			result = ca_buff_status(subTagBuffer);

			if (result == OM_SUCCESS) {
				result = ca_ber_enc_Null_content(
						contBuffer, &subContLen,
						tagBuffer, tagLen, tagForm);
			}

			/* Sum up the length of the subtype encoding */
			*contLen += subContLen;
			break;
		}

		default : {
			result = OM_ENCODING_INVALID;
		}
	}

	/* Release local tag buffer */
	ca_buff_release(subTagBuffer);

	return result;
}




/* =============== Type CMIP_1_AttributeValueAssertion =============== */

OM_return_code enc_CMIP_1_AttributeValueAssertion_content(CMIP_1_AttributeValueAssertion *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	ca_buff_t stb, *subTagBuffer = &stb;
	int subTagLen = 0, subTagForm = 0;

	/* Initialize local tag buffer */
	ca_buff_init(subTagBuffer);

	/* Initialize overall length */
	*contLen = 0;
/*
** Member value
*/


	if (result == OM_SUCCESS) {
		ca_buff_setwrite(subTagBuffer);
		result = ca_buff_status(subTagBuffer);

		if (result == OM_SUCCESS) {
			result = ca_ber_enc_Any_content(&(value->value),
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}

		/* Keep the tag of the subtype (EXPLICIT) OM_descriptor */
		if (result == OM_SUCCESS) {
			ca_buff_setread(subTagBuffer);
			ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
			result = ca_buff_status(contBuffer);
			subContLen += subTagLen;
		}

		/* Sum up the length of the subtype encoding */
		*contLen += subContLen;
	}
/*
** Member id
*/


	if (result == OM_SUCCESS) {
		ca_buff_setwrite(subTagBuffer);
		result = ca_buff_status(subTagBuffer);

		if (result == OM_SUCCESS) {
			result = ca_ber_enc_ObjectId_content(&(value->id),
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}

		/* Keep the tag of the subtype (EXPLICIT) OM_object_identifier */
		if (result == OM_SUCCESS) {
			ca_buff_setread(subTagBuffer);
			ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
			result = ca_buff_status(contBuffer);
			subContLen += subTagLen;
		}

		/* Sum up the length of the subtype encoding */
		*contLen += subContLen;
	}

	/* Encode the length of the SEQUENCE contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_encLength(*contLen, contBuffer, &lenLen);
		*contLen += lenLen;
	}

	/* Build leading tag encoding for SEQUENCE : tag is CONSTRUCTED */
	if (result == OM_SUCCESS) {
		result = ca_ber_encTag(tagBuffer, TAG_SEQUENCE, tagLen);
		*tagForm = TAG_CONS_FORM;
	}

	/* Release local tag buffer */
	ca_buff_release(subTagBuffer);

	return result;
}




/* =============== Type CMIP_1_RelativeDistinguishedName =============== */

OM_return_code enc_CMIP_1_RelativeDistinguishedName_content(CMIP_1_RelativeDistinguishedName *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	ca_buff_t stb, *subTagBuffer = &stb;
	int subTagLen = 0, subTagForm = 0;
	CMIP_1_RelativeDistinguishedNameNode *item = NULL;


	/* Initialize local tag buffer */
	ca_buff_init(subTagBuffer);

	/* Initialize overall length */
	*contLen = 0;

	for (item = value->tail; (item != NULL) && (result == OM_SUCCESS); item = item ->prev) {
		ca_buff_setwrite(subTagBuffer);
		result = ca_buff_status(subTagBuffer);

		if (result == OM_SUCCESS) {
			result = enc_CMIP_1_AttributeValueAssertion_content(&(item->elt),
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}

		/* Keep the tag of the subtype (EXPLICIT) CMIP_1_AttributeValueAssertion */
		if (result == OM_SUCCESS) {
			ca_buff_setread(subTagBuffer);
			ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
			result = ca_buff_status(contBuffer);
			subContLen += subTagLen;
		}
		*contLen += subContLen;
	}

	/* Encode the length of the SET_OF contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_encLength(*contLen, contBuffer, &lenLen);
		*contLen += lenLen;
	}

	/* Build leading tag encoding for SET_OF : tag is CONSTRUCTED */
	if (result == OM_SUCCESS) {
		result = ca_ber_encTag(tagBuffer, TAG_SET_OF, tagLen);
		*tagForm = TAG_CONS_FORM;
	}

	/* Release local tag buffer */
	ca_buff_release(subTagBuffer);

	return result;
}




/* =============== Type CMIP_1_RDNSequence =============== */

OM_return_code enc_CMIP_1_RDNSequence_content(CMIP_1_RDNSequence *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	ca_buff_t stb, *subTagBuffer = &stb;
	int subTagLen = 0, subTagForm = 0;
	CMIP_1_RDNSequenceNode *item = NULL;


	/* Initialize local tag buffer */
	ca_buff_init(subTagBuffer);

	/* Initialize overall length */
	*contLen = 0;

	for (item = value->tail; (item != NULL) && (result == OM_SUCCESS); item = item ->prev) {
		ca_buff_setwrite(subTagBuffer);
		result = ca_buff_status(subTagBuffer);

		if (result == OM_SUCCESS) {
			result = enc_CMIP_1_RelativeDistinguishedName_content(&(item->elt),
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}

		/* Keep the tag of the subtype (EXPLICIT) CMIP_1_RelativeDistinguishedName */
		if (result == OM_SUCCESS) {
			ca_buff_setread(subTagBuffer);
			ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
			result = ca_buff_status(contBuffer);
			subContLen += subTagLen;
		}
		*contLen += subContLen;
	}

	/* Encode the length of the SEQUENCE_OF contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_encLength(*contLen, contBuffer, &lenLen);
		*contLen += lenLen;
	}

	/* Build leading tag encoding for SEQUENCE_OF : tag is CONSTRUCTED */
	if (result == OM_SUCCESS) {
		result = ca_ber_encTag(tagBuffer, TAG_SEQUENCE_OF, tagLen);
		*tagForm = TAG_CONS_FORM;
	}

	/* Release local tag buffer */
	ca_buff_release(subTagBuffer);

	return result;
}




/* =============== Type Attribute_ASN1Module_SystemTitle =============== */

OM_return_code enc_Attribute_ASN1Module_SystemTitle_content(Attribute_ASN1Module_SystemTitle *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	ca_buff_t stb, *subTagBuffer = &stb;

	/* Initialize local tag buffer */
	ca_buff_init(subTagBuffer);

	/* Initialize overall length */
	*contLen = 0;
	switch(value->choice) {

		case Attribute_ASN1Module_SystemTitle_distinguishedName : {
			ca_buff_setwrite(subTagBuffer);
			result = ca_buff_status(subTagBuffer);

			if (result == OM_SUCCESS) {
				result = enc_Attribute_ASN1Module_DistinguishedName_content(&(value->value.distinguishedName),
						contBuffer, &subContLen,
						tagBuffer, tagLen, tagForm);
			}

			/* Sum up the length of the subtype encoding */
			*contLen += subContLen;
			break;
		}

		case Attribute_ASN1Module_SystemTitle_oid : {
			ca_buff_setwrite(subTagBuffer);
			result = ca_buff_status(subTagBuffer);

			if (result == OM_SUCCESS) {
				result = ca_ber_enc_ObjectId_content(&(value->value.oid),
						contBuffer, &subContLen,
						tagBuffer, tagLen, tagForm);
			}

			/* Sum up the length of the subtype encoding */
			*contLen += subContLen;
			break;
		}

		case Attribute_ASN1Module_SystemTitle_nothing : {
			ca_buff_setwrite(subTagBuffer);
			result = ca_buff_status(subTagBuffer);

			if (result == OM_SUCCESS) {
				result = ca_ber_enc_Null_content(
						contBuffer, &subContLen,
						tagBuffer, tagLen, tagForm);
			}

			/* Sum up the length of the subtype encoding */
			*contLen += subContLen;
			break;
		}

		default : {
			result = OM_ENCODING_INVALID;
		}
	}

	/* Release local tag buffer */
	ca_buff_release(subTagBuffer);

	return result;
}




/* =============== Type Attribute_ASN1Module_SupportedFeatures_SeqT =============== */

OM_return_code enc_Attribute_ASN1Module_SupportedFeatures_SeqT_content(Attribute_ASN1Module_SupportedFeatures_SeqT *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	ca_buff_t stb, *subTagBuffer = &stb;
	int subTagLen = 0, subTagForm = 0;

	/* Initialize local tag buffer */
	ca_buff_init(subTagBuffer);

	/* Initialize overall length */
	*contLen = 0;
/*
** Member featureInfo
*/


	if (result == OM_SUCCESS) {
		ca_buff_setwrite(subTagBuffer);
		result = ca_buff_status(subTagBuffer);

		if (result == OM_SUCCESS) {
			result = ca_ber_enc_Any_content(&(value->featureInfo),
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}

		/* Keep the tag of the subtype (EXPLICIT) OM_descriptor */
		if (result == OM_SUCCESS) {
			ca_buff_setread(subTagBuffer);
			ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
			result = ca_buff_status(contBuffer);
			subContLen += subTagLen;
		}

		/* Sum up the length of the subtype encoding */
		*contLen += subContLen;
	}
/*
** Member featureIdentifier
*/


	if (result == OM_SUCCESS) {
		ca_buff_setwrite(subTagBuffer);
		result = ca_buff_status(subTagBuffer);

		if (result == OM_SUCCESS) {
			result = ca_ber_enc_ObjectId_content(&(value->featureIdentifier),
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}

		/* Keep the tag of the subtype (EXPLICIT) OM_object_identifier */
		if (result == OM_SUCCESS) {
			ca_buff_setread(subTagBuffer);
			ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
			result = ca_buff_status(contBuffer);
			subContLen += subTagLen;
		}

		/* Sum up the length of the subtype encoding */
		*contLen += subContLen;
	}

	/* Encode the length of the SEQUENCE contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_encLength(*contLen, contBuffer, &lenLen);
		*contLen += lenLen;
	}

	/* Build leading tag encoding for SEQUENCE : tag is CONSTRUCTED */
	if (result == OM_SUCCESS) {
		result = ca_ber_encTag(tagBuffer, TAG_SEQUENCE, tagLen);
		*tagForm = TAG_CONS_FORM;
	}

	/* Release local tag buffer */
	ca_buff_release(subTagBuffer);

	return result;
}




/* =============== Type Attribute_ASN1Module_SupportedFeatures =============== */

OM_return_code enc_Attribute_ASN1Module_SupportedFeatures_content(Attribute_ASN1Module_SupportedFeatures *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	ca_buff_t stb, *subTagBuffer = &stb;
	int subTagLen = 0, subTagForm = 0;
	Attribute_ASN1Module_SupportedFeaturesNode *item = NULL;


	/* Initialize local tag buffer */
	ca_buff_init(subTagBuffer);

	/* Initialize overall length */
	*contLen = 0;

	for (item = value->tail; (item != NULL) && (result == OM_SUCCESS); item = item ->prev) {
		ca_buff_setwrite(subTagBuffer);
		result = ca_buff_status(subTagBuffer);

		if (result == OM_SUCCESS) {
			result = enc_Attribute_ASN1Module_SupportedFeatures_SeqT_content(&(item->elt),
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}

		/* Keep the tag of the subtype (EXPLICIT) Attribute_ASN1Module_SupportedFeatures_SeqT */
		if (result == OM_SUCCESS) {
			ca_buff_setread(subTagBuffer);
			ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
			result = ca_buff_status(contBuffer);
			subContLen += subTagLen;
		}
		*contLen += subContLen;
	}

	/* Encode the length of the SET_OF contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_encLength(*contLen, contBuffer, &lenLen);
		*contLen += lenLen;
	}

	/* Build leading tag encoding for SET_OF : tag is CONSTRUCTED */
	if (result == OM_SUCCESS) {
		result = ca_ber_encTag(tagBuffer, TAG_SET_OF, tagLen);
		*tagForm = TAG_CONS_FORM;
	}

	/* Release local tag buffer */
	ca_buff_release(subTagBuffer);

	return result;
}




/* =============== Type Station_Number =============== */

OM_return_code enc_Station_Number(Station_Number *value,
			OM_descriptor * encoding)
{
	encoding->syntax = OM_S_INTEGER;
	encoding->value.integer = *value;

	return OM_SUCCESS;
}



/* =============== Type Station_Labels =============== */

OM_return_code enc_Station_Labels(Station_Labels *value,
			OM_descriptor * encoding)
{
	OM_return_code result = OM_SUCCESS;
	ca_buff_t cb, *contBuffer = &cb;
	int subContLen = 0;
	ca_buff_t stb, *subTagBuffer = &stb;
	int subTagLen = 0, subTagForm = 0;


	/* Initialize content buffer */
	ca_buff_init(contBuffer);

	if (result == OM_SUCCESS) {
		ca_buff_setwrite(contBuffer);
		result = ca_buff_status(contBuffer);
	}

	/* Initialize local tag buffer */
	ca_buff_init(subTagBuffer);

	if (result == OM_SUCCESS) {
		ca_buff_setwrite(subTagBuffer);
		result = ca_buff_status(subTagBuffer);

		if (result == OM_SUCCESS) {
			result = enc_Station_Labels_content(value,
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}
	}

	/* Keep the tag of the subtype (EXPLICIT) Station_Labels */
	if (result == OM_SUCCESS) {
		ca_buff_setread(subTagBuffer);
		ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
		result = ca_buff_status(contBuffer);
	}

	/* Flush the buffer containing the encoding */
	if (result == OM_SUCCESS) {
		ca_buff_tom(contBuffer, encoding);
		result = ca_buff_status(contBuffer);
	}

	/* Release buffers */
	ca_buff_release(contBuffer);
	ca_buff_release(subTagBuffer);

	return result;
}



/* =============== Type CMIP_1_ObjectClass =============== */

OM_return_code enc_CMIP_1_ObjectClass(CMIP_1_ObjectClass *value,
			OM_descriptor * encoding)
{
	OM_return_code result = OM_SUCCESS;
	ca_buff_t cb, *contBuffer = &cb;
	int subContLen = 0;
	ca_buff_t stb, *subTagBuffer = &stb;
	int subTagLen = 0, subTagForm = 0;


	/* Initialize content buffer */
	ca_buff_init(contBuffer);

	if (result == OM_SUCCESS) {
		ca_buff_setwrite(contBuffer);
		result = ca_buff_status(contBuffer);
	}

	/* Initialize local tag buffer */
	ca_buff_init(subTagBuffer);

	if (result == OM_SUCCESS) {
		ca_buff_setwrite(subTagBuffer);
		result = ca_buff_status(subTagBuffer);

		if (result == OM_SUCCESS) {
			result = enc_CMIP_1_ObjectClass_content(value,
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}
	}

	/* Keep the tag of the subtype (EXPLICIT) CMIP_1_ObjectClass */
	if (result == OM_SUCCESS) {
		ca_buff_setread(subTagBuffer);
		ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
		result = ca_buff_status(contBuffer);
	}

	/* Flush the buffer containing the encoding */
	if (result == OM_SUCCESS) {
		ca_buff_tom(contBuffer, encoding);
		result = ca_buff_status(contBuffer);
	}

	/* Release buffers */
	ca_buff_release(contBuffer);
	ca_buff_release(subTagBuffer);

	return result;
}



/* =============== Type Attribute_ASN1Module_NameBinding =============== */

OM_return_code enc_Attribute_ASN1Module_NameBinding(Attribute_ASN1Module_NameBinding *value,
			OM_descriptor * encoding)
{
	if ((*value).length == 0)
		return OM_ENCODING_INVALID;
	encoding->syntax = OM_S_OBJECT_IDENTIFIER_STRING;
	return ca_xom_strcpy(&(encoding->value.string), value);

}



/* =============== Type Station_Nothing =============== */

OM_return_code enc_Station_Nothing(
			OM_descriptor * encoding)
{
	encoding->syntax = OM_S_NULL;
	return OM_SUCCESS;
}



/* =============== Type Attribute_ASN1Module_Packages =============== */

OM_return_code enc_Attribute_ASN1Module_Packages(Attribute_ASN1Module_Packages *value,
			OM_descriptor * encoding)
{
	OM_return_code result = OM_SUCCESS;
	ca_buff_t cb, *contBuffer = &cb;
	int subContLen = 0;
	ca_buff_t stb, *subTagBuffer = &stb;
	int subTagLen = 0, subTagForm = 0;


	/* Initialize content buffer */
	ca_buff_init(contBuffer);

	if (result == OM_SUCCESS) {
		ca_buff_setwrite(contBuffer);
		result = ca_buff_status(contBuffer);
	}

	/* Initialize local tag buffer */
	ca_buff_init(subTagBuffer);

	if (result == OM_SUCCESS) {
		ca_buff_setwrite(subTagBuffer);
		result = ca_buff_status(subTagBuffer);

		if (result == OM_SUCCESS) {
			result = enc_Attribute_ASN1Module_Packages_content(value,
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}
	}

	/* Keep the tag of the subtype (EXPLICIT) Attribute_ASN1Module_Packages */
	if (result == OM_SUCCESS) {
		ca_buff_setread(subTagBuffer);
		ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
		result = ca_buff_status(contBuffer);
	}

	/* Flush the buffer containing the encoding */
	if (result == OM_SUCCESS) {
		ca_buff_tom(contBuffer, encoding);
		result = ca_buff_status(contBuffer);
	}

	/* Release buffers */
	ca_buff_release(contBuffer);
	ca_buff_release(subTagBuffer);

	return result;
}



/* =============== Type Attribute_ASN1Module_Allomorphs =============== */

OM_return_code enc_Attribute_ASN1Module_Allomorphs(Attribute_ASN1Module_Allomorphs *value,
			OM_descriptor * encoding)
{
	OM_return_code result = OM_SUCCESS;
	ca_buff_t cb, *contBuffer = &cb;
	int subContLen = 0;
	ca_buff_t stb, *subTagBuffer = &stb;
	int subTagLen = 0, subTagForm = 0;


	/* Initialize content buffer */
	ca_buff_init(contBuffer);

	if (result == OM_SUCCESS) {
		ca_buff_setwrite(contBuffer);
		result = ca_buff_status(contBuffer);
	}

	/* Initialize local tag buffer */
	ca_buff_init(subTagBuffer);

	if (result == OM_SUCCESS) {
		ca_buff_setwrite(subTagBuffer);
		result = ca_buff_status(subTagBuffer);

		if (result == OM_SUCCESS) {
			result = enc_Attribute_ASN1Module_Allomorphs_content(value,
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}
	}

	/* Keep the tag of the subtype (EXPLICIT) Attribute_ASN1Module_Allomorphs */
	if (result == OM_SUCCESS) {
		ca_buff_setread(subTagBuffer);
		ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
		result = ca_buff_status(contBuffer);
	}

	/* Flush the buffer containing the encoding */
	if (result == OM_SUCCESS) {
		ca_buff_tom(contBuffer, encoding);
		result = ca_buff_status(contBuffer);
	}

	/* Release buffers */
	ca_buff_release(contBuffer);
	ca_buff_release(subTagBuffer);

	return result;
}



/* =============== Type Station_Label =============== */

OM_return_code enc_Station_Label(Station_Label *value,
			OM_descriptor * encoding)
{
	encoding->syntax = OM_S_GRAPHIC_STRING;
	return ca_xom_strcpy(&(encoding->value.string), value);

}



/* =============== Type Attribute_ASN1Module_SimpleNameType =============== */

OM_return_code enc_Attribute_ASN1Module_SimpleNameType(Attribute_ASN1Module_SimpleNameType *value,
			OM_descriptor * encoding)
{
	switch(value->choice) {

		case Attribute_ASN1Module_SimpleNameType_number : {
			encoding->syntax = OM_S_INTEGER;
			encoding->value.integer = value->value.number;

			return OM_SUCCESS;
		}

		case Attribute_ASN1Module_SimpleNameType_string : {
			encoding->syntax = OM_S_GRAPHIC_STRING;
			return ca_xom_strcpy(&(encoding->value.string), &(value->value.string));

		}

		default : {
			return OM_ENCODING_INVALID;
		}
	}
}



/* =============== Type Attribute_ASN1Module_AdministrativeState =============== */

OM_return_code enc_Attribute_ASN1Module_AdministrativeState(Attribute_ASN1Module_AdministrativeState *value,
			OM_descriptor * encoding)
{
	encoding->syntax = OM_S_ENUMERATION;
	encoding->value.enumeration = *value;

	return OM_SUCCESS;
}



/* =============== Type Attribute_ASN1Module_SystemId =============== */

OM_return_code enc_Attribute_ASN1Module_SystemId(Attribute_ASN1Module_SystemId *value,
			OM_descriptor * encoding)
{
	switch(value->choice) {

		case Attribute_ASN1Module_SystemId_name : {
			encoding->syntax = OM_S_GRAPHIC_STRING;
			return ca_xom_strcpy(&(encoding->value.string), &(value->value.name));

		}

		case Attribute_ASN1Module_SystemId_number : {
			encoding->syntax = OM_S_INTEGER;
			encoding->value.integer = value->value.number;

			return OM_SUCCESS;
		}

		case Attribute_ASN1Module_SystemId_nothing : {
			encoding->syntax = OM_S_NULL;
			return OM_SUCCESS;
		}

		default : {
			return OM_ENCODING_INVALID;
		}
	}
}



/* =============== Type Attribute_ASN1Module_SystemTitle =============== */

OM_return_code enc_Attribute_ASN1Module_SystemTitle(Attribute_ASN1Module_SystemTitle *value,
			OM_descriptor * encoding)
{
	switch(value->choice) {

		case Attribute_ASN1Module_SystemTitle_oid : {
			if ((value->value.oid).length == 0)
				return OM_ENCODING_INVALID;
			encoding->syntax = OM_S_OBJECT_IDENTIFIER_STRING;
			return ca_xom_strcpy(&(encoding->value.string), &(value->value.oid));

		}

		case Attribute_ASN1Module_SystemTitle_nothing : {
			encoding->syntax = OM_S_NULL;
			return OM_SUCCESS;
		}

		case Attribute_ASN1Module_SystemTitle_distinguishedName : {
			OM_return_code result = OM_SUCCESS;
			ca_buff_t cb, *contBuffer = &cb;
			int subContLen = 0;
			ca_buff_t stb, *subTagBuffer = &stb;
			int subTagLen = 0, subTagForm = 0;


			/* Initialize content buffer */
			ca_buff_init(contBuffer);

			if (result == OM_SUCCESS) {
				ca_buff_setwrite(contBuffer);
				result = ca_buff_status(contBuffer);
			}

			/* Initialize local tag buffer */
			ca_buff_init(subTagBuffer);

			if (result == OM_SUCCESS) {
				ca_buff_setwrite(subTagBuffer);
				result = ca_buff_status(subTagBuffer);

				if (result == OM_SUCCESS) {
					result = enc_Attribute_ASN1Module_SystemTitle_content(value,
							contBuffer, &subContLen,
							subTagBuffer, &subTagLen, &subTagForm);
				}
			}

			/* Keep the tag of the subtype (EXPLICIT) Attribute_ASN1Module_SystemTitle */
			if (result == OM_SUCCESS) {
				ca_buff_setread(subTagBuffer);
				ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
				result = ca_buff_status(contBuffer);
			}

			/* Flush the buffer containing the encoding */
			if (result == OM_SUCCESS) {
				ca_buff_tom(contBuffer, encoding);
				result = ca_buff_status(contBuffer);
			}

			/* Release buffers */
			ca_buff_release(contBuffer);
			ca_buff_release(subTagBuffer);

			return result;
		}

		default : {
			return OM_ENCODING_INVALID;
		}
	}
}



/* =============== Type Attribute_ASN1Module_OperationalState =============== */

OM_return_code enc_Attribute_ASN1Module_OperationalState(Attribute_ASN1Module_OperationalState *value,
			OM_descriptor * encoding)
{
	encoding->syntax = OM_S_ENUMERATION;
	encoding->value.enumeration = *value;

	return OM_SUCCESS;
}



/* =============== Type Attribute_ASN1Module_UsageState =============== */

OM_return_code enc_Attribute_ASN1Module_UsageState(Attribute_ASN1Module_UsageState *value,
			OM_descriptor * encoding)
{
	encoding->syntax = OM_S_ENUMERATION;
	encoding->value.enumeration = *value;

	return OM_SUCCESS;
}



/* =============== Type Attribute_ASN1Module_SupportedFeatures =============== */

OM_return_code enc_Attribute_ASN1Module_SupportedFeatures(Attribute_ASN1Module_SupportedFeatures *value,
			OM_descriptor * encoding)
{
	OM_return_code result = OM_SUCCESS;
	ca_buff_t cb, *contBuffer = &cb;
	int subContLen = 0;
	ca_buff_t stb, *subTagBuffer = &stb;
	int subTagLen = 0, subTagForm = 0;


	/* Initialize content buffer */
	ca_buff_init(contBuffer);

	if (result == OM_SUCCESS) {
		ca_buff_setwrite(contBuffer);
		result = ca_buff_status(contBuffer);
	}

	/* Initialize local tag buffer */
	ca_buff_init(subTagBuffer);

	if (result == OM_SUCCESS) {
		ca_buff_setwrite(subTagBuffer);
		result = ca_buff_status(subTagBuffer);

		if (result == OM_SUCCESS) {
			result = enc_Attribute_ASN1Module_SupportedFeatures_content(value,
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}
	}

	/* Keep the tag of the subtype (EXPLICIT) Attribute_ASN1Module_SupportedFeatures */
	if (result == OM_SUCCESS) {
		ca_buff_setread(subTagBuffer);
		ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
		result = ca_buff_status(contBuffer);
	}

	/* Flush the buffer containing the encoding */
	if (result == OM_SUCCESS) {
		ca_buff_tom(contBuffer, encoding);
		result = ca_buff_status(contBuffer);
	}

	/* Release buffers */
	ca_buff_release(contBuffer);
	ca_buff_release(subTagBuffer);

	return result;
}



/* =============== Type GraphicString =============== */

OM_return_code dec_GraphicString_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			GraphicString *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int subDecLen = 0;

	*decLen = 0;

	/* Check leading tag [UNIV 25] */
	if (tagIsExplicit) {
		if (tagValue != 25
		    || tagClass != TAG_UNIV_CLASS)
		  result = OM_TEMPORARY_ERROR;
	}

	if (result == OM_SUCCESS) {
		subContLen = contLen;
	}

	if (result == OM_SUCCESS) {
		result = ca_ber_dec_OctetString_content(contBuffer,
						subContLen,
						0 /* implicit form */,
						tagValue,
						tagClass,
						tagForm,
						value,
						&subDecLen);
		*decLen += subDecLen;

		if (result == OM_SUCCESS) {
			contLen -= subDecLen;
		}

		if (result == OM_TEMPORARY_ERROR) {
			result = OM_ENCODING_INVALID;
		}
	}
	return result;
}




/* =============== Type Station_Labels =============== */

OM_return_code dec_Station_Labels_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Station_Labels *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;
	Station_LabelsNode *item = NULL;


	*decLen = 0;

	/* Check leading tag for SET_OF */
	if (tagIsExplicit) {
		if (tagValue >= CA_BER_LONG_TAG || (tagValue | tagClass | tagForm) != TAG_SET_OF)
		    result = OM_TEMPORARY_ERROR;
	}
	else if (tagForm != TAG_CONS_FORM)
		  result = OM_ENCODING_INVALID;


	/* Decode the length of the SET_OF contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
		*decLen += lenLen;
	}

	if (result == OM_SUCCESS) {
		contLen -= lenLen;
		if (contLen < 0)
			result = OM_ENCODING_INVALID;
	}

	if (result == OM_SUCCESS) {
		if (subContLen > contLen)
			result = OM_ENCODING_INVALID;
	}


	if (result == OM_SUCCESS) {
		contLen = subContLen;

	}

	value->head = value->tail = NULL;
	while (result == OM_SUCCESS) {

		if (contLen == 0)
			break;


		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the Station_Label subtype */
		if (result == OM_SUCCESS) {
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}

		if (result == OM_SUCCESS) {
			if ((item = ca_ber_newItem(Station_LabelsNode)) == NULL)
				result = OM_MEMORY_INSUFFICIENT;
			else {
				item->prev = value->tail;
				item->next = NULL;
				if (value->head == NULL)
					value->head = item;
				else
					value->tail->next = item;
				value->tail = item;
			}
		}

		if (result == OM_SUCCESS) {
			result = dec_Station_Label_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(item->elt),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}

			if (result == OM_TEMPORARY_ERROR) {
				result = OM_ENCODING_INVALID;
			}
		}
	}

	if (result == OM_SUCCESS) {
		if (contLen != 0)
			result = OM_ENCODING_INVALID;
	}

	return result;
}




/* =============== Type CMIP_1_ObjectClass =============== */

OM_return_code dec_CMIP_1_ObjectClass_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			CMIP_1_ObjectClass *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int subDecLen = 0;
	(void) tagIsExplicit;

	*decLen = 0;

	if (result == OM_SUCCESS) {
		subContLen = contLen;
	}

	/* Try to detect presence of attribute globalForm in CMIP_1_ObjectClass */

	if (result == OM_SUCCESS) {
		result = OM_SUCCESS;

		/* Check tag [CTXT 0] */
		if (result == OM_SUCCESS) {
			if (tagValue != 0
				|| tagClass != TAG_CTXT_CLASS)
			  	result = OM_TEMPORARY_ERROR;
		}

		if (result == OM_SUCCESS) {
			result = ca_ber_dec_ObjectId_content(contBuffer,
							subContLen,
							0 /* implicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->value.globalForm),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}

			if (result == OM_TEMPORARY_ERROR) {
				result = OM_ENCODING_INVALID;
			}
		}

		if (result != OM_TEMPORARY_ERROR)
			value->choice = CMIP_1_ObjectClass_globalForm;
	}

	/* Try to detect presence of attribute localForm in CMIP_1_ObjectClass */

	if (result == OM_TEMPORARY_ERROR) {
		result = OM_SUCCESS;

		/* Check tag [CTXT 1] */
		if (result == OM_SUCCESS) {
			if (tagValue != 1
				|| tagClass != TAG_CTXT_CLASS)
			  	result = OM_TEMPORARY_ERROR;
		}

		if (result == OM_SUCCESS) {
			result = ca_ber_dec_Integer_content(contBuffer,
							subContLen,
							0 /* implicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->value.localForm),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}

			if (result == OM_TEMPORARY_ERROR) {
				result = OM_ENCODING_INVALID;
			}
		}

		if (result != OM_TEMPORARY_ERROR)
			value->choice = CMIP_1_ObjectClass_localForm;
	}
	return result;
}




/* =============== Type Attribute_ASN1Module_Packages =============== */

OM_return_code dec_Attribute_ASN1Module_Packages_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_Packages *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;
	Attribute_ASN1Module_PackagesNode *item = NULL;


	*decLen = 0;

	/* Check leading tag for SET_OF */
	if (tagIsExplicit) {
		if (tagValue >= CA_BER_LONG_TAG || (tagValue | tagClass | tagForm) != TAG_SET_OF)
		    result = OM_TEMPORARY_ERROR;
	}
	else if (tagForm != TAG_CONS_FORM)
		  result = OM_ENCODING_INVALID;


	/* Decode the length of the SET_OF contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
		*decLen += lenLen;
	}

	if (result == OM_SUCCESS) {
		contLen -= lenLen;
		if (contLen < 0)
			result = OM_ENCODING_INVALID;
	}

	if (result == OM_SUCCESS) {
		if (subContLen > contLen)
			result = OM_ENCODING_INVALID;
	}


	if (result == OM_SUCCESS) {
		contLen = subContLen;

	}

	value->head = value->tail = NULL;
	while (result == OM_SUCCESS) {

		if (contLen == 0)
			break;


		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the OBJECT_IDENTIFIER subtype */
		if (result == OM_SUCCESS) {
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}

		if (result == OM_SUCCESS) {
			if ((item = ca_ber_newItem(Attribute_ASN1Module_PackagesNode)) == NULL)
				result = OM_MEMORY_INSUFFICIENT;
			else {
				item->prev = value->tail;
				item->next = NULL;
				if (value->head == NULL)
					value->head = item;
				else
					value->tail->next = item;
				value->tail = item;
			}
		}

		if (result == OM_SUCCESS) {
			result = ca_ber_dec_ObjectId_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(item->elt),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}

			if (result == OM_TEMPORARY_ERROR) {
				result = OM_ENCODING_INVALID;
			}
		}
	}

	if (result == OM_SUCCESS) {
		if (contLen != 0)
			result = OM_ENCODING_INVALID;
	}

	return result;
}




/* =============== Type Attribute_ASN1Module_Allomorphs =============== */

OM_return_code dec_Attribute_ASN1Module_Allomorphs_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_Allomorphs *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;
	Attribute_ASN1Module_AllomorphsNode *item = NULL;


	*decLen = 0;

	/* Check leading tag for SET_OF */
	if (tagIsExplicit) {
		if (tagValue >= CA_BER_LONG_TAG || (tagValue | tagClass | tagForm) != TAG_SET_OF)
		    result = OM_TEMPORARY_ERROR;
	}
	else if (tagForm != TAG_CONS_FORM)
		  result = OM_ENCODING_INVALID;


	/* Decode the length of the SET_OF contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
		*decLen += lenLen;
	}

	if (result == OM_SUCCESS) {
		contLen -= lenLen;
		if (contLen < 0)
			result = OM_ENCODING_INVALID;
	}

	if (result == OM_SUCCESS) {
		if (subContLen > contLen)
			result = OM_ENCODING_INVALID;
	}


	if (result == OM_SUCCESS) {
		contLen = subContLen;

	}

	value->head = value->tail = NULL;
	while (result == OM_SUCCESS) {

		if (contLen == 0)
			break;


		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the Attribute_ASN1Module_ObjectClass subtype */
		if (result == OM_SUCCESS) {
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}

		if (result == OM_SUCCESS) {
			if ((item = ca_ber_newItem(Attribute_ASN1Module_AllomorphsNode)) == NULL)
				result = OM_MEMORY_INSUFFICIENT;
			else {
				item->prev = value->tail;
				item->next = NULL;
				if (value->head == NULL)
					value->head = item;
				else
					value->tail->next = item;
				value->tail = item;
			}
		}

		if (result == OM_SUCCESS) {
			result = dec_Attribute_ASN1Module_ObjectClass_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(item->elt),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}

			if (result == OM_TEMPORARY_ERROR) {
				result = OM_ENCODING_INVALID;
			}
		}
	}

	if (result == OM_SUCCESS) {
		if (contLen != 0)
			result = OM_ENCODING_INVALID;
	}

	return result;
}




/* =============== Type Attribute_ASN1Module_SourceIndicator =============== */

OM_return_code dec_Attribute_ASN1Module_SourceIndicator_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_SourceIndicator *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;

	result = ca_ber_dec_Enum_content(contBuffer, contLen, tagIsExplicit,
			tagValue, tagClass, tagForm, value, decLen);
	if ((result == OM_SUCCESS) && !known_Attribute_ASN1Module_SourceIndicator(*value))
		result = OM_ENCODING_INVALID;
	return result;
}




/* =============== Type CMIP_1_AttributeId =============== */

OM_return_code dec_CMIP_1_AttributeId_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			CMIP_1_AttributeId *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int subDecLen = 0;
	(void) tagIsExplicit;

	*decLen = 0;

	if (result == OM_SUCCESS) {
		subContLen = contLen;
	}

	/* Try to detect presence of attribute globalForm in CMIP_1_AttributeId */

	if (result == OM_SUCCESS) {
		result = OM_SUCCESS;

		/* Check tag [CTXT 0] */
		if (result == OM_SUCCESS) {
			if (tagValue != 0
				|| tagClass != TAG_CTXT_CLASS)
			  	result = OM_TEMPORARY_ERROR;
		}

		if (result == OM_SUCCESS) {
			result = ca_ber_dec_ObjectId_content(contBuffer,
							subContLen,
							0 /* implicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->value.globalForm),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}

			if (result == OM_TEMPORARY_ERROR) {
				result = OM_ENCODING_INVALID;
			}
		}

		if (result != OM_TEMPORARY_ERROR)
			value->choice = CMIP_1_AttributeId_globalForm;
	}

	/* Try to detect presence of attribute localForm in CMIP_1_AttributeId */

	if (result == OM_TEMPORARY_ERROR) {
		result = OM_SUCCESS;

		/* Check tag [CTXT 1] */
		if (result == OM_SUCCESS) {
			if (tagValue != 1
				|| tagClass != TAG_CTXT_CLASS)
			  	result = OM_TEMPORARY_ERROR;
		}

		if (result == OM_SUCCESS) {
			result = ca_ber_dec_Integer_content(contBuffer,
							subContLen,
							0 /* implicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->value.localForm),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}

			if (result == OM_TEMPORARY_ERROR) {
				result = OM_ENCODING_INVALID;
			}
		}

		if (result != OM_TEMPORARY_ERROR)
			value->choice = CMIP_1_AttributeId_localForm;
	}
	return result;
}




/* =============== Type CMIP_1_Attribute =============== */

OM_return_code dec_CMIP_1_Attribute_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			CMIP_1_Attribute *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;

	*decLen = 0;

	/* Check leading tag for SEQUENCE */
	if (tagIsExplicit) {
		if (tagValue >= CA_BER_LONG_TAG || (tagValue | tagClass | tagForm) != TAG_SEQUENCE)
		    result = OM_TEMPORARY_ERROR;
	}
	else if (tagForm != TAG_CONS_FORM)
		  result = OM_ENCODING_INVALID;


	/* Decode the length of the SEQUENCE contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
		*decLen += lenLen;
	}

	if (result == OM_SUCCESS) {
		contLen -= lenLen;
		if (contLen < 0)
			result = OM_ENCODING_INVALID;
	}

	if (result == OM_SUCCESS) {
		if (subContLen > contLen)
			result = OM_ENCODING_INVALID;
	}


	if (result == OM_SUCCESS) {
		contLen = subContLen;

	}

/*
** Member id
*/


	if (result == OM_SUCCESS) {

		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the CMIP_1_AttributeId subtype */
		if (result == OM_SUCCESS) {
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}


		if (result == OM_SUCCESS) {
			result = dec_CMIP_1_AttributeId_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->id),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}
		}

		if (result == OM_TEMPORARY_ERROR) {
			result = OM_ENCODING_INVALID;
		}
	}

/*
** Member value
*/


	if (result == OM_SUCCESS) {

		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the  subtype */
		if (result == OM_SUCCESS) {
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}


		if (result == OM_SUCCESS) {
			result = ca_ber_dec_Any_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->value),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}
		}

		if (result == OM_TEMPORARY_ERROR) {
			result = OM_ENCODING_INVALID;
		}
	}

	if (result == OM_SUCCESS) {
		if (contLen != 0)
			result = OM_ENCODING_INVALID;
	}

	return result;
}




/* =============== Type Attribute_ASN1Module_AttributeList =============== */

OM_return_code dec_Attribute_ASN1Module_AttributeList_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_AttributeList *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;
	Attribute_ASN1Module_AttributeListNode *item = NULL;


	*decLen = 0;

	/* Check leading tag for SET_OF */
	if (tagIsExplicit) {
		if (tagValue >= CA_BER_LONG_TAG || (tagValue | tagClass | tagForm) != TAG_SET_OF)
		    result = OM_TEMPORARY_ERROR;
	}
	else if (tagForm != TAG_CONS_FORM)
		  result = OM_ENCODING_INVALID;


	/* Decode the length of the SET_OF contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
		*decLen += lenLen;
	}

	if (result == OM_SUCCESS) {
		contLen -= lenLen;
		if (contLen < 0)
			result = OM_ENCODING_INVALID;
	}

	if (result == OM_SUCCESS) {
		if (subContLen > contLen)
			result = OM_ENCODING_INVALID;
	}


	if (result == OM_SUCCESS) {
		contLen = subContLen;

	}

	value->head = value->tail = NULL;
	while (result == OM_SUCCESS) {

		if (contLen == 0)
			break;


		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the Attribute_ASN1Module_Attribute subtype */
		if (result == OM_SUCCESS) {
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}

		if (result == OM_SUCCESS) {
			if ((item = ca_ber_newItem(Attribute_ASN1Module_AttributeListNode)) == NULL)
				result = OM_MEMORY_INSUFFICIENT;
			else {
				item->prev = value->tail;
				item->next = NULL;
				if (value->head == NULL)
					value->head = item;
				else
					value->tail->next = item;
				value->tail = item;
			}
		}

		if (result == OM_SUCCESS) {
			result = dec_Attribute_ASN1Module_Attribute_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(item->elt),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}

			if (result == OM_TEMPORARY_ERROR) {
				result = OM_ENCODING_INVALID;
			}
		}
	}

	if (result == OM_SUCCESS) {
		if (contLen != 0)
			result = OM_ENCODING_INVALID;
	}

	return result;
}




/* =============== Type Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfT =============== */

OM_return_code dec_Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfT_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfT *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;
	Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfTNode *item = NULL;


	*decLen = 0;

	/* Check leading tag for SET_OF */
	if (tagIsExplicit) {
		if (tagValue >= CA_BER_LONG_TAG || (tagValue | tagClass | tagForm) != TAG_SET_OF)
		    result = OM_TEMPORARY_ERROR;
	}
	else if (tagForm != TAG_CONS_FORM)
		  result = OM_ENCODING_INVALID;


	/* Decode the length of the SET_OF contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
		*decLen += lenLen;
	}

	if (result == OM_SUCCESS) {
		contLen -= lenLen;
		if (contLen < 0)
			result = OM_ENCODING_INVALID;
	}

	if (result == OM_SUCCESS) {
		if (subContLen > contLen)
			result = OM_ENCODING_INVALID;
	}


	if (result == OM_SUCCESS) {
		contLen = subContLen;

	}

	value->head = value->tail = NULL;
	while (result == OM_SUCCESS) {

		if (contLen == 0)
			break;


		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the Attribute_ASN1Module_NotificationIdentifier subtype */
		if (result == OM_SUCCESS) {
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}

		if (result == OM_SUCCESS) {
			if ((item = ca_ber_newItem(Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfTNode)) == NULL)
				result = OM_MEMORY_INSUFFICIENT;
			else {
				item->prev = value->tail;
				item->next = NULL;
				if (value->head == NULL)
					value->head = item;
				else
					value->tail->next = item;
				value->tail = item;
			}
		}

		if (result == OM_SUCCESS) {
			result = dec_Attribute_ASN1Module_NotificationIdentifier_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(item->elt),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}

			if (result == OM_TEMPORARY_ERROR) {
				result = OM_ENCODING_INVALID;
			}
		}
	}

	if (result == OM_SUCCESS) {
		if (contLen != 0)
			result = OM_ENCODING_INVALID;
	}

	return result;
}




/* =============== Type CMIP_1_AttributeValueAssertion =============== */

OM_return_code dec_CMIP_1_AttributeValueAssertion_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			CMIP_1_AttributeValueAssertion *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;

	*decLen = 0;

	/* Check leading tag for SEQUENCE */
	if (tagIsExplicit) {
		if (tagValue >= CA_BER_LONG_TAG || (tagValue | tagClass | tagForm) != TAG_SEQUENCE)
		    result = OM_TEMPORARY_ERROR;
	}
	else if (tagForm != TAG_CONS_FORM)
		  result = OM_ENCODING_INVALID;


	/* Decode the length of the SEQUENCE contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
		*decLen += lenLen;
	}

	if (result == OM_SUCCESS) {
		contLen -= lenLen;
		if (contLen < 0)
			result = OM_ENCODING_INVALID;
	}

	if (result == OM_SUCCESS) {
		if (subContLen > contLen)
			result = OM_ENCODING_INVALID;
	}


	if (result == OM_SUCCESS) {
		contLen = subContLen;

	}

/*
** Member id
*/


	if (result == OM_SUCCESS) {

		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the OBJECT_IDENTIFIER subtype */
		if (result == OM_SUCCESS) {
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}


		if (result == OM_SUCCESS) {
			result = ca_ber_dec_ObjectId_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->id),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}
		}

		if (result == OM_TEMPORARY_ERROR) {
			result = OM_ENCODING_INVALID;
		}
	}

/*
** Member value
*/


	if (result == OM_SUCCESS) {

		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the  subtype */
		if (result == OM_SUCCESS) {
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}


		if (result == OM_SUCCESS) {
			result = ca_ber_dec_Any_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->value),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}
		}

		if (result == OM_TEMPORARY_ERROR) {
			result = OM_ENCODING_INVALID;
		}
	}

	if (result == OM_SUCCESS) {
		if (contLen != 0)
			result = OM_ENCODING_INVALID;
	}

	return result;
}




/* =============== Type CMIP_1_RelativeDistinguishedName =============== */

OM_return_code dec_CMIP_1_RelativeDistinguishedName_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			CMIP_1_RelativeDistinguishedName *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;
	CMIP_1_RelativeDistinguishedNameNode *item = NULL;


	*decLen = 0;

	/* Check leading tag for SET_OF */
	if (tagIsExplicit) {
		if (tagValue >= CA_BER_LONG_TAG || (tagValue | tagClass | tagForm) != TAG_SET_OF)
		    result = OM_TEMPORARY_ERROR;
	}
	else if (tagForm != TAG_CONS_FORM)
		  result = OM_ENCODING_INVALID;


	/* Decode the length of the SET_OF contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
		*decLen += lenLen;
	}

	if (result == OM_SUCCESS) {
		contLen -= lenLen;
		if (contLen < 0)
			result = OM_ENCODING_INVALID;
	}

	if (result == OM_SUCCESS) {
		if (subContLen > contLen)
			result = OM_ENCODING_INVALID;
	}


	if (result == OM_SUCCESS) {
		contLen = subContLen;

	}

	value->head = value->tail = NULL;
	while (result == OM_SUCCESS) {

		if (contLen == 0)
			break;


		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the CMIP_1_AttributeValueAssertion subtype */
		if (result == OM_SUCCESS) {
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}

		if (result == OM_SUCCESS) {
			if ((item = ca_ber_newItem(CMIP_1_RelativeDistinguishedNameNode)) == NULL)
				result = OM_MEMORY_INSUFFICIENT;
			else {
				item->prev = value->tail;
				item->next = NULL;
				if (value->head == NULL)
					value->head = item;
				else
					value->tail->next = item;
				value->tail = item;
			}
		}

		if (result == OM_SUCCESS) {
			result = dec_CMIP_1_AttributeValueAssertion_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(item->elt),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}

			if (result == OM_TEMPORARY_ERROR) {
				result = OM_ENCODING_INVALID;
			}
		}
	}

	if (result == OM_SUCCESS) {
		if (contLen != 0)
			result = OM_ENCODING_INVALID;
	}

	return result;
}




/* =============== Type CMIP_1_RDNSequence =============== */

OM_return_code dec_CMIP_1_RDNSequence_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			CMIP_1_RDNSequence *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;
	CMIP_1_RDNSequenceNode *item = NULL;


	*decLen = 0;

	/* Check leading tag for SEQUENCE_OF */
	if (tagIsExplicit) {
		if (tagValue >= CA_BER_LONG_TAG || (tagValue | tagClass | tagForm) != TAG_SEQUENCE_OF)
		    result = OM_TEMPORARY_ERROR;
	}
	else if (tagForm != TAG_CONS_FORM)
		  result = OM_ENCODING_INVALID;


	/* Decode the length of the SEQUENCE_OF contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
		*decLen += lenLen;
	}

	if (result == OM_SUCCESS) {
		contLen -= lenLen;
		if (contLen < 0)
			result = OM_ENCODING_INVALID;
	}

	if (result == OM_SUCCESS) {
		if (subContLen > contLen)
			result = OM_ENCODING_INVALID;
	}


	if (result == OM_SUCCESS) {
		contLen = subContLen;

	}

	value->head = value->tail = NULL;
	while (result == OM_SUCCESS) {

		if (contLen == 0)
			break;


		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the CMIP_1_RelativeDistinguishedName subtype */
		if (result == OM_SUCCESS) {
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}

		if (result == OM_SUCCESS) {
			if ((item = ca_ber_newItem(CMIP_1_RDNSequenceNode)) == NULL)
				result = OM_MEMORY_INSUFFICIENT;
			else {
				item->prev = value->tail;
				item->next = NULL;
				if (value->head == NULL)
					value->head = item;
				else
					value->tail->next = item;
				value->tail = item;
			}
		}

		if (result == OM_SUCCESS) {
			result = dec_CMIP_1_RelativeDistinguishedName_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(item->elt),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}

			if (result == OM_TEMPORARY_ERROR) {
				result = OM_ENCODING_INVALID;
			}
		}
	}

	if (result == OM_SUCCESS) {
		if (contLen != 0)
			result = OM_ENCODING_INVALID;
	}

	return result;
}




/* =============== Type CMIP_1_ObjectInstance =============== */

OM_return_code dec_CMIP_1_ObjectInstance_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			CMIP_1_ObjectInstance *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int subDecLen = 0;
	(void) tagIsExplicit;

	*decLen = 0;

	if (result == OM_SUCCESS) {
		subContLen = contLen;
	}

	/* Try to detect presence of attribute distinguishedName in CMIP_1_ObjectInstance */

	if (result == OM_SUCCESS) {
		result = OM_SUCCESS;

		/* Check tag [CTXT 2] */
		if (result == OM_SUCCESS) {
			if (tagValue != 2
				|| tagClass != TAG_CTXT_CLASS)
			  	result = OM_TEMPORARY_ERROR;
		}

		if (result == OM_SUCCESS) {
			result = dec_CMIP_1_DistinguishedName_content(contBuffer,
							subContLen,
							0 /* implicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->value.distinguishedName),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}

			if (result == OM_TEMPORARY_ERROR) {
				result = OM_ENCODING_INVALID;
			}
		}

		if (result != OM_TEMPORARY_ERROR)
			value->choice = CMIP_1_ObjectInstance_distinguishedName;
	}

	/* Try to detect presence of attribute nonSpecificForm in CMIP_1_ObjectInstance */

	if (result == OM_TEMPORARY_ERROR) {
		result = OM_SUCCESS;

		/* Check tag [CTXT 3] */
		if (result == OM_SUCCESS) {
			if (tagValue != 3
				|| tagClass != TAG_CTXT_CLASS)
			  	result = OM_TEMPORARY_ERROR;
		}

		if (result == OM_SUCCESS) {
			result = ca_ber_dec_OctetString_content(contBuffer,
							subContLen,
							0 /* implicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->value.nonSpecificForm),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}

			if (result == OM_TEMPORARY_ERROR) {
				result = OM_ENCODING_INVALID;
			}
		}

		if (result != OM_TEMPORARY_ERROR)
			value->choice = CMIP_1_ObjectInstance_nonSpecificForm;
	}

	/* Try to detect presence of attribute localDistinguishedName in CMIP_1_ObjectInstance */

	if (result == OM_TEMPORARY_ERROR) {
		result = OM_SUCCESS;

		/* Check tag [CTXT 4] */
		if (result == OM_SUCCESS) {
			if (tagValue != 4
				|| tagClass != TAG_CTXT_CLASS)
			  	result = OM_TEMPORARY_ERROR;
		}

		if (result == OM_SUCCESS) {
			result = dec_CMIP_1_RDNSequence_content(contBuffer,
							subContLen,
							0 /* implicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->value.localDistinguishedName),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}

			if (result == OM_TEMPORARY_ERROR) {
				result = OM_ENCODING_INVALID;
			}
		}

		if (result != OM_TEMPORARY_ERROR)
			value->choice = CMIP_1_ObjectInstance_localDistinguishedName;
	}
	return result;
}




/* =============== Type Attribute_ASN1Module_CorrelatedNotifications_SetOf_SeqT =============== */

OM_return_code dec_Attribute_ASN1Module_CorrelatedNotifications_SetOf_SeqT_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_CorrelatedNotifications_SetOf_SeqT *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;
	int decodeNextTag = OM_TRUE;

	*decLen = 0;

	/* Check leading tag for SEQUENCE */
	if (tagIsExplicit) {
		if (tagValue >= CA_BER_LONG_TAG || (tagValue | tagClass | tagForm) != TAG_SEQUENCE)
		    result = OM_TEMPORARY_ERROR;
	}
	else if (tagForm != TAG_CONS_FORM)
		  result = OM_ENCODING_INVALID;


	/* Decode the length of the SEQUENCE contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
		*decLen += lenLen;
	}

	if (result == OM_SUCCESS) {
		contLen -= lenLen;
		if (contLen < 0)
			result = OM_ENCODING_INVALID;
	}

	if (result == OM_SUCCESS) {
		if (subContLen > contLen)
			result = OM_ENCODING_INVALID;
	}


	if (result == OM_SUCCESS) {
		contLen = subContLen;

	}

/*
** Member correlatedNotifications
*/


	if (result == OM_SUCCESS) {

		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the SET_OF subtype */
		if (result == OM_SUCCESS) {
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}


		if (result == OM_SUCCESS) {
			result = dec_Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfT_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->correlatedNotifications),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}
		}

		if (result == OM_TEMPORARY_ERROR) {
			result = OM_ENCODING_INVALID;
		}
	}

/*
** Member sourceObjectInst
*/


	if (result == OM_SUCCESS) {

		/* Test if optional attribute sourceObjectInst is present (end of encoding reached) */
		if (contLen == 0) {
			value->sourceObjectInstIsPresent = OM_FALSE;
		}
		else {

			if (result == OM_SUCCESS) {
				subContLen = contLen;
			}

			/* Decode the leading tag of the Attribute_ASN1Module_ObjectInstance subtype */
			if (result == OM_SUCCESS) {
				result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
				*decLen += tagLen;

				if (result == OM_SUCCESS) {
					contLen -= tagLen;
					subContLen -= tagLen;
					if (contLen < 0)
						result = OM_ENCODING_INVALID;
				}
			}


			if (result == OM_SUCCESS) {
				result = dec_Attribute_ASN1Module_ObjectInstance_content(contBuffer,
								subContLen,
								1 /* explicit form */,
								tagValue,
								tagClass,
								tagForm,
								&(value->sourceObjectInst),
								&subDecLen);
				*decLen += subDecLen;

				if (result == OM_SUCCESS) {
					contLen -= subDecLen;
				}
			}

			/* Test if optional attribute sourceObjectInst is present (from tag presence) */
			if (result == OM_TEMPORARY_ERROR) {
				decodeNextTag = OM_FALSE;
				value->sourceObjectInstIsPresent = OM_FALSE;
				result = OM_SUCCESS;
			}
			else {
				decodeNextTag = OM_TRUE;
				value->sourceObjectInstIsPresent = OM_TRUE;
			}

		}
	}

	/* An identifier that no member has taken */
	if (result == OM_SUCCESS && !decodeNextTag)
		result = OM_ENCODING_INVALID;

	if (result == OM_SUCCESS) {
		if (contLen != 0)
			result = OM_ENCODING_INVALID;
	}

	return result;
}




/* =============== Type Attribute_ASN1Module_CorrelatedNotifications =============== */

OM_return_code dec_Attribute_ASN1Module_CorrelatedNotifications_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_CorrelatedNotifications *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;
	Attribute_ASN1Module_CorrelatedNotificationsNode *item = NULL;


	*decLen = 0;

	/* Check leading tag for SET_OF */
	if (tagIsExplicit) {
		if (tagValue >= CA_BER_LONG_TAG || (tagValue | tagClass | tagForm) != TAG_SET_OF)
		    result = OM_TEMPORARY_ERROR;
	}
	else if (tagForm != TAG_CONS_FORM)
		  result = OM_ENCODING_INVALID;


	/* Decode the length of the SET_OF contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
		*decLen += lenLen;
	}

	if (result == OM_SUCCESS) {
		contLen -= lenLen;
		if (contLen < 0)
			result = OM_ENCODING_INVALID;
	}

	if (result == OM_SUCCESS) {
		if (subContLen > contLen)
			result = OM_ENCODING_INVALID;
	}


	if (result == OM_SUCCESS) {
		contLen = subContLen;

	}

	value->head = value->tail = NULL;
	while (result == OM_SUCCESS) {

		if (contLen == 0)
			break;


		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the SEQUENCE subtype */
		if (result == OM_SUCCESS) {
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}

		if (result == OM_SUCCESS) {
			if ((item = ca_ber_newItem(Attribute_ASN1Module_CorrelatedNotificationsNode)) == NULL)
				result = OM_MEMORY_INSUFFICIENT;
			else {
				item->prev = value->tail;
				item->next = NULL;
				if (value->head == NULL)
					value->head = item;
				else
					value->tail->next = item;
				value->tail = item;
			}
		}

		if (result == OM_SUCCESS) {
			result = dec_Attribute_ASN1Module_CorrelatedNotifications_SetOf_SeqT_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(item->elt),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}

			if (result == OM_TEMPORARY_ERROR) {
				result = OM_ENCODING_INVALID;
			}
		}
	}

	if (result == OM_SUCCESS) {
		if (contLen != 0)
			result = OM_ENCODING_INVALID;
	}

	return result;
}




/* =============== Type Attribute_ASN1Module_ManagementExtension =============== */

OM_return_code dec_Attribute_ASN1Module_ManagementExtension_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_ManagementExtension *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;
	int decodeNextTag = OM_TRUE;

	*decLen = 0;

	/* Check leading tag for SEQUENCE */
	if (tagIsExplicit) {
		if (tagValue >= CA_BER_LONG_TAG || (tagValue | tagClass | tagForm) != TAG_SEQUENCE)
		    result = OM_TEMPORARY_ERROR;
	}
	else if (tagForm != TAG_CONS_FORM)
		  result = OM_ENCODING_INVALID;


	/* Decode the length of the SEQUENCE contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
		*decLen += lenLen;
	}

	if (result == OM_SUCCESS) {
		contLen -= lenLen;
		if (contLen < 0)
			result = OM_ENCODING_INVALID;
	}

	if (result == OM_SUCCESS) {
		if (subContLen > contLen)
			result = OM_ENCODING_INVALID;
	}


	if (result == OM_SUCCESS) {
		contLen = subContLen;

	}

/*
** Member identifier
*/


	if (result == OM_SUCCESS) {

		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the OBJECT_IDENTIFIER subtype */
		if (result == OM_SUCCESS) {
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}


		if (result == OM_SUCCESS) {
			result = ca_ber_dec_ObjectId_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->identifier),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}
		}

		if (result == OM_TEMPORARY_ERROR) {
			result = OM_ENCODING_INVALID;
		}
	}

/*
** Member significance
*/


	if (result == OM_SUCCESS) {

		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Extract tag [CTXT 1] */
		if (result == OM_SUCCESS) {
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}


		/* Check tag [CTXT 1] */
		if (result == OM_SUCCESS) {
			if (tagValue != 1
				|| tagClass != TAG_CTXT_CLASS)
			  	result = OM_TEMPORARY_ERROR;
		}

		if (result == OM_SUCCESS) {
			result = ca_ber_dec_Boolean_content(contBuffer,
							subContLen,
							0 /* implicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->significance),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}

			if (result == OM_TEMPORARY_ERROR) {
				result = OM_ENCODING_INVALID;
			}
		}

		/* Test if optional attribute significance is present (from tag presence) */
		if (result == OM_TEMPORARY_ERROR) {
			decodeNextTag = OM_FALSE;
			value->significance = OM_FALSE;
			result = OM_SUCCESS;
		}
		else {
			decodeNextTag = OM_TRUE;
		}

	}

/*
** Member information
*/


	if (result == OM_SUCCESS) {

		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Extract tag [CTXT 2] */
		if (decodeNextTag) {
			if (result == OM_SUCCESS) {
				result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
				*decLen += tagLen;

				if (result == OM_SUCCESS) {
					contLen -= tagLen;
					subContLen -= tagLen;
					if (contLen < 0)
						result = OM_ENCODING_INVALID;
				}
			}
		}


		/* Check tag [CTXT 2] */
		if (result == OM_SUCCESS) {
			if (tagValue != 2
				|| tagClass != TAG_CTXT_CLASS
				|| tagForm != TAG_CONS_FORM)
			  	result = OM_ENCODING_INVALID;
		}

		/* Decode the length of the  contents */
		if (result == OM_SUCCESS) {
			result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
			*decLen += lenLen;
		}

		if (result == OM_SUCCESS) {
			contLen -= lenLen;
			if (contLen < 0)
				result = OM_ENCODING_INVALID;
		}

		if (result == OM_SUCCESS) {
			if (subContLen > contLen)
				result = OM_ENCODING_INVALID;
		}


		/* Decode the leading tag of the  subtype */
		if (result == OM_SUCCESS) {
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}


		if (result == OM_SUCCESS) {
			result = ca_ber_dec_Any_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->information),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}

			/* The value must fill its explicit tag */
			if (result == OM_SUCCESS && subDecLen != subContLen)
				result = OM_ENCODING_INVALID;
		}

		if (result == OM_TEMPORARY_ERROR) {
			result = OM_ENCODING_INVALID;
		}
		decodeNextTag = OM_TRUE;
	}

	if (result == OM_SUCCESS) {
		if (contLen != 0)
			result = OM_ENCODING_INVALID;
	}

	return result;
}




/* =============== Type Attribute_ASN1Module_AdditionalInformation =============== */

OM_return_code dec_Attribute_ASN1Module_AdditionalInformation_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_AdditionalInformation *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;
	Attribute_ASN1Module_AdditionalInformationNode *item = NULL;


	*decLen = 0;

	/* Check leading tag for SET_OF */
	if (tagIsExplicit) {
		if (tagValue >= CA_BER_LONG_TAG || (tagValue | tagClass | tagForm) != TAG_SET_OF)
		    result = OM_TEMPORARY_ERROR;
	}
	else if (tagForm != TAG_CONS_FORM)
		  result = OM_ENCODING_INVALID;


	/* Decode the length of the SET_OF contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
		*decLen += lenLen;
	}

	if (result == OM_SUCCESS) {
		contLen -= lenLen;
		if (contLen < 0)
			result = OM_ENCODING_INVALID;
	}

	if (result == OM_SUCCESS) {
		if (subContLen > contLen)
			result = OM_ENCODING_INVALID;
	}


	if (result == OM_SUCCESS) {
		contLen = subContLen;

	}

	value->head = value->tail = NULL;
	while (result == OM_SUCCESS) {

		if (contLen == 0)
			break;


		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the Attribute_ASN1Module_ManagementExtension subtype */
		if (result == OM_SUCCESS) {
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}

		if (result == OM_SUCCESS) {
			if ((item = ca_ber_newItem(Attribute_ASN1Module_AdditionalInformationNode)) == NULL)
				result = OM_MEMORY_INSUFFICIENT;
			else {
				item->prev = value->tail;
				item->next = NULL;
				if (value->head == NULL)
					value->head = item;
				else
					value->tail->next = item;
				value->tail = item;
			}
		}

		if (result == OM_SUCCESS) {
			result = dec_Attribute_ASN1Module_ManagementExtension_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(item->elt),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}

			if (result == OM_TEMPORARY_ERROR) {
				result = OM_ENCODING_INVALID;
			}
		}
	}

	if (result == OM_SUCCESS) {
		if (contLen != 0)
			result = OM_ENCODING_INVALID;
	}

	return result;
}




/* =============== Type Notification_ASN1Module_ObjectInfo =============== */

OM_return_code dec_Notification_ASN1Module_ObjectInfo_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Notification_ASN1Module_ObjectInfo *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;
	int decodeNextTag = OM_TRUE;

	*decLen = 0;

	/* Check leading tag for SEQUENCE */
	if (tagIsExplicit) {
		if (tagValue >= CA_BER_LONG_TAG || (tagValue | tagClass | tagForm) != TAG_SEQUENCE)
		    result = OM_TEMPORARY_ERROR;
	}
	else if (tagForm != TAG_CONS_FORM)
		  result = OM_ENCODING_INVALID;


	/* Decode the length of the SEQUENCE contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
		*decLen += lenLen;
	}

	if (result == OM_SUCCESS) {
		contLen -= lenLen;
		if (contLen < 0)
			result = OM_ENCODING_INVALID;
	}

	if (result == OM_SUCCESS) {
		if (subContLen > contLen)
			result = OM_ENCODING_INVALID;
	}


	if (result == OM_SUCCESS) {
		contLen = subContLen;

	}

/*
** Member sourceIndicator
*/


	if (result == OM_SUCCESS) {

		/* Test if optional attribute sourceIndicator is present (end of encoding reached) */
		if (contLen == 0) {
			value->sourceIndicatorIsPresent = OM_FALSE;
		}
		else {

			if (result == OM_SUCCESS) {
				subContLen = contLen;
			}

			/* Decode the leading tag of the Notification_ASN1Module_SourceIndicator subtype */
			if (result == OM_SUCCESS) {
				result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
				*decLen += tagLen;

				if (result == OM_SUCCESS) {
					contLen -= tagLen;
					subContLen -= tagLen;
					if (contLen < 0)
						result = OM_ENCODING_INVALID;
				}
			}


			if (result == OM_SUCCESS) {
				result = dec_Notification_ASN1Module_SourceIndicator_content(contBuffer,
								subContLen,
								1 /* explicit form */,
								tagValue,
								tagClass,
								tagForm,
								&(value->sourceIndicator),
								&subDecLen);
				*decLen += subDecLen;

				if (result == OM_SUCCESS) {
					contLen -= subDecLen;
				}
			}

			/* Test if optional attribute sourceIndicator is present (from tag presence) */
			if (result == OM_TEMPORARY_ERROR) {
				decodeNextTag = OM_FALSE;
				value->sourceIndicatorIsPresent = OM_FALSE;
				result = OM_SUCCESS;
			}
			else {
				decodeNextTag = OM_TRUE;
				value->sourceIndicatorIsPresent = OM_TRUE;
			}

		}
	}

/*
** Member attributeList
*/


	if (result == OM_SUCCESS) {

		/* Test if optional attribute attributeList is present (end of encoding reached) */
		if (contLen == 0) {
			value->attributeListIsPresent = OM_FALSE;
		}
		else {

			if (result == OM_SUCCESS) {
				subContLen = contLen;
			}

			/* Decode the leading tag of the Notification_ASN1Module_AttributeList subtype */
			if (decodeNextTag) {
				if (result == OM_SUCCESS) {
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
					*decLen += tagLen;

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}
			}


			if (result == OM_SUCCESS) {
				result = dec_Notification_ASN1Module_AttributeList_content(contBuffer,
								subContLen,
								1 /* explicit form */,
								tagValue,
								tagClass,
								tagForm,
								&(value->attributeList),
								&subDecLen);
				*decLen += subDecLen;

				if (result == OM_SUCCESS) {
					contLen -= subDecLen;
				}
			}

			/* Test if optional attribute attributeList is present (from tag presence) */
			if (result == OM_TEMPORARY_ERROR) {
				decodeNextTag = OM_FALSE;
				value->attributeListIsPresent = OM_FALSE;
				result = OM_SUCCESS;
			}
			else {
				decodeNextTag = OM_TRUE;
				value->attributeListIsPresent = OM_TRUE;
			}

		}
	}

/*
** Member notificationIdentifier
*/


	if (result == OM_SUCCESS) {

		/* Test if optional attribute notificationIdentifier is present (end of encoding reached) */
		if (contLen == 0) {
			value->notificationIdentifierIsPresent = OM_FALSE;
		}
		else {

			if (result == OM_SUCCESS) {
				subContLen = contLen;
			}

			/* Decode the leading tag of the Notification_ASN1Module_NotificationIdentifier subtype */
			if (decodeNextTag) {
				if (result == OM_SUCCESS) {
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
					*decLen += tagLen;

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}
			}


			if (result == OM_SUCCESS) {
				result = dec_Notification_ASN1Module_NotificationIdentifier_content(contBuffer,
								subContLen,
								1 /* explicit form */,
								tagValue,
								tagClass,
								tagForm,
								&(value->notificationIdentifier),
								&subDecLen);
				*decLen += subDecLen;

				if (result == OM_SUCCESS) {
					contLen -= subDecLen;
				}
			}

			/* Test if optional attribute notificationIdentifier is present (from tag presence) */
			if (result == OM_TEMPORARY_ERROR) {
				decodeNextTag = OM_FALSE;
				value->notificationIdentifierIsPresent = OM_FALSE;
				result = OM_SUCCESS;
			}
			else {
				decodeNextTag = OM_TRUE;
				value->notificationIdentifierIsPresent = OM_TRUE;
			}

		}
	}

/*
** Member correlatedNotifications
*/


	if (result == OM_SUCCESS) {

		/* Test if optional attribute correlatedNotifications is present (end of encoding reached) */
		if (contLen == 0) {
			value->correlatedNotificationsIsPresent = OM_FALSE;
		}
		else {

			if (result == OM_SUCCESS) {
				subContLen = contLen;
			}

			/* Extract tag [CTXT 1] */
			if (decodeNextTag) {
				if (result == OM_SUCCESS) {
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
					*decLen += tagLen;

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}
			}


			/* Check tag [CTXT 1] */
			if (result == OM_SUCCESS) {
				if (tagValue != 1
					|| tagClass != TAG_CTXT_CLASS)
				  	result = OM_TEMPORARY_ERROR;
			}

			if (result == OM_SUCCESS) {
				result = dec_Notification_ASN1Module_CorrelatedNotifications_content(contBuffer,
								subContLen,
								0 /* implicit form */,
								tagValue,
								tagClass,
								tagForm,
								&(value->correlatedNotifications),
								&subDecLen);
				*decLen += subDecLen;

				if (result == OM_SUCCESS) {
					contLen -= subDecLen;
				}

				if (result == OM_TEMPORARY_ERROR) {
					result = OM_ENCODING_INVALID;
				}
			}

			/* Test if optional attribute correlatedNotifications is present (from tag presence) */
			if (result == OM_TEMPORARY_ERROR) {
				decodeNextTag = OM_FALSE;
				value->correlatedNotificationsIsPresent = OM_FALSE;
				result = OM_SUCCESS;
			}
			else {
				decodeNextTag = OM_TRUE;
				value->correlatedNotificationsIsPresent = OM_TRUE;
			}

		}
	}

/*
** Member additionalText
*/


	if (result == OM_SUCCESS) {

		/* Test if optional attribute additionalText is present (end of encoding reached) */
		if (contLen == 0) {
			value->additionalTextIsPresent = OM_FALSE;
		}
		else {

			if (result == OM_SUCCESS) {
				subContLen = contLen;
			}

			/* Decode the leading tag of the Notification_ASN1Module_AdditionalText subtype */
			if (decodeNextTag) {
				if (result == OM_SUCCESS) {
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
					*decLen += tagLen;

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}
			}


			if (result == OM_SUCCESS) {
				result = dec_Notification_ASN1Module_AdditionalText_content(contBuffer,
								subContLen,
								1 /* explicit form */,
								tagValue,
								tagClass,
								tagForm,
								&(value->additionalText),
								&subDecLen);
				*decLen += subDecLen;

				if (result == OM_SUCCESS) {
					contLen -= subDecLen;
				}
			}

			/* Test if optional attribute additionalText is present (from tag presence) */
			if (result == OM_TEMPORARY_ERROR) {
				decodeNextTag = OM_FALSE;
				value->additionalTextIsPresent = OM_FALSE;
				result = OM_SUCCESS;
			}
			else {
				decodeNextTag = OM_TRUE;
				value->additionalTextIsPresent = OM_TRUE;
			}

		}
	}

/*
** Member additionalInformation
*/


	if (result == OM_SUCCESS) {

		/* Test if optional attribute additionalInformation is present (end of encoding reached) */
		if (contLen == 0) {
			value->additionalInformationIsPresent = OM_FALSE;
		}
		else {

			if (result == OM_SUCCESS) {
				subContLen = contLen;
			}

			/* Extract tag [CTXT 2] */
			if (decodeNextTag) {
				if (result == OM_SUCCESS) {
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
					*decLen += tagLen;

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}
			}


			/* Check tag [CTXT 2] */
			if (result == OM_SUCCESS) {
				if (tagValue != 2
					|| tagClass != TAG_CTXT_CLASS)
				  	result = OM_TEMPORARY_ERROR;
			}

			if (result == OM_SUCCESS) {
				result = dec_Notification_ASN1Module_AdditionalInformation_content(contBuffer,
								subContLen,
								0 /* implicit form */,
								tagValue,
								tagClass,
								tagForm,
								&(value->additionalInformation),
								&subDecLen);
				*decLen += subDecLen;

				if (result == OM_SUCCESS) {
					contLen -= subDecLen;
				}

				if (result == OM_TEMPORARY_ERROR) {
					result = OM_ENCODING_INVALID;
				}
			}

			/* Test if optional attribute additionalInformation is present (from tag presence) */
			if (result == OM_TEMPORARY_ERROR) {
				decodeNextTag = OM_FALSE;
				value->additionalInformationIsPresent = OM_FALSE;
				result = OM_SUCCESS;
			}
			else {
				decodeNextTag = OM_TRUE;
				value->additionalInformationIsPresent = OM_TRUE;
			}

		}
	}

	/* An identifier that no member has taken */
	if (result == OM_SUCCESS && !decodeNextTag)
		result = OM_ENCODING_INVALID;

	if (result == OM_SUCCESS) {
		if (contLen != 0)
			result = OM_ENCODING_INVALID;
	}

	return result;
}




/* =============== Type Attribute_ASN1Module_SimpleNameType =============== */

OM_return_code dec_Attribute_ASN1Module_SimpleNameType_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_SimpleNameType *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int subDecLen = 0;
	(void) tagIsExplicit;

	*decLen = 0;

	if (result == OM_SUCCESS) {
		subContLen = contLen;
	}

	/* Try to detect presence of attribute number in Attribute_ASN1Module_SimpleNameType */

	if (result == OM_SUCCESS) {
		result = ca_ber_dec_Integer_content(contBuffer,
						subContLen,
						1 /* explicit form */,
						tagValue,
						tagClass,
						tagForm,
						&(value->value.number),
						&subDecLen);
		*decLen += subDecLen;

		if (result == OM_SUCCESS) {
			contLen -= subDecLen;
		}

		if (result != OM_TEMPORARY_ERROR)
			value->choice = Attribute_ASN1Module_SimpleNameType_number;
	}

	/* Try to detect presence of attribute string in Attribute_ASN1Module_SimpleNameType */

	if (result == OM_TEMPORARY_ERROR) {
		result = dec_GraphicString_content(contBuffer,
						subContLen,
						1 /* explicit form */,
						tagValue,
						tagClass,
						tagForm,
						&(value->value.string),
						&subDecLen);
		*decLen += subDecLen;

		if (result == OM_SUCCESS) {
			contLen -= subDecLen;
		}

		if (result != OM_TEMPORARY_ERROR)
			value->choice = Attribute_ASN1Module_SimpleNameType_string;
	}
	return result;
}




/* =============== Type Attribute_ASN1Module_AdministrativeState =============== */

OM_return_code dec_Attribute_ASN1Module_AdministrativeState_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_AdministrativeState *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;

	result = ca_ber_dec_Enum_content(contBuffer, contLen, tagIsExplicit,
			tagValue, tagClass, tagForm, value, decLen);
	if ((result == OM_SUCCESS) && !known_Attribute_ASN1Module_AdministrativeState(*value))
		result = OM_ENCODING_INVALID;
	return result;
}




/* =============== Type Attribute_ASN1Module_AttributeIdentifierList =============== */

OM_return_code dec_Attribute_ASN1Module_AttributeIdentifierList_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_AttributeIdentifierList *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;
	Attribute_ASN1Module_AttributeIdentifierListNode *item = NULL;


	*decLen = 0;

	/* Check leading tag for SET_OF */
	if (tagIsExplicit) {
		if (tagValue >= CA_BER_LONG_TAG || (tagValue | tagClass | tagForm) != TAG_SET_OF)
		    result = OM_TEMPORARY_ERROR;
	}
	else if (tagForm != TAG_CONS_FORM)
		  result = OM_ENCODING_INVALID;


	/* Decode the length of the SET_OF contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
		*decLen += lenLen;
	}

	if (result == OM_SUCCESS) {
		contLen -= lenLen;
		if (contLen < 0)
			result = OM_ENCODING_INVALID;
	}

	if (result == OM_SUCCESS) {
		if (subContLen > contLen)
			result = OM_ENCODING_INVALID;
	}


	if (result == OM_SUCCESS) {
		contLen = subContLen;

	}

	value->head = value->tail = NULL;
	while (result == OM_SUCCESS) {

		if (contLen == 0)
			break;


		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the Attribute_ASN1Module_AttributeId subtype */
		if (result == OM_SUCCESS) {
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}

		if (result == OM_SUCCESS) {
			if ((item = ca_ber_newItem(Attribute_ASN1Module_AttributeIdentifierListNode)) == NULL)
				result = OM_MEMORY_INSUFFICIENT;
			else {
				item->prev = value->tail;
				item->next = NULL;
				if (value->head == NULL)
					value->head = item;
				else
					value->tail->next = item;
				value->tail = item;
			}
		}

		if (result == OM_SUCCESS) {
			result = dec_Attribute_ASN1Module_AttributeId_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(item->elt),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}

			if (result == OM_TEMPORARY_ERROR) {
				result = OM_ENCODING_INVALID;
			}
		}
	}

	if (result == OM_SUCCESS) {
		if (contLen != 0)
			result = OM_ENCODING_INVALID;
	}

	return result;
}




/* =============== Type Attribute_ASN1Module_AttributeValueChangeDefinition_SetOf_SeqT =============== */

OM_return_code dec_Attribute_ASN1Module_AttributeValueChangeDefinition_SetOf_SeqT_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_AttributeValueChangeDefinition_SetOf_SeqT *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;
	int decodeNextTag = OM_TRUE;

	*decLen = 0;

	/* Check leading tag for SEQUENCE */
	if (tagIsExplicit) {
		if (tagValue >= CA_BER_LONG_TAG || (tagValue | tagClass | tagForm) != TAG_SEQUENCE)
		    result = OM_TEMPORARY_ERROR;
	}
	else if (tagForm != TAG_CONS_FORM)
		  result = OM_ENCODING_INVALID;


	/* Decode the length of the SEQUENCE contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
		*decLen += lenLen;
	}

	if (result == OM_SUCCESS) {
		contLen -= lenLen;
		if (contLen < 0)
			result = OM_ENCODING_INVALID;
	}

	if (result == OM_SUCCESS) {
		if (subContLen > contLen)
			result = OM_ENCODING_INVALID;
	}


	if (result == OM_SUCCESS) {
		contLen = subContLen;

	}

/*
** Member attributeId
*/


	if (result == OM_SUCCESS) {

		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the Attribute_ASN1Module_AttributeId subtype */
		if (result == OM_SUCCESS) {
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}


		if (result == OM_SUCCESS) {
			result = dec_Attribute_ASN1Module_AttributeId_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->attributeId),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}
		}

		if (result == OM_TEMPORARY_ERROR) {
			result = OM_ENCODING_INVALID;
		}
	}

/*
** Member oldAttributeValue
*/


	if (result == OM_SUCCESS) {

		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Extract tag [CTXT 1] */
		if (result == OM_SUCCESS) {
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}


		/* Check tag [CTXT 1] */
		if (result == OM_SUCCESS) {
			if (tagValue != 1
				|| tagClass != TAG_CTXT_CLASS
				|| tagForm != TAG_CONS_FORM)
			  	result = OM_TEMPORARY_ERROR;
		}

		/* Decode the length of the  contents */
		if (result == OM_SUCCESS) {
			result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
			*decLen += lenLen;
		}

		if (result == OM_SUCCESS) {
			contLen -= lenLen;
			if (contLen < 0)
				result = OM_ENCODING_INVALID;
		}

		if (result == OM_SUCCESS) {
			if (subContLen > contLen)
				result = OM_ENCODING_INVALID;
		}


		/* Decode the leading tag of the  subtype */
		if (result == OM_SUCCESS) {
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}


		if (result == OM_SUCCESS) {
			result = ca_ber_dec_Any_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->oldAttributeValue),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}

			if (result == OM_TEMPORARY_ERROR) {
				result = OM_ENCODING_INVALID;
			}

			/* The value must fill its explicit tag */
			if (result == OM_SUCCESS && subDecLen != subContLen)
				result = OM_ENCODING_INVALID;
		}

		/* Test if optional attribute oldAttributeValue is present (from tag presence) */
		if (result == OM_TEMPORARY_ERROR) {
			decodeNextTag = OM_FALSE;
			value->oldAttributeValueIsPresent = OM_FALSE;
			result = OM_SUCCESS;
		}
		else {
			decodeNextTag = OM_TRUE;
			value->oldAttributeValueIsPresent = OM_TRUE;
		}

	}

/*
** Member newAttributeValue
*/


	if (result == OM_SUCCESS) {

		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Extract tag [CTXT 2] */
		if (decodeNextTag) {
			if (result == OM_SUCCESS) {
				result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
				*decLen += tagLen;

				if (result == OM_SUCCESS) {
					contLen -= tagLen;
					subContLen -= tagLen;
					if (contLen < 0)
						result = OM_ENCODING_INVALID;
				}
			}
		}


		/* Check tag [CTXT 2] */
		if (result == OM_SUCCESS) {
			if (tagValue != 2
				|| tagClass != TAG_CTXT_CLASS
				|| tagForm != TAG_CONS_FORM)
			  	result = OM_ENCODING_INVALID;
		}

		/* Decode the length of the  contents */
		if (result == OM_SUCCESS) {
			result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
			*decLen += lenLen;
		}

		if (result == OM_SUCCESS) {
			contLen -= lenLen;
			if (contLen < 0)
				result = OM_ENCODING_INVALID;
		}

		if (result == OM_SUCCESS) {
			if (subContLen > contLen)
				result = OM_ENCODING_INVALID;
		}


		/* Decode the leading tag of the  subtype */
		if (result == OM_SUCCESS) {
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}


		if (result == OM_SUCCESS) {
			result = ca_ber_dec_Any_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->newAttributeValue),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}

			/* The value must fill its explicit tag */
			if (result == OM_SUCCESS && subDecLen != subContLen)
				result = OM_ENCODING_INVALID;
		}

		if (result == OM_TEMPORARY_ERROR) {
			result = OM_ENCODING_INVALID;
		}
		decodeNextTag = OM_TRUE;
	}

	if (result == OM_SUCCESS) {
		if (contLen != 0)
			result = OM_ENCODING_INVALID;
	}

	return result;
}




/* =============== Type Attribute_ASN1Module_AttributeValueChangeDefinition =============== */

OM_return_code dec_Attribute_ASN1Module_AttributeValueChangeDefinition_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_AttributeValueChangeDefinition *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;
	Attribute_ASN1Module_AttributeValueChangeDefinitionNode *item = NULL;


	*decLen = 0;

	/* Check leading tag for SET_OF */
	if (tagIsExplicit) {
		if (tagValue >= CA_BER_LONG_TAG || (tagValue | tagClass | tagForm) != TAG_SET_OF)
		    result = OM_TEMPORARY_ERROR;
	}
	else if (tagForm != TAG_CONS_FORM)
		  result = OM_ENCODING_INVALID;


	/* Decode the length of the SET_OF contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
		*decLen += lenLen;
	}

	if (result == OM_SUCCESS) {
		contLen -= lenLen;
		if (contLen < 0)
			result = OM_ENCODING_INVALID;
	}

	if (result == OM_SUCCESS) {
		if (subContLen > contLen)
			result = OM_ENCODING_INVALID;
	}


	if (result == OM_SUCCESS) {
		contLen = subContLen;

	}

	value->head = value->tail = NULL;
	while (result == OM_SUCCESS) {

		if (contLen == 0)
			break;


		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the SEQUENCE subtype */
		if (result == OM_SUCCESS) {
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}

		if (result == OM_SUCCESS) {
			if ((item = ca_ber_newItem(Attribute_ASN1Module_AttributeValueChangeDefinitionNode)) == NULL)
				result = OM_MEMORY_INSUFFICIENT;
			else {
				item->prev = value->tail;
				item->next = NULL;
				if (value->head == NULL)
					value->head = item;
				else
					value->tail->next = item;
				value->tail = item;
			}
		}

		if (result == OM_SUCCESS) {
			result = dec_Attribute_ASN1Module_AttributeValueChangeDefinition_SetOf_SeqT_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(item->elt),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}

			if (result == OM_TEMPORARY_ERROR) {
				result = OM_ENCODING_INVALID;
			}
		}
	}

	if (result == OM_SUCCESS) {
		if (contLen != 0)
			result = OM_ENCODING_INVALID;
	}

	return result;
}




/* =============== Type Notification_ASN1Module_AttributeValueChangeInfo =============== */

OM_return_code dec_Notification_ASN1Module_AttributeValueChangeInfo_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Notification_ASN1Module_AttributeValueChangeInfo *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;
	int decodeNextTag = OM_TRUE;

	*decLen = 0;

	/* Check leading tag for SEQUENCE */
	if (tagIsExplicit) {
		if (tagValue >= CA_BER_LONG_TAG || (tagValue | tagClass | tagForm) != TAG_SEQUENCE)
		    result = OM_TEMPORARY_ERROR;
	}
	else if (tagForm != TAG_CONS_FORM)
		  result = OM_ENCODING_INVALID;


	/* Decode the length of the SEQUENCE contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
		*decLen += lenLen;
	}

	if (result == OM_SUCCESS) {
		contLen -= lenLen;
		if (contLen < 0)
			result = OM_ENCODING_INVALID;
	}

	if (result == OM_SUCCESS) {
		if (subContLen > contLen)
			result = OM_ENCODING_INVALID;
	}


	if (result == OM_SUCCESS) {
		contLen = subContLen;

	}

/*
** Member sourceIndicator
*/


	if (result == OM_SUCCESS) {

		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the Notification_ASN1Module_SourceIndicator subtype */
		if (result == OM_SUCCESS) {
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}


		if (result == OM_SUCCESS) {
			result = dec_Notification_ASN1Module_SourceIndicator_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->sourceIndicator),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}
		}

		/* Test if optional attribute sourceIndicator is present (from tag presence) */
		if (result == OM_TEMPORARY_ERROR) {
			decodeNextTag = OM_FALSE;
			value->sourceIndicatorIsPresent = OM_FALSE;
			result = OM_SUCCESS;
		}
		else {
			decodeNextTag = OM_TRUE;
			value->sourceIndicatorIsPresent = OM_TRUE;
		}

	}

/*
** Member attributeIdentifierList
*/


	if (result == OM_SUCCESS) {

		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Extract tag [CTXT 1] */
		if (decodeNextTag) {
			if (result == OM_SUCCESS) {
				result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
				*decLen += tagLen;

				if (result == OM_SUCCESS) {
					contLen -= tagLen;
					subContLen -= tagLen;
					if (contLen < 0)
						result = OM_ENCODING_INVALID;
				}
			}
		}


		/* Check tag [CTXT 1] */
		if (result == OM_SUCCESS) {
			if (tagValue != 1
				|| tagClass != TAG_CTXT_CLASS)
			  	result = OM_TEMPORARY_ERROR;
		}

		if (result == OM_SUCCESS) {
			result = dec_Notification_ASN1Module_AttributeIdentifierList_content(contBuffer,
							subContLen,
							0 /* implicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->attributeIdentifierList),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}

			if (result == OM_TEMPORARY_ERROR) {
				result = OM_ENCODING_INVALID;
			}
		}

		/* Test if optional attribute attributeIdentifierList is present (from tag presence) */
		if (result == OM_TEMPORARY_ERROR) {
			decodeNextTag = OM_FALSE;
			value->attributeIdentifierListIsPresent = OM_FALSE;
			result = OM_SUCCESS;
		}
		else {
			decodeNextTag = OM_TRUE;
			value->attributeIdentifierListIsPresent = OM_TRUE;
		}

	}

/*
** Member attributeValueChangeDefinition
*/


	if (result == OM_SUCCESS) {

		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the Notification_ASN1Module_AttributeValueChangeDefinition subtype */
		if (decodeNextTag) {
			if (result == OM_SUCCESS) {
				result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
				*decLen += tagLen;

				if (result == OM_SUCCESS) {
					contLen -= tagLen;
					subContLen -= tagLen;
					if (contLen < 0)
						result = OM_ENCODING_INVALID;
				}
			}
		}


		if (result == OM_SUCCESS) {
			result = dec_Notification_ASN1Module_AttributeValueChangeDefinition_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->attributeValueChangeDefinition),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}
		}

		if (result == OM_TEMPORARY_ERROR) {
			result = OM_ENCODING_INVALID;
		}
		decodeNextTag = OM_TRUE;
	}

/*
** Member notificationIdentifier
*/


	if (result == OM_SUCCESS) {

		/* Test if optional attribute notificationIdentifier is present (end of encoding reached) */
		if (contLen == 0) {
			value->notificationIdentifierIsPresent = OM_FALSE;
		}
		else {

			if (result == OM_SUCCESS) {
				subContLen = contLen;
			}

			/* Decode the leading tag of the Notification_ASN1Module_NotificationIdentifier subtype */
			if (result == OM_SUCCESS) {
				result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
				*decLen += tagLen;

				if (result == OM_SUCCESS) {
					contLen -= tagLen;
					subContLen -= tagLen;
					if (contLen < 0)
						result = OM_ENCODING_INVALID;
				}
			}


			if (result == OM_SUCCESS) {
				result = dec_Notification_ASN1Module_NotificationIdentifier_content(contBuffer,
								subContLen,
								1 /* explicit form */,
								tagValue,
								tagClass,
								tagForm,
								&(value->notificationIdentifier),
								&subDecLen);
				*decLen += subDecLen;

				if (result == OM_SUCCESS) {
					contLen -= subDecLen;
				}
			}

			/* Test if optional attribute notificationIdentifier is present (from tag presence) */
			if (result == OM_TEMPORARY_ERROR) {
				decodeNextTag = OM_FALSE;
				value->notificationIdentifierIsPresent = OM_FALSE;
				result = OM_SUCCESS;
			}
			else {
				decodeNextTag = OM_TRUE;
				value->notificationIdentifierIsPresent = OM_TRUE;
			}

		}
	}

/*
** Member correlatedNotifications
*/


	if (result == OM_SUCCESS) {

		/* Test if optional attribute correlatedNotifications is present (end of encoding reached) */
		if (contLen == 0) {
			value->correlatedNotificationsIsPresent = OM_FALSE;
		}
		else {

			if (result == OM_SUCCESS) {
				subContLen = contLen;
			}

			/* Extract tag [CTXT 2] */
			if (decodeNextTag) {
				if (result == OM_SUCCESS) {
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
					*decLen += tagLen;

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}
			}


			/* Check tag [CTXT 2] */
			if (result == OM_SUCCESS) {
				if (tagValue != 2
					|| tagClass != TAG_CTXT_CLASS)
				  	result = OM_TEMPORARY_ERROR;
			}

			if (result == OM_SUCCESS) {
				result = dec_Notification_ASN1Module_CorrelatedNotifications_content(contBuffer,
								subContLen,
								0 /* implicit form */,
								tagValue,
								tagClass,
								tagForm,
								&(value->correlatedNotifications),
								&subDecLen);
				*decLen += subDecLen;

				if (result == OM_SUCCESS) {
					contLen -= subDecLen;
				}

				if (result == OM_TEMPORARY_ERROR) {
					result = OM_ENCODING_INVALID;
				}
			}

			/* Test if optional attribute correlatedNotifications is present (from tag presence) */
			if (result == OM_TEMPORARY_ERROR) {
				decodeNextTag = OM_FALSE;
				value->correlatedNotificationsIsPresent = OM_FALSE;
				result = OM_SUCCESS;
			}
			else {
				decodeNextTag = OM_TRUE;
				value->correlatedNotificationsIsPresent = OM_TRUE;
			}

		}
	}

/*
** Member additionalText
*/


	if (result == OM_SUCCESS) {

		/* Test if optional attribute additionalText is present (end of encoding reached) */
		if (contLen == 0) {
			value->additionalTextIsPresent = OM_FALSE;
		}
		else {

			if (result == OM_SUCCESS) {
				subContLen = contLen;
			}

			/* Decode the leading tag of the Notification_ASN1Module_AdditionalText subtype */
			if (decodeNextTag) {
				if (result == OM_SUCCESS) {
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
					*decLen += tagLen;

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}
			}


			if (result == OM_SUCCESS) {
				result = dec_Notification_ASN1Module_AdditionalText_content(contBuffer,
								subContLen,
								1 /* explicit form */,
								tagValue,
								tagClass,
								tagForm,
								&(value->additionalText),
								&subDecLen);
				*decLen += subDecLen;

				if (result == OM_SUCCESS) {
					contLen -= subDecLen;
				}
			}

			/* Test if optional attribute additionalText is present (from tag presence) */
			if (result == OM_TEMPORARY_ERROR) {
				decodeNextTag = OM_FALSE;
				value->additionalTextIsPresent = OM_FALSE;
				result = OM_SUCCESS;
			}
			else {
				decodeNextTag = OM_TRUE;
				value->additionalTextIsPresent = OM_TRUE;
			}

		}
	}

/*
** Member additionalInformation
*/


	if (result == OM_SUCCESS) {

		/* Test if optional attribute additionalInformation is present (end of encoding reached) */
		if (contLen == 0) {
			value->additionalInformationIsPresent = OM_FALSE;
		}
		else {

			if (result == OM_SUCCESS) {
				subContLen = contLen;
			}

			/* Extract tag [CTXT 3] */
			if (decodeNextTag) {
				if (result == OM_SUCCESS) {
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
					*decLen += tagLen;

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}
			}


			/* Check tag [CTXT 3] */
			if (result == OM_SUCCESS) {
				if (tagValue != 3
					|| tagClass != TAG_CTXT_CLASS)
				  	result = OM_TEMPORARY_ERROR;
			}

			if (result == OM_SUCCESS) {
				result = dec_Notification_ASN1Module_AdditionalInformation_content(contBuffer,
								subContLen,
								0 /* implicit form */,
								tagValue,
								tagClass,
								tagForm,
								&(value->additionalInformation),
								&subDecLen);
				*decLen += subDecLen;

				if (result == OM_SUCCESS) {
					contLen -= subDecLen;
				}

				if (result == OM_TEMPORARY_ERROR) {
					result = OM_ENCODING_INVALID;
				}
			}

			/* Test if optional attribute additionalInformation is present (from tag presence) */
			if (result == OM_TEMPORARY_ERROR) {
				decodeNextTag = OM_FALSE;
				value->additionalInformationIsPresent = OM_FALSE;
				result = OM_SUCCESS;
			}
			else {
				decodeNextTag = OM_TRUE;
				value->additionalInformationIsPresent = OM_TRUE;
			}

		}
	}

	/* An identifier that no member has taken */
	if (result == OM_SUCCESS && !decodeNextTag)
		result = OM_ENCODING_INVALID;

	if (result == OM_SUCCESS) {
		if (contLen != 0)
			result = OM_ENCODING_INVALID;
	}

	return result;
}




/* =============== Type Notification_ASN1Module_StateChangeInfo =============== */

OM_return_code dec_Notification_ASN1Module_StateChangeInfo_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Notification_ASN1Module_StateChangeInfo *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;
	int decodeNextTag = OM_TRUE;

	*decLen = 0;

	/* Check leading tag for SEQUENCE */
	if (tagIsExplicit) {
		if (tagValue >= CA_BER_LONG_TAG || (tagValue | tagClass | tagForm) != TAG_SEQUENCE)
		    result = OM_TEMPORARY_ERROR;
	}
	else if (tagForm != TAG_CONS_FORM)
		  result = OM_ENCODING_INVALID;


	/* Decode the length of the SEQUENCE contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
		*decLen += lenLen;
	}

	if (result == OM_SUCCESS) {
		contLen -= lenLen;
		if (contLen < 0)
			result = OM_ENCODING_INVALID;
	}

	if (result == OM_SUCCESS) {
		if (subContLen > contLen)
			result = OM_ENCODING_INVALID;
	}


	if (result == OM_SUCCESS) {
		contLen = subContLen;

	}

/*
** Member sourceIndicator
*/


	if (result == OM_SUCCESS) {

		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the Notification_ASN1Module_SourceIndicator subtype */
		if (result == OM_SUCCESS) {
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}


		if (result == OM_SUCCESS) {
			result = dec_Notification_ASN1Module_SourceIndicator_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->sourceIndicator),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}
		}

		/* Test if optional attribute sourceIndicator is present (from tag presence) */
		if (result == OM_TEMPORARY_ERROR) {
			decodeNextTag = OM_FALSE;
			value->sourceIndicatorIsPresent = OM_FALSE;
			result = OM_SUCCESS;
		}
		else {
			decodeNextTag = OM_TRUE;
			value->sourceIndicatorIsPresent = OM_TRUE;
		}

	}

/*
** Member attributeIdentifierList
*/


	if (result == OM_SUCCESS) {

		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Extract tag [CTXT 1] */
		if (decodeNextTag) {
			if (result == OM_SUCCESS) {
				result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
				*decLen += tagLen;

				if (result == OM_SUCCESS) {
					contLen -= tagLen;
					subContLen -= tagLen;
					if (contLen < 0)
						result = OM_ENCODING_INVALID;
				}
			}
		}


		/* Check tag [CTXT 1] */
		if (result == OM_SUCCESS) {
			if (tagValue != 1
				|| tagClass != TAG_CTXT_CLASS)
			  	result = OM_TEMPORARY_ERROR;
		}

		if (result == OM_SUCCESS) {
			result = dec_Notification_ASN1Module_AttributeIdentifierList_content(contBuffer,
							subContLen,
							0 /* implicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->attributeIdentifierList),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}

			if (result == OM_TEMPORARY_ERROR) {
				result = OM_ENCODING_INVALID;
			}
		}

		/* Test if optional attribute attributeIdentifierList is present (from tag presence) */
		if (result == OM_TEMPORARY_ERROR) {
			decodeNextTag = OM_FALSE;
			value->attributeIdentifierListIsPresent = OM_FALSE;
			result = OM_SUCCESS;
		}
		else {
			decodeNextTag = OM_TRUE;
			value->attributeIdentifierListIsPresent = OM_TRUE;
		}

	}

/*
** Member stateChangeDefinition
*/


	if (result == OM_SUCCESS) {

		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the Notification_ASN1Module_AttributeValueChangeDefinition subtype */
		if (decodeNextTag) {
			if (result == OM_SUCCESS) {
				result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
				*decLen += tagLen;

				if (result == OM_SUCCESS) {
					contLen -= tagLen;
					subContLen -= tagLen;
					if (contLen < 0)
						result = OM_ENCODING_INVALID;
				}
			}
		}


		if (result == OM_SUCCESS) {
			result = dec_Notification_ASN1Module_AttributeValueChangeDefinition_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->stateChangeDefinition),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}
		}

		if (result == OM_TEMPORARY_ERROR) {
			result = OM_ENCODING_INVALID;
		}
		decodeNextTag = OM_TRUE;
	}

/*
** Member notificationIdentifier
*/


	if (result == OM_SUCCESS) {

		/* Test if optional attribute notificationIdentifier is present (end of encoding reached) */
		if (contLen == 0) {
			value->notificationIdentifierIsPresent = OM_FALSE;
		}
		else {

			if (result == OM_SUCCESS) {
				subContLen = contLen;
			}

			/* Decode the leading tag of the Notification_ASN1Module_NotificationIdentifier subtype */
			if (result == OM_SUCCESS) {
				result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
				*decLen += tagLen;

				if (result == OM_SUCCESS) {
					contLen -= tagLen;
					subContLen -= tagLen;
					if (contLen < 0)
						result = OM_ENCODING_INVALID;
				}
			}


			if (result == OM_SUCCESS) {
				result = dec_Notification_ASN1Module_NotificationIdentifier_content(contBuffer,
								subContLen,
								1 /* explicit form */,
								tagValue,
								tagClass,
								tagForm,
								&(value->notificationIdentifier),
								&subDecLen);
				*decLen += subDecLen;

				if (result == OM_SUCCESS) {
					contLen -= subDecLen;
				}
			}

			/* Test if optional attribute notificationIdentifier is present (from tag presence) */
			if (result == OM_TEMPORARY_ERROR) {
				decodeNextTag = OM_FALSE;
				value->notificationIdentifierIsPresent = OM_FALSE;
				result = OM_SUCCESS;
			}
			else {
				decodeNextTag = OM_TRUE;
				value->notificationIdentifierIsPresent = OM_TRUE;
			}

		}
	}

/*
** Member correlatedNotifications
*/


	if (result == OM_SUCCESS) {

		/* Test if optional attribute correlatedNotifications is present (end of encoding reached) */
		if (contLen == 0) {
			value->correlatedNotificationsIsPresent = OM_FALSE;
		}
		else {

			if (result == OM_SUCCESS) {
				subContLen = contLen;
			}

			/* Extract tag [CTXT 2] */
			if (decodeNextTag) {
				if (result == OM_SUCCESS) {
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
					*decLen += tagLen;

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}
			}


			/* Check tag [CTXT 2] */
			if (result == OM_SUCCESS) {
				if (tagValue != 2
					|| tagClass != TAG_CTXT_CLASS)
				  	result = OM_TEMPORARY_ERROR;
			}

			if (result == OM_SUCCESS) {
				result = dec_Notification_ASN1Module_CorrelatedNotifications_content(contBuffer,
								subContLen,
								0 /* implicit form */,
								tagValue,
								tagClass,
								tagForm,
								&(value->correlatedNotifications),
								&subDecLen);
				*decLen += subDecLen;

				if (result == OM_SUCCESS) {
					contLen -= subDecLen;
				}

				if (result == OM_TEMPORARY_ERROR) {
					result = OM_ENCODING_INVALID;
				}
			}

			/* Test if optional attribute correlatedNotifications is present (from tag presence) */
			if (result == OM_TEMPORARY_ERROR) {
				decodeNextTag = OM_FALSE;
				value->correlatedNotificationsIsPresent = OM_FALSE;
				result = OM_SUCCESS;
			}
			else {
				decodeNextTag = OM_TRUE;
				value->correlatedNotificationsIsPresent = OM_TRUE;
			}

		}
	}

/*
** Member additionalText
*/


	if (result == OM_SUCCESS) {

		/* Test if optional attribute additionalText is present (end of encoding reached) */
		if (contLen == 0) {
			value->additionalTextIsPresent = OM_FALSE;
		}
		else {

			if (result == OM_SUCCESS) {
				subContLen = contLen;
			}

			/* Decode the leading tag of the Notification_ASN1Module_AdditionalText subtype */
			if (decodeNextTag) {
				if (result == OM_SUCCESS) {
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
					*decLen += tagLen;

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}
			}


			if (result == OM_SUCCESS) {
				result = dec_Notification_ASN1Module_AdditionalText_content(contBuffer,
								subContLen,
								1 /* explicit form */,
								tagValue,
								tagClass,
								tagForm,
								&(value->additionalText),
								&subDecLen);
				*decLen += subDecLen;

				if (result == OM_SUCCESS) {
					contLen -= subDecLen;
				}
			}

			/* Test if optional attribute additionalText is present (from tag presence) */
			if (result == OM_TEMPORARY_ERROR) {
				decodeNextTag = OM_FALSE;
				value->additionalTextIsPresent = OM_FALSE;
				result = OM_SUCCESS;
			}
			else {
				decodeNextTag = OM_TRUE;
				value->additionalTextIsPresent = OM_TRUE;
			}

		}
	}

/*
** Member additionalInformation
*/


	if (result == OM_SUCCESS) {

		/* Test if optional attribute additionalInformation is present (end of encoding reached) */
		if (contLen == 0) {
			value->additionalInformationIsPresent = OM_FALSE;
		}
		else {

			if (result == OM_SUCCESS) {
				subContLen = contLen;
			}

			/* Extract tag [CTXT 3] */
			if (decodeNextTag) {
				if (result == OM_SUCCESS) {
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
					*decLen += tagLen;

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}
			}


			/* Check tag [CTXT 3] */
			if (result == OM_SUCCESS) {
				if (tagValue != 3
					|| tagClass != TAG_CTXT_CLASS)
				  	result = OM_TEMPORARY_ERROR;
			}

			if (result == OM_SUCCESS) {
				result = dec_Notification_ASN1Module_AdditionalInformation_content(contBuffer,
								subContLen,
								0 /* implicit form */,
								tagValue,
								tagClass,
								tagForm,
								&(value->additionalInformation),
								&subDecLen);
				*decLen += subDecLen;

				if (result == OM_SUCCESS) {
					contLen -= subDecLen;
				}

				if (result == OM_TEMPORARY_ERROR) {
					result = OM_ENCODING_INVALID;
				}
			}

			/* Test if optional attribute additionalInformation is present (from tag presence) */
			if (result == OM_TEMPORARY_ERROR) {
				decodeNextTag = OM_FALSE;
				value->additionalInformationIsPresent = OM_FALSE;
				result = OM_SUCCESS;
			}
			else {
				decodeNextTag = OM_TRUE;
				value->additionalInformationIsPresent = OM_TRUE;
			}

		}
	}

	/* An identifier that no member has taken */
	if (result == OM_SUCCESS && !decodeNextTag)
		result = OM_ENCODING_INVALID;

	if (result == OM_SUCCESS) {
		if (contLen != 0)
			result = OM_ENCODING_INVALID;
	}

	return result;
}




/* =============== Type Attribute_ASN1Module_SystemId =============== */

OM_return_code dec_Attribute_ASN1Module_SystemId_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_SystemId *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int subDecLen = 0;
	(void) tagIsExplicit;

	*decLen = 0;

	if (result == OM_SUCCESS) {
		subContLen = contLen;
	}

	/* Try to detect presence of attribute name in Attribute_ASN1Module_SystemId */

	if (result == OM_SUCCESS) {
		result = dec_GraphicString_content(contBuffer,
						subContLen,
						1 /* explicit form */,
						tagValue,
						tagClass,
						tagForm,
						&(value->value.name),
						&subDecLen);
		*decLen += subDecLen;

		if (result == OM_SUCCESS) {
			contLen -= subDecLen;
		}

		if (result != OM_TEMPORARY_ERROR)
			value->choice = Attribute_ASN1Module_SystemId_name;
	}

	/* Try to detect presence of attribute number in Attribute_ASN1Module_SystemId */

	if (result == OM_TEMPORARY_ERROR) {
		result = ca_ber_dec_Integer_content(contBuffer,
						subContLen,
						1 /* explicit form */,
						tagValue,
						tagClass,
						tagForm,
						&(value->value.number),
						&subDecLen);
		*decLen += subDecLen;

		if (result == OM_SUCCESS) {
			contLen -= subDecLen;
		}

		if (result != OM_TEMPORARY_ERROR)
			value->choice = Attribute_ASN1Module_SystemId_number;
	}

	/* Try to detect presence of attribute nothing in Attribute_ASN1Module_SystemId */

	if (result == OM_TEMPORARY_ERROR) {
		result = ca_ber_dec_Null_content(contBuffer,
						subContLen,
						1 /* explicit form */,
						tagValue,
						tagClass,
						tagForm,
						&subDecLen);
		*decLen += subDecLen;

		if (result == OM_SUCCESS) {
			contLen -= subDecLen;
		}

		if (result != OM_TEMPORARY_ERROR)
			value->choice = Attribute_ASN1Module_SystemId_nothing;
	}
	return result;
}




/* =============== Type Attribute_ASN1Module_SystemTitle =============== */

OM_return_code dec_Attribute_ASN1Module_SystemTitle_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_SystemTitle *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int subDecLen = 0;
	(void) tagIsExplicit;

	*decLen = 0;

	if (result == OM_SUCCESS) {
		subContLen = contLen;
	}

	/* Try to detect presence of attribute distinguishedName in Attribute_ASN1Module_SystemTitle */

	if (result == OM_SUCCESS) {
		result = dec_Attribute_ASN1Module_DistinguishedName_content(contBuffer,
						subContLen,
						1 /* explicit form */,
						tagValue,
						tagClass,
						tagForm,
						&(value->value.distinguishedName),
						&subDecLen);
		*decLen += subDecLen;

		if (result == OM_SUCCESS) {
			contLen -= subDecLen;
		}

		if (result != OM_TEMPORARY_ERROR)
			value->choice = Attribute_ASN1Module_SystemTitle_distinguishedName;
	}

	/* Try to detect presence of attribute oid in Attribute_ASN1Module_SystemTitle */

	if (result == OM_TEMPORARY_ERROR) {
		result = ca_ber_dec_ObjectId_content(contBuffer,
						subContLen,
						1 /* explicit form */,
						tagValue,
						tagClass,
						tagForm,
						&(value->value.oid),
						&subDecLen);
		*decLen += subDecLen;

		if (result == OM_SUCCESS) {
			contLen -= subDecLen;
		}

		if (result != OM_TEMPORARY_ERROR)
			value->choice = Attribute_ASN1Module_SystemTitle_oid;
	}

	/* Try to detect presence of attribute nothing in Attribute_ASN1Module_SystemTitle */

	if (result == OM_TEMPORARY_ERROR) {
		result = ca_ber_dec_Null_content(contBuffer,
						subContLen,
						1 /* explicit form */,
						tagValue,
						tagClass,
						tagForm,
						&subDecLen);
		*decLen += subDecLen;

		if (result == OM_SUCCESS) {
			contLen -= subDecLen;
		}

		if (result != OM_TEMPORARY_ERROR)
			value->choice = Attribute_ASN1Module_SystemTitle_nothing;
	}
	return result;
}




/* =============== Type Attribute_ASN1Module_OperationalState =============== */

OM_return_code dec_Attribute_ASN1Module_OperationalState_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_OperationalState *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;

	result = ca_ber_dec_Enum_content(contBuffer, contLen, tagIsExplicit,
			tagValue, tagClass, tagForm, value, decLen);
	if ((result == OM_SUCCESS) && !known_Attribute_ASN1Module_OperationalState(*value))
		result = OM_ENCODING_INVALID;
	return result;
}




/* =============== Type Attribute_ASN1Module_UsageState =============== */

OM_return_code dec_Attribute_ASN1Module_UsageState_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_UsageState *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;

	result = ca_ber_dec_Enum_content(contBuffer, contLen, tagIsExplicit,
			tagValue, tagClass, tagForm, value, decLen);
	if ((result == OM_SUCCESS) && !known_Attribute_ASN1Module_UsageState(*value))
		result = OM_ENCODING_INVALID;
	return result;
}




/* =============== Type Attribute_ASN1Module_SupportedFeatures_SeqT =============== */

OM_return_code dec_Attribute_ASN1Module_SupportedFeatures_SeqT_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_SupportedFeatures_SeqT *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;

	*decLen = 0;

	/* Check leading tag for SEQUENCE */
	if (tagIsExplicit) {
		if (tagValue >= CA_BER_LONG_TAG || (tagValue | tagClass | tagForm) != TAG_SEQUENCE)
		    result = OM_TEMPORARY_ERROR;
	}
	else if (tagForm != TAG_CONS_FORM)
		  result = OM_ENCODING_INVALID;


	/* Decode the length of the SEQUENCE contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
		*decLen += lenLen;
	}

	if (result == OM_SUCCESS) {
		contLen -= lenLen;
		if (contLen < 0)
			result = OM_ENCODING_INVALID;
	}

	if (result == OM_SUCCESS) {
		if (subContLen > contLen)
			result = OM_ENCODING_INVALID;
	}


	if (result == OM_SUCCESS) {
		contLen = subContLen;

	}

/*
** Member featureIdentifier
*/


	if (result == OM_SUCCESS) {

		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the OBJECT_IDENTIFIER subtype */
		if (result == OM_SUCCESS) {
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}


		if (result == OM_SUCCESS) {
			result = ca_ber_dec_ObjectId_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->featureIdentifier),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}
		}

		if (result == OM_TEMPORARY_ERROR) {
			result = OM_ENCODING_INVALID;
		}
	}

/*
** Member featureInfo
*/


	if (result == OM_SUCCESS) {

		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the  subtype */
		if (result == OM_SUCCESS) {
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}


		if (result == OM_SUCCESS) {
			result = ca_ber_dec_Any_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->featureInfo),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}
		}

		if (result == OM_TEMPORARY_ERROR) {
			result = OM_ENCODING_INVALID;
		}
	}

	if (result == OM_SUCCESS) {
		if (contLen != 0)
			result = OM_ENCODING_INVALID;
	}

	return result;
}




/* =============== Type Attribute_ASN1Module_SupportedFeatures =============== */

OM_return_code dec_Attribute_ASN1Module_SupportedFeatures_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_SupportedFeatures *value, int *decLen)
{
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;
	Attribute_ASN1Module_SupportedFeaturesNode *item = NULL;


	*decLen = 0;

	/* Check leading tag for SET_OF */
	if (tagIsExplicit) {
		if (tagValue >= CA_BER_LONG_TAG || (tagValue | tagClass | tagForm) != TAG_SET_OF)
		    result = OM_TEMPORARY_ERROR;
	}
	else if (tagForm != TAG_CONS_FORM)
		  result = OM_ENCODING_INVALID;


	/* Decode the length of the SET_OF contents */
	if (result == OM_SUCCESS) {
		result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
		*decLen += lenLen;
	}

	if (result == OM_SUCCESS) {
		contLen -= lenLen;
		if (contLen < 0)
			result = OM_ENCODING_INVALID;
	}

	if (result == OM_SUCCESS) {
		if (subContLen > contLen)
			result = OM_ENCODING_INVALID;
	}


	if (result == OM_SUCCESS) {
		contLen = subContLen;

	}

	value->head = value->tail = NULL;
	while (result == OM_SUCCESS) {

		if (contLen == 0)
			break;


		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the SEQUENCE subtype */
		if (result == OM_SUCCESS) {
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}

		if (result == OM_SUCCESS) {
			if ((item = ca_ber_newItem(Attribute_ASN1Module_SupportedFeaturesNode)) == NULL)
				result = OM_MEMORY_INSUFFICIENT;
			else {
				item->prev = value->tail;
				item->next = NULL;
				if (value->head == NULL)
					value->head = item;
				else
					value->tail->next = item;
				value->tail = item;
			}
		}

		if (result == OM_SUCCESS) {
			result = dec_Attribute_ASN1Module_SupportedFeatures_SeqT_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(item->elt),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}

			if (result == OM_TEMPORARY_ERROR) {
				result = OM_ENCODING_INVALID;
			}
		}
	}

	if (result == OM_SUCCESS) {
		if (contLen != 0)
			result = OM_ENCODING_INVALID;
	}

	return result;
}




/* =============== Type Station_Number =============== */

OM_return_code dec_Station_Number(OM_descriptor *encoding,
			Station_Number *value)
{
	OM_return_code result = OM_SUCCESS;

	memset(value, 0, sizeof(*value));

	switch(encoding->syntax & OM_S_SYNTAX) {

		case OM_S_INTEGER : {
			*value = encoding->value.integer;
			break;
		}

		case OM_S_ENCODING_STRING : {
			ca_buff_t cb, *contBuffer = &cb;
			int subDecLen = 0;
			int contLen = 0;
			int subContLen = -1;
			int tagValue = 0, tagForm = 0, tagClass = 0, tagLen = 0;


			/* Initialize content buffer */
			contLen = ca_buff_fom(contBuffer, encoding);

			if (result == OM_SUCCESS) {

				/* Decode the leading tag of the Station_Number subtype */
				if (result == OM_SUCCESS) {
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}


				if (result == OM_SUCCESS) {
					subContLen = contLen;
				}

				if (result == OM_SUCCESS) {
					result = dec_Station_Number_content(contBuffer,
									subContLen,
									1 /* explicit form */,
									tagValue,
									tagClass,
									tagForm,
									value,
									&subDecLen);

					if (result == OM_SUCCESS) {
						contLen -= subDecLen;
					}
				}
			}

			/* Release buffers */
			ca_buff_release(contBuffer);

			if (contLen != 0 || result == OM_TEMPORARY_ERROR)
				result = OM_ENCODING_INVALID;
			break;
		}

		default : {
			result = OM_ENCODING_INVALID;
		}
	}

	if (result != OM_SUCCESS) {
		free_Station_Number(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Station_Labels =============== */

OM_return_code dec_Station_Labels(OM_descriptor *encoding,
			Station_Labels *value)
{
	OM_return_code result = OM_SUCCESS;

	memset(value, 0, sizeof(*value));

	switch(encoding->syntax & OM_S_SYNTAX) {

		case OM_S_ENCODING_STRING : {
			ca_buff_t cb, *contBuffer = &cb;
			int subDecLen = 0;
			int contLen = 0;
			int subContLen = -1;
			int tagValue = 0, tagForm = 0, tagClass = 0, tagLen = 0;


			/* Initialize content buffer */
			contLen = ca_buff_fom(contBuffer, encoding);

			if (result == OM_SUCCESS) {

				/* Decode the leading tag of the Station_Labels subtype */
				if (result == OM_SUCCESS) {
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}


				if (result == OM_SUCCESS) {
					subContLen = contLen;
				}

				if (result == OM_SUCCESS) {
					result = dec_Station_Labels_content(contBuffer,
									subContLen,
									1 /* explicit form */,
									tagValue,
									tagClass,
									tagForm,
									value,
									&subDecLen);

					if (result == OM_SUCCESS) {
						contLen -= subDecLen;
					}
				}
			}

			/* Release buffers */
			ca_buff_release(contBuffer);

			if (contLen != 0 || result == OM_TEMPORARY_ERROR)
				result = OM_ENCODING_INVALID;
			break;
		}

		default : {
			result = OM_ENCODING_INVALID;
		}
	}

	if (result != OM_SUCCESS) {
		free_Station_Labels(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type CMIP_1_ObjectClass =============== */

OM_return_code dec_CMIP_1_ObjectClass(OM_descriptor *encoding,
			CMIP_1_ObjectClass *value)
{
	OM_return_code result = OM_SUCCESS;

	memset(value, 0, sizeof(*value));

	switch(encoding->syntax & OM_S_SYNTAX) {

		case OM_S_ENCODING_STRING : {
			ca_buff_t cb, *contBuffer = &cb;
			int subDecLen = 0;
			int contLen = 0;
			int subContLen = -1;
			int tagValue = 0, tagForm = 0, tagClass = 0, tagLen = 0;


			/* Initialize content buffer */
			contLen = ca_buff_fom(contBuffer, encoding);

			if (result == OM_SUCCESS) {

				/* Decode the leading tag of the CMIP_1_ObjectClass subtype */
				if (result == OM_SUCCESS) {
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}


				if (result == OM_SUCCESS) {
					subContLen = contLen;
				}

				if (result == OM_SUCCESS) {
					result = dec_CMIP_1_ObjectClass_content(contBuffer,
									subContLen,
									1 /* explicit form */,
									tagValue,
									tagClass,
									tagForm,
									value,
									&subDecLen);

					if (result == OM_SUCCESS) {
						contLen -= subDecLen;
					}
				}
			}

			/* Release buffers */
			ca_buff_release(contBuffer);

			if (contLen != 0 || result == OM_TEMPORARY_ERROR)
				result = OM_ENCODING_INVALID;
			break;
		}

		default : {
			result = OM_ENCODING_INVALID;
		}
	}

	if (result != OM_SUCCESS) {
		free_CMIP_1_ObjectClass(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Attribute_ASN1Module_NameBinding =============== */

OM_return_code dec_Attribute_ASN1Module_NameBinding(OM_descriptor *encoding,
			Attribute_ASN1Module_NameBinding *value)
{
	OM_return_code result = OM_SUCCESS;

	memset(value, 0, sizeof(*value));

	switch(encoding->syntax & OM_S_SYNTAX) {

		case OM_S_OBJECT_IDENTIFIER_STRING : {
			result = ca_xom_strcpy(value, &(encoding->value.string));
			break;
		}

		case OM_S_ENCODING_STRING : {
			ca_buff_t cb, *contBuffer = &cb;
			int subDecLen = 0;
			int contLen = 0;
			int subContLen = -1;
			int tagValue = 0, tagForm = 0, tagClass = 0, tagLen = 0;


			/* Initialize content buffer */
			contLen = ca_buff_fom(contBuffer, encoding);

			if (result == OM_SUCCESS) {

				/* Decode the leading tag of the Attribute_ASN1Module_NameBinding subtype */
				if (result == OM_SUCCESS) {
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}


				if (result == OM_SUCCESS) {
					subContLen = contLen;
				}

				if (result == OM_SUCCESS) {
					result = dec_Attribute_ASN1Module_NameBinding_content(contBuffer,
									subContLen,
									1 /* explicit form */,
									tagValue,
									tagClass,
									tagForm,
									value,
									&subDecLen);

					if (result == OM_SUCCESS) {
						contLen -= subDecLen;
					}
				}
			}

			/* Release buffers */
			ca_buff_release(contBuffer);

			if (contLen != 0 || result == OM_TEMPORARY_ERROR)
				result = OM_ENCODING_INVALID;
			break;
		}

		default : {
			result = OM_ENCODING_INVALID;
		}
	}

	if (result != OM_SUCCESS) {
		free_Attribute_ASN1Module_NameBinding(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Station_Nothing =============== */

OM_return_code dec_Station_Nothing(OM_descriptor *encoding)
{
	OM_return_code result = OM_SUCCESS;

	switch(encoding->syntax & OM_S_SYNTAX) {

		case OM_S_NULL : {
			break;
		}

		case OM_S_ENCODING_STRING : {
			ca_buff_t cb, *contBuffer = &cb;
			int subDecLen = 0;
			int contLen = 0;
			int subContLen = -1;
			int tagValue = 0, tagForm = 0, tagClass = 0, tagLen = 0;


			/* Initialize content buffer */
			contLen = ca_buff_fom(contBuffer, encoding);

			if (result == OM_SUCCESS) {

				/* Decode the leading tag of the Station_Nothing subtype */
				if (result == OM_SUCCESS) {
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}


				if (result == OM_SUCCESS) {
					subContLen = contLen;
				}

				if (result == OM_SUCCESS) {
					result = dec_Station_Nothing_content(contBuffer,
									subContLen,
									1 /* explicit form */,
									tagValue,
									tagClass,
									tagForm,
									&subDecLen);

					if (result == OM_SUCCESS) {
						contLen -= subDecLen;
					}
				}
			}

			/* Release buffers */
			ca_buff_release(contBuffer);

			if (contLen != 0 || result == OM_TEMPORARY_ERROR)
				result = OM_ENCODING_INVALID;
			break;
		}

		default : {
			result = OM_ENCODING_INVALID;
		}
	}

	return result;
}



/* =============== Type Attribute_ASN1Module_Packages =============== */

OM_return_code dec_Attribute_ASN1Module_Packages(OM_descriptor *encoding,
			Attribute_ASN1Module_Packages *value)
{
	OM_return_code result = OM_SUCCESS;

	memset(value, 0, sizeof(*value));

	switch(encoding->syntax & OM_S_SYNTAX) {

		case OM_S_ENCODING_STRING : {
			ca_buff_t cb, *contBuffer = &cb;
			int subDecLen = 0;
			int contLen = 0;
			int subContLen = -1;
			int tagValue = 0, tagForm = 0, tagClass = 0, tagLen = 0;


			/* Initialize content buffer */
			contLen = ca_buff_fom(contBuffer, encoding);

			if (result == OM_SUCCESS) {

				/* Decode the leading tag of the Attribute_ASN1Module_Packages subtype */
				if (result == OM_SUCCESS) {
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}


				if (result == OM_SUCCESS) {
					subContLen = contLen;
				}

				if (result == OM_SUCCESS) {
					result = dec_Attribute_ASN1Module_Packages_content(contBuffer,
									subContLen,
									1 /* explicit form */,
									tagValue,
									tagClass,
									tagForm,
									value,
									&subDecLen);

					if (result == OM_SUCCESS) {
						contLen -= subDecLen;
					}
				}
			}

			/* Release buffers */
			ca_buff_release(contBuffer);

			if (contLen != 0 || result == OM_TEMPORARY_ERROR)
				result = OM_ENCODING_INVALID;
			break;
		}

		default : {
			result = OM_ENCODING_INVALID;
		}
	}

	if (result != OM_SUCCESS) {
		free_Attribute_ASN1Module_Packages(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Attribute_ASN1Module_Allomorphs =============== */

OM_return_code dec_Attribute_ASN1Module_Allomorphs(OM_descriptor *encoding,
			Attribute_ASN1Module_Allomorphs *value)
{
	OM_return_code result = OM_SUCCESS;

	memset(value, 0, sizeof(*value));

	switch(encoding->syntax & OM_S_SYNTAX) {

		case OM_S_ENCODING_STRING : {
			ca_buff_t cb, *contBuffer = &cb;
			int subDecLen = 0;
			int contLen = 0;
			int subContLen = -1;
			int tagValue = 0, tagForm = 0, tagClass = 0, tagLen = 0;


			/* Initialize content buffer */
			contLen = ca_buff_fom(contBuffer, encoding);

			if (result == OM_SUCCESS) {

				/* Decode the leading tag of the Attribute_ASN1Module_Allomorphs subtype */
				if (result == OM_SUCCESS) {
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}


				if (result == OM_SUCCESS) {
					subContLen = contLen;
				}

				if (result == OM_SUCCESS) {
					result = dec_Attribute_ASN1Module_Allomorphs_content(contBuffer,
									subContLen,
									1 /* explicit form */,
									tagValue,
									tagClass,
									tagForm,
									value,
									&subDecLen);

					if (result == OM_SUCCESS) {
						contLen -= subDecLen;
					}
				}
			}

			/* Release buffers */
			ca_buff_release(contBuffer);

			if (contLen != 0 || result == OM_TEMPORARY_ERROR)
				result = OM_ENCODING_INVALID;
			break;
		}

		default : {
			result = OM_ENCODING_INVALID;
		}
	}

	if (result != OM_SUCCESS) {
		free_Attribute_ASN1Module_Allomorphs(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Notification_ASN1Module_ObjectInfo =============== */

OM_return_code dec_Notification_ASN1Module_ObjectInfo(OM_descriptor *encoding,
			Notification_ASN1Module_ObjectInfo *value)
{
	OM_return_code result = OM_SUCCESS;

	memset(value, 0, sizeof(*value));

	switch(encoding->syntax & OM_S_SYNTAX) {

		case OM_S_ENCODING_STRING : {
			ca_buff_t cb, *contBuffer = &cb;
			int subDecLen = 0;
			int contLen = 0;
			int subContLen = -1;
			int tagValue = 0, tagForm = 0, tagClass = 0, tagLen = 0;


			/* Initialize content buffer */
			contLen = ca_buff_fom(contBuffer, encoding);

			if (result == OM_SUCCESS) {

				/* Decode the leading tag of the Notification_ASN1Module_ObjectInfo subtype */
				if (result == OM_SUCCESS) {
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}


				if (result == OM_SUCCESS) {
					subContLen = contLen;
				}

				if (result == OM_SUCCESS) {
					result = dec_Notification_ASN1Module_ObjectInfo_content(contBuffer,
									subContLen,
									1 /* explicit form */,
									tagValue,
									tagClass,
									tagForm,
									value,
									&subDecLen);

					if (result == OM_SUCCESS) {
						contLen -= subDecLen;
					}
				}
			}

			/* Release buffers */
			ca_buff_release(contBuffer);

			if (contLen != 0 || result == OM_TEMPORARY_ERROR)
				result = OM_ENCODING_INVALID;
			break;
		}

		default : {
			result = OM_ENCODING_INVALID;
		}
	}

	if (result != OM_SUCCESS) {
		free_Notification_ASN1Module_ObjectInfo(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Attribute_ASN1Module_SimpleNameType =============== */

OM_return_code dec_Attribute_ASN1Module_SimpleNameType(OM_descriptor *encoding,
			Attribute_ASN1Module_SimpleNameType *value)
{
	OM_return_code result = OM_SUCCESS;

	memset(value, 0, sizeof(*value));

	switch(encoding->syntax & OM_S_SYNTAX) {

		case OM_S_INTEGER : {
			value->choice = Attribute_ASN1Module_SimpleNameType_number;
			value->value.number = encoding->value.integer;
			break;
		}

		case OM_S_GRAPHIC_STRING : {
			value->choice = Attribute_ASN1Module_SimpleNameType_string;
			result = ca_xom_strcpy(&(value->value.string), &(encoding->value.string));
			break;
		}

		case OM_S_ENCODING_STRING : {
			ca_buff_t cb, *contBuffer = &cb;
			int subDecLen = 0;
			int contLen = 0;
			int subContLen = -1;
			int tagValue = 0, tagForm = 0, tagClass = 0, tagLen = 0;


			/* Initialize content buffer */
			contLen = ca_buff_fom(contBuffer, encoding);

			if (result == OM_SUCCESS) {

				/* Decode the leading tag of the Attribute_ASN1Module_SimpleNameType subtype */
				if (result == OM_SUCCESS) {
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}


				if (result == OM_SUCCESS) {
					subContLen = contLen;
				}

				if (result == OM_SUCCESS) {
					result = dec_Attribute_ASN1Module_SimpleNameType_content(contBuffer,
									subContLen,
									1 /* explicit form */,
									tagValue,
									tagClass,
									tagForm,
									value,
									&subDecLen);

					if (result == OM_SUCCESS) {
						contLen -= subDecLen;
					}
				}
			}

			/* Release buffers */
			ca_buff_release(contBuffer);

			if (contLen != 0 || result == OM_TEMPORARY_ERROR)
				result = OM_ENCODING_INVALID;
			break;
		}

		default : {
			result = OM_ENCODING_INVALID;
		}
	}

	if (result != OM_SUCCESS) {
		free_Attribute_ASN1Module_SimpleNameType(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Attribute_ASN1Module_AdministrativeState =============== */

OM_return_code dec_Attribute_ASN1Module_AdministrativeState(OM_descriptor *encoding,
			Attribute_ASN1Module_AdministrativeState *value)
{
	OM_return_code result = OM_SUCCESS;

	memset(value, 0, sizeof(*value));

	switch(encoding->syntax & OM_S_SYNTAX) {

		case OM_S_ENUMERATION : {
			*value = encoding->value.enumeration;
			if (!known_Attribute_ASN1Module_AdministrativeState(*value))
				result = OM_ENCODING_INVALID;
			break;
		}

		case OM_S_ENCODING_STRING : {
			ca_buff_t cb, *contBuffer = &cb;
			int subDecLen = 0;
			int contLen = 0;
			int subContLen = -1;
			int tagValue = 0, tagForm = 0, tagClass = 0, tagLen = 0;


			/* Initialize content buffer */
			contLen = ca_buff_fom(contBuffer, encoding);

			if (result == OM_SUCCESS) {

				/* Decode the leading tag of the Attribute_ASN1Module_AdministrativeState subtype */
				if (result == OM_SUCCESS) {
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}


				if (result == OM_SUCCESS) {
					subContLen = contLen;
				}

				if (result == OM_SUCCESS) {
					result = dec_Attribute_ASN1Module_AdministrativeState_content(contBuffer,
									subContLen,
									1 /* explicit form */,
									tagValue,
									tagClass,
									tagForm,
									value,
									&subDecLen);

					if (result == OM_SUCCESS) {
						contLen -= subDecLen;
					}
				}
			}

			/* Release buffers */
			ca_buff_release(contBuffer);

			if (contLen != 0 || result == OM_TEMPORARY_ERROR)
				result = OM_ENCODING_INVALID;
			break;
		}

		default : {
			result = OM_ENCODING_INVALID;
		}
	}

	if (result != OM_SUCCESS) {
		free_Attribute_ASN1Module_AdministrativeState(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Notification_ASN1Module_AttributeValueChangeInfo =============== */

OM_return_code dec_Notification_ASN1Module_AttributeValueChangeInfo(OM_descriptor *encoding,
			Notification_ASN1Module_AttributeValueChangeInfo *value)
{
	OM_return_code result = OM_SUCCESS;

	memset(value, 0, sizeof(*value));

	switch(encoding->syntax & OM_S_SYNTAX) {

		case OM_S_ENCODING_STRING : {
			ca_buff_t cb, *contBuffer = &cb;
			int subDecLen = 0;
			int contLen = 0;
			int subContLen = -1;
			int tagValue = 0, tagForm = 0, tagClass = 0, tagLen = 0;


			/* Initialize content buffer */
			contLen = ca_buff_fom(contBuffer, encoding);

			if (result == OM_SUCCESS) {

				/* Decode the leading tag of the Notification_ASN1Module_AttributeValueChangeInfo subtype */
				if (result == OM_SUCCESS) {
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}


				if (result == OM_SUCCESS) {
					subContLen = contLen;
				}

				if (result == OM_SUCCESS) {
					result = dec_Notification_ASN1Module_AttributeValueChangeInfo_content(contBuffer,
									subContLen,
									1 /* explicit form */,
									tagValue,
									tagClass,
									tagForm,
									value,
									&subDecLen);

					if (result == OM_SUCCESS) {
						contLen -= subDecLen;
					}
				}
			}

			/* Release buffers */
			ca_buff_release(contBuffer);

			if (contLen != 0 || result == OM_TEMPORARY_ERROR)
				result = OM_ENCODING_INVALID;
			break;
		}

		default : {
			result = OM_ENCODING_INVALID;
		}
	}

	if (result != OM_SUCCESS) {
		free_Notification_ASN1Module_AttributeValueChangeInfo(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Notification_ASN1Module_StateChangeInfo =============== */

OM_return_code dec_Notification_ASN1Module_StateChangeInfo(OM_descriptor *encoding,
			Notification_ASN1Module_StateChangeInfo *value)
{
	OM_return_code result = OM_SUCCESS;

	memset(value, 0, sizeof(*value));

	switch(encoding->syntax & OM_S_SYNTAX) {

		case OM_S_ENCODING_STRING : {
			ca_buff_t cb, *contBuffer = &cb;
			int subDecLen = 0;
			int contLen = 0;
			int subContLen = -1;
			int tagValue = 0, tagForm = 0, tagClass = 0, tagLen = 0;


			/* Initialize content buffer */
			contLen = ca_buff_fom(contBuffer, encoding);

			if (result == OM_SUCCESS) {

				/* Decode the leading tag of the Notification_ASN1Module_StateChangeInfo subtype */
				if (result == OM_SUCCESS) {
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}


				if (result == OM_SUCCESS) {
					subContLen = contLen;
				}

				if (result == OM_SUCCESS) {
					result = dec_Notification_ASN1Module_StateChangeInfo_content(contBuffer,
									subContLen,
									1 /* explicit form */,
									tagValue,
									tagClass,
									tagForm,
									value,
									&subDecLen);

					if (result == OM_SUCCESS) {
						contLen -= subDecLen;
					}
				}
			}

			/* Release buffers */
			ca_buff_release(contBuffer);

			if (contLen != 0 || result == OM_TEMPORARY_ERROR)
				result = OM_ENCODING_INVALID;
			break;
		}

		default : {
			result = OM_ENCODING_INVALID;
		}
	}

	if (result != OM_SUCCESS) {
		free_Notification_ASN1Module_StateChangeInfo(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Attribute_ASN1Module_SystemId =============== */

OM_return_code dec_Attribute_ASN1Module_SystemId(OM_descriptor *encoding,
			Attribute_ASN1Module_SystemId *value)
{
	OM_return_code result = OM_SUCCESS;

	memset(value, 0, sizeof(*value));

	switch(encoding->syntax & OM_S_SYNTAX) {

		case OM_S_GRAPHIC_STRING : {
			value->choice = Attribute_ASN1Module_SystemId_name;
			result = ca_xom_strcpy(&(value->value.name), &(encoding->value.string));
			break;
		}

		case OM_S_INTEGER : {
			value->choice = Attribute_ASN1Module_SystemId_number;
			value->value.number = encoding->value.integer;
			break;
		}

		case OM_S_NULL : {
			value->choice = Attribute_ASN1Module_SystemId_nothing;
			break;
		}

		case OM_S_ENCODING_STRING : {
			ca_buff_t cb, *contBuffer = &cb;
			int subDecLen = 0;
			int contLen = 0;
			int subContLen = -1;
			int tagValue = 0, tagForm = 0, tagClass = 0, tagLen = 0;


			/* Initialize content buffer */
			contLen = ca_buff_fom(contBuffer, encoding);

			if (result == OM_SUCCESS) {

				/* Decode the leading tag of the Attribute_ASN1Module_SystemId subtype */
				if (result == OM_SUCCESS) {
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}


				if (result == OM_SUCCESS) {
					subContLen = contLen;
				}

				if (result == OM_SUCCESS) {
					result = dec_Attribute_ASN1Module_SystemId_content(contBuffer,
									subContLen,
									1 /* explicit form */,
									tagValue,
									tagClass,
									tagForm,
									value,
									&subDecLen);

					if (result == OM_SUCCESS) {
						contLen -= subDecLen;
					}
				}
			}

			/* Release buffers */
			ca_buff_release(contBuffer);

			if (contLen != 0 || result == OM_TEMPORARY_ERROR)
				result = OM_ENCODING_INVALID;
			break;
		}

		default : {
			result = OM_ENCODING_INVALID;
		}
	}

	if (result != OM_SUCCESS) {
		free_Attribute_ASN1Module_SystemId(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Attribute_ASN1Module_SystemTitle =============== */

OM_return_code dec_Attribute_ASN1Module_SystemTitle(OM_descriptor *encoding,
			Attribute_ASN1Module_SystemTitle *value)
{
	OM_return_code result = OM_SUCCESS;

	memset(value, 0, sizeof(*value));

	switch(encoding->syntax & OM_S_SYNTAX) {

		case OM_S_OBJECT_IDENTIFIER_STRING : {
			value->choice = Attribute_ASN1Module_SystemTitle_oid;
			result = ca_xom_strcpy(&(value->value.oid), &(encoding->value.string));
			break;
		}

		case OM_S_NULL : {
			value->choice = Attribute_ASN1Module_SystemTitle_nothing;
			break;
		}

		case OM_S_ENCODING_STRING : {
			ca_buff_t cb, *contBuffer = &cb;
			int subDecLen = 0;
			int contLen = 0;
			int subContLen = -1;
			int tagValue = 0, tagForm = 0, tagClass = 0, tagLen = 0;


			/* Initialize content buffer */
			contLen = ca_buff_fom(contBuffer, encoding);

			if (result == OM_SUCCESS) {

				/* Decode the leading tag of the Attribute_ASN1Module_SystemTitle subtype */
				if (result == OM_SUCCESS) {
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}


				if (result == OM_SUCCESS) {
					subContLen = contLen;
				}

				if (result == OM_SUCCESS) {
					result = dec_Attribute_ASN1Module_SystemTitle_content(contBuffer,
									subContLen,
									1 /* explicit form */,
									tagValue,
									tagClass,
									tagForm,
									value,
									&subDecLen);

					if (result == OM_SUCCESS) {
						contLen -= subDecLen;
					}
				}
			}

			/* Release buffers */
			ca_buff_release(contBuffer);

			if (contLen != 0 || result == OM_TEMPORARY_ERROR)
				result = OM_ENCODING_INVALID;
			break;
		}

		default : {
			result = OM_ENCODING_INVALID;
		}
	}

	if (result != OM_SUCCESS) {
		free_Attribute_ASN1Module_SystemTitle(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Attribute_ASN1Module_OperationalState =============== */

OM_return_code dec_Attribute_ASN1Module_OperationalState(OM_descriptor *encoding,
			Attribute_ASN1Module_OperationalState *value)
{
	OM_return_code result = OM_SUCCESS;

	memset(value, 0, sizeof(*value));

	switch(encoding->syntax & OM_S_SYNTAX) {

		case OM_S_ENUMERATION : {
			*value = encoding->value.enumeration;
			if (!known_Attribute_ASN1Module_OperationalState(*value))
				result = OM_ENCODING_INVALID;
			break;
		}

		case OM_S_ENCODING_STRING : {
			ca_buff_t cb, *contBuffer = &cb;
			int subDecLen = 0;
			int contLen = 0;
			int subContLen = -1;
			int tagValue = 0, tagForm = 0, tagClass = 0, tagLen = 0;


			/* Initialize content buffer */
			contLen = ca_buff_fom(contBuffer, encoding);

			if (result == OM_SUCCESS) {

				/* Decode the leading tag of the Attribute_ASN1Module_OperationalState subtype */
				if (result == OM_SUCCESS) {
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}


				if (result == OM_SUCCESS) {
					subContLen = contLen;
				}

				if (result == OM_SUCCESS) {
					result = dec_Attribute_ASN1Module_OperationalState_content(contBuffer,
									subContLen,
									1 /* explicit form */,
									tagValue,
									tagClass,
									tagForm,
									value,
									&subDecLen);

					if (result == OM_SUCCESS) {
						contLen -= subDecLen;
					}
				}
			}

			/* Release buffers */
			ca_buff_release(contBuffer);

			if (contLen != 0 || result == OM_TEMPORARY_ERROR)
				result = OM_ENCODING_INVALID;
			break;
		}

		default : {
			result = OM_ENCODING_INVALID;
		}
	}

	if (result != OM_SUCCESS) {
		free_Attribute_ASN1Module_OperationalState(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Attribute_ASN1Module_UsageState =============== */

OM_return_code dec_Attribute_ASN1Module_UsageState(OM_descriptor *encoding,
			Attribute_ASN1Module_UsageState *value)
{
	OM_return_code result = OM_SUCCESS;

	memset(value, 0, sizeof(*value));

	switch(encoding->syntax & OM_S_SYNTAX) {

		case OM_S_ENUMERATION : {
			*value = encoding->value.enumeration;
			if (!known_Attribute_ASN1Module_UsageState(*value))
				result = OM_ENCODING_INVALID;
			break;
		}

		case OM_S_ENCODING_STRING : {
			ca_buff_t cb, *contBuffer = &cb;
			int subDecLen = 0;
			int contLen = 0;
			int subContLen = -1;
			int tagValue = 0, tagForm = 0, tagClass = 0, tagLen = 0;


			/* Initialize content buffer */
			contLen = ca_buff_fom(contBuffer, encoding);

			if (result == OM_SUCCESS) {

				/* Decode the leading tag of the Attribute_ASN1Module_UsageState subtype */
				if (result == OM_SUCCESS) {
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}


				if (result == OM_SUCCESS) {
					subContLen = contLen;
				}

				if (result == OM_SUCCESS) {
					result = dec_Attribute_ASN1Module_UsageState_content(contBuffer,
									subContLen,
									1 /* explicit form */,
									tagValue,
									tagClass,
									tagForm,
									value,
									&subDecLen);

					if (result == OM_SUCCESS) {
						contLen -= subDecLen;
					}
				}
			}

			/* Release buffers */
			ca_buff_release(contBuffer);

			if (contLen != 0 || result == OM_TEMPORARY_ERROR)
				result = OM_ENCODING_INVALID;
			break;
		}

		default : {
			result = OM_ENCODING_INVALID;
		}
	}

	if (result != OM_SUCCESS) {
		free_Attribute_ASN1Module_UsageState(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Attribute_ASN1Module_SupportedFeatures =============== */

OM_return_code dec_Attribute_ASN1Module_SupportedFeatures(OM_descriptor *encoding,
			Attribute_ASN1Module_SupportedFeatures *value)
{
	OM_return_code result = OM_SUCCESS;

	memset(value, 0, sizeof(*value));

	switch(encoding->syntax & OM_S_SYNTAX) {

		case OM_S_ENCODING_STRING : {
			ca_buff_t cb, *contBuffer = &cb;
			int subDecLen = 0;
			int contLen = 0;
			int subContLen = -1;
			int tagValue = 0, tagForm = 0, tagClass = 0, tagLen = 0;


			/* Initialize content buffer */
			contLen = ca_buff_fom(contBuffer, encoding);

			if (result == OM_SUCCESS) {

				/* Decode the leading tag of the Attribute_ASN1Module_SupportedFeatures subtype */
				if (result == OM_SUCCESS) {
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}


				if (result == OM_SUCCESS) {
					subContLen = contLen;
				}

				if (result == OM_SUCCESS) {
					result = dec_Attribute_ASN1Module_SupportedFeatures_content(contBuffer,
									subContLen,
									1 /* explicit form */,
									tagValue,
									tagClass,
									tagForm,
									value,
									&subDecLen);

					if (result == OM_SUCCESS) {
						contLen -= subDecLen;
					}
				}
			}

			/* Release buffers */
			ca_buff_release(contBuffer);

			if (contLen != 0 || result == OM_TEMPORARY_ERROR)
				result = OM_ENCODING_INVALID;
			break;
		}

		default : {
			result = OM_ENCODING_INVALID;
		}
	}

	if (result != OM_SUCCESS) {
		free_Attribute_ASN1Module_SupportedFeatures(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Station_Labels =============== */

void print_Station_Labels(FILE *f, Station_Labels *value, unsigned short indent)
{
	Station_LabelsNode *item = NULL;

	fprintf(f, "{\n");
	indent++;
	indent++;
	for (item = value->head; item != NULL; item = item->next) {
		ca_ber_Indent(f, indent);
		print_Station_Label(f, &(item->elt), indent);
		if (item->next != NULL)
			fprintf(f, ",");
		fprintf(f, "\n");
	}
	indent--;
	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}




/* =============== Type CMIP_1_ObjectClass =============== */

void print_CMIP_1_ObjectClass(FILE *f, CMIP_1_ObjectClass *value, unsigned short indent)
{
	(void) indent;
	switch(value->choice) {

		case CMIP_1_ObjectClass_globalForm : {
			fprintf(f, "globalForm	");
			ca_ber_print_ObjectId(f, &(value->value.globalForm));
			break;
		}

		case CMIP_1_ObjectClass_localForm : {
			fprintf(f, "localForm	");
			ca_ber_print_Integer(f, &(value->value.localForm));
			break;
		}

	}
}




/* =============== Type Attribute_ASN1Module_Packages =============== */

void print_Attribute_ASN1Module_Packages(FILE *f, Attribute_ASN1Module_Packages *value, unsigned short indent)
{
	Attribute_ASN1Module_PackagesNode *item = NULL;

	fprintf(f, "{\n");
	indent++;
	indent++;
	for (item = value->head; item != NULL; item = item->next) {
		ca_ber_Indent(f, indent);
		ca_ber_print_ObjectId(f, &(item->elt));
		if (item->next != NULL)
			fprintf(f, ",");
		fprintf(f, "\n");
	}
	indent--;
	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}




/* =============== Type Attribute_ASN1Module_Allomorphs =============== */

void print_Attribute_ASN1Module_Allomorphs(FILE *f, Attribute_ASN1Module_Allomorphs *value, unsigned short indent)
{
	Attribute_ASN1Module_AllomorphsNode *item = NULL;

	fprintf(f, "{\n");
	indent++;
	indent++;
	for (item = value->head; item != NULL; item = item->next) {
		ca_ber_Indent(f, indent);
		print_Attribute_ASN1Module_ObjectClass(f, &(item->elt), indent);
		if (item->next != NULL)
			fprintf(f, ",");
		fprintf(f, "\n");
	}
	indent--;
	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}




/* =============== Type Attribute_ASN1Module_SimpleNameType =============== */

void print_Attribute_ASN1Module_SimpleNameType(FILE *f, Attribute_ASN1Module_SimpleNameType *value, unsigned short indent)
{
	switch(value->choice) {

		case Attribute_ASN1Module_SimpleNameType_number : {
			fprintf(f, "number	");
			ca_ber_print_Integer(f, &(value->value.number));
			break;
		}

		case Attribute_ASN1Module_SimpleNameType_string : {
			fprintf(f, "string	");
			print_GraphicString(f, &(value->value.string), indent);
			break;
		}

	}
}




/* =============== Type Attribute_ASN1Module_SystemId =============== */

void print_Attribute_ASN1Module_SystemId(FILE *f, Attribute_ASN1Module_SystemId *value, unsigned short indent)
{
	switch(value->choice) {

		case Attribute_ASN1Module_SystemId_name : {
			fprintf(f, "name	");
			print_GraphicString(f, &(value->value.name), indent);
			break;
		}

		case Attribute_ASN1Module_SystemId_number : {
			fprintf(f, "number	");
			ca_ber_print_Integer(f, &(value->value.number));
			break;
		}

		case Attribute_ASN1Module_SystemId_nothing : {
			fprintf(f, "nothing	");
			ca_ber_print_Null(f);
			break;
		}

	}
}




/* =============== Type CMIP_1_AttributeValueAssertion =============== */

void print_CMIP_1_AttributeValueAssertion(FILE *f, CMIP_1_AttributeValueAssertion *value, unsigned short indent)
{
	fprintf(f, "{\n");
	indent++;
/*
** Member id
*/

	ca_ber_Indent(f, indent);
	fprintf(f, "id	");
	ca_ber_print_ObjectId(f, &(value->id));
	fprintf(f, ",");
	fprintf(f, "\n");
/*
** Member value
*/

	ca_ber_Indent(f, indent);
	fprintf(f, "value	");
	ca_ber_print_Any(f, &(value->value));
	fprintf(f, "\n");

	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}




/* =============== Type CMIP_1_RelativeDistinguishedName =============== */

void print_CMIP_1_RelativeDistinguishedName(FILE *f, CMIP_1_RelativeDistinguishedName *value, unsigned short indent)
{
	CMIP_1_RelativeDistinguishedNameNode *item = NULL;

	fprintf(f, "{\n");
	indent++;
	indent++;
	for (item = value->head; item != NULL; item = item->next) {
		ca_ber_Indent(f, indent);
		print_CMIP_1_AttributeValueAssertion(f, &(item->elt), indent);
		if (item->next != NULL)
			fprintf(f, ",");
		fprintf(f, "\n");
	}
	indent--;
	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}




/* =============== Type CMIP_1_RDNSequence =============== */

void print_CMIP_1_RDNSequence(FILE *f, CMIP_1_RDNSequence *value, unsigned short indent)
{
	CMIP_1_RDNSequenceNode *item = NULL;

	fprintf(f, "{\n");
	indent++;
	indent++;
	for (item = value->head; item != NULL; item = item->next) {
		ca_ber_Indent(f, indent);
		print_CMIP_1_RelativeDistinguishedName(f, &(item->elt), indent);
		if (item->next != NULL)
			fprintf(f, ",");
		fprintf(f, "\n");
	}
	indent--;
	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}




/* =============== Type Attribute_ASN1Module_SystemTitle =============== */

void print_Attribute_ASN1Module_SystemTitle(FILE *f, Attribute_ASN1Module_SystemTitle *value, unsigned short indent)
{
	switch(value->choice) {

		case Attribute_ASN1Module_SystemTitle_distinguishedName : {
			fprintf(f, "distinguishedName	");
			print_Attribute_ASN1Module_DistinguishedName(f, &(value->value.distinguishedName), indent);
			break;
		}

		case Attribute_ASN1Module_SystemTitle_oid : {
			fprintf(f, "oid	");
			ca_ber_print_ObjectId(f, &(value->value.oid));
			break;
		}

		case Attribute_ASN1Module_SystemTitle_nothing : {
			fprintf(f, "nothing	");
			ca_ber_print_Null(f);
			break;
		}

	}
}




/* =============== Type Attribute_ASN1Module_SupportedFeatures_SeqT =============== */

void print_Attribute_ASN1Module_SupportedFeatures_SeqT(FILE *f, Attribute_ASN1Module_SupportedFeatures_SeqT *value, unsigned short indent)
{
	fprintf(f, "{\n");
	indent++;
/*
** Member featureIdentifier
*/

	ca_ber_Indent(f, indent);
	fprintf(f, "featureIdentifier	");
	ca_ber_print_ObjectId(f, &(value->featureIdentifier));
	fprintf(f, ",");
	fprintf(f, "\n");
/*
** Member featureInfo
*/

	ca_ber_Indent(f, indent);
	fprintf(f, "featureInfo	");
	ca_ber_print_Any(f, &(value->featureInfo));
	fprintf(f, "\n");

	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}




/* =============== Type Attribute_ASN1Module_SupportedFeatures =============== */

void print_Attribute_ASN1Module_SupportedFeatures(FILE *f, Attribute_ASN1Module_SupportedFeatures *value, unsigned short indent)
{
	Attribute_ASN1Module_SupportedFeaturesNode *item = NULL;

	fprintf(f, "{\n");
	indent++;
	indent++;
	for (item = value->head; item != NULL; item = item->next) {
		ca_ber_Indent(f, indent);
		print_Attribute_ASN1Module_SupportedFeatures_SeqT(f, &(item->elt), indent);
		if (item->next != NULL)
			fprintf(f, ",");
		fprintf(f, "\n");
	}
	indent--;
	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}




/* =============== Type CMIP_1_AttributeId =============== */

void print_CMIP_1_AttributeId(FILE *f, CMIP_1_AttributeId *value, unsigned short indent)
{
	(void) indent;
	switch(value->choice) {

		case CMIP_1_AttributeId_globalForm : {
			fprintf(f, "globalForm	");
			ca_ber_print_ObjectId(f, &(value->value.globalForm));
			break;
		}

		case CMIP_1_AttributeId_localForm : {
			fprintf(f, "localForm	");
			ca_ber_print_Integer(f, &(value->value.localForm));
			break;
		}

	}
}




/* =============== Type CMIP_1_Attribute =============== */

void print_CMIP_1_Attribute(FILE *f, CMIP_1_Attribute *value, unsigned short indent)
{
	fprintf(f, "{\n");
	indent++;
/*
** Member id
*/

	ca_ber_Indent(f, indent);
	fprintf(f, "id	");
	print_CMIP_1_AttributeId(f, &(value->id), indent);
	fprintf(f, ",");
	fprintf(f, "\n");
/*
** Member value
*/

	ca_ber_Indent(f, indent);
	fprintf(f, "value	");
	ca_ber_print_Any(f, &(value->value));
	fprintf(f, "\n");

	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}




/* =============== Type Attribute_ASN1Module_AttributeList =============== */

void print_Attribute_ASN1Module_AttributeList(FILE *f, Attribute_ASN1Module_AttributeList *value, unsigned short indent)
{
	Attribute_ASN1Module_AttributeListNode *item = NULL;

	fprintf(f, "{\n");
	indent++;
	indent++;
	for (item = value->head; item != NULL; item = item->next) {
		ca_ber_Indent(f, indent);
		print_Attribute_ASN1Module_Attribute(f, &(item->elt), indent);
		if (item->next != NULL)
			fprintf(f, ",");
		fprintf(f, "\n");
	}
	indent--;
	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}




/* =============== Type Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfT =============== */

void print_Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfT(FILE *f, Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfT *value, unsigned short indent)
{
	Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfTNode *item = NULL;

	fprintf(f, "{\n");
	indent++;
	indent++;
	for (item = value->head; item != NULL; item = item->next) {
		ca_ber_Indent(f, indent);
		print_Attribute_ASN1Module_NotificationIdentifier(f, &(item->elt), indent);
		if (item->next != NULL)
			fprintf(f, ",");
		fprintf(f, "\n");
	}
	indent--;
	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}




/* =============== Type CMIP_1_ObjectInstance =============== */

void print_CMIP_1_ObjectInstance(FILE *f, CMIP_1_ObjectInstance *value, unsigned short indent)
{
	switch(value->choice) {

		case CMIP_1_ObjectInstance_distinguishedName : {
			fprintf(f, "distinguishedName	");
			print_CMIP_1_DistinguishedName(f, &(value->value.distinguishedName), indent);
			break;
		}

		case CMIP_1_ObjectInstance_nonSpecificForm : {
			fprintf(f, "nonSpecificForm	");
			ca_ber_print_OctetString(f, &(value->value.nonSpecificForm));
			break;
		}

		case CMIP_1_ObjectInstance_localDistinguishedName : {
			fprintf(f, "localDistinguishedName	");
			print_CMIP_1_RDNSequence(f, &(value->value.localDistinguishedName), indent);
			break;
		}

	}
}




/* =============== Type Attribute_ASN1Module_CorrelatedNotifications_SetOf_SeqT =============== */

void print_Attribute_ASN1Module_CorrelatedNotifications_SetOf_SeqT(FILE *f, Attribute_ASN1Module_CorrelatedNotifications_SetOf_SeqT *value, unsigned short indent)
{
	fprintf(f, "{\n");
	indent++;
/*
** Member correlatedNotifications
*/

	ca_ber_Indent(f, indent);
	fprintf(f, "correlatedNotifications	");
	print_Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfT(f, &(value->correlatedNotifications), indent);
	fprintf(f, ",");
	fprintf(f, "\n");
/*
** Member sourceObjectInst
*/

	if (value->sourceObjectInstIsPresent == OM_TRUE) {
		ca_ber_Indent(f, indent);
		fprintf(f, "sourceObjectInst	");
		print_Attribute_ASN1Module_ObjectInstance(f, &(value->sourceObjectInst), indent);
		fprintf(f, "\n");
	}

	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}




/* =============== Type Attribute_ASN1Module_CorrelatedNotifications =============== */

void print_Attribute_ASN1Module_CorrelatedNotifications(FILE *f, Attribute_ASN1Module_CorrelatedNotifications *value, unsigned short indent)
{
	Attribute_ASN1Module_CorrelatedNotificationsNode *item = NULL;

	fprintf(f, "{\n");
	indent++;
	indent++;
	for (item = value->head; item != NULL; item = item->next) {
		ca_ber_Indent(f, indent);
		print_Attribute_ASN1Module_CorrelatedNotifications_SetOf_SeqT(f, &(item->elt), indent);
		if (item->next != NULL)
			fprintf(f, ",");
		fprintf(f, "\n");
	}
	indent--;
	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}




/* =============== Type Attribute_ASN1Module_ManagementExtension =============== */

void print_Attribute_ASN1Module_ManagementExtension(FILE *f, Attribute_ASN1Module_ManagementExtension *value, unsigned short indent)
{
	fprintf(f, "{\n");
	indent++;
/*
** Member identifier
*/

	ca_ber_Indent(f, indent);
	fprintf(f, "identifier	");
	ca_ber_print_ObjectId(f, &(value->identifier));
	fprintf(f, ",");
	fprintf(f, "\n");
/*
** Member significance
*/

	ca_ber_Indent(f, indent);
	fprintf(f, "significance	");
	ca_ber_print_Boolean(f, &(value->significance));
	fprintf(f, ",");
	fprintf(f, "\n");
/*
** Member information
*/

	ca_ber_Indent(f, indent);
	fprintf(f, "information	");
	ca_ber_print_Any(f, &(value->information));
	fprintf(f, "\n");

	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}




/* =============== Type Attribute_ASN1Module_AdditionalInformation =============== */

void print_Attribute_ASN1Module_AdditionalInformation(FILE *f, Attribute_ASN1Module_AdditionalInformation *value, unsigned short indent)
{
	Attribute_ASN1Module_AdditionalInformationNode *item = NULL;

	fprintf(f, "{\n");
	indent++;
	indent++;
	for (item = value->head; item != NULL; item = item->next) {
		ca_ber_Indent(f, indent);
		print_Attribute_ASN1Module_ManagementExtension(f, &(item->elt), indent);
		if (item->next != NULL)
			fprintf(f, ",");
		fprintf(f, "\n");
	}
	indent--;
	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}




/* =============== Type Notification_ASN1Module_ObjectInfo =============== */

void print_Notification_ASN1Module_ObjectInfo(FILE *f, Notification_ASN1Module_ObjectInfo *value, unsigned short indent)
{
	fprintf(f, "{\n");
	indent++;
/*
** Member sourceIndicator
*/

	if (value->sourceIndicatorIsPresent == OM_TRUE) {
		ca_ber_Indent(f, indent);
		fprintf(f, "sourceIndicator	");
		print_Notification_ASN1Module_SourceIndicator(f, &(value->sourceIndicator), indent);
		fprintf(f, ",");
		fprintf(f, "\n");
	}
/*
** Member attributeList
*/

	if (value->attributeListIsPresent == OM_TRUE) {
		ca_ber_Indent(f, indent);
		fprintf(f, "attributeList	");
		print_Notification_ASN1Module_AttributeList(f, &(value->attributeList), indent);
		fprintf(f, ",");
		fprintf(f, "\n");
	}
/*
** Member notificationIdentifier
*/

	if (value->notificationIdentifierIsPresent == OM_TRUE) {
		ca_ber_Indent(f, indent);
		fprintf(f, "notificationIdentifier	");
		print_Notification_ASN1Module_NotificationIdentifier(f, &(value->notificationIdentifier), indent);
		fprintf(f, ",");
		fprintf(f, "\n");
	}
/*
** Member correlatedNotifications
*/

	if (value->correlatedNotificationsIsPresent == OM_TRUE) {
		ca_ber_Indent(f, indent);
		fprintf(f, "correlatedNotifications	");
		print_Notification_ASN1Module_CorrelatedNotifications(f, &(value->correlatedNotifications), indent);
		fprintf(f, ",");
		fprintf(f, "\n");
	}
/*
** Member additionalText
*/

	if (value->additionalTextIsPresent == OM_TRUE) {
		ca_ber_Indent(f, indent);
		fprintf(f, "additionalText	");
		print_Notification_ASN1Module_AdditionalText(f, &(value->additionalText), indent);
		fprintf(f, ",");
		fprintf(f, "\n");
	}
/*
** Member additionalInformation
*/

	if (value->additionalInformationIsPresent == OM_TRUE) {
		ca_ber_Indent(f, indent);
		fprintf(f, "additionalInformation	");
		print_Notification_ASN1Module_AdditionalInformation(f, &(value->additionalInformation), indent);
		fprintf(f, "\n");
	}

	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}




/* =============== Type Attribute_ASN1Module_AttributeIdentifierList =============== */

void print_Attribute_ASN1Module_AttributeIdentifierList(FILE *f, Attribute_ASN1Module_AttributeIdentifierList *value, unsigned short indent)
{
	Attribute_ASN1Module_AttributeIdentifierListNode *item = NULL;

	fprintf(f, "{\n");
	indent++;
	indent++;
	for (item = value->head; item != NULL; item = item->next) {
		ca_ber_Indent(f, indent);
		print_Attribute_ASN1Module_AttributeId(f, &(item->elt), indent);
		if (item->next != NULL)
			fprintf(f, ",");
		fprintf(f, "\n");
	}
	indent--;
	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}




/* =============== Type Attribute_ASN1Module_AttributeValueChangeDefinition_SetOf_SeqT =============== */

void print_Attribute_ASN1Module_AttributeValueChangeDefinition_SetOf_SeqT(FILE *f, Attribute_ASN1Module_AttributeValueChangeDefinition_SetOf_SeqT *value, unsigned short indent)
{
	fprintf(f, "{\n");
	indent++;
/*
** Member attributeId
*/

	ca_ber_Indent(f, indent);
	fprintf(f, "attributeId	");
	print_Attribute_ASN1Module_AttributeId(f, &(value->attributeId), indent);
	fprintf(f, ",");
	fprintf(f, "\n");
/*
** Member oldAttributeValue
*/

	if (value->oldAttributeValueIsPresent == OM_TRUE) {
		ca_ber_Indent(f, indent);
		fprintf(f, "oldAttributeValue	");
		ca_ber_print_Any(f, &(value->oldAttributeValue));
		fprintf(f, ",");
		fprintf(f, "\n");
	}
/*
** Member newAttributeValue
*/

	ca_ber_Indent(f, indent);
	fprintf(f, "newAttributeValue	");
	ca_ber_print_Any(f, &(value->newAttributeValue));
	fprintf(f, "\n");

	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}




/* =============== Type Attribute_ASN1Module_AttributeValueChangeDefinition =============== */

void print_Attribute_ASN1Module_AttributeValueChangeDefinition(FILE *f, Attribute_ASN1Module_AttributeValueChangeDefinition *value, unsigned short indent)
{
	Attribute_ASN1Module_AttributeValueChangeDefinitionNode *item = NULL;

	fprintf(f, "{\n");
	indent++;
	indent++;
	for (item = value->head; item != NULL; item = item->next) {
		ca_ber_Indent(f, indent);
		print_Attribute_ASN1Module_AttributeValueChangeDefinition_SetOf_SeqT(f, &(item->elt), indent);
		if (item->next != NULL)
			fprintf(f, ",");
		fprintf(f, "\n");
	}
	indent--;
	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}




/* =============== Type Notification_ASN1Module_AttributeValueChangeInfo =============== */

void print_Notification_ASN1Module_AttributeValueChangeInfo(FILE *f, Notification_ASN1Module_AttributeValueChangeInfo *value, unsigned short indent)
{
	fprintf(f, "{\n");
	indent++;
/*
** Member sourceIndicator
*/

	if (value->sourceIndicatorIsPresent == OM_TRUE) {
		ca_ber_Indent(f, indent);
		fprintf(f, "sourceIndicator	");
		print_Notification_ASN1Module_SourceIndicator(f, &(value->sourceIndicator), indent);
		fprintf(f, ",");
		fprintf(f, "\n");
	}
/*
** Member attributeIdentifierList
*/

	if (value->attributeIdentifierListIsPresent == OM_TRUE) {
		ca_ber_Indent(f, indent);
		fprintf(f, "attributeIdentifierList	");
		print_Notification_ASN1Module_AttributeIdentifierList(f, &(value->attributeIdentifierList), indent);
		fprintf(f, ",");
		fprintf(f, "\n");
	}
/*
** Member attributeValueChangeDefinition
*/

	ca_ber_Indent(f, indent);
	fprintf(f, "attributeValueChangeDefinition	");
	print_Notification_ASN1Module_AttributeValueChangeDefinition(f, &(value->attributeValueChangeDefinition), indent);
	fprintf(f, ",");
	fprintf(f, "\n");
/*
** Member notificationIdentifier
*/

	if (value->notificationIdentifierIsPresent == OM_TRUE) {
		ca_ber_Indent(f, indent);
		fprintf(f, "notificationIdentifier	");
		print_Notification_ASN1Module_NotificationIdentifier(f, &(value->notificationIdentifier), indent);
		fprintf(f, ",");
		fprintf(f, "\n");
	}
/*
** Member correlatedNotifications
*/

	if (value->correlatedNotificationsIsPresent == OM_TRUE) {
		ca_ber_Indent(f, indent);
		fprintf(f, "correlatedNotifications	");
		print_Notification_ASN1Module_CorrelatedNotifications(f, &(value->correlatedNotifications), indent);
		fprintf(f, ",");
		fprintf(f, "\n");
	}
/*
** Member additionalText
*/

	if (value->additionalTextIsPresent == OM_TRUE) {
		ca_ber_Indent(f, indent);
		fprintf(f, "additionalText	");
		print_Notification_ASN1Module_AdditionalText(f, &(value->additionalText), indent);
		fprintf(f, ",");
		fprintf(f, "\n");
	}
/*
** Member additionalInformation
*/

	if (value->additionalInformationIsPresent == OM_TRUE) {
		ca_ber_Indent(f, indent);
		fprintf(f, "additionalInformation	");
		print_Notification_ASN1Module_AdditionalInformation(f, &(value->additionalInformation), indent);
		fprintf(f, "\n");
	}

	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}




/* =============== Type Notification_ASN1Module_StateChangeInfo =============== */

void print_Notification_ASN1Module_StateChangeInfo(FILE *f, Notification_ASN1Module_StateChangeInfo *value, unsigned short indent)
{
	fprintf(f, "{\n");
	indent++;
/*
** Member sourceIndicator
*/

	if (value->sourceIndicatorIsPresent == OM_TRUE) {
		ca_ber_Indent(f, indent);
		fprintf(f, "sourceIndicator	");
		print_Notification_ASN1Module_SourceIndicator(f, &(value->sourceIndicator), indent);
		fprintf(f, ",");
		fprintf(f, "\n");
	}
/*
** Member attributeIdentifierList
*/

	if (value->attributeIdentifierListIsPresent == OM_TRUE) {
		ca_ber_Indent(f, indent);
		fprintf(f, "attributeIdentifierList	");
		print_Notification_ASN1Module_AttributeIdentifierList(f, &(value->attributeIdentifierList), indent);
		fprintf(f, ",");
		fprintf(f, "\n");
	}
/*
** Member stateChangeDefinition
*/

	ca_ber_Indent(f, indent);
	fprintf(f, "stateChangeDefinition	");
	print_Notification_ASN1Module_AttributeValueChangeDefinition(f, &(value->stateChangeDefinition), indent);
	fprintf(f, ",");
	fprintf(f, "\n");
/*
** Member notificationIdentifier
*/

	if (value->notificationIdentifierIsPresent == OM_TRUE) {
		ca_ber_Indent(f, indent);
		fprintf(f, "notificationIdentifier	");
		print_Notification_ASN1Module_NotificationIdentifier(f, &(value->notificationIdentifier), indent);
		fprintf(f, ",");
		fprintf(f, "\n");
	}
/*
** Member correlatedNotifications
*/

	if (value->correlatedNotificationsIsPresent == OM_TRUE) {
		ca_ber_Indent(f, indent);
		fprintf(f, "correlatedNotifications	");
		print_Notification_ASN1Module_CorrelatedNotifications(f, &(value->correlatedNotifications), indent);
		fprintf(f, ",");
		fprintf(f, "\n");
	}
/*
** Member additionalText
*/

	if (value->additionalTextIsPresent == OM_TRUE) {
		ca_ber_Indent(f, indent);
		fprintf(f, "additionalText	");
		print_Notification_ASN1Module_AdditionalText(f, &(value->additionalText), indent);
		fprintf(f, ",");
		fprintf(f, "\n");
	}
/*
** Member additionalInformation
*/

	if (value->additionalInformationIsPresent == OM_TRUE) {
		ca_ber_Indent(f, indent);
		fprintf(f, "additionalInformation	");
		print_Notification_ASN1Module_AdditionalInformation(f, &(value->additionalInformation), indent);
		fprintf(f, "\n");
	}

	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}






/* =============== Type Station_Labels =============== */

void free_Station_Labels(Station_Labels *value)
{
	Station_LabelsNode *item = NULL;

	for (item = value->head; item != NULL;) {
		Station_LabelsNode *nextItem;
		free_Station_Label(&(item->elt));
		nextItem = item->next;
		ca_ber_freeItem(item);
		item = nextItem;
	}
	value->head = value->tail = NULL;
}




/* =============== Type CMIP_1_ObjectClass =============== */

void free_CMIP_1_ObjectClass(CMIP_1_ObjectClass *value)
{
	switch(value->choice) {

		case CMIP_1_ObjectClass_globalForm : {
			ca_ber_free_ObjectId(&(value->value.globalForm));
			break;
		}

		case CMIP_1_ObjectClass_localForm : {
			ca_ber_free_Integer(&(value->value.localForm));
			break;
		}

	}
}




/* =============== Type Attribute_ASN1Module_NameBinding =============== */

void free_Attribute_ASN1Module_NameBinding(Attribute_ASN1Module_NameBinding *value)
{
	ca_ber_free_ObjectId(value);
}




/* =============== Type Attribute_ASN1Module_Packages =============== */

void free_Attribute_ASN1Module_Packages(Attribute_ASN1Module_Packages *value)
{
	Attribute_ASN1Module_PackagesNode *item = NULL;

	for (item = value->head; item != NULL;) {
		Attribute_ASN1Module_PackagesNode *nextItem;
		ca_ber_free_ObjectId(&(item->elt));
		nextItem = item->next;
		ca_ber_freeItem(item);
		item = nextItem;
	}
	value->head = value->tail = NULL;
}




/* =============== Type Attribute_ASN1Module_Allomorphs =============== */

void free_Attribute_ASN1Module_Allomorphs(Attribute_ASN1Module_Allomorphs *value)
{
	Attribute_ASN1Module_AllomorphsNode *item = NULL;

	for (item = value->head; item != NULL;) {
		Attribute_ASN1Module_AllomorphsNode *nextItem;
		free_Attribute_ASN1Module_ObjectClass(&(item->elt));
		nextItem = item->next;
		ca_ber_freeItem(item);
		item = nextItem;
	}
	value->head = value->tail = NULL;
}




/* =============== Type Attribute_ASN1Module_SimpleNameType =============== */

void free_Attribute_ASN1Module_SimpleNameType(Attribute_ASN1Module_SimpleNameType *value)
{
	switch(value->choice) {

		case Attribute_ASN1Module_SimpleNameType_number : {
			ca_ber_free_Integer(&(value->value.number));
			break;
		}

		case Attribute_ASN1Module_SimpleNameType_string : {
			free_GraphicString(&(value->value.string));
			break;
		}

	}
}




/* =============== Type Attribute_ASN1Module_AdministrativeState =============== */

void free_Attribute_ASN1Module_AdministrativeState(Attribute_ASN1Module_AdministrativeState *value)
{
	(void) value;
}




/* =============== Type Attribute_ASN1Module_SystemId =============== */

void free_Attribute_ASN1Module_SystemId(Attribute_ASN1Module_SystemId *value)
{
	switch(value->choice) {

		case Attribute_ASN1Module_SystemId_name : {
			free_GraphicString(&(value->value.name));
			break;
		}

		case Attribute_ASN1Module_SystemId_number : {
			ca_ber_free_Integer(&(value->value.number));
			break;
		}

		case Attribute_ASN1Module_SystemId_nothing : {
			ca_ber_free_Null();
			break;
		}

	}
}




/* =============== Type CMIP_1_AttributeValueAssertion =============== */

void free_CMIP_1_AttributeValueAssertion(CMIP_1_AttributeValueAssertion *value)
{
/*
** Member id
*/

	ca_ber_free_ObjectId(&(value->id));
/*
** Member value
*/

	ca_ber_free_Any(&(value->value));

}




/* =============== Type CMIP_1_RelativeDistinguishedName =============== */

void free_CMIP_1_RelativeDistinguishedName(CMIP_1_RelativeDistinguishedName *value)
{
	CMIP_1_RelativeDistinguishedNameNode *item = NULL;

	for (item = value->head; item != NULL;) {
		CMIP_1_RelativeDistinguishedNameNode *nextItem;
		free_CMIP_1_AttributeValueAssertion(&(item->elt));
		nextItem = item->next;
		ca_ber_freeItem(item);
		item = nextItem;
	}
	value->head = value->tail = NULL;
}




/* =============== Type CMIP_1_RDNSequence =============== */

void free_CMIP_1_RDNSequence(CMIP_1_RDNSequence *value)
{
	CMIP_1_RDNSequenceNode *item = NULL;

	for (item = value->head; item != NULL;) {
		CMIP_1_RDNSequenceNode *nextItem;
		free_CMIP_1_RelativeDistinguishedName(&(item->elt));
		nextItem = item->next;
		ca_ber_freeItem(item);
		item = nextItem;
	}
	value->head = value->tail = NULL;
}




/* =============== Type Attribute_ASN1Module_SystemTitle =============== */

void free_Attribute_ASN1Module_SystemTitle(Attribute_ASN1Module_SystemTitle *value)
{
	switch(value->choice) {

		case Attribute_ASN1Module_SystemTitle_distinguishedName : {
			free_Attribute_ASN1Module_DistinguishedName(&(value->value.distinguishedName));
			break;
		}

		case Attribute_ASN1Module_SystemTitle_oid : {
			ca_ber_free_ObjectId(&(value->value.oid));
			break;
		}

		case Attribute_ASN1Module_SystemTitle_nothing : {
			ca_ber_free_Null();
			break;
		}

	}
}




/* =============== Type Attribute_ASN1Module_OperationalState =============== */

void free_Attribute_ASN1Module_OperationalState(Attribute_ASN1Module_OperationalState *value)
{
	(void) value;
}




/* =============== Type Attribute_ASN1Module_UsageState =============== */

void free_Attribute_ASN1Module_UsageState(Attribute_ASN1Module_UsageState *value)
{
	(void) value;
}




/* =============== Type Attribute_ASN1Module_SupportedFeatures_SeqT =============== */

void free_Attribute_ASN1Module_SupportedFeatures_SeqT(Attribute_ASN1Module_SupportedFeatures_SeqT *value)
{
/*
** Member featureIdentifier
*/

	ca_ber_free_ObjectId(&(value->featureIdentifier));
/*
** Member featureInfo
*/

	ca_ber_free_Any(&(value->featureInfo));

}




/* =============== Type Attribute_ASN1Module_SupportedFeatures =============== */

void free_Attribute_ASN1Module_SupportedFeatures(Attribute_ASN1Module_SupportedFeatures *value)
{
	Attribute_ASN1Module_SupportedFeaturesNode *item = NULL;

	for (item = value->head; item != NULL;) {
		Attribute_ASN1Module_SupportedFeaturesNode *nextItem;
		free_Attribute_ASN1Module_SupportedFeatures_SeqT(&(item->elt));
		nextItem = item->next;
		ca_ber_freeItem(item);
		item = nextItem;
	}
	value->head = value->tail = NULL;
}




/* =============== Type Attribute_ASN1Module_SourceIndicator =============== */

void free_Attribute_ASN1Module_SourceIndicator(Attribute_ASN1Module_SourceIndicator *value)
{
	(void) value;
}




/* =============== Type CMIP_1_AttributeId =============== */

void free_CMIP_1_AttributeId(CMIP_1_AttributeId *value)
{
	switch(value->choice) {

		case CMIP_1_AttributeId_globalForm : {
			ca_ber_free_ObjectId(&(value->value.globalForm));
			break;
		}

		case CMIP_1_AttributeId_localForm : {
			ca_ber_free_Integer(&(value->value.localForm));
			break;
		}

	}
}




/* =============== Type CMIP_1_Attribute =============== */

void free_CMIP_1_Attribute(CMIP_1_Attribute *value)
{
/*
** Member id
*/

	free_CMIP_1_AttributeId(&(value->id));
/*
** Member value
*/

	ca_ber_free_Any(&(value->value));

}




/* =============== Type Attribute_ASN1Module_AttributeList =============== */

void free_Attribute_ASN1Module_AttributeList(Attribute_ASN1Module_AttributeList *value)
{
	Attribute_ASN1Module_AttributeListNode *item = NULL;

	for (item = value->head; item != NULL;) {
		Attribute_ASN1Module_AttributeListNode *nextItem;
		free_Attribute_ASN1Module_Attribute(&(item->elt));
		nextItem = item->next;
		ca_ber_freeItem(item);
		item = nextItem;
	}
	value->head = value->tail = NULL;
}




/* =============== Type Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfT =============== */

void free_Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfT(Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfT *value)
{
	Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfTNode *item = NULL;

	for (item = value->head; item != NULL;) {
		Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfTNode *nextItem;
		free_Attribute_ASN1Module_NotificationIdentifier(&(item->elt));
		nextItem = item->next;
		ca_ber_freeItem(item);
		item = nextItem;
	}
	value->head = value->tail = NULL;
}




/* =============== Type CMIP_1_ObjectInstance =============== */

void free_CMIP_1_ObjectInstance(CMIP_1_ObjectInstance *value)
{
	switch(value->choice) {

		case CMIP_1_ObjectInstance_distinguishedName : {
			free_CMIP_1_DistinguishedName(&(value->value.distinguishedName));
			break;
		}

		case CMIP_1_ObjectInstance_nonSpecificForm : {
			ca_ber_free_OctetString(&(value->value.nonSpecificForm));
			break;
		}

		case CMIP_1_ObjectInstance_localDistinguishedName : {
			free_CMIP_1_RDNSequence(&(value->value.localDistinguishedName));
			break;
		}

	}
}




/* =============== Type Attribute_ASN1Module_CorrelatedNotifications_SetOf_SeqT =============== */

void free_Attribute_ASN1Module_CorrelatedNotifications_SetOf_SeqT(Attribute_ASN1Module_CorrelatedNotifications_SetOf_SeqT *value)
{
/*
** Member correlatedNotifications
*/

	free_Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfT(&(value->correlatedNotifications));
/*
** Member sourceObjectInst
*/

	if (value->sourceObjectInstIsPresent == OM_TRUE) {
		free_Attribute_ASN1Module_ObjectInstance(&(value->sourceObjectInst));
	}

}




/* =============== Type Attribute_ASN1Module_CorrelatedNotifications =============== */

void free_Attribute_ASN1Module_CorrelatedNotifications(Attribute_ASN1Module_CorrelatedNotifications *value)
{
	Attribute_ASN1Module_CorrelatedNotificationsNode *item = NULL;

	for (item = value->head; item != NULL;) {
		Attribute_ASN1Module_CorrelatedNotificationsNode *nextItem;
		free_Attribute_ASN1Module_CorrelatedNotifications_SetOf_SeqT(&(item->elt));
		nextItem = item->next;
		ca_ber_freeItem(item);
		item = nextItem;
	}
	value->head = value->tail = NULL;
}




/* =============== Type Attribute_ASN1Module_ManagementExtension =============== */

void free_Attribute_ASN1Module_ManagementExtension(Attribute_ASN1Module_ManagementExtension *value)
{
/*
** Member identifier
*/

	ca_ber_free_ObjectId(&(value->identifier));
/*
** Member significance
*/

	ca_ber_free_Boolean(&(value->significance));
/*
** Member information
*/

	ca_ber_free_Any(&(value->information));

}




/* =============== Type Attribute_ASN1Module_AdditionalInformation =============== */

void free_Attribute_ASN1Module_AdditionalInformation(Attribute_ASN1Module_AdditionalInformation *value)
{
	Attribute_ASN1Module_AdditionalInformationNode *item = NULL;

	for (item = value->head; item != NULL;) {
		Attribute_ASN1Module_AdditionalInformationNode *nextItem;
		free_Attribute_ASN1Module_ManagementExtension(&(item->elt));
		nextItem = item->next;
		ca_ber_freeItem(item);
		item = nextItem;
	}
	value->head = value->tail = NULL;
}




/* =============== Type Notification_ASN1Module_ObjectInfo =============== */

void free_Notification_ASN1Module_ObjectInfo(Notification_ASN1Module_ObjectInfo *value)
{
/*
** Member sourceIndicator
*/

	if (value->sourceIndicatorIsPresent == OM_TRUE) {
		free_Notification_ASN1Module_SourceIndicator(&(value->sourceIndicator));
	}
/*
** Member attributeList
*/

	if (value->attributeListIsPresent == OM_TRUE) {
		free_Notification_ASN1Module_AttributeList(&(value->attributeList));
	}
/*
** Member notificationIdentifier
*/

	if (value->notificationIdentifierIsPresent == OM_TRUE) {
		free_Notification_ASN1Module_NotificationIdentifier(&(value->notificationIdentifier));
	}
/*
** Member correlatedNotifications
*/

	if (value->correlatedNotificationsIsPresent == OM_TRUE) {
		free_Notification_ASN1Module_CorrelatedNotifications(&(value->correlatedNotifications));
	}
/*
** Member additionalText
*/

	if (value->additionalTextIsPresent == OM_TRUE) {
		free_Notification_ASN1Module_AdditionalText(&(value->additionalText));
	}
/*
** Member additionalInformation
*/

	if (value->additionalInformationIsPresent == OM_TRUE) {
		free_Notification_ASN1Module_AdditionalInformation(&(value->additionalInformation));
	}

}




/* =============== Type Attribute_ASN1Module_AttributeIdentifierList =============== */

void free_Attribute_ASN1Module_AttributeIdentifierList(Attribute_ASN1Module_AttributeIdentifierList *value)
{
	Attribute_ASN1Module_AttributeIdentifierListNode *item = NULL;

	for (item = value->head; item != NULL;) {
		Attribute_ASN1Module_AttributeIdentifierListNode *nextItem;
		free_Attribute_ASN1Module_AttributeId(&(item->elt));
		nextItem = item->next;
		ca_ber_freeItem(item);
		item = nextItem;
	}
	value->head = value->tail = NULL;
}




/* =============== Type Attribute_ASN1Module_AttributeValueChangeDefinition_SetOf_SeqT =============== */

void free_Attribute_ASN1Module_AttributeValueChangeDefinition_SetOf_SeqT(Attribute_ASN1Module_AttributeValueChangeDefinition_SetOf_SeqT *value)
{
/*
** Member attributeId
*/

	free_Attribute_ASN1Module_AttributeId(&(value->attributeId));
/*
** Member oldAttributeValue
*/

	if (value->oldAttributeValueIsPresent == OM_TRUE) {
		ca_ber_free_Any(&(value->oldAttributeValue));
	}
/*
** Member newAttributeValue
*/

	ca_ber_free_Any(&(value->newAttributeValue));

}




/* =============== Type Attribute_ASN1Module_AttributeValueChangeDefinition =============== */

void free_Attribute_ASN1Module_AttributeValueChangeDefinition(Attribute_ASN1Module_AttributeValueChangeDefinition *value)
{
	Attribute_ASN1Module_AttributeValueChangeDefinitionNode *item = NULL;

	for (item = value->head; item != NULL;) {
		Attribute_ASN1Module_AttributeValueChangeDefinitionNode *nextItem;
		free_Attribute_ASN1Module_AttributeValueChangeDefinition_SetOf_SeqT(&(item->elt));
		nextItem = item->next;
		ca_ber_freeItem(item);
		item = nextItem;
	}
	value->head = value->tail = NULL;
}




/* =============== Type Notification_ASN1Module_AttributeValueChangeInfo =============== */

void free_Notification_ASN1Module_AttributeValueChangeInfo(Notification_ASN1Module_AttributeValueChangeInfo *value)
{
/*
** Member sourceIndicator
*/

	if (value->sourceIndicatorIsPresent == OM_TRUE) {
		free_Notification_ASN1Module_SourceIndicator(&(value->sourceIndicator));
	}
/*
** Member attributeIdentifierList
*/

	if (value->attributeIdentifierListIsPresent == OM_TRUE) {
		free_Notification_ASN1Module_AttributeIdentifierList(&(value->attributeIdentifierList));
	}
/*
** Member attributeValueChangeDefinition
*/

	free_Notification_ASN1Module_AttributeValueChangeDefinition(&(value->attributeValueChangeDefinition));
/*
** Member notificationIdentifier
*/

	if (value->notificationIdentifierIsPresent == OM_TRUE) {
		free_Notification_ASN1Module_NotificationIdentifier(&(value->notificationIdentifier));
	}
/*
** Member correlatedNotifications
*/

	if (value->correlatedNotificationsIsPresent == OM_TRUE) {
		free_Notification_ASN1Module_CorrelatedNotifications(&(value->correlatedNotifications));
	}
/*
** Member additionalText
*/

	if (value->additionalTextIsPresent == OM_TRUE) {
		free_Notification_ASN1Module_AdditionalText(&(value->additionalText));
	}
/*
** Member additionalInformation
*/

	if (value->additionalInformationIsPresent == OM_TRUE) {
		free_Notification_ASN1Module_AdditionalInformation(&(value->additionalInformation));
	}

}




/* =============== Type Notification_ASN1Module_StateChangeInfo =============== */

void free_Notification_ASN1Module_StateChangeInfo(Notification_ASN1Module_StateChangeInfo *value)
{
/*
** Member sourceIndicator
*/

	if (value->sourceIndicatorIsPresent == OM_TRUE) {
		free_Notification_ASN1Module_SourceIndicator(&(value->sourceIndicator));
	}
/*
** Member attributeIdentifierList
*/

	if (value->attributeIdentifierListIsPresent == OM_TRUE) {
		free_Notification_ASN1Module_AttributeIdentifierList(&(value->attributeIdentifierList));
	}
/*
** Member stateChangeDefinition
*/

	free_Notification_ASN1Module_AttributeValueChangeDefinition(&(value->stateChangeDefinition));
/*
** Member notificationIdentifier
*/

	if (value->notificationIdentifierIsPresent == OM_TRUE) {
		free_Notification_ASN1Module_NotificationIdentifier(&(value->notificationIdentifier));
	}
/*
** Member correlatedNotifications
*/

	if (value->correlatedNotificationsIsPresent == OM_TRUE) {
		free_Notification_ASN1Module_CorrelatedNotifications(&(value->correlatedNotifications));
	}
/*
** Member additionalText
*/

	if (value->additionalTextIsPresent == OM_TRUE) {
		free_Notification_ASN1Module_AdditionalText(&(value->additionalText));
	}
/*
** Member additionalInformation
*/

	if (value->additionalInformationIsPresent == OM_TRUE) {
		free_Notification_ASN1Module_AdditionalInformation(&(value->additionalInformation));
	}

}



static size_t hash_CMIP_1_ObjectClass(CMIP_1_ObjectClass *value);
static size_t hash_CMIP_1_AttributeValueAssertion(CMIP_1_AttributeValueAssertion *value);
static size_t hash_CMIP_1_RelativeDistinguishedName(CMIP_1_RelativeDistinguishedName *value);
static size_t hash_Attribute_ASN1Module_SupportedFeatures_SeqT(Attribute_ASN1Module_SupportedFeatures_SeqT *value);



/* =============== Type CMIP_1_ObjectClass =============== */

static size_t hash_CMIP_1_ObjectClass(CMIP_1_ObjectClass *value)
{
	size_t result = 0;

	result = ca_ber_mixHash(result, value->choice);
	switch(value->choice) {

		case CMIP_1_ObjectClass_globalForm : {
			result = ca_ber_mixHash(result, ca_ber_hash_ObjectId(&(value->value.globalForm)));
			break;
		}

		case CMIP_1_ObjectClass_localForm : {
			result = ca_ber_mixHash(result, ca_ber_hash_Integer(&(value->value.localForm)));
			break;
		}

	}
	return result;
}




/* =============== Type CMIP_1_AttributeValueAssertion =============== */

static size_t hash_CMIP_1_AttributeValueAssertion(CMIP_1_AttributeValueAssertion *value)
{
	size_t result = 0;

	result = ca_ber_mixHash(result, ca_ber_hash_ObjectId(&(value->id)));
	result = ca_ber_mixHash(result, ca_ber_hash_Any(&(value->value)));
	return result;
}




/* =============== Type CMIP_1_RelativeDistinguishedName =============== */

static size_t hash_CMIP_1_RelativeDistinguishedName(CMIP_1_RelativeDistinguishedName *value)
{
	size_t result = 0;

	CMIP_1_RelativeDistinguishedNameNode *item = NULL;

	for (item = value->head; item != NULL; item = item->next)
		result += ca_ber_mixHash(0, hash_CMIP_1_AttributeValueAssertion(&(item->elt)));
	return result;
}




/* =============== Type Attribute_ASN1Module_SupportedFeatures_SeqT =============== */

static size_t hash_Attribute_ASN1Module_SupportedFeatures_SeqT(Attribute_ASN1Module_SupportedFeatures_SeqT *value)
{
	size_t result = 0;

	result = ca_ber_mixHash(result, ca_ber_hash_ObjectId(&(value->featureIdentifier)));
	result = ca_ber_mixHash(result, ca_ber_hash_Any(&(value->featureInfo)));
	return result;
}




/* =============== Type Station_Labels =============== */

static OM_boolean same_Station_LabelsNode(void *node1, void *node2)
{
	Station_LabelsNode *item1 = node1, *item2 = node2;
	OM_boolean result;

	result = cmp_Station_Label(&(item1->elt), &(item2->elt), MP_EQUALITY);
	return result;
}

static size_t hash_Station_LabelsNode(void *node)
{
	Station_LabelsNode *item = node;

	return ca_ber_hash_OctetString(&(item->elt));
}

const ca_ber_nodes_t nodes_Station_Labels = {
	offsetof(Station_LabelsNode, next), OM_FALSE, same_Station_LabelsNode, hash_Station_LabelsNode
};

/* Comparing function for type Station_Labels */

OM_boolean cmp_Station_Labels(Station_Labels *value1, Station_Labels *value2, unsigned int operator)
{
	OM_boolean result = OM_TRUE;

	result = ca_ber_compareLists(&nodes_Station_Labels, value1->head, value2->head, operator);

	return result;
}




/* =============== Type CMIP_1_ObjectClass =============== */

/* Comparing function for type CMIP_1_ObjectClass */

OM_boolean cmp_CMIP_1_ObjectClass(CMIP_1_ObjectClass *value1, CMIP_1_ObjectClass *value2, unsigned int operator)
{
	OM_boolean result = OM_TRUE;

	if (value1->choice != value2->choice)
		return OM_FALSE;

	switch(value1->choice) {

		case CMIP_1_ObjectClass_globalForm : {
			result = ca_ber_cmp_ObjectId(&(value1->value.globalForm), &(value2->value.globalForm), operator);
			break;
		}

		case CMIP_1_ObjectClass_localForm : {
			result = ca_ber_cmp_Integer(&(value1->value.localForm), &(value2->value.localForm), operator);
			break;
		}

	}
	return result;
}




/* =============== Type Attribute_ASN1Module_Packages =============== */

static OM_boolean same_Attribute_ASN1Module_PackagesNode(void *node1, void *node2)
{
	Attribute_ASN1Module_PackagesNode *item1 = node1, *item2 = node2;
	OM_boolean result;

	result = ca_ber_cmp_ObjectId(&(item1->elt), &(item2->elt), MP_EQUALITY);
	return result;
}

static size_t hash_Attribute_ASN1Module_PackagesNode(void *node)
{
	Attribute_ASN1Module_PackagesNode *item = node;

	return ca_ber_hash_ObjectId(&(item->elt));
}

const ca_ber_nodes_t nodes_Attribute_ASN1Module_Packages = {
	offsetof(Attribute_ASN1Module_PackagesNode, next), OM_FALSE, same_Attribute_ASN1Module_PackagesNode, hash_Attribute_ASN1Module_PackagesNode
};

/* Comparing function for type Attribute_ASN1Module_Packages */

OM_boolean cmp_Attribute_ASN1Module_Packages(Attribute_ASN1Module_Packages *value1, Attribute_ASN1Module_Packages *value2, unsigned int operator)
{
	OM_boolean result = OM_TRUE;

	result = ca_ber_compareLists(&nodes_Attribute_ASN1Module_Packages, value1->head, value2->head, operator);

	return result;
}




/* =============== Type Attribute_ASN1Module_Allomorphs =============== */

static OM_boolean same_Attribute_ASN1Module_AllomorphsNode(void *node1, void *node2)
{
	Attribute_ASN1Module_AllomorphsNode *item1 = node1, *item2 = node2;
	OM_boolean result;

	result = cmp_Attribute_ASN1Module_ObjectClass(&(item1->elt), &(item2->elt), MP_EQUALITY);
	return result;
}

static size_t hash_Attribute_ASN1Module_AllomorphsNode(void *node)
{
	Attribute_ASN1Module_AllomorphsNode *item = node;

	return hash_CMIP_1_ObjectClass(&(item->elt));
}

const ca_ber_nodes_t nodes_Attribute_ASN1Module_Allomorphs = {
	offsetof(Attribute_ASN1Module_AllomorphsNode, next), OM_FALSE, same_Attribute_ASN1Module_AllomorphsNode, hash_Attribute_ASN1Module_AllomorphsNode
};

/* Comparing function for type Attribute_ASN1Module_Allomorphs */

OM_boolean cmp_Attribute_ASN1Module_Allomorphs(Attribute_ASN1Module_Allomorphs *value1, Attribute_ASN1Module_Allomorphs *value2, unsigned int operator)
{
	OM_boolean result = OM_TRUE;

	result = ca_ber_compareLists(&nodes_Attribute_ASN1Module_Allomorphs, value1->head, value2->head, operator);

	return result;
}




/* =============== Type Attribute_ASN1Module_SimpleNameType =============== */

/* Comparing function for type Attribute_ASN1Module_SimpleNameType */

OM_boolean cmp_Attribute_ASN1Module_SimpleNameType(Attribute_ASN1Module_SimpleNameType *value1, Attribute_ASN1Module_SimpleNameType *value2, unsigned int operator)
{
	OM_boolean result = OM_TRUE;

	if (value1->choice != value2->choice)
		return OM_FALSE;

	switch(value1->choice) {

		case Attribute_ASN1Module_SimpleNameType_number : {
			result = ca_ber_cmp_Integer(&(value1->value.number), &(value2->value.number), operator);
			break;
		}

		case Attribute_ASN1Module_SimpleNameType_string : {
			result = cmp_GraphicString(&(value1->value.string), &(value2->value.string), operator);
			break;
		}

	}
	return result;
}




/* =============== Type Attribute_ASN1Module_SystemId =============== */

/* Comparing function for type Attribute_ASN1Module_SystemId */

OM_boolean cmp_Attribute_ASN1Module_SystemId(Attribute_ASN1Module_SystemId *value1, Attribute_ASN1Module_SystemId *value2, unsigned int operator)
{
	OM_boolean result = OM_TRUE;

	if (value1->choice != value2->choice)
		return OM_FALSE;

	switch(value1->choice) {

		case Attribute_ASN1Module_SystemId_name : {
			result = cmp_GraphicString(&(value1->value.name), &(value2->value.name), operator);
			break;
		}

		case Attribute_ASN1Module_SystemId_number : {
			result = ca_ber_cmp_Integer(&(value1->value.number), &(value2->value.number), operator);
			break;
		}

		case Attribute_ASN1Module_SystemId_nothing : {
			result = ca_ber_cmp_Null(operator);
			break;
		}

	}
	return result;
}




/* =============== Type CMIP_1_AttributeValueAssertion =============== */

/* Comparing function for type CMIP_1_AttributeValueAssertion */

OM_boolean cmp_CMIP_1_AttributeValueAssertion(CMIP_1_AttributeValueAssertion *value1, CMIP_1_AttributeValueAssertion *value2, unsigned int operator)
{
	OM_boolean result = OM_TRUE;

/*
** Member id
*/


	if (result == OM_TRUE) {
		result = ca_ber_cmp_ObjectId(&(value1->id), &(value2->id), operator);
	}
/*
** Member value
*/


	if (result == OM_TRUE) {
		result = ca_ber_cmp_Any(&(value1->value), &(value2->value), operator);
	}

	return result;
}




/* =============== Type CMIP_1_RelativeDistinguishedName =============== */

static OM_boolean same_CMIP_1_RelativeDistinguishedNameNode(void *node1, void *node2)
{
	CMIP_1_RelativeDistinguishedNameNode *item1 = node1, *item2 = node2;
	OM_boolean result;

	result = cmp_CMIP_1_AttributeValueAssertion(&(item1->elt), &(item2->elt), MP_EQUALITY);
	return result;
}

static size_t hash_CMIP_1_RelativeDistinguishedNameNode(void *node)
{
	CMIP_1_RelativeDistinguishedNameNode *item = node;

	return hash_CMIP_1_AttributeValueAssertion(&(item->elt));
}

const ca_ber_nodes_t nodes_CMIP_1_RelativeDistinguishedName = {
	offsetof(CMIP_1_RelativeDistinguishedNameNode, next), OM_FALSE, same_CMIP_1_RelativeDistinguishedNameNode, hash_CMIP_1_RelativeDistinguishedNameNode
};

/* Comparing function for type CMIP_1_RelativeDistinguishedName */

OM_boolean cmp_CMIP_1_RelativeDistinguishedName(CMIP_1_RelativeDistinguishedName *value1, CMIP_1_RelativeDistinguishedName *value2, unsigned int operator)
{
	OM_boolean result = OM_TRUE;

	result = ca_ber_compareLists(&nodes_CMIP_1_RelativeDistinguishedName, value1->head, value2->head, operator);

	return result;
}




/* =============== Type CMIP_1_RDNSequence =============== */

static OM_boolean same_CMIP_1_RDNSequenceNode(void *node1, void *node2)
{
	CMIP_1_RDNSequenceNode *item1 = node1, *item2 = node2;
	OM_boolean result;

	result = cmp_CMIP_1_RelativeDistinguishedName(&(item1->elt), &(item2->elt), MP_EQUALITY);
	return result;
}

static size_t hash_CMIP_1_RDNSequenceNode(void *node)
{
	CMIP_1_RDNSequenceNode *item = node;

	return hash_CMIP_1_RelativeDistinguishedName(&(item->elt));
}

const ca_ber_nodes_t nodes_CMIP_1_RDNSequence = {
	offsetof(CMIP_1_RDNSequenceNode, next), OM_TRUE, same_CMIP_1_RDNSequenceNode, hash_CMIP_1_RDNSequenceNode
};

/* Comparing function for type CMIP_1_RDNSequence */

OM_boolean cmp_CMIP_1_RDNSequence(CMIP_1_RDNSequence *value1, CMIP_1_RDNSequence *value2, unsigned int operator)
{
	OM_boolean result = OM_TRUE;

	result = ca_ber_compareLists(&nodes_CMIP_1_RDNSequence, value1->head, value2->head, operator);

	return result;
}




/* =============== Type Attribute_ASN1Module_SystemTitle =============== */

/* Comparing function for type Attribute_ASN1Module_SystemTitle */

OM_boolean cmp_Attribute_ASN1Module_SystemTitle(Attribute_ASN1Module_SystemTitle *value1, Attribute_ASN1Module_SystemTitle *value2, unsigned int operator)
{
	OM_boolean result = OM_TRUE;

	if (value1->choice != value2->choice)
		return OM_FALSE;

	switch(value1->choice) {

		case Attribute_ASN1Module_SystemTitle_distinguishedName : {
			result = cmp_Attribute_ASN1Module_DistinguishedName(&(value1->value.distinguishedName), &(value2->value.distinguishedName), operator);
			break;
		}

		case Attribute_ASN1Module_SystemTitle_oid : {
			result = ca_ber_cmp_ObjectId(&(value1->value.oid), &(value2->value.oid), operator);
			break;
		}

		case Attribute_ASN1Module_SystemTitle_nothing : {
			result = ca_ber_cmp_Null(operator);
			break;
		}

	}
	return result;
}




/* =============== Type Attribute_ASN1Module_SupportedFeatures_SeqT =============== */

/* Comparing function for type Attribute_ASN1Module_SupportedFeatures_SeqT */

OM_boolean cmp_Attribute_ASN1Module_SupportedFeatures_SeqT(Attribute_ASN1Module_SupportedFeatures_SeqT *value1, Attribute_ASN1Module_SupportedFeatures_SeqT *value2, unsigned int operator)
{
	OM_boolean result = OM_TRUE;

/*
** Member featureIdentifier
*/


	if (result == OM_TRUE) {
		result = ca_ber_cmp_ObjectId(&(value1->featureIdentifier), &(value2->featureIdentifier), operator);
	}
/*
** Member featureInfo
*/


	if (result == OM_TRUE) {
		result = ca_ber_cmp_Any(&(value1->featureInfo), &(value2->featureInfo), operator);
	}

	return result;
}




/* =============== Type Attribute_ASN1Module_SupportedFeatures =============== */

static OM_boolean same_Attribute_ASN1Module_SupportedFeaturesNode(void *node1, void *node2)
{
	Attribute_ASN1Module_SupportedFeaturesNode *item1 = node1, *item2 = node2;
	OM_boolean result;

	result = cmp_Attribute_ASN1Module_SupportedFeatures_SeqT(&(item1->elt), &(item2->elt), MP_EQUALITY);
	return result;
}

static size_t hash_Attribute_ASN1Module_SupportedFeaturesNode(void *node)
{
	Attribute_ASN1Module_SupportedFeaturesNode *item = node;

	return hash_Attribute_ASN1Module_SupportedFeatures_SeqT(&(item->elt));
}

const ca_ber_nodes_t nodes_Attribute_ASN1Module_SupportedFeatures = {
	offsetof(Attribute_ASN1Module_SupportedFeaturesNode, next), OM_FALSE, same_Attribute_ASN1Module_SupportedFeaturesNode, hash_Attribute_ASN1Module_SupportedFeaturesNode
};

/* Comparing function for type Attribute_ASN1Module_SupportedFeatures */

OM_boolean cmp_Attribute_ASN1Module_SupportedFeatures(Attribute_ASN1Module_SupportedFeatures *value1, Attribute_ASN1Module_SupportedFeatures *value2, unsigned int operator)
{
	OM_boolean result = OM_TRUE;

	result = ca_ber_compareLists(&nodes_Attribute_ASN1Module_SupportedFeatures, value1->head, value2->head, operator);

	return result;
}



