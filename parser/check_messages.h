// Message set 73, of the checks on templates. Some rows only hold their place in the catalogue.
#pragma once

#include "kordelix/message_catalogue.h"

namespace mcmsgs {

// The second number of the rows runs from 730000 to 730061 without a gap, which makes 62 rows, the
// same figure that KD_DEFINE_MESSAGE_SET is given in check_messages.cpp. Keep the two in step when
// a row is added. The third number starts again at a round hundred for each group, so 730010 goes
// with 303 and 730011 with 400.
KD_DECLARE_MESSAGE_SET(KD_mcmsgs_Trigger);

// Arguments are matched to placeholders by position, so a change in the order of the words must be
// followed in each call.
KD_MESSAGE(kOidOfTemplateUnresolved, 730000, 200,
           "Object Identifier of template `%s' declared in `%s' at line %d cannot be resolved.");
// The value reference takes two arguments, the part before the dot and the part after it. The
// place given is that of the reference, since an undeclared value has none of its own.
KD_MESSAGE(kUnknownValueInOid, 730001, 201,
           "Unknown ASN.1 value reference in template Object Identifier.\n"
           "The value of the ASN.1 value reference `%s.%s', referenced in `%s' at line %d, is "
           "not declared.\n"
           "Object Identifier resolution aborted.");
// Unlike the row above, this one gives the place where the value is declared, because that is
// where the self reference has to be removed.
KD_MESSAGE(kCyclicValueInOid, 730002, 202,
           "Cyclic recursion detected in the definition of an ASN.1 value.\n"
           "ASN.1 value reference `%s.%s', declared in `%s' at line %d, is defined with a self "
           "reference.\n"
           "Object Identifier resolution aborted.");
// Differs from kUnknownValueInOid in that the reference is known but nothing can be read from it.
KD_MESSAGE(kNoValueInOid, 730003, 203,
           "No value for an ASN.1 value reference in template Object Identifier.\n"
           "The ASN.1 value reference `%s.%s', referenced in `%s' at line %d, has no value.\n"
           "Object Identifier resolution aborted.");
// The first position takes one type more than the later ones. With base defined as { 1 2 }, the
// identifier { base 3 } stands for 1 2 3, so an OBJECT IDENTIFIER is accepted there.
KD_MESSAGE(kBadTypeOfFirstArc, 730004, 204,
           "Bad ASN.1 type for an ASN.1 value reference in template Object Identifier.\n"
           "The ASN1 value reference `%s.%s', referenced in `%s' at line %d, must be INTEGER, "
           "derived from INTEGER or OBJECT IDENTIFIER.\n"
           "Object Identifiers are only accepted when in first position in an OID (defined "
           "value).\n"
           "Standard values are built-in.\n"
           "Object Identifier resolution aborted.\t");
// For positions after the first, where only a single number fits: { 1 base } is refused when base
// is itself an OBJECT IDENTIFIER.
KD_MESSAGE(kBadTypeOfArc, 730005, 205,
           "Bad ASN.1 type for an ASN.1 value reference in template Object Identifier.\n"
           "The ASN.1 value reference  `%s.%s', referenced in `%s' at line %d, must be INTEGER "
           "or derived from INTEGER.\n"
           "Standard values are built-in.\n"
           "Object Identifier resolution aborted.");
// Has no placeholder, so it can't say which template was being resolved.
KD_MESSAGE(kUnknownOidComponent, 730006, 206,
           "Unknown type for Object Identifier component.\n"
           "Internal error. Object Identifier resolution aborted.");
KD_MESSAGE(kUnresolvedTemplate, 730007, 300, "Unresolved reference to GDMO template `%s'.");
// Declared and defined are separate cases with the same three arguments; kTemplateAlreadyDefined
// is the other one.
KD_MESSAGE(kTemplateAlreadyDeclared, 730008, 301,
           "GDMO template `%s' already declared in `%s', line %d.");
// The line number belongs to the second name, the one the template is in conflict with.
KD_MESSAGE(kTemplateKindClash, 730009, 302,
           "Type inconsistency of GDMO template `%s' towards `%s', line %d.");
KD_MESSAGE(kTemplateAlreadyDefined, 730010, 303,
           "GDMO template `%s' already defined at `%s', line %d.");
// Has no placeholder for the class. checkTemplRefCycles passes the file and line of the class
// ahead of the message, and these alone tell the reader which class is meant.
KD_MESSAGE(kTopNotFound, 730011, 400, "Top not found in inheritance tree.");
// The class named is the one met a second time on the path, which need not be the one the walk
// began with. If A derives from B and B from itself, the walk from A names B. CycleCheck stops
// after 32 of these for one starting class.
KD_MESSAGE(kCyclicClass, 730012, 401, "MOC `%s' inherits from itself.");
// Two classes are named: first the one that includes the package again, then the one that already
// has it. The file and line belong to the second.
KD_MESSAGE(kPackageRedefined, 730013, 402,
           "Redefinition of mandatory package in MOC inheritance.\n"
           "Package `%s' of MOC `%s' is already included as Mandatory, directly \n"
           "or through inheritance, in MOC `%s' declared in `%s' at line %d.");
// Takes six arguments: group, package, class, then the class that already includes the group with
// its file and line. The rows on groups, actions, notifications and attributes that follow keep
// this order unless noted.
KD_MESSAGE(kFixedGroupRedefined, 730014, 403,
           "Redefinition of a Fixed Attribute Group in MOC inheritance.\n"
           "Attribute Group `%s' of Package `%s' of Moc `%s'\n"
           "is already included as Fixed, directly or through inheritance,\n"
           "in MOC `%s' declared in `%s' at line %d.");
// For a group that comes back with nothing new. When one attribute of it is repeated,
// kGroupAttributeRepeated names that attribute.
KD_MESSAGE(kGroupRedefined, 730015, 404,
           "Redefinition of a Attribute Group without new added Attributes.\n"
           "Attribute Group `%s' of Package `%s' of MOC `%s'\n"
           "is already included with the same definition, directly or through inheritance,\n"
           "in MOC `%s' declared in `%s' at line %d.");
// The repeated attribute is a seventh argument and sits fourth, between the redefining class and
// the earlier one.
KD_MESSAGE(kGroupAttributeRepeated, 730016, 405,
           "Redefinition of a Attribute Group with the same Attribute.\n"
           "Attribute Group `%s' of Package `%s' of MOC `%s'\n"
           "is already included with the same Attribute `%s', directly or through inheritance,\n"
           "in MOC `%s' declared in `%s' at line %d.");
// Stands to kActionParameterRepeated as kGroupRedefined does to kGroupAttributeRepeated: the whole
// definition here, a single parameter there.
KD_MESSAGE(kActionRedefined, 730017, 406,
           "Redefinition of an Action without new added Parameters.\n"
           "Action `%s' of Package `%s' of MOC `%s'\n"
           "is already included with the same definition, directly or through inheritance,\n"
           "in MOC `%s' declared in `%s' at line %d.");
// The parameter is the fourth of seven arguments, so a call written for kActionRedefined can't
// simply be switched to this row.
KD_MESSAGE(kActionParameterRepeated, 730018, 407,
           "Redefinition of an Action with the same Parameter.\n"
           "Action `%s' of Package `%s' of  MOC `%s'\n"
           "is already included with the same Parameter `%s', directly or through inheritance,\n"
           "in MOC `%s' declared in `%s' at line %d.");
// Takes the same six arguments as kActionRedefined, with the notification in place of the action.
KD_MESSAGE(kNotificationRedefined, 730019, 408,
           "Redefinition of a Notification without new added Parameters.\n"
           "Notification `%s' of Package `%s' of MOC `%s'\n"
           "is already included with the same definition, directly or through inheritance,\n"
           "in MOC `%s' declared in `%s' at line %d.");
// Takes the same seven arguments as kActionParameterRepeated, with the parameter again in fourth
// place.
KD_MESSAGE(kNotificationParameterRepeated, 730020, 409,
           "Redefinition of a Notification with the same Parameter.\n"
           "Notification `%s' of Package `%s' of MOC `%s'\n"
           "is already included with the same Parameter `%s', directly or through inheritance,\n"
           "in MOC `%s' declared in `%s' at line %d.");
// The order is package, class, attribute, whereas the redefinition rows begin with the attribute.
// checkAttributesRegistered passes them this way round.
KD_MESSAGE(kAttributeUnregistered, 730021, 410,
           "Object Identifier of a MOC Attribute required.\n"
           "In Package `%s' of MOC `%s', Attribute `%s' has no Object Identifier.");
// This row and the nine after it, down to kReplaceWithDefaultRepeated, differ only in the property
// they name. All ten take attribute, package, class, earlier class, file and line, so one call can
// serve them with just the row exchanged.
KD_MESSAGE(kEqualityRepeated, 730022, 411,
           "Redefinition of an Attribute with the same EQUALITY Property.\n"
           "Attribute `%s' of Package `%s' of MOC `%s'\n"
           "is already included with the same EQUALITY Property, directly or through "
           "inheritance,\n"
           "in MOC `%s' declared in `%s' at line %d.");
KD_MESSAGE(kOrderingRepeated, 730023, 412,
           "Redefinition of an Attribute with the same ORDERING Property.\n"
           "Attribute `%s' of Package `%s' of MOC `%s' \n"
           "is already included with the same ORDERING Property, directly or through "
           "inheritance,\n"
           "in MOC `%s' declared in `%s' at line %d.");
KD_MESSAGE(kSubstringsRepeated, 730024, 413,
           "Redefinition of an Attribute with the same SUBSTRINGS Property.\n"
           "Attribute `%s' of Package `%s' of MOC `%s'\n"
           "is already included with the same SUBSTRINGS Property, directly or through "
           "inheritance,\n"
           "in MOC `%s' declared in `%s' at line %d.");
// SET COMPARISON and SET INTERSECTION are separate matching properties in GDMO, so an attribute
// may repeat one without the other.
KD_MESSAGE(kSetComparisonRepeated, 730025, 414,
           "Redefinition of an Attribute with the same SET COMPARISON Property.\n"
           "Attribute `%s' of Package `%s' of MOC `%s'\n"
           "is already included with the same SET COMPARISON Property, directly or through "
           "inheritance,\n"
           "in MOC `%s' declared in `%s' at line %d.");
KD_MESSAGE(kSetIntersectionRepeated, 730026, 415,
           "Redefinition of an Attribute with the same SET INTERSECTION Property.\n"
           "Attribute `%s' of Package `%s' of MOC `%s'\n"
           "is already included with the same  SET INTERSECTION Property, directly or through "
           "inheritance,\n"
           "in MOC `%s' declared in `%s' at line %d.");
KD_MESSAGE(kGetRepeated, 730027, 416,
           "Redefinition of an Attribute with the same GET Property.\n"
           "Attribute `%s' of Package `%s' of MOC `%s'\n"
           "is already included with the same GET Property, directly or through inheritance,\n"
           "in MOC `%s' declared in `%s' at line %d.");
// REPLACE and REPLACE WITH DEFAULT are different properties, and the second has its own row,
// kReplaceWithDefaultRepeated.
KD_MESSAGE(kReplaceRepeated, 730028, 417,
           "Redefinition of an Attribute with the same REPLACE Property.\n"
           "Attribute `%s' of Package `%s' of MOC `%s'\n"
           "is already included with the same REPLACE Property, directly or through inheritance,\n"
           "in MOC `%s' declared in `%s' at line %d.");
KD_MESSAGE(kAddRepeated, 730029, 418,
           "Redefinition of an Attribute with the same ADD Property.\n"
           "Attribute `%s' of Package `%s' of MOC `%s'\n"
           "is already included with the same ADD Property, directly or through inheritance,\n"
           "in MOC `%s' declared in `%s' at line %d.");
KD_MESSAGE(kRemoveRepeated, 730030, 419,
           "Redefinition of an Attribute with the same REMOVE Property.\n"
           "Attribute `%s' of Package `%s' of MOC `%s'\n"
           "is already included with the same REMOVE Property, directly or through inheritance,\n"
           "in MOC `%s' declared in `%s' at line %d.");
KD_MESSAGE(kReplaceWithDefaultRepeated, 730031, 420,
           "Redefinition of an Attribute with the same REPLACE WITH DEFAULT Property.\n"
           "Attribute `%s' of Package `%s' of MOC `%s'\n"
           "is already included with the same REPLACE WITH DEFAULT Property, directly or through "
           "inheritance,\n"
           "in MOC `%s' declared in `%s' at line %d.");
// Back to seven arguments, with the parameter in fourth place. The property rows above have no
// such argument, as their text already names the property.
KD_MESSAGE(kAttributeParameterRepeated, 730032, 421,
           "Redefinition of an Attribute with the same Parameter.\n"
           "Attribute `%s' of Package `%s' of MOC `%s'\n"
           "is already included with the same Parameter `%s', directly or through inheritance,\n"
           "in MOC `%s' declared in `%s' at line %d.");
// The attribute counterpart of kActionRedefined: the definition as a whole is the same, so no
// property or parameter is singled out.
KD_MESSAGE(kAttributeRedefined, 730033, 422,
           "Redefinition of an Attribute.\n"
           "Attribute `%s' of Package `%s' of MOC `%s'\n"
           "is already included with the same definition, directly or through inheritance,\n"
           "in MOC `%s' declared in `%s' at line %d.");
// Sent by checkMoc for a class other than the root. A binding of a direct superclass satisfies the
// check if it says AND SUBCLASSES, but one of a more distant ancestor does not.
KD_MESSAGE(kNoNameBinding, 730034, 423, "MOC '%s' has no Name Binding.");
// The class comes first in the text, though checkMoc attaches the message to the package.
KD_MESSAGE(kConditionalPackageUnregistered, 730035, 424,
           "Object Identifier of a MOC Conditional Package required.\n"
           "In MOC `%s', Conditional Package `%s' has no Object Identifier.");
// Takes three arguments: class, attribute, group. kGroupElementUndeclared has a similar text but
// needs a fourth.
KD_MESSAGE(kExtensibleGroupElementUndeclared, 730036, 425,
           "Bad declaration of an Attribute of an extensible Attribute Group.\n"
           "In MOC `%s', Attribute `%s' referenced by the extensible Attribute Group `%s'\n"
           "is neither declared in a package declared by the MOC, nor in a mandatory package "
           "inherited by the MOC.");
// Names the attribute at which the walk enters the cycle, not the one it began with. If a derives
// from b, b from c and c from b, the walk from a names b.
KD_MESSAGE(kCyclicAttribute, 730037, 426, "Attribute `%s' inherits from itself.");
// The attribute may still belong to the class through a conditional package, but an instance
// without that package would have nothing to be named by. kNamingAttributeMissing is for an
// attribute that the class lacks altogether.
KD_MESSAGE(kNamingAttributeConditional, 730038, 427,
           "Bad declaration of a Naming Attribute.\n"
           "In Name Binding `%s' the Naming Attribute `%s' of the Subordinate MOC `%s'\n"
           "is not a member of a Mandatory Package declared or inherited by the MOC.");
// A name binding's parameter has one permitted context, as has an attribute's; those of actions
// and notifications have three each.
KD_MESSAGE(kBadBindingParameter, 730039, 428,
           "Bad Name Binding Parameter type.\n"
           "Parameter `%s' of Name Binding `%s' must be defined with a SPECIFIC-ERROR option "
           "context.");
// The package comes before the group here, while the redefinition rows put the group first.
KD_MESSAGE(kFixedGroupExtended, 730040, 429,
           "Extension of a fixed Attribute Group.\n"
           "In Package `%s' extension of the fixed Attribute Group `%s' is not allowed.");
// The place at the end is that of the package, whose Attribute clause needs the missing entry.
KD_MESSAGE(kFixedGroupElementMissing, 730041, 430,
           "Bad declaration of an Attribute of a fixed Attribute Group.\n"
           "Attribute `%s' of the fixed Attribute Group `%s' \n"
           "must be declared in the Attribute clause of the Package `%s' declared in `%s' at "
           "line %d.");
// Concerns a repetition found within a package's own use of the group; kGroupAttributeRepeated is
// the one that looks through inheritance.
KD_MESSAGE(kGroupElementRepeated, 730042, 431,
           "Redeclaration of an Attribute in an extensible Attribute Group.\n"
           "In the Package `%s' the Attribute `%s' is already a member of the Attribute Group "
           "`%s'.");
KD_MESSAGE(
    kBadAttributeParameter, 730043, 432,
    "Bad Attribute Parameter type.\n"
    "Parameter `%s' of Attribute `%s' must be defined with a SPECIFIC-ERROR option context.");
// ACTION-INFO and ACTION-REPLY belong to actions alone. The notification row has EVENT-INFO and
// EVENT-REPLY instead, and SPECIFIC-ERROR is common to both.
KD_MESSAGE(kBadActionParameter, 730044, 433,
           "Bad Action Parameter type.\n"
           "Parameter `%s' of Action `%s' must be defined with a SPECIFIC-ERROR, ACTION-INFO or "
           "ACTION-REPLY option context.");
KD_MESSAGE(kBadNotificationParameter, 730045, 434,
           "Bad Name Notification Parameter type.\n"
           "Parameter `%s' of Notification `%s' must be defined with a SPECIFIC-ERROR, "
           "EVENT-INFO or EVENT-REPLY option context.");
// The stronger form of kNamingAttributeConditional, with the same three arguments in the same
// order.
KD_MESSAGE(kNamingAttributeMissing, 730046, 435,
           "Bad declaration of a Naming Attribute.\n"
           "In Name Binding `%s' the Naming Attribute `%s' of the Subordinate MOC `%s'\n"
           "is not a member of the MOC.");
// Sent by checkAtgFromMoc when the class's characteristic map has no entry for the attribute, so
// no package is there to be examined.
KD_MESSAGE(kGroupElementNotInClass, 730047, 436,
           "Bad declaration of an Attribute of an Attribute Group.\n"
           "In MOC `%s', Attribute `%s' referenced by the Attribute Group `%s' is not a member "
           "of the MOC.");
// Sent when the class does have the attribute, but not from a package that counts for this use of
// the group. The group fills both the third and the fourth placeholder, so checkAtgFromMoc passes
// its label twice.
KD_MESSAGE(kGroupElementUndeclared, 730048, 437,
           "Bad declaration of an Attribute of an extensible Attribute Group.\n"
           "In MOC `%s', Attribute `%s' referenced by the Attribute Group `%s'\n"
           "is neither declared in package including `%s', nor in a mandatory package inherited "
           "by the MOC.");
KD_MESSAGE(kParameterUnregistered, 730049, 438,
           "Bad declaration of Parameter.\n"
           "`%s' has a WITH SYNTAX clause, but no REGISTERED AS clause.");
// The ASN.1 side has its own rows for clashes and double definitions, parallel to
// kTemplateKindClash and kTemplateAlreadyDefined.
KD_MESSAGE(kSymbolKindClash, 730050, 500, "Type inconsistency of `%s' towards `%s', line %d.");
KD_MESSAGE(kSymbolAlreadyDefined, 730051, 501, "`%s' already defined in `%s' at line %d.");
KD_MESSAGE(kUnresolvedSymbol, 730052, 502, "Unresolved ASN.1 reference `%s'. ");
// Gives no place, unlike kUnknownValueInOid, so the two parts of the name are all the text itself
// offers for finding it.
KD_MESSAGE(kUnresolvedValue, 730053, 503,
           "ASN.1 value reference `%s.%s' unresolved. Object Identifier resolution aborted.");
// Takes the same four arguments as kCyclicValueInOid, without the headline about a template.
KD_MESSAGE(kSelfReferringValue, 730054, 504,
           "ASN.1 value reference `%s.%s' declared in `%s' at line %d, is defined with a self "
           "reference.\n"
           "Object Identifier resolution aborted.");
// A standard arc such as iso already stands for a number, 1 in this case, so { iso 3 } needs no
// declaration of iso.
KD_MESSAGE(kBadTypeOfStandardArc, 730055, 505,
           "Bad ASN.1 type for `%s'. Standard arcs are built-in Integer values.\n"
           "Object Identifier resolution aborted.");
KD_MESSAGE(kModuleOidUnresolved, 730056, 506,
           "Module Object Identifier of `%s.%s' cannot be resolved.");
KD_MESSAGE(kDocumentOidUnresolved, 730057, 507,
           "Document Object Identifier of `%s':'%s' cannot be resolved.");
// The module, document and template rows each take two names, and the text alone tells the three
// apart.
KD_MESSAGE(kTemplateOidUnresolved, 730058, 508,
           "Template Object Identifier of `%s':`%s' cannot be resolved.");
KD_MESSAGE(kBadOidComponent, 730059, 509,
           "Internal error: Bad type for an Object Identifier component.\n"
           "Object Identifier resolution aborted.");
// ADD and REMOVE change the members of a set, so they have no meaning for a single-valued syntax.
// The package comes before the attribute.
KD_MESSAGE(kAddRemoveWithoutSetOf, 730060, 600,
           "In package `%s', attribute `%s' has ADD/REMOVE property whereas its syntax is not a "
           "SET OF.");
// The name used for the import comes second and the identity of the loaded module third; swapped,
// the message would say the opposite.
KD_MESSAGE(kImportedModuleDiffers, 730061, 601,
           "The module %s is imported as `%s', but the one loaded is `%s'.");

} // namespace mcmsgs
