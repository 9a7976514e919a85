// The default set method.
#include "ca/src/gom/attribute_list.h"
#include "ca/src/gom/method.h"
#include "ca/src/mit/name.h"
#include "ca/src/mit/tree.h"
#include "ca/src/reply.h"
#include "ca/src/response.h"
#include "ca/src/value.h"
#include "platform/xom/budget.h"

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

// An MP_C_MODIFICATION, and what came of it. Its values are those of the request, which keeps
// them.
struct Modification {
    explicit Modification(OM_private_object object)
        : attributeId(xom::subobject(object, MP_ATTRIBUTE_ID)) {
        const xom::Values given(object, MP_MODIFY_OPERATOR);
        modifyOperator = given.empty() ? MP_T_REPLACE : given[0].value.integer;
        const xom::Values operands(object, MP_ATTRIBUTE_VALUE);
        if (!operands.empty())
            operand = operands[0];
    }

    // As read from the request's octets.
    Modification(const OM_descriptor* given, const OM_descriptor& identifier,
                 const OM_descriptor* value)
        : identifier(identifier), modifyOperator(given ? given->value.integer : MP_T_REPLACE) {
        if (value)
            operand = *value;
    }

    bool hasOperand() const { return operand.type != OM_NO_MORE_TYPES; }

    OM_private_object attributeId = nullptr; // Or else the one value of the identifier.
    OM_descriptor identifier = xom::kEnd;
    OM_enumeration modifyOperator;
    OM_descriptor operand = xom::kEnd;
    ca_attribute_t* attribute = nullptr;
    OM_descriptor result = kEmptyValue; // The new value, or an error status.
};

// Gives `each` the modifications in turn while it returns true: read from the octets of a
// request, or else from the objects.
template <class Each>
OM_return_code forEachModification(OM_private_object list, Each each) {
    const OMP_modification_reader read = [](void* reader, const OM_descriptor* given,
                                            const OM_descriptor* identifier,
                                            const OM_descriptor* value) -> OM_boolean {
        Modification modification(given, *identifier, value);
        return (*static_cast<Each*>(reader))(modification) ? OM_TRUE : OM_FALSE;
    };
    if (OMPreadModifications(list, read, &each) == MP_SUCCESS)
        return OM_SUCCESS;
    const xom::Values modifications(list, MP_MODIFICATION);
    if (modifications.code() != OM_SUCCESS)
        return modifications.code();
    for (const OM_descriptor& next : modifications) {
        Modification modification(next.value.object);
        if (!each(modification))
            break;
    }
    return OM_SUCCESS;
}

OM_uint32 permissionFor(OM_enumeration modifyOperator) {
    switch (modifyOperator) {
    case MP_T_REPLACE: return CA_O_REP;
    case MP_T_ADD_VALUES: return CA_O_ADD;
    case MP_T_REMOVE_VALUES: return CA_O_REM;
    case MP_T_SET_TO_DEFAULT: return CA_O_DEF;
    default: return 0;
    }
}

// The bits of the operators. CA_O_GET only says that the attribute can be read.
constexpr OM_uint32 kModifyOperators = CA_O_ADD | CA_O_REM | CA_O_DEF | CA_O_REP;

// The error that keeps a modification from the attribute's `set`. An attribute that no operator
// modifies refuses the operation itself; one that some other operator modifies, the operator.
std::optional<OM_enumeration> objectionTo(const Modification& modification) {
    const ca_attribute_t* attribute = modification.attribute;
    if (!attribute)
        return MP_E_NO_SUCH_ATTRIBUTE;
    if ((attribute->operations & kModifyOperators) == 0)
        return MP_E_INVALID_OPERATION;
    if (!(attribute->operations & permissionFor(modification.modifyOperator)))
        return MP_E_INVALID_OPERATOR;
    if (!attribute->set)
        return MP_E_INVALID_OPERATION;
    if (!modification.hasOperand() && modification.modifyOperator != MP_T_SET_TO_DEFAULT)
        return MP_E_INVALID_ATTRIBUTE_VALUE;
    return {};
}

OM_return_code apply(const Subject& subject, Modification& modification, bool confirmed) {
    const AttributeLookup found = modification.attributeId
                                      ? ca_gomFindAttId(subject.moClass(), modification.attributeId)
                                      : findAttribute(subject.moClass(), modification.identifier);
    if (found.code != OM_SUCCESS)
        return found.code;
    modification.attribute = found.attribute;
    if (const auto status = objectionTo(modification)) {
        modification.result = xom::enumeration(MP_ERROR_STATUS, *status);
        return OM_SUCCESS;
    }
    // The callback has a copy of its own: the request keeps its values.
    OM_descriptor operand[] = {modification.operand, xom::kEnd};
    return subject.set(*found.attribute, modification.modifyOperator,
                       modification.hasOperand() ? operand : nullptr, modification.result,
                       confirmed ? found.definingClass : nullptr);
}

void ca_gomAddErrorInSetListError(AttributeList& list, const Modification& modification) {
    const OM_enumeration status = modification.result.value.enumeration;
    const bool blamesOperator = status == MP_E_INVALID_OPERATION || status == MP_E_INVALID_OPERATOR;
    const Wrapper identifier(XOM_ID(MP_C_ATTRIBUTE_ID), modification.identifier);
    const OM_descriptor error[] = {
        xom::ofClass(XOM_ID(MP_C_ATTRIBUTE_ERROR)), xom::enumeration(MP_ERROR_STATUS, status),
        xom::object(MP_ATTRIBUTE_ID,
                    modification.attributeId ? modification.attributeId : identifier.get()),
        blamesOperator ? xom::integer(MP_MODIFY_OPERATOR, modification.modifyOperator) : xom::kEnd,
        xom::kEnd};
    list.addError(error);
}

// The set result with its attribute list given as its encoding, as AttributeList::finish makes it.
OM_return_code resultOf(ber::Bytes attributes, xom::Handle& answer) {
    ber::Writer list;
    list.raw(attributes);
    list.wrap(ber::kSet, 0);
    return xom::building([&] {
        xom::ObjectPtr result = resultClass.make();
        result->add(xom::string(MP_ATTRIBUTE_LIST, OM_S_ENCODING_STRING, list.bytes()));
        answer.reset(result.release());
    });
}

// The answer goes straight to the stack, unless a trace prints it or a hook is given it.
AttributeList::Reader readerOf(const Subject& subject) {
    return accessHooks(subject.moClass()).write || printsReplies(subject.context, MP_SET_IND)
               ? AttributeList::Reader::Anyone
               : AttributeList::Reader::StackOnly;
}

// The tags of a set result that is written here whole, from the encodings of its list, class and
// instance, as the stack would write it, with no answer object: the result of the only reply, for
// the stack alone, of an agent that asks for class and instance. Empty where the answer takes the
// way of objects.
std::optional<ResultTags> encodedResultTags(const Atom& atom, const Subject& subject) {
    if (atom.operation->linked || !runtimeOf(atom.context()).addMocAndMoi ||
        readerOf(subject) != AttributeList::Reader::StackOnly)
        return {};
    return setResultTags();
}

// The attributes of a result, one after the other, when they were gathered as their encodings.
struct EncodedList {
    ber::Writer attributes;
    bool gathered = false;
};

// With `encoded`, an answer for the stack alone whose attributes are gathered as their encodings
// leaves them there and makes no answer object.
OM_return_code ca_gomSetConf(const Subject& subject, OM_private_object modifications,
                             xom::Handle& answer, EncodedList* encoded) {
    const auto reader = readerOf(subject);
    AttributeList list(subject.context, kSetForm, reader);
    OM_return_code code = OM_SUCCESS;
    const OM_return_code read = forEachModification(modifications, [&](Modification& modification) {
        if (!list.ok())
            return false;
        code = apply(subject, modification, true);
        if (code != OM_SUCCESS)
            return false;
        if (isErrorStatus(modification.result))
            ca_gomAddErrorInSetListError(list, modification);
        else {
            list.add(*modification.attribute, modification.result);
            releaseValue(*modification.attribute, modification.result);
        }
        return true;
    });
    if (read != OM_SUCCESS)
        return read;
    if (code != OM_SUCCESS)
        return code;
    if (const auto attributes = encoded ? list.gathered() : std::nullopt) {
        encoded->gathered = true;
        return xom::building([&] { encoded->attributes.raw(*attributes); });
    }
    return list.finish(answer);
}

OM_return_code ca_gomSetUnConf(const Subject& subject, OM_private_object modifications) {
    OM_return_code code = OM_SUCCESS;
    const OM_return_code read = forEachModification(modifications, [&](Modification& modification) {
        code = apply(subject, modification, false);
        if (code != OM_SUCCESS)
            return false;
        if (modification.attribute)
            releaseValue(*modification.attribute, modification.result);
        return true;
    });
    return read != OM_SUCCESS ? read : code;
}

OM_return_code update(Atom& atom, const Subject& subject, EncodedList* encoded) {
    OM_private_object list = xom::subobject(atom.argument(), MP_MODIFICATION_LIST);
    if (!list)
        return OM_SUCCESS;
    if (!xom::Budget::process().mayStore()) {
        trace(subject.context, "GOM SET: the memory budget is spent");
        return OM_MEMORY_INSUFFICIENT;
    }
    return atom.confirmed() ? ca_gomSetConf(subject, list, atom.result, encoded)
                            : ca_gomSetUnConf(subject, list);
}

// After the check hook, as ca_gomSetRsp, with the attributes of the result as their encodings.
OM_return_code answerEncoded(Atom& atom, const Subject& subject, const ResultTags& tags,
                             ber::Writer& writer) {
    if (subject.check(MP_SET_IND) != OM_SUCCESS)
        return fail(atom, subject);
    const std::size_t listSize = writer.size();
    bool whole = false;
    const OM_return_code built = xom::building([&] {
        whole = putResult(writer, tags.list, tags.result, atom.node.get(),
                          atom.node->tree()->lastNotifiedSuperior());
    });
    if (built == OM_SUCCESS && whole) {
        subject.freeAccess();
        return giveEncodedAnswer(atom, writer, Reply::Only);
    }
    // The class or the instance takes the way of objects, and so does the answer. The writer
    // still ends with the attributes.
    if (resultOf(writer.bytes().substr(writer.size() - listSize), atom.result) != OM_SUCCESS)
        return fail(atom, subject);
    return finish(atom, subject, atom.result.get());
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

    const auto tags = atom.confirmed() ? encodedResultTags(atom, subject) : std::nullopt;
    EncodedList encoded;
    if (update(atom, subject, tags ? &encoded : nullptr) != OM_SUCCESS && atom.confirmed()) {
        subject.check(MP_SET_IND); // The modifications before the failure have taken effect.
        return fail(atom, subject);
    }
    if (encoded.gathered)
        return answerEncoded(atom, subject, *tags, encoded.attributes);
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

std::size_t countModifications(OM_private_object list) {
    std::size_t count = 0;
    const OMP_modification_reader counter = [](void* reader, const OM_descriptor*,
                                               const OM_descriptor*,
                                               const OM_descriptor*) -> OM_boolean {
        ++*static_cast<std::size_t*>(reader);
        return OM_TRUE;
    };
    return OMPreadModifications(list, counter, &count) == MP_SUCCESS
               ? count
               : xom::count(list, MP_MODIFICATION);
}

OM_return_code ca_gomSetRsp(Atom& atom, const Subject& subject) {
    if (subject.check(MP_SET_IND) != OM_SUCCESS)
        return fail(atom, subject);
    return finish(atom, subject, atom.result.get());
}

} // namespace quaro
