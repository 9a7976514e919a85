// The module through which a document's templates take part in the ASN.1 passes, as if it said:
//     Document DEFINITIONS ::= BEGIN
//     EXPORTS;
//     IMPORTS BoxId FROM Box-Mod;                     for WITH ATTRIBUTE SYNTAX Box-Mod.BoxId
//     box OBJECT IDENTIFIER ::= { 1 3 6 1 4 1 9 }     for box's REGISTERED AS
//     END
#include "asn1md/model/model.h"
#include "gdmomd/module_reference.h"
#include "parser/parse_driver.h"

#include <set>
#include <unordered_set>

namespace {

KdAsn1MdModC* makeModule(KdGdmoMdDocumentC& document, KdCbGdmoParseCntxtC& context) {
    using Module = KdAsn1MdModC;
    KdGdmoMdDocIdC* docId = document.docId();
    auto* modId = kdNew<KdAsn1MdModIdC>(
        docId->label(), docId, kdLocation(document.fileName(), document.line()),
        docId->kind() == KdAsn1MdDocIdC::Kind::ByOid ? docId->oid() : nullptr);
    context.addTemplRef(kdNew<KdGdmoMdModIdC>(modId));

    auto* made = kdNew<Module>(Module::Symbols(), Module::Symbols(),
                               Module::ModuleTagDefaultT::Explicit, Module::ModuleStatusT::Parsed,
                               Module::ClauseStatus::Empty, Module::ClauseStatus::Absent);
    made->setModId(modId);
    made->setDocumentModule();
    document.addAsn1Module(made);
    return made;
}

KdAsn1MdModC* findModule(const KdGdmoMdDocumentC& document) {
    for (KdAsn1MdModC* each : document.asn1Modules())
        if (each->isDocumentModule())
            return each;
    return nullptr;
}

KdAsn1MdSymbC* makeImport(const KdAsn1MdSymbC& reference, KdGdmoMdDocIdC* docId) {
    KdAsn1MdModIdC* origin = reference.originModId()->deepCopy();
    if (!origin->isUseful())
        origin->setDocId(docId);
    auto* location = kdNew<KdGdmoMdLocationC>(*reference.location());
    KdAsn1MdSymbC* made;
    if (typeReference(&reference))
        made = kdNew<KdAsn1MdTypeRefBaseC>(reference.label(), origin, location);
    else
        made = kdNew<KdAsn1MdValueRefBaseC>(reference.label(), origin, location);
    made->setImported();
    return made;
}

void importReferences(const KdGdmoMdDocumentC& document, KdAsn1MdModC& target) {
    std::set<std::pair<std::string_view, std::string_view>> imported;
    for (const KdAsn1MdSymbC* each : target.imports())
        imported.emplace(each->label(), each->originModId()->label());

    // A bare name finds the import of Module.name, and one of its own would clash with that.
    for (const KdAsn1MdSymbC* reference : document.asn1Refs())
        if (!reference->originModId()->label().empty())
            imported.emplace(reference->label(), "");

    const KdAsn1MdModC* useful = KdCbGdmoParserC::Useful().useful_module;
    for (KdAsn1MdSymbC* reference : document.asn1Refs()) {
        if (useful && useful->assignment(reference->label()))
            continue;
        if (imported.emplace(reference->label(), reference->originModId()->label()).second)
            target.addImport(makeImport(*reference, document.docId()));
        reference->setModId(target.modId());
    }
}

void assignIdentifiers(const KdGdmoMdDocumentC& document, KdAsn1MdModC& target,
                       KdCbGdmoParseCntxtC& context) {
    std::unordered_set<std::string_view> assigned;
    for (const KdAsn1MdSymbC* earlier : target.assignments())
        assigned.insert(earlier->label());

    for (const auto& each : document.templates()) {
        // The blank keeps the name apart from all that ASN.1 text can declare.
        const std::string name = ' ' + each->label();
        if (!each->oid() || assigned.contains(name))
            continue;
        auto* assignment = kdNew<KdAsn1MdValueRefC<KdAsn1MdOidValueC>>(
            name, target.modId(), kdLocation(each->fileName(), each->line()), nullptr,
            kdNew<KdAsn1MdOidValueC>(each->oid()), kdNew<KdAsn1MdOidTypeC>());
        context.addAsn1Symbol(assignment);
        target.addAssignment(assignment);
    }
}

} // namespace

void KdCbGdmoMdRepositoryC::createDocumentModules() {
    for (KdGdmoMdDocumentC* document : documents()) {
        // A master file's templates, and those after MODULE "USEFUL", are in that document.
        if (isUsefulDocument(*document) && document->templates().empty())
            continue;
        KdAsn1MdModC* target = findModule(*document);
        if (!target)
            target = makeModule(*document, parseContext());
        importReferences(*document, *target);
        assignIdentifiers(*document, *target, parseContext());
    }
}
