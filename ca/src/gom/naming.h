// Decides where a new instance goes and what it is called.
#pragma once

#include "ca/src/gom/create_request.h"
#include "ca/src/mit/node.h"

namespace quaro {

struct Placement {
    ca_binding_t* binding = nullptr;
    Node* superior = nullptr;        // Null: the root, or the create hook's choice.
    OM_descriptor value = xom::kEnd; // Of the naming attribute; syntax 0 for automatic naming.
    xom::Values storage = {};        // Holds that value, unless the request does.
};

// From the request's instance name, or its superior, or neither. The class must have bindings.
Verdict ca_gomGiveNameInfo(const CreateRequest& request, Placement& placement);

} // namespace quaro
