// The table-driven decoder on any octets, as any entry of the DMI tables: two octets choose it.
// Nothing may stay out of the pools, and what decodes must encode to something that is stable.
#include "dmi/libasn1/src/buffer.h"
#include "usr_caDmiTypes.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace {

void require(bool condition) {
    if (!condition)
        std::abort();
}

std::optional<std::string> reencoded(int32_t type, std::string_view octets) {
    std::vector<char> record(sizeof(ca_dmi_alarmInfo_t));
    semtra::Buffer in;
    semtra::Buffer out;
    require(in.assign(octets));
    const bool decoded =
        asn_decode(dmi_encode_matrix, dmi_decode_matrix, type, in.address(), record.data()) == 0;
    // By itself, an optional component has nobody to mark it present.
    const bool encodable = decoded && !dmi_decode_matrix[type].optional;
    if (encodable)
        require(
            !asn_encode(dmi_encode_matrix, dmi_decode_matrix, type, record.data(), out.address()));
    asn_free(dmi_decode_matrix, type, record.data());
    return encodable ? std::optional(out.octets()) : std::nullopt;
}

void checkWithoutStoring(int32_t type, std::string_view octets) {
    semtra::Buffer in;
    require(in.assign(octets));
    dmi_decode_matrix[0].first = ASN_STATE_CHECK;
    asn_dec(dmi_decode_matrix, type, nullptr, in.address(), INT32_MAX);
    dmi_decode_matrix[0].first = ASN_STATE_RECORD;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Small blocks make short inputs cross fragments.
    const Asn_buf_init pools{0, 0, 7, nullptr, nullptr};
    asn_ubfinit(&pools);
    return dmi_fill_matrix();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const int32_t type = (data[0] << 8 | data[1]) % CA_DMI_TABLE_SIZE;
    const std::string_view octets(reinterpret_cast<const char*>(data) + 2, size - 2);
    if (const auto first = reencoded(type, octets))
        require(reencoded(type, *first) == first);
    checkWithoutStoring(type, octets);
    require(std::memcmp(&asn_gcb->available, &asn_gcb->total, sizeof asn_gcb->total) == 0);
    return 0;
}
