#include "parser/grammar/gdmo_references.h"

#include "parser/grammar/asn1_values.h"

namespace grammar {
namespace {

template <class Reference>
Reference* recorded(Reference* reference) {
    if (KdGdmoMdDocumentC* current = KdCbGdmoParserC::ParseContext().curr_doc_p)
        current->addAsn1Ref(reference);
    return reference;
}

template <class Reference>
Reference* qualifiedReference(Name module, Name name) {
    const KdCbGdmoParseCntxtC& context = KdCbGdmoParserC::ParseContext();
    KdAsn1MdDocIdC* docId =
        context.curr_doc_p ? context.curr_doc_p->docId() : context.currentDocId();
    auto* modId = kdNew<KdAsn1MdModIdC>(*module.text, docId, locationAt(module.line));
    auto* reference = kdNew<Reference>(*name.text, modId, locationAt(name.line), modId);
    reference->setOwnsObject();
    return recorded(reference);
}

} // namespace

KdGdmoMdDocumentC* requireDocument(int line) {
    KdGdmoMdDocumentC* current = KdCbGdmoParserC::ParseContext().curr_doc_p;
    if (!current)
        grammarError(line, cbmsg::kNoDocument);
    return current;
}

KdAsn1MdTypeRefBaseC* syntaxReference(Name module, Name type) {
    return qualifiedReference<KdAsn1MdTypeRefBaseC>(module, type);
}

KdAsn1MdValueRefBaseC* qualifiedValueReference(Name module, Name value) {
    return qualifiedReference<KdAsn1MdValueRefBaseC>(module, value);
}

KdAsn1MdValueRefBaseC* bareValueReference(Name value) {
    auto* anyModule = kdNew<KdAsn1MdModIdC>();
    return recorded(
        kdNew<KdAsn1MdValueRefBaseC>(*value.text, anyModule, locationAt(value.line), anyModule));
}

KdGdmoMdOidElemC* templateArc(const std::string& digits) {
    const std::optional<int> number = numberOf(digits);
    if (!number)
        grammarError(currentLine(), gamsg::kIntegerOverflow, INT32_MAX);
    return kdNew<KdGdmoMdOidElemC>(number.value_or(0));
}

} // namespace grammar
