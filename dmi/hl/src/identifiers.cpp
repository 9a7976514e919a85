#include "usr_caDmiId.h"

ca_ident_t ca_id_dmi_discriminatorId{"discriminatorId", "2.9.3.2.7.1", {}};
ca_ident_t ca_id_dmi_logId{"logId", "2.9.3.2.7.2", {}};
ca_ident_t ca_id_dmi_logRecordId{"logRecordId", "2.9.3.2.7.3", {}};
ca_ident_t ca_id_dmi_systemId{"systemId", "2.9.3.2.7.4", {}};
ca_ident_t ca_id_dmi_systemTitle{"systemTitle", "2.9.3.2.7.5", {}};
ca_ident_t ca_id_dmi_additionalInformation{"additionalInformation", "2.9.3.2.7.6", {}};
ca_ident_t ca_id_dmi_additionalText{"additionalText", "2.9.3.2.7.7", {}};
ca_ident_t ca_id_dmi_attributeIdentifierList{"attributeIdentifierList", "2.9.3.2.7.8", {}};
ca_ident_t ca_id_dmi_attributeList{"attributeList", "2.9.3.2.7.9", {}};
ca_ident_t ca_id_dmi_attrValChngDef{"attributeValueChangeDef", "2.9.3.2.7.10", {}};
ca_ident_t ca_id_dmi_backedUpStatus{"backedUpStatus", "2.9.3.2.7.11", {}};
ca_ident_t ca_id_dmi_correlatedNotifications{"correlatedNotifications", "2.9.3.2.7.12", {}};
ca_ident_t ca_id_dmi_eventTime{"event Time", "2.9.3.2.7.13", {}};
ca_ident_t ca_id_dmi_eventType{"event Type", "2.9.3.2.7.14", {}};
ca_ident_t ca_id_dmi_monitoredAttributes{"monitoredAttributes", "2.9.3.2.7.15", {}};
ca_ident_t ca_id_dmi_notificationIdentifier{"notificationIdentifier", "2.9.3.2.7.16", {}};
ca_ident_t ca_id_dmi_perceivedSeverity{"perceivedSeverity", "2.9.3.2.7.17", {}};
ca_ident_t ca_id_dmi_probableCause{"probableCause", "2.9.3.2.7.18", {}};
ca_ident_t ca_id_dmi_proposedRepairActions{"proposedRepairActions", "2.9.3.2.7.19", {}};
ca_ident_t ca_id_dmi_relationshipChangeDefinition{
    "relationshipChangeDefinition", "2.9.3.2.7.20", {}};
ca_ident_t ca_id_dmi_securityAlarmCause{"securityAlarmCause", "2.9.3.2.7.21", {}};
ca_ident_t ca_id_dmi_securityAlarmDetector{"securityAlarmDetector", "2.9.3.2.7.22", {}};
ca_ident_t ca_id_dmi_securityAlarmSeverity{"securityAlarmSeverity", "2.9.3.2.7.23", {}};
ca_ident_t ca_id_dmi_serviceProvider{"serviceProvider", "2.9.3.2.7.24", {}};
ca_ident_t ca_id_dmi_serviceUser{"serviceUser", "2.9.3.2.7.25", {}};
ca_ident_t ca_id_dmi_sourceIndicator{"sourceIndicator", "2.9.3.2.7.26", {}};
ca_ident_t ca_id_dmi_specificProblems{"specificProblems", "2.9.3.2.7.27", {}};
ca_ident_t ca_id_dmi_stateChangeDefinition{"stateChangeDefinition", "2.9.3.2.7.28", {}};
ca_ident_t ca_id_dmi_thresholdInfo{"thresholdInfo", "2.9.3.2.7.29", {}};
ca_ident_t ca_id_dmi_trendIndication{"trendIndication", "2.9.3.2.7.30", {}};
ca_ident_t ca_id_dmi_administrativeState{"admin state", "2.9.3.2.7.31", {}};
ca_ident_t ca_id_dmi_alarmStatus{"alarmStatus", "2.9.3.2.7.32", {}};
ca_ident_t ca_id_dmi_availabilityStatus{"availabilityStatus", "2.9.3.2.7.33", {}};
ca_ident_t ca_id_dmi_controlStatus{"controlStatus", "2.9.3.2.7.34", {}};
ca_ident_t ca_id_dmi_operationalState{"operational state", "2.9.3.2.7.35", {}};
ca_ident_t ca_id_dmi_proceduralStatus{"proceduralStatus", "2.9.3.2.7.36", {}};
ca_ident_t ca_id_dmi_standbyStatus{"standbyStatus", "2.9.3.2.7.37", {}};
ca_ident_t ca_id_dmi_unknownStatus{"unknownStatus", "2.9.3.2.7.38", {}};
ca_ident_t ca_id_dmi_usageState{"usage state", "2.9.3.2.7.39", {}};
ca_ident_t ca_id_dmi_backUpObject{"backUpObject", "2.9.3.2.7.40", {}};
ca_ident_t ca_id_dmi_backedUpObject{"backedUpObject", "2.9.3.2.7.41", {}};
ca_ident_t ca_id_dmi_member{"member", "2.9.3.2.7.42", {}};
ca_ident_t ca_id_dmi_owner{"owner", "2.9.3.2.7.43", {}};
ca_ident_t ca_id_dmi_peer{"peer", "2.9.3.2.7.44", {}};
ca_ident_t ca_id_dmi_primary{"primary", "2.9.3.2.7.45", {}};
ca_ident_t ca_id_dmi_providerObject{"providerObject", "2.9.3.2.7.46", {}};
ca_ident_t ca_id_dmi_secondary{"secondary", "2.9.3.2.7.47", {}};
ca_ident_t ca_id_dmi_userObject{"userObject", "2.9.3.2.7.48", {}};
ca_ident_t ca_id_dmi_activeDestination{"activeDestination", "2.9.3.2.7.49", {}};
ca_ident_t ca_id_dmi_allomorphs{"allomorphs", "2.9.3.2.7.50", {}};
ca_ident_t ca_id_dmi_backUpDestinationList{"backUpDestinationList", "2.9.3.2.7.51", {}};
ca_ident_t ca_id_dmi_capacityAlarmThreshold{"capacityAlarmThreshold", "2.9.3.2.7.52", {}};
ca_ident_t ca_id_dmi_confirmedMode{"confirmedMode", "2.9.3.2.7.53", {}};
ca_ident_t ca_id_dmi_currentLogSize{"currentLogSize", "2.9.3.2.7.54", {}};
ca_ident_t ca_id_dmi_destination{"destination", "2.9.3.2.7.55", {}};
ca_ident_t ca_id_dmi_discriminatorConstruct{"discriminatorConstruct", "2.9.3.2.7.56", {}};
ca_ident_t ca_id_dmi_intervalsOfDay{"intervalsOfDay", "2.9.3.2.7.57", {}};
ca_ident_t ca_id_dmi_logFullAction{"logFullAction", "2.9.3.2.7.58", {}};
ca_ident_t ca_id_dmi_loggingTime{"loggingTime", "2.9.3.2.7.59", {}};
ca_ident_t ca_id_dmi_managedObjectClass{"managed Object Class", "2.9.3.2.7.60", {}};
ca_ident_t ca_id_dmi_managedObjectInstance{"managed Object Instance", "2.9.3.2.7.61", {}};
ca_ident_t ca_id_dmi_maxLogSize{"maxLogSize", "2.9.3.2.7.62", {}};
ca_ident_t ca_id_dmi_nameBinding{"nameBinding", "2.9.3.2.7.63", {}};
ca_ident_t ca_id_dmi_numberOfRecords{"numberOfRecords", "2.9.3.2.7.64", {}};
ca_ident_t ca_id_dmi_objectClass{"object class", "2.9.3.2.7.65", {}};
ca_ident_t ca_id_dmi_packages{"package", "2.9.3.2.7.66", {}};
ca_ident_t ca_id_dmi_schedulerName{"schedulerName", "2.9.3.2.7.67", {}};
ca_ident_t ca_id_dmi_startTime{"startTime", "2.9.3.2.7.68", {}};
ca_ident_t ca_id_dmi_stopTime{"stopTime", "2.9.3.2.7.69", {}};
ca_ident_t ca_id_dmi_supportedFeatures{"supportedFeatures", "2.9.3.2.7.70", {}};
ca_ident_t ca_id_dmi_weekMask{"weekMask", "2.9.3.2.7.71", {}};

ca_ident_t ca_id_dmi_specificProblemsPackage{"specificProblemsPackage", "2.9.3.2.4.1", {}};
ca_ident_t ca_id_dmi_backedUpStatusPackage{"backedUpStatusPackage", "2.9.3.2.4.2", {}};
ca_ident_t ca_id_dmi_backUpObjectPackage{"backUpObjectPackage", "2.9.3.2.4.3", {}};
ca_ident_t ca_id_dmi_trendIndicationPackage{"trendIndicationPackage", "2.9.3.2.4.4", {}};
ca_ident_t ca_id_dmi_thresholdInfoPackage{"thresholdInfoPackage", "2.9.3.2.4.5", {}};
ca_ident_t ca_id_dmi_stateChangeDefinitionPackage{
    "stateChangeDefinitionPackage", "2.9.3.2.4.6", {}};
ca_ident_t ca_id_dmi_monitoredAttributesPackage{"monitoredAttributesPackage", "2.9.3.2.4.7", {}};
ca_ident_t ca_id_dmi_proposedRepairActionsPackage{
    "proposedRepairActionsPackage", "2.9.3.2.4.8", {}};
ca_ident_t ca_id_dmi_backUpDestinationListPackage{
    "backUpDestinationListPackage", "2.9.3.2.4.9", {}};
ca_ident_t ca_id_dmi_modePackage{"modePackage", "2.9.3.2.4.10", {}};
ca_ident_t ca_id_dmi_eventTimePackage{"eventTimePackage", "2.9.3.2.4.11", {}};
ca_ident_t ca_id_dmi_finiteLogSizePackage{"finiteLogSizePackage", "2.9.3.2.4.12", {}};
ca_ident_t ca_id_dmi_logAlarmPackage{"logAlarmPackage", "2.9.3.2.4.13", {}};
ca_ident_t ca_id_dmi_administrativeStatePackage{"administrativeStatePackage", "2.9.3.2.4.14", {}};
ca_ident_t ca_id_dmi_supportedFeaturespackage{"supportedFeaturespackage", "2.9.3.2.4.15", {}};
ca_ident_t ca_id_dmi_packagesPackage{"packagesPackage", "2.9.3.2.4.16", {}};
ca_ident_t ca_id_dmi_allomorphicPackage{"allomorphicPackage", "2.9.3.2.4.17", {}};
ca_ident_t ca_id_dmi_additionalInformationPackage{
    "additionalInformationPackage", "2.9.3.2.4.18", {}};
ca_ident_t ca_id_dmi_addtionalTextPackage{"addtionalTextPackage", "2.9.3.2.4.19", {}};
ca_ident_t ca_id_dmi_attributeIdentifierListPackage{
    "attributeIdentifierListPackage", "2.9.3.2.4.20", {}};
ca_ident_t ca_id_dmi_attributeListPackage{"attributeListPackage", "2.9.3.2.4.21", {}};
ca_ident_t ca_id_dmi_availabilityStatusPackage{"availabilityStatusPackage", "2.9.3.2.4.22", {}};
ca_ident_t ca_id_dmi_correlatedNotificationsPackage{
    "correlatedNotificationsPackage", "2.9.3.2.4.23", {}};
ca_ident_t ca_id_dmi_notificiationIdentifierPackage{
    "notificiationIdentifierPackage", "2.9.3.2.4.24", {}};
ca_ident_t ca_id_dmi_dailyScheduling{"dailyScheduling", "2.9.3.2.4.25", {}};
ca_ident_t ca_id_dmi_duration{"duration", "2.9.3.2.4.26", {}};
ca_ident_t ca_id_dmi_externalScheduler{"externalScheduler", "2.9.3.2.4.27", {}};
ca_ident_t ca_id_dmi_sourceIndicatorPackage{"sourceIndicatorPackage", "2.9.3.2.4.28", {}};
ca_ident_t ca_id_dmi_weeklyScheduling{"weeklyScheduling", "2.9.3.2.4.29", {}};

ca_ident_t ca_id_dmi_discr_system_bind{"discriminator-system", "2.9.3.2.6.1", {}};
ca_ident_t ca_id_dmi_log_system_bind{"log-system", "2.9.3.2.6.2", {}};
ca_ident_t ca_id_dmi_logRecord_log_bind{"logRecord-log", "2.9.3.2.6.3", {}};
ca_ident_t ca_id_dmi_systemClass{"system class", "2.9.3.2.3.13", {}};

ca_ident_t ca_id_dmi_m31_managedElementClass{"managed element class", "0.0.13.3100.0.3.3", {}};
ca_ident_t ca_id_dmi_m31_efd_managedElmt_bind{"efd-managed element", "0.0.13.3100.0.6.11", {}};
ca_ident_t ca_id_dmi_m31_log_managedElmt_bind{"log-managed element", "0.0.13.3100.0.6.14", {}};
