// The front end's state for one run. It is made at first use and goes with the model's arena.
#pragma once

#include "gdmomd/directive_repository.h"
#include "parser/repository.h"

// What USEFUL.mib defines. Until it has been read, the identifiers are nameless placeholders.
struct KdCbUsefulC {
    KdCbUsefulC();

    KdGdmoMdDocumentC* useful_document = nullptr;
    KdGdmoMdDocIdC* useful_document_id;
    KdAsn1MdModC* useful_module = nullptr;
    KdAsn1MdModIdC* useful_module_id;
};

class KdCbGdmoParserC {
public:
    KdCbGdmoParserC() = delete;

    // Never null.
    static KdCbGdmoMdRepositoryC* MdRepos_p();
    static KdCbGdmoParseCntxtC& ParseContext() { return MdRepos_p()->parseContext(); }
    static KdDirectiveRepositoryC& DirRepos();
    static KdCbUsefulC& Useful();

    static bool VerbMode() { return KdAsn1MdRelookCtxtC::VerbMode(); }
    static void SetVerbMode(bool on) { KdAsn1MdRelookCtxtC::SetVerbMode(on); }
};
