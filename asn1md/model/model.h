// Every class of the ASN.1 model. node.h explains who owns them and how they are told apart.
#pragma once

#include "asn1md/model/assignment.h"
#include "asn1md/model/constructed_types.h"
#include "asn1md/model/constructed_values.h"
#include "asn1md/model/identifiers.h"
#include "asn1md/model/module.h"
#include "asn1md/model/relook_context.h"
#include "asn1md/model/simple_types.h"
#include "asn1md/model/simple_values.h"
#include "asn1md/model/subtypes.h"
#include "asn1md/model/symbol_table.h"
#include "asn1md/model/tag.h"
