// The default create method.
#include "ca/src/create_check.h"
#include "ca/src/gom/attribute_list.h"
#include "ca/src/gom/method.h"
#include "ca/src/gom/naming.h"
#include "ca/src/reply.h"
#include "ca/src/response.h"
#include "ca/src/runtime.h"
#include "ca/src/value.h"
#include "platform/xom/budget.h"
#include "usr_caGo.h"

#include <utility>

using namespace quaro;

namespace {

// The naming value as the create hook gets it: a copy, which the hook may also fill.
struct LocalName {
    LocalName() = default;
    LocalName(const LocalName&) = delete;
    LocalName& operator=(const LocalName&) = delete;
    ~LocalName() { ca_free_copied_xom_value(&value); }

    OM_descriptor value = xom::kEnd;
};

// What the steps of one create pass on.
struct Creation {
    Atom& atom;
    CreateRequest request;
    // Filled in as the steps go: ca_gomGiveNameInfo() sets the placement, the reference check the
    // reference and the create hook the accessRef, which ca_gomCreateInitAtt() then puts into the
    // subject.
    Placement placement = {};
    NodeRef reference = {};
    void* accessRef = nullptr;
};

// Answers the request with a service error made from the refusal. If not even that object can be
// made, the atom gets a plain failure and the caller the builder's code.
OM_return_code ca_gomCreServErr(Atom& atom, const Refusal& refusal) {
    Builder builder(atom.context());
    const xom::Handle error =
        builder.serviceError(refusal.problem, refusal.parameter.get(),
                             "GOM CREATE: fails to create MP_C_CMIS_SERVICE_ERROR");
    if (error)
        return giveAnswer(atom, error.get());
    respondWithFailure(atom);
    return builder.code();
}

void removeFromTree(const Subject& subject) {
    Node& node = subject.node;
    // What lies below goes first, and the node stays if that fails. The flag is read again because
    // deleting the subtree may already have marked the node itself.
    if (!node.deleted && node.tree()->ca_deleteSubTree(subject.context, node) == OM_SUCCESS &&
        !node.deleted)
        node.tree()->ca_deleteTreeNode(subject.context, node);
}

// Whatever the delete hook thinks of that.
void undo(const Subject& subject) {
    // The hook goes first because it is given the node and the accessRef, which the two steps
    // after it take away. It is passed over for a node already deleted, but the access is freed
    // all the same.
    const auto hook = instanceHooks(subject.moClass()).delete_;
    subject.makeCurrent();
    if (hook && !subject.node.deleted)
        hook(subject.context, 0, OM_FALSE, subject.usrRef, &subject.node, subject.accessRef);
    removeFromTree(subject);
    subject.freeAccess();
}

// For when the `free` hook has run, if there is one: the delete hook would need the accessRef.
void undoAfterFree(const Subject& subject) {
    if (accessHooks(subject.moClass()).free)
        removeFromTree(subject);
    else
        undo(subject);
}

OM_return_code ca_gomCreCleanUp(Atom& atom, const Subject& subject, const Refusal& refusal = {}) {
    undo(subject);
    return ca_gomCreServErr(atom, refusal);
}

// An empty verdict means go on. The later tests rely on the earlier ones having found their
// pointers, and callCreateHook() follows the same pointers without testing them.
Verdict checkClass(ca_context_t* context, const ca_class_t& moClass) {
    if (!moClass.gdmo || !moClass.gdmo->bindings)
        trace(context, "GOM CREATE: No name binding method for %s", moClass.name);
    else if (!moClass.gdmo->instance)
        trace(context, "GOM CREATE: No instance callback for %s", moClass.name);
    else if (!moClass.gdmo->instance->create)
        trace(context, "GOM CREATE: No create callback for %s", moClass.name);
    else
        return {};
    return Refusal{};
}

// Needs the placement, whose binding is followed untested. A naming value without a syntax is one
// that the request did not give, so the binding must allow automatic naming: one with CA_N_CREATE
// and CA_N_REFERENCE alone accepts a named instance copied from a reference, but not an unnamed
// one.
Verdict checkBinding(const Creation& creation) {
    ca_context_t* context = creation.request.context;
    const OM_uint32 allowed = creation.placement.binding->oper;
    if (!(allowed & CA_N_CREATE))
        trace(context, "GOM CREATE: binding to use does not support create");
    else if (creation.reference && !(allowed & CA_N_REFERENCE))
        trace(context, "GOM CREATE: binding to use does not allow reference");
    else if (creation.placement.value.syntax == OM_S_NO_MORE_SYNTAXES &&
             !(allowed & CA_N_AUTOMATIC))
        trace(context, "GOM CREATE: binding to use does not allow automatic mode");
    else
        return {};
    return Refusal{};
}

Refusal refusalOfHook(ca_context_t* context, OM_enumeration status, const ca_binding_t& binding,
                      const OM_descriptor& namingValue) {
    if (status == MP_E_INVALID_ATTRIBUTE_VALUE)
        return refuseNamingValue(context, binding, namingValue);
    Builder builder(context);
    Refusal refusal{status};
    if (status == MP_E_MISSING_ATTRIBUTE_VALUE)
        refusal.parameter = builder.make(XOM_ID(MP_C_ATTRIBUTE_ID), {binding.namedBy->id->priv});
    // If the identifier could not be made, the status is dropped too, as it would lack its
    // parameter. The move is spelt out because a conditional expression does not move a local by
    // itself.
    return builder.ok() ? std::move(refusal) : Refusal{};
}

Verdict callCreateHook(Creation& creation) {
    ca_context_t* context = creation.request.context;
    ca_class_t& moClass = creation.request.moClass;
    const Placement& placement = creation.placement;
    LocalName name;
    name.value.type = placement.value.type;
    if (ca_copy_xom_value(&name.value, &placement.value) != OM_SUCCESS)
        return Refusal{};

    // The hook answers through these: the address of its node, the accessRef and an error. It can
    // fail in two ways: by its return code, which gives the default refusal, or by an error
    // status, which refusalOfHook() turns into a particular one.
    void* caRef = nullptr;
    OM_descriptor error = kEmptyValue;
    __ca_gom_class_p = &moClass;
    if (moClass.gdmo->instance->create(context, placement.superior, placement.binding, &name.value,
                                       &caRef, &creation.accessRef, &error) != OM_SUCCESS)
        return Refusal{};
    if (isErrorStatus(error))
        return refusalOfHook(context, error.value.enumeration, *placement.binding, name.value);

    // The hook's pointer is looked up in the tree before it is used as a node, so that an address
    // the tree does not know is refused, as is the root.
    Node* node = runtimeOf(context).tree.findByAddress(caRef);
    if (!node || node->isRoot()) {
        trace(context, "GOM CREATE: ca ref provided for %s is NULL", moClass.name);
        return Refusal{};
    }
    // From here on the atom holds the instance, and a failure has to undo it.
    creation.atom.node = NodeRef(node);
    return {};
}

// The checks run before the create hook, so that a request they refuse leaves no instance behind.
// checkBinding() comes after the two steps that find the placement and the reference, as it reads
// both.
Verdict ca_gomCreateWithBind(Creation& creation) {
    const CreateRequest& request = creation.request;
    if (Verdict verdict = checkClass(request.context, request.moClass))
        return verdict;
    if (Verdict verdict = ca_gomGiveNameInfo(request, creation.placement))
        return verdict;
    Node* reference = nullptr;
    if (Verdict verdict =
            ca_gomCreValidReference(request.context, request.argument, request.moClass, reference))
        return verdict;
    creation.reference = NodeRef(reference);
    if (Verdict verdict = checkBinding(creation))
        return verdict;
    return callCreateHook(creation);
}

Verdict ca_gomCreSetAttribute(const Subject& subject, const ca_binding_t& binding,
                              const GivenAttribute& given) {
    if (!given.hasIdentifier())
        return Refusal{};
    ca_attribute_t* attribute = findAttribute(subject.moClass(), given.identifier).attribute;
    if (!attribute)
        return refuse(subject.context, MP_E_NO_SUCH_ATTRIBUTE, given.id());
    // A reference object may have an attribute without a value, as a discriminator's destination.
    const bool hasValue = given.value.syntax != OM_S_NO_MORE_SYNTAXES;
    // Passed over, not refused: the naming value has already gone to the create hook, and an
    // attribute without a set function or a value has nothing to set.
    if (attribute == binding.namedBy || !attribute->set || !hasValue)
        return {};

    // The request keeps its values: the callback has one of its own.
    OM_descriptor operand[] = {given.value, xom::kEnd};
    // A result with an error status counts as a refusal although the call succeeded; any other is
    // released below, as nothing else uses it.
    OM_descriptor result;
    if (subject.set(*attribute, MP_T_REPLACE, operand, result) != OM_SUCCESS)
        return Refusal{};
    if (isErrorStatus(result))
        return refuse(subject.context, MP_E_INVALID_ATTRIBUTE_VALUE, given.object());
    releaseValue(*attribute, result);
    return {};
}

Verdict ca_gomCreSetAttrWithGetRes(const Subject& subject, const ca_binding_t& binding,
                                   const GivenAttributes& attributes) {
    // Stops at the first refusal. The values already set stay, as ca_gomCreateInitAtt() then
    // undoes the whole instance.
    for (const GivenAttribute& given : attributes)
        if (Verdict verdict = ca_gomCreSetAttribute(subject, binding, given))
            return verdict;
    return {};
}

// Called only with a reference, which it follows untested. The reference is read through its own
// node and usrRef but with the accessRef of the new instance.
Verdict ca_gomInitAttWithRefObj(const Creation& creation, const Subject& subject) {
    Node& reference = *creation.reference;
    // Must outlive the attributes taken from it, whose descriptors point into its objects. It may
    // be a list error; attributesIn() then finds the values that could be read.
    xom::Handle values;
    if (ca_gomGetAllAtt({subject.context, reference, reference.usrRef, subject.accessRef},
                        values)) {
        trace(subject.context, "GOM CREATE: Fails to access reference instance");
        return Refusal{};
    }
    return ca_gomCreSetAttrWithGetRes(subject, *creation.placement.binding,
                                      attributesIn(values.get()));
}

// The first values of a new instance, for which its set functions record no changes.
class FirstValues {
public:
    // Puts back the flag it found rather than false, so that a nested use leaves the outer one in
    // force.
    explicit FirstValues(ca_context_t* context)
        : runtime_(runtimeOf(context)), before_(std::exchange(runtime_.givingFirstValues, true)) {}
    FirstValues(const FirstValues&) = delete;
    ~FirstValues() { runtime_.givingFirstValues = before_; }

private:
    Runtime& runtime_;
    bool before_;
};

// Values of the reference go in first and those of the request after them, so the request wins: 3
// from the reference and 5 from the request leave 5. The handler runs after `first` has been
// destroyed, so the flag is back even when memory runs out.
Verdict initialise(const Creation& creation, const Subject& subject) try {
    const FirstValues first(subject.context);
    if (creation.reference)
        if (Verdict verdict = ca_gomInitAttWithRefObj(creation, subject))
            return verdict;
    return ca_gomCreSetAttrWithGetRes(subject, *creation.placement.binding,
                                      creation.request.attributes);
} catch (const std::bad_alloc&) {
    return Refusal{};
}

OM_return_code ca_gomCreateInitAtt(const Creation& creation) {
    Atom& atom = creation.atom;
    const Subject subject{atom.context(), *atom.node, atom.node->usrRef, creation.accessRef};
    if (const Verdict verdict = initialise(creation, subject))
        return ca_gomCreCleanUp(atom, subject, *verdict);
    // Its values may have been more than the budget had left.
    if (!xom::Budget::process().mayStore()) {
        trace(subject.context, "GOM CREATE: the memory budget is spent");
        return ca_gomCreCleanUp(atom, subject);
    }

    const auto write = accessHooks(subject.moClass()).write;
    if (!write || subject.node.deleted)
        return ca_gomCreSummUp(atom, subject);
    atom.setInTransition(true);
    // Set before the call, because the hook may answer before it returns, which moves the atom out
    // of this state.
    atom.accessState = AccessState::Write;
    subject.makeCurrent();
    const OM_return_code code = write(subject.context, MP_CREATE_IND, MP_T_CONFIRMED, atom.handle,
                                      subject.usrRef, subject.accessRef, nullptr);
    // A failing code counts only while the atom still waits for the write; otherwise the request
    // has been dealt with and must not be answered again.
    if (code == OM_SUCCESS || !atom.awaits(AccessState::Write))
        return OM_SUCCESS;
    atom.accessState = AccessState::Idle;
    return ca_gomCreCleanUp(atom, subject);
}

xom::KnownClass resultClass(XOM_OCTETS(MP_C_CMIS_CREATE_RESULT));

// Attributes that cannot be read are left out. The result goes straight to the stack: unless a
// trace prints it, its attributes, class and instance are their encodings. It is made in place,
// and takes the list without the walk of a public copy.
OM_return_code ca_gomCreBuildResult(const Subject& subject, xom::Handle& result) {
    constexpr const char* kNoList = "GOM CREATE: fails to add MP_ATTRIBUTE_LIST";
    const bool printed = printsReplies(subject.context, MP_CREATE_IND);
    xom::Handle values;
    ber::Writer gathered; // Holds the list when its attributes are gathered as encodings.
    Builder builder(subject.context);
    builder.check(printed ? ca_gomGetAllAtt(subject, values)
                          : ca_gomGetAllAttEncoded(subject, values, gathered));
    if (!builder.ok())
        return builder.code();
    builder.check(xom::building([&] { result.reset(resultClass.make().release()); }));
    builder.check(printed ? addClassAndInstance(result.get(), subject.node)
                          : addEncodedClassAndInstance(result.get(), subject.node,
                                                       subject.node.tree()->lastNotifiedSuperior(),
                                                       true));
    // Even an empty SET OF has a header, so a size of zero means that the attributes are in
    // `values` instead.
    if (gathered.size() != 0) {
        if (builder.ok())
            builder.check(xom::building([&] {
                              xom::Object::from(result.get())
                                  .add(xom::string(MP_ATTRIBUTE_LIST, OM_S_ENCODING_STRING,
                                                   gathered.bytes()));
                          }),
                          kNoList);
        return builder.code();
    }

    const xom::Values list(values.get(), MP_ATTRIBUTE_LIST);
    if (!list.empty()) {
        if (builder.ok())
            builder.check(xom::building([&] { xom::Object::from(result.get()).add(list[0]); }),
                          kNoList);
        return builder.code();
    }
    // What a list error holds, whether objects or encodings.
    xom::Handle readable = builder.make(XOM_ID(MP_C_SETOF_ATTRIBUTE), {});
    for (const OM_descriptor& status :
         xom::Values(xom::subobject(values.get(), MP_GET_INFO_LIST), MP_GET_INFO_STATUS)) {
        const xom::Values attribute(status.value.object, MP_ATTRIBUTE);
        if (!attribute.empty())
            builder.add(readable.get(), attribute[0]);
    }
    builder.add(result.get(), xom::object(MP_ATTRIBUTE_LIST, readable.get()), kNoList);
    return builder.code();
}

} // namespace

OM_return_code quaro::ca_gomCreSummUp(Atom& atom, const Subject& subject) {
    atom.setInTransition(false);
    if (atom.result && !xom::isInstance(atom.result.get(), XOM_ID(MP_C_CMIS_CREATE_RESULT))) {
        undo(subject); // The write hook has answered with an error.
        return giveAnswer(atom, atom.result.get());
    }
    const auto build = [&] { return ca_gomCreBuildResult(subject, atom.result); };
    // A create result that the write hook has given is kept; only a missing one is built. The
    // check runs after that, while the instance can still be undone in full.
    if ((!atom.result && guarded(build) != OM_SUCCESS) ||
        subject.check(MP_CREATE_IND) != OM_SUCCESS)
        return ca_gomCreCleanUp(atom, subject);
    // The access is freed before the answer is given, so that a failure here can still reach the
    // manager as an error.
    if (subject.freeAccess() != OM_SUCCESS) {
        undoAfterFree(subject);
        return ca_gomCreServErr(atom, {});
    }
    const OM_return_code code = giveAnswer(atom, atom.result.get());
    if (atom.operation->internalError) // The manager got a failure in place of the result.
        undoAfterFree(subject);
    return code;
}

OM_return_code ca_gomCreMethod(ca_context_t* context, OM_private_object argument,
                               OM_sint32 invokeId) {
    return withAtom(context, invokeId, MP_CREATE_IND, [&](Atom& atom) {
        traceReceived(atom);
        if (!xom::Budget::process().mayStore()) {
            trace(context, "GOM CREATE: the memory budget is spent");
            return ca_gomCreServErr(atom, {});
        }
        // The attributes point into the argument, which must last as long as the creation.
        Creation creation{atom, {context, atom.moClass(), argument, attributesIn(argument)}};
        if (const Verdict refusal = ca_gomCreateWithBind(creation))
            return ca_gomCreServErr(atom, *refusal);
        return ca_gomCreateInitAtt(creation);
    });
}

OM_boolean ca_gomChangesAreReported(ca_context_t* context) {
    // The context and its internal part are tested before runtimeOf() is called; without either of
    // them, changes count as reported.
    const bool first = context && context->internal && runtimeOf(context).givingFirstValues;
    return first ? OM_FALSE : OM_TRUE;
}
