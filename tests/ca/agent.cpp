/*
 * Connects the agent stack to things held in memory, so that a test can steer and watch the
 * callbacks. The constructor fills the class tables, installs default hooks and starts the stack;
 * requests then arrive at the plain functions, which find the fixture through `Agent::current`.
 * Many of them note a name in `calls` and leave the outcome to a hook that a test may replace.
 * `things` owns what the application keeps, `byId` finds it by identifier, and `freeInstance`
 * drops both entries when a node registered with it goes.
 */
#include "tests/ca/agent.h"

#include <poll.h>
#include <sstream>

namespace test {

namespace {

// Enough for the slices of any walk of the tests.
constexpr int kMostPasses = 100'000;

Agent& agent() {
    return *Agent::current;
}

Thing* thingAt(void* usrRef) {
    return static_cast<Thing*>(usrRef);
}

// The name is noted before the hook runs, so the call is on record even if the hook declines or
// throws, and whatever the hook notes comes after it. An empty hook counts as success.
OM_return_code run(const Hook& hook, std::string name, const Call& call) {
    agent().calls.push_back(std::move(name));
    return hook ? hook(call) : OM_SUCCESS;
}

// An attribute's error travels in the descriptor, with success as the return code; only a failed
// copy returns another code. A status wins over a value: with `statuses[kCount]` set, a stored
// count of 1 is not reported.
OM_return_code writeValue(const Thing& thing, const std::string& id, OM_descriptor* value) {
    if (thing.statuses.contains(id))
        *value = xom::enumeration(MP_ERROR_STATUS, thing.statuses.at(id));
    else if (!thing.values.contains(id))
        *value = xom::enumeration(MP_ERROR_STATUS, MP_E_NO_SUCH_ATTRIBUTE);
    else
        return ca_copy_xom_value(value, Public(thing.values.at(id)).descriptor());
    return OM_SUCCESS;
}

OM_return_code getAttribute(ca_context_t*, void* usrRef, void*, OM_descriptor* value) {
    const ca_ident_t& id = *ca_gomGetCurrentAttr()->id;
    const Thing thing = *thingAt(usrRef); // The hook may delete it.
    // The value written is the one from before the hook ran. A change that the hook makes to the
    // thing shows from the next read on.
    const OM_return_code code = agent().onGet ? agent().onGet({0, thingAt(usrRef)}) : OM_SUCCESS;
    return code != OM_SUCCESS ? code : writeValue(thing, id.oid, value);
}

// Set-to-default ignores the operand and stores "default". Any other operator, adding included,
// replaces the stored value.
OM_return_code setAttribute(ca_context_t* context, OM_enumeration modifyOperator,
                            OM_descriptor* operand, void* usrRef, void*, OM_descriptor* result) {
    const ca_ident_t& id = *ca_gomGetCurrentAttr()->id;
    agent().calls.push_back(std::string("set ") + id.name);
    if (!ca_gomChangesAreReported(context))
        agent().firstValues.push_back(id.name);
    const Value value =
        modifyOperator == MP_T_SET_TO_DEFAULT ? graphic("default") : valueOf(*operand);
    // Declines before anything is stored, so the old value stays, though the attempt is already in
    // `calls`.
    if (value == graphic("fail"))
        return OM_FUNCTION_DECLINED;
    thingAt(usrRef)->values[id.oid] = value;
    return writeValue(*thingAt(usrRef), id.oid, result);
}

OM_return_code freeInstance(ca_context_t*, void*, void* usrRef) {
    Thing* thing = thingAt(usrRef);
    if (const auto code = agent().onFreeInstance ? agent().onFreeInstance({0, thing}) : OM_SUCCESS)
        return code;
    // `byId` comes first, because the identifier is read from the thing, and erasing from `things`
    // destroys it.
    agent().byId.erase(thing->id);
    agent().things.erase(thing);
    return OM_SUCCESS;
}

// `onCreate` replaces the whole creation: no thing is made and `caRef` is left as it was, so
// success from such a hook comes without an instance.
OM_return_code createInstance(ca_context_t* context, void* superior, ca_binding_t* binding,
                              OM_descriptor* localName, void** caRef, void** accessRef,
                              OM_descriptor* error) {
    agent().bindingUsed = binding;
    if (agent().onCreate)
        return agent().onCreate(error);
    // Without a name in the request one is chosen here and written back, since the thing and the
    // node both take theirs from `localName`.
    if (localName->syntax == OM_S_NO_MORE_SYNTAXES)
        ca_copy_xom_value(localName, Public(graphic("auto")).descriptor());
    Thing& thing = agent().newThing(valueOf(*localName).octets);
    *accessRef = &thing;
    const OM_return_code code =
        ca_addInstWithSupInTreeFast(context, ca_gomGetCurrentClass(), binding->namedBy->id,
                                    localName, nullptr, superior, &thing, caRef);
    thing.caRef = *caRef;
    return code != OM_SUCCESS ? code : ca_registerFuncForDel(context, *caRef, freeInstance);
}

// The stack also uses this to take back a create that failed; `type` is then zero and the call is
// noted as "undo".
OM_return_code deleteInstance(ca_context_t*, OM_sint32 invokeId, OM_boolean type, void* usrRef,
                              void*, void*) {
    return run(agent().onDelete, type ? "delete" : "undo", {invokeId, thingAt(usrRef)});
}

OM_return_code checkInstance(ca_context_t*, OM_sint oper, void*, void* usrRef) {
    return run(agent().onCheck, "check " + std::to_string(oper), {0, thingAt(usrRef)});
}

OM_return_code read(ca_context_t*, OM_uint, OM_sint32 invokeId, void* usrRef) {
    return run(agent().onRead, "read", {invokeId, thingAt(usrRef)});
}

OM_return_code write(ca_context_t*, OM_uint, OM_uint, OM_sint32 invokeId, void* usrRef, void*,
                     OM_private_object result) {
    return run(agent().onWrite, "write", {invokeId, thingAt(usrRef), result});
}

// The reference is only tested for null, not followed: after an undone create the thing behind it
// is already gone.
OM_return_code freeAccess(ca_context_t*, void*, void* accessRef) {
    return run(agent().onFree, accessRef ? "free" : "free null", {0, nullptr});
}

OM_return_code ping(ca_context_t*, OM_sint32 invokeId, OM_uint, OM_descriptor* info, void* usrRef,
                    void*) {
    agent().actionInfo = valueOf(*info);
    return run(agent().onAction, "ping", {invokeId, thingAt(usrRef)});
}

OM_return_code potential(ca_context_t*, OM_descriptor*, OM_descriptor*, void* caRef, void*,
                         void* source) {
    Thing* receiver = thingAt(ca_getUsrRef(caRef));
    return run(agent().onOffer, receiver->id + " from " + (source ? thingAt(source)->id : "nobody"),
               {0, receiver});
}

// The event context is printed as a number, not followed: status 0 and context 7 for `b` give "b
// confirmed 0 7".
OM_return_code eventConfirm(ca_context_t*, OM_sint status, OM_private_object, void*,
                            void* eventContext, void* usrRef) {
    agent().calls.push_back(thingAt(usrRef)->id + " confirmed " + std::to_string(status) + " " +
                            std::to_string(reinterpret_cast<intptr_t>(eventContext)));
    if (agent().onConfirm)
        agent().onConfirm(eventContext);
    return OM_SUCCESS;
}

// The entries go by position and must keep the field order of `ca_class_t`. The stack's own
// methods reach the functions above through `tables`.
ca_class_t servedClass(const char* name, const char* oid, ca_gdmo_t* tables, OM_uint32 type) {
    return {name,
            oid,
            tables,
            {},
            ca_gomActMethod,
            nullptr,
            nullptr,
            ca_gomCreMethod,
            ca_gomDelMethod,
            ca_gomGetMethod,
            potential,
            eventConfirm,
            ca_gomSetMethod,
            type,
            CA_F_FILTER,
            nullptr};
}

ca_class_t bareClass(const char* name, const char* oid, OM_uint32 flags) {
    ca_class_t moClass{};
    moClass.name = name;
    moClass.oid = oid;
    moClass.type = CA_T_BASIC;
    moClass.flags = flags;
    return moClass;
}

} // namespace

// Each step becomes one RDN named by `kId`: "b/x/z" gives three, an empty string none. A slash at
// the end adds no step.
Value path(const std::string& steps) {
    Avas avas;
    std::istringstream stream(steps);
    for (std::string step; std::getline(stream, step, '/');)
        avas.emplace_back(kId, graphic(step));
    return name(avas);
}

Words idsOf(const Answer& answer) {
    Words ids;
    for (const Value& reply : answer.linked)
        ids.push_back(stepsOf(reply[MP_MANAGED_OBJECT_INSTANCE]).back().second.octets);
    return ids;
}

Agent::Agent() : manager({.pump = [this] { ca_callback(&context); }}) {
    current = this;
    describeClasses();
    onRead = [this](const Call& call) {
        return ca_gom_read_rsp(&context, call.invokeId, call.thing, call.thing);
    };
    onWrite = [this](const Call& call) {
        return ca_gom_write_rsp(&context, call.invokeId, call.thing, call.thing, call.result);
    };
    onAction = [this](const Call& call) {
        OM_descriptor reply = xom::kEnd;
        ca_copy_xom_value(&reply, Public(graphic("pong")).descriptor());
        return ca_gom_action_rsp(&context, call.invokeId, call.thing, call.thing, &reply, OM_FALSE);
    };
    onDelete = [this](const Call& call) {
        OM_descriptor error = xom::kEnd;
        // This frees the thing through `freeInstance`; afterwards `call.thing` is only a reference
        // value and must not be followed.
        EXPECT_EQ(removeWithSubordinates(call.thing->caRef), 0u);
        return ca_gom_delete_rsp(&context, call.invokeId, call.thing, call.thing, &error);
    };

    Public session(sessionAt(agentAddress()));
    context.session = session.object();
    context.traceFile = std::fopen(scratch_.path("trace").c_str(), "w");
    context.checkClass = context.checkCaRef = OM_TRUE;
    context.maxOutstanding = 10;
    if (ca_init(classes.data(), &context) != OM_SUCCESS)
        throw std::runtime_error("the agent does not start");
}

// The records point to each other and into the vectors' storage, so a test may change entries in
// place but must not grow a vector. Each list ends with a null or empty entry.
void Agent::describeClasses() {
    const auto stored = [this](const char* name, const char* oid, OM_uint32 operations) {
        return ca_attribute_t{ident(name, oid), operations, getAttribute,
                              setAttribute,     nullptr,    ca_gomFreeEncodingMethod};
    };
    id = stored("id", kId, 0);
    label = stored("label", kLabel, CA_O_REP | CA_O_DEF);
    count = stored("count", kCount, CA_O_ADD);
    option = stored("option", kOption, CA_O_REP);
    nameBinding = {ident("nameBinding", kNameBinding), 0, nullptr, nullptr, nullptr, nullptr};
    attributes = {&id, &label, &count, &option, &nameBinding, nullptr};
    actions = {{ident("ping", kPing), ping, ca_gomFreeEncodingMethod},
               {ident("idle", kIdle), nullptr, nullptr},
               {}};
    bindings = {{ident("top", "1.3.6.1"), CA_N_CREATE, nullptr, &id},
                {ident("inner", "1.3.6.2"), CA_N_CREATE | CA_N_REFERENCE, &box, &id},
                {ident("spare", "1.3.6.3"), CA_N_NOTHING, &own, &id},
                {}};
    instanceHooks = {createInstance, deleteInstance, checkInstance};
    accessHooks = {read, write, freeAccess};
    boxTables = {nullptr,        bindings.data(), attributes.data(),
                 &instanceHooks, nullptr,         actions.data()};
    slowTables = boxTables;
    slowTables.access = &accessHooks;

    box = servedClass("box", kBox, &boxTables, CA_T_BASIC);
    slow = servedClass("slow", kSlow, &slowTables, CA_T_BASIC);
    efd = servedClass("efd", kEfd, &boxTables, CA_T_EFD);
    log = servedClass("log", kLog, &boxTables, CA_T_LOG);
    own = bareClass("own", kOwn, 0);
    actualClass = bareClass("actualClass", kActualClass, CA_F_ACTUAL);
    classes = {&box, &slow, &own, &efd, &log, &actualClass, nullptr};
}

Agent::~Agent() {
    // Drops what the trace holds so far, so that the search below sees only what
    // `ca_examinOperCtx` prints.
    takeTrace();
    ca_examinOperCtx(&context);
    EXPECT_THAT(takeTrace(), ::testing::Not(HasSubstr("MAIN OPERATION")));

    om_delete(context.session);
    om_delete(context.mpContext);
    mp_shutdown(context.wks);
    std::fclose(context.traceFile);
    for (ca_ident_t& entry : idents)
        ca_free_copied_xom_value(&entry.priv);
    for (ca_class_t* moClass : classes)
        if (moClass)
            ca_free_copied_xom_value(&moClass->classId);
}

// The tables keep these addresses; a deque does not move its elements when it grows at the end.
ca_ident_t* Agent::ident(const char* name, const char* oid) {
    return &idents.emplace_back(ca_ident_t{name, oid, xom::kEnd});
}

// Makes no node yet. A repeated identifier takes over the entry in `byId`, while `things` keeps
// both. The option gets no value, so reading it reports that there is no such attribute.
Thing& Agent::newThing(const std::string& name) {
    auto made = std::make_unique<Thing>();
    made->id = name;
    made->values = {{kId, graphic(name)}, {kLabel, graphic("aaa")}, {kCount, enumerated(1)}};
    Thing* thing = byId[name] = made.get();
    things[thing] = std::move(made);
    return *thing;
}

Thing& Agent::add(const std::string& name, const std::string& superior, ca_class_t* moClass) {
    Thing* above = superior.empty() ? nullptr : &thing(superior);
    Thing& made = newThing(name);
    EXPECT_EQ(ca_addInstWithSupInTree(&context, moClass ? moClass : &box, id.id,
                                      Public(graphic(name)).descriptor(), above, nullptr, &made,
                                      &made.caRef),
              0u);
    ca_registerFuncForDel(&context, made.caRef, freeInstance);
    return made;
}

// Takes the superior's node reference, not its thing, and registers no function for deletion, so
// the thing stays in `things` when its node goes.
OM_return_code Agent::addFast(const std::string& name, void* superior, ca_class_t& moClass) {
    Thing& made = newThing(name);
    OM_descriptor value = xom::string(0, OM_S_GRAPHIC_STRING, name);
    return ca_addInstWithSupInTreeFast(&context, &moClass, id.id, &value, nullptr, superior, &made,
                                       &made.caRef);
}

// Subordinates go first; if that fails, the node itself stays and the failure is returned.
OM_return_code Agent::removeWithSubordinates(void* caRef) {
    const OM_return_code code = ca_delAllSubNodesInTree(&context, nullptr, nullptr, nullptr, caRef);
    return code ? code : ca_delFinalNodeInTree(&context, nullptr, nullptr, nullptr, caRef);
}

OM_sint32 Agent::start(const Value& argument, OM_sint mode) {
    const OM_sint32 invokeId = manager.send(argument, mode);
    manager.settle();
    // A walk whose objects answer later sends nothing meanwhile; its slices go on while the
    // session's descriptor says that work is left.
    pollfd session{-1, POLLIN, 0};
    // With a zero timeout `poll` returns 1 only if there is work right now; the limit on passes
    // ends the loop if the descriptor stays ready.
    if (ca_xom_getSessionFd(context.session, &session.fd) == OM_SUCCESS)
        for (int pass = 0; pass < kMostPasses && poll(&session, 1, 0) == 1; ++pass)
            ca_callback(&context);
    manager.settle();
    return invokeId;
}

// Success without a response leaves the operation open until the test answers with the noted
// `invokeId`. The thing is kept as a bare pointer.
Hook Agent::deferred() {
    return [this](const Call& call) {
        pending.push_back(call);
        return OM_SUCCESS;
    };
}

// The file is read whole and cut at the previous end: with 120 characters taken before and 200
// present now, this returns the last 80 and remembers 200. Flushing first brings in what is still
// buffered.
std::string Agent::takeTrace() {
    std::fflush(context.traceFile);
    const std::string all = scratch_.read("trace");
    return all.substr(std::exchange(traceRead_, all.size()));
}

} // namespace test
