# What a developer of the plant's agent might write where the equipment is read. The label that a
# get gives is what the rack reports, not what the instance holds: the get frees the copy that it
# made and copies anew. The get of the tags keeps its copy, and grows it in place.

/^OM_return_code rack_label_get(/,/^}/ {
    /^	return ret ;/i\
	if (ret == OM_SUCCESS && value->syntax == OM_S_GRAPHIC_STRING) {\
		free(value->value.string.elements);\
		ret = ca_xom_strcpy0(&value->value.string, "read from the rack");\
	}
}

/^OM_return_code rack_tags_get(/,/^}/ {
    /^	return ret ;/i\
	if (ret == OM_SUCCESS && value->syntax == OM_S_ENCODING_STRING) {\
		void *grown = realloc(value->value.string.elements, value->value.string.length + 64);\
		if (grown == NULL)\
			return OM_MEMORY_INSUFFICIENT;\
		value->value.string.elements = grown;\
	}
}

# The alarm of an overheated rack tells every value that its gets give, as they give them.
/^OM_return_code rack_overheat(/,/^}/ {
    /Implement the action here/ { n; a\
ca_dmi_alarm_t alarm = {.probableCause = "2.9.3.2.0.0.50", .perceivedSeverity = CA_DMI_MAJOR,\
                        .trendIndication = CA_DMI_ABSENT};\
for (ca_attribute_t **each = rack__attr; ret == OM_SUCCESS && *each != NULL; ++each) {\
	OM_descriptor reading = {MP_ATTRIBUTE_VALUE, OM_S_NO_MORE_SYNTAXES, {{0, NULL}}};\
	ret = (*each)->get(context, usrRef, accessRef, &reading);\
	if (ret != OM_SUCCESS || reading.type == MP_ERROR_STATUS)\
		continue;\
	ret = ca_dmi_bldAttrLst(context, &alarm.monitoredAttributes, (*each)->id, &reading);\
	if ((*each)->freeEncoding != NULL)\
		(*each)->freeEncoding(&reading);\
}\
if (ret == OM_SUCCESS)\
	ret = ca_dmi_equipAlrmNotif(context, usrRef, &alarm);\
ca_dmi_freeAttrLst(context, alarm.monitoredAttributes);
    }
}
