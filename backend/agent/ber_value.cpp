#include "backend/agent/ber_value.h"

#include "kordelix/oid.h"
#include "kordelix/strings.h"

std::string BkBerValueC::AsciiString() const {
    std::string text;
    for (const unsigned char octet : encoding_)
        text += kdFormat("\\x%02x", octet);
    return text;
}

BkBerIntC::BkBerIntC(std::size_t length) {
    constexpr std::size_t kLongForm = 0x80;
    if (length >= kLongForm) {
        for (; length != 0; length >>= 8)
            encoding_.insert(0, 1, static_cast<char>(length));
        length = kLongForm | encoding_.size();
    }
    encoding_.insert(0, 1, static_cast<char>(length));
}

BkBerObjectClassNameC::BkBerObjectClassNameC(const KdOsiOidC& oid) {
    constexpr char kGlobalForm = '\x80';
    const std::string contents = oid.berForm();
    encoding_ = kGlobalForm + BkBerIntC(contents.size()).Encoding() + contents;
}
