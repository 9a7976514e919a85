/*
 * Builds the references from templates to ASN.1 types and values, and the object identifiers of
 * REGISTERED AS. References pass through recorded(), which lists them in the current document.
 * Names inside an object identifier take a longer way: nameArc() creates the reference but leaves
 * it unrecorded, because whether it is needed depends on the arcs before it, which registeredOid()
 * sees.
 */
#include "parser/grammar/gdmo_references.h"

#include "asn1md/model/arc_names.h"
#include "parser/grammar/asn1_values.h"

#include <optional>
#include <vector>

namespace grammar {
namespace {

template <class Reference>
Reference* recorded(Reference* reference) {
    // Without a current document the reference is returned all the same, but no document lists it.
    if (KdGdmoMdDocumentC* current = KdCbGdmoParserC::ParseContext().curr_doc_p)
        current->addAsn1Ref(reference);
    return reference;
}

template <class Reference>
Reference* qualifiedReference(Name module, Name name) {
    const KdCbGdmoParseCntxtC& context = KdCbGdmoParserC::ParseContext();
    // Falls back on the identifier in the parse context, so a reference can be built before any
    // document is current.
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
    // No module is named, so the reference gets a module identifier without a name.
    auto* anyModule = kdNew<KdAsn1MdModIdC>();
    return recorded(
        kdNew<KdAsn1MdValueRefBaseC>(*value.text, anyModule, locationAt(value.line), anyModule));
}

KdGdmoMdOidElemC* nameArc(Name name) {
    auto* anyModule = kdNew<KdAsn1MdModIdC>();
    auto* arc = kdNew<KdGdmoMdOidElemC>(
        *name.text,
        kdNew<KdAsn1MdValueRefBaseC>(*name.text, anyModule, locationAt(name.line), anyModule));
    // registeredOid() relies on this mark to tell a bare name from the other arcs.
    arc->setNameForm();
    return arc;
}

// The names of the arcs that X.660 gives, as far as the numbers before them tell their place, are
// no references to import: { itu-t recommendation m 3100 } needs no value named m.
KdGdmoMdOidC* registeredOid(Arcs arcs) {
    std::vector<KdOsiOidC::Arc> superior;
    bool placeKnown = true;
    for (KdGdmoMdOidElemC* arc : arcs) {
        std::optional<KdOsiOidC::Arc> number;
        // A negative number is left out, so the place of the arcs after it counts as unknown.
        if (arc->isNumber() && arc->number() >= 0)
            number = static_cast<KdOsiOidC::Arc>(arc->number());
        else if (arc->isNameForm() && placeKnown)
            number = kdNamedArc(superior, arc->reference()->label());
        if (arc->isNameForm() && !number)
            recorded(arc->reference());
        // Once one arc has no number, the place stays unknown. In { x 3 iso }, with x no standard
        // arc, iso is not looked up and is recorded like x.
        placeKnown = placeKnown && number;
        if (number)
            superior.push_back(*number);
    }
    return kdNew<KdGdmoMdOidC>(std::move(arcs));
}

KdGdmoMdOidElemC* templateArc(const std::string& digits) {
    const std::optional<int> number = numberOf(digits);
    if (!number)
        grammarError(currentLine(), gamsg::kIntegerOverflow, INT32_MAX);
    return kdNew<KdGdmoMdOidElemC>(number.value_or(0));
}

} // namespace grammar
