// Builders for what templates refer to: other templates, and ASN.1 types and values.
#pragma once

#include "parser/grammar/diagnostics.h"
#include "parser/grammar/semantic_values.h"

namespace grammar {

// Null, after an error at that line, when there is none.
KdGdmoMdDocumentC* requireDocument(int line);

// The table's entry for the reference, or the reference itself when the table refuses it.
template <class Ref>
Ref* entered(Ref* reference) {
    KdGdmoMdTemplRefBaseC* entry = KdCbGdmoParserC::ParseContext().addTemplRef(reference);
    return entry && entry->kind() == Ref::kKind ? static_cast<Ref*>(entry) : reference;
}

// Null when the label belongs to no document.
template <class Ref>
Ref* labelReference(const KdCbGdmoMdTmpLabelC& written, int line) {
    if (written.docId) {
        Ref* reference = kdNew<Ref>(written.label, written.docId, locationAt(line));
        reference->setExplicitlyQualified();
        return entered(reference);
    }
    const KdGdmoMdDocumentC* current = requireDocument(line);
    return current ? entered(kdNew<Ref>(written.label, current->docId(), locationAt(line)))
                   : nullptr;
}

// To a template that stands in place of its label. Null when that could not be read.
template <class Template>
typename Template::Ref* inlineReference(Template* defined) {
    if (!defined)
        return nullptr;
    return labelReference<typename Template::Ref>(KdCbGdmoMdTmpLabelC(defined->label()),
                                                  defined->line());
}

// The current document records these, to bind them once the modules have been loaded.
KdAsn1MdTypeRefBaseC* syntaxReference(Name module, Name type);
KdAsn1MdValueRefBaseC* qualifiedValueReference(Name module, Name value);
KdAsn1MdValueRefBaseC* bareValueReference(Name value);

// A number in REGISTERED AS. One that is too large is reported, and 0 stands in for it.
KdGdmoMdOidElemC* templateArc(const std::string& digits);

// A name alone in REGISTERED AS, which registeredOid() records unless it is a standard arc.
KdGdmoMdOidElemC* nameArc(Name name);
KdGdmoMdOidC* registeredOid(Arcs arcs);

} // namespace grammar
