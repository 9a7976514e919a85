// The function that makes an instance, names it and puts it into the tree.
#include "backend/agent/class_writer.h"

#include <algorithm>

namespace {

// One such binding is enough for the whole class. The condition is the same as in
// automaticallyNamedBy and must stay so: a class whose callback may make up a name also needs the
// insertion that looks whether the name is taken.
bool IsAutomaticNamingSupported(const ClassFacts& moc) {
    const KdNbdList& bindings = moc.map.nbdsAsSubordinate;
    return std::any_of(bindings.begin(), bindings.end(), [](const KdGdmoMdNbdC* binding) {
        return binding->hasCreate() && binding->withAutomaticInstanceNaming();
    });
}

// Declares ret and newInstance, which all the later pieces of the body use, and clears *caRef, by
// which the undo at the end tells whether the instance reached the tree. A failed calloc does not
// return; it sets ret, so that the guarded steps are passed over and control still reaches the
// undo and the closing trace.
void StartCreateCallBack(CFile& c, const ClassFacts& moc) {
    c.Write(R"(	OM_return_code ret = OM_SUCCESS;
	${moc}_t *newInstance = NULL;

	*caRef = NULL;
	*accessRef = NULL;

	/*
	** Trace
	*/
	if (context->trace & CA_L_CALLBACK) {
		printf("CALL CREATE METHOD FOR ${moc} CLASS\n");
		if (binding != NULL) {
			printf("\tBinding    : %s\n", (binding->id)->name);
			if (binding->superior != NULL)
				printf("\tSuperior   : %s\n", 
						(binding->superior)->name);
			else
				printf("\tSuperior   : root\n") ;
			printf("\tNamed With : %s\n", 
						((binding->namedBy)->id)->name);
		}
		else {
			printf("\tNo name binding specified\n");
		}
	}

	/*
	** Allocate a new instance.
	*/
	newInstance = (${moc}_t *)calloc(1, sizeof(${moc}_t)) ;
	if (newInstance == NULL) {
		printf("${moc}_create: calloc failed\n") ;
		ret = OM_FUNCTION_DECLINED ;
	}

)",
            "moc"_arg = moc.name);
}

// The case is chosen by the address of the attribute's definition, not by its name. With an empty
// keyword the line begins "if (binding->namedBy == ...", and with "else " it goes on from the case
// before it.
void AddCreateNameBySwitchCase(CFile& c, const ClassFacts& moc, const AttributeFacts& attribute,
                               const char* keyword) {
    c.Write(R"(		${keyword}if (binding->namedBy == &${moc}_${attribute}__def) {
			ret = dec_${type}(
				localName)",
            "keyword"_arg = keyword, "moc"_arg = moc.name, "attribute"_arg = attribute.name,
            "type"_arg = attribute.syntax.name());
    // An attribute without a value has no member to decode into, so its decoder gets localName
    // alone.
    if (attribute.hasValue())
        c.Write(",\n\t\t\t\t&(newInstance->${member})", "member"_arg = attribute.member);
    c.Write("\n\t\t\t);\n");
    // The flag is set only after a successful decoding. The step that marks attributes absent
    // comes later and leaves naming attributes out, so the flag survives it.
    if (attribute.hasPresentFlag())
        c.Write(R"(			if (ret == OM_SUCCESS)
				newInstance->${attribute}Present = OM_TRUE;
)",
                "attribute"_arg = attribute.name);
    c.Write("\t\t}\n");
}

// The naming attribute of the first binding that lets the agent choose the name; null for none.
const AttributeFacts* automaticallyNamedBy(const ClassFacts& moc) {
    // The order of the bindings decides. If two bindings allow automatic naming by different
    // attributes, the example in the generated comment shows the first one only.
    for (const KdGdmoMdNbdC* binding : moc.map.nbdsAsSubordinate)
        if (binding->hasCreate() && binding->withAutomaticInstanceNaming())
            return &moc.factsOf(binding->namingAttribute()->templatePtr());
    return nullptr;
}

// Gives the keyword that the first case goes on with.
const char* StartCreateNameBySwitch(CFile& c, const AttributeFacts* automaticNaming) {
    // The block opened here stays open over all the cases; TerminateCreateNameBySwitch closes it.
    c.Write(R"(	/*
	** Initialise the new instance :
	**
	** (1) check and initialize the naming attribute value
	*/
	if (ret == OM_SUCCESS) {

)");
    // Nothing has been tested yet, so the first case must begin with a plain "if".
    if (!automaticNaming)
        return "";
    // A localName without a syntax means that the request gave no name. This test has to come
    // before the cases, which would try to decode the missing name.
    c.Write(R"(		if (localName->syntax == OM_S_NO_MORE_SYNTAXES) {
			/*
			** ADD YOUR CODE HERE:
			** This class supports automatic naming and no name
			** is specified in the create request. So add some
			** code to generate a name for the new instance.
			**
			** Encode the name into *localName, by which the runtime
			** names the instance, and which it releases. Without it
			** the create fails: a manager gets processingFailure,
			** and an agent that creates at start-up does not start.
${example}			*/
		}
)",
            "example"_arg = automaticNaming->hasValue()
                                ? codeText(R"(			** For example:
			**	newInstance->${member} = ... ;
			**	ret = enc_${type}(&(newInstance->${member}), localName) ;
)",
                                           "member"_arg = automaticNaming->member,
                                           "type"_arg = automaticNaming->syntax.name())
                                : std::string());
    return "else ";
}

// Writes the branch for a binding that no case took. If there were no cases and no automatic
// naming, the keyword is still empty and the branch becomes a bare block, so the generated
// function declines each create. A wrong naming value is reported through error while ret goes
// back to OM_SUCCESS; from there on, success means that both are good. The default values test ret
// alone and are still set, but the insertion tests both and is skipped, and the undo frees the
// instance.
void TerminateCreateNameBySwitch(CFile& c, const ClassFacts& moc, const char* keyword) {
    c.Write(R"(		${keyword}{ /* Name binding is invalid */
			if (context->trace & CA_L_CALLBACK) {
				printf("${moc}_create : invalid name binding");
			}
			ret = OM_FUNCTION_DECLINED;
		}
		if (ret == OM_ENCODING_INVALID) {
			/* The naming value has a wrong syntax */
			error->type = MP_ERROR_STATUS;
			error->syntax = OM_S_ENUMERATION;
			error->value.enumeration = MP_E_INVALID_ATTRIBUTE_VALUE;
			if (context->trace & CA_L_CALLBACK) {
				printf("${moc}_create : naming attribute syntax is invalid");
			}
			ret = OM_SUCCESS;
		}
	}

)",
            "keyword"_arg = keyword, "moc"_arg = moc.name);
}

// One branch for each attribute that a binding names instances by.
void addNameBySwitch(CFile& c, const ClassFacts& moc) {
    // The keyword is carried from piece to piece: empty until something has been tested, "else "
    // afterwards. Bindings that name by A, B and A again give "if" for A, "else if" for B, and
    // then the closing "else".
    const char* keyword = StartCreateNameBySwitch(c, automaticallyNamedBy(moc));
    KdPtrSetC<const AttributeFacts> handled;
    for (const KdGdmoMdNbdC* binding : moc.map.nbdsAsSubordinate) {
        const AttributeFacts& attribute = moc.factsOf(binding->namingAttribute()->templatePtr());
        // Several bindings may share a naming attribute, and a second case for it could never be
        // reached. An attribute without hasSet gets no case, so a binding that names by it ends in
        // the invalid branch.
        if (attribute.hasSet && handled.addLast(&attribute)) {
            AddCreateNameBySwitchCase(c, moc, attribute, keyword);
            keyword = "else ";
        }
    }
    TerminateCreateNameBySwitch(c, moc, keyword);
}

// Opens a block that TerminateCreateInstanceInit closes; the lines that mark attributes absent are
// written between the two.
void StartCreateInstanceInit(CFile& c) {
    c.Write(R"(	/*
	** Initialise the new instance :
	**
	** (2) set default values for all the fields.
	*/
	if (ret == OM_SUCCESS) {
)");
}

void AddSetAttributeAbsent(CFile& c, const AttributeFacts& attribute) {
    c.Write("\t\tnewInstance->${attribute}Present = OM_FALSE ;\n",
            "attribute"_arg = attribute.name);
}

void TerminateCreateInstanceInit(CFile& c) {
    c.Write(R"(		newInstance->nameBinding = binding;

		/*
		** ADD YOUR CODE HERE:
		** Add your code to initialize remaining attribute values.
		*/
	}

)");
}

void addInstanceInit(CFile& c, const ClassFacts& moc) {
    StartCreateInstanceInit(c);
    // A naming attribute may have become present just above.
    for (const AttributeFacts& attribute : moc.attributes)
        if (attribute.hasPresentFlag() && !attribute.isNaming)
            AddSetAttributeAbsent(c, attribute);
    TerminateCreateInstanceInit(c);
}

// The suffix is chosen for the class and not for each binding, so one binding with automatic
// naming puts all creates of the class through the slower function. The free function is
// registered second because it needs the *caRef that the insertion gives; the undo counts on this
// registration when it deletes the node.
void AddCreateUpdateTree(CFile& c, const ClassFacts& moc) {
    // Only the slower function looks whether the name is taken, which the runtime has done already
    // for a name that the manager gave.
    const char* suffix = IsAutomaticNamingSupported(moc) ? "" : "Fast";
    c.Write(R"(	/*
	** Add the new instance to the MIT.
	*/
	if ((ret == OM_SUCCESS) && (error->type != MP_ERROR_STATUS)) {
		ret = ca_addInstWithSupInTree${suffix}(
			context,
			&${moc}__def,
			binding->namedBy->id,
			localName,
			NULL,
			caSupRef,
			newInstance,
			caRef
		) ;
		if (ret == OM_SUCCESS) {
			ret = ca_registerFuncForDel(
				context,
				*caRef,
				${moc}_free_instance
			) ;
		}
		if (ret != OM_SUCCESS) {
			printf("${moc}_create : failed to add instance in tree !\n") ;
		}
	}

)",
            "suffix"_arg = suffix, "moc"_arg = moc.name);
    // For other classes *accessRef keeps the NULL that it got at the start of the function.
    if (moc.async)
        c.Write(R"(	/*
	** This object has read/write callbacks.
	** So by default accessRef is initialized with newInstance.
	*/
	if (ret == OM_SUCCESS) {
		*accessRef = newInstance ;
	}

)");
}

// The undo has two ways to release the instance, and only one may run. If *caRef is set, deleting
// the node calls the free function, and newInstance is cleared so that it is not freed again. If
// *caRef is NULL, the instance never reached the tree and is freed directly. After a failed calloc
// both are NULL and nothing is freed. A wrong naming value still returns OM_SUCCESS, with the
// failure in error.
void TerminateCreateCallBack(CFile& c, const ClassFacts& moc) {
    c.Write(R"(	/*
	** ADD YOUR CODE HERE:
	** The new instance is now created and inserted in the MIT.
	** You can add code here to update the managed resources.
	** In case of error, you need to :
	**	- remove newInstance from the MIT
	**	- set ret to OM_FUNCTION_DECLINED
	*/
	if ((ret == OM_SUCCESS) && (error->type != MP_ERROR_STATUS)) {



	}


	/*
	** Undo the create if an error has occurred
	*/
	if ((ret != OM_SUCCESS) || (error->type == MP_ERROR_STATUS)) {
		if (*caRef != NULL) {
			ca_delFinalNodeInTree(
				context,
				NULL,
				NULL,
				NULL,
				*caRef
			) ;
			/*
			**  Note that ${moc}_free_instance() 
			** is called automatically
			*/
			newInstance = NULL ;
		}
		if (newInstance != NULL) {
			${moc}_free_instance(
				context, 
				*caRef,
				newInstance
			) ;
		}
		*caRef = NULL ;
		*accessRef = NULL ;
	}


	/*
	** Trace
	*/
	if (context->trace & CA_L_PRINT_TREE) {
		ca_examinTree(context) ;
	}
	if (context->trace & CA_L_CALLBACK) {
		printf("END OF CREATE METHOD FOR ${moc} CLASS\n") ;
	}

	return ret ;
}

)",
            "moc"_arg = moc.name);
}

} // namespace

// The pieces make up one C function and share its locals, so their order is fixed: allocate,
// decode the name, set defaults, insert into the tree, then the user's code and the undo.
void ClassWriter::GenerateCreateCallback() {
    StartFunction("create", R"(
	ca_context_t	*context,
	void		*caSupRef,
	ca_binding_t	*binding,
	OM_descriptor	*localName,
	void		**caRef,
	void		**accessRef,
	OM_descriptor	*error
)");
    StartCreateCallBack(c, moc);
    addNameBySwitch(c, moc);
    addInstanceInit(c, moc);
    AddCreateUpdateTree(c, moc);
    TerminateCreateCallBack(c, moc);
}
