#include "backend/agent/class_selector.h"

#include "gdmomd/document.h"
#include "kordelix/characters.h"
#include "kordelix/file_reference.h"
#include "kordelix/user_messages.h"
#include "parser/file_names.h"
#include "parser/load_messages.h"
#include "parser/load_pipeline.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace {

// "name": gives name.
std::string_view bareName(std::string_view name) {
    if (name.ends_with(':'))
        name.remove_suffix(1);
    return name.size() < 2 ? name : name.substr(1, name.size() - 2);
}

std::string_view bareNameOf(const KdGdmoMdMocC* moc) {
    return bareName(moc->document() ? moc->document()->name() : std::string_view());
}

// The names that the INDEX files give a file of the document are all names of it.
bool isIndexNameOf(std::string_view name, const KdGdmoMdDocumentC& document) {
    RvGdmoAsnIndexC& index = RvGdmoParserC::gdmoAsnIndex();
    for (const KdGdmoMdFileRefC* file : document.fileRefs())
        for (auto listed = index.GetGdmoDoc(realPathOf(file->fileName())); listed;
             listed = index.GetGdmoDoc())
            if (name == bareName(*listed))
                return true;
    return false;
}

// The name of the class's document, one of its aliases, or another name of it in the INDEX.
bool isNameOfDocument(std::string_view name, const KdGdmoMdMocC* moc) {
    const KdGdmoMdDocumentC* document = moc->document();
    if (name == bareNameOf(moc))
        return true;
    if (!document)
        return false;
    const auto isAlias = [&](const std::string& alias) { return name == bareName(alias); };
    const KdGdmoMdDocIdC* docId = document->docId();
    return (docId && std::ranges::any_of(docId->aliases(), isAlias)) ||
           isIndexNameOf(name, *document);
}

} // namespace

bool MocSelectorC::SelEntryC::MatchMoc(const KdGdmoMdMocC* moc) const {
    return label == moc->label() && (!document || isNameOfDocument(*document, moc));
}

void MocSelectorC::InitFromFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        kdMsg().wrn(gavor::kCannotOpen, path, std::strerror(errno));
        return;
    }
    path_ = path;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (auto entry = ParseLine(line, path, number)) {
            entry->line = number;
            add(std::move(*entry));
        }
    }
}

void MocSelectorC::warnOfUnmatched(const SelEntryC& entry) const {
    const std::string name =
        entry.document ? '"' + *entry.document + "\":" + entry.label : entry.label;
    kdMsg().wrn(path_, entry.line, gavor::kNoSuchClass, name);
}

std::optional<MocSelectorC::SelEntryC>
MocSelectorC::ParseLine(std::string_view line, const std::string& path, int lineNumber) {
    SelEntryC entry;
    line = kdTrim(line);
    if (!line.empty() && chars::isDelimiter(line.front())) {
        const std::size_t close = line.find(line.front(), 1);
        if (close == std::string_view::npos) {
            kdMsg().wrn(path, lineNumber, gavor::kMissingDelimiter);
            return {};
        }
        entry.document = line.substr(1, close - 1);
        line.remove_prefix(close + 1);
        if (line.starts_with(':'))
            line.remove_prefix(1);
        else
            kdMsg().wrn(path, lineNumber, gavor::kMissingColon);
    }

    entry.label = line.substr(0, line.find_first_of(kSpaceCharacters));
    if (entry.label.empty())
        return {};

    const std::string_view rest = kdTrim(line.substr(entry.label.size()));
    entry.async = rest.starts_with("async");
    if (!entry.async && !rest.empty())
        kdMsg().wrn(path, lineNumber, gavor::kAsyncExpected);
    return entry;
}

void MocSelectorC::AddClassName(const KdGdmoMdMocC* moc) {
    add({moc->label(), std::string(bareNameOf(moc))});
}

bool MocSelectorC::IsAsync(const KdGdmoMdMocC* moc) const {
    const SelEntryC* entry = find(moc);
    return entry && entry->async;
}

void MocSelectorC::add(SelEntryC entry) {
    auto& sameLabel = entries_[entry.label];
    sameLabel.push_back(std::move(entry));
}

const MocSelectorC::SelEntryC* MocSelectorC::find(const KdGdmoMdMocC* moc) const {
    const auto sameLabel = entries_.find(moc->label());
    if (sameLabel == entries_.end())
        return nullptr;
    for (const SelEntryC& entry : sameLabel->second) {
        if (entry.MatchMoc(moc))
            return &entry;
    }
    return nullptr;
}
