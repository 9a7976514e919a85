// The parse context's passes over every document.
#include "asn1md/resolve/any_resolution.h"
#include "kordelix/print_stream.h"
#include "kordelix/user_messages.h"
#include "parser/check_messages.h"
#include "parser/repository.h"

namespace {

void forEachModule(const KdCbGdmoMdRepositoryC& repository, void (KdAsn1MdModC::*step)()) {
    for (const KdGdmoMdDocumentC* document : repository.documents()) {
        for (KdAsn1MdModC* each : document->asn1Modules()) {
            // Messages are held for one module at a time and printed before the next module
            // begins.
            KdMsgHold messages;
            (each->*step)();
            messages.print();
        }
    }
}

// An identifier as the user wrote it, with its document where the names alone look the same.
std::string shown(const KdAsn1MdModIdC& identifier, bool withDocument) {
    std::string text = kdToText(identifier);
    if (withDocument && identifier.docId())
        text += " of " + identifier.docId()->label();
    return text;
}

// An import fails when no module is the one it names, though one of that name may be loaded.
void explainUnresolvedImport(const KdCbGdmoMdRepositoryC& repository, const KdAsn1MdSymbC& alias) {
    const KdAsn1MdSymbC* target = alias.aliasTarget();
    const KdAsn1MdModIdC* imported = alias.originModId();
    // A target with an object has been resolved, and an import without a module name leaves
    // nothing to compare.
    if (!target || target->object() || !imported || imported->label().empty())
        return;
    const KdAsn1MdModIdC* loaded = nullptr;
    for (const KdGdmoMdDocumentC* document : repository.documents()) {
        for (const KdAsn1MdModC* each : document->asn1Modules()) {
            const KdAsn1MdModIdC* candidate = each->modId();
            if (!candidate || candidate->label() != imported->label())
                continue;
            // The very module that was named is loaded, so the failure has another cause and this
            // message would mislead.
            if (*imported == *candidate)
                return;
            // The first module of that name is kept for the message, but the search goes on,
            // because a later one may still match exactly.
            loaded = loaded ? loaded : candidate;
        }
    }
    if (!loaded)
        return;
    const bool lookAlike = kdToText(*imported) == kdToText(*loaded);
    kdMsg().err(alias.location(), mcmsgs::kImportedModuleDiffers, imported->label(),
                shown(*imported, lookAlike), shown(*loaded, lookAlike));
}

} // namespace

void KdCbGdmoParseCntxtC::resolveAsn1ExternalReferences(const KdCbGdmoMdRepositoryC* repository) {
    // Aliases are created in every module before the first is resolved, so no module is resolved
    // while another still lacks its aliases.
    forEachModule(*repository, &KdAsn1MdModC::createExternalReferencesAliases);
    for (const KdGdmoMdDocumentC* document : repository->documents()) {
        for (KdAsn1MdModC* each : document->asn1Modules()) {
            KdMsgHold messages;
            each->resolveExternalReferences();
            // Only after the resolution does a target without an object mean a failure, so the
            // explanations follow it and are printed with the module's other messages.
            for (const KdAsn1MdSymbC* alias : each->imports())
                explainUnresolvedImport(*repository, *alias);
            messages.print();
        }
    }
}

// The template must have an oid(), which resolveTemplOids tests first. The result is null both
// when the resolution fails and when it yields no resolved value.
const KdOsiOidC* KdCbGdmoParseCntxtC::resolveOid(const KdGdmoMdTemplateC* registered) {
    const KdGdmoMdLocationC* declared =
        registered->symbol() ? registered->symbol()->declLocation() : nullptr;
    KdMsgHold messages;
    const KdGdmoMdOidC* oid = registered->oid()->resolve(
        registered->label(), declared ? declared->fileName() : "", registered->line());
    messages.print();
    return oid ? oid->resolved() : nullptr;
}

bool KdCbGdmoParseCntxtC::resolveTemplOids(KdCbGdmoMdRepositoryC* repository) {
    for (const KdGdmoMdDocumentC* document : repository->documents()) {
        for (const auto& each : document->templates()) {
            // The loop goes on after a failure, so that one run covers each template. For a
            // document without an identifier no message is given here, but the flag that
            // gdmoIsGood reads is cleared all the same.
            if (!each->oid() || resolveOid(each.get()))
                continue;
            if (const KdGdmoMdDocIdC* docId = document->docId())
                kdMsg().err(docId->location(), mcmsgs::kTemplateOidUnresolved, docId->label(),
                            each->label());
            repository->oidResolveStatus = false;
        }
    }
    return true;
}

bool KdCbGdmoParseCntxtC::resolveAllAnyValues(const KdCbGdmoMdRepositoryC*) {
    bool resolved = true;
    for (KdAsn1MdValueC* value : KdAsn1MdRelookCtxtC::AnyValues()) {
        KdMsgHold messages;
        // The call stands to the left of &&, so it is made even after a failure. If the second of
        // three values fails, the third is still tried, and the result stays false.
        resolved = asn1::resolveDeferredValue(*value) && resolved;
        messages.print();
    }
    return resolved;
}
