// Gives a template its local identifier:  --< QUIRVELOD.LocalId "document": label 12 >--
#pragma once

#include "gdmomd/directive.h"

#include <unordered_set>

class KdLocalIdDirectiveC : public KdBaseDirectiveC {
public:
    static constexpr const char* kName = "QUIRVELOD.LocalId";

    static std::unique_ptr<KdBaseDirectiveC>
    CreateDirective(const KdDirectiveDefinitionC& definition);

    // The numbers that directives have taken, until the arena is reset.
    static std::unordered_set<int>& localIds();

    using KdBaseDirectiveC::KdBaseDirectiveC;

    bool reLook(const KdGdmoMdLocationC* location, const std::string& operands,
                const std::string& targetDocument, const std::string& identifier) override;
    void apply() override;

private:
    KdGdmoMdTemplateC* target_ = nullptr;
    int number_ = 0;
};
