// Offers the input to every decoder that is generated for the kit's modules and the test modules.
#include "tests/backend/asn1/syntaxes/syntax.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const OM_descriptor input = test::stringDescriptor({reinterpret_cast<const char*>(data), size});
    for (const Syntax& syntax : test::allSyntaxes()) {
        if (const char* fault = test::Decoded(syntax, input).fault()) {
            std::fprintf(stderr, "%s: %s\n", syntax.name, fault);
            std::abort();
        }
    }
    return 0;
}
