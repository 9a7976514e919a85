// The messages of the ASN.1 model. Whoever issues one chooses between error and warning.
#pragma once

#include "kordelix/user_messages.h"

namespace asn1msg {

// The ids below run from 740000 to 740304 and each is used exactly once, which matches the 305
// given to KD_DEFINE_MESSAGE_SET in messages.cpp. They are grouped by issuer and not sorted, so
// check the whole header for a clash before adding or changing one. The third argument rises with
// the id but leaves gaps, as 740011 goes with 223 and 740012 with 226, so it cannot be computed
// from the id.
KD_DECLARE_MESSAGE_SET(KD_asn1md_Trigger);

// Symbols, assignments and modules.
KD_MESSAGE(kDocumentOidUnresolved, 740000, 100,
           "Document Object Identifier of `%s:%s' cannot be resolved.");
KD_MESSAGE(kTypeInconsistency, 740003, 200,
           "Type inconsistency of `%s'. Maybe already reserved in USEFUL mib.");
KD_MESSAGE(kDoubleDefinition, 740004, 201, "Double definition of `%s'.");
KD_MESSAGE(kUnresolvedReference, 740005, 202, "Unresolved ASN.1 reference `%s'. ");
// The two strings are joined by a dot here and by a colon in kDocumentOidUnresolved, so the two
// texts stay distinct even when both names are the same.
KD_MESSAGE(kModuleOidUnresolved, 740006, 206,
           "Module Object Identifier of `%s.%s' cannot be resolved.");
KD_MESSAGE(kSymbolNotDefined, 740008, 210, "ASN.1 symbol `%s' not defined.");
// A definition such as A ::= A leads back to itself without ever reaching a type. Recursion
// through an optional component, as in A ::= SEQUENCE { a A OPTIONAL }, is legal ASN.1, because a
// finite value exists.
KD_MESSAGE(kIllegalSelfReference, 740010, 221,
           "ASN.1 reference `%s' defined with an illegal self reference.");
KD_MESSAGE(kUnresolvedExternalReference, 740011, 223, "Unresolved ASN.1 external reference `%s'. ");
// Differs from kSymbolNotDefined in that the symbol does exist, but its module does not offer it
// to others.
KD_MESSAGE(kSymbolNotExported, 740012, 226, "ASN.1 symbol `%s' not exported.");
KD_MESSAGE(kIncorrectAssignment, 740073, 298, "Incorrect type or value assignment `%s'.");
// Takes three strings: the ambiguous symbol, then the two halves of one dotted name to choose.
// With x, M and x it reads "Symbol `x' ambiguous : choose `M.x'".
KD_MESSAGE(kAmbiguousSymbol, 740086, 321, "Symbol `%s' ambiguous : choose `%s.%s'.");
// The text promises that nothing has been removed, so it fits only where the ambiguity is found
// before any change is made.
KD_MESSAGE(kAmbiguousRemoval, 740088, 323, "Symbol `%s' ambiguous : remove not performed.");
KD_MESSAGE(kAmbiguousValueReference, 740145, 456, "Value reference %s is ambiguous");

// The value-notation scanner.
KD_MESSAGE(kLeftBraceExpected, 740094, 400, "'{' expected.");
// The scanner texts name what was wanted and not what was found. They take no arguments, except
// for kIntegerOverflow. Most of the Tcl texts further down do quote what was found, so the two
// families need different arguments.
KD_MESSAGE(kRightBraceExpected, 740095, 401, "'}' expected.");
KD_MESSAGE(kColonExpected, 740096, 402, "':' expected.");
KD_MESSAGE(kDotExpected, 740097, 403, "'.' expected.");
KD_MESSAGE(kCommaExpected, 740098, 404, "',' expected.");
KD_MESSAGE(kNumberExpected, 740099, 405, "Integer value expected.");
KD_MESSAGE(kBooleanExpected, 740100, 406, "Boolean value expected.");
KD_MESSAGE(kIdentifierExpected, 740101, 407, "Identifier expected.");
// In value notation a hex string is written 'A0'H and a binary string '1010'B. The two open alike,
// and the letter after the closing quote tells them apart.
KD_MESSAGE(kHexStringExpected, 740102, 408, "Hex string expected.");
// For the place after a list element, where the list may go on or end. kCommaExpected and
// kRightBraceExpected are for places where just one of the two is legal.
KD_MESSAGE(kCommaOrRightBraceExpected, 740104, 410, "',' or '}' expected.");
KD_MESSAGE(kNullExpected, 740106, 412, "NULL is expected.");
KD_MESSAGE(kLeftParenthesisExpected, 740107, 413, "'(' expected.");
KD_MESSAGE(kRightParenthesisExpected, 740108, 414, "')' expected.");
KD_MESSAGE(kCharStringExpected, 740109, 415, "Character string expected.");
KD_MESSAGE(kBinaryStringExpected, 740110, 416, "Binary string expected.");
KD_MESSAGE(kInfinityExpected, 740114, 422, "MINUS-INFINITY or PLUS-INFINITY expected.");
KD_MESSAGE(kSlashExpected, 740132, 443, "'/' expected.");
KD_MESSAGE(kEqualExpected, 740133, 444, "'=' expected.");
KD_MESSAGE(kQuoteExpected, 740134, 445, "'\"' expected.");
KD_MESSAGE(kModuleReferenceExpected, 740135, 446, "Module reference expected.");
KD_MESSAGE(kTemplateIdentifierExpected, 740138, 449, "GDMO Template identifier expected");
// One number serves for both signs, so it is the magnitude of the limit: with 32767 the text reads
// "greater than +/- 32767". It is the limit that is printed, not the number that was read.
KD_MESSAGE(kIntegerOverflow, 740142, 453, "Integer overflow (greater than +/- %d).");
KD_MESSAGE(kDocumentNicknameExpected, 740146, 457, "GDMO Document nickname expected");

// The value-notation readers.
KD_MESSAGE(kUnnamedValueInCyclicChoice, 740062, 283,
           "Unnamed value in cyclic choice : unable to guess type of value.");
// Quotes the identifier that was read, while kIdentifierExpected is for a place where there was no
// identifier at all.
KD_MESSAGE(kInvalidIdentifier, 740111, 417, "The identifier '%s' is not valid.");
KD_MESSAGE(kInvalidChoiceValue, 740112, 418, "A value is not valid for this choice.");
// The named form of an object identifier component is a name with its number in parentheses, as in
// internet(1). This message is about what stands inside the parentheses, and kOidComponentExpected
// about the start of a component.
KD_MESSAGE(kNamedFormExpected, 740115, 423,
           "Integer or value reference expected for a named form.");
KD_MESSAGE(kOidComponentExpected, 740116, 424,
           "Integer or identifier expected in an OBJECT IDENTIFIER.");
// In { 314, 10, -2 } the middle number is the base and the value is 3.14. ASN.1 allows only 2 and
// 10 there, so a well-formed triple such as { 1, 8, 2 } still needs this message.
KD_MESSAGE(kBadRealBase, 740117, 425, "A 'base' field in a REAL value must be 2 or 10.");
KD_MESSAGE(kRealExpected, 740118, 427, "A real value is expected.");
// For braces with nothing between them. An identifier with a single component is not empty, and
// kOidTooShort covers that case.
KD_MESSAGE(kEmptyOid, 740119, 428, "Empty Object Identifiers are not allowed.");
// About the shape of the value, whereas kBadRealBase is about one number within the right shape.
// In this notation zero is the one number written without braces.
KD_MESSAGE(kBadRealForm, 740120, 429,
           "A real number must be specified either as { mantissa, base, exponent } or 0.");
// The components of a SET may come in any order, so a value is matched by its identifier or, when
// unnamed, by its type. This message is for a failure of the first way, and
// kNoMatchingSetComponent for one of the second.
KD_MESSAGE(kUnknownSetIdentifier, 740122, 433, "Unknown identifier used in SET value.");
KD_MESSAGE(kNoMatchingSetComponent, 740123, 434, "No matching type can be found for value in SET.");
// Can be known only once the whole SET has been read, because a missing component may still follow
// in any later place.
KD_MESSAGE(kMandatorySetValueMissing, 740124, 435, "Mandatory value missing for SET.");
KD_MESSAGE(kTooManySetValues, 740125, 436, "Too many values supplied for SET.");
KD_MESSAGE(kInvalidExternalValueReference, 740126, 437, "Invalid external value reference.");
KD_MESSAGE(kAnyValueExpected, 740127, 438, "Value expected for ANY.");
// Names no field. The relook of values has kSequenceFieldMissing and kNamedSequenceFieldMissing,
// which do tell the place.
KD_MESSAGE(kMandatorySequenceValueMissing, 740136, 447, "Mandatory value missing for SEQUENCE.");

// The Tcl-list readers.
KD_MESSAGE(kTclTypeMismatch, 740090, 325, "Type mismatch for value %s.");
KD_MESSAGE(kTclEndOfInput, 740255, 800, "End of input encountered when parsing Tcl value.");
// From here on most texts end with the input that was found, so the reader must still hold the
// offending token when it issues the message. kTclEndOfInput has no such argument because there is
// no token left.
KD_MESSAGE(kTclNullExpected, 740256, 801, "Expected 'NULL' or 'null', but found '%s'.");
// The wanted delimiter comes first and the found text second. Swapped arguments would still print,
// but with the opposite meaning.
KD_MESSAGE(kTclDelimiterExpected, 740257, 802, "Expected delimiter '%s', but found '%s'.");
KD_MESSAGE(kTclUnknownNickname, 740258, 803, "Document nickname '%s' not recognised.");
KD_MESSAGE(kTclUnknownTemplate, 740259, 804, "The template reference '%s' is not known.");
// Unlike kTclUnknownTemplate, the name did match, but more than once. The document nickname that
// the text asks for narrows the search to one document.
KD_MESSAGE(kTclAmbiguousTemplate, 740260, 805,
           "The template reference '%s' is ambiguous - specify the document nickname.");
KD_MESSAGE(kTclMetaVariableExpected, 740261, 806, "Expected a Tcl metavariable, but found '%s'.");
KD_MESSAGE(kTclBooleanExpected, 740262, 807,
           "Expected a boolean value 'true', 'false', '1', or '0', but found '%s'.");
// For text that is not an unsigned number, such as -1 or abc. A proper number that is too large
// belongs to kTclArcOverflow.
KD_MESSAGE(kTclArcExpected, 740263, 808,
           "Expected an unsigned number as part of an object identifier, but found '%s'.");
// The argument is a count and therefore an integer, although the text puts it in quotes like the
// strings around it. One arc gives '1'. kOidTooShort states the same rule without a count.
KD_MESSAGE(kTclOidTooShort, 740264, 809,
           "An object identifier value must have at least two elements, but just '%d' found.");
// For a type that has named numbers, none of which is the one supplied. When the type has no names
// at all, kTclNoNamedNumbers says so instead.
KD_MESSAGE(
    kTclUnknownNamedNumber, 740265, 810,
    "Expected an integer named number value but found '%s' which does not match a known named number.");
KD_MESSAGE(kTclRealExpected, 740266, 811, "Expected a valid real value, but could not find one.");
// Quotes the number as text, since a value that overflowed has no usable numeric form to print.
// kTclEnumOverflow and kTclArcOverflow do the same.
KD_MESSAGE(kTclRealOverflow, 740267, 812, "Overflow of supplied real value '%s'.");
KD_MESSAGE(kTclEnumOverflow, 740269, 814,
           "Number '%s' supplied for an enumerated value overflows.");
// The number could be read and fits, but the type does not list it. For ENUMERATED { red(0),
// green(1) } the input 7 belongs here, blue belongs to kTclUnknownEnumName, and a number too large
// to hold belongs to kTclEnumOverflow.
KD_MESSAGE(kTclUnknownEnumNumber, 740270, 815,
           "The number '%s' does not correspond to a known enumerated value.");
KD_MESSAGE(kTclEnumExpected, 740271, 816, "An enumerated value was expected, but '%s' found.");
// The choice texts tell an outer pair of braces from a pair that envelopes the value. Each of the
// four braces has its own message, so the user can see at which level the nesting went wrong.
KD_MESSAGE(kTclChoiceOuterOpenExpected, 740272, 817,
           "An outer '{' was expected for a choice value, but '%s' was found.");
KD_MESSAGE(kTclChoiceOuterCloseExpected, 740273, 818,
           "An outer '}' was expected for a choice value, but '%s' was found.");
KD_MESSAGE(kTclChoiceOpenExpected, 740274, 819,
           "A '{' is expected to envelope a choice value, but '%s' was found.");
KD_MESSAGE(kTclChoiceCloseExpected, 740275, 820,
           "A '}' is expected to envelope a choice value, but '%s' was found.");
// For a token that is no identifier. When it is one, but names no alternative of the type,
// kTclUnknownDiscriminator applies.
KD_MESSAGE(kTclDiscriminatorExpected, 740276, 821,
           "A choice discriminator identifier was expected, but '%s' was found.");
KD_MESSAGE(kTclUnknownDiscriminator, 740277, 822,
           "The supplied choice discriminator '%s' was not recognised in the choice type.");
KD_MESSAGE(kTclBitStringExpected, 740278, 823,
           "A bit string value was expected, but '%s' was found.");
KD_MESSAGE(kTclSequenceOuterOpenExpected, 740279, 824,
           "An outer '{' was expected for a sequence value, but '%s' was found.");
KD_MESSAGE(kTclSequenceOuterCloseExpected, 740280, 825,
           "An outer '}' was expected for a sequence value, but '%s' was found.");
// The matching message for the opening brace, kTclSequenceOpenExpected, stands with the reserved
// ones at the end. The same holds for the opening braces of a set value, of sequence-of and of
// set-of.
KD_MESSAGE(kTclSequenceCloseExpected, 740282, 827,
           "A '}' is expected to envelope a sequence value, but '%s' was found.");
KD_MESSAGE(kTclSequenceFieldNameExpected, 740283, 828,
           "A fieldname was expected in a sequence value, but '%s' was found.");
// Takes the missing field first and then what stood in its place. Fields of a sequence come in a
// fixed order, so the first token that does not fit already shows the gap. kTclSetFieldMissing has
// only the name, because in a set no single place is the wrong one.
KD_MESSAGE(kTclSequenceFieldMissing, 740284, 829,
           "The mandatory field '%s' in the sequence value was not supplied, but '%s' was found.");
KD_MESSAGE(kTclSequenceOfOuterCloseExpected, 740286, 831,
           "An outer '}' was expected for a sequence-of value, but '%s' was found.");
KD_MESSAGE(kTclSetOfOuterCloseExpected, 740288, 833,
           "An outer '}' was expected for a set-of value, but '%s' was found.");
KD_MESSAGE(kTclSetOuterOpenExpected, 740289, 834,
           "An outer '{' was expected for a set value, but '%s' was found.");
KD_MESSAGE(kTclSetOuterCloseExpected, 740290, 835,
           "An outer '}' was expected for a set value, but '%s' was found.");
KD_MESSAGE(kTclSetCloseExpected, 740292, 837,
           "A '}' is expected to envelope a set value, but '%s' was found.");
KD_MESSAGE(kTclSetFieldMissing, 740293, 838,
           "The mandatory field '%s' in the set value was not supplied.");
KD_MESSAGE(kTclSetFieldNameExpected, 740294, 839,
           "A fieldname was expected in a set value, but '%s' was found.");
// The token is a proper name but matches no field of the set. kTclSetFieldNameExpected is for a
// token that cannot be a name.
KD_MESSAGE(kTclUnknownSetField, 740295, 840,
           "A fieldname was expected in a set value, but the supplied name '%s' did not match.");
KD_MESSAGE(kTclNoNamedNumbers, 740296, 841,
           "This integer value has no named values but '%s' was supplied.");
KD_MESSAGE(kTclUnknownEnumName, 740297, 842, "'%s' does not match a known enumerated value.");
KD_MESSAGE(kTclOctetStringExpected, 740298, 843,
           "An octet string value was expected, but just '%s' was found.");
// The field name comes before the text that was found. Both are strings, so a swap goes unnoticed
// until someone reads the output.
KD_MESSAGE(kTclSequenceFieldOpenExpected, 740299, 844,
           "Before the sequence field '%s' a '{' was expected, but '%s' was found instead.");
KD_MESSAGE(kTclIntegerExpected, 740300, 845, "An integer value was expected, but '%s' was found.");
KD_MESSAGE(kTclArcOverflow, 740301, 846,
           "Number '%s' supplied for an object identifier value overflows.");
KD_MESSAGE(kTclExponentExpected, 740302, 847,
           "An numeric exponent was expected for a real value, but '%s' was found.");
// The base is printed as a number, so it must have been read as an integer before this check. Text
// that is not a number cannot be reported here.
KD_MESSAGE(kTclBadRealBase, 740303, 848,
           "The base number for a real value must be 2 or 10, but '%d' was supplied.");
KD_MESSAGE(kTclTemplateWithoutOid, 740304, 849,
           "Referenced template '%s' has no corresponding object identifier value.");

// The relook of types.
KD_MESSAGE(kReferenceNotSet, 740009, 212, "Internal error - reference '%s' not set.");
// A selection type is written a < C and takes the type of alternative a of the CHOICE C. The
// argument is the identifier on the left, here a.
KD_MESSAGE(kUnknownSelection, 740013, 231,
           "Identifier '%s' in SELECTION does not refer to a CHOICE alternative.");
// ANY DEFINED BY names a sibling field, as in SEQUENCE { id INTEGER, v ANY DEFINED BY id }.
// Outside a SET or SEQUENCE there are no siblings to look through. With siblings but no id,
// kDefinedByNotFound applies, and with an id of type BOOLEAN, kDefinedByBadType.
KD_MESSAGE(kDefinedByOutsideRecord, 740014, 232, "ANY DEFINED BY not in a SET or SEQUENCE");
KD_MESSAGE(kDefinedByNotFound, 740015, 233, "Identifier '%s' in ANY DEFINED BY not found");
KD_MESSAGE(
    kDefinedByBadType, 740016, 235,
    "Identifier '%s' in ANY DEFINED BY does not refer to an INTEGER, OID or CHOICE of INTEGER or OID");
// The components are taken over into the type that holds the clause, so both must be of the same
// kind: a SEQUENCE takes them from a SEQUENCE, and a SET from a SET, for which there is
// kComponentsOfNotSet.
KD_MESSAGE(kComponentsOfNotSequence, 740017, 236,
           "COMPONENT OF does not refer to a SEQUENCE type.");
KD_MESSAGE(kComponentsOfNotSet, 740018, 237, "COMPONENT OF does not refer to a SET type.");
KD_MESSAGE(kNamedElementWithoutIdentifier, 740049, 270,
           "Identifier missing in named element list.");
// The list { a(1), a(2) } repeats an identifier and belongs here. The list { a(1), b(1) } repeats
// a number and belongs to kDuplicateNumber, which prints neither of the two names.
KD_MESSAGE(kDuplicateIdentifier, 740050, 271,
           "Double declaration of identifier `%s' in named element list.");
KD_MESSAGE(kDuplicateNumber, 740051, 272, "Two identical values in named element list.");
// Entirely cyclic means that each alternative leads back to the choice, as in A ::= CHOICE { a A
// }, so no finite value exists. One alternative that ends, such as b INTEGER, is enough to make
// the type usable.
KD_MESSAGE(kCyclicChoice, 740093, 328, "CHOICE type `%s' is entirely cyclic.");

// The relook of values.
KD_MESSAGE(kNullValueExpected, 740020, 239, "NULL value expected.");
// These texts compare a value that has already been read with its type. The similar
// kBooleanExpected and kNullExpected of the scanner are about the characters of the input.
KD_MESSAGE(kBooleanValueExpected, 740021, 240, "BOOLEAN value expected.");
KD_MESSAGE(kIntegerValueExpected, 740022, 241, "INTEGER value expected.");
KD_MESSAGE(kRealValueExpected, 740023, 242, "REAL value expected.");
KD_MESSAGE(kBitStringValueExpected, 740024, 243, "BIT STRING value expected.");
KD_MESSAGE(kOctetStringValueExpected, 740025, 244, "OCTET STRING value expected.");
// Gives the field by its number, which also works for unnamed values. kMismatchInField takes the
// name as a string, so the two are not interchangeable at a call.
KD_MESSAGE(kMismatchInFieldNumber, 740026, 246, "Type mismatch in field %d.");
KD_MESSAGE(kSequenceValueExpected, 740027, 247, "SEQUENCE value expected.");
KD_MESSAGE(kSequenceOfValueExpected, 740028, 248, "SEQUENCE OF value expected.");
KD_MESSAGE(kSetValueExpected, 740029, 249, "SET value expected.");
KD_MESSAGE(kSetOfValueExpected, 740030, 250, "SET OF value expected.");
KD_MESSAGE(kChoiceValueExpected, 740031, 251, "CHOICE value expected.");
KD_MESSAGE(kEnumeratedValueExpected, 740032, 252, "ENUMERATED value expected.");
KD_MESSAGE(kOidValueExpected, 740033, 253, "OBJECT IDENTIFIER value expected.");
KD_MESSAGE(kMismatchInField, 740034, 254, "Type mismatch in field %s.");
KD_MESSAGE(kUnknownField, 740035, 255, "Unknown field '%s'.");
KD_MESSAGE(kExtraSetValues, 740036, 256, "Extra values in set.");
// Values of a SEQUENCE must follow the order of its fields. A value in the wrong place can match
// no later field and is then left over, hence the hint in the text. kExtraSetValues has none,
// since order means nothing in a SET.
KD_MESSAGE(kExtraSequenceValues, 740037, 257,
           "Extra values in sequence : maybe wrong order for fields.");
KD_MESSAGE(kValueIdentifierMissing, 740052, 273, "Identifier missing in value of assignment `%s'.");
// The identifier comes first and the assignment second, as in the text.
KD_MESSAGE(kBadValueIdentifier, 740053, 274, "Bad value identifier `%s' in assignment `%s'.");
KD_MESSAGE(kInternalValueMissing, 740054, 275,
           "Internal error - Internal value missing in assignment `%s'.");
KD_MESSAGE(kSequenceFieldMissing, 740057, 278,
           "Mandatory value missing in field %d of a sequence.");
// The name comes before the number: a string, then an integer. kSequenceFieldMissing takes the
// number alone, for a field without a name. The two SET messages below have no number, because a
// place in a SET tells nothing.
KD_MESSAGE(kNamedSequenceFieldMissing, 740058, 279,
           "Mandatory value `%s' missing in field %d of a sequence.");
KD_MESSAGE(kSetFieldMissing, 740059, 280, "Mandatory value missing in set.");
KD_MESSAGE(kNamedSetFieldMissing, 740060, 281, "Mandatory value `%s' missing in set.");
// One message for two opposite cases. For CHOICE { a INTEGER, b INTEGER } an unnamed 5 matches
// twice, while an unnamed TRUE matches nothing.
KD_MESSAGE(kAmbiguousChoiceValue, 740061, 282,
           "Can't find type of value in choice : either none or several type matches.");
// The next eight differ only in the ordinal ending and in whether a name follows. The ending is
// part of the text, so it has to be chosen by the number: 1 and 21 take "st", 2 and 22 "nd", 3 and
// 23 "rd". The others take "th", and so do 11, 12 and 13.
KD_MESSAGE(kMismatchInFirstOfNamed, 740063, 284,
           "Type mismatch in %dst value of SEQUENCE OF or SET OF '%s'.");
KD_MESSAGE(kMismatchInSecondOfNamed, 740064, 285,
           "Type mismatch in %dnd value of SEQUENCE OF or SET OF '%s'.");
KD_MESSAGE(kMismatchInThirdOfNamed, 740065, 286,
           "Type mismatch in %drd value of SEQUENCE OF or SET OF '%s'.");
KD_MESSAGE(kMismatchInNthOfNamed, 740066, 287,
           "Type mismatch in %dth value of SEQUENCE OF or SET OF '%s'.");
// The four without a name take just the integer. Their ids are those of the named four plus 4, as
// 740063 becomes 740067.
KD_MESSAGE(kMismatchInFirst, 740067, 288,
           "Type mismatch in %dst value of a SEQUENCE OF or a SET OF.");
KD_MESSAGE(kMismatchInSecond, 740068, 289,
           "Type mismatch in %dnd value of a SEQUENCE OF or a SET OF.");
KD_MESSAGE(kMismatchInThird, 740069, 290,
           "Type mismatch in %drd value of a SEQUENCE OF or a SET OF.");
KD_MESSAGE(kMismatchInNth, 740070, 291,
           "Type mismatch in %dth value of a SEQUENCE OF or a SET OF.");
KD_MESSAGE(kBadEnumeratedValue, 740089, 324, "Bad enumerated value `%d' in assignment `%s'.");
KD_MESSAGE(kCannotParseValue, 740092, 327, "Cannot parse ANY value %s.");

// ANY DEFINED BY and object identifiers.
KD_MESSAGE(kNegativeArc, 740001, 102, "Negative number `%d' in Object Identifier of `%s'.");
// The defining field says which type the ANY has. When an optional one is left out, there is no
// type to compare the value with, so the check cannot be made either way.
KD_MESSAGE(kDefiningValueAbsent, 740019, 238,
           "Value of '%s' field is absent, ANY DEFINED BY '%s' value can't be checked.");
// The text holds a line break, as do the next three, so one message fills two lines of output.
// Anything that reads the output line by line must expect that.
KD_MESSAGE(
    kNoTemplateForInteger, 740081, 310,
    "Template corresponding to INTEGER `%d' not found.\nResolution of ANY DEFINED BY value aborted.");
KD_MESSAGE(
    kNoTemplateForOid, 740082, 311,
    "Template corresponding to OBJECT IDENTIFIER `%s' not found.\nResolution of ANY DEFINED BY value aborted.");
// Here the template was found but lacks the syntax that would give the ANY its type.
// kNoTemplateForOid is for the step before, when there is no such template. kNoReplySyntax is the
// same case for a reply.
KD_MESSAGE(
    kNoInfoSyntax, 740083, 312,
    "Template corresponding to OBJECT IDENTIFIER `%s' has no info syntax.\nResolution of ANY DEFINED BY value aborted.");
KD_MESSAGE(
    kNoReplySyntax, 740084, 313,
    "Template corresponding to OBJECT IDENTIFIER `%s' has no reply syntax.\nResolution of ANY DEFINED BY value aborted.");
KD_MESSAGE(kOidTooShort, 740085, 320,
           "An object identifier value must have at least two elements.");
KD_MESSAGE(kMismatchInOidElement, 740087, 322, "Type mismatch in object identifier element `%s'.");
KD_MESSAGE(kArcOutOfRange, 740091, 326, "Arc in object identifier is out of range.");

// The relook of constraints.
KD_MESSAGE(kSubtypeInconsistency, 740038, 259, "Subtype inconsistency of `%s'.");
KD_MESSAGE(kDuplicateNamedConstraint, 740039, 260, "Double declaration of named constraint `%s'.");
// A partial specification, one that begins with "...", may leave components out. Its constraints
// cannot be matched by counting places, so each needs a name.
KD_MESSAGE(kPartialConstraintUnnamed, 740040, 261,
           "Partial subtype constraint not named in assignment of `%s'.");
KD_MESSAGE(kConstrainedComponentNotFound, 740041, 262,
           "Named type not found for subtype constraint `%s'.");
KD_MESSAGE(kPresenceMismatch, 740042, 263,
           "Presence/Absence subtype constraint mismatch in assignment of `%s'.");
// Takes the name of the constraint and then the assignment. Here a component has no constraint,
// while kNamedConstraintWithoutType is for the opposite, a constraint that has no component.
KD_MESSAGE(kNamedConstraintMissing, 740043, 264,
           "Named subtype constraint `%s' not found in assignment of `%s'.");
KD_MESSAGE(kUnnamedConstraintMissing, 740044, 265,
           "Mandatory unnamed inner subtype constraint missing in assignment of `%s'.");
KD_MESSAGE(
    kNamedConstraintWithoutType, 740045, 266,
    "Named subtype constraint `%s' without corresponding named type, in assignment of `%s'.");
KD_MESSAGE(kUnnamedConstraintWithoutType, 740046, 267,
           "Unnamed inner subtype constraint without corresponding type, in assignment of `%s'.");
// A CHOICE value holds exactly one alternative, so two that must both be PRESENT could never be
// satisfied. The text tells the user that the types have been changed, so whoever issues it must
// also make that recovery.
KD_MESSAGE(
    kSeveralPresent, 740047, 268,
    "More than one PRESENT subtype constraints in assignment of `%s'. Recovering: changing all the PRESENT subtype constraints into empty subtype constraints.");
// The opposite end of the same rule: with each alternative ABSENT, no value of the CHOICE is left.
KD_MESSAGE(kAllAbsent, 740048, 269, "Subtype constraints are all ABSENT in assignment of `%s'.");
KD_MESSAGE(kInternalTypeMissing, 740055, 276,
           "Internal error - Internal type missing in assignment `%s'.");
KD_MESSAGE(kIllegalSubtype, 740056, 277, "Illegal subtype in assignment `%s'.");
// For bounds that leave no value between them, such as (5..3). A range with equal bounds, (3..3),
// still holds one.
KD_MESSAGE(kEmptyRange, 740071, 292, "Subtype is an empty range.");

// Tags. A clash is named after the places of the two tags: an assignment, a field, or nested in
// one.
KD_MESSAGE(kNegativeTag, 740002, 103, "Negative Tag number `%d' in the definition of `%s'.");
// Most of the single-tag messages come in two forms, without and with the field that carries the
// tag. The form for a field takes the number first and the name second, except for the IMPLICIT
// pair, which prints no number.
KD_MESSAGE(kBadUniversalTag, 740238, 700, "Bad UNIVERSAL tag %d.");
KD_MESSAGE(kBadUniversalTagInField, 740239, 701, "Bad UNIVERSAL tag %d in field `%s'.");
KD_MESSAGE(kDuplicateApplicationTag, 740240, 703, "APPLICATION tag %d already defined.");
KD_MESSAGE(kDuplicateApplicationTagInField, 740241, 705,
           "APPLICATION tag %d in field `%s' already defined.");
// An IMPLICIT tag replaces the tag of the type beneath it. CHOICE and ANY have no tag of their
// own, and the tag of the value inside is what tells a decoder which alternative it has, so it
// must not be lost.
KD_MESSAGE(kIllegalImplicitTag, 740242, 707, "Illegal IMPLICIT tag for CHOICE or ANY.");
KD_MESSAGE(kIllegalImplicitTagInField, 740243, 708,
           "Illegal IMPLICIT tag in field `%s' for CHOICE or ANY.");
// The first string is the assignment being checked, and the places of the two tags follow. A field
// takes two strings, its name and its assignment, and an assignment takes one. The field has to
// come first, whichever of the tags was met first.
KD_MESSAGE(
    kTagClashFieldAssignment, 740244, 709,
    "Double tag definition in assignment `%s'. Tag in field `%s' of assignment `%s' identical to tag of assignment `%s'.");
KD_MESSAGE(
    kTagClashFields, 740245, 710,
    "Double tag definition in assignment `%s'. Tag in field `%s' of assignment `%s', identical to tag in field `%s' of assignment `%s'.");
// Adds a nested place, which takes four arguments: the inner field, the depth as an integer, the
// outer field and the assignment. The whole text thus takes seven, of which the fifth is the
// integer.
KD_MESSAGE(
    kTagClashFieldNested, 740246, 711,
    "Double tag definition in assignment `%s'. Tag in field `%s' of assignment `%s', identical to tag in field `%s' of a type at depth %d of field `%s' of assignment `%s'.");
// Both places are nested, so there are nine arguments: one string, then twice the group of field,
// depth, outer field and assignment. The integers are the third and the seventh.
KD_MESSAGE(
    kTagClashNested, 740247, 712,
    "Double tag definition in assignment `%s'. Tag in field `%s' of a type at depth %d of field `%s' of assignment `%s', identical to tag in field `%s' of a type at depth %d of field `%s' of assignment `%s'.");
KD_MESSAGE(
    kTagClashAssignments, 740248, 713,
    "Double tag definition in assignment `%s'. Tag of assignment `%s', identical to tag of assignment `%s'.");
// The five UNIVERSAL texts take the same arguments in the same order as the five above, and each
// id is 5 higher, as 740244 becomes 740249. They cover clashes of default tags: two untagged
// INTEGER alternatives of a CHOICE both carry UNIVERSAL 2, though no tag was written.
KD_MESSAGE(
    kUniversalClashFieldAssignment, 740249, 714,
    "Double UNIVERSAL tag (used when no tag specified) in assignment `%s'. Tag in field `%s' of assignment `%s', identical to tag of assignment `%s'.");
KD_MESSAGE(
    kUniversalClashFields, 740250, 715,
    "Double UNIVERSAL tag (used when no tag specified) in assignment `%s'. Tag in field `%s' of assignment `%s', identical to tag in field `%s' of assignment `%s'.");
KD_MESSAGE(
    kUniversalClashFieldNested, 740251, 716,
    "Double UNIVERSAL (used when no tag specified) tag in assignment `%s'. Tag in field `%s' of assignment `%s', identical to tag in field `%s' of a type at depth %d of field `%s' of assignment `%s'.");
KD_MESSAGE(
    kUniversalClashNested, 740252, 717,
    "Double UNIVERSAL (used when no tag specified) tag in assignment `%s'. Tag in field `%s' of a type at depth %d of field `%s' of assignment `%s', identical to tag in field `%s' of a type at depth %d of field `%s' of assignment `%s'.");
KD_MESSAGE(
    kUniversalClashAssignments, 740253, 718,
    "Double UNIVERSAL tag (used when no tag specified) in assignment `%s'. Tag of assignment `%s', identical to tag of assignment `%s'.");
// A tag number may be given by a value reference, as in [n], and this is for one that yields no
// number.
KD_MESSAGE(kUnresolvedTagNumber, 740254, 719, "Unresolved tag number.");

// Checks of values against types and constraints.
KD_MESSAGE(kMatchesSingleValue, 740147, 500,
           "Assignment %s value %s matches single value subtype %s");
// Most checks come as a pair, one text for a value that passes and one for a value that fails, so
// a satisfied constraint can be reported too. The pairs have no fixed order: for subset, superset
// and pattern the failure has the lower id. Do not get one from the other by adding 1.
KD_MESSAGE(kViolatesSingleValue, 740148, 501,
           "Assignment %s value %s does not match single value subtype %s");
KD_MESSAGE(kSatisfiesOr, 740149, 502, "Assignment %s value %s satisfies OR constraint");
KD_MESSAGE(kViolatesOr, 740150, 503, "Assignment %s value %s violates OR constraint");
KD_MESSAGE(kSatisfiesNot, 740151, 504, "Assignment %s value %s satisfies NOT constraint");
KD_MESSAGE(kViolatesNot, 740152, 505, "Assignment %s value %s violates NOT constraint");
KD_MESSAGE(kSatisfiesSingleInner, 740153, 506,
           "Assignment %s value %s satisfies Single Inner Value constraint");
KD_MESSAGE(kViolatesSingleInner, 740154, 507,
           "Assignment %s value %s violates Single Inner Value constraint");
KD_MESSAGE(kSatisfiesRange, 740155, 508,
           "Assignment %s value %s satisfies Range subtype %s%s..%s%s constraint");
KD_MESSAGE(kViolatesRange, 740156, 509,
           "Assignment %s value %s violates Range subtype %s%s..%s%s constraint");
KD_MESSAGE(kSatisfiesAlphabet, 740157, 510, "Assignment %s value %s satisfies Alphabet constraint");
KD_MESSAGE(kViolatesAlphabet, 740158, 511, "Assignment %s value %s violates Alphabet constraint");
// The size is an integer and comes after the two strings.
KD_MESSAGE(kSatisfiesSize, 740159, 512,
           "Assignment %s value %s (of size %d) satisfies Size constraint");
KD_MESSAGE(kViolatesSize, 740160, 513,
           "Assignment %s value %s (of size %d) violates Size constraint");
KD_MESSAGE(kSatisfiesMultiInner, 740161, 514,
           "Assignment %s value %s satisfies Multiple Inner Value constraint");
KD_MESSAGE(kViolatesMultiInner, 740162, 515,
           "Assignment %s value %s violates Multiple Inner Value constraint");
KD_MESSAGE(kPresentButMustBeAbsent, 740163, 516,
           "Assignment %s value %s PRESENT when it should be ABSENT");
KD_MESSAGE(kViolatesValueConstraint, 740164, 517,
           "Assignment %s value %s violates value constraint");
// In a full specification, a component that is not listed counts as ABSENT. The user may find no
// ABSENT in the source, so this text gives the reason, where kPresentButMustBeAbsent would puzzle.
KD_MESSAGE(kPresentButImplicitlyAbsent, 740165, 518,
           "Assignment %s value %s is PRESENT although implicitly ABSENT in Full Specification");
KD_MESSAGE(
    kPresentFieldsMissing, 740166, 519,
    "Assignment %s value %s does not contain fields which must be PRESENT in Full Specification");
KD_MESSAGE(kNotInSubset, 740167, 520, "Assignment %s value %s not found in subset constraint");
KD_MESSAGE(kViolatesSubset, 740168, 521, "Assignment %s value %s violates subset constraint");
KD_MESSAGE(kSatisfiesSubset, 740169, 522, "Assignment %s value %s satisfies subset constraint");
// Takes a third string, the value that is missing. A superset constraint asks that the value
// contain others, so it helps to show which one it lacks.
KD_MESSAGE(kSupersetValueMissing, 740170, 523,
           "Assignment %s value %s does not contain subset constraint value %s");
KD_MESSAGE(kViolatesSuperset, 740171, 524, "Assignment %s value %s violates superset constraint");
KD_MESSAGE(kSatisfiesSuperset, 740172, 525, "Assignment %s value %s satisfies superset constraint");
KD_MESSAGE(kViolatesPattern, 740173, 526, "Assignment %s value %s violates pattern constraint");
KD_MESSAGE(kSatisfiesPattern, 740174, 527, "Assignment %s value %s satisfies pattern constraint");
KD_MESSAGE(kSatisfiesAnd, 740175, 528, "Assignment %s value %s satisfies AND constraint");
KD_MESSAGE(kViolatesAnd, 740176, 529, "Assignment %s value %s violates AND constraint");
KD_MESSAGE(kSatisfiesDefinedBy, 740177, 530,
           "Assignment %s value %s satisfies ANY DEFINED BY constraint");
KD_MESSAGE(kViolatesDefinedBy, 740178, 531,
           "Assignment %s value %s violates  ANY DEFINED BY constraint");
KD_MESSAGE(kSatisfiesAnyDefined, 740179, 532,
           "Assignment %s value %s satisfies ANY DEFINED constraint");
KD_MESSAGE(kViolatesAnyDefined, 740180, 533,
           "Assignment %s value %s violates ANY DEFINED BY constraint");
KD_MESSAGE(kSatisfiesContainedType, 740181, 534,
           "Assignment %s value %s satisfies CONTAINED TYPE constraint");
KD_MESSAGE(kViolatesContainedType, 740182, 535,
           "Assignment %s value %s violates CONTAINED TYPE constraint");
KD_MESSAGE(kTypeIncompatibleWithContained, 740183, 536,
           "Assignment %s value %s type not compatible with CONTAINED TYPE");
// Takes the assignment only, since there is no single value to blame. The same holds for the two
// messages about the number of elements and for kNoValueMatches.
KD_MESSAGE(kNoValueForMatchOne, 740184, 537,
           "Assignment %s does not contain a value corresponding to a Match One constraint");
KD_MESSAGE(kTooManyForPattern, 740185, 538,
           "Assignment %s contains too many elements for the pattern constraint");
KD_MESSAGE(kTooFewForPattern, 740186, 539,
           "Assignment %s contains too few elements for the pattern constraint");
KD_MESSAGE(kViolatesReferencedType, 740187, 541,
           "Assignment %s value %s violates type contents of type reference");
KD_MESSAGE(kViolatesReferenceConstraint, 740188, 542,
           "Assignment %s value %s violates subtype constraints of type reference");
KD_MESSAGE(kNoValueMatches, 740189, 543,
           "Assignment %s has no value which matches subtype constraint");
KD_MESSAGE(kValueIncompatibleWithContained, 740190, 544,
           "Assignment %s value %s value not compatible with CONTAINED TYPE");

// Reserved: translated catalogues have these rows, but nothing issues them.
KD_MESSAGE(
    kBadOidComponentType, 740007, 209,
    "Internal error: Bad type for an Object Identifier component. Object Identifier resolution aborted.");
// The reserved rows belong to the unbroken run of ids, and the 305 in messages.cpp counts them
// too.
KD_MESSAGE(kAssignmentChecked, 740072, 297, "Assignment `%s' checked.");
KD_MESSAGE(kDoubleTagInSequence, 740074, 300, "Double Tag declaration in SEQUENCE.");
KD_MESSAGE(kDoubleTagInSet, 740075, 302, "Double Tag declaration in SET.");
KD_MESSAGE(kDoubleTagInChoice, 740076, 304, "Double Tag declaration in CHOICE.");
KD_MESSAGE(kDoubleApplicationTag, 740077, 306, "Double declaration of APPLICATION Tag.");
// Prints no tag number, unlike kBadUniversalTag, which is the one in use.
KD_MESSAGE(kSomeBadUniversalTag, 740078, 307, "Bad UNIVERSAL Tag.");
KD_MESSAGE(kSomeIllegalImplicitTag, 740079, 308, "Illegal IMPLICIT tag in CHOICE or ANY.");
KD_MESSAGE(kIllegalTagInAny, 740080, 309, "Illegal tag in ANY.");
KD_MESSAGE(kIdentifierOrRightBraceExpected, 740103, 409, "Identifier or '}' expected.");
KD_MESSAGE(kInvalidOid, 740105, 411, "Invalid OID.");
KD_MESSAGE(kValueShouldBeNamed, 740113, 419, "A value should be named.");
KD_MESSAGE(kMandatoryFieldMissing, 740121, 430, "A value is missing for a mandatory field.");
KD_MESSAGE(kTclValueReferenceExpected, 740128, 439, "TCL value reference expected.");
KD_MESSAGE(kTclSequenceOfAny, 740129, 440, "TCL streaming into a SEQUENCE of ANY not supported.");
KD_MESSAGE(kTclSetOfAny, 740130, 441, "TCL streaming into a SET of ANY not supported.");
KD_MESSAGE(kTclFieldNameExpected, 740131, 442, "TCL field name expected.");
KD_MESSAGE(kEndOfInput, 740137, 448, "End of input encountered");
KD_MESSAGE(kUnknownNickname, 740139, 450, "Unknown document nickname %s");
KD_MESSAGE(kUnknownExternalValue, 740140, 451, "Value reference %s.%s not known");
KD_MESSAGE(kUnknownValue, 740141, 452, "Value reference %s not known");
// The only text that takes a floating-point argument. kDoubleUnderflow takes a string.
KD_MESSAGE(kDoubleOverflow, 740143, 454, "Double overflow (greater than %f).");
KD_MESSAGE(kDoubleUnderflow, 740144, 455, "Double underflow (%s).");
KD_MESSAGE(kBerAnyEmpty, 740191, 600, "No underlying object for ANY value %s.");
KD_MESSAGE(kBerAnyFailed, 740192, 601, "BER encoding of ANY value %s failed.");
KD_MESSAGE(kBerUnknownInteger, 740193, 602,
           "Type ASN1INT_UNKNOWN returned by type() for value %s.");
KD_MESSAGE(kBerBitStringFailed, 740194, 604, "BER encoding of BIT STRING value %s failed.");
KD_MESSAGE(kBerBooleanFailed, 740195, 605, "BER encoding of BOOLEAN value %s failed.");
KD_MESSAGE(kBerChoiceFailed, 740196, 606, "BER encoding of CHOICE value %s.");
KD_MESSAGE(kBerChoiceEmpty, 740197, 607, "No underlying object for CHOICE value %s.");
// Takes the identifier first and then the value, both as strings. The similar
// kBerEnumNumberUnknown takes nothing.
KD_MESSAGE(kBerEnumNameUnknown, 740198, 608,
           "Identifier %s of ENUMERATED value %s no found in its type.");
KD_MESSAGE(kBerEnumFailed, 740199, 609, "BER encoding of ENUMERATED value %s failed.");
KD_MESSAGE(kBerIntegerFailed, 740200, 610, "BER encoding of INT value %s failed.");
KD_MESSAGE(kBerValueTooLong, 740201, 611, "Length of value %s is too long. Cannot encode it.");
KD_MESSAGE(kBerValueEmpty, 740202, 612, "No underlying basic object for value %s.");
KD_MESSAGE(kBerNullFailed, 740203, 613, "BER encoding of NULL value %s failed.");
KD_MESSAGE(kBerOctetStringFailed, 740204, 614, "BER encoding of OCTET STRING value %s failed.");
KD_MESSAGE(kBerUnknownStringFormat, 740205, 615,
           "Type OCTETSTRING_UNKNOWN returned by format() for value %s.");
KD_MESSAGE(kBerOidEmpty, 740206, 616, "No underlying object for OBJECT IDENTIFIER value %s.");
KD_MESSAGE(kBerOidFailed, 740207, 618, "BER encoding of OBJECT IDENTIFIER value %s failed.");
KD_MESSAGE(kBerRealLimit, 740208, 619, "MIN and MAX are not supported for REAL value %s.");
KD_MESSAGE(kBerRealFailed, 740209, 620, "BER encoding of REAL value %s failed.");
KD_MESSAGE(kBerSequenceFailed, 740210, 623, "BER encoding of SEQUENCE value %s failed.");
KD_MESSAGE(kBerSequenceOfEmpty, 740211, 624, "No underlying object for SEQUENCE OF value %s.");
KD_MESSAGE(kBerSequenceOfFailed, 740212, 625, "BER encoding of SEQUENCE OF value %s failed.");
KD_MESSAGE(kBerSetEmpty, 740213, 626, "No underlying object for SET value %s.");
KD_MESSAGE(kBerSetFailed, 740214, 627, "BER encoding of SET value %s failed.");
KD_MESSAGE(kBerSetOfEmpty, 740215, 628, "No underlying object for SET OF value %s.");
KD_MESSAGE(kBerSetOfFailed, 740216, 629, "BER encoding of SET OF value %s failed.");
KD_MESSAGE(kBerNoRootType, 740217, 630, "No type is returned by rootType() for value %s.");
KD_MESSAGE(kBerNoType, 740218, 631, "No type is returned by type() for value %s.");
KD_MESSAGE(kBerAssignmentFailed, 740219, 632,
           "BER encoding of Value Reference Base value %s failed.");
KD_MESSAGE(kBerReferenceFailed, 740220, 633, "BER encoding of Value Reference value %s failed.");
KD_MESSAGE(kBerWriteFailed, 740221, 634, "While writing to buffer.");
// MIN and MAX stand for bounds and not for particular numbers, so there are no contents octets to
// write for them.
KD_MESSAGE(kBerIntegerLimit, 740222, 635, "MIN and MAX are not supported for INTEGER value %s.");
KD_MESSAGE(kBerNotationFailed, 740223, 636, "BER encoding of ValueNotation value %s failed.");
// In the decoding texts from here on, a string stands for a type, as in "Failed to decode a
// BOOLEAN value". The encoding texts above mostly print the value.
KD_MESSAGE(kBerCannotDriveDecoding, 740224, 650, "Failed to drive decoding from a %s type.");
KD_MESSAGE(kBerReadFailed, 740225, 651, "Reading error while decoding %s octets.");
KD_MESSAGE(kBerLengthOverflow, 740226, 652, "Length overflow.");
KD_MESSAGE(kBerOctetsUndecodable, 740227, 653, "Failed to decode %s octets.");
KD_MESSAGE(kBerTagOverflow, 740228, 654, "Tag overflow.");
KD_MESSAGE(kBerTooFewOctets, 740229, 655, "Too few octets for a %s value.");
KD_MESSAGE(kBerEnumNumberUnknown, 740230, 656, "Identifier not found in ENUMERATED type.");
KD_MESSAGE(kBerBadDecimalReal, 740231, 657, "Found an invalid decimal encoding of a REAL value.");
KD_MESSAGE(kBerBadReal, 740232, 658, "Found an invalid encoding of a REAL value.");
KD_MESSAGE(kBerBadRealBase, 740233, 659, "Found an unsupported REAL base.");
KD_MESSAGE(kBerValueUndecodable, 740234, 660, "Failed to decode a %s value.");
// A value of indefinite length ends at two zero octets. The contents of a primitive value may hold
// such octets themselves, so BER allows this form only for constructed ones.
KD_MESSAGE(kBerIndefinitePrimitive, 740235, 661,
           "Non-constructed type tag found with indefinite length.");
KD_MESSAGE(kBerUnexpectedIndefinite, 740236, 662,
           "Unexpected indefinite length for value of type %s.");
KD_MESSAGE(kBerTagMismatch, 740237, 664, "Decoded tag does not match expected tag.");
// The counterpart of kTclRealOverflow, for a number too close to zero to be held.
KD_MESSAGE(kTclRealUnderflow, 740268, 813, "Underflow of supplied real value '%s'.");
KD_MESSAGE(kTclSequenceOpenExpected, 740281, 826,
           "A '{' is expected to envelope a sequence value, but '%s' was found.");
KD_MESSAGE(kTclSequenceOfOuterOpenExpected, 740285, 830,
           "An outer '{' was expected for a sequence-of value, but '%s' was found.");
KD_MESSAGE(kTclSetOfOuterOpenExpected, 740287, 832,
           "An outer '{' was expected for a set-of value, but '%s' was found.");
KD_MESSAGE(kTclSetOpenExpected, 740291, 836,
           "A '{' is expected to envelope a set value, but '%s' was found.");

} // namespace asn1msg
