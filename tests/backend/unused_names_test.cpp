// Generated functions lose the locals that nothing uses and mark the parameters that nothing uses.
#include "backend/unused_names.h"

#include <gtest/gtest.h>

namespace {

// One function text before and after marking; name is printed when the two differ.
struct Case {
    const char* name;
    const char* function;
    const char* marked;
};

TEST(UnusedNames, AreDroppedOrMarked) {
    // A local that nothing uses goes away with its initialiser, and a declaration left empty goes
    // with it. A local that is only assigned has to stay, so a (void) line follows the assignment.
    // Parameters cannot be dropped and are marked after the declarations. In the second case stb
    // goes too, because only the dropped p named it.
    const Case cases[] = {
        {"unused int locals, alone and beside a used one",
         "int f(int a)\n{\n\tint x = 0;\n\tint y = 0, z = 0;\n\n\treturn a + z;\n}\n",
         "int f(int a)\n{\n\tint z = 0;\n\n\treturn a + z;\n}\n"},
        {"a local that only another declaration names",
         "int f(int a)\n{\n\tca_buff_t stb, *p = &stb;\n\n\treturn a;\n}\n",
         "int f(int a)\n{\n\n\treturn a;\n}\n"},
        {"parameters named only in comments and texts",
         "int f(ca_t *context, int a, void **caRef)\n{\n\tint r = a;\n\n"
         "\t/* context */\n\tprintf(\"caRef\");\n\treturn r;\n}\n",
         "int f(ca_t *context, int a, void **caRef)\n{\n\tint r = a;\n\t(void) context;\n"
         "\t(void) caRef;\n\n\t/* context */\n\tprintf(\"caRef\");\n\treturn r;\n}\n"},
        {"no declarations", "void f(int v)\n{\n\treturn;\n}\n",
         "void f(int v)\n{\n\t(void) v;\n\n\treturn;\n}\n"},
        {"an empty body", "void f(int v)\n{\n}\n", "void f(int v)\n{\n\t(void) v;\n}\n"},
        {"a local that is only assigned",
         "int f(void *p)\n{\n\tm_t *instance ;\n\n\tif (p) {\n\t\tinstance = p ;\n\t}\n"
         "\treturn 0;\n}\n",
         "int f(void *p)\n{\n\tm_t *instance ;\n\n\tif (p) {\n\t\tinstance = p ;\n"
         "\t\t(void) instance;\n\t}\n\treturn 0;\n}\n"},
        {"a local assigned and read",
         "int f(void)\n{\n\tint ret ;\n\n\tret = g();\n\treturn ret;\n}\n",
         "int f(void)\n{\n\tint ret ;\n\n\tret = g();\n\treturn ret;\n}\n"},
        {"an initialiser with commas",
         "int f(void)\n{\n\tint x = g(1, y), w = 0;\n\n\treturn x;\n}\n",
         "int f(void)\n{\n\tint x = g(1, y);\n\n\treturn x;\n}\n"},
    };
    for (const Case& c : cases) {
        // The text after the function mentions x, which must not count as a use of the local x in
        // the first case.
        std::string text = std::string("/* before */\n") + c.function + "\n/* after x */\n";
        // The 13 is the length of the first line, 12 characters and the line break, so the work
        // starts where the function does.
        markUnusedNames(text, 13);
        EXPECT_EQ(text, std::string("/* before */\n") + c.marked + "\n/* after x */\n") << c.name;
    }
}

TEST(UnusedNames, ParametersAreMarkedByWhatTheTextsNamed) {
    std::string text = "/* f */\nint f(ca_t *context, int b)\n{\n\tint x = 0;\n\n\treturn b;\n}\n";
    // The callback answers whether a name is used, in place of a search through the body. It
    // denies context, which is marked, and accepts b. The local x stays although nothing reads it:
    // this function deals with parameters only.
    markUnusedParameters(text, 0, [](std::string_view name) { return name == "b"; });
    EXPECT_EQ(text, "/* f */\nint f(ca_t *context, int b)\n{\n\tint x = 0;\n\t(void) context;\n\n"
                    "\treturn b;\n}\n");
}

} // namespace
