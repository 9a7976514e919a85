/*
 * Runs an agent inside the test process, with one system instance at the root of its tree. The
 * static tables tie the emit action and the systemId attribute to the class descriptor, which the
 * constructor registers together with the caller's classes. The workspace and session come first,
 * then the two library set-ups, and only then the first instance, because it needs its class to be
 * known. The destructor empties the tree before it gives up the session and the workspace.
 */
#include "tests/dmi/agent.h"

#include "usr_caCtrl.h"
#include "usr_caGo.h"
#include "usr_caTree.h"

#include <stdexcept>

namespace test {
namespace {

// The notification is issued before the response, and takes its identifier from the integer
// argument of the action.
OM_return_code emit(ca_context_t* context, OM_sint32 invokeId, OM_uint, OM_descriptor* id,
                    void* usrRef, void*) {
    ca_dmi_objCreNotif(context, usrRef, CA_DMI_T_SOURCEINDICATOR_management, OM_FALSE,
                       id->value.integer, "create x");
    OM_descriptor none = xom::kEnd;
    return ca_gom_action_rsp(context, invokeId, usrRef, nullptr, &none, OM_FALSE);
}

ca_ident_t emitId{"emit", "1.2.3.1", {}};
// The empty entry ends the table, as the null pointer does in the attribute list below.
ca_action_t actions[] = {{&emitId, emit, nullptr}, {}};
ca_attribute_t systemId{&ca_id_dmi_systemId, 0, nullptr, nullptr, nullptr, nullptr};
ca_attribute_t* attributes[] = {&systemId, nullptr};
ca_gdmo_t tables{nullptr, nullptr, attributes, nullptr, nullptr, actions};

void require(OM_return_code code) {
    if (code != OM_SUCCESS)
        throw std::runtime_error("the agent's set-up failed with " + std::to_string(code));
}

} // namespace

ca_class_t Agent::systemClass = [] {
    ca_class_t descriptor{};
    descriptor.name = "system";
    descriptor.oid = ca_id_dmi_systemClass.oid;
    descriptor.gdmo = &tables;
    descriptor.action = ca_gomActMethod;
    descriptor.type = CA_T_BASIC;
    descriptor.flags = CA_F_FILTER;
    return descriptor;
}();

Agent::Agent(std::vector<ca_class_t*> furtherClasses) : classes_(std::move(furtherClasses)) {
    classes_.insert(classes_.begin(), &systemClass);
    // The null pointer marks the end of the class list for ca_init(), so it has to stay last.
    classes_.push_back(nullptr);
    context.wks = mp_initialize();
    const xom::Handle session = makePrivate(context.wks, sessionAt(agentAddress()));
    context.session = session.get();
    context.checkClass = context.checkCaRef = OM_TRUE;
    context.maxOutstanding = 10;
    require(ca_dmi_init(&context));
    require(ca_init(classes_.data(), &context));
    void*& reference = add(systemClass, "s", nullptr);
    system = reference;
    usrRef = &reference;
}

Agent::~Agent() {
    ca_delAllSubNodesInTree(&context, nullptr, nullptr, nullptr, system);
    om_delete(context.session);
    om_delete(context.mpContext);
    mp_shutdown(context.wks);
}

void*& Agent::add(ca_class_t& moClass, const std::string& id, void* superior) {
    // The address of this element serves as the instance's usrRef. A std::list never moves its
    // elements, so the address holds while more instances are added; a vector would break it.
    void*& caRef = instances_.emplace_back();
    require(ca_addInstWithSupInTree(&context, &moClass, &ca_id_dmi_systemId,
                                    Public(graphic(id)).descriptor(), nullptr, superior, &caRef,
                                    &caRef));
    return caRef;
}

} // namespace test
