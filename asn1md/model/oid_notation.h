// An object identifier as it was written, and the arcs to which it resolves.
#pragma once

#include "asn1md/model/named_number.h"
#include "kordelix/oid.h"

#include <optional>

class KdGdmoMdOidC final : public KdAsn1MdNode<KdGdmoMdPrintableC> {
public:
    KD_STREAMABLE;

    using Components = KdPMListC<KdGdmoMdOidElemC>;

    explicit KdGdmoMdOidC(Components components = {}) : components_(std::move(components)) {}

    const Components& components() const { return components_; }
    Components& components() { return components_; }

    // Null until the notation has been resolved.
    const KdOsiOidC* resolved() const { return resolved_ ? &*resolved_ : nullptr; }
    void setResolved(const KdOsiOidC& arcs) { resolved_ = arcs; }

    // This object, or null after messages that carry the given name and position.
    KdGdmoMdOidC* resolve(std::string_view name, std::string_view fileName, int line);
    void unResolve();

    KdGdmoMdOidC* deepCopy(bool derefFlag, bool withoutType) const;

    // { iso(1) 2 250 };  1.2.250;  -- 1 2 250
    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    void tclStreamOut(KdGdmoMdPrintStrmC& out) const;
    void printVal(KdGdmoMdPrintStrmC& out) const;

    void streamObject(KdPStreamC& stream) const override;

private:
    Components components_;
    std::optional<KdOsiOidC> resolved_;
};
