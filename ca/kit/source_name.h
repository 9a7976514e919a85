// What the kit's discriminators and logs read of the instance that emits a notification.
#pragma once

#include "usr_caDefs.h"

#include <cstddef>
#include <memory>
#include <utility>

namespace quaro {

class InstanceName;

// The name of a notification's source, made from the tree as a public object: a report and a log
// record only read it, so private objects for it would be made only to be deleted again. The
// instance must stay in memory while the name is used, as it does while it is offered.
class SourceName {
public:
    // Of an instance that is not null. Throws std::bad_alloc.
    explicit SourceName(void* caRef);
    ~SourceName();
    SourceName(const SourceName&) = delete;
    SourceName& operator=(const SourceName&) = delete;

    // A public MP_C_OBJECT_INSTANCE.
    const OM_descriptor* instance() const;

    // The RDNs, each as its first AVA: the attribute's identifier and the value.
    std::size_t size() const;
    std::pair<OM_descriptor, OM_descriptor> rdn(std::size_t position) const;

private:
    std::shared_ptr<const InstanceName> name_;
};

} // namespace quaro
