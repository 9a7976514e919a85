/*
 * Defines the message sets of the namespaces gamsg and gavor.
 */
#include "parser/grammar/messages.h"
#include "parser/load_messages.h"

namespace gamsg {
KD_DEFINE_MESSAGE_SET(KD_gamsgs_Trigger, 98, 77);
}

namespace gavor {
KD_DEFINE_MESSAGE_SET(KD_gavor_Trigger, 250, 24);
}
