// An imported name becomes an alias, an assignment of the importing module that only refers on:
//     IMPORTS T, v FROM Other;      T ::= Other.T    v ::= Other.v
#include "asn1md/model/messages.h"
#include "asn1md/model/model.h"

#include <vector>

namespace {

// Makes the assignment that stands for an imported name in the importing module. The holder is the
// reference type or value inside it, and is told which alias it belongs to.
template <class Assignment, class Holder>
Assignment* newAlias(KdAsn1MdModC& module, KdAsn1MdSymbC& reference, Holder* holder) {
    const KdGdmoMdLocationC* written = reference.location();
    // A copy, so that giving it the module as owner leaves the reference's own location alone.
    KdGdmoMdLocationC* location = written ? kdNew<KdGdmoMdLocationC>(*written) : kdLocation("", 0);
    location->setOwner(&module);
    auto* alias = kdNew<Assignment>(reference.label(), module.modId(), location,
                                    reference.originModId(), holder);
    alias->setAlias();
    holder->setRelookSymbol(alias);
    if (KdGdmoMdLocationC* last = reference.refLocations().last())
        last->setOwner(holder);
    return alias;
}

// What the alias names in the module that it imports from; perhaps another alias.
KdAsn1MdSymbC* findExport(KdAsn1MdSymbC* alias, KdPtrSetC<KdAsn1MdSymbC>& inProgress) {
    // An alias met twice on one chain means a cycle, as when A imports T from B and B imports T
    // from A.
    if (!inProgress.addLast(alias)) {
        kdMsg().err(alias->location(), asn1msg::kIllegalSelfReference, alias->label());
        return nullptr;
    }
    KdAsn1MdSymbC* target = alias->aliasTarget();
    KdAsn1MdSymbC* definition = target ? target->resolve(nullptr) : nullptr;
    if (definition && !definition->exported()) {
        kdMsg().err(definition->location(), asn1msg::kSymbolNotExported, definition->label());
        return nullptr;
    }
    return definition;
}

// A definition that is an alias itself must be bound before this call, since a value takes over
// its assigned type here.
void bindAlias(KdAsn1MdSymbC* alias, KdAsn1MdSymbC* definition) {
    if (const auto* type = typeReference(alias)) {
        typeRefType(type->typeObj())->setReference(typeReference(definition));
    } else {
        KdAsn1MdValueRefBaseC* value = valueReference(alias);
        valueRefValue(value->valueObj())->setValue(valueReference(definition));
        value->setAssignedType(valueReference(definition)->assignedType());
    }
}

} // namespace

KdAsn1MdSymbC* KdAsn1MdModC::createAlias(KdAsn1MdSymbC& reference) {
    KdAsn1MdSymbC* alias = nullptr;
    if (auto* type = typeReference(&reference))
        alias = newAlias<KdAsn1MdTypeRefC<KdAsn1MdTypeRefTypeC>>(*this, reference,
                                                                 kdNew<KdAsn1MdTypeRefTypeC>(type));
    else if (auto* value = valueReference(&reference))
        alias = newAlias<KdAsn1MdValueRefC<KdAsn1MdValueRefValueC>>(
            *this, reference, kdNew<KdAsn1MdValueRefValueC>(value));
    else
        return nullptr;
    // Without an EXPORTS clause a module exports everything, imported names included. With a
    // clause the alias starts out unexported, and findExport() refuses it for as long as it stays
    // so.
    alias->setExported(exportStatus_ == ClauseStatus::Absent);
    return KdAsn1MdSymbC::SymbTab().addSymb(alias);
}

void KdAsn1MdModC::createExternalReferencesAliases() {
    Symbols aliases;
    // What is neither a type nor a value gets no alias and so drops out of the imports.
    // resolveExternalReferences() expects aliases there, so this has to run first.
    for (KdAsn1MdSymbC* reference : imports())
        if (KdAsn1MdSymbC* alias = createAlias(*reference))
            aliases.addLast(alias);
    imports_ = NamedSymbols(std::move(aliases));
}

void KdAsn1MdModC::resolveExternalReferences() {
    for (KdAsn1MdSymbC* alias : imports()) {
        // A new set for each alias, because two chains may share a link without being circular.
        KdPtrSetC<KdAsn1MdSymbC> inProgress;
        if (resolveExternalReference(alias, inProgress))
            continue;
        if (!alias->isMetaVar())
            kdMsg().err(alias->location(), asn1msg::kUnresolvedExternalReference, alias->label());
        else if (KdAsn1MdRelookCtxtC::VerbMode())
            kdMsg().wrn(alias->location(), asn1msg::kUnresolvedExternalReference, alias->label());
    }
}

// Follows the alias from module to module up to the first symbol that is no alias, and binds
// nothing until the whole chain is found. Returns the direct target, not the final definition.
KdAsn1MdSymbC* KdAsn1MdModC::resolveExternalReference(KdAsn1MdSymbC* alias,
                                                      KdPtrSetC<KdAsn1MdSymbC>& inProgress) {
    std::vector<KdAsn1MdSymbC*> chain{alias};
    do {
        chain.push_back(findExport(chain.back(), inProgress));
        if (!chain.back()) {
            KdAsn1MdRelookCtxtC::Asn1RelookStatus() = false;
            return nullptr;
        }
    } while (chain.back()->alias());

    // From the definition backwards, so that a value's type reaches every alias.
    for (std::size_t link = chain.size() - 1; link > 0; --link)
        bindAlias(chain[link - 1], chain[link]);
    return chain[1];
}
