// Turns the answer of one object into a single or a linked reply, and sends it.
#pragma once

#include "ca/src/operation.h"
#include "platform/ber/writer.h"

namespace quaro {

// Who reads the answer once it is sent: the application that gave it, or none.
enum class Giver { Application, Runtime };

// What ca_get_rsp and its siblings do once they have the atom. Nothing happens if it has ended.
OM_return_code respond(Atom& atom, OM_private_object answer, Giver giver = Giver::Application);

// What an answer that the runtime has encoded itself is to the request.
enum class Reply { Linked, Only };

// The same for an answer that the runtime encoded for the stack alone, which the writer holds: the
// argument of a linked reply, or the result of the only reply. Nothing reads it after the stack.
OM_return_code respondEncoded(Atom& atom, ber::Writer& encoded, Reply reply);

// Whether an object's action may go on replying after a failure.
enum class Then { End, AwaitMore };

// Answers with the default processing failure; or, if it returns the reason why that could not be
// built, with a bare one that ends the operation for the manager.
OM_return_code respondWithFailure(Atom& atom, Then then = Then::End);

} // namespace quaro
