// The INDEX file of one directory, which says where documents and modules are defined:
//     # document, file, nickname
//     "Rec. X.721 | ISO/IEC 10165-2 : 1992"  dmi.gdmo  dmi
//     Attribute-ASN1Module                   attribute.asn
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct GdmoEntryC {
    // 0 when the names match. Their delimiters and a trailing colon do not count, and a name
    // matches any that goes on from it with '|'.
    int CompareDocName(std::string_view name) const;

    std::string docName;  // With its delimiters, without a colon.
    std::string path;     // The real path, when the file exists.
    std::string nickName; // Made from the file's name when the line gives none.
};

struct Asn1EntryC {
    std::string moduleName;
    std::string path;
};

class IndexFileC {
public:
    // 0 when the directory's INDEX has been read; otherwise a warning has said why not.
    [[nodiscard]] int SetFromFile(const std::string& directory);

    // In the order of their lines.
    const std::vector<GdmoEntryC>& gdmoEntries() const { return gdmoEntries_; }
    const std::vector<Asn1EntryC>& asn1Entries() const { return asn1Entries_; }

private:
    std::optional<std::string> LoadContent() const;
    void ParseContent(std::string_view text);
    void AddNewEntry(std::span<const std::string_view> fields, int line);

    std::string indexPath() const { return directory_ + "/INDEX"; }
    std::string pathOf(std::string_view fileName) const;

    std::string directory_;
    std::vector<GdmoEntryC> gdmoEntries_;
    std::vector<Asn1EntryC> asn1Entries_;
};
