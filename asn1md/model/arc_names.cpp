#include "asn1md/model/arc_names.h"

#include <algorithm>
#include <utility>

namespace {

using Arc = KdOsiOidC::Arc;
using Names = std::span<const std::pair<std::string_view, Arc>>;

constexpr std::pair<std::string_view, Arc> kRoot[] = {
    {"itu-t", 0}, {"ccitt", 0}, {"iso", 1}, {"joint-iso-itu-t", 2}, {"joint-iso-ccitt", 2},
};

constexpr std::pair<std::string_view, Arc> kUnderItuT[] = {
    {"recommendation", 0},
    {"question", 1},
    {"administration", 2},
    {"network-operator", 3},
    {"identified-organization", 4},
    {"r-recommendation", 5},
    {"data", 9},
};

constexpr std::pair<std::string_view, Arc> kUnderIso[] = {
    {"standard", 0},
    {"registration-authority", 1},
    {"member-body", 2},
    {"identified-organization", 3},
};

std::optional<Arc> find(Names names, std::string_view name) {
    const auto found = std::ranges::find(names, name, &std::pair<std::string_view, Arc>::first);
    return found == names.end() ? std::nullopt : std::optional<Arc>(found->second);
}

// The series of the recommendations: a is 1, z 26.
std::optional<Arc> recommendationSeries(std::string_view name) {
    if (name.size() != 1 || name[0] < 'a' || name[0] > 'z')
        return std::nullopt;
    return static_cast<Arc>(name[0] - 'a' + 1);
}

bool is(std::span<const Arc> arcs, std::initializer_list<Arc> expected) {
    return std::ranges::equal(arcs, expected);
}

} // namespace

std::optional<KdOsiOidC::Arc> kdNamedArc(std::span<const Arc> superior, std::string_view name) {
    if (superior.empty())
        return find(kRoot, name);
    if (is(superior, {0}))
        return find(kUnderItuT, name);
    if (is(superior, {0, 0}))
        return recommendationSeries(name);
    if (is(superior, {1}))
        return find(kUnderIso, name);
    return std::nullopt;
}
