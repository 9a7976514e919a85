#include "gdmomd/operation.h"

#include "gdmomd/holder.h"

using namespace holder;

KdGdmoMdOperationC::KdGdmoMdOperationC(KdTemplateKind kind, std::string_view label,
                                       KdBhvRefs behaviours, KdParRefs parameters,
                                       KdAsn1MdTypeRefBaseC* infoSyntax,
                                       KdAsn1MdTypeRefBaseC* replySyntax, KdGdmoMdOidC* oid,
                                       KdGdmoMdTemplRefBaseC* own)
    : KdGdmoMdTemplateC(kind, label, oid, own), behaviours_(withoutNull(std::move(behaviours))),
      parameters_(withoutNull(std::move(parameters))), infoSyntax_(infoSyntax),
      replySyntax_(replySyntax) {}

KdGdmoMdOperationC::~KdGdmoMdOperationC() {
    withdraw(this, behaviours_, parameters_, infoSyntax_, replySyntax_);
}

void KdGdmoMdOperationC::updateLocations() {
    claim(this, behaviours_, parameters_, infoSyntax_, replySyntax_);
}

void KdGdmoMdOperationC::unReLook() {
    detach(this, infoSyntax_);
    detach(this, replySyntax_);
}
