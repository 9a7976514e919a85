#include "gdmomd/template.h"

#include "asn1md/model/oid_notation.h"
#include "asn1md/model/symbol.h"
#include "gdmomd/document.h"
#include "gdmomd/pragmas.h"
#include "kordelix/persistent_stream.h"
#include "kordelix/trace.h"

#include <algorithm>

KD_TRACE_UNIT("gdmomd");
KD_DEFINE_STREAMABLE(KdGdmoMdTemplateC);

KdGdmoMdTemplateC::KdGdmoMdTemplateC(KdTemplateKind kind, std::string_view label, KdGdmoMdOidC* oid,
                                     KdGdmoMdTemplRefBaseC* own)
    : label_(label), oid_(oid), kind_(kind) {
    setSymbol(own);
}

KdGdmoMdTemplateC::~KdGdmoMdTemplateC() {
    if (!KdModelArena::releasing() && symbol() && symbol()->object() == this)
        symbol()->deleteDecl();
}

std::string KdGdmoMdTemplateC::labelAsIdent() const {
    if (symbol() && !symbol()->genName().empty())
        return symbol()->genName();
    std::string name = label_;
    std::replace(name.begin(), name.end(), '-', '_');
    KD_TRACE(class_lev1, "genName is \"\" for labelAsIdent(), using '" << name << "'");
    return name;
}

std::string KdGdmoMdTemplateC::fullName() const {
    const KdGdmoMdDocIdC* docId = document_ ? document_->docId() : nullptr;
    if (!docId || docId->kind() != KdGdmoMdDocIdC::Kind::ByName)
        return label_;
    return docId->label() + (docId->label().ends_with(':') ? "" : ":") + label_;
}

const std::string& KdGdmoMdTemplateC::fileName() const {
    return kdFileNameOf(symbol() ? symbol()->declLocation() : nullptr);
}

const KdOsiOidC* KdGdmoMdTemplateC::osiOid() const {
    return oid_ ? oid_->resolved() : nullptr;
}

bool KdGdmoMdTemplateC::setLocalIdFromPragmas() {
    if (!symbol())
        return false;
    for (const std::string& pragma : symbol()->pragmas()) {
        const std::string_view operand = kdPragmaOperand(pragma, "KD_LOCAL_ID").value_or("");
        if (const std::int32_t id = kdLeadingInteger(operand).value_or(0)) {
            localId_ = id;
            return true;
        }
    }
    return false;
}

void KdGdmoMdTemplateC::printHeader(KdGdmoMdPrintStrmC& out, std::string_view keyword) const {
    out << '\n' << label_ << ' ' << keyword << '\n';
    if (out.debug) {
        out << "-- template ptr: " << static_cast<const void*>(this) << '\n';
        out << "-- localIdent: " << localId_ << '\n';
        out << "-- userHook: " << userHook_ << '\n';
    }
    printAnnotations(out, symbol(), "--");
    ++out.level;
}

void KdGdmoMdTemplateC::printTrailer(KdGdmoMdPrintStrmC& out) const {
    if (oid_) {
        out << "REGISTERED AS\n";
        ++out.level;
        out << *oid_ << ";\n";
        --out.level;
        if (out.debug) {
            oid_->printVal(out);
            out << '\n';
        }
    } else if (kind_ != KdTemplateKind::Behaviour) {
        out << ";\n";
    }
    --out.level;
}

void KdGdmoMdTemplateC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdObjectC::streamObject(stream);
    stream >> document_ >> kind_ >> label_ >> oid_ >> localId_ >> userHook_;
}
