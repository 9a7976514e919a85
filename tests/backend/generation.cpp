/*
 * Builds GDMO text from small pieces and runs the generator on it. The free functions return model
 * text with "@" and "DMI:" still in it; writeModel() expands these and stores the file, generate()
 * or run() turns it into out/, and list(), record() and build() examine the result. So a test
 * writes its model first, generates next and looks last. All steps share the scratch directory
 * `dir`.
 */
#include "tests/backend/generation.h"

#include "tests/support/kit.h"

std::string attribute(const std::string& label, const std::string& syntax) {
    return label + " ATTRIBUTE WITH ATTRIBUTE SYNTAX " + syntax + "; @\n";
}

std::string managedClass(const std::string& label, const std::string& contents,
                         const std::string& superclass) {
    const std::string package = "CHARACTERIZED BY " + label + "Pkg PACKAGE " + contents + ";;";
    // An empty class gets no package at all, instead of a package without clauses.
    return label + " MANAGED OBJECT CLASS DERIVED FROM " + superclass + "; " +
           (contents.empty() ? "" : package) + " @\n";
}

std::string binding(const std::string& label, const std::string& subordinate,
                    const std::string& superior, const std::string& namedBy,
                    const std::string& clauses) {
    return label + " NAME BINDING SUBORDINATE OBJECT CLASS " + subordinate +
           "; NAMED BY SUPERIOR OBJECT CLASS " + superior + "; WITH ATTRIBUTE " + namedBy + "; " +
           clauses + " @\n";
}

std::string boundClass(const std::string& label, const std::string& contents) {
    // For "box" this gives the class box, its attribute boxId and the binding box-system.
    return managedClass(label, "ATTRIBUTES " + label + "Id GET; " + contents) +
           attribute(label + "Id") + binding(label + "-system", label, "DMI:system", label + "Id");
}

void Generation::writeModel(const std::string& name, std::string text) {
    // The counter belongs to the test and not to the call, so several models written by one test
    // never share a registration.
    for (std::size_t at = 0; (at = text.find('@', at)) != std::string::npos;)
        text.replace(at, 1, "REGISTERED AS { 1 3 9999 " + std::to_string(++registrations_) + " };");
    // Three characters are replaced, so the colon stays and joins the quoted document name to the
    // label.
    for (std::size_t at = 0; (at = text.find("DMI:", at)) != std::string::npos;)
        text.replace(at, 3, "\"Recommendation X.721:1992\"");
    dir.write(name, text);
}

std::string Generation::generate(const std::string& arguments) const {
    const test::Outcome outcome = run(arguments);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    return outcome.out;
}

std::string Generation::list(const std::string& pattern) const {
    // The unquoted $( ) turns the line breaks of ls into blanks. An empty directory gives a lone
    // newline, which the next line cuts off, leaving "".
    const std::string names = dir.run("cd out && echo $(LC_ALL=C ls " + pattern + ")").out;
    return names.substr(0, names.size() - 1);
}

std::string Generation::record(const std::string& variable) const {
    const std::string source = dir.read("out/metadata.c");
    // The blank in front keeps a longer name that ends in `variable` from matching.
    const std::size_t start = source.find(' ' + variable + " = {");
    if (start == std::string::npos)
        return "missing";
    const std::size_t open = source.find('{', start) + 1;
    // The text between "{" and "} ;" is taken and stripped, so "{ NULL, &x } ;" becomes "NULL,&x".
    std::string fields = source.substr(open, source.find("} ;", open) - open);
    std::erase_if(fields, [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
    return fields;
}

void Generation::build() const {
    constexpr const char* kStrict = " -Wall -Wextra -Werror";
    // Only gcc can link the sanitizers' libraries that the kit was built with.
    for (const std::string compiler : {"clang", "gcc"}) {
        // Variables given on the command line override those in the Makefile. `make clean` comes
        // first, or the second compiler would find everything up to date.
        const test::Outcome made =
            dir.run("cd out && make clean && make -j4 CC=" + test::shellWord(compiler + kStrict) +
                    " LINK.c=" + test::shellWord("gcc " + test::sanitizerFlags()));
        EXPECT_EQ(made.status, 0) << compiler;
        EXPECT_EQ(made.err, "") << compiler;
    }
}
