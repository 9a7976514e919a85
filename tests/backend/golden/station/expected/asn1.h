/*
 * Declares C types for a family of ASN.1 definitions, together with the operations that turn their
 * values into BER and back, print them, release them and compare them. A CHOICE becomes a
 * discriminator plus a union, a SET OF or SEQUENCE OF becomes a doubly linked list held by its two
 * ends, and an optional SEQUENCE member is paired with a presence flag. Encoders and decoders come
 * in two layers: the _content functions take buffers and tag details, while the functions without
 * that suffix exchange a whole value with an OM_descriptor. Types that merely rename another type
 * reach its operations through macros, sometimes in several steps. The Notification_ structures
 * travel one way: they can be decoded, printed and freed.
 */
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





/* =============== Type Station_Number =============== */

typedef OM_integer                    Station_Number;




/* =============== Type GraphicString =============== */

typedef OctetString                   GraphicString;




/* =============== Type Station_Label =============== */

typedef GraphicString                 Station_Label;




/* =============== Type Station_Labels =============== */

typedef struct Station_LabelsNode {
	/* Held by value, so the node contains the string structure itself and not a pointer to it.
	   Station_Label is GraphicString under another name, which in turn is OctetString, so the
	   octet string helpers work on this member directly. */
	Station_Label elt;
	/* The links use the struct tag because the typedef name does not exist until the closing line
	   of the declaration. Inserting or removing a node means updating the neighbours on both
	   sides, and the head or tail of the list as well when the node sits at an end. */
	struct Station_LabelsNode *next;
	struct Station_LabelsNode *prev;
} Station_LabelsNode;

typedef struct Station_Labels {	/* Station_Labels ::= SET OF Station_Label */
	/* The list records just its two ends and keeps no element count, so the length has to be found
	   by walking the nodes. Copying this structure copies two pointers and no nodes: both copies
	   then refer to the same elements, and a change made through one shows through the other. */
	Station_LabelsNode *head;
	Station_LabelsNode *tail;
} Station_Labels;



/* =============== Type CMIP_1_ObjectClass =============== */

typedef struct CMIP_1_ObjectClass {		/*  CMIP_1_ObjectClass ::= CHOICE { */
	/* Tells which union member is valid. C numbers these by position, so globalForm is 0 and
	   localForm is 1, and a structure filled with zero bytes therefore claims to hold globalForm.
	   The numbers are local to the program and should not be read as ASN.1 tag numbers. */
	enum {
		/* Enumerators declared inside a struct still land in the enclosing scope in C, which is
		   why each one carries the full type name. CMIP_1_AttributeId has alternatives with the
		   same short names, and without the prefixes the two sets would collide. */
		CMIP_1_ObjectClass_globalForm,
		CMIP_1_ObjectClass_localForm
	} choice;

	/* Both members share the same storage. Set choice and the matching member together, and test
	   choice before reading: looking at localForm while choice says globalForm would reinterpret
	   part of an object identifier as an integer. */
	union CMIP_1_ObjectClassUnion {
		OM_object_identifier         globalForm;
		OM_integer                   localForm;
	} value;
} CMIP_1_ObjectClass;



/* =============== Type Attribute_ASN1Module_NameBinding =============== */

typedef OM_object_identifier          Attribute_ASN1Module_NameBinding;




/* =============== Type Station_Nothing =============== */




/* =============== Type Attribute_ASN1Module_Packages =============== */

typedef struct Attribute_ASN1Module_PackagesNode {
	/* Each element is an object identifier stored in the node itself. The rest of the node follows
	   the same layout as the other list nodes here: the element first, then next, then prev. */
	OM_object_identifier elt;
	struct Attribute_ASN1Module_PackagesNode *next;
	struct Attribute_ASN1Module_PackagesNode *prev;
} Attribute_ASN1Module_PackagesNode;

/* As a SET OF, the order of the elements has no meaning in ASN.1, although the linked list
   necessarily has one. Code that looks for a package should walk the list and not rely on a
   position. */
typedef struct Attribute_ASN1Module_Packages {	/* Attribute_ASN1Module_Packages ::= SET OF OM_object_identifier */
	Attribute_ASN1Module_PackagesNode *head;
	Attribute_ASN1Module_PackagesNode *tail;
} Attribute_ASN1Module_Packages;



/* =============== Type Attribute_ASN1Module_ObjectClass =============== */

typedef CMIP_1_ObjectClass            Attribute_ASN1Module_ObjectClass;




/* =============== Type Attribute_ASN1Module_Allomorphs =============== */

typedef struct Attribute_ASN1Module_AllomorphsNode {
	/* The element is a CHOICE under a renamed type, so every node has its own discriminator. One
	   list may mix elements in globalForm with others in localForm, and choice has to be tested
	   again for each node. */
	Attribute_ASN1Module_ObjectClass elt;
	struct Attribute_ASN1Module_AllomorphsNode *next;
	struct Attribute_ASN1Module_AllomorphsNode *prev;
} Attribute_ASN1Module_AllomorphsNode;

typedef struct Attribute_ASN1Module_Allomorphs {	/* Attribute_ASN1Module_Allomorphs ::= SET OF Attribute_ASN1Module_ObjectClass */
	/* Elements are reached from here through next, or from tail through prev. Each elt is embedded
	   in its node, so a pointer to an element stops being valid when its node is released. */
	Attribute_ASN1Module_AllomorphsNode *head;
	Attribute_ASN1Module_AllomorphsNode *tail;
} Attribute_ASN1Module_Allomorphs;



/* =============== Type Attribute_ASN1Module_SimpleNameType =============== */

typedef struct Attribute_ASN1Module_SimpleNameType {		/*  Attribute_ASN1Module_SimpleNameType ::= CHOICE { */
	/* Here number is 0 and string is 1. Inserting an alternative in front of them would shift
	   these values, so all code that uses this type has to be compiled against the same
	   declaration. */
	enum {
		Attribute_ASN1Module_SimpleNameType_number,
		Attribute_ASN1Module_SimpleNameType_string
	} choice;

	/* A name given as the number 12 is stored as choice =
	   Attribute_ASN1Module_SimpleNameType_number with value.number = 12. The textual name "12" is
	   a different value: choice is then the string alternative and value.string holds the
	   characters. */
	union Attribute_ASN1Module_SimpleNameTypeUnion {
		OM_integer                   number;
		GraphicString                string;
	} value;
} Attribute_ASN1Module_SimpleNameType;



/* =============== Type Attribute_ASN1Module_AdministrativeState =============== */

typedef enum Attribute_ASN1Module_AdministrativeState {		/*  Attribute_ASN1Module_AdministrativeState ::= ENUMERATED { */
	/* These values are written out explicitly because an ENUMERATED is encoded in BER as its
	   number. They are part of the protocol: renumbering or reordering them would change the
	   meaning of data exchanged with a peer, unlike the CHOICE discriminators, whose numbers are
	   local. */
	Attribute_ASN1Module_AdministrativeState_locked=0,
	Attribute_ASN1Module_AdministrativeState_unlocked=1,
	Attribute_ASN1Module_AdministrativeState_shuttingDown=2
} Attribute_ASN1Module_AdministrativeState;

/* Whether one of the items of Attribute_ASN1Module_AdministrativeState has the number */
static inline OM_boolean known_Attribute_ASN1Module_AdministrativeState(OM_enumeration number)
{
	/* Takes the raw OM_enumeration so that a number can be tested before it is treated as the enum
	   type, since C itself does not confine an enum variable to its listed items. The number 2
	   matches the last comparison and gives OM_TRUE, while 3 matches none and gives OM_FALSE. An
	   item added to the enum must be added here too, or it will be reported as unknown. */
	return ((number == Attribute_ASN1Module_AdministrativeState_locked)
		|| (number == Attribute_ASN1Module_AdministrativeState_unlocked)
		|| (number == Attribute_ASN1Module_AdministrativeState_shuttingDown)) ? OM_TRUE : OM_FALSE;
}




/* =============== Type Attribute_ASN1Module_SystemId =============== */

typedef struct Attribute_ASN1Module_SystemId {		/*  Attribute_ASN1Module_SystemId ::= CHOICE { */
	/* Three alternatives are numbered 0 to 2, but the union has just two members. The alternative
	   nothing carries no data, so choice alone represents it completely. */
	enum {
		Attribute_ASN1Module_SystemId_name,
		Attribute_ASN1Module_SystemId_number,
		Attribute_ASN1Module_SystemId_nothing
	} choice;

	/* When choice is Attribute_ASN1Module_SystemId_nothing, neither member is meaningful and value
	   must not be read. Code that switches on choice needs a separate case for it instead of
	   treating everything other than name as a number. */
	union Attribute_ASN1Module_SystemIdUnion {
		GraphicString                name;
		OM_integer                   number;
	} value;
} Attribute_ASN1Module_SystemId;



/* =============== Type CMIP_1_AttributeValueAssertion =============== */

typedef struct CMIP_1_AttributeValueAssertion {		/*  CMIP_1_AttributeValueAssertion ::= SEQUENCE { */
	/* The identifier says which attribute is meant and therefore how the accompanying value has to
	   be interpreted. It is a plain object identifier here, whereas CMIP_1_Attribute uses a CHOICE
	   that also allows an integer form. */
	OM_object_identifier         id;
	/* The type of the value depends on id, so it cannot be given a fixed C type. It stays an
	   OM_descriptor, the same generic type that the whole-value encoders produce and the decoders
	   accept. */
	OM_descriptor                value;
} CMIP_1_AttributeValueAssertion;



/* =============== Type CMIP_1_RelativeDistinguishedName =============== */

typedef struct CMIP_1_RelativeDistinguishedNameNode {
	/* One attribute and value pair of the name component. A component usually has a single pair,
	   but the type allows several, so code should walk the list and not stop at the first node. */
	CMIP_1_AttributeValueAssertion elt;
	struct CMIP_1_RelativeDistinguishedNameNode *next;
	struct CMIP_1_RelativeDistinguishedNameNode *prev;
} CMIP_1_RelativeDistinguishedNameNode;

/* The pairs within one component are unordered, in contrast to the components of
   CMIP_1_RDNSequence, whose order matters. Two components holding the same pairs in a different
   order denote the same set. */
typedef struct CMIP_1_RelativeDistinguishedName {	/* CMIP_1_RelativeDistinguishedName ::= SET OF CMIP_1_AttributeValueAssertion */
	CMIP_1_RelativeDistinguishedNameNode *head;
	CMIP_1_RelativeDistinguishedNameNode *tail;
} CMIP_1_RelativeDistinguishedName;



/* =============== Type CMIP_1_RDNSequence =============== */

typedef struct CMIP_1_RDNSequenceNode {
	/* The element is itself a list, embedded by value, which makes a name a list of lists. A name
	   with two components of one pair each has two nodes here, and the elt of each node holds the
	   head and tail of its own one-node list. Walking a full name therefore takes two nested
	   loops. */
	CMIP_1_RelativeDistinguishedName elt;
	struct CMIP_1_RDNSequenceNode *next;
	struct CMIP_1_RDNSequenceNode *prev;
} CMIP_1_RDNSequenceNode;

/* A SEQUENCE OF keeps its order, and the order of the components is part of the name. Nodes must
   be appended, printed and compared in list order: sorting them or moving one would produce a
   different name. Distinguished name types in this header are renamed versions of this structure
   and follow the same rule. */
typedef struct CMIP_1_RDNSequence {	/* CMIP_1_RDNSequence ::= SEQUENCE OF CMIP_1_RelativeDistinguishedName */
	CMIP_1_RDNSequenceNode *head;
	CMIP_1_RDNSequenceNode *tail;
} CMIP_1_RDNSequence;



/* =============== Type CMIP_1_DistinguishedName =============== */

typedef CMIP_1_RDNSequence            CMIP_1_DistinguishedName;




/* =============== Type Attribute_ASN1Module_DistinguishedName =============== */

typedef CMIP_1_DistinguishedName      Attribute_ASN1Module_DistinguishedName;




/* =============== Type Attribute_ASN1Module_SystemTitle =============== */

typedef struct Attribute_ASN1Module_SystemTitle {		/*  Attribute_ASN1Module_SystemTitle ::= CHOICE { */
	/* The discriminator is needed even when no data follows: nothing is number 2 and has no
	   counterpart in the union. A structure set to zero bytes claims the first alternative,
	   distinguishedName, and not nothing. */
	enum {
		Attribute_ASN1Module_SystemTitle_distinguishedName,
		Attribute_ASN1Module_SystemTitle_oid,
		Attribute_ASN1Module_SystemTitle_nothing
	} choice;

	/* The two members differ greatly in shape, one being the ends of a nested list and the other
	   an object identifier. Releasing or copying the wrong one would take unrelated bytes for
	   pointers, so choice has to be right before free_Attribute_ASN1Module_SystemTitle is called. */
	union Attribute_ASN1Module_SystemTitleUnion {
		Attribute_ASN1Module_DistinguishedName distinguishedName;
		OM_object_identifier         oid;
	} value;
} Attribute_ASN1Module_SystemTitle;



/* =============== Type Attribute_ASN1Module_OperationalState =============== */

typedef enum Attribute_ASN1Module_OperationalState {		/*  Attribute_ASN1Module_OperationalState ::= ENUMERATED { */
	/* Disabled is 0 and enabled is 1, so the value happens to work as a truth value. Comparing
	   with the named items is still clearer, and it keeps the code right if the type gains further
	   items. */
	Attribute_ASN1Module_OperationalState_disabled=0,
	Attribute_ASN1Module_OperationalState_enabled=1
} Attribute_ASN1Module_OperationalState;

/* Whether one of the items of Attribute_ASN1Module_OperationalState has the number */
static inline OM_boolean known_Attribute_ASN1Module_OperationalState(OM_enumeration number)
{
	/* With two items, 0 and 1 give OM_TRUE and 2 gives OM_FALSE. The same number 2 is accepted for
	   the administrative and usage states, so a number must be tested with the function of its own
	   type. */
	return ((number == Attribute_ASN1Module_OperationalState_disabled)
		|| (number == Attribute_ASN1Module_OperationalState_enabled)) ? OM_TRUE : OM_FALSE;
}




/* =============== Type Attribute_ASN1Module_UsageState =============== */

typedef enum Attribute_ASN1Module_UsageState {		/*  Attribute_ASN1Module_UsageState ::= ENUMERATED { */
	/* The numbers are fixed by the encoding. They overlap with those of the other state types: 1
	   means active here, but unlocked in the administrative state and enabled in the operational
	   state, so a bare number is meaningless without its type. */
	Attribute_ASN1Module_UsageState_idle=0,
	Attribute_ASN1Module_UsageState_active=1,
	Attribute_ASN1Module_UsageState_busy=2
} Attribute_ASN1Module_UsageState;

/* Whether one of the items of Attribute_ASN1Module_UsageState has the number */
static inline OM_boolean known_Attribute_ASN1Module_UsageState(OM_enumeration number)
{
	/* Each item is compared by name instead of testing for a range, which stays correct if the
	   enum ever gets numbers with gaps. For 1 the second comparison succeeds and the rest is
	   skipped; for 3 all of them fail and the result is OM_FALSE. */
	return ((number == Attribute_ASN1Module_UsageState_idle)
		|| (number == Attribute_ASN1Module_UsageState_active)
		|| (number == Attribute_ASN1Module_UsageState_busy)) ? OM_TRUE : OM_FALSE;
}




/* =============== Type Attribute_ASN1Module_SupportedFeatures_SeqT =============== */

typedef struct Attribute_ASN1Module_SupportedFeatures_SeqT {		/*  Attribute_ASN1Module_SupportedFeatures_SeqT ::= SEQUENCE { */
	/* Identifies the feature and with it the type of featureInfo. Neither member has a presence
	   flag, so both belong to every element. */
	OM_object_identifier         featureIdentifier;
	/* Generic because its type is determined by featureIdentifier. Code that does not recognise
	   the identifier cannot assume anything about the structure behind this descriptor. */
	OM_descriptor                featureInfo;
} Attribute_ASN1Module_SupportedFeatures_SeqT;



/* =============== Type Attribute_ASN1Module_SupportedFeatures =============== */

typedef struct Attribute_ASN1Module_SupportedFeaturesNode {
	/* The pair is stored whole in the node, so the identifier and its information stay together
	   when nodes are relinked. */
	Attribute_ASN1Module_SupportedFeatures_SeqT elt;
	struct Attribute_ASN1Module_SupportedFeaturesNode *next;
	struct Attribute_ASN1Module_SupportedFeaturesNode *prev;
} Attribute_ASN1Module_SupportedFeaturesNode;

/* An unordered collection of features. The C type does not prevent two nodes from having the same
   featureIdentifier, so code that searches for a feature must decide what a second match means. */
typedef struct Attribute_ASN1Module_SupportedFeatures {	/* Attribute_ASN1Module_SupportedFeatures ::= SET OF Attribute_ASN1Module_SupportedFeatures_SeqT */
	Attribute_ASN1Module_SupportedFeaturesNode *head;
	Attribute_ASN1Module_SupportedFeaturesNode *tail;
} Attribute_ASN1Module_SupportedFeatures;



/* =============== Type Attribute_ASN1Module_SourceIndicator =============== */

typedef enum Attribute_ASN1Module_SourceIndicator {		/*  Attribute_ASN1Module_SourceIndicator ::= ENUMERATED { */
	/* Encoded as these numbers, which must not change. The item unknown is a regular value with
	   the number 2, and is different both from a number outside the list and from an indicator
	   that is absent. */
	Attribute_ASN1Module_SourceIndicator_resourceOperation=0,
	Attribute_ASN1Module_SourceIndicator_managementOperation=1,
	Attribute_ASN1Module_SourceIndicator_unknown=2
} Attribute_ASN1Module_SourceIndicator;

/* Whether one of the items of Attribute_ASN1Module_SourceIndicator has the number */
static inline OM_boolean known_Attribute_ASN1Module_SourceIndicator(OM_enumeration number)
{
	/* The item named unknown counts as known: 2 gives OM_TRUE because it is one of the defined
	   numbers. OM_FALSE is for numbers such as 3 that the type does not define at all. */
	return ((number == Attribute_ASN1Module_SourceIndicator_resourceOperation)
		|| (number == Attribute_ASN1Module_SourceIndicator_managementOperation)
		|| (number == Attribute_ASN1Module_SourceIndicator_unknown)) ? OM_TRUE : OM_FALSE;
}




/* =============== Type Notification_ASN1Module_SourceIndicator =============== */

typedef Attribute_ASN1Module_SourceIndicator  Notification_ASN1Module_SourceIndicator;




/* =============== Type CMIP_1_AttributeId =============== */

typedef struct CMIP_1_AttributeId {		/*  CMIP_1_AttributeId ::= CHOICE { */
	/* Has the same shape as CMIP_1_ObjectClass, but is a separate type with its own enumerators
	   and functions. A pointer to one must not be passed where the other is expected, even though
	   the members look alike. */
	enum {
		CMIP_1_AttributeId_globalForm,
		CMIP_1_AttributeId_localForm
	} choice;

	/* The integer form and the object identifier form cannot be compared with each other directly.
	   An attribute received as localForm needs a translation to its global identifier before it
	   can be matched with one held as globalForm. */
	union CMIP_1_AttributeIdUnion {
		OM_object_identifier         globalForm;
		OM_integer                   localForm;
	} value;
} CMIP_1_AttributeId;



/* =============== Type CMIP_1_Attribute =============== */

typedef struct CMIP_1_Attribute {		/*  CMIP_1_Attribute ::= SEQUENCE { */
	/* Embedded by value, with its own discriminator, so the attribute in use is reached as
	   id.value.globalForm or id.value.localForm after checking id.choice. */
	CMIP_1_AttributeId           id;
	/* Left as a descriptor because its real type follows from id. To get a typed value, find the
	   type for id first and then hand this descriptor to the decoder of that type, for example
	   dec_Attribute_ASN1Module_UsageState for a usage state. */
	OM_descriptor                value;
} CMIP_1_Attribute;



/* =============== Type Attribute_ASN1Module_Attribute =============== */

typedef CMIP_1_Attribute              Attribute_ASN1Module_Attribute;




/* =============== Type Attribute_ASN1Module_AttributeList =============== */

typedef struct Attribute_ASN1Module_AttributeListNode {
	/* Each node holds an attribute identifier along with its still generic value, so the elements
	   of one list can have entirely different value types. */
	Attribute_ASN1Module_Attribute elt;
	struct Attribute_ASN1Module_AttributeListNode *next;
	struct Attribute_ASN1Module_AttributeListNode *prev;
} Attribute_ASN1Module_AttributeListNode;

/* A set in ASN.1 terms, so the position of an attribute says nothing. Look an attribute up by its
   identifier. Notification_ASN1Module_AttributeList is this same structure under another name, and
   the two are interchangeable in C. */
typedef struct Attribute_ASN1Module_AttributeList {	/* Attribute_ASN1Module_AttributeList ::= SET OF Attribute_ASN1Module_Attribute */
	Attribute_ASN1Module_AttributeListNode *head;
	Attribute_ASN1Module_AttributeListNode *tail;
} Attribute_ASN1Module_AttributeList;



/* =============== Type Notification_ASN1Module_AttributeList =============== */

typedef Attribute_ASN1Module_AttributeList  Notification_ASN1Module_AttributeList;




/* =============== Type Attribute_ASN1Module_NotificationIdentifier =============== */

typedef OM_integer                    Attribute_ASN1Module_NotificationIdentifier;




/* =============== Type Notification_ASN1Module_NotificationIdentifier =============== */

typedef Attribute_ASN1Module_NotificationIdentifier  Notification_ASN1Module_NotificationIdentifier;




/* =============== Type Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfT =============== */

typedef struct Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfTNode {
	/* A plain integer held in the node. These are the identifiers of earlier notifications, of the
	   same type as the notificationIdentifier members of the notification structures, which is
	   what lets a receiver match one against the other. */
	Attribute_ASN1Module_NotificationIdentifier elt;
	struct Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfTNode *next;
	struct Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfTNode *prev;
} Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfTNode;

/* The long name is derived from the position of this unnamed type inside
   Attribute_ASN1Module_CorrelatedNotifications: the set, its sequence element, and the member that
   holds this inner set. Renaming the member would therefore also rename this type and its
   functions. */
typedef struct Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfT {	/* Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfT ::= SET OF Attribute_ASN1Module_NotificationIdentifier */
	Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfTNode *head;
	Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfTNode *tail;
} Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfT;



/* =============== Type CMIP_1_ObjectInstance =============== */

typedef struct CMIP_1_ObjectInstance {		/*  CMIP_1_ObjectInstance ::= CHOICE { */
	/* Numbers the alternatives 0, 1 and 2. The first and the last have the same C structure, so
	   choice is the sole record of whether a name is distinguished or local. */
	enum {
		CMIP_1_ObjectInstance_distinguishedName,
		CMIP_1_ObjectInstance_nonSpecificForm,
		CMIP_1_ObjectInstance_localDistinguishedName
	} choice;

	/* CMIP_1_DistinguishedName is another name for CMIP_1_RDNSequence, so distinguishedName and
	   localDistinguishedName have identical layouts. Reading the wrong one of these would not
	   corrupt anything visibly, but would lose the distinction between the two kinds of name.
	   nonSpecificForm has a different type altogether. */
	union CMIP_1_ObjectInstanceUnion {
		CMIP_1_DistinguishedName     distinguishedName;
		OctetString                  nonSpecificForm;
		CMIP_1_RDNSequence           localDistinguishedName;
	} value;
} CMIP_1_ObjectInstance;



/* =============== Type Attribute_ASN1Module_ObjectInstance =============== */

typedef CMIP_1_ObjectInstance         Attribute_ASN1Module_ObjectInstance;




/* =============== Type Attribute_ASN1Module_CorrelatedNotifications_SetOf_SeqT =============== */

typedef struct Attribute_ASN1Module_CorrelatedNotifications_SetOf_SeqT {		/*  Attribute_ASN1Module_CorrelatedNotifications_SetOf_SeqT ::= SEQUENCE { */
	/* The identifiers that belong to one source. If notifications 7 and 9 came from one object and
	   4 from another, the outer list has two nodes: the inner list of the first holds 7 and 9,
	   that of the second holds 4. */
	Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfT correlatedNotifications;
	/* Meaningful just when sourceObjectInstIsPresent is true. Do not test its choice member to
	   find out whether it was given, because the first alternative has the number 0 and looks the
	   same as zeroed memory. */
	Attribute_ASN1Module_ObjectInstance sourceObjectInst;
	/* Records whether the optional member was present in the encoding or should be treated as
	   given. A value built by hand must set this flag as well as the member itself, since C has no
	   other way to express absence here. */
	OM_boolean                   sourceObjectInstIsPresent;
} Attribute_ASN1Module_CorrelatedNotifications_SetOf_SeqT;



/* =============== Type Attribute_ASN1Module_CorrelatedNotifications =============== */

typedef struct Attribute_ASN1Module_CorrelatedNotificationsNode {
	/* Each element contains a further list and an optional object instance, so releasing a node on
	   its own is not enough: what hangs from the element has to be released with it, which is the
	   job of the free functions for the element and list types. */
	Attribute_ASN1Module_CorrelatedNotifications_SetOf_SeqT elt;
	struct Attribute_ASN1Module_CorrelatedNotificationsNode *next;
	struct Attribute_ASN1Module_CorrelatedNotificationsNode *prev;
} Attribute_ASN1Module_CorrelatedNotificationsNode;

/* The outer of two nested sets. Looking for one notification identifier means walking these nodes
   and, for each of them, the inner list in elt.correlatedNotifications. */
typedef struct Attribute_ASN1Module_CorrelatedNotifications {	/* Attribute_ASN1Module_CorrelatedNotifications ::= SET OF Attribute_ASN1Module_CorrelatedNotifications_SetOf_SeqT */
	Attribute_ASN1Module_CorrelatedNotificationsNode *head;
	Attribute_ASN1Module_CorrelatedNotificationsNode *tail;
} Attribute_ASN1Module_CorrelatedNotifications;



/* =============== Type Notification_ASN1Module_CorrelatedNotifications =============== */

typedef Attribute_ASN1Module_CorrelatedNotifications  Notification_ASN1Module_CorrelatedNotifications;




/* =============== Type Attribute_ASN1Module_AdditionalText =============== */

typedef GraphicString                 Attribute_ASN1Module_AdditionalText;




/* =============== Type Notification_ASN1Module_AdditionalText =============== */

typedef Attribute_ASN1Module_AdditionalText  Notification_ASN1Module_AdditionalText;




/* =============== Type Attribute_ASN1Module_ManagementExtension =============== */

typedef struct Attribute_ASN1Module_ManagementExtension {		/*  Attribute_ASN1Module_ManagementExtension ::= SEQUENCE { */
	/* Names the extension and so determines what type information has. */
	OM_object_identifier         identifier;
	/* An ordinary boolean member of the sequence, not a presence flag: its name lacks the
	   IsPresent ending used for those, and OM_FALSE is a real value that was stated by the sender
	   or by a default. */
	OM_boolean                   significance;
	/* Remains undecoded as far as this type is concerned. A receiver that does not know identifier
	   can still keep, print or release the extension through this generic descriptor. */
	OM_descriptor                information;
} Attribute_ASN1Module_ManagementExtension;



/* =============== Type Attribute_ASN1Module_AdditionalInformation =============== */

typedef struct Attribute_ASN1Module_AdditionalInformationNode {
	/* Every node carries a complete extension, so identifier, significance and information can be
	   judged for one node without looking at the others. */
	Attribute_ASN1Module_ManagementExtension elt;
	struct Attribute_ASN1Module_AdditionalInformationNode *next;
	struct Attribute_ASN1Module_AdditionalInformationNode *prev;
} Attribute_ASN1Module_AdditionalInformationNode;

/* Unordered, like the other sets. The notification structures embed this list by value under a
   renamed type and add a flag, so an absent list and a list that is present but has no elements
   can be told apart. */
typedef struct Attribute_ASN1Module_AdditionalInformation {	/* Attribute_ASN1Module_AdditionalInformation ::= SET OF Attribute_ASN1Module_ManagementExtension */
	Attribute_ASN1Module_AdditionalInformationNode *head;
	Attribute_ASN1Module_AdditionalInformationNode *tail;
} Attribute_ASN1Module_AdditionalInformation;



/* =============== Type Notification_ASN1Module_AdditionalInformation =============== */

typedef Attribute_ASN1Module_AdditionalInformation  Notification_ASN1Module_AdditionalInformation;




/* =============== Type Notification_ASN1Module_ObjectInfo =============== */

typedef struct Notification_ASN1Module_ObjectInfo {		/*  Notification_ASN1Module_ObjectInfo ::= SEQUENCE { */
	/* All the members of this structure are optional and each is followed by its flag. Check the
	   flag first: for an absent indicator this member says nothing, and a zero left here would
	   read as resourceOperation. */
	Notification_ASN1Module_SourceIndicator sourceIndicator;
	OM_boolean                   sourceIndicatorIsPresent;
	/* The flag after it, and not the state of head and tail, tells whether the list was given. A
	   list that is present may still have no nodes. */
	Notification_ASN1Module_AttributeList attributeList;
	OM_boolean                   attributeListIsPresent;
	/* Zero is a possible integer value, so it cannot be used as a sign that the identifier is
	   missing. Only the flag that follows answers that question. */
	Notification_ASN1Module_NotificationIdentifier notificationIdentifier;
	OM_boolean                   notificationIdentifierIsPresent;
	/* Ties this notification to others through their identifiers, grouped by source object. The
	   member is the outer list itself and not a pointer, so there is no null pointer to test for
	   absence. */
	Notification_ASN1Module_CorrelatedNotifications correlatedNotifications;
	OM_boolean                   correlatedNotificationsIsPresent;
	Notification_ASN1Module_AdditionalText additionalText;
	OM_boolean                   additionalTextIsPresent;
	/* The last pair repeats the scheme. When an optional member is added, the value and its flag
	   belong together, and the decoder, the printer and the free function of this type must all be
	   extended with it. */
	Notification_ASN1Module_AdditionalInformation additionalInformation;
	OM_boolean                   additionalInformationIsPresent;
} Notification_ASN1Module_ObjectInfo;



/* =============== Type Attribute_ASN1Module_AttributeId =============== */

typedef CMIP_1_AttributeId            Attribute_ASN1Module_AttributeId;




/* =============== Type Attribute_ASN1Module_AttributeIdentifierList =============== */

typedef struct Attribute_ASN1Module_AttributeIdentifierListNode {
	/* A CHOICE held by value: each node states for itself whether the attribute is named by an
	   object identifier or by an integer. */
	Attribute_ASN1Module_AttributeId elt;
	struct Attribute_ASN1Module_AttributeIdentifierListNode *next;
	struct Attribute_ASN1Module_AttributeIdentifierListNode *prev;
} Attribute_ASN1Module_AttributeIdentifierListNode;

/* Holds identifiers alone, without values, in contrast to Attribute_ASN1Module_AttributeList,
   whose elements pair an identifier with its value. The names of the two types are close, so take
   care which of them a function expects. */
typedef struct Attribute_ASN1Module_AttributeIdentifierList {	/* Attribute_ASN1Module_AttributeIdentifierList ::= SET OF Attribute_ASN1Module_AttributeId */
	Attribute_ASN1Module_AttributeIdentifierListNode *head;
	Attribute_ASN1Module_AttributeIdentifierListNode *tail;
} Attribute_ASN1Module_AttributeIdentifierList;



/* =============== Type Notification_ASN1Module_AttributeIdentifierList =============== */

typedef Attribute_ASN1Module_AttributeIdentifierList  Notification_ASN1Module_AttributeIdentifierList;




/* =============== Type Attribute_ASN1Module_AttributeValueChangeDefinition_SetOf_SeqT =============== */

typedef struct Attribute_ASN1Module_AttributeValueChangeDefinition_SetOf_SeqT {		/*  Attribute_ASN1Module_AttributeValueChangeDefinition_SetOf_SeqT ::= SEQUENCE { */
	/* Applies to both values below: the old and the new one have the type that belongs to this
	   attribute and are decoded in the same way. */
	Attribute_ASN1Module_AttributeId attributeId;
	/* Valid only when the next member is true. The former value may be left out of a report, so
	   code that computes a difference has to cope with having just the new value. */
	OM_descriptor                oldAttributeValue;
	OM_boolean                   oldAttributeValueIsPresent;
	/* Has no presence flag because it is mandatory. For a usage state going from idle to busy, the
	   old descriptor stands for 0 and this one for 2; if the old value is left out, its flag is
	   false and this member still stands for 2. */
	OM_descriptor                newAttributeValue;
} Attribute_ASN1Module_AttributeValueChangeDefinition_SetOf_SeqT;



/* =============== Type Attribute_ASN1Module_AttributeValueChangeDefinition =============== */

typedef struct Attribute_ASN1Module_AttributeValueChangeDefinitionNode {
	/* One changed attribute per node. A single notification can report several changes at once, so
	   walk the whole list even when only one attribute is of interest. */
	Attribute_ASN1Module_AttributeValueChangeDefinition_SetOf_SeqT elt;
	struct Attribute_ASN1Module_AttributeValueChangeDefinitionNode *next;
	struct Attribute_ASN1Module_AttributeValueChangeDefinitionNode *prev;
} Attribute_ASN1Module_AttributeValueChangeDefinitionNode;

/* Used for attribute value changes and state changes alike: both notification structures below
   embed this list, under different member names. */
typedef struct Attribute_ASN1Module_AttributeValueChangeDefinition {	/* Attribute_ASN1Module_AttributeValueChangeDefinition ::= SET OF Attribute_ASN1Module_AttributeValueChangeDefinition_SetOf_SeqT */
	Attribute_ASN1Module_AttributeValueChangeDefinitionNode *head;
	Attribute_ASN1Module_AttributeValueChangeDefinitionNode *tail;
} Attribute_ASN1Module_AttributeValueChangeDefinition;



/* =============== Type Notification_ASN1Module_AttributeValueChangeDefinition =============== */

typedef Attribute_ASN1Module_AttributeValueChangeDefinition  Notification_ASN1Module_AttributeValueChangeDefinition;




/* =============== Type Notification_ASN1Module_AttributeValueChangeInfo =============== */

typedef struct Notification_ASN1Module_AttributeValueChangeInfo {		/*  Notification_ASN1Module_AttributeValueChangeInfo ::= SEQUENCE { */
	/* Starts with the same optional members as Notification_ASN1Module_StateChangeInfo. The two
	   structures have matching layouts but are distinct types, so a pointer to one should not be
	   converted to the other. */
	Notification_ASN1Module_SourceIndicator sourceIndicator;
	OM_boolean                   sourceIndicatorIsPresent;
	/* Optional and separate from the change list that follows. It contains identifiers without
	   values, so the changes themselves have to be taken from attributeValueChangeDefinition. */
	Notification_ASN1Module_AttributeIdentifierList attributeIdentifierList;
	OM_boolean                   attributeIdentifierListIsPresent;
	/* The one member without a presence flag, because it is mandatory: it is the actual content of
	   the notification. Nothing needs to be tested before walking it, whereas the members around
	   it each depend on their flag. */
	Notification_ASN1Module_AttributeValueChangeDefinition attributeValueChangeDefinition;
	Notification_ASN1Module_NotificationIdentifier notificationIdentifier;
	OM_boolean                   notificationIdentifierIsPresent;
	/* Shares its type with the member of the same name in the other notification structures, so
	   one function can process correlations for every kind of notification declared here. */
	Notification_ASN1Module_CorrelatedNotifications correlatedNotifications;
	OM_boolean                   correlatedNotificationsIsPresent;
	Notification_ASN1Module_AdditionalText additionalText;
	OM_boolean                   additionalTextIsPresent;
	Notification_ASN1Module_AdditionalInformation additionalInformation;
	OM_boolean                   additionalInformationIsPresent;
} Notification_ASN1Module_AttributeValueChangeInfo;



/* =============== Type Notification_ASN1Module_StateChangeInfo =============== */

typedef struct Notification_ASN1Module_StateChangeInfo {		/*  Notification_ASN1Module_StateChangeInfo ::= SEQUENCE { */
	/* The common members are repeated in each notification structure instead of being collected in
	   a shared base, so a change to one of them usually has to be made in three places. */
	Notification_ASN1Module_SourceIndicator sourceIndicator;
	OM_boolean                   sourceIndicatorIsPresent;
	Notification_ASN1Module_AttributeIdentifierList attributeIdentifierList;
	OM_boolean                   attributeIdentifierListIsPresent;
	/* Mandatory, like its counterpart attributeValueChangeDefinition, and of the same type. A
	   state change is reported as a change of the state attributes, so each element holds the
	   attribute identifier and the state values as descriptors that still have to be decoded with
	   the function for that state type. */
	Notification_ASN1Module_AttributeValueChangeDefinition stateChangeDefinition;
	Notification_ASN1Module_NotificationIdentifier notificationIdentifier;
	OM_boolean                   notificationIdentifierIsPresent;
	Notification_ASN1Module_CorrelatedNotifications correlatedNotifications;
	OM_boolean                   correlatedNotificationsIsPresent;
	Notification_ASN1Module_AdditionalText additionalText;
	OM_boolean                   additionalTextIsPresent;
	Notification_ASN1Module_AdditionalInformation additionalInformation;
	OM_boolean                   additionalInformationIsPresent;
} Notification_ASN1Module_StateChangeInfo;



/* Station_Number is another name for OM_integer, so no code of its own is needed and the generic
   integer routine is used. The same holds for its decode, print, free and compare macros further
   down: if the typedef changes, all five have to change with it. */
#define enc_Station_Number_content ca_ber_enc_Integer_content
/* Content encoders all share this shape. Lengths are passed by pointer, so the function can update
   them for its caller, and tagForm lets it report whether the encoding is primitive or
   constructed, which BER records in the tag. Content and tag have separate buffers because an
   element's length must be known before the octets in front of its content can be written. */
extern OM_return_code enc_GraphicString_content(GraphicString *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm);

/* An object-like macro, so it replaces the name wherever it stands, also where a function pointer
   is needed. Debuggers and linkers see just enc_GraphicString_content. */
#define enc_Station_Label_content enc_GraphicString_content
/* A SET OF is constructed in BER: its content consists of the complete encodings of its elements,
   each with its own tag and length. The total length is therefore known only after all elements
   have been encoded. */
extern OM_return_code enc_Station_Labels_content(Station_Labels *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm);

/* A CHOICE has no tag of its own in BER. What identifies the alternative to the receiver is the
   tag of the alternative itself, so the encoder has to select it from the choice member. A choice
   that does not match the filled union member would produce a wrong tag along with wrong content. */
extern OM_return_code enc_CMIP_1_ObjectClass_content(CMIP_1_ObjectClass *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm);

#define enc_Attribute_ASN1Module_NameBinding_content ca_ber_enc_ObjectId_content
/* A NULL has no content, and Station_Nothing has no C type either, so the generic null routine is
   all that is needed here. */
#define enc_Station_Nothing_content ca_ber_enc_Null_content
extern OM_return_code enc_Attribute_ASN1Module_Packages_content(Attribute_ASN1Module_Packages *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm);

/* Needed so that code written in terms of the renamed type finds a function with the expected
   name. The pointer types agree because the typedef introduces no new type. */
#define enc_Attribute_ASN1Module_ObjectClass_content enc_CMIP_1_ObjectClass_content
extern OM_return_code enc_Attribute_ASN1Module_Allomorphs_content(Attribute_ASN1Module_Allomorphs *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm);

extern OM_return_code enc_Attribute_ASN1Module_SimpleNameType_content(Attribute_ASN1Module_SimpleNameType *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm);

/* The generic routine writes the number of the item and knows nothing of the permitted set. A
   caller with a number from an uncertain source can test it with
   known_Attribute_ASN1Module_AdministrativeState first. */
#define enc_Attribute_ASN1Module_AdministrativeState_content ca_ber_enc_Enum_content
/* Has to handle the alternative nothing, which selects an encoding without any content. The union
   is not to be consulted in that case. */
extern OM_return_code enc_Attribute_ASN1Module_SystemId_content(Attribute_ASN1Module_SystemId *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm);

extern OM_return_code enc_CMIP_1_AttributeValueAssertion_content(CMIP_1_AttributeValueAssertion *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm);

/* Encodes one level of a name: the pairs of a single component. The next function covers the
   sequence of components, which gives the same two levels as the nested C lists. */
extern OM_return_code enc_CMIP_1_RelativeDistinguishedName_content(CMIP_1_RelativeDistinguishedName *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm);

extern OM_return_code enc_CMIP_1_RDNSequence_content(CMIP_1_RDNSequence *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm);

#define enc_CMIP_1_DistinguishedName_content enc_CMIP_1_RDNSequence_content
/* Resolved in two steps: the preprocessor rescans the result, so this becomes
   enc_CMIP_1_DistinguishedName_content and then enc_CMIP_1_RDNSequence_content. The order of the
   definitions is irrelevant, since macros are expanded where they are used. */
#define enc_Attribute_ASN1Module_DistinguishedName_content enc_CMIP_1_DistinguishedName_content
extern OM_return_code enc_Attribute_ASN1Module_SystemTitle_content(Attribute_ASN1Module_SystemTitle *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm);

#define enc_Attribute_ASN1Module_OperationalState_content ca_ber_enc_Enum_content
#define enc_Attribute_ASN1Module_UsageState_content ca_ber_enc_Enum_content
extern OM_return_code enc_Attribute_ASN1Module_SupportedFeatures_SeqT_content(Attribute_ASN1Module_SupportedFeatures_SeqT *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm);

extern OM_return_code enc_Attribute_ASN1Module_SupportedFeatures_content(Attribute_ASN1Module_SupportedFeatures *value,
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm);

/* From here on the functions encode a complete value into a descriptor supplied by the caller. The
   result code must be checked before the descriptor is used: only OM_SUCCESS means that the
   encoding is there. The value is passed by pointer even for simple types, which gives all these
   functions the same form. */
extern OM_return_code enc_Station_Number(Station_Number *value,
			OM_descriptor * encoding);

extern OM_return_code enc_Station_Labels(Station_Labels *value,
			OM_descriptor * encoding);

extern OM_return_code enc_CMIP_1_ObjectClass(CMIP_1_ObjectClass *value,
			OM_descriptor * encoding);

extern OM_return_code enc_Attribute_ASN1Module_NameBinding(Attribute_ASN1Module_NameBinding *value,
			OM_descriptor * encoding);

/* Takes no value argument, since a NULL has just one possible value. Generic code that calls
   encoders through a common function pointer type needs a separate path for this one. */
extern OM_return_code enc_Station_Nothing(
			OM_descriptor * encoding);

extern OM_return_code enc_Attribute_ASN1Module_Packages(Attribute_ASN1Module_Packages *value,
			OM_descriptor * encoding);

extern OM_return_code enc_Attribute_ASN1Module_Allomorphs(Attribute_ASN1Module_Allomorphs *value,
			OM_descriptor * encoding);

extern OM_return_code enc_Station_Label(Station_Label *value,
			OM_descriptor * encoding);

extern OM_return_code enc_Attribute_ASN1Module_SimpleNameType(Attribute_ASN1Module_SimpleNameType *value,
			OM_descriptor * encoding);

/* Accepts the enum type itself, so the caller need not convert the value to OM_enumeration. The
   content macro for the same type leads to the generic enumerated routine instead. */
extern OM_return_code enc_Attribute_ASN1Module_AdministrativeState(Attribute_ASN1Module_AdministrativeState *value,
			OM_descriptor * encoding);

extern OM_return_code enc_Attribute_ASN1Module_SystemId(Attribute_ASN1Module_SystemId *value,
			OM_descriptor * encoding);

extern OM_return_code enc_Attribute_ASN1Module_SystemTitle(Attribute_ASN1Module_SystemTitle *value,
			OM_descriptor * encoding);

extern OM_return_code enc_Attribute_ASN1Module_OperationalState(Attribute_ASN1Module_OperationalState *value,
			OM_descriptor * encoding);

extern OM_return_code enc_Attribute_ASN1Module_UsageState(Attribute_ASN1Module_UsageState *value,
			OM_descriptor * encoding);

/* Encodes the outermost type only as seen by the caller: the set contains sequences, and these
   contain descriptors whose types depend on their identifiers. */
extern OM_return_code enc_Attribute_ASN1Module_SupportedFeatures(Attribute_ASN1Module_SupportedFeatures *value,
			OM_descriptor * encoding);

/* Decoding counterpart of the integer macro above. Both directions must lead to routines for the
   same underlying type, or values would not survive a round trip. */
#define dec_Station_Number_content ca_ber_dec_Integer_content

/* Common shape of the content decoders. Here contLen is passed by value, as input, and decLen is
   the pointer through which the decoded length is returned, so a caller that decodes several
   elements from one buffer can find the next one. The tag arguments describe what the caller
   expects, which allows the same function to serve a type under its own tag or under one assigned
   by the context. */
extern OM_return_code dec_GraphicString_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			GraphicString *value, int *decLen);
#define dec_Station_Label_content dec_GraphicString_content

/* The number of elements is not stored in BER: a SET OF ends where its content ends. The elements
   have to be decoded one after another until the content is used up, with each becoming a node of
   the list. */
extern OM_return_code dec_Station_Labels_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Station_Labels *value, int *decLen);

/* The alternative is recognised by its tag, after which choice and the matching union member are
   set together. Read choice only after the function has reported success. */
extern OM_return_code dec_CMIP_1_ObjectClass_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			CMIP_1_ObjectClass *value, int *decLen);
#define dec_Attribute_ASN1Module_NameBinding_content ca_ber_dec_ObjectId_content
#define dec_Station_Nothing_content ca_ber_dec_Null_content

extern OM_return_code dec_Attribute_ASN1Module_Packages_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_Packages *value, int *decLen);
#define dec_Attribute_ASN1Module_ObjectClass_content dec_CMIP_1_ObjectClass_content

extern OM_return_code dec_Attribute_ASN1Module_Allomorphs_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_Allomorphs *value, int *decLen);

/* Enumerations have decoders of their own, while their encoders share a generic routine. This
   function is typed for one enum, so its result can be stored without a conversion by the caller. */
extern OM_return_code dec_Attribute_ASN1Module_SourceIndicator_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_SourceIndicator *value, int *decLen);
#define dec_Notification_ASN1Module_SourceIndicator_content dec_Attribute_ASN1Module_SourceIndicator_content

extern OM_return_code dec_CMIP_1_AttributeId_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			CMIP_1_AttributeId *value, int *decLen);

extern OM_return_code dec_CMIP_1_Attribute_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			CMIP_1_Attribute *value, int *decLen);
#define dec_Attribute_ASN1Module_Attribute_content dec_CMIP_1_Attribute_content

/* The elements pass through the macro for Attribute_ASN1Module_Attribute to the CMIP_1 type behind
   it. Their values come out as descriptors, so success here does not mean that the attribute
   values themselves have the right type. */
extern OM_return_code dec_Attribute_ASN1Module_AttributeList_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_AttributeList *value, int *decLen);
#define dec_Notification_ASN1Module_AttributeList_content dec_Attribute_ASN1Module_AttributeList_content
#define dec_Attribute_ASN1Module_NotificationIdentifier_content ca_ber_dec_Integer_content
/* A macro that leads to a macro: the final target is ca_ber_dec_Integer_content. An error message
   or stack trace will mention that name and neither of the two intermediate ones. */
#define dec_Notification_ASN1Module_NotificationIdentifier_content dec_Attribute_ASN1Module_NotificationIdentifier_content

extern OM_return_code dec_Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfT_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfT *value, int *decLen);

extern OM_return_code dec_CMIP_1_AttributeValueAssertion_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			CMIP_1_AttributeValueAssertion *value, int *decLen);

extern OM_return_code dec_CMIP_1_RelativeDistinguishedName_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			CMIP_1_RelativeDistinguishedName *value, int *decLen);

extern OM_return_code dec_CMIP_1_RDNSequence_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			CMIP_1_RDNSequence *value, int *decLen);
#define dec_CMIP_1_DistinguishedName_content dec_CMIP_1_RDNSequence_content

/* Since two of the three alternatives share a C type, the tag found in the encoding is what
   decides between them, and choice is where that decision is kept. */
extern OM_return_code dec_CMIP_1_ObjectInstance_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			CMIP_1_ObjectInstance *value, int *decLen);
#define dec_Attribute_ASN1Module_ObjectInstance_content dec_CMIP_1_ObjectInstance_content

/* One member is optional, so the decoder has to look at the tag of what follows to see whether
   sourceObjectInst was sent, and records the answer in sourceObjectInstIsPresent. */
extern OM_return_code dec_Attribute_ASN1Module_CorrelatedNotifications_SetOf_SeqT_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_CorrelatedNotifications_SetOf_SeqT *value, int *decLen);

extern OM_return_code dec_Attribute_ASN1Module_CorrelatedNotifications_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_CorrelatedNotifications *value, int *decLen);
#define dec_Notification_ASN1Module_CorrelatedNotifications_content dec_Attribute_ASN1Module_CorrelatedNotifications_content
#define dec_Attribute_ASN1Module_AdditionalText_content dec_GraphicString_content
#define dec_Notification_ASN1Module_AdditionalText_content dec_Attribute_ASN1Module_AdditionalText_content

extern OM_return_code dec_Attribute_ASN1Module_ManagementExtension_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_ManagementExtension *value, int *decLen);

extern OM_return_code dec_Attribute_ASN1Module_AdditionalInformation_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_AdditionalInformation *value, int *decLen);
#define dec_Notification_ASN1Module_AdditionalInformation_content dec_Attribute_ASN1Module_AdditionalInformation_content

/* With every member optional, an encoding without any content is a legitimate value: all six flags
   are then false. Callers must not take an empty notification for a decoding error. */
extern OM_return_code dec_Notification_ASN1Module_ObjectInfo_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Notification_ASN1Module_ObjectInfo *value, int *decLen);

extern OM_return_code dec_Attribute_ASN1Module_SimpleNameType_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_SimpleNameType *value, int *decLen);

extern OM_return_code dec_Attribute_ASN1Module_AdministrativeState_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_AdministrativeState *value, int *decLen);
#define dec_Attribute_ASN1Module_AttributeId_content dec_CMIP_1_AttributeId_content

extern OM_return_code dec_Attribute_ASN1Module_AttributeIdentifierList_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_AttributeIdentifierList *value, int *decLen);
#define dec_Notification_ASN1Module_AttributeIdentifierList_content dec_Attribute_ASN1Module_AttributeIdentifierList_content

extern OM_return_code dec_Attribute_ASN1Module_AttributeValueChangeDefinition_SetOf_SeqT_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_AttributeValueChangeDefinition_SetOf_SeqT *value, int *decLen);

extern OM_return_code dec_Attribute_ASN1Module_AttributeValueChangeDefinition_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_AttributeValueChangeDefinition *value, int *decLen);
#define dec_Notification_ASN1Module_AttributeValueChangeDefinition_content dec_Attribute_ASN1Module_AttributeValueChangeDefinition_content

/* Six of the seven members may be missing, but attributeValueChangeDefinition may not. An encoding
   without it does not fit the type, whereas one that contains nothing else does. */
extern OM_return_code dec_Notification_ASN1Module_AttributeValueChangeInfo_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Notification_ASN1Module_AttributeValueChangeInfo *value, int *decLen);

/* A separate function although the structure resembles the preceding one, because the C types
   differ and the mandatory member has another name. */
extern OM_return_code dec_Notification_ASN1Module_StateChangeInfo_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Notification_ASN1Module_StateChangeInfo *value, int *decLen);

extern OM_return_code dec_Attribute_ASN1Module_SystemId_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_SystemId *value, int *decLen);
#define dec_Attribute_ASN1Module_DistinguishedName_content dec_CMIP_1_DistinguishedName_content

/* The counterpart of the encoder for the same CHOICE. After success with the alternative nothing,
   choice is the entire result and the union holds no data. */
extern OM_return_code dec_Attribute_ASN1Module_SystemTitle_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_SystemTitle *value, int *decLen);

extern OM_return_code dec_Attribute_ASN1Module_OperationalState_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_OperationalState *value, int *decLen);

extern OM_return_code dec_Attribute_ASN1Module_UsageState_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_UsageState *value, int *decLen);

extern OM_return_code dec_Attribute_ASN1Module_SupportedFeatures_SeqT_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_SupportedFeatures_SeqT *value, int *decLen);

/* Each element becomes a node with a feature identifier and a descriptor. What the decoder builds
   is to be given back with free_Attribute_ASN1Module_SupportedFeatures, which covers the nodes as
   well as what they contain. */
extern OM_return_code dec_Attribute_ASN1Module_SupportedFeatures_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			Attribute_ASN1Module_SupportedFeatures *value, int *decLen);
/* Decoding functions for type Station_Number */

extern OM_return_code dec_Station_Number(OM_descriptor *encoding,
			Station_Number *value);

/* Decoding functions for type Station_Labels */

extern OM_return_code dec_Station_Labels(OM_descriptor *encoding,
			Station_Labels *value);

/* Decoding functions for type CMIP_1_ObjectClass */

extern OM_return_code dec_CMIP_1_ObjectClass(OM_descriptor *encoding,
			CMIP_1_ObjectClass *value);

/* Decoding functions for type Attribute_ASN1Module_NameBinding */

extern OM_return_code dec_Attribute_ASN1Module_NameBinding(OM_descriptor *encoding,
			Attribute_ASN1Module_NameBinding *value);

/* Decoding functions for type Station_Nothing */

extern OM_return_code dec_Station_Nothing(OM_descriptor *encoding);

/* Decoding functions for type Attribute_ASN1Module_Packages */

extern OM_return_code dec_Attribute_ASN1Module_Packages(OM_descriptor *encoding,
			Attribute_ASN1Module_Packages *value);

/* Decoding functions for type Attribute_ASN1Module_Allomorphs */

extern OM_return_code dec_Attribute_ASN1Module_Allomorphs(OM_descriptor *encoding,
			Attribute_ASN1Module_Allomorphs *value);

/* Decoding functions for type Notification_ASN1Module_ObjectInfo */

extern OM_return_code dec_Notification_ASN1Module_ObjectInfo(OM_descriptor *encoding,
			Notification_ASN1Module_ObjectInfo *value);

/* Decoding functions for type Attribute_ASN1Module_SimpleNameType */

extern OM_return_code dec_Attribute_ASN1Module_SimpleNameType(OM_descriptor *encoding,
			Attribute_ASN1Module_SimpleNameType *value);

/* Decoding functions for type Attribute_ASN1Module_AdministrativeState */

extern OM_return_code dec_Attribute_ASN1Module_AdministrativeState(OM_descriptor *encoding,
			Attribute_ASN1Module_AdministrativeState *value);

/* Decoding functions for type Notification_ASN1Module_AttributeValueChangeInfo */

extern OM_return_code dec_Notification_ASN1Module_AttributeValueChangeInfo(OM_descriptor *encoding,
			Notification_ASN1Module_AttributeValueChangeInfo *value);

/* Decoding functions for type Notification_ASN1Module_StateChangeInfo */

extern OM_return_code dec_Notification_ASN1Module_StateChangeInfo(OM_descriptor *encoding,
			Notification_ASN1Module_StateChangeInfo *value);

/* Decoding functions for type Attribute_ASN1Module_SystemId */

extern OM_return_code dec_Attribute_ASN1Module_SystemId(OM_descriptor *encoding,
			Attribute_ASN1Module_SystemId *value);

/* Decoding functions for type Attribute_ASN1Module_SystemTitle */

extern OM_return_code dec_Attribute_ASN1Module_SystemTitle(OM_descriptor *encoding,
			Attribute_ASN1Module_SystemTitle *value);

/* Decoding functions for type Attribute_ASN1Module_OperationalState */

extern OM_return_code dec_Attribute_ASN1Module_OperationalState(OM_descriptor *encoding,
			Attribute_ASN1Module_OperationalState *value);

/* Decoding functions for type Attribute_ASN1Module_UsageState */

extern OM_return_code dec_Attribute_ASN1Module_UsageState(OM_descriptor *encoding,
			Attribute_ASN1Module_UsageState *value);

/* Decoding functions for type Attribute_ASN1Module_SupportedFeatures */

extern OM_return_code dec_Attribute_ASN1Module_SupportedFeatures(OM_descriptor *encoding,
			Attribute_ASN1Module_SupportedFeatures *value);

/* The integer helper takes no indentation, but all print operations are called with three
   arguments. The macro evaluates i once and discards it, which keeps the call uniform and avoids
   warnings about an unused variable. It is function-like, so the name cannot be used as a function
   pointer. */
#define print_Station_Number(f, v, i) ((void) (i), ca_ber_print_Integer(f, v))
#define print_GraphicString(f, v, i) ((void) (i), ca_ber_print_OctetString(f, v))
/* Although this macro has no parameters itself, it expands to one that does. It therefore works
   only when followed by an argument list, unlike aliases that end in a real function. */
#define print_Station_Label print_GraphicString
/* Printing function for type Station_Labels */

extern void print_Station_Labels(FILE *f, Station_Labels *value, unsigned short indent);

/* Printing function for type CMIP_1_ObjectClass */

extern void print_CMIP_1_ObjectClass(FILE *f, CMIP_1_ObjectClass *value, unsigned short indent);

#define print_Attribute_ASN1Module_NameBinding(f, v, i) ((void) (i), ca_ber_print_ObjectId(f, v))
/* Has no value parameter, matching the encoder and decoder of this type, so it is called with the
   stream and the indentation alone. */
#define print_Station_Nothing(f, i) ((void) (i), ca_ber_print_Null(f))
/* Printing function for type Attribute_ASN1Module_Packages */

extern void print_Attribute_ASN1Module_Packages(FILE *f, Attribute_ASN1Module_Packages *value, unsigned short indent);

#define print_Attribute_ASN1Module_ObjectClass print_CMIP_1_ObjectClass
/* Printing function for type Attribute_ASN1Module_Allomorphs */

extern void print_Attribute_ASN1Module_Allomorphs(FILE *f, Attribute_ASN1Module_Allomorphs *value, unsigned short indent);

/* Printing function for type Attribute_ASN1Module_SimpleNameType */

extern void print_Attribute_ASN1Module_SimpleNameType(FILE *f, Attribute_ASN1Module_SimpleNameType *value, unsigned short indent);

/* The generic routine receives nothing that tells it which enumeration it is printing, so it
   cannot know the names of this type's items. */
#define print_Attribute_ASN1Module_AdministrativeState(f, v, i) ((void) (i), ca_ber_print_Enum(f, v))
/* Printing function for type Attribute_ASN1Module_SystemId */

extern void print_Attribute_ASN1Module_SystemId(FILE *f, Attribute_ASN1Module_SystemId *value, unsigned short indent);

/* Printing function for type CMIP_1_AttributeValueAssertion */

extern void print_CMIP_1_AttributeValueAssertion(FILE *f, CMIP_1_AttributeValueAssertion *value, unsigned short indent);

/* Printing function for type CMIP_1_RelativeDistinguishedName */

extern void print_CMIP_1_RelativeDistinguishedName(FILE *f, CMIP_1_RelativeDistinguishedName *value, unsigned short indent);

/* Printing function for type CMIP_1_RDNSequence */

extern void print_CMIP_1_RDNSequence(FILE *f, CMIP_1_RDNSequence *value, unsigned short indent);

#define print_CMIP_1_DistinguishedName print_CMIP_1_RDNSequence
/* Ends at print_CMIP_1_RDNSequence after two expansions. That is a real function with an
   indentation parameter, so here the third argument is actually passed on, unlike in the macros
   for simple types. */
#define print_Attribute_ASN1Module_DistinguishedName print_CMIP_1_DistinguishedName
/* Printing function for type Attribute_ASN1Module_SystemTitle */

extern void print_Attribute_ASN1Module_SystemTitle(FILE *f, Attribute_ASN1Module_SystemTitle *value, unsigned short indent);

#define print_Attribute_ASN1Module_OperationalState(f, v, i) ((void) (i), ca_ber_print_Enum(f, v))
#define print_Attribute_ASN1Module_UsageState(f, v, i) ((void) (i), ca_ber_print_Enum(f, v))
/* Printing function for type Attribute_ASN1Module_SupportedFeatures_SeqT */

extern void print_Attribute_ASN1Module_SupportedFeatures_SeqT(FILE *f, Attribute_ASN1Module_SupportedFeatures_SeqT *value, unsigned short indent);

/* Printing function for type Attribute_ASN1Module_SupportedFeatures */

extern void print_Attribute_ASN1Module_SupportedFeatures(FILE *f, Attribute_ASN1Module_SupportedFeatures *value, unsigned short indent);

#define print_Attribute_ASN1Module_SourceIndicator(f, v, i) ((void) (i), ca_ber_print_Enum(f, v))
#define print_Notification_ASN1Module_SourceIndicator print_Attribute_ASN1Module_SourceIndicator
/* Printing function for type CMIP_1_AttributeId */

extern void print_CMIP_1_AttributeId(FILE *f, CMIP_1_AttributeId *value, unsigned short indent);

/* Printing function for type CMIP_1_Attribute */

extern void print_CMIP_1_Attribute(FILE *f, CMIP_1_Attribute *value, unsigned short indent);

#define print_Attribute_ASN1Module_Attribute print_CMIP_1_Attribute
/* Printing function for type Attribute_ASN1Module_AttributeList */

extern void print_Attribute_ASN1Module_AttributeList(FILE *f, Attribute_ASN1Module_AttributeList *value, unsigned short indent);

#define print_Notification_ASN1Module_AttributeList print_Attribute_ASN1Module_AttributeList
#define print_Attribute_ASN1Module_NotificationIdentifier(f, v, i) ((void) (i), ca_ber_print_Integer(f, v))
/* Expands to a function-like macro and so needs its argument list directly behind it. The
   indentation is dropped in the second step. */
#define print_Notification_ASN1Module_NotificationIdentifier print_Attribute_ASN1Module_NotificationIdentifier
/* Printing function for type Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfT */

extern void print_Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfT(FILE *f, Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfT *value, unsigned short indent);

/* Printing function for type CMIP_1_ObjectInstance */

extern void print_CMIP_1_ObjectInstance(FILE *f, CMIP_1_ObjectInstance *value, unsigned short indent);

#define print_Attribute_ASN1Module_ObjectInstance print_CMIP_1_ObjectInstance
/* Printing function for type Attribute_ASN1Module_CorrelatedNotifications_SetOf_SeqT */

extern void print_Attribute_ASN1Module_CorrelatedNotifications_SetOf_SeqT(FILE *f, Attribute_ASN1Module_CorrelatedNotifications_SetOf_SeqT *value, unsigned short indent);

/* Printing function for type Attribute_ASN1Module_CorrelatedNotifications */

extern void print_Attribute_ASN1Module_CorrelatedNotifications(FILE *f, Attribute_ASN1Module_CorrelatedNotifications *value, unsigned short indent);

#define print_Notification_ASN1Module_CorrelatedNotifications print_Attribute_ASN1Module_CorrelatedNotifications
#define print_Attribute_ASN1Module_AdditionalText print_GraphicString
#define print_Notification_ASN1Module_AdditionalText print_Attribute_ASN1Module_AdditionalText
/* Printing function for type Attribute_ASN1Module_ManagementExtension */

extern void print_Attribute_ASN1Module_ManagementExtension(FILE *f, Attribute_ASN1Module_ManagementExtension *value, unsigned short indent);

/* Printing function for type Attribute_ASN1Module_AdditionalInformation */

extern void print_Attribute_ASN1Module_AdditionalInformation(FILE *f, Attribute_ASN1Module_AdditionalInformation *value, unsigned short indent);

#define print_Notification_ASN1Module_AdditionalInformation print_Attribute_ASN1Module_AdditionalInformation
/* Printing function for type Notification_ASN1Module_ObjectInfo */

extern void print_Notification_ASN1Module_ObjectInfo(FILE *f, Notification_ASN1Module_ObjectInfo *value, unsigned short indent);

#define print_Attribute_ASN1Module_AttributeId print_CMIP_1_AttributeId
/* Printing function for type Attribute_ASN1Module_AttributeIdentifierList */

extern void print_Attribute_ASN1Module_AttributeIdentifierList(FILE *f, Attribute_ASN1Module_AttributeIdentifierList *value, unsigned short indent);

#define print_Notification_ASN1Module_AttributeIdentifierList print_Attribute_ASN1Module_AttributeIdentifierList
/* Printing function for type Attribute_ASN1Module_AttributeValueChangeDefinition_SetOf_SeqT */

extern void print_Attribute_ASN1Module_AttributeValueChangeDefinition_SetOf_SeqT(FILE *f, Attribute_ASN1Module_AttributeValueChangeDefinition_SetOf_SeqT *value, unsigned short indent);

/* Printing function for type Attribute_ASN1Module_AttributeValueChangeDefinition */

extern void print_Attribute_ASN1Module_AttributeValueChangeDefinition(FILE *f, Attribute_ASN1Module_AttributeValueChangeDefinition *value, unsigned short indent);

#define print_Notification_ASN1Module_AttributeValueChangeDefinition print_Attribute_ASN1Module_AttributeValueChangeDefinition
/* Printing function for type Notification_ASN1Module_AttributeValueChangeInfo */

extern void print_Notification_ASN1Module_AttributeValueChangeInfo(FILE *f, Notification_ASN1Module_AttributeValueChangeInfo *value, unsigned short indent);

/* Printing function for type Notification_ASN1Module_StateChangeInfo */

extern void print_Notification_ASN1Module_StateChangeInfo(FILE *f, Notification_ASN1Module_StateChangeInfo *value, unsigned short indent);

/* Object-like alias to the integer helper. Simple types have a free operation as well, so code
   that handles any of these types can release every member by the same naming scheme without
   knowing which ones own memory. */
#define free_Station_Number ca_ber_free_Integer
#define free_GraphicString ca_ber_free_OctetString
#define free_Station_Label free_GraphicString
/* Releases what a value contains. Whether the Station_Labels structure itself is a local variable
   or part of a larger one is up to the caller, who passes its address. Do not use node pointers
   taken from the list after this call. */
extern void free_Station_Labels(Station_Labels *value);
/* Depends on choice to know which union member to release, so the structure must have been decoded
   successfully or filled in consistently beforehand. */
extern void free_CMIP_1_ObjectClass(CMIP_1_ObjectClass *value);
/* A real function here, whereas the encode, decode, print and compare operations of this type are
   macros that lead to the generic object identifier helpers. */
extern void free_Attribute_ASN1Module_NameBinding(Attribute_ASN1Module_NameBinding *value);
/* The argument is dropped without being evaluated, so side effects written in it do not take
   place. This differs from the print macros, which evaluate the indentation before discarding it. */
#define free_Station_Nothing(v) ca_ber_free_Null()
extern void free_Attribute_ASN1Module_Packages(Attribute_ASN1Module_Packages *value);
#define free_Attribute_ASN1Module_ObjectClass free_CMIP_1_ObjectClass
extern void free_Attribute_ASN1Module_Allomorphs(Attribute_ASN1Module_Allomorphs *value);
extern void free_Attribute_ASN1Module_SimpleNameType(Attribute_ASN1Module_SimpleNameType *value);
extern void free_Attribute_ASN1Module_AdministrativeState(Attribute_ASN1Module_AdministrativeState *value);
extern void free_Attribute_ASN1Module_SystemId(Attribute_ASN1Module_SystemId *value);
extern void free_CMIP_1_AttributeValueAssertion(CMIP_1_AttributeValueAssertion *value);
extern void free_CMIP_1_RelativeDistinguishedName(CMIP_1_RelativeDistinguishedName *value);
/* Has to work through both levels of the name: every component node, and every pair in the list
   inside it. Distinguished names arrive here too, through the macros below. */
extern void free_CMIP_1_RDNSequence(CMIP_1_RDNSequence *value);
#define free_CMIP_1_DistinguishedName free_CMIP_1_RDNSequence
#define free_Attribute_ASN1Module_DistinguishedName free_CMIP_1_DistinguishedName
extern void free_Attribute_ASN1Module_SystemTitle(Attribute_ASN1Module_SystemTitle *value);
extern void free_Attribute_ASN1Module_OperationalState(Attribute_ASN1Module_OperationalState *value);
extern void free_Attribute_ASN1Module_UsageState(Attribute_ASN1Module_UsageState *value);
extern void free_Attribute_ASN1Module_SupportedFeatures_SeqT(Attribute_ASN1Module_SupportedFeatures_SeqT *value);
extern void free_Attribute_ASN1Module_SupportedFeatures(Attribute_ASN1Module_SupportedFeatures *value);
extern void free_Attribute_ASN1Module_SourceIndicator(Attribute_ASN1Module_SourceIndicator *value);
#define free_Notification_ASN1Module_SourceIndicator free_Attribute_ASN1Module_SourceIndicator
extern void free_CMIP_1_AttributeId(CMIP_1_AttributeId *value);
extern void free_CMIP_1_Attribute(CMIP_1_Attribute *value);
#define free_Attribute_ASN1Module_Attribute free_CMIP_1_Attribute
extern void free_Attribute_ASN1Module_AttributeList(Attribute_ASN1Module_AttributeList *value);
#define free_Notification_ASN1Module_AttributeList free_Attribute_ASN1Module_AttributeList
#define free_Attribute_ASN1Module_NotificationIdentifier ca_ber_free_Integer
#define free_Notification_ASN1Module_NotificationIdentifier free_Attribute_ASN1Module_NotificationIdentifier
/* Handles the inner list of identifiers only. To release correlated notifications as a whole, call
   the function for the outer type, which is responsible for these inner lists too. */
extern void free_Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfT(Attribute_ASN1Module_CorrelatedNotifications_SetOf_Seq_correlatedNotifications_SetOfT *value);
extern void free_CMIP_1_ObjectInstance(CMIP_1_ObjectInstance *value);
#define free_Attribute_ASN1Module_ObjectInstance free_CMIP_1_ObjectInstance
extern void free_Attribute_ASN1Module_CorrelatedNotifications_SetOf_SeqT(Attribute_ASN1Module_CorrelatedNotifications_SetOf_SeqT *value);
extern void free_Attribute_ASN1Module_CorrelatedNotifications(Attribute_ASN1Module_CorrelatedNotifications *value);
#define free_Notification_ASN1Module_CorrelatedNotifications free_Attribute_ASN1Module_CorrelatedNotifications
#define free_Attribute_ASN1Module_AdditionalText free_GraphicString
#define free_Notification_ASN1Module_AdditionalText free_Attribute_ASN1Module_AdditionalText
extern void free_Attribute_ASN1Module_ManagementExtension(Attribute_ASN1Module_ManagementExtension *value);
extern void free_Attribute_ASN1Module_AdditionalInformation(Attribute_ASN1Module_AdditionalInformation *value);
#define free_Notification_ASN1Module_AdditionalInformation free_Attribute_ASN1Module_AdditionalInformation
/* Optional members make the flags important here as well: a value built by hand needs all its
   flags set, including those that are false, before it is passed in. */
extern void free_Notification_ASN1Module_ObjectInfo(Notification_ASN1Module_ObjectInfo *value);
#define free_Attribute_ASN1Module_AttributeId free_CMIP_1_AttributeId
extern void free_Attribute_ASN1Module_AttributeIdentifierList(Attribute_ASN1Module_AttributeIdentifierList *value);
#define free_Notification_ASN1Module_AttributeIdentifierList free_Attribute_ASN1Module_AttributeIdentifierList
extern void free_Attribute_ASN1Module_AttributeValueChangeDefinition_SetOf_SeqT(Attribute_ASN1Module_AttributeValueChangeDefinition_SetOf_SeqT *value);
extern void free_Attribute_ASN1Module_AttributeValueChangeDefinition(Attribute_ASN1Module_AttributeValueChangeDefinition *value);
#define free_Notification_ASN1Module_AttributeValueChangeDefinition free_Attribute_ASN1Module_AttributeValueChangeDefinition
extern void free_Notification_ASN1Module_AttributeValueChangeInfo(Notification_ASN1Module_AttributeValueChangeInfo *value);
extern void free_Notification_ASN1Module_StateChangeInfo(Notification_ASN1Module_StateChangeInfo *value);
/* The comparisons take two values and an operator and return an OM_boolean that says whether the
   requested relation holds. This is not the convention of strcmp: a true result means that the
   test succeeded, and there is no negative, zero or positive answer to interpret. */
#define cmp_Station_Number ca_ber_cmp_Integer
#define cmp_GraphicString ca_ber_cmp_OctetString
#define cmp_Station_Label cmp_GraphicString
/* Comparing function for type Station_Labels */

extern OM_boolean cmp_Station_Labels(Station_Labels *value1, Station_Labels *value2, unsigned int operator);

/* A constant that accompanies the comparison of a list type; types that are not lists have none in
   this header. Being extern, it must be defined in exactly one source file, and it needs to be
   kept in step with the node type of the list it belongs to. */
extern const ca_ber_nodes_t nodes_Station_Labels;

/* Comparing function for type CMIP_1_ObjectClass */

extern OM_boolean cmp_CMIP_1_ObjectClass(CMIP_1_ObjectClass *value1, CMIP_1_ObjectClass *value2, unsigned int operator);

/* Object identifiers are compared by the generic helper. Both arguments are pointers to
   OM_object_identifier, which the typedef leaves unchanged. */
#define cmp_Attribute_ASN1Module_NameBinding ca_ber_cmp_ObjectId
/* Comparing function for type Attribute_ASN1Module_Packages */

extern OM_boolean cmp_Attribute_ASN1Module_Packages(Attribute_ASN1Module_Packages *value1, Attribute_ASN1Module_Packages *value2, unsigned int operator);

extern const ca_ber_nodes_t nodes_Attribute_ASN1Module_Packages;

#define cmp_Attribute_ASN1Module_ObjectClass cmp_CMIP_1_ObjectClass
/* Comparing function for type Attribute_ASN1Module_Allomorphs */

extern OM_boolean cmp_Attribute_ASN1Module_Allomorphs(Attribute_ASN1Module_Allomorphs *value1, Attribute_ASN1Module_Allomorphs *value2, unsigned int operator);

extern const ca_ber_nodes_t nodes_Attribute_ASN1Module_Allomorphs;

/* Comparing function for type Attribute_ASN1Module_SimpleNameType */

extern OM_boolean cmp_Attribute_ASN1Module_SimpleNameType(Attribute_ASN1Module_SimpleNameType *value1, Attribute_ASN1Module_SimpleNameType *value2, unsigned int operator);

/* Compares the numbers of the items. Any ordering between states is thus the order of their
   numbers, locked 0, unlocked 1 and shuttingDown 2, and has no deeper meaning. */
#define cmp_Attribute_ASN1Module_AdministrativeState ca_ber_cmp_Enum
/* Comparing function for type Attribute_ASN1Module_SystemId */

extern OM_boolean cmp_Attribute_ASN1Module_SystemId(Attribute_ASN1Module_SystemId *value1, Attribute_ASN1Module_SystemId *value2, unsigned int operator);

/* Comparing function for type CMIP_1_AttributeValueAssertion */

extern OM_boolean cmp_CMIP_1_AttributeValueAssertion(CMIP_1_AttributeValueAssertion *value1, CMIP_1_AttributeValueAssertion *value2, unsigned int operator);

/* Comparing function for type CMIP_1_RelativeDistinguishedName */

extern OM_boolean cmp_CMIP_1_RelativeDistinguishedName(CMIP_1_RelativeDistinguishedName *value1, CMIP_1_RelativeDistinguishedName *value2, unsigned int operator);

/* Belongs to the pairs within one component. The sequence of components has a separate constant,
   since its nodes have a different element type and so a different layout. */
extern const ca_ber_nodes_t nodes_CMIP_1_RelativeDistinguishedName;

/* Comparing function for type CMIP_1_RDNSequence */

extern OM_boolean cmp_CMIP_1_RDNSequence(CMIP_1_RDNSequence *value1, CMIP_1_RDNSequence *value2, unsigned int operator);

extern const ca_ber_nodes_t nodes_CMIP_1_RDNSequence;

#define cmp_CMIP_1_DistinguishedName cmp_CMIP_1_RDNSequence
/* Resolves to cmp_CMIP_1_RDNSequence like the other distinguished name operations. Since all the
   names involved are the same C type, names held under any of these typedefs can be compared with
   one another. */
#define cmp_Attribute_ASN1Module_DistinguishedName cmp_CMIP_1_DistinguishedName
/* Comparing function for type Attribute_ASN1Module_SystemTitle */

extern OM_boolean cmp_Attribute_ASN1Module_SystemTitle(Attribute_ASN1Module_SystemTitle *value1, Attribute_ASN1Module_SystemTitle *value2, unsigned int operator);

#define cmp_Attribute_ASN1Module_OperationalState ca_ber_cmp_Enum
#define cmp_Attribute_ASN1Module_UsageState ca_ber_cmp_Enum
/* Comparing function for type Attribute_ASN1Module_SupportedFeatures_SeqT */

extern OM_boolean cmp_Attribute_ASN1Module_SupportedFeatures_SeqT(Attribute_ASN1Module_SupportedFeatures_SeqT *value1, Attribute_ASN1Module_SupportedFeatures_SeqT *value2, unsigned int operator);

/* Comparing function for type Attribute_ASN1Module_SupportedFeatures */

extern OM_boolean cmp_Attribute_ASN1Module_SupportedFeatures(Attribute_ASN1Module_SupportedFeatures *value1, Attribute_ASN1Module_SupportedFeatures *value2, unsigned int operator);

/* Goes with the list of features, while the comparison of a single feature pair has no such
   constant because that type is a plain structure without nodes. */
extern const ca_ber_nodes_t nodes_Attribute_ASN1Module_SupportedFeatures;

#endif /* __ASN1_H__ */

