/*
 * Prints and streams a behaviour, whose only content beyond the template base is its definition
 * text.
 */
#include "gdmomd/behaviour.h"

#include "gdmomd/holder.h"

using namespace holder;

KD_DEFINE_STREAMABLE(KdGdmoMdBhvC);

void KdGdmoMdBhvC::textStreamOut(KdGdmoMdPrintStrmC& out) const {
    printHeader(out, "BEHAVIOUR");
    printClause(out, "DEFINED AS", definition_);
    printTrailer(out);
}

void KdGdmoMdBhvC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdTemplateC::streamObject(stream);
    stream >> definition_;
}
