/*
 * Combines the front end's failure flags into the verdicts that the loading steps test, and runs
 * the closing passes that set further flags.
 */
#include "parser/repository.h"

#include "asn1md/model/relook_context.h"
#include "kordelix/trace.h"

KD_TRACE_UNIT("gdmocb");

bool isUsefulDocument(const KdGdmoMdDocumentC& document) {
    // The name is stored with its quotes and colon, so a bare USEFUL would not match.
    return document.name() == "\"USEFUL\":";
}

KdCbGdmoMdRepositoryC::~KdCbGdmoMdRepositoryC() {
    KD_TRACE(class_dtor, "destroy KdCbGdmoMdRepositoryC: " << this);
}

bool KdCbGdmoMdRepositoryC::gdmoIsGood() const {
    return grammarStatus && reposStatus && oidResolveStatus && gdmoAsn1RefStatus;
}

bool KdCbGdmoMdRepositoryC::asn1IsGood() const {
    return parseStatus && asn1ValueStatus && KdAsn1MdRelookCtxtC::Asn1RelookStatus() &&
           KdAsn1MdRelookCtxtC::Asn1SymbolStatus();
}

bool KdCbGdmoMdRepositoryC::loadingComplete() {
    KdAsn1MdRelookCtxtC::LoadingFinished() = true;
    const bool frozen = freezeRepository();
    // The freeze has its result stored first, so the ANY values are resolved even when it has
    // failed.
    return loadingStatus = resolveAllAnyValues() && frozen;
}

bool KdCbGdmoMdRepositoryC::resolveAllAnyValues() {
    return anyValueStatus = parseContext().resolveAllAnyValues(this);
}

bool KdCbGdmoMdRepositoryC::resolveTemplOids() {
    return templOidStatus = parseContext().resolveTemplOids(this);
}
