// Substrings filter items: the one place where a string is matched against a list of components.
#include "platform/ber/dorune/buffer.h"

#include <cmip/xmp_cmis.h>

#include <cstdlib>
#include <cstring>
#include <span>

using namespace dorune;

namespace {

// Where `part` first lies in `whole` at or after `from`, or npos. memmem is linear, whatever a
// manager asserts.
std::size_t find(Bytes whole, std::size_t from, Bytes part) {
    if (part.empty())
        return from;
    const void* at = memmem(whole.data() + from, whole.size() - from, part.data(), part.size());
    return at ? static_cast<std::size_t>(static_cast<const char*>(at) - whole.data()) : Bytes::npos;
}

} // namespace

// Each component takes the octets after those taken before it: an initial one only the first, a
// final one only the last, and an any one the first place that it fits. Taking the first place
// leaves the most room for what follows, so no other choice can match where this one fails.
OM_boolean ca_ber_match_Substrings(const ca_ber_substring_t* parts, size_t count,
                                   const OctetString* value) {
    if (count == 0 || !value)
        return OM_FALSE;
    const Bytes whole = bytesOf(*value);
    std::size_t taken = 0;
    for (const ca_ber_substring_t& component : std::span(parts, count)) {
        const Bytes part = bytesOf(component.part);
        if (part.size() > whole.size() - taken)
            return OM_FALSE;
        switch (component.kind) {
        case MP_INITIAL_SUBSTRING:
            if (taken != 0 || !whole.starts_with(part))
                return OM_FALSE;
            taken = part.size();
            break;
        case MP_FINAL_SUBSTRING:
            if (!whole.ends_with(part))
                return OM_FALSE;
            taken = whole.size();
            break;
        case MP_ANY_SUBSTRING:
        case MP_SUBSTRINGS: {
            const std::size_t at = find(whole, taken, part);
            if (at == Bytes::npos)
                return OM_FALSE;
            taken = at + part.size();
            break;
        }
        default: return OM_FALSE;
        }
    }
    return OM_TRUE;
}

OM_return_code ca_ber_startSubstrings(ca_ber_substrings_t* substrings,
                                      const OM_descriptor* components) {
    *substrings = {};
    std::size_t count = 0;
    while (components && components[count].type != OM_NO_MORE_TYPES)
        ++count;
    if (count == 0)
        return OM_SUCCESS;
    substrings->parts =
        static_cast<ca_ber_substring_t*>(std::calloc(count, sizeof(ca_ber_substring_t)));
    if (!substrings->parts)
        return OM_MEMORY_INSUFFICIENT;
    substrings->room = count;
    return OM_SUCCESS;
}

OM_return_code ca_ber_addSubstring(ca_ber_substrings_t* substrings, OM_type kind,
                                   const OctetString* string, int place) {
    if (substrings->count == substrings->room)
        return OM_FUNCTION_DECLINED;
    if (!string || (substrings->count != 0 && place != substrings->place)) {
        substrings->misfit = OM_TRUE;
        return OM_SUCCESS;
    }
    ca_ber_substring_t& part = substrings->parts[substrings->count];
    const Bytes octets = bytesOf(*string);
    if (!octets.empty()) {
        part.part.elements = std::malloc(octets.size());
        if (!part.part.elements)
            return OM_MEMORY_INSUFFICIENT;
        std::memcpy(part.part.elements, octets.data(), octets.size());
        part.part.length = octets.size();
    }
    part.kind = kind;
    substrings->place = place;
    ++substrings->count;
    return OM_SUCCESS;
}

OM_boolean ca_ber_matchSubstrings(const ca_ber_substrings_t* substrings, const OctetString* value,
                                  int place) {
    return !substrings->misfit && value && substrings->count == substrings->room &&
           place == substrings->place &&
           ca_ber_match_Substrings(substrings->parts, substrings->count, value);
}

void ca_ber_endSubstrings(ca_ber_substrings_t* substrings) {
    for (std::size_t each = 0; each != substrings->count; ++each)
        std::free(substrings->parts[each].part.elements);
    std::free(substrings->parts);
    *substrings = {};
}
