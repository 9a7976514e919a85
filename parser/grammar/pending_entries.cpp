#include "parser/grammar/pending_entries.h"

#include "parser/grammar/diagnostics.h"

namespace {

KdGdmoMdDocIdC* currentDocumentId() {
    const KdGdmoMdDocumentC* document = KdCbGdmoParserC::ParseContext().curr_doc_p;
    return document ? document->docId() : nullptr;
}

} // namespace

PendingEntries& pendingEntries() {
    return kdModelState<PendingEntries>();
}

void PendingEntries::addDirective(std::string_view text, int line) {
    directiveList_.push_back(kdNew<KdTextDirectiveC>(locationAt(line), text));
    KdCbGdmoParserC::DirRepos().addDirective(directiveList_.back());
}

void PendingEntries::attachTo(KdGdmoMdUSymbC& symbol, int lastLine) {
    while (!directiveList_.empty() && directiveList_.front()->lineNum() <= lastLine) {
        directiveList_.front()->linkToObject(&symbol);
        if (const KdGdmoMdDocIdC* document = currentDocumentId())
            directiveList_.front()->setTargetDocument(document->label());
        directiveList_.pop_front();
    }
    while (!commentList_.empty() && commentList_.front().line <= lastLine) {
        symbol.addComment(std::move(commentList_.front().text));
        commentList_.pop_front();
    }
    const std::size_t pragmaCount = symbol.pragmas().size();
    while (!pragmaList_.empty() && pragmaList_.front().line <= lastLine) {
        Pragma& pragma = pragmaList_.front();
        symbol.addPragma(std::move(pragma.text), pragma.origin == PragmaOrigin::Comment);
        pragmaList_.pop_front();
    }
    if (symbol.pragmas().size() > pragmaCount)
        symbol.setGeneratedNameFromPragmas();
}

void PendingEntries::attachToDocument() {
    if (KdGdmoMdDocIdC* document = currentDocumentId())
        attachTo(*document);
}

void PendingEntries::clear() {
    commentList_.clear();
    pragmaList_.clear();
    directiveList_.clear();
}
