// Start-up, and the settings of a running agent.
#include "ca/src/runtime.h"

#include "ca/src/trace.h"
#include "usr_caCtrl.h"

using namespace quaro;

namespace {

// Runtimes are never destroyed, not even by exit: agents call that from a signal handler, when the
// tree may be in the middle of a change.
union Runtimes {
    // A union neither builds nor destroys its members by itself, so the constructor must name the
    // list, and the empty destructor leaves the list and its runtimes alone when static objects
    // are destroyed at exit.
    Runtimes() : all() {}
    ~Runtimes() {}
    std::list<Runtime> all;
};

} // namespace

// The first call builds the list. A std::list never moves its elements, so the pointer to a
// runtime that ca_init stores in a context stays good while later runtimes are added.
std::list<Runtime>& quaro::allRuntimes() {
    static Runtimes runtimes;
    return runtimes.all;
}

namespace {

Runtime* createRuntime(ca_class_t** classes) {
    try {
        return &allRuntimes().emplace_back(classes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// The empty entry ends the feature list, and the answer comes back in the array itself, in
// `activated`. A failure is only traced, and start-up goes on without the feature.
void negotiate(ca_context_t* context) {
    MP_feature features[] = {{XOM_ID(MP_AUTOMATIC_DECODING), OM_TRUE}, {}};
    if (mp_negotiate(features, context->wks) != MP_SUCCESS)
        trace(context, "CA: Warning negotiate call failed");
    else if (!features[0].activated)
        trace(context, "CA: Warning negotiation failed");
}

// The network address of the bound session holds the port that it got.
void traceWhereListening(const ca_context_t* context) {
    if (context->trace == CA_L_NO_TRACE)
        return;
    const xom::Values address(context->session, MP_REQUESTOR_ADDRESS);
    if (!address.object())
        return;
    const xom::Values network(address.object(), MP_N_ADDRESSES);
    if (network.code() != OM_SUCCESS)
        return;
    // The string is counted and need not end in a zero, hence the %.*s below with the length as
    // its precision. No address at all is treated like an empty one.
    const OM_string text = network.empty() ? OM_string{} : network[0].value.string;
    if (text.length == 0)
        trace(context, "CA: listening on this host only, at the agent's selectors");
    else
        trace(context, "CA: listening at %.*s", static_cast<int>(text.length),
              static_cast<const char*>(text.elements));
}

// A workspace that the context already has is used as it is; otherwise one is made here. It must
// come first, since the negotiation, the default context and the bind all work in it.
OM_return_code openSession(ca_context_t* context) {
    if (!context->wks)
        context->wks = mp_initialize();
    if (!context->wks)
        return failure(context, "CA: failed to initialize XOM workspace");
    negotiate(context);
    if (om_create(XOM_ID(MP_C_CONTEXT), OM_TRUE, context->wks, &context->mpContext) != OM_SUCCESS)
        return failure(context, "CA: failed to create default context");

    OM_private_object bound = nullptr;
    if (const MP_status status = mp_bind(context->session, context->wks, &bound)) {
        printStatus(context, "CA: can not bind the session: ", status);
        return OM_FUNCTION_DECLINED;
    }
    // From here on the context's session is the bound one, and the runtime keeps the handle that
    // it replaces. The runtime must therefore exist before the session is opened, as ca_init sees
    // to.
    runtimeOf(context).unboundSession = std::exchange(context->session, bound);
    traceWhereListening(context);
    return OM_SUCCESS;
}

Runtime* runtimeIfAny(const ca_context_t* context) {
    return context ? static_cast<Runtime*>(context->internal) : nullptr;
}

} // namespace

OM_return_code ca_init(ca_class_t** listOfClass, ca_context_t* context) {
    if (!listOfClass || !context)
        return OM_FUNCTION_DECLINED;
    context->traceFile = traceStream(context);
    trace(context, "CA: initializing the core agent");
    context->internal = createRuntime(listOfClass);
    if (!context->internal)
        return failure(context, "CA: Can not allocate memory for internal context");
    if (const OM_return_code code = openSession(context))
        return code;
    return runtimeOf(context).dictionary.ca_metaInitMethod(context);
}

OM_return_code ca_addMocAndMoi(ca_context_t* context, OM_boolean flag) {
    return withRuntime(context, [&](Runtime& runtime) {
        runtime.addMocAndMoi = flag != OM_FALSE;
        return OM_SUCCESS;
    });
}

OM_return_code ca_changeSpecificErrorId(ca_context_t* context, const OM_string* identifier) {
    Runtime* runtime = runtimeIfAny(context);
    if (!runtime || !identifier)
        return OM_FUNCTION_DECLINED;
    // This copies only the length and the pointer: the octets stay the caller's and must last as
    // long as the runtime may use them.
    runtime->specificErrorId = *identifier;
    return OM_SUCCESS;
}

ca_class_t* const* ca_getClasses(const ca_context_t* context) {
    const Runtime* runtime = runtimeIfAny(context);
    return runtime ? runtime->dictionary.classes() : nullptr;
}

ca_class_t* const* ca_getEfdLogClasses(const ca_context_t* context) {
    const Runtime* runtime = runtimeIfAny(context);
    return runtime ? runtime->dictionary.efdLogClasses() : nullptr;
}

// Keeps the pointer, not a copy, so the array must stay in place. Without a runtime the call does
// nothing and reports nothing.
void ca_setGenericAttributes(ca_context_t* context, ca_generic_attribute** attributes) {
    if (Runtime* runtime = runtimeIfAny(context))
        runtime->genericAttributes = attributes;
}

ca_generic_attribute** ca_getGenericAttributes(const ca_context_t* context) {
    const Runtime* runtime = runtimeIfAny(context);
    return runtime ? runtime->genericAttributes : nullptr;
}
