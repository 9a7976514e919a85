/*
 * Merges the INDEX entries of several directories into one list of documents and one map of
 * modules, and answers lookups from these. A document or file lookup with an argument stores what
 * is sought and resets a position, from which the overload without an argument resumes. The two
 * searches keep separate positions and can be interleaved.
 */
#include "parser/search_path.h"

#include "parser/file_names.h"

void RvGdmoAsnIndexC::AddPath(const std::string& directory) {
    IndexFileC index;
    const std::string path = realPathOf(directory);
    if (index.SetFromFile(path) != 0)
        return;
    directories_.push_back(path);
    documents_.insert(documents_.end(), index.gdmoEntries().begin(), index.gdmoEntries().end());
    // try_emplace keeps an existing entry, so a module listed by two directories stays with the
    // one added first.
    for (const Asn1EntryC& entry : index.asn1Entries())
        moduleFiles_.try_emplace(entry.moduleName, entry.path);
}

std::optional<std::string> RvGdmoAsnIndexC::GetGdmoFile(std::string_view docName) {
    soughtDocument_ = docName;
    nextForDocument_ = 0;
    return GetGdmoFile();
}

std::optional<std::string> RvGdmoAsnIndexC::GetGdmoFile() {
    while (nextForDocument_ < documents_.size()) {
        // The position moves on before the comparison: a match at index 2 leaves 3 for the next
        // call.
        const GdmoEntryC& entry = documents_[nextForDocument_++];
        if (entry.CompareDocName(soughtDocument_) == 0)
            return entry.path;
    }
    return std::nullopt;
}

std::optional<std::string> RvGdmoAsnIndexC::GetGdmoDoc(std::string_view path) {
    soughtFile_ = path;
    nextForFile_ = 0;
    return GetGdmoDoc();
}

std::optional<std::string> RvGdmoAsnIndexC::GetGdmoDoc() {
    while (nextForFile_ < documents_.size()) {
        const GdmoEntryC& entry = documents_[nextForFile_++];
        if (entry.path == soughtFile_)
            return entry.docName + ":";
    }
    // Unlike GetGdmoFile, which stays at the end, this search rewinds, so a further call can find
    // the first match again.
    nextForFile_ = 0;
    return std::nullopt;
}

std::optional<std::string> RvGdmoAsnIndexC::GetAsn1File(const std::string& moduleName) const {
    const auto found = moduleFiles_.find(moduleName);
    if (found == moduleFiles_.end())
        return std::nullopt;
    return found->second;
}

std::optional<std::string> RvGdmoAsnIndexC::GetNickName(std::string_view docName) const {
    for (const GdmoEntryC& entry : documents_) {
        if (entry.CompareDocName(docName) == 0)
            return entry.nickName;
    }
    return std::nullopt;
}
