/*
 * Declares the identifier objects defined in ident.c, so that sources which include it share one
 * copy of each instead of defining their own. The includes bring in the ca_ident_t type from a
 * path chosen by WIN32, so a source can include this header by itself.
 */
#ifndef __IDENT_H__
#define __IDENT_H__


#include <stdio.h>
#ifdef WIN32
#include <xom.h>
#include <usr_caDefs.h>
#else /* WIN32 */
#include <cmip/xom.h>
#include <quaro/usr_caDefs.h>
#endif /* WIN32 */


/* The declarations keep the order of the definitions in ident.c: name bindings, then attributes,
   then actions. Keeping it makes a missing entry easy to spot. An extern with no matching
   definition still compiles, and fails at link time only once something uses it. */
extern ca_ident_t pump_system__id ;
extern ca_ident_t valve_pump__id ;
extern ca_ident_t discriminator_system__id ;
extern ca_ident_t log_system__id ;
extern ca_ident_t logRecord_log__id ;
/* Attributes start here. The objects are not const, so a write through one of these names is seen
   by every source that uses it. */
extern ca_ident_t pumpId__id ;
extern ca_ident_t rate__id ;
extern ca_ident_t limit__id ;
extern ca_ident_t labels__id ;
extern ca_ident_t objectClass__id ;
extern ca_ident_t nameBinding__id ;
extern ca_ident_t flow__id ;
extern ca_ident_t fitted__id ;
extern ca_ident_t packages__id ;
extern ca_ident_t allomorphs__id ;
extern ca_ident_t valveId__id ;
extern ca_ident_t administrativeState__id ;
extern ca_ident_t systemId__id ;
extern ca_ident_t systemTitle__id ;
extern ca_ident_t operationalState__id ;
extern ca_ident_t usageState__id ;
extern ca_ident_t supportedFeatures__id ;
extern ca_ident_t discriminatorId__id ;
extern ca_ident_t discriminatorConstruct__id ;
extern ca_ident_t availabilityStatus__id ;
extern ca_ident_t startTime__id ;
extern ca_ident_t stopTime__id ;
extern ca_ident_t intervalsOfDay__id ;
extern ca_ident_t weekMask__id ;
extern ca_ident_t schedulerName__id ;
extern ca_ident_t destination__id ;
extern ca_ident_t activeDestination__id ;
extern ca_ident_t backUpDestinationList__id ;
extern ca_ident_t confirmedMode__id ;
extern ca_ident_t logId__id ;
extern ca_ident_t logFullAction__id ;
extern ca_ident_t maxLogSize__id ;
extern ca_ident_t currentLogSize__id ;
extern ca_ident_t numberOfRecords__id ;
extern ca_ident_t capacityAlarmThreshold__id ;
extern ca_ident_t logRecordId__id ;
extern ca_ident_t loggingTime__id ;
extern ca_ident_t managedObjectClass__id ;
extern ca_ident_t managedObjectInstance__id ;
extern ca_ident_t eventType__id ;
extern ca_ident_t eventTime__id ;
extern ca_ident_t notificationIdentifier__id ;
extern ca_ident_t correlatedNotifications__id ;
extern ca_ident_t additionalText__id ;
extern ca_ident_t additionalInformation__id ;
extern ca_ident_t probableCause__id ;
extern ca_ident_t perceivedSeverity__id ;
extern ca_ident_t specificProblems__id ;
extern ca_ident_t backedUpStatus__id ;
extern ca_ident_t backUpObject__id ;
extern ca_ident_t trendIndication__id ;
extern ca_ident_t thresholdInfo__id ;
extern ca_ident_t stateChangeDefinition__id ;
extern ca_ident_t monitoredAttributes__id ;
extern ca_ident_t proposedRepairActions__id ;
extern ca_ident_t attributeValueChangeDefinition__id ;
extern ca_ident_t sourceIndicator__id ;
extern ca_ident_t attributeIdentifierList__id ;
extern ca_ident_t attributeList__id ;
extern ca_ident_t relationshipChangeDefinition__id ;
extern ca_ident_t securityAlarmCause__id ;
extern ca_ident_t securityAlarmSeverity__id ;
extern ca_ident_t securityAlarmDetector__id ;
extern ca_ident_t serviceUser__id ;
extern ca_ident_t serviceProvider__id ;
/* Actions start here. A new one needs its extern in this group and its definition at the end of
   ident.c. */
extern ca_ident_t prime__id ;
extern ca_ident_t turn__id ;


#endif /* __IDENT_H__ */

