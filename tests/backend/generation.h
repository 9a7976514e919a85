// Runs orvac on models that are written in a few words, and builds what it writes.
#pragma once

#include "tests/support/orvac.h"

#include <gmock/gmock.h>

// Pieces of a model. In all model text, "@" stands for a fresh REGISTERED AS clause, and "DMI:" for
// the name of X.721.
std::string attribute(const std::string& label,
                      const std::string& syntax = "Attribute-ASN1Module.SimpleNameType");

// `contents` are the clauses of the class's one package.
std::string managedClass(const std::string& label, const std::string& contents = "",
                         const std::string& superclass = "DMI:top");

std::string binding(const std::string& label, const std::string& subordinate,
                    const std::string& superior, const std::string& namedBy,
                    const std::string& clauses = "CREATE; DELETE;");

// A class below the system, with its own naming attribute <label>Id.
std::string boundClass(const std::string& label, const std::string& contents = "");

class Generation : public testing::Test {
protected:
    Generation() { dir.run("mkdir out"); }

    void writeModel(const std::string& name, std::string text);

    test::Outcome run(const std::string& arguments) const {
        return test::runOrvac(dir, "-o out " + arguments);
    }

    // What a run that must succeed prints.
    std::string generate(const std::string& arguments) const;

    // The names in a directory, with blanks between.
    std::string list(const std::string& pattern = "") const;

    // The initialiser of a variable in metadata.c, without white space.
    std::string record(const std::string& variable) const;

    // Links out/agent with gcc and with clang, through the generated Makefile.
    void build() const;

    test::Scratch dir;

private:
    int registrations_ = 0;
};
