// The ACTION template.
#pragma once

#include "gdmomd/operation.h"

// Adds just the confirmed flag; behaviours, parameters and both syntaxes are handed to
// KdGdmoMdOperationC, which also gets the kind that tells an action from other operations.
class KdGdmoMdActC : public KdGdmoMdOperationC {
public:
    KD_STREAMABLE;

    using Ref = KdActRef;

    // Leaves an unconfirmed action without label or syntaxes.
    KdGdmoMdActC() : KdGdmoMdOperationC(Ref::kKind) {}
    KdGdmoMdActC(std::string_view label, KdBhvRefs behaviours, bool confirmed, KdParRefs parameters,
                 KdAsn1MdTypeRefBaseC* infoSyntax, KdAsn1MdTypeRefBaseC* replySyntax,
                 KdGdmoMdOidC* oid, Ref* own = nullptr);

    bool confirmed() const { return confirmed_; }

    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    void streamObject(KdPStreamC& stream) const override;
    int streamKind() const override { return gdmoStreamKind::kAction; }

private:
    bool confirmed_ = false;
};
