/*
 * Cuts characters into tokens on demand. GetToken runs scan until something other than white
 * space, a comment or a stray character turns up, and leaves the token's kind in token_ and its
 * content in text_, number_ or string_. The getters then read one token, check its kind and hand
 * out that content, so it must be copied before the next token is read. Scanning steps undo a
 * wrong guess by putting characters back; callers of whole tokens return to a mark from GetSync. A
 * getter that fails has still consumed the token, unlike peek and accept.
 */
#include "asn1md/notation/value_scanner.h"

#include "asn1md/model/messages.h"
#include "kordelix/characters.h"

#include <climits>
#include <cstdlib>
#include <iostream>

using namespace chars;
using Token = KdAsn1MdVPLexC::Token;

namespace {

constexpr int kHexDigitsPerByte = 2;
constexpr int kBinaryDigitsPerByte = 8;

// The value comes by reference, so in valueIf(expect(...), text_) the member is copied only after
// expect has filled it, in whatever order the arguments are evaluated.
template <class T>
std::optional<T> valueIf(bool present, const T& value) {
    return present ? std::optional<T>(value) : std::nullopt;
}

} // namespace

KdAsn1MdVPLexC::KdAsn1MdVPLexC(std::istream& input, int firstLine, std::string_view fileName)
    : fileName_(fileName) {
    vp_is_.open(input);
    vp_is_.setLineNum(firstLine);
}

KdAsn1MdVPLexC::Mark KdAsn1MdVPLexC::GetSync() {
    Mark mark{};
    vp_is_.setMark(mark);
    return mark;
}

char KdAsn1MdVPLexC::GetLookAheadChar() {
    const char next = vp_is_.get();
    vp_is_.unget(next);
    return next;
}

// The character that ends the run is put back for the next step. The test for '\0' is needed
// because some conditions, such as "not a quote", also hold at the end of the input and would
// never stop the loop.
std::string KdAsn1MdVPLexC::takeWhile(const auto& belongs) {
    std::string run;
    char c = vp_is_.get();
    for (; c != '\0' && belongs(c); c = vp_is_.get())
        run += c;
    vp_is_.unget(c);
    return run;
}

// The last character goes back first: after "ab" is returned as b, then a, the stream yields a,
// then b again.
void KdAsn1MdVPLexC::giveBack(std::string_view characters) {
    for (auto c = characters.rbegin(); c != characters.rend(); ++c)
        vp_is_.unget(*c);
}

bool KdAsn1MdVPLexC::GetToken() {
    std::optional<Token> found;
    while (!found)
        found = scan(vp_is_.get());
    token_ = *found;
    return token_ != Token::End;
}

std::optional<Token> KdAsn1MdVPLexC::scan(char first) {
    switch (first) {
    // The end is put back too, so that further calls keep giving End.
    case '\0': vp_is_.unget(first); return Token::End;
    case '{': return Token::LeftBrace;
    case '}': return Token::RightBrace;
    case '(': return Token::LeftParenth;
    case ')': return Token::RightParenth;
    case ',': return Token::Comma;
    case ':': return Token::Colon;
    case '.': return Token::Dot;
    case '-': return scanHyphen();
    default: break;
    }
    if (isDigit(first))
        return scanNumber(first);
    if (isLetter(first))
        return scanWord(first);
    // A quote that opens no complete string falls through to the echo below, and what follows it
    // is scanned as tokens of its own.
    if (first == '\'' && scanDigitString())
        return token_;
    if (first == '"' && scanQuotedString())
        return Token::CharString;
    if (first == '$' && scanRest("ber"))
        return Token::Ber;
    // Stray characters above 127 are skipped without an echo. Where char is signed they are
    // negative, and would pass the comparison without the cast.
    if (!isSpace(first) && static_cast<unsigned char>(first) <= SCHAR_MAX)
        std::cout << first;
    return std::nullopt;
}

// Two hyphens open a comment only if two more, or a newline, close it.
std::optional<Token> KdAsn1MdVPLexC::scanHyphen() {
    if (!scanRest("-"))
        return Token::Minus;
    // Holds all that was read after the first hyphen, so that an unclosed comment can be undone.
    // The second hyphen does not count as `previous`: "---" is still open, while "----" is an
    // empty comment.
    std::string read = "-";
    for (char previous = '\0';;) {
        const char c = vp_is_.get();
        if (c == '\n' || (c == '-' && previous == '-'))
            return std::nullopt;
        read += c;
        if (c == '\0')
            break;
        previous = c;
    }
    // This includes the '\0' that ended the search. Only the first hyphen is used up, and the
    // second is scanned again as a token.
    giveBack(read);
    return Token::Minus;
}

Token KdAsn1MdVPLexC::scanNumber(char first) {
    text_ = first + takeWhile(isDigit);
    // The check comes before atoi, whose result is undefined out of range. For 2147483648 only
    // text_ is set, and number_ keeps its earlier value.
    if (IntegerOverflow(text_))
        return Token::BigNumber;
    number_ = std::atoi(text_.c_str());
    return Token::Number;
}

Token KdAsn1MdVPLexC::scanWord(char first) {
    text_ = first + takeWhile(isLetterOrDigit);
    // A hyphen belongs to the word only if a letter or digit follows. "a-b" is one word, but "a--"
    // gives "a" and leaves both hyphens for scanHyphen to try as a comment.
    while (scanRest("-")) {
        const std::string piece = takeWhile(isLetterOrDigit);
        if (piece.empty()) {
            vp_is_.unget('-');
            break;
        }
        text_ += '-' + piece;
    }
    if (isLower(first))
        return Token::Identifier;
    if (text_ == "TRUE" || text_ == "FALSE")
        return Token::Boolean;
    if (text_ == "NULL")
        return Token::Null;
    if (text_ == "MINUS-INFINITY")
        return Token::MinusInfinity;
    return text_ == "PLUS-INFINITY" ? Token::PlusInfinity : Token::Name;
}

// The opening quote is already read. Binary digits are hexadecimal digits too, so one run serves
// both forms and the ending decides: '0101'H and '0101'B differ only there, while '12'B is refused
// and its digits are put back. Sets token_ itself, as scan returns it from there.
bool KdAsn1MdVPLexC::scanDigitString() {
    const std::string digits = takeWhile(isHexDigit);
    if (scanRest("'H")) {
        token_ = Token::HexString;
        string_ = AsciiToLexString(digits, kHexDigitsPerByte);
    } else if (digits.find_first_not_of("01") == std::string::npos && scanRest("'B")) {
        token_ = Token::BinaryString;
        string_ = AsciiToLexString(digits, kBinaryDigitsPerByte);
    } else {
        giveBack(digits);
        return false;
    }
    return true;
}

// Takes the longest string: if nothing closes it after a doubled quote, the first of the pair does.
bool KdAsn1MdVPLexC::scanQuotedString() {
    text_.clear();
    bool closed = false;
    do {
        // The piece starts with the second quote of a pair, which is both a character of the
        // string and what must go back if no closing quote follows. "a""b" gives a"b; without the
        // last quote, the text is a and "b stays unread.
        const std::string piece = (closed ? "\"" : "") + takeWhile([](char c) { return c != '"'; });
        if (!scanRest("\"")) {
            giveBack(piece);
            break;
        }
        text_ += piece;
        closed = true;
    } while (scanRest("\""));
    return closed;
}

// Takes all the characters or none, so that callers can try one ending after another.
bool KdAsn1MdVPLexC::scanRest(std::string_view rest) {
    for (std::size_t matched = 0; matched < rest.size(); ++matched) {
        if (GetLookAheadChar() != rest[matched]) {
            giveBack(rest.substr(0, matched));
            return false;
        }
        vp_is_.get();
    }
    return true;
}

// Only the stream goes back. The token, its text and its number remain those of the token peeked
// at.
Token KdAsn1MdVPLexC::peek() {
    const Mark start = GetSync();
    GetToken();
    ReSync(start);
    return token_;
}

bool KdAsn1MdVPLexC::accept(Token wanted) {
    const Mark start = GetSync();
    GetToken();
    if (token_ != wanted)
        ReSync(start);
    return token_ == wanted;
}

bool KdAsn1MdVPLexC::check(bool fits, const auto& message) {
    if (!fits)
        kdMsg().err(fileName_, lineNum(), message);
    return fits;
}

bool KdAsn1MdVPLexC::expect(Token wanted, const auto& message) {
    GetToken();
    return check(token_ == wanted, message);
}

// Whether the last token is the one wanted, and no word character clings to it.
bool KdAsn1MdVPLexC::isWord(Token wanted) {
    if (token_ != wanted)
        return false;
    // After the number in "12ab" comes a letter, so it is refused. A keyword has already taken its
    // letters and digits, which leaves the underscore, as in "NULL_x".
    const char next = GetLookAheadChar();
    return !isLetterOrDigit(next) && next != '_';
}

bool KdAsn1MdVPLexC::expectWord(Token wanted, const auto& message) {
    GetToken();
    return check(isWord(wanted), message);
}

bool KdAsn1MdVPLexC::GetLeftBrace() {
    return expect(Token::LeftBrace, asn1msg::kLeftBraceExpected);
}

bool KdAsn1MdVPLexC::GetRightBrace() {
    return expect(Token::RightBrace, asn1msg::kRightBraceExpected);
}

bool KdAsn1MdVPLexC::GetLeftParenth() {
    return expect(Token::LeftParenth, asn1msg::kLeftParenthesisExpected);
}

bool KdAsn1MdVPLexC::GetRightParenth() {
    return expect(Token::RightParenth, asn1msg::kRightParenthesisExpected);
}

bool KdAsn1MdVPLexC::GetColon() {
    return expect(Token::Colon, asn1msg::kColonExpected);
}

bool KdAsn1MdVPLexC::GetDot() {
    return expect(Token::Dot, asn1msg::kDotExpected);
}

bool KdAsn1MdVPLexC::GetComma() {
    return expect(Token::Comma, asn1msg::kCommaExpected);
}

bool KdAsn1MdVPLexC::GetQuote() {
    return expect(Token::Quote, asn1msg::kQuoteExpected);
}

bool KdAsn1MdVPLexC::GetSlash() {
    return expect(Token::Slash, asn1msg::kSlashExpected);
}

bool KdAsn1MdVPLexC::GetEqual() {
    return expect(Token::Equal, asn1msg::kEqualExpected);
}

bool KdAsn1MdVPLexC::GetNull() {
    return expectWord(Token::Null, asn1msg::kNullExpected);
}

std::optional<bool> KdAsn1MdVPLexC::GetBool() {
    // Read in a statement of its own, because the comparison below makes a new value from text_
    // and must not be evaluated before the token is read.
    const bool found = expectWord(Token::Boolean, asn1msg::kBooleanExpected);
    return valueIf(found, text_ == "TRUE");
}

// Judges the token already read, which lets GetSignedNumber look for a minus first. A number that
// is too large gets its own message, with the limit.
std::optional<int> KdAsn1MdVPLexC::currentNumber() {
    if (token_ == Token::BigNumber) {
        kdMsg().err(fileName_, lineNum(), asn1msg::kIntegerOverflow, INT_MAX);
        return std::nullopt;
    }
    return valueIf(check(isWord(Token::Number), asn1msg::kNumberExpected), number_);
}

std::optional<int> KdAsn1MdVPLexC::GetUnSignedNumber() {
    GetToken();
    return currentNumber();
}

// The minus is a separate token, so "- 5" also gives -5. The magnitude must fit by itself: the
// lowest result is -2147483647, and -2147483648 is reported as an overflow.
std::optional<int> KdAsn1MdVPLexC::GetSignedNumber() {
    GetToken();
    if (token_ != Token::Minus)
        return currentNumber();
    const std::optional<int> magnitude = GetUnSignedNumber();
    return magnitude ? -*magnitude : magnitude;
}

// Accepts only numbers too large for an int, as digits; 42 is refused here. A caller that allows
// both sizes has to look at the token first.
std::optional<std::string> KdAsn1MdVPLexC::GetUnSignedOverflowedNumber() {
    return valueIf(expectWord(Token::BigNumber, asn1msg::kNumberExpected), text_);
}

std::optional<std::string> KdAsn1MdVPLexC::GetSignedOverflowedNumber() {
    GetToken();
    if (token_ != Token::Minus)
        return valueIf(check(isWord(Token::BigNumber), asn1msg::kNumberExpected), text_);
    const std::optional<std::string> digits = GetUnSignedOverflowedNumber();
    return digits ? '-' + *digits : digits;
}

std::optional<Token> KdAsn1MdVPLexC::GetSpecialReal() {
    GetToken();
    const bool fits = token_ == Token::MinusInfinity || token_ == Token::PlusInfinity;
    return valueIf(check(fits, asn1msg::kInfinityExpected), token_);
}

std::optional<bool> KdAsn1MdVPLexC::GetSeqContinuation() {
    GetToken();
    const bool more = token_ == Token::Comma;
    return valueIf(check(more || token_ == Token::RightBrace, asn1msg::kCommaOrRightBraceExpected),
                   more);
}

std::optional<KdAsn1MdVPLexString> KdAsn1MdVPLexC::GetHexString() {
    return valueIf(expect(Token::HexString, asn1msg::kHexStringExpected), string_);
}

std::optional<KdAsn1MdVPLexString> KdAsn1MdVPLexC::GetBinaryString() {
    return valueIf(expect(Token::BinaryString, asn1msg::kBinaryStringExpected), string_);
}

std::optional<std::string> KdAsn1MdVPLexC::GetIdentifier() {
    return valueIf(expect(Token::Identifier, asn1msg::kIdentifierExpected), text_);
}

std::optional<std::string> KdAsn1MdVPLexC::GetModRef() {
    return valueIf(expect(Token::Name, asn1msg::kModuleReferenceExpected), text_);
}

std::optional<std::string> KdAsn1MdVPLexC::GetCharString() {
    return valueIf(expect(Token::CharString, asn1msg::kCharStringExpected), text_);
}

// Works on characters, since a slash would not survive GetToken. The name is returned but not
// stored in text_, and a failure uses up only the blanks.
std::optional<std::string> KdAsn1MdVPLexC::GetGDMOIdentifier() {
    takeWhile(isBlank);
    const char first = GetLookAheadChar();
    if (!check(isLower(first) || first == '-', asn1msg::kTemplateIdentifierExpected))
        return std::nullopt;
    token_ = Token::GdmoName;
    return takeWhile([](char c) { return isLetterOrDigit(c) || c == '-' || c == '/'; });
}

std::optional<std::string> KdAsn1MdVPLexC::GetGDMODocName() {
    takeWhile(isBlank);
    if (!check(isNicknameCharacter(GetLookAheadChar()), asn1msg::kDocumentNicknameExpected))
        return std::nullopt;
    token_ = Token::GdmoName;
    return takeWhile(isNicknameCharacter);
}

// The stop character stays unread. The result may be empty, and the end of the input also ends it.
std::string KdAsn1MdVPLexC::GetAnyCharString(std::string_view stops) {
    takeWhile(isSpace);
    return takeWhile([stops](char c) { return stops.find(c) == std::string_view::npos; });
}

bool KdAsn1MdVPLexC::SkipBlock() {
    const Mark start = GetSync();
    GetToken();
    if (token_ == Token::Minus) {
        GetToken();
        if (token_ != Token::Number && token_ != Token::BigNumber)
            ReSync(start);
        return true;
    }
    // Counts braces as tokens, so those in comments and quoted strings do not matter. { a { b } }
    // takes the level through 1, 2, 1 and 0; a single token starts at 0 and is already read.
    for (int level = token_ == Token::LeftBrace ? 1 : 0; level > 0;) {
        if (!check(GetToken(), asn1msg::kRightBraceExpected))
            return false;
        if (token_ == Token::LeftBrace)
            ++level;
        else if (token_ == Token::RightBrace)
            --level;
    }
    return true;
}

std::optional<std::string> KdAsn1MdVPLexC::GetBlock() {
    const Mark start = GetSync();
    if (!SkipBlock())
        return std::nullopt;
    const Mark end = GetSync();
    // The first pass only finds the end. The second copies the raw characters, so that the text
    // can be scanned later just as it was written, and leaves the stream at the end of the block.
    ReSync(start);
    std::string source;
    while (vp_is_.position() < end.position)
        source += vp_is_.get();
    return source;
}
