/*
 * Loads the GDMO and ASN.1 files that a repository needs, starting from the master file and the
 * command line and then following references to documents and modules not yet seen. Each phase
 * works in rounds: search the tables for new names, ask the index for their files, queue them,
 * parse one and search again, since the file just read may name more. Files are claimed by real
 * path and names are remembered, so nothing is read or sought twice and the rounds come to an end.
 * A file that can't be opened or parsed stops the phase, while a name without a file only leads to
 * a note once the queue is empty. The master file's documents should be loaded first, so that
 * their files are claimed for the right document.
 */
#include "parser/file_loader.h"

#include "asn1md/model/module.h"
#include "gdmomd/reference_table.h"
#include "kordelix/file_reference.h"
#include "kordelix/user_messages.h"
#include "parser/file_names.h"
#include "parser/grammar/parse.h"
#include "parser/load_messages.h"
#include "parser/parse_driver.h"

#include <cerrno>
#include <cstring>

namespace {

// Takes off one colon at most: "Doc:" becomes "Doc". The result is a view into the argument and
// must not outlive it.
std::string_view withoutColon(std::string_view name) {
    if (name.ends_with(':'))
        name.remove_suffix(1);
    return name;
}

// Since known is kept by the caller between rounds, a name is handed out once in the whole load,
// even if its search fails. An empty name, as a bare reference has, is dropped.
void AddIfNeeded(std::vector<std::string>& names, const std::string& name,
                 std::unordered_set<std::string>& known) {
    if (!name.empty() && known.insert(name).second)
        names.push_back(name);
}

void announce(const std::string& file, const KdGdmoMdDocumentC& document) {
    // The default document stands for files without a document of their own, so its name would
    // tell the user nothing.
    if (&document == KdCbGdmoParserC::defaultDocument()) {
        kdMsg().inf(gavor::kLoading, file);
        return;
    }
    const KdGdmoMdDocIdC& docId = *document.docId();
    kdMsg().inf(gavor::kLoadingAs, file, withoutColon(docId.nickName()));
    kdMsg().inf(gavor::kDocumentName, withoutColon(docId.label()));
    for (const std::string& alias : docId.aliases())
        kdMsg().inf(gavor::kDocumentAlias, withoutColon(alias));
}

// For the notes on what was not found.
std::string searchedDirectories(const RvGdmoAsnIndexC& index) {
    // Stays empty if the index has no directories, which the callers use to choose the other form
    // of their note.
    std::string searched;
    for (const std::string& directory : index.directories())
        searched += (searched.empty() ? "" : ", ") + directory;
    return searched;
}

} // namespace

// True only the first time. Going by the real path makes two spellings of one file count as the
// same.
bool FileLoader::claim(const std::string& file) {
    return claimed_.insert(realPathOf(file)).second;
}

// Claims the file on entry to the queue, not when it is parsed, so a file found again while still
// waiting is not queued twice.
void FileLoader::addPending(const std::string& file) {
    if (claim(file))
        pending_.push_back(file);
}

// The queue must not be empty; both loops test that first.
std::string FileLoader::takePending() {
    std::string file = std::move(pending_.front());
    pending_.pop_front();
    return file;
}

bool FileLoader::LoadFilesFromMasterFile() {
    // A MODULE clause makes the master file one of a document's files, but it has been read.
    if (const std::string& master = KdCbGdmoParserC::masterFilePath(); !master.empty())
        claim(master);
    for (KdGdmoMdDocumentC* document : repository_.documents()) {
        if (isUsefulDocument(*document))
            continue;
        // The overload taking a file reference is used because the document already holds it. The
        // one taking a name would add another to the list being walked.
        for (KdGdmoMdFileRefC* file : document->fileRefs())
            if (claim(file->fileName()) && !ParseFile(*file, *document))
                return false;
    }
    // Also reports syntax errors from before this call, even if there was no file left to parse.
    return repository_.syntaxIsGood();
}

// Command line files are queued ahead of those from the index. The first search runs before any of
// them is parsed, so a document may be noted as unlisted although one of them declares it later.
bool FileLoader::LoadMissingGdmoFiles() {
    for (const std::string& file : KdCbGdmoParserC::getFilesOnCmdLine())
        addPending(file);
    for (FindGdmoFilesToBeParsed(); !pending_.empty(); FindGdmoFilesToBeParsed()) {
        const std::string file = takePending();
        KdGdmoMdDocumentC* document = GetAssociatedDoc(file);
        if (!ParseFile(file, document ? *document : *KdCbGdmoParserC::defaultDocument()))
            return false;
    }
    ReportMissingDocuments();
    return true;
}

// Looks at the references afresh, because a name in unlistedDocuments_ may have been declared by a
// file parsed since. Only names still undeclared are reported, in the order they were first
// missed.
void FileLoader::ReportMissingDocuments() const {
    std::unordered_set<std::string> missing;
    for (const auto& bucket : KdGdmoMdTemplRefBaseC::RefTab().buckets())
        for (const KdGdmoMdTemplRefBaseC* entry : bucket)
            if (entry->undeclared() && entry->kind() != KdTemplateKind::Module)
                missing.insert(entry->docId()->label());
    const std::string searched = searchedDirectories(index_);
    // No file ever gives the document of the files that no INDEX file claims.
    missing.erase(KdCbGdmoParserC::defaultDocument()->docId()->label());
    for (const std::string& name : unlistedDocuments_) {
        if (!missing.contains(name))
            continue;
        const std::string_view shown = withoutColon(name);
        if (searched.empty())
            kdMsg().inf(gavor::kDocumentNotFoundNoIndex, shown);
        else
            kdMsg().inf(gavor::kDocumentNotFound, shown, searched);
    }
}

// As with documents, a module without an INDEX entry may have turned up in some other file, and is
// then not reported.
void FileLoader::ReportMissingModules() const {
    std::unordered_set<std::string> defined;
    for (const KdGdmoMdDocumentC* document : repository_.documents())
        for (const KdAsn1MdModC* each : document->asn1Modules())
            defined.insert(each->modId()->label());
    const std::string searched = searchedDirectories(index_);
    for (const std::string& name : unlistedModules_) {
        if (defined.contains(name))
            continue;
        if (searched.empty())
            kdMsg().inf(gavor::kModuleNotFoundNoIndex, name);
        else
            kdMsg().inf(gavor::kModuleNotFound, name, searched);
    }
}

// Shares pending_ with the GDMO phase, which leaves it empty when it succeeds.
bool FileLoader::LoadMissingAsn1Files() {
    for (FindAsn1FilesToBeParsed(); !pending_.empty(); FindAsn1FilesToBeParsed())
        if (!ParseFile(takePending(), *KdCbGdmoParserC::defaultDocument()))
            return false;
    ReportMissingModules();
    return true;
}

void FileLoader::FindGdmoFilesToBeParsed() {
    for (const std::string& name : SearchUndefinedDocs()) {
        // The call with a name starts a listing and the one without continues it, so the index
        // must not be asked for another name in between. A document may have several files.
        auto file = index_.GetGdmoFile(name);
        if (!file)
            unlistedDocuments_.push_back(name);
        for (; file; file = index_.GetGdmoFile())
            addPending(*file);
    }
}

void FileLoader::FindAsn1FilesToBeParsed() {
    for (const std::string& name : SearchReferencedModules()) {
        // A module has a single file, so there is no listing to continue.
        if (const auto file = index_.GetAsn1File(name))
            addPending(*file);
        else
            unlistedModules_.push_back(name);
    }
}

std::vector<std::string> FileLoader::SearchUndefinedDocs() {
    std::vector<std::string> names;
    for (const auto& bucket : KdGdmoMdTemplRefBaseC::RefTab().buckets())
        SearchUndefinedDocsInRow(bucket, names);
    return names;
}

void FileLoader::SearchUndefinedDocsInRow(const KdPMListC<KdGdmoMdTemplRefBaseC>& bucket,
                                          std::vector<std::string>& names) {
    // References to modules are left to the ASN.1 phase.
    for (const KdGdmoMdTemplRefBaseC* entry : bucket)
        if (entry->undeclared() && entry->kind() != KdTemplateKind::Module)
            AddIfNeeded(names, entry->docId()->label(), knownDocuments_);
}

std::vector<std::string> FileLoader::SearchReferencedModules() {
    // All defined names must be known before any import is looked at. If module A imports from B
    // and B stands later in the list, a single pass would go looking for a file for B.
    for (const KdGdmoMdDocumentC* document : repository_.documents())
        for (const KdAsn1MdModC* each : document->asn1Modules())
            if (!searchedModules_.contains(each))
                knownModules_.insert(each->modId()->label());

    std::vector<std::string> names;
    const auto addOrigins = [&](const KdPMListC<KdAsn1MdSymbC>& symbols) {
        for (const KdAsn1MdSymbC* symbol : symbols)
            AddIfNeeded(names, symbol->originModId()->label(), knownModules_);
    };
    for (const KdGdmoMdDocumentC* document : repository_.documents()) {
        const auto& references = document->asn1Refs();
        // Compares the number of references with that of the last round, 0 for a new document.
        // Going from 0 to 3 scans the list, 3 again skips it, and 5 scans it whole, where names
        // already known are dropped.
        if (std::exchange(searchedReferences_[document], references.size()) != references.size())
            addOrigins(references);
        for (const KdAsn1MdModC* each : document->asn1Modules())
            if (searchedModules_.insert(each).second)
                addOrigins(each->imports());
    }
    return names;
}

// The index may give several names for a file; the first that belongs to a document in the
// repository decides. Null means that the index doesn't know the file, and the caller falls back
// on the default document.
KdGdmoMdDocumentC* FileLoader::GetAssociatedDoc(const std::string& file) {
    for (auto name = index_.GetGdmoDoc(file); name; name = index_.GetGdmoDoc())
        if (KdGdmoMdDocumentC* document = SearchNamedDoc(*name))
            return document;
    return CreateAssociatedDoc(file);
}

KdGdmoMdDocumentC* FileLoader::CreateAssociatedDoc(const std::string& file) {
    // Starts the listing again, as the search in GetAssociatedDoc has used it up. For the names A,
    // B and C, A becomes the label and B and C the aliases.
    const auto name = index_.GetGdmoDoc(file);
    if (!name)
        return nullptr;
    std::vector<std::string> aliases;
    while (auto alias = index_.GetGdmoDoc())
        aliases.push_back(std::move(*alias));

    // The identifier comes first because the document is built on it, and setObject then links
    // back. The document is not put in the repository here; ParseFile does that after a successful
    // parse.
    auto* docId = kdNew<KdGdmoMdDocIdC>(*name, nullptr, std::move(aliases), kdLocation("", 0));
    KdAsn1MdDocIdC::DocIdTab().addDocId(docId);
    auto* document = kdNew<KdGdmoMdDocumentC>(docId);
    docId->setObject(document);
    docId->setNickName(index_.GetNickName(*name).value_or(""));
    return document;
}

// Compares labels only, so an alias doesn't find the document.
KdGdmoMdDocumentC* FileLoader::SearchNamedDoc(std::string_view name) const {
    for (KdGdmoMdDocumentC* document : repository_.documents())
        if (document->docId()->label() == name)
            return document;
    return nullptr;
}

bool FileLoader::ParseFile(const std::string& file, KdGdmoMdDocumentC& document) {
    auto* reference = kdNew<KdGdmoMdFileRefC>(file);
    document.addFileRef(reference);
    return ParseFile(*reference, document);
}

bool FileLoader::ParseFile(KdGdmoMdFileRefC& file, KdGdmoMdDocumentC& document) {
    // ga_parse takes no arguments, so the document and file have to be set in the context
    // beforehand.
    repository_.parseContext().setCurrentDocId(document.docId());
    repository_.parseContext().setCurrentFile(&file);
    if (!ga_open(file.fileName())) {
        // errno has to be read before another call can change it.
        kdMsg().err(gavor::kCannotOpen, file.fileName(), std::strerror(errno));
        return false;
    }
    announce(file.fileName(), document);
    ga_parse();
    ga_close();
    // This status is the repository's, not the file's, so an error left from earlier also makes
    // this file fail.
    if (!repository_.syntaxIsGood()) {
        kdMsg().err(gavor::kParsingFailed, file.fileName());
        return false;
    }
    // A document made for its first file enters here. For its second file SearchNamedDoc finds it,
    // and it must not be added again.
    if (!repository_.documents().contains(&document))
        repository_.addDoc(&document);
    return true;
}
