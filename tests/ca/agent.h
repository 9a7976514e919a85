// A hand-written agent over the real stack, and a manager that talks to it.
#pragma once

#include "tests/support/manager/manager.h"
#include "usr_caCtrl.h"
#include "usr_caGo.h"
#include "usr_caNoti.h"
#include "usr_caResp.h"
#include "usr_caTree.h"
#include "usr_caXom.h"

#include <gmock/gmock.h>

namespace test {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Pair;
using Words = std::vector<std::string>;

// Classes. A box is served at once, a slow one through access hooks; `own` has methods of its own.
inline constexpr char kBox[] = "1.3.9.1", kSlow[] = "1.3.9.2", kOwn[] = "42", kEfd[] = "1.3.9.3",
                      kLog[] = "1.3.9.4", kActualClass[] = "2.9.3.4.3.42";

// Attributes
inline constexpr char kId[] = "1.3.8.1";     // Names the instance; cannot be set.
inline constexpr char kLabel[] = "1.3.8.2";  // Replace, and set to default.
inline constexpr char kCount[] = "7";        // Add only; has a local identifier.
inline constexpr char kOption[] = "1.3.8.4"; // Absent until it is set.
inline constexpr char kNameBinding[] = "2.9.3.2.7.63";
inline constexpr char kUndefined[] = "1.3.8.99";

inline constexpr char kPing[] = "1.3.7.1", kIdle[] = "1.3.7.2"; // Actions; kIdle has no function.

// What the application keeps for an instance. It is freed with its node.
struct Thing {
    std::string id;
    std::map<std::string, Value> values;
    std::map<std::string, OM_enumeration> statuses; // Reported by get and set in place of a value.
    void* caRef = nullptr;
};

// A hook that has been called, and may be completed.
struct Call {
    OM_sint32 invokeId;
    Thing* thing;
    OM_private_object result = nullptr;
};
using Hook = std::function<OM_return_code(const Call&)>;

// A name from the identifiers along its path: "b/x/z".
Value path(const std::string& steps);

// The last step of the name in each linked reply.
Words idsOf(const Answer& answer);

// Afterwards no operation may be open.
class Agent : public ::testing::Test {
public:
    Agent();
    ~Agent() override;

    // Below the thing of that identifier, or below the root.
    Thing& add(const std::string& id, const std::string& superior = "",
               ca_class_t* moClass = nullptr);
    OM_return_code addFast(const std::string& id, void* superior, ca_class_t& moClass);
    OM_return_code removeWithSubordinates(void* caRef);

    Thing& thing(const std::string& id) { return *byId.at(id); }
    bool exists(const std::string& id) const { return byId.contains(id); }
    xom::Handle make(const Value& object) { return makePrivate(context.wks, object); }

    // Sends a request and lets the agent do what it can.
    OM_sint32 start(const Value& argument, OM_sint mode = MP_T_CONFIRMED);

    // A hook that only notes its call in `pending`.
    Hook deferred();

    // Each gives what has gathered since it was last called.
    Words takeCalls() { return std::exchange(calls, {}); }
    std::string takeTrace();

    PrivateAddresses addresses;
    ca_context_t context{};
    Manager manager;

    // The records, which a test may change.
    std::deque<ca_ident_t> idents;
    ca_attribute_t id, label, count, option, nameBinding;
    std::vector<ca_attribute_t*> attributes;
    std::vector<ca_action_t> actions;
    std::vector<ca_binding_t> bindings; // Below the root, below a box, and one spare.
    ca_instance_t instanceHooks;
    ca_access_t accessHooks;
    ca_gdmo_t boxTables, slowTables;
    ca_class_t box, slow, own, efd, log, actualClass;
    std::vector<ca_class_t*> classes;

    // What the callbacks do; at first, succeed at once.
    Hook onRead, onWrite, onDelete, onAction, onCheck, onFree, onFreeInstance, onGet, onOffer;
    std::function<OM_return_code(OM_descriptor* error)> onCreate;
    std::function<void(void* eventContext)> onConfirm;

    Words calls;       // Such as "set label", "check 15" and "free".
    Words firstValues; // The attributes whose set was told that its change is not reported.
    std::vector<Call> pending;
    Value actionInfo;
    const ca_binding_t* bindingUsed = nullptr;
    std::map<const Thing*, std::unique_ptr<Thing>> things;
    std::map<std::string, Thing*> byId;

    static inline Agent* current = nullptr;

    Thing& newThing(const std::string& id);
    ca_ident_t* ident(const char* name, const char* oid);

private:
    void describeClasses();

    Scratch scratch_;
    std::size_t traceRead_ = 0;
};

} // namespace test
