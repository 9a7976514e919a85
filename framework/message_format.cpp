/*
 * Fills printf-style formats from a list of typed arguments. kdFormatMessage() alternates between
 * literal text, which it copies, and conversions, which it formats one at a time with the argument
 * of the same position. kdSameConversions() tells whether two formats can take the same arguments.
 */
#include "kordelix/message_format.h"

#include "kordelix/strings.h"

namespace {

void appendLiteral(std::string& text, std::string_view literal) {
    for (std::size_t at = 0; at < literal.size(); ++at) {
        text += literal[at];
        if (literal[at] == '%') // The first half of %%.
            ++at;
    }
}

std::string convert(std::string conversion, KdArgKind kind, const KdMessageArg& arg) {
    switch (kind) {
    case KdArgKind::Text:
        if (conversion == "%s")
            return std::string(arg.text);
        // The copy supplies the terminating zero that %s needs and a view may lack.
        return kdFormat(conversion.c_str(), std::string(arg.text).c_str());
    case KdArgKind::Integer:
        // Widens the conversion to the argument's type, so that %5d becomes %5lld.
        conversion.insert(conversion.size() - 1, 2, 'l');
        return kdFormat(conversion.c_str(), arg.integer);
    case KdArgKind::Real: return kdFormat(conversion.c_str(), arg.real);
    case KdArgKind::Invalid: break;
    }
    return conversion;
}

std::vector<std::string_view> conversionsOf(std::string_view format) {
    std::vector<std::string_view> conversions;
    for (KdConversion each = kdNextConversion(format, 0); each.start != std::string_view::npos;
         each = kdNextConversion(format, each.end))
        conversions.push_back(format.substr(each.start, each.end - each.start));
    return conversions;
}

} // namespace

std::string kdFormatMessage(std::string_view format, KdMessageArgs args) {
    std::string text;
    std::size_t done = 0;
    for (std::size_t index = 0;; ++index) {
        const KdConversion next = kdNextConversion(format, done);
        // After the last conversion next.start is npos, and the length then reaches to the end of
        // the format.
        appendLiteral(text, format.substr(done, next.start - done));
        if (next.start == std::string_view::npos)
            return text;
        const std::string conversion(format.substr(next.start, next.end - next.start));
        // A conversion without an argument stays as it is: "%s of %s" with just "a" gives "a of
        // %s". Surplus arguments are ignored.
        text += index < args.size() ? convert(conversion, next.kind, args[index]) : conversion;
        done = next.end;
    }
}

bool kdSameConversions(std::string_view format, std::string_view other) {
    // The order counts, but not the text in between: "%s: %d" matches "%s = %d" and not "%d: %s".
    return conversionsOf(format) == conversionsOf(other);
}
