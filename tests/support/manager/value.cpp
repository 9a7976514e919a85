/*
 * Builds OM values as trees that own their data, and carries them to and from XOM. The small
 * makers fill one node, object() and listOf() hang members on a class node through add(), and
 * valueOf() copies what XOM holds into the same form. Public goes the other way: its descriptors
 * point into its own copy of the tree, and makePrivate() and the printing operator pass them on.
 */
#include "tests/support/manager/value.h"

#include "tests/support/hex.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>

namespace test {

// Not defaulted: clang 14 cannot do that for a type that holds itself.
bool Value::operator==(const Value& other) const {
    return syntax == other.syntax && number == other.number && octets == other.octets &&
           members == other.members;
}

bool Value::is(OM_object_identifier classId) const {
    // The class must be this very one: an object of a subclass does not match.
    return syntax == OM_S_OBJECT && octets == xom::view(classId);
}

const Value& Value::operator[](OM_type type) const {
    // It has no members, so a chain of lookups that misses at one step stays absent to the end
    // instead of failing.
    static const Value absent;
    for (const auto& [memberType, member] : members) {
        if (memberType == type)
            return member;
    }
    return absent;
}

std::vector<Value> Value::all(OM_type type) const {
    std::vector<Value> values;
    for (const auto& [memberType, member] : members) {
        if (memberType == type)
            values.push_back(member);
    }
    return values;
}

// Members are kept in the order of om_get, so that equal objects compare equal.
Value& Value::add(OM_type type, Value member) {
    // The new value goes behind those of its own type: with types 3, 5, 7, another 5 lands at
    // index 2. So repeated values keep the order in which they were added.
    const auto place = std::partition_point(members.begin(), members.end(),
                                            [&](const auto& each) { return each.first <= type; });
    if (member)
        members.emplace(place, type, std::move(member));
    return *this;
}

Value boolean(bool value) {
    return {OM_S_BOOLEAN, value};
}

Value integer(OM_integer value) {
    return {OM_S_INTEGER, value};
}

Value enumerated(OM_enumeration value) {
    return {OM_S_ENUMERATION, value};
}

Value null() {
    return {OM_S_NULL};
}

Value text(OM_syntax syntax, std::string octets) {
    return {syntax, 0, std::move(octets)};
}

Value graphic(std::string characters) {
    return text(OM_S_GRAPHIC_STRING, std::move(characters));
}

Value oid(const std::string& dotted) {
    // An arc never takes more octets than it has digits, so the length of the text is room enough:
    // "1.3.6" needs two octets of its five.
    std::string contents(dotted.size(), '\0');
    contents.resize(OMPencodeOID(contents.data(), contents.size(), dotted.c_str()));
    if (contents.empty())
        throw std::invalid_argument("not an object identifier: " + dotted);
    return text(OM_S_OBJECT_IDENTIFIER_STRING, contents);
}

Value encoded(const std::string& hex) {
    return text(OM_S_ENCODING_STRING, fromHex(hex));
}

Value object(OM_object_identifier classId, const Members& members) {
    Value made = text(OM_S_OBJECT, std::string(xom::view(classId)));
    // Through add(), so the members may come in any order and absent ones are dropped.
    for (const auto& [type, member] : members)
        made.add(type, member);
    return made;
}

Value listOf(OM_object_identifier classId, OM_type type, const std::vector<Value>& values) {
    Value made = object(classId);
    for (const Value& value : values)
        made.add(type, value);
    return made;
}

std::string dotted(const Value& identifier) {
    const std::string& contents = identifier.octets;
    // An octet adds at most four characters, as in ".127", so five for each are plenty.
    std::string result(5 * contents.size() + 1, '\0');
    result.resize(OMPdecodeOID(contents.data(), contents.size(), result.data(), result.size()));
    return result;
}

Value valueOf(const OM_descriptor& descriptor) {
    const OM_syntax syntax = xom::syntaxOf(descriptor);
    if (syntax == OM_S_OBJECT)
        return valueOf(descriptor.value.object);
    if (xom::isString(syntax))
        return text(syntax, std::string(xom::view(descriptor.value.string)));
    return {syntax, xom::isWord(syntax) ? descriptor.value.integer : 0};
}

Value valueOf(OM_private_object source) {
    const xom::Values values(source);
    if (values.empty())
        return {};
    // The first descriptor names the class; the attributes follow it.
    Value made = object(values[0].value.string);
    made.members.reserve(values.size() - 1);
    for (std::size_t i = 1; i < values.size(); ++i)
        made.members.emplace_back(values[i].type, valueOf(values[i]));
    return made;
}

// describe() fills objects_ and points into value_, so descriptor_ has to stay the last of the
// three in the class.
Public::Public(Value value, OM_type type)
    : value_(std::move(value)), descriptor_(describe(type, value_)) {}

OM_public_object Public::object() {
    return value_.syntax == OM_S_OBJECT ? descriptor_.value.object : nullptr;
}

OM_descriptor Public::describe(OM_type type, const Value& value) {
    if (xom::isWord(value.syntax))
        return xom::word(type, value.syntax, value.number);
    if (value.syntax != OM_S_OBJECT)
        return xom::string(type, value.syntax, value.octets);
    // A list, because the recursion below appends to objects_ while this reference is in use. Two
    // more places are for the class and the end mark.
    std::vector<OM_descriptor>& list = objects_.emplace_back();
    list.reserve(value.members.size() + 2);
    list.push_back(xom::ofClass(xom::asString(value.octets)));
    for (const auto& [memberType, member] : value.members)
        list.push_back(describe(memberType, member));
    list.push_back(xom::kEnd);
    return xom::object(type, list.data());
}

xom::Handle makePrivate(OM_workspace workspace, const Value& value) {
    xom::Handle made;
    OM_return_code code = xom::create(workspace, xom::asString(value.octets), {}, made);
    // The temporary Public lives until om_put returns, and so do the descriptors that it lends.
    if (code == OM_SUCCESS)
        code = om_put(made.get(), OM_INSERT_AT_END, Public(value).object(), nullptr, 0, 0);
    if (code != OM_SUCCESS)
        throw std::runtime_error("XOM refused the object with " + std::to_string(code));
    return made;
}

std::ostream& operator<<(std::ostream& stream, const Value& value) {
    // The hook is a plain function pointer, which cannot capture the stream.
    static std::ostream* current;
    current = &stream;
    const auto previous = OMPCustomizeOMPexamin([](const char* line) { *current << line; });
    Public printable(value);
    // A value that is no object has no list of its own, so it gets one with a single entry.
    const OM_descriptor alone[] = {*printable.descriptor(), xom::kEnd};
    OMPexamin(printable.object() ? printable.object() : alone, 2, 0);
    OMPCustomizeOMPexamin(previous);
    return stream;
}

} // namespace test
