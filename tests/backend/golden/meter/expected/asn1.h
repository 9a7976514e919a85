#ifndef __ASN1_H__
#define __ASN1_H__


#include <stdio.h>
#ifdef WIN32
#include <xom.h>
#include <xmp_cmis.h>
#include <usr_caBuff.h>
#include <usr_caBer.h>
#else /* WIN32 */
#include <cmip/xom.h>
#include <cmip/xmp_cmis.h>
#include <quaro/usr_caBuff.h>
#include <quaro/usr_caBer.h>
#endif /* WIN32 */





/* =============== Type Meter_Flag =============== */

typedef OM_boolean                    Meter_Flag;




/* =============== Type Meter_Count =============== */

typedef OM_integer                    Meter_Count;




/* =============== Type Meter_Ratio =============== */

typedef OM_real                       Meter_Ratio;




/* =============== Type Meter_Colour =============== */

typedef enum Meter_Colour {		/*  Meter_Colour ::= ENUMERATED { */
	Meter_Colour_red=0,
	Meter_Colour_green=1,
	Meter_Colour_blue=2
} Meter_Colour;

/* Whether one of the items of Meter_Colour has the number */
static inline OM_boolean known_Meter_Colour(OM_enumeration number)
{
	return ((number == Meter_Colour_red)
		|| (number == Meter_Colour_green)
		|| (number == Meter_Colour_blue)) ? OM_TRUE : OM_FALSE;
}




/* =============== Type Meter_Faults =============== */

#define Meter_Faults_fuse 0
#define Meter_Faults_leak 1
typedef BitString                     Meter_Faults;




/* =============== Type Meter_Serial =============== */

typedef OctetString                   Meter_Serial;




/* =============== Type Meter_Kind =============== */

typedef OM_object_identifier          Meter_Kind;




/* =============== Type GraphicString =============== */

typedef OctetString                   GraphicString;




/* =============== Type Meter_Label =============== */

typedef GraphicString                 Meter_Label;




/* =============== Type GeneralizedTime =============== */

typedef OctetString                   GeneralizedTime;




/* =============== Type Meter_Stamp =============== */

typedef GeneralizedTime               Meter_Stamp;




/* =============== Type Meter_Nothing =============== */




/* =============== Type Meter_Anything =============== */

typedef OM_descriptor                 Meter_Anything;




/* =============== Type ObjectDescriptor =============== */

typedef OctetString                   ObjectDescriptor;




/* =============== Type EXTERNAL_Seq_encoding_Choice_arbitrary_BitStrT =============== */

typedef BitString                     EXTERNAL_Seq_encoding_Choice_arbitrary_BitStrT;




/* =============== Type EXTERNAL_Seq_encoding_ChoiceT =============== */

typedef struct EXTERNAL_Seq_encoding_ChoiceT {		/*  EXTERNAL_Seq_encoding_ChoiceT ::= CHOICE { */
	enum {
		EXTERNAL_Seq_encoding_ChoiceT_single_ASN1_type,
		EXTERNAL_Seq_encoding_ChoiceT_octet_aligned,
		EXTERNAL_Seq_encoding_ChoiceT_arbitrary
	} choice;

	union EXTERNAL_Seq_encoding_ChoiceTUnion {
		OM_descriptor                single_ASN1_type;
		OctetString                  octet_aligned;
		EXTERNAL_Seq_encoding_Choice_arbitrary_BitStrT arbitrary;
	} value;
} EXTERNAL_Seq_encoding_ChoiceT;



/* =============== Type EXTERNAL =============== */

typedef struct EXTERNAL {		/*  EXTERNAL ::= SEQUENCE { */
	OM_object_identifier         direct_reference;
	OM_boolean                   direct_referenceIsPresent;
	OM_integer                   indirect_reference;
	OM_boolean                   indirect_referenceIsPresent;
	ObjectDescriptor             data_value_descriptor;
	OM_boolean                   data_value_descriptorIsPresent;
	EXTERNAL_Seq_encoding_ChoiceT encoding;
} EXTERNAL;



/* =============== Type Meter_Outside =============== */

typedef EXTERNAL                      Meter_Outside;




/* =============== Type Meter_Reading =============== */

typedef struct Meter_Reading {		/*  Meter_Reading ::= SEQUENCE { */
	OM_integer                   count;
	Meter_Label                  label;
	OM_boolean                   labelIsPresent;
	OM_integer                   weight;
	OM_boolean                   valid;
	Meter_Colour                 colour;
	OM_boolean                   colourIsPresent;
	Meter_Serial                 serial;
	OM_boolean                   serialIsPresent;
} Meter_Reading;



/* =============== Type Meter_Parts =============== */

typedef struct Meter_Parts {		/*  Meter_Parts ::= SET { */
	Meter_Serial                 serial;
	Meter_Faults                 faults;
	OM_boolean                   faultsIsPresent;
} Meter_Parts;



/* =============== Type Meter_Labels =============== */

typedef struct Meter_LabelsNode {
	Meter_Label elt;
	struct Meter_LabelsNode *next;
	struct Meter_LabelsNode *prev;
} Meter_LabelsNode;

typedef struct Meter_Labels {	/* Meter_Labels ::= SET OF Meter_Label */
	Meter_LabelsNode *head;
	Meter_LabelsNode *tail;
} Meter_Labels;



/* =============== Type Meter_Readings =============== */

typedef struct Meter_ReadingsNode {
	Meter_Reading elt;
	struct Meter_ReadingsNode *next;
	struct Meter_ReadingsNode *prev;
} Meter_ReadingsNode;

typedef struct Meter_Readings {	/* Meter_Readings ::= SEQUENCE OF Meter_Reading */
	Meter_ReadingsNode *head;
	Meter_ReadingsNode *tail;
} Meter_Readings;



/* =============== Type Meter_Tree_Seq_children_SetOfT =============== */

typedef struct Meter_Tree_Seq_children_SetOfTNode {
	struct Meter_Tree *elt;
	struct Meter_Tree_Seq_children_SetOfTNode *next;
	struct Meter_Tree_Seq_children_SetOfTNode *prev;
} Meter_Tree_Seq_children_SetOfTNode;

typedef struct Meter_Tree_Seq_children_SetOfT {	/* Meter_Tree_Seq_children_SetOfT ::= SET OF Meter_Tree */
	Meter_Tree_Seq_children_SetOfTNode *head;
	Meter_Tree_Seq_children_SetOfTNode *tail;
} Meter_Tree_Seq_children_SetOfT;



/* =============== Type Meter_Tree =============== */

typedef struct Meter_Tree {		/*  Meter_Tree ::= SEQUENCE { */
	OM_integer                   value;
	Meter_Tree_Seq_children_SetOfT children;
	OM_boolean                   childrenIsPresent;
} Meter_Tree;



/* =============== Type Meter_Value =============== */

typedef struct Meter_Value {		/*  Meter_Value ::= CHOICE { */
	enum {
		Meter_Value_number,
		Meter_Value_text,
		Meter_Value_parts,
		Meter_Value_none
	} choice;

	union Meter_ValueUnion {
		OM_integer                   number;
		Meter_Label                  text;
		Meter_Parts                  parts;
	} value;
} Meter_Value;



/* =============== Type Meter_Number =============== */

typedef OM_integer                    Meter_Number;




/* =============== Type Meter_Typed =============== */

typedef struct Meter_Typed {		/*  Meter_Typed ::= SEQUENCE { */
	OM_object_identifier         kind;
	OM_descriptor                value;
	OM_boolean                   valueIsPresent;
} Meter_Typed;



#define enc_Meter_Flag_content ca_ber_enc_Boolean_content
#define enc_Meter_Count_content ca_ber_enc_Integer_content
#define enc_Meter_Ratio_content ca_ber_enc_Real_content
#define enc_Meter_Colour_content ca_ber_enc_Enum_content
#define enc_Meter_Faults_content ca_ber_enc_BitString_content
#define enc_Meter_Serial_content ca_ber_enc_OctetString_content
#define enc_Meter_Kind_content ca_ber_enc_ObjectId_content
extern OM_return_code enc_GraphicString_content(GraphicString *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm);

#define enc_Meter_Label_content enc_GraphicString_content
extern OM_return_code enc_GeneralizedTime_content(GeneralizedTime *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm);

#define enc_Meter_Stamp_content enc_GeneralizedTime_content
#define enc_Meter_Nothing_content ca_ber_enc_Null_content
#define enc_Meter_Anything_content ca_ber_enc_Any_content
extern OM_return_code enc_ObjectDescriptor_content(ObjectDescriptor *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm);

extern OM_return_code enc_EXTERNAL_Seq_encoding_Choice_arbitrary_BitStrT_content(EXTERNAL_Seq_encoding_Choice_arbitrary_BitStrT *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm);

extern OM_return_code enc_EXTERNAL_Seq_encoding_ChoiceT_content(EXTERNAL_Seq_encoding_ChoiceT *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm);

extern OM_return_code enc_EXTERNAL_content(EXTERNAL *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm);

#define enc_Meter_Outside_content enc_EXTERNAL_content
extern OM_return_code enc_Meter_Reading_content(Meter_Reading *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm);

extern OM_return_code enc_Meter_Parts_content(Meter_Parts *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm);

extern OM_return_code enc_Meter_Labels_content(Meter_Labels *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm);

extern OM_return_code enc_Meter_Readings_content(Meter_Readings *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm);

extern OM_return_code enc_Meter_Tree_Seq_children_SetOfT_content(Meter_Tree_Seq_children_SetOfT *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm);

extern OM_return_code enc_Meter_Tree_content(Meter_Tree *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm);

extern OM_return_code enc_Meter_Value_content(Meter_Value *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm);

#define enc_Meter_Number_content ca_ber_enc_Integer_content
extern OM_return_code enc_Meter_Typed_content(Meter_Typed *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm);

extern OM_return_code enc_Meter_Flag(Meter_Flag *value,
			OM_descriptor * encoding);

extern OM_return_code enc_Meter_Count(Meter_Count *value,
			OM_descriptor * encoding);

extern OM_return_code enc_Meter_Ratio(Meter_Ratio *value,
			OM_descriptor * encoding);

extern OM_return_code enc_Meter_Colour(Meter_Colour *value,
			OM_descriptor * encoding);

extern OM_return_code enc_Meter_Faults(Meter_Faults *value,
			OM_descriptor * encoding);

extern OM_return_code enc_Meter_Serial(Meter_Serial *value,
			OM_descriptor * encoding);

extern OM_return_code enc_Meter_Kind(Meter_Kind *value,
			OM_descriptor * encoding);

extern OM_return_code enc_Meter_Label(Meter_Label *value,
			OM_descriptor * encoding);

extern OM_return_code enc_Meter_Stamp(Meter_Stamp *value,
			OM_descriptor * encoding);

extern OM_return_code enc_Meter_Nothing(
			OM_descriptor * encoding);

extern OM_return_code enc_Meter_Anything(Meter_Anything *value,
			OM_descriptor * encoding);

extern OM_return_code enc_Meter_Outside(Meter_Outside *value,
			OM_descriptor * encoding);

extern OM_return_code enc_Meter_Reading(Meter_Reading *value,
			OM_descriptor * encoding);

extern OM_return_code enc_Meter_Parts(Meter_Parts *value,
			OM_descriptor * encoding);

extern OM_return_code enc_Meter_Labels(Meter_Labels *value,
			OM_descriptor * encoding);

extern OM_return_code enc_Meter_Readings(Meter_Readings *value,
			OM_descriptor * encoding);

extern OM_return_code enc_Meter_Tree(Meter_Tree *value,
			OM_descriptor * encoding);

extern OM_return_code enc_Meter_Value(Meter_Value *value,
			OM_descriptor * encoding);

extern OM_return_code enc_Meter_Number(Meter_Number *value,
			OM_descriptor * encoding);

extern OM_return_code enc_Meter_Typed(Meter_Typed *value,
			OM_descriptor * encoding);

#define dec_Meter_Flag_content ca_ber_dec_Boolean_content
#define dec_Meter_Count_content ca_ber_dec_Integer_content
#define dec_Meter_Ratio_content ca_ber_dec_Real_content

extern OM_return_code dec_Meter_Colour_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Meter_Colour *value, int *decLen);
#define dec_Meter_Faults_content ca_ber_dec_BitString_content
#define dec_Meter_Serial_content ca_ber_dec_OctetString_content
#define dec_Meter_Kind_content ca_ber_dec_ObjectId_content

extern OM_return_code dec_GraphicString_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			GraphicString *value, int *decLen);
#define dec_Meter_Label_content dec_GraphicString_content

extern OM_return_code dec_GeneralizedTime_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			GeneralizedTime *value, int *decLen);
#define dec_Meter_Stamp_content dec_GeneralizedTime_content
#define dec_Meter_Nothing_content ca_ber_dec_Null_content
#define dec_Meter_Anything_content ca_ber_dec_Any_content

extern OM_return_code dec_ObjectDescriptor_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			ObjectDescriptor *value, int *decLen);

extern OM_return_code dec_EXTERNAL_Seq_encoding_Choice_arbitrary_BitStrT_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			EXTERNAL_Seq_encoding_Choice_arbitrary_BitStrT *value, int *decLen);

extern OM_return_code dec_EXTERNAL_Seq_encoding_ChoiceT_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			EXTERNAL_Seq_encoding_ChoiceT *value, int *decLen);

extern OM_return_code dec_EXTERNAL_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			EXTERNAL *value, int *decLen);
#define dec_Meter_Outside_content dec_EXTERNAL_content

extern OM_return_code dec_Meter_Reading_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Meter_Reading *value, int *decLen);

extern OM_return_code dec_Meter_Parts_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Meter_Parts *value, int *decLen);

extern OM_return_code dec_Meter_Labels_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Meter_Labels *value, int *decLen);

extern OM_return_code dec_Meter_Readings_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Meter_Readings *value, int *decLen);

extern OM_return_code dec_Meter_Tree_Seq_children_SetOfT_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Meter_Tree_Seq_children_SetOfT *value, int *decLen);

extern OM_return_code dec_Meter_Tree_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Meter_Tree *value, int *decLen);

extern OM_return_code dec_Meter_Value_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Meter_Value *value, int *decLen);
#define dec_Meter_Number_content ca_ber_dec_Integer_content

extern OM_return_code dec_Meter_Typed_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Meter_Typed *value, int *decLen);
/* Decoding functions for type Meter_Flag */

extern OM_return_code dec_Meter_Flag(OM_descriptor *encoding,
			Meter_Flag *value);

/* Decoding functions for type Meter_Count */

extern OM_return_code dec_Meter_Count(OM_descriptor *encoding,
			Meter_Count *value);

/* Decoding functions for type Meter_Ratio */

extern OM_return_code dec_Meter_Ratio(OM_descriptor *encoding,
			Meter_Ratio *value);

/* Decoding functions for type Meter_Colour */

extern OM_return_code dec_Meter_Colour(OM_descriptor *encoding,
			Meter_Colour *value);

/* Decoding functions for type Meter_Faults */

extern OM_return_code dec_Meter_Faults(OM_descriptor *encoding,
			Meter_Faults *value);

/* Decoding functions for type Meter_Serial */

extern OM_return_code dec_Meter_Serial(OM_descriptor *encoding,
			Meter_Serial *value);

/* Decoding functions for type Meter_Kind */

extern OM_return_code dec_Meter_Kind(OM_descriptor *encoding,
			Meter_Kind *value);

/* Decoding functions for type Meter_Label */

extern OM_return_code dec_Meter_Label(OM_descriptor *encoding,
			Meter_Label *value);

/* Decoding functions for type Meter_Stamp */

extern OM_return_code dec_Meter_Stamp(OM_descriptor *encoding,
			Meter_Stamp *value);

/* Decoding functions for type Meter_Nothing */

extern OM_return_code dec_Meter_Nothing(OM_descriptor *encoding);

/* Decoding functions for type Meter_Anything */

extern OM_return_code dec_Meter_Anything(OM_descriptor *encoding,
			Meter_Anything *value);

/* Decoding functions for type Meter_Outside */

extern OM_return_code dec_Meter_Outside(OM_descriptor *encoding,
			Meter_Outside *value);

/* Decoding functions for type Meter_Reading */

extern OM_return_code dec_Meter_Reading(OM_descriptor *encoding,
			Meter_Reading *value);

/* Decoding functions for type Meter_Parts */

extern OM_return_code dec_Meter_Parts(OM_descriptor *encoding,
			Meter_Parts *value);

/* Decoding functions for type Meter_Labels */

extern OM_return_code dec_Meter_Labels(OM_descriptor *encoding,
			Meter_Labels *value);

/* Decoding functions for type Meter_Readings */

extern OM_return_code dec_Meter_Readings(OM_descriptor *encoding,
			Meter_Readings *value);

/* Decoding functions for type Meter_Tree */

extern OM_return_code dec_Meter_Tree(OM_descriptor *encoding,
			Meter_Tree *value);

/* Decoding functions for type Meter_Value */

extern OM_return_code dec_Meter_Value(OM_descriptor *encoding,
			Meter_Value *value);

/* Decoding functions for type Meter_Number */

extern OM_return_code dec_Meter_Number(OM_descriptor *encoding,
			Meter_Number *value);

/* Decoding functions for type Meter_Typed */

extern OM_return_code dec_Meter_Typed(OM_descriptor *encoding,
			Meter_Typed *value);

#define print_Meter_Flag(f, v, i) ((void) (i), ca_ber_print_Boolean(f, v))
#define print_Meter_Count(f, v, i) ((void) (i), ca_ber_print_Integer(f, v))
#define print_Meter_Ratio(f, v, i) ((void) (i), ca_ber_print_Real(f, v))
#define print_Meter_Colour(f, v, i) ((void) (i), ca_ber_print_Enum(f, v))
#define print_Meter_Faults(f, v, i) ((void) (i), ca_ber_print_BitString(f, v))
#define print_Meter_Serial(f, v, i) ((void) (i), ca_ber_print_OctetString(f, v))
#define print_Meter_Kind(f, v, i) ((void) (i), ca_ber_print_ObjectId(f, v))
#define print_GraphicString(f, v, i) ((void) (i), ca_ber_print_OctetString(f, v))
#define print_Meter_Label print_GraphicString
#define print_GeneralizedTime(f, v, i) ((void) (i), ca_ber_print_OctetString(f, v))
#define print_Meter_Stamp print_GeneralizedTime
#define print_Meter_Nothing(f, i) ((void) (i), ca_ber_print_Null(f))
#define print_Meter_Anything(f, v, i) ((void) (i), ca_ber_print_Any(f, v))
#define print_ObjectDescriptor(f, v, i) ((void) (i), ca_ber_print_OctetString(f, v))
#define print_EXTERNAL_Seq_encoding_Choice_arbitrary_BitStrT(f, v, i) ((void) (i), ca_ber_print_BitString(f, v))
/* Printing function for type EXTERNAL_Seq_encoding_ChoiceT */

extern void print_EXTERNAL_Seq_encoding_ChoiceT(FILE *f, EXTERNAL_Seq_encoding_ChoiceT *value, unsigned short indent);

/* Printing function for type EXTERNAL */

extern void print_EXTERNAL(FILE *f, EXTERNAL *value, unsigned short indent);

#define print_Meter_Outside print_EXTERNAL
/* Printing function for type Meter_Reading */

extern void print_Meter_Reading(FILE *f, Meter_Reading *value, unsigned short indent);

/* Printing function for type Meter_Parts */

extern void print_Meter_Parts(FILE *f, Meter_Parts *value, unsigned short indent);

/* Printing function for type Meter_Labels */

extern void print_Meter_Labels(FILE *f, Meter_Labels *value, unsigned short indent);

/* Printing function for type Meter_Readings */

extern void print_Meter_Readings(FILE *f, Meter_Readings *value, unsigned short indent);

/* Printing function for type Meter_Tree_Seq_children_SetOfT */

extern void print_Meter_Tree_Seq_children_SetOfT(FILE *f, Meter_Tree_Seq_children_SetOfT *value, unsigned short indent);

/* Printing function for type Meter_Tree */

extern void print_Meter_Tree(FILE *f, Meter_Tree *value, unsigned short indent);

/* Printing function for type Meter_Value */

extern void print_Meter_Value(FILE *f, Meter_Value *value, unsigned short indent);

#define print_Meter_Number(f, v, i) ((void) (i), ca_ber_print_Integer(f, v))
/* Printing function for type Meter_Typed */

extern void print_Meter_Typed(FILE *f, Meter_Typed *value, unsigned short indent);

#define free_Meter_Flag ca_ber_free_Boolean
#define free_Meter_Count ca_ber_free_Integer
#define free_Meter_Ratio ca_ber_free_Real
extern void free_Meter_Colour(Meter_Colour *value);
#define free_Meter_Faults ca_ber_free_BitString
#define free_Meter_Serial ca_ber_free_OctetString
extern void free_Meter_Kind(Meter_Kind *value);
#define free_GraphicString ca_ber_free_OctetString
#define free_Meter_Label free_GraphicString
#define free_GeneralizedTime ca_ber_free_OctetString
#define free_Meter_Stamp free_GeneralizedTime
#define free_Meter_Nothing(v) ca_ber_free_Null()
#define free_Meter_Anything ca_ber_free_Any
#define free_ObjectDescriptor ca_ber_free_OctetString
#define free_EXTERNAL_Seq_encoding_Choice_arbitrary_BitStrT ca_ber_free_BitString
extern void free_EXTERNAL_Seq_encoding_ChoiceT(EXTERNAL_Seq_encoding_ChoiceT *value);
extern void free_EXTERNAL(EXTERNAL *value);
#define free_Meter_Outside free_EXTERNAL
extern void free_Meter_Reading(Meter_Reading *value);
extern void free_Meter_Parts(Meter_Parts *value);
extern void free_Meter_Labels(Meter_Labels *value);
extern void free_Meter_Readings(Meter_Readings *value);
extern void free_Meter_Tree_Seq_children_SetOfT(Meter_Tree_Seq_children_SetOfT *value);
extern void free_Meter_Tree(Meter_Tree *value);
extern void free_Meter_Value(Meter_Value *value);
#define free_Meter_Number ca_ber_free_Integer
extern void free_Meter_Typed(Meter_Typed *value);
#define cmp_Meter_Flag ca_ber_cmp_Boolean
#define cmp_Meter_Count ca_ber_cmp_Integer
#define cmp_Meter_Ratio ca_ber_cmp_Real
#define cmp_Meter_Colour ca_ber_cmp_Enum
#define cmp_Meter_Faults ca_ber_cmp_BitString
#define cmp_Meter_Serial ca_ber_cmp_OctetString
#define cmp_Meter_Kind ca_ber_cmp_ObjectId
#define cmp_GraphicString ca_ber_cmp_OctetString
#define cmp_Meter_Label cmp_GraphicString
#define cmp_GeneralizedTime ca_ber_cmp_OctetString
#define cmp_Meter_Stamp cmp_GeneralizedTime
#define cmp_Meter_Nothing ca_ber_cmp_Null
#define cmp_Meter_Anything ca_ber_cmp_Any
#define cmp_ObjectDescriptor ca_ber_cmp_OctetString
#define cmp_EXTERNAL_Seq_encoding_Choice_arbitrary_BitStrT ca_ber_cmp_BitString
/* Comparing function for type EXTERNAL_Seq_encoding_ChoiceT */

extern OM_boolean cmp_EXTERNAL_Seq_encoding_ChoiceT(EXTERNAL_Seq_encoding_ChoiceT *value1, EXTERNAL_Seq_encoding_ChoiceT *value2, unsigned int operator);

/* Comparing function for type EXTERNAL */

extern OM_boolean cmp_EXTERNAL(EXTERNAL *value1, EXTERNAL *value2, unsigned int operator);

#define cmp_Meter_Outside cmp_EXTERNAL
/* Comparing function for type Meter_Reading */

extern OM_boolean cmp_Meter_Reading(Meter_Reading *value1, Meter_Reading *value2, unsigned int operator);

/* Comparing function for type Meter_Parts */

extern OM_boolean cmp_Meter_Parts(Meter_Parts *value1, Meter_Parts *value2, unsigned int operator);

/* Comparing function for type Meter_Labels */

extern OM_boolean cmp_Meter_Labels(Meter_Labels *value1, Meter_Labels *value2, unsigned int operator);

extern const ca_ber_nodes_t nodes_Meter_Labels;

/* Comparing function for type Meter_Readings */

extern OM_boolean cmp_Meter_Readings(Meter_Readings *value1, Meter_Readings *value2, unsigned int operator);

extern const ca_ber_nodes_t nodes_Meter_Readings;

/* Comparing function for type Meter_Tree_Seq_children_SetOfT */

extern OM_boolean cmp_Meter_Tree_Seq_children_SetOfT(Meter_Tree_Seq_children_SetOfT *value1, Meter_Tree_Seq_children_SetOfT *value2, unsigned int operator);

extern const ca_ber_nodes_t nodes_Meter_Tree_Seq_children_SetOfT;

/* Comparing function for type Meter_Tree */

extern OM_boolean cmp_Meter_Tree(Meter_Tree *value1, Meter_Tree *value2, unsigned int operator);

/* Comparing function for type Meter_Value */

extern OM_boolean cmp_Meter_Value(Meter_Value *value1, Meter_Value *value2, unsigned int operator);

#define cmp_Meter_Number ca_ber_cmp_Integer
/* Comparing function for type Meter_Typed */

extern OM_boolean cmp_Meter_Typed(Meter_Typed *value1, Meter_Typed *value2, unsigned int operator);

#endif /* __ASN1_H__ */

