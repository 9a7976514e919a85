// Decoding the contents of SEQUENCE, SET, their lists and explicit tags.
#include "dmi/libasn1/src/decoder.h"

namespace semtra {
namespace {

// Makes room for one element after another, behind those that a list already has.
class ListTail {
public:
    ListTail(const Asn_dec_entry* table, const Asn_dec_entry& list, Field head)
        : table_(table), list_(list), end_(head) {
        while (end_.value && isLinkedList(list.type) && end_.link())
            end_ = linkOf(end_.link());
    }

    // Nothing when memory or the array is exhausted.
    std::optional<Place> asn_mk_son_of_line() {
        if (!end_.value)
            return Place();
        if (!isLinkedList(list_.type)) {
            if (end_.word() + 1 >= list_.capacity)
                return std::nullopt;
            return arrayCell(table_, list_, end_, end_.word()++);
        }
        void* node = nullptr;
        if (asn_allocmem(&node, table_[list_.first].element_size) != 0)
            return std::nullopt;
        end_.setLink(node);
        end_ = linkOf(node);
        return Place::record(node);
    }

private:
    const Asn_dec_entry* table_;
    const Asn_dec_entry& list_;
    Field end_; // The last link, or the array's count.
};

} // namespace

bool Decoder::asn_dcconst_content(Located value, Extent contents) {
    const Asn_dec_entry& type = asn_dsm[value.type];
    const Place inside = value.place.inside(type);
    if (isList(type.type) && value.place.isValueArray())
        return cutList(value.place.field(type), contents);
    if (!in_.asn_gtnext_head(contents))
        return false;
    if (isList(type.type))
        return decodeList(type, value.place.field(type), contents);
    switch (type.type) {
    case ASN_CODE_SEQUENCE: return decodeSequence(type, inside, contents);
    case ASN_CODE_OPEN_SEQUENCE: return decodeOpenSequence(type, inside, contents);
    case ASN_CODE_SET:
    case ASN_CODE_OPEN_SET: return decodeSet(type, inside, contents);
    case ASN_CODE_EXPLICIT_TAG: return decodeWrapped({type.first, inside}, contents);
    default: return fail(ASN_E_FORM);
    }
}

// When the element is this component, also moves on to the next element.
Decoder::Outcome Decoder::decodeComponent(Located component, Extent contents) {
    const Asn_dec_entry& entry = asn_dsm[component.type];
    const Field presence = entry.optional ? component.place.presence(entry) : Field{};
    // Present from the start, so that what a failure leaves behind is found and released.
    presence.setWordIfStored(1);
    const Outcome outcome = asn_dcline(component, contents.end);
    if (outcome == Outcome::OtherIdentifier)
        presence.setWordIfStored(0);
    if (outcome == Outcome::Decoded && !in_.asn_gtnext_head(contents))
        return Outcome::Failed;
    return outcome;
}

bool Decoder::leaveOut(Located component) {
    const Asn_dec_entry& entry = asn_dsm[component.type];
    if (!entry.optional)
        return fail(ASN_E_MISSING);
    component.place.presence(entry).setWordIfStored(entry.default_value != nullptr);
    return !entry.default_value || asn_dcdefault(component);
}

bool Decoder::asn_dcdefault(Located component) {
    MemorySource source(asn_dsm[component.type].default_value);
    return Decoder(asn_dsm, source).decode(component, INT32_MAX);
}

bool Decoder::decodeSequence(const Asn_dec_entry& sequence, Place place, Extent contents) {
    for (int32_t index = sequence.first; index != 0; index = asn_dsm[index].next) {
        const Outcome outcome = decodeComponent({index, place}, contents);
        if (outcome == Outcome::Failed)
            return false;
        if (outcome == Outcome::OtherIdentifier && !leaveOut({index, place}))
            return false;
    }
    return in_.atEnd() || fail(contents.indefinite ? ASN_E_MISPLACED_END : ASN_E_SURPLUS);
}

// An element is offered to the components up to the next mandatory one, and else skipped.
bool Decoder::decodeOpenSequence(const Asn_dec_entry& sequence, Place place, Extent contents) {
    int32_t pending = sequence.first;
    const auto leaveOutUpTo = [&](int32_t end) {
        for (; pending != end; pending = asn_dsm[pending].next) {
            if (!leaveOut({pending, place}))
                return false;
        }
        return true;
    };
    while (!in_.atEnd()) {
        Outcome outcome = Outcome::OtherIdentifier;
        int32_t index = pending;
        for (; index != 0; index = asn_dsm[index].next) {
            outcome = decodeComponent({index, place}, contents);
            if (outcome != Outcome::OtherIdentifier || !asn_dsm[index].optional)
                break;
        }
        if (outcome == Outcome::OtherIdentifier) {
            if (!in_.asn_dcskip(contents.end) || !in_.asn_gtnext_head(contents))
                return false;
        } else if (outcome == Outcome::Decoded && leaveOutUpTo(index)) {
            pending = asn_dsm[index].next;
        } else {
            return false;
        }
    }
    return leaveOutUpTo(0);
}

bool Decoder::decodeSet(const Asn_dec_entry& set, Place place, Extent contents) {
    for (int32_t index = set.first; index != 0; index = asn_dsm[index].next)
        asn_dsm[index].decoded = 0;

    while (!in_.atEnd()) {
        Outcome outcome = Outcome::OtherIdentifier;
        for (int32_t index = set.first; index != 0 && outcome == Outcome::OtherIdentifier;
             index = asn_dsm[index].next) {
            if (!asn_dsm[index].decoded)
                outcome = decodeComponent({index, place}, contents);
        }
        if (outcome == Outcome::Failed)
            return false;
        if (outcome == Outcome::Decoded)
            continue;
        if (set.type != ASN_CODE_OPEN_SET)
            return fail(ASN_E_SURPLUS);
        if (!in_.asn_dcskip(contents.end) || !in_.asn_gtnext_head(contents))
            return false;
    }

    for (int32_t index = set.first; index != 0; index = asn_dsm[index].next) {
        if (!asn_dsm[index].decoded && !leaveOut({index, place}))
            return false;
    }
    return true;
}

bool Decoder::decodeWrapped(Located wrapped, Extent contents) {
    if (in_.atEnd())
        return fail(ASN_E_MISSING);
    return asn_dcline(wrapped, contents.end) == Outcome::Decoded && in_.asn_gtnext_head(contents) &&
           (in_.atEnd() || fail(ASN_E_SURPLUS));
}

bool Decoder::decodeList(const Asn_dec_entry& list, Field head, Extent contents) {
    if (list.first == 0)
        return in_.atEnd() || fail(ASN_E_SURPLUS);
    ListTail tail(asn_dsm, list, head);
    while (!in_.atEnd()) {
        const auto node = tail.asn_mk_son_of_line();
        if (!node)
            return fail(ASN_E_NO_NODE);
        if (asn_dcline(elementIn(asn_dsm, list, *node), contents.end) != Outcome::Decoded ||
            !in_.asn_gtnext_head(contents))
            return false;
    }
    return true;
}

// In a value array, a list is the buffer of its contents.
bool Decoder::cutList(Field field, Extent contents) {
    const int32_t start = in_.position();
    if (!contents.indefinite)
        return in_.asn_cut_buf(start, contents.end, field.buffer());
    return in_.asn_gtnext_head(contents) && in_.skipToEnd(contents) &&
           in_.asn_cut_buf(start, in_.identifier().asn_h_index, field.buffer());
}

} // namespace semtra
