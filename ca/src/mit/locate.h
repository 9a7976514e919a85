// From the ways in which managers and applications name an instance to its node.
#pragma once

#include "ca/src/runtime.h"

namespace quaro {

// Resolves an MP_C_OBJECT_INSTANCE within a class, or within any if that is null. `node` is null
// when there is no such instance, which is no failure.
OM_return_code resolve(ca_context_t* context, const ca_class_t* moClass,
                       OM_private_object instanceObj, Node*& node);

// The node of a caRef, perhaps the root; null when the context checks them and it is unknown.
Node* nodeOf(ca_context_t* context, void* caRef);

// One instance in up to three ways, of which the first counts.
struct Naming {
    OM_private_object classObj;
    OM_private_object instanceObj;
    void* usrRef;
    void* caRef;
};

// Whether the objects are of the right OM classes and the class, if given, is one of the agent's.
// `label` opens the trace lines.
OM_return_code checkObjects(ca_context_t* context, const char* label, const Naming& naming,
                            ca_class_t*& moClass);

// As `resolve`, for any naming.
OM_return_code locate(ca_context_t* context, const char* label, const Naming& naming, Node*& node);

} // namespace quaro
