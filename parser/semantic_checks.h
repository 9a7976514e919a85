// The cache of characteristic maps, with the checks on templates that are made with them. They
// need a frozen repository in which every reference is resolved, and report all that they find.
#pragma once

#include "gdmomd/characteristic_map.h"
#include "gdmomd/templates.h"
#include "kordelix/user_messages.h"

class KdCbGdmoSeCharMapReposC : public KdGdmoSeCharMapReposC {
public:
    using KdGdmoSeCharMapReposC::KdGdmoSeCharMapReposC;

    // Cleared by an error, but not by a warning, and never set again.
    bool semanticsOk = true;
    bool gdmoAsn1SemanticsOk = true;

    // Checks every class, name binding, package and parameter, in the reference table's order.
    void checkSemantics();

    void checkMoc(const KdGdmoMdMocC* moc);
    void checkNameBinding(const KdGdmoMdNbdC* binding);
    void checkPackage(const KdGdmoMdPkgC* package);
    void checkParameter(const KdGdmoMdParC* parameter);

    // The elements of a group that a package of the class uses must be attributes of the class.
    void checkAtgFromMoc(const KdGdmoMdAtgC* group, const KdGdmoMdPkgAtgC* entry,
                         const KdGdmoMdMocC* moc);

    // Warns of ADD and REMOVE on an attribute that is no SET OF.
    void checkGdmoAsn1Semantics();

private:
    void checkGroupUses(const KdGdmoMdMocC& moc);
    void checkAttributesRegistered(const KdGdmoMdMocC& moc);

    // Besides SPECIFIC-ERROR, the operation's own two keywords and a context key are allowed.
    void checkOperationParameters(const KdParRefs& parameters, const KdGdmoMdTemplateC& operation,
                                  KdGdmoMdParC::ContextOptionT information,
                                  KdGdmoMdParC::ContextOptionT reply,
                                  const KdMessageOf<std::string, std::string>& message);

    void refuse(const KdGdmoMdTemplateC& at, const auto&... message) {
        kdMsg().err(at.fileName(), at.line(), message...);
        semanticsOk = false;
    }
};

// A warning of the second level, at the template's place.
void remarkOn(const KdGdmoMdTemplateC& at, const auto&... message) {
    kdMsg().wrn2(at.fileName(), at.line(), message...);
}

// Those of CHARACTERIZED BY, then those of CONDITIONAL PACKAGES; repeated ones too.
std::vector<const KdGdmoMdPkgC*> ownPackagesOf(const KdGdmoMdMocC& moc);

// Whether the attribute is in the package's ATTRIBUTES clause.
bool listsAttribute(const KdGdmoMdPkgC& package, const KdGdmoMdAttC* attribute);

// Whether the parameter's context is SPECIFIC-ERROR.
bool isErrorParameter(const KdGdmoMdParC& parameter);
