// What tshark can tell about the soundness of a captured dialogue.
#pragma once

#include <string>

namespace test {

// A display filter for the malformed frames. It lets pass two complaints, each at most once in a
// frame, that tshark 4.0 makes of correct octets, whatever form their lengths have:
// - It dissects the parameter of an error, forgets to step over it, and then finds it left over.
// - It takes the tags of specificErrorInfo and actionErrorInfo as implicit. In X.711 they are
//   explicit, so it finds their SEQUENCE where it expects the first component.
inline std::string malformedFrames() {
    const auto sequenceInPlaceOf = [](const std::string& field, const std::string& expected) {
        return "(cmip." + field + "_element && _ws.expert.message == \"BER Error: Wrong field in " +
               "SEQUENCE: expected class:UNIVERSAL(0) tag:" + expected +
               " but found class:UNIVERSAL(0) tag:16\")";
    };
    const std::string leftOver = "(cmip.returnError_element && ber.error.unknown_field.sequence)";
    const std::string tag = '(' + sequenceInPlaceOf("specificErrorInfo", "6(OBJECT IDENTIFIER)") +
                            " || " + sequenceInPlaceOf("actionErrorInfo", "10(ENUMERATED)") + ')';
    return "_ws.malformed && !(count(_ws.malformed) == 1 && (" + leftOver + " || " + tag +
           ")) && !(count(_ws.malformed) == 2 && " + leftOver + " && " + tag + ')';
}

} // namespace test
