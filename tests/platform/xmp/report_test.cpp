// An event report's argument is written as the schema's encoder writes it, whatever its form.
#include "platform/xmp/codec.h"
#include "platform/xmp/contents.h"
#include "platform/xmp/report.h"
#include "platform/xom/handle.h"
#include "tests/support/hex.h"
#include "xmp_cmis.h"

#include <gtest/gtest.h>

#include <vector>

using namespace test;

namespace {

// Handed to both encoders, and to the last two checks as well, so a difference between outputs can
// come only from the encoders.
constexpr xmp::ClassArc kReport = XMP_CLASS(MP_C_CMIS_EVENT_REPORT_ARGUMENT);

// GoogleTest makes a new fixture for each test, so each has a workspace of its own. Objects that a
// test keeps are locals of its body and are released before the destructor shuts the workspace
// down.
class Report : public testing::Test {
protected:
    ~Report() override { mp_shutdown(workspace); }

    OM_workspace workspace = mp_initialize();
};

// The descriptor points into the octets, which must outlive it.
OM_descriptor encoding(OM_type type, const std::string& octets) {
    return xom::string(type, OM_S_ENCODING_STRING, octets);
}
// A temporary string prefers this overload, so passing info + info directly stops the build.
// Without it the temporary would bind to the const reference above and be gone before the
// descriptor is read.
OM_descriptor encoding(OM_type type, std::string&& octets) = delete;

// Joins the verdict and the octets in one string, so a single comparison covers both. After a
// refusal the writer's content is ignored, and "refused" cannot be mistaken for hex.
std::string written(bool sound, const ber::Writer& writer) {
    return sound ? toHex(writer.bytes()) : "refused";
}

// Both writers start with octets in them, as a request's writer does not: the argument must be
// written in front of them and wrapped on its own.
std::pair<std::string, std::string> bothWays(const OM_descriptor* argument) {
    ber::Writer fast;
    ber::Writer schema;
    // The length is given because the second octet is zero, which would otherwise end the literal
    // after one octet.
    fast.raw({"\x05\x00", 2});
    schema.raw({"\x05\x00", 2});
    const bool fastSound = xmp::encodeArgument(kReport, argument, fast);
    const bool schemaSound = xmp::encodeObject(kReport, argument, schema);
    return {written(fastSound, fast), written(schemaSound, schema)};
}

TEST_F(Report, ArgumentsOfEveryFormAreWrittenAsTheSchemaWritesThem) {
    const std::string moClass = fromHex("80 03 2A 03 04");
    const std::string instance = fromHex("A2 0C 30 0A 31 08 30 06 06 01 2A 02 01 05");
    const std::string global = fromHex("86 02 2B 06");
    const std::string local = fromHex("87 01 09");
    const std::string info = fromHex("30 03 02 01 07");
    // The header announces 0x07D0 = 2000 octets in the long form, so the element is 2004 octets
    // long.
    const std::string longInfo = "\x04\x82\x07\xd0" + std::string(2000, 'x'); // Grows the writer.
    const std::string twoElements = info + info;
    // The instance is complete in itself (A2 0C and 12 octets), so the added zero lies behind a
    // whole element, not inside it.
    const std::string trailing = instance + std::string(1, '\0');
    const std::string empty;
    const std::string zeros(2, '\0');
    const OM_descriptor time =
        xom::string(MP_EVENT_TIME, OM_S_GENERALISED_TIME_STRING, "20260101000000Z");
    // Gives the event type as an object holding the number 9, where the string local gives it
    // already encoded as 87 01 09.
    const OM_descriptor local9[] = {xom::ofClass(XOM_ID(MP_C_EVENT_TYPE_ID)),
                                    xom::integer(MP_LOCAL_FORM, 9), xom::kEnd};
    const OM_descriptor kClass = encoding(MP_MANAGED_OBJECT_CLASS, moClass);
    const OM_descriptor kInstance = encoding(MP_MANAGED_OBJECT_INSTANCE, instance);
    const OM_descriptor kGlobal = encoding(MP_EVENT_TYPE, global);

    // Each case lists only the values; the loop adds the class and the end. Counted from 0, as
    // failures report them, cases 0 to 3 are the agent's, 4 to 10 are refused and 11 to 14 are the
    // other forms.
    const std::vector<std::vector<OM_descriptor>> cases = {
        // The agent's own forms.
        {kClass, kInstance, kGlobal, encoding(MP_EVENT_INFO, info)},
        {kClass, kInstance, encoding(MP_EVENT_TYPE, local), encoding(MP_EVENT_INFO, longInfo)},
        {kClass, kInstance, kGlobal},
        {kClass, kInstance, kGlobal, encoding(MP_EVENT_INFO, empty)},
        // Refused by both.
        {kClass, kInstance, kGlobal, encoding(MP_EVENT_INFO, twoElements)},
        {kClass, encoding(MP_MANAGED_OBJECT_INSTANCE, trailing), kGlobal},
        {encoding(MP_MANAGED_OBJECT_CLASS, empty), kInstance, kGlobal},
        {kClass, kInstance},
        {kClass, kInstance, kGlobal, encoding(MP_EVENT_INFO, info), encoding(MP_EVENT_INFO, info)},
        {kClass, kInstance, kGlobal, encoding(MP_EVENT_INFO, zeros)},
        {kClass, kInstance, time, kGlobal, encoding(MP_EVENT_INFO, info), kGlobal},
        // Other forms, which the schema's encoder takes.
        {kInstance, kClass, kGlobal, encoding(MP_EVENT_INFO, info)},
        {kClass, kInstance, time, kGlobal},
        {kClass, kInstance, xom::object(MP_EVENT_TYPE, local9), encoding(MP_EVENT_INFO, info)},
        {kClass, kInstance, kGlobal, xom::integer(MP_EVENT_INFO, 3)},
    };
    std::size_t refused = 0;
    std::size_t index = 0;
    // Copied rather than referenced, since the class must go in front and the terminator behind
    // before the descriptors can be read as an object.
    for (std::vector<OM_descriptor> values : cases) {
        values.insert(values.begin(), xom::ofClass(XOM_ID(MP_C_CMIS_EVENT_REPORT_ARGUMENT)));
        values.push_back(xom::kEnd);
        const auto [fast, schema] = bothWays(values.data());
        EXPECT_EQ(fast, schema) << "case " << index;
        refused += fast == "refused";
        // A private object reads the same.
        const xom::ObjectPtr kept = xom::Object::copyOf(values.data());
        const auto [keptFast, keptSchema] = bothWays(kept.get());
        EXPECT_EQ(keptFast, keptSchema) << "case " << index;
        ++index;
    }
    // Equal results alone would also be seen if both encoders refused everything. A new case that
    // must be refused has to raise this number.
    EXPECT_EQ(refused, 7U);

    const OM_descriptor agents[] = {xom::ofClass(XOM_ID(MP_C_CMIS_EVENT_REPORT_ARGUMENT)),
                                    kClass,
                                    kInstance,
                                    kGlobal,
                                    encoding(MP_EVENT_INFO, info),
                                    xom::kEnd};
    // The length 1E is 30 octets: 5 for the class, 14 for the instance, 4 for the event type and 7
    // for the information, whose 5 octets gain the wrapper A8 05. The final 05 00 was in the
    // writer beforehand and is not counted.
    EXPECT_EQ(bothWays(agents).first,
              "30 1E 80 03 2A 03 04 A2 0C 30 0A 31 08 30 06 06 01 2A 02 01 05 86 02 2B 06 "
              "A8 05 30 03 02 01 07 05 00");
    // Another class is the schema's to judge.
    const OM_descriptor other[] = {xom::ofClass(XOM_ID(MP_C_CMIS_EVENT_REPORT_RESULT)), kClass,
                                   kInstance, xom::kEnd};
    ber::Writer writer;
    // Only the verdict is looked at here, so one writer can serve both calls.
    EXPECT_FALSE(xmp::encodeArgument(kReport, other, writer));
    EXPECT_FALSE(xmp::encodeArgument(kReport, nullptr, writer));
}

// Naming the expected class must not change what is read, whether the object is of that class, of
// another, of an unknown one, of none, private or null.
TEST_F(Report, AnObjectOfTheExpectedClassReadsAsAnyOther) {
    const OM_descriptor context[] = {xom::ofClass(XOM_ID(MP_C_CONTEXT)),
                                     xom::enumeration(MP_MODE, MP_T_CONFIRMED), xom::kEnd};
    const OM_descriptor address[] = {xom::ofClass(XOM_ID(MP_C_PRESENTATION_ADDRESS)), xom::kEnd};
    const OM_descriptor unknown[] = {xom::ofClass({3, const_cast<char*>("\x2a\x03\x04")}),
                                     xom::integer(MP_MODE, 1), xom::kEnd};
    const OM_descriptor unnamed[] = {xom::enumeration(MP_MODE, MP_T_CONFIRMED), xom::kEnd};
    // Has the same class octets as context, but marked as an octet string, so a match on the
    // octets alone would wrongly take it for the expected class.
    const OM_descriptor miswritten[] = {
        xom::string(OM_CLASS, OM_S_OCTET_STRING, xom::view(XOM_ID(MP_C_CONTEXT))), xom::kEnd};
    const xom::ObjectPtr kept = xom::Object::copyOf(context);
    // The element type is spelled out because arrays of different lengths, a pointer and nullptr
    // give no common type to deduce.
    for (const OM_descriptor* object : std::initializer_list<const OM_descriptor*>{
             context, address, unknown, unnamed, miswritten, kept.get(), nullptr}) {
        const xom::Contents expected = xom::contentsOf(object);
        const xom::Contents read = xmp::contentsExpecting(object, XMP_CLASS(MP_C_CONTEXT));
        EXPECT_EQ(read.objectClass, expected.objectClass);
        // Compares addresses: both readers must point at the very same descriptors, not at equal
        // copies.
        EXPECT_EQ(read.values.data(), expected.values.data());
        EXPECT_EQ(read.values.size(), expected.values.size());
    }
}

} // namespace
