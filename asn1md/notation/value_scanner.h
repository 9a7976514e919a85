// Cuts ASN.1 value notation into tokens.
#pragma once

#include "asn1md/model/input_stream.h"
#include "kordelix/numbers.h"
#include "kordelix/user_messages.h"

#include <optional>
#include <string>
#include <string_view>

// The value of a hexadecimal or binary string.
using KdAsn1MdVPLexString = KdBinaryString;

// There are 2 digits to a byte in hexadecimal, and 8 in binary.
inline KdAsn1MdVPLexString AsciiToLexString(std::string_view digits, int digitsPerByte) {
    return AsciiToBinaryString(digits, digitsPerByte);
}

class KdAsn1MdVPLexC {
public:
    enum class Token {
        End = 0,
        LeftBrace = 1,
        RightBrace = 2,
        LeftParenth = 3,
        RightParenth = 4,
        Identifier = 5, // Starts in lower case.
        Number = 6,
        BigNumber = 7, // Above 2147483647.
        Null = 9,
        MinusInfinity = 10,
        PlusInfinity = 11,
        Boolean = 12,
        HexString = 13,
        BinaryString = 14,
        CharString = 15,
        Minus = 16,
        Comma = 17,
        Colon = 18,
        Dot = 19,
        Quote = 20, // No rule produces this one or the next two.
        Slash = 21,
        Equal = 22,
        Name = 23, // Starts in upper case.
        GdmoName = 24,
        Ber = 25,
    };

    using Mark = KdAsn1MdIStreamMarkT;

    // The stream must be seekable, and outlive the scanner.
    KdAsn1MdVPLexC(std::istream& input, int firstLine, std::string_view fileName = "<STDIN>");

    int lineNum() const { return vp_is_.lineNum(); }
    void setLineNum(int line) { vp_is_.setLineNum(line); }
    const std::string& fileName() const { return fileName_; }
    void setFileName(std::string_view name) { fileName_ = name; }

    Mark GetSync();
    void ReSync(Mark mark) { vp_is_.moveMark(mark); }

    // Leaves the istream right after the last token read.
    void Sync() { vp_is_.sync(); }

    // False at the end of the input. A character that starts no token is echoed and skipped.
    bool GetToken();
    Token token() const { return token_; }

    // Of an identifier, a name, a quoted string or a big number.
    const std::string& text() const { return text_; }

    // The next token, which stays unread.
    Token peek();

    // Reads the next token if it is the given one; otherwise nothing is read or reported.
    bool accept(Token wanted);

    // Each getter reads a token, and reports an error if it is not the one expected.
    bool GetLeftBrace();
    bool GetRightBrace();
    bool GetLeftParenth();
    bool GetRightParenth();
    bool GetColon();
    bool GetDot();
    bool GetComma();
    bool GetQuote();
    bool GetSlash();
    bool GetEqual();
    bool GetNull();
    std::optional<bool> GetBool();
    std::optional<int> GetUnSignedNumber();
    std::optional<int> GetSignedNumber();
    std::optional<std::string> GetUnSignedOverflowedNumber();
    std::optional<std::string> GetSignedOverflowedNumber();
    std::optional<Token> GetSpecialReal();
    std::optional<bool> GetSeqContinuation(); // True after a comma, false after a right brace.
    std::optional<KdAsn1MdVPLexString> GetHexString();
    std::optional<KdAsn1MdVPLexString> GetBinaryString();
    std::optional<KdAsn1MdVPLexString> GetBinaryBitString() { return GetBinaryString(); }
    std::optional<std::string> GetIdentifier();
    std::optional<std::string> GetModRef();
    std::optional<std::string> GetCharString();
    std::optional<std::string> GetGDMOIdentifier();
    std::optional<std::string> GetGDMODocName();

    // A block is one token, a signed number, or everything within a pair of braces.
    bool SkipBlock();

    // The source of a block, with the blanks and comments in front of it.
    std::optional<std::string> GetBlock();

    // After white space, the characters up to the first of `stops`.
    std::string GetAnyCharString(std::string_view stops);

    char GetLookAheadChar();
    bool IsEmptyList() { return accept(Token::RightBrace); }

private:
    bool expect(Token wanted, const auto& message);
    bool expectWord(Token wanted, const auto& message);
    bool check(bool fits, const auto& message);
    bool isWord(Token wanted);
    std::optional<int> currentNumber();

    // Each scanning step is given the first character, already read. It returns nothing when it
    // has only skipped input.
    std::optional<Token> scan(char first);
    std::optional<Token> scanHyphen();
    Token scanNumber(char first);
    Token scanWord(char first);
    bool scanDigitString();
    bool scanQuotedString();
    bool scanRest(std::string_view rest);

    std::string takeWhile(const auto& belongs);
    void giveBack(std::string_view characters);

    KdAsn1MdIStreamC vp_is_;
    std::string fileName_;
    Token token_ = Token::End;
    int number_ = 0;
    std::string text_;
    KdAsn1MdVPLexString string_{};
};
