// The arguments of CMIS in a few words each, and the parts of its replies.
// An identifier is dotted text for the global form, or a decimal number for the local one.
#pragma once

#include "tests/support/manager/value.h"

namespace test {

// An identifier with a value: an attribute, or one step of a name.
using Ava = std::pair<std::string, Value>;
using Avas = std::vector<Ava>;

Value classId(const std::string& id);
Value attributeId(const std::string& id);
Value actionTypeId(const std::string& id);
Value eventTypeId(const std::string& id);
Value attribute(const std::string& id, const Value& value);
Value attributeList(const Avas& attributes);

// An MP_C_OBJECT_INSTANCE: name({{kSystemId, graphic("a")}, {kShelfId, integer(1)}}).
Value name(const Avas& steps);
Value localName(const Avas& steps);

// The name with one more step.
Value below(const Value& superior, const std::string& id, const Value& value);

Value namedScope(OM_integer number);
Value firstLevelOnly();
Value wholeSubtree();
Value individualLevel(OM_integer level);
Value baseToLevel(OM_integer level);

// Filters. `kind` is MP_EQUALITY, MP_GREATER_OR_EQUAL, MP_SUBSET_OF and so on.
Value item(OM_type kind, const std::string& id, const Value& asserted);
Value equality(const std::string& id, const Value& asserted);
Value present(const std::string& id);
Value substrings(const std::string& id, const Members& parts); // {{MP_ANY_SUBSTRING, value}}
Value allOf(const std::vector<Value>& filters);
Value anyOf(const std::vector<Value>& filters);
Value negation(const Value& filter);

// The value is absent for MP_T_SET_TO_DEFAULT.
Value modification(OM_integer modifyOperator, const std::string& id, const Value& value = {});
Value replace(const std::string& id, const Value& value);

// The objects that an operation is for.
struct Selection {
    std::string objectClass;
    Value instance;
    Value scope = {};
    Value filter = {};
};

struct Creation {
    std::string objectClass;
    Value instance = {};
    Value superior = {};
    Value reference = {};
    Avas attributes = {};
};

// No identifiers: all attributes.
Value getArgument(const Selection& selection, const std::vector<std::string>& ids = {});
Value setArgument(const Selection& selection, const std::vector<Value>& modifications);
Value actionArgument(const Selection& selection, const std::string& type, const Value& info = {});
Value createArgument(const Creation& creation);
Value deleteArgument(const Selection& selection);
Value cancelGetArgument(OM_sint32 invokeId);
Value eventReportArgument(const Selection& source, const std::string& type, const Value& info = {});

Value serviceError(OM_integer problem, const Value& parameter = {});

// The parameter of classInstanceConflict.
Value baseId(const std::string& objectClass, const Value& instance);

// The text of a class, attribute, action or event identifier.
std::string idOf(const Value& identifier);

// The steps of an MP_C_OBJECT_INSTANCE.
Avas stepsOf(const Value& instance);

// What an MP_C_CMIS_LINKED_REPLY_ARGUMENT holds; any other value as it is.
const Value& unwrapped(const Value& reply);

// The attributes of a result or a list error, in order; a linked reply is looked into.
Avas attributesOf(const Value& reply);

// The value of one of them, or an absent one.
Value attributeOf(const Value& reply, const std::string& id);

// The identifiers and statuses of the errors in a get or set list error, in order.
std::vector<std::pair<std::string, OM_enumeration>> errorsOf(const Value& reply);

} // namespace test
