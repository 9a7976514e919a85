// One-to-one assignment of items to the partners that suit them.
#pragma once

#include <cstddef>
#include <vector>

namespace asn1 {

// For each item, the partners that it may take, numbered from 0.
using Candidates = std::vector<std::vector<std::size_t>>;

// Whether every item can have a partner of its own.
[[nodiscard]] bool everyItemCanBeMatched(const Candidates& candidates, std::size_t partnerCount);

} // namespace asn1
