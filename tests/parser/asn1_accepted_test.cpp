// ASN.1 that must load, and how it prints once it is resolved.
#include "tests/parser/asn1_text.h"

namespace {

// One case: a text to load, its expected print and the warnings it gives. The defaults let a case
// that prints unchanged consist of the text alone.
struct Accepted {
    std::string text;

    // The last assignments of M, white space aside. Empty when all print as they were written.
    std::string printed = {};

    // Compared as a whole list, so an unexpected warning fails a case that names none.
    std::vector<std::string> warnings = {};
};

std::string assignmentsOf(const KdAsn1MdModC& module) {
    const std::string text = test::onOneLine(kdToText(module));
    // Cuts at the last " END", the one that closes the module, so an earlier one in the text does
    // no harm.
    return text.substr(0, text.rfind(" END"));
}

void expectAccepted(std::initializer_list<Accepted> cases) {
    for (const auto& [text, printed, warnings] : cases) {
        // Some texts below are generated and very long, so the trace shows just their start.
        SCOPED_TRACE(text.substr(0, 1000));
        // Takes bare assignments as well as whole modules; either way the result must contain a
        // module M.
        const test::LoadedModel model(test::asModules(text));
        EXPECT_TRUE(model.ok());
        EXPECT_EQ(model.errors(), "");
        EXPECT_EQ(test::messagesIn(model.output(), "Warning"), warnings);
        // Only the end of the module is compared, so `printed` may leave out leading assignments.
        // The blank in front makes the match start at a word: without it, an expected "T ::= NULL"
        // would also match the end of "AT ::= NULL".
        EXPECT_THAT(assignmentsOf(*model.module("M")),
                    testing::EndsWith(' ' + test::onOneLine(printed.empty() ? text : printed)));
    }
}

// Follows references to the value at the end of the chain. A value that is no object identifier,
// or an unresolved one, gives "none", so that a test fails with readable text instead of using a
// null pointer.
std::string arcsOf(const KdAsn1MdValueC* value) {
    const KdAsn1MdOidValueC* oid = oidValue(value->deReference());
    return oid && oid->oid()->resolved() ? oid->oid()->resolved()->dotNotationForm() : "none";
}

TEST(Asn1Accepted, Types) {
    // The first case must print as it was written, including uses of Later and N ahead of their
    // assignments. A bare SEQUENCE or SET becomes one OF ANY. The recursive types are allowed
    // because an OPTIONAL component, an empty SET OF or another alternative can end a value. In
    // the last case the reference `one` is replaced by its number in the named number, the tag and
    // the named bit, and the tag shows its default mode.
    expectAccepted({
        {R"(A ::= NULL  B ::= BOOLEAN  C ::= REAL  D ::= OCTET STRING  E ::= OBJECT IDENTIFIER
            F ::= INTEGER { low(-1), high(1) }  G ::= ENUMERATED { off(0), on(1) }
            H ::= BIT STRING { a(0), b(7) }  I ::= SEQUENCE {}  J ::= SET OF SEQUENCE OF Later
            K ::= SEQUENCE { a INTEGER OPTIONAL, b BOOLEAN, c INTEGER DEFAULT 3, NULL }
            L ::= SET { COMPONENTS OF N, v ANY DEFINED BY k }  N ::= SET { k E }
            O ::= CHOICE { i INTEGER, b BOOLEAN }  P ::= SET { p i < O, q b < O }
            Q ::= SET { k CHOICE { i F, o E }, v ANY DEFINED BY k }  Later ::= EXTERNAL)"},
        {"A ::= SEQUENCE  B ::= SET", "A ::= SEQUENCE OF ANY  B ::= SET OF ANY"},
        {R"(S ::= SEQUENCE { x S OPTIONAL }  A ::= CHOICE { a SET OF A, b INTEGER }
            B ::= SEQUENCE { c C }  C ::= CHOICE { b B, n NULL })"},
        {"T ::= INTEGER { a(one) }  U ::= [one] BIT STRING { b(one) }  one INTEGER ::= 1",
         "T ::= INTEGER { a(1) }  U ::= [1] EXPLICIT BIT STRING { b(1) }  one INTEGER ::= 1"},
    });
}

TEST(Asn1Accepted, Tags) {
    // In a module with IMPLICIT TAGS, [1] INTEGER becomes IMPLICIT, but a tag on an untagged
    // CHOICE or on ANY must be EXPLICIT, since these have no single tag to replace. So D, E and
    // component a print EXPLICIT, while F is IMPLICIT because D already has a tag. Module N may
    // use [APPLICATION 1] again, as that need be unique only within a module. A UNIVERSAL or
    // negative tag loads with a warning, and -1 is kept.
    expectAccepted({
        {R"(M DEFINITIONS IMPLICIT TAGS ::= BEGIN
              A ::= [1] INTEGER  B ::= [APPLICATION 1] EXPLICIT NULL  C ::= CHOICE { i INTEGER }
              D ::= [PRIVATE 1] CHOICE { i INTEGER }  E ::= [2] C  F ::= [2] D
              G ::= SEQUENCE { a [0] ANY, b [1] IMPLICIT D }
            END
            N DEFINITIONS ::= BEGIN B ::= [APPLICATION 1] NULL END)",
         R"(A ::= [1] IMPLICIT INTEGER  B ::= [APPLICATION 1] EXPLICIT NULL
            C ::= CHOICE { i INTEGER }  D ::= [PRIVATE 1] EXPLICIT CHOICE { i INTEGER }
            E ::= [2] EXPLICIT C  F ::= [2] IMPLICIT D
            G ::= SEQUENCE { a [0] EXPLICIT ANY, b [1] IMPLICIT D })"},
        // A tag takes the default of the module that it is written in, whoever reaches it first.
        {R"(N DEFINITIONS IMPLICIT TAGS ::= BEGIN S ::= SEQUENCE { COMPONENTS OF M.T } END
            M DEFINITIONS ::= BEGIN T ::= SEQUENCE { a [0] NULL } END)",
         "T ::= SEQUENCE { a [0] EXPLICIT NULL }"},
        {"T ::= CHOICE { a IA5String, b T61String, c UTCTime, d OCTET STRING, e EXTERNAL, f T2 } "
         "T2 ::= SEQUENCE {}"},
        {"T ::= [UNIVERSAL 5] INTEGER  S ::= SET { x [UNIVERSAL 5] INTEGER }",
         "",
         {"Bad UNIVERSAL tag 5.", "Bad UNIVERSAL tag 5 in field `x'."}},
        {"n INTEGER ::= -1  T ::= [n] NULL",
         "T ::= [-1] EXPLICIT NULL",
         {"Negative Tag number `-1' in the definition of `T'."}},
    });
}

TEST(Asn1Accepted, Constraints) {
    // A SIZE written before OF moves behind the element type, and a bound that equals a named
    // number prints as the name, so (0..high) becomes (low..high). An empty range such as 10..1 is
    // kept with a warning. The extension marker is dropped while the values behind it are joined
    // to the rest: 1..8, ..., 20 | 30 becomes 1..8 | 20 | 30. A CHOICE has one alternative at a
    // time, so two PRESENT marks cannot both hold and both are removed.
    expectAccepted({
        {R"(A ::= INTEGER (0 <..< 10)  B ::= INTEGER ( MIN..-1 | 1 | top..MAX )  top A ::= 9
            C ::= INTEGER { none(0) } (1..MAX)  D ::= REAL (0..{ 1, 10, 0 })  E ::= REAL (MIN..MAX)
            F ::= IA5String ( SIZE (1..top)) (FROM ( "a" | "b" )) (INCLUDES IA5String )
            G ::= L (WITH COMPONENT (SIZE (2)))  L ::= SET OF F  H ::= INTEGER (0..4294967295))"},
        {"L ::= SET SIZE (1..4) OF INTEGER", "L ::= SET OF INTEGER (SIZE (1..4))"},
        {"T ::= INTEGER { low(0), high(9) }  U ::= T (0..high)", "U ::= T (low..high)"},
        {R"(S ::= SEQUENCE { COMPONENTS OF P, b BOOLEAN OPTIONAL }  P ::= SEQUENCE { a INTEGER }
            T ::= S (WITH COMPONENTS { ..., b ABSENT })  U ::= S (WITH COMPONENTS { a (1..5),b })
            V ::= SET OF S (WITH COMPONENTS { ..., a ( 1 | 2 ) PRESENT }))"},
        {"T ::= INTEGER (10..1)", "", {"Subtype is an empty range."}},
        {"T ::= INTEGER (0..255, ...)  U ::= IA5String (SIZE (1..8, ..., 20 | 30))",
         "T ::= INTEGER (0..255)  U ::= IA5String (SIZE ( 1..8 | 20 | 30 ))",
         {"'...' ignored : extensibility is not supported."}},
        {"T ::= CHOICE { x INTEGER, y NULL } (WITH COMPONENTS { ..., x PRESENT, y PRESENT })",
         "(WITH COMPONENTS { ..., x ,y })",
         {"More than one PRESENT subtype constraints in assignment of `T'. Recovering: changing "
          "all the PRESENT subtype constraints into empty subtype constraints."}},
    });
}

TEST(Asn1Accepted, SimpleValues) {
    // REAL values are reduced until the mantissa no longer divides by the base: 1200 becomes 12
    // with exponent 2, and { 6, 2, 0 } becomes { 3, 2, 1 }. Reducing { 10, 10, 2147483647 } would
    // push the exponent past 32 bits, and the value prints as PLUS-INFINITY. { 5, 10, -2000 } is
    // too small for a double and becomes 0, while 2^-1074, the smallest positive double, survives.
    // An INTEGER that equals a named number prints as the name.
    expectAccepted({
        {R"(a NULL ::= NULL  b BOOLEAN ::= FALSE  c INTEGER ::= -2147483648  d INTEGER ::= c
            e OCTET STRING ::= '0F1'H  f IA5String ::= "say ""hi"""  g BIT STRING ::= '101'B
            h REAL ::= { -15, 10, -1 }  i REAL ::= { 3, 2, -2 }  j REAL ::= MINUS-INFINITY
            Bits ::= BIT STRING { x(0), y(1) }  k Bits ::= { y, x }  l Bits ::= {}  m Bits ::= 'A'H
            Real ::= REAL  n Real ::= 0  Mode ::= ENUMERATED { on(1) }  o Mode ::= on
            p OBJECT IDENTIFIER ::= { iso member-body(2) 250 })"},
        {"a REAL ::= { 1200, 10, 0 }  b REAL ::= { 0, 2, 2000 }  c REAL ::= { 6, 2, 0 } "
         "d REAL ::= { 10, 10, 2147483647 }  e REAL ::= { 5, 10, -2000 }  f REAL ::= { 1, 2, -1074 }",
         "a REAL ::= { 12, 10, 2 }  b REAL ::= 0  c REAL ::= { 3, 2, 1 } "
         "d REAL ::= PLUS-INFINITY  e REAL ::= 0  f REAL ::= { 1, 2, -1074 }"},
        {"T ::= INTEGER { high(3) }  v T ::= 3", "v T ::= high"},
    });
}

TEST(Asn1Accepted, ConstructedValues) {
    // Missing component and alternative names are found by type. In { 1, 2 } the 2 is no BOOLEAN,
    // so the optional b is passed over and d gets it. A SET takes its values in any order and
    // prints them in the order written. A CHOICE value gains its alternative, so x becomes i : x,
    // but w ::= v stays bare because v is already of type C. ANY accepts values without a type to
    // check them against.
    expectAccepted({
        {"S ::= SEQUENCE { a INTEGER, b BOOLEAN OPTIONAL, d INTEGER } "
         "v S ::= { 1, 2 }  w S ::= { a 3000000000, b TRUE, d -1 }",
         "v S ::= { a 1, d 2 }  w S ::= { a 3000000000, b TRUE, d -1 }"},
        {"S ::= SET { a INTEGER, b BOOLEAN, c NULL OPTIONAL } "
         "v S ::= { TRUE, 1 }  w S ::= { NULL, b TRUE, 1 }",
         "v S ::= { b TRUE, a 1 }  w S ::= { b TRUE, c NULL, a 1 }"},
        {"C ::= CHOICE { i INTEGER, b BOOLEAN, l SET OF NULL }  x INTEGER ::= 5 "
         "u C ::= TRUE  v C ::= x  w C ::= v  y C ::= { NULL }  z SET OF C ::= { i : x, x, FALSE }",
         "u C ::= b : TRUE  v C ::= i : x  w C ::= v  y C ::= l : { NULL } "
         "z SET OF C ::= { i : x, i : x, b : FALSE }"},
        {R"(S ::= SEQUENCE { COMPONENTS OF P, next S OPTIONAL }  P ::= SEQUENCE { m Mode }
            Mode ::= ENUMERATED { on(1) }  v S ::= { m on, next { m on, next w } }  w S ::= { m on }
            F ::= CHOICE { all SET OF F, item INTEGER }  f F ::= all : { item : 1, all : { } }
            I ::= item < F  i I ::= 1  e SEQUENCE {} ::= { })"},
        {R"(a ANY ::= 5  b ANY ::= a  c ANY ::= { 1 2 }  l SEQUENCE OF ANY ::= { "x", a, k : NULL })"},
    });
}

// Each of these also passes when the values stand in front of their users.
TEST(Asn1Accepted, TheOrderOfAssignmentsMakesNoDifference) {
    // In the second case `high` names both a value and an item of T. For v, which is of type T,
    // the item wins, so top(v) becomes top(9) and not top(1). There the constraint of T also
    // depends on w, then v, and so on T itself. A default gains its alternative only if the value
    // is not yet of the CHOICE type: x of type Id prints as o : x. With nested choices just the
    // outer name is added, giving d : x, because x is already a D.
    expectAccepted({
        {"U ::= INTEGER (0..v)  v T ::= high  T ::= INTEGER { high(9) }"},
        {"high INTEGER ::= 1  w INTEGER ::= v  U ::= ENUMERATED { top(v) }  v T ::= high "
         "T ::= INTEGER { high(9) } (0..w)",
         "U ::= ENUMERATED { top(9) }  v T ::= high  T ::= INTEGER { high(9) } (0..w)"},
        {"C ::= CHOICE { i INTEGER, r REAL }  v C ::= zero  zero INTEGER ::= 0",
         "v C ::= i : zero  zero INTEGER ::= 0"},
        {"C ::= CHOICE { i INTEGER, o Id }  Id ::= OBJECT IDENTIFIER "
         "S ::= SEQUENCE { c C DEFAULT x }  u C ::= v  v C ::= x  x Id ::= { 1 2 }",
         "S ::= SEQUENCE { c C DEFAULT o : x }  u C ::= v  v C ::= o : x  x Id ::= { 1 2 }"},
        {"C ::= CHOICE { d D }  D ::= CHOICE { i INTEGER }  S ::= SET { c C DEFAULT x } "
         "x D ::= y  y D ::= i : 1",
         "S ::= SET { c C DEFAULT d : x }  x D ::= y  y D ::= i : 1"},
        {"v C ::= x  x C ::= 5  C ::= CHOICE { i INTEGER }",
         "v C ::= x  x C ::= i : 5  C ::= CHOICE { i INTEGER }"},
        {"F ::= CHOICE { s [0] EXPLICIT S, n Null }  S ::= SEQUENCE { f F DEFAULT n : NULL } "
         "Null ::= NULL"},
    });
}

TEST(Asn1Accepted, Imports) {
    // The identifier lets an import find this module under another name.
    const std::string a = " A { 1 2 3 } DEFINITIONS ::= BEGIN T ::= INTEGER  v T ::= 1 END ";
    const std::string b = " B DEFINITIONS ::= BEGIN T ::= BOOLEAN END ";
    const auto user = [](const std::string& body) {
        return "M DEFINITIONS ::= BEGIN " + body + " END";
    };
    // T and v reach M through B, which has them from A itself. "Other" names no module here, but {
    // 1 2 3 } finds A. Qualified names keep three types T apart without imports. When T is
    // imported from both A and B, a warning is given and the first import is used, which is why u
    // can be 1.
    expectAccepted({
        {user("IMPORTS T, v FROM B; w T ::= v") + a +
             "B DEFINITIONS ::= BEGIN IMPORTS T, v FROM A; U ::= T END",
         "BEGIN IMPORTS T, v FROM B; w T ::= v"},
        {user("EXPORTS U; IMPORTS T FROM Other { 1 2 3 }; U ::= T") + a,
         "BEGIN EXPORTS U; IMPORTS T FROM Other { 1 2 3 }; U ::= T"},
        {user("T ::= NULL  x A.T ::= A.v  y B.T ::= TRUE  z M.T ::= NULL") + a + b,
         "x A.T ::= A.v  y B.T ::= TRUE  z M.T ::= NULL"},
        {user("l SET OF INTEGER ::= { A.v }") + a, "l SET OF INTEGER ::= { v }"},
        {user("IMPORTS T FROM A T FROM B; u T ::= 1  v B.T ::= TRUE") + a + b,
         "u T ::= 1  v B.T ::= TRUE",
         {"Symbol `T' ambiguous : choose `M.T'."}},
    });
}

TEST(Asn1Accepted, LongChainsOfReferences) {
    // Each chain below makes the resolver follow this many references in a row.
    constexpr int kLinks = 3000;
    std::ostringstream text;
    text << "T0 ::= INTEGER  v0 INTEGER ::= 7 ";
    // Each link names the one before it, which has been read already, so Last needs both whole
    // chains: its tag comes from v3000 and is 7.
    for (int link = 1; link <= kLinks; ++link)
        text << 'T' << link << " ::= T" << link - 1 << " v" << link << " INTEGER ::= v" << link - 1
             << ' ';
    text << "Last ::= [v" << kLinks << "] T" << kLinks;

    // The same in the other order, each naming the next one down the text.
    std::ostringstream forward;
    forward << "First ::= [v0] T0 ";
    std::ostringstream printed;
    printed << "First ::= [7] EXPLICIT T0 ";
    // Runs one step past the links, to write the INTEGER and the 7 on which the chains end.
    for (int link = 0; link <= kLinks; ++link) {
        std::ostringstream pair;
        if (link < kLinks)
            pair << 'T' << link << " ::= T" << link + 1 << " v" << link << " INTEGER ::= v"
                 << link + 1 << ' ';
        else
            pair << 'T' << link << " ::= INTEGER  v" << link << " INTEGER ::= 7";
        // The links print as they were written, so the same text goes into the input and the
        // expected print; only First differs.
        forward << pair.str();
        printed << pair.str();
    }
    // The first case checks just its last assignment, the second the whole text.
    expectAccepted({{text.str(), "Last ::= [7] EXPLICIT T3000"}, {forward.str(), printed.str()}});

    std::ostringstream identifiers;
    // Each identifier is the next one with the arc link % 3 appended, so the arcs of o0 come out
    // from the far end of the chain.
    for (int link = 0; link < kLinks; ++link)
        identifiers << 'o' << link << " OBJECT IDENTIFIER ::= { o" << link + 1 << ' ' << link % 3
                    << " } ";
    identifiers << 'o' << kLinks << " OBJECT IDENTIFIER ::= { 1 3 }";
    // Types whose DEFAULT values each name the next value.
    for (int link = 0; link < kLinks; ++link)
        identifiers << 'D' << link << " ::= SEQUENCE { a INTEGER DEFAULT d" << link << ", b D"
                    << link + 1 << " OPTIONAL }  d" << link << " INTEGER ::= d" << link + 1 << ' ';
    // Ends both chains of the loop above: the OPTIONAL components on a BOOLEAN, the values on 4.
    identifiers << 'D' << kLinks << " ::= BOOLEAN  d" << kLinks << " INTEGER ::= 4";
    // Aliases, each with a value that names the next value, and a SET whose components are of
    // each alias.
    for (int link = 0; link < kLinks; ++link)
        identifiers << 'A' << link << " ::= A" << link + 1 << "  a" << link << " A" << link
                    << " ::= a" << link + 1 << "  S" << link << " ::= SET { x A" << link
                    << " DEFAULT " << link << ", y [0] A" << link << " } ";
    identifiers << 'A' << kLinks << " ::= INTEGER  a" << kLinks << " A" << kLinks << " ::= 9 ";
    // DEFAULT values that name values of an alias and of a SEQUENCE OF, and OBJECT IDENTIFIERs of
    // an alias, each naming the next.
    for (int link = 0; link < kLinks; ++link)
        identifiers << 'E' << link << " ::= SEQUENCE { a A" << link << " DEFAULT a" << link
                    << ", b L DEFAULT l" << link << " }  l" << link << " L ::= l" << link + 1
                    << "  i" << link << " Id ::= { i" << link + 1 << " 4 } ";
    identifiers << "L ::= SEQUENCE OF INTEGER  l" << kLinks << " L ::= { 5, 6 } "
                << "Id ::= OBJECT IDENTIFIER  i" << kLinks << " Id ::= { 2 9 }";
    // The chains share one module and are checked by a few values at their heads instead of by the
    // print.
    const test::LoadedModel model(test::asModules(identifiers.str()));
    // Stops if loading failed, since the values below would be missing, and shows just the start
    // of what may be thousands of messages.
    ASSERT_TRUE(model.ok()) << model.errors().substr(0, 500);
    EXPECT_EQ(model.errors(), "");
    // o3000 is 1.3; then 2999 % 3 = 2, 2998 % 3 = 1, 2997 % 3 = 0 and 2996 % 3 = 2 follow.
    EXPECT_THAT(arcsOf(model.value("M", "o0")->boundValue()), testing::StartsWith("1.3.2.1.0.2."));
    EXPECT_EQ(kdToText(*model.value("M", "d0")->boundValue()->deReference()), "4");
    EXPECT_EQ(kdToText(*model.value("M", "a0")->boundValue()->deReference()), "9");
    EXPECT_EQ(kdToText(*model.value("M", "l0")->boundValue()->deReference()),
              "{\n    5,\n    6\n}");
    // i3000 is { 2 9 }, and each link adds a 4.
    EXPECT_THAT(arcsOf(model.value("M", "i0")->boundValue()), testing::StartsWith("2.9.4.4."));
}

TEST(Asn1Accepted, ManyTypesInOneRecursion) {
    constexpr int kTypes = 6000;
    std::ostringstream text;
    // The modulo closes the ring: T5999 names T0. OPTIONAL lets a value end, so the recursion is
    // allowed.
    for (int type = 0; type < kTypes; ++type)
        text << 'T' << type << " ::= SEQUENCE { next T" << (type + 1) % kTypes << " OPTIONAL } ";
    expectAccepted({{text.str() + "Last ::= T0", "Last ::= T0"}});
}

// ASN.1 modules and GDMO templates in one text, with imports from standard modules that are not
// part of it. Registration stands behind its users. The identifier of attribute cardId is the
// value of cardId in the module, and this link is what gives the ANY in `held` and `spares` the
// type Card.
constexpr const char* kEquipment = R"(
EquipmentModule { ccitt recommendation m(13) gnm(3100) 0 2 0 } DEFINITIONS IMPLICIT TAGS ::= BEGIN
IMPORTS
    ObjectInstance, ObjectClass, Attribute, CMISFilter
        FROM CMIP-1 { joint-iso-ccitt ms(9) cmip(1) modules(0) protocol(3) }
    AdministrativeState, PerceivedSeverity, ProbableCause, AdditionalInformation, ObservedValue
        FROM Attribute-ASN1Module { joint-iso-ccitt ms(9) smi(3) part2(2) asn1Module(2) 1 }
    model, maxSlots FROM Registration;

attribute OBJECT IDENTIFIER ::= { model attribute(7) }
cardId    OBJECT IDENTIFIER ::= { attribute 1 }
lossOfSignal ProbableCause ::= localValue : 8

Card ::= SEQUENCE {
    name     NameType,
    slot     [0] INTEGER (1..maxSlots) DEFAULT firstSlot,
    state    [1] AdministrativeState DEFAULT unlocked,
    alarms   [2] SET SIZE (0..16) OF Alarm DEFAULT {},
    features [3] BIT STRING { protection(0), loopback(1) } DEFAULT { loopback },
    peer     [4] CHOICE { none NULL, some ObjectInstance } DEFAULT none : NULL }
NameType ::= CHOICE { numericName INTEGER, pString GraphicString (SIZE (1..64)) }
Alarm ::= SEQUENCE {
    cause ProbableCause, severity PerceivedSeverity DEFAULT minor,
    level [0] ObservedValue OPTIONAL, more [1] AdditionalInformation OPTIONAL }
Serious ::= Card (WITH COMPONENTS { ...,
    alarms (WITH COMPONENT (WITH COMPONENTS { ..., severity (critical | major) })) })

firstSlot INTEGER ::= 1
spare Card ::= { name pString : "spare", -- not yet fitted
                 alarms { { cause lossOfSignal, severity major, level real : { 5, 10, -1 } } } }
locked Attribute ::= { id globalForm : { 2 9 3 2 7 31 }, value locked }
held Attribute ::= { id cardId, value { name 7, state shuttingDown } }
spares CMISFilter ::= and : { item : equality : held, not : item : equality :
                              { id cardId, value spare } }
END

cardId ATTRIBUTE WITH ATTRIBUTE SYNTAX EquipmentModule.Card; REGISTERED AS { 0 0 13 3100 0 7 1 };
state ATTRIBUTE DERIVED FROM "Recommendation X.721:1992":administrativeState;;

Registration DEFINITIONS ::= BEGIN
model OBJECT IDENTIFIER ::= { ccitt recommendation m(13) gnm(3100) informationModel(0) }
maxSlots INTEGER ::= 32
END
)";

TEST(Asn1Accepted, AnEquipmentModelOnTheStandardModules) {
    // The text has its own modules, so it is loaded without asModules().
    const test::LoadedModel model(kEquipment);
    ASSERT_TRUE(model.ok()) << model.errors();
    EXPECT_EQ(model.errors(), "");
    const auto value = [&](const char* name) {
        return model.value("EquipmentModule", name)->boundValue();
    };
    const auto contents = [&](const char* name) {
        // The last element of these values is `value`, an ANY whose contents were typed by the
        // `id` in front of it.
        return anyValue(listValue(value(name))->elements().last())->contents();
    };
    // model is 0.0.13.3100.0, attribute adds 7 and cardId adds 1.
    EXPECT_EQ(arcsOf(value("cardId")), "0.0.13.3100.0.7.1");
    EXPECT_EQ(test::onOneLine(kdToText(*value("spare"))),
              R"({ name pString : "spare", alarms { { cause lossOfSignal, severity major, )"
              R"(level real : { 5, 10, -1 } } } })");
    // The names globalForm and numericName were added on loading. The second shows that the ANY
    // was read as a Card, as 7 alone would not tell.
    EXPECT_EQ(test::onOneLine(kdToText(*value("held"))),
              "{ id globalForm : cardId, value { name numericName : 7, state shuttingDown } }");

    // The named item wins over the value assignment of the same name.
    ASSERT_NE(enumValue(contents("locked")), nullptr);
    EXPECT_EQ(enumValue(contents("locked"))->number(), 0);

    const KdAsn1MdRecordTypeC& card = *recordType(model.type("EquipmentModule", "Card")->typeObj());
    // The default is written as a name; its number 1 comes from the imported type.
    EXPECT_EQ(enumValue(card.findComponent("state")->defaultValue())->number(), 1);
    // The default { loopback } stands for bit 1 alone.
    EXPECT_THAT(bitStringValue(card.findComponent("features")->defaultValue())->bitNumbers(),
                testing::ElementsAre(1));
}

} // namespace
