// Parses the files of one run, each of them once and into the right document. Each step stops at
// the first file that cannot be opened or has a syntax error, and gives false after its message.
#pragma once

#include "parser/repository.h"
#include "parser/search_path.h"

#include <deque>
#include <unordered_set>

class FileLoader {
public:
    FileLoader(KdCbGdmoMdRepositoryC& repository, RvGdmoAsnIndexC& index)
        : repository_(repository), index_(index) {}

    // The files after DEFINED BY.
    [[nodiscard]] bool LoadFilesFromMasterFile();

    // The command line's files, then those of the documents that are referred to but not defined.
    [[nodiscard]] bool LoadMissingGdmoFiles();

    // The files of the modules that are referred to but not defined.
    [[nodiscard]] bool LoadMissingAsn1Files();

private:
    // True the first time that the file is met, under whatever name.
    bool claim(const std::string& file);
    void addPending(const std::string& file);
    std::string takePending();

    void FindGdmoFilesToBeParsed();
    // Notes each document that the INDEX files did not give, and that is still missing.
    void ReportMissingDocuments() const;
    void ReportMissingModules() const;
    void FindAsn1FilesToBeParsed();

    // The names of what is missing, except those that an earlier call has given.
    std::vector<std::string> SearchUndefinedDocs();
    std::vector<std::string> SearchReferencedModules();
    void SearchUndefinedDocsInRow(const KdPMListC<KdGdmoMdTemplRefBaseC>& bucket,
                                  std::vector<std::string>& names);

    // Null when no INDEX lists the file.
    KdGdmoMdDocumentC* GetAssociatedDoc(const std::string& file);
    KdGdmoMdDocumentC* CreateAssociatedDoc(const std::string& file);
    KdGdmoMdDocumentC* SearchNamedDoc(std::string_view name) const;

    [[nodiscard]] bool ParseFile(const std::string& file, KdGdmoMdDocumentC& document);
    [[nodiscard]] bool ParseFile(KdGdmoMdFileRefC& file, KdGdmoMdDocumentC& document);

    KdCbGdmoMdRepositoryC& repository_;
    RvGdmoAsnIndexC& index_;
    std::unordered_set<std::string> claimed_; // Real paths, loaded or pending.
    std::deque<std::string> pending_;

    // What has been looked at once need not be looked at again.
    std::unordered_set<std::string> knownDocuments_;
    std::vector<std::string> unlistedDocuments_;
    std::vector<std::string> unlistedModules_;
    std::unordered_set<std::string> knownModules_;
    std::unordered_set<const KdAsn1MdModC*> searchedModules_;
    std::unordered_map<const KdGdmoMdDocumentC*, std::size_t> searchedReferences_;
};
