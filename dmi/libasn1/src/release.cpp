// Releasing a value by walking its type.
#include "dmi/libasn1/src/layout.h"
#include "dmi/libasn1/src/provider.h"

#include <utility>

namespace semtra {
namespace {

// An array's count is lowered only after its last cell is released, so it covers just the cells
// that still hold values.
void releaseList(const Asn_dec_entry* table, const Asn_dec_entry& list, Field head) {
    if (!isLinkedList(list.type)) {
        for (int32_t& count = head.word(); count > 0; --count)
            releaseValue(table, elementIn(table, list, arrayCell(table, list, head, count - 1)));
        return;
    }
    while (void* node = head.link()) {
        // The head moves on to the next node before this one is freed, as the link is stored
        // inside the node.
        head.setLink(linkOf(node).link());
        releaseValue(table, elementIn(table, list, Place::record(node)));
        asn_freemem(&node, table[list.first].element_size);
    }
}

void releaseComponents(const Asn_dec_entry* table, const Asn_dec_entry& owner, Place place) {
    for (int32_t index = owner.first; index != 0; index = table[index].next) {
        const Asn_dec_entry& component = table[index];
        // The presence word is cleared as it is read. An absent component's fields are not
        // touched.
        if (!component.optional || std::exchange(place.presence(component).word(), 0) != 0)
            releaseValue(table, {index, place});
    }
}

} // namespace

// Walks the value by its table entry, recursing through lists, components, references and choices.
// Simple values are set to zero and buffers go back to the provider. Type 0 and skipped entries do
// nothing.
void releaseValue(const Asn_dec_entry* table, Located value) {
    const Asn_dec_entry& entry = table[value.type];
    const Place place = value.place;
    if (value.type == 0 || entry.mode == ASN_MODE_SKIP ||
        !(place.isRecord() || place.isValueArray()))
        return;
    // Such values are held as a single buffer whatever their type, so this must come before the
    // tests that would walk them as structures.
    if (isKeptRaw(entry, place) || (isList(entry.type) && place.isValueArray()))
        return provider::release(place.field(entry).buffer());
    if (isList(entry.type))
        return releaseList(table, entry, place.field(entry));
    if (hasComponents(entry.type))
        return releaseComponents(table, entry, place.inside(entry));

    switch (entry.type) {
    // The unused bit count goes first, then the word shared with the other inline types.
    case ASN_CODE_INLINE_BITS: *place.field(entry).unusedBits = 0; [[fallthrough]];
    case ASN_CODE_BOOLEAN:
    case ASN_CODE_INTEGER:
    case ASN_CODE_INLINE_STRING:
    case ASN_CODE_INLINE_PRIMITIVE: place.field(entry).word() = 0; break;
    case ASN_CODE_REAL: place.field(entry).real() = 0; break;
    case ASN_CODE_STRING:
    case ASN_CODE_BITS:
    case ASN_CODE_OID:
    case ASN_CODE_ANY: provider::release(place.field(entry).buffer()); break;
    case ASN_CODE_REFERENCE:
    case ASN_CODE_EXPLICIT_TAG: releaseValue(table, {entry.first, place.inside(entry)}); break;
    case ASN_CODE_CHOICE: {
        // The selector is reset before the release, and its old value picks the alternative to
        // release.
        const int32_t selector = std::exchange(place.field(entry).word(), 0);
        releaseValue(table, {chosenAlternative(table, entry, selector), place.inside(entry)});
        break;
    }
    default: break;
    }
}

} // namespace semtra

// In the first table entry, `first` holds the table's state rather than a type index. For any
// state but these two the call does nothing.
void asn_free(const Asn_dec_entry* decode_table, int32_t type, void* record) {
    if (decode_table->first == ASN_STATE_RECORD || decode_table->first == ASN_STATE_PLAIN)
        semtra::releaseValue(decode_table, {type, semtra::Place::record(record)});
}
