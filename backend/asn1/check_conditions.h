// Turns subtype constraints into C conditions on a value of the generated C form, with the
// functions that those conditions call:
//   INTEGER (0..10)             ((*value) >= 0) && ((*value) <= 10)
//   GraphicString (SIZE (1..4)) (((long long) value->length) >= 1) && ...
#pragma once

#include "backend/asn1/analyzer.h"
#include "backend/code_text.h"

#include <string>
#include <unordered_set>
#include <vector>

class KdAsn1MdSubTypeC;
class KdAsn1MdRangeSubTypeC;
class KdAsn1MdMultiInnerSubTypeC;
class KdAsn1MdValueC;

namespace check {

// A reference chain longer than this runs in a circle.
constexpr int kLongestChain = 256;

// What a condition tests: a value, one character of a string (`c`), or a size.
enum class Mode { Value, Character, Size };

struct Subject {
    const AsnType* shape = nullptr; // The value's type, past its references; null for the others.
    std::string value;              // A pointer to the value, the character or the size.
};

// A pointer to a member, and the test that comes before a member that is held through a pointer.
struct Place {
    std::string value;
    std::string unlessNull;
};
Place placeOf(const AsnType& member, const std::string& whole);

// "1" and "0" stand for conditions that always and never hold.
std::string conjunction(const std::vector<std::string>& terms);

// The value is an INTEGER that 32 bits do not hold.
bool isPastInteger(const KdAsn1MdValueC* value);

class Conditions {
public:
    // `written` holds the names of the functions that the conditions share, written once in the
    // file; without it the conditions only tell whether there is anything to test.
    Conditions(std::string stem, std::unordered_set<std::string>* written)
        : stem_(std::move(stem)), written_(written) {}

    std::string of(const KdAsn1MdSubTypeC* constraint, Mode mode, const Subject& subject);

    // The functions to write before the condition's.
    const std::vector<std::string>& functions() const { return functions_; }

private:
    std::string range(const KdAsn1MdRangeSubTypeC& range, Mode mode, const Subject& subject);
    std::string singleValue(const KdAsn1MdValueC* value, Mode mode, const Subject& subject);
    std::string structuredValue(const KdAsn1MdValueC& held, const Subject& subject);
    std::string chosenValue(const KdAsn1MdValueC& held, const AsnType& shape,
                            const Subject& subject);
    std::string recordValueTest(const KdAsn1MdValueC& held, const AsnType& shape,
                                const Subject& subject);
    std::string listValueTest(const KdAsn1MdValueC& held, const AsnType& shape,
                              const Subject& subject);
    bool sameValue(const KdAsn1MdValueC* one, const KdAsn1MdValueC* other,
                   const Subject& subject) const;
    std::string size(const KdAsn1MdSubTypeC* operand, const Subject& subject);
    std::string alphabet(const KdAsn1MdSubTypeC* operand, const Subject& subject);
    std::string included(const AsnType* type, Mode mode, const Subject& subject);
    std::string eachElement(const KdAsn1MdSubTypeC* operand, const Subject& subject);
    std::string components(const KdAsn1MdMultiInnerSubTypeC& inner, const Subject& subject);
    std::string newFunction();
    std::string counter(const AsnType& list);
    // Names a function that the conditions share, and writes it before the first that calls it.
    const char* shared(const char* name, const char* text);

    std::string stem_;
    std::unordered_set<std::string>* written_;
    std::vector<std::string> functions_;
    int functionCount_ = 0;
};

} // namespace check
