/*
 * Defines the message set that backend/messages.h declares.
 */
#include "backend/messages.h"

namespace bkmsg {
KD_DEFINE_MESSAGE_SET(KD_bk_msgs_Trigger, 50, 26);
}
