#include "gdmomd/defined_by_syntax.h"

#include "asn1md/model/assignment.h"
#include "gdmomd/repository.h"

using Result = KdAsn1MdDefBySyntaxC::Result;

namespace {

const KdAsn1MdTypeRefBaseC* syntaxOf(const KdGdmoMdTemplateC* selected, bool infoSyntax) {
    if (const auto* operation = dynamic_cast<const KdGdmoMdOperationC*>(selected))
        return infoSyntax ? operation->infoSyntax() : operation->replySyntax();
    if (const auto* attribute = kdTemplateCast<KdGdmoMdAttC>(selected))
        return attribute->actualAsn1Type();
    if (const auto* parameter = kdTemplateCast<KdGdmoMdParC>(selected))
        return parameter->actualAsn1Type();
    return nullptr;
}

} // namespace

KdGdmoMdRepositoryC* KdGdmoMdDefBySyntaxC::installedRepository() {
    const auto* provider = dynamic_cast<KdGdmoMdDefBySyntaxC*>(KdAsn1MdRelookCtxtC::DefBySyntax());
    return provider ? provider->repository_ : nullptr;
}

Result KdGdmoMdDefBySyntaxC::getSyntax(int localId, bool infoSyntax, KdAsn1MdTypeC*& syntax,
                                       const KdOsiOidC*& templateOid) const {
    const KdGdmoMdTemplateC* selected = repository_->findTemplate(localId);
    if (selected)
        templateOid = selected->osiOid();
    return getTemplSyntax(selected, infoSyntax, syntax);
}

Result KdGdmoMdDefBySyntaxC::getSyntax(const KdOsiOidC& oid, bool infoSyntax,
                                       KdAsn1MdTypeC*& syntax) const {
    return getTemplSyntax(repository_->findTemplate(oid), infoSyntax, syntax);
}

Result KdGdmoMdDefBySyntaxC::getTemplSyntax(const KdGdmoMdTemplateC* selected, bool infoSyntax,
                                            KdAsn1MdTypeC*& syntax) const {
    if (!selected)
        return Result::NoTemplate;
    const KdAsn1MdTypeRefBaseC* reference = syntaxOf(selected, infoSyntax);
    if (!reference || !reference->typeObj())
        return infoSyntax ? Result::NoInfoSyntax : Result::NoReplySyntax;
    syntax = reference->typeObj();
    return Result::Found;
}
