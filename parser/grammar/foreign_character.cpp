/*
 * Collects the bytes of a character outside printable ASCII, tells whether they are well-formed
 * UTF-8 and words the message about them. reportForeignCharacter() is the whole path: it reads the
 * bytes, has them described, reports them at the mark and hands them back, so that the caller can
 * keep the text. leadOf() serves both the reading, which tests the range of each following byte,
 * and the decoding, which relies on that test.
 */
#include "parser/grammar/foreign_character.h"

#include "kordelix/strings.h"
#include "parser/grammar/diagnostics.h"

#include <optional>

namespace {

constexpr unsigned char kFirstOutsideAscii = 0x80;
constexpr unsigned char kDelete = 0x7F;

// Where char is signed, 0xE2 would compare as -30, below both ' ' and 0x80.
unsigned char octet(char c) {
    return static_cast<unsigned char>(c);
}

// How many bytes follow a first byte of UTF-8, and the range of the second, which excludes the
// long forms, the surrogates and what lies beyond U+10FFFF. None for a byte that starts nothing.
struct Lead {
    int following;
    unsigned char lowest = 0x80;
    unsigned char highest = 0xBF;
};

std::optional<Lead> leadOf(unsigned char byte) {
    if (byte >= 0xC2 && byte <= 0xDF)
        return Lead{1};
    if (byte == 0xE0)
        return Lead{2, 0xA0};
    // Has to come before the test for 0xE1 to 0xEF, which includes 0xED and would let surrogates
    // through.
    if (byte == 0xED)
        return Lead{2, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF)
        return Lead{2};
    if (byte == 0xF0)
        return Lead{3, 0x90};
    if (byte == 0xF4)
        return Lead{3, 0x80, 0x8F};
    if (byte >= 0xF1 && byte <= 0xF3)
        return Lead{3};
    return std::nullopt;
}

// The code point of a whole character; none for bytes that are no character.
std::optional<char32_t> codePointOf(std::string_view bytes) {
    const std::optional<Lead> lead = bytes.empty() ? std::nullopt : leadOf(octet(bytes[0]));
    if (bytes.size() == 1)
        return octet(bytes[0]) < kFirstOutsideAscii ? std::optional<char32_t>(octet(bytes[0]))
                                                    : std::nullopt;
    if (!lead || static_cast<int>(bytes.size()) != lead->following + 1)
        return std::nullopt;
    // The mask keeps the payload of the first byte, 0x0F when two bytes follow. E2 80 93 gives 2,
    // then 0x80, then 0x2013. The ranges of the following bytes are not tested again here.
    char32_t point = octet(bytes[0]) & (0x3F >> lead->following);
    for (const char c : bytes.substr(1))
        point = point << 6 | (octet(c) & 0x3F);
    return point;
}

bool isControl(char32_t point) {
    return point < ' ' || (point >= kDelete && point < 0xA0);
}

} // namespace

// True for tab, newline and carriage return as well, so a caller that allows these must except
// them itself.
bool isForeignCharacter(char c) {
    return octet(c) < ' ' || octet(c) >= kDelete;
}

bool isOutsideAscii(char c) {
    return octet(c) >= kFirstOutsideAscii;
}

std::string readForeignCharacter(KdAsn1MdIStreamC& input, char first) {
    std::string bytes(1, first);
    const std::optional<Lead> lead = leadOf(octet(first));
    for (int at = 0; lead && at < lead->following; ++at) {
        const char next = input.get();
        const unsigned char lowest = at == 0 ? lead->lowest : 0x80;
        const unsigned char highest = at == 0 ? lead->highest : 0xBF;
        if (next == '\0' || octet(next) < lowest || octet(next) > highest) {
            // The byte may begin something of its own: E2 80 41 yields E2 80 and leaves 'A' in the
            // input.
            input.unget(next);
            break;
        }
        bytes += next;
    }
    return bytes;
}

std::string describeForeignCharacter(std::string_view bytes) {
    const std::optional<char32_t> point = codePointOf(bytes);
    if (!point) {
        std::string text = "Malformed UTF-8 sequence";
        for (const char c : bytes)
            text += kdFormat(" 0x%02X", octet(c));
        return text;
    }
    std::string text = kdFormat("Character U+%04X", static_cast<unsigned>(*point));
    if (!isControl(*point))
        text += " '" + std::string(bytes) + "'";
    return text;
}

std::string reportForeignCharacter(KdAsn1MdIStreamC& input, char first,
                                   const KdAsn1MdIStreamMarkT& start) {
    std::string bytes = readForeignCharacter(input, first);
    kdMsg().err(input.fileName(), start.line, gamsg::kForeignCharacter,
                describeForeignCharacter(bytes), input.columnOf(start));
    return bytes;
}
