// The functions that read an attribute and that evaluate a filter item on it.
#include "backend/agent/class_writer.h"
#include "backend/asn1/checker.h"

namespace {

void addObjectClassGet(CFile& c, const ClassFacts& moc) {
    c.Write(R"(	value->syntax = ${moc}_objectClass.syntax ;
	value->value  = ${moc}_objectClass.value ;

	return OM_SUCCESS;
}


)",
            "moc"_arg = moc.name);
}

void addNameBindingGet(CFile& c, const ClassFacts& moc) {
    c.Uses(moc.instanceRef());
    c.Write(R"(	${moc}_t	*instance ;

	instance = (${moc}_t *) ${instanceRef} ;
	if (instance->nameBinding != NULL) {
		value->syntax = instance->nameBinding->id->priv.syntax ;
		value->value = instance->nameBinding->id->priv.value ;
	}
	else {
		value->syntax = OM_S_NULL ;
	}

	return OM_SUCCESS;
}


)",
            "moc"_arg = moc.name, "instanceRef"_arg = moc.instanceRef());
}

void addNullGet(CFile& c, const AttributeFacts& attribute) {
    c.Write(R"(	/*
	** ${attribute} is an attribute of type NULL. 
	** Thus the instance structure needs not to be consulted.
	*/
	return enc_${type}(
		value
	);
}


)",
            "attribute"_arg = attribute.name, "type"_arg = attribute.syntax.name());
}

void addMemberGet(CFile& c, const ClassFacts& moc, const AttributeFacts& attribute) {
    c.Uses(moc.instanceRef());
    c.Write(R"(	OM_return_code ret = OM_SUCCESS;
	${moc}_t	*instance ;

	instance = (${moc}_t *) ${instanceRef} ;
)",
            "moc"_arg = moc.name, "instanceRef"_arg = moc.instanceRef());
    if (attribute.conditional)
        c.Write(R"(	if (instance->${attribute}Present == OM_TRUE) {
		ret = enc_${type}(
			&(instance->${member}), 
			value
		) ;
	}
	else {
		value->type = MP_ERROR_STATUS;
		value->syntax = OM_S_ENUMERATION;
		value->value.enumeration=MP_E_NO_SUCH_ATTRIBUTE;
		ret = OM_SUCCESS ;
	}
)",
                "attribute"_arg = attribute.name, "type"_arg = attribute.syntax.name(),
                "member"_arg = attribute.member);
    else
        c.Write(R"(	ret = enc_${type}(
		&(instance->${member}),
		value
	);

)",
                "type"_arg = attribute.syntax.name(), "member"_arg = attribute.member);
    c.Write(R"(	/*
	** A value without an encoding, such as an object identifier that
	** was never set, must not keep the other attributes from being read.
	*/
	if (ret == OM_ENCODING_INVALID) {
		value->type = MP_ERROR_STATUS;
		value->syntax = OM_S_ENUMERATION;
		value->value.enumeration = MP_E_PROCESSING_FAILURE;
		ret = OM_SUCCESS ;
	}

	return ret ;
}


)");
}

void addPresenceTests(CFile& c, const AttributeFacts& attribute) {
    const std::string present =
        attribute.conditional ? "instance->" + attribute.name + "Present" : "OM_TRUE";
    c.Write(R"(	if (type == MP_PRESENT) {
		*result = ${present} ;
		*error = OM_FALSE ;
	}
)",
            "present"_arg = present);
}

void addMatchingRules(CFile& c, const KdGdmoSeAttCloseElemC& element) {
    const std::pair<bool, const char*> rules[] = {
        {element.matchEqual, "MP_EQUALITY"},
        {element.matchOrder, "MP_GREATER_OR_EQUAL"},
        {element.matchOrder, "MP_LESS_OR_EQUAL"},
        {element.matchSubStr, "MP_ANY_SUBSTRING"},
        {element.matchSubStr, "MP_INITIAL_SUBSTRING"},
        {element.matchSubStr, "MP_FINAL_SUBSTRING"},
        {element.matchSetCmp, "MP_SUBSET_OF"},
        {element.matchSetCmp, "MP_SUPERSET_OF"},
        {element.matchSetInt, "MP_NON_NULL_SET_INTERSECTION"}};
    for (const auto& [declared, rule] : rules)
        if (declared)
            c.Write("\t\t\tcase ${rule} :\n", "rule"_arg = rule);
}

// X.710 puts the asserted value on the left: greaterOrEqual means asserted >= attribute.
void addComparison(CFile& c, const AttributeFacts& attribute) {
    c.Write(R"(				*result = cmp_${type}(
					&decodedValue,
					&instance->${member},
					type
				) ;
				*error = OM_FALSE ;
				break ;

			default :
				*result = OM_FALSE ;
				*error = OM_TRUE ;
				break ;

			}
		}
		else if (ret == OM_ENCODING_INVALID) {
			*error = OM_TRUE ;
			ret = OM_SUCCESS ; 
		}

		/*
		** Cleaning
		*/
		if (ret == OM_SUCCESS)
			free_${type}(&decodedValue) ;
	}

	return ret ;
}


)",
            "type"_arg = attribute.syntax.name(), "member"_arg = attribute.member);
}

} // namespace

void ClassWriter::GenerateAttCallback(const AttributeFacts& attribute) {
    AddGetCallback(attribute);
    if (attribute.hasSet)
        AddSetCallback(attribute);
    if (attribute.hasEval())
        AddEvalCallback(attribute);
}

void ClassWriter::AddGetCallback(const AttributeFacts& attribute) {
    StartFunction(attribute.name + "_get", R"(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value
)");
    if (attribute.role == AttributeFacts::Role::ObjectClass)
        addObjectClassGet(c, moc);
    else if (attribute.role == AttributeFacts::Role::NameBinding)
        addNameBindingGet(c, moc);
    else if (attribute.syntax.isNull())
        addNullGet(c, attribute);
    else
        addMemberGet(c, moc, attribute);
}

void ClassWriter::AddEvalCallback(const AttributeFacts& attribute) {
    StartFunction(attribute.name + "_eval", R"(
	ca_context_t	*context,
	void		*usrRef,
	void		*accessRef,
	OM_descriptor	*value1,
	OM_descriptor	*value2,
	OM_type		type,
	OM_boolean	*result,
	OM_boolean	*error
)");
    c.Uses(moc.instanceRef());
    c.Write(R"(	OM_return_code ret = OM_SUCCESS;
	${moc}_t *instance;
	${type} decodedValue;

	instance = (${moc}_t *) ${instanceRef} ;

)",
            "moc"_arg = moc.name, "type"_arg = attribute.syntax.name(),
            "instanceRef"_arg = moc.instanceRef());
    addPresenceTests(c, attribute);
    // A substring is a part of a value, which need not meet the constraints of a whole one.
    const bool checksWhole =
        attribute.element->matchSubStr &&
        !BkAsnChecker::CheckName(*attribute.syntax.assignment()->typeObj()).empty();
    c.Uses("value1");
    c.Write(
        R"(	else {
		/*
		** Decode value1
		*/
${decode}

		/*
		** Compare the decoded value to the value stored
		** in the instance structure.
		*/
		if (ret == OM_SUCCESS) {
			switch(type) {

)",
        "decode"_arg =
            checksWhole
                ? codeText(
                      R"(		if ((type == MP_INITIAL_SUBSTRING) || (type == MP_ANY_SUBSTRING)
		    || (type == MP_FINAL_SUBSTRING))
			ret = dec_${type}_unconstrained(value1, &decodedValue) ;
		else
			ret = dec_${type}(value1, &decodedValue) ;)",
                      "type"_arg = attribute.syntax.name())
                : codeText("\t\tret = dec_${type}(value1, &decodedValue) ;",
                           "type"_arg = attribute.syntax.name()));
    addMatchingRules(c, *attribute.element);
    addComparison(c, attribute);
}
