/*
 * Finds or creates the document that a MODULE clause or a DOCUMENT template names, and ties it to
 * its identifier and its files. Both ways enter a new identifier in the table of document
 * identifiers and use declareDocument(), which links identifier and document in both directions.
 * enterDocument() first looks for an equal identifier and also switches the current document, on
 * which later templates and references depend; document() does neither.
 */
#include "parser/grammar/gdmo_documents.h"

#include "parser/grammar/diagnostics.h"
#include "parser/grammar/pending_entries.h"
#include "parser/load_messages.h"

#include <cstdlib>

namespace grammar {
namespace {

KdGdmoMdDocumentC* declareDocument(KdGdmoMdDocIdC* docId, FileRefs files, int line) {
    auto* declared = kdNew<KdGdmoMdDocumentC>(docId, std::move(files));
    docId->setDeclaration(declared, docId->location());
    declared->setLine(line);
    return declared;
}

// The document into which the file is being loaded enters the repository only afterwards.
KdGdmoMdDocumentC* findDocument(const KdGdmoMdDocIdC& docId) {
    for (KdGdmoMdDocumentC* each : KdCbGdmoParserC::MdRepos_p()->documents()) {
        // Compares the identifiers by value, because the caller comes with one that it has just
        // created.
        if (*each->docId() == docId)
            return each;
    }
    const KdAsn1MdDocIdC* loading = KdCbGdmoParserC::ParseContext().currentDocId();
    if (loading && loading->object() && *loading == docId)
        return static_cast<KdGdmoMdDocumentC*>(loading->object());
    return nullptr;
}

void claimCurrentFile(KdGdmoMdDocumentC& claimant, int line) {
    KdGdmoMdFileRefC* file = KdCbGdmoParserC::ParseContext().currentFile();
    for (const KdGdmoMdDocumentC* other : KdCbGdmoParserC::MdRepos_p()->documents()) {
        // A file that another document already holds is reported, but the claimant still gets it
        // below.
        if (other != &claimant && other->fileRefs().contains(file))
            grammarError(line, cbmsg::kFileAlreadyReferenced, ga_is().fileName(),
                         other->docId()->label());
    }
    if (file && !claimant.fileRefs().contains(file))
        claimant.addFileRef(file);
}

} // namespace

void enterDocument(const std::string& quotedName, int line) {
    // Runs while curr_doc_p is still the previous document; further down it would meet the new
    // one.
    pendingEntries().attachToDocument();
    // The colon gives the name the form that expandStandardName() also produces: "X" becomes "X":.
    auto* docId = kdNew<KdGdmoMdDocIdC>(quotedName + ":", locationAt(line));
    KdAsn1MdDocIdC::DocIdTab().addDocId(docId);

    KdGdmoMdDocumentC* entered = findDocument(*docId);
    if (entered) {
        claimCurrentFile(*entered, line);
    } else {
        entered = declareDocument(docId, {kdNew<KdGdmoMdFileRefC>(ga_is().fileName())}, line);
        KdCbGdmoParserC::MdRepos_p()->addDoc(entered);
    }
    KdCbGdmoParserC::ParseContext().curr_doc_p = entered;
}

KdGdmoMdDocumentC* document(Name name, FileRefs files, const std::string& nickName, Names aliases,
                            KdGdmoMdOidC* oid) {
    auto* docId = kdNew<KdGdmoMdDocIdC>(*name.text, oid, std::move(aliases), locationAt(name.line));
    KdAsn1MdDocIdC::DocIdTab().addDocId(docId);
    KdGdmoMdDocumentC* declared = declareDocument(docId, std::move(files), name.line);
    docId->setNickName(nickName);
    // A missing nickname is an error, yet the document is still added and returned, so that
    // parsing has something to go on with.
    if (nickName.empty())
        grammarError(name.line, cbmsg::kNoNickName, *name.text);
    KdCbGdmoParserC::MdRepos_p()->addDoc(declared);
    return declared;
}

KdGdmoMdDocumentC* documentRecognised(KdGdmoMdDocumentC* document) {
    KdCbGdmoParserC::ParseContext().setDocDefMethod(
        KdCbGdmoParseCntxtC::DocDefMethod::DocumentTemplate);
    return document;
}

Text expandStandardName(Text name) {
    constexpr std::string_view kOpening = "\"$";
    constexpr std::string_view kClosing = "\":";
    if (!name->starts_with(kOpening))
        return name;
    // Cuts two characters from each end: "$STD": has 7, so 3 are taken from position 2, which
    // gives STD. The opening alone is tested; the name is expected to end in a quote and a colon.
    const std::string variable =
        name->substr(kOpening.size(), name->size() - kOpening.size() - kClosing.size());
    const char* value = std::getenv(variable.c_str());
    if (!value)
        parseWarning(currentLine(), gavor::kVariableNotSet, '$' + variable);
    // An unset variable yields an empty name, still with quotes and colon, after the warning. A
    // variable that is set but empty yields the same without one.
    return kdNew<std::string>(std::string("\"").append(value ? value : "").append(kClosing));
}

} // namespace grammar
