/*
 * Answers questions about a document identifier: what it declares, how it resolves and how it
 * prints. Only an identifier of kind ByOid can give an object identifier.
 */
#include "gdmomd/document_id.h"

#include "asn1md/model/oid_notation.h"
#include "gdmomd/document.h"
#include "kordelix/persistent_stream.h"
#include "kordelix/user_messages.h"

KdGdmoMdDocumentC* KdGdmoMdDocIdC::document() const {
    return dynamic_cast<KdGdmoMdDocumentC*>(object());
}

const KdOsiOidC* KdGdmoMdDocIdC::osiOid() const {
    return kind() == Kind::ByOid && oid() ? oid()->resolved() : nullptr;
}

bool KdGdmoMdDocIdC::resolveOidAndPrint() const {
    const int sync = kdMsg().getSync();
    const bool resolved = resolveOid();
    // Prints only what was issued after the mark, so older pending messages stay out.
    kdMsg().printMsgsFromSync(sync);
    return resolved;
}

void KdGdmoMdDocIdC::printQualifier(KdGdmoMdPrintStrmC& out) const {
    if (kind() == Kind::ByOid && oid() && (label().empty() || label() == kDefaultName))
        out << *oid() << ':';
    else if (kind() != Kind::Unidentified)
        out << *this;
}

void KdGdmoMdDocIdC::streamRtObject(KdPStreamC& stream) const {
    if (!stream.exporting())
        return streamObject(stream);
    auto& self = const_cast<KdGdmoMdDocIdC&>(*this);
    KdStreamableC* declared = object();
    // Detached while the identifier is written, then put back, so the const object ends unchanged.
    self.setObject(nullptr);
    streamObject(stream);
    self.setObject(declared);
}
