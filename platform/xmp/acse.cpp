#include "platform/xmp/acse.h"

#include "platform/ber/reader.h"
#include "platform/xmp/presentation.h"

#include <bit>

namespace xmp::acse {

namespace {

using ber::constructed;
using ber::context;
using ber::Tag;

constexpr Bytes kSystemsManagement{"\x59\x00\x00\x02", 4}; // 2.9.0.0.2

constexpr Tag kRequest = constructed(ber::application(0));
constexpr Tag kResponse = constructed(ber::application(1));
constexpr Tag kContextName = constructed(context(1));
constexpr Tag kResult = constructed(context(2));
constexpr Tag kDiagnostic = constructed(context(3));
constexpr Tag kFromServiceUser = constructed(context(1));
constexpr Tag kUserInformation = constructed(context(30));
constexpr Tag kSingleType = constructed(context(0));
constexpr std::int32_t kAccepted = 0;
constexpr std::int32_t kRejectedPermanently = 1;

// CMIPUserInfo
constexpr Tag kVersions = context(0);
constexpr Tag kFunctionalUnits = context(1);
constexpr std::uint8_t kVersion1 = 0x80;
constexpr std::uint8_t kVersion2 = 0x40;
constexpr std::uint8_t kMultipleObjectSelection = 0x80;
constexpr std::uint8_t kFilter = 0x40;
constexpr std::uint8_t kMultipleReply = 0x20;
constexpr std::uint8_t kCancelGet = 0x08;

constexpr Abilities kOwn{kVersion1 | kVersion2,
                         kMultipleObjectSelection | kFilter | kMultipleReply | kCancelGet};
constexpr Abilities kDefault{kVersion1, 0};

void putBits(ber::Writer& writer, Tag tag, std::uint8_t bits) {
    const char contents[] = {static_cast<char>(std::countr_zero(bits)), static_cast<char>(bits)};
    if (bits != 0)
        writer.element(tag, {contents, sizeof contents});
}

std::uint8_t firstBits(Bytes userInfo, Tag tag, std::uint8_t otherwise) {
    const auto contents = ber::find(userInfo, tag);
    return contents && contents->size() > 1 ? ber::octetAt(*contents, 1) : otherwise;
}

// It ends the APDU, so the writer is still empty.
void putUserInformation(ber::Writer& writer, std::int32_t cmipContext, Abilities abilities) {
    putBits(writer, kFunctionalUnits, abilities.functionalUnits);
    putBits(writer, kVersions, abilities.versions);
    writer.wrap(ber::kSequence, 0);
    writer.wrap(kSingleType, 0);
    writer.integer(cmipContext);
    writer.element(ber::kObjectIdentifier, presentation::kCmipSyntax);
    writer.wrap(ber::kExternal, 0);
    writer.wrap(kUserInformation, 0);
}

// CMIP's own is the first of the EXTERNALs.
Abilities offeredAbilities(Bytes members) {
    const auto inside = [](Bytes outer, Tag tag) {
        return ber::find(outer, tag).value_or(Bytes());
    };
    const Bytes external = inside(inside(members, kUserInformation), ber::kExternal);
    const Bytes userInfo = inside(inside(external, kSingleType), ber::kSequence);
    return {firstBits(userInfo, kVersions, kDefault.versions),
            firstBits(userInfo, kFunctionalUnits, kDefault.functionalUnits)};
}

std::string withContextName(ber::Writer& writer, Tag apdu) {
    const std::size_t mark = writer.size();
    writer.element(ber::kObjectIdentifier, kSystemsManagement);
    writer.wrap(kContextName, mark);
    writer.wrap(apdu, 0);
    return std::string(writer.bytes());
}

std::string response(ber::Writer& writer, Diagnostic diagnostic) {
    std::size_t mark = writer.size();
    writer.integer(static_cast<std::int32_t>(diagnostic));
    writer.wrap(kFromServiceUser, mark);
    writer.wrap(kDiagnostic, mark);
    mark = writer.size();
    writer.integer(diagnostic == Diagnostic::None ? kAccepted : kRejectedPermanently);
    writer.wrap(kResult, mark);
    return withContextName(writer, kResponse);
}

} // namespace

std::optional<Request> parseRequest(Bytes apdu) {
    const Bytes members = ber::take(apdu, kRequest).value_or(Bytes());
    const auto name = ber::find(members, kContextName);
    if (!name)
        return {};
    Abilities agreed = offeredAbilities(members);
    agreed.versions &= kOwn.versions;
    agreed.functionalUnits &= kOwn.functionalUnits;
    return Request{ber::find(*name, ber::kObjectIdentifier) == kSystemsManagement, agreed};
}

bool isAcceptance(Bytes apdu) {
    const Bytes members = ber::take(apdu, kResponse).value_or(Bytes());
    Bytes result = ber::find(members, kResult).value_or(Bytes());
    return ber::takeInteger(result) == kAccepted;
}

std::string request(std::int32_t cmipContext) {
    ber::Writer writer;
    putUserInformation(writer, cmipContext, kOwn);
    return withContextName(writer, kRequest);
}

std::string acceptance(std::int32_t cmipContext, Abilities agreed) {
    ber::Writer writer;
    putUserInformation(writer, cmipContext, agreed);
    return response(writer, Diagnostic::None);
}

std::string rejection(Diagnostic diagnostic) {
    ber::Writer writer;
    return response(writer, diagnostic);
}

} // namespace xmp::acse
