#include "dmi/libasn1/src/writer.h"

#include "dmi/libasn1/src/real.h"

#include <algorithm>
#include <utility>

namespace semtra {
namespace {

OctetGroup identifierOctets(Tag tag, bool constructed) {
    OctetGroup group;
    if (tag.number >= kHighTagNumber)
        group.prependBase128(tag.number);
    group.prepend(tag.tagClass | (constructed ? kConstructed : 0) |
                  std::min<uint32_t>(tag.number, kHighTagNumber));
    return group;
}

} // namespace

bool Writer::flush() {
    const Octets gathered = scratch_.subspan(std::exchange(free_, scratch_.size()));
    return provider::prepend(output_, gathered);
}

bool Writer::gather(Octets octets) {
    size_ += std::ssize(octets);
    if (octets.size() > free_ && !flush())
        return false;
    if (octets.size() > free_)
        return provider::prepend(output_, octets);
    free_ -= octets.size();
    std::copy(octets.begin(), octets.end(), scratch_.subspan(free_).begin());
    return true;
}

bool Writer::integer(int32_t value) {
    OctetGroup group;
    group.prependInteger(value);
    return gather(group.octets());
}

bool Writer::real(double value) {
    const auto group = encodeReal(value);
    return group && gather(group->octets());
}

bool Writer::string(const uint8_t* octets, int32_t count) {
    if (count < 0)
        return false;
    const Octets all(octets, count);
    if (count <= copyThreshold_)
        return gather(all);
    size_ += count;
    return flush() && provider::prepend(output_, all);
}

bool Writer::contents(Asn_buf_cb* buffer) {
    if (!buffer)
        return true;
    size_ += provider::length(buffer);
    if (!flush() || !provider::join(buffer, output_)) {
        provider::release(buffer);
        return false;
    }
    output_ = buffer;
    return true;
}

bool Writer::bitString(Asn_buf_cb* buffer) {
    const int unused = provider::unusedBits(buffer);
    return contents(buffer) && octet(unused);
}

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
    for (; count != 0; count >>= 8)
        group.prepend(count);
    group.prepend(kLongLength | group.size());
    return gather(group.octets());
}

bool Writer::identifier(Tag tag, bool constructed) {
    return gather(identifierOctets(tag, constructed).octets());
}

bool Writer::finish(Asn_buf_cb*& buffer) {
    if (size_ == 0 || !flush() || !provider::join(output_, buffer))
        return false;
    buffer = std::exchange(output_, nullptr);
    asn_vbm_restore(&asn_vbm_funcs);
    return true;
}

} // namespace semtra
