/*
 * Puts APDUs into presentation PPDUs and gets them out again. The writer grows towards the front,
 * so the builders write the last member first and close with the outer tag. The parsers cut views
 * out of the octets they are given, which must outlive the results. parseConnect records a verdict
 * for each context offered, and accept and the first refuse send those verdicts back in the same
 * order.
 */
#include "platform/xmp/presentation.h"

#include "platform/ber/reader.h"

namespace xmp::presentation {

namespace {

using ber::constructed;
using ber::context;
using ber::Tag;

// The length is given because the third octet is zero, where the length of a plain literal would
// end. The first octet joins two arcs: 0x52 is 82, or 2 * 40 + 2.
constexpr Bytes kAcseSyntax{"\x52\x01\x00\x01", 4}; // 2.2.1.0.1
constexpr Bytes kBerSyntax = "\x51\x01";            // 2.1.1

// Connect, accept and refuse PPDUs
constexpr Tag kModeSelector = constructed(context(0));
constexpr Tag kModeValue = context(0);
constexpr Tag kNormalModeParameters = constructed(context(2));
constexpr Tag kCallingSelector = context(1);
constexpr Tag kCalledSelector = context(2);
constexpr Tag kRespondingSelector = context(3);
constexpr Tag kDefinitionList = constructed(context(4));
constexpr Tag kResultList = constructed(context(5));
constexpr Tag kProviderReason = context(10);
constexpr std::int32_t kNormalMode = 1;
constexpr std::size_t kMaxContexts = 256;

// An entry of the result list
constexpr Tag kResult = context(0);
constexpr Tag kResultSyntax = context(1);
constexpr Tag kResultReason = context(2);
constexpr std::int32_t kAcceptance = 0;
constexpr std::int32_t kProviderRejection = 2;

constexpr Tag kUserAbort = constructed(context(0));

constexpr Tag kFullyEncodedData = constructed(ber::application(1));
constexpr Tag kSingleType = constructed(context(0));
constexpr Tag kOctetAligned = context(1);

// The writer must be empty, since wrap() encloses all that it holds.
void putUserData(ber::Writer& writer, const Value& value) {
    writer.raw(value.apdu);
    wrap(writer, value.context);
}

void putDefinition(ber::Writer& writer, std::int32_t identifier, Bytes abstractSyntax) {
    const std::size_t mark = writer.size();
    writer.element(ber::kObjectIdentifier, kBerSyntax);
    // Both wraps start from the same mark: the first encloses the transfer syntax alone, as a list
    // of one, and the second encloses that list with the two members put before it.
    writer.wrap(ber::kSequence, mark);
    writer.element(ber::kObjectIdentifier, abstractSyntax);
    writer.integer(identifier);
    writer.wrap(ber::kSequence, mark);
}

void putResults(ber::Writer& writer, const std::vector<Verdict>& verdicts) {
    const std::size_t list = writer.size();
    // Backwards, so that on the wire the results stand in the order of the contexts offered.
    for (auto verdict = verdicts.rbegin(); verdict != verdicts.rend(); ++verdict) {
        const std::size_t entry = writer.size();
        const bool accepted = *verdict == Verdict::Accepted;
        // An accepted context names its transfer syntax, a refused one its reason, which is the
        // verdict's own value: UnknownTransferSyntax gives result 2 with reason 2.
        if (accepted)
            writer.element(kResultSyntax, kBerSyntax);
        else
            writer.integer(static_cast<std::int32_t>(*verdict), kResultReason);
        writer.integer(accepted ? kAcceptance : kProviderRejection, kResult);
        writer.wrap(ber::kSequence, entry);
    }
    writer.wrap(kResultList, list);
}

void putSelector(ber::Writer& writer, Tag tag, Bytes selector) {
    if (!selector.empty())
        writer.element(tag, selector);
}

// The connect or accept PPDU whose parameters the writer holds.
std::string inNormalMode(ber::Writer& writer) {
    // The parameters are closed first, from 0; the mark taken after them keeps them out of the
    // mode selector, which then stands before them in the SET.
    writer.wrap(kNormalModeParameters, 0);
    const std::size_t mark = writer.size();
    writer.integer(kNormalMode, kModeValue);
    writer.wrap(kModeSelector, mark);
    writer.wrap(ber::kSet, 0);
    return std::string(writer.bytes());
}

std::optional<Bytes> normalModeParameters(Bytes ppdu) {
    // What is missing becomes empty octets, in which no mode is found, so one test refuses a wrong
    // outer tag, an absent mode and a mode other than normal.
    const Bytes members = ber::take(ppdu, ber::kSet).value_or(Bytes());
    Bytes mode = ber::find(members, kModeSelector).value_or(Bytes());
    if (ber::takeInteger(mode, kModeValue) != kNormalMode)
        return {};
    return ber::find(members, kNormalModeParameters);
}

std::optional<Value> firstValue(Bytes parameters) {
    Bytes values = ber::find(parameters, kFullyEncodedData).value_or(Bytes());
    return takeValue(values);
}

bool offersBer(Bytes transferSyntaxes) {
    while (const auto name = ber::take(transferSyntaxes, ber::kObjectIdentifier)) {
        if (*name == kBerSyntax)
            return true;
    }
    return false;
}

// Of two contexts for one abstract syntax, the first is accepted.
bool judge(Bytes definition, Request& request) {
    const auto identifier = ber::takeInteger(definition);
    const auto abstractSyntax = ber::take(definition, ber::kObjectIdentifier);
    const auto transferSyntaxes = ber::take(definition, ber::kSequence);
    // A malformed definition fails the whole PPDU; a context that is merely unusable gets a
    // verdict, and the reading goes on.
    if (!identifier || !abstractSyntax || !transferSyntaxes)
        return false;
    auto* const use = *abstractSyntax == kAcseSyntax   ? &request.acseContext
                      : *abstractSyntax == kCmipSyntax ? &request.cmipContext
                                                       : nullptr;
    Verdict verdict = Verdict::Accepted;
    if (!use || use->has_value())
        verdict = Verdict::UnknownAbstractSyntax;
    else if (!offersBer(*transferSyntaxes))
        verdict = Verdict::UnknownTransferSyntax;
    else
        *use = identifier;
    // Pushed for refused contexts too: a result carries no identifier and is matched to its
    // definition by position.
    request.verdicts.push_back(verdict);
    return true;
}

} // namespace

std::optional<Bytes> valuesOf(Bytes userData) {
    const auto values = ber::take(userData, kFullyEncodedData);
    // take() has moved userData past the element, so anything still there stands after it and
    // spoils the whole.
    return userData.empty() ? values : std::nullopt;
}

// Shortens values by the element it takes, so repeated calls walk through them. A missing SEQUENCE
// leaves the list empty, and the lack of an identifier then gives nothing.
std::optional<Value> takeValue(Bytes& values) {
    Bytes list = ber::take(values, ber::kSequence).value_or(Bytes());
    ber::take(list, ber::kObjectIdentifier); // The transfer syntax can only be BER.
    const auto identifier = ber::takeInteger(list);
    const auto data = ber::onlyElement(list);
    if (!identifier || !data || (data->tag != kSingleType && data->tag != kOctetAligned))
        return {};
    return Value{*identifier, data->contents};
}

std::optional<Bytes> onlyApduOf(Bytes userData, std::int32_t context) {
    auto values = ber::takeShort(userData, kFullyEncodedData);
    auto list = values && userData.empty() ? ber::takeShort(*values, ber::kSequence) : std::nullopt;
    // The list was taken out of *values, so what remains there is a second value, and that form is
    // for the general reading.
    if (!list || !values->empty())
        return {};
    ber::takeShort(*list, ber::kObjectIdentifier); // As in takeValue.
    const auto identifier = ber::takeShort(*list, ber::kInteger);
    if (!identifier || ber::toInteger(*identifier) != context)
        return {};
    auto apdu = ber::takeShort(*list, kSingleType);
    if (!apdu)
        apdu = ber::takeShort(*list, kOctetAligned);
    return list->empty() ? apdu : std::nullopt;
}

// Takes an APDU of 10 octets to 12 with its tag, 15 with a one-octet identifier such as 3, 17 as a
// SEQUENCE and 19 as user data.
void wrap(ber::Writer& writer, std::int32_t identifier) {
    writer.wrap(kSingleType, 0);
    writer.integer(identifier);
    writer.wrap(ber::kSequence, 0);
    writer.wrap(kFullyEncodedData, 0);
}

std::string userData(const Value& value) {
    ber::Writer writer;
    putUserData(writer, value);
    return std::string(writer.bytes());
}

std::optional<Request> parseConnect(Bytes ppdu) {
    const auto parameters = normalModeParameters(ppdu);
    if (!parameters)
        return {};
    Request request;
    request.calledSelector = ber::find(*parameters, kCalledSelector).value_or(Bytes());
    request.value = firstValue(*parameters);
    for (Bytes list = ber::find(*parameters, kDefinitionList).value_or(Bytes()); !list.empty();) {
        const auto definition = ber::take(list, ber::kSequence);
        if (!definition || request.verdicts.size() == kMaxContexts || !judge(*definition, request))
            return {};
    }
    return request;
}

std::optional<Bytes> parseAccept(Bytes ppdu) {
    const Bytes parameters = normalModeParameters(ppdu).value_or(Bytes());
    Bytes results = ber::find(parameters, kResultList).value_or(Bytes());
    const auto takeAcceptance = [&] {
        Bytes entry = ber::take(results, ber::kSequence).value_or(Bytes());
        return ber::takeInteger(entry, kResult) == kAcceptance;
    };
    // The results come in the order in which connect() proposes the contexts, ACSE and then CMIP,
    // and each call consumes one, so these two lines must not change places.
    const bool acseAccepted = takeAcceptance();
    const bool cmipAccepted = takeAcceptance();
    const auto value = firstValue(parameters);
    if (!acseAccepted || !cmipAccepted || !value || value->context != kProposed.acse)
        return {};
    return value->apdu;
}

std::string connect(Bytes callingSelector, Bytes calledSelector, Bytes acseApdu) {
    ber::Writer writer;
    putUserData(writer, {kProposed.acse, acseApdu});
    const std::size_t mark = writer.size();
    // CMIP goes in first to stand second on the wire, where parseAccept looks for its result.
    putDefinition(writer, kProposed.cmip, kCmipSyntax);
    putDefinition(writer, kProposed.acse, kAcseSyntax);
    writer.wrap(kDefinitionList, mark);
    putSelector(writer, kCalledSelector, calledSelector);
    putSelector(writer, kCallingSelector, callingSelector);
    return inNormalMode(writer);
}

// Needs a request whose acseContext is set, and so does the first refuse. The called selector goes
// back as the responding one.
std::string accept(const Request& request, Bytes acseApdu) {
    ber::Writer writer;
    putUserData(writer, {*request.acseContext, acseApdu});
    putResults(writer, request.verdicts);
    putSelector(writer, kRespondingSelector, request.calledSelector);
    return inNormalMode(writer);
}

std::string refuse(const Request& request, Bytes acseApdu) {
    ber::Writer writer;
    putUserData(writer, {*request.acseContext, acseApdu});
    putResults(writer, request.verdicts);
    // A refusal is a bare SEQUENCE, without the SET and mode selector that inNormalMode adds.
    writer.wrap(ber::kSequence, 0);
    return std::string(writer.bytes());
}

std::string refuse(Refusal reason) {
    ber::Writer writer;
    writer.integer(static_cast<std::int32_t>(reason), kProviderReason);
    writer.wrap(ber::kSequence, 0);
    return std::string(writer.bytes());
}

std::string abort(const Value& value) {
    ber::Writer writer;
    putUserData(writer, value);
    writer.wrap(kUserAbort, 0);
    return std::string(writer.bytes());
}

} // namespace xmp::presentation
