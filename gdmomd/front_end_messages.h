// The messages of the GDMO front end. They stand here because the directives issue some of them.
#pragma once

#include "kordelix/message_catalogue.h"

namespace cbmsg {

// The first number of each message rises by one, from 720000 to 720158, and the second rises with
// gaps. Both are unique in this set, which matters because some messages share the same text and
// only their numbers tell them apart. The texts hold printf-style placeholders, so whoever issues
// a message must pass arguments of the right types in the order of the text.
KD_DECLARE_MESSAGE_SET(KD_cbmsgs_Trigger);

// The stand-alone compiler.
KD_MESSAGE(kUsage, 720000, 1,
           "usage: tplxc [-dhmTv] file...\n"
           "  -d <master_file> Name of file defining pseudo-templates of GDMO documents\n"
           "  -h\t\t   Display this help\n"
           "  -m <md_file>     Name of metadata file\n"
           "  -T\t\t   Text stream out\n"
           "  -v \t\t   Verbose mode\n"
           "  file...   \t   List of GDMO files to be compiled");
// Has no placeholder, so it does not tell which identifier failed.
KD_MESSAGE(kOidResolutionFailed, 720001, 5, "Error when resolving OIDs in canonical form.");
// Takes the errors first and the warnings second: 2 and 1 give "2 error(s), 1 warning(s)."
KD_MESSAGE(kErrorsAndWarnings, 720002, 7, "%d error(s), %d warning(s).");

// Classes and documents.
KD_MESSAGE(kClassLabelMissing, 720003, 10,
           "Class label is missing.\nTranslation of the template aborted.");
// The text tells the user where reading goes on, here after the next semicolon, which ends a
// clause in GDMO. A change to the parser's recovery needs the same change in the text.
KD_MESSAGE(kInvalidClassList, 720004, 11,
           "Invalid class label list.\n"
           "Translation of the template aborted. Skipping to next semicolon.");
// Does not say which kind of list it was, so it fits a list of any labels.
KD_MESSAGE(kCommaMissing, 720005, 12,
           "Comma missing in a comma separated item list.\n"
           "Translation of the template aborted.");
// Resumption is at the next template or module rather than at a semicolon, so the remaining
// clauses of the class are not read.
KD_MESSAGE(kInvalidClassConstruct, 720006, 13,
           "Invalid construct in MOC template.\nSkipping to next template or module. ");
KD_MESSAGE(kPackageLabelMissing, 720007, 20,
           "Package label missing.\nTranslation of the template aborted.");
KD_MESSAGE(kInvalidPackageList, 720008, 21,
           "Invalid package label list.\n"
           "Translation of the template aborted. Skipping to next semicolon.");
// In GDMO each conditional package is followed by PRESENT IF and its condition. This is for the
// keyword itself, and 720010 for a condition that cannot be read.
KD_MESSAGE(kPresentIfMissing, 720009, 22,
           "PRESENT IF keyword missing.\nTranslation of the template aborted.");
KD_MESSAGE(kInvalidCondition, 720010, 23,
           "Invalid Condition specification.\n"
           "Translation of the template aborted. Skipping to next semicolon.");
// Only the clause up to the semicolon is skipped, whereas a wrong keyword in a class template,
// 720006, skips to the next template or module.
KD_MESSAGE(kInvalidPackageKeyword, 720011, 24,
           "Invalid keyword in package template.\n"
           "Translation of the template aborted. Skipping to next semicolon.");
// This and the next message concern the definition of a document, not a template, so they announce
// no aborted translation.
KD_MESSAGE(kInvalidDocumentKeyword, 720012, 26, "Invalid keyword in the document definition.");
KD_MESSAGE(kFileNameMissing, 720013, 27, "MIB file name missing in the document definition.");
// A template is kept by its document, so one that is read before any document is defined has
// nowhere to go.
KD_MESSAGE(kNoDocument, 720014, 28, "No document has been defined for this template.");
// Takes the file and then the document. The file is read again in spite of the message, so
// declarations already made from it may be reported as double.
KD_MESSAGE(kFileAlreadyReferenced, 720015, 29,
           "MIB file '%s' has already been referenced in document '%s'.\n"
           "This file will be parsed again. This can cause double declaration errors.");

// Packages.
KD_MESSAGE(kBehaviourLabelMissing, 720016, 30,
           "Behaviour definition label missing.\nTranslation of the template aborted.");
KD_MESSAGE(kInvalidBehaviourList, 720017, 31,
           "Invalid behaviour label list.\n"
           "Translation of the template aborted. Skipping to next semicolon.");
// Not an abort, unlike its neighbours: the new document name takes over although the MODULE before
// it was not closed with END.
KD_MESSAGE(kEndMissing, 720018, 32,
           "The END keyword (for the MODULE clause) is missing.\n"
           "The document name is updated with a new name.");
KD_MESSAGE(kAttributeLabelMissing, 720019, 40,
           "Attribute label missing.\nTranslation of the template aborted.");
// For the list of attributes as such; 720021 covers the parameter labels and 720024 a sequence of
// attribute labels.
KD_MESSAGE(kInvalidAttributeList, 720020, 41,
           "Invalid attribute label list.\n"
           "Translation of the template aborted. Skipping to next semicolon.");
// Has the same text as 720057, so only the number tells the two apart.
KD_MESSAGE(kInvalidParameterSequence, 720021, 42,
           "Invalid parameter label list.\n"
           "Translation of the template aborted. Skipping to next semicolon.");
KD_MESSAGE(kGroupLabelMissing, 720022, 50,
           "Attribute label missing.\nTranslation of the template aborted.");
KD_MESSAGE(kInvalidGroupList, 720023, 51,
           "Invalid attribute group label list.\n"
           "Translation of the template aborted. Skipping to next semicolon.");
// Says "sequence" where 720020 says "list", which lets a user tell the two constructs apart by the
// text as well.
KD_MESSAGE(kInvalidAttributeSequence, 720024, 52,
           "Invalid attribute label sequence.\n"
           "Translation of the template aborted. Skipping to next semicolon.");
KD_MESSAGE(kActionLabelMissing, 720025, 60,
           "Action label missing.\nTranslation of the template aborted.");
// The lists of actions and of notifications follow one pattern: one message for a missing label
// and one for a list that cannot be read.
KD_MESSAGE(kInvalidActionList, 720026, 61,
           "Invalid action label list.\n"
           "Translation of the template aborted. Skipping to next semicolon.");
KD_MESSAGE(kNotificationLabelMissing, 720027, 70,
           "Notification label missing.\nTranslation of the template aborted.");
KD_MESSAGE(kInvalidNotificationList, 720028, 71,
           "Invalid notification label list.\n"
           "Translation of the template aborted. Skipping to next semicolon.");
// REGISTERED AS closes a GDMO template, so no later clause is left to resume at and reading goes
// on with the next template or module.
KD_MESSAGE(kInvalidRegisteredAs, 720029, 80,
           "Invalid REGISTERED AS construct.\n"
           "Translation of the template aborted. Skipping to next template or module.");
// The property list belongs to an attribute in a package and says, for instance, whether it can be
// read or replaced. The rest of the package is skipped, not just the clause.
KD_MESSAGE(kInvalidPropertyList, 720030, 90,
           "Invalid property list.\n"
           "Translation of the template aborted. Skipping to next template.");
// Skips to the next template as well, since a value reference stands inside a property list, as
// after DEFAULT VALUE.
KD_MESSAGE(kInvalidValueReference, 720031, 91,
           "Invalid value reference.\n"
           "Translation of the template aborted. Skipping to next template.");

// Parameters.
KD_MESSAGE(kInvalidParameterKeyword, 720032, 92,
           "Invalid keyword in parameter template.\n"
           "Translation of the template aborted. Skipping to next semicolon.");
// The three messages on CONTEXT go from the particular to the general: the keyword is not there,
// its type is not there, or the construct as a whole cannot be read.
KD_MESSAGE(kContextKeywordMissing, 720033, 93,
           "CONTEXT keyword missing.\nTranslation of the template aborted.");
KD_MESSAGE(kContextTypeMissing, 720034, 94,
           "CONTEXT type missing.\nTranslation of the template aborted.");
KD_MESSAGE(kInvalidContext, 720035, 95,
           "CONTEXT construct not valid or missing.\n"
           "Translation of the template aborted. Skipping to next semicolon.");
KD_MESSAGE(kParameterTypeMissing, 720036, 96,
           "External type reference missing.\nTranslation of the template aborted.");
// Has the same text as 720052, which is for attributes; the number shows which template was being
// read.
KD_MESSAGE(kParameterWithSyntaxMissing, 720037, 97,
           "WITH SYNTAX keyword missing.\nTranslation of the template aborted.");
KD_MESSAGE(kAttributeKeywordMissing, 720038, 98,
           "ATTRIBUTE keyword missing.\nTranslation of the template aborted.");
// A parameter takes its type either from a syntax or from an attribute. This message covers both
// alternatives, so it cannot say which one was meant.
KD_MESSAGE(kInvalidParameterSyntax, 720039, 100,
           "SYNTAX or ATTRIBUTE CHOICE construct not valid or missing.\n"
           "Translation of the template aborted. Skipping to next semicolon.");

// Name bindings.
KD_MESSAGE(kInvalidNameBindingKeyword, 720040, 101,
           "Invalid keyword in name binding template.\n"
           "Skipping to next template or module.");
// A name binding joins a subordinate class to a superior one. Each side has two messages: one for
// a label missing after the keyword and one for a construct that is absent or unreadable.
KD_MESSAGE(kSubordinateLabelMissing, 720041, 102,
           "Class label missing after SUBORDINATE_OBJECT_CLASS.\n"
           "Translation of the template aborted.");
KD_MESSAGE(kInvalidSubordinate, 720042, 103,
           "SUBORDINATE OBJECT CLASS construct not valid or missing.\n"
           "Translation of the template aborted. Skipping to next semicolon.");
KD_MESSAGE(kSuperiorLabelMissing, 720043, 104,
           "Class label missing after NAMED BY SUPERIOR OBJECT.\n"
           "Translation of the template aborted.");
KD_MESSAGE(kInvalidSuperior, 720044, 105,
           "NAMED BY SUPERIOR OBJECT CLASS construct not valid or missing.\n"
           "Translation of the template aborted. Skipping to next semicolon.");
// WITH ATTRIBUTE gives the attribute that names the subordinate object within its superior.
KD_MESSAGE(kInvalidWithAttribute, 720045, 110,
           "WITH ATTRIBUTE construct not valid or missing.\n"
           "Translation of the template aborted. Skipping to next semicolon.");
KD_MESSAGE(kInvalidCreate, 720046, 111,
           "CREATE construct not valid or missing.\n"
           "Translation of the template aborted. Skipping to next semicolon.");
KD_MESSAGE(kInvalidDelete, 720047, 112,
           "DELETE construct not valid or missing.\n"
           "Translation of the template aborted. Skipping to next semicolon.");

// Attributes.
KD_MESSAGE(kInvalidAttributeKeyword, 720048, 113,
           "Invalid keyword in ATTRIBUTE template.\nSkipping to next template or module.");
// An attribute is either derived from another or given a syntax of its own. The messages from here
// to 720053 follow those two ways, and the last one is for input that fits neither.
KD_MESSAGE(kDerivedFromMissing, 720049, 114,
           "DERIVED FROM keyword missing.\nTranslation of the template aborted.");
KD_MESSAGE(kTypeReferenceMissing, 720050, 115,
           "External type reference missing\nTranslation of the template aborted.");
KD_MESSAGE(kInvalidTypeReference, 720051, 116,
           "Invalid external type reference.\n"
           "Translation of the template aborted. Skipping to next semicolon.");
KD_MESSAGE(kWithSyntaxMissing, 720052, 120,
           "WITH SYNTAX keyword missing.\nTranslation of the template aborted.");
KD_MESSAGE(kInvalidAttributeSyntax, 720053, 121,
           "DERIVED or WITH ATTRIBUTE construct not valid or missing.\n"
           "Translation of the template aborted. Skipping to next semicolon.");
// The qualifiers are the words after MATCHES FOR, such as EQUALITY or ORDERING.
KD_MESSAGE(kQualifierMissing, 720054, 122,
           "Qualifier missing.\nTranslation of the template aborted.");
KD_MESSAGE(kInvalidQualifierList, 720055, 123,
           "Invalid qualifier list.\n"
           "Translation of the template aborted. Skipping to next semicolon.");
KD_MESSAGE(kParameterLabelMissing, 720056, 124,
           "Parameter label missing.\nTranslation of the template aborted.");
// The text is that of 720021; the number keeps the two places apart.
KD_MESSAGE(kInvalidParameterList, 720057, 125,
           "Invalid parameter label list.\n"
           "Translation of the template aborted. Skipping to next semicolon.");

// Attribute groups, behaviours, actions and notifications.
KD_MESSAGE(kInvalidGroupKeyword, 720058, 126,
           "Invalid keyword in ATTRIBUTE GROUP template\n"
           "Translation of the template aborted. Skipping to next template or module.");
// No string was found at all. 720062 is for one that is there but has a bad delimiter or
// character.
KD_MESSAGE(kDelimitedStringMissing, 720059, 130,
           "Delimited string missing.\nTranslation of the template aborted.");
KD_MESSAGE(kDescriptionMissing, 720060, 131,
           "DESCRIPTION keyword missing.\nTranslation of the template aborted. ");
KD_MESSAGE(kInvalidDescription, 720061, 132,
           "DESCRIPTION construct not valid or missing.\n"
           "Translation of the template aborted. Skipping to next semicolon");
// Names three possible causes, because the text of a behaviour may hold almost anything and a bad
// delimiter shows only when the construct fails.
KD_MESSAGE(kInvalidDefinedAs, 720062, 133,
           "Bad DEFINED AS construct, illegal delimiter or illegal character in delimited string.\n"
           "Translation of the template aborted. ");
KD_MESSAGE(kInvalidActionKeyword, 720063, 134,
           "Invalid keyword in action template.\n"
           "Translation of the template aborted. Skipping to next template or module.");
KD_MESSAGE(kInvalidNotificationKeyword, 720064, 141,
           "Invalid keyword in NOTIFICATION template.\n"
           "Translation of the template aborted. Skipping to next template or module.");
// AND ATTRIBUTE IDS pairs each field name with an attribute label, so the text asks for both.
KD_MESSAGE(kAttributeIdsMissing, 720065, 142,
           "Field name and attribute label missing after AND ATTRIBUTE IDS.\n"
           "Translation of the template aborted.");
KD_MESSAGE(kInvalidFieldNameList, 720066, 143,
           "Invalid field name list.\n"
           "Translation of the template aborted. Skipping to next semicolon.");

// Any template.
KD_MESSAGE(kTypeReferenceExpected, 720067, 144,
           "Type reference expected. Should begin with an uppercase letter.\n"
           "Current translation aborted.");
// Speaks of the current translation and not of a template, so it also suits a label that stands
// elsewhere.
KD_MESSAGE(kLabelExpected, 720068, 145, "Label String expected.\nCurrent translation aborted.");
// This and 720071 report success, and 720070 is the counterpart for a template. The module message
// has no placeholder, so it does not name the module.
KD_MESSAGE(kTemplateRecognised, 720069, 190, "Template `%s' recognised.");
KD_MESSAGE(kTemplateNotRecognised, 720070, 191, "Template `%s' not recognised.");
KD_MESSAGE(kModuleRecognised, 720071, 192, "ASN.1 module recognised.");
KD_MESSAGE(
    kNothingRecognised, 720072, 193,
    "No template and no module recognised.\n"
    "Are you using an illegal keyword or an illegal lexical form ?\n"
    "GDMO template labels, ASN.1 value references and document labels must begin with a lowercase alphanumeric character.\n"
    "ASN.1 module and type references must begin with an upper-case alphanumeric character.");

// Keywords of several words.
KD_MESSAGE(kBadDefinedBy, 720073, 300, "DEFINED BY not recognised.");
KD_MESSAGE(kBadManagedObjectClass, 720074, 301, "MANAGED OBJECT CLASS not recognised.");
// DERIVED FROM can stand in a class and in an attribute, so this number alone does not tell which
// template was being read.
KD_MESSAGE(kBadDerivedFrom, 720075, 302, "DERIVED FROM not recognised.");
KD_MESSAGE(kBadCharacterizedBy, 720076, 303, "CHARACTERIZED BY not recognised.");
KD_MESSAGE(kBadConditionalPackages, 720077, 304, "CONDITIONAL PACKAGES not recognised.");
KD_MESSAGE(kBadPresentIf, 720078, 305, "PRESENT IF not recognised.");
// The plural is the clause of a package. The singular, in 720093, is the keyword of the template
// that defines a group.
KD_MESSAGE(kBadAttributeGroups, 720079, 306, "ATTRIBUTE GROUPS not recognised.");
KD_MESSAGE(kBadRegisteredAs, 720080, 307, "REGISTERED AS not recognised.");
// The messages from here to 720085 are for keywords that give or restrict an attribute's values in
// a property list.
KD_MESSAGE(kBadDefaultValue, 720081, 308, "DEFAULT VALUE not recognised.");
KD_MESSAGE(kBadInitialValue, 720082, 309, "INITIAL VALUE not recognised.");
KD_MESSAGE(kBadPermittedValues, 720083, 310, "PERMITTED VALUES not recognised.");
KD_MESSAGE(kBadRequiredValues, 720084, 312, "REQUIRED VALUES not recognised.");
KD_MESSAGE(kBadDerivationRule, 720085, 313, "DERIVATION RULE not recognised.");
KD_MESSAGE(kBadWithSyntax, 720086, 314, "WITH SYNTAX not recognised.");
KD_MESSAGE(kBadNameBinding, 720087, 315, "NAME BINDING not recognised.");
KD_MESSAGE(kBadSubordinate, 720088, 316, "SUBORDINATE OBJECT CLASS not recognised.");
KD_MESSAGE(kBadSuperior, 720089, 317, "NAMED BY SUPERIOR OBJECT CLASS not recognised.");
// These words also begin WITH ATTRIBUTE SYNTAX, which has its own message next. The first belongs
// to name bindings and the second to attributes.
KD_MESSAGE(kBadWithAttribute, 720090, 318, "WITH ATTRIBUTE not recognised.");
KD_MESSAGE(kBadWithAttributeSyntax, 720091, 320, "WITH ATTRIBUTE SYNTAX not recognised.");
KD_MESSAGE(kBadMatchesFor, 720092, 321, "MATCHES FOR not recognised.");
KD_MESSAGE(kBadAttributeGroup, 720093, 322, "ATTRIBUTE GROUP not recognised.");
KD_MESSAGE(kBadGroupElements, 720094, 323, "GROUP ELEMENTS not recognised.");
KD_MESSAGE(kBadDefinedAs, 720095, 324, "DEFINED AS not recognised.");
KD_MESSAGE(kBadModeConfirmed, 720096, 325, "MODE CONFIRMED not recognised.");
// Information syntax occurs in actions and notifications, and so does reply syntax, so neither
// message shows which of the two templates was read.
KD_MESSAGE(kBadWithInformationSyntax, 720097, 326, "WITH INFORMATION SYNTAX not recognised.");
KD_MESSAGE(kBadWithReplySyntax, 720098, 327, "WITH REPLY SYNTAX not recognised.");
KD_MESSAGE(kBadAndAttributeIds, 720099, 328, "AND ATTRIBUTE IDS not recognised.");
// This keyword and the three on tags are those of ASN.1, not of GDMO templates. The tags keywords
// choose the default tagging of a whole module.
KD_MESSAGE(kBadObjectIdentifier, 720100, 329, "OBJECT IDENTIFIER not recognised.");
KD_MESSAGE(kBadExplicitTags, 720101, 330, "EXPLICIT TAGS not recognised.");
KD_MESSAGE(kBadAutomaticTags, 720102, 331, "AUTOMATIC TAGS not recognised.");
KD_MESSAGE(kBadImplicitTags, 720103, 332, "IMPLICIT TAGS not recognised.");
// AND SUBCLASSES extends a name binding from the class that it names to the classes derived from
// it.
KD_MESSAGE(kBadAndSubclasses, 720104, 333, "AND SUBCLASSES not recognised.");

// The names of a document.
KD_MESSAGE(kBadNickName, 720105, 334, "Bad NICKNAME. It must be defined as a GDMO identifier.");
KD_MESSAGE(kNoNickName, 720106, 335, "Document `%s' has no nickname.");
// For the names after the keywords, while 720108 is for the word NAMES itself.
KD_MESSAGE(kOtherNamesMissing, 720107, 336, "Document names should follow OTHER NAMES keywords.");
KD_MESSAGE(kNamesExpected, 720108, 337, "Expecting keyword NAMES.");
KD_MESSAGE(kAkaNamesMissing, 720109, 338, "Document names should follow AKA keyword.");

// The scanner.
KD_MESSAGE(kCharacterIgnored, 720110, 424,
           "Character '%s' ignored.\n"
           "Character authorised only in comment or delimited string.");
KD_MESSAGE(kBadPragmaComment, 720111, 425, "Badly formed pragma - treated as a comment.");
KD_MESSAGE(kBadPragmaLine, 720112, 426, "Badly formed #pragma - ignored.");
// GDMO lets the writer choose the delimiter of a string, and each one has its own message from
// here to 720126. A further delimiter needs a further message.
KD_MESSAGE(kBadDoubleQuoteString, 720113, 430, "Error in string beginning with double quotes.");
KD_MESSAGE(kBadExclamationString, 720114, 431, "Error in string beginning with '!'.");
KD_MESSAGE(kBadHashString, 720115, 432, "Error in string beginning with '#'.");
KD_MESSAGE(kBadBackslashString, 720116, 433, "Error in string beginning with ''.");
// The percent sign is doubled because the text is a format; the user sees it once.
KD_MESSAGE(kBadPercentString, 720117, 434, "Error in string beginning with '%%'.");
KD_MESSAGE(kBadCaretString, 720118, 435, "Error in string beginning with '^'.");
KD_MESSAGE(kBadAmpersandString, 720119, 436, "Error in string beginning with '&'.");
KD_MESSAGE(kBadAsteriskString, 720120, 437, "Error in string beginning with '*'.");
KD_MESSAGE(kBadApostropheString, 720121, 438, "Error in string beginning with '''.");
KD_MESSAGE(kBadBackquoteString, 720122, 439, "Error in string beginning with '`'.");
KD_MESSAGE(kBadTildeString, 720123, 440, "Error in string beginning with '~'.");
KD_MESSAGE(kBadAtString, 720124, 441, "Error in string beginning with '@'.");
KD_MESSAGE(kBadDollarString, 720125, 442, "Error in string beginning with '$'.");
KD_MESSAGE(kBadQuestionString, 720126, 443, "Error in string beginning with '?'.");

// The resolution of ASN.1 assignments.
KD_MESSAGE(kAssignmentChecked, 720127, 497, "Assignment `%s' checked.");
// The failing counterpart of 720127; both take the name of the assignment.
KD_MESSAGE(kIncorrectAssignment, 720128, 498, "Incorrect type or value assignment `%s'.");

// Directives. The first argument is the directive's name.
KD_MESSAGE(kDocumentNameExpected, 720129, 600, "in `%s', expecting document name.");
// One message for each kind of argument that a directive can expect. The kind is written into the
// text, so the directive's name is the only argument.
KD_MESSAGE(kModuleNameExpected, 720130, 601, "in `%s', expecting module name.");
KD_MESSAGE(kTypeNameExpected, 720131, 602, "in `%s', expecting type name.");
KD_MESSAGE(kFieldNameExpected, 720132, 603, "in `%s', expecting field name.");
KD_MESSAGE(kValueNameExpected, 720133, 604, "in `%s', expecting value name.");
KD_MESSAGE(kTemplateNameExpected, 720134, 605, "in `%s', expecting template name.");
KD_MESSAGE(kIntegerExpected, 720135, 606, "in `%s', expecting integer.");
KD_MESSAGE(kBitStringExpected, 720136, 607, "in `%s', expecting bit string.");
KD_MESSAGE(kHexStringExpected, 720137, 608, "in `%s', expecting hex string.");
KD_MESSAGE(kDotExpected, 720138, 609, "`%s' dot expected.");
KD_MESSAGE(kStringQuoteMissing, 720139, 610, "`%s' bad string, '\"' missing.");
// An object identifier in a directive is written in braces, as { 1 2 3 }, and each brace has its
// own message.
KD_MESSAGE(kOidLeftBraceMissing, 720140, 611, "`%s' bad oid, '{' missing.");
KD_MESSAGE(kOidRightBraceMissing, 720141, 612, "`%s' bad oid, '}' missing.");
// A document name is written "name": with its quotes and its colon, so a missing quote and a
// missing colon are reported apart.
KD_MESSAGE(kDocumentQuoteMissing, 720142, 613, "`%s' bad document name, '\"' missing.");
KD_MESSAGE(kDocumentColonMissing, 720143, 614, "`%s' bad document name, ':' missing.");
// From here to 720149 the text is the same and only the number tells what was looked for. The last
// two strings are printed without a gap, so "a." and "b" appear as `a.b', and any separator has to
// be in one of them.
KD_MESSAGE(kDocumentNotFound, 720144, 615, "in `%s', `%s%s' not found.");
KD_MESSAGE(kTemplateNotFound, 720145, 616, "in `%s', `%s%s' not found.");
KD_MESSAGE(kModuleNotFound, 720146, 617, "in `%s', `%s%s' not found.");
KD_MESSAGE(kTypeNotFound, 720147, 618, "in `%s', `%s%s' not found.");
KD_MESSAGE(kFieldNotFound, 720148, 619, "in `%s', `%s%s' not found.");
KD_MESSAGE(kValueNotFound, 720149, 620, "in `%s', `%s%s' not found.");
// Only the surplus characters are ignored, not the directive.
KD_MESSAGE(kTrailingCharacters, 720150, 621,
           "in `%s', triling char ignored at the end of directive.");
KD_MESSAGE(kDirectiveRepeated, 720151, 622, "`%s' is defined twice on the same object.");
KD_MESSAGE(kDirectiveDoesNotApply, 720152, 623,
           "`%s' directive doesn't apply on PACKAGE, PARAMETER or NAME BINDING template.");
// The name comes first as a string and the number second as an integer.
KD_MESSAGE(kLocalIdInUse, 720153, 624,
           "`%s' number `%d' already used for another template while it should be unique. ");

// Files.
KD_MESSAGE(
    kCannotFindFile, 720154, 700,
    "Cannot find file \"%s\". Check the filename and the path set to look for mib and directive files (KDPATH environment variable).");
// Takes the reason as text and adds the full stop itself. 720156 takes the system's error number
// instead, as an integer.
KD_MESSAGE(kCannotOpenFile, 720155, 701, "Cannot open file \"%s\". %s.");
KD_MESSAGE(kCannotOpenFileErrno, 720156, 702, "Cannot open file \"%s\". System error %d.");
KD_MESSAGE(kNoMasterFileInformation, 720157, 703, "No masterfile information in file \"%s\".");

// A template that ends without a clause that it must have.
KD_MESSAGE(kClauseMissing, 720158, 704,
           "%s `%s' has no %s clause.\n"
           "Translation of the template aborted. Skipping to next template or module.");

} // namespace cbmsg
