/*
 * Turns the Meter values and their EXTERNAL helper types into BER and back, and prints, frees,
 * hashes and compares them. An enc_X or dec_X deals with a whole OM_descriptor, while the _content
 * functions work on a ca_buff_t and call one another down the type. Encoders write from the end to
 * the front: contents, length, then the tag, which gets a buffer of its own so that the caller can
 * keep or replace it. The _content decoders are handed a tag that has been read already, and
 * answer OM_TEMPORARY_ERROR when it is not theirs.
 */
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
	/* On return contBuffer holds the length octets and the contents, counted by *contLen, and
	   tagBuffer holds the tag alone, counted by *tagLen. A caller with an EXPLICIT tag copies the
	   tag over; one with an IMPLICIT tag drops it and writes its own. The other _content encoders
	   keep to the same contract. */
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	/* The buffer's struct is on the stack, but ca_buff_init and ca_buff_release must still enclose
	   its use. That is why the function has a single return, after the release. */
	ca_buff_t stb, *subTagBuffer = &stb;
	int subTagLen = 0, subTagForm = 0;

	/* Initialize local tag buffer */
	ca_buff_init(subTagBuffer);

	/* Initialize overall length */
	*contLen = 0;

	/* Errors do not return early. Each later step tests `result` and is skipped, and control falls
	   through to the release. */
	if (result == OM_SUCCESS) {
		/* The helper below writes the OCTET STRING tag in here. It is not copied out, which is how
		   an IMPLICIT tag takes its place; only its form is used, by way of subTagForm. */
		ca_buff_setwrite(subTagBuffer);
		result = ca_buff_status(subTagBuffer);

		if (result == OM_SUCCESS) {
			/* The helper counts the length octets too, as no ca_ber_encLength follows: "ab"
			   becomes 02 61 62, and subContLen is 3. */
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
		/* Number, class and form are ORed into one identifier: 25, universal and primitive give
		   0x19. This holds for numbers up to 30, as BER has five bits for them in the first octet. */
		result = ca_ber_encTag(tagBuffer, 25|TAG_UNIV_CLASS|*tagForm, tagLen);
	}

	/* Release local tag buffer */
	ca_buff_release(subTagBuffer);

	/* After a failure the buffers and lengths may hold half an encoding, so callers look at the
	   result before they use them. */
	return result;
}




/* =============== Type GeneralizedTime =============== */

OM_return_code enc_GeneralizedTime_content(GeneralizedTime *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm)
{
	/* The same steps as for GraphicString. The text is taken as a plain octet string, so this
	   function does not look at whether it is a well-formed time. */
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
			/* The value goes to the helper for OCTET STRING, whose own tag is then replaced by
			   number 24. */
			result = ca_ber_enc_OctetString_content(value,
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}

		/* Sum up the length of the subtype encoding */
		*contLen += subContLen;
	}

	/* Ignore the IMPLICIT tag of the subtype OctetString */


	/* Build leading tag encoding for OCTET_STRING : tag [UNIV 24] form is computed from previous tags */
	if (result == OM_SUCCESS) {
		*tagForm = subTagForm;
		/* *tagForm has to be set before this call, since it is part of the identifier. A primitive
		   string gives 0x18. */
		result = ca_ber_encTag(tagBuffer, 24|TAG_UNIV_CLASS|*tagForm, tagLen);
	}

	/* Release local tag buffer */
	ca_buff_release(subTagBuffer);

	return result;
}




/* =============== Type ObjectDescriptor =============== */

OM_return_code enc_ObjectDescriptor_content(ObjectDescriptor *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm)
{
	/* Encodes the descriptive text that EXTERNAL may carry. enc_EXTERNAL_content keeps the tag
	   built here, so the universal number 7 is what tells this member from its neighbours on the
	   wire. */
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
			/* subContLen is the whole contribution of the string, length octets included, so
			   nothing is added to it but the tag, which is counted apart in *tagLen. */
			result = ca_ber_enc_OctetString_content(value,
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}

		/* Sum up the length of the subtype encoding */
		*contLen += subContLen;
	}

	/* Ignore the IMPLICIT tag of the subtype OctetString */


	/* Build leading tag encoding for OCTET_STRING : tag [UNIV 7] form is computed from previous tags */
	if (result == OM_SUCCESS) {
		*tagForm = subTagForm;
		/* For a primitive string the identifier is 0x07. */
		result = ca_ber_encTag(tagBuffer, 7|TAG_UNIV_CLASS|*tagForm, tagLen);
	}

	/* Release local tag buffer */
	ca_buff_release(subTagBuffer);

	return result;
}




/* =============== Type EXTERNAL_Seq_encoding_Choice_arbitrary_BitStrT =============== */

OM_return_code enc_EXTERNAL_Seq_encoding_Choice_arbitrary_BitStrT_content(EXTERNAL_Seq_encoding_Choice_arbitrary_BitStrT *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm)
{
	/* The BIT STRING alternative of EXTERNAL's choice as a type of its own. The choice's encoder
	   does not call this function: it goes through the same steps inline, so a change to the tag
	   has to be made in both. */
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
			/* The contents of a BER bit string begin with an octet that counts the unused bits.
			   Six bits thus take one octet of length, one for the count and one of data, and
			   subContLen is 3. */
			result = ca_ber_enc_BitString_content(value,
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}

		/* Sum up the length of the subtype encoding */
		*contLen += subContLen;
	}

	/* Ignore the IMPLICIT tag of the subtype EXTERNAL_Seq_encoding_Choice_arbitrary_BitStrT */


	/* Build leading tag encoding for BIT_STRING : tag [CTXT 2] form is computed from previous tags */
	if (result == OM_SUCCESS) {
		*tagForm = subTagForm;
		/* The context class makes this 0x82 for a primitive string, in place of the universal tag
		   of BIT STRING. */
		result = ca_ber_encTag(tagBuffer, 2|TAG_CTXT_CLASS|*tagForm, tagLen);
	}

	/* Release local tag buffer */
	ca_buff_release(subTagBuffer);

	return result;
}




/* =============== Type EXTERNAL_Seq_encoding_ChoiceT =============== */

OM_return_code enc_EXTERNAL_Seq_encoding_ChoiceT_content(EXTERNAL_Seq_encoding_ChoiceT *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm)
{
	/* A CHOICE has no tag of its own. The tag that goes to tagBuffer is that of the chosen
	   alternative, [0], [1] or [2], and it is all that tells the decoder which one it has. */
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	/* Used by the first alternative alone: its tag is EXPLICIT and wraps a complete value, which
	   needs a length of its own. */
	int lenLen = 0;
	ca_buff_t stb, *subTagBuffer = &stb;
	int subTagLen = 0, subTagForm = 0;

	/* Initialize local tag buffer */
	ca_buff_init(subTagBuffer);

	/* Initialize overall length */
	*contLen = 0;
	switch(value->choice) {

		/* The value is an ANY under an EXPLICIT tag, so its own tag has to survive inside [0]. */
		case EXTERNAL_Seq_encoding_ChoiceT_single_ASN1_type : {
			ca_buff_setwrite(subTagBuffer);
			result = ca_buff_status(subTagBuffer);

			if (result == OM_SUCCESS) {
				result = ca_ber_enc_Any_content(&(value->value.single_ASN1_type),
						contBuffer, &subContLen,
						subTagBuffer, &subTagLen, &subTagForm);
			}

			/* Sum up the length of the subtype encoding */
			*contLen += subContLen;

			/* Keep the tag of the subtype (EXPLICIT) OM_descriptor */
			if (result == OM_SUCCESS) {
				/* The tag buffer is turned from writing to reading so that its subTagLen octets
				   can be put in front of the contents. This has to come before the length is
				   written, as the length covers this tag as well. */
				ca_buff_setread(subTagBuffer);
				ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
				result = ca_buff_status(contBuffer);
				*contLen += subTagLen;
			}

			/* Encode the length of the  contents */
			if (result == OM_SUCCESS) {
				/* For an ANY that holds the INTEGER 7 the helper gives 2 octets (01 07) and the
				   tag 1 more, so a length of 3 is written and *contLen ends at 4. */
				result = ca_ber_encLength(*contLen, contBuffer, &lenLen);
				*contLen += lenLen;
			}

			/* Build leading tag encoding for  : tag [CTXT 0] is CONSTRUCTED */
			if (result == OM_SUCCESS) {
				*tagForm = TAG_CONS_FORM;
				/* An EXPLICIT tag is constructed whatever it encloses, so the identifier is 0xA0. */
				result = ca_ber_encTag(tagBuffer, 0|TAG_CTXT_CLASS|*tagForm, tagLen);
			}
			/* The switch is left with a break and not with a return, since the release of the tag
			   buffer comes after it. */
			break;
		}

		case EXTERNAL_Seq_encoding_ChoiceT_octet_aligned : {
			ca_buff_setwrite(subTagBuffer);
			result = ca_buff_status(subTagBuffer);

			if (result == OM_SUCCESS) {
				/* No length has to be added for this alternative: under an IMPLICIT tag the
				   helper's length octets serve as they are. */
				result = ca_ber_enc_OctetString_content(&(value->value.octet_aligned),
						contBuffer, &subContLen,
						subTagBuffer, &subTagLen, &subTagForm);
			}

			/* Sum up the length of the subtype encoding */
			*contLen += subContLen;

			/* Ignore the IMPLICIT tag of the subtype OctetString */


			/* Build leading tag encoding for OCTET_STRING : tag [CTXT 1] form is computed from previous tags */
			if (result == OM_SUCCESS) {
				*tagForm = subTagForm;
				/* The form comes from the string itself, which gives 0x81 when it is primitive. */
				result = ca_ber_encTag(tagBuffer, 1|TAG_CTXT_CLASS|*tagForm, tagLen);
			}
			break;
		}

		case EXTERNAL_Seq_encoding_ChoiceT_arbitrary : {
			ca_buff_setwrite(subTagBuffer);
			result = ca_buff_status(subTagBuffer);

			if (result == OM_SUCCESS) {
				/* The steps are those of
				   enc_EXTERNAL_Seq_encoding_Choice_arbitrary_BitStrT_content, applied to the union
				   member. */
				result = ca_ber_enc_BitString_content(&(value->value.arbitrary),
						contBuffer, &subContLen,
						subTagBuffer, &subTagLen, &subTagForm);
			}

			/* Sum up the length of the subtype encoding */
			*contLen += subContLen;

			/* Ignore the IMPLICIT tag of the subtype EXTERNAL_Seq_encoding_Choice_arbitrary_BitStrT */


			/* Build leading tag encoding for BIT_STRING : tag [CTXT 2] form is computed from previous tags */
			if (result == OM_SUCCESS) {
				*tagForm = subTagForm;
				/* Here *tagForm repeats the form that the bit string reported, so a constructed
				   string would stay constructed under [2]. */
				result = ca_ber_encTag(tagBuffer, 2|TAG_CTXT_CLASS|*tagForm, tagLen);
			}
			break;
		}

		/* A choice that matches no alternative is refused before anything has been written to the
		   caller's buffers. */
		default : {
			result = OM_ENCODING_INVALID;
		}
	}

	/* Release local tag buffer */
	ca_buff_release(subTagBuffer);

	return result;
}




/* =============== Type EXTERNAL =============== */

OM_return_code enc_EXTERNAL_content(EXTERNAL *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm)
{
	/* The members go in from last to first, because the buffer grows towards the front.
	   dec_EXTERNAL_content reads them in the declared order, from direct_reference to encoding, so
	   changing the order of these blocks would change the format. */
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	ca_buff_t stb, *subTagBuffer = &stb;
	/* One tag buffer serves the members in turn, and each one overwrites subTagLen and subTagForm. */
	int subTagLen = 0, subTagForm = 0;

	/* Initialize local tag buffer */
	ca_buff_init(subTagBuffer);

	/* Initialize overall length */
	*contLen = 0;
/*
** Member encoding
*/


	if (result == OM_SUCCESS) {
		/* The block before may have left the buffer set for reading, so each member has to switch
		   it back to writing first. */
		ca_buff_setwrite(subTagBuffer);
		result = ca_buff_status(subTagBuffer);

		if (result == OM_SUCCESS) {
			/* The mandatory member, hence no presence flag is asked. It is the last of the
			   SEQUENCE and so the first to be written. */
			result = enc_EXTERNAL_Seq_encoding_ChoiceT_content(&(value->encoding),
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}

		/* Keep the tag of the subtype (EXPLICIT) EXTERNAL_Seq_encoding_ChoiceT */
		if (result == OM_SUCCESS) {
			/* The tag kept here is the [0], [1] or [2] of the chosen alternative. Without it the
			   decoder could not tell which one follows. */
			ca_buff_setread(subTagBuffer);
			ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
			result = ca_buff_status(contBuffer);
			/* subContLen was set afresh by the call above, so adding the tag makes it the full
			   size of this member. */
			subContLen += subTagLen;
		}

		/* Sum up the length of the subtype encoding */
		*contLen += subContLen;
	}
/*
** Member data_value_descriptor
*/


	if (result == OM_SUCCESS) {
		/* An absent member leaves no trace in the encoding. What counts is the flag and not the
		   string: a present but empty descriptor is still written, as a tag and a length of 0. */
		if (value->data_value_descriptorIsPresent == OM_TRUE) {
			ca_buff_setwrite(subTagBuffer);
			result = ca_buff_status(subTagBuffer);

			if (result == OM_SUCCESS) {
				/* This encoder supplies the universal tag 7, which is copied in front of the text
				   below. */
				result = enc_ObjectDescriptor_content(&(value->data_value_descriptor),
						contBuffer, &subContLen,
						subTagBuffer, &subTagLen, &subTagForm);
			}

			/* Keep the tag of the subtype (EXPLICIT) ObjectDescriptor */
			if (result == OM_SUCCESS) {
				/* putb takes its octets from the tag buffer, so the switch to reading has to come
				   right before it. */
				ca_buff_setread(subTagBuffer);
				ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
				result = ca_buff_status(contBuffer);
				subContLen += subTagLen;
			}

			/* Sum up the length of the subtype encoding */
			*contLen += subContLen;
		}
	}
/*
** Member indirect_reference
*/


	if (result == OM_SUCCESS) {
		/* The integer is written under its universal tag, by which the decoder tells it from the
		   object identifier before it and the descriptor after it. */
		if (value->indirect_referenceIsPresent == OM_TRUE) {
			ca_buff_setwrite(subTagBuffer);
			result = ca_buff_status(subTagBuffer);

			if (result == OM_SUCCESS) {
				/* A small number such as 3 gives 01 03, so subContLen is 2 here and 3 once the tag
				   has been added. */
				result = ca_ber_enc_Integer_content(&(value->indirect_reference),
						contBuffer, &subContLen,
						subTagBuffer, &subTagLen, &subTagForm);
			}

			/* Keep the tag of the subtype (EXPLICIT) OM_integer */
			if (result == OM_SUCCESS) {
				ca_buff_setread(subTagBuffer);
				ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
				result = ca_buff_status(contBuffer);
				subContLen += subTagLen;
			}

			/* Sum up the length of the subtype encoding */
			*contLen += subContLen;
		}
	}
/*
** Member direct_reference
*/


	if (result == OM_SUCCESS) {
		/* The last block to run, and therefore the first member behind the length octets. */
		if (value->direct_referenceIsPresent == OM_TRUE) {
			ca_buff_setwrite(subTagBuffer);
			result = ca_buff_status(subTagBuffer);

			if (result == OM_SUCCESS) {
				result = ca_ber_enc_ObjectId_content(&(value->direct_reference),
						contBuffer, &subContLen,
						subTagBuffer, &subTagLen, &subTagForm);
			}

			/* Keep the tag of the subtype (EXPLICIT) OM_object_identifier */
			if (result == OM_SUCCESS) {
				ca_buff_setread(subTagBuffer);
				ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
				result = ca_buff_status(contBuffer);
				/* The same sum as for the other members: contents with their length, then the tag. */
				subContLen += subTagLen;
			}

			/* Sum up the length of the subtype encoding */
			*contLen += subContLen;
		}
	}

	/* Encode the length of the SEQUENCE contents */
	if (result == OM_SUCCESS) {
		/* At this point *contLen counts the members alone. Lengths of 128 and more take several
		   octets, which is why lenLen is reported: 200 octets of members need 81 C8, so lenLen is
		   2 and *contLen becomes 202. */
		result = ca_ber_encLength(*contLen, contBuffer, &lenLen);
		*contLen += lenLen;
	}

	/* Ignore the IMPLICIT tag of the subtype EXTERNAL */


	/* Build leading tag encoding for SEQUENCE : tag [UNIV 8] is CONSTRUCTED */
	if (result == OM_SUCCESS) {
		*tagForm = TAG_CONS_FORM;
		/* EXTERNAL is a SEQUENCE whose tag is replaced by the universal number 8. Being
		   constructed, it has the identifier 0x28. */
		result = ca_ber_encTag(tagBuffer, 8|TAG_UNIV_CLASS|*tagForm, tagLen);
	}

	/* Release local tag buffer */
	ca_buff_release(subTagBuffer);

	return result;
}




/* =============== Type Meter_Reading =============== */

OM_return_code enc_Meter_Reading_content(Meter_Reading *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm)
{
	/* Written from serial back to count. A reading with count 7, weight 5 and valid, and none of
	   the optional members, takes 3, 3 and 5 octets for these, and is followed here through the
	   steps. */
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
** Member serial
*/


	if (result == OM_SUCCESS) {
		/* An absent serial is left out altogether, and the encoding then ends with the member
		   before it. */
		if (value->serialIsPresent == OM_TRUE) {
			ca_buff_setwrite(subTagBuffer);
			result = ca_buff_status(subTagBuffer);

			if (result == OM_SUCCESS) {
				/* The string's own tag ends up in subTagBuffer and is left there, since [31] is
				   IMPLICIT. subTagForm is still needed for the new tag. */
				result = enc_Meter_Serial_content(&(value->serial),
						contBuffer, &subContLen,
						subTagBuffer, &subTagLen, &subTagForm);
			}

			/* Ignore the IMPLICIT tag of the subtype Meter_Serial */


			if (result == OM_SUCCESS) {
				/* The number 31 does not fit the five bits of a one-octet identifier, where it
				   marks the long form. This call therefore takes number, class and form apart; for
				   a primitive string it gives 9F 1F, so subTagLen is 2. */
				result = ca_ber_encLongTag(contBuffer, 31, TAG_CTXT_CLASS, subTagForm, &subTagLen);
				subContLen += subTagLen;
			}

			/* Sum up the length of the subtype encoding */
			*contLen += subContLen;
		}
	}
/*
** Member colour
*/


	if (result == OM_SUCCESS) {
		/* The colour has no tag from its SEQUENCE, so it is written with the tag that its own
		   encoder supplies. */
		if (value->colourIsPresent == OM_TRUE) {
			ca_buff_setwrite(subTagBuffer);
			result = ca_buff_status(subTagBuffer);

			if (result == OM_SUCCESS) {
				result = enc_Meter_Colour_content(&(value->colour),
						contBuffer, &subContLen,
						subTagBuffer, &subTagLen, &subTagForm);
			}

			/* Keep the tag of the subtype (EXPLICIT) Meter_Colour */
			if (result == OM_SUCCESS) {
				/* The decoder recognises the colour by this tag alone; dropping it would make the
				   member unreadable. */
				ca_buff_setread(subTagBuffer);
				ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
				result = ca_buff_status(contBuffer);
				subContLen += subTagLen;
			}

			/* Sum up the length of the subtype encoding */
			*contLen += subContLen;
		}
	}
/*
** Member valid
*/


	if (result == OM_SUCCESS) {
		/* This member has a default in the decoder and not a presence flag. The encoder writes it
		   whatever its value, so an encoded reading does not depend on the receiver knowing the
		   default. */
		ca_buff_setwrite(subTagBuffer);
		result = ca_buff_status(subTagBuffer);

		if (result == OM_SUCCESS) {
			/* In the example the Boolean gives 2 octets: a length of 1 and the value. */
			result = ca_ber_enc_Boolean_content(&(value->valid),
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}

		/* Keep the tag of the subtype (EXPLICIT) OM_boolean */
		if (result == OM_SUCCESS) {
			/* The tag of the Boolean is kept inside [3], and subContLen grows from 2 to 3. */
			ca_buff_setread(subTagBuffer);
			ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
			result = ca_buff_status(contBuffer);
			subContLen += subTagLen;
		}

		if (result == OM_SUCCESS) {
			/* The EXPLICIT tag needs a second length, which covers the 3 octets of the Boolean.
			   With it subContLen is 4. */
			result = ca_ber_encLength(subContLen, contBuffer, &lenLen);
			subContLen += lenLen;
		}

		if (result == OM_SUCCESS) {
			/* subTagForm still holds the form of the Boolean and is overwritten, as the tag around
			   it is constructed. */
			subTagForm = TAG_CONS_FORM;
			/* The tag goes straight to contBuffer because the member's place in the SEQUENCE is
			   settled here; only the tag of the whole reading is left to the caller. The member
			   now takes 5 octets. */
			result = ca_ber_encTag(contBuffer, 3|TAG_CTXT_CLASS|subTagForm, &subTagLen);
			subContLen += subTagLen;
		}

		/* Sum up the length of the subtype encoding */
		*contLen += subContLen;
	}
/*
** Member weight
*/


	if (result == OM_SUCCESS) {
		/* Like valid, the weight is written even when it equals the decoder's default of 5. */
		ca_buff_setwrite(subTagBuffer);
		result = ca_buff_status(subTagBuffer);

		if (result == OM_SUCCESS) {
			result = ca_ber_enc_Integer_content(&(value->weight),
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}

		/* Ignore the IMPLICIT tag of the subtype OM_integer */


		if (result == OM_SUCCESS) {
			/* The private class with number 2 and a primitive integer gives the identifier 0xC2.
			   In the example the member takes 3 octets: C2 01 05. */
			result = ca_ber_encTag(contBuffer, 2|TAG_PRIV_CLASS|subTagForm, &subTagLen);
			subContLen += subTagLen;
		}

		/* Sum up the length of the subtype encoding */
		*contLen += subContLen;
	}
/*
** Member label
*/


	if (result == OM_SUCCESS) {
		/* The flag alone decides; the text is not looked at when it is off. */
		if (value->labelIsPresent == OM_TRUE) {
			ca_buff_setwrite(subTagBuffer);
			result = ca_buff_status(subTagBuffer);

			if (result == OM_SUCCESS) {
				/* The label's encoder leaves its own tag in subTagBuffer, where it is ignored in
				   favour of the one below. */
				result = enc_Meter_Label_content(&(value->label),
						contBuffer, &subContLen,
						subTagBuffer, &subTagLen, &subTagForm);
			}

			/* Ignore the IMPLICIT tag of the subtype Meter_Label */


			if (result == OM_SUCCESS) {
				/* Number 1 in the application class is 0x41 for a primitive string. The form must
				   be taken over from the label, because an IMPLICIT tag does not change how the
				   contents are built. */
				result = ca_ber_encTag(contBuffer, 1|TAG_APPL_CLASS|subTagForm, &subTagLen);
				subContLen += subTagLen;
			}

			/* Sum up the length of the subtype encoding */
			*contLen += subContLen;
		}
	}
/*
** Member count
*/


	if (result == OM_SUCCESS) {
		/* The last member to be written and the first to be read, so a decoder always finds count
		   right behind the length. */
		ca_buff_setwrite(subTagBuffer);
		result = ca_buff_status(subTagBuffer);

		if (result == OM_SUCCESS) {
			result = ca_ber_enc_Integer_content(&(value->count),
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}

		/* Ignore the IMPLICIT tag of the subtype OM_integer */


		if (result == OM_SUCCESS) {
			/* The identifier is 0x80, and count 7 becomes 80 01 07. */
			result = ca_ber_encTag(contBuffer, 0|TAG_CTXT_CLASS|subTagForm, &subTagLen);
			subContLen += subTagLen;
		}

		/* Sum up the length of the subtype encoding */
		*contLen += subContLen;
	}

	/* Encode the length of the SEQUENCE contents */
	if (result == OM_SUCCESS) {
		/* In the example *contLen is 3 + 3 + 5 = 11. One octet of length is added, and the caller
		   is told 12. */
		result = ca_ber_encLength(*contLen, contBuffer, &lenLen);
		*contLen += lenLen;
	}

	/* Build leading tag encoding for SEQUENCE : tag is CONSTRUCTED */
	if (result == OM_SUCCESS) {
		/* TAG_SEQUENCE includes the constructed form already, so nothing is ORed to it. *tagForm
		   is still set, for a caller that replaces the tag by an IMPLICIT one. */
		result = ca_ber_encTag(tagBuffer, TAG_SEQUENCE, tagLen);
		*tagForm = TAG_CONS_FORM;
	}

	/* Release local tag buffer */
	ca_buff_release(subTagBuffer);

	return result;
}




/* =============== Type Meter_Parts =============== */

OM_return_code enc_Meter_Parts_content(Meter_Parts *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm)
{
	/* A SET may come in any order, and dec_Meter_Parts_content accepts that. The encoder keeps to
	   a fixed one: faults is written first and so ends up behind serial. */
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
** Member faults
*/


	if (result == OM_SUCCESS) {
		/* The optional member of the SET. Leaving it out is fine for the decoder, which counts
		   only serial as mandatory. */
		if (value->faultsIsPresent == OM_TRUE) {
			ca_buff_setwrite(subTagBuffer);
			result = ca_buff_status(subTagBuffer);

			if (result == OM_SUCCESS) {
				result = enc_Meter_Faults_content(&(value->faults),
						contBuffer, &subContLen,
						subTagBuffer, &subTagLen, &subTagForm);
			}

			/* Ignore the IMPLICIT tag of the subtype Meter_Faults */


			if (result == OM_SUCCESS) {
				/* The numbers [0] and [1] are what lets the decoder tell the members apart, since
				   their order means nothing. */
				result = ca_ber_encTag(contBuffer, 1|TAG_CTXT_CLASS|subTagForm, &subTagLen);
				subContLen += subTagLen;
			}

			/* Sum up the length of the subtype encoding */
			*contLen += subContLen;
		}
	}
/*
** Member serial
*/


	if (result == OM_SUCCESS) {
		/* No flag is asked, as the SET is not valid without its serial. */
		ca_buff_setwrite(subTagBuffer);
		result = ca_buff_status(subTagBuffer);

		if (result == OM_SUCCESS) {
			/* The same encoder as for the serial of a reading. There its tag is replaced by [31]
			   and here by [0]. */
			result = enc_Meter_Serial_content(&(value->serial),
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}

		/* Ignore the IMPLICIT tag of the subtype Meter_Serial */


		if (result == OM_SUCCESS) {
			/* A serial of "ab" has 3 octets with its length, and this tag makes them 4: 80 02 61
			   62. */
			result = ca_ber_encTag(contBuffer, 0|TAG_CTXT_CLASS|subTagForm, &subTagLen);
			subContLen += subTagLen;
		}

		/* Sum up the length of the subtype encoding */
		*contLen += subContLen;
	}

	/* Encode the length of the SET contents */
	if (result == OM_SUCCESS) {
		/* With that serial and no faults a length of 4 is written, and *contLen becomes 5. */
		result = ca_ber_encLength(*contLen, contBuffer, &lenLen);
		*contLen += lenLen;
	}

	/* Build leading tag encoding for SET : tag is CONSTRUCTED */
	if (result == OM_SUCCESS) {
		/* TAG_SET too includes the constructed form. Under the choice in Meter_Value the caller
		   drops this tag and uses *tagForm for its own. */
		result = ca_ber_encTag(tagBuffer, TAG_SET, tagLen);
		*tagForm = TAG_CONS_FORM;
	}

	/* Release local tag buffer */
	ca_buff_release(subTagBuffer);

	return result;
}




/* =============== Type Meter_Labels =============== */

OM_return_code enc_Meter_Labels_content(Meter_Labels *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm)
{
	/* Encodes a list by walking its nodes; the labels keep their own tags, so the elements need
	   nothing else between them. */
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	ca_buff_t stb, *subTagBuffer = &stb;
	int subTagLen = 0, subTagForm = 0;
	Meter_LabelsNode *item = NULL;


	/* Initialize local tag buffer */
	ca_buff_init(subTagBuffer);

	/* Initialize overall length */
	*contLen = 0;

	/* The walk goes from the tail along prev, since the buffer grows towards the front: the head
	   is written last and comes out first. It depends on tail and prev being as well kept as head
	   and next. The test of result ends the walk at the first error. */
	for (item = value->tail; (item != NULL) && (result == OM_SUCCESS); item = item ->prev) {
		ca_buff_setwrite(subTagBuffer);
		result = ca_buff_status(subTagBuffer);

		if (result == OM_SUCCESS) {
			/* The elements share one tag buffer, and subContLen is overwritten for each of them. */
			result = enc_Meter_Label_content(&(item->elt),
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}

		/* Keep the tag of the subtype (EXPLICIT) Meter_Label */
		if (result == OM_SUCCESS) {
			/* Without its tag a label could not be told from the next, so it is put in front of
			   the contents on each round. */
			ca_buff_setread(subTagBuffer);
			ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
			result = ca_buff_status(contBuffer);
			subContLen += subTagLen;
		}
		*contLen += subContLen;
	}

	/* Encode the length of the SET_OF contents */
	if (result == OM_SUCCESS) {
		/* An empty list has not entered the loop, so a length of 0 is written and *contLen is 1. */
		result = ca_ber_encLength(*contLen, contBuffer, &lenLen);
		*contLen += lenLen;
	}

	/* Build leading tag encoding for SET_OF : tag is CONSTRUCTED */
	if (result == OM_SUCCESS) {
		/* The tag is built once for the whole list and left to the caller, as for a SET. */
		result = ca_ber_encTag(tagBuffer, TAG_SET_OF, tagLen);
		*tagForm = TAG_CONS_FORM;
	}

	/* Release local tag buffer */
	ca_buff_release(subTagBuffer);

	return result;
}




/* =============== Type Meter_Readings =============== */

OM_return_code enc_Meter_Readings_content(Meter_Readings *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm)
{
	/* The list of whole readings. Its order carries meaning, in contrast to that of the labels,
	   and compare and hash treat it accordingly. */
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	ca_buff_t stb, *subTagBuffer = &stb;
	int subTagLen = 0, subTagForm = 0;
	Meter_ReadingsNode *item = NULL;


	/* Initialize local tag buffer */
	ca_buff_init(subTagBuffer);

	/* Initialize overall length */
	*contLen = 0;

	/* Writing from the tail keeps the order: for readings r1 and r2, r2 goes in first and r1 in
	   front of it. */
	for (item = value->tail; (item != NULL) && (result == OM_SUCCESS); item = item ->prev) {
		ca_buff_setwrite(subTagBuffer);
		result = ca_buff_status(subTagBuffer);

		if (result == OM_SUCCESS) {
			/* Each reading adds its members and its own length to contBuffer. The example of 11
			   octets of members yields 12 here, and 13 with its tag. */
			result = enc_Meter_Reading_content(&(item->elt),
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}

		/* Keep the tag of the subtype (EXPLICIT) Meter_Reading */
		if (result == OM_SUCCESS) {
			/* The tag of the reading, not of the list, is put in front here. */
			ca_buff_setread(subTagBuffer);
			ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
			result = ca_buff_status(contBuffer);
			subContLen += subTagLen;
		}
		*contLen += subContLen;
	}

	/* Encode the length of the SEQUENCE_OF contents */
	if (result == OM_SUCCESS) {
		/* The length is known only after the loop, which is one more reason for writing backwards:
		   no room has to be kept for it. */
		result = ca_ber_encLength(*contLen, contBuffer, &lenLen);
		*contLen += lenLen;
	}

	/* Build leading tag encoding for SEQUENCE_OF : tag is CONSTRUCTED */
	if (result == OM_SUCCESS) {
		/* The decoder compares with the same constant after ORing number, class and form. */
		result = ca_ber_encTag(tagBuffer, TAG_SEQUENCE_OF, tagLen);
		*tagForm = TAG_CONS_FORM;
	}

	/* Release local tag buffer */
	ca_buff_release(subTagBuffer);

	return result;
}




/* =============== Type Meter_Tree_Seq_children_SetOfT =============== */

OM_return_code enc_Meter_Tree_Seq_children_SetOfT_content(Meter_Tree_Seq_children_SetOfT *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm)
{
	/* The list inside a tree, and one half of a recursion: this function encodes each child by
	   enc_Meter_Tree_content, which comes back here for the grandchildren. */
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	ca_buff_t stb, *subTagBuffer = &stb;
	int subTagLen = 0, subTagForm = 0;
	Meter_Tree_Seq_children_SetOfTNode *item = NULL;


	/* Initialize local tag buffer */
	ca_buff_init(subTagBuffer);

	/* Initialize overall length */
	*contLen = 0;

	/* As in the other lists the walk starts at the tail, so that the head comes out first. */
	for (item = value->tail; (item != NULL) && (result == OM_SUCCESS); item = item ->prev) {
		ca_buff_setwrite(subTagBuffer);
		result = ca_buff_status(subTagBuffer);
		/* A node holds its tree through a pointer, because the type contains itself. A node
		   without a tree has no encoding, and the test must come before the call, which reads
		   through the pointer. */
		if (item->elt == NULL)
			result = OM_ENCODING_INVALID;

		if (result == OM_SUCCESS) {
			/* Every level of the tree has its own subTagBuffer and its own count, so a child
			   cannot disturb its parent's. */
			result = enc_Meter_Tree_content(item->elt,
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}

		/* Keep the tag of the subtype (EXPLICIT) Meter_Tree */
		if (result == OM_SUCCESS) {
			/* By now the child is complete with its own children, and its tag closes it towards
			   the front. */
			ca_buff_setread(subTagBuffer);
			ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
			result = ca_buff_status(contBuffer);
			subContLen += subTagLen;
		}
		*contLen += subContLen;
	}

	/* Encode the length of the SET_OF contents */
	if (result == OM_SUCCESS) {
		/* *contLen includes all levels below, as each child has reported its full size. */
		result = ca_ber_encLength(*contLen, contBuffer, &lenLen);
		*contLen += lenLen;
	}

	/* Build leading tag encoding for SET_OF : tag is CONSTRUCTED */
	if (result == OM_SUCCESS) {
		/* For a list without children the result is this tag and a length of 0. */
		result = ca_ber_encTag(tagBuffer, TAG_SET_OF, tagLen);
		*tagForm = TAG_CONS_FORM;
	}

	/* Release local tag buffer */
	ca_buff_release(subTagBuffer);

	return result;
}




/* =============== Type Meter_Tree =============== */

OM_return_code enc_Meter_Tree_content(Meter_Tree *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm)
{
	/* Writes children first and value second, so that value comes first on the wire. A leaf with
	   the value 3 becomes 30 03 02 01 03. */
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
** Member children
*/


	if (result == OM_SUCCESS) {
		/* Absent children and an empty list are different: the first writes nothing, the second a
		   SET OF with the length 0. The decoder keeps them apart in the same way. */
		if (value->childrenIsPresent == OM_TRUE) {
			ca_buff_setwrite(subTagBuffer);
			result = ca_buff_status(subTagBuffer);

			if (result == OM_SUCCESS) {
				/* The step down in the recursion. It ends at trees whose flag is off or whose list
				   is empty. */
				result = enc_Meter_Tree_Seq_children_SetOfT_content(&(value->children),
						contBuffer, &subContLen,
						subTagBuffer, &subTagLen, &subTagForm);
			}

			/* Keep the tag of the subtype (EXPLICIT) Meter_Tree_Seq_children_SetOfT */
			if (result == OM_SUCCESS) {
				/* The list keeps its universal tag, since the SEQUENCE gives it none. */
				ca_buff_setread(subTagBuffer);
				ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
				result = ca_buff_status(contBuffer);
				subContLen += subTagLen;
			}

			/* Sum up the length of the subtype encoding */
			*contLen += subContLen;
		}
	}
/*
** Member value
*/


	if (result == OM_SUCCESS) {
		/* The mandatory member, which even a leaf has. */
		ca_buff_setwrite(subTagBuffer);
		result = ca_buff_status(subTagBuffer);

		if (result == OM_SUCCESS) {
			result = ca_ber_enc_Integer_content(&(value->value),
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}

		/* Keep the tag of the subtype (EXPLICIT) OM_integer */
		if (result == OM_SUCCESS) {
			/* The tag of the integer is copied in front of it; for the value 3 this gives 02 01
			   03, 3 octets. */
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
		/* A tree with one leaf below it has 3 octets of its own value and 7 of children (the
		   leaf's 5 and the list's tag and length), so a length of 10 is written. */
		result = ca_ber_encLength(*contLen, contBuffer, &lenLen);
		*contLen += lenLen;
	}

	/* Build leading tag encoding for SEQUENCE : tag is CONSTRUCTED */
	if (result == OM_SUCCESS) {
		/* The parent list keeps this tag in front of the tree, as a child carries no other. */
		result = ca_ber_encTag(tagBuffer, TAG_SEQUENCE, tagLen);
		*tagForm = TAG_CONS_FORM;
	}

	/* Release local tag buffer */
	ca_buff_release(subTagBuffer);

	return result;
}




/* =============== Type Meter_Value =============== */

OM_return_code enc_Meter_Value_content(Meter_Value *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm)
{
	/* Each alternative leaves its contents in contBuffer and its tag in subTagBuffer. The steps
	   after the switch are shared: they put that tag in front and wrap the whole in [APPLICATION
	   4]. So a new alternative must end with its own tag in subTagBuffer. */
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	ca_buff_t stb, *subTagBuffer = &stb;
	int subTagLen = 0, subTagForm = 0;

	/* Initialize local tag buffer */
	ca_buff_init(subTagBuffer);

	/* Initialize overall length */
	*contLen = 0;
	switch(value->choice) {

		/* The number keeps its universal INTEGER tag, which the helper has put in the right
		   buffer. Nothing else is left to do. */
		case Meter_Value_number : {
			ca_buff_setwrite(subTagBuffer);
			result = ca_buff_status(subTagBuffer);

			if (result == OM_SUCCESS) {
				/* For 7 the contents are 01 07, so subContLen is 2. */
				result = ca_ber_enc_Integer_content(&(value->value.number),
						contBuffer, &subContLen,
						subTagBuffer, &subTagLen, &subTagForm);
			}

			/* Sum up the length of the subtype encoding */
			*contLen += subContLen;
			break;
		}

		/* The text has an IMPLICIT [0], so the tag in subTagBuffer has to be exchanged before the
		   switch is left. */
		case Meter_Value_text : {
			ca_buff_setwrite(subTagBuffer);
			result = ca_buff_status(subTagBuffer);

			if (result == OM_SUCCESS) {
				result = enc_Meter_Label_content(&(value->value.text),
						contBuffer, &subContLen,
						subTagBuffer, &subTagLen, &subTagForm);
			}

			/* Sum up the length of the subtype encoding */
			*contLen += subContLen;

			/* Ignore the IMPLICIT tag of the subtype Meter_Label */


			/* Build leading tag encoding for TYPE_REF : tag [CTXT 0] form is computed from previous tags */
			if (result == OM_SUCCESS) {
			/* Set to writing a second time, so that the new tag takes the place of the one that
			   the label's encoder has just put there. */
			ca_buff_setwrite(subTagBuffer);
			result = ca_buff_status(subTagBuffer);
			if (result == OM_SUCCESS) {
					*tagForm = subTagForm;
					/* The tag goes to subTagBuffer and its size to subTagLen, not to the caller's
					   variables, because the shared steps still have to copy it. *tagForm only
					   carries the form here and is overwritten below. */
					result = ca_ber_encTag(subTagBuffer, 0|TAG_CTXT_CLASS|*tagForm, &subTagLen);
			}
			}
			break;
		}

		/* The SET is handled like the text, except that its form is constructed. */
		case Meter_Value_parts : {
			ca_buff_setwrite(subTagBuffer);
			result = ca_buff_status(subTagBuffer);

			if (result == OM_SUCCESS) {
				result = enc_Meter_Parts_content(&(value->value.parts),
						contBuffer, &subContLen,
						subTagBuffer, &subTagLen, &subTagForm);
			}

			/* Sum up the length of the subtype encoding */
			*contLen += subContLen;

			/* Ignore the IMPLICIT tag of the subtype Meter_Parts */


			/* Build leading tag encoding for TYPE_REF : tag [CTXT 1] form is computed from previous tags */
			if (result == OM_SUCCESS) {
			/* The tag of the SET is dropped here, and [1] takes its place. */
			ca_buff_setwrite(subTagBuffer);
			result = ca_buff_status(subTagBuffer);
			if (result == OM_SUCCESS) {
					*tagForm = subTagForm;
					/* With the constructed form of the SET the identifier is 0xA1. */
					result = ca_ber_encTag(subTagBuffer, 1|TAG_CTXT_CLASS|*tagForm, &subTagLen);
			}
			}
			break;
		}

		/* NULL has no value, so the union is not read and the helper takes no pointer to one. */
		case Meter_Value_none : {
			ca_buff_setwrite(subTagBuffer);
			result = ca_buff_status(subTagBuffer);

			if (result == OM_SUCCESS) {
				/* The contents of a NULL are empty, and what is counted is the length octet 00, so
				   subContLen is 1. */
				result = ca_ber_enc_Null_content(
						contBuffer, &subContLen,
						subTagBuffer, &subTagLen, &subTagForm);
			}

			/* Sum up the length of the subtype encoding */
			*contLen += subContLen;
			break;
		}

		/* An unknown choice makes the shared steps below do nothing, as each of them tests result. */
		default : {
			result = OM_ENCODING_INVALID;
		}
	}

	/* Keep the tag of the subtype (EXPLICIT) Meter_Value */
	if (result == OM_SUCCESS) {
		/* subTagBuffer holds the final tag of the alternative, whichever case has run. */
		ca_buff_setread(subTagBuffer);
		ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
		result = ca_buff_status(contBuffer);
		*contLen += subTagLen;
	}

	/* Encode the length of the  contents */
	if (result == OM_SUCCESS) {
		/* For the number 7 the contents are 2 octets and the tag 1, so the length written is 3.
		   For the text "ab" they are 3 and 1, and the length is 4. */
		result = ca_ber_encLength(*contLen, contBuffer, &lenLen);
		*contLen += lenLen;
	}

	/* Build leading tag encoding for  : tag [APPL 4] is CONSTRUCTED */
	if (result == OM_SUCCESS) {
		*tagForm = TAG_CONS_FORM;
		/* The application class with number 4 and the constructed form gives 0x64, so the number 7
		   becomes 64 03 02 01 07. */
		result = ca_ber_encTag(tagBuffer, 4|TAG_APPL_CLASS|*tagForm, tagLen);
	}

	/* Release local tag buffer */
	ca_buff_release(subTagBuffer);

	return result;
}




/* =============== Type Meter_Typed =============== */

OM_return_code enc_Meter_Typed_content(Meter_Typed *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm)
{
	/* Writes an object identifier and, optionally, a value of a type that is left open. The value
	   is second in the SEQUENCE and hence written first. */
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
		/* When the flag is off the SEQUENCE ends with kind, and that is how the decoder finds out. */
		if (value->valueIsPresent == OM_TRUE) {
			ca_buff_setwrite(subTagBuffer);
			result = ca_buff_status(subTagBuffer);

			if (result == OM_SUCCESS) {
				/* The ANY reports its tag like other helpers do, which is why the same steps fit
				   it. */
				result = ca_ber_enc_Any_content(&(value->value),
						contBuffer, &subContLen,
						subTagBuffer, &subTagLen, &subTagForm);
			}

			/* Keep the tag of the subtype (EXPLICIT) OM_descriptor */
			if (result == OM_SUCCESS) {
				/* An open type can be read back only if its own tag is kept. */
				ca_buff_setread(subTagBuffer);
				ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
				result = ca_buff_status(contBuffer);
				subContLen += subTagLen;
			}

			/* Sum up the length of the subtype encoding */
			*contLen += subContLen;
		}
	}
/*
** Member kind
*/


	if (result == OM_SUCCESS) {
		/* The mandatory member, placed in front of the value so that it is known before the value
		   is read. */
		ca_buff_setwrite(subTagBuffer);
		result = ca_buff_status(subTagBuffer);

		if (result == OM_SUCCESS) {
			result = ca_ber_enc_ObjectId_content(&(value->kind),
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}

		/* Keep the tag of the subtype (EXPLICIT) OM_object_identifier */
		if (result == OM_SUCCESS) {
			/* The tag of the object identifier is kept, as the SEQUENCE gives the member none. */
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
		/* Both members are counted with their tags by now. */
		result = ca_ber_encLength(*contLen, contBuffer, &lenLen);
		*contLen += lenLen;
	}

	/* Build leading tag encoding for SEQUENCE : tag is CONSTRUCTED */
	if (result == OM_SUCCESS) {
		/* The constructed SEQUENCE tag, left for the caller to keep or to replace. */
		result = ca_ber_encTag(tagBuffer, TAG_SEQUENCE, tagLen);
		*tagForm = TAG_CONS_FORM;
	}

	/* Release local tag buffer */
	ca_buff_release(subTagBuffer);

	return result;
}




/* =============== Type Meter_Flag =============== */

OM_return_code enc_Meter_Flag(Meter_Flag *value,
			OM_descriptor * encoding)
{
	/* The descriptor has a syntax for Booleans, so the value is stored in it directly and no BER
	   is produced. dec_Meter_Flag has a case for this syntax, next to the one for BER. */
	encoding->syntax = OM_S_BOOLEAN;
	encoding->value.boolean = *value;

	return OM_SUCCESS;
}



/* =============== Type Meter_Count =============== */

OM_return_code enc_Meter_Count(Meter_Count *value,
			OM_descriptor * encoding)
{
	/* Stored directly, like the flag. There is no step that can fail, hence the fixed result. */
	encoding->syntax = OM_S_INTEGER;
	encoding->value.integer = *value;

	return OM_SUCCESS;
}



/* =============== Type Meter_Ratio =============== */

OM_return_code enc_Meter_Ratio(Meter_Ratio *value,
			OM_descriptor * encoding)
{
	/* No direct syntax is used for this type, so it goes through BER. Two buffers are needed:
	   contBuffer for the whole encoding, and subTagBuffer for the tag that enc_Meter_Ratio_content
	   hands back apart. */
	OM_return_code result = OM_SUCCESS;
	ca_buff_t cb, *contBuffer = &cb;
	int subContLen = 0;
	ca_buff_t stb, *subTagBuffer = &stb;
	int subTagLen = 0, subTagForm = 0;


	/* Initialize content buffer */
	ca_buff_init(contBuffer);

	if (result == OM_SUCCESS) {
		/* Here contBuffer belongs to this function and not to a caller, so it has to be set to
		   writing before the first octet goes in. */
		ca_buff_setwrite(contBuffer);
		result = ca_buff_status(contBuffer);
	}

	/* Initialize local tag buffer */
	ca_buff_init(subTagBuffer);

	/* Skipped when contBuffer could not be prepared; the release at the end is reached in both
	   cases. */
	if (result == OM_SUCCESS) {
		ca_buff_setwrite(subTagBuffer);
		result = ca_buff_status(subTagBuffer);

		if (result == OM_SUCCESS) {
			/* Leaves contents and length in contBuffer, while the tag is still outside it. */
			result = enc_Meter_Ratio_content(value,
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}
	}

	/* Keep the tag of the subtype (EXPLICIT) Meter_Ratio */
	if (result == OM_SUCCESS) {
		/* Nothing encloses this value, so its tag is simply put in front, which completes the
		   encoding. */
		ca_buff_setread(subTagBuffer);
		ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
		result = ca_buff_status(contBuffer);
	}

	/* Flush the buffer containing the encoding */
	if (result == OM_SUCCESS) {
		/* The finished octets are handed to the descriptor. This function does not set
		   encoding->syntax itself, so after an error the descriptor must not be read. */
		ca_buff_tom(contBuffer, encoding);
		result = ca_buff_status(contBuffer);
	}

	/* Release buffers */
	ca_buff_release(contBuffer);
	/* The buffers are released after success too: the descriptor was filled before this point. */
	ca_buff_release(subTagBuffer);

	return result;
}



/* =============== Type Meter_Colour =============== */

OM_return_code enc_Meter_Colour(Meter_Colour *value,
			OM_descriptor * encoding)
{
	/* The number is stored as it stands. It is in the decoders that known_Meter_Colour is asked. */
	encoding->syntax = OM_S_ENUMERATION;
	encoding->value.enumeration = *value;

	return OM_SUCCESS;
}



/* =============== Type Meter_Faults =============== */

OM_return_code enc_Meter_Faults(Meter_Faults *value,
			OM_descriptor * encoding)
{
	/* The syntax is set before the string is. A failure of ca_xom_strcpy is returned to the
	   caller, who must then not use the descriptor. */
	encoding->syntax = OM_S_BIT_STRING;
	return ca_xom_strcpy(&(encoding->value.string), value);

}



/* =============== Type Meter_Serial =============== */

OM_return_code enc_Meter_Serial(Meter_Serial *value,
			OM_descriptor * encoding)
{
	/* Octet strings, bit strings, graphic strings and times differ here in the syntax alone; the
	   string itself is handled the same way. */
	encoding->syntax = OM_S_OCTET_STRING;
	return ca_xom_strcpy(&(encoding->value.string), value);

}



/* =============== Type Meter_Kind =============== */

OM_return_code enc_Meter_Kind(Meter_Kind *value,
			OM_descriptor * encoding)
{
	/* An object identifier has at least one octet, so an empty one is refused, and before the
	   descriptor has been touched. */
	if ((*value).length == 0)
		return OM_ENCODING_INVALID;
	encoding->syntax = OM_S_OBJECT_IDENTIFIER_STRING;
	return ca_xom_strcpy(&(encoding->value.string), value);

}



/* =============== Type Meter_Label =============== */

OM_return_code enc_Meter_Label(Meter_Label *value,
			OM_descriptor * encoding)
{
	/* The same syntax is expected by the direct case of dec_Meter_Label. */
	encoding->syntax = OM_S_GRAPHIC_STRING;
	return ca_xom_strcpy(&(encoding->value.string), value);

}



/* =============== Type Meter_Stamp =============== */

OM_return_code enc_Meter_Stamp(Meter_Stamp *value,
			OM_descriptor * encoding)
{
	/* The time is passed on as a string and its format is not examined here. */
	encoding->syntax = OM_S_GENERALISED_TIME_STRING;
	return ca_xom_strcpy(&(encoding->value.string), value);

}



/* =============== Type Meter_Nothing =============== */

OM_return_code enc_Meter_Nothing(
			OM_descriptor * encoding)
{
	/* The syntax alone says it all, so there is neither a value to store nor a parameter for one. */
	encoding->syntax = OM_S_NULL;
	return OM_SUCCESS;
}



/* =============== Type Meter_Anything =============== */

OM_return_code enc_Meter_Anything(Meter_Anything *value,
			OM_descriptor * encoding)
{
	/* An open type has no syntax that would be known in advance, so it is encoded into buffers and
	   handed over as BER. */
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
			/* The contents and the tag are produced apart, though nothing replaces the tag here:
			   the function is the one that a surrounding type would call. */
			result = enc_Meter_Anything_content(value,
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}
	}

	/* Keep the tag of the subtype (EXPLICIT) Meter_Anything */
	if (result == OM_SUCCESS) {
		/* Reading mode first, then the copy; the status is asked after it, since ca_buff_putb
		   itself returns nothing that is looked at. */
		ca_buff_setread(subTagBuffer);
		ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
		result = ca_buff_status(contBuffer);
	}

	/* Flush the buffer containing the encoding */
	if (result == OM_SUCCESS) {
		/* Reached only with a complete encoding, so a failure further up leaves the descriptor
		   unwritten by this step. */
		ca_buff_tom(contBuffer, encoding);
		result = ca_buff_status(contBuffer);
	}

	/* Release buffers */
	ca_buff_release(contBuffer);
	ca_buff_release(subTagBuffer);

	return result;
}



/* =============== Type Meter_Outside =============== */

OM_return_code enc_Meter_Outside(Meter_Outside *value,
			OM_descriptor * encoding)
{
	/* Goes the way through the buffers, with enc_Meter_Outside_content for the contents. Nothing
	   about the type shows here except that its encoder reports a tag. */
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
			/* The same contract as for the types defined here: length and contents in one buffer,
			   the tag in the other. */
			result = enc_Meter_Outside_content(value,
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}
	}

	/* Keep the tag of the subtype (EXPLICIT) Meter_Outside */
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



/* =============== Type Meter_Reading =============== */

OM_return_code enc_Meter_Reading(Meter_Reading *value,
			OM_descriptor * encoding)
{
	/* The outer shell around enc_Meter_Reading_content: it owns the buffers, adds the tag and
	   fills the descriptor. */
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
			result = enc_Meter_Reading_content(value,
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}
	}

	/* Keep the tag of the subtype (EXPLICIT) Meter_Reading */
	if (result == OM_SUCCESS) {
		/* For the example with 11 octets of members, 12 octets are in contBuffer by now; the
		   SEQUENCE tag makes it 13. */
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



/* =============== Type Meter_Parts =============== */

OM_return_code enc_Meter_Parts(Meter_Parts *value,
			OM_descriptor * encoding)
{
	/* Structured types have no direct syntax here, so the SET is handed over as BER, and
	   dec_Meter_Parts accepts nothing else. */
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
			result = enc_Meter_Parts_content(value,
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}
	}

	/* Keep the tag of the subtype (EXPLICIT) Meter_Parts */
	if (result == OM_SUCCESS) {
		/* The tag copied here is that of the SET. The [1] of Meter_Value is used only where the
		   parts are an alternative of it. */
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



/* =============== Type Meter_Labels =============== */

OM_return_code enc_Meter_Labels(Meter_Labels *value,
			OM_descriptor * encoding)
{
	/* The list is encoded as one value. An empty list is valid and gives a tag and a length of 0. */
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
			result = enc_Meter_Labels_content(value,
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}
	}

	/* Keep the tag of the subtype (EXPLICIT) Meter_Labels */
	if (result == OM_SUCCESS) {
		/* Completes the list; the tags of its elements were put in by the loop in
		   enc_Meter_Labels_content. */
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



/* =============== Type Meter_Readings =============== */

OM_return_code enc_Meter_Readings(Meter_Readings *value,
			OM_descriptor * encoding)
{
	/* Like enc_Meter_Labels, for a list whose elements are SEQUENCEs. */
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
			/* The depth of the calls is fixed here: list, reading, member. */
			result = enc_Meter_Readings_content(value,
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}
	}

	/* Keep the tag of the subtype (EXPLICIT) Meter_Readings */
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



/* =============== Type Meter_Tree =============== */

OM_return_code enc_Meter_Tree(Meter_Tree *value,
			OM_descriptor * encoding)
{
	/* The buffers are set up once for the whole tree. The recursion below writes to the same
	   contBuffer, and each level uses a tag buffer of its own. */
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
			/* A NULL child anywhere in the tree comes back from here as OM_ENCODING_INVALID. */
			result = enc_Meter_Tree_content(value,
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}
	}

	/* Keep the tag of the subtype (EXPLICIT) Meter_Tree */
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



/* =============== Type Meter_Value =============== */

OM_return_code enc_Meter_Value(Meter_Value *value,
			OM_descriptor * encoding)
{
	/* What reaches the descriptor starts with the [APPLICATION 4] of the type, with the
	   alternative's own tag inside. */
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
			result = enc_Meter_Value_content(value,
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}
	}

	/* Keep the tag of the subtype (EXPLICIT) Meter_Value */
	if (result == OM_SUCCESS) {
		/* The tag is 0x64 whichever alternative was chosen. */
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



/* =============== Type Meter_Number =============== */

OM_return_code enc_Meter_Number(Meter_Number *value,
			OM_descriptor * encoding)
{
	/* An integer, stored in the descriptor as Meter_Count is. */
	encoding->syntax = OM_S_INTEGER;
	encoding->value.integer = *value;

	return OM_SUCCESS;
}



/* =============== Type Meter_Typed =============== */

OM_return_code enc_Meter_Typed(Meter_Typed *value,
			OM_descriptor * encoding)
{
	/* The SEQUENCE is handed over as BER, even if its open value could stand in a descriptor by
	   itself. */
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
			result = enc_Meter_Typed_content(value,
					contBuffer, &subContLen,
					subTagBuffer, &subTagLen, &subTagForm);
		}
	}

	/* Keep the tag of the subtype (EXPLICIT) Meter_Typed */
	if (result == OM_SUCCESS) {
		/* This puts the SEQUENCE tag in front; the tags of kind and value are already part of the
		   contents. */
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



/* =============== Type Meter_Colour =============== */

OM_return_code dec_Meter_Colour_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Meter_Colour *value, int *decLen)
{
	/* The tag has been read by the caller and is passed in; the length and the value are still in
	   the buffer. OM_TEMPORARY_ERROR from the helper is passed on untouched, so that an optional
	   colour can be taken as absent. */
	OM_return_code result = OM_SUCCESS;

	result = ca_ber_dec_Enum_content(contBuffer, contLen, tagIsExplicit,
			tagValue, tagClass, tagForm, value, decLen);
	/* The number is checked only after a successful decode, when *value is set. An unknown colour
	   is an error and not an absent member, hence OM_ENCODING_INVALID. */
	if ((result == OM_SUCCESS) && !known_Meter_Colour(*value))
		result = OM_ENCODING_INVALID;
	return result;
}




/* =============== Type GraphicString =============== */

OM_return_code dec_GraphicString_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			GraphicString *value, int *decLen)
{
	/* contLen says how many octets the surrounding value has left, and *decLen tells the caller
	   how many were used, the tag not included. tagIsExplicit is 0 when the caller has already
	   matched a tag of its own, and then the numbers below are not compared. */
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int subDecLen = 0;

	*decLen = 0;

	/* Check leading tag [UNIV 25] */
	if (tagIsExplicit) {
		/* A foreign tag gives OM_TEMPORARY_ERROR before anything has been consumed, so the caller
		   can offer the same tag to another type. */
		if (tagValue != 25
		    || tagClass != TAG_UNIV_CLASS)
		  result = OM_TEMPORARY_ERROR;
	}

	if (result == OM_SUCCESS) {
		subContLen = contLen;
	}

	if (result == OM_SUCCESS) {
		/* The helper is told that the tag is implicit, since it would otherwise look for the
		   number of OCTET STRING and refuse 25. */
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

		/* From here on the tag has been accepted. If OM_TEMPORARY_ERROR got out now, a caller
		   would take the member for absent although it is there but broken. */
		if (result == OM_TEMPORARY_ERROR) {
			result = OM_ENCODING_INVALID;
		}
	}
	return result;
}




/* =============== Type GeneralizedTime =============== */

OM_return_code dec_GeneralizedTime_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			GeneralizedTime *value, int *decLen)
{
	/* Differs from dec_GraphicString_content in the tag number alone. The format of the time is
	   not examined here. */
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int subDecLen = 0;

	*decLen = 0;

	/* Check leading tag [UNIV 24] */
	if (tagIsExplicit) {
		/* Both number and class have to match: [24] in the context class is another tag. */
		if (tagValue != 24
		    || tagClass != TAG_UNIV_CLASS)
		  result = OM_TEMPORARY_ERROR;
	}

	if (result == OM_SUCCESS) {
		subContLen = contLen;
	}

	if (result == OM_SUCCESS) {
		/* tagForm is passed on as it was read, for the helper has to know whether the string is
		   primitive or constructed. */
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

		/* The tag was accepted above, so the helper's "not mine" can only mean a broken string. */
		if (result == OM_TEMPORARY_ERROR) {
			result = OM_ENCODING_INVALID;
		}
	}
	return result;
}




/* =============== Type ObjectDescriptor =============== */

OM_return_code dec_ObjectDescriptor_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			ObjectDescriptor *value, int *decLen)
{
	/* Called for the optional descriptor of EXTERNAL, where OM_TEMPORARY_ERROR is the usual answer
	   for a value that has none. */
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int subDecLen = 0;

	*decLen = 0;

	/* Check leading tag [UNIV 7] */
	if (tagIsExplicit) {
		/* With [1] of the context class, for instance, the test fails on both parts; the tag then
		   goes on to the choice that follows in EXTERNAL. */
		if (tagValue != 7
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

		/* After a match the caller must not try the next member, so the temporary error is made a
		   final one. */
		if (result == OM_TEMPORARY_ERROR) {
			result = OM_ENCODING_INVALID;
		}
	}
	return result;
}




/* =============== Type EXTERNAL_Seq_encoding_Choice_arbitrary_BitStrT =============== */

OM_return_code dec_EXTERNAL_Seq_encoding_Choice_arbitrary_BitStrT_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			EXTERNAL_Seq_encoding_Choice_arbitrary_BitStrT *value, int *decLen)
{
	/* The counterpart of the encoder for the same type. The decoder of the choice reads its bit
	   string inline and does not come here. */
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int subDecLen = 0;

	*decLen = 0;

	/* Check leading tag [CTXT 2] */
	if (tagIsExplicit) {
		/* The tag is in the context class, so its number has a meaning only where this type is
		   expected. */
		if (tagValue != 2
		    || tagClass != TAG_CTXT_CLASS)
		  result = OM_TEMPORARY_ERROR;
	}

	if (result == OM_SUCCESS) {
		subContLen = contLen;
	}

	if (result == OM_SUCCESS) {
		/* The replaced tag says nothing about the universal number 3 of BIT STRING, hence the
		   implicit form. */
		result = ca_ber_dec_BitString_content(contBuffer,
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

		/* Again a final error, as the tag [2] was the right one. */
		if (result == OM_TEMPORARY_ERROR) {
			result = OM_ENCODING_INVALID;
		}
	}
	return result;
}




/* =============== Type EXTERNAL_Seq_encoding_ChoiceT =============== */

OM_return_code dec_EXTERNAL_Seq_encoding_ChoiceT_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			EXTERNAL_Seq_encoding_ChoiceT *value, int *decLen)
{
	/* Tries the alternatives in turn against the tag that was passed in. OM_TEMPORARY_ERROR means
	   "not this one" and leads to the next; any other result ends the search. If it is still there
	   at the end, the caller learns that no alternative fits. */
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;
	(void) tagIsExplicit;

	*decLen = 0;

	if (result == OM_SUCCESS) {
		subContLen = contLen;
	}

	/* Try to detect presence of attribute single_ASN1_type in EXTERNAL_Seq_encoding_ChoiceT */

	if (result == OM_SUCCESS) {
		/* The blocks for the alternatives are built alike: they start from success, and the tag
		   test decides. */
		result = OM_SUCCESS;

		/* Check tag [CTXT 0] */
		if (result == OM_SUCCESS) {
			/* The form is tested along with number and class, because an EXPLICIT tag is
			   constructed. */
			if (tagValue != 0
				|| tagClass != TAG_CTXT_CLASS
				|| tagForm != TAG_CONS_FORM)
			  	result = OM_TEMPORARY_ERROR;
		}

		/* Decode the length of the  contents */
		if (result == OM_SUCCESS) {
			/* This length belongs to the [0] and covers the complete value inside. For A0 03 02 01
			   07 it is 3, and lenLen is 1. */
			result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
			*decLen += lenLen;
		}

		if (result == OM_SUCCESS) {
			contLen -= lenLen;
			/* Below zero means that the length octets themselves went past the end of the
			   surrounding value. */
			if (contLen < 0)
				result = OM_ENCODING_INVALID;
		}

		if (result == OM_SUCCESS) {
			/* The announced length may not be more than what is left, or the value would reach
			   into octets that belong to something else. */
			if (subContLen > contLen)
				result = OM_ENCODING_INVALID;
		}


		/* Decode the leading tag of the  subtype */
		if (result == OM_SUCCESS) {
			/* The tag variables are overwritten with those of the inner value. This is fine
			   because [0] has matched, and the later alternatives, which need the old tag, are no
			   longer tried. */
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				/* In the example subContLen goes from 3 to 2, the part that the inner value must
				   use up. */
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}


		if (result == OM_SUCCESS) {
			/* The inner value comes with its own tag, so it is decoded in the explicit form. */
			result = ca_ber_dec_Any_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->value.single_ASN1_type),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}

			/* Were this left as a temporary error, the next alternative would be tried with the
			   tag of the inner value. */
			if (result == OM_TEMPORARY_ERROR) {
				result = OM_ENCODING_INVALID;
			}

			/* The value must fill its explicit tag */
			if (result == OM_SUCCESS && subDecLen != subContLen)
				result = OM_ENCODING_INVALID;
		}

		/* The choice is set even if decoding failed, as long as the tag fitted.
		   free_EXTERNAL_Seq_encoding_ChoiceT then picks the union member that was being filled. */
		if (result != OM_TEMPORARY_ERROR)
			value->choice = EXTERNAL_Seq_encoding_ChoiceT_single_ASN1_type;
	}

	/* Try to detect presence of attribute octet_aligned in EXTERNAL_Seq_encoding_ChoiceT */

	if (result == OM_TEMPORARY_ERROR) {
		/* Clears the "not this one" of the alternative before. Nothing was consumed by it, so the
		   position in the buffer is still right behind the tag. */
		result = OM_SUCCESS;

		/* Check tag [CTXT 1] */
		if (result == OM_SUCCESS) {
			/* The form is not tested here, since an IMPLICIT tag takes over the form of the
			   string. */
			if (tagValue != 1
				|| tagClass != TAG_CTXT_CLASS)
			  	result = OM_TEMPORARY_ERROR;
		}

		if (result == OM_SUCCESS) {
			/* subContLen is still the contLen passed in, because the first alternative changes it
			   only after its tag has matched. */
			result = ca_ber_dec_OctetString_content(contBuffer,
							subContLen,
							0 /* implicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->value.octet_aligned),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}

			if (result == OM_TEMPORARY_ERROR) {
				result = OM_ENCODING_INVALID;
			}
		}

		/* Set for success and for a broken string alike, for the sake of the free function. */
		if (result != OM_TEMPORARY_ERROR)
			value->choice = EXTERNAL_Seq_encoding_ChoiceT_octet_aligned;
	}

	/* Try to detect presence of attribute arbitrary in EXTERNAL_Seq_encoding_ChoiceT */

	if (result == OM_TEMPORARY_ERROR) {
		/* The last alternative. If its test fails too, the temporary error is left standing as the
		   answer of the whole function. */
		result = OM_SUCCESS;

		/* Check tag [CTXT 2] */
		if (result == OM_SUCCESS) {
			if (tagValue != 2
				|| tagClass != TAG_CTXT_CLASS)
			  	result = OM_TEMPORARY_ERROR;
		}

		if (result == OM_SUCCESS) {
			result = ca_ber_dec_BitString_content(contBuffer,
							subContLen,
							0 /* implicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->value.arbitrary),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}

			if (result == OM_TEMPORARY_ERROR) {
				result = OM_ENCODING_INVALID;
			}
		}

		/* When no tag has matched, choice keeps the value it had before the call. */
		if (result != OM_TEMPORARY_ERROR)
			value->choice = EXTERNAL_Seq_encoding_ChoiceT_arbitrary;
	}
	return result;
}




/* =============== Type EXTERNAL =============== */

OM_return_code dec_EXTERNAL_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			EXTERNAL *value, int *decLen)
{
	/* Reads three optional members and a mandatory one. Being optional, a member may find a tag
	   that belongs to a later one, and the tag is then handed on without being read again. */
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;
	/* OM_FALSE means that the tag variables hold a tag that no member has used yet. The next
	   member takes it from there instead of reading another. */
	int decodeNextTag = OM_TRUE;

	*decLen = 0;

	/* Check leading tag [UNIV 8] */
	if (tagIsExplicit) {
		/* In the implicit form the caller's tag replaces this one, and the test is left out. */
		if (tagValue != 8
		    || tagClass != TAG_UNIV_CLASS)
		  result = OM_TEMPORARY_ERROR;
	}

	/* Check tag for SEQUENCE */
	if (result == OM_SUCCESS) {
		/* A SEQUENCE has members and therefore a constructed form. The number has matched by now,
		   so a wrong form is an error and not an absent value. */
		if (tagForm != TAG_CONS_FORM)
			result = OM_ENCODING_INVALID;
	}


	/* Decode the length of the SEQUENCE contents */
	if (result == OM_SUCCESS) {
		/* For 28 05 ... the tag 28 has been read by the caller; here 05 is read, giving subContLen
		   5 and lenLen 1. */
		result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
		*decLen += lenLen;
	}

	if (result == OM_SUCCESS) {
		contLen -= lenLen;
		/* The length octets may not go beyond what the caller has left. */
		if (contLen < 0)
			result = OM_ENCODING_INVALID;
	}

	if (result == OM_SUCCESS) {
		/* The members must fit into the surrounding value; a larger length is refused before any
		   of them is read. */
		if (subContLen > contLen)
			result = OM_ENCODING_INVALID;
	}


	if (result == OM_SUCCESS) {
		/* From here on contLen counts what is left of this SEQUENCE, no longer of the surrounding
		   value. The caller learns the octets used through *decLen. */
		contLen = subContLen;

	}

/*
** Member direct_reference
*/


	if (result == OM_SUCCESS) {

		/* Each member may use all that is left, so its limit is set anew. */
		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the OBJECT_IDENTIFIER subtype */
		if (result == OM_SUCCESS) {
			/* There is no test for the end here, as the mandatory encoding has yet to come. In an
			   empty SEQUENCE the limit check below catches this read: contLen goes from 0 to -1 or
			   less. */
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
			/* Compares the tag first and answers OM_TEMPORARY_ERROR if it is not that of an object
			   identifier. */
			result = ca_ber_dec_ObjectId_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->direct_reference),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}
		}

		/* Test if optional attribute direct_reference is present (from tag presence) */
		if (result == OM_TEMPORARY_ERROR) {
			/* The tag just read belongs to a later member. It is kept, the flag is set to absent,
			   and decoding goes on as if nothing had happened. */
			decodeNextTag = OM_FALSE;
			value->direct_referenceIsPresent = OM_FALSE;
			result = OM_SUCCESS;
		}
		else {
			/* This branch is also taken after a real error. The member then counts as present, so
			   that free_EXTERNAL releases what may have been stored. */
			decodeNextTag = OM_TRUE;
			value->direct_referenceIsPresent = OM_TRUE;
		}

	}

/*
** Member indirect_reference
*/


	if (result == OM_SUCCESS) {

		/* contLen was already reduced by a tag that is being handed on, so the limit is right in
		   both cases. */
		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the INTEGER subtype */
		if (decodeNextTag) {
			/* With a tag in hand nothing is read; reading again would take the length octet for a
			   tag. */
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
			/* Gets either a fresh tag or the one that direct_reference has refused. */
			result = ca_ber_dec_Integer_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->indirect_reference),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}
		}

		/* Test if optional attribute indirect_reference is present (from tag presence) */
		if (result == OM_TEMPORARY_ERROR) {
			/* decodeNextTag has to be set in both branches: it may still have the value from the
			   member before. */
			decodeNextTag = OM_FALSE;
			value->indirect_referenceIsPresent = OM_FALSE;
			result = OM_SUCCESS;
		}
		else {
			decodeNextTag = OM_TRUE;
			value->indirect_referenceIsPresent = OM_TRUE;
		}

	}

/*
** Member data_value_descriptor
*/


	if (result == OM_SUCCESS) {

		/* By now the tag may have been handed on twice. */
		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the ObjectDescriptor subtype */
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
			/* Checks for the universal number 7, and leaves the buffer alone if the tag is
			   another. */
			result = dec_ObjectDescriptor_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->data_value_descriptor),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}
		}

		/* Test if optional attribute data_value_descriptor is present (from tag presence) */
		if (result == OM_TEMPORARY_ERROR) {
			/* The tag now goes to the choice, the last that can take it. */
			decodeNextTag = OM_FALSE;
			value->data_value_descriptorIsPresent = OM_FALSE;
			result = OM_SUCCESS;
		}
		else {
			decodeNextTag = OM_TRUE;
			/* Present, be it whole or broken; in the second case result stops the blocks that
			   follow. */
			value->data_value_descriptorIsPresent = OM_TRUE;
		}

	}

/*
** Member encoding
*/


	if (result == OM_SUCCESS) {

		/* The mandatory member. A value that consists of it alone has had its first tag, say [1],
		   refused three times before it gets here. */
		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the  subtype */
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
			/* Chooses the alternative by the tag; [1] leads to octet_aligned. */
			result = dec_EXTERNAL_Seq_encoding_ChoiceT_content(contBuffer,
							subContLen,
							1 /* explicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->encoding),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}
		}

		/* There is no member left to hand the tag to, so a tag that fits nothing is an error. */
		if (result == OM_TEMPORARY_ERROR) {
			result = OM_ENCODING_INVALID;
		}
		decodeNextTag = OM_TRUE;
	}

	if (result == OM_SUCCESS) {
		/* Octets after the last member are refused: the length of the SEQUENCE has to be used up
		   exactly. */
		if (contLen != 0)
			result = OM_ENCODING_INVALID;
	}

	return result;
}




/* =============== Type Meter_Reading =============== */

OM_return_code dec_Meter_Reading_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Meter_Reading *value, int *decLen)
{
	/* The members are tried in the declared order. count must be there; the others may be missing,
	   and weight and valid then get their defaults. Members out of order are refused, as a tag
	   that was passed over finds no taker. */
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;
	/* Starts as OM_TRUE and keeps that value if the SEQUENCE ends after count, so that the check
	   for a leftover tag at the end stays quiet. */
	int decodeNextTag = OM_TRUE;

	*decLen = 0;

	/* Check leading tag for SEQUENCE */
	if (tagIsExplicit) {
		/* The number is limited first because ORing would mix up large ones: with the bits of BER,
		   a primitive tag with the number 48 would OR to 0x30, which is also the constructed
		   SEQUENCE. */
		if (tagValue >= CA_BER_LONG_TAG || (tagValue | tagClass | tagForm) != TAG_SEQUENCE)
		    result = OM_TEMPORARY_ERROR;
	}
	else if (tagForm != TAG_CONS_FORM)
		  result = OM_ENCODING_INVALID;


	/* Decode the length of the SEQUENCE contents */
	if (result == OM_SUCCESS) {
		/* In the example of 13 octets the caller has read the tag 30; here the length 11 is read
		   from one octet. */
		result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
		*decLen += lenLen;
	}

	if (result == OM_SUCCESS) {
		contLen -= lenLen;
		if (contLen < 0)
			result = OM_ENCODING_INVALID;
	}

	if (result == OM_SUCCESS) {
		/* A length that claims more than the surrounding value has left is refused. */
		if (subContLen > contLen)
			result = OM_ENCODING_INVALID;
	}


	if (result == OM_SUCCESS) {
		/* contLen becomes 11 in the example and is counted down to 0 by the members. */
		contLen = subContLen;

	}

/*
** Member count
*/


	if (result == OM_SUCCESS) {

		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Extract tag [CTXT 0] */
		if (result == OM_SUCCESS) {
			/* Read without asking decodeNextTag, for nothing comes before this member. */
			result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
			*decLen += tagLen;

			if (result == OM_SUCCESS) {
				contLen -= tagLen;
				subContLen -= tagLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}
		}


		/* Check tag [CTXT 0] */
		if (result == OM_SUCCESS) {
			/* A mandatory member with another tag is an error at once; there is no temporary error
			   to be handed on. */
			if (tagValue != 0
				|| tagClass != TAG_CTXT_CLASS)
			  	result = OM_ENCODING_INVALID;
		}

		if (result == OM_SUCCESS) {
			/* The tag has been compared here, so the integer is decoded in the implicit form. For
			   80 01 07 it uses 2 octets, and contLen goes from 10 to 8. */
			result = ca_ber_dec_Integer_content(contBuffer,
							subContLen,
							0 /* implicit form */,
							tagValue,
							tagClass,
							tagForm,
							&(value->count),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}
		}

		/* [0] was the right tag, so the helper has no say in whether it fits. */
		if (result == OM_TEMPORARY_ERROR) {
			result = OM_ENCODING_INVALID;
		}
	}

/*
** Member label
*/


	if (result == OM_SUCCESS) {

		/* Test if optional attribute label is present (end of encoding reached) */
		if (contLen == 0) {
			/* Nothing is left, so neither this member nor a later one can follow. The blocks below
			   come to the same conclusion by the same test. */
			value->labelIsPresent = OM_FALSE;
		}
		else {

			if (result == OM_SUCCESS) {
				subContLen = contLen;
			}

			/* Extract tag [APPL 1] */
			if (result == OM_SUCCESS) {
				/* count is mandatory and has used its own tag, so a new one can be read without a
				   question. */
				result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
				*decLen += tagLen;

				if (result == OM_SUCCESS) {
					contLen -= tagLen;
					subContLen -= tagLen;
					if (contLen < 0)
						result = OM_ENCODING_INVALID;
				}
			}


			/* Check tag [APPL 1] */
			if (result == OM_SUCCESS) {
				/* The tag is not consumed for good: in the example C2 is read here, does not fit,
				   and goes on to weight. */
				if (tagValue != 1
					|| tagClass != TAG_APPL_CLASS)
				  	result = OM_TEMPORARY_ERROR;
			}

			if (result == OM_SUCCESS) {
				/* Decoded in the implicit form, since [APPLICATION 1] stands in place of the
				   label's own tag. */
				result = dec_Meter_Label_content(contBuffer,
								subContLen,
								0 /* implicit form */,
								tagValue,
								tagClass,
								tagForm,
								&(value->label),
								&subDecLen);
				*decLen += subDecLen;

				if (result == OM_SUCCESS) {
					contLen -= subDecLen;
				}

				/* A broken label must not pass for an absent one, or its octets would be read as
				   the next member. */
				if (result == OM_TEMPORARY_ERROR) {
					result = OM_ENCODING_INVALID;
				}
			}

			/* Test if optional attribute label is present (from tag presence) */
			if (result == OM_TEMPORARY_ERROR) {
				/* The label is absent and its tag waits for weight. */
				decodeNextTag = OM_FALSE;
				value->labelIsPresent = OM_FALSE;
				result = OM_SUCCESS;
			}
			else {
				/* After an error the label counts as present too, and free_Meter_Label gets to see
				   it. */
				decodeNextTag = OM_TRUE;
				value->labelIsPresent = OM_TRUE;
			}

		}
	}

/*
** Member weight
*/


	if (result == OM_SUCCESS) {

		/* Test if optional attribute weight is present (end of encoding reached) */
		if (contLen == 0) {
			/* The default of the model is filled in, as the type has no flag to say that weight
			   was missing. After decoding, a default cannot be told from a 5 that was sent. */
			value->weight = 5;
		}
		else {

			if (result == OM_SUCCESS) {
				subContLen = contLen;
			}

			/* Extract tag [PRIV 2] */
			if (decodeNextTag) {
				/* Skipped when the label block has left a tag over. */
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


			/* Check tag [PRIV 2] */
			if (result == OM_SUCCESS) {
				/* Class and number must both fit; [2] of the context class would be passed on and
				   refused in the end. */
				if (tagValue != 2
					|| tagClass != TAG_PRIV_CLASS)
				  	result = OM_TEMPORARY_ERROR;
			}

			if (result == OM_SUCCESS) {
				/* In the example C2 was read by the label's block, and 01 05 is read here. */
				result = ca_ber_dec_Integer_content(contBuffer,
								subContLen,
								0 /* implicit form */,
								tagValue,
								tagClass,
								tagForm,
								&(value->weight),
								&subDecLen);
				*decLen += subDecLen;

				if (result == OM_SUCCESS) {
					contLen -= subDecLen;
				}

				if (result == OM_TEMPORARY_ERROR) {
					result = OM_ENCODING_INVALID;
				}
			}

			/* Test if optional attribute weight is present (from tag presence) */
			if (result == OM_TEMPORARY_ERROR) {
				/* The default is stored as at the end of the encoding, and the tag is handed on to
				   valid. */
				decodeNextTag = OM_FALSE;
				value->weight = 5;
				result = OM_SUCCESS;
			}
			else {
				/* No flag is set, since weight has a value in any case. */
				decodeNextTag = OM_TRUE;
			}

		}
	}

/*
** Member valid
*/


	if (result == OM_SUCCESS) {

		/* Test if optional attribute valid is present (end of encoding reached) */
		if (contLen == 0) {
			/* The default for a reading that ends before this member. */
			value->valid = OM_TRUE;
		}
		else {

			if (result == OM_SUCCESS) {
				subContLen = contLen;
			}

			/* Extract tag [CTXT 3] */
			if (decodeNextTag) {
				/* Where weight was missing as well, the tag has come all the way from the label's
				   block. */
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
				/* The tag is EXPLICIT, so the form has to be constructed. A primitive [3] is not
				   accepted here, and no later member takes it either. */
				if (tagValue != 3
					|| tagClass != TAG_CTXT_CLASS
					|| tagForm != TAG_CONS_FORM)
				  	result = OM_TEMPORARY_ERROR;
			}

			/* Decode the length of the BOOLEAN contents */
			if (result == OM_SUCCESS) {
				/* For A3 03 01 01 FF this reads the outer length 3, so subContLen is 3 from now on
				   and not all that is left. */
				result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
				*decLen += lenLen;
			}

			if (result == OM_SUCCESS) {
				contLen -= lenLen;
				if (contLen < 0)
					result = OM_ENCODING_INVALID;
			}

			if (result == OM_SUCCESS) {
				/* The inner value has to fit into the rest of the reading. */
				if (subContLen > contLen)
					result = OM_ENCODING_INVALID;
			}


			/* Decode the leading tag of the BOOLEAN subtype */
			if (result == OM_SUCCESS) {
				/* The tag variables now describe the Boolean, and [3] is gone. From this point the
				   member can no longer be handed on as absent. */
				result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
				*decLen += tagLen;

				if (result == OM_SUCCESS) {
					contLen -= tagLen;
					/* In the example subContLen goes from 3 to 2. */
					subContLen -= tagLen;
					if (contLen < 0)
						result = OM_ENCODING_INVALID;
				}
			}


			if (result == OM_SUCCESS) {
				/* Uses the length octet and the value, so subDecLen is 2 and equal to subContLen.
				   Less than that would mean stray octets inside [3]. */
				result = ca_ber_dec_Boolean_content(contBuffer,
								subContLen,
								1 /* explicit form */,
								tagValue,
								tagClass,
								tagForm,
								&(value->valid),
								&subDecLen);
				*decLen += subDecLen;

				if (result == OM_SUCCESS) {
					contLen -= subDecLen;
				}

				/* An inner tag that is not that of a Boolean is an error, because [3] promised
				   one. */
				if (result == OM_TEMPORARY_ERROR) {
					result = OM_ENCODING_INVALID;
				}

				/* The value must fill its explicit tag */
				if (result == OM_SUCCESS && subDecLen != subContLen)
					result = OM_ENCODING_INVALID;
			}

			/* Test if optional attribute valid is present (from tag presence) */
			if (result == OM_TEMPORARY_ERROR) {
				/* Reached only when [3] itself did not fit, as later failures have been made final
				   above. */
				decodeNextTag = OM_FALSE;
				value->valid = OM_TRUE;
				result = OM_SUCCESS;
			}
			else {
				decodeNextTag = OM_TRUE;
			}

		}
	}

/*
** Member colour
*/


	if (result == OM_SUCCESS) {

		/* Test if optional attribute colour is present (end of encoding reached) */
		if (contLen == 0) {
			/* The colour has a flag and no default, so its absence stays visible. */
			value->colourIsPresent = OM_FALSE;
		}
		else {

			if (result == OM_SUCCESS) {
				subContLen = contLen;
			}

			/* Decode the leading tag of the Meter_Colour subtype */
			if (decodeNextTag) {
				/* The tag is compared by the colour's decoder and not here, since the member has
				   no tag of its own from the SEQUENCE. */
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
				/* Three outcomes matter: success, a tag that is not a colour's, and
				   OM_ENCODING_INVALID for a number that known_Meter_Colour rejects. */
				result = dec_Meter_Colour_content(contBuffer,
								subContLen,
								1 /* explicit form */,
								tagValue,
								tagClass,
								tagForm,
								&(value->colour),
								&subDecLen);
				*decLen += subDecLen;

				if (result == OM_SUCCESS) {
					contLen -= subDecLen;
				}
			}

			/* Test if optional attribute colour is present (from tag presence) */
			if (result == OM_TEMPORARY_ERROR) {
				/* The temporary error can be trusted to mean a foreign tag, as nothing of the
				   member has been consumed. */
				decodeNextTag = OM_FALSE;
				value->colourIsPresent = OM_FALSE;
				result = OM_SUCCESS;
			}
			else {
				decodeNextTag = OM_TRUE;
				/* An unknown colour also ends here and counts as present; result keeps its error
				   and stops the rest. */
				value->colourIsPresent = OM_TRUE;
			}

		}
	}

/*
** Member serial
*/


	if (result == OM_SUCCESS) {

		/* Test if optional attribute serial is present (end of encoding reached) */
		if (contLen == 0) {
			/* A reading that ends earlier passes through here without a tag being read. */
			value->serialIsPresent = OM_FALSE;
		}
		else {

			if (result == OM_SUCCESS) {
				subContLen = contLen;
			}

			/* Extract tag [CTXT 31] */
			if (decodeNextTag) {
				if (result == OM_SUCCESS) {
					/* ca_ber_decTag reads the long form as well: 9F 1F gives the number 31 and a
					   tagLen of 2. */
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


			/* Check tag [CTXT 31] */
			if (result == OM_SUCCESS) {
				/* The last member. A tag that is refused here has been refused by all. */
				if (tagValue != 31
					|| tagClass != TAG_CTXT_CLASS)
				  	result = OM_TEMPORARY_ERROR;
			}

			if (result == OM_SUCCESS) {
				/* The same decoder as for the serial in Meter_Parts, with another tag in front. */
				result = dec_Meter_Serial_content(contBuffer,
								subContLen,
								0 /* implicit form */,
								tagValue,
								tagClass,
								tagForm,
								&(value->serial),
								&subDecLen);
				*decLen += subDecLen;

				if (result == OM_SUCCESS) {
					contLen -= subDecLen;
				}

				if (result == OM_TEMPORARY_ERROR) {
					result = OM_ENCODING_INVALID;
				}
			}

			/* Test if optional attribute serial is present (from tag presence) */
			if (result == OM_TEMPORARY_ERROR) {
				/* Sets the mark that the check below looks for: this tag has nobody left to go to. */
				decodeNextTag = OM_FALSE;
				value->serialIsPresent = OM_FALSE;
				result = OM_SUCCESS;
			}
			else {
				decodeNextTag = OM_TRUE;
				value->serialIsPresent = OM_TRUE;
			}

		}
	}

	/* An identifier that no member has taken */
	if (result == OM_SUCCESS && !decodeNextTag)
		result = OM_ENCODING_INVALID;

	/* With no tag left over there may still be octets, for instance a second serial, and these are
	   refused too. */
	if (result == OM_SUCCESS) {
		if (contLen != 0)
			result = OM_ENCODING_INVALID;
	}

	return result;
}




/* =============== Type Meter_Parts =============== */

OM_return_code dec_Meter_Parts_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Meter_Parts *value, int *decLen)
{
	/* A SET can come in any order, so this decoder loops over tags and offers each to the members
	   not yet found. [1] before [0] is as good as [0] before [1]. */
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;
	/* Serial has no presence flag in the value, so a local one remembers that it has been read.
	   For faults the flag in the value does this job. */
	unsigned char foundAttr_serial = OM_FALSE;
	/* Counts the mandatory members found; at the end it must be 1, for serial. */
	int mandatoryItems = 0;

	*decLen = 0;

	/* Check leading tag for SET */
	if (tagIsExplicit) {
		/* The same guard against large tag numbers as for a SEQUENCE, before the three parts are
		   ORed. */
		if (tagValue >= CA_BER_LONG_TAG || (tagValue | tagClass | tagForm) != TAG_SET)
		    result = OM_TEMPORARY_ERROR;
	}
	else if (tagForm != TAG_CONS_FORM)
		  result = OM_ENCODING_INVALID;


	/* Decode the length of the SET contents */
	if (result == OM_SUCCESS) {
		/* From 31 04 80 02 61 62 this reads the 04. */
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
		/* The loop runs until these octets are used up. */
		contLen = subContLen;

	}
	/* Set before the loop and whatever result is, for it is asked in the loop and later by
	   free_Meter_Parts. */
	value->faultsIsPresent = OM_FALSE;
	while (result == OM_SUCCESS) {

		/* The normal way out. An empty SET leaves at once and then fails for want of its serial. */
		if (contLen == 0)
			break;

		if (result == OM_SUCCESS) {
			/* One tag is read per round, and it has to be used up in that round. */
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
			/* The temporary error stands for "no member has taken this tag yet" and opens the
			   blocks below. */
			result = OM_TEMPORARY_ERROR;

		}

/*
** Member serial
*/


		if (result == OM_TEMPORARY_ERROR
				&& foundAttr_serial == OM_FALSE) {
			/* If the tag does not fit, result goes back to the temporary error and the next block
			   gets its turn. */
			result = OM_SUCCESS;

			if (result == OM_SUCCESS) {
				/* The limit is what is left after the tag. */
				subContLen = contLen;
			}

			/* Check tag [CTXT 0] */
			if (result == OM_SUCCESS) {
				/* foundAttr_serial is asked before this test, so a second [0] is offered to no one
				   and fails at the end of the round. */
				if (tagValue != 0
					|| tagClass != TAG_CTXT_CLASS)
				  	result = OM_TEMPORARY_ERROR;
			}

			if (result == OM_SUCCESS) {
				/* On success result is OM_SUCCESS, which closes the block for faults and starts
				   the next round. */
				result = dec_Meter_Serial_content(contBuffer,
								subContLen,
								0 /* implicit form */,
								tagValue,
								tagClass,
								tagForm,
								&(value->serial),
								&subDecLen);
				*decLen += subDecLen;

				if (result == OM_SUCCESS) {
					contLen -= subDecLen;
				}

				/* Keeps a broken serial from being offered to faults. */
				if (result == OM_TEMPORARY_ERROR) {
					result = OM_ENCODING_INVALID;
				}
			}

			if (result != OM_TEMPORARY_ERROR) {
				/* Marked for a broken serial as well; the error in result ends the loop in that
				   case. */
				foundAttr_serial = OM_TRUE;
				++mandatoryItems;
			}
		}

/*
** Member faults
*/


		if (result == OM_TEMPORARY_ERROR
				&& value->faultsIsPresent == OM_FALSE) {
			/* Tried only when serial has not taken the tag. */
			result = OM_SUCCESS;

			if (result == OM_SUCCESS) {
				subContLen = contLen;
			}

			/* Check tag [CTXT 1] */
			if (result == OM_SUCCESS) {
				if (tagValue != 1
					|| tagClass != TAG_CTXT_CLASS)
				  	result = OM_TEMPORARY_ERROR;
			}

			if (result == OM_SUCCESS) {
				/* For a SET that begins with [1] this runs in the first round, and serial is read
				   in the second. */
				result = dec_Meter_Faults_content(contBuffer,
								subContLen,
								0 /* implicit form */,
								tagValue,
								tagClass,
								tagForm,
								&(value->faults),
								&subDecLen);
				*decLen += subDecLen;

				if (result == OM_SUCCESS) {
					contLen -= subDecLen;
				}

				if (result == OM_TEMPORARY_ERROR) {
					result = OM_ENCODING_INVALID;
				}
			}

			/* Test if optional attribute faults is present (from tag presence) */
			if (result != OM_TEMPORARY_ERROR) {
				/* Serves both the user of the value and the loop, which will not accept a second
				   [1]. */
				value->faultsIsPresent = OM_TRUE;
			}
		}

		/* Neither member has taken the tag: it is unknown or a repetition, and both are refused. */
		if (result == OM_TEMPORARY_ERROR) {
			result = OM_ENCODING_INVALID;
		}
	}
	/* Test if all mandatory items of the SET have been decoded */
	if (result == OM_SUCCESS) {
		/* Order and number of faults do not matter here; a SET without its serial is refused. */
		if (mandatoryItems != 1)
			result = OM_ENCODING_INVALID;
	}

	if (result == OM_SUCCESS) {
		if (contLen != 0)
			result = OM_ENCODING_INVALID;
	}

	return result;
}




/* =============== Type Meter_Labels =============== */

OM_return_code dec_Meter_Labels_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Meter_Labels *value, int *decLen)
{
	/* Appends a node for each label until the length is used up. After an error the nodes read so
	   far stay in the list, and releasing them is left to the caller. */
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;
	Meter_LabelsNode *item = NULL;


	*decLen = 0;

	/* Check leading tag for SET_OF */
	if (tagIsExplicit) {
		/* An optional list can be taken for absent on this answer, as nothing has been read yet. */
		if (tagValue >= CA_BER_LONG_TAG || (tagValue | tagClass | tagForm) != TAG_SET_OF)
		    result = OM_TEMPORARY_ERROR;
	}
	else if (tagForm != TAG_CONS_FORM)
		  result = OM_ENCODING_INVALID;


	/* Decode the length of the SET_OF contents */
	if (result == OM_SUCCESS) {
		/* An empty list has the length 0, and the loop is then left in its first round. */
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

	/* Done even after an error, so that free_Meter_Labels finds a proper empty list. */
	value->head = value->tail = NULL;
	while (result == OM_SUCCESS) {

		/* The number of elements is not in the encoding; the list ends where its length does. */
		if (contLen == 0)
			break;


		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the Meter_Label subtype */
		if (result == OM_SUCCESS) {
			/* Each element has its own tag, so nothing is handed on from one round to the next. */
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
			/* Allocated after the tag has been read, so a truncated tag costs no node. */
			if ((item = ca_ber_newItem(Meter_LabelsNode)) == NULL)
				result = OM_MEMORY_INSUFFICIENT;
			else {
				/* Linked in at the tail, which keeps the order of the encoding. The encoder needs
				   prev as well, as it walks backwards. */
				item->prev = value->tail;
				item->next = NULL;
				/* The first node becomes the head; later ones are hung behind the old tail, and so
				   tail must be moved last. */
				if (value->head == NULL)
					value->head = item;
				else
					value->tail->next = item;
				value->tail = item;
			}
		}

		if (result == OM_SUCCESS) {
			/* The node is in the list before its label is read. If that fails, free_Meter_Labels
			   still reaches the node and nothing is lost. */
			result = dec_Meter_Label_content(contBuffer,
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

			/* In a list every element must be a label, so a foreign tag is an error and does not
			   end the list. */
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




/* =============== Type Meter_Readings =============== */

OM_return_code dec_Meter_Readings_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Meter_Readings *value, int *decLen)
{
	/* The same loop as for the labels, with readings as elements. */
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;
	Meter_ReadingsNode *item = NULL;


	*decLen = 0;

	/* Check leading tag for SEQUENCE_OF */
	if (tagIsExplicit) {
		/* SEQUENCE OF and SEQUENCE share one tag in BER, so what tells this list from a single
		   reading is the type that the caller expects. */
		if (tagValue >= CA_BER_LONG_TAG || (tagValue | tagClass | tagForm) != TAG_SEQUENCE_OF)
		    result = OM_TEMPORARY_ERROR;
	}
	else if (tagForm != TAG_CONS_FORM)
		  result = OM_ENCODING_INVALID;


	/* Decode the length of the SEQUENCE_OF contents */
	if (result == OM_SUCCESS) {
		/* The length covers all the readings together with their tags. */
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

	/* The list is made empty before the first error can leave it, and whatever result is at this
	   point. */
	value->head = value->tail = NULL;
	while (result == OM_SUCCESS) {

		if (contLen == 0)
			break;


		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the Meter_Reading subtype */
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
			/* A node is released through the flags in its reading, even when decoding stopped
			   before they were set. This relies on ca_ber_newItem handing out cleared memory. */
			if ((item = ca_ber_newItem(Meter_ReadingsNode)) == NULL)
				result = OM_MEMORY_INSUFFICIENT;
			else {
				/* tail still points to the node before, or is NULL for the first one. */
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
			/* Each reading decodes its own length and reports the octets used, 12 for the example,
			   by which contLen is reduced. */
			result = dec_Meter_Reading_content(contBuffer,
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

			/* A list of something else fails at its first element. */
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




/* =============== Type Meter_Tree_Seq_children_SetOfT =============== */

OM_return_code dec_Meter_Tree_Seq_children_SetOfT_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Meter_Tree_Seq_children_SetOfT *value, int *decLen)
{
	/* The list half of the recursion over trees. A child sits in memory of its own behind a
	   pointer, so there are two allocations for each one: the node and the tree. */
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;
	Meter_Tree_Seq_children_SetOfTNode *item = NULL;


	*decLen = 0;

	/* Check leading tag for SET_OF */
	if (tagIsExplicit) {
		/* The children are optional in a tree, and a foreign tag here makes them absent. */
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
		/* The children have to fit into their parent, level by level. */
		if (subContLen > contLen)
			result = OM_ENCODING_INVALID;
	}


	if (result == OM_SUCCESS) {
		contLen = subContLen;

	}

	/* Needed before any error, as free_Meter_Tree_Seq_children_SetOfT starts from head. */
	value->head = value->tail = NULL;
	while (result == OM_SUCCESS) {

		if (contLen == 0)
			break;


		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the Meter_Tree subtype */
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
			/* This allocates the node; its tree follows further down. */
			if ((item = ca_ber_newItem(Meter_Tree_Seq_children_SetOfTNode)) == NULL)
				result = OM_MEMORY_INSUFFICIENT;
			else {
				item->prev = value->tail;
				item->next = NULL;
				if (value->head == NULL)
					value->head = item;
				else
					value->tail->next = item;
				/* Once in the list, the node is found by the free function, with or without a
				   tree. */
				value->tail = item;
			}
		}

		if (result == OM_SUCCESS) {
			/* Announces the step down to the buffer, which can refuse it by its result; the
			   recursion then stops here. ca_buff_leave below runs on each path, so the two calls
			   stay paired. */
			result = ca_buff_enter(contBuffer);
			/* Allocated even if the step down was refused. The clean-up below deals with both
			   cases, as it asks for the pointer and not for the cause. */
			if ((item->elt = ca_ber_newItem(Meter_Tree)) == NULL)
				result = OM_MEMORY_INSUFFICIENT;

			if (result == OM_SUCCESS) {
				/* Decodes the child, which calls this function again if it has children. */
				result = dec_Meter_Tree_content(contBuffer,
								subContLen,
								1 /* explicit form */,
								tagValue,
								tagClass,
								tagForm,
								item->elt,
								&subDecLen);
				*decLen += subDecLen;

				if (result == OM_SUCCESS) {
					contLen -= subDecLen;
				}
			}
			/* Must not depend on result, or the buffer would go on counting a level that has been
			   left. */
			ca_buff_leave(contBuffer);

			if (result != OM_SUCCESS) {
				/* The failed child is released here with all that it holds. The pointer is then
				   cleared, so that the free function for the list, which runs later, does not
				   release it a second time. */
				if (item->elt != NULL) {
					free_Meter_Tree(item->elt);
					ca_ber_freeItem(item->elt);
					item->elt = NULL;
				}
			}

			/* Changed only after the clean-up, which has to run for a temporary error too. */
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




/* =============== Type Meter_Tree =============== */

OM_return_code dec_Meter_Tree_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Meter_Tree *value, int *decLen)
{
	/* Reads the value and then the optional list of children, through which it may be called again
	   for each subtree. */
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;
	int decodeNextTag = OM_TRUE;

	*decLen = 0;

	/* Check leading tag for SEQUENCE */
	if (tagIsExplicit) {
		/* For a child the tag comes from the loop over the list; for the root it comes from
		   dec_Meter_Tree. */
		if (tagValue >= CA_BER_LONG_TAG || (tagValue | tagClass | tagForm) != TAG_SEQUENCE)
		    result = OM_TEMPORARY_ERROR;
	}
	else if (tagForm != TAG_CONS_FORM)
		  result = OM_ENCODING_INVALID;


	/* Decode the length of the SEQUENCE contents */
	if (result == OM_SUCCESS) {
		/* For the leaf 30 03 02 01 03 this reads the 03. */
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
		/* In the leaf 3 octets are left, all of them for the value. */
		contLen = subContLen;

	}

/*
** Member value
*/


	if (result == OM_SUCCESS) {

		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the INTEGER subtype */
		if (result == OM_SUCCESS) {
			/* The value is mandatory and comes first, so its tag is read without a test for the
			   end. */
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
			/* Uses 2 octets of the leaf, after 1 for the tag, and contLen is 0. */
			result = ca_ber_dec_Integer_content(contBuffer,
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

		/* A tree that does not begin with an integer is refused. */
		if (result == OM_TEMPORARY_ERROR) {
			result = OM_ENCODING_INVALID;
		}
	}

/*
** Member children
*/


	if (result == OM_SUCCESS) {

		/* Test if optional attribute children is present (end of encoding reached) */
		if (contLen == 0) {
			/* The way for leaves. An empty but present list does not come here, as its tag and
			   length are still left. */
			value->childrenIsPresent = OM_FALSE;
		}
		else {

			if (result == OM_SUCCESS) {
				subContLen = contLen;
			}

			/* Decode the leading tag of the SET_OF subtype */
			if (result == OM_SUCCESS) {
				/* Can be read straight away, since the value has used its own tag. */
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
				/* Down to the next level; after its return contLen is reduced by all that the
				   subtrees have used. */
				result = dec_Meter_Tree_Seq_children_SetOfT_content(contBuffer,
								subContLen,
								1 /* explicit form */,
								tagValue,
								tagClass,
								tagForm,
								&(value->children),
								&subDecLen);
				*decLen += subDecLen;

				if (result == OM_SUCCESS) {
					contLen -= subDecLen;
				}
			}

			/* Test if optional attribute children is present (from tag presence) */
			if (result == OM_TEMPORARY_ERROR) {
				/* There is no member after this one, so a tag that is not a list's is caught by
				   the check below. */
				decodeNextTag = OM_FALSE;
				value->childrenIsPresent = OM_FALSE;
				result = OM_SUCCESS;
			}
			else {
				decodeNextTag = OM_TRUE;
				/* After a failure in a subtree the list counts as present as well, and
				   free_Meter_Tree then releases the children read before. */
				value->childrenIsPresent = OM_TRUE;
			}

		}
	}

	/* An identifier that no member has taken */
	if (result == OM_SUCCESS && !decodeNextTag)
		result = OM_ENCODING_INVALID;

	if (result == OM_SUCCESS) {
		/* A third member would be left over here and is refused. */
		if (contLen != 0)
			result = OM_ENCODING_INVALID;
	}

	return result;
}




/* =============== Type Meter_Value =============== */

OM_return_code dec_Meter_Value_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Meter_Value *value, int *decLen)
{
	/* Opens the [APPLICATION 4] first, and then offers the tag found inside to the alternatives
	   one after the other. */
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;

	*decLen = 0;

	if (result == OM_SUCCESS) {
		subContLen = contLen;
	}

	/* Check leading tag [APPL 4] */
	if (tagIsExplicit) {
		/* An EXPLICIT tag is constructed, so the form is part of the comparison. */
		if (tagValue != 4
		    || tagClass != TAG_APPL_CLASS
		    || tagForm != TAG_CONS_FORM)
		  result = OM_TEMPORARY_ERROR;
	}
	else if (tagForm != TAG_CONS_FORM)
		  result = OM_ENCODING_INVALID;


	/* Decode the length of the Meter_Value contents */
	if (result == OM_SUCCESS) {
		/* For 64 03 02 01 07 this reads the 03, and contLen goes from 4 to 3. */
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
		/* The alternative may use these octets and no others. */
		contLen = subContLen;

	}

	/* Decode the leading tag of the Meter_Value subtype */
	if (result == OM_SUCCESS) {
		/* This is the tag that makes the choice. In the example it is 02, and 2 octets are left. */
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

		/* Try to detect presence of attribute number in Meter_Value */

		if (result == OM_SUCCESS) {
			/* The number has no tag of the type's own, so the helper compares the tag itself and
			   answers with a temporary error if it is not an INTEGER. */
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

			/* From here on choice is set as soon as a tag has fitted, also for a broken value, so
			   that free_Meter_Value looks at the right union member. */
			if (result != OM_TEMPORARY_ERROR)
				value->choice = Meter_Value_number;
		}

		/* Try to detect presence of attribute text in Meter_Value */

		if (result == OM_TEMPORARY_ERROR) {
			/* Begins anew from success with the same tag, which the helper has refused without
			   using the buffer. */
			result = OM_SUCCESS;

			/* Check tag [CTXT 0] */
			if (result == OM_SUCCESS) {
				if (tagValue != 0
					|| tagClass != TAG_CTXT_CLASS)
				  	result = OM_TEMPORARY_ERROR;
			}

			if (result == OM_SUCCESS) {
				/* [0] stands in place of the label's own tag, hence the implicit form. */
				result = dec_Meter_Label_content(contBuffer,
								subContLen,
								0 /* implicit form */,
								tagValue,
								tagClass,
								tagForm,
								&(value->value.text),
								&subDecLen);
				*decLen += subDecLen;

				if (result == OM_SUCCESS) {
					contLen -= subDecLen;
				}

				/* Once [0] has matched, the other alternatives are out of the question. */
				if (result == OM_TEMPORARY_ERROR) {
					result = OM_ENCODING_INVALID;
				}
			}

			if (result != OM_TEMPORARY_ERROR)
				value->choice = Meter_Value_text;
		}

		/* Try to detect presence of attribute parts in Meter_Value */

		if (result == OM_TEMPORARY_ERROR) {
			result = OM_SUCCESS;

			/* Check tag [CTXT 1] */
			if (result == OM_SUCCESS) {
				/* The form is not compared here; dec_Meter_Parts_content refuses a primitive one
				   by itself. */
				if (tagValue != 1
					|| tagClass != TAG_CTXT_CLASS)
				  	result = OM_TEMPORARY_ERROR;
			}

			if (result == OM_SUCCESS) {
				/* In the implicit form it skips its own comparison with TAG_SET and begins with
				   the length. */
				result = dec_Meter_Parts_content(contBuffer,
								subContLen,
								0 /* implicit form */,
								tagValue,
								tagClass,
								tagForm,
								&(value->value.parts),
								&subDecLen);
				*decLen += subDecLen;

				if (result == OM_SUCCESS) {
					contLen -= subDecLen;
				}

				/* Prevents a broken SET from being offered to the NULL below. */
				if (result == OM_TEMPORARY_ERROR) {
					result = OM_ENCODING_INVALID;
				}
			}

			if (result != OM_TEMPORARY_ERROR)
				value->choice = Meter_Value_parts;
		}

		/* Try to detect presence of attribute none in Meter_Value */

		if (result == OM_TEMPORARY_ERROR) {
			/* Like the number, NULL is recognised by its universal tag. There is no value to
			   store, so no pointer is passed. */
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

			/* choice is the only trace that this alternative leaves in the value. */
			if (result != OM_TEMPORARY_ERROR)
				value->choice = Meter_Value_none;
		}

		/* All four have refused the tag. */
		if (result == OM_TEMPORARY_ERROR) {
			result = OM_ENCODING_INVALID;
		}
	}

	if (result == OM_SUCCESS) {
		/* The alternative has to fill the [APPLICATION 4]. In the example the 2 octets of the
		   integer bring contLen to 0. */
		if (contLen != 0)
			result = OM_ENCODING_INVALID;
	}

	return result;
}




/* =============== Type Meter_Typed =============== */

OM_return_code dec_Meter_Typed_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Meter_Typed *value, int *decLen)
{
	/* Reads the object identifier and, if anything follows, a value of an open type. */
	OM_return_code result = OM_SUCCESS;
	int subContLen = 0;
	int lenLen = 0;
	int subDecLen = 0;
	int tagLen = 0;
	int decodeNextTag = OM_TRUE;

	*decLen = 0;

	/* Check leading tag for SEQUENCE */
	if (tagIsExplicit) {
		/* Compared as a whole after the number has been limited, as in the other SEQUENCEs. */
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
		/* Without this test the open value could be read from octets beyond the SEQUENCE. */
		if (subContLen > contLen)
			result = OM_ENCODING_INVALID;
	}


	if (result == OM_SUCCESS) {
		contLen = subContLen;

	}

/*
** Member kind
*/


	if (result == OM_SUCCESS) {

		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}

		/* Decode the leading tag of the OBJECT_IDENTIFIER subtype */
		if (result == OM_SUCCESS) {
			/* kind is mandatory, so a tag has to follow. */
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
							&(value->kind),
							&subDecLen);
			*decLen += subDecLen;

			if (result == OM_SUCCESS) {
				contLen -= subDecLen;
			}
		}

		/* A SEQUENCE that does not begin with an object identifier is refused. */
		if (result == OM_TEMPORARY_ERROR) {
			result = OM_ENCODING_INVALID;
		}
	}

/*
** Member value
*/


	if (result == OM_SUCCESS) {

		/* Test if optional attribute value is present (end of encoding reached) */
		if (contLen == 0) {
			/* The end of the octets is what shows that no value was sent. */
			value->valueIsPresent = OM_FALSE;
		}
		else {

			if (result == OM_SUCCESS) {
				subContLen = contLen;
			}

			/* Decode the leading tag of the  subtype */
			if (result == OM_SUCCESS) {
				/* The tag of the open value, which is passed to the helper along with the
				   contents. */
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
				/* This function does not interpret the value by means of kind; it is kept as an
				   ANY. */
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

			/* Test if optional attribute value is present (from tag presence) */
			if (result == OM_TEMPORARY_ERROR) {
				/* Nothing follows that could take the tag, and so this leads to the error below. */
				decodeNextTag = OM_FALSE;
				value->valueIsPresent = OM_FALSE;
				result = OM_SUCCESS;
			}
			else {
				decodeNextTag = OM_TRUE;
				value->valueIsPresent = OM_TRUE;
			}

		}
	}

	/* An identifier that no member has taken */
	if (result == OM_SUCCESS && !decodeNextTag)
		result = OM_ENCODING_INVALID;

	if (result == OM_SUCCESS) {
		/* At most one value may follow kind, and a second one is left over here. */
		if (contLen != 0)
			result = OM_ENCODING_INVALID;
	}

	return result;
}




/* =============== Type Meter_Flag =============== */

OM_return_code dec_Meter_Flag(OM_descriptor *encoding,
			Meter_Flag *value)
{
	/* Accepts the value in either of two shapes: stored directly under its own syntax, or as BER
	   in an encoding string. Any other syntax is refused. The decoders for the other types follow
	   the same plan. */
	OM_return_code result = OM_SUCCESS;

	/* The value is cleared before anything can fail, because the clean-up at the end passes it to
	   the free function whatever has been decoded. */
	memset(value, 0, sizeof(*value));

	/* The syntax field also carries flag bits, which the mask removes. Without it, a flagged
	   descriptor would match no case. */
	switch(encoding->syntax & OM_S_SYNTAX) {

		/* What enc_Meter_Flag produces comes back here unchanged. */
		case OM_S_BOOLEAN : {
			*value = encoding->value.boolean;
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

				/* Decode the leading tag of the Meter_Flag subtype */
				if (result == OM_SUCCESS) {
					/* This shell reads the outermost tag, as the _content decoders expect it to
					   have been read. */
					result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);

					if (result == OM_SUCCESS) {
						contLen -= tagLen;
						subContLen -= tagLen;
						/* Catches a tag that is longer than the whole string. */
						if (contLen < 0)
							result = OM_ENCODING_INVALID;
					}
				}


				if (result == OM_SUCCESS) {
					/* What remains after the tag is the limit for length and contents. */
					subContLen = contLen;
				}

				if (result == OM_SUCCESS) {
					/* For 01 01 FF the tag leaves 2 octets, and the decoder uses both. */
					result = dec_Meter_Flag_content(contBuffer,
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

			/* The string must hold exactly one value: with another octet behind 01 01 FF, contLen
			   would be 1 and the value refused. A temporary error means a wrong tag, and as no
			   other type can be tried here, it becomes a final one. */
			if (contLen != 0 || result == OM_TEMPORARY_ERROR)
				result = OM_ENCODING_INVALID;
			break;
		}

		default : {
			result = OM_ENCODING_INVALID;
		}
	}

	/* The caller gets either a whole value or a cleared one, so after an error there is nothing
	   for it to release. */
	if (result != OM_SUCCESS) {
		free_Meter_Flag(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Meter_Count =============== */

OM_return_code dec_Meter_Count(OM_descriptor *encoding,
			Meter_Count *value)
{
	/* An integer, directly or as BER. */
	OM_return_code result = OM_SUCCESS;

	memset(value, 0, sizeof(*value));

	switch(encoding->syntax & OM_S_SYNTAX) {

		/* The direct case does not use a buffer and cannot fail. */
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

				/* Decode the leading tag of the Meter_Count subtype */
				if (result == OM_SUCCESS) {
					/* The helper reports number, form and class apart, and dec_Meter_Count_content
					   compares them. */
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
					result = dec_Meter_Count_content(contBuffer,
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

			/* Asked after the buffer has been released, which is in order as contLen is a local
			   count. */
			if (contLen != 0 || result == OM_TEMPORARY_ERROR)
				result = OM_ENCODING_INVALID;
			break;
		}

		default : {
			result = OM_ENCODING_INVALID;
		}
	}

	/* Also reached for a syntax that is refused; the value is then still as the memset left it. */
	if (result != OM_SUCCESS) {
		free_Meter_Count(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Meter_Ratio =============== */

OM_return_code dec_Meter_Ratio(OM_descriptor *encoding,
			Meter_Ratio *value)
{
	/* There is no direct case: the encoder for this type always goes through BER, and so an
	   encoding string is all that is accepted. */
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

				/* Decode the leading tag of the Meter_Ratio subtype */
				if (result == OM_SUCCESS) {
					/* The outermost tag, which enc_Meter_Ratio has put in front as its last step. */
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
					result = dec_Meter_Ratio_content(contBuffer,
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

			/* The check for octets left over also covers an encoding that holds two values in a
			   row. */
			if (contLen != 0 || result == OM_TEMPORARY_ERROR)
				result = OM_ENCODING_INVALID;
			break;
		}

		default : {
			result = OM_ENCODING_INVALID;
		}
	}

	if (result != OM_SUCCESS) {
		free_Meter_Ratio(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Meter_Colour =============== */

OM_return_code dec_Meter_Colour(OM_descriptor *encoding,
			Meter_Colour *value)
{
	/* Both shapes are accepted, and both are checked for a colour that the model knows. */
	OM_return_code result = OM_SUCCESS;

	memset(value, 0, sizeof(*value));

	switch(encoding->syntax & OM_S_SYNTAX) {

		case OM_S_ENUMERATION : {
			*value = encoding->value.enumeration;
			/* The descriptor can hold any number, so the direct case needs this check. For BER it
			   is made in dec_Meter_Colour_content. */
			if (!known_Meter_Colour(*value))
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

				/* Decode the leading tag of the Meter_Colour subtype */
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
					/* An unknown colour comes back from here as an error, as in the direct case. */
					result = dec_Meter_Colour_content(contBuffer,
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

	/* An unknown colour does not reach the caller: the value is cleared again. */
	if (result != OM_SUCCESS) {
		free_Meter_Colour(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Meter_Faults =============== */

OM_return_code dec_Meter_Faults(OM_descriptor *encoding,
			Meter_Faults *value)
{
	/* A bit string is taken directly or as BER. */
	OM_return_code result = OM_SUCCESS;

	memset(value, 0, sizeof(*value));

	switch(encoding->syntax & OM_S_SYNTAX) {

		case OM_S_BIT_STRING : {
			/* The arguments are target and source, the reverse of the direction in
			   enc_Meter_Faults. The result may be an error, which the clean-up below then handles. */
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

				/* Decode the leading tag of the Meter_Faults subtype */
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
					/* The explicit form lets the decoder compare the tag, since nothing has been
					   compared here. */
					result = dec_Meter_Faults_content(contBuffer,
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

	/* After a failed copy the value goes through the same clean-up as after a failed decode. */
	if (result != OM_SUCCESS) {
		free_Meter_Faults(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Meter_Serial =============== */

OM_return_code dec_Meter_Serial(OM_descriptor *encoding,
			Meter_Serial *value)
{
	/* An octet string; the direct syntax is the one that enc_Meter_Serial sets. */
	OM_return_code result = OM_SUCCESS;

	memset(value, 0, sizeof(*value));

	switch(encoding->syntax & OM_S_SYNTAX) {

		case OM_S_OCTET_STRING : {
			/* Octets are taken as they are, with no check on length or contents here. */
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

				/* Decode the leading tag of the Meter_Serial subtype */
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
					/* The same function that reads the serial inside a reading or a SET. There it
					   gets the implicit form, and here the tag is its own. */
					result = dec_Meter_Serial_content(contBuffer,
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
		free_Meter_Serial(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Meter_Kind =============== */

OM_return_code dec_Meter_Kind(OM_descriptor *encoding,
			Meter_Kind *value)
{
	/* An object identifier, in the string syntax or as BER. */
	OM_return_code result = OM_SUCCESS;

	memset(value, 0, sizeof(*value));

	switch(encoding->syntax & OM_S_SYNTAX) {

		case OM_S_OBJECT_IDENTIFIER_STRING : {
			/* The encoder refuses an empty identifier; this direct case passes on what the
			   descriptor holds. */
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

				/* Decode the leading tag of the Meter_Kind subtype */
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
					/* Reads the length and the packed arcs behind the tag that has been taken off
					   above. */
					result = dec_Meter_Kind_content(contBuffer,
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

	/* Clears the value for the caller after releasing what the free function finds in it. */
	if (result != OM_SUCCESS) {
		free_Meter_Kind(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Meter_Label =============== */

OM_return_code dec_Meter_Label(OM_descriptor *encoding,
			Meter_Label *value)
{
	/* A graphic string; a descriptor with another string syntax is refused, even though the octets
	   might be the same. */
	OM_return_code result = OM_SUCCESS;

	memset(value, 0, sizeof(*value));

	switch(encoding->syntax & OM_S_SYNTAX) {

		case OM_S_GRAPHIC_STRING : {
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

				/* Decode the leading tag of the Meter_Label subtype */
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
					/* Lists, readings and Meter_Value use this decoder for their labels too, so a
					   change to it is felt in all of them. */
					result = dec_Meter_Label_content(contBuffer,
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

			/* A label that is shorter than its string leaves octets over and is refused. */
			if (contLen != 0 || result == OM_TEMPORARY_ERROR)
				result = OM_ENCODING_INVALID;
			break;
		}

		default : {
			result = OM_ENCODING_INVALID;
		}
	}

	if (result != OM_SUCCESS) {
		free_Meter_Label(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Meter_Stamp =============== */

OM_return_code dec_Meter_Stamp(OM_descriptor *encoding,
			Meter_Stamp *value)
{
	/* A time, directly under its own syntax or as BER. */
	OM_return_code result = OM_SUCCESS;

	memset(value, 0, sizeof(*value));

	switch(encoding->syntax & OM_S_SYNTAX) {

		case OM_S_GENERALISED_TIME_STRING : {
			/* The time is handed over as a string, and its format is not examined here. */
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

				/* Decode the leading tag of the Meter_Stamp subtype */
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
					/* The tag of the time is compared in there, as the explicit form asks. */
					result = dec_Meter_Stamp_content(contBuffer,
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
		free_Meter_Stamp(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Meter_Nothing =============== */

OM_return_code dec_Meter_Nothing(OM_descriptor *encoding)
{
	/* There is no value, so there is nothing to clear beforehand or to release after an error; the
	   result is all that the caller learns. */
	OM_return_code result = OM_SUCCESS;

	switch(encoding->syntax & OM_S_SYNTAX) {

		/* The syntax by itself is the whole message. */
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

				/* Decode the leading tag of the Meter_Nothing subtype */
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
					/* Only the count of octets comes back: 05 00 leaves 1 octet after the tag, and
					   the decoder must use it. */
					result = dec_Meter_Nothing_content(contBuffer,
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

			/* For 05 00 contLen is 0 by now. */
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



/* =============== Type Meter_Anything =============== */

OM_return_code dec_Meter_Anything(OM_descriptor *encoding,
			Meter_Anything *value)
{
	/* An open type, so the syntax cannot be checked against an expected one. */
	OM_return_code result = OM_SUCCESS;

	memset(value, 0, sizeof(*value));

	switch(encoding->syntax & OM_S_SYNTAX) {

		/* The default label stands with the case for BER, so no syntax is refused at this point.
		   The descriptor goes to ca_buff_fom as it is, and its octets are then decoded. */
		default :
		case OM_S_ENCODING_STRING : {
			ca_buff_t cb, *contBuffer = &cb;
			int subDecLen = 0;
			int contLen = 0;
			int subContLen = -1;
			int tagValue = 0, tagForm = 0, tagClass = 0, tagLen = 0;


			/* Initialize content buffer */
			contLen = ca_buff_fom(contBuffer, encoding);

			if (result == OM_SUCCESS) {

				/* Decode the leading tag of the Meter_Anything subtype */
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
					/* The tag is passed along with the contents, as it is part of what an open
					   value has to say. */
					result = dec_Meter_Anything_content(contBuffer,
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

	}

	/* Errors can only come from the decoding here, since there is no case that refuses the syntax. */
	if (result != OM_SUCCESS) {
		free_Meter_Anything(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Meter_Outside =============== */

OM_return_code dec_Meter_Outside(OM_descriptor *encoding,
			Meter_Outside *value)
{
	/* Treated like Meter_Anything: any syntax goes to ca_buff_fom. */
	OM_return_code result = OM_SUCCESS;

	memset(value, 0, sizeof(*value));

	switch(encoding->syntax & OM_S_SYNTAX) {

		default :
		case OM_S_ENCODING_STRING : {
			ca_buff_t cb, *contBuffer = &cb;
			int subDecLen = 0;
			int contLen = 0;
			int subContLen = -1;
			int tagValue = 0, tagForm = 0, tagClass = 0, tagLen = 0;


			/* Initialize content buffer */
			contLen = ca_buff_fom(contBuffer, encoding);

			if (result == OM_SUCCESS) {

				/* Decode the leading tag of the Meter_Outside subtype */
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
					/* The rules for the tag are in this decoder, which answers to the same
					   contract as those defined here. */
					result = dec_Meter_Outside_content(contBuffer,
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

			/* The rule of exactly one value holds for this type as well. */
			if (contLen != 0 || result == OM_TEMPORARY_ERROR)
				result = OM_ENCODING_INVALID;
			break;
		}

	}

	if (result != OM_SUCCESS) {
		free_Meter_Outside(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Meter_Reading =============== */

OM_return_code dec_Meter_Reading(OM_descriptor *encoding,
			Meter_Reading *value)
{
	/* The shell for a whole reading. A SEQUENCE has no direct syntax, so BER is all that is
	   accepted. */
	OM_return_code result = OM_SUCCESS;

	/* Of weight here: the presence flags in the value are off from the start, so the clean-up
	   finds absent members even if the very first tag is wrong. */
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

				/* Decode the leading tag of the Meter_Reading subtype */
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
					/* Fills the members and the defaults. In the example 12 octets are left after
					   the tag, and all are used. */
					result = dec_Meter_Reading_content(contBuffer,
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

	/* Label and serial may have been read before a later member failed, and are released here. */
	if (result != OM_SUCCESS) {
		free_Meter_Reading(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Meter_Parts =============== */

OM_return_code dec_Meter_Parts(OM_descriptor *encoding,
			Meter_Parts *value)
{
	/* The shell for the SET of parts, accepted as BER alone. */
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

				/* Decode the leading tag of the Meter_Parts subtype */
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
					/* In the explicit form the tag has to be that of a SET. The [1] that
					   Meter_Value puts in its place would be refused here. */
					result = dec_Meter_Parts_content(contBuffer,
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

	/* The free function asks faultsIsPresent, which is off after the memset unless the decoder has
	   set it. */
	if (result != OM_SUCCESS) {
		free_Meter_Parts(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Meter_Labels =============== */

OM_return_code dec_Meter_Labels(OM_descriptor *encoding,
			Meter_Labels *value)
{
	/* The shell for the list of labels. */
	OM_return_code result = OM_SUCCESS;

	/* Makes head NULL, so that the clean-up sees an empty list if the content decoder was never
	   reached. */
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

				/* Decode the leading tag of the Meter_Labels subtype */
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
					/* After an error inside, the nodes read up to then are in the list and are
					   released below. */
					result = dec_Meter_Labels_content(contBuffer,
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

	/* First the nodes are released and then the list is cleared; the other way round, the pointers
	   to them would be lost. */
	if (result != OM_SUCCESS) {
		free_Meter_Labels(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Meter_Readings =============== */

OM_return_code dec_Meter_Readings(OM_descriptor *encoding,
			Meter_Readings *value)
{
	/* The shell for the list of readings, like the one for labels. */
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

				/* Decode the leading tag of the Meter_Readings subtype */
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
					/* The elements may differ in size, since their optional members may be
					   missing; the decoder goes by the octets each one reports. */
					result = dec_Meter_Readings_content(contBuffer,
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

	/* One broken reading makes the whole list fail, and the readings before it are released as
	   well. */
	if (result != OM_SUCCESS) {
		free_Meter_Readings(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Meter_Tree =============== */

OM_return_code dec_Meter_Tree(OM_descriptor *encoding,
			Meter_Tree *value)
{
	/* The shell for a tree. The recursion starts in the content decoder, and all levels read from
	   this one buffer. */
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

				/* Decode the leading tag of the Meter_Tree subtype */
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
					/* contLen is reduced by the whole tree at once, since each level adds its
					   subtrees to the octets it reports. */
					result = dec_Meter_Tree_content(contBuffer,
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

	/* Releases all subtrees that were complete when the error came up. The child that failed has
	   been released by its own list already. */
	if (result != OM_SUCCESS) {
		free_Meter_Tree(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Meter_Value =============== */

OM_return_code dec_Meter_Value(OM_descriptor *encoding,
			Meter_Value *value)
{
	/* The shell for the choice, which is accepted as BER alone, although its number or text would
	   have a direct syntax. */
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

				/* Decode the leading tag of the Meter_Value subtype */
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
					/* Compares [APPLICATION 4] first; a bare INTEGER without it is refused. */
					result = dec_Meter_Value_content(contBuffer,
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

	/* choice tells the free function which union member to release, and the decoder sets it even
	   for a broken alternative. */
	if (result != OM_SUCCESS) {
		free_Meter_Value(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Meter_Number =============== */

OM_return_code dec_Meter_Number(OM_descriptor *encoding,
			Meter_Number *value)
{
	/* An integer like Meter_Count, with a content decoder of its own. */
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

				/* Decode the leading tag of the Meter_Number subtype */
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
					/* In the explicit form the decoder insists on the tag of its type. */
					result = dec_Meter_Number_content(contBuffer,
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
		free_Meter_Number(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type Meter_Typed =============== */

OM_return_code dec_Meter_Typed(OM_descriptor *encoding,
			Meter_Typed *value)
{
	/* The shell for the SEQUENCE of kind and open value. */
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

				/* Decode the leading tag of the Meter_Typed subtype */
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
					/* Both members have been checked against the length of the SEQUENCE when this
					   returns. */
					result = dec_Meter_Typed_content(contBuffer,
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

	/* kind may have been stored before the value failed, and it is released here. */
	if (result != OM_SUCCESS) {
		free_Meter_Typed(value);
		memset(value, 0, sizeof(*value));
	}

	return result;
}



/* =============== Type EXTERNAL_Seq_encoding_ChoiceT =============== */

void print_EXTERNAL_Seq_encoding_ChoiceT(FILE *f, EXTERNAL_Seq_encoding_ChoiceT *value, unsigned short indent)
{
	(void) indent;
	/* Prints the name of the alternative, a tab and the value, without a line break: the caller
	   ends the line. An unknown choice prints nothing. */
	switch(value->choice) {

		case EXTERNAL_Seq_encoding_ChoiceT_single_ASN1_type : {
			fprintf(f, "single_ASN1_type	");
			ca_ber_print_Any(f, &(value->value.single_ASN1_type));
			break;
		}

		case EXTERNAL_Seq_encoding_ChoiceT_octet_aligned : {
			fprintf(f, "octet_aligned	");
			ca_ber_print_OctetString(f, &(value->value.octet_aligned));
			break;
		}

		case EXTERNAL_Seq_encoding_ChoiceT_arbitrary : {
			fprintf(f, "arbitrary	");
			/* The helpers take the stream and the value, but no indentation, as they print simple
			   values. */
			ca_ber_print_BitString(f, &(value->value.arbitrary));
			break;
		}

	}
}




/* =============== Type EXTERNAL =============== */

void print_EXTERNAL(FILE *f, EXTERNAL *value, unsigned short indent)
{
	/* The brace is not indented, since it follows the member's name and a tab on a line that has
	   been begun by the caller. */
	fprintf(f, "{\n");
	/* indent is a copy, so the caller's depth is not changed. Called with 1, the members stand at
	   2 and the closing brace at 1. */
	indent++;
/*
** Member direct_reference
*/

	if (value->direct_referenceIsPresent == OM_TRUE) {
		ca_ber_Indent(f, indent);
		fprintf(f, "direct_reference	");
		ca_ber_print_ObjectId(f, &(value->direct_reference));
		/* The comma goes with the member's place in the type. It can be printed without looking
		   ahead, as the mandatory encoding always follows. */
		fprintf(f, ",");
		fprintf(f, "\n");
	}
/*
** Member indirect_reference
*/

	if (value->indirect_referenceIsPresent == OM_TRUE) {
		ca_ber_Indent(f, indent);
		fprintf(f, "indirect_reference	");
		ca_ber_print_Integer(f, &(value->indirect_reference));
		fprintf(f, ",");
		fprintf(f, "\n");
	}
/*
** Member data_value_descriptor
*/

	if (value->data_value_descriptorIsPresent == OM_TRUE) {
		ca_ber_Indent(f, indent);
		fprintf(f, "data_value_descriptor	");
		/* Gets the current depth, as any print function for a type of the model does, whether it
		   needs it or not. */
		print_ObjectDescriptor(f, &(value->data_value_descriptor), indent);
		fprintf(f, ",");
		fprintf(f, "\n");
	}
/*
** Member encoding
*/

	ca_ber_Indent(f, indent);
	fprintf(f, "encoding	");
	/* The last member, hence no comma. */
	print_EXTERNAL_Seq_encoding_ChoiceT(f, &(value->encoding), indent);
	fprintf(f, "\n");

	indent--;
	ca_ber_Indent(f, indent);
	/* No line break after the brace; the caller may still want to add a comma. */
	fprintf(f, "}");
}




/* =============== Type Meter_Reading =============== */

void print_Meter_Reading(FILE *f, Meter_Reading *value, unsigned short indent)
{
	/* Prints one member to a line, as name, tab and value. Absent members are left out, while
	   weight and valid are printed in any case, with their defaults if they were not sent. */
	fprintf(f, "{\n");
	indent++;
/*
** Member count
*/

	ca_ber_Indent(f, indent);
	fprintf(f, "count	");
	ca_ber_print_Integer(f, &(value->count));
	fprintf(f, ",");
	fprintf(f, "\n");
/*
** Member label
*/

	if (value->labelIsPresent == OM_TRUE) {
		ca_ber_Indent(f, indent);
		fprintf(f, "label	");
		/* The flag has to be tested first, as an absent label was not filled in by the decoder. */
		print_Meter_Label(f, &(value->label), indent);
		fprintf(f, ",");
		fprintf(f, "\n");
	}
/*
** Member weight
*/

	ca_ber_Indent(f, indent);
	fprintf(f, "weight	");
	ca_ber_print_Integer(f, &(value->weight));
	fprintf(f, ",");
	fprintf(f, "\n");
/*
** Member valid
*/

	ca_ber_Indent(f, indent);
	fprintf(f, "valid	");
	ca_ber_print_Boolean(f, &(value->valid));
	fprintf(f, ",");
	fprintf(f, "\n");
/*
** Member colour
*/

	if (value->colourIsPresent == OM_TRUE) {
		ca_ber_Indent(f, indent);
		fprintf(f, "colour	");
		print_Meter_Colour(f, &(value->colour), indent);
		fprintf(f, ",");
		fprintf(f, "\n");
	}
/*
** Member serial
*/

	if (value->serialIsPresent == OM_TRUE) {
		ca_ber_Indent(f, indent);
		fprintf(f, "serial	");
		print_Meter_Serial(f, &(value->serial), indent);
		/* As the last member of the type, serial has no comma. */
		fprintf(f, "\n");
	}

	indent--;
	/* Back at the caller's depth, so the brace lines up with the line on which the value began. */
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}




/* =============== Type Meter_Parts =============== */

void print_Meter_Parts(FILE *f, Meter_Parts *value, unsigned short indent)
{
	/* Prints the SET in the declared order, which need not be the order in which it was received. */
	fprintf(f, "{\n");
	indent++;
/*
** Member serial
*/

	ca_ber_Indent(f, indent);
	fprintf(f, "serial	");
	print_Meter_Serial(f, &(value->serial), indent);
	fprintf(f, ",");
	fprintf(f, "\n");
/*
** Member faults
*/

	if (value->faultsIsPresent == OM_TRUE) {
		/* Printed only when present; the comma in front of it has been printed along with serial. */
		ca_ber_Indent(f, indent);
		fprintf(f, "faults	");
		print_Meter_Faults(f, &(value->faults), indent);
		fprintf(f, "\n");
	}

	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}




/* =============== Type Meter_Labels =============== */

void print_Meter_Labels(FILE *f, Meter_Labels *value, unsigned short indent)
{
	/* Prints the labels from the head on, one to a line. */
	Meter_LabelsNode *item = NULL;

	fprintf(f, "{\n");
	/* The elements of a list are set in by two levels, and not by one as members are. */
	indent++;
	indent++;
	for (item = value->head; item != NULL; item = item->next) {
		ca_ber_Indent(f, indent);
		print_Meter_Label(f, &(item->elt), indent);
		/* Here the comma depends on the next node, so the last element has none. An empty list
		   prints just the two braces. */
		if (item->next != NULL)
			fprintf(f, ",");
		fprintf(f, "\n");
	}
	indent--;
	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}




/* =============== Type Meter_Readings =============== */

void print_Meter_Readings(FILE *f, Meter_Readings *value, unsigned short indent)
{
	/* Like the list of labels, with a block in braces for each reading. */
	Meter_ReadingsNode *item = NULL;

	fprintf(f, "{\n");
	indent++;
	indent++;
	for (item = value->head; item != NULL; item = item->next) {
		ca_ber_Indent(f, indent);
		/* The reading adds a level of its own, so its members stand three levels deeper than the
		   list. */
		print_Meter_Reading(f, &(item->elt), indent);
		if (item->next != NULL)
			fprintf(f, ",");
		fprintf(f, "\n");
	}
	indent--;
	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}




/* =============== Type Meter_Tree_Seq_children_SetOfT =============== */

void print_Meter_Tree_Seq_children_SetOfT(FILE *f, Meter_Tree_Seq_children_SetOfT *value, unsigned short indent)
{
	/* Prints the children and, through print_Meter_Tree, all that is below them. The indentation
	   grows with each level and so shows the depth. */
	Meter_Tree_Seq_children_SetOfTNode *item = NULL;

	fprintf(f, "{\n");
	indent++;
	indent++;
	for (item = value->head; item != NULL; item = item->next) {
		/* A node may have lost its tree to a failed decode; such a node is passed over together
		   with its comma and line break. */
		if (item->elt != NULL) {
			ca_ber_Indent(f, indent);
			print_Meter_Tree(f, item->elt, indent);
			if (item->next != NULL)
				fprintf(f, ",");
			fprintf(f, "\n");
		}
	}
	indent--;
	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}




/* =============== Type Meter_Tree =============== */

void print_Meter_Tree(FILE *f, Meter_Tree *value, unsigned short indent)
{
	/* The other half of the recursion. A leaf prints its value and the braces. */
	fprintf(f, "{\n");
	indent++;
/*
** Member value
*/

	ca_ber_Indent(f, indent);
	fprintf(f, "value	");
	ca_ber_print_Integer(f, &(value->value));
	fprintf(f, ",");
	fprintf(f, "\n");
/*
** Member children
*/

	if (value->childrenIsPresent == OM_TRUE) {
		ca_ber_Indent(f, indent);
		fprintf(f, "children	");
		/* Adds two levels for the list, and the trees in it add one more for their members. */
		print_Meter_Tree_Seq_children_SetOfT(f, &(value->children), indent);
		fprintf(f, "\n");
	}

	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}




/* =============== Type Meter_Value =============== */

void print_Meter_Value(FILE *f, Meter_Value *value, unsigned short indent)
{
	/* Like the choice in EXTERNAL: name, tab and value, with the line left open. indent is needed
	   for the parts, which fill several lines. */
	switch(value->choice) {

		case Meter_Value_number : {
			fprintf(f, "number	");
			ca_ber_print_Integer(f, &(value->value.number));
			break;
		}

		case Meter_Value_text : {
			fprintf(f, "text	");
			print_Meter_Label(f, &(value->value.text), indent);
			break;
		}

		case Meter_Value_parts : {
			fprintf(f, "parts	");
			print_Meter_Parts(f, &(value->value.parts), indent);
			break;
		}

		case Meter_Value_none : {
			fprintf(f, "none	");
			/* Takes no value, as there is none. */
			ca_ber_print_Null(f);
			break;
		}

	}
}




/* =============== Type Meter_Typed =============== */

void print_Meter_Typed(FILE *f, Meter_Typed *value, unsigned short indent)
{
	/* Prints kind and, if it is present, the open value. */
	fprintf(f, "{\n");
	indent++;
/*
** Member kind
*/

	ca_ber_Indent(f, indent);
	fprintf(f, "kind	");
	ca_ber_print_ObjectId(f, &(value->kind));
	fprintf(f, ",");
	fprintf(f, "\n");
/*
** Member value
*/

	if (value->valueIsPresent == OM_TRUE) {
		ca_ber_Indent(f, indent);
		fprintf(f, "value	");
		/* The type of the value is not known here, so printing it is left to the helper for ANY. */
		ca_ber_print_Any(f, &(value->value));
		fprintf(f, "\n");
	}

	indent--;
	ca_ber_Indent(f, indent);
	fprintf(f, "}");
}






/* =============== Type Meter_Colour =============== */

void free_Meter_Colour(Meter_Colour *value)
{
	(void) value;
}




/* =============== Type Meter_Kind =============== */

void free_Meter_Kind(Meter_Kind *value)
{
	/* Releases what the identifier holds, not the Meter_Kind itself: that belongs to the caller,
	   and may be a member of a larger value. */
	ca_ber_free_ObjectId(value);
}




/* =============== Type EXTERNAL_Seq_encoding_ChoiceT =============== */

void free_EXTERNAL_Seq_encoding_ChoiceT(EXTERNAL_Seq_encoding_ChoiceT *value)
{
	/* Only the chosen member of the union is valid, so it alone is released. The decoder sets
	   choice even when it fails, to keep this correct. */
	switch(value->choice) {

		case EXTERNAL_Seq_encoding_ChoiceT_single_ASN1_type : {
			ca_ber_free_Any(&(value->value.single_ASN1_type));
			break;
		}

		case EXTERNAL_Seq_encoding_ChoiceT_octet_aligned : {
			ca_ber_free_OctetString(&(value->value.octet_aligned));
			break;
		}

		case EXTERNAL_Seq_encoding_ChoiceT_arbitrary : {
			ca_ber_free_BitString(&(value->value.arbitrary));
			break;
		}

	}
}




/* =============== Type EXTERNAL =============== */

void free_EXTERNAL(EXTERNAL *value)
{
/*
** Member direct_reference
*/

	if (value->direct_referenceIsPresent == OM_TRUE) {
		/* The flag decides, because an absent member has not been filled in. The decoder sets it
		   for a broken member too. */
		ca_ber_free_ObjectId(&(value->direct_reference));
	}
/*
** Member indirect_reference
*/

	if (value->indirect_referenceIsPresent == OM_TRUE) {
		/* Called for integers as well, so that the generated code need not know which types hold
		   memory of their own. */
		ca_ber_free_Integer(&(value->indirect_reference));
	}
/*
** Member data_value_descriptor
*/

	if (value->data_value_descriptorIsPresent == OM_TRUE) {
		/* A string type, whose text is released with it. */
		free_ObjectDescriptor(&(value->data_value_descriptor));
	}
/*
** Member encoding
*/

	free_EXTERNAL_Seq_encoding_ChoiceT(&(value->encoding));

}




/* =============== Type Meter_Reading =============== */

void free_Meter_Reading(Meter_Reading *value)
{
/*
** Member count
*/

	ca_ber_free_Integer(&(value->count));
/*
** Member label
*/

	if (value->labelIsPresent == OM_TRUE) {
		/* The optional members are guarded by their flags, while count, weight and valid are
		   handed over without a question. */
		free_Meter_Label(&(value->label));
	}
/*
** Member weight
*/

	ca_ber_free_Integer(&(value->weight));
/*
** Member valid
*/

	ca_ber_free_Boolean(&(value->valid));
/*
** Member colour
*/

	if (value->colourIsPresent == OM_TRUE) {
		/* Does nothing for an enumeration; the call is there for the sake of uniformity with the
		   other members. */
		free_Meter_Colour(&(value->colour));
	}
/*
** Member serial
*/

	if (value->serialIsPresent == OM_TRUE) {
		/* After decoding has failed at an earlier member, this flag is still as it was when the
		   reading was cleared. */
		free_Meter_Serial(&(value->serial));
	}

}




/* =============== Type Meter_Parts =============== */

void free_Meter_Parts(Meter_Parts *value)
{
/*
** Member serial
*/

	free_Meter_Serial(&(value->serial));
/*
** Member faults
*/

	if (value->faultsIsPresent == OM_TRUE) {
		/* Faults hold a string and are released only if they were read. */
		free_Meter_Faults(&(value->faults));
	}

}




/* =============== Type Meter_Labels =============== */

void free_Meter_Labels(Meter_Labels *value)
{
	/* Releases the labels and the nodes, but not the list's own struct, which may be part of
	   something else. */
	Meter_LabelsNode *item = NULL;

	for (item = value->head; item != NULL;) {
		Meter_LabelsNode *nextItem;
		/* What the element holds goes first, while the node that contains it still exists. */
		free_Meter_Label(&(item->elt));
		/* The link has to be fetched before the node is released, since the node must not be read
		   afterwards. That is also why the loop header has no step. */
		nextItem = item->next;
		ca_ber_freeItem(item);
		item = nextItem;
	}
	/* Leaves a valid empty list, so a second call does no harm. */
	value->head = value->tail = NULL;
}




/* =============== Type Meter_Readings =============== */

void free_Meter_Readings(Meter_Readings *value)
{
	/* The same walk as for the labels. */
	Meter_ReadingsNode *item = NULL;

	for (item = value->head; item != NULL;) {
		Meter_ReadingsNode *nextItem;
		/* Each reading releases its label and serial by its own flags; the reading itself is part
		   of the node and goes with it. */
		free_Meter_Reading(&(item->elt));
		nextItem = item->next;
		ca_ber_freeItem(item);
		item = nextItem;
	}
	/* Both ends are cleared, as one walk starts at head and the encoder's at tail. */
	value->head = value->tail = NULL;
}




/* =============== Type Meter_Tree_Seq_children_SetOfT =============== */

void free_Meter_Tree_Seq_children_SetOfT(Meter_Tree_Seq_children_SetOfT *value)
{
	/* Releases a list of subtrees from the bottom up: each tree empties itself before its memory
	   is given back. */
	Meter_Tree_Seq_children_SetOfTNode *item = NULL;

	for (item = value->head; item != NULL;) {
		Meter_Tree_Seq_children_SetOfTNode *nextItem;
		/* A node whose tree failed to decode has a NULL here, as the decoder has released that
		   tree. */
		if (item->elt != NULL) {
			free_Meter_Tree(item->elt);
			ca_ber_freeItem(item->elt);
			item->elt = NULL;
		}
		/* Fetched after the tree has been dealt with, but before the node goes. */
		nextItem = item->next;
		ca_ber_freeItem(item);
		item = nextItem;
	}
	/* The parent may still be read after this, and shows a list without children. */
	value->head = value->tail = NULL;
}




/* =============== Type Meter_Tree =============== */

void free_Meter_Tree(Meter_Tree *value)
{
/*
** Member value
*/

	ca_ber_free_Integer(&(value->value));
/*
** Member children
*/

	if (value->childrenIsPresent == OM_TRUE) {
		/* The recursion into the subtrees. The tree at hand is not released, since the root
		   belongs to the caller and a child to its list. */
		free_Meter_Tree_Seq_children_SetOfT(&(value->children));
	}

}




/* =============== Type Meter_Value =============== */

void free_Meter_Value(Meter_Value *value)
{
	/* Releases the alternative that choice names. The decoder keeps choice in step with what it
	   has begun to fill. */
	switch(value->choice) {

		case Meter_Value_number : {
			ca_ber_free_Integer(&(value->value.number));
			break;
		}

		case Meter_Value_text : {
			free_Meter_Label(&(value->value.text));
			break;
		}

		case Meter_Value_parts : {
			/* The only alternative with members of its own; they are released by their own flags. */
			free_Meter_Parts(&(value->value.parts));
			break;
		}

		case Meter_Value_none : {
			ca_ber_free_Null();
			break;
		}

	}
}




/* =============== Type Meter_Typed =============== */

void free_Meter_Typed(Meter_Typed *value)
{
/*
** Member kind
*/

	ca_ber_free_ObjectId(&(value->kind));
/*
** Member value
*/

	if (value->valueIsPresent == OM_TRUE) {
		/* The open value may hold any amount of memory, and is released by the helper for ANY. */
		ca_ber_free_Any(&(value->value));
	}

}



/* Declared ahead because the hashes of a tree and of its list of children call each other. */
static size_t hash_Meter_Reading(Meter_Reading *value);
static size_t hash_Meter_Tree(Meter_Tree *value);
static size_t hash_Meter_Tree_Seq_children_SetOfT(Meter_Tree_Seq_children_SetOfT *value);



/* =============== Type Meter_Reading =============== */

static size_t hash_Meter_Reading(Meter_Reading *value)
{
	/* Combines the members one after another. Readings that compare equal must have equal hashes,
	   so whatever goes in here has to be part of cmp_Meter_Reading as well. */
	size_t result = 0;

	result = ca_ber_mixHash(result, ca_ber_hash_Integer(&(value->count)));
	/* An absent member counts as 0 and its contents are not read. It still takes its step in the
	   mixing, so the members after it keep their places. */
	result = ca_ber_mixHash(result, value->labelIsPresent == OM_TRUE ? ca_ber_hash_OctetString(&(value->label)) : 0);
	result = ca_ber_mixHash(result, ca_ber_hash_Integer(&(value->weight)));
	result = ca_ber_mixHash(result, ca_ber_hash_Boolean(&(value->valid)));
	/* The presence test guards the value, and the same test comes first in the comparison. */
	result = ca_ber_mixHash(result, value->colourIsPresent == OM_TRUE ? ca_ber_hash_Enum(&(value->colour)) : 0);
	result = ca_ber_mixHash(result, value->serialIsPresent == OM_TRUE ? ca_ber_hash_OctetString(&(value->serial)) : 0);
	return result;
}




/* =============== Type Meter_Tree =============== */

static size_t hash_Meter_Tree(Meter_Tree *value)
{
	/* Mixes the value with the hash of the whole list below it. */
	size_t result = 0;

	result = ca_ber_mixHash(result, ca_ber_hash_Integer(&(value->value)));
	/* The recursion ends at trees without children, which count as 0 here. */
	result = ca_ber_mixHash(result, value->childrenIsPresent == OM_TRUE ? hash_Meter_Tree_Seq_children_SetOfT(&(value->children)) : 0);
	return result;
}




/* =============== Type Meter_Tree_Seq_children_SetOfT =============== */

static size_t hash_Meter_Tree_Seq_children_SetOfT(Meter_Tree_Seq_children_SetOfT *value)
{
	/* The children are a SET OF, so two lists in a different order are equal and must have the
	   same hash. */
	size_t result = 0;

	Meter_Tree_Seq_children_SetOfTNode *item = NULL;

	/* The hashes are added up, because a sum does not depend on the order: for children a and b it
	   is mix(0, a) + mix(0, b) either way. Feeding the running result into the mixing would break
	   this. An overflow wraps round, as size_t is unsigned. */
	for (item = value->head; item != NULL; item = item->next)
		result += ca_ber_mixHash(0, item->elt != NULL ? hash_Meter_Tree(item->elt) : 0);
	return result;
}




/* =============== Type EXTERNAL_Seq_encoding_ChoiceT =============== */

/* Comparing function for type EXTERNAL_Seq_encoding_ChoiceT */

OM_boolean cmp_EXTERNAL_Seq_encoding_ChoiceT(EXTERNAL_Seq_encoding_ChoiceT *value1, EXTERNAL_Seq_encoding_ChoiceT *value2, unsigned int operator)
{
	/* Two values can only match if the same alternative was chosen. The parameter name `operator`
	   is a keyword of C++, so this source has to be compiled as C. */
	OM_boolean result = OM_TRUE;

	/* Must come before the switch, which reads both unions by the choice of the first one.
	   Different alternatives never match, whatever the operator is. */
	if (value1->choice != value2->choice)
		return OM_FALSE;

	switch(value1->choice) {

		case EXTERNAL_Seq_encoding_ChoiceT_single_ASN1_type : {
			/* The operator is passed down, and the helper for the type applies it. */
			result = ca_ber_cmp_Any(&(value1->value.single_ASN1_type), &(value2->value.single_ASN1_type), operator);
			break;
		}

		case EXTERNAL_Seq_encoding_ChoiceT_octet_aligned : {
			result = ca_ber_cmp_OctetString(&(value1->value.octet_aligned), &(value2->value.octet_aligned), operator);
			break;
		}

		case EXTERNAL_Seq_encoding_ChoiceT_arbitrary : {
			result = ca_ber_cmp_BitString(&(value1->value.arbitrary), &(value2->value.arbitrary), operator);
			break;
		}

	}
	return result;
}




/* =============== Type EXTERNAL =============== */

/* Comparing function for type EXTERNAL */

OM_boolean cmp_EXTERNAL(EXTERNAL *value1, EXTERNAL *value2, unsigned int operator)
{
	/* Compares member by member and stops at the first that does not match; each step runs only
	   while result is still OM_TRUE. */
	OM_boolean result = OM_TRUE;

/*
** Member direct_reference
*/


	if (result == OM_TRUE)
		if (value1->direct_referenceIsPresent != value2->direct_referenceIsPresent)
			result = OM_FALSE;


	/* The flags are equal when this is reached, so it is enough to ask the first value. Two absent
	   members count as a match. */
	if (result == OM_TRUE) {
		if (value1->direct_referenceIsPresent == OM_TRUE) {
			result = ca_ber_cmp_ObjectId(&(value1->direct_reference), &(value2->direct_reference), operator);
		}
	}
/*
** Member indirect_reference
*/


	if (result == OM_TRUE)
		if (value1->indirect_referenceIsPresent != value2->indirect_referenceIsPresent)
			result = OM_FALSE;


	/* Neither integer is read unless both are there. */
	if (result == OM_TRUE) {
		if (value1->indirect_referenceIsPresent == OM_TRUE) {
			result = ca_ber_cmp_Integer(&(value1->indirect_reference), &(value2->indirect_reference), operator);
		}
	}
/*
** Member data_value_descriptor
*/


	if (result == OM_TRUE)
		if (value1->data_value_descriptorIsPresent != value2->data_value_descriptorIsPresent)
			result = OM_FALSE;


	if (result == OM_TRUE) {
		if (value1->data_value_descriptorIsPresent == OM_TRUE) {
			/* The descriptor takes part in the comparison like any other member, although it is
			   mere description. */
			result = cmp_ObjectDescriptor(&(value1->data_value_descriptor), &(value2->data_value_descriptor), operator);
		}
	}
/*
** Member encoding
*/


	if (result == OM_TRUE) {
		/* The mandatory member has no flags to be compared first. */
		result = cmp_EXTERNAL_Seq_encoding_ChoiceT(&(value1->encoding), &(value2->encoding), operator);
	}

	return result;
}




/* =============== Type Meter_Reading =============== */

/* Comparing function for type Meter_Reading */

OM_boolean cmp_Meter_Reading(Meter_Reading *value1, Meter_Reading *value2, unsigned int operator)
{
	/* All six members have to match. weight and valid have no flags, so a default that was filled
	   in equals the same value sent explicitly. */
	OM_boolean result = OM_TRUE;

/*
** Member count
*/


	if (result == OM_TRUE) {
		result = ca_ber_cmp_Integer(&(value1->count), &(value2->count), operator);
	}
/*
** Member label
*/


	if (result == OM_TRUE)
		if (value1->labelIsPresent != value2->labelIsPresent)
			result = OM_FALSE;


	/* One label present and the other absent has been ruled out by the step before. */
	if (result == OM_TRUE) {
		if (value1->labelIsPresent == OM_TRUE) {
			result = cmp_Meter_Label(&(value1->label), &(value2->label), operator);
		}
	}
/*
** Member weight
*/


	if (result == OM_TRUE) {
		result = ca_ber_cmp_Integer(&(value1->weight), &(value2->weight), operator);
	}
/*
** Member valid
*/


	if (result == OM_TRUE) {
		result = ca_ber_cmp_Boolean(&(value1->valid), &(value2->valid), operator);
	}
/*
** Member colour
*/


	if (result == OM_TRUE)
		if (value1->colourIsPresent != value2->colourIsPresent)
			result = OM_FALSE;


	if (result == OM_TRUE) {
		if (value1->colourIsPresent == OM_TRUE) {
			/* The colour is compared through its own function, with the same operator. */
			result = cmp_Meter_Colour(&(value1->colour), &(value2->colour), operator);
		}
	}
/*
** Member serial
*/


	if (result == OM_TRUE)
		if (value1->serialIsPresent != value2->serialIsPresent)
			result = OM_FALSE;


	/* Both flags are equal here; when both are off, the result of the earlier members stands. */
	if (result == OM_TRUE) {
		if (value1->serialIsPresent == OM_TRUE) {
			result = cmp_Meter_Serial(&(value1->serial), &(value2->serial), operator);
		}
	}

	return result;
}




/* =============== Type Meter_Parts =============== */

/* Comparing function for type Meter_Parts */

OM_boolean cmp_Meter_Parts(Meter_Parts *value1, Meter_Parts *value2, unsigned int operator)
{
	/* The members are compared by name, so the order in which the SET was received plays no part. */
	OM_boolean result = OM_TRUE;

/*
** Member serial
*/


	if (result == OM_TRUE) {
		result = cmp_Meter_Serial(&(value1->serial), &(value2->serial), operator);
	}
/*
** Member faults
*/


	if (result == OM_TRUE)
		if (value1->faultsIsPresent != value2->faultsIsPresent)
			result = OM_FALSE;


	/* Faults are looked at only if serial has matched and both values have them. */
	if (result == OM_TRUE) {
		if (value1->faultsIsPresent == OM_TRUE) {
			result = cmp_Meter_Faults(&(value1->faults), &(value2->faults), operator);
		}
	}

	return result;
}




/* =============== Type Meter_Labels =============== */

static OM_boolean same_Meter_LabelsNode(void *node1, void *node2)
{
	/* The list functions work on any kind of node and pass void pointers, which are turned back
	   into the node's real type here. */
	Meter_LabelsNode *item1 = node1, *item2 = node2;
	OM_boolean result;

	/* Elements are compared for equality whatever operator the lists are compared by. The operator
	   says how the lists relate, and this just tells whether two elements are the same. */
	result = cmp_Meter_Label(&(item1->elt), &(item2->elt), MP_EQUALITY);
	return result;
}

static size_t hash_Meter_LabelsNode(void *node)
{
	Meter_LabelsNode *item = node;

	/* Labels that are equal must give the same hash, or the list comparison could miss a pair. */
	return ca_ber_hash_OctetString(&(item->elt));
}

/* Tells the general list code how to handle these nodes: where the link to the next is, whether
   the order counts, and how to compare and hash an element. OM_FALSE stands for a SET OF, in which
   it does not. */
const ca_ber_nodes_t nodes_Meter_Labels = {
	offsetof(Meter_LabelsNode, next), OM_FALSE, same_Meter_LabelsNode, hash_Meter_LabelsNode
};

/* Comparing function for type Meter_Labels */

OM_boolean cmp_Meter_Labels(Meter_Labels *value1, Meter_Labels *value2, unsigned int operator)
{
	OM_boolean result = OM_TRUE;

	/* Only the heads are passed; the list code finds the other nodes by the offset in the table.
	   An empty list is passed as NULL. */
	result = ca_ber_compareLists(&nodes_Meter_Labels, value1->head, value2->head, operator);

	return result;
}




/* =============== Type Meter_Readings =============== */

static OM_boolean same_Meter_ReadingsNode(void *node1, void *node2)
{
	/* The wrapper for readings, like the one for labels. */
	Meter_ReadingsNode *item1 = node1, *item2 = node2;
	OM_boolean result;

	/* Two readings are the same element if all their members are equal, the optional ones
	   included. */
	result = cmp_Meter_Reading(&(item1->elt), &(item2->elt), MP_EQUALITY);
	return result;
}

static size_t hash_Meter_ReadingsNode(void *node)
{
	Meter_ReadingsNode *item = node;

	/* Built from the same members as the comparison above, so the two agree. */
	return hash_Meter_Reading(&(item->elt));
}

/* OM_TRUE marks a SEQUENCE OF: the same readings in another order make a different list. Here this
   table differs from that of the labels. */
const ca_ber_nodes_t nodes_Meter_Readings = {
	offsetof(Meter_ReadingsNode, next), OM_TRUE, same_Meter_ReadingsNode, hash_Meter_ReadingsNode
};

/* Comparing function for type Meter_Readings */

OM_boolean cmp_Meter_Readings(Meter_Readings *value1, Meter_Readings *value2, unsigned int operator)
{
	OM_boolean result = OM_TRUE;

	/* The operator reaches the list as a whole and stays out of its elements. */
	result = ca_ber_compareLists(&nodes_Meter_Readings, value1->head, value2->head, operator);

	return result;
}




/* =============== Type Meter_Tree_Seq_children_SetOfT =============== */

static OM_boolean same_Meter_Tree_Seq_children_SetOfTNode(void *node1, void *node2)
{
	/* The wrapper for children, which are held by pointer and may be missing. */
	Meter_Tree_Seq_children_SetOfTNode *item1 = node1, *item2 = node2;
	OM_boolean result;

	/* A missing tree equals only another missing one. The test has to come first, as
	   cmp_Meter_Tree reads through both pointers. */
	if (item1->elt == NULL || item2->elt == NULL)
		result = item1->elt == item2->elt;
	else
		result = cmp_Meter_Tree(item1->elt, item2->elt, MP_EQUALITY);
	return result;
}

static size_t hash_Meter_Tree_Seq_children_SetOfTNode(void *node)
{
	Meter_Tree_Seq_children_SetOfTNode *item = node;

	/* Missing trees count as equal above, so they need a common hash, 0. */
	return item->elt != NULL ? hash_Meter_Tree(item->elt) : 0;
}

/* Children form a SET OF, hence OM_FALSE. This fits the hash of the list, which does not depend on
   the order either. */
const ca_ber_nodes_t nodes_Meter_Tree_Seq_children_SetOfT = {
	offsetof(Meter_Tree_Seq_children_SetOfTNode, next), OM_FALSE, same_Meter_Tree_Seq_children_SetOfTNode, hash_Meter_Tree_Seq_children_SetOfTNode
};

/* Comparing function for type Meter_Tree_Seq_children_SetOfT */

OM_boolean cmp_Meter_Tree_Seq_children_SetOfT(Meter_Tree_Seq_children_SetOfT *value1, Meter_Tree_Seq_children_SetOfT *value2, unsigned int operator)
{
	OM_boolean result = OM_TRUE;

	/* Compares a level of children; the comparison of two elements then goes down into their own
	   lists. */
	result = ca_ber_compareLists(&nodes_Meter_Tree_Seq_children_SetOfT, value1->head, value2->head, operator);

	return result;
}




/* =============== Type Meter_Tree =============== */

/* Comparing function for type Meter_Tree */

OM_boolean cmp_Meter_Tree(Meter_Tree *value1, Meter_Tree *value2, unsigned int operator)
{
	/* The value is compared before the children, so trees that differ at the root are told apart
	   without a walk through their branches. */
	OM_boolean result = OM_TRUE;

/*
** Member value
*/


	if (result == OM_TRUE) {
		result = ca_ber_cmp_Integer(&(value1->value), &(value2->value), operator);
	}
/*
** Member children
*/


	if (result == OM_TRUE)
		if (value1->childrenIsPresent != value2->childrenIsPresent)
			result = OM_FALSE;


	if (result == OM_TRUE) {
		if (value1->childrenIsPresent == OM_TRUE) {
			/* The operator given for the tree applies to this first list of children. Further down
			   the elements are compared for equality, as same_Meter_Tree_Seq_children_SetOfTNode
			   passes MP_EQUALITY. */
			result = cmp_Meter_Tree_Seq_children_SetOfT(&(value1->children), &(value2->children), operator);
		}
	}

	return result;
}




/* =============== Type Meter_Value =============== */

/* Comparing function for type Meter_Value */

OM_boolean cmp_Meter_Value(Meter_Value *value1, Meter_Value *value2, unsigned int operator)
{
	/* Matches only values with the same alternative, and then compares that alternative alone. */
	OM_boolean result = OM_TRUE;

	/* A number 0 and a none are thus different, even if the unions hold the same bits. */
	if (value1->choice != value2->choice)
		return OM_FALSE;

	switch(value1->choice) {

		case Meter_Value_number : {
			result = ca_ber_cmp_Integer(&(value1->value.number), &(value2->value.number), operator);
			break;
		}

		case Meter_Value_text : {
			result = cmp_Meter_Label(&(value1->value.text), &(value2->value.text), operator);
			break;
		}

		case Meter_Value_parts : {
			/* Goes on to compare the members of the SET with the same operator. */
			result = cmp_Meter_Parts(&(value1->value.parts), &(value2->value.parts), operator);
			break;
		}

		case Meter_Value_none : {
			/* There are no values to compare, so the operator alone decides the outcome. */
			result = ca_ber_cmp_Null(operator);
			break;
		}

	}
	return result;
}




/* =============== Type Meter_Typed =============== */

/* Comparing function for type Meter_Typed */

OM_boolean cmp_Meter_Typed(Meter_Typed *value1, Meter_Typed *value2, unsigned int operator)
{
	/* kind is compared first, so that values are compared only when they are of the same kind. */
	OM_boolean result = OM_TRUE;

/*
** Member kind
*/


	if (result == OM_TRUE) {
		result = ca_ber_cmp_ObjectId(&(value1->kind), &(value2->kind), operator);
	}
/*
** Member value
*/


	if (result == OM_TRUE)
		if (value1->valueIsPresent != value2->valueIsPresent)
			result = OM_FALSE;


	/* A missing value matches another missing one; one of each has been refused above. */
	if (result == OM_TRUE) {
		if (value1->valueIsPresent == OM_TRUE) {
			/* The open values are compared by the helper for ANY, without regard to what kind says
			   about their type. */
			result = ca_ber_cmp_Any(&(value1->value), &(value2->value), operator);
		}
	}

	return result;
}



