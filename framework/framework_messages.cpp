/*
 * Defines the framework's three message sets; the first KdMsgCatInitC registers the one in cae.
 */
#include "kordelix/framework_messages.h"

namespace cae {
KD_DEFINE_MESSAGE_SET(KD_cae_msg_Trigger, 2, 17);
}

namespace osiutil {
KD_DEFINE_MESSAGE_SET(KD_osiutilm_Trigger, 100, 6);
}

namespace pstrm {
KD_DEFINE_MESSAGE_SET(KD_pstrm_Trigger, 201, 4);
}
