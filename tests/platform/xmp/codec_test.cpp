// The expected octets were worked out by hand from the ASN.1 of X.711.
#include "platform/ber/segments.h"
#include "platform/xmp/cmip.h"
#include "tests/support/hex.h"
#include "tests/support/manager/cmis.h"

#include <gtest/gtest.h>

using namespace test;

namespace {

// Every test gets a fixture of its own, so the workspace is opened before the test body and shut
// down after it. Private objects that a body keeps in locals are released when the body ends,
// while the workspace is still there.
class Codec : public testing::Test {
protected:
    ~Codec() override { mp_shutdown(workspace); }

    OM_workspace workspace = mp_initialize();
};

// Encodes a value as the class that its own octets name: the last arc of that identifier selects
// the class. The temporary Public lives until the call is over, so the descriptors it lends stay
// valid. "refused" can never equal a string of hex digits, so one comparison checks both the
// outcome and the octets.
std::string encode(const Value& value) {
    ber::Writer writer;
    const bool sound =
        xmp::encodeObject(xmp::lastArc(value.octets), Public(value).object(), writer);
    return sound ? toHex(writer.bytes()) : "refused";
}

// A definite length below 256, in hex.
std::string lengthOf(std::size_t length) {
    // 127 gives "7F" and 128 gives "81 80". From 256 on the cast would drop the high bits, hence
    // the bound.
    return toHex(length < 128 ? std::string(1, static_cast<char>(length))
                              : std::string{'\x81', static_cast<char>(length)});
}

// The decoded object is a temporary that goes at the end of this statement, so callers get a Value
// and no handle. When the octets are refused the Value tests false, which the tests of bad octets
// rely on.
Value decode(OM_object_identifier objectClass, const std::string& hex) {
    return valueOf(xmp::decodeObject(xmp::lastArc(xom::view(objectClass)), fromHex(hex)).get());
}

// One RDN with one AVA. 1.2 becomes the single octet 2A, 40 * 1 + 2 = 42, so the whole name is 31
// 08 30 06 06 01 2A 02 01 05.
const Value kName = name({{"1.2", integer(5)}});

TEST_F(Codec, ObjectsAndTheirOctets) {
    // The outer length of the get is the sum of its components: 3 for the class, 12 for the
    // instance, 5 for the scope, 7 for the filter and 5 for the attribute identifiers make 32, or
    // 20 in hex. The substrings are given final first, yet their octets run initial, any, final:
    // 61, 6D, 7A.
    const std::pair<Value, const char*> cases[] = {
        {getArgument({"7", kName, baseToLevel(2), present("1.3")}, {"9"}),
         "30 20 81 01 07 A2 0A 31 08 30 06 06 01 2A 02 01 05 A7 03 82 01 02 "
         "A8 05 A4 03 80 01 2B AC 03 81 01 09"},
        {setArgument({"7", localName({})}, {modification(MP_T_SET_TO_DEFAULT, "9")}),
         "30 0F 81 01 07 A4 00 AC 08 30 06 82 01 03 81 01 09"},
        {actionArgument({"7", name({})}, "4", null()),
         "30 0E 81 01 07 A2 00 AC 07 83 01 04 A4 02 05 00"},
        {createArgument({.objectClass = "7", .superior = name({}), .reference = name({})}),
         "30 0B 81 01 07 A8 02 A2 00 A6 02 A2 00"},
        {eventReportArgument({"7", name({})}, "1.2", boolean(true)),
         "30 0D 81 01 07 A2 00 86 01 2A A8 03 01 01 FF"},
        {substrings("9", {{MP_FINAL_SUBSTRING, graphic("z")},
                          {MP_ANY_SUBSTRING, graphic("m")},
                          {MP_INITIAL_SUBSTRING, graphic("a")}}),
         "A8 1A A1 18 A0 06 81 01 09 19 01 61 A1 06 81 01 09 19 01 6D A2 06 81 01 09 19 01 7A"},
        {anyOf({equality("9", enumerated(1)), allOf({})}),
         "AA 0C A8 08 A0 06 81 01 09 0A 01 01 A9 00"},
        {object(XOM_ID(MP_C_PROCESSING_FAILURE),
                {{MP_MANAGED_OBJECT_CLASS, classId("7")},
                 {MP_SPECIFIC_ERROR_INFO,
                  object(XOM_ID(MP_C_SPECIFIC_ERROR_INFO),
                         {{MP_ERROR_ID, oid("1.2")}, {MP_ERROR_INFO, null()}})}}),
         "30 0C 81 01 07 A5 07 30 05 06 01 2A 05 00"},
        {object(XOM_ID(MP_C_ACTION_ERROR),
                {{MP_ACTION_ERROR_INFO,
                  object(XOM_ID(MP_C_ACTION_ERROR_INFO),
                         {{MP_ERROR_STATUS, enumerated(MP_E_NO_SUCH_ACTION)},
                          {MP_ERROR_INFO, object(XOM_ID(MP_C_ERROR_INFO),
                                                 {{MP_ACTION_TYPE, actionTypeId("1.2")}})}})}}),
         "30 0A A6 08 30 06 0A 01 09 82 01 2A"},
    };
    // Each pair is tried in both directions, and with both decoders. The filters and errors among
    // them are not arguments of an operation, so decodeArgument has to give the same objects as
    // decodeObject for such classes too.
    for (const auto& [value, hex] : cases) {
        EXPECT_EQ(encode(value), hex);
        EXPECT_EQ(decode(xom::asString(value.octets), hex), value);
        const auto argument = xmp::decodeArgument(xmp::lastArc(value.octets), fromHex(hex));
        EXPECT_EQ(valueOf(argument.get()), value) << hex;
    }
}

// Each subobject of a type, given as its encoding, gives the octets of the object itself, under an
// implicit tag too; one that is no single element is refused.
TEST_F(Codec, SubobjectsGivenAsTheirEncodingAreWrittenAsTheyStand) {
    // Takes the whole by value and changes that copy, so one reply can serve several cases. The
    // member keeps its type and place, and only what it holds turns into an encoding.
    const auto encodedPart = [](Value whole, OM_type type, const std::string& hex) {
        for (auto& [memberType, member] : whole.members) {
            if (memberType == type)
                member = encoded(hex);
        }
        return whole;
    };
    // The attribute list stands under [6] in the result, where its own tag 31 gives way to A6. A
    // list given as "31 07 ..." must therefore lose its first octet and keep the rest.
    const Value reply =
        object(XOM_ID(MP_C_CMIS_GET_RESULT),
               {{MP_MANAGED_OBJECT_CLASS, classId("7")},
                {MP_MANAGED_OBJECT_INSTANCE, kName},
                {MP_ATTRIBUTE_LIST,
                 listOf(XOM_ID(MP_C_SETOF_ATTRIBUTE), MP_ATTRIBUTE, {attribute("9", null())})}});
    // Here the replaced tag is that of a sequence: 30 becomes A1, also when the length after it is
    // indefinite.
    const Value status =
        object(XOM_ID(MP_C_GET_INFO_STATUS), {{MP_ATTRIBUTE, attribute("9", null())}});
    const Value request = getArgument({"7", kName, baseToLevel(2), present("1.3")}, {"9"});
    // The scope shows the contrast to the implicit tags: under an explicit one the element stays
    // whole, and 82 01 02 is written as A7 03 82 01 02. The indefinite form has to come out as the
    // same octets as the definite one, so its end marker 00 00 may not be copied.
    const std::tuple<Value, OM_type, const char*> cases[] = {
        {reply, MP_MANAGED_OBJECT_CLASS, "81 01 07"},
        {reply, MP_MANAGED_OBJECT_INSTANCE, "A2 0A 31 08 30 06 06 01 2A 02 01 05"},
        {reply, MP_ATTRIBUTE_LIST, "31 07 30 05 81 01 09 05 00"}, // implicit [6]
        {status, MP_ATTRIBUTE, "30 05 81 01 09 05 00"},           // implicit [1]
        {status, MP_ATTRIBUTE, "30 80 81 01 09 05 00 00 00"},     // indefinite length
        {request, MP_SCOPE, "82 01 02"},                          // explicit [7]
    };
    for (const auto& [whole, type, hex] : cases) {
        // If the whole were refused, a refused part would compare equal to it and the case would
        // pass without testing anything.
        ASSERT_NE(encode(whole), "refused");
        EXPECT_EQ(encode(encodedPart(whole, type, hex)), encode(whole)) << hex;
    }
    // In turn: an element whose contents are cut off, two elements in a row, and one element with
    // a stray octet behind it.
    for (const char* hex : {"81 01", "81 01 07 81 01 07", "81 01 07 00"})
        EXPECT_EQ(encode(encodedPart(reply, MP_MANAGED_OBJECT_CLASS, hex)), "refused") << hex;
}

// A received argument's class and instance are read from their octets until they change.
TEST_F(Codec, NamesOfAnArgumentAreReadFromTheirOctets) {
    // Two RDNs show that the order is kept. The negative integer checks that the sign survives,
    // and the string checks a value that is not a number.
    const Value get = getArgument({"1.2.3", name({{"2.5", integer(-3)}, {"2.6", graphic("a")}})});
    ber::Writer writer;
    ASSERT_TRUE(xmp::encodeObject(XMP_CLASS(MP_C_CMIS_GET_ARGUMENT), Public(get).object(), writer));
    const auto argument =
        xmp::decodeArgument(XMP_CLASS(MP_C_CMIS_GET_ARGUMENT), std::string(writer.bytes()));
    ASSERT_TRUE(argument);
    OM_private_object instance = xom::subobject(argument.get(), MP_BASE_MANAGED_OBJECT_INSTANCE);

    std::vector<std::pair<Value, Value>> read;
    // The lambda captures nothing, so it converts to a plain function pointer, and the vector
    // travels through the untyped first parameter. It asks to stop when the RDN has a further AVA.
    // In this name each RDN has one, so it is called for both.
    const auto reader = [](void* into, const OM_descriptor* type, const OM_descriptor* value,
                           OM_boolean further) -> OM_boolean {
        static_cast<decltype(read)*>(into)->emplace_back(valueOf(*type), valueOf(*value));
        return further ? OM_FALSE : OM_TRUE;
    };
    // This must come before anything that walks the argument's objects: valueOf further down would
    // build them, and the reading from octets alone would no longer be what is tested.
    ASSERT_EQ(OMPreadName(instance, reader, &read), MP_SUCCESS);
    EXPECT_EQ(read, (decltype(read){{oid("2.5"), integer(-3)}, {oid("2.6"), graphic("a")}}));
    OM_descriptor form{};
    ASSERT_EQ(OMPreadChoice(xom::subobject(argument.get(), MP_BASE_MANAGED_OBJECT_CLASS), &form),
              MP_SUCCESS);
    // The class is a choice between a global and a local form. The descriptor's type says which
    // was chosen, its value holds the identifier.
    EXPECT_EQ(valueOf(form), oid("1.2.3"));
    EXPECT_EQ(form.type, static_cast<OM_type>(MP_GLOBAL_FORM));

    // What the octets say is what the objects hold, once they are read.
    EXPECT_EQ(valueOf(argument.get()), get);
    // Walking the objects is no change, so the name can still be read afterwards. Without the
    // clear, the vector would hold four entries and not two.
    read.clear();
    EXPECT_EQ(OMPreadName(instance, reader, &read), MP_SUCCESS);
    EXPECT_EQ(read.size(), 2U);
    const Value other = localName({});
    // The first descriptor of a public object names its class, so the attributes to put start one
    // further on. From here on the received octets no longer describe the instance, and the reader
    // must decline and not report the old name.
    ASSERT_EQ(om_put(instance, OM_REPLACE_ALL, Public(other).object() + 1, nullptr, 0, 0),
              OM_SUCCESS);
    EXPECT_EQ(OMPreadName(instance, reader, &read), MP_E_BAD_ARGUMENT);
    // The argument is neither a name nor a choice, so both functions have to look at the class of
    // what they are handed before they use it.
    EXPECT_EQ(OMPreadName(argument.get(), reader, &read), MP_E_BAD_ARGUMENT);
    EXPECT_EQ(OMPreadChoice(argument.get(), &form), MP_E_BAD_ARGUMENT);

    // An RDN without AVAs is left to the objects.
    const auto empty = xmp::decodeArgument(XMP_CLASS(MP_C_CMIS_DELETE_ARGUMENT),
                                           fromHex("30 07 81 01 07 A2 02 31 00"));
    // The octets are sound and have to decode. Just the direct reading declines, since a reader is
    // given a type and a value for each RDN and here there is neither.
    ASSERT_TRUE(empty);
    EXPECT_EQ(
        OMPreadName(xom::subobject(empty.get(), MP_BASE_MANAGED_OBJECT_INSTANCE), reader, &read),
        MP_E_BAD_ARGUMENT);
}

TEST_F(Codec, OnlyUntaggedPrimitiveValuesArriveInTheirOwnSyntax) {
    // FF 7F is 65407 - 65536 = -129. The bit string keeps its leading count of unused bits in its
    // octets. 01 00 00 00 00 is 2^32 and does not fit the integer syntax, so the value stays an
    // encoding, as do those with a tag of their own and a null that has contents. An encoding of
    // indefinite length is kept in the definite form, with its inner lengths worked out anew.
    const std::pair<const char*, Value> cases[] = {
        {"01 01 05", boolean(true)},
        {"02 02 FF 7F", integer(-129)},
        {"03 02 01 FE", text(OM_S_BIT_STRING, "\x01\xfe")},
        {"06 01 2A", oid("1.2")},
        {"18 00", text(OM_S_GENERALISED_TIME_STRING, "")},
        {"02 05 01 00 00 00 00", encoded("02 05 01 00 00 00 00")},
        {"09 00", encoded("09 00")},
        {"08 01 00", encoded("08 01 00")},
        {"82 01 05", encoded("82 01 05")},
        {"05 01 00", encoded("05 01 00")},
        {"30 80 A0 80 05 00 00 00 00 00", encoded("30 04 A0 02 05 00")},
    };
    for (const auto& [hex, value] : cases) {
        // The attribute around the value has an indefinite length and is closed by 00 00, so no
        // length needs computing for each case. The pieces are joined without a blank, which
        // fromHex has to accept.
        EXPECT_EQ(decode(XOM_ID(MP_C_ATTRIBUTE), std::string("30 80 81 01 09") + hex + "00 00"),
                  attribute("9", value));
    }
}

TEST_F(Codec, ValuesThatWereNeverSetStillGiveSoundBer) {
    for (const Value& blank : {Value(), encoded("")}) {
        // The value is there but blank. That differs from having no value at all, which the next
        // test expects to be refused: a blank required value is written as a null, 05 00, so that
        // the sequence still has its second element.
        Value required = attribute("9", {});
        required.members.emplace_back(MP_ATTRIBUTE_VALUE, blank);
        EXPECT_EQ(encode(required), "30 05 81 01 09 05 00");
        // In a modification the value is optional, so a blank one can simply be left out. The
        // octets then hold the identifier alone, and the length counts its three octets.
        Value optional = replace("9", {});
        optional.members.emplace_back(MP_ATTRIBUTE_VALUE, blank);
        EXPECT_EQ(encode(optional), "30 03 81 01 09");
    }
    // A bit string's contents begin with the count of unused bits even when there are no bits. The
    // empty text lacks that octet, so the encoder has to supply the 00.
    EXPECT_EQ(encode(attribute("9", text(OM_S_BIT_STRING, ""))), "30 06 81 01 09 03 01 00");
}

TEST_F(Codec, ObjectsThatDoNotSuitTheirClassAreRefused) {
    // In order: no value, two values, a member that the class does not have, an encoding shorter
    // than its length says, two encodings in one value, a choice with two forms, one with none, a
    // form of the wrong syntax, a negation of something that is no filter, and a service error,
    // which encodeObject does not take although encodeError takes some.
    const Value cases[] = {
        attribute("9", {}),
        attribute("9", null()).add(MP_ATTRIBUTE_VALUE, null()),
        attribute("9", null()).add(MP_SCOPE, wholeSubtree()),
        attribute("9", encoded("30 03 05 00")),
        attribute("9", encoded("05 00 05 00")),
        classId("7").add(MP_GLOBAL_FORM, oid("1.2")),
        object(XOM_ID(MP_C_OBJECT_CLASS)),
        object(XOM_ID(MP_C_OBJECT_CLASS), {{MP_GLOBAL_FORM, integer(1)}}),
        negation(classId("7")),
        serviceError(MP_E_ACCESS_DENIED),
    };
    for (const Value& value : cases)
        EXPECT_EQ(encode(value), "refused") << value;
}

TEST_F(Codec, BadOctetsAreRefused) {
    // Each entry departs from 30 05 81 01 07 A2 00, a sound delete of class 7 with an empty name.
    // The outer lengths are adjusted to the change, so that a case fails for the reason beside it
    // and not for a wrong length. In 80 01 81 the top bit of the last octet announces another
    // octet that never comes.
    for (const char* hex : {
             "30 03 81 01 07",                               // no instance
             "30 05 A2 00 81 01 07",                         // out of order
             "30 07 81 01 07 A2 00 8F 00",                   // unknown component
             "30 09 81 01 07 A2 00 A9 00 A9 00",             // two filters
             "30 09 81 01 07 A2 00 A7 02 05 00",             // wrong type under an explicit tag
             "30 07 81 01 07 A2 02 30 00",                   // wrong member
             "30 05 80 01 81 A2 00",                         // unfinished identifier
             "30 09 81 05 01 00 00 00 00 A2 00",             // over 32 bits
             "30 05 81 01 07 A2 00 05 00",                   // something behind it
             "30 0D 81 01 07 A2 08 31 06 30 04 06 00 05 00", // an identifier without arcs
         }) {
        // Both decoders are asked, because decodeArgument may leave a part to be read later and
        // must still refuse the whole argument at once.
        EXPECT_FALSE(decode(XOM_ID(MP_C_CMIS_DELETE_ARGUMENT), hex)) << hex;
        EXPECT_FALSE(xmp::decodeArgument(XMP_CLASS(MP_C_CMIS_DELETE_ARGUMENT), fromHex(hex)))
            << hex;
    }
    // The identifiers that a get names.
    for (const char* hex : {
             "30 0A 81 01 07 A2 00 AC 03 82 01 09",             // no such form
             "30 09 81 01 07 A2 00 AC 02 80 00",                // an identifier without arcs
             "30 0E 81 01 07 A2 00 AC 07 81 05 01 00 00 00 00", // over 32 bits
             "30 0C 81 01 07 A2 00 AC 05 A1 03 02 01 09",       // a local form that is constructed
         }) {
        EXPECT_FALSE(decode(XOM_ID(MP_C_CMIS_GET_ARGUMENT), hex)) << hex;
        EXPECT_FALSE(xmp::decodeArgument(XMP_CLASS(MP_C_CMIS_GET_ARGUMENT), fromHex(hex))) << hex;
    }
}

// A received argument's names are only checked when it comes: the check takes what decoding
// them takes.
TEST_F(Codec, NamesAreCheckedAsTheyAreDecoded) {
    // The type 1.2 with the value 5, eight octets in all, which is why a set of one AVA is 31 08
    // and a set of two is 31 10. The blank at the end lets further pieces follow directly.
    const std::string ava = "30 06 06 01 2A 02 01 05 ";
    // The value may be any single element, so an unknown or long tag is accepted, but 00 00 marks
    // an end and is no value. In the last case 128 octets of contents push the lengths above 127:
    // the string takes 131, the AVA 134 (81 86) and the RDN 137 (81 89), so lengths of two octets
    // occur on each level.
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"31 00", true},
        {"31 08 " + ava, true},
        {"31 10 " + ava + "30 06 06 01 2B 02 01 06", true},
        {"31 08 " + ava + "31 08 " + ava + "31 00", true},
        {"31 07 30 05 06 01 2A A0 00", true},           // a value of any type
        {"30 08 " + ava, false},                        // a sequence for a set
        {"31 08 31 06 06 01 2A 02 01 05", false},       // a set for a sequence
        {"31 08 30 06 26 01 2A 02 01 05", false},       // a constructed identifier
        {"31 08 30 06 86 01 2A 02 01 05", false},       // a tagged identifier
        {"31 08 30 06 06 01 AA 02 01 05", false},       // an unfinished identifier
        {"31 06 30 04 06 00 05 00", false},             // an identifier without arcs
        {"31 05 30 03 06 01 2A", false},                // no value
        {"31 0A 30 08 06 01 2A 02 01 05 05 00", false}, // two values
        {"31 08 30 06 02 01 05 06 01 2A", false},       // the value first
        {"31 07 30 05 06 01 2A 00 00", false},          // the end of contents for a value
        {"31 05 30 03 06 01", false},                   // cut short
        {"31 09 30 07 06 01 2A 9F 81 00 00", true},     // a value of a long tag
        {"31 07 30 05 06 01 2A 20 00", false},          // a constructed end of contents
        {"31 81 89 30 81 86 06 01 2A 04 81 80 " + std::string(256, '0'), true}, // long
    };
    for (const auto& [dn, sound] : cases) {
        // Lengths are counted in octets and not in characters of the hex text. For "31 00" the
        // length is 2, the inner part has 7 octets, and the argument is 30 07 81 01 07 A2 02 31
        // 00.
        const std::size_t length = fromHex(dn).size();
        const std::string inner = "81 01 07 A2 " + lengthOf(length) + " " + dn;
        const std::string hex = "30 " + lengthOf(fromHex(inner).size()) + " " + inner;
        const Value decoded = decode(XOM_ID(MP_C_CMIS_DELETE_ARGUMENT), hex);
        EXPECT_EQ(static_cast<bool>(decoded), sound) << hex;
        if (sound) {
            // Going through fromHex and back evens out the blanks left by joining, so that the
            // texts can be compared.
            EXPECT_EQ(encode(decoded), toHex(fromHex(hex)));
        }
        const auto argument =
            xmp::decodeArgument(XMP_CLASS(MP_C_CMIS_DELETE_ARGUMENT), fromHex(hex));
        // An ASSERT, since the lines below use the argument and may not go on with a null one.
        ASSERT_EQ(argument != nullptr, sound) << hex;
        if (!sound)
            continue;
        // What is read from the octets is each RDN's first AVA, as the objects hold it.
        OM_private_object instance =
            xom::subobject(argument.get(), MP_BASE_MANAGED_OBJECT_INSTANCE);
        // The third element tells whether the RDN has more AVAs than the one reported.
        std::vector<std::tuple<Value, Value, bool>> read, held;
        // Unlike the reader of the test before, this one goes on whatever it is told, so that an
        // RDN of two AVAs is reported once with the flag set and the name is read to its end.
        const auto reader = [](void* into, const OM_descriptor* type, const OM_descriptor* value,
                               OM_boolean further) -> OM_boolean {
            static_cast<decltype(read)*>(into)->emplace_back(valueOf(*type), valueOf(*value),
                                                             further != OM_FALSE);
            return OM_TRUE;
        };
        // Read before valueOf turns the instance into objects, so that the two results come about
        // independently.
        const auto status = OMPreadName(instance, reader, &read);
        const std::vector<Value> rdns = valueOf(instance)[MP_DISTINGUISHED_NAME].all(MP_RDNS);
        // One RDN without an AVA is enough to make the direct reading decline the whole name, even
        // after two good ones. A name without any RDN is read with success and yields nothing.
        bool eachHasAva = true;
        for (const Value& rdn : rdns) {
            const std::vector<Value> avas = rdn.all(MP_AVAS);
            eachHasAva = eachHasAva && !avas.empty();
            if (!avas.empty())
                held.emplace_back(avas[0][MP_NAMING_ATTRIBUTE_ID],
                                  avas[0][MP_NAMING_ATTRIBUTE_VALUE], avas.size() > 1);
        }
        EXPECT_EQ(status, eachHasAva ? MP_SUCCESS : MP_E_BAD_ARGUMENT) << hex;
        // What a reader was given before a refusal is not compared, since the caller has to
        // discard it.
        if (eachHasAva) {
            EXPECT_EQ(read, held) << hex;
        }
    }
}

// A set's modifications are checked as they come and read from their octets: what is read is what
// the objects hold.
TEST_F(Codec, ModificationsAreCheckedAndReadFromTheirOctets) {
    // Place and tag decide together. 82 before the identifier is the operator, but behind it the
    // same tag belongs to the value, which may be of any type. So 81 01 05 82 01 01 is sound,
    // while a second 82 before the identifier is not.
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"30 06 80 01 2A 02 01 05", true},                // no operator
        {"30 09 82 01 01 81 01 05 02 01 07", true},       // an operator, a local form
        {"30 06 82 01 03 81 01 05", true},                // no value
        {"30 06 81 01 05 82 01 01", true},                // a value tagged as an operator
        {"30 03 80 01 2A 30 06 82 01 02 80 01 2B", true}, // two
        {"30 00", false},                                 // empty
        {"30 03 82 01 00", false},                        // no identifier
        {"31 03 80 01 2A", false},                        // a set for a sequence
        {"30 03 A0 01 2A", false},                        // a constructed identifier
        {"30 03 80 01 AA", false},                        // an unfinished identifier
        {"30 05 82 00 80 01 2A", false},                  // an empty operator
        {"30 09 82 01 01 82 01 01 81 01 05", false},      // two operators
        {"30 06 02 01 05 80 01 2A", false},               // the value first
        {"30 08 80 01 2A 02 01 05 05 00", false},         // two values
        {"30 05 80 01 2A 02 01", false},                  // cut short
    };
    using Read = std::tuple<Value, Value, Value>; // Operator, identifier, value; Value() if absent.
    // An absent operator or value comes as a null pointer, so both are tested before use. The
    // identifier is there for every modification and is used unchecked.
    const auto reader = [](void* into, const OM_descriptor* given, const OM_descriptor* identifier,
                           const OM_descriptor* value) -> OM_boolean {
        static_cast<std::vector<Read>*>(into)->emplace_back(given ? valueOf(*given) : Value(),
                                                            valueOf(*identifier),
                                                            value ? valueOf(*value) : Value());
        return OM_TRUE;
    };
    for (const auto& [list, sound] : cases) {
        const std::size_t length = fromHex(list).size();
        // The 7 is made up of 3 octets for the class, 2 for the empty name and 2 for the tag and
        // length of the list. That holds as long as the list stays below 128 octets, and the
        // longest here has 13.
        const std::string hex =
            "30 " + lengthOf(length + 7) + " 81 01 07 A2 00 AC " + lengthOf(length) + " " + list;
        const Value decoded = decode(XOM_ID(MP_C_CMIS_SET_ARGUMENT), hex);
        EXPECT_EQ(static_cast<bool>(decoded), sound) << hex;
        const auto argument = xmp::decodeArgument(XMP_CLASS(MP_C_CMIS_SET_ARGUMENT), fromHex(hex));
        ASSERT_EQ(argument != nullptr, sound) << hex;
        if (!sound)
            continue;
        EXPECT_EQ(encode(decoded), toHex(fromHex(hex)));
        OM_private_object modifications = xom::subobject(argument.get(), MP_MODIFICATION_LIST);
        std::vector<Read> read;
        ASSERT_EQ(OMPreadModifications(modifications, reader, &read), MP_SUCCESS) << hex;
        std::vector<Read> held;
        // The same triples taken from the objects. Indexing a member that is not there gives an
        // empty Value, which matches what the reader stores for a null pointer.
        for (const Value& each : valueOf(modifications).all(MP_MODIFICATION)) {
            const Value& id = each[MP_ATTRIBUTE_ID];
            // The reader hands over the bare identifier without saying which form it had, so the
            // form present is taken out of the choice.
            held.emplace_back(each[MP_MODIFY_OPERATOR],
                              id[MP_GLOBAL_FORM] ? id[MP_GLOBAL_FORM] : id[MP_LOCAL_FORM],
                              each[MP_ATTRIBUTE_VALUE]);
        }
        EXPECT_EQ(read, held) << hex;
    }
}

// So are a create's attributes.
TEST_F(Codec, AttributesOfACreateAreCheckedAndReadFromTheirOctets) {
    // Unlike in a modification, the value is required, and there is no operator: 82 is refused as
    // an identifier. The long case has 3 + 131 = 134 octets of contents, written 81 86.
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"30 06 80 01 2A 02 01 05", true},                             // a global form
        {"30 07 81 01 05 30 02 05 00", true},                          // a local form, a sequence
        {"30 06 80 01 2A 02 01 05 30 05 81 01 06 05 00", true},        // two
        {"30 07 80 01 2A 9F 81 00 00", true},                          // a value of a long tag
        {"30 81 86 80 01 2A 04 81 80 " + std::string(256, '5'), true}, // long
        {"30 00", false},                                              // empty
        {"30 03 80 01 2A", false},                                     // no value
        {"30 06 02 01 05 80 01 2A", false},                            // the value first
        {"30 08 80 01 2A 02 01 05 05 00", false},                      // two values
        {"30 06 A0 01 2A 02 01 05", false},                            // a constructed identifier
        {"30 06 82 01 2A 02 01 05", false},                            // another tag
        {"30 06 80 01 AA 02 01 05", false},                            // an unfinished identifier
        {"31 06 80 01 2A 02 01 05", false},                            // a set for a sequence
        {"30 05 80 01 2A 02 01", false},                               // cut short
    };
    using Read = std::pair<Value, Value>; // Identifier, value.
    // Both descriptors are used unchecked, as an attribute without a value never gets past
    // decoding.
    const auto reader = [](void* into, const OM_descriptor* identifier,
                           const OM_descriptor* value) -> OM_boolean {
        static_cast<std::vector<Read>*>(into)->emplace_back(valueOf(*identifier), valueOf(*value));
        return OM_TRUE;
    };
    for (const auto& [list, sound] : cases) {
        const std::size_t length = fromHex(list).size();
        // The long list has 137 octets and so needs a length of two octets. The inner part is
        // therefore measured and not computed with a constant.
        const std::string inner = "81 01 07 A7 " + lengthOf(length) + " " + list;
        const std::string hex = "30 " + lengthOf(fromHex(inner).size()) + " " + inner;
        const Value decoded = decode(XOM_ID(MP_C_CMIS_CREATE_ARGUMENT), hex);
        EXPECT_EQ(static_cast<bool>(decoded), sound) << hex;
        const auto argument =
            xmp::decodeArgument(XMP_CLASS(MP_C_CMIS_CREATE_ARGUMENT), fromHex(hex));
        ASSERT_EQ(argument != nullptr, sound) << hex;
        if (!sound)
            continue;
        EXPECT_EQ(encode(decoded), toHex(fromHex(hex)));
        OM_private_object attributes = xom::subobject(argument.get(), MP_ATTRIBUTE_LIST);
        std::vector<Read> read;
        ASSERT_EQ(OMPreadAttributes(attributes, reader, &read), MP_SUCCESS) << hex;
        std::vector<Read> held;
        for (const Value& each : valueOf(attributes).all(MP_ATTRIBUTE)) {
            const Value& id = each[MP_ATTRIBUTE_ID];
            held.emplace_back(id[MP_GLOBAL_FORM] ? id[MP_GLOBAL_FORM] : id[MP_LOCAL_FORM],
                              each[MP_ATTRIBUTE_VALUE]);
        }
        EXPECT_EQ(read, held) << hex;
        // Once changed, the list is read through its objects.
        OM_descriptor none[] = {xom::kEnd};
        // The source is an end marker alone, so nothing is put. This still counts as a change,
        // even for the first case, whose list was empty already.
        ASSERT_EQ(om_put(attributes, OM_REPLACE_ALL, none, nullptr, 0, 0), OM_SUCCESS);
        EXPECT_EQ(OMPreadAttributes(attributes, reader, &read), MP_E_BAD_ARGUMENT) << hex;
    }
}

// Both decoders count an attribute list's objects alike.
TEST_F(Codec, AttributesOfACreateMeetTheLimitOfObjectsAsTheObjectsWould) {
    // Builds an element of any length, where lengthOf stops at 255. The loop puts the length's
    // octets in front of each other, lowest first, so they end up with the highest leading: 300
    // gives 01 2C, and the prefix makes it 82 01 2C. Below 128 the single octet is used instead,
    // which also covers empty contents, for which the loop yields nothing.
    const auto element = [](char tag, const std::string& contents) {
        std::string length;
        for (std::size_t size = contents.size(); size > 0; size >>= 8)
            length.insert(length.begin(), static_cast<char>(size & 0xFF));
        if (contents.size() >= 128)
            length.insert(length.begin(), static_cast<char>(0x80 | length.size()));
        return tag +
               (contents.size() < 128 ? std::string(1, static_cast<char>(contents.size()))
                                      : length) +
               contents;
    };
    // An attribute and its identifier are two objects. Half the limit in attributes thus uses up
    // the limit before the argument itself is counted, while two attributes fewer leave room for
    // it and its other parts.
    for (const std::size_t count : {xmp::kMaxObjects / 2 - 2, xmp::kMaxObjects / 2}) {
        std::string list;
        for (std::size_t i = 0; i < count; ++i)
            list += fromHex("30 06 81 01 05 02 01 07");
        const std::string octets = element('\x30', fromHex("81 01 07") + element('\xA7', list));
        const bool general =
            xmp::decodeObject(XMP_CLASS(MP_C_CMIS_CREATE_ARGUMENT), octets) != nullptr;
        EXPECT_EQ(xmp::decodeArgument(XMP_CLASS(MP_C_CMIS_CREATE_ARGUMENT), octets) != nullptr,
                  general)
            << count;
        // Pins the outcome on either side of the limit. Otherwise two decoders that refuse
        // everything would also agree.
        EXPECT_EQ(general, count < xmp::kMaxObjects / 2) << count;
    }
}

// Shared by the three readers below, whose signatures differ. It always asks to go on, so the
// count is the number of calls that were made.
OM_boolean counted(void* calls) {
    ++*static_cast<int*>(calls);
    return OM_TRUE;
}

// A string may come in the constructed form (X.690 8.23.5), its segments nested: the objects hold
// the string that they make, or its encoding where they are unsound. The octets of a name or a
// list that holds one are not read, and a reader that acts on what it is given is refused before
// the first.
TEST_F(Codec, ConstructedStringsAreTheStringsThatTheirSegmentsMake) {
    // The loop includes its bound, so the string is wrapped once more than the permitted depth.
    // Each level adds a tag and a length, and lengthOf requires the total to stay below 256.
    std::string deep = "04 01 78";
    for (int level = 0; level <= ber::kMaxSegmentDepth; ++level)
        deep = "24 " + lengthOf(fromHex(deep).size()) + " " + deep;
    // Segments of a graphic string are octet strings, tag 04, nested ones 24. For bit strings the
    // unused count of the last segment holds for the result: 0F with none unused and F0 with 4
    // give 04 0F F0, twelve bits. The other way round, a segment before the last would have unused
    // bits, so the value is left as its encoding.
    const std::pair<std::string, Value> cases[] = {
        {"39 09 24 04 04 02 61 62 04 01 63", graphic("abc")},
        {"39 00", graphic("")},
        {"24 80 04 01 61 24 80 04 01 62 00 00 00 00", text(OM_S_OCTET_STRING, "ab")},
        {"23 08 03 02 00 0F 03 02 04 F0", text(OM_S_BIT_STRING, {'\x04', '\x0F', '\xF0'})},
        {"39 03 19 01 61", encoded("39 03 19 01 61")}, // a segment of its own type
        {"23 08 03 02 04 F0 03 02 00 0F", encoded("23 08 03 02 04 F0 03 02 00 0F")}, // bits
        {"39 " + lengthOf(fromHex(deep).size()) + " " + deep, // nested too deep
         encoded("39 " + lengthOf(fromHex(deep).size()) + " " + deep)},
    };
    const OMP_rdn_reader name = [](void* calls, const OM_descriptor*, const OM_descriptor*,
                                   OM_boolean) { return counted(calls); };
    const OMP_modification_reader modification = [](void* calls, const OM_descriptor*,
                                                    const OM_descriptor*, const OM_descriptor*) {
        return counted(calls);
    };
    const OMP_attribute_reader attribute = [](void* calls, const OM_descriptor*,
                                              const OM_descriptor*) { return counted(calls); };
    const auto wrapped = [](const std::string& code, const std::string& hex) {
        return code + " " + lengthOf(fromHex(hex).size()) + " " + hex;
    };
    // An argument of class 7 with the rest of its components, and the subobject of one of them.
    const auto decoded = [&](OM_object_identifier objectClass, const std::string& rest) {
        return xmp::decodeArgument(xmp::lastArc(xom::view(objectClass)),
                                   fromHex(wrapped("30", "81 01 07 " + rest)));
    };
    for (const auto& [value, made] : cases) {
        int readers = 0;
        const auto removal =
            decoded(XOM_ID(MP_C_CMIS_DELETE_ARGUMENT),
                    wrapped("A2", wrapped("31", wrapped("30", "06 01 2A " + value))));
        // An unsound string does not spoil the argument: it still decodes, and just the value is
        // kept in another form.
        ASSERT_TRUE(removal) << value;
        OM_private_object instance = xom::subobject(removal.get(), MP_BASE_MANAGED_OBJECT_INSTANCE);
        EXPECT_EQ(OMPreadName(instance, name, &readers), MP_E_BAD_ARGUMENT);
        EXPECT_EQ(stepsOf(valueOf(instance)).at(0).second, made) << value;

        // In a list, after an entry that could be read so.
        const std::string second = wrapped("30", "80 01 2A " + value);
        const auto set = decoded(XOM_ID(MP_C_CMIS_SET_ARGUMENT),
                                 "A2 00 " + wrapped("AC", "30 03 80 01 2B " + second));
        const auto create = decoded(XOM_ID(MP_C_CMIS_CREATE_ARGUMENT),
                                    wrapped("A7", "30 06 80 01 2B 02 01 05 " + second));
        ASSERT_TRUE(set && create) << value;
        OM_private_object list = xom::subobject(set.get(), MP_MODIFICATION_LIST);
        OM_private_object attributes = xom::subobject(create.get(), MP_ATTRIBUTE_LIST);
        // Starts the count afresh, so that it covers the two lists alone.
        readers = 0;
        EXPECT_EQ(OMPreadModifications(list, modification, &readers), MP_E_BAD_ARGUMENT);
        EXPECT_EQ(OMPreadAttributes(attributes, attribute, &readers), MP_E_BAD_ARGUMENT);
        EXPECT_EQ(readers, 0) << value;
        // The second entry holds the string in question. at() throws if the list came out too
        // short, where an index would read past its end.
        EXPECT_EQ(valueOf(list).all(MP_MODIFICATION).at(1)[MP_ATTRIBUTE_VALUE], made) << value;
        EXPECT_EQ(valueOf(attributes).all(MP_ATTRIBUTE).at(1)[MP_ATTRIBUTE_VALUE], made) << value;
    }
}

TEST_F(Codec, DepthAndNumberOfObjectsAreBounded) {
    // Builds an outer "or" of indefinite length, the opening repeated, and an empty "and" as the
    // innermost filter. Each indefinite length needs two zero octets to close it, and the last two
    // belong to the outer one: a single AB 80 with one closing gives AA 80 AB 80 A9 00 00 00 00
    // 00.
    const auto decodes = [](const std::string& opening, std::size_t count, std::size_t closings) {
        std::string octets = fromHex("AA 80");
        for (const std::string once = fromHex(opening); count > 0; --count)
            octets += once;
        octets += fromHex("A9 00") + std::string(2 * closings + 2, '\0');
        return xmp::decodeObject(XMP_CLASS(MP_C_CMIS_FILTER), octets) != nullptr;
    };
    // Both kinds of filter are tried right at the limit, so that neither escapes the count of
    // levels.
    for (const char* opening : {"AB 80", "A9 80"}) { // not, and
        EXPECT_TRUE(decodes(opening, xmp::kMaxNesting - 1, xmp::kMaxNesting - 1)) << opening;
        EXPECT_FALSE(decodes(opening, xmp::kMaxNesting, xmp::kMaxNesting)) << opening;
    }
    // Depth this far beyond the limit has to be refused while descending, as a decoder that
    // recursed all the way could run out of stack.
    EXPECT_FALSE(decodes("AB 80", 100'000, 100'000));
    // Filters side by side, each closed in itself, do not add to the depth.
    EXPECT_TRUE(decodes("A9 00", 1000, 0));
    // The number is half the limit and is refused all the same, so each of these filters counts
    // for more than one object.
    EXPECT_FALSE(decodes("A9 00", xmp::kMaxObjects / 2, 0));
}

TEST_F(Codec, ErrorsThatAreGivenInOtherFormsBecomeCmisErrors) {
    // Wraps a status and one detail into the layers of an action error. The detail's type is a
    // parameter, since an action type and an argument value go under different members.
    const auto actionError = [](OM_enumeration status, OM_type about, const Value& what) {
        const Value info =
            object(XOM_ID(MP_C_ACTION_ERROR_INFO),
                   {{MP_ERROR_STATUS, enumerated(status)},
                    {MP_ERROR_INFO, object(XOM_ID(MP_C_ERROR_INFO), {{about, what}})}});
        return object(XOM_ID(MP_C_ACTION_ERROR),
                      {{MP_MANAGED_OBJECT_CLASS, classId("7")}, {MP_ACTION_ERROR_INFO, info}});
    };
    const Value invalid =
        object(XOM_ID(MP_C_INVALID_ARGUMENT_VALUE),
               {{MP_ACTION_VALUE, actionArgument({"7", kName}, "4")[MP_ACTION_INFO]}});
    // The expected text is the error code, a colon and the parameter's octets. A parameter is
    // written just where the error has one: the action type is dropped for code 2 but kept for
    // code 9, together with the class from the outer object. In the last entry a name stands where
    // an attribute identifier is needed, so nothing can be written.
    const std::pair<Value, const char*> cases[] = {
        {serviceError(MP_E_MISSING_ATTRIBUTE_VALUE, attributeId("9")), "18: 31 03 81 01 09"},
        {serviceError(MP_E_MISTYPED_OPERATION, integer(3)), "21: "},
        {actionError(MP_E_NO_SUCH_ACTION, MP_ACTION_TYPE, actionTypeId("4")),
         "9: 30 06 81 01 07 83 01 04"},
        {actionError(MP_E_ACCESS_DENIED, MP_ACTION_TYPE, actionTypeId("4")), "2: "},
        {actionError(MP_E_INVALID_ARGUMENT_VALUE, MP_ARGUMENT_VALUE, invalid),
         "15: A0 03 83 01 04"},
        {object(XOM_ID(MP_C_DELETE_ERROR), {{MP_DELETE_ERROR_INFO, enumerated(2)}}), "2: "},
        {object(XOM_ID(MP_C_CMIS_GET_LIST_ERROR),
                {{MP_GET_INFO_LIST, object(XOM_ID(MP_C_SETOF_GET_INFO_STATUS))}}),
         "7: 30 02 A6 00"},
        {serviceError(MP_E_INVALID_OPERATOR), "refused"},
        {serviceError(MP_E_NO_SUCH_ATTRIBUTE, kName), "refused"},
    };
    for (const auto& [response, expected] : cases) {
        ber::Writer writer;
        // The code is returned apart from the octets, because the writer receives the parameter
        // alone. Without a code the writer's contents are not looked at.
        const auto code = xmp::cmip::encodeError(Public(response).object(), writer);
        EXPECT_EQ(code ? std::to_string(*code) + ": " + toHex(writer.bytes()) : "refused",
                  expected);
    }
}

} // namespace
