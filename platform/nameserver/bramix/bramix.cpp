#include "platform/nameserver/bramix/bramix.h"

#include <cstddef>

namespace {

bool atEnd(const bramix_text& text) {
    return text.begin == text.end;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

bool isSpace(char c) {
    return isBlank(c) || c == '\n';
}

char take(bramix_text& text) {
    text.line += *text.begin == '\n';
    return *text.begin++;
}

template <typename Predicate>
void skipWhile(bramix_text& text, Predicate holds) {
    while (!atEnd(text) && holds(*text.begin))
        take(text);
}

// These start behind the opening character and stop on the closing one.

bool findClosingQuote(bramix_text& text) {
    skipWhile(text, [](char c) { return c != '"'; });
    return !atEnd(text);
}

bramix_result findClosingBrace(bramix_text& text) {
    bool startsWord = true;
    for (std::size_t depth = 1; !atEnd(text);) {
        if (*text.begin == '}' && --depth == 0)
            return BRAMIX_OK;
        const char c = take(text);
        depth += c == '{';
        if (c == '"' && startsWord) {
            if (!findClosingQuote(text))
                return BRAMIX_OPEN_QUOTE;
            take(text);
        }
        startsWord = c == '{' || isSpace(c);
    }
    return BRAMIX_OPEN_BRACE;
}

} // namespace

bramix_result bramix_word(bramix_text* rest, bramix_text* word) {
    skipWhile(*rest, isSpace);
    if (atEnd(*rest))
        return BRAMIX_END;

    bramix_text scan = *rest;
    const char opening = *scan.begin;
    const bool enclosed = opening == '{' || opening == '"';
    if (enclosed)
        take(scan);
    *word = scan;
    if (!enclosed)
        skipWhile(scan, [](char c) { return !isSpace(c) && c != '{' && c != '}'; });
    else if (opening == '"' && !findClosingQuote(scan))
        return BRAMIX_OPEN_QUOTE;
    else if (const auto result = opening == '{' ? findClosingBrace(scan) : BRAMIX_OK)
        return result;
    word->end = scan.begin;
    if (enclosed)
        take(scan);
    *rest = scan;
    return atEnd(scan) || isSpace(*scan.begin) ? BRAMIX_OK : BRAMIX_STRAY;
}

bramix_result bramix_command(bramix_text* rest, bramix_text* command) {
    for (skipWhile(*rest, isSpace); !atEnd(*rest) && *rest->begin == '#'; skipWhile(*rest, isSpace))
        skipWhile(*rest, [](char c) { return c != '\n'; });
    if (atEnd(*rest))
        return BRAMIX_END;

    *command = *rest;
    while (!atEnd(*rest) && *rest->begin != '\n') {
        bramix_text word;
        if (const bramix_result result = bramix_word(rest, &word))
            return result;
        skipWhile(*rest, isBlank);
    }
    command->end = rest->begin;
    return BRAMIX_OK;
}

const char* bramix_message(bramix_result result) {
    switch (result) {
    case BRAMIX_OPEN_BRACE: return "missing closing brace";
    case BRAMIX_OPEN_QUOTE: return "missing closing quote";
    case BRAMIX_STRAY: return "misplaced brace or quote";
    default: return "no error";
    }
}
