/*
 * Writes streamable objects as delimited text. A pointer met outside a graph starts writeGraph(),
 * which writes the object and all it points to; pointers met inside are held back in heldBack_ and
 * expanded from a stack rather than by recursion. Text that follows such a pointer is held back
 * with it, so the output has the order that recursion would give. An object met again is written
 * as a reference number only.
 */
#include "kordelix/export_stream.h"

#include "kordelix/pointer_repository.h"
#include "kordelix/trace.h"

#include <array>
#include <charconv>
#include <iterator>

KD_TRACE_UNIT("pstrm");

namespace {

// The shortest text that reads back as the same number.
std::string exactText(double value) {
    // Sized for the longest such text; to_chars writes no terminating zero.
    std::array<char, sizeof "-2.2250738585072014e-308"> text{};
    return {text.data(), std::to_chars(text.begin(), text.end(), value).ptr};
}

} // namespace

KdPStreamExportC::KdPStreamExportC(std::ostream& out) : out_(out) {
    KD_TRACE(class_ctor, "construct KdPStreamExportC");
}

KdPStreamExportC::~KdPStreamExportC() {
    KD_TRACE(class_dtor, "destroy KdPStreamExportC");
}

void KdPStreamExportC::checkStream() {
    write(std::to_string(kMagicNumber), kValueDelimiter);
}

KdPStreamC& KdPStreamExportC::streamInt(int& value) {
    KD_TRACE(class_lev3, "export int " << value);
    return write(std::to_string(value), kValueDelimiter);
}

KdPStreamC& KdPStreamExportC::streamDouble(double& value) {
    KD_TRACE(class_lev3, "export double " << value);
    return write(exactText(value), kValueDelimiter);
}

KdPStreamC& KdPStreamExportC::streamString(std::string& value) {
    KD_TRACE(class_lev3, "export string `" << (value.empty() ? "empty-string" : value) << '\'');
    // With the length in front, the text itself may contain the delimiter.
    write(std::to_string(value.size()), kValueDelimiter);
    return write(value, kTextDelimiter);
}

KdPStreamC& KdPStreamExportC::streamBool(bool& value) {
    KD_TRACE(class_lev3, "export bool " << (value ? 'T' : 'F'));
    return write(value ? "1" : "0", kValueDelimiter);
}

KdPStreamC& KdPStreamExportC::streamEmbedded(const KdStreamableC& object) {
    KD_TRACE(class_lev3, "export `" << object.streamName() << "' object");
    object.streamObject(*this);
    return *this;
}

KdPStreamC& KdPStreamExportC::streamPointer(const KdStreamableC*& object) {
    KD_TRACE(class_lev3, "export object ptr: " << object);
    if (!object)
        write(kNilTag, kTextDelimiter);
    else if (inGraph_)
        heldBack_.push_back({"", object});
    else
        writeGraph(*object);
    return *this;
}

KdPStreamC& KdPStreamExportC::write(std::string_view text, char delimiter) {
    if (heldBack_.empty()) {
        out_ << text << delimiter;
        return *this;
    }
    // Text after a held-back pointer opens a new piece, which further text then joins.
    if (heldBack_.back().object)
        heldBack_.push_back({"", nullptr});
    heldBack_.back().text.append(text).push_back(delimiter);
    return *this;
}

// Depth first, on a stack of its own: a chain of pointers can be as long as the model is large.
void KdPStreamExportC::writeGraph(const KdStreamableC& root) {
    inGraph_ = true;
    std::vector<Piece> stack{{"", &root}};
    while (!stack.empty()) {
        const Piece piece = std::move(stack.back());
        stack.pop_back();
        if (piece.object)
            writeObject(*piece.object);
        else
            out_ << piece.text;
        // Pushed in reverse, so that the first piece is popped first. If an object streams 1, a
        // pointer and 2, then 1 is out already, the pointer's object comes next with all that it
        // holds, and 2 follows.
        std::move(heldBack_.rbegin(), heldBack_.rend(), std::back_inserter(stack));
        heldBack_.clear();
    }
    inGraph_ = false;
}

void KdPStreamExportC::writeObject(const KdStreamableC& object) {
    unsigned long refNo = 0;
    // Registered before its members are streamed, so a pointer that leads back here finds it
    // known, and a cycle ends.
    const bool isNew = ptrRepository().registerObjectPtr(&object, refNo);
    write(isNew ? kObjectTag : kReferenceTag, kTextDelimiter);
    if (isNew)
        write(object.streamName(), kTextDelimiter);
    write(std::to_string(refNo), kValueDelimiter);
    if (isNew)
        object.streamObject(*this);
}
