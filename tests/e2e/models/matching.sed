# What a developer might add to the agent of matching.gdmo.

# The action sound raises an equipment alarm whose additional text is the action's information.
/^OM_return_code reel_sound(/,/^}/ {
    /Implement the action here/ { n; n; a\
char text[256];\
snprintf(text, sizeof text, "%.*s", (int) actionInfo.length, (const char *) actionInfo.elements);\
ca_dmi_alarm_t alarm = {.probableCause = "2.9.3.2.0.0.50", .perceivedSeverity = CA_DMI_MAJOR,\
                        .trendIndication = CA_DMI_ABSENT, .additionalText = text};\
ret = ca_dmi_equipAlrmNotif(context, usrRef, &alarm);
    }
}
