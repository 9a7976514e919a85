#include "ca/src/dispatch.h"

#include "ca/src/builder.h"
#include "ca/src/gom/filter.h"
#include "ca/src/mit/locate.h"
#include "ca/src/send.h"
#include "platform/xom/object.h"
#include "platform/xom/repeated_line.h"
#include "usr_caGo.h"

#include <algorithm>
#include <unordered_map>

namespace quaro {

namespace {

// Opens an operation and lets `work` call its methods.
template <class Work>
void perform(const Request& request, xom::Handle& argument, Work&& work) {
    Operations& operations = runtimeOf(request.context).operations;
    const auto operation = operations.ca_createOperCtx(request, std::move(argument));
    endDispatchStep(*operation, guarded([&] { return work(operation); }));
}

// What the dispatch reads of a get's, set's, action's or delete's argument, in one pass over its
// values: the first value of each of the base's attributes when it is an object, and whether there
// is a filter.
struct Targets {
    OM_private_object classObj = nullptr;
    OM_private_object instance = nullptr;
    OM_private_object attributeIdList = nullptr;
    bool filter = false;
};

Targets targetsOf(OM_private_object argument) {
    Targets targets;
    if (!argument || !xom::isPrivate(argument))
        return targets;
    OM_type last = OM_NO_MORE_TYPES;
    for (const OM_descriptor& value : xom::Object::from(argument).values()) {
        const bool first = std::exchange(last, value.type) != value.type;
        const OM_private_object object = value.syntax == OM_S_OBJECT ? value.value.object : nullptr;
        if (value.type == MP_BASE_MANAGED_OBJECT_CLASS && first)
            targets.classObj = object;
        else if (value.type == MP_BASE_MANAGED_OBJECT_INSTANCE && first)
            targets.instance = object;
        else if (value.type == MP_ATTRIBUTE_ID_LIST && first)
            targets.attributeIdList = object;
        else if (value.type == MP_FILTER)
            targets.filter = true;
    }
    return targets;
}

// Each item of a filter, and each attribute that a get names, is work for every object of the
// scope. Beyond these the agent does not begin: no honest request comes near them.
constexpr std::size_t kMostFilterItems = 1024;
constexpr std::size_t kMostAttributeIds = 1024;

bool isTooComplex(OM_private_object argument, bool filter, OM_private_object attributeIdList) {
    return (filter && countFilterItems(argument, kMostFilterItems) > kMostFilterItems) ||
           xom::count(attributeIdList, MP_ATTRIBUTE_ID) > kMostAttributeIds;
}

// An instance of that name that is not of the class is classInstanceConflict: an instance is of
// its own class alone, and the kit makes none allomorphic to another.
Verdict refuseMissingBase(ca_context_t* context, OM_private_object classObj,
                          OM_private_object instance, bool ofAnyClass) {
    Node* other = nullptr;
    if (!ofAnyClass && resolve(context, nullptr, instance, other) != OM_SUCCESS)
        return Refusal{};
    if (!other || other->inTransition)
        return refuse(context, MP_E_NO_SUCH_OBJECT_INSTANCE, instance);
    Builder builder(context);
    xom::Handle conflict = builder.make(XOM_ID(MP_C_BASE_MANAGED_OBJECT_ID),
                                        {xom::object(MP_BASE_MANAGED_OBJECT_CLASS, classObj),
                                         xom::object(MP_BASE_MANAGED_OBJECT_INSTANCE, instance)});
    if (!builder.ok())
        return Refusal{};
    return Refusal{MP_E_CLASS_INSTANCE_CONFLICT, std::move(conflict)};
}

Verdict findBase(ca_context_t* context, const Targets& targets, Node*& base) {
    OM_private_object classObj = targets.classObj;
    if (!classObj)
        return Refusal{};
    const ca_class_t* moClass = runtimeOf(context).dictionary.ca_metaFindDescForClass(classObj);
    if (!moClass && context->checkClass)
        return refuse(context, MP_E_NO_SUCH_OBJECT_CLASS, classObj);

    OM_private_object instance = targets.instance;
    if (!instance)
        return Refusal{};
    const ca_class_t* within = moClass && !(moClass->flags & CA_F_ACTUAL) ? moClass : nullptr;
    if (moClass && (base = quickBase(runtimeOf(context), within, instance)))
        return {};
    if (moClass && resolve(context, within, instance, base))
        return Refusal{};
    if (base && !base->inTransition)
        return {};
    return refuseMissingBase(context, classObj, instance, moClass && !within);
}

Verdict ca_processGetSetActionDeleteInd(const Request& request, xom::Handle& argument) {
    Node* base = nullptr;
    const Targets targets = targetsOf(argument.get());
    OM_private_object idList = request.primitive == MP_GET_IND ? targets.attributeIdList : nullptr;
    if ((targets.filter || idList) && isTooComplex(argument.get(), targets.filter, idList))
        return Refusal{MP_E_COMPLEXITY_LIMITATION};
    if (Verdict verdict = findBase(request.context, targets, base))
        return verdict;
    perform(request, argument, [&](const std::shared_ptr<Operation>& operation) {
        operation->filter = targets.filter;
        if (request.primitive == MP_GET_IND)
            operation->attributeIdList = idList;
        return ca_applyScoping(operation, *base);
    });
    return {};
}

Verdict ca_processCreateInd(const Request& request, xom::Handle& argument) {
    ca_context_t* context = request.context;
    Runtime& runtime = runtimeOf(context);
    OM_private_object classObj = xom::subobject(argument.get(), MP_MANAGED_OBJECT_CLASS);
    if (!classObj)
        return Refusal{};
    ca_class_t* moClass = runtime.dictionary.ca_metaFindDescForClass(classObj);
    if (!moClass)
        return refuse(context, MP_E_NO_SUCH_OBJECT_CLASS, classObj);
    if (!moClass->create)
        return Refusal{};
    if (context->checkClass && moClass->create != ca_gomCreMethod)
        if (Verdict verdict = ca_validateCreate(context, argument.get(), *moClass))
            return verdict;

    perform(request, argument, [&](const std::shared_ptr<Operation>& operation) {
        operation->moClass = moClass;
        operation->linked = false;
        const auto atom = runtime.operations.ca_createAtomCtx(operation, nullptr);
        const OM_return_code code = moClass->create(context, atom->argument(), atom->handle);
        if (code != OM_SUCCESS)
            runtime.operations.ca_updateOperationCtx(*atom);
        endIfUnconfirmed(*atom);
        return code;
    });
    return {};
}

// The get ends at once with operationCancelled, after the linked replies already sent. Answers
// that are still to come for its objects are dropped.
void cancel(Operation& get) {
    get.cancelled = true;
    if (!get.answered)
        ca_ServiceError(get, MP_E_OPERATION_CANCELLED);
    get.answered = true;
    if (get.walk) {
        runtimeOf(get.context).operations.stopWalk(get);
        endDispatchStep(get, OM_SUCCESS);
    }
}

Verdict ca_processCancelInd(const Request& request, OM_private_object argument) {
    ca_context_t* context = request.context;
    const xom::Values ids(argument, MP_GET_INVOKE_ID);
    if (ids.empty())
        return Refusal{};
    const OM_sint32 id = ids[0].value.integer;
    const auto& opList = runtimeOf(context).operations.opList();
    const auto target = std::find_if(opList.begin(), opList.end(),
                                     [id](const auto& other) { return other->invokeId == id; });

    const OM_descriptor error[] = {xom::ofClass(XOM_ID(MP_C_CMIS_SERVICE_ERROR)),
                                   xom::integer(MP_PROBLEM, target == opList.end()
                                                                ? MP_E_NO_SUCH_INVOKE_ID
                                                                : MP_E_MISTYPED_OPERATION),
                                   xom::integer(MP_PARAMETER, id), xom::kEnd};
    if (target == opList.end()) {
        ca_sendRsp(request, error);
        return {};
    }
    // Cancelling may end the operation.
    const std::shared_ptr<Operation> operation = *target;
    if (operation->primitive == MP_GET_IND)
        cancel(*operation);
    if (const auto status =
            mp_cancel_get_rsp(context->session, context->mpContext,
                              operation->cancelled ? nullptr : error, request.invokeId)) {
        trace(context, "CA CANCEL: mp_cancel_get_rsp failed with error:");
        traceStatus(context, status);
    }
    return {};
}

// The agent takes no event reports, and any manager may send them, as fast as it can. One that asks
// for an answer is rejected as an operation that the agent does not perform, so that the manager
// does not wait for it.
void ca_processEventReportInd(const Request& request) {
    static xom::RepeatedLine line;
    line.print("Function ca_processEventReportInd: NOT IMPLEMENTED YET");
    if (!request.confirmed())
        return;
    ca_context_t* context = request.context;
    if (const MP_status status =
            OMPrejectOperation(context->session, MP_EVENT_REPORT_IND, request.invokeId)) {
        trace(context, "CA EVENT IND: failed to reject the event report:");
        traceStatus(context, status);
    }
}

Verdict route(const Request& request, xom::Handle& argument) {
    try {
        switch (request.primitive) {
        case MP_CANCEL_GET_IND: return ca_processCancelInd(request, argument.get());
        case MP_CREATE_IND: return ca_processCreateInd(request, argument);
        default: return ca_processGetSetActionDeleteInd(request, argument);
        }
    } catch (const std::bad_alloc&) {
        return Refusal{};
    }
}

void traceArrival(ca_context_t* context, const char* label, OM_private_object message) {
    traceMessage(context, CA_L_INDICATION, label, "incoming indication received", message);
}

} // namespace

bool readName(const Runtime& runtime, OM_private_object instance, ReadName& read) {
    const auto each = [](void* reader, const OM_descriptor* type, const OM_descriptor* value,
                         OM_boolean furtherAvas) -> OM_boolean {
        auto& into = *static_cast<ReadName*>(reader);
        into.whole = !furtherAvas && into.name.append(*type, *value);
        into.lastType = *type;
        into.lastValue = *value;
        return into.whole ? OM_TRUE : OM_FALSE;
    };
    return !runtime.tree.hasFullNames() && OMPreadName(instance, each, &read) == MP_SUCCESS &&
           read.whole && read.name.size() != 0;
}

Node* quickBase(const Runtime& runtime, const ca_class_t* moClass, OM_private_object instance) {
    ReadName read;
    Node* base = nullptr;
    if (!readName(runtime, instance, read) ||
        runtime.tree.findByName(read.name, moClass, base) != OM_SUCCESS || !base ||
        base->inTransition)
        return nullptr;
    return base;
}

namespace {

// The association that the request came by, for the stack; 0 when it is not known.
OM_uint32 associationOf(const Request& request) {
    OM_uint32 association = 0;
    if (OMPassociationOf(request.context->session, request.primitive, request.invokeId,
                         &association) != MP_SUCCESS)
        return 0;
    return association;
}

// The places of maxOutstanding are shared among the associations, as the stack shares those of
// callers that have not associated yet: while places are left, any request takes one; once none
// is, a request still has one when its association holds fewer than its share, maxOutstanding
// divided among the associations that hold places, its own counted too. So one that holds more
// is the one refused, and never another. A request answered within its turn has ended before
// the next is taken, and holds none.
[[gnu::noinline]] bool hasSharedPlace(const Request& request) {
    const OM_uint32 own = associationOf(request);
    if (own == 0 || request.context->maxOutstanding == 0)
        return false;
    std::unordered_map<OM_uint32, std::size_t> held{{own, 0}};
    for (const auto& operation : runtimeOf(request.context).operations.opList()) {
        if (const OM_uint32 association = associationOf(*operation))
            ++held[association];
    }
    const std::size_t share =
        std::max<std::size_t>(1, request.context->maxOutstanding / held.size());
    return held[own] < share;
}

// A cancel-get is answered within its turn, and gives places back.
bool hasPlace(const Request& request) {
    return runtimeOf(request.context).operations.opCount() < request.context->maxOutstanding ||
           request.primitive == MP_CANCEL_GET_IND || hasSharedPlace(request);
}

} // namespace

OM_return_code ca_processIndication(const Request& request, xom::Handle argument) {
    ca_context_t* context = request.context;
    // An event report opens no operation, and has no service error to be refused with.
    if (request.primitive == MP_EVENT_REPORT_IND) {
        if (argument)
            traceArrival(context, "CA EVENT IND", argument.get());
        ca_processEventReportInd(request);
        return argument ? OM_SUCCESS : OM_FUNCTION_DECLINED;
    }
    if (!hasPlace(request)) {
        ca_ServiceError(request, MP_E_PROCESSING_FAILURE);
        return OM_SUCCESS;
    }
    if (!argument)
        return OM_FUNCTION_DECLINED;
    const Service* service = serviceOf(request.primitive);
    if (!service)
        return OM_FUNCTION_DECLINED;
    traceArrival(context, service->label, argument.get());
    if (const Verdict refusal = route(request, argument))
        ca_ServiceError(request, refusal->problem, refusal->parameter.get());
    return OM_SUCCESS;
}

void ca_processConfirmation(const Request& request, MP_status status, OM_private_object result) {
    if (result)
        traceArrival(request.context, "CA EVENT CONF", result);
    ca_processEventReportCnf(request.context, request.invokeId, status, result);
}

// A failure abandons the operation, and is the answer unless the manager already has one.
void endDispatchStep(Operation& operation, OM_return_code code) {
    Operations& operations = runtimeOf(operation.context).operations;
    if (code == OM_SUCCESS) {
        if (!operation.walk)
            operations.ca_checkStatusOfOperation(operation);
        return;
    }
    operation.internalError = true;
    if (!operation.answered)
        ca_ServiceError(operation, MP_E_PROCESSING_FAILURE);
    operations.ca_freeOperCtx(operation);
}

void endUnconfirmed(Atom& atom) {
    runtimeOf(atom.context()).operations.ca_updateOperationCtx(atom);
}

} // namespace quaro
