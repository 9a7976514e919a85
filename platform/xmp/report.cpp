#include "platform/xmp/report.h"

#include "platform/ber/reader.h"
#include "platform/xmp/codec.h"
#include "platform/xmp/contents.h"
#include "xmp_cmis.h"

namespace xmp {

namespace {

constexpr ClassArc kReportClass = XMP_CLASS(MP_C_CMIS_EVENT_REPORT_ARGUMENT);
constexpr ber::Tag kEventInfoTag = ber::constructed(ber::context(8));

// As ber::onlyElement judges it, with the header that nearly every part has read in line.
bool isOneElement(Bytes octets) {
    Bytes rest = octets;
    if (const auto header = ber::takeShortHeader(rest))
        return header->length == rest.size() && !header->tag.sameType(ber::universal(0));
    return ber::onlyElement(octets).has_value();
}

// An encoding that holds one element.
bool isElement(const OM_descriptor& value, OM_type type) {
    return value.type == type && xom::syntaxOf(value) == OM_S_ENCODING_STRING &&
           (value.value.string.length == 0 || value.value.string.elements) &&
           isOneElement(xom::view(value.value.string));
}

// The values of an event report; nothing for an object of another class.
std::optional<xom::Descriptors> reportValues(const OM_descriptor* argument) {
    const xom::Contents contents = contentsExpecting(argument, kReportClass);
    if (!isOfClass(contents, kReportClass))
        return {};
    return contents.values;
}

// False, with nothing written, for any report of another form.
bool writeReport(xom::Descriptors values, ber::Writer& writer) {
    if (values.size() < 3 || values.size() > 4 || !isElement(values[0], MP_MANAGED_OBJECT_CLASS) ||
        !isElement(values[1], MP_MANAGED_OBJECT_INSTANCE) || !isElement(values[2], MP_EVENT_TYPE))
        return false;
    const bool hasInfo = values.size() == 4;
    if (hasInfo &&
        (values[3].type != MP_EVENT_INFO || xom::syntaxOf(values[3]) != OM_S_ENCODING_STRING))
        return false;
    // Information left blank is left out.
    const bool informed = hasInfo && values[3].value.string.length != 0;
    if (informed && !isElement(values[3], MP_EVENT_INFO))
        return false;
    // The writer puts each part in front of the last.
    const std::size_t start = writer.size();
    if (informed)
        writer.element(kEventInfoTag, xom::view(values[3].value.string));
    for (std::size_t part = 3; part-- > 0;)
        writer.raw(xom::view(values[part].value.string));
    writer.wrap(layoutOf(kReportClass).tag(), start);
    return true;
}

} // namespace

bool encodeArgument(ClassArc arc, const OM_descriptor* argument, ber::Writer& writer) {
    if (arc == kReportClass) {
        if (const auto values = reportValues(argument); values && writeReport(*values, writer))
            return true;
    }
    return encodeObject(arc, argument, writer);
}

} // namespace xmp
