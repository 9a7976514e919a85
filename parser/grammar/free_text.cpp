#include "parser/grammar/free_text.h"

#include "kordelix/characters.h"
#include "kordelix/strings.h"
#include "parser/grammar/diagnostics.h"
#include "parser/grammar/foreign_character.h"
#include "parser/grammar/pending_entries.h"

#include <optional>

namespace {

std::string_view withoutLeadingBlanks(std::string_view text) {
    while (!text.empty() && chars::isBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

// Reads the terminator too, and returns its last character: '-', '\n' or 0.
char readCommentText(KdAsn1MdIStreamC& input, std::string& text) {
    for (;;) {
        const char c = input.get();
        // A single '-' is part of the text. acceptText() is asked after a '-' alone, so nothing
        // else can lose a character to it.
        if (c == 0 || c == '\n' || (c == '-' && acceptText(input, "-")))
            return c;
        text += c;
    }
}

// What a pragma inside a comment quotes. It ends at the first quote that no quote follows.
std::optional<std::string_view> quotedText(std::string_view text) {
    if (!text.starts_with('"'))
        return std::nullopt;
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (text[at] == '"' && !text.substr(at + 1).starts_with('"'))
            return text.substr(1, at - 1);
    }
    return std::nullopt;
}

void skipValueComment(KdAsn1MdIStreamC& input, std::string& block) {
    const int line = input.lineNum();
    std::string comment;
    const char end = readCommentText(input, comment);
    // A newline that ended the comment stays in the block and separates what stands around it.
    // back() needs a block that is not empty, which holds because the block starts as "{".
    if (end == '\n')
        block += end;
    else if (end == '-' && !chars::isSpace(block.back()))
        block += ' '; // Or 1--one--2 would become 12.
    pendingEntries().addComment(std::string(withoutLeadingBlanks(comment)), line);
}

// After a newline in a directive: the next line must be a comment line as well.
bool acceptContinuation(KdAsn1MdIStreamC& input) {
    std::string blanks;
    readWhile(input, blanks, chars::isBlank);
    if (acceptText(input, "--"))
        return true;
    // acceptText() has already put back what it read, so the blanks go in front of that.
    unreadText(input, blanks);
    return false;
}

} // namespace

bool acceptText(KdAsn1MdIStreamC& input, std::string_view literal) {
    for (std::size_t matched = 0; matched < literal.size(); ++matched) {
        if (const char c = input.get(); c != literal[matched]) {
            // The mismatch goes back first, then the matched part. For "--" against "-x", 'x' and
            // then '-' are pushed back, and the next reads give '-' and 'x' again.
            input.unget(c);
            unreadText(input, literal.substr(0, matched));
            return false;
        }
    }
    return true;
}

void unreadText(KdAsn1MdIStreamC& input, std::string_view text) {
    for (auto c = text.rbegin(); c != text.rend(); ++c)
        input.unget(*c);
}

bool readCharacterString(KdAsn1MdIStreamC& input, std::string& contents) {
    contents.clear();
    while (const char c = input.get()) {
        // The second quote of a pair is consumed here and the first is appended below: a""b" gives
        // a"b.
        if (c == '"' && !acceptText(input, "\""))
            return true;
        contents += c;
    }
    return false;
}

std::string readDelimitedString(KdAsn1MdIStreamC& input, char first, std::string_view stops) {
    std::string text(1, first);
    if (!chars::isDelimiter(first)) {
        readWhile(input, text,
                  [stops](char c) { return c != 0 && stops.find(c) == std::string_view::npos; });
        return text;
    }
    while (const char c = input.get()) {
        text += c;
        if (c != first)
            continue;
        // Unlike in readCharacterString(), a doubled delimiter stays doubled, since the text is
        // kept as written.
        if (!acceptText(input, {&first, 1}))
            break;
        text += first;
    }
    return text;
}

std::string readValueNotation(KdAsn1MdIStreamC& input) {
    std::string block = "{";
    std::size_t depth = 1;
    bool inString = false;
    KdAsn1MdIStreamMarkT at;
    // The mark is set before each character is read, so that a foreign one is reported at its own
    // column and not after it.
    for (input.setMark(at); const char c = input.get(); input.setMark(at)) {
        if (c == '-' && !inString && acceptText(input, "-")) {
            skipValueComment(input, block);
            continue;
        }
        // isForeignCharacter() also holds for line breaks and tabs, which are ordinary layout
        // here.
        if (!inString && isForeignCharacter(c) && !chars::isSpace(c) && c != '\r') {
            block += reportForeignCharacter(input, c, at);
            KdCbGdmoParserC::MdRepos_p()->parseStatus = false;
            continue;
        }
        block += c;
        // A doubled quote switches twice and so leaves the state as it was. Inside a string,
        // braces do not count and "--" begins no comment.
        if (c == '"') {
            inString = !inString;
        } else if (c == '{' && !inString) {
            ++depth;
        } else if (c == '}' && !inString && --depth == 0) {
            input.unget(c);
            break;
        }
    }
    return block;
}

void readComment(KdAsn1MdIStreamC& input) {
    constexpr std::string_view kPragma = "pragma";
    const int line = input.lineNum();
    std::string comment;
    readCommentText(input, comment);

    if (const std::string_view text = withoutLeadingBlanks(comment); text.starts_with(kPragma)) {
        if (const auto pragma = quotedText(withoutLeadingBlanks(text.substr(kPragma.size())))) {
            pendingEntries().addPragma(std::string(*pragma), line, PragmaOrigin::Comment);
            return;
        }
        parseWarning(line, gamsg::kBadCommentPragma);
    }
    pendingEntries().addComment(std::move(comment), line);
}

void readPragma(KdAsn1MdIStreamC& input) {
    const int line = input.lineNum();
    std::string text;
    readWhile(input, text, chars::isSpace);
    const bool isQuoted = acceptText(input, "\"");
    if (isQuoted && readCharacterString(input, text))
        pendingEntries().addPragma(std::move(text), line, PragmaOrigin::Line);
    else if (isQuoted && kdTrim(text).find('\n') != std::string_view::npos)
        parseError(line, gamsg::kBadPragma); // It has swallowed the rest of the file.
    else
        parseWarning(input.lineNum(), gamsg::kBadPragma);
}

void readDirective(KdAsn1MdIStreamC& input) {
    const int line = input.lineNum();
    std::string text;
    while (const char c = input.get()) {
        // Tested before the "--" below, which would otherwise take the end mark apart. A '>'
        // without "--" is ordinary text.
        if (c == '>' && acceptText(input, "--")) {
            pendingEntries().addDirective(std::move(text), line);
            return;
        }
        if (c == '\n' && acceptContinuation(input))
            continue;
        if (c == '\n' || (c == '-' && acceptText(input, "-")))
            parseWarning(input.lineNum(), gamsg::kBadDirective);
        else if (c != '\t')
            text += c;
    }
    parseError(line, gamsg::kBadDirective);
}
