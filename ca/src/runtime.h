// What the runtime keeps for one agent context.
#pragma once

#include "ca/src/boundary.h"
#include "ca/src/dictionary.h"
#include "ca/src/event_report.h"
#include "ca/src/mit/tree.h"
#include "ca/src/operation.h"
#include "usr_caNoti.h"

namespace quaro {

struct Runtime {
    explicit Runtime(ca_class_t** classes) : dictionary(classes) {}

    Dictionary dictionary;
    Tree tree;
    Operations operations;
    EventList eventList;
    ca_generic_attribute** genericAttributes = nullptr;
    bool addMocAndMoi = false;
    bool workLeft = false;                                         // As the session was last told.
    OM_string specificErrorId = OM_STRING("\x59\x03\x02\x05\x01"); // 2.9.3.2.5.1

    // The session as it was given, kept within reach: the application may or may not have kept it.
    OM_private_object unboundSession = nullptr;

    SuperiorRdns lastSuperior; // Of the last reply whose instance was encoded.

    // The work of the filter items that methods have evaluated since the walk that called them
    // last looked: see scope.cpp.
    std::size_t itemsWork = 0;

    // A create's set functions are giving its new instance its first values, which are no changes
    // that a notification reports (ca_gomChangesAreReported).
    bool givingFirstValues = false;
};

// Every runtime that ca_init has made, oldest first.
std::list<Runtime>& allRuntimes();

inline Runtime& runtimeOf(const ca_context_t* context) {
    return *static_cast<Runtime*>(context->internal);
}

// The body of an exported function. Before ca_init it is declined.
template <class Work>
OM_return_code withRuntime(ca_context_t* context, Work&& work) noexcept {
    if (!context || !context->internal)
        return OM_FUNCTION_DECLINED;
    return guarded([&]() -> OM_return_code { return work(runtimeOf(context)); });
}

} // namespace quaro
