// Building, reading and comparing OM objects, for callers in C.
#include "ca/src/boundary.h"
#include "ca/src/builder.h"
#include "ca/src/value.h"

#include <algorithm>

using namespace quaro;

namespace {

// Tells whether two values match, for ca_compareOmObject. The syntaxes are tested first, since
// they decide which member of the value union may be read.
bool xom_IsSameAttribute(const OM_descriptor& a, const OM_descriptor& b) {
    if (xom::syntaxOf(a) != xom::syntaxOf(b))
        return false;
    // Subobjects match by content, not by handle: ca_compareOmObject comes back here for their own
    // descriptors, so nesting is followed to its full depth.
    if (xom::syntaxOf(a) == OM_S_OBJECT)
        return ca_compareOmObject(a.value.object, b.value.object);
    return xom::syntaxOf(a) == OM_S_NO_MORE_SYNTAXES || equalValues(a, b);
}

// The values of an attribute that must have some.
OM_return_code extractRequired(OM_private_object object, OM_type type, xom::Handle& copy) {
    const OM_return_code code =
        ca_extractAttribute(object, type, OM_EXCLUDE_ALL_BUT_THESE_TYPES | OM_EXCLUDE_SUBOBJECTS,
                            xom::Out(copy), nullptr);
    // Success without a value becomes OM_WRONG_VALUE_NUMBER, so that callers may dereference the
    // handle after OM_SUCCESS.
    return code == OM_SUCCESS && !copy ? OM_WRONG_VALUE_NUMBER : code;
}

} // namespace

// Both outputs are optional. The caller owns the object put in `copy`, which is null when there
// are no values; without `copy` the handle frees the values on return, and the call serves to
// count them.
OM_return_code ca_extractAttribute(OM_private_object object, OM_type type, OM_exclusions exclusions,
                                   OM_public_object* copy, OM_value_position* count) {
    const OM_type types[] = {type, OM_NO_MORE_TYPES};
    xom::Handle values;
    OM_value_position total = 0;
    const OM_return_code code =
        om_get(object, exclusions, types, OM_FALSE, 0, 0, xom::Out(values), &total);
    store(count, total);
    if (copy)
        *copy = total != 0 ? values.release() : nullptr;
    return code;
}

OM_return_code ca_addXomSubObject(OM_private_object object, OM_type type, OM_object subObject) {
    return xom::append(object, xom::object(type, subObject));
}

// Null descriptors leave the new object empty. One that cannot be filled is dropped with its
// handle, and the caller gets null with the code of om_put.
OM_return_code ca_createXomObj(OM_workspace workspace, OM_object_identifier omClass,
                               OM_private_object* object, const OM_descriptor* descriptors) {
    xom::Handle made;
    OM_return_code code = om_create(omClass, OM_FALSE, workspace, xom::Out(made));
    if (code == OM_SUCCESS && descriptors)
        code = om_put(made.get(), OM_INSERT_AT_END, descriptors, nullptr, 0, 0);
    *object = code == OM_SUCCESS ? made.release() : nullptr;
    return code;
}

// Gives the first AVA of an RDN with its type and value. The three outputs are set together at the
// end, so a failure on the way leaves them all null; after success the caller owns all three.
OM_return_code ca_get_ava(OM_private_object rdn, OM_public_object* ava, OM_public_object* type,
                          OM_public_object* value) {
    *ava = *type = *value = nullptr;
    xom::Handle avas, types, values;
    if (const OM_return_code code = extractRequired(rdn, MP_AVAS, avas))
        return code;
    if (xom::syntaxOf(*avas) != OM_S_OBJECT)
        return OM_NO_SUCH_OBJECT;
    OM_private_object first = avas->value.object;
    if (const OM_return_code code = extractRequired(first, MP_NAMING_ATTRIBUTE_ID, types))
        return code;
    if (const OM_return_code code = extractRequired(first, MP_NAMING_ATTRIBUTE_VALUE, values))
        return code;
    *ava = avas.release();
    *type = types.release();
    *value = values.release();
    return OM_SUCCESS;
}

OM_return_code ca_getNbRdn(OM_private_object instance, OM_uint* count) {
    const xom::Values name = nameIn(instance);
    *count = xom::count(name.object(), MP_RDNS);
    return name.code() == OM_SUCCESS ? OM_SUCCESS : OM_FUNCTION_DECLINED;
}

OM_return_code ca_giveSuperiorInst(ca_context_t* context, OM_private_object instance,
                                   OM_private_object* superior) {
    *superior = nullptr;
    const xom::Values name = nameIn(instance);
    if (name.code() != OM_SUCCESS)
        return failure(context, "CA TOOL: fails to extract MP_DISTINGUISHED_NAME", name.code());
    // An instance whose name is empty has no superior, which is no error: callers must test
    // `*superior` as well as the code.
    if (name.empty())
        return OM_SUCCESS;
    const xom::Values rdns(name.object(), MP_RDNS);
    if (rdns.code() != OM_SUCCESS)
        return failure(context, "CA TOOL: fails to extract MP_RDNS", rdns.code());
    if (rdns.empty())
        return OM_SUCCESS;

    Builder builder(context);
    xom::Handle result = builder.make(XOM_ID(MP_C_OBJECT_INSTANCE),
                                      {xom::object(MP_DISTINGUISHED_NAME, name.object())});
    // Removes the last RDN from the name inside the new object; the upper limit is exclusive. With
    // three RDNs it removes positions 2 up to 3, the third one; with one RDN, 0 up to 1, which
    // leaves a name without RDNs.
    builder.check(om_remove(xom::subobject(result.get(), MP_DISTINGUISHED_NAME), MP_RDNS,
                            rdns.size() - 1, rdns.size()),
                  "CA TOOL: fails to remove MP_RDNS");
    if (builder.ok())
        *superior = result.release();
    return builder.code();
}

// The order of the values counts, as they are compared pairwise from the start. An object that
// cannot be read equals nothing, not even itself.
OM_boolean ca_compareOmObject(OM_private_object first, OM_private_object second) {
    const xom::Values a(first);
    const xom::Values b(second);
    return a.code() == OM_SUCCESS && b.code() == OM_SUCCESS && a.size() <= b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), xom_IsSameAttribute);
}

OM_return_code ca_xom_getSessionFd(OM_private_object session, int* fd) {
    const xom::Values values(session, MP_FILE_DESCRIPTOR);
    *fd = values.empty() ? -1 : values[0].value.integer;
    return values.code();
}
