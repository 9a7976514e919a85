// The identifiers of models/plant.gdmo.
#pragma once

#include <string>

namespace test {

inline std::string plantId(const char* arcs) {
    return std::string("1.3.6.1.4.1.32473.7.") + arcs;
}

inline const std::string kRack = plantId("3.1"), kCard = plantId("3.2"),
                         kOpticalCard = plantId("3.3"), kFuse = plantId("3.4"),

                         kRackId = plantId("7.1"), kCardId = plantId("7.2"),
                         kFuseId = plantId("7.3"), kLabel = plantId("7.4"), kLong = plantId("7.5"),
                         kTags = plantId("7.6"), kRepairs = plantId("7.7"),
                         kAvailability = plantId("7.8"), kInstalled = plantId("7.9"),
                         kThreshold = plantId("7.10"), kLimit = plantId("7.11"),
                         kCeiling = plantId("7.12"), kWrites = plantId("7.13"),
                         kSpeed = plantId("7.14"), kBlades = plantId("7.15"),
                         kMarker = plantId("7.16"),

                         kReset = plantId("9.1"), kPing = plantId("9.2"), kSwap = plantId("9.3"),
                         kJam = plantId("9.4"), kLocate = plantId("9.5"),
                         kOverheat = plantId("9.6");

// Of X.721
inline const std::string kDiscriminatorClass = "2.9.3.2.3.4", kLogClass = "2.9.3.2.3.6",

                         kDiscriminatorId = "2.9.3.2.7.1", kLogId = "2.9.3.2.7.2",
                         kSystemId = "2.9.3.2.7.4", kAdministrativeState = "2.9.3.2.7.31",
                         kDestination = "2.9.3.2.7.55", kLogFullAction = "2.9.3.2.7.58",
                         kMaxLogSize = "2.9.3.2.7.62", kNameBinding = "2.9.3.2.7.63",
                         kNumberOfRecords = "2.9.3.2.7.64", kObjectClass = "2.9.3.2.7.65",

                         kValueChange = "2.9.3.2.10.1", kEquipmentAlarm = "2.9.3.2.10.4",
                         kCreation = "2.9.3.2.10.6", kDeletion = "2.9.3.2.10.7",
                         kStateChange = "2.9.3.2.10.14";

// The title that a generated config.ns knows.
inline const std::string kDefaultManager = "1.3.6.1.4.1.32473.2.2.3.2.100";

} // namespace test
