/*
 * Answers questions of the ASN.1 model from a GDMO repository: which syntax an identifier selects,
 * which OID a label stands for, and how a template is to be named. The syntax lookups find a
 * template and then share getTemplSyntax. The naming methods rest on isShared, since a label with
 * more than one reference needs a document nickname to tell them apart.
 */
#include "gdmomd/defined_by_syntax.h"

#include "asn1md/model/assignment.h"
#include "gdmomd/reference_table.h"
#include "gdmomd/repository.h"

#include <algorithm>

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

bool isShared(std::string_view label) {
    return KdGdmoMdTemplRefBaseC::RefTab().labelled(label).size() > 1;
}

} // namespace

KdGdmoMdRepositoryC* KdGdmoMdDefBySyntaxC::installedRepository() {
    const auto* provider = dynamic_cast<KdGdmoMdDefBySyntaxC*>(KdAsn1MdRelookCtxtC::DefBySyntax());
    return provider ? provider->repository_ : nullptr;
}

Result KdGdmoMdDefBySyntaxC::getSyntax(int localId, bool infoSyntax, KdAsn1MdTypeC*& syntax,
                                       const KdOsiOidC*& templateOid) const {
    const KdGdmoMdTemplateC* selected = repository_->findTemplate(localId);
    // The OID is passed out even if the template turns out to have no syntax; with no template,
    // the caller's value stays as it was.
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
    // A reference without a type object counts as no syntax, and `syntax` is then left untouched.
    if (!reference || !reference->typeObj())
        return infoSyntax ? Result::NoInfoSyntax : Result::NoReplySyntax;
    syntax = reference->typeObj();
    return Result::Found;
}

auto KdGdmoMdDefBySyntaxC::findRegistration(std::string_view label, std::string_view nickName,
                                            const KdGdmoMdOidC*& oid) const -> Lookup {
    const KdGdmoMdDocumentC* document =
        nickName.empty() ? nullptr : repository_->findDocByNickName(nickName);
    // An unknown nickname must be caught here: with `document` null, the search below would accept
    // a reference from any document.
    if (!nickName.empty() && !document)
        return Lookup::UnknownNickname;
    // Without a nickname, a label with two references must stop here, or the search would pick the
    // first of them.
    if (!document && isShared(label))
        return Lookup::Ambiguous;
    const auto references = KdGdmoMdTemplRefBaseC::RefTab().labelled(label);
    const auto found = std::ranges::find_if(references, [&](const KdGdmoMdTemplRefBaseC* each) {
        return !document || (each->docId() && *each->docId() == *document->docId());
    });
    if (found == references.end())
        return Lookup::UnknownLabel;
    // From here on `oid` is written: null for a reference without a template or a template without
    // an OID.
    const KdGdmoMdTemplateC* named = (*found)->declaredTemplate();
    oid = named ? named->oid() : nullptr;
    return oid ? Lookup::Found : Lookup::Unregistered;
}

std::string KdGdmoMdDefBySyntaxC::templateName(const KdOsiOidC& oid) const {
    const KdGdmoMdTemplateC* named = repository_->findTemplate(oid);
    if (!named)
        return {};
    if (!isShared(named->label()))
        return named->label();
    // For a shared label x and the nickname D the result is x.D; without a nickname it is empty,
    // as x alone would not tell which template is meant.
    const std::string nickName = named->document() ? named->document()->docId()->nickName() : "";
    return nickName.empty() ? "" : named->label() + '.' + nickName;
}

// Empty means that the label needs no qualifier, that no document has the name, or that the
// document has no nickname.
std::string KdGdmoMdDefBySyntaxC::qualifierFor(std::string_view label,
                                               std::string_view documentName) const {
    if (isShared(label))
        for (const KdGdmoMdDocumentC* document : repository_->documents())
            if (document->docId()->label() == documentName)
                return document->docId()->nickName();
    return {};
}
