/*
 * Keeps the attributes that make up a group, with its FIXED flag and description, and prints and
 * streams them. Null elements are dropped at construction, and the rest are claimed and withdrawn
 * through the holder functions.
 */
#include "gdmomd/attribute_group.h"

#include "gdmomd/holder.h"

using namespace holder;

KD_DEFINE_STREAMABLE(KdGdmoMdAtgC);

KdGdmoMdAtgC::KdGdmoMdAtgC(std::string_view label, KdAttRefs elements, bool fixed,
                           std::string_view description, KdGdmoMdOidC* oid, Ref* own)
    : KdGdmoMdTemplateC(Ref::kKind, label, oid, own), elements_(withoutNull(std::move(elements))),
      fixed_(fixed), description_(description) {}

KdGdmoMdAtgC::~KdGdmoMdAtgC() {
    withdraw(this, elements_);
}

void KdGdmoMdAtgC::updateLocations() {
    claim(this, elements_);
}

void KdGdmoMdAtgC::textStreamOut(KdGdmoMdPrintStrmC& out) const {
    printHeader(out, "ATTRIBUTE GROUP");
    kdPrintElements(out, "GROUP ELEMENTS", elements_);
    if (fixed_)
        out << "FIXED;\n";
    // An empty description counts as none, so the text does not tell the two apart.
    if (!description_.empty())
        printClause(out, "DESCRIPTION", description_);
    printTrailer(out);
}

void KdGdmoMdAtgC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdTemplateC::streamObject(stream);
    stream >> elements_ >> fixed_ >> description_;
}
