// The function of an action: it decodes the information, and encodes and sends the reply.
#include "backend/agent/class_writer.h"

namespace {

void addVariables(CFile& c, const ClassFacts& moc, const ActionFacts& action) {
    if (action.info.hasValue())
        c.Write("\t${type} actionInfo ;\n", "type"_arg = action.info.name());
    if (action.reply.hasValue())
        c.Write("\t${type} actionReply ;\n", "type"_arg = action.reply.name());
    // The reply may be left unencoded, and the developer's code may leave it unfilled.
    if (action.info && action.reply)
        c.Write("\tOM_return_code ret1, ret2 = OM_FUNCTION_DECLINED;\n");
    else if (action.info)
        c.Write("\tOM_return_code ret1;\n");
    else if (action.reply)
        c.Write("\tOM_return_code ret2 = OM_FUNCTION_DECLINED;\n");
    c.Uses(moc.instanceRef());
    c.Write("\n\tinstance = (${moc}_t *) ${instanceRef} ;\n\t(void) instance;\n",
            "moc"_arg = moc.name, "instanceRef"_arg = moc.instanceRef());
    if (action.reply.hasValue())
        c.Write("\tmemset(&actionReply, 0, sizeof(actionReply)) ;\n");
    c.AddEmptyLine(1);
}

void addImplementation(CFile& c, const Syntax& info) {
    if (!info) {
        c.Write(R"(	/*
	** ADD YOUR CODE HERE:
	** Implement the action here.
	*/


)");
        return;
    }
    c.Write(R"(	/*
	** Decode the action information
	*/
	ret = ret1 = dec_${type}(infoArg${target}) ;
	if (ret == OM_ENCODING_INVALID) {
		replyArg.type = MP_ERROR_STATUS;
		replyArg.syntax = OM_S_ENUMERATION;
		replyArg.value.enumeration = MP_E_INVALID_ARGUMENT_VALUE;
	}

	/*
	** ADD YOUR CODE HERE:
	** Implement the action here.
	*/
	if (ret == OM_SUCCESS) {

	}

)",
            "type"_arg = info.name(), "target"_arg = info.hasValue() ? ", &actionInfo" : "");
}

void addEncoding(CFile& c, const Syntax& reply) {
    c.Write(R"(	/*
	** Encode the reply
	*/
	if (ret == OM_SUCCESS) {
		ret = ret2 = enc_${type}(${source}&replyArg) ;
	}

)",
            "type"_arg = reply.name(), "source"_arg = reply.hasValue() ? "&actionReply, " : "");
}

// A confirmed action is always answered. The runtime releases the reply that it is given.
void addResponse(CFile& c) {
    c.Write(R"(	/*
	** Call ca_gom_action_rsp()
	*/
	if ((ret != OM_SUCCESS) && (replyArg.type != MP_ERROR_STATUS)) {
		replyArg.type = MP_ERROR_STATUS;
		replyArg.syntax = OM_S_ENUMERATION;
		replyArg.value.enumeration = MP_E_PROCESSING_FAILURE;
	}
	if (mode == MP_T_CONFIRMED) {
		ret = ca_gom_action_rsp(
			context, 
			invokeId, 
			usrRef, 
			accessRef, 
			&replyArg, 
			OM_FALSE
		);
	}
	else {
		ca_gomFreeEncodingMethod(&replyArg) ;
	}

)");
}

void addCleaning(CFile& c, const ActionFacts& action) {
    c.Write("\t/*\n\t** Cleaning\n\t*/\n");
    if (action.info.hasValue())
        c.Write("\tif (ret1 == OM_SUCCESS)\n\t\tfree_${type}(&actionInfo) ;\n",
                "type"_arg = action.info.name());
    // Once the encoder has been given the reply, whatever it made of it.
    if (action.reply.hasValue())
        c.Write("\tif (ret2 != OM_FUNCTION_DECLINED)\n\t\tfree_${type}(&actionReply) ;\n",
                "type"_arg = action.reply.name());
    c.AddEmptyLine(1);
}

} // namespace

void ClassWriter::GenerateActCallback(const ActionFacts& action) {
    StartFunction(action.name, R"(
	ca_context_t	*context,
	OM_sint32	invokeId,
	OM_uint		mode,
	OM_descriptor	*infoArg,
	void		*usrRef,
	void		*accessRef
)",
                  R"(
	ca_context_t	*context,
	OM_sint32	invokeId,
	OM_uint	mode,
	OM_descriptor	*actionInfoArg,
	void		*usrRef,
	void		*accessRef
)");
    c.Write(R"(	OM_return_code ret = OM_SUCCESS;
	OM_descriptor replyArg = OM_NULL_DESCRIPTOR;
	${moc}_t * instance ;
)",
            "moc"_arg = moc.name);
    addVariables(c, moc, action);
    addImplementation(c, action.info);
    if (action.reply)
        addEncoding(c, action.reply);
    addResponse(c);
    if (action.info.hasValue() || action.reply.hasValue())
        addCleaning(c, action);
    c.Write(R"(	/*
	** When a CMIS error is reported, return code must be cleared.
	*/
	if (replyArg.type == MP_ERROR_STATUS) {
		ret = OM_SUCCESS ;
	}

	return ret;
}
)");
}
