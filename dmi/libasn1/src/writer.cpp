/*
 * Builds BER output from its end to its beginning. Small items fill the scratch area downwards
 * from its end, and flush moves them to the front of the output buffer. Whatever bypasses the
 * scratch must flush first, or octets written earlier would end up in front of it. size_ counts
 * the octets in both places, which lets callers work out a length as a difference.
 */
#include "dmi/libasn1/src/writer.h"

#include "dmi/libasn1/src/real.h"

#include <algorithm>
#include <utility>

namespace semtra {
namespace {

// For class 80, number 40 and constructed, the number 28 goes in first and BF in front of it.
OctetGroup identifierOctets(Tag tag, bool constructed) {
    OctetGroup group;
    if (tag.number >= kHighTagNumber)
        group.prependBase128(tag.number);
    group.prepend(tag.tagClass | (constructed ? kConstructed : 0) |
                  std::min<uint32_t>(tag.number, kHighTagNumber));
    return group;
}

// What the library's own provider reads from the front of a buffer, which it leaves rewound:
// its fragments are read in place.
void readRewound(Asn_buf_cb& buffer, uint8_t* target, int32_t count) {
    for (const Asn_buf_frag* fragment = buffer.first; fragment && count > 0;
         fragment = fragment->next) {
        const int32_t length = std::min(count, fragment->length);
        std::copy_n(fragment->data + fragment->offset, length, target);
        target += length;
        count -= length;
    }
    buffer.cursor = buffer.first;
    buffer.cursor_offset = buffer.first->offset;
}

} // namespace

bool Writer::flush() {
    // The exchange marks the whole scratch as free and yields the old start of the gathered
    // octets.
    const Octets gathered = asn_my_temp.subspan(std::exchange(asn_lftemp, asn_my_temp.size()));
    return provider::prepend(asn_has_buff, gathered);
}

bool Writer::gather(Octets octets) {
    size_ += std::ssize(octets);
    // With 8 octets of scratch and 3 free, a group of 5 forces a flush and then takes places 3 to
    // 7. A group larger than the whole scratch goes straight to the buffer.
    if (octets.size() > asn_lftemp && !flush())
        return false;
    if (octets.size() > asn_lftemp)
        return provider::prepend(asn_has_buff, octets);
    asn_lftemp -= octets.size();
    std::copy(octets.begin(), octets.end(), asn_my_temp.subspan(asn_lftemp).begin());
    return true;
}

bool Writer::integer(int32_t value) {
    OctetGroup group;
    group.prependInteger(value);
    return gather(group.octets());
}

bool Writer::real(double value) {
    const auto group = encodeReal(value);
    // A NaN has no encoding and fails here.
    return group && gather(group->octets());
}

bool Writer::string(const uint8_t* octets, int32_t count) {
    if (count < 0)
        return false;
    const Octets all(octets, count);
    if (count <= asn_szcopy)
        return gather(all);
    size_ += count;
    return flush() && provider::prepend(asn_has_buff, all);
}

bool Writer::contents(Asn_buf_cb* buffer) {
    if (!buffer)
        return true;
    // Measured before the join, which adds the earlier output to the end of this buffer.
    size_ += provider::length(buffer);
    if (!flush() || !provider::join(buffer, asn_has_buff)) {
        provider::release(buffer);
        return false;
    }
    asn_has_buff = buffer;
    return true;
}

bool Writer::copy(Asn_buf_cb* buffer) {
    const int32_t count = provider::length(buffer);
    if (count == 0)
        return true;
    if (std::cmp_greater(count, asn_lftemp) && !flush())
        return false;
    if (std::cmp_greater(count, asn_lftemp)) {
        // Even the emptied scratch is too small, so the octets go through a temporary copy.
        const auto octets = provider::read(buffer);
        if (!octets)
            return false;
        size_ += count;
        return provider::prepend(asn_has_buff, *octets);
    }
    // The octets are read directly into their final place. The free mark moves only after the read
    // succeeds, so a failure leaves the gathered octets intact.
    uint8_t* front = asn_my_temp.data() + asn_lftemp - count;
    if (asn_mem_prov == &asn_vbm_funcs) {
        readRewound(*buffer, front, count);
    } else if (asn_mem_prov->srd(buffer, front, -count) != 0 ||
               asn_mem_prov->srd(buffer, nullptr, 0) != 0) {
        return false;
    }
    size_ += count;
    asn_lftemp -= count;
    return true;
}

bool Writer::bitString(Asn_buf_cb* buffer) {
    // Must be read before contents takes the buffer over and joins other output to it.
    const int unused = provider::unusedBits(buffer);
    return contents(buffer) && octet(unused);
}

// Only the identifier is replaced, while the length and contents stay as they are. The stored tag
// tells how many octets to drop, and the old first octet tells whether the element is constructed,
// so a leading 30 rewritten for class 80 and number 1 becomes A1.
bool Writer::encoding(Asn_buf_cb* buffer, Tag stored, Tag wanted) {
    if (!buffer || stored == wanted)
        return contents(buffer);
    uint8_t first = 0;
    if (asn_mem_prov->srd(buffer, &first, -1) != 0 ||
        !provider::dropFront(buffer, identifierOctets(stored, false).size())) {
        provider::release(buffer);
        return false;
    }
    return contents(buffer) && identifier(wanted, (first & kConstructed) != 0);
}

bool Writer::length(int64_t count) {
    if (count < kLongLength)
        return octet(count);
    if (count > INT32_MAX)
        return false;
    OctetGroup group;
    // 300 puts in 2C, then 01, and then 82 for the two octets.
    for (; count != 0; count >>= 8)
        group.prepend(count);
    group.prepend(kLongLength | group.size());
    return gather(group.octets());
}

bool Writer::identifier(Tag tag, bool constructed) {
    if (tag.number < kHighTagNumber)
        return octet(tag.tagClass | (constructed ? kConstructed : 0) | tag.number);
    return gather(identifierOctets(tag, constructed).octets());
}

bool Writer::finish(Asn_buf_cb*& buffer) {
    // Joining puts the caller's earlier octets behind the new output.
    if (size_ == 0 || !flush() || !provider::join(asn_has_buff, buffer))
        return false;
    // Clearing the member keeps the destructor from releasing what the caller now owns.
    buffer = std::exchange(asn_has_buff, nullptr);
    asn_vbm_restore(&asn_vbm_funcs);
    return true;
}

bool Writer::finish(std::span<uint8_t>& octets, std::string& overflow) {
    if (size_ == 0)
        return false;
    if (!asn_has_buff) {
        // Nothing was ever flushed, so the result is a view into the caller's scratch and lasts
        // only as long as that does. In the other case it points into `overflow`, which must then
        // stay unchanged.
        octets = asn_my_temp.subspan(asn_lftemp);
    } else {
        const std::optional<std::vector<uint8_t>> all =
            flush() ? provider::read(asn_has_buff) : std::nullopt;
        if (!all)
            return false;
        overflow.assign(all->begin(), all->end());
        octets = std::span(reinterpret_cast<uint8_t*>(overflow.data()), overflow.size());
    }
    asn_vbm_restore(&asn_vbm_funcs);
    return true;
}

} // namespace semtra
