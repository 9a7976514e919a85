// init.h and init.c: general_init, which makes the objects that an agent starts with.
#include "backend/agent/gdm_eval.h"
#include "backend/agent/generator.h"
#include "backend/c_file.h"
#include "backend/h_file.h"

namespace {

using Plan = BkGcMainC::Plan;

void addIncludes(CFile& c, const Plan& plan) {
    for (const char* name : {"stdio", "stdlib", "string", "ctype"})
        c.AddBracketInclude(name);
    std::vector<std::string_view> headers{
        "cmip/xom",         "cmip/xmp",         "cmip/xmp_cmis",
        "quaro/usr_caDefs", "quaro/usr_caGo",   "quaro/usr_caDmi",
        "quaro/usr_caXom",  "quaro/usr_caCtrl", "quaro/usr_caTree"};
    if (plan.hasDmiObjects())
        headers.push_back("quaro/usr_caNoti");
    if (plan.hasEfd)
        headers.insert(headers.end(), {"quaro/usr_caEfd", "quaro/usr_caNs"});
    if (plan.hasLog)
        headers.push_back("quaro/usr_caLog");
    c.AddInterfaceIncludes(headers);

    c.Write("\n#include \"metadata.h\"\n\n");
    for (const ClassFacts& moc : plan.classes)
        c.AddQuoteInclude(moc.name);
    if (plan.hasDmiObjects())
        c.AddQuoteInclude("dmi_config");
    c.Write("\n#include \"init.h\"\n\n\n");
}

void addDefaultNames(CFile& c, const Plan& plan) {
    if (plan.hasEfd)
        c.Write(R"(/*
** Name of the default EFD
*/
OM_descriptor efdAva = {
	OM_NO_MORE_TYPES,
	OM_S_GRAPHIC_STRING,
	{ OM_STRING("efd") }
} ;

/*
** AE-title of the default destination
*/
OM_descriptor defDestination = {
	OM_NO_MORE_TYPES,
	OM_S_OBJECT_IDENTIFIER_STRING,
	{ OM_STRING("\x2b\x06\x01\x04\x01\x81\xfd\x59\x02\x02\x03\x02\x64") }
} ;

)");
    if (plan.hasLog)
        c.Write(R"(/*
** Name of the default LOG
*/
OM_descriptor logAva = {
	OM_NO_MORE_TYPES,
	OM_S_GRAPHIC_STRING,
	{ OM_STRING("log") }
} ;

)");
}

void AddGeneralInitFunctionDecl(HFile& h) {
    h.Write("extern OM_return_code general_init(\n\tca_context_t\t*context\n) ;\n\n");
}

void StartGeneralInit(CFile& c, const Plan& plan) {
    c.Write(R"(

/*
** general_init
*/

OM_return_code general_init(
	ca_context_t	*context
)
{

	OM_return_code ret ;
)");
    if (plan.hasEfd)
        c.Write("\tvoid *caEfdRef = NULL ;\n");
    if (plan.hasLog)
        c.Write("\tvoid *caLogRef = NULL ;\n");
    c.Write(R"(	void *caSupRef = NULL ;
	void *caCurRef = NULL ;

	/*
	** Trace
	*/
	if (context->trace & CA_L_CALLBACK) {
		printf("CALL GENERAL INIT\n") ;
	}

)");
}

// Leaves general_init when the call before it has failed.
void addResultCheck(CFile& c, std::string_view function) {
    c.Write(R"(	if (ret != OM_SUCCESS) {
		printf("general_init: call to ${function} failed\n") ;
		return ret ;
	}

)",
            "function"_arg = function);
}

// The instance that one class makes is the superior for the next.
void AddInitCall(CFile& c, const std::string& moc) {
    c.Write(R"(	/*
	** call ${moc}_init
	*/
	ret = ${moc}_init(context, caSupRef, &caCurRef) ;

)",
            "moc"_arg = moc);
    addResultCheck(c, moc + "_init");
    c.Write("\tcaSupRef = caCurRef ; \n\n");
}

void addDmiObjectInit(CFile& c, const Plan& plan) {
    const std::string superior =
        plan.system ? '&' + BkGdmEval::MapGdmoToCSymbol(plan.system) + "__def" : "NULL";
    c.Write(R"(	/*
	** Initialize DMI metadata
	*/
	ret = ca_dmi_object_init(context,  /* core agent context         */
	                listOfGenericAtt,  /* list of generic attributes */
	                listOfPseudoClass, /* list of notifications      */
	                NULL,	      /* oid of name binding        */
	                ${superior},       /* superior class to be used  */
	                CA_EFD_ALL_PACKAGES|CA_LOG_ALL_PACKAGES
	) ;

)",
            "superior"_arg = superior);
    addResultCheck(c, "ca_dmi_object_init");
}

void addDefaultEfd(CFile& c) {
    c.Write(R"(	/*
	** Initialize the Name Server
	*/
	ret = ns_init(context,        /* core agent context              */
	              caSupRef,       /* superior instance of ns objects */
	              "config.ns",  /* main translation file name      */
	              "config.ns"	 /* backup translation file name    */
	) ;

)");
    addResultCheck(c, "ns_init");
    c.Write(R"(	/*
	** Create a default EFD
	*/
	ret = ca_dmi_efd_create(
		context,
		&efdAva,
		OM_FALSE,
		&defDestination,
		MP_ABSENT_OBJECT,
		&caEfdRef
	) ;
)");
    addResultCheck(c, "ca_dmi_efd_create");
}

void addDefaultLog(CFile& c) {
    c.Write(R"(	/*
	** Create a default LOG
	*/
	ret = ca_dmi_log_create(
		context,
		&logAva,
		OM_FALSE,
		64000, /* Default log size : 64kb */
		MP_ABSENT_OBJECT,
		&caLogRef
	) ;
)");
    addResultCheck(c, "ca_dmi_log_create");
}

void EndGeneralInit(CFile& c) {
    c.Write(R"(
	/*
	** Trace
	*/
	if (context->trace & CA_L_PRINT_TREE) {
		ca_examinTree(context) ;
	}
	if (context->trace & CA_L_CALLBACK) {
		printf("END OF GENERAL INIT\n") ;
	}

	return OM_SUCCESS ;

}
)");
}

} // namespace

void BkGcMainC::BuildInit(const Plan& plan) {
    HFile& h = GenFile::Open<HFile>("init", ".h");
    CFile& c = GenFile::Open<CFile>("init", ".c");
    h.AddProtectStart();
    AddGeneralInitFunctionDecl(h);
    h.AddProtectEnd();
    h.Close();

    addIncludes(c, plan);
    addDefaultNames(c, plan);
    StartGeneralInit(c, plan);
    if (plan.system)
        AddInitCall(c, BkGdmEval::MapGdmoToCSymbol(plan.system));
    if (plan.hasDmiObjects())
        addDmiObjectInit(c, plan);
    if (plan.hasEfd)
        addDefaultEfd(c);
    if (plan.hasLog)
        addDefaultLog(c);
    for (const ClassFacts& moc : plan.classes)
        if (moc.moc != plan.system)
            AddInitCall(c, moc.name);
    EndGeneralInit(c);
    c.Close();
}
