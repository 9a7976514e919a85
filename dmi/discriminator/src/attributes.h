// The attributes that both classes have.
#pragma once

#include "dmi/discriminator/src/methods.h"

namespace vendral {

extern ca_attribute_t att_dis_discriminatorConstruct;
extern ca_attribute_t att_dis_operationalState;
extern ca_attribute_t att_dis_administrativeState;

Reply get_dis_id(ca_context_t* context, ca_dmi_discr_t& instance);
Reply get_dis_packages(ca_context_t* context, ca_dmi_discr_t& instance);

} // namespace vendral
