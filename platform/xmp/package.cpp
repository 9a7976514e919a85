/*
 * Connects the generic object layer to the XMP classes by passing lookups, encoding and decoding
 * on to the codec, through one constant, stateless instance.
 */
#include "platform/xmp/package.h"

#include "platform/xmp/codec.h"
#include "xmp.h"

namespace xmp {

namespace {

class XmpPackage final : public xom::Package {
public:
    const xom::Class* findClass(Bytes id) const override { return findLayout(id); }
    const char* typeName(OM_type type) const override { return xmp::typeName(type); }

    void setInitialValues(xom::Object& object) const override {
        // Layouts are compared by identity; objects of other classes start out empty.
        if (&object.objectClass() != &layoutOf(XMP_CLASS(MP_C_CONTEXT)))
            return;
        object.add(xom::word(MP_ASYNCHRONOUS, OM_S_BOOLEAN, OM_TRUE));
        object.add(xom::enumeration(MP_MODE, MP_T_CONFIRMED));
        object.add(xom::enumeration(MP_PRIORITY, MP_T_MEDIUM));
    }

    std::optional<std::string> encode(const xom::Object& object) const override {
        ber::Writer writer;
        // The codec knows a class by the last arc of its identifier. An object that it cannot
        // encode gives nothing, and the partial output is dropped.
        if (!encodeObject(lastArc(object.objectClass().id), &object, writer))
            return {};
        return std::string(writer.bytes());
    }

    xom::ObjectPtr decode(const xom::Class& objectClass, Bytes octets) const override {
        return decodeObject(lastArc(objectClass.id), octets);
    }
};

constexpr XmpPackage kPackage;

} // namespace

const xom::Package& package() {
    return kPackage;
}

} // namespace xmp
