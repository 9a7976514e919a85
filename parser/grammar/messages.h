// Message set 98, of the scanner and the ASN.1 grammar.
#pragma once

#include "kordelix/message_catalogue.h"

namespace gamsg {

// The placeholders in a text fix the number, order and type of the arguments that its callers
// pass. A changed placeholder therefore needs a change at each place that uses the message.
KD_DECLARE_MESSAGE_SET(KD_gamsgs_Trigger);

// The second argument rises by one from entry to entry, from 980000 to 980076. The third runs
// beside it from 100 to 171 and then goes on at 180.
KD_MESSAGE(kIncompatibleValue, 980000, 100, "Incompatible type/value combination.");
KD_MESSAGE(kInvalidReal, 980001, 101, "Invalid real value.");
KD_MESSAGE(kAssignExpected, 980002, 102, "'::=' expected, found '%s'.");
KD_MESSAGE(kBeginExpected, 980003, 103, "'BEGIN' expected, found '%s'.");
KD_MESSAGE(kTagsExpected, 980004, 104,
           "'EXPLICIT TAGS' or 'IMPLICIT TAGS' expected, not just '%s'.");
KD_MESSAGE(kImportsSemicolonExpected, 980005, 105, "';' expected after IMPORTS list.");
KD_MESSAGE(kExportsSemicolonExpected, 980006, 106, "';' expected after EXPORTS list.");
KD_MESSAGE(kCommaBeforeSymbol, 980007, 107, "',' expected before symbol '%s'.");
KD_MESSAGE(kFromExpected, 980008, 108, "'FROM ModuleIdentifier' expected.");
// In ASN.1 the case of the first letter tells the kinds of names apart: types and modules begin
// with a capital, values and identifiers with a small letter. This message and the next three
// cover the four ways to get it wrong.
KD_MESSAGE(kLowerCaseTypeName, 980009, 109,
           "Type reference expected, found '%s' (first letter not capitalised).");
KD_MESSAGE(kUpperCaseValueName, 980010, 110,
           "Value reference expected, found '%s' (first letter is capitalised).");
KD_MESSAGE(kLowerCaseModuleName, 980011, 111,
           "Module reference expected, found '%s' (first letter not capitalised).");
KD_MESSAGE(kUpperCaseIdentifier, 980012, 112,
           "Identifier expected, found '%s' (first letter is capitalised).");
KD_MESSAGE(kUnexpectedType, 980013, 113, "Internal error - Type unexpected.");
KD_MESSAGE(kLeftBraceExpected, 980014, 114, "'{' expected, found '%s'.");
KD_MESSAGE(kRightBraceExpected, 980015, 115, "'}' expected.");
KD_MESSAGE(kCommaBeforeNamedNumber, 980016, 116, "',' expected before named number.");
KD_MESSAGE(kLeftParenExpected, 980017, 117, "'(' expected after identifier '%s'.");
KD_MESSAGE(kRightParenExpected, 980018, 118, "')' expected.");
KD_MESSAGE(kCommaBeforeEnumeration, 980019, 119, "',' expected before enumeration.");
// BIT is no type by itself, so the word found in place of the full keyword pair is quoted.
KD_MESSAGE(kStringAfterBit, 980020, 120, "'BIT STRING' expected, not just '%s'.");
KD_MESSAGE(kCommaBeforeNamedBit, 980021, 121, "',' expected before named bit.");
KD_MESSAGE(kStringAfterOctet, 980022, 122, "'OCTET STRING' expected, not just '%s'.");
KD_MESSAGE(kComponentsOfExpected, 980023, 123, "'COMPONENTS OF' expected, not just '%s'.");
KD_MESSAGE(kDefaultValueExpected, 980024, 124, "Default value expected after 'DEFAULT'.");
KD_MESSAGE(kCommaBeforeElementType, 980025, 125, "',' expected before element type.");
KD_MESSAGE(kTypeAfterSequenceOf, 980026, 126, "Type expected after 'SEQUENCE OF'.");
KD_MESSAGE(kTypeAfterSetOf, 980027, 127, "Type expected after 'SET OF'.");
KD_MESSAGE(kTypeAfterComponentsOf, 980028, 128, "Type expected after 'COMPONENTS OF'.");
KD_MESSAGE(kCommaBeforeNamedType, 980029, 129, "',' expected before named type.");
KD_MESSAGE(kTagClassExpected, 980030, 130, "Tag class expected.");
KD_MESSAGE(kRightBracketExpected, 980031, 131, "']' expected.");
KD_MESSAGE(kTypeAfterTag, 980032, 132, "Type expected after Tag.");
// A selection type is written as an identifier, '<' and a CHOICE type, as in a < Choice.
KD_MESSAGE(kTypeAfterSelection, 980033, 133, "Type expected after '<' in selection type.");
KD_MESSAGE(kObjectIdentifierExpected, 980034, 134, "'OBJECT IDENTIFIER' expected, not just '%s'.");
KD_MESSAGE(kIdentifierAfterDefinedBy, 980035, 135, "Identifier expected after 'ANY DEFINED BY'.");
KD_MESSAGE(kAnyDefinedByExpected, 980036, 136, "'ANY DEFINED BY' expected, not just '%s'.");
KD_MESSAGE(kSubtypeAfterSize, 980037, 137, "Subtype specification expected after 'SIZE'.");
// A size may stand between the two words, as in SET SIZE (1..5) OF INTEGER, so a missing OF can
// show up well after SET.
KD_MESSAGE(kNoOfInSetOf, 980038, 138, "No 'OF' in 'SET...OF' subtype specification.");
KD_MESSAGE(kNoOfInSequenceOf, 980039, 139, "No 'OF' in 'SEQUENCE...OF' subtype specification.");
KD_MESSAGE(kTypeAfterIncludes, 980040, 140, "Type expected after 'INCLUDES' in contained subtype.");
// Two dots separate the ends of a value range, as in 1..5; three are a symbol of their own.
// kEllipsisExpected is for the opposite mix-up.
KD_MESSAGE(kDotDotExpected, 980041, 141, "'..' not '...' expected.");
KD_MESSAGE(kSubtypeAfterFrom, 980042, 142,
           "Subtype specification expected after 'FROM' in permitted alphabet subtype.");
KD_MESSAGE(kComponentExpected, 980043, 143, "'COMPONENT' or 'COMPONENTS' expected after 'WITH'.");
KD_MESSAGE(kEllipsisExpected, 980044, 144, "'...' not '..' expected.");
KD_MESSAGE(kCommaExpected, 980045, 145, "',' expected.");
KD_MESSAGE(kCommaBeforeNamedConstraint, 980046, 146, "',' expected before named constraint.");
// An implicit tag replaces the tag of the type it stands before. A CHOICE has no tag of its own,
// and replacing that of the chosen alternative would hide which one was chosen.
KD_MESSAGE(kImplicitChoice, 980047, 147, "CHOICE cannot have IMPLICIT tag.");
// The tag of an ANY is that of whatever value it holds, so here, too, there is no fixed tag to
// replace.
KD_MESSAGE(kImplicitAny, 980048, 148, "ANY cannot have IMPLICIT tag.");
// ASN.1 does not allow -0 as an integer value.
KD_MESSAGE(kNegatedZero, 980049, 149, "Zero value cannot be negated.");
// readValueNotation() does not report this itself: when the input ends first, it returns the block
// as far as it got.
KD_MESSAGE(kUnterminatedValue, 980050, 150, "Value notation value not terminated by a '}'.");
KD_MESSAGE(kExportNotDefined, 980051, 151, "Exported symbol '%s' not defined in module.");
KD_MESSAGE(kUnexpectedValue, 980052, 152, "Internal error - Valuetype %d unexpected.");
// An external value is written as module, dot and value, as in Module.value. This text is for a
// missing name after the dot, the next for a missing dot.
KD_MESSAGE(kValueAfterDot, 980053, 153,
           "Value reference expected after dot following module reference '%s'.");
KD_MESSAGE(kDotAfterModule, 980054, 154, "Dot expected after module reference '%s'.");
KD_MESSAGE(kSyntaxError, 980055, 155, "Syntax error at symbol '%s'.");
// Both placeholders take strings, so swapped arguments would still format and just read wrongly.
KD_MESSAGE(kParserError, 980056, 156, "'%s' at symbol '%s'.");
// readComment() gives this as a warning and then does add the text to the pending comments.
KD_MESSAGE(kBadCommentPragma, 980057, 157, "Badly formed pragma - treated as a comment.");
KD_MESSAGE(kBadPragma, 980058, 158, "Badly formed #pragma - ignored.");
KD_MESSAGE(kLeadingZero, 980059, 159,
           "Numbers in ASN.1 should not start with leading zero - '%s' found.");
KD_MESSAGE(kSlashInIdentifier, 980060, 160,
           "Invalid ASN.1 identifier '%s' - '/' character not allowed.");
// templateArc() passes INT32_MAX as the limit and goes on with 0 in place of the number.
KD_MESSAGE(kIntegerOverflow, 980061, 161, "Integer overflow (greater than +/- %d).");
KD_MESSAGE(kBadDirective, 980062, 162, "Badly formed directive - ignored.");
KD_MESSAGE(kBadDirectiveName, 980063, 163,
           "The directive name %s  must have the format scope.keyword. ");
// The definitions come first and the directive's name second, the reverse of what one might expect
// from kBadDirectiveName.
KD_MESSAGE(kBadDirectiveDefinitions, 980064, 164,
           "Bad list of definitions %s for The directive %s. ");
KD_MESSAGE(kBadOperand, 980065, 165, "badly formed operand %s.");
KD_MESSAGE(kSingleReferenceExpected, 980066, 166,
           "bad operand %s, single object reference expected.");
KD_MESSAGE(kMultipleReferencesExpected, 980067, 167,
           "bad operand %s, multiple object references expected.");
KD_MESSAGE(kStringExpected, 980068, 168, "bad operand %s, string expected.");
KD_MESSAGE(kOidExpected, 980069, 169, "bad operand %s, oid expected.");
KD_MESSAGE(kDirectiveRelookFailed, 980070, 170, "error when relooking the %s directive.");
KD_MESSAGE(kDirectiveRepeated, 980071, 171,
           "error a directive can not be defined twice for a same item.");
KD_MESSAGE(kExtensibilityIgnored, 980072, 180, "'...' ignored : extensibility is not supported.");
// The readers in free_text.cpp take the character 0 for the end of the input, so a NUL cannot
// become part of what they return.
KD_MESSAGE(kNulIgnored, 980073, 181, "NUL character ignored.");
// Does not concern strings, comments and value blocks, which free_text.cpp collects in strings
// that grow as needed.
KD_MESSAGE(kTokenTooLong, 980074, 182, "Input string too long, limit %d");
// The first placeholder opens the sentence, so describeForeignCharacter() supplies a phrase with a
// capital and no full stop. The column is that of the character's first byte, taken from the mark.
KD_MESSAGE(kForeignCharacter, 980075, 183,
           "%s at column %d may stand only in a comment or a string.");
KD_MESSAGE(kInformationObjectsNotRead, 980076, 184,
           "X.680 notation (information object classes) is not read.");

} // namespace gamsg
