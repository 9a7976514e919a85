#include "gdmomd/messages.h"

#include "gdmomd/front_end_messages.h"

namespace gdmomsg {
KD_DEFINE_MESSAGE_SET(KD_gdmomd_Trigger, 60, 17);
}

namespace cbmsg {
KD_DEFINE_MESSAGE_SET(KD_cbmsgs_Trigger, 72, 159);
}

namespace gdmose {
KD_DEFINE_MESSAGE_SET(KD_gdmose_Trigger, 200, 1);
}
