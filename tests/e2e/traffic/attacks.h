// Requests that any manager may send to an agent of plant.gdmo, each of which costs it much: the
// attacks that the others must not wait for.
#pragma once

#include "tests/support/manager/value.h"

#include <string>
#include <vector>

namespace test {

// A get of the system that names so many attributes in local forms of one octet: three octets
// each.
std::string getNamingIds(const Value& system, int ids, int invokeId);

// A get of the labels of the system's first level.
std::string getLabelsOfRacks(const Value& system, int invokeId);

// A set of the rack's label to a constructed string of so many segments of one octet.
std::string setLabelInSegments(const Value& rack, std::size_t segments, int invokeId);

// So many gets of the system, with invoke identifiers from 1, whose filters nest that deep.
std::vector<std::string> deeplyFilteredGets(const Value& system, int gets, int depth);

// A create of a fuse that names no superior: it goes below the first card where its name is free,
// which the agent finds among all its cards.
std::string createFuseAnywhere(int fuseId, int invokeId);

// A set of the rack's label, which the agent reports.
std::string setLabel(const Value& rack, const std::string& label, int invokeId);

} // namespace test
