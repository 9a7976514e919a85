/*
 * Answers questions about the loaded model by reading its templates, with two exceptions that
 * store something. C names given by SetCSymbol go into a table kept with the model state, and
 * MapGdmoToCSymbol looks there first, so names must be set before the code that uses them is
 * written. A nickname made from a file name is stored in the document's identifier.
 */
#include "backend/agent/gdm_eval.h"

#include "backend/c_text.h"
#include "gdmomd/document.h"
#include "kordelix/file_reference.h"
#include "kordelix/oid.h"
#include "parser/file_names.h"
#include "parser/parse_driver.h"
#include "parser/semantic_checks.h"

namespace {

// A type of its own, because kdModelState finds its object by type.
struct CSymbols : std::unordered_map<const KdGdmoMdTemplateC*, std::string> {};

} // namespace

std::string BkGdmEval::MapGdmoToCSymbol(const KdGdmoMdTemplateC* any) {
    const CSymbols& symbols = kdModelState<CSymbols>();
    const auto given = symbols.find(any);
    return given == symbols.end() ? identifierText(any->label()) : given->second;
}

void BkGdmEval::SetCSymbol(const KdGdmoMdTemplateC* any, std::string name) {
    kdModelState<CSymbols>()[any] = std::move(name);
}

std::string BkGdmEval::MapAsn1ToCSymbol(const KdGdmoMdUSymbC* symbol) {
    return symbol ? identifierText(symbol->label()) : std::string();
}

std::string BkGdmEval::GetNickName(const KdGdmoMdDocumentC* document) {
    if (!document)
        return {};
    // The reference is not const: a nickname made here is written back, and later calls find it. A
    // document with neither a nickname nor a file gives an empty string.
    KdGdmoMdDocIdC& identifier = *document->docId();
    if (identifier.nickName().empty() && !document->fileRefs().empty())
        identifier.setNickName(CSymbolize(BaseName(document->fileRefs().first()->fileName())));
    return identifier.nickName();
}

std::string BkGdmEval::GetDocumentName(const KdGdmoMdTemplateC* any) {
    const std::string name = any->document() ? any->document()->docId()->label() : "";
    // Dropping the default document's name lets GetFullTemplName give the bare label.
    return name == "\"default_document\":" ? "" : name;
}

std::string BkGdmEval::GetDottedOid(const KdGdmoMdTemplateC* any) {
    const KdOsiOidC* oid = any->osiOid();
    // The empty result also makes the tests for X.721 templates false for an unregistered
    // template.
    return oid ? oid->dotNotationForm() : std::string();
}

const KdGdmoSeCharacteristicMapC& BkGdmEval::GetMap(const KdGdmoMdMocC* moc) {
    return *KdCbGdmoParserC::CmRepos_p()->getCharacteristicMap(moc);
}

const KdGdmoSeAttCloseElemC* BkGdmEval::FindAtt(const KdGdmoSeCharacteristicMapC& map,
                                                std::string_view label) {
    for (const KdGdmoSeAttCloseElemC* element : map.attElems)
        if (element->att->label() == label)
            return element;
    return nullptr;
}
