/*
 * Keeps the kinds of directive by name and the directives read, in the order of arrival. An
 * immediate one is checked and applied as it is added; others wait for reLookDirectives and then
 * applyDirectives.
 */
#include "gdmomd/directive_repository.h"

// True means that the name was already registered; the first definition then stays.
bool KdDirectiveRepositoryC::registerDirective(const std::string& name, bool immediate,
                                               KdDirectiveDefinitionC::Factory factory) {
    return !definitions_.try_emplace(name, KdDirectiveDefinitionC{name, immediate, factory, model_})
                .second;
}

const KdDirectiveDefinitionC*
KdDirectiveRepositoryC::definitionOf(const KdTextDirectiveC& directive) const {
    const auto found = definitions_.find(directive.identifier());
    return found == definitions_.end() ? nullptr : &found->second;
}

bool KdDirectiveRepositoryC::addDirective(KdTextDirectiveC* directive) {
    // Listed before any check, so getDirectives also gives those of unknown kind and those that
    // fail.
    directives_.addLast(directive);
    const KdDirectiveDefinitionC* definition = definitionOf(*directive);
    if (!definition || !definition->immediate)
        return true;
    if (!directive->reLook(*definition))
        return false;
    directive->apply();
    return true;
}

KdPMListC<KdTextDirectiveC> KdDirectiveRepositoryC::getDirectives(std::string_view name) const {
    KdPMListC<KdTextDirectiveC> chosen;
    // An empty name selects all directives.
    for (KdTextDirectiveC* directive : directives_)
        if (name.empty() || directive->identifier() == name)
            chosen.addLast(directive);
    return chosen;
}

void KdDirectiveRepositoryC::reLookDirectives(std::string_view name) {
    for (KdTextDirectiveC* directive : getDirectives(name)) {
        const KdDirectiveDefinitionC* definition = definitionOf(*directive);
        // Immediate ones had their turn in addDirective, and unknown kinds have no definition to
        // look with.
        if (definition && !definition->immediate)
            directive->reLook(*definition);
    }
}

void KdDirectiveRepositoryC::applyDirectives(std::string_view name) {
    for (KdTextDirectiveC* directive : getDirectives(name))
        directive->apply();
}

void KdDirectiveRepositoryC::textStreamOut(std::string_view name, KdGdmoMdPrintStrmC& out) const {
    for (const KdTextDirectiveC* directive : getDirectives(name))
        out << *directive;
}
