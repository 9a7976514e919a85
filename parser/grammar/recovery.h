// Syntax errors, and the search for a place from which the parse can go on.
#pragma once

#include "kordelix/message_catalogue.h"
#include "parser/grammar/semantic_values.h"

// How far an error rule skips. The start of a template or a module always stops it.
enum class Skip { Nothing, ToDefinition, ToSemicolon, PastSemicolon };

// Called by the parser: reports the last token that was scanned.
void ga_error(const char* message);

// From the lookahead token on, in GDMO text. The parser then reads a new one.
void SkipToNext(Skip skip);

// To the next line that starts with a name and has "::=" on it.
void ga_recover();

namespace grammar {

// The action of a GDMO rule that ends in `error`. The parser enters such a rule again after each
// token that it discards; only the first time counts.
void recover(int line, const KdMessageOf<>& message, Skip skip);

// The action of a rule that ends in `error` where a clause that the template must have is due.
// When the next definition or the end of the input stands there, the template is named with the
// clause it lacks; otherwise the wrong word gets the rule's own message, at the line of `error`.
void clauseMissing(Name label, const char* kind, const char* clause, int errorLine,
                   const KdMessageOf<>& otherwise);

void commaMissing(int line);

} // namespace grammar
