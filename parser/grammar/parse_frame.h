// What surrounds the productions: the supply of tokens, the lines of symbols, the changes between
// the two languages, and who gets the pending comments, pragmas and directives.
#pragma once

#include "parser/grammar/semantic_values.h"

#include <span>

namespace grammar {

// Symbols on the parser's stack. A level of nested types takes two or three.
inline constexpr int kMaxParseDepth = 3072;

void beginParse();

// Scans a token for the parser, whose newest symbol has the given lines.
int nextToken(Lines top);

// Scans the next token now, unless the parser has it already, and with it the comments before it.
void readAhead();

// The lines of a production's result. Its symbols are at 1 to `count`, what precedes them at 0.
Lines linesOf(const Lines* symbols, int count);

// The lines of the `error` symbol: those of what the parser took last.
Lines shiftingError();

// Whether `error` was shifted only because a token has been discarded in an ongoing recovery.
bool isRecoveryResumed();

void beginGdmoContext();
void beginAsn1Context();

// At a template's label. What stands before the keyword of an outermost template belongs to the
// document; the rest, up to its end, to that template.
void beginTemplate();
void endTemplate(const KdGdmoMdObjectC* templateOrDocument);

void moduleRecognised();
void endDefinition();

// For ga_debug.
void traceToken(int state, const char* token);
void traceReduction(int rule, const char* result, std::span<const char* const> symbols);

} // namespace grammar
