// The kinds of constraint. The grammar builds no NOT, SUBSET, SUPERSET, PATTERN, INSTANCEOF or
// TUPLE; users of the model may.
#pragma once

#include "asn1md/model/subtype.h"

// A constraint made of several others.
class KdAsn1MdListSubTypeC : public KdAsn1MdSubTypeC {
public:
    using Members = KdPMListC<KdAsn1MdSubTypeC>;

    static constexpr bool Covers(Kind kind) {
        return kind == Kind::And || kind == Kind::Or || kind == Kind::Pattern;
    }

    const Members& members() const { return members_; }
    Members& members() { return members_; }

    // Removes the first occurrence. False when there is none; null counts as removed.
    bool removeItem(const KdAsn1MdSubTypeC* item) { return !item || members_.remove(item); }

    void streamObject(KdPStreamC& stream) const override;

protected:
    KdAsn1MdListSubTypeC(Kind kind, Members members)
        : KdAsn1MdSubTypeC(kind), members_(std::move(members)) {}

private:
    Members members_;
};

// (a) (b)
class KdAsn1MdAndSubTypeC final : public KdAsn1MdListSubTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdSubTypeC, And);

    explicit KdAsn1MdAndSubTypeC(Members members = {})
        : KdAsn1MdListSubTypeC(kKind, std::move(members)) {}

    const Members& andMembers() const { return members(); }
    Members& andMembers() { return members(); }
};

// (a | b)
class KdAsn1MdOrSubTypeC final : public KdAsn1MdListSubTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdSubTypeC, Or);

    explicit KdAsn1MdOrSubTypeC(Members members = {})
        : KdAsn1MdListSubTypeC(kKind, std::move(members)) {}
};

// The elements of a SEQUENCE OF or SET OF value, item by item.
class KdAsn1MdPatternSubTypeC final : public KdAsn1MdListSubTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdSubTypeC, Pattern);

    explicit KdAsn1MdPatternSubTypeC(Members items = {}, bool ordered = true)
        : KdAsn1MdListSubTypeC(kKind, std::move(items)), ordered_(ordered) {}

    bool isOrdered() const { return ordered_; }

    // What an OCTET STRING value must match, with the wildcards ? and *; a backslash protects the
    // next character. Any string matches an empty text. A copy of the pattern has none.
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    // With the results of removeItem. A null replacement changes nothing and gives false.
    bool replaceItem(const KdAsn1MdSubTypeC* item, KdAsn1MdSubTypeC* replacement);

    // Whether the values match the items, whatever the pattern's own are. Empties both lists.
    bool checkValueList(KdAsn1MdSymbC* symbol, KdPMListC<KdAsn1MdValueC>& values, Members& items,
                        bool ordered, bool expected);

    void streamObject(KdPStreamC& stream) const override;

private:
    std::string text_;
    bool ordered_;
};

// "?" in a pattern.
class KdAsn1MdMatchOneSubTypeC final : public KdAsn1MdSubTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdSubTypeC, MatchOne);

    KdAsn1MdMatchOneSubTypeC() : KdAsn1MdSubTypeC(kKind) {}
};

// "*" in a pattern.
class KdAsn1MdMatchManySubTypeC final : public KdAsn1MdSubTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdSubTypeC, MatchMany);

    KdAsn1MdMatchManySubTypeC() : KdAsn1MdSubTypeC(kKind) {}
};

// A keyword applied to one other constraint.
class KdAsn1MdUnarySubTypeC : public KdAsn1MdSubTypeC {
public:
    static constexpr bool Covers(Kind kind) {
        return kind == Kind::Not || kind == Kind::Size || kind == Kind::Alphabet ||
               kind == Kind::SingleInner;
    }

    // May be null.
    KdAsn1MdSubTypeC* operand() const { return operand_; }

    void streamObject(KdPStreamC& stream) const override;

protected:
    KdAsn1MdUnarySubTypeC(Kind kind, KdAsn1MdSubTypeC* operand)
        : KdAsn1MdSubTypeC(kind), operand_(operand) {}

private:
    KdAsn1MdSubTypeC* operand_;
};

class KdAsn1MdNotSubTypeC final : public KdAsn1MdUnarySubTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdSubTypeC, Not);

    explicit KdAsn1MdNotSubTypeC(KdAsn1MdSubTypeC* operand = nullptr)
        : KdAsn1MdUnarySubTypeC(kKind, operand) {}
};

class KdAsn1MdSizeSubTypeC final : public KdAsn1MdUnarySubTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdSubTypeC, Size);

    explicit KdAsn1MdSizeSubTypeC(KdAsn1MdSubTypeC* operand = nullptr)
        : KdAsn1MdUnarySubTypeC(kKind, operand) {}
};

// FROM (...)
class KdAsn1MdAlphabetSubTypeC final : public KdAsn1MdUnarySubTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdSubTypeC, Alphabet);

    explicit KdAsn1MdAlphabetSubTypeC(KdAsn1MdSubTypeC* operand = nullptr)
        : KdAsn1MdUnarySubTypeC(kKind, operand) {}
};

// WITH COMPONENT (...)
class KdAsn1MdSingleInnerSubTypeC final : public KdAsn1MdUnarySubTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdSubTypeC, SingleInner);

    explicit KdAsn1MdSingleInnerSubTypeC(KdAsn1MdSubTypeC* operand = nullptr)
        : KdAsn1MdUnarySubTypeC(kKind, operand) {}
};

// A constraint that is given by one value.
class KdAsn1MdValueSubTypeC : public KdAsn1MdSubTypeC {
public:
    static constexpr bool Covers(Kind kind) {
        return kind == Kind::SingleValue || kind == Kind::Subset || kind == Kind::Superset;
    }

    // May be null.
    KdAsn1MdValueC* value() const { return value_; }
    void setValue(KdAsn1MdValueC* value) { value_ = value; }

    void streamObject(KdPStreamC& stream) const override;

protected:
    KdAsn1MdValueSubTypeC(Kind kind, KdAsn1MdValueC* value)
        : KdAsn1MdSubTypeC(kind), value_(value) {}

private:
    KdAsn1MdValueC* value_;
};

class KdAsn1MdSingleValueSubTypeC final : public KdAsn1MdValueSubTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdSubTypeC, SingleValue);

    explicit KdAsn1MdSingleValueSubTypeC(KdAsn1MdValueC* value = nullptr)
        : KdAsn1MdValueSubTypeC(kKind, value) {}

    KdAsn1MdValueC* singleValue() const { return value(); }
};

class KdAsn1MdSubsetSubTypeC final : public KdAsn1MdValueSubTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdSubTypeC, Subset);

    explicit KdAsn1MdSubsetSubTypeC(KdAsn1MdValueC* value = nullptr)
        : KdAsn1MdValueSubTypeC(kKind, value) {}
};

class KdAsn1MdSupersetSubTypeC final : public KdAsn1MdValueSubTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdSubTypeC, Superset);

    explicit KdAsn1MdSupersetSubTypeC(KdAsn1MdValueC* value = nullptr)
        : KdAsn1MdValueSubTypeC(kKind, value) {}
};

// INCLUDES Type
class KdAsn1MdContainedTypeSubTypeC final : public KdAsn1MdSubTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdSubTypeC, ContainedType);

    explicit KdAsn1MdContainedTypeSubTypeC(KdAsn1MdTypeC* type = nullptr)
        : KdAsn1MdSubTypeC(kKind), type_(type) {}

    KdAsn1MdTypeC* containedType() const { return type_; }

    void streamObject(KdPStreamC& stream) const override;

private:
    KdAsn1MdTypeC* type_;
};

// lower..upper, where MIN and MAX are values too.
class KdAsn1MdRangeSubTypeC final : public KdAsn1MdSubTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdSubTypeC, Range);

    enum class ValueKind { Unset = 0, Integer = 1, Real = 2 };

    explicit KdAsn1MdRangeSubTypeC(KdAsn1MdValueC* lower = nullptr, KdAsn1MdValueC* upper = nullptr,
                                   bool lowerIncluded = true, bool upperIncluded = true)
        : KdAsn1MdSubTypeC(kKind), lower_(lower), upper_(upper), lowerIncluded_(lowerIncluded),
          upperIncluded_(upperIncluded) {}

    KdAsn1MdValueC* lowerEndValue() const { return lower_; }
    KdAsn1MdValueC* upperEndValue() const { return upper_; }
    void setLowerEndValue(KdAsn1MdValueC* value) { lower_ = value; }
    void setUpperEndValue(KdAsn1MdValueC* value) { upper_ = value; }
    bool lowerIncluded() const { return lowerIncluded_; }
    bool upperIncluded() const { return upperIncluded_; }

    // Set by the relook.
    void setValueKind(ValueKind kind) { valueKind_ = kind; }

    void streamObject(KdPStreamC& stream) const override;

private:
    KdAsn1MdValueC* lower_;
    KdAsn1MdValueC* upper_;
    ValueKind valueKind_ = ValueKind::Unset;
    bool lowerIncluded_;
    bool upperIncluded_;
};

// One entry of WITH COMPONENTS: name (constraint) PRESENT
class KdAsn1MdNamedConstraintSubTypeC final : public KdAsn1MdSubTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdSubTypeC, NamedConstraint);

    // The grammar gives Unwritten to an entry without keyword.
    enum class PresenceConstraintT {
        None = 0,
        Unwritten = 1,
        Present = 2,
        Absent = 3,
        Optional = 4
    };
    using Presence = PresenceConstraintT;

    explicit KdAsn1MdNamedConstraintSubTypeC(Presence presence = Presence::None,
                                             KdAsn1MdSubTypeC* constraint = nullptr)
        : KdAsn1MdNamedConstraintSubTypeC(presence, {}, constraint) {}
    KdAsn1MdNamedConstraintSubTypeC(Presence presence, std::string_view name,
                                    KdAsn1MdSubTypeC* constraint)
        : KdAsn1MdSubTypeC(kKind), presence_(presence), name_(name), constraint_(constraint) {}

    Presence presence() const { return presence_; }
    void setPresence(Presence presence) { presence_ = presence; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    bool isNamed() const { return isWrittenName(name_); }

    // May be null.
    KdAsn1MdSubTypeC* constraint() const { return constraint_; }

    // The component to which the relook has matched the entry.
    KdAsn1MdTypeC* component() const { return component_; }
    void setComponent(KdAsn1MdTypeC* component) { component_ = component; }

    void streamObject(KdPStreamC& stream) const override;

private:
    Presence presence_;
    std::string name_;
    KdAsn1MdSubTypeC* constraint_;
    KdAsn1MdTypeC* component_ = nullptr;
};

// WITH COMPONENTS { ... }
class KdAsn1MdMultiInnerSubTypeC final : public KdAsn1MdSubTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdSubTypeC, MultiInner);

    enum class MultiInnerSubTypeT { Partial = 1, Full = 2 };
    using Mode = MultiInnerSubTypeT;
    using NamedConstraints = KdPMListC<KdAsn1MdNamedConstraintSubTypeC>;

    explicit KdAsn1MdMultiInnerSubTypeC(Mode mode = Mode::Partial,
                                        NamedConstraints constraints = {})
        : KdAsn1MdSubTypeC(kKind), mode_(mode), constraints_(std::move(constraints)) {}

    Mode mode() const { return mode_; }
    const NamedConstraints& namedConstraints() const { return constraints_; }

    void streamObject(KdPStreamC& stream) const override;

private:
    Mode mode_;
    NamedConstraints constraints_;
};

// Constrains an ANY DEFINED BY whose identifying component has the given value.
class KdAsn1MdTupleSubTypeC final : public KdAsn1MdSubTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdSubTypeC, Tuple);

    explicit KdAsn1MdTupleSubTypeC(KdAsn1MdValueC* definedBy = nullptr,
                                   KdAsn1MdSubTypeC* constraint = nullptr,
                                   KdAsn1MdTypeC* selectedType = nullptr)
        : KdAsn1MdSubTypeC(kKind), definedBy_(definedBy), constraint_(constraint),
          selectedType_(selectedType) {}

    KdAsn1MdValueC* definedByValue() const { return definedBy_; }
    void setDefinedByValue(KdAsn1MdValueC* value) { definedBy_ = value; }
    KdAsn1MdSubTypeC* constraint() const { return constraint_; }

    // The syntax that the value selects; set by the relook.
    KdAsn1MdTypeC* selectedType() const { return selectedType_; }
    void setSelectedType(KdAsn1MdTypeC* type) { selectedType_ = type; }

    void streamObject(KdPStreamC& stream) const override;

private:
    KdAsn1MdValueC* definedBy_;
    KdAsn1MdSubTypeC* constraint_;
    KdAsn1MdTypeC* selectedType_;
};

class KdAsn1MdInstanceOfSubTypeC final : public KdAsn1MdSubTypeC {
public:
    KD_ASN1_KIND(KdAsn1MdSubTypeC, InstanceOf);

    using Tuples = KdPMListC<KdAsn1MdTupleSubTypeC>;

    explicit KdAsn1MdInstanceOfSubTypeC(Tuples tuples = {}, bool exhaustive = true)
        : KdAsn1MdSubTypeC(kKind), tuples_(std::move(tuples)), exhaustive_(exhaustive) {}

    const Tuples& tuples() const { return tuples_; }
    bool isExhaustive() const { return exhaustive_; }

    void streamObject(KdPStreamC& stream) const override;

private:
    Tuples tuples_;
    bool exhaustive_;
};

KD_DOWNCAST(andSubType, KdAsn1MdSubTypeC, KdAsn1MdAndSubTypeC);
KD_DOWNCAST(orSubType, KdAsn1MdSubTypeC, KdAsn1MdOrSubTypeC);
KD_DOWNCAST(patternSubType, KdAsn1MdSubTypeC, KdAsn1MdPatternSubTypeC);
KD_DOWNCAST(matchOneSubType, KdAsn1MdSubTypeC, KdAsn1MdMatchOneSubTypeC);
KD_DOWNCAST(matchManySubType, KdAsn1MdSubTypeC, KdAsn1MdMatchManySubTypeC);
KD_DOWNCAST(notSubType, KdAsn1MdSubTypeC, KdAsn1MdNotSubTypeC);
KD_DOWNCAST(sizeSubType, KdAsn1MdSubTypeC, KdAsn1MdSizeSubTypeC);
KD_DOWNCAST(alphabetSubType, KdAsn1MdSubTypeC, KdAsn1MdAlphabetSubTypeC);
KD_DOWNCAST(singleInnerSubType, KdAsn1MdSubTypeC, KdAsn1MdSingleInnerSubTypeC);
KD_DOWNCAST(singleValueSubType, KdAsn1MdSubTypeC, KdAsn1MdSingleValueSubTypeC);
KD_DOWNCAST(subsetSubType, KdAsn1MdSubTypeC, KdAsn1MdSubsetSubTypeC);
KD_DOWNCAST(supersetSubType, KdAsn1MdSubTypeC, KdAsn1MdSupersetSubTypeC);
KD_DOWNCAST(containedTypeSubType, KdAsn1MdSubTypeC, KdAsn1MdContainedTypeSubTypeC);
KD_DOWNCAST(rangeSubType, KdAsn1MdSubTypeC, KdAsn1MdRangeSubTypeC);
KD_DOWNCAST(namedConstraintSubType, KdAsn1MdSubTypeC, KdAsn1MdNamedConstraintSubTypeC);
KD_DOWNCAST(multiInnerSubType, KdAsn1MdSubTypeC, KdAsn1MdMultiInnerSubTypeC);
KD_DOWNCAST(tupleSubType, KdAsn1MdSubTypeC, KdAsn1MdTupleSubTypeC);
KD_DOWNCAST(instanceOfSubType, KdAsn1MdSubTypeC, KdAsn1MdInstanceOfSubTypeC);
KD_DOWNCAST(listSubType, KdAsn1MdSubTypeC, KdAsn1MdListSubTypeC);
KD_DOWNCAST(unarySubType, KdAsn1MdSubTypeC, KdAsn1MdUnarySubTypeC);
KD_DOWNCAST(valueSubType, KdAsn1MdSubTypeC, KdAsn1MdValueSubTypeC);
