// A GDMO document: its templates, its ASN.1 modules and the files that they were read from.
// Identifiers and the parser point to a document before the repository has it, and even if the
// repository refuses it, so documents are made in the arena.
#pragma once

#include "gdmomd/document_id.h"
#include "gdmomd/templates.h"

#include <tuple>

class KdAsn1MdModC;
class KdAsn1MdSymbC;
class KdGdmoMdFileRefC;

class KdGdmoMdDocumentC : public KdGdmoMdObjectC {
public:
    KD_STREAMABLE;

    // The identifier becomes the document's symbol; it is not made to declare the document.
    explicit KdGdmoMdDocumentC(KdGdmoMdDocIdC* identifier = nullptr,
                               KdPMListC<KdGdmoMdFileRefC> files = {});
    ~KdGdmoMdDocumentC() override;

    // Null only in a default-constructed document.
    KdGdmoMdDocIdC* docId() const { return identifier_; }

    // The identifier's name when the document was made, with its quotes and its colon.
    const std::string& name() const { return name_; }

    // Where messages about the document stand. The file is "?" when it is not known.
    const std::string& fileName() const;
    int line() const { return objectInt(); }
    void setLine(int line) { setObjectInt(line); }

    // Returns the template. Its document is left for the caller to set.
    template <class Template>
    Template* addTemplate(std::unique_ptr<Template> owned) {
        Template* added = owned.get();
        addBase(std::move(owned));
        std::get<KdPMListC<Template>>(byKind_).addLast(added);
        return added;
    }

    // All in the order of reading.
    const KdOwnedList<KdGdmoMdTemplateC>& templates() const { return templates_; }

    template <class Template>
    const KdPMListC<Template>& templatesOf() const {
        return std::get<KdPMListC<Template>>(byKind_);
    }
    const auto& actions() const { return templatesOf<KdGdmoMdActC>(); }
    const auto& attributeGroups() const { return templatesOf<KdGdmoMdAtgC>(); }
    const auto& attributes() const { return templatesOf<KdGdmoMdAttC>(); }
    const auto& behaviours() const { return templatesOf<KdGdmoMdBhvC>(); }
    const auto& classes() const { return templatesOf<KdGdmoMdMocC>(); }
    const auto& nameBindings() const { return templatesOf<KdGdmoMdNbdC>(); }
    const auto& notifications() const { return templatesOf<KdGdmoMdNtfC>(); }
    const auto& parameters() const { return templatesOf<KdGdmoMdParC>(); }
    const auto& packages() const { return templatesOf<KdGdmoMdPkgC>(); }

    // Files, modules and ASN.1 symbols belong to the arena.
    void addFileRef(KdGdmoMdFileRefC* file) { files_.addLast(file); }
    const KdPMListC<KdGdmoMdFileRefC>& fileRefs() const { return files_; }

    // The ASN.1 types and values that the templates name.
    void addAsn1Ref(KdAsn1MdSymbC* reference) { asn1Refs_.addLast(reference); }
    const KdPMListC<KdAsn1MdSymbC>& asn1Refs() const { return asn1Refs_; }

    void addAsn1Module(KdAsn1MdModC* added) { modules_.addLast(added); }
    const KdPMListC<KdAsn1MdModC>& asn1Modules() const { return modules_; }

    // The modules that were read from text, without the one made for the templates' references.
    KdPMListC<KdAsn1MdModC> realAsn1Modules() const;

    // The first of that name, or null.
    KdAsn1MdModC* module(std::string_view name) const;

    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    void streamObject(KdPStreamC& stream) const override;

private:
    template <class... Templates>
    using Lists = std::tuple<KdPMListC<Templates>...>;

    void addBase(std::unique_ptr<KdGdmoMdTemplateC> added) {
        templates_.push_back(std::move(added));
    }

    KdGdmoMdDocIdC* identifier_;
    std::string name_;
    KdPMListC<KdGdmoMdFileRefC> files_;
    KdPMListC<KdAsn1MdSymbC> asn1Refs_;
    Lists<KdGdmoMdActC, KdGdmoMdAtgC, KdGdmoMdAttC, KdGdmoMdBhvC, KdGdmoMdMocC, KdGdmoMdNbdC,
          KdGdmoMdNtfC, KdGdmoMdParC, KdGdmoMdPkgC>
        byKind_;
    KdPMListC<KdAsn1MdModC> modules_;
    KdOwnedList<KdGdmoMdTemplateC> templates_;
};
