// The parse context's passes over every document.
#include "asn1md/resolve/any_resolution.h"
#include "kordelix/user_messages.h"
#include "parser/check_messages.h"
#include "parser/repository.h"

namespace {

void forEachModule(const KdCbGdmoMdRepositoryC& repository, void (KdAsn1MdModC::*step)()) {
    for (const KdGdmoMdDocumentC* document : repository.documents()) {
        for (KdAsn1MdModC* each : document->asn1Modules()) {
            KdMsgHold messages;
            (each->*step)();
            messages.print();
        }
    }
}

} // namespace

void KdCbGdmoParseCntxtC::resolveAsn1ExternalReferences(const KdCbGdmoMdRepositoryC* repository) {
    forEachModule(*repository, &KdAsn1MdModC::createExternalReferencesAliases);
    forEachModule(*repository, &KdAsn1MdModC::resolveExternalReferences);
}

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
        resolved = asn1::resolveDeferredValue(*value) && resolved;
        messages.print();
    }
    return resolved;
}
