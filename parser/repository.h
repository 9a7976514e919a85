// The front end's repository: the documents, the parse context, and the record of what has failed.
#pragma once

#include "gdmomd/repository.h"
#include "parser/parse_context.h"

class KdCbGdmoMdRepositoryC : public KdGdmoMdRepositoryC {
public:
    KdCbGdmoParseCntxtC& parseContext() { return parseContext_; }

    void addDoc(KdGdmoMdDocumentC* document) { addDocument(document); }

    // Each is cleared by a failure, and never set again.
    bool lexicalStatus = true; // A character that GDMO does not allow.
    bool templOidStatus = true;
    bool masterFileStatus = true;
    bool grammarStatus = true; // A faulty GDMO template.
    bool parseStatus = true;   // A syntax error, or faulty ASN.1 text.
    bool oidResolveStatus = true;
    bool gdmoAsn1RefStatus = true;
    bool loadingStatus = true;
    bool anyValueStatus = true;
    bool asn1ValueStatus = true;

private:
    KdCbGdmoParseCntxtC parseContext_;
};
