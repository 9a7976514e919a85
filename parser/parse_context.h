// Where the parse stands, the tables that it fills, and the passes that need every document.
#pragma once

#include "asn1md/model/assignment.h"
#include "asn1md/model/module.h"
#include "asn1md/model/relook_context.h"
#include "asn1md/model/symbol_table.h"
#include "gdmomd/document.h"
#include "gdmomd/reference_table.h"

class KdCbGdmoMdRepositoryC;

// The position is the relook context's, so that ASN.1 resolution sees the same. The tables are the
// model's own.
class KdCbGdmoParseCntxtC {
public:
    using TagDefault = KdAsn1MdModC::ModuleTagDefaultT;

    enum class DocDefMethod { MasterFile = 0, DocumentTemplate = 1 };

    void initialise();

    KdGdmoMdFileRefC* currentFile() const { return KdAsn1MdRelookCtxtC::CurrentFile(); }
    void setCurrentFile(KdGdmoMdFileRefC* file) { KdAsn1MdRelookCtxtC::SetCurrentFile(file); }
    void setCurrentFile(std::string_view name) { KdAsn1MdRelookCtxtC::SetCurrentFile(name); }
    int currentLine() const { return KdAsn1MdRelookCtxtC::CurrentLine(); }
    void setCurrentLine(int line) { KdAsn1MdRelookCtxtC::SetCurrentLine(line); }
    KdAsn1MdModIdC* currentModId() const { return KdAsn1MdRelookCtxtC::CurrentModId(); }
    void setCurrentModId(KdAsn1MdModIdC* modId) { KdAsn1MdRelookCtxtC::SetCurrentModId(modId); }

    // Setting it also makes the document that it declares, or none, the current one.
    KdAsn1MdDocIdC* currentDocId() const { return KdAsn1MdRelookCtxtC::CurrentDocId(); }
    void setCurrentDocId(KdGdmoMdDocIdC* docId);

    // The document that receives templates and modules; may be null. A MODULE clause changes it
    // and leaves currentDocId alone, which keeps the module of USEFUL.mib outside every document.
    KdGdmoMdDocumentC* curr_doc_p = nullptr;

    const DocDefMethod& docDefMethod() const { return docDefMethod_; }
    void setDocDefMethod(DocDefMethod method) { docDefMethod_ = method; }
    KdAsn1MdModC* usefulModule() const { return usefulModule_; }
    void setUsefulModule(KdAsn1MdModC* useful) { usefulModule_ = useful; }

    // Of the module that is being read.
    TagDefault tagDefault() const { return tagDefault_; }
    void setTagDefault(TagDefault tagDefault) { tagDefault_ = tagDefault; }

    // These give the table's entry, or null. The table's messages are printed at once.
    KdAsn1MdSymbTabC& asn1Symbols() const { return KdAsn1MdSymbC::SymbTab(); }
    KdAsn1MdSymbC* asn1Symbol(const KdAsn1MdSymbC* key) const;
    KdAsn1MdSymbC* addAsn1Symbol(KdAsn1MdSymbC* symbol);
    KdAsn1MdSymbC* addAsn1TypeRef(KdAsn1MdTypeRefBaseC* type) { return addAsn1Symbol(type); }
    KdAsn1MdSymbC* addAsn1ValueRef(KdAsn1MdValueRefBaseC* value) { return addAsn1Symbol(value); }
    bool checkAsn1SymbolsResolved() { return asn1Symbols().isResolved(); }

    KdGdmoMdRefTabC& templRefs() const { return KdGdmoMdTemplRefBaseC::RefTab(); }
    KdGdmoMdTemplRefBaseC* templRef(const KdGdmoMdTemplRefBaseC* key) const {
        return templRefs().ref(key);
    }
    KdGdmoMdTemplRefBaseC* addTemplRef(KdGdmoMdTemplRefBaseC* reference) {
        return templRefs().addRef(reference);
    }
    bool
    checkTemplRefResolved(const std::function<void(const KdGdmoMdTemplRefBaseC&)>& explain = {}) {
        return templRefs().isResolved(explain);
    }
    bool checkDeclUnicity() const { return templRefs().checkUnicity(); }

    // Makes the aliases of what every module imports, and then binds them.
    void resolveAsn1ExternalReferences(const KdCbGdmoMdRepositoryC* repository);

    // The arcs of the template's REGISTERED AS, which it must have; null after messages.
    const KdOsiOidC* resolveOid(const KdGdmoMdTemplateC* registered);

    // Always true: a failure clears the repository's oidResolveStatus.
    bool resolveTemplOids(KdCbGdmoMdRepositoryC* repository);

    // Resolves the ANY values that waited for the end of loading; false if any of them fails.
    bool resolveAllAnyValues(const KdCbGdmoMdRepositoryC* repository);

private:
    KdAsn1MdModC* usefulModule_ = nullptr;
    DocDefMethod docDefMethod_ = DocDefMethod::MasterFile;
    TagDefault tagDefault_ = TagDefault::None;
};
