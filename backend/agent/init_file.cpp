// init.h and init.c: general_init, which makes the objects that an agent starts with.
#include "backend/agent/gdm_eval.h"
#include "backend/agent/generator.h"
#include "backend/c_file.h"
#include "backend/h_file.h"

#include <algorithm>

namespace {

using Plan = BkGcMainC::Plan;

// Whether one of the class's name bindings names `superior`, itself or through AND SUBCLASSES.
bool isNamedBelow(const ClassFacts& moc, const KdGdmoMdMocC* superior) {
    for (const KdGdmoMdNbdC* binding : moc.map.nbdsAsSubordinate) {
        const KdGdmoMdMocC* named = binding->superior()->templatePtr();
        if (named == superior)
            return true;
        const KdMocSet* family = binding->superiorAndSubclasses()
                                     ? BkGcMainC::familyTree().GetDescendance(named)
                                     : nullptr;
        if (family && family->contains(superior))
            return true;
    }
    return false;
}

// The order in which general_init calls the classes' init functions, and the superior that each
// is given. The instance that one class makes goes on to the next, as long as the next may be
// named by it: so classes that nest in the order of the model need nothing more. A class that may
// not is given the latest instance of the nearest class before it that one of its name bindings
// names, such as the system for the classes below it; where there is none, it gets what came last.
struct InitOrder {
    explicit InitOrder(const Plan& plan) {
        for (const ClassFacts& moc : plan.classes)
            if (moc.moc == plan.system)
                calls.push_back({&moc, nullptr});
        for (const ClassFacts& moc : plan.classes)
            if (moc.moc != plan.system)
                calls.push_back({&moc, superiorAfter(moc)});
    }

    struct Call {
        const ClassFacts* moc;
        const ClassFacts* superior; // Null: the one that came last.
    };

    // Null when the system is not among the generated classes.
    const ClassFacts* systemFacts(const Plan& plan) const {
        const auto call = std::ranges::find_if(
            calls, [&](const Call& each) { return each.moc->moc == plan.system; });
        return call == calls.end() ? nullptr : call->moc;
    }

    // Whether a later call is given the latest instance of the class.
    bool isKept(const ClassFacts& moc) const {
        return std::ranges::any_of(calls, [&](const Call& call) { return call.superior == &moc; });
    }

    std::vector<Call> calls;

private:
    const ClassFacts* superiorAfter(const ClassFacts& moc) const {
        if (calls.empty() || isNamedBelow(moc, calls.back().moc->moc))
            return nullptr;
        for (auto call = calls.rbegin(); call != calls.rend(); ++call)
            if (isNamedBelow(moc, call->moc->moc))
                return call->moc;
        return nullptr;
    }
};

// The variable that holds the latest instance of a class, for the classes below it.
std::string keptRef(const ClassFacts& moc) {
    return moc.name + "_caRef";
}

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

void StartGeneralInit(CFile& c, const Plan& plan, const InitOrder& order) {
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
)");
    for (const InitOrder::Call& call : order.calls)
        if (order.isKept(*call.moc))
            c.Write("\tvoid *${variable} = NULL ;\n", "variable"_arg = keptRef(*call.moc));
    c.Write(R"(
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

// An init function that makes nothing leaves caCurRef as it was, which is caSupRef.
void AddInitCall(CFile& c, const InitOrder& order, const InitOrder::Call& call,
                 const std::string& moc) {
    c.Write(R"(	/*
	** call ${moc}_init
	*/
	ret = ${moc}_init(context, ${superior}, &caCurRef) ;

)",
            "moc"_arg = moc, "superior"_arg = call.superior ? keptRef(*call.superior) : "caSupRef");
    addResultCheck(c, moc + "_init");
    if (call.moc && order.isKept(*call.moc))
        c.Write("\tif (caCurRef != caSupRef)\n\t\t${variable} = caCurRef ;\n",
                "variable"_arg = keptRef(*call.moc));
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

    const InitOrder order(plan);
    addIncludes(c, plan);
    addDefaultNames(c, plan);
    StartGeneralInit(c, plan, order);
    if (plan.system)
        AddInitCall(c, order, {order.systemFacts(plan), nullptr},
                    BkGdmEval::MapGdmoToCSymbol(plan.system));
    if (plan.hasDmiObjects())
        addDmiObjectInit(c, plan);
    if (plan.hasEfd)
        addDefaultEfd(c);
    if (plan.hasLog)
        addDefaultLog(c);
    for (const InitOrder::Call& call : order.calls)
        if (call.moc->moc != plan.system)
            AddInitCall(c, order, call, call.moc->name);
    EndGeneralInit(c);
    c.Close();
}
