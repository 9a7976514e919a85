// Random changes to BER that leave the lengths around them right, so that they get past the outer
// decoders.
#pragma once

#include <random>
#include <string>
#include <string_view>

namespace test {

using Random = std::minstd_rand;

// Changes one element, at any depth, of a series of elements: its tag, its contents or its form;
// or drops it, repeats it, or puts a part of `donor` in its place. The outermost elements of the
// result are whole.
std::string altered(std::string_view elements, std::string_view donor, Random& random);

} // namespace test
