// Well-formed requests for an agent of plant.gdmo: every operation, scope and kind of filter, and
// every attribute that a manager can set in a discriminator or a log.
#pragma once

#include "tests/support/manager/value.h"

namespace test {

// For the fuzzer, whose inputs must mean the same on every host.
inline constexpr char kFixedHostName[] = "plant";

// The APDUs of a manager that makes some objects, works on them and deletes them.
struct Scenario {
    std::string name;
    bool takesEvents; // It makes a discriminator or a log.
    std::vector<std::string> apdus = {};
};

// The objects are named by `owner`, which is positive, below the system of this name. The invoke
// identifiers of one owner's scenarios all differ.
std::vector<Scenario> scenariosOf(const Value& system, int owner);

// The APDU of a request.
std::string invocation(OM_sint primitive, OM_sint mode, const Value& argument, int invokeId);

// Gets the rack with this number and all that it holds.
std::string getWholeRack(const Value& system, int rack, int invokeId);

// Gets of the rack and all that it holds which cost the agent much for each object: a filter of as
// many items as it evaluates, as many attributes as it reads, none of which the model has, and a
// filter of more items than it evaluates, which it refuses.
std::vector<std::string> costlyGetsOfRack(const Value& system, int rack, int invokeId);

// Gets so many attributes of the system that their answer could not be sent.
std::string getTooManyAttributes(const Value& system, int count, int invokeId);

} // namespace test
