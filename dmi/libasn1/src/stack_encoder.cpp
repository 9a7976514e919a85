// The encoder of value stacks: each type index has a stack, and encoding a type pops its value.
#include "dmi/libasn1/src/layout.h"
#include "dmi/libasn1/src/writer.h"

#include <algorithm>
#include <bit>

namespace semtra {
namespace {

// Stack words carry pointers as integers. The cast compiles only where both have the same size.
template <typename Value>
Value* pointerIn(intptr_t word) {
    return std::bit_cast<Value*>(word);
}

// Encodes one type by popping its value and writing contents, length and identifier in that order,
// each in front of the last. Constructed types recurse into their members, which pop from stacks
// of their own.
class StackEncoder {
public:
    StackEncoder(const Asn_enc_entry* table, intptr_t** stacks, Writer& out)
        : asn_csm(table), asn_cim(stacks), out_(out) {}

    bool encode(int32_t type);

private:
    // 0, which means an absent value, when the stack is empty.
    intptr_t pop(int32_t type);
    bool primitiveContents(int32_t type, intptr_t top);
    bool constructed(const Asn_enc_entry& entry, intptr_t flag);

    const Asn_enc_entry* asn_csm;
    intptr_t** asn_cim;
    Writer& out_;
};

// Word 0 of a stack is its count, and the values follow from word 1. From {2, 10, 20} this returns
// 20 and leaves a count of 1.
intptr_t StackEncoder::pop(int32_t type) {
    intptr_t* stack = asn_cim[type];
    if (!stack || stack[0] <= 0)
        return 0;
    const intptr_t top = stack[0]--;
    return stack[top];
}

bool StackEncoder::encode(int32_t type) {
    if (type <= 0)
        return false;
    const Asn_enc_entry& entry = asn_csm[type];
    const intptr_t top = pop(type);
    // An absent value writes nothing and still succeeds, which is how optional members are left
    // out.
    if (top == 0)
        return true;
    if (hasComponents(entry.type) || isList(entry.type) || entry.type == ASN_CODE_EXPLICIT_TAG)
        return constructed(entry, top);

    switch (entry.type) {
    // The popped word is the type index of the chosen alternative. The choice adds no identifier
    // of its own.
    case ASN_CODE_CHOICE: return encode(static_cast<int32_t>(top));
    // The buffer already holds a complete encoding, so no length or identifier is added.
    case ASN_CODE_ANY: return out_.contents(pointerIn<Asn_buf_cb>(top));
    case ASN_CODE_REFERENCE:
    case ASN_CODE_ENCODED_REFERENCE:
        // The encoding was made under the tag of the referenced entry, if there is one, and is
        // given this entry's tag.
        return out_.encoding(pointerIn<Asn_buf_cb>(top),
                             tagOf(entry.first ? asn_csm[entry.first] : entry), tagOf(entry));
    default: break;
    }
    const int64_t before = out_.size();
    return primitiveContents(type, top) && out_.length(out_.size() - before) &&
           out_.identifier(tagOf(entry), false);
}

bool StackEncoder::primitiveContents(int32_t type, intptr_t top) {
    switch (asn_csm[type].type) {
    case ASN_CODE_BOOLEAN: return out_.octet(*pointerIn<uint8_t>(top) != 0);
    case ASN_CODE_INTEGER: return out_.integer(*pointerIn<int32_t>(top));
    case ASN_CODE_REAL: return out_.real(*pointerIn<double>(top));
    case ASN_CODE_INLINE_STRING:
    // The pointer was popped by encode, and the count lies beneath it on the same stack, so the
    // caller must push the count first. For inline bits the number of unused bits lies below the
    // count.
    case ASN_CODE_INLINE_PRIMITIVE: return out_.string(pointerIn<uint8_t>(top), pop(type));
    case ASN_CODE_INLINE_BITS:
        return out_.string(pointerIn<uint8_t>(top), pop(type)) && out_.octet(pop(type));
    case ASN_CODE_STRING:
    case ASN_CODE_OID: return out_.contents(*pointerIn<Asn_buf_cb*>(top));
    case ASN_CODE_BITS: return out_.bitString(*pointerIn<Asn_buf_cb*>(top));
    case ASN_CODE_NULL: return true;
    default: return false;
    }
}

// The one value of a list's element entry is the whole of its contents.
bool StackEncoder::constructed(const Asn_enc_entry& entry, intptr_t flag) {
    const int64_t before = out_.size();
    // Each member lands in front of the one before, so the last in the `next` chain comes first in
    // the output.
    for (int32_t member = entry.first; member != 0;
         member = hasComponents(entry.type) ? asn_csm[member].next : 0) {
        if (!encode(member))
            return false;
    }
    const int64_t length = out_.size() - before;
    // With this flag an empty value vanishes entirely. Otherwise it is written with a length of 0.
    if (flag == ASN_OMIT_IF_EMPTY && length == 0)
        return true;
    return (flag == ASN_INDEFINITE_LENGTH ? out_.octet(kIndefiniteLength) : out_.length(length)) &&
           out_.identifier(tagOf(entry), true);
}

} // namespace
} // namespace semtra

// Returns 0 on success and 1 on failure. The result goes in front of what the buffer already
// holds. An empty stack for the outermost type counts as a failure, since finish refuses to hand
// over no output.
int asn_cod(int32_t type, const Asn_enc_entry* encode_table, intptr_t** stacks, Asn_buf_cb** buffer,
            unsigned char* scratch, int32_t scratch_size, int32_t copy_threshold) {
    using namespace semtra;
    if (encode_table->first != ASN_STATE_PLAIN && encode_table->first != ASN_STATE_VALUE_ARRAY)
        return 1;
    Writer out({scratch, static_cast<std::size_t>(std::max(scratch_size, 0))}, copy_threshold);
    return StackEncoder(encode_table, stacks, out).encode(type) && out.finish(*buffer) ? 0 : 1;
}
