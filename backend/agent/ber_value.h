// Encodings that the generator works out itself and writes as C string literals.
#pragma once

#include <string>

class KdOsiOidC;

class BkBerValueC {
public:
    const std::string& Encoding() const { return encoding_; }
    std::size_t EncodingLength() const { return encoding_.size(); }

    // \x80\x05...
    std::string AsciiString() const;

protected:
    std::string encoding_;
};

// The length octets of the definite form.
class BkBerIntC : public BkBerValueC {
public:
    explicit BkBerIntC(std::size_t length);
};

// An ObjectClass in its global form: [0] IMPLICIT OBJECT IDENTIFIER.
class BkBerObjectClassNameC : public BkBerValueC {
public:
    explicit BkBerObjectClassNameC(const KdOsiOidC& oid);
};
