/*
 * Builds GDMO and ASN.1 texts of a chosen size, so that one shape can be run at two sizes and the
 * times compared. Classes and sequences are numbered copies of a pattern, counted from 1, with a
 * number 0 written by hand as the root they lead back to. The text of classes ends with the module
 * of as many sequences, because each class has an attribute whose syntax is the record of its own
 * number. Links and aliases are put together directly, each referring forward to the next.
 */
#include "bench/models.h"

#include <string_view>

namespace bench {

namespace {

// In these texts # is the number of the copy, and ^ that of an earlier one: the copies form a tree.
constexpr int kBranches = 8;

// Record0 is where the `earlier` fields end. Number, Text and the identifier `large` are there for
// the classes, which take syntaxes and registrations from them.
constexpr std::string_view kModuleHead = R"(
Large DEFINITIONS IMPLICIT TAGS ::= BEGIN
large OBJECT IDENTIFIER ::= { iso 3 6 1 4 1 32473 9 }
Number ::= INTEGER
Text ::= GraphicString
Record0 ::= NULL
)";

constexpr std::string_view kSequence = R"(
Record# ::= SEQUENCE {
    number INTEGER,
    name OCTET STRING,
    enabled BOOLEAN,
    remark [0] PrintableString OPTIONAL,
    values [1] SET OF INTEGER,
    earlier [2] Record^ OPTIONAL
}
)";

constexpr std::string_view kRootClass = R"(
unit0 MANAGED OBJECT CLASS
    DERIVED FROM "Recommendation X.721:1992":top;
    REGISTERED AS { large 3 0 };
)";

// The number in each registration keeps the identifiers of the copies apart. Inheritance stays
// flat, with unit0 directly above every copy, while the name bindings form the tree.
constexpr std::string_view kClass = R"(
unit# MANAGED OBJECT CLASS
    DERIVED FROM unit0;
    CHARACTERIZED BY unit#Package;
    REGISTERED AS { large 3 # };

unit#Package PACKAGE
    ATTRIBUTES
        unit#Id GET,
        unit#Label GET-REPLACE,
        unit#Settings GET-REPLACE,
        "Recommendation X.721:1992":operationalState GET;
    ACTIONS unit#Reset;
    NOTIFICATIONS
        "Recommendation X.721:1992":objectCreation,
        "Recommendation X.721:1992":attributeValueChange;
    REGISTERED AS { large 4 # };

unit#Binding NAME BINDING
    SUBORDINATE OBJECT CLASS unit#;
    NAMED BY SUPERIOR OBJECT CLASS unit^;
    WITH ATTRIBUTE unit#Id;
    CREATE;
    DELETE;
    REGISTERED AS { large 6 # };

unit#Id ATTRIBUTE
    WITH ATTRIBUTE SYNTAX Large.Number;
    MATCHES FOR EQUALITY, ORDERING;
    REGISTERED AS { large 7 # 1 };

unit#Label ATTRIBUTE
    WITH ATTRIBUTE SYNTAX Large.Text;
    MATCHES FOR EQUALITY, SUBSTRINGS;
    REGISTERED AS { large 7 # 2 };

unit#Settings ATTRIBUTE
    WITH ATTRIBUTE SYNTAX Large.Record#;
    MATCHES FOR EQUALITY;
    REGISTERED AS { large 7 # 3 };

unit#Reset ACTION
    MODE CONFIRMED;
    WITH INFORMATION SYNTAX Large.Number;
    REGISTERED AS { large 9 # };
)";

std::string copies(std::string_view pattern, int count) {
    std::string text;
    for (int number = 1; number <= count; ++number)
        for (const char c : pattern) {
            // The division gives the parent: copies 1 to 7 get 0, 8 to 15 get 1, and 2000 gets
            // 250. A parent's number is always lower than the copy's, so there is no cycle.
            if (c == '#' || c == '^')
                text += std::to_string(c == '#' ? number : number / kBranches);
            else
                text += c;
        }
    return text;
}

} // namespace

std::string moduleOfSequences(int count) {
    return std::string(kModuleHead) + copies(kSequence, count) + "END\n";
}

std::string documentOfClasses(int count) {
    return std::string(kRootClass) + copies(kClass, count) + moduleOfSequences(count);
}

std::string moduleOfLinks(int count, bool isRing) {
    std::string text = "Links DEFINITIONS ::= BEGIN\n";
    for (int link = 0; link < count; ++link) {
        text += "T" + std::to_string(link) + " ::= SEQUENCE { a INTEGER";
        // The modulo matters only to the last link of a ring: with a count of 3, T2 names T0. In a
        // chain, T2 has just the field `a`.
        if (link + 1 < count || isRing)
            text += ", next T" + std::to_string((link + 1) % count) + " OPTIONAL";
        text += " }\n";
    }
    return text + "END\n";
}

std::string moduleOfAliases(int count) {
    std::string text = "Aliases DEFINITIONS ::= BEGIN\n";
    // A count of 2 gives T0 ::= T1, T1 ::= T2 and, after the loop, T2 ::= INTEGER: count + 1
    // types, and as many values, with v2 as the 5 that the others lead to.
    for (int link = 0; link < count; ++link) {
        const std::string next = std::to_string(link + 1);
        text += "T" + std::to_string(link) + " ::= T" + next + "  v" + std::to_string(link) + " T" +
                std::to_string(link) + " ::= v" + next + "\n";
    }
    const std::string last = std::to_string(count);
    return text + "T" + last + " ::= INTEGER  v" + last + " T" + last + " ::= 5\nEND\n";
}

} // namespace bench
