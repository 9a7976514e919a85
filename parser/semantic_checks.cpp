/*
 * Checks templates against one another: naming attributes against the subordinate class, groups
 * against the attributes of their package, parameters against the place where they are used, and
 * ADD or REMOVE against the attribute's ASN.1 type. Both entry points walk the templates declared
 * in the reference table; checkSemantics hands each to the check for its kind, while
 * checkGdmoAsn1Semantics looks at packages alone. Errors go through refuse, which clears
 * semanticsOk, and warnings leave it as it is. References are followed without a null test, so
 * they must be resolved beforehand.
 */
#include "parser/semantic_checks.h"

#include "asn1md/model/model.h"
#include "gdmomd/reference_table.h"
#include "parser/check_messages.h"

#include <algorithm>

namespace {

using Context = KdGdmoMdParC::ContextOptionT;

// Two entries declare a template whose document is known by two names.
KdPtrSetC<const KdGdmoMdTemplateC> declaredTemplates() {
    // Being a set, it holds such a template once, so its findings are not reported twice. Bucket
    // order becomes the order of the messages.
    KdPtrSetC<const KdGdmoMdTemplateC> templates;
    for (const auto& bucket : KdGdmoMdTemplRefBaseC::RefTab().buckets())
        for (const KdGdmoMdTemplRefBaseC* entry : bucket)
            if (const KdGdmoMdTemplateC* declared = entry->declaredTemplate())
                templates.addLast(declared);
    return templates;
}

bool hasElement(const KdGdmoMdAtgC& group, const KdGdmoMdAttC* attribute) {
    // Compares the resolved templates and not the labels, so it does not matter how a reference is
    // spelt.
    return std::ranges::any_of(group.elements(), [&](const KdAttRef* element) {
        return element->templatePtr() == attribute;
    });
}

void checkGroupEntry(const KdGdmoMdPkgC& package, const KdGdmoMdPkgAtgC& entry) {
    const KdGdmoMdAtgC& group = *entry.group()->templatePtr();
    // A group that is not fixed may be extended by the package, so here only attributes that it
    // already has are remarked on.
    if (!group.fixed()) {
        for (const KdAttRef* added : entry.attributes())
            if (hasElement(group, added->templatePtr()))
                remarkOn(package, mcmsgs::kGroupElementRepeated, package.label(), added->label(),
                         group.label());
        return;
    }
    if (!entry.attributes().empty())
        remarkOn(package, mcmsgs::kFixedGroupExtended, package.label(), group.label());
    // A fixed group needs its elements in the package's own ATTRIBUTES clause: with elements a and
    // b and a package that lists a, one warning comes, for b. It is placed at the attribute, hence
    // the package's file and line among the arguments.
    for (const KdAttRef* element : group.elements())
        if (!listsAttribute(package, element->templatePtr()))
            remarkOn(*element->templatePtr(), mcmsgs::kFixedGroupElementMissing, element->label(),
                     group.label(), package.label(), package.fileName(), package.line());
}

bool isSetValued(const KdGdmoMdAttC& attribute) {
    const KdAsn1MdTypeRefBaseC* syntax = attribute.actualAsn1Type();
    const KdAsn1MdTypeC* type = followReferences(syntax ? syntax->typeObj() : nullptr);
    // A selection type stands for an alternative of a CHOICE, which may itself be a reference or
    // another selection, hence the loop. addLast fails for a type seen before, which ends a
    // circular chain.
    for (KdPtrSetC<const KdAsn1MdTypeC> seen; selectionType(type) && seen.addLast(type);)
        type = followReferences(selectionType(type)->selectedType());
    return setOfType(type);
}

} // namespace

bool listsAttribute(const KdGdmoMdPkgC& package, const KdGdmoMdAttC* attribute) {
    // Groups are not looked into: an attribute that the package has only through a group is not
    // found.
    return std::ranges::any_of(package.attributes(), [&](const auto& entry) {
        return kdTemplateOf(entry->attribute()) == attribute;
    });
}

bool isErrorParameter(const KdGdmoMdParC& parameter) {
    // The form is tested first because the option counts only for a context given by keyword.
    return parameter.contextForm() == KdGdmoMdParC::ContextForm::Keyword &&
           parameter.contextOption() == Context::SpecificError;
}

void KdCbGdmoSeCharMapReposC::checkSemantics() {
    // Kinds without a branch, such as attributes and actions, are examined where a package uses
    // them.
    for (const KdGdmoMdTemplateC* each : declaredTemplates()) {
        if (const auto* moc = kdTemplateCast<KdGdmoMdMocC>(each))
            checkMoc(moc);
        else if (const auto* binding = kdTemplateCast<KdGdmoMdNbdC>(each))
            checkNameBinding(binding);
        else if (const auto* parameter = kdTemplateCast<KdGdmoMdParC>(each))
            checkParameter(parameter);
        else if (const auto* package = kdTemplateCast<KdGdmoMdPkgC>(each))
            checkPackage(package);
    }
}

void KdCbGdmoSeCharMapReposC::checkNameBinding(const KdGdmoMdNbdC* binding) {
    const KdGdmoMdAttC* attribute = binding->namingAttribute()->templatePtr();
    const KdGdmoSeCharacteristicMapC& map =
        *getCharacteristicMap(binding->subordinate()->templatePtr());
    const auto lists = [&](const KdGdmoMdPkgC* package) {
        return listsAttribute(*package, attribute);
    };
    // Every object of the subordinate class needs its naming attribute. One listed only by a
    // conditional package may be absent from some objects, which earns a warning; one listed by no
    // package of the class is an error.
    if (std::ranges::none_of(map.mandPkgs, lists)) {
        const std::string& subordinate = binding->subordinate()->label();
        if (std::ranges::any_of(map.condPkgs, lists))
            remarkOn(*binding, mcmsgs::kNamingAttributeConditional, binding->label(),
                     attribute->label(), subordinate);
        else
            refuse(*binding, mcmsgs::kNamingAttributeMissing, binding->label(), attribute->label(),
                   subordinate);
    }

    // Parameters of CREATE and DELETE may only describe specific errors. The error is placed at
    // the parameter and names the binding.
    for (const KdParRefs* clause : {&binding->createParameters(), &binding->deleteParameters()})
        for (const KdParRef* reference : *clause)
            if (const KdGdmoMdParC& parameter = *reference->templatePtr();
                !isErrorParameter(parameter))
                refuse(parameter, mcmsgs::kBadBindingParameter, parameter.label(),
                       binding->label());
}

void KdCbGdmoSeCharMapReposC::checkPackage(const KdGdmoMdPkgC* package) {
    for (const auto& entry : package->attributeGroups())
        checkGroupEntry(*package, *entry);

    // Unlike an action or notification, an attribute has no information or reply contexts to
    // allow, so only error parameters pass. The error is placed at the attribute.
    for (const auto& entry : package->attributes()) {
        const KdGdmoMdAttC& attribute = *entry->attribute()->templatePtr();
        for (const KdParRef* parameter : entry->parameters())
            if (!isErrorParameter(*parameter->templatePtr()))
                refuse(attribute, mcmsgs::kBadAttributeParameter, parameter->label(),
                       attribute.label());
    }
    // Each kind of operation brings its own pair of contexts: a parameter with EventInfo is
    // refused on an action but accepted on a notification.
    for (const auto& entry : package->actions())
        checkOperationParameters(entry->parameters(), *entry->action()->templatePtr(),
                                 Context::ActionInfo, Context::ActionReply,
                                 mcmsgs::kBadActionParameter);
    for (const auto& entry : package->notifications())
        checkOperationParameters(entry->parameters(), *entry->notification()->templatePtr(),
                                 Context::EventInfo, Context::EventReply,
                                 mcmsgs::kBadNotificationParameter);
}

void KdCbGdmoSeCharMapReposC::checkOperationParameters(
    const KdParRefs& parameters, const KdGdmoMdTemplateC& operation, Context information,
    Context reply, const KdMessageOf<std::string, std::string>& message) {
    for (const KdParRef* reference : parameters) {
        const KdGdmoMdParC& parameter = *reference->templatePtr();
        // A context given in another form has no keyword to compare.
        if (parameter.contextForm() != KdGdmoMdParC::ContextForm::Keyword)
            continue;
        const Context context = parameter.contextOption();
        if (context != information && context != reply && context != Context::SpecificError)
            refuse(operation, message, parameter.label(), operation.label());
    }
}

void KdCbGdmoSeCharMapReposC::checkParameter(const KdGdmoMdParC* parameter) {
    // Only a parameter that gives its syntax as a type needs an object identifier here; other
    // syntax forms pass without one.
    if (parameter->syntaxForm() == KdGdmoMdParC::SyntaxForm::Type && !parameter->oid())
        refuse(*parameter, mcmsgs::kParameterUnregistered, parameter->label());
}

void KdCbGdmoSeCharMapReposC::checkGdmoAsn1Semantics() {
    for (const KdGdmoMdTemplateC* each : declaredTemplates()) {
        const auto* package = kdTemplateCast<KdGdmoMdPkgC>(each);
        if (!package)
            continue;
        // Unlike checkPackage, this depends on the ASN.1 types behind the attributes.
        for (const auto& entry : package->attributes()) {
            const KdGdmoMdAttC& attribute = *entry->attribute()->templatePtr();
            // The type is examined only if ADD or REMOVE is allowed. The warning is placed at the
            // package, whose clause allows them, and not at the attribute.
            if ((entry->allowsAdd() || entry->allowsRemove()) && !isSetValued(attribute))
                kdMsg().wrn(package->fileName(), package->line(), mcmsgs::kAddRemoveWithoutSetOf,
                            package->label(), attribute.label());
        }
    }
}
