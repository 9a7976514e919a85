// The om_ functions: guards, then a call through the function table.
#include "platform/xom/functions.h"
#include "platform/xom/handle.h"

// Checks the handles and result pointers of each call, then passes the arguments on unchanged to
// the table entry that does the work. om_create and om_copy, which are given a workspace, reach
// the table through it; the rest use kFunctions directly. The guards return OM_SUCCESS, which is
// 0, to let a call through, so each function can return a nonzero guard result at once.
OM_EXPORT(OM_BER)

namespace {

using xom::kFunctions;

OM_return_code guardPrivate(const OM_descriptor* object) {
    if (!object)
        return OM_NO_SUCH_OBJECT;
    return xom::isPrivate(object) ? OM_SUCCESS : OM_NOT_PRIVATE;
}

// Looks only at the first descriptor, where the flags are kept. Unlike guardPrivate it also admits
// the public copies of om_get, which om_delete has to release as well.
OM_return_code guardServiceGenerated(const OM_descriptor* object) {
    if (!object)
        return OM_NO_SUCH_OBJECT;
    return (object->syntax & OM_S_SERVICE_GENERATED) != 0 ? OM_SUCCESS : OM_NOT_THE_SERVICES;
}

} // namespace

OM_return_code om_create(OM_object_identifier classId, OM_boolean initialise,
                         OM_workspace workspace, OM_private_object* object) {
    // This has to come before the next statement, which reads the table out of the workspace.
    if (!workspace)
        return OM_NO_SUCH_WORKSPACE;
    return object ? workspace->functions->create(classId, initialise, workspace, object)
                  : OM_POINTER_INVALID;
}

OM_return_code om_copy(OM_private_object original, OM_workspace workspace,
                       OM_private_object* copy) {
    if (!workspace)
        return OM_NO_SUCH_WORKSPACE;
    // The order decides which code is returned when several arguments are bad: a null workspace is
    // reported before a bad original, and that before a null result pointer.
    if (const OM_return_code refused = guardPrivate(original))
        return refused;
    return copy ? workspace->functions->copy(original, workspace, copy) : OM_POINTER_INVALID;
}

OM_return_code om_put(OM_private_object destination, OM_modification modification,
                      const OM_descriptor* source, OM_type_list types, OM_value_position initial,
                      OM_value_position limit) {
    if (const OM_return_code refused = guardPrivate(destination))
        return refused;
    // A null source counts as a missing object, not as a bad pointer. It is not tested for being
    // private, because plain descriptor lists are accepted too.
    return source ? kFunctions.put(destination, modification, source, types, initial, limit)
                  : OM_NO_SUCH_OBJECT;
}

OM_return_code om_get(OM_private_object original, OM_exclusions exclusions, OM_type_list types,
                      OM_boolean localStrings, OM_value_position initial, OM_value_position limit,
                      OM_public_object* copy, OM_value_position* total) {
    if (const OM_return_code refused = guardPrivate(original))
        return refused;
    return kFunctions.get(original, exclusions, types, localStrings, initial, limit, copy, total);
}

OM_return_code om_instance(OM_object subject, OM_object_identifier classId, OM_boolean* instance) {
    if (const OM_return_code refused = guardServiceGenerated(subject))
        return refused;
    return instance ? kFunctions.instance(subject, classId, instance) : OM_POINTER_INVALID;
}

OM_return_code om_remove(OM_private_object subject, OM_type type, OM_value_position initial,
                         OM_value_position limit) {
    if (const OM_return_code refused = guardPrivate(subject))
        return refused;
    return kFunctions.remove(subject, type, initial, limit);
}

OM_return_code om_delete(OM_object subject) {
    if (const OM_return_code refused = guardServiceGenerated(subject))
        return refused;
    return kFunctions.delete_(subject);
}

OM_return_code om_encode(OM_private_object original, OM_object_identifier rules,
                         OM_private_object* encoding) {
    // The original is judged first, so a public object with a null result pointer gives
    // OM_NOT_PRIVATE, not OM_POINTER_INVALID.
    if (const OM_return_code refused = guardPrivate(original))
        return refused;
    return encoding ? kFunctions.encode(original, rules, encoding) : OM_POINTER_INVALID;
}

OM_return_code om_decode(OM_private_object encoding, OM_private_object* original) {
    if (const OM_return_code refused = guardPrivate(encoding))
        return refused;
    return original ? kFunctions.decode(encoding, original) : OM_POINTER_INVALID;
}
