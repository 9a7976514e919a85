// Large inputs for the generator.
#pragma once

#include <string>

namespace bench {

// An ASN.1 module of the SEQUENCE types Record1 to Record<count>.
std::string moduleOfSequences(int count);

// A GDMO document of the classes unit1 to unit<count>. Each has its own package, name binding,
// three attributes, an action and a SEQUENCE type.
std::string documentOfClasses(int count);

// T0 ::= SEQUENCE { a INTEGER, next T1 OPTIONAL } ... The last refers to T0 in a ring, and to
// nothing in a chain.
std::string moduleOfLinks(int count, bool isRing);

// T0 ::= T1  v0 T0 ::= v1 ...: aliases that each name the next, with a value of each that names the
// next value.
std::string moduleOfAliases(int count);

} // namespace bench
