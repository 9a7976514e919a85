// The identifier of a GDMO document, in the arena. A name is held with its quotes and its colon.
#pragma once

#include "asn1md/model/identifiers.h"

class KdGdmoMdDocumentC;
class KdOsiOidC;

class KdGdmoMdDocIdC : public KdAsn1MdDocIdC {
public:
    using KdAsn1MdDocIdC::KdAsn1MdDocIdC;

    // The declared object; null for an identifier that only names a document.
    KdGdmoMdDocumentC* document() const;

    // Null unless the document is identified by an object identifier that has been resolved.
    const KdOsiOidC* osiOid() const;

    // resolveOid, whose messages are printed at once.
    [[nodiscard]] bool resolveOidAndPrint() const;

    // As it stands before a label:  "name":  or  { 1 2 3 }:
    void printQualifier(KdGdmoMdPrintStrmC& out) const;

    // An export leaves the document out.
    void streamRtObject(KdPStreamC& stream) const override;
};
