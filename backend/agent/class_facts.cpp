#include "backend/agent/class_facts.h"

#include "asn1md/model/assignment.h"
#include "backend/agent/gdm_eval.h"
#include "backend/asn1/analyzer.h"
#include "backend/asn1/identifiers.h"
#include "backend/homonym.h"

#include <algorithm>

namespace {

using Role = AttributeFacts::Role;

bool IsNotifSupported(const KdGdmoSeCharacteristicMapC& map, std::string_view label) {
    return std::any_of(map.ntfElems.begin(), map.ntfElems.end(),
                       [&](const auto* element) { return element->ntf->label() == label; });
}

bool IsStateAtt(const KdGdmoMdAttC* attribute) {
    const std::string& label = attribute->label();
    return label == "administrativeState" || label == "operationalState" || label == "usageState";
}

bool IsConditionalAtt(const KdGdmoSeCharacteristicMapC& map, const KdGdmoSeAttCloseElemC& element) {
    for (const KdGdmoMdPkgC* package : element.pkgs)
        if (map.mandPkgs.contains(package))
            return false;
    return true;
}

// Among homonyms, the label alone does not tell.
Role roleOf(const KdGdmoMdAttC* attribute) {
    const bool unique = !hasHomonyms(*attribute);
    if (attribute->label() == "objectClass" && (unique || BkGdmEval::IsObjectClassAtt(attribute)))
        return Role::ObjectClass;
    if (attribute->label() == "nameBinding" && (unique || BkGdmEval::IsNameBindingAtt(attribute)))
        return Role::NameBinding;
    return Role::Stored;
}

} // namespace

Syntax::Syntax(const KdAsn1MdTypeRefBaseC* reference)
    : assignment_(reference ? reference->originalTypeRef() : nullptr) {
    if (!assignment_)
        return;
    isNull_ = BkAsnAnalyzer::MapsOntoNull(*assignment_->typeObj());
    isList_ = BkAsnAnalyzer::MapsOntoList(*assignment_->typeObj());
}

std::string Syntax::name() const {
    return BkAsnAnalyzer::GetDeclName(*assignment_);
}

std::string Syntax::underlyingName() const {
    return BkAsnAnalyzer::GetDeclName(BkAsnAnalyzer::TypeMappedOnto(*assignment_->typeObj()));
}

bool AttributeFacts::isMatched() const {
    return element->matchEqual || element->matchOrder || element->matchSubStr ||
           element->matchSetCmp || element->matchSetInt;
}

ClassFacts::ClassFacts(const KdGdmoMdMocC* subject, bool isAsync)
    : moc(subject), map(BkGdmEval::GetMap(subject)), name(BkGdmEval::MapGdmoToCSymbol(subject)),
      async(isAsync), hasBindings(!map.nbdsAsSubordinate.empty()),
      emitsCreation(IsNotifSupported(map, "objectCreation")),
      emitsDeletion(IsNotifSupported(map, "objectDeletion")),
      emitsStateChange(IsNotifSupported(map, "stateChange")),
      emitsValueChange(IsNotifSupported(map, "attributeValueChange")) {
    for (const KdGdmoSeAttCloseElemC* element : map.attElems) {
        positions_[element->att] = attributes.size();
        attributes.push_back(describe(element));
    }
    for (const KdGdmoMdNbdC* binding : map.nbdsAsSubordinate)
        attributes[positions_.at(binding->namingAttribute()->templatePtr())].isNaming = true;
    for (const KdGdmoSeActCloseElemC* element : map.actElems)
        actions.push_back({BkGdmEval::MapGdmoToCSymbol(element->act),
                           Syntax(element->act->infoSyntax()),
                           Syntax(element->act->replySyntax())});
}

AttributeFacts ClassFacts::describe(const KdGdmoSeAttCloseElemC* element) const {
    AttributeFacts facts{.element = element,
                         .name = BkGdmEval::MapGdmoToCSymbol(element->att),
                         .syntax = Syntax(element->syntax),
                         .role = roleOf(element->att),
                         .conditional = IsConditionalAtt(map, *element),
                         .isState = IsStateAtt(element->att)};
    facts.member = escapeKeyword(facts.name);
    // A create gives attributes their first values through their set functions.
    facts.hasSet = facts.role == Role::Stored && (element->allowAdd || element->allowRemove ||
                                                  element->allowReplace || hasBindings);
    // A state never counts as a value change.
    facts.reportsChanges = facts.hasSet && facts.syntax.hasValue() &&
                           (facts.isState ? emitsStateChange : emitsValueChange);
    return facts;
}

const AttributeFacts* ClassFacts::find(Role role) const {
    const auto found = std::find_if(attributes.begin(), attributes.end(),
                                    [&](const AttributeFacts& each) { return each.role == role; });
    return found == attributes.end() ? nullptr : &*found;
}
