// Generated text, written as it will look, with named places for what varies:
//   file.Write("void free_${type}(${type} *${parameter})\n", typeName, "value");
// The arguments come in the order in which the names first appear; the compiler checks that there
// is one for each name. ${name:28} is padded with blanks on the right to 28 characters.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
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

    void appendTo(std::string& out) const {
        if (isNumber_)
            out += std::to_string(number_);
        else
            out += text_;
    }

private:
    std::string_view text_;
    long number_ = 0;
    bool isNumber_ = false;
};

void appendCode(std::string& out, std::string_view text, std::span<const std::string_view> names,
                std::span<const CodeArgument> arguments);

// Not defined: naming it is how a text reports its mistake while it is being compiled.
void textDoesNotHaveOneNameForEachArgument();

// A constant text with Count names.
template <std::size_t Count>
class CodeText {
public:
    consteval CodeText(const char* text) : text_(text) {
        std::size_t known = 0;
        for (CodePlace place(text_, 0); place; place = CodePlace(text_, place.end)) {
            const auto end = names_.begin() + known;
            if (std::find(names_.begin(), end, place.name) != end)
                continue;
            if (known == Count || place.end == 0)
                textDoesNotHaveOneNameForEachArgument();
            names_[known++] = place.name;
        }
        if (known != Count)
            textDoesNotHaveOneNameForEachArgument();
    }

    void appendTo(std::string& out, const std::array<CodeArgument, Count>& arguments) const {
        if constexpr (Count == 0)
            out += text_;
        else
            appendCode(out, text_, names_, arguments);
    }

private:
    std::string_view text_;
    std::array<std::string_view, Count> names_{};
};

// The text with its places filled.
template <class... Args>
std::string codeText(CodeText<sizeof...(Args)> text, const Args&... args) {
    std::string out;
    text.appendTo(out, {CodeArgument(args)...});
    return out;
}
