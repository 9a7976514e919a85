// The directories in whose INDEX files missing documents and modules are looked up.
#pragma once

#include "parser/index_file.h"

#include <unordered_map>

// Answers come in the order of the directories, and within one in the order of its lines. Every
// path given or taken is a real path (realPathOf), unless the file does not exist.
class RvGdmoAsnIndexC {
public:
    // A directory without a readable INDEX is left out, with a warning.
    void AddPath(const std::string& directory);

    // The first file listed for the document; without an argument, the next one of that search.
    std::optional<std::string> GetGdmoFile(std::string_view docName);
    std::optional<std::string> GetGdmoFile();

    // The first document listed for the file, with a colon appended; without an argument, the
    // next one of that search, which starts over after it has given none.
    std::optional<std::string> GetGdmoDoc(std::string_view path);
    std::optional<std::string> GetGdmoDoc();

    std::optional<std::string> GetAsn1File(const std::string& moduleName) const;
    std::optional<std::string> GetNickName(std::string_view docName) const;

    // Every document entry of the search path, in its order.
    const std::vector<GdmoEntryC>& gdmoEntries() const { return documents_; }

    // Those whose INDEX file has been read, in the order of the search.
    const std::vector<std::string>& directories() const { return directories_; }

private:
    std::vector<std::string> directories_;
    std::vector<GdmoEntryC> documents_;
    std::unordered_map<std::string, std::string> moduleFiles_;

    // Each search, with the index of the next entry that it will try.
    std::string soughtDocument_;
    std::size_t nextForDocument_ = 0;
    std::string soughtFile_;
    std::size_t nextForFile_ = 0;
};
