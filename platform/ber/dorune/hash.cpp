// Hashes of the basic types, which agree with the comparers.
#include "platform/ber/dorune/buffer.h"
#include "platform/ber/dorune/contents.h"

#include <sys/random.h>

#include <array>
#include <bit>

using namespace dorune;

namespace {

// Differs from process to process, so that a manager cannot choose values that collide.
const std::array<std::uint64_t, 2>& secret() {
    // Drawn once, at the first use, and kept while the process runs: equal values would hash
    // differently if the words changed. Hashes therefore must not be stored or passed to another
    // process.
    static const auto words = [] {
        std::array<std::uint64_t, 2> random{0x9e3779b97f4a7c15, 0xd1b54a32d192ed03};
        // The call does not wait for randomness; if it delivers nothing, the initial words stay in
        // use.
        [[maybe_unused]] const auto ignored = getrandom(&random, sizeof random, GRND_NONBLOCK);
        return random;
    }();
    return words;
}

size_t hashOf(Bytes octets) {
    // Starting from the size tells strings apart that differ only in zeros at the end, since the
    // last word is padded with zeros.
    size_t hash = octets.size();
    while (!octets.empty()) {
        // Cleared in each round, because the last copy may fill only part of it: 11 octets give a
        // word of 8 and one of 3.
        size_t word = 0;
        octets.remove_prefix(octets.copy(reinterpret_cast<char*>(&word), sizeof word));
        hash = ca_ber_mixHash(hash, word);
    }
    return hash;
}

} // namespace

size_t ca_ber_mixHash(size_t hash, size_t part) {
    // The full 128-bit product is folded, so that its upper half counts as well.
    const __uint128_t product = __uint128_t{hash ^ secret()[0]} * (part ^ secret()[1]);
    return static_cast<size_t>(product ^ product >> 64);
}

size_t ca_ber_hash_Boolean(const OM_boolean* value) {
    return *value != 0;
}

size_t ca_ber_hash_Integer(const OM_integer* value) {
    return static_cast<size_t>(*value);
}

size_t ca_ber_hash_Enum(const void* value) {
    return static_cast<size_t>(enumeratedAt(value));
}

size_t ca_ber_hash_Real(const OM_real* value) {
    return *value == 0 ? 0 : std::bit_cast<std::uint64_t>(*value); // Zero has two signs.
}

// The unused bits may hold anything.
size_t ca_ber_hash_BitString(const BitString* value) {
    const Bytes contents = bytesOf(*value);
    // The comparer takes all strings without bits, malformed ones included, as equal, so they
    // share one hash.
    if (bitCount(contents) == 0)
        return 0;
    const unsigned unused = ber::octetAt(contents, 0);
    // The shift drops the unused bits. With 6 of them, last octets 40 and 7f both become 1.
    return ca_ber_mixHash(hashOf(contents.substr(0, contents.size() - 1)),
                          ber::octetAt(contents, contents.size() - 1) >> unused);
}

size_t ca_ber_hash_OctetString(const OctetString* value) {
    return hashOf(bytesOf(*value));
}

size_t ca_ber_hash_ObjectId(const OM_object_identifier* value) {
    return hashOf(bytesOf(*value));
}

size_t ca_ber_hash_Any(const OM_descriptor* value) {
    Buffer element;
    return encodeAny(*value, element) == OM_SUCCESS ? hashOf(unread(element)) : 0;
}
