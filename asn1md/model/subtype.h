// The root of the constraints. A type points to the top of a tree of them.
#pragma once

#include "asn1md/model/node.h"

#include <vector>

class KdAsn1MdSubTypeC : public KdAsn1MdObject {
public:
    KD_STREAMABLE;
    KD_CASTABLE(KdAsn1MdObject);

    enum class Kind {
        None = 0,
        And = 1,
        Or = 2,
        Not = 3,
        SingleValue = 4,
        ContainedType = 5,
        Range = 6,
        Size = 7,
        Alphabet = 8,
        SingleInner = 9,
        MultiInner = 10,
        Subset = 11,
        Superset = 12,
        Pattern = 13,
        InstanceOf = 14,
        MatchOne = 15,
        MatchMany = 16,
        Tuple = 17,
        NamedConstraint = 18,
    };

    using Values = std::vector<const KdAsn1MdValueC*>;

    KdAsn1MdSubTypeC() = default;

    Kind kind() const { return kind_; }

    // For an item of an unordered pattern: the elements that met it in the last check.
    const Values& satisfyingValues() const { return satisfyingValues_; }
    void setSatisfyingValues(Values values) { satisfyingValues_ = std::move(values); }

    // The flags are those of the values' deepCopy. Types in the tree are shared with the copy,
    // unless withoutType is set. Null for a constraint of no kind.
    KdAsn1MdSubTypeC* deepCopy(bool derefFlag, bool withoutType) const;

    // Undoes the relook of the constraint and of all that it contains.
    KdAsn1MdSubTypeC* unReLook();

    // As KdAsn1MdTypeC::checkValue. No value meets a wildcard or a named constraint on its own.
    bool checkValue(KdAsn1MdSymbC* symbol, const KdAsn1MdValueC* value, bool expected);

    void textStreamOut(KdGdmoMdPrintStrmC& out) const final;
    void streamObject(KdPStreamC& stream) const override;

protected:
    explicit KdAsn1MdSubTypeC(Kind kind) : kind_(kind) {}

private:
    Kind kind_ = Kind::None;
    Values satisfyingValues_;
};
