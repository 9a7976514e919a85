// An XOM value that owns its octets.
#pragma once

#include "platform/xom/handle.h"

#include <cmip/xmp_cmis.h>

#include <string>

namespace vendral {

class StoredValue {
public:
    StoredValue() = default;
    StoredValue(OM_syntax syntax, std::string octets)
        : syntax_(syntax), octets_(std::move(octets)) {}

    // Of an object, only the syntax is kept.
    explicit StoredValue(const OM_descriptor& value) : syntax_(xom::syntaxOf(value)) {
        if (xom::isString(syntax_))
            octets_ = xom::view(value.value.string);
        else if (xom::isWord(syntax_))
            word_ = value.value.integer;
    }

    static StoredValue encoded(std::string ber) { return {OM_S_ENCODING_STRING, std::move(ber)}; }

    bool empty() const { return syntax_ == OM_S_NO_MORE_SYNTAXES; }
    bool operator==(const StoredValue&) const = default;

    // It points into this value.
    OM_descriptor descriptor(OM_type type = MP_ATTRIBUTE_VALUE) const {
        return xom::isString(syntax_) ? xom::string(type, syntax_, octets_)
                                      : xom::word(type, syntax_, word_);
    }

private:
    OM_syntax syntax_ = OM_S_NO_MORE_SYNTAXES;
    OM_integer word_ = 0;
    std::string octets_;
};

// A string that a C function fills from malloc.
struct MallocString : OM_string {
    MallocString() : OM_string{} {}
    MallocString(const MallocString&) = delete;
    MallocString& operator=(const MallocString&) = delete;
    ~MallocString() {
        if (length != 0)
            std::free(elements);
    }

    std::string octets() const { return std::string(xom::view(*this)); }
};

} // namespace vendral
