// Small records that hold what has been read before the model has an object for it.
#pragma once

#include "gdmomd/reference.h"

// A template's label as it was written.
struct KdCbGdmoMdTmpLabelC {
    explicit KdCbGdmoMdTmpLabelC(std::string_view text = {}, KdGdmoMdDocIdC* written = nullptr)
        : docId(written), label(text) {}

    KdGdmoMdDocIdC* docId; // Null unless a document stood before the label.
    std::string label;
};

struct KdCbGdmoMdLocationC {
    std::string fileName;
    int line = 0;
    int column = 0;
};

// == asks for the same object, identEqual for the same label in the same document.
struct KdCbGdmoMdRefBaseC {
    bool operator==(const KdCbGdmoMdRefBaseC&) const = default;
    bool identEqual(const KdCbGdmoMdRefBaseC& other) const {
        return reference->identEqual(*other.reference);
    }

    KdGdmoMdTemplRefBaseC* reference = nullptr;
};
