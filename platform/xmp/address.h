// Presentation addresses.
#pragma once

#include "xom.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace xmp {

struct Selectors {
    std::string presentation;
    std::string session;
    std::string transport;

    auto operator<=>(const Selectors&) const = default;
};

struct Address {
    std::string host; // Empty for this host only, without the network.
    std::string port;
    Selectors selectors;

    auto operator<=>(const Address&) const = default;

    bool isLocal() const { return host.empty(); }

    // "host:port", an IPv6 address in brackets.
    std::string network() const;
};

// Nothing unless the object is an MP_C_PRESENTATION_ADDRESS that we can use; then `reason`, when
// given, says what is wrong with it.
std::optional<Address> readAddress(const OM_descriptor* object, std::string* reason = nullptr);

// Reads addresses as readAddress does, and keeps the last one with the octets it was read from:
// the same few responders are named again and again.
class AddressReader {
public:
    // Nothing when readAddress gives nothing; valid until the next read.
    const Address* read(const OM_descriptor* object);

    // Differs from one reading to the next unless the address read is the same, in every reader;
    // never 0 while there is one.
    std::uint64_t serial() const { return serial_; }

private:
    std::string network_; // The octets that last_ was read from; its selectors are theirs.
    std::optional<Address> last_;
    std::uint64_t serial_ = 0;
};

} // namespace xmp
