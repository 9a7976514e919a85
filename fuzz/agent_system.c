/* An agent keeps its system for life, and so has no code to free it. The generated headers are C.
 */
#include <quaro/usr_caDefs.h>
#include <stdlib.h>

#include "system.h"

void freeSystem(void* usrRef) {
    system_t* instance = usrRef;
    free_Attribute_ASN1Module_SystemId(&instance->systemId);
    free_Attribute_ASN1Module_SupportedFeatures(&instance->supportedFeatures);
    free(instance);
}
