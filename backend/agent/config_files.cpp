// The configuration of discriminators and logs: dmi_config.h, dmi_config.c and config.ns.
#include "backend/agent/generator.h"
#include "backend/c_file.h"
#include "backend/h_file.h"

namespace {

// Both dmi_config files get these same includes, so what the header declares and what the source
// defines rest on the same interface headers.
void addIncludes(GenFile& file) {
    file.AddBracketInclude("stdio");
    file.AddBracketInclude("string");
    file.AddInterfaceIncludes({"cmip/xom", "quaro/usr_caDefs", "quaro/usr_caNoti"});
    file.AddEmptyLine(1);
}

// Read twice: once for the extern lines and once for the elements of listOfGenericAtt. Each name
// is a C symbol that is only declared here, so the agent must link with something that defines it.
constexpr const char* kGenericAttributes[] = {
    "att_g_sourceIndicator", "att_g_notificationIdentifier", "att_g_attrValChngDef",
    "att_g_probableCause",   "att_g_perceivedSeverity",      "att_g_backedUpStatus",
    "att_g_backUpObject",    "att_g_trendIndication"};

// The order here is the order of the elements in listOfPseudoClass. The extern lines are sorted
// separately, so a new name may go wherever the array needs it.
constexpr std::array<std::string_view, 10> kNotifications = {
    "clas_p_attributeValueChange", "clas_p_objectCreation",
    "clas_p_objectDeletion",       "clas_p_stateChange",
    "clas_p_relationChange",       "clas_p_procErrAlarm",
    "clas_p_equipAlarm",           "clas_p_qualSvceAlarm",
    "clas_p_commsAlarm",           "clas_p_envAlarm"};

} // namespace

// Takes no plan, since the contents are the same for each agent; GenerateSourceCode calls it when
// the plan has a discriminator or a log.
void BkGcMainC::BuildDmiConfigFile() {
    HFile& h = GenFile::Open<HFile>("dmi_config", ".h");
    CFile& c = GenFile::Open<CFile>("dmi_config", ".c");
    // The guard that opens here is closed by the #endif at the end of the literal text below, so
    // nothing may be written to the header after that text.
    h.AddProtectStart();
    addIncludes(h);
    h.Write(R"(extern ca_gdmo_notif_t *listOfPseudoClass[] ;
extern ca_generic_attribute_t *listOfGenericAtt[] ;


#endif /* __DMI_CONFIG_H_ */
)");

    c.Write(R"(/*
** dmi_config.c
**
** Defines the notifications supported by the DMI library and its
** discrimination mechanism.
*/

)");
    addIncludes(c);
    for (const char* attribute : kGenericAttributes)
        c.Write("extern ca_generic_attribute_t ${attribute}[] ;\n", "attribute"_arg = attribute);
    c.AddEmptyLine(1);
    // Sorting a copy leaves the table's own order for the array. For example, clas_p_commsAlarm is
    // the ninth element of the array but the second extern line.
    auto sorted = kNotifications;
    std::sort(sorted.begin(), sorted.end());
    for (const std::string_view notification : sorted)
        c.Write("extern ca_gdmo_notif_t ${notification}[] ;\n", "notification"_arg = notification);
    c.AddEmptyLine(1);

    c.StartArray("ca_gdmo_notif_t *", "listOfPseudoClass");
    for (const std::string_view notification : kNotifications)
        c.AddElement(notification);
    c.TerminateArray();
    c.StartArray("ca_generic_attribute_t *", "listOfGenericAtt");
    for (const char* attribute : kGenericAttributes)
        c.AddElement(attribute);
    c.TerminateArray();
    h.Close();
    c.Close();
}

// Written only when the plan has a discriminator; a log alone does not call for it. The text is
// fixed and is no C, though a CFile writes it: single braces pass through as they stand, as only a
// name in braces after a dollar sign is replaced.
void BkGcMainC::BuildNsConfigFile() {
    CFile& file = GenFile::Open<CFile>("config", ".ns");
    file.Write(R"(# Configuration file of name server for Tessaline 2.0
#
# Each entry in this file maps an OSI address to an object identifier.
# These object identifiers are used as AE-title during the filter evaluation.
#
# Entry syntax :
#    ns.add <oid> {{psel <pval>} {ssel <sval>} {tsel <tval>} {nsap <nval>} 
#                                                             {label <lval>}}
# where :
#	<pval>	is a presentation selector
#	<sval>	is a session selector
#	<tval>	is a transport selector
#	<nval>	is a network selector
#	<lval>	is a free string for information purpose
#
# Selectors can be expressed as hexadecimal value using 0x (eg 0x81282b31)
#

ns.add 1.3.6.1.4.1.32473.2.2.3.2.100  {{psel mgr} {ssel Prs} {tsel CMIP} {nsap ""} {label "Default manager"}}
  
)");
    file.Close();
}
