// What the kit's discriminators and logs read of the instance that emits a notification.
#pragma once

#include "platform/ber/writer.h"
#include "usr_caDefs.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quaro {

class InstanceName;

// The name of a notification's source, read from the tree: a report and a log record only read it,
// so private objects for it would be made only to be deleted again. The instance must stay in
// memory while the name is used, as it does while it is offered.
class SourceName {
public:
    // Of an instance that is not null. Throws std::bad_alloc.
    explicit SourceName(void* caRef);
    ~SourceName();
    SourceName(const SourceName&) = delete;
    SourceName& operator=(const SourceName&) = delete;

    // A public MP_C_OBJECT_INSTANCE, made when it is first asked for.
    const OM_descriptor* instance() const;

    // The RDNs, each as its first AVA: the attribute's identifier and the value.
    std::size_t size() const;
    std::pair<OM_descriptor, OM_descriptor> rdn(std::size_t position) const;

    // The instance's class and name, and the event type it notifies, in the BER that the stack
    // writes for an MP_C_OBJECT_CLASS, an MP_C_OBJECT_INSTANCE and an MP_C_EVENT_TYPE_ID, which it
    // writes as they stand in their place: for a report that no trace prints. Nothing for a class
    // or an event type that is not one identifier, or a name that the tree keeps whole. Valid while
    // the source name is.
    struct Encodings {
        std::string_view moClass;
        std::string_view instance;
        std::string_view eventType;
    };
    std::optional<Encodings> encodings(const OM_descriptor& eventType);

private:
    void* caRef_;
    mutable std::unique_ptr<InstanceName> instance_;
    ber::Writer encoded_; // From back to front: the event type comes last.
};

} // namespace quaro
