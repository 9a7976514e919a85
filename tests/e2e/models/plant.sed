# What a developer might add to the agent of plant.gdmo, each piece in a place that asks for it.

# The action swap gives the rack a new label, and returns the old one.
/^OM_return_code rack_swap(/,/^}/ {
    /Implement the action here/ { n; n; a actionReply = instance->label; instance->label = actionInfo; ret1 = OM_FUNCTION_DECLINED;
    }
}

# The action jam fails in its body, and locate with a reply that cannot be encoded.
/^OM_return_code rack_jam(/,/^}/ {
    /Implement the action here/ { n; n; a ret = OM_FUNCTION_DECLINED;
    }
}
/^OM_return_code rack_locate(/,/^}/ {
    /Implement the action here/ { n; a actionReply.head = actionReply.tail = ca_ber_newItem(Plant_PlaceNode); actionReply.head->elt.choice = 99;
    }
}

/^OM_return_code rack_overheat(/,/^}/ {
    /Implement the action here/ { n; a\
ca_dmi_alarm_t alarm = {.probableCause = "2.9.3.2.0.0.50", .perceivedSeverity = CA_DMI_MAJOR,\
                        .trendIndication = CA_DMI_ABSENT};\
ret = ca_dmi_equipAlrmNotif(context, usrRef, &alarm);
    }
}

# Of the defaults, threshold's is left alone, limit's is only allowed, and ceiling's is complete.
/^ca_attribute_t rack_\(limit\|ceiling\)__def/,/^}/ s/CA_O_REP/& | CA_O_DEF/
/^OM_return_code rack_ceiling_set(/,/^}/ s/ret = OM_FUNCTION_DECLINED ;/decodedValue = 40; ret = OM_SUCCESS;/

# The equipment refuses rack 13 when that is already in the tree.
/^OM_return_code rack_create(/,/^}/ {
    /set ret to OM_FUNCTION_DECLINED/ { n; n; a if (newInstance->rackId == 13) ret = OM_FUNCTION_DECLINED;
    }
}

# Optical cards name themselves; other cards do not.
/^OM_return_code opticalCard_create(/,/^}/ {
    /code to generate a name/,/\*\// { /\*\// a\
localName->syntax = OM_S_INTEGER; localName->value.integer = 100;\
ret = dec_Attribute_ASN1Module_SimpleNameType(localName, &newInstance->cardId);
    }
}

/^OM_return_code rack_write(/,/^}/ {
    /The example code below/ { n; a instance->writes++;
    }
}

# A lane of the asynchronous agent keeps the reads of gets until a lane's action release answers
# them, as slow equipment would.
/^OM_return_code lane_init(/i\
struct { OM_sint32 invokeId; void *usrRef; } laneReads[16];\
int laneReadCount;\

/^OM_return_code lane_read(/,/^}/ s/ret = ca_gom_read_rsp(context, invokeId, usrRef, usrRef) ;/if (primitive == MP_GET_IND \&\& laneReadCount < 16) {\
		laneReads[laneReadCount].invokeId = invokeId;\
		laneReads[laneReadCount++].usrRef = usrRef;\
		ret = OM_SUCCESS;\
	} else\
		&/
/^OM_return_code lane_release(/,/^}/ {
    /Implement the action here/ { n; a\
for (int each = 0; each < laneReadCount; ++each)\
	ca_gom_read_rsp(context, laneReads[each].invokeId, laneReads[each].usrRef, laneReads[each].usrRef);\
laneReadCount = 0;
    }
}
