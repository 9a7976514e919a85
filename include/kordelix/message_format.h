// The conversions in a message text, and the arguments that fill them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// What a conversion takes: %s, or %d %x %X, or %f %g.
enum class KdArgKind { Invalid = 0, Text = 1, Integer = 2, Real = 3 };

// One conversion, such as %-5d.
struct KdConversion {
    std::size_t start; // npos when there is none.
    std::size_t end;
    KdArgKind kind;
};

// The first conversion at or after `from`; %% is not one.
constexpr KdConversion kdNextConversion(std::string_view format, std::size_t from) {
    for (std::size_t start = from; start < format.size(); ++start) {
        if (format[start] != '%')
            continue;
        std::size_t last = start + 1;
        if (last < format.size() && format[last] == '%') {
            ++start;
            continue;
        }
        while (last < format.size() && (format[last] == '-' || format[last] == '.' ||
                                        (format[last] >= '0' && format[last] <= '9')))
            ++last;
        if (last == format.size())
            return {start, last, KdArgKind::Invalid};
        switch (format[last]) {
        case 's': return {start, last + 1, KdArgKind::Text};
        case 'd':
        case 'x':
        case 'X': return {start, last + 1, KdArgKind::Integer};
        case 'f':
        case 'g': return {start, last + 1, KdArgKind::Real};
        default: return {start, last + 1, KdArgKind::Invalid};
        }
    }
    return {std::string_view::npos, format.size(), KdArgKind::Invalid};
}

// A sequence of argument kinds as one number, so that it can be part of a type.
using KdSignature = std::uint64_t;
inline constexpr KdSignature kNoArguments = 1;

constexpr KdSignature kdExtendSignature(KdSignature signature, KdArgKind kind) {
    return signature * 4 + static_cast<KdSignature>(kind);
}

constexpr KdSignature kdSignature(std::string_view format) {
    KdSignature signature = kNoArguments;
    for (KdConversion each = kdNextConversion(format, 0); each.start != std::string_view::npos;
         each = kdNextConversion(format, each.end))
        signature = kdExtendSignature(signature, each.kind);
    return signature;
}

template <class T>
inline constexpr KdArgKind kArgKindOf =
    std::is_integral_v<T> || std::is_enum_v<T> ? KdArgKind::Integer
    : std::is_floating_point_v<T>              ? KdArgKind::Real
                                               : KdArgKind::Text;

template <class... Args>
constexpr KdSignature kdSignatureOf() {
    KdSignature signature = kNoArguments;
    ((signature = kdExtendSignature(signature, kArgKindOf<Args>)), ...);
    return signature;
}

// One argument. A text is borrowed; a null pointer prints as "(null)".
struct KdMessageArg {
    KdMessageArg() = default;
    KdMessageArg(const char* value) : isNull(!value), text(value ? value : "(null)") {}
    KdMessageArg(std::string_view value) : text(value) {}
    KdMessageArg(const std::string& value) : text(value) {}
    KdMessageArg(double value) : real(value) {}
    template <class T>
    requires(kArgKindOf<T> == KdArgKind::Integer) KdMessageArg(T value)
        : integer(static_cast<long long>(value)) {}

    bool isNull = false;
    std::string_view text;
    long long integer = 0;
    double real = 0;
};

using KdMessageArgs = std::span<const KdMessageArg>;

// A conversion that has no argument stays as it is written.
std::string kdFormatMessage(std::string_view format, KdMessageArgs args);

bool kdSameConversions(std::string_view format, std::string_view other);
