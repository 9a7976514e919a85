// A label as a template writes it, or as it declares it. References live in the arena.
#pragma once

#include "kordelix/symbol.h"

class KdAsn1MdTypeRefBaseC;
class KdAsn1MdValueRefBaseC;
class KdGdmoMdActC;
class KdGdmoMdAtgC;
class KdGdmoMdAttC;
class KdGdmoMdBhvC;
class KdGdmoMdDocIdC;
class KdGdmoMdMocC;
class KdGdmoMdNbdC;
class KdGdmoMdNtfC;
class KdGdmoMdParC;
class KdGdmoMdPkgC;
class KdGdmoMdRefTabC;
class KdGdmoMdTemplateC;

enum class KdTemplateKind {
    Any = 0,
    Action = 1,
    AttributeGroup = 2,
    Attribute = 3,
    Behaviour = 4,
    Class = 5,
    NameBinding = 6,
    Notification = 7,
    Parameter = 8,
    Package = 9,
    Module = 10, // A reference to an ASN.1 module; no template has this kind.
};

// The location's file, for a message; "?" when there is no location.
const std::string& kdFileNameOf(const KdGdmoMdLocationC* location);

class KdGdmoMdTemplRefBaseC : public KdGdmoMdUSymbC {
public:
    KD_STREAMABLE;

    using TemplRefTypeEnum = KdTemplateKind;

    // The model's one table: empty at first use, gone when the arena is reset.
    static KdGdmoMdRefTabC& RefTab();

    explicit KdGdmoMdTemplRefBaseC(KdTemplateKind kind = KdTemplateKind::Any) : kind_(kind) {}
    KdGdmoMdTemplRefBaseC(KdTemplateKind kind, std::string_view label, KdGdmoMdDocIdC* qualifier,
                          KdGdmoMdLocationC* location, KdStreamableC* declared);

    KdTemplateKind kind() const { return kind_; }

    // The document in which the label is looked up. Null only in an empty reference.
    KdGdmoMdDocIdC* docId() const { return qualifier_; }
    void setDocId(KdGdmoMdDocIdC* qualifier) { qualifier_ = qualifier; }

    // Whether a document was written before the label.
    bool explicitlyQualified() const { return mark1(); }
    void setExplicitlyQualified() { setMark1(); }

    // Null while the label is undeclared, and for a module reference.
    KdGdmoMdTemplateC* declaredTemplate() const;

    // The same label in the same document; == also compares the kinds.
    bool identEqual(const KdGdmoMdTemplRefBaseC& other) const;
    bool operator==(const KdGdmoMdTemplRefBaseC& other) const;

    // These return the reference while it stays in the table, else null.
    KdGdmoMdUSymbC* deleteDecl() override;
    KdGdmoMdUSymbC* deleteRef(KdStreamableC* owner) override;

    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    void streamObject(KdPStreamC& stream) const override;

private:
    KdGdmoMdDocIdC* qualifier_ = nullptr;
    KdTemplateKind kind_;
};

template <class Template, KdTemplateKind Kind>
class KdGdmoMdTemplRefC : public KdGdmoMdTemplRefBaseC {
public:
    static constexpr KdTemplateKind kKind = Kind;

    // No label and no document: it stands in for a label that could not be read.
    KdGdmoMdTemplRefC() : KdGdmoMdTemplRefBaseC(Kind) {}

    // With a template, its declaration; without, a reference to it.
    KdGdmoMdTemplRefC(std::string_view label, KdGdmoMdDocIdC* qualifier,
                      KdGdmoMdLocationC* location, Template* declared = nullptr)
        : KdGdmoMdTemplRefBaseC(Kind, label, qualifier, location, declared) {}

    // Null while the label is undeclared.
    Template* templatePtr() const { return static_cast<Template*>(object()); }
};

// Null when there is no reference, or when it is unresolved.
template <class Template, KdTemplateKind Kind>
Template* kdTemplateOf(const KdGdmoMdTemplRefC<Template, Kind>* reference) {
    return reference ? reference->templatePtr() : nullptr;
}

using KdActRef = KdGdmoMdTemplRefC<KdGdmoMdActC, KdTemplateKind::Action>;
using KdAtgRef = KdGdmoMdTemplRefC<KdGdmoMdAtgC, KdTemplateKind::AttributeGroup>;
using KdAttRef = KdGdmoMdTemplRefC<KdGdmoMdAttC, KdTemplateKind::Attribute>;
using KdBhvRef = KdGdmoMdTemplRefC<KdGdmoMdBhvC, KdTemplateKind::Behaviour>;
using KdMocRef = KdGdmoMdTemplRefC<KdGdmoMdMocC, KdTemplateKind::Class>;
using KdNbdRef = KdGdmoMdTemplRefC<KdGdmoMdNbdC, KdTemplateKind::NameBinding>;
using KdNtfRef = KdGdmoMdTemplRefC<KdGdmoMdNtfC, KdTemplateKind::Notification>;
using KdParRef = KdGdmoMdTemplRefC<KdGdmoMdParC, KdTemplateKind::Parameter>;
using KdPkgRef = KdGdmoMdTemplRefC<KdGdmoMdPkgC, KdTemplateKind::Package>;

using KdAttRefs = KdPMListC<KdAttRef>;
using KdBhvRefs = KdPMListC<KdBhvRef>;
using KdMocRefs = KdPMListC<KdMocRef>;
using KdParRefs = KdPMListC<KdParRef>;
using KdPkgRefs = KdPMListC<KdPkgRef>;
