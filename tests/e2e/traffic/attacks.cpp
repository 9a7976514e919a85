#include "tests/e2e/traffic/attacks.h"

#include "tests/e2e/plant_ids.h"
#include "tests/e2e/traffic/scenarios.h"
#include "tests/support/manager/cmis.h"

namespace test {

namespace {

const std::string kSystem = "2.9.3.2.3.13";

// Local forms below 128 take one octet.
constexpr int kShortLocalIds = 128;

std::string request(OM_sint primitive, const Value& argument, int invokeId) {
    return invocation(primitive, MP_T_CONFIRMED, argument, invokeId);
}

// A constructed GraphicString, as BER.
Value segmented(std::size_t segments) {
    std::string contents;
    contents.reserve(3 * segments);
    for (std::size_t i = 0; i < segments; ++i)
        contents += std::string{'\x04', '\x01', 'x'};
    std::string header{'\x39', '\x84'};
    for (int shift = 24; shift >= 0; shift -= 8)
        header += static_cast<char>(contents.size() >> shift);
    return text(OM_S_ENCODING_STRING, header + contents);
}

} // namespace

std::string getNamingIds(const Value& system, int ids, int invokeId) {
    std::vector<std::string> named;
    named.reserve(static_cast<std::size_t>(ids));
    for (int i = 0; i < ids; ++i)
        named.push_back(std::to_string(i % kShortLocalIds));
    return request(MP_GET_IND, getArgument({kSystem, system}, named), invokeId);
}

std::string getLabelsOfRacks(const Value& system, int invokeId) {
    return request(MP_GET_IND,
                   getArgument({kSystem, system, firstLevelOnly(), present(kLabel)}, {kLabel}),
                   invokeId);
}

std::string setLabelInSegments(const Value& rack, std::size_t segments, int invokeId) {
    return request(MP_SET_IND, setArgument({kRack, rack}, {replace(kLabel, segmented(segments))}),
                   invokeId);
}

std::vector<std::string> deeplyFilteredGets(const Value& system, int gets, int depth) {
    Value filter = present(kLabel);
    for (int level = 1; level < depth; ++level)
        filter = negation(filter);
    std::vector<std::string> apdus;
    for (int id = 1; id <= gets; ++id)
        apdus.push_back(request(MP_GET_IND, getArgument({kSystem, system, {}, filter}), id));
    return apdus;
}

std::string createFuseAnywhere(int fuseId, int invokeId) {
    return request(MP_CREATE_IND, createArgument({kFuse, {}, {}, {}, {{kFuseId, integer(fuseId)}}}),
                   invokeId);
}

std::string setLabel(const Value& rack, const std::string& label, int invokeId) {
    return request(MP_SET_IND, setArgument({kRack, rack}, {replace(kLabel, graphic(label))}),
                   invokeId);
}

} // namespace test
