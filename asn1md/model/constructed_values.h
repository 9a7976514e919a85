// The values that are made of other values.
#pragma once

#include "asn1md/model/value.h"

// SEQUENCE, SET, SEQUENCE OF and SET OF values.
class KdAsn1MdListValueC : public KdAsn1MdValueC {
public:
    using Elements = KdPMListC<KdAsn1MdValueC>;

    static constexpr bool Covers(Kind kind) {
        return kind == Kind::Seq || kind == Kind::Set || kind == Kind::SeqOf || kind == Kind::SetOf;
    }

    // In the order written.
    const Elements& elements() const { return elements_; }
    void setValue(Elements elements) { elements_ = std::move(elements); }

    // The edits act on the first occurrence of `item`. A null item gives true and changes nothing;
    // an item that is not there, or a null new value, gives false. A replacement takes the name.
    bool removeItem(const KdAsn1MdValueC* item) { return !item || elements_.remove(item); }
    bool replaceItem(const KdAsn1MdValueC* item, KdAsn1MdValueC* replacement);

    void streamObject(KdPStreamC& stream) const override;

protected:
    KdAsn1MdListValueC(Kind kind, Elements elements, KdAsn1MdTypeC* type,
                       KdAsn1MdValueRefBaseC* owner, std::string_view name)
        : KdAsn1MdValueC(kind, type, owner, name), elements_(std::move(elements)) {}

    bool insertNear(const KdAsn1MdValueC* item, KdAsn1MdValueC* added, bool after);

private:
    Elements elements_;
};

// SEQUENCE and SET values.
class KdAsn1MdRecordValueC : public KdAsn1MdListValueC {
public:
    static constexpr bool Covers(Kind kind) { return kind == Kind::Seq || kind == Kind::Set; }

    // The relook has met a component whose type is an ANY.
    void setHasAny(bool on = true) { hasAny_ = on; }

    void streamObject(KdPStreamC& stream) const override;

protected:
    using KdAsn1MdListValueC::KdAsn1MdListValueC;

private:
    bool hasAny_ = false;
};

class KdAsn1MdSeqValueC final : public KdAsn1MdRecordValueC {
public:
    KD_ASN1_KIND(KdAsn1MdValueC, Seq);

    explicit KdAsn1MdSeqValueC(Elements elements = {}, KdAsn1MdTypeC* type = nullptr,
                               KdAsn1MdValueRefBaseC* owner = nullptr, std::string_view name = {})
        : KdAsn1MdRecordValueC(kKind, std::move(elements), type, owner, name) {}

    bool addAfter(const KdAsn1MdValueC* item, KdAsn1MdValueC* added) {
        return insertNear(item, added, true);
    }
    bool addBefore(const KdAsn1MdValueC* item, KdAsn1MdValueC* added) {
        return insertNear(item, added, false);
    }
};

class KdAsn1MdSetValueC final : public KdAsn1MdRecordValueC {
public:
    KD_ASN1_KIND(KdAsn1MdValueC, Set);

    explicit KdAsn1MdSetValueC(Elements elements = {}, KdAsn1MdTypeC* type = nullptr,
                               KdAsn1MdValueRefBaseC* owner = nullptr, std::string_view name = {})
        : KdAsn1MdRecordValueC(kKind, std::move(elements), type, owner, name) {}
};

class KdAsn1MdSeqOfValueC final : public KdAsn1MdListValueC {
public:
    KD_ASN1_KIND(KdAsn1MdValueC, SeqOf);

    explicit KdAsn1MdSeqOfValueC(Elements elements = {}, KdAsn1MdTypeC* type = nullptr,
                                 KdAsn1MdValueRefBaseC* owner = nullptr, std::string_view name = {})
        : KdAsn1MdListValueC(kKind, std::move(elements), type, owner, name) {}
};

class KdAsn1MdSetOfValueC final : public KdAsn1MdListValueC {
public:
    KD_ASN1_KIND(KdAsn1MdValueC, SetOf);

    explicit KdAsn1MdSetOfValueC(Elements elements = {}, KdAsn1MdTypeC* type = nullptr,
                                 KdAsn1MdValueRefBaseC* owner = nullptr, std::string_view name = {})
        : KdAsn1MdListValueC(kKind, std::move(elements), type, owner, name) {}
};

// identifier : value
class KdAsn1MdChoiceValueC final : public KdAsn1MdValueC {
public:
    KD_ASN1_KIND(KdAsn1MdValueC, Choice);

    explicit KdAsn1MdChoiceValueC(KdAsn1MdValueC* chosen = nullptr, KdAsn1MdTypeC* type = nullptr,
                                  KdAsn1MdValueRefBaseC* owner = nullptr,
                                  std::string_view name = {})
        : KdAsn1MdValueC(kKind, type, owner, name), chosen_(chosen) {}

    // May be null.
    KdAsn1MdValueC* chosenValue() const { return chosen_; }
    void setValue(KdAsn1MdValueC* chosen) { chosen_ = chosen; }
    void setValueWithNoDelete(KdAsn1MdValueC* chosen) { setValue(chosen); }

    // Of the alternative; empty until it is known.
    const std::string& identifier() const { return identifier_; }
    void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

    void streamObject(KdPStreamC& stream) const override;

private:
    KdAsn1MdValueC* chosen_;
    std::string identifier_;
};

KD_VALUE_DOWNCAST(seqValue, seqType, seqValueReference, KdAsn1MdSeqValueC);
KD_VALUE_DOWNCAST(setValueValue, setValueType, setValueReference, KdAsn1MdSetValueC);
KD_VALUE_DOWNCAST(seqOfValue, seqOfType, seqOfValueReference, KdAsn1MdSeqOfValueC);
KD_VALUE_DOWNCAST(setOfValue, setOfType, setOfValueReference, KdAsn1MdSetOfValueC);
KD_VALUE_DOWNCAST(choiceValue, choiceType, choiceValueReference, KdAsn1MdChoiceValueC);
KD_DOWNCAST(listValue, KdAsn1MdValueC, KdAsn1MdListValueC);
KD_DOWNCAST(recordValue, KdAsn1MdValueC, KdAsn1MdRecordValueC);
