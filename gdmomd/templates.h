// All nine templates and their parts.
#pragma once

#include "gdmomd/action.h"
#include "gdmomd/attribute.h"
#include "gdmomd/attribute_group.h"
#include "gdmomd/behaviour.h"
#include "gdmomd/managed_object_class.h"
#include "gdmomd/name_binding.h"
#include "gdmomd/notification.h"
#include "gdmomd/package.h"
#include "gdmomd/parameter.h"
