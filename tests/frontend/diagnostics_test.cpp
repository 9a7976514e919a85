// Wrong and doubtful GDMO, and all that `orvac -n -w` says about it.
#include "kordelix/strings.h"
#include "tests/support/orvac.h"

#include <fnmatch.h>
#include <gmock/gmock.h>
#include <span>

namespace {

struct Case {
    const char* name;
    std::string text;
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
    return classWith("CHARACTERIZED BY p PACKAGE " + clauses + ";;");
}

std::string bindingOf(const std::string& subordinate, const std::string& rest) {
    return "n NAME BINDING SUBORDINATE OBJECT CLASS " + subordinate +
           "; NAMED BY SUPERIOR OBJECT CLASS top; " + rest + " REGISTERED AS {1 1 2};\n";
}

std::string attribute(const std::string& label, const std::string& syntax,
                      const std::string& arcs) {
    return label + " ATTRIBUTE WITH ATTRIBUTE SYNTAX " + syntax + "; REGISTERED AS {" + arcs +
           "};\n";
}

std::string inModule(const std::string& assignments) {
    return "M DEFINITIONS ::= BEGIN " + assignments + " END\n";
}

std::vector<std::string> notImported(const std::string& name) {
    return {"1:Error: ASN.1 symbol `" + name + "' not defined.",
            "1:Error: Unresolved ASN.1 external reference `" + name + "'."};
}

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
    {"a carriage return", "\r", 1, {"1:Error: Character '*' ignored.*"}},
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

// A message of the ASN.1 grammar for each thing that it can be told.
const Case kAsn1Grammar[] = {
    {"no '::=' after the module",
     "M DEFINITIONS BEGIN END\n",
     1,
     {"1:Error: '::=' expected, found 'BEGIN'.", kParseFailed}},
    {"no BEGIN",
     "M DEFINITIONS ::= END\n",
     1,
     {"1:Error: 'BEGIN' expected, found 'END'.", kParseFailed}},
    {"EXPLICIT without TAGS",
     "M DEFINITIONS EXPLICIT ::= BEGIN END\n",
     1,
     {"1:Error: 'EXPLICIT TAGS' or 'IMPLICIT TAGS' expected, not just 'EXPLICIT'."}},
    {"IMPORTS without ';'",
     "M DEFINITIONS ::= BEGIN IMPORTS A FROM N END\n",
     1,
     {"1:Error: ';' expected after IMPORTS list.", "1:Error: Syntax error at symbol 'END'.",
      kParseFailed}},
    {"EXPORTS without ','",
     "M DEFINITIONS ::= BEGIN EXPORTS A A ::= INTEGER END\n",
     1,
     {"1:Error: ',' expected before symbol 'A'.", "1:Error: ';' expected after EXPORTS list.",
      "1:Error: Syntax error at symbol '::='.", kParseFailed}},
    {"IMPORTS without ','",
     "M DEFINITIONS ::= BEGIN IMPORTS A B FROM N; END\n",
     1,
     {"1:Error: ',' expected before symbol 'B'.", "1:Error: Syntax error at symbol 'END'.",
      kParseFailed}},
    {"IMPORTS without FROM",
     "M DEFINITIONS ::= BEGIN IMPORTS A; END\n",
     1,
     {"1:Error: 'FROM ModuleIdentifier' expected.", "1:Error: Syntax error at symbol 'END'.",
      kParseFailed}},
    {"a capitalised value",
     "M DEFINITIONS ::= BEGIN A INTEGER ::= 1 END\n",
     1,
     {"1:Error: Value reference expected, found 'A' (first letter is capitalised).", kParseFailed}},
    {"a capitalised component",
     "M DEFINITIONS ::= BEGIN T ::= SEQUENCE { A INTEGER } END\n",
     1,
     {"1:Error: Identifier expected, found 'A' (first letter is capitalised).", kParseFailed}},
    {"named numbers without ','",
     "M DEFINITIONS ::= BEGIN T ::= INTEGER { a(1) b(2) } END\n",
     1,
     {"1:Error: ',' expected before named number.", kParseFailed}},
    {"a named number without '('",
     "M DEFINITIONS ::= BEGIN T ::= INTEGER { a 1 } END\n",
     1,
     {"1:Error: '(' expected after identifier 'a'.", kParseFailed}},
    {"enumerations without ','",
     "M DEFINITIONS ::= BEGIN T ::= ENUMERATED { a(1) b(2) } END\n",
     1,
     {"1:Error: ',' expected before enumeration.", kParseFailed}},
    {"BIT alone",
     "M DEFINITIONS ::= BEGIN T ::= BIT { a(1) } END\n",
     1,
     {"1:Error: 'BIT STRING' expected, not just 'BIT'.", kParseFailed}},
    {"named bits without ','",
     "M DEFINITIONS ::= BEGIN T ::= BIT STRING { a(1) b(2) } END\n",
     1,
     {"1:Error: ',' expected before named bit.", kParseFailed}},
    {"OCTET alone",
     "M DEFINITIONS ::= BEGIN T ::= OCTET END\n",
     1,
     {"1:Error: 'OCTET STRING' expected, not just 'OCTET'.", kParseFailed}},
    {"COMPONENTS without OF",
     "M DEFINITIONS ::= BEGIN T ::= SEQUENCE { COMPONENTS T } END\n",
     1,
     {"1:Error: 'COMPONENTS OF' expected, not just 'COMPONENTS'.", kParseFailed}},
    {"components without ','",
     "M DEFINITIONS ::= BEGIN T ::= SEQUENCE { a INTEGER b INTEGER } END\n",
     1,
     {"1:Error: ',' expected before element type.", kParseFailed}},
    {"SET OF nothing",
     "M DEFINITIONS ::= BEGIN T ::= SET OF END\n",
     1,
     {"1:Error: Type expected after 'SET OF'.", kParseFailed}},
    {"a tag before nothing",
     "M DEFINITIONS ::= BEGIN T ::= [1] END\n",
     1,
     {"1:Error: Type expected after Tag.", kParseFailed}},
    {"a selection of nothing",
     "M DEFINITIONS ::= BEGIN T ::= a < END\n",
     1,
     {"1:Error: Type expected after '<' in selection type.", kParseFailed}},
    {"OBJECT alone",
     "M DEFINITIONS ::= BEGIN T ::= OBJECT END\n",
     1,
     {"1:Error: 'OBJECT IDENTIFIER' expected, not just 'OBJECT'.", kParseFailed}},
    {"ANY DEFINED BY nothing",
     "M DEFINITIONS ::= BEGIN T ::= ANY DEFINED BY END\n",
     1,
     {"1:Error: Identifier expected after 'ANY DEFINED BY'.", kParseFailed}},
    {"ANY DEFINED without BY",
     "M DEFINITIONS ::= BEGIN T ::= ANY DEFINED a END\n",
     1,
     {"1:Error: 'ANY DEFINED BY' expected, not just 'ANY DEFINED'.", kParseFailed}},
    {"SIZE of nothing",
     "M DEFINITIONS ::= BEGIN T ::= OCTET STRING (SIZE) END\n",
     1,
     {"1:Error: Subtype specification expected after 'SIZE'.", kParseFailed}},
    {"SET SIZE without OF",
     "M DEFINITIONS ::= BEGIN T ::= SET SIZE (1) INTEGER END\n",
     1,
     {"1:Error: No 'OF' in 'SET...OF' subtype specification.", kParseFailed}},
    {"SEQUENCE SIZE without OF",
     "M DEFINITIONS ::= BEGIN T ::= SEQUENCE SIZE (1) INTEGER END\n",
     1,
     {"1:Error: No 'OF' in 'SEQUENCE...OF' subtype specification.", kParseFailed}},
    {"INCLUDES nothing",
     "M DEFINITIONS ::= BEGIN T ::= INTEGER (INCLUDES) END\n",
     1,
     {"1:Error: Type expected after 'INCLUDES' in contained subtype.", kParseFailed}},
    {"a range with '...'",
     "M DEFINITIONS ::= BEGIN T ::= INTEGER (1...5) END\n",
     1,
     {"1:Error: '..' not '...' expected.", kParseFailed}},
    {"FROM nothing",
     "M DEFINITIONS ::= BEGIN T ::= IA5String (FROM) END\n",
     1,
     {"1:Error: Subtype specification expected after 'FROM' in permitted alphabet subtype.",
      kParseFailed}},
    {"WITH without COMPONENTS",
     "M DEFINITIONS ::= BEGIN T ::= SEQUENCE { a INTEGER } (WITH a) END\n",
     1,
     {"1:Error: 'COMPONENT' or 'COMPONENTS' expected after 'WITH'.", kParseFailed}},
    {"WITH COMPONENTS with '..'",
     "M DEFINITIONS ::= BEGIN T ::= SEQUENCE { a INTEGER } (WITH COMPONENTS { .. , a }) END\n",
     1,
     {"1:Error: '...' not '..' expected.", kParseFailed}},
    {"minus zero",
     "M DEFINITIONS ::= BEGIN i INTEGER ::= -0 END\n",
     1,
     {"1:Error: Zero value cannot be negated.", kParseFailed}},
    {"a value without '}'",
     "M DEFINITIONS ::= BEGIN s SEQUENCE OF INTEGER ::= { 1, 2 END\n",
     1,
     {"1:Error: Value notation value not terminated by a '}'.", kParseFailed}},
    {"an export of nothing",
     "M DEFINITIONS ::= BEGIN EXPORTS Q; T ::= INTEGER END\n",
     1,
     {"1:Error: Exported symbol 'Q' not defined in module.", kParseFailed}},
    {"a module and a dot",
     "M DEFINITIONS ::= BEGIN i INTEGER ::= N. END\n",
     1,
     {"1:Error: Value reference expected after dot following module reference 'N'.", kParseFailed}},
    {"a module without a dot",
     "M DEFINITIONS ::= BEGIN i INTEGER ::= N x END\n",
     1,
     {"1:Error: Dot expected after module reference 'N'.", kParseFailed}},
    {"a leading zero",
     "M DEFINITIONS ::= BEGIN i INTEGER ::= 007 END\n",
     0,
     {"1:Warning: Numbers in ASN.1 should not start with leading zero - '007' found."}},
    {"a slash in a name",
     "M DEFINITIONS ::= BEGIN i/j INTEGER ::= 1 END\n",
     1,
     {"1:Error: Invalid ASN.1 identifier 'i/j' - '/' character not allowed.", kParseFailed}},
    {"an extension marker",
     "M DEFINITIONS ::= BEGIN T ::= SEQUENCE { a INTEGER, ... } END\n",
     0,
     {"1:Warning: '...' ignored : extensibility is not supported."}},

};

// A message of the GDMO grammar for each thing that it can be told.
const Case kGdmoGrammar[] = {
    {"a class without a superclass",
     "k MANAGED OBJECT CLASS DERIVED FROM ; REGISTERED AS {1 1 1};\n",
     1,
     {"1:Error: Class label is missing. Translation of the template aborted.", kParseFailed}},
    {"a class list that ends in ','",
     "k MANAGED OBJECT CLASS DERIVED FROM top, ; REGISTERED AS {1 1 1};\n",
     1,
     {"1:Error: Syntax error at symbol ';'.",
      "1:Error: Invalid class label list. Translation of the template aborted. Skipping to next semicolon.",
      kParseFailed}},
    {"CHARACTERIZED BY nothing",
     "k MANAGED OBJECT CLASS DERIVED FROM top; CHARACTERIZED BY ; REGISTERED AS {1 1 1};\n",
     1,
     {"1:Error: Package label missing. Translation of the template aborted.", kParseFailed}},
    {"a condition without PRESENT IF",
     "k MANAGED OBJECT CLASS DERIVED FROM top; CONDITIONAL PACKAGES topPkg \"x\"; REGISTERED AS {1 1 1};\n",
     1,
     {"1:Error: Syntax error at symbol '\"x\"'.",
      "1:Error: Invalid Condition specification. Translation of the template aborted. Skipping to next semicolon.",
      kParseFailed}},
    {"PRESENT IF nothing",
     "k MANAGED OBJECT CLASS DERIVED FROM top; CONDITIONAL PACKAGES topPkg PRESENT IF ; REGISTERED AS {1 1 1};\n",
     1,
     {"1:Error: Syntax error at symbol ';'.", "1:Error: PRESENT IF not recognised.", kParseFailed}},
    {"DERIVED without FROM",
     "k MANAGED OBJECT CLASS DERIVED top; REGISTERED AS {1 1 1};\n",
     1,
     {"1:Error: Syntax error at symbol 'top'.", "1:Error: DERIVED FROM not recognised.",
      kParseFailed}},
    {"CHARACTERIZED without BY",
     "k MANAGED OBJECT CLASS DERIVED FROM top; CHARACTERIZED topPkg; REGISTERED AS {1 1 1};\n",
     1,
     {"1:Error: Syntax error at symbol 'topPkg'.", "1:Error: CHARACTERIZED BY not recognised.",
      kParseFailed}},
    {"CONDITIONAL without PACKAGES",
     "k MANAGED OBJECT CLASS DERIVED FROM top; CONDITIONAL topPkg PRESENT IF \"x\"; REGISTERED AS {1 1 1};\n",
     1,
     {"1:Error: Syntax error at symbol 'topPkg'.", "1:Error: CONDITIONAL PACKAGES not recognised.",
      kParseFailed}},
    {"REGISTERED without AS",
     "k MANAGED OBJECT CLASS DERIVED FROM top; REGISTERED {1 1 1};\n",
     1,
     {"1:Error: Syntax error at symbol '{'.", "1:Error: REGISTERED AS not recognised.",
      kParseFailed}},
    {"a wrong keyword in a package",
     "p PACKAGE FOO;;\n",
     1,
     {"1:Error: Syntax error at symbol 'FOO'.",
      "1:Error: Invalid keyword in package template. Translation of the template aborted. Skipping to next semicolon.",
      "1:Error: Template `PACKAGE' not recognised.", kParseFailed}},
    {"BEHAVIOUR nothing",
     "p PACKAGE BEHAVIOUR ;;\n",
     1,
     {"1:Error: Behaviour definition label missing. Translation of the template aborted.",
      kParseFailed}},
    {"ATTRIBUTES nothing",
     "p PACKAGE ATTRIBUTES ;;\n",
     1,
     {"1:Error: Attribute label missing. Translation of the template aborted.", kParseFailed}},
    {"a property list twice",
     "p PACKAGE ATTRIBUTES id GET id GET;;\n",
     1,
     {"1:Error: Type inconsistency of GDMO template `id' towards `m.gdmo', line 1.",
      "1:Error: Syntax error at symbol 'GET'.",
      "1:Error: Invalid attribute label list. Translation of the template aborted. Skipping to next semicolon.",
      kParseFailed}},
    {"ATTRIBUTE GROUPS nothing",
     "p PACKAGE ATTRIBUTE GROUPS ;;\n",
     1,
     {"1:Error: Attribute label missing. Translation of the template aborted.", kParseFailed}},
    {"ATTRIBUTE without GROUPS",
     "p PACKAGE ATTRIBUTE open;;\n",
     1,
     {"1:Error: Syntax error at symbol 'open'.", "1:Error: ATTRIBUTE GROUPS not recognised.",
      kParseFailed}},
    {"ACTIONS nothing",
     "p PACKAGE ACTIONS ;;\n",
     1,
     {"1:Error: Action label missing. Translation of the template aborted.", kParseFailed}},
    {"NOTIFICATIONS nothing",
     "p PACKAGE NOTIFICATIONS ;;\n",
     1,
     {"1:Error: Notification label missing. Translation of the template aborted.", kParseFailed}},
    {"REGISTERED AS a number",
     "p PACKAGE ATTRIBUTES id GET; REGISTERED AS 1;\n",
     1,
     {"1:Error: Syntax error at symbol '1'.",
      "1:Error: Invalid REGISTERED AS construct. Translation of the template aborted. Skipping to next template or module.",
      kParseFailed}},
    {"PERMITTED without VALUES",
     "p PACKAGE ATTRIBUTES id PERMITTED C.Ids;;\n",
     1,
     {"1:Error: Syntax error at symbol 'C'.", "1:Error: PERMITTED VALUES not recognised.",
      kParseFailed}},
    {"REQUIRED without VALUES",
     "p PACKAGE ATTRIBUTES id REQUIRED C.Ids;;\n",
     1,
     {"1:Error: Syntax error at symbol 'C'.", "1:Error: REQUIRED VALUES not recognised.",
      kParseFailed}},
    {"a parameter without a context",
     "x PARAMETER ;\n",
     1,
     {"1:Error: Syntax error at symbol ';'.",
      "1:Error: CONTEXT construct not valid or missing. Translation of the template aborted. Skipping to next semicolon.",
      "101:Error: SYNTAX or ATTRIBUTE CHOICE construct not valid or missing. Translation of the template aborted. Skipping to next semicolon.",
      kParseFailed}},
    {"CONTEXT nothing",
     "x PARAMETER CONTEXT ; ATTRIBUTE id;;\n",
     1,
     {"1:Error: CONTEXT type missing. Translation of the template aborted.", kParseFailed}},
    {"an unknown context",
     "x PARAMETER CONTEXT FOO; ATTRIBUTE id;;\n",
     1,
     {"1:Error: Syntax error at symbol ';'.",
      "1:Error: CONTEXT construct not valid or missing. Translation of the template aborted. Skipping to next semicolon.",
      kParseFailed}},
    {"WITH SYNTAX nothing",
     "x PARAMETER CONTEXT ACTION-INFO; WITH SYNTAX ;;\n",
     1,
     {"1:Error: External type reference missing. Translation of the template aborted.",
      kParseFailed}},
    {"SYNTAX without WITH",
     "x PARAMETER CONTEXT ACTION-INFO; SYNTAX C.Id;;\n",
     1,
     {"1:Error: Syntax error at symbol 'SYNTAX'.",
      "1:Error: SYNTAX or ATTRIBUTE CHOICE construct not valid or missing. Translation of the template aborted. Skipping to next semicolon.",
      kParseFailed}},
    {"a name binding without a subordinate",
     "n NAME BINDING FOO;\n",
     1,
     {"1:Error: Syntax error at symbol 'FOO'.",
      "1:Error: SUBORDINATE OBJECT CLASS construct not valid or missing. Translation of the template aborted. Skipping to next semicolon.",
      "1:Error: Template `NAME BINDING' not recognised.", kParseFailed}},
    {"NAME without BINDING",
     "n NAME SUBORDINATE OBJECT CLASS top;\n",
     1,
     {"1:Error: Syntax error at symbol 'SUBORDINATE'.", "1:Error: NAME BINDING not recognised.",
      "1:Error: Template `NAME BINDING' not recognised.", kParseFailed}},
    {"SUBORDINATE without OBJECT",
     "n NAME BINDING SUBORDINATE CLASS top;\n",
     1,
     {"1:Error: Syntax error at symbol 'CLASS'.",
      "1:Error: SUBORDINATE OBJECT CLASS not recognised.",
      "1:Error: Template `NAME BINDING' not recognised.", kParseFailed}},
    {"AND without SUBCLASSES",
     "n NAME BINDING SUBORDINATE OBJECT CLASS top AND; NAMED BY SUPERIOR OBJECT CLASS top;\n",
     1,
     {"1:Error: Syntax error at symbol ';'.", "1:Error: AND SUBCLASSES not recognised.",
      "1:Error: Template `NAME BINDING' not recognised.", kParseFailed}},
    {"SUBORDINATE OBJECT CLASS nothing",
     "n NAME BINDING SUBORDINATE OBJECT CLASS ; NAMED BY SUPERIOR OBJECT CLASS top; WITH ATTRIBUTE id; REGISTERED AS {1 1 2};\n",
     1,
     {"1:Error: Class label missing after SUBORDINATE_OBJECT_CLASS. Translation of the template aborted.",
      kParseFailed}},
    {"NAMED without BY",
     "n NAME BINDING SUBORDINATE OBJECT CLASS top; NAMED SUPERIOR OBJECT CLASS top;\n",
     1,
     {"1:Error: Syntax error at symbol 'SUPERIOR'.",
      "1:Error: NAMED BY SUPERIOR OBJECT CLASS not recognised.",
      "1:Error: Template `NAME BINDING' not recognised.", kParseFailed}},
    {"NAMED BY SUPERIOR OBJECT CLASS nothing",
     "n NAME BINDING SUBORDINATE OBJECT CLASS top; NAMED BY SUPERIOR OBJECT CLASS ; WITH ATTRIBUTE id; REGISTERED AS {1 1 2};\n",
     1,
     {"1:Error: Class label missing after NAMED BY SUPERIOR OBJECT. Translation of the template aborted.",
      kParseFailed}},
    {"WITH ATTRIBUTE nothing",
     "n NAME BINDING SUBORDINATE OBJECT CLASS top; NAMED BY SUPERIOR OBJECT CLASS top; WITH ATTRIBUTE ; REGISTERED AS {1 1 2};\n",
     1,
     {"1:Error: Attribute label missing. Translation of the template aborted.", kParseFailed}},
    {"WITH without ATTRIBUTE",
     "n NAME BINDING SUBORDINATE OBJECT CLASS top; NAMED BY SUPERIOR OBJECT CLASS top; WITH id;\n",
     1,
     {"1:Error: Syntax error at symbol 'id'.",
      "1:Error: WITH ATTRIBUTE construct not valid or missing. Translation of the template aborted. Skipping to next semicolon.",
      "1:Error: Template `NAME BINDING' not recognised.", kParseFailed}},
    {"an attribute of nothing",
     "x ATTRIBUTE FOO;\n",
     1,
     {"1:Error: Syntax error at symbol ';'.",
      "1:Error: DERIVED or WITH ATTRIBUTE construct not valid or missing. Translation of the template aborted. Skipping to next semicolon.",
      "1:Error: Template `ATTRIBUTE' not recognised.", kParseFailed}},
    {"an attribute DERIVED without FROM",
     "x ATTRIBUTE DERIVED id;;\n",
     1,
     {"1:Error: Syntax error at symbol 'id'.", "1:Error: DERIVED FROM not recognised.",
      "1:Error: Template `ATTRIBUTE' not recognised.", kParseFailed}},
    {"WITH ATTRIBUTE SYNTAX nothing",
     "x ATTRIBUTE WITH ATTRIBUTE SYNTAX ; REGISTERED AS {1 1};\n",
     1,
     {"1:Error: External type reference missing Translation of the template aborted.",
      kParseFailed}},
    {"a wrong keyword in an attribute",
     "x ATTRIBUTE WITH ATTRIBUTE SYNTAX C.Id; DEFAULT 1;;\n",
     1,
     {"1:Error: Syntax error at symbol 'DEFAULT'.",
      "1:Error: Invalid keyword in ATTRIBUTE template. Skipping to next template or module.",
      "1:Error: Template `ATTRIBUTE' not recognised.", kParseFailed}},
    {"PARAMETERS nothing",
     "x ATTRIBUTE WITH ATTRIBUTE SYNTAX C.Id; PARAMETERS ; REGISTERED AS {1 1};\n",
     1,
     {"1:Error: Parameter label missing. Translation of the template aborted.", kParseFailed}},
    {"a wrong keyword in a group",
     "g ATTRIBUTE GROUP FOO;\n",
     1,
     {"1:Error: Syntax error at symbol 'FOO'.",
      "1:Error: Invalid keyword in ATTRIBUTE GROUP template Translation of the template aborted. Skipping to next template or module.",
      "1:Error: Template `ATTRIBUTE GROUP' not recognised.", kParseFailed}},
    {"GROUP ELEMENTS nothing",
     "g ATTRIBUTE GROUP GROUP ELEMENTS ; REGISTERED AS {1 1};\n",
     1,
     {"1:Error: Syntax error at symbol ';'.", "1:Error: GROUP ELEMENTS not recognised.",
      "1:Error: Template `ATTRIBUTE GROUP' not recognised.", kParseFailed}},
    {"DESCRIPTION nothing",
     "g ATTRIBUTE GROUP DESCRIPTION ; REGISTERED AS {1 1};\n",
     1,
     {"1:Error: Delimited string missing. Translation of the template aborted.", kParseFailed}},
    {"DEFINED without AS",
     "b BEHAVIOUR DEFINED \"x\";\n",
     1,
     {"1:Error: Syntax error at symbol ';'.", "1:Error: DEFINED AS not recognised.",
      "1:Error: Template `BEHAVIOUR' not recognised.", kParseFailed, "\"x\""}},
    {"a wrong keyword in an action",
     "a ACTION FOO;\n",
     1,
     {"1:Error: Syntax error at symbol 'FOO'.",
      "1:Error: Invalid keyword in action template. Translation of the template aborted. Skipping to next template or module.",
      "1:Error: Template `ACTION' not recognised.", kParseFailed}},
    {"WITH INFORMATION SYNTAX nothing",
     "a ACTION WITH INFORMATION SYNTAX ; REGISTERED AS {1 1};\n",
     1,
     {"1:Error: Syntax error at symbol ';'.",
      "1:Error: External type reference missing Translation of the template aborted.",
      "1:Error: Template `ACTION' not recognised.", kParseFailed}},
    {"MODE without CONFIRMED",
     "a ACTION MODE;\n",
     1,
     {"1:Error: Syntax error at symbol ';'.", "1:Error: MODE CONFIRMED not recognised.",
      "1:Error: Template `ACTION' not recognised.", kParseFailed}},
    {"a wrong keyword in a notification",
     "t NOTIFICATION FOO;\n",
     1,
     {"1:Error: Syntax error at symbol 'FOO'.",
      "1:Error: Invalid keyword in NOTIFICATION template. Translation of the template aborted. Skipping to next template or module.",
      "1:Error: Template `NOTIFICATION' not recognised.", kParseFailed}},
    {"AND ATTRIBUTE IDS nothing",
     "t NOTIFICATION WITH INFORMATION SYNTAX C.Pair AND ATTRIBUTE IDS ; REGISTERED AS {1 1};\n",
     1,
     {"1:Error: Field name and attribute label missing after AND ATTRIBUTE IDS. Translation of the template aborted.",
      kParseFailed}},
    {"a field without its attribute",
     "t NOTIFICATION WITH INFORMATION SYNTAX C.Pair AND ATTRIBUTE IDS k id v; REGISTERED AS {1 1};\n",
     1,
     {"1:Error: Syntax error at symbol ';'.",
      "1:Error: Invalid field name list. Translation of the template aborted. Skipping to next semicolon.",
      kParseFailed}},
    {"AND ATTRIBUTE without IDS",
     "t NOTIFICATION WITH INFORMATION SYNTAX C.Pair AND ATTRIBUTE k id;;\n",
     1,
     {"1:Error: Syntax error at symbol 'k'.", "1:Error: AND ATTRIBUTE IDS not recognised.",
      "1:Error: Invalid keyword in NOTIFICATION template. Translation of the template aborted. Skipping to next template or module.",
      "1:Error: Template `NOTIFICATION' not recognised.", kParseFailed}},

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

const std::string kConditionalAtt =
    "CONDITIONAL PACKAGES p PACKAGE ATTRIBUTES att GET; REGISTERED AS {1 3}; PRESENT IF \"x\";";
const std::string kExcluded = "--pragma \"KD_COND_PKG_EXCLUDE p\" -- ";
const std::string kOpenAtt = "g ATTRIBUTE GROUP GROUP ELEMENTS att; REGISTERED AS {1 4};\n";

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
    for (std::string_view line : kdSplit(printed, "\n")) {
        std::string_view text = line;
        if (line.starts_with(kPlace)) {
            line.remove_prefix(kPlace.size());
            text = line.substr(line.find(':') + 1);
        }
        if (text.starts_with(' ') && !messages.empty())
            messages.back() += ' ' + std::string(kdTrim(text));
        else if (!text.empty() && !text.starts_with("Note:"))
            messages.emplace_back(kdTrim(line));
    }
    return messages;
}

MATCHER(FitsPattern, "") {
    return fnmatch(std::get<1>(arg).c_str(), std::get<0>(arg).c_str(), FNM_NOESCAPE) == 0;
}

void check(std::span<const Case> cases) {
    constexpr int kLinesOfACase = 100;
    const test::Scratch directory;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto padding = kLinesOfACase - std::ranges::count(each.text, '\n');
        directory.write("m.gdmo", each.text + std::string(padding, '\n') + kCommon);
        const test::Outcome outcome = test::runOrvac(directory, "-n -w -z m.gdmo");
        EXPECT_EQ(outcome.status, each.status);
        EXPECT_THAT(messagesIn(outcome.err + outcome.out),
                    testing::Pointwise(FitsPattern(), each.messages));
    }
}

TEST(Diagnostics, OfSyntax) {
    check(kSyntax);
}

TEST(Diagnostics, OfTheAsn1Grammar) {
    check(kAsn1Grammar);
}

TEST(Diagnostics, OfTheGdmoGrammar) {
    check(kGdmoGrammar);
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
