// The types that contain or name other types.
#pragma once

#include "asn1md/model/named_list.h"
#include "asn1md/model/type.h"

// SEQUENCE, SET and CHOICE.
class KdAsn1MdStructuredTypeC : public KdAsn1MdTypeC {
public:
    using Components = KdPMListC<KdAsn1MdTypeC>;

    static constexpr bool Covers(Kind kind) {
        return kind == Kind::Seq || kind == Kind::Set || kind == Kind::Choice;
    }

    // The components or alternatives as written, COMPONENTS OF included.
    const Components& components() const { return components_.items(); }

    // The first of those with that name, or null.
    KdAsn1MdTypeC* findComponent(std::string_view name) const { return components_.find(name); }

    const void* typeContents() const override { return &components(); }
    void streamObject(KdPStreamC& stream) const override;

protected:
    KdAsn1MdStructuredTypeC(Kind kind, Components components)
        : KdAsn1MdTypeC(kind), components_(std::move(components)) {}

private:
    NamedList<KdAsn1MdTypeC, &KdAsn1MdTypeC::name> components_;
};

// SEQUENCE and SET.
class KdAsn1MdRecordTypeC : public KdAsn1MdStructuredTypeC {
public:
    static constexpr bool Covers(Kind kind) { return kind == Kind::Seq || kind == Kind::Set; }

    // With every COMPONENTS OF replaced by the components that it names. Empty until the relook.
    const Components& normalisedComponents() const { return normalised_.items(); }
    void setNormalisedComponents(Components components) {
        normalised_ = Normalised(std::move(components));
    }
    KdAsn1MdTypeC* findNormalisedComponent(std::string_view name) const {
        return normalised_.find(name);
    }

    void setHasAnyDefinedBy(bool on = true) { hasAnyDefinedBy_ = on; }

    void streamObject(KdPStreamC& stream) const override;

protected:
    using KdAsn1MdStructuredTypeC::KdAsn1MdStructuredTypeC;

private:
    using Normalised = NamedList<KdAsn1MdTypeC, &KdAsn1MdTypeC::name>;

    Normalised normalised_;
    bool hasAnyDefinedBy_ = false;
};

class KdAsn1MdSeqTypeC final : public KdAsn1MdRecordTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdTypeC, Seq);

    explicit KdAsn1MdSeqTypeC(Components components = {})
        : KdAsn1MdRecordTypeC(kKind, std::move(components)) {}
};

class KdAsn1MdSetTypeC final : public KdAsn1MdRecordTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdTypeC, Set);

    explicit KdAsn1MdSetTypeC(Components components = {})
        : KdAsn1MdRecordTypeC(kKind, std::move(components)) {}
};

class KdAsn1MdChoiceTypeC final : public KdAsn1MdStructuredTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdTypeC, Choice);

    explicit KdAsn1MdChoiceTypeC(Components alternatives = {})
        : KdAsn1MdStructuredTypeC(kKind, std::move(alternatives)) {}

    const Components& alternatives() const { return components(); }
};

// A type that is built on one other type.
class KdAsn1MdEnclosingTypeC : public KdAsn1MdTypeC {
public:
    static constexpr bool Covers(Kind kind) {
        return kind == Kind::SeqOf || kind == Kind::SetOf || kind == Kind::Selection ||
               kind == Kind::ComponentOf;
    }

    // The type written after OF or "<". May be null.
    KdAsn1MdTypeC* innerType() const { return inner_; }

    const void* typeContents() const override { return inner_; }
    void streamObject(KdPStreamC& stream) const override;

protected:
    KdAsn1MdEnclosingTypeC(Kind kind, KdAsn1MdTypeC* inner) : KdAsn1MdTypeC(kind), inner_(inner) {}

private:
    KdAsn1MdTypeC* inner_;
};

// SEQUENCE OF and SET OF.
class KdAsn1MdCollectionTypeC : public KdAsn1MdEnclosingTypeC {
public:
    static constexpr bool Covers(Kind kind) { return kind == Kind::SeqOf || kind == Kind::SetOf; }

    KdAsn1MdTypeC* elementType() const { return innerType(); }

protected:
    using KdAsn1MdEnclosingTypeC::KdAsn1MdEnclosingTypeC;
};

class KdAsn1MdSeqOfTypeC final : public KdAsn1MdCollectionTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdTypeC, SeqOf);

    explicit KdAsn1MdSeqOfTypeC(KdAsn1MdTypeC* element = nullptr)
        : KdAsn1MdCollectionTypeC(kKind, element) {}
};

class KdAsn1MdSetOfTypeC final : public KdAsn1MdCollectionTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdTypeC, SetOf);

    explicit KdAsn1MdSetOfTypeC(KdAsn1MdTypeC* element = nullptr)
        : KdAsn1MdCollectionTypeC(kKind, element) {}
};

// COMPONENTS OF Type
class KdAsn1MdComponentOfTypeC final : public KdAsn1MdEnclosingTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdTypeC, ComponentOf);

    explicit KdAsn1MdComponentOfTypeC(KdAsn1MdTypeC* named = nullptr)
        : KdAsn1MdEnclosingTypeC(kKind, named) {}
};

// identifier < Type
class KdAsn1MdSelectionTypeC final : public KdAsn1MdEnclosingTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdTypeC, Selection);

    explicit KdAsn1MdSelectionTypeC(KdAsn1MdTypeC* choice = nullptr,
                                    std::string_view identifier = {})
        : KdAsn1MdEnclosingTypeC(kKind, choice), identifier_(identifier) {}

    const std::string& identifier() const { return identifier_; }

    // Null unless the inner type leads to a CHOICE that has such an alternative.
    KdAsn1MdTypeC* selectedType() const;

    void streamObject(KdPStreamC& stream) const override;

private:
    std::string identifier_;
};

// The name of a type assignment, used as a type.
class KdAsn1MdTypeRefTypeC final : public KdAsn1MdTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdTypeC, TypeRef);

    static constexpr int kStreamKind = 8;

    // The type becomes the holder of an unresolved reference's location.
    explicit KdAsn1MdTypeRefTypeC(KdAsn1MdTypeRefBaseC* reference = nullptr, bool external = false);
    ~KdAsn1MdTypeRefTypeC() override;

    // An unresolved reference at first, the assignment after the relook.
    KdAsn1MdTypeRefBaseC* reference() const { return reference_; }
    void setReference(KdAsn1MdTypeRefBaseC* reference) { reference_ = reference; }

    // That assignment's type; null while unresolved.
    KdAsn1MdTypeC* referencedType() const;

    // Written as Module.Type.
    bool isExternal() const { return external_; }
    void setExternal(bool on = true) { external_ = on; }

    // Where the walk through references last found the chain from here to end, with the selector
    // that it took up on the way. The walk owns it, and knows from the epoch if it still holds.
    struct KnownEnd {
        KdAsn1MdTypeC* type = nullptr;
        AnyDefByTypeSelT selector = AnyDefByTypeSelT::None;
        unsigned epoch = 0;
    };
    const KnownEnd& knownEnd() const { return knownEnd_; }
    void setKnownEnd(const KnownEnd& end) { knownEnd_ = end; }

    // Likewise for the tag check: the first type from here on that has a tag or is no plain
    // reference, and the assignment whose type it is.
    struct KnownTagSource {
        KdAsn1MdTypeC* type = nullptr;
        const KdAsn1MdTypeRefBaseC* assignment = nullptr;
        unsigned epoch = 0;
    };
    const KnownTagSource& knownTagSource() const { return knownTagSource_; }
    void setKnownTagSource(const KnownTagSource& source) { knownTagSource_ = source; }

    const void* typeContents() const override { return reference_; }
    int streamKind() const override { return kStreamKind; }
    void streamObject(KdPStreamC& stream) const override;

private:
    bool external_;
    KdAsn1MdTypeRefBaseC* reference_;
    KnownEnd knownEnd_;
    KnownTagSource knownTagSource_;
};

KD_TYPE_DOWNCAST(seqType, KdAsn1MdSeqTypeC);
KD_TYPE_DOWNCAST(setType, KdAsn1MdSetTypeC);
KD_TYPE_DOWNCAST(choiceType, KdAsn1MdChoiceTypeC);
KD_TYPE_DOWNCAST(seqOfType, KdAsn1MdSeqOfTypeC);
KD_TYPE_DOWNCAST(setOfType, KdAsn1MdSetOfTypeC);
KD_TYPE_DOWNCAST(componentOfType, KdAsn1MdComponentOfTypeC);
KD_TYPE_DOWNCAST(selectionType, KdAsn1MdSelectionTypeC);
KD_TYPE_DOWNCAST(typeRefType, KdAsn1MdTypeRefTypeC);
KD_DOWNCAST(structuredType, KdAsn1MdTypeC, KdAsn1MdStructuredTypeC);
KD_DOWNCAST(recordType, KdAsn1MdTypeC, KdAsn1MdRecordTypeC);
KD_DOWNCAST(enclosingType, KdAsn1MdTypeC, KdAsn1MdEnclosingTypeC);
KD_DOWNCAST(collectionType, KdAsn1MdTypeC, KdAsn1MdCollectionTypeC);
