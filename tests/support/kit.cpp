/*
 * Turns the build's macros, string literals joined at compile time, into paths and flags.
 */
#include "tests/support/kit.h"

namespace test {

std::string kitPath(const std::string& relative) {
    return KIT_DIR "/" + relative;
}

std::string sourcePath(const std::string& relative) {
    return SOURCE_DIR "/" + relative;
}

std::string sanitizerFlags() {
    return SANITIZER_FLAGS;
}

} // namespace test
