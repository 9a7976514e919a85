#include "platform/xmp/report.h"

#include "platform/ber/reader.h"
#include "platform/xmp/codec.h"
#include "xmp_cmis.h"

namespace xmp {

namespace {

constexpr ClassArc kReportClass = XMP_CLASS(MP_C_CMIS_EVENT_REPORT_ARGUMENT);
constexpr ber::Tag kEventInfoTag = ber::constructed(ber::context(8));

// The octets of an encoding that holds one element, else nothing.
std::optional<Bytes> oneElement(const OM_descriptor& value, OM_type type) {
    if (value.type != type || xom::syntaxOf(value) != OM_S_ENCODING_STRING ||
        (value.value.string.length != 0 && !value.value.string.elements))
        return {};
    const Bytes octets = xom::view(value.value.string);
    if (!ber::onlyElement(octets))
        return {};
    return octets;
}

// False, with nothing written, for any report of another form.
bool writeReport(const xom::Contents& contents, ber::Writer& writer) {
    const xom::Descriptors values = contents.values;
    if (values.size() < 3 || values.size() > 4)
        return false;
    const auto moClass = oneElement(values[0], MP_MANAGED_OBJECT_CLASS);
    const auto instance = oneElement(values[1], MP_MANAGED_OBJECT_INSTANCE);
    const auto eventType = oneElement(values[2], MP_EVENT_TYPE);
    if (!moClass || !instance || !eventType)
        return false;
    std::optional<Bytes> eventInfo;
    if (values.size() == 4) {
        const OM_descriptor& info = values[3];
        // Information left blank is left out.
        if (info.type != MP_EVENT_INFO || xom::syntaxOf(info) != OM_S_ENCODING_STRING)
            return false;
        if (info.value.string.length != 0) {
            eventInfo = oneElement(info, MP_EVENT_INFO);
            if (!eventInfo)
                return false;
        }
    }
    // The writer puts each part in front of the last.
    const std::size_t start = writer.size();
    if (eventInfo)
        writer.element(kEventInfoTag, *eventInfo);
    writer.raw(*eventType);
    writer.raw(*instance);
    writer.raw(*moClass);
    writer.wrap(layoutOf(kReportClass).tag(), start);
    return true;
}

} // namespace

bool encodeArgument(ClassArc arc, const OM_descriptor* argument, ber::Writer& writer) {
    const xom::Contents contents = xom::contentsOf(argument);
    if (arc == kReportClass && contents.objectClass == &layoutOf(kReportClass) &&
        writeReport(contents, writer))
        return true;
    return encodeObject(arc, contents, writer);
}

} // namespace xmp
