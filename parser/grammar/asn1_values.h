// Builders for ASN.1 values and the arcs of object identifiers. One that gives null has reported
// why.
#pragma once

#include "parser/grammar/semantic_values.h"

#include <optional>

namespace grammar {

// Nothing when the number does not fit 32 bits with a sign. The second also reports that.
std::optional<int> numberOf(const std::string& digits);
std::optional<int> checkedNumberOf(const std::string& digits);

// "-0" is reported, and gives 0.
SignedNumber negated(Text digits, int line);

KdAsn1MdValueC* integerValue(SignedNumber number);
KdAsn1MdValueC* integerLimit(KdAsn1MdIntC::Kind minOrMax);
KdAsn1MdValueC* realInfinity(KdAsn1MdRealC::Kind plusOrMinus);
KdAsn1MdValueC* binaryStringValue(const std::string& digits);
KdAsn1MdValueC* hexStringValue(const std::string& digits);
KdAsn1MdValueC* characterStringValue(const std::string& text);
KdAsn1MdValueC* chosenValue(const std::string& alternative, KdAsn1MdValueC* value);
KdAsn1MdValueC* definedValue(KdAsn1MdValueRefBaseC* reference);

// The value as an assignment of that type holds it: 0 becomes a REAL, a string a BIT STRING. Where
// the type only leads to another, the relook decides.
KdAsn1MdValueC* valueForType(KdAsn1MdValueC* value, int valueLine, const KdAsn1MdTypeC& type,
                             int nameLine);

KdGdmoMdOidElemC* numberArc(const std::string& digits);
KdGdmoMdOidElemC* referenceArc(KdAsn1MdValueRefBaseC* reference);
KdGdmoMdOidElemC* named(KdGdmoMdOidElemC* arc, const std::string& name);
// A component without parentheses: a name there may be one of the arcs that X.660 names.
KdGdmoMdOidElemC* standingAlone(KdGdmoMdOidElemC* arc);

} // namespace grammar
