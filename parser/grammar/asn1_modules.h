// Builders for ASN.1 modules, their assignments, and the references between them.
#pragma once

#include "parser/grammar/semantic_values.h"

namespace grammar {

KdAsn1MdModIdC* moduleIdentifier(Name name, KdGdmoMdOidC* oid);
void beginModule(KdAsn1MdModIdC* modId);
void setTagDefault(TagDefault tagDefault);

// Only one of its two keywords was written. That is reported, but does not fail the run.
void setHalfTagDefault(TagDefault tagDefault, const char* keyword, int line);

void importFrom(const Symbols& symbols, const KdAsn1MdModIdC& origin);

// A null list stands for an absent clause. Every Module.name in the module becomes an import.
KdAsn1MdModuleBodyC* moduleBody(const Symbols* exports, int exportsLine, Symbols* imports,
                                Symbols assignments);

// Gives the module to the current document.
void endModule(KdAsn1MdModIdC* modId, KdAsn1MdModuleBodyC body, int endLine);

// They enter the symbol table at once, and take the entries that are pending up to their last
// line.
KdAsn1MdSymbC* typeAssignment(Name name, KdAsn1MdTypeC* type, int lastLine);
KdAsn1MdSymbC* valueAssignment(Name name, KdAsn1MdTypeC* type, KdAsn1MdValueC* value, int lastLine);

// False, after an error, for what is a label in GDMO but no identifier in ASN.1.
bool checkIdentifier(const std::string& text);

KdAsn1MdTypeRefBaseC* localType(Name type);
KdAsn1MdValueRefBaseC* localValue(Name value);
KdAsn1MdTypeRefBaseC* externalType(Name module, Name type);
KdAsn1MdValueRefBaseC* externalValue(Name module, Name value);

// Notes each Module.name in a value-notation block. False, after an error, when the block has no
// end.
bool updateExternal(int line, const std::string& block);

} // namespace grammar
