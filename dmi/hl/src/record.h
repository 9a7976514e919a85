// A value of one of the DMI types, with an owner. It needs only the library's exported functions.
#pragma once

#include "dmi/libasn1/src/buffer.h"
#include "usr_caDmiTypes.h"

#include <new>
#include <optional>

namespace semtra {

// Starts zero-filled; releases whatever buffers and nodes it holds in the end.
template <typename Value, ca_dmi_type_index Type>
class Record {
public:
    static constexpr ca_dmi_type_index type = Type;

    Record() = default;
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    ~Record() { dmi_free_record(Type, &value_); }

    Value& operator*() { return value_; }
    Value* operator->() { return &value_; }

    // True when the octets are one encoding of the type, and nothing more.
    [[nodiscard]] bool decode(std::string_view octets) {
        Buffer in;
        return in.assign(octets) &&
               asn_decode(dmi_encode_matrix, dmi_decode_matrix, Type, in.address(), &value_) == 0 &&
               !in.get();
    }

    // Consumes the record's buffers and lists.
    std::optional<std::string> encode() {
        Buffer out;
        if (asn_encode(dmi_encode_matrix, dmi_decode_matrix, Type, &value_, out.address()) != 0)
            return std::nullopt;
        return out.octets();
    }

private:
    Value value_{};
};

using ObjectClass = Record<ca_dmi_form_t, CA_DMI_TYPE_OBJECT_CLASS>;
using Packages = Record<ca_dmi_bufferNode_t*, CA_DMI_TYPE_PACKAGES>;
using CapacityAlarmThreshold = Record<ca_dmi_integerNode_t*, CA_DMI_TYPE_CAPACITY_ALARM_THRESHOLD>;
using AvailabilityStatus = Record<ca_dmi_integerNode_t*, CA_DMI_TYPE_AVAILABILITY_STATUS>;
using Destination = Record<ca_dmi_destination_t, CA_DMI_TYPE_DESTINATION>;
using IntervalsOfDay = Record<ca_dmi_intervalNode_t*, CA_DMI_TYPE_INTERVALS_OF_DAY>;
using WeekMask = Record<ca_dmi_weekNode_t*, CA_DMI_TYPE_WEEK_MASK>;
using AlarmInfo = Record<ca_dmi_alarmInfo_t, CA_DMI_TYPE_ALARM_INFO>;
using ObjectIdentifier = Record<Asn_buf_cb*, CA_DMI_TYPE_OBJECT_IDENTIFIER>;

// Links a zero-filled node in at this point of a list. Throws std::bad_alloc.
template <typename Node>
Node& insertNode(Node*& link) {
    void* memory = nullptr;
    if (asn_allocmem(&memory, sizeof(Node)) != 0)
        throw std::bad_alloc();
    auto* node = static_cast<Node*>(memory);
    node->next = std::exchange(link, node);
    return *node;
}

// Fills an empty list from front to back.
template <typename Node>
class Appender {
public:
    explicit Appender(Node*& head) : end_(&head) {}

    Node& add() {
        Node& node = insertNode(*end_);
        end_ = &node.next;
        return node;
    }

private:
    Node** end_;
};

} // namespace semtra
