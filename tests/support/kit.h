// Where the kit under test is, and how it was built.
#pragma once

#include <string>

namespace test {

// A path in the installed layout of the build tree, such as "quaro/bin/orvac".
std::string kitPath(const std::string& relative);

// A path in the source tree, such as "examples/shelf.gdmo".
std::string sourcePath(const std::string& relative);

// The compiler options that code linked with this kit needs; empty in a release build.
std::string sanitizerFlags();

} // namespace test
