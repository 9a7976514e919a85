/*
 * Reads the four kinds of APDU and builds them. parse first tries readUsual, the short way for the
 * common forms, and starts afresh with the general reading when that gives up, so the two must
 * agree on whatever readUsual accepts. The wrap functions enclose all that the writer holds and
 * write from the back, so they need a writer with the value and nothing else.
 */
#include "platform/xmp/rose.h"

#include "platform/ber/reader.h"

namespace xmp::rose {

namespace {

constexpr ber::Tag kLinkedId = ber::context(0);

constexpr ber::Tag tagOf(Kind kind) {
    return ber::constructed(ber::context(static_cast<std::uint8_t>(kind)));
}

// The code of an operation or error, and the value after it.
bool readCodeAndValue(Bytes rest, Apdu& apdu) {
    apdu.code = ber::takeInteger(rest);
    // A global code is read past but not kept, so it shows as an APDU with no code.
    if (!apdu.code && !ber::take(rest, ber::kObjectIdentifier))
        return false;
    apdu.value = rest;
    return true;
}

bool readMembers(Bytes rest, Apdu& apdu) {
    switch (*apdu.kind) {
    case Kind::Invoke:
        apdu.linkedId = ber::takeInteger(rest, kLinkedId);
        return readCodeAndValue(rest, apdu);
    case Kind::Result: {
        // A result may end after its invoke identifier; it then has neither code nor value.
        if (rest.empty())
            return true;
        const auto result = ber::take(rest, ber::kSequence);
        return result && rest.empty() && readCodeAndValue(*result, apdu);
    }
    case Kind::Error: return readCodeAndValue(rest, apdu);
    case Kind::Reject:
        const auto problem = ber::onlyElement(rest);
        // The problem's tag is its group: 2 and 3 reject a result or an error, 0 and 1 an APDU in
        // general or an invoke.
        apdu.rejectsAnswer = problem && problem->tag.number >= kMistypedResult.group;
        return problem.has_value();
    }
    return false;
}

std::optional<std::int32_t> takeShortInteger(Bytes& input, ber::Tag tag = ber::kInteger) {
    Bytes rest = input;
    const auto contents = ber::takeShort(rest, tag);
    const auto value = contents ? ber::toInteger(*contents) : std::nullopt;
    // The input moves only on success, so an absent linked identifier leaves the code next to be
    // read.
    if (value)
        input = rest;
    return value;
}

// An invoke, or a result, with a local code and short definite lengths: what peers send but for a
// rare error or reject. False for any other APDU, which the general reading below takes.
bool readUsual(Bytes octets, Apdu& apdu) {
    const auto invoke = ber::takeShort(octets, tagOf(Kind::Invoke));
    const auto result = invoke ? std::nullopt : ber::takeShort(octets, tagOf(Kind::Result));
    if ((!invoke && !result) || !octets.empty())
        return false;
    Bytes rest = invoke ? *invoke : *result;
    const auto invokeId = takeShortInteger(rest);
    if (!invokeId)
        return false;
    apdu.kind = invoke ? Kind::Invoke : Kind::Result;
    apdu.invokeId = invokeId;
    if (invoke) {
        apdu.linkedId = takeShortInteger(rest, kLinkedId);
    } else if (rest.empty()) {
        return true;
    } else {
        const auto sequence = ber::takeShort(rest, ber::kSequence);
        if (!sequence || !rest.empty())
            return false;
        rest = *sequence;
    }
    apdu.code = takeShortInteger(rest);
    apdu.value = rest;
    // By now apdu is partly filled even when this is false, so the caller must not go on with it.
    return apdu.code.has_value();
}

void wrapApdu(ber::Writer& writer, Kind kind, std::int32_t invokeId) {
    writer.integer(invokeId);
    writer.wrap(tagOf(kind), 0);
}

} // namespace

Apdu parse(Bytes octets) {
    if (Apdu usual; readUsual(octets, usual))
        return usual;
    Apdu apdu;
    const auto element = ber::onlyElement(octets);
    for (const Kind kind : {Kind::Invoke, Kind::Result, Kind::Error, Kind::Reject}) {
        if (element && element->tag == tagOf(kind))
            apdu.kind = kind;
    }
    if (!apdu.kind) {
        // One whole element with a foreign tag is unrecognised; octets that are not exactly one
        // element are badly structured.
        apdu.fault = element ? kUnrecognisedApdu : kBadlyStructuredApdu;
        return apdu;
    }
    Bytes rest = element->contents;
    apdu.invokeId = ber::takeInteger(rest);
    if (!apdu.invokeId || !readMembers(rest, apdu))
        apdu.fault = kMistypedApdu;
    return apdu;
}

void wrapInvoke(ber::Writer& writer, std::int32_t invokeId, std::int32_t operation,
                std::optional<std::int32_t> linkedId) {
    writer.integer(operation);
    if (linkedId)
        writer.integer(*linkedId, kLinkedId);
    wrapApdu(writer, Kind::Invoke, invokeId);
}

void wrapResult(ber::Writer& writer, std::int32_t invokeId, std::int32_t operation) {
    // With no value the operation code goes unsent as well, the form that readMembers accepts as
    // an empty result.
    if (writer.size() != 0) {
        writer.integer(operation);
        writer.wrap(ber::kSequence, 0);
    }
    wrapApdu(writer, Kind::Result, invokeId);
}

void wrapError(ber::Writer& writer, std::int32_t invokeId, std::int32_t error) {
    writer.integer(error);
    wrapApdu(writer, Kind::Error, invokeId);
}

void putReject(ber::Writer& writer, std::optional<std::int32_t> invokeId, Problem problem) {
    // For kMistypedArgument, {1, 2}, and invoke identifier 5, this makes A4 06 02 01 05 81 01 02.
    writer.integer(problem.code, ber::context(problem.group));
    if (invokeId)
        writer.integer(*invokeId);
    else
        writer.element(ber::kNull, {});
    writer.wrap(tagOf(Kind::Reject), 0);
}

} // namespace xmp::rose
