// The kinds of directive that are known, and every directive that has been read.
#pragma once

#include "gdmomd/text_directive.h"

#include <unordered_map>

class KdDirectiveRepositoryC {
public:
    explicit KdDirectiveRepositoryC(const KdGdmoMdRepositoryC& model) : model_(&model) {}

    // True, and no change, when the name is registered already.
    bool registerDirective(const std::string& name, bool immediate,
                           KdDirectiveDefinitionC::Factory factory);

    // Not owned. One of an immediate kind is relooked and applied; false when that fails.
    bool addDirective(KdTextDirectiveC* directive);

    // Each takes the directives with that identifier, or all for an empty name, as they arrived.
    KdPMListC<KdTextDirectiveC> getDirectives(std::string_view name = {}) const;
    void reLookDirectives(std::string_view name = {});
    void applyDirectives(std::string_view name = {});
    void textStreamOut(std::string_view name, KdGdmoMdPrintStrmC& out) const;

private:
    const KdDirectiveDefinitionC* definitionOf(const KdTextDirectiveC& directive) const;

    const KdGdmoMdRepositoryC* model_;
    std::unordered_map<std::string, KdDirectiveDefinitionC> definitions_;
    KdPMListC<KdTextDirectiveC> directives_;
};
