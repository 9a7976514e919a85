// A source file, by the name under which it was opened.
#pragma once

#include "kordelix/printable.h"

class KdGdmoMdFileRefC : public KdGdmoMdPrintableC {
public:
    KD_STREAMABLE;

    explicit KdGdmoMdFileRefC(std::string_view fileName = {}) : fileName_(fileName) {}

    const std::string& fileName() const { return fileName_; }

    void textStreamOut(KdGdmoMdPrintStrmC& out) const override { out << fileName_; }
    void streamObject(KdPStreamC& stream) const override;

private:
    std::string fileName_;
};
