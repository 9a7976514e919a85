// One-to-one assignment of items to the partners that suit them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace asn1 {

// For each item, the partners that it may take, numbered from 0.
using Candidates = std::vector<std::vector<std::size_t>>;

// Whether every item can have a partner of its own.
[[nodiscard]] bool everyItemCanBeMatched(const Candidates& candidates, std::size_t partnerCount);

inline constexpr std::size_t kNobody = SIZE_MAX;

// The partner of each item, or kNobody for as few as can be. `precedence` lists the items, those
// first that are to be served when not all can.
std::vector<std::size_t> matchMostItems(const Candidates& candidates, std::size_t partnerCount,
                                        const std::vector<std::size_t>& precedence);

} // namespace asn1
