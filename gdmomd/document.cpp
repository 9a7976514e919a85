/*
 * Holds what one GDMO document was read into, prints it back as text and streams it. Templates are
 * owned here and also listed by kind, while modules are only pointed to. The identifier is the
 * document's symbol, so messages take their file from its location.
 */
#include "gdmomd/document.h"

#include "asn1md/model/module.h"
#include "kordelix/persistent_stream.h"

KD_DEFINE_STREAMABLE(KdGdmoMdDocumentC);

KdGdmoMdDocumentC::KdGdmoMdDocumentC(KdGdmoMdDocIdC* identifier, KdPMListC<KdGdmoMdFileRefC> files)
    : identifier_(identifier), name_(identifier ? identifier->label() : ""),
      files_(std::move(files)) {
    setSymbol(identifier);
}

KdGdmoMdDocumentC::~KdGdmoMdDocumentC() = default;

const std::string& KdGdmoMdDocumentC::fileName() const {
    return kdFileNameOf(identifier_ ? identifier_->location() : nullptr);
}

KdPMListC<KdAsn1MdModC> KdGdmoMdDocumentC::realAsn1Modules() const {
    // The copy is filtered, so modules_ keeps the module made for the templates' references.
    KdPMListC<KdAsn1MdModC> written = modules_;
    written.removeIf([](const KdAsn1MdModC* each) { return each->isDocumentModule(); });
    return written;
}

KdAsn1MdModC* KdGdmoMdDocumentC::module(std::string_view name) const {
    for (KdAsn1MdModC* each : modules_)
        if (each->modId() && each->modId()->label() == name)
            return each;
    return nullptr;
}

void KdGdmoMdDocumentC::textStreamOut(KdGdmoMdPrintStrmC& out) const {
    out << "--\n-- GDMO Document: ";
    if (identifier_)
        out << *identifier_;
    out << "\n--\n";
    printAnnotations(out, identifier_, "--");
    for (const auto& each : templates_)
        out << *each;
    for (const KdAsn1MdModC* each : modules_)
        out << *each;
}

void KdGdmoMdDocumentC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdObjectC::streamObject(stream);
    // A null pointer takes this place in the stream, before the lists by kind; a reader depends on
    // the same order.
    KdStreamableC* reserved = nullptr;
    stream >> identifier_ >> name_ >> reserved;
    std::apply([&stream](const auto&... lists) { (stream >> ... >> lists); }, byKind_);
    stream >> templates_ >> modules_;
}
