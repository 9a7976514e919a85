/*
 * Defines the table of identifiers that ties each name binding, attribute and action to its
 * registered object identifier. Every entry is a separate global with the same three parts: the
 * name as text, the object identifier in dotted text, and a null OM descriptor as the starting
 * value. The text is plain initialised data, and nothing in these definitions converts it to an
 * encoded form. Including ident.h lets the compiler check each definition against the extern that
 * other sources use.
 */
#include "ident.h"


/*
** Name bindings
*/

ca_ident_t pump_system__id = {
	"pump_system",
	"1.3.6.1.4.1.32473.8.6.1",
	OM_NULL_DESCRIPTOR
} ;

/* The variable name is the text name plus "__id", so "valve_pump" becomes valve_pump__id. The
   compiler does not compare the two, so a rename has to change both, and the extern in ident.h as
   well. */
ca_ident_t valve_pump__id = {
	"valve_pump",
	"1.3.6.1.4.1.32473.8.6.2",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t discriminator_system__id = {
	"discriminator_system",
	"2.9.3.2.6.1",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t log_system__id = {
	"log_system",
	"2.9.3.2.6.2",
	OM_NULL_DESCRIPTOR
} ;

/* The number after the root gives the kind of item: 6 for a name binding, 7 for an attribute, 9
   for an action. The last number is unique only within its kind: this binding ends in 6.3, and
   logRecordId ends in 7.3 under the same root. */
ca_ident_t logRecord_log__id = {
	"logRecord_log",
	"2.9.3.2.6.3",
	OM_NULL_DESCRIPTOR
} ;

/*
** Attributes
*/

ca_ident_t pumpId__id = {
	"pumpId",
	"1.3.6.1.4.1.32473.8.7.1",
	OM_NULL_DESCRIPTOR
} ;

/* Last numbers do not follow the order of definition: pumpId is 7.1 and this one is 7.3, while 7.2
   belongs to valveId further down. Look through the whole attribute section before taking a new
   number. */
ca_ident_t rate__id = {
	"rate",
	"1.3.6.1.4.1.32473.8.7.3",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t limit__id = {
	"limit",
	"1.3.6.1.4.1.32473.8.7.4",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t labels__id = {
	"labels",
	"1.3.6.1.4.1.32473.8.7.5",
	OM_NULL_DESCRIPTOR
} ;

/* Not the same attribute as managedObjectClass, which has its own entry ending in 60. */
ca_ident_t objectClass__id = {
	"objectClass",
	"2.9.3.2.7.65",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t nameBinding__id = {
	"nameBinding",
	"2.9.3.2.7.63",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t flow__id = {
	"flow",
	"1.3.6.1.4.1.32473.8.7.6",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t fitted__id = {
	"fitted",
	"1.3.6.1.4.1.32473.8.7.7",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t packages__id = {
	"packages",
	"2.9.3.2.7.66",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t allomorphs__id = {
	"allomorphs",
	"2.9.3.2.7.50",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t valveId__id = {
	"valveId",
	"1.3.6.1.4.1.32473.8.7.2",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t administrativeState__id = {
	"administrativeState",
	"2.9.3.2.7.31",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t systemId__id = {
	"systemId",
	"2.9.3.2.7.4",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t systemTitle__id = {
	"systemTitle",
	"2.9.3.2.7.5",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t operationalState__id = {
	"operationalState",
	"2.9.3.2.7.35",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t usageState__id = {
	"usageState",
	"2.9.3.2.7.39",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t supportedFeatures__id = {
	"supportedFeatures",
	"2.9.3.2.7.70",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t discriminatorId__id = {
	"discriminatorId",
	"2.9.3.2.7.1",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t discriminatorConstruct__id = {
	"discriminatorConstruct",
	"2.9.3.2.7.56",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t availabilityStatus__id = {
	"availabilityStatus",
	"2.9.3.2.7.33",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t startTime__id = {
	"startTime",
	"2.9.3.2.7.68",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t stopTime__id = {
	"stopTime",
	"2.9.3.2.7.69",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t intervalsOfDay__id = {
	"intervalsOfDay",
	"2.9.3.2.7.57",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t weekMask__id = {
	"weekMask",
	"2.9.3.2.7.71",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t schedulerName__id = {
	"schedulerName",
	"2.9.3.2.7.67",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t destination__id = {
	"destination",
	"2.9.3.2.7.55",
	OM_NULL_DESCRIPTOR
} ;

/* Standard attributes numbered 49 to 71 run in alphabetical order of name, which gives a quick
   check on a value: activeDestination is 49, allomorphs 50, backUpDestinationList 51, and so on up
   to weekMask at 71. */
ca_ident_t activeDestination__id = {
	"activeDestination",
	"2.9.3.2.7.49",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t backUpDestinationList__id = {
	"backUpDestinationList",
	"2.9.3.2.7.51",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t confirmedMode__id = {
	"confirmedMode",
	"2.9.3.2.7.53",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t logId__id = {
	"logId",
	"2.9.3.2.7.2",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t logFullAction__id = {
	"logFullAction",
	"2.9.3.2.7.58",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t maxLogSize__id = {
	"maxLogSize",
	"2.9.3.2.7.62",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t currentLogSize__id = {
	"currentLogSize",
	"2.9.3.2.7.54",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t numberOfRecords__id = {
	"numberOfRecords",
	"2.9.3.2.7.64",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t capacityAlarmThreshold__id = {
	"capacityAlarmThreshold",
	"2.9.3.2.7.52",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t logRecordId__id = {
	"logRecordId",
	"2.9.3.2.7.3",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t loggingTime__id = {
	"loggingTime",
	"2.9.3.2.7.59",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t managedObjectClass__id = {
	"managedObjectClass",
	"2.9.3.2.7.60",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t managedObjectInstance__id = {
	"managedObjectInstance",
	"2.9.3.2.7.61",
	OM_NULL_DESCRIPTOR
} ;

/* Numbers 6 to 30 form a second alphabetical run, from additionalInformation to trendIndication.
   Hence eventTime is 13 and eventType 14, although they are defined here the other way round. */
ca_ident_t eventType__id = {
	"eventType",
	"2.9.3.2.7.14",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t eventTime__id = {
	"eventTime",
	"2.9.3.2.7.13",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t notificationIdentifier__id = {
	"notificationIdentifier",
	"2.9.3.2.7.16",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t correlatedNotifications__id = {
	"correlatedNotifications",
	"2.9.3.2.7.12",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t additionalText__id = {
	"additionalText",
	"2.9.3.2.7.7",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t additionalInformation__id = {
	"additionalInformation",
	"2.9.3.2.7.6",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t probableCause__id = {
	"probableCause",
	"2.9.3.2.7.18",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t perceivedSeverity__id = {
	"perceivedSeverity",
	"2.9.3.2.7.17",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t specificProblems__id = {
	"specificProblems",
	"2.9.3.2.7.27",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t backedUpStatus__id = {
	"backedUpStatus",
	"2.9.3.2.7.11",
	OM_NULL_DESCRIPTOR
} ;

/* Easily confused with backedUpStatus: the spelling differs (backUp, backedUp) and so do the
   numbers, 40 here against 11 there. */
ca_ident_t backUpObject__id = {
	"backUpObject",
	"2.9.3.2.7.40",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t trendIndication__id = {
	"trendIndication",
	"2.9.3.2.7.30",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t thresholdInfo__id = {
	"thresholdInfo",
	"2.9.3.2.7.29",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t stateChangeDefinition__id = {
	"stateChangeDefinition",
	"2.9.3.2.7.28",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t monitoredAttributes__id = {
	"monitoredAttributes",
	"2.9.3.2.7.15",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t proposedRepairActions__id = {
	"proposedRepairActions",
	"2.9.3.2.7.19",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t attributeValueChangeDefinition__id = {
	"attributeValueChangeDefinition",
	"2.9.3.2.7.10",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t sourceIndicator__id = {
	"sourceIndicator",
	"2.9.3.2.7.26",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t attributeIdentifierList__id = {
	"attributeIdentifierList",
	"2.9.3.2.7.8",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t attributeList__id = {
	"attributeList",
	"2.9.3.2.7.9",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t relationshipChangeDefinition__id = {
	"relationshipChangeDefinition",
	"2.9.3.2.7.20",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t securityAlarmCause__id = {
	"securityAlarmCause",
	"2.9.3.2.7.21",
	OM_NULL_DESCRIPTOR
} ;

/* Cause, severity and detector end in 21, 23 and 22, so counting upwards from one entry to the
   next would swap the last two. */
ca_ident_t securityAlarmSeverity__id = {
	"securityAlarmSeverity",
	"2.9.3.2.7.23",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t securityAlarmDetector__id = {
	"securityAlarmDetector",
	"2.9.3.2.7.22",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t serviceUser__id = {
	"serviceUser",
	"2.9.3.2.7.25",
	OM_NULL_DESCRIPTOR
} ;

ca_ident_t serviceProvider__id = {
	"serviceProvider",
	"2.9.3.2.7.24",
	OM_NULL_DESCRIPTOR
} ;

/*
** Actions
*/

ca_ident_t prime__id = {
	"prime",
	"1.3.6.1.4.1.32473.8.9.1",
	OM_NULL_DESCRIPTOR
} ;

/* Actions use number 9 after the root, so 9.2 here does not clash with valveId at 7.2 or
   valve_pump at 6.2. */
ca_ident_t turn__id = {
	"turn",
	"1.3.6.1.4.1.32473.8.9.2",
	OM_NULL_DESCRIPTOR
} ;

