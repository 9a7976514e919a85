/*
 * Exercises the XOM calls (om_put, om_get, om_copy, om_remove, om_encode and others) and the C++
 * helpers over them, on a private object that the fixture makes anew for each test. Most tests
 * change that object and then compare it as text or as a Value tree, so the expected strings also
 * fix the order of the values. Others check who owns a result, which code a bad argument gets, and
 * what is printed. Within a test the steps build on each other: a later expectation counts on what
 * earlier puts and removes have left.
 */
#include "tests/support/hex.h"
#include "tests/support/manager/cmis.h"
#include "tests/support/repeated_lines.h"

#include "platform/xom/repeated_line.h"

#include <gtest/gtest.h>

#include <chrono>
#include <numeric>
#include <sstream>
#include <vector>

using namespace test;

// Defines the identifier of the class in this file; the fixture and the tests below refer to it.
OM_EXPORT(MP_C_AVA)

namespace {

// Without this a get disregards its list of types and copies all attributes, as the third get in
// ACopyFromGetOwnsItsStringsAndIsMarked shows.
constexpr OM_exclusions kTheseTypes = OM_EXCLUDE_ALL_BUT_THESE_TYPES | OM_EXCLUDE_SUBOBJECTS;

// Gives each test its own workspace and, in `subject`, an MP_C_AVA with no attribute but its
// class, to which the tests add values under plain type numbers.
class Xom : public testing::Test {
protected:
    ~Xom() override { mp_shutdown(workspace); }

    xom::Handle make(const Value& value) { return makePrivate(workspace, value); }

    // The attributes as "type=number", in the order of a get.
    std::string numbers() const {
        std::string text;
        for (const OM_descriptor& value : xom::Values(subject.get())) {
            // The value of the class is a string, so `integer` would read the wrong member of the
            // union.
            if (value.type != OM_CLASS)
                text +=
                    std::to_string(value.type) + '=' + std::to_string(value.value.integer) + ' ';
        }
        return text;
    }

    // Takes the values by value because om_put needs a list that ends with a terminator, which is
    // appended here. With OM_REPLACE_ALL, `types` limits which of the values are taken. The two
    // positions stay 0, as the modifications used here do not look at them.
    OM_return_code put(OM_modification how, std::vector<OM_descriptor> values,
                       OM_type_list types = nullptr) {
        values.push_back(xom::kEnd);
        return om_put(subject.get(), how, values.data(), types, 0, 0);
    }

    // Must stay ahead of `subject`, whose initializer already uses the workspace.
    OM_workspace workspace = mp_initialize();
    xom::Handle subject = make(object(XOM_ID(MP_C_AVA)));
};

TEST_F(Xom, ExportedIdentifiersKeepTheirZeroOctets) {
    // The fourth octet is zero, so a length found by looking for the end of a C string would stop
    // after three.
    EXPECT_EQ(toHex(OMP_D_MP_C_AVA, sizeof OMP_D_MP_C_AVA), "2A 86 3A 00 88 1A 06 01 87 74 00");
    EXPECT_TRUE(xom::isInstance(subject.get(), MP_C_AVA));
    EXPECT_FALSE(xom::isInstance(subject.get(), MP_C_FILTER_ITEM));
}

TEST_F(Xom, ValuesAreOrderedByTypeAndThenAsTheyWerePut) {
    using xom::integer;
    put(OM_INSERT_AT_END, {integer(30, 1), integer(20, 2), integer(30, 3)});
    // What is put at the beginning keeps its own order: 4 and 6 come before the 1 and 3 that were
    // there, not 6 before 4.
    put(OM_INSERT_AT_BEGINNING, {integer(30, 4), integer(40, 5), integer(30, 6)});
    EXPECT_EQ(numbers(), "20=2 30=4 30=6 30=1 30=3 40=5 ");

    // The last position is exclusive. Type 30 holds 4, 6, 1, 3, and positions 1 and 2 go, which
    // leaves 4 and 3.
    om_remove(subject.get(), 30, 1, 3);
    // Type 20 has a value at position 0 only, so removing from position 1 on takes nothing.
    om_remove(subject.get(), 20, 1, OM_ALL_VALUES);
    EXPECT_EQ(numbers(), "20=2 30=4 30=3 40=5 ");

    const OM_type types[] = {30, 25, OM_NO_MORE_TYPES};
    // The 20=0 is ignored because 20 is not in `types`; 40 is not listed either and keeps its
    // value.
    put(OM_REPLACE_ALL, {integer(30, 7), integer(20, 0), integer(25, 8)}, types);
    EXPECT_EQ(numbers(), "20=2 25=8 30=7 40=5 ");
    const xom::Values listed(subject.get(), types);
    ASSERT_EQ(listed.size(), 2U);
    // The order is that of the list, 30 before 25, not that of the object.
    EXPECT_EQ(listed[0].value.integer, 7);

    om_remove(subject.get(), 25, 0, OM_ALL_VALUES);
    // The object is source and destination at once: each value must appear exactly twice, so the
    // put may not go on to read what it has just added.
    om_put(subject.get(), OM_INSERT_AT_END, subject.get(), nullptr, 0, 0);
    EXPECT_EQ(numbers(), "20=2 20=2 30=7 30=7 40=5 40=5 ");
}

TEST_F(Xom, ValuesAreReadWhereTheObjectKeepsThemInTheOrderOfTheirTypes) {
    using xom::integer;
    put(OM_INSERT_AT_END, {integer(20, 1), integer(30, 2), integer(30, 3), integer(40, 4),
                           integer(50, 5), integer(50, 6)});
    const auto numbersOf = [](const xom::Values& values) {
        std::string text;
        for (const OM_descriptor& value : values)
            text += std::to_string(value.type) + '=' + std::to_string(value.value.integer) + ' ';
        return text;
    };
    const xom::Values one(subject.get(), 30);
    EXPECT_EQ(numbersOf(one), "30=2 30=3 ");
    // Equal addresses prove that the values of a single type are read in place, not from a copy.
    EXPECT_EQ(one.begin(), xom::valuesOf(subject.get(), 30).data());

    const OM_type few[] = {30, 20, OM_NO_MORE_TYPES}, many[] = {50, 20, 30, 10, OM_NO_MORE_TYPES};
    // The list asks for 30 before 20, against the order of the object, and the result must survive
    // a move. Type 10 in `many` has no value and simply adds nothing.
    xom::Values moved(subject.get(), few);
    const xom::Values fewValues = std::move(moved);
    EXPECT_EQ(numbersOf(fewValues), "30=2 30=3 20=1 ");
    EXPECT_EQ(numbersOf(xom::Values(subject.get(), many)), "50=5 50=6 20=1 30=2 30=3 ");
    EXPECT_EQ(xom::count(subject.get(), 50), 2U);

    // The class can be asked for like any other type, although its value is no integer.
    const OM_type withClass[] = {OM_CLASS, 40, OM_NO_MORE_TYPES};
    const xom::Values copied(subject.get(), withClass);
    ASSERT_EQ(copied.size(), 2U);
    EXPECT_EQ(copied[0].type, OM_type{OM_CLASS});
    EXPECT_EQ(copied[1].value.integer, 4);

    // A list of descriptors made by the caller, and a null object, give a code and no values
    // instead of an access to what is not there.
    const OM_descriptor ours[] = {OM_OID_DESC(OM_CLASS, MP_C_AVA), integer(20, 1), xom::kEnd};
    const std::pair<OM_private_object, OM_return_code> unreadable[] = {
        {const_cast<OM_descriptor*>(ours), OM_NOT_PRIVATE}, {nullptr, OM_NO_SUCH_OBJECT}};
    for (const auto& [object, code] : unreadable) {
        EXPECT_EQ(xom::Values(object, 20).code(), code);
        EXPECT_EQ(xom::Values(object, few).code(), code);
        EXPECT_TRUE(xom::Values(object, 20).empty());
        EXPECT_EQ(xom::count(object, 20), 0U);
    }
}

TEST_F(Xom, ACopyFromGetOwnsItsStringsAndIsMarked) {
    const std::string longText(100, 'x');
    put(OM_INSERT_AT_END, {xom::string(20, OM_S_GRAPHIC_STRING, "short"),
                           xom::string(20, OM_S_OCTET_STRING, longText)});
    // Returns the number of values found. The 99 is there to show a get that never sets the total.
    const auto get = [&](OM_type type, OM_exclusions exclusions, xom::Handle& copy) {
        const OM_type types[] = {type, OM_NO_MORE_TYPES};
        OM_value_position total = 99;
        om_get(subject.get(), exclusions, types, OM_FALSE, 0, 0, xom::Out(copy), &total);
        return total;
    };
    xom::Handle some, none, all;
    // Only the count is wanted here, so `some` stays empty and can take the copy of the next get.
    EXPECT_EQ(get(20, kTheseTypes | OM_EXCLUDE_DESCRIPTORS, some), 2U);
    EXPECT_FALSE(some);
    ASSERT_EQ(get(20, kTheseTypes, some), 2U);
    ASSERT_EQ(get(21, kTheseTypes, none), 0U);
    // Type 21 does not restrict this get: the class and the two strings make 3.
    ASSERT_EQ(get(21, OM_EXCLUDE_SUBOBJECTS, all), 3U);
    // The source goes first, so the checks below read strings that the copies must own.
    subject.reset();

    // The mark is a bit within the syntax, so comparing with the bare syntax would fail.
    EXPECT_EQ(some->syntax, OM_syntax{OM_S_GRAPHIC_STRING | OM_S_SERVICE_GENERATED});
    EXPECT_STREQ(static_cast<char*>(some->value.string.elements), "short");
    EXPECT_EQ(valueOf(some.get()[1]), text(OM_S_OCTET_STRING, longText));
    EXPECT_EQ(some.get()[2].type, OM_type{OM_NO_MORE_TYPES});
    EXPECT_TRUE(xom::isInstance(all.get(), MP_C_AVA));
    // Even a get that found nothing gives an object to be deleted. release() keeps the handle from
    // deleting it again.
    EXPECT_EQ(om_delete(none.release()), OM_return_code{OM_SUCCESS});
}

TEST_F(Xom, PutAndCopyAreDeepButAHandleIsItsParents) {
    const Value original = name({{"1.2", graphic("a")}, {"1.3", integer(2)}});
    xom::Handle instance = make(original);
    xom::Handle copy;
    om_copy(instance.get(), workspace, xom::Out(copy));
    put(OM_INSERT_AT_END, {xom::object(20, instance.get())});

    // This handle is the sub-object itself: the removal below shows in `instance`, while the
    // earlier copy and the value put into `subject` keep both names. The parent owns it, hence the
    // declined delete.
    const OM_private_object rdns = xom::subobject(instance.get(), MP_DISTINGUISHED_NAME);
    om_remove(rdns, MP_RDNS, 1, 2);
    EXPECT_EQ(om_delete(rdns), OM_return_code{OM_FUNCTION_DECLINED});
    EXPECT_EQ(valueOf(instance.get()), name({{"1.2", graphic("a")}}));
    instance.reset();
    EXPECT_EQ(valueOf(copy.get()), original);
    EXPECT_EQ(valueOf(subject.get())[20], original);

    // The new value lies within the one that it replaces.
    const auto inner = xom::subobject(xom::subobject(subject.get(), 20), MP_DISTINGUISHED_NAME);
    // The source must be copied before the old value is freed, or the put would read memory that
    // is gone.
    put(OM_REPLACE_ALL, {xom::object(20, inner)});
    EXPECT_EQ(valueOf(subject.get())[20], original[MP_DISTINGUISHED_NAME]);
}

TEST_F(Xom, APutThatFailsChangesNothing) {
    OM_descriptor circular[] = {OM_OID_DESC(OM_CLASS, MP_C_AVA), {}, OM_NULL_DESCRIPTOR};
    // Set afterwards because the list contains its own address. A deep copy without a bound would
    // never end.
    circular[1] = xom::object(20, circular);
    const OM_descriptor classless[] = {xom::integer(20, 1), xom::kEnd};
    const std::pair<OM_descriptor, OM_return_code> cases[] = {
        {xom::object(20, nullptr), OM_NO_SUCH_OBJECT},
        {xom::object(20, classless), OM_NO_SUCH_CLASS},
        {xom::object(20, circular), OM_WRONG_VALUE_MAKEUP},
        {xom::word(20, 99, 0), OM_NO_SUCH_SYNTAX},
        {{20, OM_S_OCTET_STRING, {{3, nullptr}}}, OM_POINTER_INVALID},
    };
    put(OM_INSERT_AT_END, {xom::integer(20, 1)});
    const std::string longText(100, 'x');
    for (const auto& [bad, code] : cases) {
        // The bad value comes second, so the put has a good one in hand when it fails, and must
        // still leave the old 20=1.
        EXPECT_EQ(put(OM_REPLACE_ALL, {xom::string(20, OM_S_OCTET_STRING, longText), bad}), code);
        EXPECT_EQ(numbers(), "20=1 ");
    }
}

TEST_F(Xom, Guards) {
    OM_descriptor ours[] = {OM_OID_DESC(OM_CLASS, MP_C_AVA), OM_NULL_DESCRIPTOR};
    OM_object out = nullptr;
    OM_boolean answer = OM_FALSE;
    // The calls run in order while the table is filled, and all that have a result share `out`,
    // which must still be null at the end.
    const std::pair<OM_return_code, OM_return_code> cases[] = {
        {om_create(MP_C_AVA, OM_FALSE, nullptr, &out), OM_NO_SUCH_WORKSPACE},
        {om_create(OM_BER, OM_FALSE, workspace, &out), OM_NO_SUCH_CLASS},
        {om_copy(nullptr, workspace, &out), OM_NO_SUCH_OBJECT},
        {om_get(ours, 0, nullptr, OM_FALSE, 0, 0, &out, nullptr), OM_NOT_PRIVATE},
        {om_put(ours, OM_INSERT_AT_END, ours, nullptr, 0, 0), OM_NOT_PRIVATE},
        {om_remove(ours, 1, 0, 1), OM_NOT_PRIVATE},
        {om_instance(ours, MP_C_AVA, &answer), OM_NOT_THE_SERVICES},
        {om_delete(ours), OM_NOT_THE_SERVICES},
        {om_encode(subject.get(), MP_C_AVA, &out), OM_NO_SUCH_RULES},
        {om_encode(subject.get(), OM_BER, &out), OM_WRONG_VALUE_MAKEUP},
        {om_decode(subject.get(), &out), OM_NOT_AN_ENCODING},
    };
    for (const auto& each : cases)
        EXPECT_EQ(each.first, each.second) << "case " << &each - cases;
    EXPECT_EQ(out, nullptr);
}

TEST_F(Xom, EncodeAndDecode) {
    const Value filter = negation(allOf({}));
    xom::Handle encoding, decoded;
    om_encode(make(filter).get(), OM_BER, xom::Out(encoding));
    EXPECT_EQ(valueOf(encoding.get())[OM_OBJECT_ENCODING], encoded("AB 02 A9 00"));
    om_decode(encoding.get(), xom::Out(decoded));
    EXPECT_EQ(valueOf(decoded.get()), filter);

    // The old value goes first, so that the object holds one encoding only. The new one is cut
    // short: its length octet announces 2 octets, and none follow.
    om_remove(encoding.get(), OM_OBJECT_ENCODING, 0, OM_ALL_VALUES);
    xom::append(encoding.get(), xom::string(OM_OBJECT_ENCODING, OM_S_ENCODING_STRING, "\xab\x02"));
    EXPECT_EQ(om_decode(encoding.get(), xom::Out(decoded)), OM_return_code{OM_ENCODING_INVALID});
}

TEST_F(Xom, ExaminPrintsThroughItsHook) {
    std::ostringstream printed;
    // The line feed makes the string print in hexadecimal, so a value cannot break the layout.
    // Type 7000 has no name and appears as its number.
    printed << attribute("1.2.3", graphic("a\nb")).add(7000, integer(-4));
    EXPECT_EQ(printed.str(), R"(MP_C_ATTRIBUTE {
  7000: INTEGER -4
  MP_ATTRIBUTE_ID: MP_C_ATTRIBUTE_ID {
    MP_GLOBAL_FORM: OBJECT IDENTIFIER 1.2.3
  }
  MP_ATTRIBUTE_VALUE: GraphicString '610A62'H
}
)");
    testing::internal::CaptureStdout();
    OMPexaminStatus(MP_NO_WORKSPACE);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "XMP status 1: no workspace\n");
}

// Each manager that goes while its request is answered makes the runtime print the status of the
// response that fails: a flood of them is a line a second, with its count, and hides no other.
TEST_F(Xom, AStatusPrintedAgainAndAgainIsPrintedOnceASecondWithItsCount) {
    constexpr std::size_t kResets = 2000;
    const auto begun = std::chrono::steady_clock::now();
    testing::internal::CaptureStdout();
    for (std::size_t i = 0; i < kResets; ++i)
        OMPexaminStatus(MP_E_NO_SUCH_OPERATION);
    // A different status in the midst of the flood must come out at once, not wait with the
    // counted ones.
    OMPexaminStatus(MP_E_REJECTED);
    const std::string atOnce = testing::internal::GetCapturedStdout();
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - begun)
            .count();
    testing::internal::CaptureStdout();
    xom::printRepeatedLines(true);
    const std::string printed = atOnce + testing::internal::GetCapturedStdout();

    const std::string reset = "XMP status 1020: no such operation awaits a response";
    EXPECT_TRUE(atOnce.starts_with(reset + "\n")) << atOnce;
    EXPECT_NE(atOnce.find("XMP status 1022: the peer rejected the operation\n"), std::string::npos);
    const std::vector<std::size_t> lines = test::timesOfRepeatedLine(printed, reset);
    EXPECT_EQ(std::reduce(lines.begin(), lines.end()), kResets);
    // One line for the first, one for the forced print at the end, and one for each full second
    // between. A loop that takes less than a second gives two, standing for 1 and 1999.
    EXPECT_LE(lines.size(), 2 + static_cast<std::size_t>(seconds));
    EXPECT_EQ(xom::printRepeatedLines(), -1);
}

TEST_F(Xom, IdentifiersNeverOverrunTheirBuffers) {
    char buffer[6];
    EXPECT_EQ(OMPencodeOID(buffer, 2, "1.2.3.4"), 0U);
    EXPECT_EQ(OMPencodeOID(buffer, 6, "one.two"), 0U);
    // Five characters and the terminator fill the 6 exactly. With 10 as the last number it would
    // take 7, so the result is 0 and the buffer an empty string, not a shortened identifier.
    EXPECT_EQ(OMPdecodeOID("\x2a\x03", 2, buffer, 6), 5U);
    EXPECT_STREQ(buffer, "1.2.3");
    EXPECT_EQ(OMPdecodeOID("\x2a\x0a", 2, buffer, 6), 0U);
    EXPECT_STREQ(buffer, "");
}

} // namespace
