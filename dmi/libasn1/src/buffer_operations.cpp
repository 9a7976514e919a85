// What can be done to a pooled buffer, and the provider table that offers it to the codec.
#include "dmi/libasn1/src/pools.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

using namespace semtra;

namespace {

constexpr int kFailure = -1;
constexpr int32_t kMaxSize = std::numeric_limits<int32_t>::max();
constexpr uint32_t kPriorityMask = 7;

int32_t endOf(const Asn_buf_frag& fragment) {
    return fragment.offset + fragment.length;
}

int32_t roomBehind(const Asn_buf_frag& fragment) {
    return fragment.capacity - endOf(fragment);
}

int32_t magnitude(int32_t count) {
    return count >= 0 ? count : -std::max(count, -kMaxSize);
}

void rewindCursor(Asn_buf_cb* buffer) {
    if (buffer) {
        buffer->cursor = buffer->first;
        buffer->cursor_offset = buffer->first->offset;
    }
}

void adopt(Asn_buf_cb& buffer, FragmentChain chain, int32_t size) {
    buffer.first = chain.first;
    buffer.last = chain.last;
    buffer.size = size;
    rewindCursor(&buffer);
}

// Releases one buffer of a chain, and leaves its successor in its place.
void releaseFirst(Asn_buf_cb*& chain) {
    Asn_buf_cb* buffer = std::exchange(chain, chain->next);
    asn_ofrelchainfrag(buffer->first);
    releaseControlBlock(buffer);
}

// Where the first `count` bytes of a buffer end, for 0 < count <= size.
struct Cut {
    Asn_buf_frag* fragment;
    int32_t kept;       // Bytes of that fragment before the cut: at least one.
    bool cursorInFront; // The cursor is in that fragment or an earlier one.
};

Cut locate(const Asn_buf_cb& buffer, int32_t count) {
    Cut cut{buffer.first, count, buffer.cursor == buffer.first};
    while (cut.kept > cut.fragment->length) {
        cut.kept -= cut.fragment->length;
        cut.fragment = cut.fragment->next;
        cut.cursorInFront |= buffer.cursor == cut.fragment;
    }
    return cut;
}

void shorten(Asn_buf_cb& buffer, int32_t length) {
    const Cut cut = locate(buffer, length);
    cut.fragment->length = cut.kept;
    asn_ofrelchainfrag(std::exchange(cut.fragment->next, nullptr));
    buffer.last = cut.fragment;
    buffer.size = length;
    const int32_t end = endOf(*buffer.last);
    if (!cut.cursorInFront || (buffer.cursor == buffer.last && buffer.cursor_offset > end)) {
        buffer.cursor = buffer.last;
        buffer.cursor_offset = end;
    }
}

int extend(Asn_buf_cb& buffer, int32_t count) {
    Asn_buf_frag& last = *buffer.last;
    const int32_t inPlace = std::min(count, roomBehind(last));
    if (inPlace < count) {
        const FragmentChain chain = asn_ofgetchainfrag(count - inPlace, false);
        if (!chain.first)
            return kFailure;
        last.next = chain.first;
        buffer.last = chain.last;
    }
    last.length += inPlace;
    buffer.size += count;
    return 0;
}

// Consumes `second`.
void append(Asn_buf_cb& first, Asn_buf_cb* second) {
    Asn_buf_frag& last = *first.last;
    first.size += second->size;
    if (second->size <= roomBehind(last)) {
        rewindCursor(second);
        asn_rdb(second, last.data + endOf(last), second->size);
        last.length += second->size;
    } else {
        last.next = std::exchange(second->first, nullptr);
        first.last = second->last;
    }
    asn_relb(&second);
}

// Takes the first `count` bytes, 0 < count < size, out of the source; null when that is refused.
Asn_buf_cb* splitOff(Asn_buf_cb& source, int32_t count) {
    Asn_buf_cb* head = asn_bfgetbcb();
    if (!head)
        return nullptr;
    const Cut cut = locate(source, count);
    Asn_buf_frag* rest = cut.kept == cut.fragment->length
                             ? std::exchange(cut.fragment->next, nullptr)
                             : asn_ofsplfrag(*cut.fragment, cut.kept);
    if (!rest) {
        releaseControlBlock(head);
        return nullptr;
    }
    adopt(*head, {source.first, cut.fragment}, count);
    source.first = rest;
    if (source.last == cut.fragment)
        source.last = rest;
    source.size -= count;
    if (cut.cursorInFront)
        rewindCursor(&source);
    return head;
}

template <typename Visitor>
int walk(Asn_buf_cb* buffer, int32_t count, Visitor visit) {
    while (buffer && count > 0) {
        Asn_buf_frag& fragment = *buffer->cursor;
        unsigned char* piece = fragment.data + buffer->cursor_offset;
        const int32_t length = std::min(count, endOf(fragment) - buffer->cursor_offset);
        buffer->cursor_offset += length;
        count -= length;
        if (buffer->cursor_offset == endOf(fragment)) {
            if (fragment.next) {
                buffer->cursor = fragment.next;
                buffer->cursor_offset = fragment.next->offset;
            } else {
                count = 0;
            }
        }
        if (const int answer = length > 0 ? visit(piece, length) : 0)
            return answer;
    }
    return 0;
}

} // namespace

int asn_ngetb(Asn_buf_cb** buffer, int32_t length, int at_end) {
    *buffer = nullptr;
    if (length <= 0)
        return length == 0 ? 0 : kFailure;
    Asn_buf_cb* made = asn_bfgetbcb();
    if (!made)
        return kFailure;
    const FragmentChain chain = asn_ofgetchainfrag(length, at_end != 0);
    if (!chain.first) {
        releaseControlBlock(made);
        return kFailure;
    }
    adopt(*made, chain, length);
    *buffer = made;
    return 0;
}

Asn_memory* asn_bcre(Asn_buf_cb** buffer, void* data, int32_t length, int32_t capacity,
                     int32_t offset, int32_t tag) {
    *buffer = nullptr;
    // With tag 0 the caller's data would end up in the pool of blocks.
    Asn_buf_cb* made = tag != 0 ? asn_bfgetbcb() : nullptr;
    if (!made)
        return nullptr;
    Asn_buf_frag* fragment =
        asn_ofcrefrag(static_cast<unsigned char*>(data), length, capacity, offset, tag);
    if (!fragment) {
        releaseControlBlock(made);
        return nullptr;
    }
    adopt(*made, {fragment, fragment}, length);
    *buffer = made;
    return fragment->element;
}

int asn_relb(Asn_buf_cb** buffer) {
    while (*buffer)
        releaseFirst(*buffer);
    return 0;
}

Asn_buf_cb* asn_wrb(Asn_buf_cb* buffer, const void* source, int32_t count) {
    walk(buffer, count,
         [from = static_cast<const char*>(source)](unsigned char* piece, int32_t length) mutable {
             std::memcpy(piece, from, length);
             from += length;
             return 0;
         });
    return buffer;
}

Asn_buf_cb* asn_rdb(Asn_buf_cb* buffer, void* target, int32_t count) {
    walk(buffer, count,
         [to = static_cast<char*>(target)](unsigned char* piece, int32_t length) mutable {
             std::memcpy(to, piece, length);
             to += length;
             return 0;
         });
    return buffer;
}

int asn_walk_buffer(Asn_buf_cb* buffer, int32_t count, Asn_buf_visitor visitor, void* argument) {
    return walk(buffer, count, [=](unsigned char* piece, int32_t length) {
        return visitor ? visitor(piece, argument, length) : 0;
    });
}

int asn_spcb(Asn_buf_cb** buffer, int32_t count) {
    const int32_t wanted = magnitude(count);
    if (!*buffer)
        return asn_ngetb(buffer, wanted, true);
    Asn_buf_cb& target = **buffer;
    if (wanted > kMaxSize - target.size)
        return kFailure;

    Asn_buf_frag& front = *target.first;
    const int32_t inPlace = std::min(wanted, front.offset);
    if (inPlace < wanted) {
        const FragmentChain chain = asn_ofgetchainfrag(wanted - inPlace, true);
        if (!chain.first)
            return kFailure;
        chain.last->next = &front;
        target.first = chain.first;
    }
    front.offset -= inPlace;
    front.length += inPlace;
    target.size += wanted;
    if (count < 0)
        rewindCursor(&target);
    return 0;
}

int asn_stlb(Asn_buf_cb** buffer, int32_t length) {
    if (length < 0)
        return kFailure;
    if (!*buffer)
        return asn_ngetb(buffer, length, false);
    if (length > (*buffer)->size)
        return extend(**buffer, length - (*buffer)->size);
    if (length == 0)
        releaseFirst(*buffer);
    else
        shorten(**buffer, length);
    return 0;
}

Asn_buf_cb** asn_remb(Asn_buf_cb** buffer, int32_t count) {
    if (!*buffer || count < 0)
        return buffer;
    Asn_buf_cb& target = **buffer;
    if (count >= target.size) {
        releaseFirst(*buffer);
        return buffer;
    }
    target.size -= count;
    bool cursorRemoved = false;
    while (count >= target.first->length) {
        Asn_buf_frag* gone = std::exchange(target.first, target.first->next);
        count -= gone->length;
        cursorRemoved |= target.cursor == gone;
        gone->next = nullptr;
        asn_ofrelchainfrag(gone);
    }
    Asn_buf_frag& front = *target.first;
    front.offset += count;
    front.length -= count;
    if (cursorRemoved || (target.cursor == &front && target.cursor_offset < front.offset))
        rewindCursor(&target);
    return buffer;
}

Asn_buf_cb** asn_asmb(Asn_buf_cb** result, Asn_buf_cb** first, Asn_buf_cb** second) {
    Asn_buf_cb* front = std::exchange(*first, nullptr);
    Asn_buf_cb* back = std::exchange(*second, nullptr);
    if (front && back)
        append(*front, back);
    *result = front ? front : back;
    return result;
}

int asn_frgb(Asn_buf_cb** head, Asn_buf_cb** tail, Asn_buf_cb** source, int32_t count) {
    Asn_buf_cb* whole = std::exchange(*source, nullptr);
    *head = *tail = nullptr;
    if (!whole || count <= 0) {
        *tail = whole;
    } else if (count >= whole->size) {
        *tail = std::exchange(whole->next, nullptr);
        *head = whole;
    } else if (Asn_buf_cb* front = splitOff(*whole, count)) {
        *head = front;
        *tail = whole;
    } else {
        *source = whole;
        return kFailure;
    }
    return 0;
}

int asn_vbm_spw(Asn_buf_cb** buffer, const void* bytes, int32_t count) {
    if (asn_spcb(buffer, count) != 0)
        return kFailure;
    rewindCursor(*buffer);
    asn_wrb(*buffer, bytes, magnitude(count));
    return 0;
}

int asn_vbm_srd(Asn_buf_cb* buffer, void* target, int32_t count) {
    if (count <= 0)
        rewindCursor(buffer);
    if (target)
        asn_rdb(buffer, target, magnitude(count));
    else
        asn_walk_buffer(buffer, magnitude(count), nullptr, nullptr);
    return 0;
}

int asn_vbm_asm(Asn_buf_cb** first, Asn_buf_cb** second) {
    rewindCursor(*asn_asmb(first, first, second));
    return 0;
}

int asn_vbm_cut(Asn_buf_cb** buffer, Asn_buf_cb** rest, int32_t skip, int32_t count) {
    if (skip != 0)
        asn_remb(buffer, skip);
    if (asn_frgb(buffer, rest, buffer, count) != 0)
        return kFailure;
    rewindCursor(*buffer);
    rewindCursor(*rest);
    return 0;
}

int asn_vbm_lng(Asn_buf_cb* buffer, int32_t* count) {
    *count = buffer ? buffer->size : 0;
    return 0;
}

int asn_vbm_pri(Asn_buf_cb* buffer, int priority) {
    if (!buffer)
        return 0;
    const uint32_t current = buffer->priority & kPriorityMask;
    if (static_cast<uint8_t>(priority) != ASN_PRI_READ)
        buffer->priority = (buffer->priority & ~kPriorityMask) | (priority & kPriorityMask);
    return static_cast<int>(current);
}

Asn_vbm_table asn_vbm_funcs = {asn_vbm_spw, asn_vbm_srd, asn_vbm_asm,
                               asn_vbm_cut, asn_vbm_lng, asn_vbm_pri};
Asn_vbm_table* asn_mem_prov = &asn_vbm_funcs;

Asn_vbm_table* asn_vbm_restore(Asn_vbm_table* table) {
    return asn_mem_prov = table;
}
