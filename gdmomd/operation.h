// What actions and notifications have in common.
#pragma once

#include "gdmomd/template.h"

class KdGdmoMdOperationC : public KdGdmoMdTemplateC {
public:
    ~KdGdmoMdOperationC() override;

    const KdBhvRefs& behaviours() const { return behaviours_; }
    const KdParRefs& parameters() const { return parameters_; }

    // Null without the clause.
    KdAsn1MdTypeRefBaseC* infoSyntax() const { return infoSyntax_; }
    KdAsn1MdTypeRefBaseC* replySyntax() const { return replySyntax_; }
    void setInfoSyntax(KdAsn1MdTypeRefBaseC* type) { infoSyntax_ = type; }
    void setReplySyntax(KdAsn1MdTypeRefBaseC* type) { replySyntax_ = type; }

    // Exchanges each syntax for an unresolved reference of its own.
    void unReLook();

    void updateLocations() override;

protected:
    explicit KdGdmoMdOperationC(KdTemplateKind kind) : KdGdmoMdTemplateC(kind) {}
    KdGdmoMdOperationC(KdTemplateKind kind, std::string_view label, KdBhvRefs behaviours,
                       KdParRefs parameters, KdAsn1MdTypeRefBaseC* infoSyntax,
                       KdAsn1MdTypeRefBaseC* replySyntax, KdGdmoMdOidC* oid,
                       KdGdmoMdTemplRefBaseC* own);

    KdBhvRefs behaviours_;
    KdParRefs parameters_;
    KdAsn1MdTypeRefBaseC* infoSyntax_ = nullptr;
    KdAsn1MdTypeRefBaseC* replySyntax_ = nullptr;
};
