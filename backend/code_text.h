// Generated text, written as it will look, with named places for what varies:
//   file.Write("void free_${type}(${type} *${parameter})\n", typeName, "value");
// The arguments come in the order in which the names first appear; the compiler checks that there
// is one for each name. ${name:28} is padded with blanks on the right to 28 characters.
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

// Not defined: naming it is how a text reports its mistake while it is being compiled.
void textDoesNotHaveOneNameForEachArgument();
void textHasTooManyPlaces();

// A constant text with Count names. Its places are found while it is compiled.
template <std::size_t Count>
class CodeText {
public:
    consteval CodeText(const char* text) : text_(text) {
        std::array<std::string_view, Count> names{};
        std::size_t known = 0;
        for (CodePlace place(text_, 0); place; place = CodePlace(text_, place.end)) {
            if (place.end == 0)
                textDoesNotHaveOneNameForEachArgument();
            const auto end = names.begin() + known;
            const auto argument =
                static_cast<std::size_t>(std::find(names.begin(), end, place.name) - names.begin());
            if (argument == known) {
                if (known == Count)
                    textDoesNotHaveOneNameForEachArgument();
                names[known++] = place.name;
            }
            if (placeCount_ == kMaxPlaces || place.end > UINT16_MAX || place.width > UINT8_MAX)
                textHasTooManyPlaces();
            places_[placeCount_++] = {
                static_cast<std::uint16_t>(place.start), static_cast<std::uint16_t>(place.end),
                static_cast<std::uint8_t>(argument), static_cast<std::uint8_t>(place.width)};
        }
        if (known != Count)
            textDoesNotHaveOneNameForEachArgument();
    }

    // The text as written, places and all.
    constexpr std::string_view text() const { return text_; }

    // At least the length of the text with its places filled.
    std::size_t lengthWith(const std::array<CodeArgument, Count>& arguments) const {
        std::size_t length = text_.size();
        for (std::size_t i = 0; i < placeCount_; ++i) {
            const Place& place = places_[i];
            length -= place.end - place.start;
            length += std::max<std::size_t>(arguments[place.argument].length(), place.width);
        }
        return length;
    }

    void appendTo(std::string& out, const std::array<CodeArgument, Count>& arguments) const {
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
    std::size_t placeCount_ = 0;
};

// The text with its places filled.
template <class... Args>
std::string codeText(CodeText<sizeof...(Args)> text, const Args&... args) {
    const std::array<CodeArgument, sizeof...(Args)> arguments{CodeArgument(args)...};
    std::string out;
    out.reserve(text.lengthWith(arguments));
    text.appendTo(out, arguments);
    return out;
}
