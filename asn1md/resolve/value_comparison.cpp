/*
 * Decides equality and order of two values, and builds the range test and the sorting of SET OF
 * elements on them. Both operators run through holds, which follows references, unwraps an ANY on
 * the left and picks a comparison by kind; lists and choices come back to holds for their parts. A
 * Relation carries the question asked and the verdicts shared by all levels of one outer call.
 * Values that cannot be compared give false for either question, so a false from < does not mean
 * greater or equal.
 */
#include "asn1md/resolve/value_comparison.h"

#include "asn1md/model/model.h"
#include "asn1md/resolve/type_chain.h"
#include "kordelix/depth_guard.h"

#include <algorithm>
#include <array>
#include <climits>
#include <list>
#include <map>
#include <optional>
#include <unordered_map>

namespace {

using Value = KdAsn1MdValueC;
using Kind = KdAsn1MdValueC::Kind;
using Elements = KdAsn1MdListValueC::Elements;

// Equality or order. Nested lists are compared in both directions at every level, and may share
// parts, so each verdict on two lists is remembered.
struct Relation {
    using Verdicts = std::map<std::tuple<const Value*, const Value*, bool>, bool>;

    // Can share the verdicts because their key includes the question.
    Relation asOrder() const { return {false, verdicts}; }

    bool isEquality;
    // Owned by the outermost call, which has to outlive every copy of the relation.
    Verdicts& verdicts;
};

// For two Values this overload is preferred to the template below. The template would go through
// the operators, which start with an empty set of verdicts.
bool holds(Relation relation, const Value& leftOperand, const Value& rightOperand);

template <class T>
bool holds(Relation relation, const T& left, const T& right) {
    return relation.isEquality ? left == right : left < right;
}

// Of parts that may be missing: two missing ones are equal, and there is no order with one.
template <class T>
bool holdsOfParts(Relation relation, const T* left, const T* right) {
    return left && right ? holds(relation, *left, *right) : relation.isEquality && left == right;
}

// A value written only as red takes its number from its type: with ENUMERATED { red(3) } that is
// 3. Without a type or a matching name there is no number.
std::optional<int> numberOf(const KdAsn1MdEnumValueC& value) {
    if (value.hasNumber())
        return value.number();
    const KdAsn1MdEnumTypeC* type = enumType(value.type());
    const KdAsn1MdSigNamedNbElemC* item = type ? type->findName(value.identifier()) : nullptr;
    return item ? std::optional(item->number()) : std::nullopt;
}

// Only the numbers count, not the names or types, so red(3) of one type equals stop(3) of another.
bool compareEnumerated(Relation relation, const KdAsn1MdEnumValueC& left,
                       const KdAsn1MdEnumValueC& right) {
    const std::optional<int> leftNumber = numberOf(left);
    const std::optional<int> rightNumber = numberOf(right);
    return leftNumber && rightNumber && holds(relation, *leftNumber, *rightNumber);
}

// An OBJECT IDENTIFIER that is not resolved is neither equal to another one nor before it.
bool compareOids(Relation relation, const KdAsn1MdOidValueC& left, const KdAsn1MdOidValueC& right) {
    const KdOsiOidC* leftArcs = left.oid() ? left.oid()->resolved() : nullptr;
    const KdOsiOidC* rightArcs = right.oid() ? right.oid()->resolved() : nullptr;
    return leftArcs && rightArcs && holds(relation, *leftArcs, *rightArcs);
}

bool hasNamedBits(const KdAsn1MdBitStringValueC& value) {
    return value.form() == KdAsn1MdBitStringValueC::Form::NamedBits;
}

// The length of the shortest string that has all of the named bits.
std::size_t bitsNeeded(const KdAsn1MdBitStringValueC& value) {
    // Bits 0 and 9 give 10. Without any bits, or with negative numbers only, the length is 0.
    std::size_t length = 0;
    for (const int bit : value.bitNumbers())
        if (bit >= 0)
            length = std::max(length, static_cast<std::size_t>(bit) + 1);
    return length;
}

// The length must be at least bitsNeeded, or a bit would be written past the end. Bits 0 and 9
// with length 10 take (10 + 7) / 8 = 2 octets: bit 0 sets 0x80 in the first, bit 9 sets 0x80 >> 1
// = 0x40 in the second.
std::string layOutBits(const KdAsn1MdBitStringValueC& value, std::size_t length) {
    constexpr int kFirstBit = 0x80;
    std::string octets((length + CHAR_BIT - 1) / CHAR_BIT, '\0');
    for (const int bit : value.bitNumbers())
        if (bit >= 0)
            octets[bit / CHAR_BIT] |= static_cast<char>(kFirstBit >> (bit % CHAR_BIT));
    return octets;
}

KdAsn1MdOctetStringC asString(const KdAsn1MdBitStringValueC& value) {
    if (!hasNamedBits(value))
        return value.holder() ? KdAsn1MdOctetStringC(*value.holder()) : KdAsn1MdOctetStringC();
    const std::size_t length = bitsNeeded(value);
    return KdAsn1MdOctetStringC(KdAsn1MdOctetStringC::Format::Binary, layOutBits(value, length),
                                length);
}

// Named bits equal a string of any length that has just those bits set.
bool compareBitStrings(Relation relation, const KdAsn1MdBitStringValueC& left,
                       const KdAsn1MdBitStringValueC& right) {
    // For the order, named bits count as their shortest string.
    if (!relation.isEquality || (!hasNamedBits(left) && !hasNamedBits(right)))
        return holds(relation, asString(left), asString(right));
    // Compared by name in any sequence; the numbers are not consulted.
    if (hasNamedBits(left) && hasNamedBits(right))
        return std::ranges::is_permutation(left.bitNames(), right.bitNames());
    const KdAsn1MdBitStringValueC& named = hasNamedBits(left) ? left : right;
    const KdAsn1MdOctetStringC string = asString(hasNamedBits(left) ? right : left);
    // The length is tested first, which also keeps layOutBits within its string. Bit 0 alone
    // against '1000'B: 4 >= 1, and both lay out as 0x80, so they are equal; '1100'B gives 0xC0 and
    // is not.
    return string.bitLength() >= bitsNeeded(named) &&
           string.octets() == layOutBits(named, string.bitLength());
}

// In the order, an element that is left out comes before one that is there.
auto onElements(Relation relation) {
    return [=](const Value* left, const Value* right) {
        return (!relation.isEquality && !left && right) || holdsOfParts(relation, left, right);
    };
}

// In the order the first pair that differs decides: 1, 5 comes before 1, 7, and a list comes
// before a longer one that starts with it. A pair without an order counts as a tie, and the next
// pair is looked at.
bool compareInOrder(Relation relation, const auto& left, const auto& right) {
    return relation.isEquality
               ? std::ranges::equal(left, right, onElements(relation))
               : std::ranges::lexicographical_compare(left, right, onElements(relation));
}

// A list's merge sort stays within bounds even when some elements are not comparable.
Elements sorted(Relation relation, const Elements& elements) {
    std::list<Value*> ascending(elements.begin(), elements.end());
    // The caller may be asking for equality, but sorting needs the order. The sort is stable, so
    // elements that tie keep their sequence.
    ascending.sort(onElements(relation.asOrder()));
    Elements result;
    for (Value* element : ascending)
        result.addLast(element);
    return result;
}

// One slot for each component of the type, null where the value leaves it out.
std::vector<const Value*> byComponent(const KdAsn1MdListValueC& value) {
    const KdAsn1MdRecordTypeC* type = recordType(value.type());
    if (!type)
        return {value.elements().begin(), value.elements().end()};
    std::unordered_map<const KdAsn1MdTypeC*, const Value*> elements;
    // Keyed by the component each element was bound to, so the slots follow the type and not the
    // way the value was written.
    for (const Value* element : value.elements())
        elements.emplace(element->relookedType(), element);
    std::vector<const Value*> slots;
    // For SEQUENCE { a, b OPTIONAL, c } and a value with a and c, the slots are a, null, c. The
    // lookup itself creates the null, and no DEFAULT value is filled in.
    for (const KdAsn1MdTypeC* component : asn1::componentsOf(*type))
        slots.push_back(elements[component]);
    return slots;
}

// Each match is used up, so repeated elements count. For 1, 1, 2 against 1, 2, 2 the first 1 is
// matched, the second finds only 2, 2 left, and the result is false.
bool haveSameElements(Relation equality, const Elements& left, const Elements& right) {
    if (left.size() != right.size())
        return false;
    Elements unmatched = right;
    return std::ranges::all_of(left, [&](const Value* element) {
        const auto match = std::ranges::find_if(
            unmatched, [&](const Value* other) { return holds(equality, *element, *other); });
        if (match == unmatched.end())
            return false;
        unmatched.erase(match);
        return true;
    });
}

bool compareLists(Relation relation, const KdAsn1MdListValueC& left,
                  const KdAsn1MdListValueC& right) {
    switch (left.kind()) {
    case Kind::Seq: return compareInOrder(relation, byComponent(left), byComponent(right));
    case Kind::SeqOf: return compareInOrder(relation, left.elements(), right.elements());
    // A SET has no order, so < is false for two of them and they tie when a SET OF is sorted.
    case Kind::Set:
        return relation.isEquality && haveSameElements(relation, left.elements(), right.elements());
    default: break;
    }
    // Sorted, equal elements meet at once. Those that have no order are still found by the search.
    const Elements leftSorted = sorted(relation, left.elements());
    const Elements rightSorted = sorted(relation, right.elements());
    // For the order, { 5, 1 } and { 2, 3 } become 1, 5 and 2, 3, and 1 < 2 decides.
    return relation.isEquality ? haveSameElements(relation, leftSorted, rightSorted)
                               : compareInOrder(relation, leftSorted, rightSorted);
}

bool compareListsOnce(Relation relation, const KdAsn1MdListValueC& left,
                      const KdAsn1MdListValueC& right) {
    // The entry is made before the lists are compared, and comparing them may add more. That works
    // because inserting into a std::map leaves iterators to its other entries valid.
    const auto [verdict, isNew] =
        relation.verdicts.try_emplace({&left, &right, relation.isEquality});
    if (isNew)
        verdict->second = compareLists(relation, left, right);
    return verdict->second;
}

// Different identifiers rule out equality only if both are known. The order ignores them and goes
// by the chosen values.
bool compareChoices(Relation relation, const KdAsn1MdChoiceValueC& left,
                    const KdAsn1MdChoiceValueC& right) {
    const bool areNamed = !left.identifier().empty() && !right.identifier().empty();
    if (relation.isEquality && areNamed && left.identifier() != right.identifier())
        return false;
    return holdsOfParts(relation, left.chosenValue(), right.chosenValue());
}

// An ANY that contains 5 therefore equals a plain 5 on the right.
bool compareAny(Relation relation, const KdAsn1MdAnyValueC& left, const Value& right) {
    return holdsOfParts<Value>(relation, left.contents(),
                               anyValue(&right) ? anyValue(&right)->contents() : &right);
}

// Both values must be of the same kind, as the casts rely on it. Simple kinds are compared by
// content whatever their types, while value notation, choices and lists must have the very same
// type object.
bool compareSameKind(Relation relation, const Value* left, const Value* right) {
    const bool haveSameType = left->type() == right->type();
    switch (left->kind()) {
    case Kind::Null: return relation.isEquality;
    case Kind::Bool: return holds(relation, boolValue(left)->value(), boolValue(right)->value());
    case Kind::Int:
        return holdsOfParts(relation, intValue(left)->holder(), intValue(right)->holder());
    case Kind::Real:
        return holdsOfParts(relation, realValue(left)->holder(), realValue(right)->holder());
    case Kind::OctetString:
        return holdsOfParts(relation, octetStringValue(left)->holder(),
                            octetStringValue(right)->holder());
    case Kind::Enum: return compareEnumerated(relation, *enumValue(left), *enumValue(right));
    case Kind::Oid: return compareOids(relation, *oidValue(left), *oidValue(right));
    case Kind::BitString:
        return compareBitStrings(relation, *bitStringValue(left), *bitStringValue(right));
    case Kind::Notation:
        return haveSameType &&
               holds(relation, valueNotationValue(left)->text(), valueNotationValue(right)->text());
    case Kind::Choice:
        return haveSameType && compareChoices(relation, *choiceValue(left), *choiceValue(right));
    default:
        return listValue(left) && haveSameType &&
               compareListsOnce(relation, *listValue(left), *listValue(right));
    }
}

bool holds(Relation relation, const Value& leftOperand, const Value& rightOperand) {
    const KdDepthGuard depth;
    const Value* left = leftOperand.deReference();
    const Value* right = rightOperand.deReference();
    // Too deep a nesting gives false without a message.
    if (!left || !right || depth.exceeded() || left->kind() == Kind::None)
        return false;
    // Also settles values that could not be compared otherwise, such as an enumerated value
    // without a number: it still equals itself.
    if (left == right)
        return relation.isEquality;
    if (const KdAsn1MdAnyValueC* any = anyValue(left))
        return compareAny(relation, *any, *right);
    return left->kind() == right->kind() && compareSameKind(relation, left, right);
}

} // namespace

bool operator==(const KdAsn1MdValueC& left, const KdAsn1MdValueC& right) {
    Relation::Verdicts verdicts;
    return holds({true, verdicts}, left, right);
}

bool operator<(const KdAsn1MdValueC& left, const KdAsn1MdValueC& right) {
    Relation::Verdicts verdicts;
    return holds({false, verdicts}, left, right);
}

// All three must be INTEGER or all three REAL; a mixture is out of range. For 5 with low 5 not
// included, value >= low holds but value != low does not, so the result is false.
bool isInRange(const KdAsn1MdValueC& value, const KdAsn1MdValueC& low, const KdAsn1MdValueC& high,
               bool lowIncluded, bool highIncluded) {
    const auto allAre = [&](Kind kind) {
        return std::ranges::all_of(
            std::array{value.deReference(), low.deReference(), high.deReference()},
            [=](const Value* each) { return each && each->kind() == kind; });
    };
    if (!allAre(Kind::Int) && !allAre(Kind::Real))
        return false;
    return value >= low && value <= high && (lowIncluded || value != low) &&
           (highIncluded || value != high);
}

// The result lists the same element objects in ascending order; the value keeps its own sequence.
KdAsn1MdListValueC::Elements order(const KdAsn1MdSetOfValueC& value) {
    Relation::Verdicts verdicts;
    return sorted({false, verdicts}, value.elements());
}
