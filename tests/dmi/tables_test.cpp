// The kinds of entry and constraint that the DMI tables do not use, on small tables of their own.
#include "dmi/hl/src/table_builder.h"
#include "tests/dmi/pools.h"

#include <gmock/gmock.h>

#include <list>

namespace test {
namespace {

using namespace semtra;

class Tables : public PoolTest {
protected:
    using Builder = TableBuilder<24>;

    // Entry 0 describes no type: it carries the state in which the engine starts and the way to
    // the constraint pools. The pools keep plain pointers into this fixture, which is why nodes_
    // is an array of fixed size whose elements stay where they are.
    Tables() {
        t.encode[0].first = t.decode[0].first = ASN_STATE_RECORD;
        t.decode[0].next = t.integer().index;
        t.decode[0].default_value = &pools_;
        pools_.nodes = nodes_.data();
        pools_.roots = t.constraints.data();
    }

    // Changes the entry in place and returns the same handle, so the earlier kind of the type is
    // gone afterwards. Encoder and decoder have separate tables and must agree on the code. A call
    // without a capacity sets it to 0.
    Builder::Type as(uint8_t code, Builder::Type type, int32_t capacity = 0) {
        t.encode[type.index].type = type.entry().type = code;
        type.entry().capacity = capacity;
        return type;
    }

    // The tables hold the returned pointer for the rest of the test. A list never moves its
    // strings when it grows; in a vector, short strings would move along with their characters.
    const unsigned char* keep(const std::string& hex) {
        return reinterpret_cast<const unsigned char*>(values_.emplace_back(fromHex(hex)).data());
    }

    // Children are made before their parent and chained through their own sibling field, so a node
    // can belong to one parent only. Index 0 means no node, hence the increment before use; 63 of
    // the 64 places can be filled.
    int32_t node(uint8_t kind, std::vector<int32_t> children, int32_t argument = 0) {
        for (std::size_t i = 1; i < children.size(); ++i)
            nodes_[children[i - 1]].sibling = children[i];
        nodes_[++count_] = {children.empty() ? 0 : children[0], 0, kind, argument, nullptr};
        return count_;
    }

    int32_t leaf(uint8_t kind, const std::string& hex) {
        nodes_[node(kind, {})].value = keep(hex);
        return count_;
    }

    // Returns asn_error, or 0.
    int decode(int32_t type, const std::string& hex, void* record) {
        Buffer in(hexBuffer(hex));
        return asn_dec(t.decode.data(), type, record, in.address(), INT32_MAX) ? asn_error : 0;
    }

    // Decodes into a zeroed record and encodes from that record, so the result shows what was
    // stored, in the encoder's own form. The record is freed after an error too, since a decoder
    // that stops halfway may have filled part of it. Components must lie within its 128 bytes.
    std::string recode(Builder::Type type, const std::string& hex) {
        alignas(double) char record[128] = {};
        const int error = decode(type.index, hex, record);
        Buffer out;
        if (!error)
            asn_encode(t.encode.data(), t.decode.data(), type.index, record, out.address());
        asn_free(t.decode.data(), type.index, record);
        return error ? "error " + std::to_string(error) : hexOf(out.get());
    }

    void expectConstraint(Builder::Type type, int32_t constraint, const std::string& good,
                          const std::string& bad) {
        // The constraint stays on the type after the check, which lets a later CONTAINED
        // constraint refer to it. Error 28 is the decoder's answer to a violated constraint.
        type.constrained(constraint);
        EXPECT_THAT(recode(type, good), testing::Not(testing::StartsWith("error"))) << good;
        EXPECT_EQ(recode(type, bad), "error 28") << bad;
    }

    // { [0] INTEGER OPTIONAL, [1] BOOLEAN DEFAULT TRUE, [2] INTEGER }
    Builder::Type threeComponents(uint8_t code) {
        // Presence flags lie at offsets 0 and 8, values at 4, 12 and 16. The last component is
        // mandatory and has no flag. The default is a complete encoding under the component's own
        // tag, 81.
        return as(code, t.sequence({
                            t.integer().tagged(0).at(4).optional(0),
                            t.boolean().tagged(1).at(12).optional(8).byDefault(keep("81 01 FF")),
                            t.integer().tagged(2).at(16),
                        }));
    }

    Builder t;

private:
    std::array<Asn_ct_node, 64> nodes_{};
    int32_t count_ = 0;
    std::list<std::string> values_;
    Asn_pool_desc pools_{};
};

TEST_F(Tables, SetTakesAnyOrderOnce) {
    const auto set = threeComponents(ASN_CODE_SET);
    // The output follows the order of the table, not of the input. The missing boolean takes its
    // default and is written out, with TRUE as 01 although the default was given as FF.
    EXPECT_EQ(recode(set, "30 06 82 01 07 80 01 05"), "30 09 80 01 05 81 01 01 82 01 07");
    EXPECT_EQ(recode(set, "30 06 82 01 07 81 01 00"), "30 06 81 01 00 82 01 07");
    // A repeated component is error 11, a missing mandatory one error 10.
    EXPECT_EQ(recode(set, "30 06 82 01 07 82 01 07"), "error 11");
    EXPECT_EQ(recode(set, "30 03 80 01 05"), "error 10");
}

TEST_F(Tables, OpenTypesSkipWhatTheyDoNotKnow) {
    for (const uint8_t code : {ASN_CODE_OPEN_SEQUENCE, ASN_CODE_OPEN_SET}) {
        const auto type = threeComponents(code);
        // The unknown A9 has indefinite length and holds a NULL, 05 00. The 00 00 after it closes
        // A9 and not the outer value, so a skip that did not track nesting would lose the 82 01 07
        // behind it.
        EXPECT_EQ(recode(type, "30 80 A9 80 05 00 00 00 82 01 07 89 00 00 00"),
                  "30 06 81 01 01 82 01 07");
        // A skipped component does not stand in for the mandatory one.
        EXPECT_EQ(recode(type, "30 02 89 00"), "error 10");
    }
}

TEST_F(Tables, InlineValuesStayBelowTheirCapacity) {
    const auto text = as(ASN_CODE_INLINE_STRING, t.string(OctetStringTag), 6);
    // The two pieces are joined to five bytes, the most that a capacity of 6 takes; six bytes are
    // error 17.
    EXPECT_EQ(recode(text, "24 09 04 02 61 62 04 03 63 64 65"), "04 05 61 62 63 64 65");
    EXPECT_EQ(recode(text, "04 06 61 62 63 64 65 66"), "error 17");
    // This turns the same entry into a primitive one, which refuses the constructed form accepted
    // above.
    EXPECT_EQ(recode(as(ASN_CODE_INLINE_PRIMITIVE, text, 6), "24 03 04 01 61"), "error 2");

    const auto bits = as(ASN_CODE_INLINE_BITS, t.bitString(), 4);
    // Only the last piece of a bit string may have unused bits. Here it has four, which become
    // those of the whole; in the next line the piece with four comes first, and that is error 8.
    EXPECT_EQ(recode(bits, "23 08 03 02 00 AB 03 02 04 C0"), "03 03 04 AB C0");
    EXPECT_EQ(recode(bits, "23 08 03 02 04 C0 03 02 00 AB"), "error 8");

    const auto array =
        as(ASN_CODE_SET_OF, t.setOf(t.reference(t.string(OctetStringTag).index).at(4), 8), 3);
    EXPECT_EQ(recode(array, "31 06 04 01 61 04 01 62"), "31 06 04 01 61 04 01 62");
    // The bound is strict for elements as well: a capacity of 3 holds two.
    EXPECT_EQ(recode(array, "31 09 04 01 61 04 01 62 04 01 63"), "error 18");
}

TEST_F(Tables, EncodedReferenceHoldsItsTypesOwnIdentifier) {
    const auto reference = t.encoded(t.sequence({t.null()}).index);
    t.encode[reference.index].tag_class = ASN_CLASS_APPLICATION;
    t.encode[reference.index].tag = 200;
    // The decoder compares against these bytes, the encoder uses the class and tag above, so both
    // must say the same: 5F is the application class with a long tag, and 81 48 is 1 * 128 + 72 =
    // 200. The input starts with 7F because the constructed bit is set on top.
    reference.entry().identifier = keep("5F 81 48");
    reference.entry().identifier_length = 3;

    Buffer held;
    ASSERT_EQ(decode(reference.index, "7F 81 48 02 05 00", held.address()), 0);
    // The buffer holds the value under the sequence's own identifier, 30; encoding puts the
    // application tag back.
    EXPECT_EQ(hexOf(held.get()), "30 02 05 00");
    EXPECT_EQ(recode(reference, "7F 81 48 02 05 00"), "7F 81 48 02 05 00");
}

TEST_F(Tables, ModesAndExits) {
    const auto skipped = t.integer().at(0);
    const auto raw = t.integer().at(8);
    // The handles still reach their entries once the sequence is built, so modes can be set
    // afterwards. The offsets 0 and 8 match the two members of record below.
    const auto pair = t.sequence({skipped, raw});
    skipped.entry().mode = ASN_MODE_SKIP;
    raw.entry().mode = ASN_MODE_RAW;
    raw.entry().exit_number = 7;
    struct {
        int64_t untouched = 0;
        Buffer encoding;
    } record;
    testing::internal::CaptureStdout();
    // The skipped integer leaves its member alone. The raw one is stored with identifier and
    // length, and its needless leading zero byte survives. The single line printed shows that the
    // exit runs once, for the entry with a number.
    EXPECT_EQ(decode(pair.index, "30 07 02 01 05 02 02 00 00", &record), 0);
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::MatchesRegex("WARNING : asn_exit\\(7, 0x[0-9a-f]+, 3\\) called\n"));
    EXPECT_EQ(record.untouched, 0);
    EXPECT_EQ(hexOf(record.encoding.get()), "02 02 00 00");
}

TEST_F(Tables, ConstraintsOnNumbers) {
    const auto number = t.integer();
    // Each call makes a fresh node, because a node's sibling link allows it just one parent.
    const auto five = [&] { return leaf(ASN_CT_SINGLE_VALUE, "02 01 05"); };
    const auto above = [&] { return leaf(ASN_CT_ABOVE, "02 01 03"); };
    expectConstraint(number, node(ASN_CT_EXCEPT, {above(), five()}), "02 01 04", "02 01 05");
    expectConstraint(number, node(ASN_CT_COMPLEMENT, {five()}), "02 01 04", "02 01 05");
    // A BELOW without a value leaves the range open at the top, so 127 passes, while ABOVE
    // excludes 3 itself.
    expectConstraint(number, node(ASN_CT_RANGE, {above(), node(ASN_CT_BELOW, {})}), "02 01 7F",
                     "02 01 03");
    // CONTAINED names a type, not a node, and applies the constraint which that type has now: the
    // range set just before.
    expectConstraint(t.integer(), node(ASN_CT_CONTAINED, {}, number.index), "02 01 04", "02 01 03");
    // The limit is the decimal text 2.5. The first value is binary 2, the second 20 * 2^-3 = 2.5
    // and so not below it: numbers are compared, not their encodings.
    expectConstraint(t.real(), leaf(ASN_CT_BELOW, "09 04 02 32 2E 35"), "09 03 80 00 02",
                     "09 03 80 FD 14");
    expectConstraint(t.boolean(), leaf(ASN_CT_SINGLE_VALUE, "01 01 FF"), "01 01 01", "01 01 00");
    // The bound is an ENUMERATED, so the INTEGER 1 does not satisfy it, although 1 is at least 0.
    EXPECT_EQ(recode(number.constrained(leaf(ASN_CT_AT_LEAST, "0A 01 00")), "02 01 01"),
              "error 28");
}

// The decoder reads a value's buffer forwards; a check reads it whole, from its start.
TEST_F(Tables, ProviderThatCannotReadInACheckIsNoViolation) {
    Asn_vbm_table failing = asn_vbm_funcs;
    // A negative count together with a target is the read that a check makes; the other reads go
    // to the working provider, so decoding gets as far as the check.
    failing.srd = [](Asn_buf_cb* buffer, void* target, int32_t count) {
        return target && count < 0 ? -1 : asn_vbm_funcs.srd(buffer, target, count);
    };
    const auto text = t.string(OctetStringTag);
    const int32_t onlyA = node(ASN_CT_ALPHABET, {leaf(ASN_CT_CHARACTER, "61")});
    const int32_t single = leaf(ASN_CT_SINGLE_VALUE, "04 01 61");
    for (const int32_t constraint : {onlyA, single}) {
        text.constrained(constraint);
        EXPECT_EQ(recode(text, "04 01 61"), "04 01 61");
        EXPECT_EQ(recode(text, "04 01 62"), "error 28");
        asn_vbm_restore(&failing);
        // Error 30 keeps a failed read apart from a violation, even for a value that satisfies the
        // constraint. The working table is put back at once for the next round.
        EXPECT_EQ(recode(text, "04 01 61"), "error 30");
        asn_vbm_restore(&asn_vbm_funcs);
    }
}

TEST_F(Tables, ConstraintsOnStringsAndStructures) {
    const auto text = t.string(OctetStringTag);
    const int32_t ab =
        node(ASN_CT_UNION, {leaf(ASN_CT_CHARACTER, "61"), leaf(ASN_CT_CHARACTER, "62")});
    expectConstraint(text, node(ASN_CT_ALPHABET, {ab}), "04 02 62 61", "04 02 61 63");
    // The values differ only behind a zero byte, so the comparison must go by length and not stop
    // there.
    expectConstraint(text, leaf(ASN_CT_SINGLE_VALUE, "04 02 00 61"), "04 02 00 61", "04 02 00 62");

    const auto bits = t.bitString().constrained(leaf(ASN_CT_SINGLE_VALUE, "03 02 04 A0"));
    // Four bits count; the unused ones are ignored in the check and cleared in the output. The
    // same byte with five bits is another value.
    EXPECT_EQ(recode(bits, "03 02 04 AF"), "03 02 04 A0");
    EXPECT_EQ(recode(bits, "03 02 03 A0"), "error 28");

    expectConstraint(t.setOf(t.reference(t.null().index).at(8), 8),
                     node(ASN_CT_SIZE, {leaf(ASN_CT_AT_MOST, "02 01 01")}), "31 02 05 00",
                     "31 04 05 00 05 00");

    const auto sequence = threeComponents(ASN_CODE_SEQUENCE);
    // The argument of a COMPONENT counts from 1, so this one forbids the [0] integer.
    const int32_t absent = node(ASN_CT_COMPONENT, {node(ASN_CT_PRESENCE, {}, ASN_CT_ABSENT)}, 1);
    expectConstraint(sequence, node(ASN_CT_INNER, {absent}), "30 03 82 01 07",
                     "30 06 80 01 05 82 01 07");

    // This binds the integer alternative alone: a chosen null passes, an integer 3 does not.
    const int32_t second = node(ASN_CT_COMPONENT, {leaf(ASN_CT_ABOVE, "02 01 03")}, 2);
    expectConstraint(t.choice({t.null(), t.integer().at(4)}), node(ASN_CT_INNER, {second}), "05 00",
                     "02 01 03");
}

TEST_F(Tables, ValueArrayIsFilledThroughItsSlots) {
    const auto list = t.setOf(t.reference(t.null().index), 0);
    list.constrained(node(ASN_CT_SIZE, {leaf(ASN_CT_SINGLE_VALUE, "02 01 02")}));
    const auto sequence =
        t.sequence({list, t.choice({t.boolean(), t.integer()}).optional(0), t.reference(1)});
    t.decode = inValueArrayForm(t.decode);
    // The state is set after the conversion, since the assignment above replaces entry 0 too.
    t.decode[0].first = ASN_STATE_VALUE_ARRAY;

    Buffer elements, referred;
    int32_t present = 0, selector = 0, boolean = 0, integer = 0;
    // The slots follow the order of the types: the list, then the choice's presence flag, its
    // selector and a place for each alternative, then the reference.
    void* slots[] = {elements.address(), &present, &selector,
                     &boolean,           &integer, referred.address()};
    // The first integer is taken by the choice as alternative 2, the second by the reference. The
    // list's buffer receives its elements without the set's header or its end marker.
    ASSERT_EQ(decode(sequence.index, "30 0E 31 80 05 00 05 00 00 00 02 01 09 02 01 04", slots), 0);
    EXPECT_EQ(hexOf(elements.get()), "05 00 05 00");
    EXPECT_EQ(std::tuple(present, selector, boolean, integer), std::tuple(1, 2, 0, 9));
    EXPECT_EQ(hexOf(referred.get()), "02 01 04");
    elements = {};
    EXPECT_EQ(decode(list.index, "31 02 05 00", slots), 28);

    t.decode[0].first = ASN_STATE_CHECK;
    // Checking stores nothing and needs no slots. The empty list passes although its size should
    // be 2, while the boolean without contents in the next line is still an error.
    EXPECT_EQ(decode(sequence.index, "30 08 31 00 02 01 09 02 01 04", nullptr), 0);
    EXPECT_EQ(decode(sequence.index, "30 07 31 00 01 00 02 01 04", nullptr), 5);
}

TEST_F(Tables, ValueStacksArePoppedAsTheyAreEncoded) {
    const auto number = t.integer();
    const auto text = as(ASN_CODE_INLINE_STRING, t.string(OctetStringTag));
    const auto choice = t.choice({t.null(), text});
    const auto empty = t.sequence({});
    const auto sequence = t.sequence({number, choice, empty});
    int32_t value = -129;
    std::vector<intptr_t> stacks[24];
    // Element 0 is the position of the top, and values are taken from the end. The number thus
    // yields the pointer first and 0 the next time; the text yields its pointer and then its
    // length.
    stacks[number.index] = {2, 0, reinterpret_cast<intptr_t>(&value)};
    stacks[text.index] = {2, 4, reinterpret_cast<intptr_t>("abcd")};
    stacks[choice.index] = {1, text.index};
    stacks[empty.index] = {2, 2, ASN_OMIT_IF_EMPTY};
    stacks[sequence.index] = {2, ASN_INDEFINITE_LENGTH, 2};
    intptr_t* image[24];
    // The image points into the vectors, so encoding uses up the stacks themselves, and the
    // vectors must not grow from here on.
    std::transform(stacks, std::end(stacks), image, [](auto& stack) { return stack.data(); });

    const auto encode = [&] {
        // Smaller than the twelve bytes of the longest result, so the output cannot be gathered
        // here in one go.
        unsigned char scratch[3];
        Buffer out;
        asn_cod(sequence.index, t.encode.data(), image, out.address(), scratch, sizeof scratch, 8);
        return hexOf(out.get());
    };
    // The record state set by the fixture writes nothing and leaves the stacks full for the next
    // call.
    EXPECT_EQ(encode(), "");
    t.encode[0].first = ASN_STATE_VALUE_ARRAY;
    // -129 needs two bytes, FF 7F. The empty sequence is left out, as its topmost value asks.
    EXPECT_EQ(encode(), "30 0A 02 02 FF 7F 04 04 61 62 63 64");
    // The values beneath: a null pointer omits the number, the used-up stack omits the choice, the
    // empty sequence appears as 30 00, and the outer length is now indefinite.
    EXPECT_EQ(encode(), "30 80 30 00");
}

} // namespace
} // namespace test
