/*
 * Goes through the attributes, actions and notifications of one class and asks the ASN.1 generator
 * for the functions of each syntax. The three flags of AddSyntax ask for an encoder, a decoder and
 * a comparer, in that order. Syntaxes of parameters are only encoded, whichever of the three they
 * belong to.
 */
#include "backend/agent/type_selector.h"

#include "asn1md/model/assignment.h"
#include "backend/asn1/checker.h"
#include "backend/asn1/generator.h"

namespace {

// A null syntax asks for nothing, so callers need not test whether an action has a reply.
void addEncoder(const KdAsn1MdTypeRefBaseC* syntax) {
    if (syntax)
        BkAsnGenerator::AddSyntax(syntax->originalTypeRef(), true, false, false);
}

void addDecoder(const KdAsn1MdTypeRefBaseC* syntax) {
    if (syntax)
        BkAsnGenerator::AddSyntax(syntax->originalTypeRef(), false, true, false);
}

} // namespace

void BkTypeSelC::AddTypesFromMoc(const ClassFacts& moc) {
    for (const AttributeFacts& attribute : moc.attributes)
        AddTypeFromAttribute(attribute);
    for (const KdGdmoSeActCloseElemC* element : moc.map.actElems)
        AddTypeFromAction(*element);
    for (const KdGdmoSeNtfCloseElemC* element : moc.map.ntfElems)
        AddTypeFromNotif(*element);
}

void BkTypeSelC::AddTypeFromAttribute(const AttributeFacts& attribute) {
    if (attribute.syntax) {
        // A set compares the new value with the one held, to report only a change.
        const bool compare =
            attribute.isMatched() || attribute.isModifiedInPlace() || attribute.reportsChanges;
        // An attribute that is only matched still gets a decoder; one that is neither compared nor
        // set gets the encoder alone.
        const bool decode = compare || attribute.hasSet;
        BkAsnGenerator::AddSyntax(attribute.syntax.assignment(), true, decode, compare);
        if (attribute.hasSet)
            for (const KdAsn1MdTypeRefBaseC* permitted : attribute.element->prmttdTypes)
                BkAsnChecker::AddPermitted(attribute.syntax.assignment(),
                                           permitted->originalTypeRef());
    }
    // Outside the test, since an attribute without a syntax can still have parameters.
    AddTypeFromParam(attribute.element->params);
}

void BkTypeSelC::AddTypeFromAction(const KdGdmoSeActCloseElemC& element) {
    addDecoder(element.act->infoSyntax());
    addEncoder(element.act->replySyntax());
    AddTypeFromParam(element.params);
}

void BkTypeSelC::AddTypeFromNotif(const KdGdmoSeNtfCloseElemC& element) {
    addDecoder(element.ntf->infoSyntax());
    addDecoder(element.ntf->replySyntax());
    AddTypeFromParam(element.params);
}

void BkTypeSelC::AddTypeFromParam(const KdParSet& parameters) {
    for (const KdGdmoMdParC* parameter : parameters)
        addEncoder(parameter->syntax());
}
