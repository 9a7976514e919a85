/*
 * Collects text into lines and writes them, indented and wrapped, to a string or a stream. Text
 * gathers in lineBuffer_ until a newline arrives; flushBuffer then has writeSegment peel off one
 * output line at a time. What follows the last newline waits in the buffer until another newline
 * or a flush. level and lineWidth are read at the flush, so changing them in mid-line affects that
 * whole line.
 */
#include "kordelix/print_stream.h"

#include "kordelix/numbers.h"
#include "kordelix/strings.h"

#include <algorithm>
#include <ostream>

namespace {

constexpr std::string_view kIndentUnit = "    ";
constexpr std::string_view kContinuationPrefix = " ";

} // namespace

KdGdmoMdPrintStrmC& KdGdmoMdPrintStrmC::put(std::string_view text) {
    for (std::size_t end; (end = text.find('\n')) != std::string_view::npos;) {
        lineBuffer_ += text.substr(0, end + 1);
        flushBuffer();
        text.remove_prefix(end + 1);
    }
    lineBuffer_ += text;
    return *this;
}

KdGdmoMdPrintStrmC& KdGdmoMdPrintStrmC::put(double number) {
    return put(kdFormat("%.15g", number));
}

KdGdmoMdPrintStrmC& KdGdmoMdPrintStrmC::put(const void* address) {
    return put("0x").put(KdUltox(reinterpret_cast<std::uintptr_t>(address)));
}

// The counter must start at 0: the first call writes nothing, and each later one writes the
// separator before its item.
KdGdmoMdPrintStrmC& KdGdmoMdPrintStrmC::putListPfx(int& counter, std::string_view separator) {
    return counter++ > 0 ? put(separator) : *this;
}

void KdGdmoMdPrintStrmC::flushBuffer() {
    std::string_view rest = lineBuffer_;
    for (bool continued = false; !rest.empty(); continued = true)
        rest = writeSegment(rest, continued);
    lineBuffer_.clear();
}

// Writes what fits on one line, and returns the rest.
std::string_view KdGdmoMdPrintStrmC::writeSegment(std::string_view text, bool continued) {
    // An empty line gets no indentation, and so no trailing blanks.
    if (text.front() != '\n')
        for (int step = 0; step < level; ++step)
            write(kIndentUnit);
    const std::string_view prefix = continued ? kContinuationPrefix : "";
    write(prefix);

    const auto margin = static_cast<long>(level * kIndentUnit.size() + prefix.size());
    // Room for at least one character keeps the loop in flushBuffer moving at deep levels. With
    // lineWidth 20 and level 2, a continued line has a margin of 8 + 1 and room for 11.
    const std::size_t room = std::max(lineWidth - margin, 1L);
    if (lineWidth == 0 || text.size() <= room) {
        write(text);
        return {};
    }
    // Index room is searched too, because the blank found there gives way to the newline. Without
    // a blank after index 0, the text is cut at room.
    const std::size_t blank = text.find_last_of(kSpaceCharacters, room);
    const bool atBlank = blank != std::string_view::npos && blank > 0;
    write(text.substr(0, atBlank ? blank : room));
    write("\n");
    return text.substr(atBlank ? blank + 1 : room);
}

void KdGdmoMdPrintStrmC::write(std::string_view text) {
    if (string_)
        *string_ += text;
    else
        *stream_ << text;
}
