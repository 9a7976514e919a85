// Checks on the objects that a create names, for default and other create methods alike.
#pragma once

#include "ca/src/mit/node.h"
#include "ca/src/refusal.h"

namespace quaro {

// Finds the reference object, if the argument names one.
Verdict ca_gomCreValidReference(ca_context_t* context, OM_private_object argument,
                                const ca_class_t& moClass, Node*& reference);

// Finds the object, of any class, that is to contain the new one.
Verdict findSuperior(ca_context_t* context, OM_private_object name, Node*& superior);

// Reports an MP_C_CREATE_OBJECT_INSTANCE that names nothing.
Refusal emptyChoice(const char* label, OM_private_object choice);

} // namespace quaro
