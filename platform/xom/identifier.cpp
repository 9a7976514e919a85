// Object identifiers to and from dotted text.
#include "platform/ber/oid.h"
#include "xom.h"

#include <new>

// Runs each conversion through a std::string made by the ber functions and copies it out only if
// it fits whole, with std::bad_alloc turned into 0.
OM_uint OMPencodeOID(void* buffer, OM_uint size, const char* text) try {
    if (!buffer || !text)
        return 0;
    const std::string contents = ber::oidFromText(text);
    if (contents.size() > size)
        return 0;
    return static_cast<OM_uint>(contents.copy(static_cast<char*>(buffer), size));
} catch (const std::bad_alloc&) {
    return 0;
}

OM_uint OMPdecodeOID(const void* contents, OM_uint length, char* buffer, OM_uint size) try {
    if (!buffer || size == 0)
        return 0;
    buffer[0] = '\0';
    if (!contents)
        return 0;
    const std::string text = ber::oidToText({static_cast<const char*>(contents), length});
    // Equal sizes are refused too, since the final zero needs an octet: five characters take a
    // buffer of six.
    if (text.size() >= size)
        return 0;
    buffer[text.copy(buffer, size)] = '\0';
    return static_cast<OM_uint>(text.size());
} catch (const std::bad_alloc&) {
    return 0;
}
