#include "parser/grammar/recovery.h"

#include "parser/grammar.tab.h"
#include "parser/grammar/diagnostics.h"
#include "parser/grammar/parse.h"
#include "parser/grammar/parse_frame.h"

namespace {

std::string printable(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < ' ')
            shown += caretForm(c);
        else
            shown += c;
    }
    return shown;
}

bool isTemplateKeyword(int token) {
    switch (token) {
    case MANAGED_TOK:
    case PACKAGE_TOK:
    case PARAMETER_TOK:
    case NAME_TOK:
    case ATTRIBUTE_TOK:
    case BEHAVIOUR_TOK:
    case ACTION_TOK:
    case NOTIFICATION_TOK: return true;
    default: return false;
    }
}

bool startsDefinition(int token, int next) {
    if (token == TYPEREFERENCE_TOK)
        return next == DEFINITIONS_TOK;
    return (token == ID_TOK || token == LABELSTRING_TOK) && isTemplateKeyword(next);
}

// A module's name may be followed by its object identifier, which is passed over.
int tokenAfter(int token) {
    int next = ga_lex();
    if (token != TYPEREFERENCE_TOK || next != LEFTBRACE_TOK)
        return next;
    while (next != RIGHTBRACE_TOK && next != GA_EOF)
        next = ga_lex();
    return ga_lex();
}

// Looks at the lookahead token and the one after it, and leaves them to be read again.
bool atNextDefinition() {
    grammar::readAhead();
    const int token = std::exchange(ga_char, GA_EMPTY);
    if (token == GA_EOF)
        return true;
    const KdAsn1MdIStreamMarkT start = ga_token().start;
    const int next = tokenAfter(token);
    ga_is().moveMark(start);
    return startsDefinition(token, next);
}

} // namespace

void ga_error(const char* message) {
    const std::string symbol = printable(ga_token().text);
    // The parser's only other complaint is that its stack is full. The scanner has told of a
    // character that no token may hold.
    if (message == std::string_view("syntax error")) {
        if (atInformationObjectNotation())
            parseError(currentLine(), gamsg::kInformationObjectsNotRead);
        else if (!ga_token().foreign)
            parseError(currentLine(), gamsg::kSyntaxError, symbol);
    } else {
        parseError(currentLine(), gamsg::kParserError, "yacc stack overflow", symbol);
    }
}

void SkipToNext(Skip skip) {
    grammar::readAhead();
    int token = std::exchange(ga_char, GA_EMPTY);
    while (token != GA_EOF) {
        const KdAsn1MdIStreamMarkT start = ga_token().start;
        const int next = tokenAfter(token);
        const bool atSemicolon = token == SEMICOLON_TOK && skip != Skip::ToDefinition;
        if (next != GA_EOF && (atSemicolon || startsDefinition(token, next))) {
            ga_is().moveMark(start);
            if (atSemicolon && skip == Skip::PastSemicolon)
                ga_lex();
            return;
        }
        token = next;
    }
}

void ga_recover() {
    int line = currentLine();
    std::optional<KdAsn1MdIStreamMarkT> name; // When the line starts with one.
    while (const int token = ga_lex()) {
        if (ga_token().line != line) {
            line = ga_token().line;
            name.reset();
            if (token == ID_TOK || token == TYPEREFERENCE_TOK)
                name = ga_token().start;
        } else if (token == ASSIGN_TOK && name) {
            ga_is().moveMark(*name);
            return;
        }
    }
}

namespace grammar {

void recover(int line, const KdMessageOf<>& message, Skip skip) {
    // Here again after a token was dropped: the broken template is given up. Only the move to
    // the next definition is made, without a second message, so that the tokens in between
    // cannot start anything.
    if (isRecoveryResumed()) {
        if (skip == Skip::ToDefinition)
            SkipToNext(skip);
        return;
    }
    // The scanner has told of the character that broke it.
    if (ga_token().foreign)
        KdCbGdmoParserC::MdRepos_p()->grammarStatus = false;
    else
        grammarError(line, message);
    if (skip != Skip::Nothing)
        SkipToNext(skip);
}

void clauseMissing(Name label, const char* kind, const char* clause, int errorLine,
                   const KdMessageOf<>& otherwise) {
    if (isRecoveryResumed() || ga_token().foreign || !atNextDefinition())
        return recover(errorLine, otherwise, Skip::ToDefinition);
    grammarError(label.line, cbmsg::kClauseMissing, kind, *label.text, clause);
    SkipToNext(Skip::ToDefinition);
}

void commaMissing(int line) {
    grammarError(line, cbmsg::kCommaMissing);
}

} // namespace grammar
