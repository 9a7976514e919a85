/*
 * Defines the set declared in messages.h, whose ids 740000 to 740304 number 305.
 */
#include "asn1md/model/messages.h"

namespace asn1msg {

KD_DEFINE_MESSAGE_SET(KD_asn1md_Trigger, 74, 305);

} // namespace asn1msg
