// Messages about the file that is being scanned, and the status flags that they clear.
#pragma once

#include "gdmomd/front_end_messages.h"
#include "kordelix/user_messages.h"
#include "parser/grammar/messages.h"
#include "parser/grammar/scanner.h"
#include "parser/parse_driver.h"

inline int currentLine() {
    return ga_is().lineNum();
}

// For an object of the model. The file is the parse context's, which may be named otherwise.
inline KdGdmoMdLocationC* locationAt(int line) {
    return kdLocation(KdAsn1MdRelookCtxtC::CurrentFileName(), line);
}

// A fault in a GDMO template.
void grammarError(int line, const auto& message, const auto&... args) {
    kdMsg().err(ga_is().fileName(), line, message, args...);
    KdCbGdmoParserC::MdRepos_p()->grammarStatus = false;
}

// A syntax error, or a fault in ASN.1 text.
void parseError(int line, const auto& message, const auto&... args) {
    kdMsg().err(ga_is().fileName(), line, message, args...);
    KdCbGdmoParserC::MdRepos_p()->parseStatus = false;
}

// The later notation of ASN.1 writes the fields of information object classes with '&', and the
// classes as CLASS { ... }; the token read last is the first sign of it.
inline bool atInformationObjectNotation() {
    const ga_Token& token = ga_token();
    return token.inAsn1 && (token.text == "&" || (token.text == "{" && token.before == "CLASS"));
}

// A fault that the token read last reveals. The scanner has told already of a character that no
// token may hold, and what it breaks is not told again.
void syntaxFault(int line, const auto& message, const auto&... args) {
    if (ga_token().foreign)
        KdCbGdmoParserC::MdRepos_p()->parseStatus = false;
    else if (atInformationObjectNotation())
        parseError(currentLine(), gamsg::kInformationObjectsNotRead);
    else
        parseError(line, message, args...);
}

void parseWarning(int line, const auto& message, const auto&... args) {
    kdMsg().wrn(ga_is().fileName(), line, message, args...);
}

void verboseNote(int line, const auto& message, const auto&... args) {
    if (KdCbGdmoParserC::VerbMode())
        kdMsg().inf(ga_is().fileName(), line, message, args...);
}

inline void lexicalError(int line, const std::string& character) {
    kdMsg().err(ga_is().fileName(), line, cbmsg::kCharacterIgnored, character);
    KdCbGdmoParserC::MdRepos_p()->lexicalStatus = false;
}

// "^I" for a tab.
inline std::string caretForm(char c) {
    return {'^', static_cast<char>(c + '@')};
}
