// The way from the runtime to the stack's response calls.
#pragma once

#include "ca/src/operation.h"

namespace quaro {

// One of the CMIS services that an agent performs.
struct Service {
    OM_sint primitive;
    const char* label;     // Opens the lines that announce its messages.
    const char* responder; // Opens the other lines of its response function.
    const char* callName;
    MP_status (*call)(OM_private_object session, OM_private_object context,
                      const OM_descriptor* response, OM_sint32 invokeId);
};

// Null for any other primitive.
const Service* serviceOf(OM_sint primitive);

// Sends a response, or the empty one for null. A refusal by the stack is only traced.
void ca_sendRsp(const Request& request, const OM_descriptor* response);

// Sends a CMIS error, unless the request is unconfirmed. The parameter may be null.
void ca_ServiceError(const Request& request, OM_integer problem,
                     const OM_descriptor* parameter = nullptr);

// The same with a parameter that is no object: its value of type MP_PARAMETER.
void ca_ServiceError(const Request& request, OM_integer problem, const OM_descriptor& parameter);

} // namespace quaro
