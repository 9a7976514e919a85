// Tells the ASN.1 model which syntax the identifier of an ANY DEFINED BY selects, and what
// templates are called in Tcl lists.
#pragma once

#include "asn1md/model/relook_context.h"

class KdGdmoMdRepositoryC;
class KdGdmoMdTemplateC;

class KdGdmoMdDefBySyntaxC : public KdAsn1MdDefBySyntaxC {
public:
    // Not owned, and not null.
    explicit KdGdmoMdDefBySyntaxC(KdGdmoMdRepositoryC* repository) : repository_(repository) {}

    KdGdmoMdRepositoryC* repository() const { return repository_; }

    // That of the provider in the relook context; null without one.
    static KdGdmoMdRepositoryC* installedRepository();

    // `templateOid` is borrowed, and null for a template that is not registered.
    Result getSyntax(int localId, bool infoSyntax, KdAsn1MdTypeC*& syntax,
                     const KdOsiOidC*& templateOid) const override;
    Result getSyntax(const KdOsiOidC& oid, bool infoSyntax, KdAsn1MdTypeC*& syntax) const override;

    // An attribute or a parameter has one syntax for both questions; other kinds have none.
    Result getTemplSyntax(const KdGdmoMdTemplateC* selected, bool infoSyntax,
                          KdAsn1MdTypeC*& syntax) const;

    Lookup findRegistration(std::string_view label, std::string_view nickName,
                            const KdGdmoMdOidC*& oid) const override;
    std::string templateName(const KdOsiOidC& oid) const override;
    std::string qualifierFor(std::string_view label, std::string_view documentName) const override;

private:
    KdGdmoMdRepositoryC* repository_;
};
