// Where a label that its document does not declare is declared after all.
#pragma once

#include "gdmomd/reference.h"

#include <string>
#include <unordered_map>
#include <vector>

class RvGdmoAsnIndexC;

class KdLabelOriginC {
public:
    explicit KdLabelOriginC(const RvGdmoAsnIndexC& index) : index_(index) {}

    // After the error on an undeclared label: notes a document that declares a template of that
    // label and kind, a loaded one first, else one that the INDEX files list, and the label with
    // the document's name before it, as it is to be written.
    void explain(const KdGdmoMdTemplRefBaseC& reference);

private:
    // The name, without its colon, of the first document found.
    std::string loadedDocumentOf(const KdGdmoMdTemplRefBaseC& reference) const;
    std::string listedDocumentOf(const KdGdmoMdTemplRefBaseC& reference);

    // The words of a GDMO file outside comments; read once.
    const std::vector<std::string>& wordsOf(const std::string& path);

    const RvGdmoAsnIndexC& index_;
    std::unordered_map<std::string, std::vector<std::string>> words_;
};
