// Builds a model in the steps that the grammar takes. Everything stands in file "f", at `line`.
#pragma once

#include "asn1md/model/model.h"
#include "gdmomd/defined_by_syntax.h"
#include "gdmomd/reference_table.h"
#include "gdmomd/repository.h"
#include "tests/support/model_scope.h"

#include <gmock/gmock.h>

using Labels = std::vector<std::string>;
using Properties = KdGdmoMdPkgPropertyListC;

// An initializer list would have to copy its elements, which unique_ptr forbids, so the arguments
// are moved in one by one, in the order given. At least one is needed, to name the element type.
template <class Part, class... More>
KdOwnedList<Part> listOf(std::unique_ptr<Part> first, More... more) {
    KdOwnedList<Part> list;
    list.push_back(std::move(first));
    (list.push_back(std::move(more)), ...);
    return list;
}

// "a b c"
template <class Templates>
std::string labelsOf(const Templates& templates) {
    std::string text;
    for (const auto& each : templates)
        text.append(text.empty() ? "" : " ").append(each->label());
    return text;
}

class ModelFixture : public testing::Test {
protected:
    // The lists start empty, so a designated initializer names just the clauses that a test needs.
    // They own their entries, so the struct has to be moved into package().
    struct PackageClauses {
        KdOwnedList<KdGdmoMdPkgAttC> attributes{};
        KdOwnedList<KdGdmoMdPkgAtgC> groups{};
        KdOwnedList<KdGdmoMdPkgActC> actions{};
        KdOwnedList<KdGdmoMdPkgNtfC> notifications{};
    };

    ModelFixture();

    static KdGdmoMdRefTabC& table() { return KdGdmoMdTemplRefBaseC::RefTab(); }
    // Reads `line` at the call, so a later change of `line` does not move a location made earlier.
    KdGdmoMdLocationC* here() const { return kdLocation("f", line); }

    // Resolved already. `name` is a document's without the quotes and the colon.
    static KdGdmoMdOidC* oid(std::vector<KdOsiOidC::Arc> arcs);
    static KdGdmoMdOidC* unresolvedOid(const std::vector<KdOsiOidC::Arc>& arcs);
    KdGdmoMdDocIdC* named(const std::string& name, KdGdmoMdOidC* registered = nullptr,
                          const Labels& aliases = {}) const;

    // The document is offered to the repository, and becomes the current one.
    KdGdmoMdDocumentC* open(KdGdmoMdDocIdC* id, std::string_view nickName = {});

    // M.name, an INTEGER unless another type is given.
    KdAsn1MdTypeRefBaseC* type(std::string_view name, KdAsn1MdTypeC* definition = nullptr) const;
    KdAsn1MdModIdC* moduleId(std::string_view name = "M", KdGdmoMdOidC* registered = nullptr) const;
    KdAsn1MdModC* addModule(KdAsn1MdModIdC* id, KdAsn1MdModC::Symbols assignments = {});

    // Gives the table's entry, which may be an older object than the one made here: a second ref()
    // to the same label and document returns the first pointer. Without a qualifier the label
    // belongs to the current document.
    template <class Ref>
    Ref* ref(std::string_view label, KdGdmoMdDocIdC* qualifier = nullptr) {
        return enter(kdNew<Ref>(label, qualifier ? qualifier : document->docId(), here()));
    }

    template <class Ref>
    KdPMListC<Ref> refs(const Labels& labels) {
        KdPMListC<Ref> list;
        for (const std::string& label : labels)
            list.addLast(ref<Ref>(label));
        return list;
    }

    template <class Template, class... Args>
    Template* declare(Args&&... args) {
        // The arguments are evaluated before the call, so references made in them are in the table
        // before this declaration is. The document owns the template from here on.
        Template* made =
            document->addTemplate(std::make_unique<Template>(std::forward<Args>(args)...));
        made->updateLocations();
        // The symbol needs the label, so the template must exist first. When the table refuses the
        // declaration, the template keeps the new reference, which is then not the table's entry.
        made->setSymbol(
            enter(kdNew<typename Template::Ref>(made->label(), document->docId(), here(), made)));
        made->setLine(line);
        made->setDocument(document);
        return made;
    }

    KdGdmoMdAttC* attribute(std::string_view label, KdGdmoMdOidC* registered = nullptr);
    KdGdmoMdParC* parameter(std::string_view label);
    KdGdmoMdPkgC* package(std::string_view label, PackageClauses clauses);
    KdGdmoMdPkgC* packageOf(std::string_view label, const Labels& attributes = {});
    std::unique_ptr<KdGdmoMdPkgAttC> entry(std::string_view label, Properties properties = {},
                                           const Labels& parameters = {});
    KdGdmoMdMocC* moc(std::string_view label, const Labels& superclasses = {},
                      const Labels& mandatory = {}, const Labels& conditional = {});

    // A class that ends in '+' has AND SUBCLASSES.
    KdGdmoMdNbdC* binding(std::string_view label, std::string_view subordinate,
                          std::string_view superior, std::string_view naming);

    static void addPragmas(const KdGdmoMdTemplateC* target, const Labels& pragmas);

    // Declared first and so destroyed last, after the provider, the repository and the documents'
    // users.
    test::ModelScope scope;
    KdGdmoMdRepositoryC repository;
    // Holds the address of `repository`, so it stands after it and is destroyed before it.
    KdGdmoMdDefBySyntaxC provider{&repository};
    // Does not own: a test may point it at a document on the stack.
    KdGdmoMdDocumentC* document = nullptr; // "D" at first.
    int line = 1;

private:
    // A null from addRef() means that the reference was refused; the caller then gets its own
    // object back instead of null. The cast relies on an accepted entry being of the kind that was
    // asked for.
    template <class Ref>
    static Ref* enter(Ref* reference) {
        KdGdmoMdTemplRefBaseC* entered = table().addRef(reference);
        return entered ? static_cast<Ref*>(entered) : reference;
    }
};
