#include "platform/xmp/address.h"

#include "platform/xmp/contents.h"
#include "xmp.h"

#include <atomic>
#include <charconv>

namespace xmp {

namespace {

constexpr std::size_t kMaxSelectorSize = 64;

constexpr ClassArc kAddressClass = XMP_CLASS(MP_C_PRESENTATION_ADDRESS);

std::optional<Bytes> part(const xom::Contents& address, OM_type type) {
    const OM_descriptor* value = address.find(type);
    if (!value)
        return Bytes();
    if (!xom::isString(xom::syntaxOf(*value)))
        return {};
    return xom::view(value->value.string);
}

bool readSelector(const xom::Contents& address, OM_type type, std::string& selector,
                  std::string& reason) {
    const char* name = type == MP_P_SELECTOR   ? "presentation"
                       : type == MP_S_SELECTOR ? "session"
                                               : "transport";
    const auto octets = part(address, type);
    if (!octets)
        reason = std::string("the ") + name + " selector is not a string";
    else if (octets->size() > kMaxSelectorSize)
        reason = std::string("the ") + name + " selector has " + std::to_string(octets->size()) +
                 " octets, more than " + std::to_string(kMaxSelectorSize);
    else
        selector = *octets;
    return reason.empty();
}

bool readNetwork(Bytes text, Address& address) {
    if (text.empty())
        return true;
    const std::size_t colon = text.rfind(':');
    if (colon == Bytes::npos || text.find('\0') != Bytes::npos)
        return false;
    Bytes host = text.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);
    std::uint16_t port = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, port);
    address.host = host;
    address.port = std::to_string(port);
    return !host.empty() && error == std::errc() && stop == end;
}

} // namespace

std::string Address::network() const {
    return (host.find(':') == std::string::npos ? host : '[' + host + ']') + ':' + port;
}

std::optional<Address> readAddress(const OM_descriptor* object, std::string* reason) {
    const xom::Contents contents = contentsExpecting(object, kAddressClass);
    const auto network = part(contents, MP_N_ADDRESSES);
    Address address;
    std::string why;
    if (!isOfClass(contents, kAddressClass))
        why = "not a presentation address";
    else if (!network)
        why = "the network address is not a string";
    else if (!readNetwork(*network, address))
        why = "the network address \"" + std::string(*network) + "\" is not host:port";
    else if (readSelector(contents, MP_P_SELECTOR, address.selectors.presentation, why) &&
             readSelector(contents, MP_S_SELECTOR, address.selectors.session, why))
        readSelector(contents, MP_T_SELECTOR, address.selectors.transport, why);
    if (why.empty())
        return address;
    if (reason)
        *reason = std::move(why);
    return {};
}

const Address* AddressReader::read(const OM_descriptor* object) {
    if (last_) {
        const xom::Contents contents = contentsExpecting(object, kAddressClass);
        const auto network = part(contents, MP_N_ADDRESSES);
        const auto presentation = part(contents, MP_P_SELECTOR);
        const auto session = part(contents, MP_S_SELECTOR);
        const auto transport = part(contents, MP_T_SELECTOR);
        const Selectors& kept = last_->selectors;
        if (isOfClass(contents, kAddressClass) && network && *network == network_ && presentation &&
            *presentation == kept.presentation && session && *session == kept.session &&
            transport && *transport == kept.transport)
            return &*last_;
    }
    // Shared by the readers of all threads.
    static std::atomic<std::uint64_t> readings{0};
    serial_ = ++readings;
    last_ = readAddress(object);
    if (!last_)
        return nullptr;
    const xom::Contents contents = contentsExpecting(object, kAddressClass);
    network_ = *part(contents, MP_N_ADDRESSES);
    return &*last_;
}

} // namespace xmp
