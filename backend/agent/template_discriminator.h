// Gives classes, attributes, actions and name bindings C names from which no two files, functions,
// records or members get the same name. Homonyms, and whatever else would clash, have their
// document's nickname appended, and then a number if that is not enough.
#pragma once

#include "gdmomd/templates.h"

#include <span>
#include <unordered_map>
#include <unordered_set>

class BkTemplDiscriminatorC {
public:
    using Templates = std::vector<const KdGdmoMdTemplateC*>;

    BkTemplDiscriminatorC();

    // All the templates of one kind. The classes come first, since their names are part of the
    // names of their attributes' and actions' functions.
    void AddTemplates(const Templates& templates);

private:
    void AddTempl(const KdGdmoMdTemplateC* any);
    void noteMembers(const KdGdmoMdMocC* moc);

    // Takes every symbol that is made from the name, or none if one is taken already.
    bool claim(const KdGdmoMdTemplateC* any, const std::string& name);
    std::vector<std::string> symbolsOf(const KdGdmoMdTemplateC* any, const std::string& name);

    std::unordered_set<std::string> taken_;
    std::unordered_map<std::string, int> lastNumber_; // By label and nickname.

    // The C names of the classes that have an attribute or an action.
    std::unordered_map<const KdGdmoMdTemplateC*, std::vector<std::string>> owners_;
};
