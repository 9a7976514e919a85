// The functions that delete, free and check an instance, and those of asynchronous access.
#include "backend/agent/class_writer.h"

namespace {

// The undoing of a failed create (type OM_FALSE) is not the binding's to refuse.
void addDeletionRules(CFile& c, const ClassFacts& moc) {
    // The text relies on ret, instance, children and childrenNb, which AddDeleteCallback declares.
    // The first test also refuses a null nameBinding, so the else branch may read oper through it.
    // With CA_N_DELETE_NO a single contained instance is enough to refuse. A failed search leaves
    // its own code in ret, which stops the removal as a refusal does.
    c.Write(R"(	/*
	** Trace
	*/
	if (context->trace & CA_L_CALLBACK) {
		printf("CALL DELETE METHOD FOR ${moc} CLASS\n") ;
	}

	/*
	** First check the deletion is authorized by the name binding.
	*/
	if ((type == OM_TRUE) && ((instance->nameBinding == NULL) ||
	    ((instance->nameBinding->oper & CA_N_DELETE) == 0))) {
		ret = OM_FUNCTION_DECLINED;
		if (context->trace & CA_L_CALLBACK) {
			printf("${moc}_delete: deletion not supported\n") ;
		}
	}
	else if ((type == OM_TRUE) && (instance->nameBinding->oper & CA_N_DELETE_NO)) {
		ret = ca_findChildOfInst(context, NULL, NULL, usrRef, NULL,
						&children, &childrenNb) ;
		if (ret == OM_SUCCESS) {
			ca_freeListOfInst(children);
			if (childrenNb >= 1) {
				ret = OM_FUNCTION_DECLINED;
				if (context->trace & CA_L_CALLBACK) {
					printf("${moc}_delete: deletion not supported\n") ;
				}
			}
		}
	}

)",
            "moc"_arg = moc.name);
}

// The call that reports the instance's deletion, but for its end.
std::string deletionReport(const ClassFacts& moc) {
    // It has no semicolon, because addRemoval assigns the result to ret while addDeletionEmission
    // uses the call as a statement of its own. Both places must have context and usrRef in scope.
    return codeText(R"x(ca_dmi_objDelNotif(
			context,
			usrRef,
			CA_DMI_T_SOURCEINDICATOR_management,
			OM_FALSE,
			-1,
			"delete ${moc}"
		))x",
                    "moc"_arg = moc.name);
}

// Each step runs only while ret is OM_SUCCESS, so a refusal by the rules or by the developer's
// code means no report and no removal. The removal leads to free_instance, so whatever needs the
// instance has to come before it.
void addRemoval(CFile& c, const ClassFacts& moc) {
    c.Write(R"(	/*
	** ADD YOUR CODE HERE:
	** The instance is going to be deleted soon.
	** You can add code here to update the managed resources.
	** If an error occurs, set ret to OM_FUNCTION_DECLINED.
	*/
	if (ret == OM_SUCCESS) {


	}

)");
    if (moc.emitsDeletion)
        c.Write(R"(	/*
	** Emit the object deletion notification.
	*/
	if ((ret == OM_SUCCESS) && (type == OM_TRUE))
		ret = ${report};

)",
                "report"_arg = deletionReport(moc));
    // Only a deletion with type OM_TRUE reports the contained instances; the undoing of a create
    // removes them silently. The node itself goes last, and stays if its subnodes could not be
    // removed.
    c.Write(R"(	/*
	** Remove the instance from the tree. The instances that it contains
	** go first, and each reports its deletion as its class does.
	*/
	if (ret == OM_SUCCESS) {
		if (type == OM_TRUE)
			ret = ca_delAllSubNodesReported(context, caRef);
		else
			ret = ca_delAllSubNodesInTree(context, NULL, NULL, NULL, caRef);
		if (ret == OM_SUCCESS) 
			ret = ca_delFinalNodeInTree(context, NULL, NULL, NULL, caRef);
		if (ret != OM_SUCCESS) {
			printf("${moc}_delete : failed to remove instance !\n");
		}
		/*
		** Note that ${moc}_free_instance() 
		** is called automatically
		*/
	}

)",
            "moc"_arg = moc.name);
}

// The set functions have filled the list. An emitter that succeeds takes it.
void addChangeEmission(CFile& c, const char* kind, const char* list, const char* emitter) {
    // Clearing the pointer after a success keeps the cleaning at the end of the check function,
    // and later free_instance, from freeing a list that the emitter has taken. After a failure the
    // pointer stays, and that cleaning frees the list.
    c.Write(R"(		/*
		** Emit ${kind} notification.
		*/
		if (instance->${list} != NULL) {
			ret= ${emitter}(
				context,
				usrRef,
				CA_DMI_T_SOURCEINDICATOR_management,
				-1,
				instance->${list},
				NULL
			) ;
			if (ret == OM_SUCCESS)
				instance->${list} = NULL ;
		}
)",
            "kind"_arg = kind, "list"_arg = list, "emitter"_arg = emitter);
}

// The names are members of the generated instance structure. The check and free functions both
// take them from here, so that they release the same lists. The conditions must match those in
// addEmissions: a list that is emitted but not named here would lack its cleaning, and perhaps the
// declaration of ret.
std::vector<const char*> changeListsOf(const ClassFacts& moc) {
    std::vector<const char*> lists;
    if (moc.emitsValueChange)
        lists.push_back("attrValChngLst");
    if (moc.emitsStateChange)
        lists.push_back("statChngLst");
    return lists;
}

// The opening brings the brace that this text closes. The result of the notification is dropped,
// so a failure to emit does not undo the creation.
void addCreationEmission(CFile& c, const ClassFacts& moc, const char* opening) {
    c.Uses("oper"); // The opening tests it.
    c.Write(R"(	${opening}
		/*
		** Emit a object creation notification
		*/
		ca_dmi_objCreNotif(
			context,
			usrRef,
			CA_DMI_T_SOURCEINDICATOR_management,
			OM_FALSE,
			-1,
			"create ${moc}"
		) ;
	}

)",
            "opening"_arg = opening, "moc"_arg = moc.name);
}

// An instance that is deleted with its superior (ca_delAllSubNodesReported).
void addDeletionEmission(CFile& c, const ClassFacts& moc) {
    c.Uses("oper");
    c.Write(R"(	/*
	** Emit the object deletion notification of an instance that is
	** deleted with its superior.
	*/
	if (oper == MP_DELETE_IND) {
		${report} ;
	}

)",
            "report"_arg = deletionReport(moc));
}

// The opening depends on what was written before it. A class that emits only creations gets a
// plain "if"; after the MP_SET_IND block it must be "else if", directly behind the closing brace,
// so nothing may be written between the two. The deletion test is an "if" of its own and fits
// after either, or alone.
void addEmissions(CFile& c, const ClassFacts& moc) {
    const char* opening = "if (oper == MP_CREATE_IND) { ";
    if (moc.emitsValueChange || moc.emitsStateChange) {
        c.Write(R"(	/*
	** Notification management
	*/
	if (oper == MP_SET_IND) {
)");
        if (moc.emitsValueChange)
            addChangeEmission(c, "attribute value change", "attrValChngLst",
                              "ca_dmi_attrValChngNotif");
        if (moc.emitsStateChange)
            addChangeEmission(c, "state change", "statChngLst", "ca_dmi_stateChngNotif");
        c.Write("\t}\n");
        opening = "else if (oper == MP_CREATE_IND) {";
    }
    if (moc.emitsCreation)
        addCreationEmission(c, moc, opening);
    if (moc.emitsDeletion)
        addDeletionEmission(c, moc);
}

} // namespace

// The rules come first, since the removal looks at the ret that they leave. With type OM_TRUE the
// outcome goes out in a response; otherwise the caller learns it from the return value alone.
void ClassWriter::AddDeleteCallback() {
    StartFunction("delete", R"(
	ca_context_t	*context,
	OM_sint32	invokeId,
	OM_boolean	type,
	void		*usrRef,
	void		*caRef,
	void		*accessRef
)");
    c.Uses(moc.instanceRef());
    c.Write(R"(	OM_return_code ret = OM_SUCCESS ;
	OM_descriptor error = OM_NULL_DESCRIPTOR ;
	${moc}_t *instance ;
	ca_list_t *children ;
	OM_uint childrenNb ;


	instance = (${moc}_t *) ${instanceRef} ;

)",
            "moc"_arg = moc.name, "instanceRef"_arg = moc.instanceRef());
    addDeletionRules(c, moc);
    addRemoval(c, moc);
    // Whatever went wrong, the response carries MP_E_PROCESSING_FAILURE; after a success error is
    // still the null descriptor. ret is then overwritten, so for type OM_TRUE the function returns
    // whether the response could be sent, not whether the instance was deleted.
    c.Write(R"(	/*
	** Call ca_gom_delete_rsp().
	*/
	if (type == OM_TRUE) {
		if (ret != OM_SUCCESS) {
			error.type = MP_ERROR_STATUS;
			error.syntax = OM_S_ENUMERATION;
			error.value.enumeration = MP_E_PROCESSING_FAILURE;
		}
		ret = ca_gom_delete_rsp(
			context, 
			invokeId, 
			usrRef, 
			accessRef, 
			&error
		);
	}

	/*
	** Trace
	*/
	if (context->trace & CA_L_PRINT_TREE) {
		ca_examinTree(context) ;
	}
	if (context->trace & CA_L_CALLBACK) {
		printf("END OF DELETE METHOD FOR ${moc} CLASS\n") ;
	}

	return ret ;
}


)",
            "moc"_arg = moc.name);
}

void ClassWriter::GenerateInstanceFree() {
    StartInstanceFree();
    for (const AttributeFacts& attribute : moc.attributes)
        AddInstanceFreeMember(attribute);
    EndInstanceFree();
}

// The two parameter lists differ in spacing only, here and in the check and write functions. A
// change to one belongs in the other too.
void ClassWriter::StartInstanceFree() {
    StartFunction("free_instance", R"(
	ca_context_t	*context,
	void		*caRef,
	void		*usrRef
)",
                  R"(
	ca_context_t *context,
	void *caRef,
	void *usrRef
)");
    c.Write(R"(	${moc}_t *instance = (${moc}_t *)usrRef;

)",
            "moc"_arg = moc.name);
}

void ClassWriter::AddInstanceFreeMember(const AttributeFacts& attribute) {
    // An attribute without a value gets no call. For a syntax Foo and a member bar the line is
    // free_Foo(&(instance->bar)); it gets the member's address, as the member is part of the
    // structure that EndInstanceFree releases.
    if (attribute.hasValue())
        c.Write("\tfree_${type}(&(instance->${member}));\n", "type"_arg = attribute.syntax.name(),
                "member"_arg = attribute.member);
}

void ClassWriter::EndInstanceFree() {
    // Lists may still be pending when the instance goes. They are released before free(instance),
    // which has to stay last because the lines above it read through the pointer.
    for (const char* list : changeListsOf(moc))
        c.Write(R"(	if (instance->${list} != NULL)
		ca_dmi_freeAttrChngLst(context, instance->${list}) ;

)",
                "list"_arg = list);
    c.Write(R"(	/*
	** ADD YOUR CODE HERE:
	** If you have added some fields to the instance structure, you
	** can add code here to free the memory allocated to these fields.
	*/



	free(instance) ;

	return OM_SUCCESS ;
}


)");
}

void ClassWriter::AddCheckCallback() {
    StartFunction("check", R"(
	ca_context_t	*context,
	OM_sint		oper,
	void 		*caRef,
	void 		*usrRef
)",
                  R"(
	ca_context_t	*context,
	OM_sint		oper,
	void		*caRef,
	void		*usrRef
)");
    // Without change lists, the developer's code alone may use the instance.
    const std::vector<const char*> lists = changeListsOf(moc);
    // ret is declared only when there is a change list, as only the change emitters assign it.
    // Without lists the cast to void keeps the compiler from warning about an unused variable.
    c.Write(R"(${ret}	${moc}_t	*instance ;

	instance = (${moc}_t *) usrRef ;
${unused}

)",
            "ret"_arg = lists.empty() ? "" : "\tOM_return_code\tret ;\n", "moc"_arg = moc.name,
            "unused"_arg = lists.empty() ? "\t(void) instance;\n" : "");
    addEmissions(c, moc);

    // The cleaning stands outside the test of oper, so a list never outlives the call, whatever
    // the operation was. The function then returns OM_SUCCESS even if an emitter failed.
    if (!lists.empty()) {
        c.Write(R"(
	/*
	** Clean remaining notifications.
	*/
)");
        for (const char* list : lists)
            c.Write(R"(	if (instance->${list} != NULL) {
		ca_dmi_freeAttrChngLst(context, instance->${list}) ;
		instance->${list} = NULL ;
	}
)",
                    "list"_arg = list);
        c.AddEmptyLine(1);
    }
    c.Write("\treturn OM_SUCCESS ;\n}\n\n\n");
}

void ClassWriter::AddReadCallback() {
    StartFunction("read", R"(
	ca_context_t	*context,
	OM_uint	primitive,
	OM_sint32	invokeId,
	void		*usrRef
)");
    // The example answers at once, and passes usrRef also in the place where the write function
    // passes its accessRef.
    c.Write(R"(	OM_return_code	ret ;
	${moc}_t		*instance ;

	instance = (${moc}_t *) usrRef ;
	(void) instance;

	/*
	** ADD YOUR CODE HERE:
	** Implement you asynchronous mechanism here
	** The example code below is synchronous.
	*/

	ret = ca_gom_read_rsp(context, invokeId, usrRef, usrRef) ;

	return ret ;
}


)",
            "moc"_arg = moc.name);
}

void ClassWriter::AddWriteCallback() {
    StartFunction("write", R"(
	ca_context_t		*context,
	OM_uint			primitive,
	OM_uint			mode,
	OM_sint32		invokeId,
	void			*usrRef,
	void			*accessRef,
	OM_private_object	result
)",
                  R"(
	ca_context_t		*context,
	OM_uint		primitive,
	OM_uint		mode,
	OM_sint32		invokeId,
	void			*usrRef,
	void			*accessRef,
	OM_private_object result
)");
    c.Write(R"(	OM_return_code ret ;
	${moc}_t *instance ;

	instance = (${moc}_t *) usrRef ;
	(void) instance;

	/*
	** ADD YOUR CODE HERE:
	** Implement you asynchronous mechanism here
	** The example code below is synchronous.
	*/

	ret = ca_gom_write_rsp(context, invokeId, usrRef, accessRef, result) ;

	return ret ;
}


)",
            "moc"_arg = moc.name);
}

void ClassWriter::AddFreeCallback() {
    StartFunction("free", R"(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef
)");
    // The read and write examples allocate nothing, so there is nothing to release. With the read
    // example as it stands, freeing accessRef here could free the instance itself.
    c.Write(R"(	return OM_SUCCESS ;
}


)");
}
