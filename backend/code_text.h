// Generated text, written as it will look, with named places for what varies:
//   file.Write("void free_${type}(${type} *${parameter})\n", "type"_arg = typeName,
//              "parameter"_arg = "value");
// Each argument fills the places of its own name, in whatever order the two are written; a place
// without an argument, or an argument without a place, does not compile. ${name:28} is padded with
// blanks on the right to 28 characters.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

// The first place at or after some position in a text.
struct CodePlace {
    std::size_t start = std::string_view::npos;
    std::size_t end = 0;
    std::string_view name;
    std::size_t width = 0;

    constexpr CodePlace(std::string_view text, std::size_t from) {
        start = text.find("${", from);
        if (start == std::string_view::npos)
            return;
        end = text.find('}', start) + 1;
        const std::string_view inside = text.substr(start + 2, end - start - 3);
        name = inside.substr(0, inside.find(':'));
        for (std::size_t i = name.size() + 1; i < inside.size(); ++i)
            width = width * 10 + static_cast<std::size_t>(inside[i] - '0');
    }

    constexpr explicit operator bool() const { return start != std::string_view::npos; }
};

// A text or an integer. A text is borrowed.
class CodeArgument {
public:
    CodeArgument(const char* text) : text_(text) {}
    CodeArgument(std::string_view text) : text_(text) {}
    CodeArgument(const std::string& text) : text_(text) {}
    CodeArgument(int number) : CodeArgument(static_cast<long>(number)) {}
    CodeArgument(unsigned number) : CodeArgument(static_cast<long>(number)) {}
    CodeArgument(std::size_t number) : CodeArgument(static_cast<long>(number)) {}
    CodeArgument(long number) : number_(number), isNumber_(true) {}
    CodeArgument(bool) = delete;
    CodeArgument(char) = delete;

    // At least the length that appendTo adds.
    std::size_t length() const { return isNumber_ ? 20 : text_.size(); }

    void appendTo(std::string& out) const {
        if (isNumber_) {
            char digits[24];
            out.append(digits, std::to_chars(digits, digits + sizeof digits, number_).ptr);
        } else
            out += text_;
    }

private:
    std::string_view text_;
    long number_ = 0;
    bool isNumber_ = false;
};

// The parameters of the generated callbacks. A text records which of them its code names, outside
// comments and literals, so that a function can mark those that it leaves unused.
inline constexpr std::string_view kWatchedNames[] = {
    "context",
    "caSupRef",
    "caCurRef",
    "binding",
    "localName",
    "caRef",
    "accessRef",
    "error",
    "invokeId",
    "type",
    "usrRef",
    "oper",
    "primitive",
    "mode",
    "result",
    "modifyOperator",
    "valueForOperation",
    "resultingValue",
    "value",
    "value1",
    "value2",
    "infoArg",
};

// The bit of a watched name, or 0.
constexpr std::uint32_t watchedBit(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kWatchedNames); ++i)
        if (kWatchedNames[i] == name)
            return std::uint32_t{1} << i;
    return 0;
}

// The watched names of a text's code.
constexpr std::uint32_t watchedNamesIn(std::string_view text) {
    const auto isWordChar = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    };
    std::uint32_t found = 0;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (text.substr(at, 2) == "/*") {
            const std::size_t end = text.find("*/", at + 2);
            at = end == std::string_view::npos ? text.size() : end + 2;
        } else if (text.substr(at, 2) == "${") {
            const std::size_t end = text.find('}', at);
            at = end == std::string_view::npos ? text.size() : end + 1;
        } else if (c == '"' || c == '\'') {
            ++at;
            while (at < text.size() && text[at] != c)
                at += text[at] == '\\' ? 2 : 1;
            ++at;
        } else if (isWordChar(c)) {
            const std::size_t start = at;
            while (at < text.size() && isWordChar(text[at]))
                ++at;
            found |= watchedBit(text.substr(start, at - start));
        } else
            ++at;
    }
    return found;
}

// The name of an argument, kept in its type.
template <std::size_t Size>
struct CodeName {
    char chars[Size]{};

    consteval CodeName(const char (&text)[Size]) { std::copy_n(text, Size, chars); }

    constexpr std::string_view view() const { return {chars, Size - 1}; }
};

// An argument bound to the places of one name.
template <CodeName Name>
struct CodeBinding {
    CodeArgument argument;
};

template <CodeName Name>
struct CodeArgumentName {
    template <class Value>
    CodeBinding<Name> operator=(const Value& value) const {
        return {CodeArgument(value)};
    }
};

// "type"_arg = typeName binds typeName to the places ${type}.
template <CodeName Name>
constexpr CodeArgumentName<Name> operator""_arg() {
    return {};
}

// Not defined: naming it is how a text reports its mistake while it is being compiled.
void textHasAPlaceWithoutAnArgument();
void textHasAnArgumentWithoutAPlace();
void textHasAnUnclosedPlace();
void textHasTooManyPlaces();

// A constant text whose places are those of Names. Its places are found while it is compiled.
template <CodeName... Names>
class CodeText {
public:
    static constexpr std::size_t kCount = sizeof...(Names);

    consteval CodeText(const char* text) : text_(text) {
        const std::array<std::string_view, kCount> names{Names.view()...};
        std::array<bool, kCount> used{};
        for (CodePlace place(text_, 0); place; place = CodePlace(text_, place.end)) {
            if (place.end == 0)
                textHasAnUnclosedPlace();
            const auto argument = static_cast<std::size_t>(
                std::find(names.begin(), names.end(), place.name) - names.begin());
            if (argument == kCount)
                textHasAPlaceWithoutAnArgument();
            used[argument] = true;
            if (placeCount_ == kMaxPlaces || place.end > UINT16_MAX || place.width > UINT8_MAX)
                textHasTooManyPlaces();
            places_[placeCount_++] = {
                static_cast<std::uint16_t>(place.start), static_cast<std::uint16_t>(place.end),
                static_cast<std::uint8_t>(argument), static_cast<std::uint8_t>(place.width)};
        }
        if (std::find(used.begin(), used.end(), false) != used.end())
            textHasAnArgumentWithoutAPlace();
        watched_ = watchedNamesIn(text_);
    }

    // The bits of kWatchedNames that the text's code names.
    constexpr std::uint32_t watchedNames() const { return watched_; }

    // The text as written, places and all.
    constexpr std::string_view text() const { return text_; }

    // At least the length of the text with its places filled.
    std::size_t lengthWith(const std::array<CodeArgument, kCount>& arguments) const {
        std::size_t length = text_.size();
        for (std::size_t i = 0; i < placeCount_; ++i) {
            const Place& place = places_[i];
            length -= place.end - place.start;
            length += std::max<std::size_t>(arguments[place.argument].length(), place.width);
        }
        return length;
    }

    void appendTo(std::string& out, const std::array<CodeArgument, kCount>& arguments) const {
        std::size_t done = 0;
        for (std::size_t i = 0; i < placeCount_; ++i) {
            const Place& place = places_[i];
            out.append(text_.data() + done, place.start - done);
            const std::size_t padded = out.size() + place.width;
            arguments[place.argument].appendTo(out);
            if (out.size() < padded)
                out.resize(padded, ' ');
            done = place.end;
        }
        out.append(text_.data() + done, text_.size() - done);
    }

private:
    // Every text is copied whole where it is used, so the table is kept no longer than needed.
    static constexpr std::size_t kMaxPlaces = 24;

    struct Place {
        std::uint16_t start = 0;
        std::uint16_t end = 0;
        std::uint8_t argument = 0;
        std::uint8_t width = 0;
    };

    std::string_view text_;
    std::array<Place, kMaxPlaces> places_{};
    std::uint32_t placeCount_ = 0;
    std::uint32_t watched_ = 0;
};

// The text of the arguments' names, which the arguments do not name again.
template <CodeName... Names>
using CodeTextOf = std::type_identity_t<CodeText<Names...>>;

// The text with its places filled.
template <CodeName... Names>
std::string codeText(CodeTextOf<Names...> text, const CodeBinding<Names>&... bindings) {
    const std::array<CodeArgument, sizeof...(Names)> arguments{bindings.argument...};
    std::string out;
    out.reserve(text.lengthWith(arguments));
    text.appendTo(out, arguments);
    return out;
}

// The same, added to the end of `out`.
template <CodeName... Names>
void appendCodeText(std::string& out, CodeTextOf<Names...> text,
                    const CodeBinding<Names>&... bindings) {
    text.appendTo(out, {bindings.argument...});
}
