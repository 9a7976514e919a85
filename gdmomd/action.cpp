/*
 * Builds ACTION templates, prints them as GDMO text and streams their fields. Apart from the
 * confirmed flag, everything lives in the operation base.
 */
#include "gdmomd/action.h"

#include "gdmomd/holder.h"

using namespace holder;

KD_DEFINE_STREAMABLE(KdGdmoMdActC);

KdGdmoMdActC::KdGdmoMdActC(std::string_view label, KdBhvRefs behaviours, bool confirmed,
                           KdParRefs parameters, KdAsn1MdTypeRefBaseC* infoSyntax,
                           KdAsn1MdTypeRefBaseC* replySyntax, KdGdmoMdOidC* oid, Ref* own)
    : KdGdmoMdOperationC(Ref::kKind, label, std::move(behaviours), std::move(parameters),
                         infoSyntax, replySyntax, oid, own),
      confirmed_(confirmed) {}

void KdGdmoMdActC::textStreamOut(KdGdmoMdPrintStrmC& out) const {
    printHeader(out, "ACTION");
    kdPrintElements(out, "BEHAVIOUR", behaviours_);
    // An unconfirmed action has no MODE clause at all.
    if (confirmed_)
        printClause(out, "MODE", "CONFIRMED");
    kdPrintElements(out, "PARAMETERS", parameters_);
    printOptionalClause(out, "WITH INFORMATION SYNTAX", infoSyntax_);
    printOptionalClause(out, "WITH REPLY SYNTAX", replySyntax_);
    printTrailer(out);
}

void KdGdmoMdActC::streamObject(KdPStreamC& stream) const {
    // Goes straight to the template base, because confirmed_ has its place in the stream between
    // the operation's behaviours_ and parameters_. Moving a field changes the streamed form.
    KdGdmoMdTemplateC::streamObject(stream);
    stream >> behaviours_ >> confirmed_ >> parameters_ >> infoSyntax_ >> replySyntax_;
}
