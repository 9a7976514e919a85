// OM values that tests can write down, copy, compare and print.
#pragma once

#include "platform/xom/handle.h"
#include "xmp.h"
#include "xmp_cmis.h"

#include <iosfwd>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace test {

// A value of any syntax, objects included. The default one is "absent".
struct Value {
    OM_syntax syntax = OM_S_NO_MORE_SYNTAXES;
    OM_integer number = 0;
    std::string octets = {}; // A string, or the class of an object.
    std::vector<std::pair<OM_type, Value>> members = {};

    bool operator==(const Value& other) const;
    explicit operator bool() const { return syntax != OM_S_NO_MORE_SYNTAXES; }

    bool is(OM_object_identifier classId) const;

    // The attribute's first value, or an absent one: reply[MP_ACTION_REPLY][MP_ACTION_REPLY_INFO].
    const Value& operator[](OM_type type) const;
    std::vector<Value> all(OM_type type) const;

    // Adds a value to an object, unless it is absent.
    Value& add(OM_type type, Value member);
};

using Members = std::vector<std::pair<OM_type, Value>>;

Value boolean(bool value);
Value integer(OM_integer value);
Value enumerated(OM_enumeration value);
Value null();
Value text(OM_syntax syntax, std::string octets);
Value graphic(std::string characters);
Value oid(const std::string& dotted);
Value encoded(const std::string& hex); // BER, as in "30 03 02 01 05".
Value object(OM_object_identifier classId, const Members& members = {});
Value listOf(OM_object_identifier classId, OM_type type, const std::vector<Value>& values);

// The dotted text of an object identifier.
std::string dotted(const Value& identifier);

// Copies; a null object gives an absent value.
Value valueOf(const OM_descriptor& descriptor);
Value valueOf(OM_private_object object);

// The value in the form that C functions take: a public object, and a descriptor that holds it.
class Public {
public:
    explicit Public(Value value, OM_type type = MP_ATTRIBUTE_VALUE);
    Public(const Public&) = delete;

    OM_descriptor* descriptor() { return &descriptor_; }
    OM_public_object object(); // Null unless the value is an object.

private:
    OM_descriptor describe(OM_type type, const Value& value);

    Value value_;
    std::list<std::vector<OM_descriptor>> objects_;
    OM_descriptor descriptor_;
};

// Throws when XOM refuses.
xom::Handle makePrivate(OM_workspace workspace, const Value& object);

// As OMPexamin prints it.
std::ostream& operator<<(std::ostream& stream, const Value& value);

} // namespace test
