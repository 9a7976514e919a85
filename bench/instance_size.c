#include <quaro/usr_caDefs.h>

/* A generated header is no C++, and expects the runtime's types. */
#include "circuitPack.h"

const size_t kCircuitPackSize = sizeof(circuitPack_t);
