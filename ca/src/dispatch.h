// From a received message to the methods of the objects that it concerns.
#pragma once

#include "ca/src/operation.h"
#include "ca/src/refusal.h"

namespace quaro {

struct Runtime;

// Afterwards the request is answered, or waits among the open operations.
OM_return_code ca_processIndication(const Request& request, xom::Handle argument);

void ca_processConfirmation(const Request& request, MP_status status, OM_private_object result);

// Calls the method of each object that the operation's scope selects, until one fails. A large
// scope is served in slices: what is left waits in the operation for ca_continueScoping.
OM_return_code ca_applyScoping(const std::shared_ptr<Operation>& operation, Node& base);

// Whether a walk waits whose manager has read enough of its replies for another slice.
bool ca_hasSliceToServe(const Runtime& runtime);

// Serves the next slice of the walk that has waited longest among those, if one waits.
void ca_continueScoping(Runtime& runtime);

// After the dispatch, or a slice of it, with its outcome: closes the operation once all its
// objects have been given to their methods, or abandons it after a failure.
void endDispatchStep(Operation& operation, OM_return_code code);

// Ends the atom of an unconfirmed operation, unless a hook is still to complete it.
void endIfUnconfirmed(Atom& atom);

// The checks made for a class with a create method of its own.
Verdict ca_validateCreate(ca_context_t* context, OM_private_object argument,
                          const ca_class_t& moClass);

} // namespace quaro
