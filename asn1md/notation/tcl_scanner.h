// Cuts the text of a Tcl list into tokens. It reports nothing: that is for its readers.
#pragma once

#include "asn1md/model/input_stream.h"

class KdAsn1MdTclLexC : public KdAsn1MdIStreamC {
public:
    using Token = std::optional<std::string>;
    using Mark = KdAsn1MdIStreamMarkT;

    // The stream must be seekable. The file name may be null.
    KdAsn1MdTclLexC(std::istream& input, int line, const char* fileName);
    KdAsn1MdTclLexC(const KdAsn1MdTclLexC&) = delete;
    KdAsn1MdTclLexC& operator=(const KdAsn1MdTclLexC&) = delete;

    // Leaves the stream at the first character that has not been taken.
    ~KdAsn1MdTclLexC() { sync(); }

    Mark mark() const { return {position(), lineNum()}; }

    // The first character after white space and # comments, or 0 at the end. Only skipSpace takes
    // that character too.
    char skipSpace();
    char peekAfterSpace();

    // A word, a number, 0x.., 0b.., $_name_, or any one character. None at the end.
    Token nextToken();

    // label or label.nickname
    Token getValueReference();

    // -1.5e+3 or +infinity. Without one, nothing is taken.
    Token getRealValue();

    // All that is left, without the backslashes that protect its characters.
    Token getNonDelimitedString();

    // The contents of "text" or {text}, without such backslashes, or a word. None at the end, and
    // when the closer is missing.
    Token getDelimitedString();

    // The same, but verbatim. The word may be empty, and also ends at a quote or a slash.
    Token getAnyValue();

    // The token that is being collected. unputToken gives 0 when it is empty.
    void clearToken() { token_.clear(); }
    void putToken(char character) { token_ += character; }
    char unputToken();

private:
    char peek();
    char startToken();
    bool takeOneOf(std::string_view characters);
    bool takeWhile(bool (*accepts)(char));

    void finishWord();
    void finishNumber();
    void finishSigned();
    void finishMetaVariable();
    bool takeReal();
    Token finishEnclosed(char opener, bool verbatim);

    std::string token_;
};
