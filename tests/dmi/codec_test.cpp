// The codec with the DMI tables. The octets are worked out by hand from X.690 and X.721.
#include "dmi/hl/src/record.h"
#include "tests/dmi/pools.h"

#include <cmath>

namespace test {
namespace {

using semtra::Buffer;
using semtra::Record;

class Codec : public PoolTest {
protected:
    Codec() { dmi_fill_matrix(); }
};

std::string encode(int32_t type, void* record) {
    Buffer out;
    const int result =
        asn_encode(dmi_encode_matrix, dmi_decode_matrix, type, record, out.address());
    // The word cannot be taken for octets in hex, so callers compare one string for both outcomes.
    return result == 0 ? hexOf(out.get()) : "failed";
}

int decode(int32_t type, Buffer& in, void* record) {
    return asn_decode(dmi_encode_matrix, dmi_decode_matrix, type, in.address(), record) ? asn_error
                                                                                        : 0;
}

// The encoding of what the octets decode to, or the error.
std::string recode(int32_t type, const std::string& hex) {
    // The alarm record serves as storage for whichever type is asked for. It starts zeroed so that
    // it can be released even when decoding stops halfway.
    ca_dmi_alarmInfo_t largest{};
    Buffer in(hexBuffer(hex));
    const int error = decode(type, in, &largest);
    const std::string result = error ? "error " + std::to_string(error) : encode(type, &largest);
    // The release also follows an encoding. Encoding takes the buffers out of a record and leaves
    // null pointers, so nothing is released twice.
    dmi_free_record(type, &largest);
    return result;
}

std::string repeated(const std::string& text, int count) {
    std::string all;
    while (count-- > 0)
        all += text;
    return all;
}

// This is a plain TEST ahead of the Codec tests because their fixture fills the matrix, and the
// refusal shows only while it is unfilled.
TEST(CodecBeforeInit, RefusesToWork) {
    int32_t value = 5;
    Buffer in(hexBuffer("02 01 05"));
    EXPECT_EQ(encode(CA_DMI_TYPE_INTEGER, &value), "failed");
    EXPECT_EQ(decode(CA_DMI_TYPE_INTEGER, in, &value), ASN_E_NOT_READY);
}

// An octet is added just where the sign would otherwise be lost: 80 alone means -128, so 128
// becomes 00 80, and -129 needs FF 7F.
TEST_F(Codec, IntegersAreShortest) {
    const std::pair<int32_t, const char*> cases[] = {{0, "02 01 00"},
                                                     {127, "02 01 7F"},
                                                     {128, "02 02 00 80"},
                                                     {-128, "02 01 80"},
                                                     {-129, "02 02 FF 7F"},
                                                     {INT32_MAX, "02 04 7F FF FF FF"},
                                                     {INT32_MIN, "02 04 80 00 00 00"}};
    for (auto [value, hex] : cases) {
        EXPECT_EQ(encode(CA_DMI_TYPE_INTEGER, &value), hex);
        EXPECT_EQ(recode(CA_DMI_TYPE_INTEGER, hex), hex);
    }
}

TEST_F(Codec, LengthsAreShortest) {
    // Up to 127 the length is a single octet. From 128 on, the first octet gives the number of
    // length octets, so 256 becomes 82 01 00.
    for (const auto& [size, header] :
         {std::pair{0, "04 00"}, {127, "04 7F"}, {128, "04 81 80"}, {256, "04 82 01 00"}}) {
        // The encoder takes the octets over and clears the pointer, which is why the buffer is
        // released from its owner here.
        Asn_buf_cb* octets = bufferOf(std::string(size, 'a')).release();
        EXPECT_EQ(encode(CA_DMI_TYPE_OCTET_STRING, &octets), header + repeated(" 61", size));
        EXPECT_EQ(octets, nullptr);
    }
}

TEST_F(Codec, RealsEncodeInBaseTwo) {
    // 1.0 is sent as 16 * 2^-4, with FC for -4 and 10 for 16. -2.5 is -20 * 2^-3, where C0 carries
    // the sign. The exponent 996 of 2^1000 takes two octets, which turns the 80 into 81. Negative
    // zero has no contents and loses its sign, and NAN is refused.
    const std::pair<double, const char*> cases[] = {
        {1.0, "09 03 80 FC 10"}, {-2.5, "09 03 C0 FD 14"},
        {-0.0, "09 00"},         {HUGE_VAL, "09 01 40"},
        {-HUGE_VAL, "09 01 41"}, {0x1p1000, "09 04 81 03 E4 10"},
        {NAN, "failed"},         {0x1p-1074, "09 0A 81 FB CE 00 00 00 00 00 00 01"}};
    for (const auto& [real, hex] : cases) {
        ca_dmi_observedValue_t value{CA_DMI_OBSERVED_REAL, {}};
        value.value.real = real;
        EXPECT_EQ(encode(CA_DMI_TYPE_OBSERVED_VALUE, &value), hex);
    }
}

TEST_F(Codec, RealsDecodeInEveryForm) {
    // The binary cases mark the limits: exponents 1023 and -1022 pass while 1024 and -1023 give
    // 22, and a mantissa of 2^53 - 1 passes while 2^54 - 1 gives 24. Decimal texts that begin with
    // a digit stand in a literal of their own, because a hex escape would swallow the digit.
    const struct {
        std::string contents;
        int error;
        double value = 0;
    } cases[] = {
        {"", 0, 0},
        {fromHex("C0 FD 14"), 0, -2.5},
        {fromHex("94 02 00 03"), 0, 3 * 2 * 64}, // Base 8, scale factor 1.
        {fromHex("A3 02 FF FF 01 00"), 0, 16},   // Base 16, counted exponent.
        {fromHex("80 00 1F FF FF FF FF FF FF"), 0, 9007199254740991},
        {fromHex("81 03 FF 01"), 0, 0x1p1023},
        {fromHex("81 FC 02 01"), 0, 0x1p-1022},
        {"\x41", 0, -HUGE_VAL},
        {"\x01  -12", 0, -12},
        {"\x02+0,125", 0, 0.125},
        {"\x03"
         "15.E-1",
         0, 1.5},
        {fromHex("81 04 00 01"), 22},
        {fromHex("81 FC 01 01"), 22},
        {fromHex("A3 04 7F FF FF FF 01"), 22},
        {"\x03"
         "1E999",
         22},
        {fromHex("81 01"), 23},
        {fromHex("83 05 01 00 00 00 00 01"), 19},
        {fromHex("80 00 3F FF FF FF FF FF FF"), 24},
        {"\x01"
         "12345678901234567",
         24},
        {"\x03"
         "1E1024",
         24},
        {"\x01"
         "1.5",
         25},
        {"\x03"
         "1.5",
         25},
        {"\x02.", 25},
        {"\x42", 25},
        {fromHex("80 00 01" + repeated("00", 20)), 26},
    };
    for (const auto& [contents, error, value] : cases) {
        SCOPED_TRACE(toHex(contents));
        ca_dmi_observedValue_t record{};
        // The length is written as one octet, so contents in the table must stay below 128 octets.
        Buffer in = bufferOf("\x09" + (static_cast<char>(contents.size()) + contents));
        EXPECT_EQ(decode(CA_DMI_TYPE_OBSERVED_VALUE, in, &record), error);
        // The value is checked after errors too: it defaults to 0, so a refused number must leave
        // the zeroed record as it was.
        EXPECT_EQ(record.value.real, value);
    }
}

TEST_F(Codec, ChoiceGoesByItsSelector) {
    ca_dmi_form_t form{CA_DMI_LOCAL_FORM, {}};
    form.value.localForm = 5;
    EXPECT_EQ(encode(CA_DMI_TYPE_EVENT_TYPE_ID, &form), "87 01 05");
    // Neither selector names an alternative, so encoding has to fail without looking at the value.
    for (const int32_t selector : {-1, 3}) {
        form.choice = selector;
        EXPECT_EQ(encode(CA_DMI_TYPE_EVENT_TYPE_ID, &form), "failed");
    }
    // Selector 0 takes a buffer with the identifier's octets, which the encoder puts behind the
    // tag 86.
    form = {0, {hexBuffer("59 03")}};
    EXPECT_EQ(encode(CA_DMI_TYPE_EVENT_TYPE_ID, &form), "86 02 59 03");
}

TEST_F(Codec, EncodingGoesInFrontAndDecodingLeavesTheRest) {
    Buffer buffer(hexBuffer("02 01 06"));
    ca_dmi_form_t bad{3, {}};
    int32_t value = 5;
    // The failed encoding must leave the octets already in the buffer alone. The next one puts 5
    // in front of them, so a sequence of records is built from the last to the first.
    EXPECT_EQ(asn_encode(dmi_encode_matrix, dmi_decode_matrix, 3, &bad, buffer.address()), 1);
    EXPECT_EQ(asn_encode(dmi_encode_matrix, dmi_decode_matrix, 296, &value, buffer.address()), 0);
    EXPECT_EQ(hexOf(buffer.get()), "02 01 05 02 01 06");

    // Each decoding takes one element off the front. After the second nothing is left, and a third
    // attempt reports the end of the data.
    for (const auto& [expected, rest] : {std::pair{5, "02 01 06"}, {6, ""}}) {
        EXPECT_EQ(decode(CA_DMI_TYPE_INTEGER, buffer, &value), 0);
        EXPECT_EQ(value, expected);
        EXPECT_EQ(hexOf(buffer.get()), rest);
    }
    EXPECT_EQ(decode(CA_DMI_TYPE_INTEGER, buffer, &value), ASN_E_PAST_END);
}

TEST_F(Codec, LongListsKeepTheirOrder) {
    constexpr int kCount = 200000; // Too many for a walk to the end at each element.
    semtra::CapacityAlarmThreshold out, in;
    semtra::Appender list(*out);
    // The values stay between 0 and 100, so each element takes three octets, and the header must
    // announce 200000 * 3 = 600000 = 09 27 C0 hex.
    for (int i = 0; i < kCount; ++i)
        list.add().value = i % 101;
    const std::string octets = out.encode().value();
    // Encoding has emptied the list.
    EXPECT_EQ(*out, nullptr);
    EXPECT_EQ(toHex(octets.substr(0, 11)), "31 83 09 27 C0 02 01 00 02 01 01");
    ASSERT_TRUE(in.decode(octets));
    int count = 0;
    for (const auto* node = *in; node; node = node->next)
        ASSERT_EQ(node->value, count++ % 101);
    EXPECT_EQ(count, kCount);
}

TEST_F(Codec, OtherFormsDecodeToTheSameValue) {
    // The received octets are permitted but longer or split forms, and encoding again yields the
    // one form this codec writes. The bit string in two segments, AB and C0 with 4 unused bits, is
    // joined to 04 AB C0. Strings nested 64 deep are still taken. In type 121 an absent component
    // 81 comes back written out as 81 01 00.
    const struct {
        int32_t type;
        std::string received;
        std::string canonical;
    } cases[] = {
        {302, "01 01 FF", "01 01 01"},
        {289, "04 85 00 00 00 00 01 61", "04 01 61"},
        {289, "24 80 04 01 61 24 05 04 00 04 01 62 00 00", "04 02 61 62"},
        {289, repeated("24 80", 64) + "04 01 61" + repeated("00 00", 64), "04 01 61"},
        {303, "23 08 03 02 00 AB 03 02 04 C0", "03 03 04 AB C0"},
        {108, "31 80 02 01 03 02 01 04 00 00", "31 06 02 01 03 02 01 04"},
        {121, "30 07 06 01 2A A2 02 05 00", "30 0A 06 01 2A 81 01 00 A2 02 05 00"},
        // What is kept raw stays as it came, and ends where it says.
        {121, "30 80 06 01 2A A2 80 30 80 30 80 00 00 00 00 00 00 00 00",
         "30 10 06 01 2A 81 01 00 A2 08 30 80 30 80 00 00 00 00"},
        {205, "31 80 06 01 2A 30 80 31 00 00 00 06 01 2B 00 00",
         "31 0C 06 01 2A 30 80 31 00 00 00 06 01 2B"},
    };
    for (const auto& [type, received, canonical] : cases)
        EXPECT_EQ(recode(type, received), canonical) << received;
}

TEST_F(Codec, EveryComponentFindsItsField) {
    // The text is already in the form the encoder writes, because the record must encode to the
    // same octets again. Its 20 letters bring the contents to 131 octets, so the outer length
    // takes the long form, 81 83.
    const std::string alarm = "30 81 83 06 01 2A A1 03 02 01 07 0A 01 02 01 01 01 A2 03 83 01 62"
                              " 83 01 02"
                              " A4 18 81 01 09 09 03 80 FC 10 A1 08 A2 06 02 01 05 02 01 04"
                              " 82 04 32 30 32 36"
                              " 85 01 0B A6 0A 30 08 31 03 02 01 0C 83 01 63"
                              " A7 0F 30 0D 81 01 01 A1 03 02 01 00 A2 03 02 01 01"
                              " A8 08 30 06 80 01 2B 02 01 0D A9 03 06 01 2C 19 14" +
                              repeated(" 74", 20) + " AA 0C 30 0A 06 01 2D 81 01 01 A2 02 05 00";
    semtra::AlarmInfo record;
    ASSERT_TRUE(record.decode(fromHex(alarm))) << asn_error;
    EXPECT_EQ(hexOf(record->probableCause.value.globalForm), "2A");
    EXPECT_EQ(record->specificProblems->value.value.localForm, 7);
    EXPECT_EQ(hexOf(record->backUpObject), "83 01 62");
    EXPECT_EQ(record->thresholdInfo.observedValue.value.real, 1.0);
    EXPECT_EQ(record->thresholdInfo.thresholdLevel.choice, CA_DMI_LEVEL_DOWN);
    EXPECT_EQ(record->thresholdInfo.thresholdLevel.low.value.integer, 4);
    EXPECT_EQ(record->notificationIdentifier, 11);
    EXPECT_EQ(hexOf(record->correlatedNotifications->sourceObjectInst), "83 01 63");
    EXPECT_EQ(hexOf(record->stateChangeDefinition->newAttributeValue), "02 01 01");
    EXPECT_EQ(hexOf(record->monitoredAttributes->attributeValue), "02 01 0D");
    EXPECT_EQ(record->additionalInformation->value.significance, 1);
    EXPECT_EQ(toHex(record.encode().value()), alarm);

    // Cut short or damaged anywhere, it must leave nothing behind that cannot be released.
    for (std::size_t position = 0; position < fromHex(alarm).size(); ++position) {
        std::string damaged = fromHex(alarm);
        // A shortened copy is always refused, since the outer length promises more octets than are
        // there.
        EXPECT_FALSE(semtra::AlarmInfo().decode(damaged.substr(0, position)));
        damaged[position] ^= 0x41;
        // The result is ignored, because some damaged copies are still well formed. What counts is
        // that decoding, encoding and release give back all buffers.
        recode(CA_DMI_TYPE_ALARM_INFO, toHex(damaged));
        // Checking at each position names the octet whose damage caused a leak.
        ASSERT_EQ(asn_gcb->total.buffers - asn_gcb->available.buffers, 0) << position;
    }
}

TEST_F(Codec, AbsentComponentsDoNotDisplaceLaterOnes) {
    semtra::AlarmInfo record;
    // The cause, the severity and the text follow each other directly. The decoder must pass over
    // the optional components between them, and set the presence flags just for what it met.
    ASSERT_TRUE(record.decode(fromHex("30 09 02 01 05 0A 01 03 19 01 78")));
    EXPECT_FALSE(record->thresholdInfoPresent || record->backUpObjectPresent);
    EXPECT_EQ(record->perceivedSeverity, 3);
    EXPECT_TRUE(record->additionalTextPresent);
    EXPECT_EQ(semtra::octetsOf(record->additionalText), "x");
}

TEST_F(Codec, MalformedInputGivesItsReason) {
    // Several rows are one step beyond what is accepted: 65 nested strings where 64 pass, 101 in a
    // set of type 108, and 8 unused bits where an octet allows 7. 02 02 00 7F is refused because
    // 7F alone would do. The 100000 open levels of type 205 must end in error 13 and not exhaust
    // the stack.
    const struct {
        int32_t type;
        std::string hex;
        int error;
    } cases[] = {
        {3, "88 01 05", 1},
        {296, "1F 81 81 81 01 00", 1},
        {304, "05 00", 1},
        {205, "31 06 06 01 2A 02 01 00", 1},
        {296, "22 03 02 01 05", 2},
        {108, "11 00", 2},
        {289, "04 80 00 00", 3},
        {289, "04 02 61", 4},
        {289, "24 84 7F FF FF FF 00 00", 4},
        {121, "30 08 06 01 2A A2 03 04 05 00", 4},
        {302, "01 02 FF FF", 5},
        {295, "05 01 00", 6},
        {303, "03 00", 7},
        {303, "23 08 03 02 04 C0 03 02 00 AB", 8},
        {289, "24 03 02 01 05", 9},
        {289, repeated("24 80", 65) + repeated("00 00", 65), 9},
        {87, "30 03 02 01 05", 10},
        {121, "30 05 06 01 2A A2 00", 10},
        {87, "30 09 02 01 05 02 01 05 02 01 05", 11},
        {121, "30 09 06 01 2A A2 04 05 00 05 00", 11},
        {205, "26 80 02 01 00 00 00", 11},
        {108, "31 02 00 00", 12},
        {87, "30 80 02 01 05 02 01 05 02 01 05 00 00", 12},
        {108, "31 80 02 01 03", 13},
        {205, repeated("30 80", 100000), 13},
        {108, "31 80 00 01", 14},
        {289, "04 85 01 00 00 00 00", 15},
        {289, "04 84 80 00 00 00", 15},
        {289, "04 82 00", 16},
        {296, "02 00", 19},
        {296, "02 02 00 7F", 19},
        {296, "02 02 FF 80", 19},
        {296, "02 05 00 80 00 00 00", 19},
        {303, "03 02 08 00", 20},
        {303, "03 01 05", 20},
        {108, "31 03 02 01 65", 28},
        {168, "31 06 02 01 08 02 01 05", 28},
        {87, "30 06 02 01 18 02 01 00", 28},
        {87, "30 06 02 01 17 02 01 FF", 28},
        {227, "03 02 00 FE", 28},
        {250, "30 03 0A 01 03", 28},
    };
    for (const auto& [type, hex, error] : cases)
        EXPECT_EQ(recode(type, hex), "error " + std::to_string(error)) << hex.substr(0, 60);
}

TEST_F(Codec, ProviderServesUntilTheNextSuccess) {
    // The copy differs from the standard table in its join function alone, which now always fails.
    Asn_vbm_table failing = asn_vbm_funcs;
    failing.asm_ = [](Asn_buf_cb**, Asn_buf_cb**) { return -1; };
    asn_vbm_restore(&failing);
    EXPECT_EQ(recode(CA_DMI_TYPE_OCTET_STRING, "04 01 61"), "error 30");
    int32_t value = 1;
    // The error has not brought the standard provider back, so encoding fails as well.
    EXPECT_EQ(encode(CA_DMI_TYPE_INTEGER, &value), "failed");
    // Decoding an integer gets by without a join, and its success brings the standard provider
    // back before recode() encodes.
    EXPECT_EQ(recode(CA_DMI_TYPE_INTEGER, "02 01 01"), "02 01 01");
    // The replaced table is a local variable, so the global pointer must have left it before the
    // test returns.
    EXPECT_EQ(asn_mem_prov, &asn_vbm_funcs);
}

} // namespace
} // namespace test
