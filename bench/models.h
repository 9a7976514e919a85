// Large inputs for the generator.
#pragma once

#include <string>

namespace bench {

// An ASN.1 module of the SEQUENCE types Record1 to Record<count>.
std::string moduleOfSequences(int count);

// A GDMO document of the classes unit1 to unit<count>. Each has its own package, name binding,
// three attributes, an action and a SEQUENCE type.
std::string documentOfClasses(int count);

} // namespace bench
