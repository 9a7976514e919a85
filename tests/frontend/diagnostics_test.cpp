// Wrong and doubtful GDMO, and all that `orvac -n -w` says about it.
#include "kordelix/strings.h"
#include "tests/support/orvac.h"

#include <fnmatch.h>
#include <gmock/gmock.h>
#include <span>

namespace {

// One run of orvac: the text to read, the exit status and every message expected. Texts are kept
// short because the line numbers in the messages count from the start of the text.
struct Case {
    const char* name;
    // May hold 100 newlines at most, since check() pads it to exactly that number.
    std::string text;
    // It is 1 as soon as an error is among the messages, and 0 for warnings alone or for silence.
    int status;

    // "line:Class: text", the errors before the warnings. A '*' stands for any text.
    std::vector<std::string> messages;
};

// Stands after each case's text, from line 101 on.
constexpr const char* kCommon =
    R"(top MANAGED OBJECT CLASS CHARACTERIZED BY topPkg; REGISTERED AS {1 0 1};
topPkg PACKAGE ATTRIBUTES id GET; ATTRIBUTE GROUPS open; ACTIONS act err; NOTIFICATIONS ntf err;;
id ATTRIBUTE WITH ATTRIBUTE SYNTAX C.Id; REGISTERED AS {1 0 2};
att ATTRIBUTE WITH ATTRIBUTE SYNTAX C.Ids; REGISTERED AS {1 0 3};
act ACTION REGISTERED AS {1 0 4};
ntf NOTIFICATION REGISTERED AS {1 0 5};
err PARAMETER CONTEXT SPECIFIC-ERROR; ATTRIBUTE id;;
info PARAMETER CONTEXT EVENT-INFO; ATTRIBUTE id;;
reply PARAMETER CONTEXT ACTION-REPLY; ATTRIBUTE id;;
key PARAMETER CONTEXT C.Pair.v; ATTRIBUTE id;;
open ATTRIBUTE GROUP GROUP ELEMENTS id; REGISTERED AS {1 0 6};
closed ATTRIBUTE GROUP GROUP ELEMENTS att; FIXED; REGISTERED AS {1 0 7};
top-root NAME BINDING SUBORDINATE OBJECT CLASS top AND SUBCLASSES;
    NAMED BY SUPERIOR OBJECT CLASS root; WITH ATTRIBUTE id; REGISTERED AS {1 0 8};
C DEFINITIONS ::= BEGIN
    Id ::= INTEGER  Ids ::= SET OF Id  List ::= SEQUENCE OF Id  Same ::= Ids
    Either ::= CHOICE { many Ids, one Id }  Many ::= many < Either
    Pair ::= SEQUENCE { k OBJECT IDENTIFIER, v ANY DEFINED BY k }  one Id ::= 1
END
)";

// The class k, one line long.
std::string classWith(const std::string& clauses, const std::string& superclasses = "top") {
    return "k MANAGED OBJECT CLASS DERIVED FROM " + superclasses + "; " + clauses +
           " REGISTERED AS {1 1 1};\n";
}

// The class k, whose one package is p.
std::string packageWith(const std::string& clauses) {
    // The clauses bring their own semicolons. Of the two added here, the first ends the package p,
    // which is declared in place, and the second ends CHARACTERIZED BY.
    return classWith("CHARACTERIZED BY p PACKAGE " + clauses + ";;");
}

std::string bindingOf(const std::string& subordinate, const std::string& rest) {
    return "n NAME BINDING SUBORDINATE OBJECT CLASS " + subordinate +
           "; NAMED BY SUPERIOR OBJECT CLASS top; " + rest + " REGISTERED AS {1 1 2};\n";
}

// The syntax is given as module and type, such as C.Id. The arcs are separated by blanks and may
// be names, which lets a case put an undefined or foreign name into an identifier.
std::string attribute(const std::string& label, const std::string& syntax,
                      const std::string& arcs) {
    return label + " ATTRIBUTE WITH ATTRIBUTE SYNTAX " + syntax + "; REGISTERED AS {" + arcs +
           "};\n";
}

// Module M opens on the first line of its text, so newlines between the assignments give each its
// own line number. Other templates in the case can refer to its contents, as in M.base.
std::string inModule(const std::string& assignments) {
    return "M DEFINITIONS ::= BEGIN " + assignments + " END\n";
}

std::vector<std::string> notImported(const std::string& name) {
    return {"1:Error: ASN.1 symbol `" + name + "' not defined.",
            "1:Error: Unresolved ASN.1 external reference `" + name + "'."};
}

// Comes without a line number and after the other errors. It is defined above the tables because
// they copy it while they are initialised, and objects in one source file are initialised in the
// order of their definitions.
const std::string kParseFailed = "Error: Parsing GDMO file `m.gdmo' failed.";

const Case kSyntax[] = {
    {"three faulty templates",
     classWith("", "top other") + "x ATTRIBUTE DERIVED FROM id; MATCHES EQUALITY;;\n"
                                  "y ATTRIBUTE DERIVED FROM id; MATCHES FOR ;;",
     1,
     {"1:Error: Comma missing in a comma separated item list.*",
      "2:Error: Syntax error at symbol 'EQUALITY'.", "2:Error: MATCHES FOR not recognised.",
      "3:Error: Qualifier missing.*", kParseFailed}},
    {"no template at all",
     "; } } } END",
     1,
     {"1:Error: Syntax error at symbol *", "*:Error: No template and no module recognised.*",
      kParseFailed}},
    {"faulty assignments",
     inModule("A ::= INTEGER\nb ::= BOOLEAN\nc BOOLEAN ::= \"x\"\nr REAL ::= 1\nZ ::= NULL"),
     1,
     {"2:Error: Type reference expected, found 'b' *",
      "3:Error: Incompatible type/value combination.", "4:Error: Invalid real value.",
      kParseFailed}},
    {"a stray character", "\n@", 1, {"2:Error: Character '@' ignored.*"}},
    {"a carriage return", "\r ", 1, {"1:Error: Character '*' ignored.*"}},
    {"a long label", std::string(251, 'x'), 1, {"*Input string too long, limit 250*"}},
    {"a second tag",
     inModule("T ::= [1] [2] INTEGER"),
     1,
     {"1:Error: Syntax error at symbol *", kParseFailed}},
    {"an arc too large",
     attribute("x", "C.Id", "1 2147483648"),
     1,
     {"1:Error: Integer overflow (greater than +/- 2147483647).", kParseFailed}},
    {"faulty CREATE and DELETE",
     bindingOf("top", "WITH ATTRIBUTE id; CREATE 1;\nDELETE 2;"),
     1,
     {"1:Error: Syntax error at symbol '1'.", "1:Error: CREATE construct not valid *",
      "2:Error: DELETE construct not valid *", kParseFailed}},
    {"unusual but sound",
     "b BEHAVIOUR DEFINED AS !a; \"b\" !! c!;\n"
     "x ACTION WITH\nREPLY SYNTAX M.T; REGISTERED AS {1 1};\n" +
         inModule("T ::= SET OF INTEGER (1..5)  S ::= SEQUENCE OF IA5String\n"
                  "s S ::= { \"}\" -- }\n} base OBJECT IDENTIFIER ::= { 1 2 }") +
         "N DEFINITIONS ::= BEGIN o OBJECT IDENTIFIER ::= { M.base arc(5) } END",
     0,
     {}},
};

const Case kReferences[] = {
    {"an undeclared label, twice",
     classWith("CHARACTERIZED BY nope;") +
         "j MANAGED OBJECT CLASS DERIVED FROM top; CHARACTERIZED BY nope; REGISTERED AS {1 1 2};",
     1,
     {"1:Error: Unresolved reference to GDMO template `nope'."}},
    {"an undeclared document",
     classWith("", "\"Elsewhere\":top"),
     1,
     {"1:Error: Unresolved reference to GDMO template `top'."}},
    {"root that is no class",
     packageWith("ATTRIBUTES root GET;"),
     1,
     {"114:Error: Type inconsistency of GDMO template `root' *",
      "1:Error: Unresolved reference to GDMO template `root'."}},
    {"a double declaration",
     attribute("x", "C.Id", "1 1") + attribute("x", "C.Id", "1 2"),
     1,
     {"2:Error: Double declaration of GDMO template `x'. Also in `m.gdmo' at line 1."}},
    {"a label of another kind",
     attribute("x", "C.Id", "1 1") + classWith("CHARACTERIZED BY x;"),
     1,
     {"2:Error: Type inconsistency of GDMO template `x' towards `m.gdmo', line 1."}},
    {"one label in two documents",
     "MODULE \"A\"\n" + attribute("x", "C.Id", "1 1") + "MODULE \"B\"\n" +
         attribute("x", "C.Id", "1 2"),
     0,
     {}},
    {"one identifier twice",
     attribute("x", "C.Id", "1 2 3") + attribute("y", "C.Id", "1 2 3"),
     1,
     {"2:Error: Object Identifier `1.2.3' of template `y' already used for template `x'."}},
    {"one module identifier twice",
     "A {1 2} DEFINITIONS ::= BEGIN T ::= NULL END\nB {1 2} DEFINITIONS ::= BEGIN U ::= NULL END",
     1,
     {"2:Error: Object Identifier `1.2' of Module or Document `B' already used."}},
    {"an undefined arc",
     attribute("x", "C.Id", "nowhere 1"),
     1,
     {"1:Error: ASN.1 symbol `nowhere' not defined.",
      "1:Error: Unresolved ASN.1 external reference `nowhere'.",
      "1:Error: ASN.1 symbol `nowhere' not defined.",
      "1:Error: Incorrect type or value assignment `x'."}},
    {"an undefined arc among the predefined types",
     "MODULE \"USEFUL\" x ACTION REGISTERED AS {C.one 1 nowhere}; MODULE \"B\"",
     1,
     {"1:Error: ASN.1 symbol `nowhere' not defined.", "1:*", "1:*",
      "1:Error: Incorrect type or value assignment `x'."}},
    {"an arc with and without its module",
     attribute("x", "C.Id", "base 1") + attribute("y", "C.Id", "M.base 2") +
         inModule("base OBJECT IDENTIFIER ::= { 1 2 }"),
     0,
     {}},
    {"an undefined syntax", attribute("x", "C.Nope", "1 1"), 1, notImported("Nope")},
    {"an undefined module", attribute("x", "Nope.Id", "1 1"), 1, notImported("Id")},
    {"a syntax that is not exported",
     attribute("x", "M.T", "1 1") + inModule("EXPORTS; T ::= INTEGER"), 1, notImported("T")},
    {"an undefined default", packageWith("ATTRIBUTES att DEFAULT VALUE C.nope;"), 1,
     notImported("nope")},
    {"a predefined type under any module's name", attribute("x", "C.IA5String", "1 1"), 0, {}},
    {"an open value of the wrong syntax",
     inModule("p C.Pair ::= { k {1 0 2}, v 5 }\nq C.Pair ::= { k {1 0 2}, v TRUE }"),
     1,
     {"2:Error: INTEGER value expected."}},
    {"an open value of a class",
     inModule("p C.Pair ::= { k {1 0 1}, v 5 }"),
     1,
     {"1:Error: Template corresponding to OBJECT IDENTIFIER `1.0.1' has no info syntax.*"}},
    {"a value outside its constraint", inModule("v INTEGER (1..2) ::= 3"), 0, {}},
};

// Cycles, a missing top and repeated declarations; repetition gives warnings and leaves the status
// at 0. The attribute cycle fits a walk from each attribute: w leads to y, x and y again, so y is
// named; x comes back to x, and y to y. Hence y appears twice and w, outside the cycle, not at
// all. Repeating an element is silent where it adds something: of ntf and ntf info just the first
// is reported. Making an inherited conditional package mandatory is silent too, and its attribute
// may then name the class.
const Case kInheritance[] = {
    {"attributes in a cycle",
     "w ATTRIBUTE DERIVED FROM y;; x ATTRIBUTE DERIVED FROM y;;\ny ATTRIBUTE DERIVED FROM x;;",
     1,
     {"2:Error: Attribute `y' inherits from itself.",
      "1:Error: Attribute `x' inherits from itself.",
      "2:Error: Attribute `y' inherits from itself."}},
    {"classes in a cycle",
     classWith("", "j, top") + "j MANAGED OBJECT CLASS DERIVED FROM k; REGISTERED AS {1 1 2};",
     1,
     {"1:Error: MOC `k' inherits from itself.", "2:Error: MOC `j' inherits from itself."}},
    {"no superclass",
     "k MANAGED OBJECT CLASS REGISTERED AS {1 1};",
     1,
     {"1:Error: Top not found in inheritance tree."}},
    {"only root as superclass",
     classWith("", "root"),
     1,
     {"1:Error: Top not found in inheritance tree."}},
    {"root among the superclasses", classWith("", "root, top"), 0, {}},
    {"an inherited package again",
     classWith("CHARACTERIZED BY topPkg;"),
     0,
     {"1:Warning: Redefinition of mandatory package * Package `topPkg' of MOC `k' * in MOC `top' "
      "declared in `m.gdmo' at line 101.",
      "1:Warning: Redefinition of a Attribute Group without new * Group `open' of Package `topPkg' *",
      "1:Warning: Redefinition of an Action with the same Parameter. Action `act' * Parameter `err'*",
      "1:Warning: Redefinition of a Notification with the same Parameter. * Parameter `err'*",
      "1:Warning: Redefinition of an Attribute with the same GET Property. Attribute `id' *",
      "1:Warning: Redefinition of an Attribute. Attribute `id' of Package `topPkg' of MOC `k' *"}},
    {"a package twice, for each superclass",
     classWith("CHARACTERIZED BY p PACKAGE;, p;", "top, root"),
     0,
     {"1:Warning: * Package `p' of MOC `k' * in MOC `k' declared in `m.gdmo' at line 1.",
      "1:Warning: * Package `p' of MOC `k' * in MOC `k' declared in `m.gdmo' at line 1."}},
    {"operations again",
     packageWith("ACTIONS act; NOTIFICATIONS ntf, ntf info;"),
     0,
     {"1:Warning: Redefinition of an Action without new added Parameters. Action `act' *",
      "1:Warning: Redefinition of a Notification without new added Parameters. *"}},
    {"an attribute again, with something new",
     packageWith("ATTRIBUTES id DEFAULT VALUE C.one GET, id REPLACE, id err;"),
     0,
     {"1:Warning: Redefinition of an Attribute with the same GET Property. *"}},
    {"every property again",
     "j MANAGED OBJECT CLASS DERIVED FROM top; CHARACTERIZED BY q PACKAGE ATTRIBUTES att "
     "REPLACE-WITH-DEFAULT REPLACE ADD-REMOVE err; ATTRIBUTE GROUPS closed;;; REGISTERED AS {1 2};\n" +
         classWith("CHARACTERIZED BY p PACKAGE ATTRIBUTES att REPLACE-WITH-DEFAULT REPLACE "
                   "ADD-REMOVE err; ATTRIBUTE GROUPS closed;;;",
                   "j"),
     0,
     {"2:Warning: Redefinition of a Fixed Attribute Group * `closed' of Package `p' of Moc `k' *",
      "2:Warning: * same REPLACE Property. *", "2:Warning: * same ADD Property. *",
      "2:Warning: * same REMOVE Property. *", "2:Warning: * same REPLACE WITH DEFAULT Property. *",
      "2:Warning: * same Parameter `err', * in MOC `j' declared in `m.gdmo' at line 1.",
      "2:Warning: Redefinition of an Attribute. *", "2:Warning: MOC 'k' has no Name Binding."}},
    {"a conditional package made mandatory",
     "j MANAGED OBJECT CLASS DERIVED FROM top; CONDITIONAL PACKAGES p PACKAGE ATTRIBUTES att GET; "
     "REGISTERED AS {1 3}; PRESENT IF \"x\"; REGISTERED AS {1 2};\n" +
         classWith("CHARACTERIZED BY p;", "j") + bindingOf("k", "WITH ATTRIBUTE att;"),
     0,
     {}},
};

// Makes att reachable through a conditional package alone. The package is registered because a
// conditional package without an identifier is an error of its own. These strings must stand above
// kSemantics, which is built from them.
const std::string kConditionalAtt =
    "CONDITIONAL PACKAGES p PACKAGE ATTRIBUTES att GET; REGISTERED AS {1 3}; PRESENT IF \"x\";";
const std::string kExcluded = "--pragma \"KD_COND_PKG_EXCLUDE p\" -- ";
const std::string kOpenAtt = "g ATTRIBUTE GROUP GROUP ELEMENTS att; REGISTERED AS {1 4};\n";

// Well-formed text that breaks a rule of the model. Many messages give the line of the offending
// template, not of its use, so lines above 100 point into the common text: 104 is att, 108 info
// and 110 key. The context of a parameter decides where it may be used: err fits all four places
// tried, key only actions and notifications, info no action and reply no notification. For ADD and
// REMOVE the syntax is followed through a type reference and a selection type, so y and z pass as
// SET OF, while the SEQUENCE OF in x and the INTEGER that w inherits are reported.
const Case kSemantics[] = {
    {"an unregistered attribute",
     packageWith("ATTRIBUTES x GET;") + "x ATTRIBUTE DERIVED FROM id;;",
     1,
     {"2:Error: Object Identifier of a MOC Attribute required. In Package `p' of MOC `k', "
      "Attribute `x' has no Object Identifier."}},
    {"an unregistered attribute, without superclass",
     "MODULE \"A\" top MANAGED OBJECT CLASS CHARACTERIZED BY p PACKAGE ATTRIBUTES x GET;;;\n"
     "REGISTERED AS {1 1}; x ATTRIBUTE WITH ATTRIBUTE SYNTAX C.Id;; MODULE \"B\"",
     1,
     {"2:Error: * Attribute `x' has no Object Identifier.",
      "1:Warning: MOC 'top' has no Name Binding."}},
    {"an unregistered conditional package",
     classWith("CONDITIONAL PACKAGES p PRESENT IF \"x\";") + "p PACKAGE;",
     1,
     {"2:Error: * In MOC `k', Conditional Package `p' has no Object Identifier."}},
    {"an unregistered parameter",
     "x PARAMETER CONTEXT EVENT-INFO; WITH SYNTAX C.Id;;",
     1,
     {"1:Error: Bad declaration of Parameter. `x' has a WITH SYNTAX clause, *"}},
    {"a foreign naming attribute",
     bindingOf("top", "WITH ATTRIBUTE att;"),
     1,
     {"1:Error: * In Name Binding `n' the Naming Attribute `att' of the Subordinate MOC `top' is "
      "not a member of the MOC."}},
    {"a conditional naming attribute",
     classWith(kConditionalAtt) + bindingOf("k", "WITH ATTRIBUTE att;"),
     0,
     {"2:Warning: * is not a member of a Mandatory Package *"}},
    {"an excluded naming attribute",
     classWith(kExcluded + kConditionalAtt) + bindingOf("k", "WITH ATTRIBUTE att;"),
     1,
     {"2:Error: * is not a member of the MOC."}},
    {"root as subordinate",
     bindingOf("root", "WITH ATTRIBUTE id;"),
     1,
     {"1:Error: * MOC `root' is not a member of the MOC."}},
    {"parameters of a binding",
     bindingOf("top", "WITH ATTRIBUTE id; CREATE err key; DELETE info;"),
     1,
     {"110:Error: * Parameter `key' of Name Binding `n' *",
      "108:Error: * Parameter `info' of Name Binding `n' *"}},
    {"parameters of a package",
     "p PACKAGE ATTRIBUTES att err key; ACTIONS act err key reply info; "
     "NOTIFICATIONS ntf err key reply info;;",
     1,
     {"104:Error: * Parameter `key' of Attribute `att' *",
      "105:Error: * Parameter `info' of Action `act' *",
      "106:Error: * Parameter `reply' of Notification `ntf' *"}},
    {"groups of a package",
     "p PACKAGE ATTRIBUTE GROUPS closed id, open id att;;",
     0,
     {"1:Warning: * In Package `p' extension of the fixed Attribute Group `closed' is not allowed.",
      "104:Warning: * `att' of the fixed Attribute Group `closed' * Package `p' declared in `m.gdmo' at line 1.",
      "1:Warning: * the Attribute `id' is already a member of the Attribute Group `open'."}},
    {"an attribute only through a group",
     kOpenAtt + packageWith("ATTRIBUTE GROUPS g;"),
     0,
     {"104:Warning: * In MOC `k', Attribute `att' referenced by the Attribute Group `g' is neither *"}},
    {"a group and its element in one conditional package",
     kOpenAtt + classWith("CONDITIONAL PACKAGES p PACKAGE ATTRIBUTES att GET; ATTRIBUTE GROUPS g; "
                          "REGISTERED AS {1 3}; PRESENT IF \"x\";"),
     0,
     {}},
    {"a group and its element in different packages",
     kOpenAtt + classWith("CHARACTERIZED BY q PACKAGE ATTRIBUTE GROUPS g;;; " + kConditionalAtt),
     0,
     {"104:Warning: * Attribute `att' referenced by the Attribute Group `g' is neither *"}},
    {"the group of an excluded package",
     kOpenAtt + classWith(kExcluded + "CONDITIONAL PACKAGES p PACKAGE ATTRIBUTE GROUPS g; "
                                      "REGISTERED AS {1 3}; PRESENT IF \"x\";"),
     0,
     {}},
    {"ADD and REMOVE",
     attribute("x", "C.List", "1 1") + attribute("y", "C.Same", "1 2") +
         attribute("z", "C.Many", "1 3") +
         "p PACKAGE ATTRIBUTES x ADD-REMOVE, y ADD, z REMOVE, w REMOVE;; w ATTRIBUTE DERIVED FROM id;;",
     0,
     {"4:Warning: In package `p', attribute `x' has ADD/REMOVE property whereas its syntax is not a SET OF.",
      "4:Warning: In package `p', attribute `w' has *"}},
};

// Each message on one line, without the file's name. Notes are left out.
std::vector<std::string> messagesIn(const std::string& printed) {
    constexpr std::string_view kPlace = "\"m.gdmo\", line ";
    std::vector<std::string> messages;
    // The line is copied because it gets shortened below. It keeps the line number for the result,
    // whereas text loses that as well and serves to classify the line.
    for (std::string_view line : kdSplit(printed, "\n")) {
        std::string_view text = line;
        if (line.starts_with(kPlace)) {
            line.remove_prefix(kPlace.size());
            // Starts after the colon behind the line number. If there is none, npos plus 1 wraps
            // to 0 and the whole line is kept.
            text = line.substr(line.find(':') + 1);
        }
        // An indented line continues the message before it and is joined with a single blank, so a
        // pattern can span both. With no message yet, it begins one itself.
        if (text.starts_with(' ') && !messages.empty())
            messages.back() += ' ' + std::string(kdTrim(text));
        else if (!text.empty() && !text.starts_with("Note:"))
            messages.emplace_back(kdTrim(line));
    }
    return messages;
}

MATCHER(FitsPattern, "") {
    // Pointwise hands over the message first and the pattern second. fnmatch compares the entire
    // message, so a pattern that leaves out the tail needs a closing star. FNM_NOESCAPE makes a
    // backslash an ordinary character, but question marks and square brackets keep their special
    // meaning in patterns.
    return fnmatch(std::get<1>(arg).c_str(), std::get<0>(arg).c_str(), FNM_NOESCAPE) == 0;
}

void check(std::span<const Case> cases) {
    constexpr int kLinesOfACase = 100;
    // One directory serves all cases, as each of them overwrites m.gdmo.
    const test::Scratch directory;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // A text with one newline, such as the stray character, gets 99 more. With over 100 the
        // difference turns negative and the string constructor throws.
        const auto padding = kLinesOfACase - std::ranges::count(each.text, '\n');
        directory.write("m.gdmo", each.text + std::string(padding, '\n') + kCommon);
        const test::Outcome outcome = test::runOrvac(directory, "-n -w -z m.gdmo");
        EXPECT_EQ(outcome.status, each.status);
        // Error output is put first, which gives the order that the tables expect. Pointwise also
        // demands equal lengths, so an extra message fails the case, and an empty list means that
        // nothing but notes may be printed. Both checks are EXPECT, so the remaining cases still
        // run after a failure.
        EXPECT_THAT(messagesIn(outcome.err + outcome.out),
                    testing::Pointwise(FitsPattern(), each.messages));
    }
}

TEST(Diagnostics, OfSyntax) {
    check(kSyntax);
}

TEST(Diagnostics, OfReferences) {
    check(kReferences);
}

TEST(Diagnostics, OfInheritance) {
    check(kInheritance);
}

TEST(Diagnostics, OfSemantics) {
    check(kSemantics);
}

} // namespace
