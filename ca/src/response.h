// Turns the answer of one object into a single or a linked reply, and sends it.
#pragma once

#include "ca/src/operation.h"

namespace quaro {

// Who reads the answer once it is sent: the application that gave it, or none.
enum class Giver { Application, Runtime };

// What ca_get_rsp and its siblings do once they have the atom. Nothing happens if it has ended.
OM_return_code respond(Atom& atom, OM_private_object answer, Giver giver = Giver::Application);

// The same for a linked reply that the runtime made for the stack alone, from parts that it has
// encoded already: `value` is what the reply carries, by its type. Nothing reads it after the
// stack.
OM_return_code respondLinked(Atom& atom, const OM_descriptor& value);

// Whether an object's action may go on replying after a failure.
enum class Then { End, AwaitMore };

// Answers with the default processing failure; or, if it returns the reason why that could not be
// built, with a bare one that ends the operation for the manager.
OM_return_code respondWithFailure(Atom& atom, Then then = Then::End);

} // namespace quaro
