// Tells the ASN.1 model which syntax the identifier of an ANY DEFINED BY selects.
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

private:
    KdGdmoMdRepositoryC* repository_;
};
