// The generated decoder and encoder, against asn1c's.
#include "bench/codec/codec.h"
#include "bench/benchmarks.h"
#include "bench/measure.h"
#include "bench/table.h"
#include "tests/support/hex.h"

namespace bench {

namespace {

constexpr int kRounds = 51;
// Calls within one timed round; the time is that of each call.
constexpr int kCalls = 10'000;
constexpr double kTarget = 1.0 / 3;

// { number 123456, source "shelf-1/pack", severity major, cleared TRUE, remark "signal failed",
//   readings { { port 1, level 1310 }, and three more } }
const std::string kRecord = test::fromHex(R"(
    30 4E  02 03 01E240  04 0C 7368656C662D312F7061636B  0A 01 01  01 01 FF
           80 0D 7369676E616C206661696C6564
           31 24  30 07 020101 0202051E  30 07 020102 0202060E
                  30 07 020103 0202FC18  30 07 020104 02020352)");

void decode(const Codec& codec) {
    require(codec.decode(kRecord.data(), kRecord.size()), "the record does not decode");
}

// The release is inside the timed work, so the cost of freeing what decoding allocated counts.
double decodingTime(const Codec& codec) {
    return secondsEach(kCalls, [&] {
        decode(codec);
        codec.release();
    });
}

// The codec holds the one decoded value throughout, so decoding and releasing happen once each,
// outside the timed calls. The comparison of the octets is timed for both codecs alike.
double encodingTime(const Codec& codec) {
    decode(codec);
    const double time = secondsEach(kCalls, [&] {
        require(codec.encodesTo(kRecord.data(), kRecord.size()), "the record has changed");
    });
    codec.release();
    return time;
}

// Both codecs run the same function on the same record within one call of medians.
void compare(std::string_view work, double (*timeOf)(const Codec&)) {
    const auto times = medians(
        kRounds, {[&] { return timeOf(kOwnCodec); }, [&] { return timeOf(kReferenceCodec); }});
    printRow({work, times[0]}, {"asn1c's code", times[1]}, kNanoseconds, kTarget);
}

} // namespace

void measureCodec() {
    // The record's header 30 4E is 2 octets and announces 0x4E = 78 more, hence 80.
    compare("decode and free a record of 80 octets", decodingTime);
    compare("encode it", encodingTime);
}

} // namespace bench
