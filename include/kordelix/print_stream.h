// The text output of the model's printers. A line is written when it is complete, indented for
// the level of that moment.
#pragma once

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

class KdGdmoMdPrintStrmC {
public:
    // One level deeper while it lives.
    class Indent {
    public:
        explicit Indent(KdGdmoMdPrintStrmC& out) : out_(out) { ++out.level; }
        Indent(const Indent&) = delete;
        Indent& operator=(const Indent&) = delete;
        ~Indent() { --out_.level; }

    private:
        KdGdmoMdPrintStrmC& out_;
    };

    std::uint16_t level = 0;
    bool debug = false; // Printers add addresses and other internal values.
    int lineWidth = 0;  // 0 means that lines are not wrapped.

    // An unfinished line is lost on destruction: call flushBuffer first.
    explicit KdGdmoMdPrintStrmC(std::ostream& out) : stream_(&out) {}
    explicit KdGdmoMdPrintStrmC(std::string& out) : string_(&out) {}

    KdGdmoMdPrintStrmC& put(std::string_view text);
    KdGdmoMdPrintStrmC& put(const char* text) { return put(std::string_view(text ? text : "")); }
    KdGdmoMdPrintStrmC& put(char character) { return put(std::string_view(&character, 1)); }
    KdGdmoMdPrintStrmC& put(std::integral auto number) { return put(std::to_string(number)); }
    KdGdmoMdPrintStrmC& put(double number);
    KdGdmoMdPrintStrmC& put(const void* address);

    // Whatever `put` takes, or an object that has textStreamOut.
    template <class T>
    KdGdmoMdPrintStrmC& operator<<(const T& value) {
        if constexpr (requires { value.textStreamOut(*this); })
            value.textStreamOut(*this);
        else
            put(value);
        return *this;
    }

    // Writes the separator unless the counter is 0, and counts.
    KdGdmoMdPrintStrmC& putListPfx(int& counter, std::string_view separator);

    void flushBuffer();

private:
    void write(std::string_view text);
    std::string_view writeSegment(std::string_view text, bool continued);

    std::ostream* stream_ = nullptr;
    std::string* string_ = nullptr;
    std::string lineBuffer_;
};

// What an object's textStreamOut prints.
template <class T>
std::string kdToText(const T& object) {
    std::string text;
    KdGdmoMdPrintStrmC out(text);
    object.textStreamOut(out);
    out.flushBuffer();
    return text;
}
