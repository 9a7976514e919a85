/* Reads what the agent sends, and prints it with the labels of the model. */
#ifndef PRINT_H
#define PRINT_H

#include <cmip/xom.h>

/* The values of one part of a private object, ended by a null descriptor. The caller deletes them.
 */
OM_public_object valuesOf(OM_private_object object, OM_type type);

/* A subobject, which stays its parent's; null when either is absent. */
OM_private_object partOf(OM_private_object object, OM_type type);

/* A result or a linked reply. */
void printReply(OM_private_object reply);

void printEvent(OM_private_object report);

#endif
