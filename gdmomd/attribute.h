// The ATTRIBUTE template.
#pragma once

#include "gdmomd/template.h"

class KdGdmoMdAttC : public KdGdmoMdTemplateC {
public:
    KD_STREAMABLE;

    using Ref = KdAttRef;

    enum class Form { None = 0, Derived = 1, Syntax = 2 };

    enum class KdGdmoMdAttQualEnumT {
        Equality = 0,
        Ordering = 1,
        Substrings = 2,
        SetComparison = 3,
        SetIntersection = 4,
    };
    using Qualifier = KdGdmoMdAttQualEnumT;
    using Qualifiers = std::vector<Qualifier>;

    KdGdmoMdAttC() : KdGdmoMdTemplateC(Ref::kKind) {}
    KdGdmoMdAttC(std::string_view label, KdAttRef* derivedFrom, const Qualifiers& qualifiers,
                 KdBhvRefs behaviours, KdParRefs parameters, KdGdmoMdOidC* oid, Ref* own = nullptr);
    KdGdmoMdAttC(std::string_view label, KdAsn1MdTypeRefBaseC* syntax, const Qualifiers& qualifiers,
                 KdBhvRefs behaviours, KdParRefs parameters, KdGdmoMdOidC* oid, Ref* own = nullptr);
    ~KdGdmoMdAttC() override;

    Form form() const { return form_; }
    bool isDerived() const { return form_ == Form::Derived; }
    bool hasSyntax() const { return form_ == Form::Syntax; }

    // Each asserts that the attribute has that form.
    KdAttRef* derivedFrom() const;
    KdAsn1MdTypeRefBaseC* attributeSyntax() const;
    void setAttributeSyntax(KdAsn1MdTypeRefBaseC* type);

    // The attribute that this one is derived from; null when there is none or it is unresolved.
    const KdGdmoMdAttC* base() const { return kdTemplateOf(derivedFrom_); }

    // The syntax at the end of DERIVED FROM; null when that chain is broken or cyclic.
    KdAsn1MdTypeRefBaseC* actualAsn1Type() const;

    // The attribute's own MATCHES FOR. The word has EQUALITY in bit 31, ORDERING in bit 30...
    bool matches(Qualifier qualifier) const { return matchFlags_ & flagOf(qualifier); }

    const KdBhvRefs& behaviours() const { return behaviours_; }
    const KdParRefs& parameters() const { return parameters_; }

    // Exchanges the syntax for an unresolved reference of its own.
    void unReLook();

    void updateLocations() override;
    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    void streamObject(KdPStreamC& stream) const override;
    int streamKind() const override { return gdmoStreamKind::kAttribute; }

private:
    KdGdmoMdAttC(std::string_view label, Form form, const Qualifiers& qualifiers,
                 KdBhvRefs behaviours, KdParRefs parameters, KdGdmoMdOidC* oid, Ref* own);

    static std::uint32_t flagOf(Qualifier qualifier);

    Form form_ = Form::None;
    std::uint32_t matchFlags_ = 0;
    KdAttRef* derivedFrom_ = nullptr;
    KdAsn1MdTypeRefBaseC* syntax_ = nullptr;
    KdBhvRefs behaviours_;
    KdParRefs parameters_;
};
