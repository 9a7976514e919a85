// Writes objects as lines of text. Write failures show in the state of the output stream.
#pragma once

#include "kordelix/persistent_stream.h"

#include <iosfwd>

class KdPStreamExportC : public KdPStreamC {
public:
    explicit KdPStreamExportC(std::ostream& out);
    ~KdPStreamExportC() override;

    bool importing() const override { return false; }
    bool exporting() const override { return true; }
    void checkStream() override;

private:
    // Text that is ready, or else an object whose turn has not come.
    struct Piece {
        std::string text;
        const KdStreamableC* object;
    };

    KdPStreamC& streamInt(int& value) override;
    KdPStreamC& streamDouble(double& value) override;
    KdPStreamC& streamString(std::string& value) override;
    KdPStreamC& streamBool(bool& value) override;
    KdPStreamC& streamEmbedded(const KdStreamableC& object) override;
    KdPStreamC& streamPointer(const KdStreamableC*& object) override;

    KdPStreamC& write(std::string_view text, char delimiter);
    void writeGraph(const KdStreamableC& root);
    void writeObject(const KdStreamableC& object);

    std::ostream& out_;
    bool inGraph_ = false;
    std::vector<Piece> heldBack_; // The current object's fields, from its first pointer on.
};
