/*
 * Writes the agent's diagnostics to the context's trace file, or to stdout if it has none. The
 * context's trace bits decide what appears, except that printStatus prints whatever they are.
 */
#include "ca/src/trace.h"

#include <array>
#include <cstdarg>

namespace quaro {

namespace {
constexpr OM_uint kStatusTextSize = 1024;
constexpr OM_uint kIndentStep = 2;
} // namespace

void trace(const ca_context_t* context, const char* format, ...) {
    if (context->trace == CA_L_NO_TRACE)
        return;
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(traceStream(context), format, arguments);
    va_end(arguments);
    // The newline is added here, so formats carry none of their own.
    std::fputc('\n', traceStream(context));
}

void traceStatus(const ca_context_t* context, MP_status status) {
    if (context->trace == CA_L_NO_TRACE)
        return;
    std::array<char, kStatusTextSize> text{};
    mp_error_message(status, text.size(), text.data());
    // Passed through %s, since a percent sign in the text would otherwise be read as a conversion.
    trace(context, "%s", text.data());
}

void printStatus(const ca_context_t* context, const char* label, MP_status status) {
    std::array<char, kStatusTextSize> text{};
    mp_error_message(status, text.size(), text.data());
    std::fprintf(traceStream(context), "%s%s\n", label, text.data());
    // Flushed at once, so that the line is not lost in a buffer if the process ends abruptly.
    std::fflush(traceStream(context));
}

void traceMessage(const ca_context_t* context, OM_uint32 bit, const char* label, const char* text,
                  const OM_descriptor* message, const ca_class_t* moClass) {
    if (!(context->trace & bit))
        return;
    if (moClass)
        trace(context, "%s: %s %s", label, text, moClass->name);
    else
        trace(context, "%s: %s", label, text);
    // Reached only when `bit` is set as well.
    if (context->trace & CA_L_OBJECTS)
        examine(message);
}

void examine(const OM_descriptor* object) {
    if (object)
        OMPexamin(object, kIndentStep, 0);
}

} // namespace quaro
