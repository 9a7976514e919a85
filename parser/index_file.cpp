/*
 * Reads the INDEX file of one directory and sorts its lines into document entries and module
 * entries. SetFromFile stores the directory, which the later steps build their paths from, then
 * has LoadContent fetch the text and ParseContent cut it into lines and fields. AddNewEntry
 * decides by the form of the first field which list a line belongs to. Trouble with the directory
 * or the file makes SetFromFile give 1, while a bad line costs a warning and the reading goes on.
 */
#include "parser/index_file.h"

#include "kordelix/characters.h"
#include "kordelix/strings.h"
#include "kordelix/user_messages.h"
#include "parser/file_names.h"
#include "parser/load_messages.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sys/stat.h>

namespace {

constexpr std::size_t kMaxFields = 4;
constexpr std::string_view kSeparators = " \t\v\f\r";

// Separators between two equal delimiters belong to the field. An unclosed delimiter takes the
// rest of the line.
std::size_t fieldLength(std::string_view text) {
    std::size_t at = 0;
    for (; at < text.size() && kSeparators.find(text[at]) == std::string_view::npos; ++at) {
        // The closing delimiter must be the same character, so a '|' between double quotes is
        // plain text. For `"a b"  c` the search jumps from 0 to 4, the loop steps to 5 and stops
        // at the space: length 5.
        if (chars::isDelimiter(text[at]))
            at = std::min(text.find(text[at], at + 1), text.size() - 1);
    }
    return at;
}

// The fields are views into the line and must not outlive its text. What follows the fourth field
// is dropped.
std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    while (fields.size() < kMaxFields) {
        const std::size_t start = line.find_first_not_of(kSeparators);
        if (start == std::string_view::npos)
            break;
        line.remove_prefix(start);
        fields.push_back(line.substr(0, fieldLength(line)));
        line.remove_prefix(fields.back().size());
    }
    return fields;
}

bool isDocumentName(std::string_view field) {
    // Two characters at least, or a lone delimiter would count as both the opening and the closing
    // one.
    return field.size() >= 2 && chars::isDelimiter(field.front()) &&
           chars::isDelimiter(field.back());
}

// The field must not be empty, which fieldsOf ensures. `Attribute-ASN1Module` passes; `attribute`
// and `My_Module` do not.
bool isModuleName(std::string_view field) {
    return chars::isUpper(field.front()) && std::all_of(field.begin(), field.end(), [](char c) {
               return chars::isLetterOrDigit(c) || c == '-';
           });
}

std::string comparable(std::string_view docName) {
    if (docName.ends_with(':'))
        docName.remove_suffix(1);
    std::string text(docName);
    // Whatever the outer characters are, they become '|', so `"X.721":` turns into `|X.721|`. An
    // empty name stays empty.
    if (!text.empty())
        text.front() = text.back() = '|';
    return text;
}

void warnOfDirectory(const std::string& directory, int error) {
    switch (error) {
    // The caller has dealt with a directory that does not exist, so ENOENT is put down to the
    // INDEX file here.
    case ENOENT: kdMsg().wrn(gavor::kNoIndexFile, directory); break;
    case EACCES: kdMsg().wrn(gavor::kAccessDenied, directory); break;
    case ENOTDIR: kdMsg().wrn(gavor::kInvalidDirectory, directory); break;
    default: kdMsg().wrn(gavor::kAccessError, error, directory);
    }
}

} // namespace

int GdmoEntryC::CompareDocName(std::string_view name) const {
    const std::string ours = comparable(docName);
    const std::string theirs = comparable(name);
    // Without its two delimiters a name would be a prefix of every other.
    if (theirs.size() < 2)
        return 1;
    // Comparing over the shorter length lets either name be the longer one: `|X.721|` matches
    // `|X.721|ISO|` in 7 characters. The closing '|' keeps `|X.72|` from matching `|X.721|`, where
    // it meets the '1'.
    const std::size_t length = std::min(ours.size(), theirs.size());
    return ours.compare(0, length, theirs, 0, length);
}

int IndexFileC::SetFromFile(const std::string& directory) {
    // Must come first: indexPath and pathOf both build on it. New entries are appended to those
    // that the object already holds.
    directory_ = directory;
    const std::optional<std::string> text = LoadContent();
    if (!text)
        return 1;
    ParseContent(*text);
    return 0;
}

std::optional<std::string> IndexFileC::LoadContent() const {
    const std::string path = indexPath();
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        // Kept because the second stat, which tells a missing directory from a missing INDEX, may
        // overwrite errno.
        const int error = errno;
        if (error == ENOENT && stat(directory_.c_str(), &status) != 0 && errno == ENOENT)
            kdMsg().wrn(gavor::kNoDirectory, directory_);
        else
            warnOfDirectory(directory_, error);
        return std::nullopt;
    }
    std::ifstream file;
    if (S_ISREG(status.st_mode))
        file.open(path);
    else
        errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    if (!file.is_open()) {
        kdMsg().wrn(gavor::kCannotOpen, path, std::strerror(errno));
        return std::nullopt;
    }
    std::string text;
    std::getline(file, text, '\0');
    return text;
}

void IndexFileC::ParseContent(std::string_view text) {
    int number = 0;
    for (const std::string_view line : kdSplit(text, "\n")) {
        // Counted before the test for '#', so that comment lines count in the line numbers of
        // warnings.
        ++number;
        if (line.starts_with('#'))
            continue;
        if (const auto fields = fieldsOf(line); !fields.empty())
            AddNewEntry(fields, number);
    }
}

void IndexFileC::AddNewEntry(std::span<const std::string_view> fields, int line) {
    if (fields.size() < 2) {
        std::fprintf(stderr, "Warning : missing fields on line %d\n", line);
        return;
    }
    const std::string name(fields[0]);
    if (isDocumentName(name)) {
        gdmoEntries_.push_back(
            {name, pathOf(fields[1]),
             fields.size() > 2 ? std::string(fields[2]) : CSymbolize(BaseName(fields[1]))});
    } else if (isModuleName(name)) {
        if (fields.size() > 2)
            std::fprintf(stderr, "Warning : ignoring field 4 online %d\n", line);
        if (fields.size() > 3)
            std::fprintf(stderr, "Warning : ignoring field 5 online %d\n", line);
        asn1Entries_.push_back({name, pathOf(fields[1])});
    } else {
        kdMsg().wrn(indexPath(), line, gavor::kBadFirstField);
    }
}

std::string IndexFileC::pathOf(std::string_view fileName) const {
    const std::string name(fileName);
    // A relative name is taken from the INDEX file's directory, not from the working directory.
    return realPathOf(name.starts_with('/') ? name : directory_ + "/" + name);
}
