// The components of a substrings item as the stack gives them, matched against one value: for the
// runtime's filters and the evaluators of notifications alike.
#pragma once

#include "platform/xom/handle.h"
#include "usr_caBer.h"

#include <vector>

namespace quaro {

// Whether the components, up to OM_NO_MORE_TYPES, match `value` in their order and without
// overlap. Each must be of `syntax`: at the first that is not, `misfit` is set and the answer is
// false.
inline bool matchSubstringComponents(const OM_descriptor* components, OM_syntax syntax,
                                     const OM_string& value, bool& misfit) {
    std::vector<ca_ber_substring_t> parts;
    for (const OM_descriptor* each = components; each && each->type != OM_NO_MORE_TYPES; ++each) {
        misfit = xom::syntaxOf(*each) != syntax;
        if (misfit)
            return false;
        parts.push_back({static_cast<unsigned>(each->type), each->value.string});
    }
    return ca_ber_match_Substrings(parts.data(), parts.size(), &value);
}

} // namespace quaro
