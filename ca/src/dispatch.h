// From a received message to the methods of the objects that it concerns.
#pragma once

#include "ca/src/mit/name.h"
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

// A distinguished name that a request brings, read from its octets without making its objects.
struct ReadName {
    Name name;
    OM_descriptor lastType = xom::kEnd; // The last RDN's attribute identifier and value.
    OM_descriptor lastValue = xom::kEnd;
    bool whole = true;
};

// Reads a received MP_C_OBJECT_INSTANCE whose distinguished name has RDNs of one AVA each, in a
// tree where no top node's name has AVAs beyond those that packed names hold: there the packed
// name finds what the name's objects would. False for any other, and for an empty name.
bool readName(const Runtime& runtime, OM_private_object instance, ReadName& read);

// The node that such a name gives, unless it is in transition; null for any other name, which
// `resolve` then looks up and tells why there is none.
Node* quickBase(const Runtime& runtime, const ca_class_t* moClass, OM_private_object instance);

// Ends the atom of an unconfirmed operation, unless a hook is still to complete it.
void endUnconfirmed(Atom& atom);
inline void endIfUnconfirmed(Atom& atom) {
    if (!atom.confirmed() && atom.accessState == AccessState::Idle)
        endUnconfirmed(atom);
}

// The checks made for a class with a create method of its own.
Verdict ca_validateCreate(ca_context_t* context, OM_private_object argument,
                          const ca_class_t& moClass);

} // namespace quaro
