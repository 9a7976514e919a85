/*
 * Splits the input into tokens by hand, with a context that decides which tokens a character can
 * begin. next() marks where a token starts and passes its first character to the context's
 * function, which extends token.text and returns a code, or kSkipped to go round again. Keywords
 * such as DEFINED open a clause context, and the clause's string, word or ';' leads back to GDMO;
 * the switches to ASN.1 and value notation come from the callers of the ga_LexBegin functions. The
 * free functions at the end all work on one Scanner, whose context outlives a token and even a
 * file.
 */
#include "parser/grammar/scanner.h"

#include "kordelix/application.h"
#include "kordelix/arena.h"
#include "kordelix/characters.h"
#include "parser/grammar.tab.h"
#include "parser/grammar/diagnostics.h"
#include "parser/grammar/foreign_character.h"
#include "parser/grammar/free_text.h"
#include "parser/grammar/keywords.h"
#include "parser/grammar/pending_entries.h"

#include <cerrno>
#include <cstring>
#include <iostream>

namespace {

constexpr std::size_t kMaxTokenLength = 250;

// In place of a token: what was read is skipped.
constexpr int kSkipped = -1;

// Those from AfterDefined on last no longer than one clause: clauseToken() goes back to Gdmo at
// ';' whichever of them is set.
enum class Context {
    Gdmo,
    Asn1,
    ValueNotation,
    AfterDefined,  // BY or AS
    FileList,      // after DEFINED BY
    DelimitedText, // after DEFINED AS and DESCRIPTION
    AfterPresent,  // IF
    ConditionText, // after PRESENT IF
    NicknameWord,
    DocumentNames, // after AKA
};

bool isIdentifierCharacter(char c) {
    return chars::isLetterOrDigit(c) || c == '/';
}
bool isNicknameCharacter(char c) {
    return chars::isLetterOrDigit(c) || c == '_' || c == '-';
}
bool isFileNameCharacter(char c) {
    // get() gives 0 at the end of the input, so the test for it keeps a name from running on past
    // the end.
    return c != 0 && !chars::isSpace(c) && c != '"' && c != ',' && c != ';';
}

// Each context takes the longest token that it knows. The functions that are given the token's
// first character find it in token.text already.
class Scanner {
public:
    int next();

    KdAsn1MdIStreamC input;
    ga_Token token;
    Context context = Context::Gdmo;

private:
    int inContext(char first);

    int asn1Token(char first);
    int asn1Punctuation(char first);
    int asn1Number();
    int bitOrHexString();
    int valueNotation(char first);

    int gdmoToken(char first);
    int gdmoWord();
    int label();
    int quotedName();
    int rejectCharacter(char c);
    int foreignToken(char first);

    int clauseToken(char first);
    int delimitedString(char first, std::string_view stops);
    int documentName(char first);

    int sharedPunctuation(char first);
    bool skipRemark(char first, bool withDirectives);
    bool acceptQuotedRest();
    void readHyphenatedWord(auto isWordCharacter);
    bool acceptForeignInWord();
    void clearStatusForForeign() const;
    void checkLength() const;

    bool accept(std::string_view literal) {
        const bool found = acceptText(input, literal);
        if (found)
            token.text += literal;
        return found;
    }

    // Gives everything from `length` on back to the input, so that a longer match can be tried and
    // dropped without losing text.
    void unreadFrom(std::size_t length) {
        unreadText(input, std::string_view(token.text).substr(length));
        token.text.resize(length);
    }

    int enter(Context next, int code) {
        context = next;
        return code;
    }
};

Scanner& scanner() {
    return kdModelState<Scanner>();
}

int Scanner::next() {
    // Done once, ahead of the loop, so that comments and other skipped text do not take the place
    // of the token before.
    token.before = std::move(token.text);
    for (;;) {
        char first = 0;
        do {
            // Marked ahead of every character, blanks included, so that the last mark stands right
            // at the token. SkipToNext() and ga_recover() move the input back to it. In value
            // notation blanks belong to the block and are not passed over.
            input.setMark(token.start);
            first = input.get();
        } while (chars::isSpace(first) && context != Context::ValueNotation);

        token.text.clear();
        token.foreign = false;
        token.inAsn1 = context == Context::Asn1;
        // The context is left as it is, so a clause cut off by the end of the input yields no
        // string.
        if (first == 0) {
            input.unget(first);
            token.line = input.lineNum();
            return GA_EOF;
        }
        token.text += first;
        // Kept now because reading a delimited string may take the input on by several lines.
        const int firstLine = input.lineNum();
        const int code = inContext(first);
        if (code != kSkipped) {
            checkLength();
            token.line = code == DELIMITED_STRING_TOK ? firstLine : input.lineNum();
            return code;
        }
    }
}

int Scanner::inContext(char first) {
    switch (context) {
    case Context::Asn1: return asn1Token(first);
    case Context::Gdmo: return gdmoToken(first);
    case Context::ValueNotation: return valueNotation(first);
    default: return clauseToken(first);
    }
}

int Scanner::asn1Token(char first) {
    if (chars::isUpper(first)) {
        readHyphenatedWord([](char c) { return chars::isLetterOrDigit(c); });
        return asn1Keyword(token.text);
    }
    if (chars::isLower(first)) {
        readHyphenatedWord([](char c) { return isIdentifierCharacter(c); });
        return ID_TOK;
    }
    if (chars::isDigit(first))
        return asn1Number();
    if (first == '\'')
        return bitOrHexString();
    if (first == '"') {
        readCharacterString(input, token.contents);
        return CSTRING_TOK;
    }
    if (first == '\r' || skipRemark(first, true))
        return kSkipped;
    if (isForeignCharacter(first))
        return foreignToken(first);
    return asn1Punctuation(first);
}

// The parser meets it as a token that no rule takes, which gives no message of its own.
int Scanner::foreignToken(char first) {
    token.text = reportForeignCharacter(input, first, token.start);
    token.foreign = true;
    clearStatusForForeign();
    return BADCHAR_TOK;
}

int Scanner::asn1Punctuation(char first) {
    switch (first) {
    case '|': return BAR_TOK;
    case '<': return LESSTHAN_TOK;
    case '[': return LEFTBRACKET_TOK;
    case ']': return RIGHTBRACKET_TOK;
    // A comment's "--" cannot get here, since asn1Token() tries skipRemark() first.
    case '-': return MINUS_TOK;
    case ':': return accept(":=") ? ASSIGN_TOK : COLON_TOK;
    // The longer forms are tried first; otherwise "..." would come out as ".." and ".".
    case '.': return accept("..") ? ELLIPSIS_TOK : accept(".") ? DOTDOT_TOK : DOT_TOK;
    default: return sharedPunctuation(first);
    }
}

int Scanner::asn1Number() {
    readWhile(input, token.text, chars::isDigit);
    // Checked ahead of the warning, so that an overlong number ends the run before it is quoted in
    // a message. "007" is warned of, a lone "0" is not.
    checkLength();
    if (token.text.size() > 1 && token.text.front() == '0')
        parseWarning(input.lineNum(), gamsg::kLeadingZero, token.text);
    return NUMBER_TOK;
}

int Scanner::bitOrHexString() {
    // Hex digits include the binary ones, so one read serves both, and the letter after the
    // closing quote decides. '0101'B gives a bit string with contents 0101. '12'B fits neither
    // form: all but the opening quote goes back to the input, and the quote alone becomes the bad
    // token.
    readWhile(input, token.text, chars::isHexDigit);
    token.contents.assign(token.text, 1);
    if (accept("'H") || accept("'h"))
        return HSTRING_TOK;
    if (token.contents.find_first_not_of("01") == std::string::npos &&
        (accept("'B") || accept("'b")))
        return BSTRING_TOK;
    unreadFrom(1);
    return BADCHAR_TOK;
}

int Scanner::valueNotation(char first) {
    // The block is read from its very first character, which may be a blank. The context is not
    // changed here; a ga_LexBegin call has to end it.
    input.unget(first);
    token.contents = readValueNotation(input);
    return VAL_NOT_TOK;
}

int Scanner::gdmoToken(char first) {
    if (chars::isUpper(first))
        return gdmoWord();
    if (chars::isLower(first))
        return label();
    if (chars::isDigit(first)) {
        // A zero is a number by itself: "012" gives "0" and then "12".
        if (first != '0')
            readWhile(input, token.text, chars::isDigit);
        return NUMBER_TOK;
    }
    if (skipRemark(first, true))
        return kSkipped;
    const int code = first == '"' ? quotedName() : sharedPunctuation(first);
    // In this context a stray character is reported and dropped, so the parser does not see
    // BADCHAR_TOK for it.
    return code == BADCHAR_TOK ? rejectCharacter(first) : code;
}

int Scanner::gdmoWord() {
    readHyphenatedWord([](char c) { return chars::isLetterOrDigit(c); });
    const int code = gdmoKeyword(token.text);
    switch (code) {
    case AKA_TOK: return enter(Context::DocumentNames, code);
    case DEFINED_TOK: return enter(Context::AfterDefined, code);
    case DESCRIPTION_TOK: return enter(Context::DelimitedText, code);
    case NICKNAME_TOK: return enter(Context::NicknameWord, code);
    case PRESENT_TOK: return enter(Context::AfterPresent, code);
    case WITH_TOK: break;
    default: return code;
    }

    // Looks past the blanks for a second keyword. "WITH REPLY" is one token, while for "WITH
    // ATTRIBUTES" the blank goes back and the text is "WITH" again.
    const std::size_t length = token.text.size();
    readWhile(input, token.text, chars::isSpace);
    if (accept("INFORMATION"))
        return WITH_INFORMATION_TOK;
    if (accept("REPLY"))
        return WITH_REPLY_TOK;
    unreadFrom(length);
    return WITH_TOK;
}

// Unlike an identifier, a label may hold '/' and end with a hyphen.
int Scanner::label() {
    std::string& text = token.text;
    do {
        readWhile(input, text, [&text](char c) {
            return isIdentifierCharacter(c) || (c == '-' && text.back() != '-');
        });
    } while (acceptForeignInWord());
    // "ab" and "a-b" are ID_TOK; "a/b" and "a-" are LABELSTRING_TOK.
    return text.back() == '-' || text.find('/') != std::string::npos ? LABELSTRING_TOK : ID_TOK;
}

// "name" is a module name; with a colon it is a standard name, kept without the space between.
int Scanner::quotedName() {
    if (!acceptQuotedRest())
        return BADCHAR_TOK;
    std::size_t length = token.text.size();
    // A quote right after the closing one carries the name on, so "a""b" is a single token with
    // all its quotes. `length` marks the end of the last complete part; a further quote without a
    // partner on the line is given back below.
    while (accept("\"") && acceptQuotedRest())
        length = token.text.size();
    unreadFrom(length);

    readWhile(input, token.text, chars::isSpace);
    if (!accept(":")) {
        unreadFrom(length);
        return MODULENAME_TOK;
    }
    // The limit counts the blanks before the colon too, which the next statement removes.
    checkLength();
    token.text.replace(length, std::string::npos, 1, ':');
    return STANDARDNAME_TOK;
}

// Reads up to the closing quote if this line has one, and otherwise nothing.
bool Scanner::acceptQuotedRest() {
    const std::size_t length = token.text.size();
    readWhile(input, token.text, [](char c) { return c != 0 && c != '"' && c != '\n'; });
    if (accept("\""))
        return true;
    unreadFrom(length);
    return false;
}

int Scanner::rejectCharacter(char c) {
    if (isForeignCharacter(c)) {
        reportForeignCharacter(input, c, token.start);
        clearStatusForForeign();
    } else {
        lexicalError(input.lineNum(), std::string(1, c));
    }
    return kSkipped;
}

// The contexts that a keyword opens for the rest of its clause.
int Scanner::clauseToken(char first) {
    // Tested before the context is looked at, so a clause whose string or name is absent still
    // returns to GDMO: "DESCRIPTION ;" gives the keyword and then SEMICOLON_TOK.
    if (first == ';')
        return enter(Context::Gdmo, SEMICOLON_TOK);
    switch (context) {
    case Context::DelimitedText: return delimitedString(first, ";");
    case Context::ConditionText: return delimitedString(first, ";,");
    case Context::DocumentNames: return documentName(first);
    case Context::AfterDefined:
        if (first == 'B' && accept("Y"))
            return enter(Context::FileList, BY_TOK);
        if (first == 'A' && accept("S"))
            return enter(Context::DelimitedText, AS_TOK);
        break;
    case Context::AfterPresent:
        if (first == 'I' && accept("F"))
            return enter(Context::ConditionText, IF_TOK);
        break;
    // Stays in force over commas and blanks, so that "a.x, b.x;" gives two names with a COMMA_TOK
    // between them; the ';' ends it.
    case Context::FileList:
        if (first == ',')
            return COMMA_TOK;
        if (!isFileNameCharacter(first))
            break;
        readWhile(input, token.text, isFileNameCharacter);
        return FILESP_TOK;
    case Context::NicknameWord:
        if (!isNicknameCharacter(first))
            break;
        readWhile(input, token.text, isNicknameCharacter);
        return enter(Context::Gdmo, WORD_TOK);
    default: KD_SOFT_ERROR();
    }
    if (isForeignCharacter(first))
        return rejectCharacter(first);
    // What the clause cannot use is echoed to standard output and dropped. The context holds, so
    // the search goes on at the next character.
    std::cout << first;
    return kSkipped;
}

int Scanner::delimitedString(char first, std::string_view stops) {
    // With directives turned off, "--<" ahead of the string begins a plain comment.
    if (first == '\r' || skipRemark(first, false))
        return kSkipped;
    token.contents = readDelimitedString(input, first, stops);
    return enter(Context::Gdmo, DELIMITED_STRING_TOK);
}

int Scanner::documentName(char first) {
    if (first == ',')
        return COMMA_TOK;
    if (skipRemark(first, false))
        return kSkipped;
    if (isForeignCharacter(first))
        return enter(Context::Gdmo, foreignToken(first));
    const int code = first == '"' ? quotedName() : BADCHAR_TOK;
    // Leaves the list of names, so that the text after the bad token is read as ordinary GDMO.
    if (code == BADCHAR_TOK)
        return enter(Context::Gdmo, code);
    // Adds the colon that a standard name ends with, so "X" and "X": give the same text.
    if (code == MODULENAME_TOK)
        token.text += ':';
    return STANDARDNAME_TOK;
}

int Scanner::sharedPunctuation(char first) {
    switch (first) {
    case ':': return COLON_TOK;
    case '{': return LEFTBRACE_TOK;
    case '}': return RIGHTBRACE_TOK;
    case '.': return DOT_TOK;
    case ';': return SEMICOLON_TOK;
    case ',': return COMMA_TOK;
    case '(': return LEFTPAREN_TOK;
    case ')': return RIGHTPAREN_TOK;
    default: return BADCHAR_TOK;
    }
}

// Reads a comment, a pragma or a directive, if one begins here.
bool Scanner::skipRemark(char first, bool withDirectives) {
    if (first == '#' && accept("pragma"))
        readPragma(input);
    else if (first == '-' && withDirectives && accept("-<"))
        readDirective(input);
    else if (first == '-' && accept("-"))
        readComment(input);
    else
        return false;
    return true;
}

// A hyphen belongs to the word only between two of its characters.
void Scanner::readHyphenatedWord(auto isWordCharacter) {
    for (;;) {
        readWhile(input, token.text, isWordCharacter);
        if (acceptForeignInWord())
            continue;
        // Reached with a hyphen at the end when no word character followed it. In "a--b" the first
        // hyphen is taken, then given back, so the word is "a" and "--b" can begin a comment.
        if (token.text.back() == '-') {
            unreadFrom(token.text.size() - 1);
            return;
        }
        if (!accept("-"))
            return;
    }
}

// Typeset text puts dashes and the like outside ASCII into words: e5–565M. Such a character is
// told of and kept in the word, so that the text after it is read as it was meant.
bool Scanner::acceptForeignInWord() {
    KdAsn1MdIStreamMarkT at;
    // The mark is set before the character is read because the report needs the place where it
    // stands.
    input.setMark(at);
    const char next = input.get();
    if (!isOutsideAscii(next)) {
        input.unget(next);
        return false;
    }
    // token.foreign stays false, unlike in foreignToken(): the word is still a usable token, and
    // ga_error() does not keep quiet about a syntax error at it.
    token.text += reportForeignCharacter(input, next, at);
    clearStatusForForeign();
    return true;
}

// Text that is not read as it stands must not be loaded. GDMO text is read to its end first.
void Scanner::clearStatusForForeign() const {
    KdCbGdmoMdRepositoryC& repository = *KdCbGdmoParserC::MdRepos_p();
    // The clause contexts count as GDMO text here.
    if (context == Context::Asn1 || context == Context::ValueNotation)
        repository.parseStatus = false;
    else
        repository.lexicalStatus = false;
}

// The run ends here, so the message cannot wait in the queue.
void Scanner::checkLength() const {
    // Only the text is measured, so 250 characters pass and 251 do not, while the contents of a
    // delimited string may be longer: just its first character is in the text.
    if (token.text.size() <= kMaxTokenLength)
        return;
    kdMsg().setAutoPrint(true);
    parseError(token.start.line, gamsg::kTokenTooLong, static_cast<int>(kMaxTokenLength));
    KD_ASSERT(KdAppBaseC::gblPtr);
    KdAppBaseC::gblPtr->exitFail();
}

void warnOfNul(int line) {
    parseWarning(line, gamsg::kNulIgnored);
}

} // namespace

bool ga_open(const std::string& path) {
    // The scanner is kept from file to file, and the one before may have ended inside a module or
    // a clause.
    ga_LexBeginGdmoContext();
    ga_is().setNulHandler(warnOfNul);
    return ga_is().open(path);
}

void ga_close() {
    if (ga_is().readError())
        parseError(currentLine(), cbmsg::kCannotOpenFile, ga_is().fileName(), std::strerror(EIO));
    pendingEntries().attachToDocument();
    // Without a current document the call above hands over nothing; what is left must be dropped
    // here, or it would go to a symbol of the next file.
    pendingEntries().clear();
    ga_is().close();
}

int ga_lex() {
    return scanner().next();
}
const ga_Token& ga_token() {
    // The next ga_lex() overwrites this token, so a caller that looks further ahead has to copy
    // what it needs first, as SkipToNext() does with the start.
    return scanner().token;
}
KdAsn1MdIStreamC& ga_is() {
    return scanner().input;
}

void ga_LexBeginGdmoContext() {
    scanner().context = Context::Gdmo;
}
// Takes effect at the next ga_lex(). A lookahead token that the parser already holds keeps the
// code it got in the context before.
void ga_LexBeginAsn1Context() {
    scanner().context = Context::Asn1;
}
void ga_LexBeginValueNotationContext() {
    scanner().context = Context::ValueNotation;
}
