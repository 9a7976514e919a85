// An agent with discriminators and logs, and what a manager says to it.
#pragma once

#include "tests/dmi/agent.h"
#include "tests/dmi/pools.h"
#include "usr_caEfd.h"
#include "usr_caLog.h"

#include <gmock/gmock.h>

#include <ctime>

namespace test {

inline const std::string kEfd = "2.9.3.2.3.4";
inline const std::string kLog = "2.9.3.2.3.6";
inline const std::string kLogStore = "1.3.6.1.4.1.32473.3.56.3.1";

// Attribute 2.9.3.2.7.n, by its arc.
inline std::string x721(int arc) {
    return "2.9.3.2.7." + std::to_string(arc);
}
inline const std::string kDiscriminatorId = x721(1), kLogId = x721(2), kEventTime = x721(13),
                         kEventType = x721(14), kNotificationId = x721(16), kSeverity = x721(17),
                         kSourceIndicator = x721(26), kAdministrativeState = x721(31),
                         kAvailabilityStatus = x721(33), kOperationalState = x721(35),
                         kThresholds = x721(52), kConfirmedMode = x721(53),
                         kCurrentLogSize = x721(54), kDestination = x721(55), kConstruct = x721(56),
                         kIntervalsOfDay = x721(57), kLogFullAction = x721(58),
                         kManagedObjectClass = x721(60), kManagedObjectInstance = x721(61),
                         kMaxLogSize = x721(62), kNameBinding = x721(63),
                         kNumberOfRecords = x721(64), kObjectClass = x721(65), kPackages = x721(66),
                         kStartTime = x721(68), kStopTime = x721(69), kWeekMask = x721(71);

// The name server knows this title as the default manager, and the second as address("other").
inline const std::string kManagerTitle = "1.2.1";
inline const std::string kOtherTitle = "1.2.2";

// Monday, 2 March 2026, 12:00:00 UTC: where the agent's clock starts.
constexpr std::time_t kMondayNoon = 1772452800;
constexpr std::time_t kHour = 3600;

Selection efd(const Value& id);
Selection log(const Value& id);

// The attribute value that holds the filter.
Value construct(const Value& filter);

inline Value timeOf(std::string digits) {
    return text(OM_S_GENERALISED_TIME_STRING, std::move(digits));
}

// An event report as "stateChange 30 18 ...".
std::string describe(const Received& event);

// Its working directory is the scratch directory, its local time is not UTC, and its clock is
// shared with any process that it forks.
class ManagedAgentTest : public PoolTest {
protected:
    ManagedAgentTest();
    ~ManagedAgentTest() override;

    // Either of these, before anything else.
    void startInThisProcess(unsigned char packages = CA_EFD_ALL_PACKAGES | CA_LOG_ALL_PACKAGES);
    void startInAnotherProcess();

    // Has the agent's process killed as soon as a file that it writes would exceed this size.
    void killAgentAtFileSize(std::size_t size);
    // Waits for that process; the signal that has ended it, or 0.
    int awaitAgentsDeath();

    // These make the agent tick before they return.
    void setClock(std::time_t now);
    void emit(OM_integer notificationId = CA_DMI_ABSENT);

    void create(const Selection& instance, const Avas& attributes = {});
    Value read(const Selection& instance, const std::string& id);
    // The error of the one modification, or kNoError.
    OM_integer modify(const Selection& instance, const Value& modification);

    // The reports since the last call: in full, and only their types.
    std::vector<std::string> events();
    std::vector<std::string> eventTypes();

    // A discriminator whose own creation is not left among the events.
    void createListener(const Value& filter = allOf({}));

    // The records of the newest file that a log has saved.
    std::vector<std::string> savedRecords();

    std::vector<ca_class_t*> furtherClasses; // For the agent, when it starts.
    PrivateAddresses addresses;
    std::optional<Agent> agent;
    std::optional<Manager> manager;

private:
    void startAgent(unsigned char packages);
    void serve();
    void awaitTick();

    pid_t child_ = 0;
    std::vector<std::string> filesSeen_;
};

// A word of a saved file or of a record.
uint32_t wordAt(const std::string& bytes, std::size_t position);

} // namespace test
