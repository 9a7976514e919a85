// The function that sets an attribute. Whatever the operator, it first works out the whole new
// value, and touches the instance only once that has succeeded.
#include "backend/agent/class_writer.h"
#include "backend/asn1/checker.h"

#include <algorithm>

namespace {

// Elements are freed as lists of one node, which suits every type of element.
void addModifyFunction(CFile& c, const ClassFacts& moc, const AttributeFacts& attribute) {
    const std::string list = attribute.syntax.underlyingName();
    c.Write(R"(/*
** ${moc}_${attribute}_modify
**
** Replaces the operand of addValues or removeValues with the attribute's new
** value. After a failure the operand is freed. current is NULL when absent.
*/

static OM_return_code ${moc}_${attribute}_modify(
	OM_boolean add,
	${type} *current,
	${type} *operand
)
{
	OM_return_code ret = OM_SUCCESS;
	OM_descriptor encoding = OM_NULL_DESCRIPTOR;
	${type} copy = { NULL, NULL }, result = { NULL, NULL }, single;
	${list}Node *node, *next;
	unsigned char *found = NULL, *flag;

	if ((current != NULL) && ((ret = enc_${type}(current, &encoding)) == OM_SUCCESS)) {
		ret = dec_${type}(&encoding, add ? &result : &copy) ;
		ca_free_copied_xom_value(&encoding) ;
	}
	node = add ? operand->head : copy.head ;
	if (ret == OM_SUCCESS)
		found = ca_ber_findNodes(&nodes_${list}, node, add ? result.head : operand->head, add) ;
	if (found == NULL) {
		free_${type}(add ? &result : &copy) ;
		free_${type}(operand) ;
		return OM_FUNCTION_DECLINED ;
	}

	for (flag = found ; node != NULL ; node = next) {
		next = node->next ;
		node->next = node->prev = NULL ;
		single.head = single.tail = node ;
		if (*flag++) {
			free_${type}(&single) ;
			continue ;
		}
		node->prev = result.tail ;
		*(result.tail != NULL ? &result.tail->next : &result.head) = node ;
		result.tail = node ;
	}
	free(found) ;
	if (!add)
		free_${type}(operand) ;
	*operand = result ;

	return OM_SUCCESS ;
}


)",
            "moc"_arg = moc.name, "attribute"_arg = attribute.name,
            "type"_arg = attribute.syntax.name(), "list"_arg = list);
}

// The branches of a chain of tests that refuse what cannot be decoded. `keyword` opens the first.
// A list is modified in place, and refuses only a set to the default, unless it has one.
void addRefusals(CFile& c, const AttributeFacts& attribute, const char* keyword,
                 bool defaultIsTaken = false) {
    c.Write(R"(	${keyword}if (valueForOperation == NULL) {
		ret = OM_ENCODING_INVALID ;
	}
)",
            "keyword"_arg = keyword);
    if (attribute.isModifiedInPlace() && defaultIsTaken)
        return;
    c.Write(R"(	else if (modifyOperator ${unsupported}) {
		resultingValue->type = MP_ERROR_STATUS;
		resultingValue->syntax = OM_S_ENUMERATION;
		resultingValue->value.enumeration = MP_E_INVALID_OPERATOR;
		return OM_SUCCESS ;
	}
)",
            "unsupported"_arg =
                attribute.isModifiedInPlace() ? "== MP_T_SET_TO_DEFAULT" : "!= MP_T_REPLACE");
}

void addNullBody(CFile& c, const AttributeFacts& attribute) {
    c.Write(R"(	OM_return_code ret;

	/*
	** Decode the new value
	*/
)");
    addRefusals(c, attribute, "");
    c.Write(R"(	else {
		ret = dec_${type}(valueForOperation) ;
	}
	if (ret == OM_SUCCESS) {
		ret = ca_copy_xom_value(resultingValue, valueForOperation) ;
	}
	else if (ret == OM_ENCODING_INVALID) {
		resultingValue->type = MP_ERROR_STATUS;
		resultingValue->syntax = OM_S_ENUMERATION;
		resultingValue->value.enumeration =
					MP_E_INVALID_ATTRIBUTE_VALUE;
		ret = OM_SUCCESS ;
	}

	/*
	** ${attribute} is an attribute of type NULL.
	** Thus the instance structure needs not to be modified. 
	** No notification is emitted.
	*/

	return ret ;
}


)",
            "type"_arg = attribute.syntax.name(), "attribute"_arg = attribute.name);
}

void addDecoding(CFile& c, const AttributeFacts& attribute) {
    c.Write("\t/*\n\t** Decode the new value\n\t*/\n");
    const bool hasDefault = attribute.element->replaceWithDflt;
    if (hasDefault)
        c.Write(R"(	if (modifyOperator == MP_T_SET_TO_DEFAULT) {
		/*
		** ADD YOUR CODE HERE:
		** Value to be set is not specified. Add some code
		** to set a default value in decodedValue.
		** Then set ret to OM_SUCCESS, and add CA_O_DEF to the
		** attribute's record in metadata.c.
		*/
		memset(&decodedValue, 0, sizeof(decodedValue)) ;
		ret = OM_FUNCTION_DECLINED ;
	}
)");
    addRefusals(c, attribute, hasDefault ? "else " : "", hasDefault);
    c.Write(R"(	else {
		ret = dec_${type}(valueForOperation, &decodedValue) ;
)",
            "type"_arg = attribute.syntax.name());
}

void addModification(CFile& c, const ClassFacts& moc, const AttributeFacts& attribute) {
    std::string current = "&(instance->" + attribute.member + ')';
    if (attribute.conditional)
        current = "instance->" + attribute.name + "Present ? " + current + " : NULL";
    c.Write(R"(		if ((ret == OM_SUCCESS) && (modifyOperator != MP_T_REPLACE)) {
			ret = ${moc}_${attribute}_modify(
				modifyOperator == MP_T_ADD_VALUES,
				${current},
				&decodedValue
			) ;
		}
)",
            "moc"_arg = moc.name, "attribute"_arg = attribute.name, "current"_arg = current);
}

// A new value that adding or removing elements made, and a value that the package does not
// permit, are no values of the attribute: the decoder has checked only what a manager sent.
void addValueChecks(CFile& c, const AttributeFacts& attribute) {
    std::vector<std::string> checks;
    const std::string own = BkAsnChecker::CheckName(*attribute.syntax.assignment()->typeObj());
    if (attribute.isModifiedInPlace() && !own.empty())
        checks.push_back("(modifyOperator != MP_T_REPLACE) && !" + own + "(&decodedValue)");
    for (const KdAsn1MdTypeRefBaseC* permitted : attribute.element->prmttdTypes) {
        const std::string name = BkAsnChecker::PermittedCheckName(*attribute.syntax.assignment(),
                                                                  *permitted->originalTypeRef());
        if (!name.empty() &&
            std::ranges::find(checks, "!" + name + "(&decodedValue)") == checks.end())
            checks.push_back("!" + name + "(&decodedValue)");
    }
    for (const std::string& check : checks)
        c.Write(R"(		if ((ret == OM_SUCCESS) && ${check}) {
			free_${type}(&decodedValue) ;
			ret = OM_ENCODING_INVALID ;
		}
)",
                "check"_arg = check, "type"_arg = attribute.syntax.name());
}

void addResult(CFile& c, const AttributeFacts& attribute) {
    c.Write(R"(	}
	if (ret == OM_SUCCESS) {
		if (modifyOperator == MP_T_REPLACE)
			ret = ca_copy_xom_value(resultingValue, valueForOperation) ;
		else
			ret = enc_${type}(&decodedValue, resultingValue) ;
		if (ret != OM_SUCCESS) {
			free_${type}(&decodedValue) ;
		}
	}
	else if (ret == OM_ENCODING_INVALID) {
		resultingValue->type = MP_ERROR_STATUS;
		resultingValue->syntax = OM_S_ENUMERATION;
		resultingValue->value.enumeration =
					MP_E_INVALID_ATTRIBUTE_VALUE;
	}
)",
            "type"_arg = attribute.syntax.name());
}

void addStoring(CFile& c, const AttributeFacts& attribute) {
    if (attribute.conditional)
        c.Write(R"(	/*
	** Copy the decoded value in the managed object
	*/
	if (ret == OM_SUCCESS) {
		if (instance->${attribute}Present)
			free_${type}(&(instance->${member})) ;
		instance->${member} = decodedValue ;
		instance->${attribute}Present = OM_TRUE ;
	}

)",
                "attribute"_arg = attribute.name, "type"_arg = attribute.syntax.name(),
                "member"_arg = attribute.member);
    else
        c.Write(R"(	/*
	** Copy the decoded value in the managed object
	*/
	if (ret == OM_SUCCESS) {
		free_${type}(&(instance->${member})) ;
		instance->${member} = decodedValue ;
	}

)",
                "type"_arg = attribute.syntax.name(), "member"_arg = attribute.member);
}

// Before the new value is stored: whether it is the one held, and else the one that it replaces.
// That one cannot always be encoded, as in a create, whose changes are not reported: there
// `changed` starts false, and neither is worked out.
void addPreviousValue(CFile& c, const AttributeFacts& attribute) {
    c.Write(R"(	/*
	** Only a change is reported, with the value that it replaces.
	** The first values of a create are no change.
	*/
	if (${test}) {
		if (cmp_${type}(&(instance->${member}), &decodedValue, MP_EQUALITY))
			changed = OM_FALSE ;
		else if (enc_${type}(&(instance->${member}), &previousValue) != OM_SUCCESS)
			previousValue.syntax = OM_S_NO_MORE_SYNTAXES ;
	}

)",
            "test"_arg = attribute.conditional ? codeText("(ret == OM_SUCCESS) && changed && "
                                                          "instance->${attribute}Present",
                                                          "attribute"_arg = attribute.name)
                                               : std::string("(ret == OM_SUCCESS) && changed"),
            "type"_arg = attribute.syntax.name(), "member"_arg = attribute.member);
}

// The check function emits the lists, in which a request puts each attribute once.
void addChangeRecord(CFile& c, const AttributeFacts& attribute) {
    if (attribute.isState)
        c.Write(R"(	/*
	** Include the attribute in the state change notification
	*/
	if ((ret == OM_SUCCESS) && changed) {
		ca_dmi_noteAttrChng(
			context, 
			&(instance->statChngLst),
			&${attribute}__id, 
			(previousValue.syntax != OM_S_NO_MORE_SYNTAXES) ? &previousValue : NULL, 
			resultingValue
		) ;
	}
	ca_free_copied_xom_value(&previousValue) ;

)",
                "attribute"_arg = attribute.name);
    else
        c.Write(R"(	/*
	** Include the attribute in the attribute value change notification
	*/
	if ((ret == OM_SUCCESS) && changed) {
		ret = ca_dmi_noteAttrChng(
			context, 
			&(instance->attrValChngLst),
			&${attribute}__id, 
			(previousValue.syntax != OM_S_NO_MORE_SYNTAXES) ? &previousValue : NULL, 
			resultingValue
		) ;
		if (ret != OM_SUCCESS)
			ca_free_copied_xom_value(resultingValue) ;
	}
	ca_free_copied_xom_value(&previousValue) ;

)",
                "attribute"_arg = attribute.name);
}

void addBody(CFile& c, const ClassFacts& moc, const AttributeFacts& attribute) {
    c.Uses(moc.instanceRef());
    c.Write(R"(	OM_return_code ret;
	${moc}_t *instance;
	${type} decodedValue;
${change}
	instance = (${moc}_t *) ${instanceRef} ;

)",
            "moc"_arg = moc.name, "type"_arg = attribute.syntax.name(),
            "change"_arg = attribute.reportsChanges
                               ? "\tOM_descriptor previousValue = OM_NULL_DESCRIPTOR;\n"
                                 "\tOM_boolean changed = ca_gomChangesAreReported(context);\n"
                               : "",
            "instanceRef"_arg = moc.instanceRef());
    if (attribute.conditional)
        c.Write(R"(	/*
	** ADD YOUR CODE HERE:
	** The attribute is conditional.
	** By default the setting of the attribute is allowed.
	** You can add your code below to disallow setting of
	** the attribute for the current instance.
	*/

)");
    addDecoding(c, attribute);
    if (attribute.isModifiedInPlace())
        addModification(c, moc, attribute);
    addValueChecks(c, attribute);
    addResult(c, attribute);
    if (attribute.reportsChanges)
        addPreviousValue(c, attribute);
    addStoring(c, attribute);
    if (attribute.reportsChanges)
        addChangeRecord(c, attribute);
    c.Write(R"(	/*
	** ADD YOUR CODE HERE:
	** Managed object is now updated.
	** You can code here to update the managed resource.
	*/
	if (ret == OM_SUCCESS) {


	}

	/*
	** When a CMIS error is reported, return code must be cleared.
	*/
	if (resultingValue->type == MP_ERROR_STATUS) {
		ret = OM_SUCCESS ;
	}

	return ret ;
}


)");
}

} // namespace

void ClassWriter::AddSetCallback(const AttributeFacts& attribute) {
    if (attribute.isModifiedInPlace())
        addModifyFunction(c, moc, attribute);
    StartFunction(attribute.name + "_set", R"(
	ca_context_t	*context,
	OM_enumeration	modifyOperator,
	OM_descriptor	*valueForOperation,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*resultingValue
)");
    if (attribute.syntax.isNull())
        addNullBody(c, attribute);
    else
        addBody(c, moc, attribute);
}
