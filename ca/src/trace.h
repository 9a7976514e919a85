// Lines on the context's trace stream.
#pragma once

#include "usr_caDefs.h"
#include "xmp.h"

#include <cstdio>

namespace quaro {

inline FILE* traceStream(const ca_context_t* context) {
    return context->traceFile ? context->traceFile : stdout;
}

// One line, when any trace bit is set.
[[gnu::format(printf, 2, 3)]] void trace(const ca_context_t* context, const char* format, ...);

// Traces the line and returns the code.
inline OM_return_code failure(const ca_context_t* context, const char* line,
                              OM_return_code code = OM_FUNCTION_DECLINED) {
    trace(context, "%s", line);
    return code;
}

// The text of a status of the stack, as a line of its own.
void traceStatus(const ca_context_t* context, MP_status status);

// The same after `label`, traced or not: for what ends the agent.
void printStatus(const ca_context_t* context, const char* label, MP_status status);

// Announces a message under one of the CA_L_ bits, and prints it too under CA_L_OBJECTS.
void traceMessage(const ca_context_t* context, OM_uint32 bit, const char* label, const char* text,
                  const OM_descriptor* message, const ca_class_t* moClass = nullptr);

// Prints an object, if there is one, where the stack prints.
void examine(const OM_descriptor* object);

} // namespace quaro
