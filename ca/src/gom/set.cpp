// The default set method.
#include "ca/src/gom/attribute_list.h"
#include "ca/src/gom/method.h"
#include "ca/src/value.h"

namespace quaro {

namespace {

xom::KnownClass resultClass(XOM_OCTETS(MP_C_CMIS_SET_RESULT));
xom::KnownClass listErrorClass(XOM_OCTETS(MP_C_CMIS_SET_LIST_ERROR));
xom::KnownClass statusesClass(XOM_OCTETS(MP_C_SETOF_SET_INFO_STATUS));

const AttributeList::Form kSetForm = {&resultClass,
                                      &listErrorClass,
                                      &statusesClass,
                                      XOM_ID(MP_C_SET_INFO_STATUS),
                                      MP_SET_INFO_LIST,
                                      MP_SET_INFO_STATUS,
                                      MP_ATTRIBUTE_ERROR,
                                      "GOM SET: Failed add MP_ATTRIBUTE_LIST",
                                      "GOM SET: Failed add MP_SET_INFO_LIST",
                                      "GOM SET: Failed to create MP_C_ATTRIBUTE_ERROR object"};

// An MP_C_MODIFICATION, and what came of it.
struct Modification {
    explicit Modification(OM_private_object object)
        : attributeId(xom::subobject(object, MP_ATTRIBUTE_ID)),
          operand(object, MP_ATTRIBUTE_VALUE) {
        const xom::Values given(object, MP_MODIFY_OPERATOR);
        modifyOperator = given.empty() ? MP_T_REPLACE : given[0].value.integer;
    }

    OM_private_object attributeId;
    xom::Values operand;
    OM_enumeration modifyOperator;
    ca_attribute_t* attribute = nullptr;
    OM_descriptor result = kEmptyValue; // The new value, or an error status.
};

OM_uint32 permissionFor(OM_enumeration modifyOperator) {
    switch (modifyOperator) {
    case MP_T_REPLACE: return CA_O_REP;
    case MP_T_ADD_VALUES: return CA_O_ADD;
    case MP_T_REMOVE_VALUES: return CA_O_REM;
    case MP_T_SET_TO_DEFAULT: return CA_O_DEF;
    default: return 0;
    }
}

// The error that keeps a modification from the attribute's `set`.
std::optional<OM_enumeration> objectionTo(const Modification& modification) {
    const ca_attribute_t* attribute = modification.attribute;
    if (!attribute)
        return MP_E_NO_SUCH_ATTRIBUTE;
    if (attribute->operations == 0)
        return MP_E_INVALID_OPERATION;
    if (!(attribute->operations & permissionFor(modification.modifyOperator)))
        return MP_E_INVALID_OPERATOR;
    if (!attribute->set)
        return MP_E_INVALID_OPERATION;
    if (modification.operand.empty() && modification.modifyOperator != MP_T_SET_TO_DEFAULT)
        return MP_E_INVALID_ATTRIBUTE_VALUE;
    return {};
}

OM_return_code apply(const Subject& subject, Modification& modification, bool confirmed) {
    const AttributeLookup found = ca_gomFindAttId(subject.moClass(), modification.attributeId);
    if (found.code != OM_SUCCESS)
        return found.code;
    modification.attribute = found.attribute;
    if (const auto status = objectionTo(modification)) {
        modification.result = xom::enumeration(MP_ERROR_STATUS, *status);
        return OM_SUCCESS;
    }
    // The callback has a copy of its own: the request keeps its values.
    OM_descriptor operand[] = {modification.operand.empty() ? xom::kEnd : modification.operand[0],
                               xom::kEnd};
    return subject.set(*found.attribute, modification.modifyOperator,
                       modification.operand.empty() ? nullptr : operand, modification.result,
                       confirmed ? found.definingClass : nullptr);
}

void ca_gomAddErrorInSetListError(AttributeList& list, const Modification& modification) {
    const OM_enumeration status = modification.result.value.enumeration;
    const bool blamesOperator = status == MP_E_INVALID_OPERATION || status == MP_E_INVALID_OPERATOR;
    const OM_descriptor error[] = {
        xom::ofClass(XOM_ID(MP_C_ATTRIBUTE_ERROR)), xom::enumeration(MP_ERROR_STATUS, status),
        xom::object(MP_ATTRIBUTE_ID, modification.attributeId),
        blamesOperator ? xom::integer(MP_MODIFY_OPERATOR, modification.modifyOperator) : xom::kEnd,
        xom::kEnd};
    list.addError(error);
}

OM_return_code ca_gomSetConf(const Subject& subject, const xom::Values& modifications,
                             xom::Handle& answer) {
    AttributeList list(subject.context, kSetForm);
    for (const auto* next = modifications.begin(); next != modifications.end() && list.ok();
         ++next) {
        Modification modification(next->value.object);
        if (const OM_return_code code = apply(subject, modification, true))
            return code;
        if (isErrorStatus(modification.result))
            ca_gomAddErrorInSetListError(list, modification);
        else
            list.addValue(*modification.attribute, modification.result);
    }
    return list.finish(answer);
}

OM_return_code ca_gomSetUnConf(const Subject& subject, const xom::Values& modifications) {
    for (const OM_descriptor& next : modifications) {
        Modification modification(next.value.object);
        if (const OM_return_code code = apply(subject, modification, false))
            return code;
        if (modification.attribute)
            releaseValue(*modification.attribute, modification.result);
    }
    return OM_SUCCESS;
}

OM_return_code update(Atom& atom, const Subject& subject) {
    OM_private_object list = xom::subobject(atom.argument(), MP_MODIFICATION_LIST);
    if (!list)
        return OM_SUCCESS;
    const xom::Values modifications(list, MP_MODIFICATION);
    if (modifications.code() != OM_SUCCESS)
        return modifications.code();
    return atom.confirmed() ? ca_gomSetConf(subject, modifications, atom.result)
                            : ca_gomSetUnConf(subject, modifications);
}

OM_return_code callWriteHook(const Atom& atom, const Subject& subject) {
    subject.makeCurrent();
    return accessHooks(subject.moClass())
        .write(subject.context, MP_SET_IND, atom.operation->mode, atom.handle, subject.usrRef,
               subject.accessRef, atom.result.get());
}

} // namespace

OM_return_code ca_gomSetMethodRsp(Atom& atom, const Subject& subject) {
    traceReceived(atom);
    if (const auto ended = applyFilter(atom, subject))
        return *ended;

    if (update(atom, subject) != OM_SUCCESS && atom.confirmed()) {
        subject.check(MP_SET_IND); // The modifications before the failure have taken effect.
        return fail(atom, subject);
    }
    if (!accessHooks(subject.moClass()).write || subject.node.deleted)
        return ca_gomSetRsp(atom, subject);
    if (!atom.confirmed()) {
        callWriteHook(atom, subject);
        return ca_gomSetRsp(atom, subject);
    }

    atom.accessState = AccessState::Write;
    if (callWriteHook(atom, subject) == OM_SUCCESS || !atom.awaits(AccessState::Write))
        return OM_SUCCESS;
    atom.accessState = AccessState::Idle;
    return fail(atom, subject);
}

OM_return_code ca_gomSetRsp(Atom& atom, const Subject& subject) {
    if (subject.check(MP_SET_IND) != OM_SUCCESS)
        return fail(atom, subject);
    return finish(atom, subject, atom.result.get());
}

} // namespace quaro
