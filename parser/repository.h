// The documents of a run, with the parse context and the flags in which every part of the front
// end records a failure.
#pragma once

#include "gdmomd/repository.h"
#include "parser/parse_context.h"

class KdCbGdmoMdRepositoryC : public KdGdmoMdRepositoryC {
public:
    ~KdCbGdmoMdRepositoryC() override;

    KdCbGdmoParseCntxtC& parseContext() { return parseContext_; }

    // Set at first, and only ever cleared.
    bool lexicalStatus = true; // The scanner has rejected no character.
    bool templOidStatus = true;
    bool masterFileStatus = true;
    bool grammarStatus = true; // No GDMO template is faulty.
    bool parseStatus = true;   // There is no syntax error, and no faulty ASN.1 text.
    bool oidResolveStatus = true;
    bool gdmoAsn1RefStatus = true;
    bool loadingStatus = true;
    bool anyValueStatus = true;
    bool asn1ValueStatus = true;

    // The flags that are tested together.
    bool syntaxIsGood() const { return grammarStatus && parseStatus; }
    bool gdmoIsGood() const;
    bool asn1IsGood() const;

    void addDoc(KdGdmoMdDocumentC* document) { addDocument(document); }

    // No attribute or class may derive from itself, and every class must derive from "top".
    // Needs resolved references; a failure clears reposStatus.
    void checkTemplRefCycles();

    // Gives each document a module that imports the ASN.1 names which its templates use, and that
    // assigns their object identifiers. A later call adds what has been read meanwhile.
    void createDocumentModules();

    // Freezes the repository and binds the ANY values. These three set the flag that they return.
    bool loadingComplete();
    bool resolveAllAnyValues();
    bool resolveTemplOids();

private:
    KdCbGdmoParseCntxtC parseContext_;
};

// Whether it is the document of the predefined types.
bool isUsefulDocument(const KdGdmoMdDocumentC& document);
