/* The identifiers of X.721. `priv` is empty until the first user that needs it encodes `oid`. */
#ifndef USR_CA_DMI_ID_H
#define USR_CA_DMI_ID_H

#include "usr_caDefs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Attributes. */
extern ca_ident_t ca_id_dmi_discriminatorId;
extern ca_ident_t ca_id_dmi_logId;
extern ca_ident_t ca_id_dmi_logRecordId;
extern ca_ident_t ca_id_dmi_systemId;
extern ca_ident_t ca_id_dmi_systemTitle;
extern ca_ident_t ca_id_dmi_additionalInformation;
extern ca_ident_t ca_id_dmi_additionalText;
extern ca_ident_t ca_id_dmi_attributeIdentifierList;
extern ca_ident_t ca_id_dmi_attributeList;
extern ca_ident_t ca_id_dmi_attrValChngDef;
extern ca_ident_t ca_id_dmi_backedUpStatus;
extern ca_ident_t ca_id_dmi_correlatedNotifications;
extern ca_ident_t ca_id_dmi_eventTime;
extern ca_ident_t ca_id_dmi_eventType;
extern ca_ident_t ca_id_dmi_monitoredAttributes;
extern ca_ident_t ca_id_dmi_notificationIdentifier;
extern ca_ident_t ca_id_dmi_perceivedSeverity;
extern ca_ident_t ca_id_dmi_probableCause;
extern ca_ident_t ca_id_dmi_proposedRepairActions;
extern ca_ident_t ca_id_dmi_relationshipChangeDefinition;
extern ca_ident_t ca_id_dmi_securityAlarmCause;
extern ca_ident_t ca_id_dmi_securityAlarmDetector;
extern ca_ident_t ca_id_dmi_securityAlarmSeverity;
extern ca_ident_t ca_id_dmi_serviceProvider;
extern ca_ident_t ca_id_dmi_serviceUser;
extern ca_ident_t ca_id_dmi_sourceIndicator;
extern ca_ident_t ca_id_dmi_specificProblems;
extern ca_ident_t ca_id_dmi_stateChangeDefinition;
extern ca_ident_t ca_id_dmi_thresholdInfo;
extern ca_ident_t ca_id_dmi_trendIndication;
extern ca_ident_t ca_id_dmi_administrativeState;
extern ca_ident_t ca_id_dmi_alarmStatus;
extern ca_ident_t ca_id_dmi_availabilityStatus;
extern ca_ident_t ca_id_dmi_controlStatus;
extern ca_ident_t ca_id_dmi_operationalState;
extern ca_ident_t ca_id_dmi_proceduralStatus;
extern ca_ident_t ca_id_dmi_standbyStatus;
extern ca_ident_t ca_id_dmi_unknownStatus;
extern ca_ident_t ca_id_dmi_usageState;
extern ca_ident_t ca_id_dmi_backUpObject;
extern ca_ident_t ca_id_dmi_backedUpObject;
extern ca_ident_t ca_id_dmi_member;
extern ca_ident_t ca_id_dmi_owner;
extern ca_ident_t ca_id_dmi_peer;
extern ca_ident_t ca_id_dmi_primary;
extern ca_ident_t ca_id_dmi_providerObject;
extern ca_ident_t ca_id_dmi_secondary;
extern ca_ident_t ca_id_dmi_userObject;
extern ca_ident_t ca_id_dmi_activeDestination;
extern ca_ident_t ca_id_dmi_allomorphs;
extern ca_ident_t ca_id_dmi_backUpDestinationList;
extern ca_ident_t ca_id_dmi_capacityAlarmThreshold;
extern ca_ident_t ca_id_dmi_confirmedMode;
extern ca_ident_t ca_id_dmi_currentLogSize;
extern ca_ident_t ca_id_dmi_destination;
extern ca_ident_t ca_id_dmi_discriminatorConstruct;
extern ca_ident_t ca_id_dmi_intervalsOfDay;
extern ca_ident_t ca_id_dmi_logFullAction;
extern ca_ident_t ca_id_dmi_loggingTime;
extern ca_ident_t ca_id_dmi_managedObjectClass;
extern ca_ident_t ca_id_dmi_managedObjectInstance;
extern ca_ident_t ca_id_dmi_maxLogSize;
extern ca_ident_t ca_id_dmi_nameBinding;
extern ca_ident_t ca_id_dmi_numberOfRecords;
extern ca_ident_t ca_id_dmi_objectClass;
extern ca_ident_t ca_id_dmi_packages;
extern ca_ident_t ca_id_dmi_schedulerName;
extern ca_ident_t ca_id_dmi_startTime;
extern ca_ident_t ca_id_dmi_stopTime;
extern ca_ident_t ca_id_dmi_supportedFeatures;
extern ca_ident_t ca_id_dmi_weekMask;

/* Packages. The misspelt names are those that applications link against. */
extern ca_ident_t ca_id_dmi_specificProblemsPackage;
extern ca_ident_t ca_id_dmi_backedUpStatusPackage;
extern ca_ident_t ca_id_dmi_backUpObjectPackage;
extern ca_ident_t ca_id_dmi_trendIndicationPackage;
extern ca_ident_t ca_id_dmi_thresholdInfoPackage;
extern ca_ident_t ca_id_dmi_stateChangeDefinitionPackage;
extern ca_ident_t ca_id_dmi_monitoredAttributesPackage;
extern ca_ident_t ca_id_dmi_proposedRepairActionsPackage;
extern ca_ident_t ca_id_dmi_backUpDestinationListPackage;
extern ca_ident_t ca_id_dmi_modePackage;
extern ca_ident_t ca_id_dmi_eventTimePackage;
extern ca_ident_t ca_id_dmi_finiteLogSizePackage;
extern ca_ident_t ca_id_dmi_logAlarmPackage;
extern ca_ident_t ca_id_dmi_administrativeStatePackage;
extern ca_ident_t ca_id_dmi_supportedFeaturespackage;
extern ca_ident_t ca_id_dmi_packagesPackage;
extern ca_ident_t ca_id_dmi_allomorphicPackage;
extern ca_ident_t ca_id_dmi_additionalInformationPackage;
extern ca_ident_t ca_id_dmi_addtionalTextPackage;
extern ca_ident_t ca_id_dmi_attributeIdentifierListPackage;
extern ca_ident_t ca_id_dmi_attributeListPackage;
extern ca_ident_t ca_id_dmi_availabilityStatusPackage;
extern ca_ident_t ca_id_dmi_correlatedNotificationsPackage;
extern ca_ident_t ca_id_dmi_notificiationIdentifierPackage;
extern ca_ident_t ca_id_dmi_dailyScheduling;
extern ca_ident_t ca_id_dmi_duration;
extern ca_ident_t ca_id_dmi_externalScheduler;
extern ca_ident_t ca_id_dmi_sourceIndicatorPackage;
extern ca_ident_t ca_id_dmi_weeklyScheduling;

/* Name bindings and classes. */
extern ca_ident_t ca_id_dmi_discr_system_bind;
extern ca_ident_t ca_id_dmi_log_system_bind;
extern ca_ident_t ca_id_dmi_logRecord_log_bind;
extern ca_ident_t ca_id_dmi_systemClass;

/* From M.3100. */
extern ca_ident_t ca_id_dmi_m31_managedElementClass;
extern ca_ident_t ca_id_dmi_m31_efd_managedElmt_bind;
extern ca_ident_t ca_id_dmi_m31_log_managedElmt_bind;

#ifdef __cplusplus
}
#endif

#endif
