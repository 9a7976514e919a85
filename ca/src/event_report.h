// Confirmed event reports that wait for their manager.
#pragma once

#include "ca/src/mit/node.h"
#include "xmp.h"

#include <memory>
#include <unordered_map>

namespace quaro {

// Its address is what applications and eventConfirm hooks are given.
struct EventContext {
    NodeRef node;            // The instance that asked for the report; may be null.
    OM_sint32 invokeId = 0;  // Once the stack has taken the report.
    bool confirming = false; // Its eventConfirm hook runs, after which it goes.
};

// Owns the event contexts of one agent. Their addresses are looked up before they are read, so
// that one that was freed, or never made here, is only refused.
class EventList {
public:
    // Throws bad_alloc.
    EventContext& ca_createEventCtx(Node* node);

    // The report has left under that invoke identifier.
    void sent(EventContext& event, OM_sint32 invokeId);

    // The context of a report that was sent under that invoke identifier, which is then forgotten,
    // so that a second confirmation of it finds nothing; the context stays until it is freed.
    EventContext* confirmationOf(OM_sint32 invokeId);

    // Null when the address is not a context of this list.
    std::unique_ptr<EventContext> take(const void* address);

    // All but one whose hook runs, which its confirmation frees.
    void clear();

private:
    std::unordered_map<const void*, std::unique_ptr<EventContext>> contexts_;
    std::unordered_map<OM_sint32, EventContext*> byInvokeId_;
};

} // namespace quaro
