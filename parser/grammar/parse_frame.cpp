/*
 * Stands between the parser and the scanner: each scanned token's text is copied to where semantic
 * values can point to it, and its line is set for the parser. It also works out the lines of
 * results and of `error`, and at changes of language or template decides who receives the pending
 * entries. All of this shares one Frame, whose flags are set in one call and read in a later one.
 * beginParse() drops the texts of the parse before, so pointers from that parse must not be used
 * after it.
 */
#include "parser/grammar/parse_frame.h"

#include "parser/grammar.tab.h"
#include "parser/grammar/diagnostics.h"
#include "parser/grammar/parse.h"
#include "parser/grammar/pending_entries.h"

#include <iostream>

int ga_debug = 0;

namespace grammar {
namespace {

struct Frame {
    // A deque, because adding at its end moves no earlier string, and ga_lval holds pointers to
    // them.
    std::deque<std::string> texts;
    int lastTakenLine = 0;
    bool hadLookahead = false; // At the parser's last step.
    bool recoveryResumed = false;
    bool insideTemplate = false;
    bool gdmoToAsn1Transition = true;
};

Frame& frame() {
    return kdModelState<Frame>();
}

Text keep(const std::string& text) {
    return &frame().texts.emplace_back(text);
}

int scanToken() {
    const int code = ga_lex();
    const ga_Token& token = ga_token();
    switch (code) {
    case TYPEREFERENCE_TOK: ga_lval.TYPEREFERENCE_TOK = keep(token.text); break;
    case ID_TOK: ga_lval.ID_TOK = keep(token.text); break;
    case NUMBER_TOK: ga_lval.NUMBER_TOK = keep(token.text); break;
    case LABELSTRING_TOK: ga_lval.LABELSTRING_TOK = keep(token.text); break;
    case STANDARDNAME_TOK: ga_lval.STANDARDNAME_TOK = keep(token.text); break;
    case MODULENAME_TOK: ga_lval.MODULENAME_TOK = keep(token.text); break;
    case WORD_TOK: ga_lval.WORD_TOK = keep(token.text); break;
    case FILESP_TOK: ga_lval.FILESP_TOK = keep(token.text); break;
    case CSTRING_TOK: ga_lval.CSTRING_TOK = keep(token.contents); break;
    case BSTRING_TOK: ga_lval.BSTRING_TOK = keep(token.contents); break;
    case HSTRING_TOK: ga_lval.HSTRING_TOK = keep(token.contents); break;
    case VAL_NOT_TOK: ga_lval.VAL_NOT_TOK = keep(token.contents); break;
    case DELIMITED_STRING_TOK: ga_lval.DELIMITED_STRING_TOK = keep(token.contents); break;
    default: break;
    }
    ga_lloc = {token.line, token.line};
    frame().hadLookahead = true;
    return code;
}

} // namespace

void beginParse() {
    frame().texts.clear();
    ga_lloc = {currentLine(), currentLine()};
}

int nextToken(Lines top) {
    frame().lastTakenLine = top.first;
    return scanToken();
}

void readAhead() {
    if (ga_char == GA_EMPTY)
        ga_char = scanToken();
}

Lines linesOf(const Lines* symbols, int count) {
    const Lines lines{count > 0 ? symbols[1].first : symbols[0].last, symbols[count].last};
    frame().lastTakenLine = lines.first;
    frame().hadLookahead = ga_char != GA_EMPTY;
    return lines;
}

Lines shiftingError() {
    Frame& state = frame();
    // At the first error the refused token is still in ga_char, so this is false. Once the parser
    // discards it, ga_char is empty while hadLookahead still tells of a token.
    state.recoveryResumed = state.hadLookahead && ga_char == GA_EMPTY;
    if (state.recoveryResumed && ga_debug)
        std::cout << "Error recovery discards token " << ga_token().text << '\n';
    return {state.lastTakenLine, state.lastTakenLine};
}

bool isRecoveryResumed() {
    return frame().recoveryResumed;
}

void beginGdmoContext() {
    ga_LexBeginGdmoContext();
    frame().gdmoToAsn1Transition = true;
    frame().insideTemplate = false;
}

void beginAsn1Context() {
    ga_LexBeginAsn1Context();
    // Without a document the flag stays set, so that a later entry can still make the hand-over.
    if (frame().gdmoToAsn1Transition && KdCbGdmoParserC::ParseContext().curr_doc_p) {
        pendingEntries().attachToDocument();
        frame().gdmoToAsn1Transition = false;
    }
}

void beginTemplate() {
    // A nested template finds the flag set and leaves the entries to the outer one;
    // beginGdmoContext() clears it.
    if (std::exchange(frame().insideTemplate, true))
        return;
    readAhead();
    pendingEntries().attachToDocument();
}

void endTemplate(const KdGdmoMdObjectC* templateOrDocument) {
    if (templateOrDocument)
        pendingEntries().attachTo(*templateOrDocument->symbol());
}

void moduleRecognised() {
    verboseNote(currentLine(), cbmsg::kModuleRecognised);
    frame().gdmoToAsn1Transition = true;
}

void endDefinition() {
    pendingEntries().attachToDocument();
}

void traceToken(int state, const char* token) {
    std::cout << "State " << state << ", token " << token << '\n';
}

void traceReduction(int rule, const char* result, std::span<const char* const> symbols) {
    std::cout << "Reduce by (" << rule << ") \"" << result << " :";
    for (const char* symbol : symbols)
        std::cout << ' ' << symbol;
    std::cout << (symbols.empty() ? " /* empty */\"\n" : "\"\n");
}

} // namespace grammar
