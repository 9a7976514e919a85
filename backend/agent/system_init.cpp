// The init function of the system of X.721, which puts the one instance at the top of the tree.
#include "backend/agent/class_writer.h"
#include "backend/agent/gdm_eval.h"

namespace {

void StartSystemInitFunction(CFile& c, const ClassFacts& moc) {
    c.Write(R"(
	OM_return_code ret = OM_SUCCESS;
	OM_descriptor desc = OM_NULL_DESCRIPTOR;
	ca_ident_t * id = NULL;
	${moc}_t *ptr = NULL;
#ifdef WIN32
	char *stringAttributeValue;
#else /* WIN32 */
	struct utsname utsName;
#endif /* WIN32 */

	if (context->trace & CA_L_CALLBACK) {
		printf("INIT SYSTEM OBJECT\n") ;
	}

	/* Get information about the current host */
	/*----------------------------------------*/
#ifdef WIN32
{
	long size = MAX_COMPUTERNAME_LENGTH;
	stringAttributeValue = (char *) calloc(1, size + 1) ;
	if (stringAttributeValue == NULL) {
		printf("system_init: calloc failed\n") ;
		return OM_FUNCTION_DECLINED ;
	}
	GetComputerName(stringAttributeValue,&size);
}
#else /* WIN32 */
	uname(&utsName);
#endif /* WIN32 */

	/* Allocate a C structure for storing information on the system */
	/*--------------------------------------------------------------*/
	ptr = (${moc}_t *) calloc(1, sizeof(${moc}_t)) ;
	if (ptr == NULL) {
		printf("${moc}_init: calloc failed\n") ;
		return OM_FUNCTION_DECLINED ;
	}

)",
            "moc"_arg = moc.name);
}

void addSystemId(CFile& c, const AttributeFacts& attribute) {
    const std::string choice = attribute.syntax.underlyingName();
    c.Write(R"(	/* Set systemId */
	/*--------------*/
	ptr->${member}.choice = ${choice}_name ;
#ifdef WIN32
	ptr->${member}.value.name.length = strlen(stringAttributeValue) ;
	ptr->${member}.value.name.elements = stringAttributeValue ;
#else /* WIN32 */
	ca_xom_strcpy0(&(ptr->${member}.value.name), utsName.nodename) ;
#endif /* WIN32 */

	/* Fill an OM_descriptor structure for naming attribute */
	/*------------------------------------------------------*/
	desc.syntax = OM_S_GRAPHIC_STRING ;
	desc.value.string = ptr->${member}.value.name ;
	id = &${attribute}__id ;
)",
            "member"_arg = attribute.member, "choice"_arg = choice,
            "attribute"_arg = attribute.name);
}

void addAssignment(CFile& c, const std::string& title, const std::string& target,
                   const std::string& value) {
    const std::string rule(title.size() + 6, '-');
    c.Write(R"(	/* Set ${title} */
	/*${rule}*/
	ptr->${target} = ${value} ;
)",
            "title"_arg = title, "rule"_arg = rule, "target"_arg = target, "value"_arg = value);
}

// False when the attribute is left as it is.
bool addInitialValue(CFile& c, const AttributeFacts& attribute) {
    const KdGdmoMdAttC* subject = attribute.element->att;
    if (attribute.role == AttributeFacts::Role::NameBinding && BkGdmEval::IsNameBindingAtt(subject))
        c.Write(R"(	/* Set nameBinding */
	/*-----------------*/
	ptr->nameBinding = &rootBinding;
)");
    else if (!attribute.hasValue())
        return false;
    else if (BkGdmEval::IsSystemIdAtt(subject))
        addSystemId(c, attribute);
    else if (BkGdmEval::IsSystemTitleAtt(subject))
        addAssignment(c, "systemTitle to NULL", attribute.member + ".choice",
                      attribute.syntax.underlyingName() + "_nothing");
    else if (BkGdmEval::IsAdminStateAtt(subject))
        addAssignment(c, "administrativeState", attribute.member, "CA_DMI_UNLOCKED");
    else if (BkGdmEval::IsOperStateAtt(subject))
        addAssignment(c, "operationalState", attribute.member, "CA_DMI_ENABLED");
    else if (BkGdmEval::IsUsageStateAtt(subject))
        addAssignment(c, "usageState", attribute.member, "CA_DMI_ACTIVE");
    else
        return false;
    return true;
}

void TerminateSystemInitFunction(CFile& c, const ClassFacts& moc) {
    c.Write(R"(	/* Declare the instance in the containment tree. Specify the class, */
	/* naming attribute, and value of the attribute. References to the  */
	/* superior instance should be NULL as the instance to be inserted  */
	/* is at the top of the tree.                                       */
	/*------------------------------------------------------------------*/
	ret = ca_addInstWithSupInTree(
		context,
		&${moc}__def,
		id,
		&desc,
		NULL,
		caSupRef,
		ptr,
		caCurRef
		) ;

	if (ret != OM_SUCCESS) {
		printf("${moc}_init: ca_addInstWithSupInTree failed\n") ;
		if (ptr != NULL) free(ptr) ;
		return ret ;
	}

	/* Trace */
	/*-------*/
	if (context->trace & CA_L_PRINT_TREE) {
		ca_examinTree(context) ;
	}
	if (context->trace & CA_L_CALLBACK) {
		printf("INIT SYSTEM OBJECT: DONE\n") ;
	}

	return ret ;

}

)",
            "moc"_arg = moc.name);
}

} // namespace

// Every name that comes from a template has an underscore, so these two cannot clash.
void ClassWriter::AddSystemRootNameBinding() {
    std::string namedBy = "NULL";
    for (const AttributeFacts& attribute : moc.attributes)
        if (BkGdmEval::IsSystemIdAtt(attribute.element->att))
            namedBy = codeText("&${moc}_${attribute}__def", "moc"_arg = moc.name,
                               "attribute"_arg = attribute.name);
    c.Write(R"(
/*
** ${moc}-root name binding
*/
static ca_ident_t rootBindingId = {
	"system_root",
	"1.3.6.1.4.1.32473.2.2.3.0.1.1",
	{
		MP_GLOBAL_FORM, 
		OM_S_OBJECT_IDENTIFIER_STRING,
		{ OM_STRING("\x2b\x06\x01\x04\x01\x81\xfd\x59\x02\x02\x03\x00\x01\x01") }
	}
} ;
static ca_binding_t rootBinding = {
	&rootBindingId,
	CA_N_NOTHING,
	NULL,
	${namedBy}
} ;


)",
            "moc"_arg = moc.name, "namedBy"_arg = namedBy);
}

void ClassWriter::GenerateSystemInitFunction() {
    StartSystemInitFunction(c, moc);
    for (const AttributeFacts& attribute : moc.attributes) {
        if (!addInitialValue(c, attribute))
            continue;
        if (attribute.hasPresentFlag())
            c.Write("\tptr->${attribute}Present = OM_TRUE ;\n", "attribute"_arg = attribute.name);
        c.AddEmptyLine(1);
    }
    TerminateSystemInitFunction(c, moc);
}
