// Builders for the MODULE clause, the DOCUMENT template, and the documents written before labels.
#pragma once

#include "parser/grammar/semantic_values.h"

namespace grammar {

// MODULE "name": makes that document the current one, after creating it if need be.
void enterDocument(const std::string& quotedName, int line);

// Adds the document to the repository. The current document stays.
KdGdmoMdDocumentC* document(Name name, FileRefs files, const std::string& nickName, Names aliases,
                            KdGdmoMdOidC* oid);
KdGdmoMdDocumentC* documentRecognised(KdGdmoMdDocumentC* document);

// "$VARIABLE": stands for the value of that environment variable, in quotes.
Text expandStandardName(Text name);

} // namespace grammar
