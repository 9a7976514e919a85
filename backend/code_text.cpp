#include "backend/code_text.h"

void appendCode(std::string& out, std::string_view text, std::span<const std::string_view> names,
                std::span<const CodeArgument> arguments) {
    std::size_t done = 0;
    for (CodePlace place(text, 0); place; place = CodePlace(text, done)) {
        out += text.substr(done, place.start - done);
        const std::size_t padded = out.size() + place.width;
        arguments[std::find(names.begin(), names.end(), place.name) - names.begin()].appendTo(out);
        if (out.size() < padded)
            out.resize(padded, ' ');
        done = place.end;
    }
    out += text.substr(done);
}
