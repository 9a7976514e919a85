// The trace lines of libvendral, and the steps that write one when they fail.
#pragma once

#include "dmi/hl/src/support.h"

#include <cstdarg>

namespace vendral {

inline void trace(const ca_context_t* context, const char* text) {
    semtra::traceLabelled(context, CA_L_DMI_OBJECT, "DMI OBJECT", text);
}

// Traces why an operation fails, and returns the code.
inline OM_return_code failure(const ca_context_t* context, const std::string& reason,
                              OM_return_code code = OM_FUNCTION_DECLINED) {
    trace(context, reason.c_str());
    return code;
}

// On the trace file, under any trace bit.
inline void tracePlain(const ca_context_t* context, const char* text) {
    if (context->trace)
        std::fprintf(semtra::traceFileOf(*context), "%s\n", text);
}

// On standard output, under any trace bit.
[[gnu::format(printf, 2, 3)]] inline void announce(const ca_context_t* context, const char* format,
                                                   ...) {
    if (!context->trace)
        return;
    va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
}

// Decodes a manager's value into a semtra::Record. Only an encoding that fails is traced.
template <typename Record>
bool decodeValue(const ca_context_t* context, const OM_descriptor& value, Record& record,
                 const char* undecodable) {
    if (xom::syntaxOf(value) != OM_S_ENCODING_STRING || value.value.string.length == 0)
        return false;
    const bool decoded = record.decode(xom::view(value.value.string));
    if (!decoded)
        trace(context, undecodable);
    return decoded;
}

// Runs a step; should memory run out in it, says so before the exception goes on.
template <typename Step>
decltype(auto) allocating(const ca_context_t* context, const char* shortage, Step step) {
    try {
        return step();
    } catch (const std::bad_alloc&) {
        trace(context, shortage);
        throw;
    }
}

} // namespace vendral
