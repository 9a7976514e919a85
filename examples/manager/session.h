/* The manager's session with one agent. Whatever fails is printed, and ends the program. */
#ifndef SESSION_H
#define SESSION_H

#include <cmip/xmp.h>

/* mp_get_req, mp_set_req and their like. */
typedef MP_status Request(OM_private_object session, OM_private_object context,
                          const OM_descriptor* argument, OM_private_object* result,
                          OM_sint32* invokeId);

/* Each address is "host:port", or empty for this host without a network. */
void openSession(const char* agentNetwork, const char* ownNetwork);
void closeSession(void);

/* Gets from an agent that may still be starting. The caller deletes the result. */
OM_private_object firstGet(const OM_descriptor* argument);

/* The name of the agent's system, under which the other objects are named. It waits for an agent
 * that is still starting. */
const char* findSystem(void);

/* Makes a request, and prints its replies and then the given number of event reports. */
void call(Request* request, const OM_descriptor* argument, int events);

#endif
