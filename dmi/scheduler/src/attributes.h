// The attributes of the scheduling packages, for both classes.
#pragma once

#include "usr_caDefs.h"

namespace vendral {

extern ca_attribute_t att_dis_availabilityStatus;
extern ca_attribute_t att_dis_startTime;
extern ca_attribute_t att_dis_stopTime;
extern ca_attribute_t att_dis_intervalsOfDay;
extern ca_attribute_t att_dis_weekMask;

} // namespace vendral
