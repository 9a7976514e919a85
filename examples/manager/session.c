/*
 * Keeps the one session with the agent and turns its asynchronous messages into calls that return
 * when their work is done. openSession must come first, as the rest uses the workspace and session
 * that it stores. findSystem then asks through firstGet, which puts up with an agent that cannot
 * be reached yet, and call() carries the later requests; both read through receive(). A bad status
 * given to check() ends the program.
 */
#include "session.h"

#include "identifiers.h"
#include "objects.h"
#include "print.h"

#include <stdio.h>
#include <stdlib.h>

enum { PATIENCE_MS = 30000, RETRY_MS = 20, MOST_EVENTS = 16 };

/* Whoever takes a message from receive() has its object to delete: call() does so itself, while
   firstGet passes it on to findSystem. */
typedef struct {
    OM_sint kind;
    MP_status status;
    OM_private_object object;
} Message;

static OM_workspace workspace;
static OM_private_object session;

static void fail(const char* reason) {
    fprintf(stderr, "manager: %s\n", reason);
    exit(1);
}

static void check(MP_status status) {
    char text[128];
    if (status == MP_SUCCESS)
        return;
    mp_error_message(status, sizeof text, text);
    fail(text);
}

/* The selectors are those of a generated agent, and of the default manager in its config.ns. */
#define ADDRESS(type, network, selector)                                                           \
    PART(type, MP_C_PRESENTATION_ADDRESS, STRING(MP_N_ADDRESSES, OM_S_OCTET_STRING, network),      \
         STRING(MP_P_SELECTOR, OM_S_OCTET_STRING, selector),                                       \
         STRING(MP_S_SELECTOR, OM_S_OCTET_STRING, "Prs"),                                          \
         STRING(MP_T_SELECTOR, OM_S_OCTET_STRING, "CMIP"))

void openSession(const char* agentNetwork, const char* ownNetwork) {
    workspace = mp_initialize();
    check(mp_bind(OBJECT(MP_C_SESSION, ADDRESS(MP_REQUESTOR_ADDRESS, ownNetwork, "mgr"),
                         ADDRESS(MP_RESPONDER_ADDRESS, agentNetwork, "rfc1")),
                  workspace, &session));
}

void closeSession(void) {
    check(mp_unbind(session));
    om_delete(session);
    check(mp_shutdown(workspace));
}

static OM_boolean messageWaits(OM_sint32 milliseconds) {
    /* The null session ends the list. `activated` tells an arrival from a wait that ran out. */
    MP_waiting_sessions sessions[] = {{session, OM_FALSE}, {NULL, OM_FALSE}};
    check(mp_wait(sessions, workspace, milliseconds));
    return sessions[0].activated;
}

static Message receive(void) {
    Message message;
    OM_sint mode, primitive;
    OM_sint32 invokeId;
    if (!messageWaits(PATIENCE_MS))
        fail("the agent is silent");
    check(mp_receive(session, &mode, &primitive, &message.kind, &message.status, &message.object,
                     &invokeId));
    /* A confirmed report needs an answer, so it is given here, whichever caller is reading. */
    if (primitive == MP_EVENT_REPORT_IND && mode == MP_T_CONFIRMED)
        check(mp_event_report_rsp(session, MP_DEFAULT_CONTEXT, MP_ABSENT_OBJECT, invokeId));
    return message;
}

OM_private_object firstGet(const OM_descriptor* argument) {
    Message answer = {MP_NOTHING, MP_E_COMMUNICATIONS_PROBLEM, NULL};
    /* Tries again after a communications problem and nothing else, up to 30000 / 20 = 1500 times;
       the time that the requests themselves take is not counted. */
    for (int waited = 0; waited < PATIENCE_MS; waited += RETRY_MS) {
        OM_sint32 invokeId;
        answer.status = mp_get_req(session, MP_DEFAULT_CONTEXT, argument, NULL, &invokeId);
        if (answer.status == MP_SUCCESS)
            answer = receive();
        if (answer.status != MP_E_COMMUNICATIONS_PROBLEM)
            break;
        messageWaits(RETRY_MS);
    }
    check(answer.status);
    return answer.object;
}

/* Event reports come on an association of their own, before or after the replies. */
void call(Request* request, const OM_descriptor* argument, int events) {
    OM_private_object reports[MOST_EVENTS];
    int reported = 0;
    int completed = 0;
    OM_sint32 invokeId;

    check(request(session, MP_DEFAULT_CONTEXT, argument, NULL, &invokeId));
    /* Both conditions must be met, in either order: with two events asked for, a completed reply
       after one report keeps the loop waiting for the second. A reply that is not the last leaves
       `completed` at 0. */
    while (!completed || reported < events) {
        const Message message = receive();
        if (message.kind == MP_INCOMING) {
            /* There is room for 16, so a 17th report stops the program before it can overrun the
               array. */
            if (reported == MOST_EVENTS)
                fail("too many event reports");
            reports[reported++] = message.object;
            continue;
        }
        /* Shown first, because check() exits and the details of the error are in the object. */
        if (message.status == MP_E_SERVICE_ERROR)
            OMPexamin(message.object, 2, 4);
        check(message.status);
        completed = message.kind == MP_COMPLETED;
        if (message.object) {
            printReply(message.object);
            om_delete(message.object);
        }
    }
    /* Held back until now so that the replies print first, whatever the order of arrival. */
    for (int i = 0; i < reported; i++) {
        printEvent(reports[i]);
        om_delete(reports[i]);
    }
}

/* An empty local name stands for the agent's system, whatever that is called. */
const char* findSystem(void) {
    static char systemName[256];
    OM_descriptor noRdns[] = {OM_OID_DESC(OM_CLASS, MP_C_DS_DN), OM_NULL_DESCRIPTOR};
    OM_private_object result, attribute;
    OM_public_object name;

    result = firstGet(OBJECT(MP_C_CMIS_GET_ARGUMENT,
                             ID(MP_BASE_MANAGED_OBJECT_CLASS, MP_C_OBJECT_CLASS, system),
                             PART(MP_BASE_MANAGED_OBJECT_INSTANCE, MP_C_OBJECT_INSTANCE,
                                  VALUE(MP_LOCAL_DN, OM_S_OBJECT, .object = noRdns)),
                             READ(ATTRIBUTE_ID(systemId))));
    attribute = partOf(partOf(result, MP_ATTRIBUTE_LIST), MP_ATTRIBUTE);
    name = valuesOf(attribute, MP_ATTRIBUTE_VALUE);
    /* Copied because the name is deleted below, into a static buffer because the caller keeps the
       pointer; text beyond 255 octets is cut. */
    if ((name->syntax & OM_S_SYNTAX) == OM_S_GRAPHIC_STRING)
        snprintf(systemName, sizeof systemName, "%.*s", (int)name->value.string.length,
                 (const char*)name->value.string.elements);
    om_delete(name);
    om_delete(result);
    return systemName;
}
