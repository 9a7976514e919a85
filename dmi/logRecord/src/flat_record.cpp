/*
 * Packs an event notification into one flat block of octets for a log's store, and prints such a
 * block as text. Writing goes in two passes: the values are flattened and their sizes added up,
 * then the string is given its full size and filled in order. Reading follows that same order, so
 * ca_dmi_logR_inlineRecord and describe must change together. Numbers are copied as they lie in
 * memory, in the machine's own byte order. Both sides carry on after an error and report it at the
 * end: the writer keeps its first failure code, the reader a flag.
 */
#include "dmi/logRecord/src/flat_record.h"

#include "ca/kit/source_name.h"
#include "dmi/hl/src/support.h"
#include "dmi/scheduler/src/clock.h"
#include "usr_caLog.h"
#include "usr_caTree.h"

#include <cmip/xmp.h>

#include <array>
#include <cstring>
#include <list>
#include <span>
#include <vector>

namespace vendral {
namespace {

// How a value starts. A string's octets follow at once.
struct FlatDescriptor {
    uint32_t type;
    uint32_t syntax;
    // The number of octets for a string, otherwise the value itself.
    uint32_t lengthOrNumber;
    // Counted from the start of the record; 0 for a value that is not a string.
    uint32_t payloadOffset;
};

// A record is sized first and then written in place: its values are known before it is written.
class FlatWriter {
public:
    explicit FlatWriter(ca_context_t* context) : context_(context) {}

    // The first failure.
    OM_return_code code() const { return code_; }

    // The value as it is written: an object as its encoding, which the writer keeps.
    OM_descriptor flattened(OM_type type, const OM_descriptor& value) {
        const OM_syntax syntax = xom::syntaxOf(value);
        if (syntax == OM_S_OBJECT)
            return encodingOf(type, value);
        return xom::isString(syntax) ? xom::string(type, syntax, xom::view(value.value.string))
                                     : xom::word(type, syntax, value.value.integer);
    }

    // Must agree with what putValue writes, a header and the bare octets with no terminator or
    // padding, because the record is sized by this and then filled without further checks.
    static std::size_t sizeOf(const OM_descriptor& value) {
        return sizeof(FlatDescriptor) +
               (xom::isString(xom::syntaxOf(value)) ? value.value.string.length : 0);
    }

    void start(std::string& flat, std::size_t size) {
        // The pointers are taken after the resize, and the string must not change size again while
        // it is being written.
        flat.resize(size);
        base_ = flat.data();
        next_ = base_;
    }

    template <typename Plain>
    void put(const Plain& plain) {
        // Copied octet by octet because a string of odd length leaves the next header at an
        // unaligned address.
        std::memcpy(next_, &plain, sizeof plain);
        next_ += sizeof plain;
    }

    // Of a flattened value.
    void putValue(const OM_descriptor& value) {
        const OM_syntax syntax = xom::syntaxOf(value);
        if (!xom::isString(syntax)) {
            // A syntax that is neither string nor word is written with the number 0, so the record
            // keeps its layout.
            const uint32_t number = xom::isWord(syntax) ? value.value.integer : 0;
            return put(FlatDescriptor{value.type, syntax, number, 0});
        }
        const uint32_t length = value.value.string.length;
        // The header itself is counted in. The first value of a record starts at 8, after the size
        // and the identifier, so its octets start at 8 + 16 = 24.
        const auto payloadOffset = static_cast<uint32_t>(next_ - base_ + sizeof(FlatDescriptor));
        put(FlatDescriptor{value.type, syntax, length, payloadOffset});
        // An empty string may have a null pointer, which memcpy must not be given even for no
        // octets.
        if (length != 0)
            std::memcpy(next_, value.value.string.elements, length);
        next_ += length;
    }

private:
    void note(OM_return_code code) { code_ = code_ == OM_SUCCESS ? code : code_; }

    // Only a private object can be encoded; as another's value, a public one becomes private.
    OM_descriptor encodingOf(OM_type type, const OM_descriptor& value) {
        xom::Handle holder;
        note(xom::create(context_->wks, XOM_ID(MP_C_ATTRIBUTE),
                         {xom::retyped(MP_ATTRIBUTE_VALUE, value)}, holder));
        const semtra::ObjectEncoding& ber =
            encodings_.emplace_back(xom::subobject(holder.get(), MP_ATTRIBUTE_VALUE));
        if (!ber.octets) {
            note(ber.encodeCode != OM_SUCCESS ? ber.encodeCode : OM_FUNCTION_DECLINED);
            // A null takes the place of the value that could not be encoded, so sizing and writing
            // can go on; the code noted above makes the whole record fail.
            return xom::word(type, OM_S_NULL, 0);
        }
        return xom::string(type, OM_S_ENCODING_STRING, *ber.octets);
    }

    ca_context_t* context_;
    // A list, because its elements stay where they are as it grows: the descriptors already handed
    // out refer to octets kept here.
    std::list<semtra::ObjectEncoding> encodings_;
    char* base_ = nullptr;
    char* next_ = nullptr;
    OM_return_code code_ = OM_SUCCESS;
};

// Once something has been missing, all reads give zeros.
class FlatReader {
public:
    explicit FlatReader(std::string_view flat) : rest_(flat) {}

    bool good() const { return good_; }

    template <typename Plain>
    Plain take() {
        Plain plain{};
        // If too few octets are left, none are copied and `plain` keeps its zeros.
        takeBytes(sizeof plain).copy(reinterpret_cast<char*>(&plain), sizeof plain);
        return plain;
    }

    OM_descriptor takeValue() {
        const auto flat = take<FlatDescriptor>();
        // The octets are taken from right behind the header; payloadOffset is not needed for
        // reading in sequence.
        if (ca_dmi_is_string_syntax(flat.syntax))
            return xom::string(flat.type, flat.syntax, takeBytes(flat.lengthOrNumber));
        return xom::word(flat.type, flat.syntax, static_cast<OM_integer>(flat.lengthOrNumber));
    }

private:
    std::string_view takeBytes(std::size_t count) {
        // The flag can only go from true to false. With 10 octets left, a request for 16 yields
        // nothing and clears it, and a later request for 4 yields nothing either, though 4 are
        // there.
        good_ &= count <= rest_.size();
        const std::string_view bytes = rest_.substr(0, good_ ? count : 0);
        rest_.remove_prefix(bytes.size());
        return bytes;
    }

    std::string_view rest_;
    bool good_ = true;
};

// The parameter is unsigned so that a negative char does not give a negative index: 0xA7 gives
// digits 10 and 7, hence "a7".
std::string hexOf(unsigned char octet) {
    constexpr char kDigits[] = "0123456789abcdef";
    return {kDigits[octet >> 4], kDigits[octet & 0xF]};
}

std::string textOf(const OM_descriptor& value) {
    if (!ca_dmi_is_string_syntax(value.syntax))
        return std::to_string(value.value.integer);
    std::string text = "0x";
    for (const char octet : xom::view(value.value.string))
        text += hexOf(octet);
    return text;
}

std::string dumpOf(const OM_descriptor& information) {
    constexpr int kOctetsPerLine = 20;
    if (!ca_dmi_is_string_syntax(information.syntax))
        return textOf(information);
    std::string text;
    int count = 0;
    // The count is raised before the test, so the break follows the 20th octet of each line.
    for (const char octet : xom::view(information.value.string))
        text += hexOf(octet) + (++count % kOctetsPerLine == 0 ? " \n\t" : " ");
    return text;
}

std::string describe(FlatReader& in) {
    std::string text = "Log record size\t\t" + std::to_string(in.take<int32_t>());
    text += "\nLog record Id\t\t" + std::to_string(in.take<int32_t>());
    const OM_descriptor time = in.takeValue();
    text += "\nLogging time\t\t";
    text += ca_dmi_is_string_syntax(time.syntax) ? xom::view(time.value.string) : "";
    text += "\nMOC\t\t\t" + textOf(in.takeValue());
    const auto rdns = in.take<uint32_t>();
    text += "\nNumber of RDNs\t\t" + std::to_string(rdns) + "\nRDNs:";
    // The count comes from the record and may be damaged; testing the reader as well ends the loop
    // at the first missing octet instead of running up to four billion times.
    for (uint32_t i = 0; i < rdns && in.good(); ++i) {
        // The identifier and the value are read in separate statements, because the operands of +
        // may be evaluated in either order and the two could be swapped.
        text += "\t\t\t" + textOf(in.takeValue());
        text += " = " + textOf(in.takeValue()) + '\n';
    }
    text += "Event type\t\t" + textOf(in.takeValue());
    return text + "\nInfo:\n\t" + dumpOf(in.takeValue()) + '\n';
}

} // namespace

OM_return_code ca_dmi_logR_inlineRecord(ca_context_t* context, OM_uint32 recordId,
                                        const Notification& notification, std::string& flat) {
    const auto now = ca_dmi_getCurrentGeneralisedTime();
    // Without a time or a source there is no record, and `flat` is left untouched.
    if (!now || !notification.source)
        return OM_FUNCTION_DECLINED;
    const quaro::SourceName name(notification.source);
    FlatWriter out(context);
    const OM_descriptor time = xom::string(OM_NO_MORE_TYPES, OM_S_GENERALISED_TIME_STRING, *now);
    // Everything that may need encoding is flattened before the sizes are added up, as an object's
    // length is not known until then.
    const OM_descriptor moClass =
        out.flattened(OM_NO_MORE_TYPES, notification.sourceClassId(context));
    const OM_descriptor type = out.flattened(OM_NO_MORE_TYPES, notification.type);
    const OM_descriptor information = out.flattened(MP_EVENT_INFO, notification.eventInfo());

    // Of each RDN, the first assertion. Most names have but a few.
    struct Ava {
        OM_descriptor id;
        OM_descriptor value;
    }; // Left unset until it is written.
    constexpr std::size_t kFewRdns = 8;
    std::array<Ava, kFewRdns> few;
    std::vector<Ava> many(name.size() > kFewRdns ? name.size() : 0);
    // A name of 3 RDNs uses the first 3 places of the array and needs no allocation; one of 9 uses
    // the vector. The vector is also empty for an empty name, which gives an empty span.
    const std::span<Ava> avas = many.empty() ? std::span(few).first(name.size()) : many;
    // The three plain numbers are the record's size, its identifier and the count of RDNs. To
    // these each value adds its header and octets: a time of 15 characters takes 16 + 15 = 31.
    std::size_t size = 3 * sizeof(uint32_t) + FlatWriter::sizeOf(time) +
                       FlatWriter::sizeOf(moClass) + FlatWriter::sizeOf(type) +
                       FlatWriter::sizeOf(information);
    for (std::size_t position = 0; position < avas.size(); ++position) {
        const auto [id, value] = name.rdn(position);
        avas[position] = {xom::retyped(MP_NAMING_ATTRIBUTE_ID, id),
                          xom::retyped(MP_NAMING_ATTRIBUTE_VALUE, value)};
        size += FlatWriter::sizeOf(avas[position].id) + FlatWriter::sizeOf(avas[position].value);
    }

    out.start(flat, size);
    // The size written includes these four octets.
    out.put(static_cast<uint32_t>(size));
    out.put(recordId);
    out.putValue(time);
    out.putValue(moClass);
    out.put(static_cast<uint32_t>(avas.size()));
    for (const auto& [id, value] : avas) {
        out.putValue(id);
        out.putValue(value);
    }
    out.putValue(type);
    out.putValue(information);
    // The string is full length even when an encoding failed, so a caller must go by this code and
    // not by whether `flat` holds anything.
    return out.code();
}

} // namespace vendral

OM_return_code ca_dmi_logR_printInline(const OM_string* record) {
    return semtra::guarded([&]() -> OM_return_code {
        // A null record is read as an empty one: the first read falls short and the call is
        // declined.
        vendral::FlatReader in(record ? xom::view(*record) : "");
        // The whole text is built before anything is printed, so a record that is cut short prints
        // nothing at all.
        const std::string text = vendral::describe(in);
        if (!in.good())
            return OM_FUNCTION_DECLINED;
        std::fwrite(text.data(), 1, text.size(), stdout);
        return OM_SUCCESS;
    });
}
