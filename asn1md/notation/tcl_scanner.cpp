/*
 * Collects a token in token_ and returns a copy of it; no token means that the text has ended or
 * does not fit. startToken skips space and takes the first character, nextToken picks a finish
 * method by that character, and the method takes more through takeOneOf and takeWhile. What was
 * taken in excess goes from the end of token_ back to the stream or, in getRealValue, is undone by
 * returning to a mark.
 */
#include "asn1md/notation/tcl_scanner.h"

#include "kordelix/characters.h"
#include "kordelix/strings.h"

using namespace chars;
using Token = KdAsn1MdTclLexC::Token;

namespace {

constexpr char kEndOfInput = '\0';

bool isOneOf(char c, std::string_view characters) {
    return characters.find(c) != std::string_view::npos;
}

bool isWordCharacter(char c) {
    return isLetterOrDigit(c) || c == '-';
}

// Has to refuse the end of input itself: takeWhile makes no other check for it and would not stop
// there.
bool isBareCharacter(char c) {
    return c != kEndOfInput && c != '}' && !isOneOf(c, kSpaceCharacters);
}

// Expects at least the sign, since substr(1) throws on an empty word. Mixed case such as +Infinity
// is refused.
bool isSignedInfinity(std::string_view word) {
    return word.substr(1) == "infinity" || word.substr(1) == "INFINITY";
}

} // namespace

KdAsn1MdTclLexC::KdAsn1MdTclLexC(std::istream& input, int line, const char* fileName) {
    open(input);
    setLineNum(line);
    setFileName(fileName);
}

char KdAsn1MdTclLexC::peek() {
    const char next = get();
    unget(next);
    return next;
}

char KdAsn1MdTclLexC::peekAfterSpace() {
    for (bool inComment = false;; get()) {
        const char next = peek();
        // A # starts a comment even right behind a token, as in 5#x. The newline that ends a
        // comment is already outside it and is judged like other characters.
        inComment = next == '#' || (inComment && next != '\n');
        if (next == kEndOfInput || !(inComment || isOneOf(next, kSpaceCharacters)))
            return next;
    }
}

char KdAsn1MdTclLexC::skipSpace() {
    return peekAfterSpace() == kEndOfInput ? kEndOfInput : get();
}

char KdAsn1MdTclLexC::unputToken() {
    if (token_.empty())
        return '\0';
    const char last = token_.back();
    token_.pop_back();
    return last;
}

char KdAsn1MdTclLexC::startToken() {
    clearToken();
    const char first = skipSpace();
    if (first != kEndOfInput)
        putToken(first);
    return first;
}

bool KdAsn1MdTclLexC::takeOneOf(std::string_view characters) {
    const bool found = isOneOf(peek(), characters);
    if (found)
        putToken(get());
    return found;
}

// False when there is no such character.
bool KdAsn1MdTclLexC::takeWhile(bool (*accepts)(char)) {
    const std::size_t before = token_.size();
    while (accepts(peek()))
        putToken(get());
    return token_.size() > before;
}

Token KdAsn1MdTclLexC::nextToken() {
    const char first = startToken();
    if (first == kEndOfInput)
        return std::nullopt;
    if (isLetter(first))
        finishWord();
    else if (isDigit(first))
        finishNumber();
    else if (first == '+' || first == '-')
        finishSigned();
    else if (first == '$')
        finishMetaVariable();
    return token_;
}

void KdAsn1MdTclLexC::finishWord() {
    // Gives one final minus back: ab- yields ab and leaves the minus. A lone sign from
    // finishSigned stays, since takeWhile has then taken nothing.
    if (takeWhile(isWordCharacter) && token_.ends_with('-'))
        unget(unputToken());
}

void KdAsn1MdTclLexC::finishNumber() {
    // 0x and 0b are kept even when no digit follows, so callers must check the length. 0b12 yields
    // 0b1 and leaves the 2.
    if (token_ == "0" && takeOneOf("x"))
        takeWhile(isHexDigit);
    else if (token_ == "0" && takeOneOf("b"))
        takeWhile([](char c) { return c == '0' || c == '1'; });
    else
        takeWhile(isDigit);
}

// The names that the grammar invents for unnamed components are words that begin with a minus.
void KdAsn1MdTclLexC::finishSigned() {
    if (takeWhile(isDigit))
        return;
    finishWord();
    // A plus begins no word but infinity: +abc yields + and the rest goes back, last character
    // first, so that the stream holds it in its old order.
    if (token_.starts_with('+') && !isSignedInfinity(token_))
        while (token_.size() > 1)
            unget(unputToken());
}

void KdAsn1MdTclLexC::finishMetaVariable() {
    if (!(takeOneOf("_") && takeWhile(isLetter) && takeOneOf("_")))
        while (token_.size() > 1)
            unget(unputToken());
}

Token KdAsn1MdTclLexC::getValueReference() {
    // When this fails, the first character is already taken, so a caller that still needs it must
    // have kept a mark.
    if (!isLower(startToken()))
        return std::nullopt;
    takeWhile([](char c) { return isWordCharacter(c) || c == '/'; });
    if (takeOneOf(".") && !takeWhile(isNicknameCharacter))
        unget(unputToken());
    return token_;
}

Token KdAsn1MdTclLexC::getRealValue() {
    const Mark start = mark();
    clearToken();
    peekAfterSpace();
    if (takeReal())
        return token_;
    clearToken();
    moveMark(start);
    return std::nullopt;
}

bool KdAsn1MdTclLexC::takeReal() {
    if (takeOneOf("+-") && takeWhile(isLetter))
        return isSignedInfinity(token_);
    if (!takeWhile(isDigit) || (takeOneOf(".") && !takeWhile(isDigit)))
        return false;
    if (!takeOneOf("eE"))
        return true;
    takeOneOf("+-");
    return takeWhile(isDigit);
}

Token KdAsn1MdTclLexC::getNonDelimitedString() {
    clearToken();
    if (peek() == kEndOfInput)
        return std::nullopt;
    while (peek() != kEndOfInput) {
        const char next = get();
        if (next != '\\')
            putToken(next);
        else if (peek() != kEndOfInput)
            putToken(get());
    }
    return token_;
}

Token KdAsn1MdTclLexC::getDelimitedString() {
    const char first = startToken();
    if (first == kEndOfInput)
        return std::nullopt;
    if (first == '"' || first == '{')
        return finishEnclosed(unputToken(), false);
    takeWhile(isBareCharacter);
    return token_;
}

Token KdAsn1MdTclLexC::getAnyValue() {
    clearToken();
    if (peekAfterSpace() == kEndOfInput)
        return std::nullopt;
    if (takeOneOf("\"{"))
        return finishEnclosed(token_.front(), true);
    takeWhile([](char c) { return isBareCharacter(c) && c != '"' && c != '/'; });
    return token_;
}

Token KdAsn1MdTclLexC::finishEnclosed(char opener, bool verbatim) {
    const char closer = opener == '{' ? '}' : '"';
    long depth = 1;
    for (bool isProtected = false; peek() != kEndOfInput;) {
        const char next = get();
        if (!isProtected)
            depth += next == closer ? -1 : next == opener;
        // From here on isProtected speaks of the next character: it is true just after a backslash
        // that is not itself protected. In {a\}b} the first } therefore leaves depth at 1 and the
        // last one makes it 0, which yields a}b, or the whole text when verbatim.
        isProtected = !isProtected && next == '\\';
        if (verbatim || (!isProtected && depth > 0))
            putToken(next);
        if (depth == 0)
            return token_;
    }
    return std::nullopt;
}
