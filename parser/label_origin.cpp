/*
 * Helps with an undeclared label by finding a document that does declare it. The references
 * already in memory are asked first; then the files of the INDEX entries are scanned as plain
 * words, without a real parse. The word lists are kept by path, so further labels search the same
 * files without reading them again. When neither search finds a document, nothing is printed.
 */
#include "parser/label_origin.h"

#include "asn1md/model/identifiers.h"
#include "gdmomd/document.h"
#include "gdmomd/document_id.h"
#include "gdmomd/reference_table.h"
#include "gdmomd/template.h"
#include "kordelix/user_messages.h"
#include "parser/load_messages.h"
#include "parser/search_path.h"

#include <fstream>

namespace {

// The words that begin a template of the kind, after its label.
std::vector<std::string_view> keywordsOf(KdTemplateKind kind) {
    switch (kind) {
    case KdTemplateKind::Action: return {"ACTION"};
    case KdTemplateKind::AttributeGroup: return {"ATTRIBUTE", "GROUP"};
    case KdTemplateKind::Attribute: return {"ATTRIBUTE"};
    case KdTemplateKind::Behaviour: return {"BEHAVIOUR"};
    case KdTemplateKind::Class: return {"MANAGED", "OBJECT", "CLASS"};
    case KdTemplateKind::NameBinding: return {"NAME", "BINDING"};
    case KdTemplateKind::Notification: return {"NOTIFICATION"};
    case KdTemplateKind::Parameter: return {"PARAMETER"};
    case KdTemplateKind::Package: return {"PACKAGE"};
    default: return {};
    }
}

// Whether the words declare the label as a template of the kind.
bool declares(const std::vector<std::string>& words, std::string_view label, KdTemplateKind kind) {
    const std::vector<std::string_view> keywords = keywordsOf(kind);
    // Without this, a kind that has no keywords would match wherever the label occurs.
    if (keywords.empty())
        return false;
    // The bound leaves room for the label and its keywords. With NAME BINDING and three words, at
    // can only be 0, and words 1 and 2 are compared.
    for (std::size_t at = 0; at + keywords.size() < words.size(); ++at) {
        if (words[at] != label)
            continue;
        bool match = true;
        for (std::size_t i = 0; i < keywords.size() && match; ++i)
            match = words[at + 1 + i] == keywords[i];
        // An ATTRIBUTE GROUP is no ATTRIBUTE.
        const std::size_t after = at + 1 + keywords.size();
        if (match && kind == KdTemplateKind::Attribute && after < words.size() &&
            words[after] == "GROUP")
            match = false;
        if (match)
            return true;
    }
    return false;
}

std::string withoutColon(std::string name) {
    if (name.ends_with(':'))
        name.pop_back();
    return name;
}

} // namespace

void KdLabelOriginC::explain(const KdGdmoMdTemplRefBaseC& reference) {
    std::string document = loadedDocumentOf(reference);
    // The files are read only when no loaded document has the answer.
    if (document.empty())
        document = listedDocumentOf(reference);
    if (document.empty())
        return;
    kdMsg().inf(locationOf(reference), gavor::kLabelDefinedElsewhere, reference.label(), document,
                document + ':' + reference.label());
}

std::string KdLabelOriginC::loadedDocumentOf(const KdGdmoMdTemplRefBaseC& reference) const {
    for (const KdGdmoMdTemplRefBaseC* other :
         KdGdmoMdTemplRefBaseC::RefTab().labelled(reference.label())) {
        const KdGdmoMdTemplateC* declared = other->declaredTemplate();
        // The label alone is not enough, since templates of different kinds may share it. A
        // declaration without a document or document identifier has no name to offer and is passed
        // over.
        if (other->kind() == reference.kind() && declared && declared->document() &&
            declared->document()->docId())
            return withoutColon(declared->document()->docId()->label());
    }
    return {};
}

std::string KdLabelOriginC::listedDocumentOf(const KdGdmoMdTemplRefBaseC& reference) {
    // The first entry whose file declares the label wins, so the order of the INDEX entries
    // decides between several.
    for (const GdmoEntryC& entry : index_.gdmoEntries()) {
        if (declares(wordsOf(entry.path), reference.label(), reference.kind()))
            return entry.docName;
    }
    return {};
}

const std::vector<std::string>& KdLabelOriginC::wordsOf(const std::string& path) {
    // The entry is made before the file is read, so a file that cannot be opened leaves an empty
    // list and is not tried again. The reference that is returned stays valid as the map grows,
    // because unordered_map does not move its elements.
    const auto [found, isNew] = words_.try_emplace(path);
    if (!isNew)
        return found->second;
    std::ifstream lines(path, std::ios::binary);
    for (std::string line; std::getline(lines, line);) {
        // A comment runs from "--" to the next "--" or to the end of the line.
        bool inComment = false;
        std::size_t at = 0;
        while (at < line.size()) {
            if (line.compare(at, 2, "--") == 0) {
                inComment = !inComment;
                at += 2;
                continue;
            }
            // A word also ends where a comment starts: `abc--x` gives `abc`. If neither a
            // separator nor "--" follows, end is npos and the word takes the rest of the line.
            const std::size_t end =
                std::min(line.find_first_of(" \t\r\f\v;,", at), line.find("--", at));
            // "--" was handled above, so this is a separator; without the step the loop would stay
            // here.
            if (end == at) {
                ++at;
                continue;
            }
            if (!inComment)
                found->second.emplace_back(line.substr(at, end - at));
            at = end == std::string::npos ? line.size() : end;
        }
    }
    return found->second;
}
