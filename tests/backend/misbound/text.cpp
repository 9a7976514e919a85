// Texts whose places and arguments do not match, one for each MISTAKE; none of them may compile.
#include "backend/code_text.h"

std::string misbound() {
#if MISTAKE == 1
    // A comment added above a tag test names a place that has no argument.
    return codeText("/* ${kind} */\nif (tagValue != ${number}", "number"_arg = 5);
#elif MISTAKE == 2
    return codeText("TAG_${class}_CLASS", "class"_arg = "CONTEXT", "number"_arg = 5);
#elif MISTAKE == 3
    return codeText("${number} ${clas}", "class"_arg = "CONTEXT", "number"_arg = 5);
#elif MISTAKE == 4
    return codeText("${number", "number"_arg = 5);
#elif MISTAKE == 5
    return codeText("${number}", "number"_arg = 5, "number"_arg = 6);
#endif
}
