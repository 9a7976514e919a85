/*
 * Builds the model of one ASN.1 module while the grammar reads it. beginModule sets the current
 * module id and empties a shared list of Module.name references; the assignments then enter the
 * symbol table one by one while that list fills. moduleBody runs once the assignments are read: it
 * turns the list into imports and marks what is exported. endModule makes the module, hands it to
 * the current document and gives up the current module id.
 */
#include "parser/grammar/asn1_modules.h"

#include "asn1md/notation/value_scanner.h"
#include "gdmomd/module_reference.h"
#include "parser/grammar/diagnostics.h"
#include "parser/grammar/parse_frame.h"
#include "parser/grammar/pending_entries.h"

#include <sstream>
#include <unordered_set>

namespace grammar {
namespace {

using ClauseStatus = KdAsn1MdModC::ClauseStatus;

// Every Module.name of the module that is being read, in the order met.
Symbols& external_references() {
    struct ExternalReferences : Symbols {};
    return kdModelState<ExternalReferences>();
}

KdCbGdmoParseCntxtC& context() {
    return KdCbGdmoParserC::ParseContext();
}

ClauseStatus statusOf(const Symbols* clause) {
    // Null and empty must stay apart: moduleBody exports every assignment when the clause is
    // absent, and none when it is there but empty.
    if (!clause)
        return ClauseStatus::Absent;
    return clause->empty() ? ClauseStatus::Empty : ClauseStatus::List;
}

// The key for spotting duplicates. The module label is part of it, so A.x and B.x count as two
// symbols.
std::string qualifiedName(const KdAsn1MdSymbC& symbol) {
    return symbol.originModId()->label() + "." + symbol.label();
}

KdAsn1MdSymbC* importOf(const KdAsn1MdSymbC& reference) {
    // The import gets its own copy of the module id and its own location, so it shares neither
    // with the reference it is made from. The one copy serves as both its module and its origin.
    KdAsn1MdModIdC* origin = reference.originModId()->deepCopy();
    KdGdmoMdLocationC* location =
        kdLocation(reference.location()->fileName(), reference.location()->line());
    KdAsn1MdSymbC* symbol = nullptr;
    if (typeReference(&reference))
        symbol = kdNew<KdAsn1MdTypeRefBaseC>(reference.label(), origin, location, origin);
    else
        symbol = kdNew<KdAsn1MdValueRefBaseC>(reference.label(), origin, location, origin);
    symbol->setImported();
    return symbol;
}

void addImplicitImports(Symbols& imports) {
    std::unordered_set<std::string> known;
    // Seeded with the imports that were written out, so that they are not added again. With A.x
    // imported and A.x, B.x, B.x referred to, only one B.x is added.
    for (const KdAsn1MdSymbC* symbol : imports)
        known.insert(qualifiedName(*symbol));
    for (const KdAsn1MdSymbC* reference : external_references()) {
        // A module may qualify a name with its own label; that is no import.
        const bool isOwn = reference->originModId()->label() == reference->modId()->label();
        if (!isOwn && known.insert(qualifiedName(*reference)).second)
            imports.addLast(importOf(*reference));
    }
}

void exportSymbols(const Symbols& exports, int line) {
    for (KdAsn1MdSymbC* symbol : exports) {
        symbol->setExported();
        // The assignments have entered the table by now, so null here means that the module
        // exports a name it does not define. The remaining symbols are still handled.
        if (!context().addAsn1Symbol(symbol))
            parseError(line, gamsg::kExportNotDefined, symbol->label());
    }
}

// The table's entry for the assignment, or the assignment itself when the table refuses it.
template <class Assignment>
Assignment* enterAssignment(Assignment* assignment, int lastLine) {
    // The table may answer with another object than the one passed in. It replaces the new
    // assignment only if kind and reference type agree; the kind has to be tested first, as the
    // cast relies on it. On a mismatch or null the new object is kept, and the run is marked as
    // failed.
    KdAsn1MdSymbC* entry = context().addAsn1Symbol(assignment);
    if (entry && entry->kind() == assignment->kind() &&
        static_cast<Assignment*>(entry)->referenceType() == assignment->referenceType())
        assignment = static_cast<Assignment*>(entry);
    else
        KdCbGdmoParserC::MdRepos_p()->parseStatus = false;

    readAhead(); // A comment may follow on the last line.
    pendingEntries().attachTo(*assignment, lastLine);
    return assignment;
}

template <class Reference>
Reference* externalReference(Name module, Name name) {
    auto* reference = kdNew<Reference>(*name.text, context().currentModId(), locationAt(name.line),
                                       moduleIdentifier(module, nullptr));
    // This flag tells a Module.name from a local name later on: definedType, namedNumber,
    // definedValue and referenceArc read it back through ownsObject.
    reference->setOwnsObject();
    external_references().addLast(reference);
    return reference;
}

} // namespace

KdAsn1MdModIdC* moduleIdentifier(Name name, KdGdmoMdOidC* oid) {
    return kdNew<KdAsn1MdModIdC>(*name.text, context().currentDocId(), locationAt(name.line), oid);
}

void beginModule(KdAsn1MdModIdC* modId) {
    context().setCurrentModId(modId);
    // Otherwise the references of the module before would become imports of this one.
    external_references().removeAll();
}

void setTagDefault(TagDefault tagDefault) {
    context().setTagDefault(tagDefault);
}

void setHalfTagDefault(TagDefault tagDefault, const char* keyword, int line) {
    kdMsg().err(ga_is().fileName(), line, gamsg::kTagsExpected, keyword);
    setTagDefault(tagDefault);
}

void importFrom(const Symbols& symbols, const KdAsn1MdModIdC& origin) {
    for (KdAsn1MdSymbC* symbol : symbols) {
        // Each symbol gets its own copy of the origin, and its origin id then points to that same
        // copy.
        symbol->setModId(origin.deepCopy());
        symbol->setOriginModId(symbol->modId());
        symbol->setImported();
    }
}

KdAsn1MdModuleBodyC* moduleBody(const Symbols* exports, int exportsLine, Symbols* imports,
                                Symbols assignments) {
    auto* body = kdNew<KdAsn1MdModuleBodyC>();
    body->exportStatus = statusOf(exports);
    // Taken from the clause as written, before implicit imports join the list: a module without
    // IMPORTS stays Absent even if A.x is added below.
    body->importStatus = statusOf(imports);
    body->imports = take(imports);
    body->assignments = std::move(assignments);
    addImplicitImports(body->imports);
    if (exports) {
        exportSymbols(*exports, exportsLine);
    } else {
        // ASN.1 takes a missing EXPORTS clause to mean that everything is exported.
        for (KdAsn1MdSymbC* assignment : body->assignments)
            assignment->setExported();
    }
    return body;
}

void endModule(KdAsn1MdModIdC* modId, KdAsn1MdModuleBodyC body, int endLine) {
    auto* built = kdNew<KdAsn1MdModC>(std::move(body.imports), std::move(body.assignments),
                                      context().tagDefault(), KdAsn1MdModC::ModuleStatusT::Parsed,
                                      body.exportStatus, body.importStatus);
    // The imports were made before the module existed, so their locations can be tied to it only
    // now.
    for (KdAsn1MdSymbC* symbol : built->imports())
        symbol->updateLocation(built);
    built->setModId(modId);
    context().addTemplRef(kdNew<KdGdmoMdModIdC>(modId));
    // Without a current document the module is built all the same, but is added to none.
    if (context().curr_doc_p)
        context().curr_doc_p->addAsn1Module(built);
    // localType, localValue and the assignments take their module from the context, so what is
    // read after this point no longer counts as part of the finished module.
    context().setCurrentModId(KdCbGdmoParserC::Useful().useful_module_id);
    pendingEntries().attachTo(*modId, endLine);
}

KdAsn1MdSymbC* typeAssignment(Name name, KdAsn1MdTypeC* type, int lastLine) {
    KdAsn1MdModIdC* modId = context().currentModId();
    auto* assignment = enterAssignment(
        kdNew<KdAsn1MdTypeRefBaseC>(*name.text, modId, locationAt(name.line), modId, type),
        lastLine);
    // Linked to what enterAssignment returned, which may be the table's entry and not the object
    // made above.
    type->setSymbol(assignment);
    return assignment;
}

KdAsn1MdSymbC* valueAssignment(Name name, KdAsn1MdTypeC* type, KdAsn1MdValueC* value,
                               int lastLine) {
    KdAsn1MdModIdC* modId = context().currentModId();
    auto* assignment = enterAssignment(
        kdNew<KdAsn1MdValueRefBaseC>(*name.text, modId, locationAt(name.line), modId, value, type),
        lastLine);
    value->setValueReference(assignment);
    return assignment;
}

bool checkIdentifier(const std::string& text) {
    if (text.find('/') == std::string::npos)
        return true;
    parseError(currentLine(), gamsg::kSlashInIdentifier, text);
    return false;
}

KdAsn1MdTypeRefBaseC* localType(Name type) {
    return kdNew<KdAsn1MdTypeRefBaseC>(*type.text, context().currentModId(), locationAt(type.line));
}

KdAsn1MdValueRefBaseC* localValue(Name value) {
    return kdNew<KdAsn1MdValueRefBaseC>(*value.text, context().currentModId(),
                                        locationAt(value.line));
}

KdAsn1MdTypeRefBaseC* externalType(Name module, Name type) {
    return externalReference<KdAsn1MdTypeRefBaseC>(module, type);
}

KdAsn1MdValueRefBaseC* externalValue(Name module, Name value) {
    return externalReference<KdAsn1MdValueRefBaseC>(module, value);
}

bool updateExternal(int line, const std::string& block) {
    using Token = KdAsn1MdVPLexC::Token;
    // The block must hold at least one character, as back() needs one.
    if (block.back() != '}') {
        parseError(line, gamsg::kUnterminatedValue);
        return false;
    }

    std::istringstream text(block);
    KdAsn1MdVPLexC scanner(text, line);
    scanner.setFileName(ga_is().fileName());
    std::string moduleName;
    Token previous = Token::End;
    Token beforePrevious = Token::End;
    // Looks for Name, Dot, Identifier in a row. For "Mod.val" the module name is kept when Name is
    // met, and the call is made at Identifier, when the two tokens before it are Dot and Name. The
    // reference returned is not needed; what counts is that externalValue adds it to the list for
    // moduleBody.
    while (scanner.GetToken()) {
        const Token token = scanner.token();
        if (token == Token::Name)
            moduleName = scanner.text();
        else if (token == Token::Identifier && previous == Token::Dot &&
                 beforePrevious == Token::Name)
            externalValue({&moduleName, scanner.lineNum()}, {&scanner.text(), scanner.lineNum()});
        // Moves the window on by one token: the old previous becomes beforePrevious, and this
        // token becomes previous.
        beforePrevious = std::exchange(previous, token);
    }
    return true;
}

} // namespace grammar
