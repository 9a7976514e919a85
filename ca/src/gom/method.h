// What the default methods have in common: the read hook, the filter, and giving the answer.
#pragma once

#include "ca/src/gom/subject.h"
#include "ca/src/response.h"
#include "ca/src/runtime.h"

namespace quaro {

// Each method from the point where its object has been read. A result other than OM_SUCCESS may
// leave the atom unanswered.
OM_return_code ca_gomGetMethodRsp(Atom& atom, const Subject& subject);
OM_return_code ca_gomSetMethodRsp(Atom& atom, const Subject& subject);
OM_return_code ca_gomDelMethodRsp(Atom& atom, const Subject& subject);
OM_return_code invokeAction(Atom& atom, const Subject& subject);

// Set and create from the point where the object has been written; the atom holds the result.
OM_return_code ca_gomSetRsp(Atom& atom, const Subject& subject);

// The number of modifications in an MP_C_MODIFICATION_LIST, read from a request's octets where it
// can be.
std::size_t countModifications(OM_private_object list);
OM_return_code ca_gomCreSummUp(Atom& atom, const Subject& subject);

// Runs `work` on the atom of a handle. Declined unless that is live and of the primitive.
template <class Work>
OM_return_code withAtom(ca_context_t* context, OM_sint32 handle, OM_sint primitive, Work&& work) {
    return withRuntime(context, [&](Runtime& runtime) -> OM_return_code {
        const auto atom = runtime.operations.find(handle);
        return atom && atom->operation->primitive == primitive ? work(*atom) : OM_FUNCTION_DECLINED;
    });
}

// What a default method does for an atom that the caller holds already: no look-up by its handle.
OM_return_code runDefaultMethod(Atom& atom, void* usrRef);

// The trace lines for a message that a method has received.
void traceReceived(const Atom& atom);

// Unless the operation has no filter or the object passes it, ends the method's work on the object
// and gives the method's result.
std::optional<OM_return_code> applyFilter(Atom& atom, const Subject& subject);

// Traces and sends an answer, which may be null, if the operation is confirmed.
OM_return_code giveAnswer(Atom& atom, OM_private_object answer);

// The same for a linked reply or the only reply that the writer holds encoded (respondEncoded). A
// trace that prints answers has them made as objects instead.
OM_return_code giveEncodedAnswer(Atom& atom, ber::Writer& encoded, Reply reply);

// Answers with a processing failure, if the operation is confirmed.
void ca_gomProcFail(Atom& atom, Then then = Then::End);

// The two ways to end the work on an object. Both call its `free` hook first.
OM_return_code finish(Atom& atom, const Subject& subject, OM_private_object answer);
OM_return_code fail(Atom& atom, const Subject& subject);

} // namespace quaro
