#include "dmi/hl/src/info_encoding.h"

#include "dmi/libasn1/src/encoder.h"
#include "dmi/libasn1/src/writer.h"

#include <array>
#include <vector>

namespace semtra {
namespace {

constexpr Tag universal(uint8_t number) {
    return {ASN_CLASS_UNIVERSAL, number};
}

constexpr Tag context(uint8_t number) {
    return {ASN_CLASS_CONTEXT, number};
}

constexpr Tag kSequence = universal(16);
constexpr Tag kSet = universal(17);
constexpr Tag kInteger = universal(2);
constexpr Tag kEnumerated = universal(10);
constexpr Tag kGraphicString = universal(25);

// BER written back to front: each item is written whole, then its length and identifier.
class Items {
public:
    explicit Items(Writer& out) : out_(out) {}

    template <typename Contents>
    bool put(Tag tag, bool constructed, Contents contents) {
        const int64_t before = out_.size();
        return contents() && out_.length(out_.size() - before) && out_.identifier(tag, constructed);
    }

    bool number(Tag tag, int32_t value) {
        return put(tag, false, [&] { return out_.integer(value); });
    }

    bool octets(Tag tag, Asn_buf_cb* buffer) {
        return put(tag, false, [&] { return out_.copy(buffer); });
    }

    // An ANY under an explicit tag: the value's own encoding.
    bool any(Tag tag, Asn_buf_cb* value) {
        return put(tag, true, [&] { return out_.copy(value); });
    }

    // AttributeId: [0] IMPLICIT OBJECT IDENTIFIER or [1] IMPLICIT INTEGER; selector 0 is the first.
    bool attributeId(const ca_dmi_attributeId_t& id) {
        switch (id.choice) {
        case 0:
        case CA_DMI_GLOBAL_FORM: return octets(context(0), id.value.globalForm);
        case CA_DMI_LOCAL_FORM: return number(context(1), id.value.localForm);
        default: return false;
        }
    }

    bool change(const ca_dmi_attrChng_t& change) {
        return put(kSequence, true, [&] {
            return any(context(2), change.newAttributeValue) &&
                   (!change.oldAttributeValuePresent ||
                    any(context(1), change.oldAttributeValue)) &&
                   attributeId(change.attributeId);
        });
    }

    // In the order of the list, which is written from its last change to its first.
    bool changes(const ca_dmi_attrChng_t* list) {
        constexpr std::size_t kFew = 16;
        std::array<const ca_dmi_attrChng_t*, kFew> few;
        std::vector<const ca_dmi_attrChng_t*> many;
        std::size_t count = 0;
        for (const ca_dmi_attrChng_t* node = list; node; node = node->next, ++count) {
            if (count < kFew) {
                few[count] = node;
                continue;
            }
            if (many.empty())
                many.assign(few.begin(), few.end());
            many.push_back(node);
        }
        const ca_dmi_attrChng_t* const* nodes = many.empty() ? few.data() : many.data();
        return put(kSet, true, [&] {
            for (std::size_t left = count; left != 0; --left) {
                if (!change(*nodes[left - 1]))
                    return false;
            }
            return true;
        });
    }

    // The components of both kinds, from the last: the text, the identifier, what comes before
    // it (the changes, or nothing), and the source indicator.
    template <typename Info>
    bool common(const Info& info, const auto& between) {
        return (!info.additionalTextPresent || octets(kGraphicString, info.additionalText)) &&
               (!info.notificationIdentifierPresent ||
                number(kInteger, info.notificationIdentifier)) &&
               between() &&
               (!info.sourceIndicatorPresent || number(kEnumerated, info.sourceIndicator));
    }

private:
    Writer& out_;
};

// The components that the emitters never fill take the way of the tables.
template <typename Info, typename Contents>
std::optional<std::span<uint8_t>> encode(Info& info, bool plain, int32_t type,
                                         std::span<uint8_t> scratch, std::string& overflow,
                                         Contents contents) {
    if (dmi_encode_matrix[0].first != ASN_STATE_RECORD || scratch.empty())
        return std::nullopt;
    if (!plain || info.correlatedNotificationsPresent || info.additionalInformationPresent)
        return encodeCopying(dmi_encode_matrix, dmi_decode_matrix, type, &info, scratch, overflow);
    Writer out(scratch, static_cast<int32_t>(scratch.size()));
    Items items(out);
    std::span<uint8_t> octets;
    if (!items.put(kSequence, true, [&] { return contents(items); }) ||
        !out.finish(octets, overflow))
        return std::nullopt;
    return octets;
}

} // namespace

std::optional<std::span<uint8_t>> encodeInfo(ca_dmi_objectInfo_t& info, std::span<uint8_t> scratch,
                                             std::string& overflow) {
    return encode(info, !info.attributeListPresent, CA_DMI_TYPE_OBJECT_INFO, scratch, overflow,
                  [&](Items& items) { return items.common(info, [] { return true; }); });
}

std::optional<std::span<uint8_t>> encodeInfo(ca_dmi_changeInfo_t& info, std::span<uint8_t> scratch,
                                             std::string& overflow) {
    return encode(info, !info.attributeIdentifierListPresent, CA_DMI_TYPE_CHANGE_INFO, scratch,
                  overflow, [&](Items& items) {
                      return items.common(info,
                                          [&] { return items.changes(info.changeDefinition); });
                  });
}

} // namespace semtra
