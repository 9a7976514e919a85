/*
 * Defines message set 73, whose rows stand in the header.
 */
#include "parser/check_messages.h"

namespace mcmsgs {
KD_DEFINE_MESSAGE_SET(KD_mcmsgs_Trigger, 73, 62);
}
