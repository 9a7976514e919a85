// An ASN.1 module: its clauses, its assignments, and the binding of what it imports.
#pragma once

#include "asn1md/model/named_list.h"
#include "asn1md/model/symbol.h"

class KdAsn1MdModC : public KdAsn1MdObject {
public:
    KD_STREAMABLE;

    enum class ModuleStatusT { Parsed = 1, Unresolved = 3 };
    enum class ModuleTagDefaultT { Explicit = 0, Implicit = 1, None = 2 };
    enum class ClauseStatus { Absent = 0, Empty = 1, List = 2, Unprinted = 3 };
    using ModuleExportStatusT = ClauseStatus;
    using ModuleImportStatusT = ClauseStatus;
    using Symbols = KdPMListC<KdAsn1MdSymbC>;

    KdAsn1MdModC() = default;
    KdAsn1MdModC(Symbols imports, Symbols assignments, ModuleTagDefaultT tagDefault,
                 ModuleStatusT status, ModuleExportStatusT exportStatus,
                 ModuleImportStatusT importStatus, KdAsn1MdModIdC* modId = nullptr);

    // The identifier also becomes the module's symbol, and the module its declared object.
    KdAsn1MdModIdC* modId() const { return modId_; }
    void setModId(KdAsn1MdModIdC* modId);

    ModuleStatusT status() const { return status_; }
    void setStatus(ModuleStatusT status) { status_ = status; }
    ModuleTagDefaultT tagDefault() const { return tagDefault_; }
    ModuleExportStatusT exportStatus() const { return exportStatus_; }
    ModuleImportStatusT importStatus() const { return importStatus_; }

    // Made for the ASN.1 references of a GDMO document, not read from ASN.1 text.
    bool isDocumentModule() const { return isDocumentModule_; }
    void setDocumentModule(bool on = true) { isDocumentModule_ = on; }

    // References at first; createExternalReferencesAliases replaces them by aliases.
    const Symbols& imports() const { return imports_.items(); }
    void addImport(KdAsn1MdSymbC* reference) { imports_.add(reference); }

    const Symbols& assignments() const { return assignments_.items(); }
    void addAssignment(KdAsn1MdSymbC* assignment) { assignments_.add(assignment); }

    // The first of that name, or null.
    KdAsn1MdSymbC* assignment(std::string_view name) const { return assignments_.find(name); }

    // The tag must have its number. False, and no change, when the number is taken.
    [[nodiscard]] bool addApplicationTag(KdAsn1MdTagC* tag);
    void removeApplicationTag(KdAsn1MdTagC* tag);
    const KdPMListC<KdAsn1MdTagC>& applicationTags() const { return applicationTags_; }

    // Enters, for each imported name, a local assignment that refers to it: T ::= Origin.T
    void createExternalReferencesAliases();

    // Binds the aliases to their definitions. Every module must have its aliases by now.
    void resolveExternalReferences();

    // The definition, or null after a message and with Asn1RelookStatus cleared.
    static KdAsn1MdSymbC* resolveExternalReference(KdAsn1MdSymbC* alias,
                                                   KdPtrSetC<KdAsn1MdSymbC>& inProgress);

    void unReLook();

    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    void streamObject(KdPStreamC& stream) const override;

private:
    friend KdAsn1MdSymbC;

    using NamedSymbols = NamedList<KdAsn1MdSymbC, &KdAsn1MdSymbC::label>;

    KdAsn1MdSymbC* createAlias(KdAsn1MdSymbC& reference);

    ModuleStatusT status_ = ModuleStatusT::Unresolved;
    ModuleTagDefaultT tagDefault_ = ModuleTagDefaultT::None;
    ModuleExportStatusT exportStatus_ = ClauseStatus::Absent;
    ModuleImportStatusT importStatus_ = ClauseStatus::Absent;
    NamedSymbols imports_;
    NamedSymbols assignments_;
    bool isDocumentModule_ = false;
    KdAsn1MdModIdC* modId_ = nullptr;
    KdPMListC<KdAsn1MdTagC> applicationTags_;
    std::unordered_map<int, KdPMListC<KdAsn1MdTagC>::iterator> applicationTagByNumber_;
};

// One group of an IMPORTS clause: a, B FROM Module
class KdAsn1MdImpFrmModC : public KdAsn1MdObject {
public:
    KD_STREAMABLE;

    explicit KdAsn1MdImpFrmModC(KdAsn1MdModIdC* modId = nullptr, KdAsn1MdModC::Symbols symbols = {})
        : modId_(modId), symbols_(std::move(symbols)) {}

    KdAsn1MdModIdC* modId() const { return modId_; }
    const KdAsn1MdModC::Symbols& symbols() const { return symbols_; }

    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    void streamObject(KdPStreamC& stream) const override;

private:
    KdAsn1MdModIdC* modId_;
    KdAsn1MdModC::Symbols symbols_;
};

// What stands between BEGIN and END, on its way from the grammar to the module.
struct KdAsn1MdModuleBodyC {
    KdAsn1MdModC::Symbols imports;
    KdAsn1MdModC::Symbols assignments;
    KdAsn1MdModC::ModuleExportStatusT exportStatus = KdAsn1MdModC::ClauseStatus::Absent;
    KdAsn1MdModC::ModuleImportStatusT importStatus = KdAsn1MdModC::ClauseStatus::Absent;
};
