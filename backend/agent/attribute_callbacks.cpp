// The functions that read an attribute and that evaluate a filter item on it.
#include "backend/agent/class_writer.h"
#include "backend/asn1/analyzer.h"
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

// Where a value of a syntax holds a string that a substrings item can match: the test that it is
// there (none when it always is) and the string. A CHOICE holds one in each alternative that holds
// one in its turn.
struct StringPlace {
    std::string test;
    std::string string;
};

void collectStringPlaces(const AsnType& type, const std::string& value, const std::string& test,
                         std::vector<StringPlace>& places) {
    const AsnType& mapped = BkAsnAnalyzer::TypeMappedOnto(type);
    if (mapped.kind() == AsnKind::OctetString)
        return places.push_back({test, "&(" + value + ")"});
    if (!choiceType(&mapped))
        return;
    for (const AsnType* alternative : BkAsnAnalyzer::Members(mapped)) {
        if (BkAsnAnalyzer::isPointer(*alternative))
            continue;
        const std::string chosen =
            value + ".choice == " + BkAsnAnalyzer::GetSelectorName(mapped, *alternative);
        collectStringPlaces(*alternative,
                            value + ".value." + BkAsnAnalyzer::GetAttributeName(*alternative),
                            test.empty() ? chosen : test + " && " + chosen, places);
    }
}

// The string that `value` holds, or NULL, and its place: a number for each, 0 for none. Each
// place is a line of its own, after `tabs`.
std::pair<std::string, std::string> stringOf(const AttributeFacts& attribute,
                                             const std::string& value, const std::string& tabs) {
    std::vector<StringPlace> places;
    collectStringPlaces(*attribute.syntax.assignment()->typeObj(), value, "", places);
    if (places.empty())
        return {"NULL", "0"};
    if (places.front().test.empty())
        return {places.front().string, "1"};
    std::string string = "(", place = "(";
    for (std::size_t each = 0; each != places.size(); ++each) {
        string += places[each].test + " ? " + places[each].string + " :\n" + tabs + " ";
        place += places[each].test + " ? " + std::to_string(each + 1) + " :\n" + tabs + " ";
    }
    return {string + "NULL)", place + "0)"};
}

// The runtime hands over the whole item: the components on this attribute, in their order.
void addSubstringsMatch(CFile& c, const AttributeFacts& attribute, bool checksWhole) {
    const auto [partString, partPlace] = stringOf(attribute, "decodedValue", "\t\t\t\t\t");
    const auto [valueString, valuePlace] =
        stringOf(attribute, "instance->" + attribute.member, "\t\t\t");
    c.Write(R"(	else if (type == MP_SUBSTRINGS) {
		/*
		** value1 lists the substrings in their order, each a value of
		** the attribute's syntax, which are matched together against
		** the string that the value holds.
		*/
		ca_ber_substrings_t substrings ;
		OM_descriptor *part ;

		ret = ca_ber_startSubstrings(&substrings, value1) ;
		for (part = value1; ret == OM_SUCCESS && part->type != OM_NO_MORE_TYPES; part++) {
			ret = dec_${decoder}(part, &decodedValue) ;
			if (ret == OM_SUCCESS) {
				ret = ca_ber_addSubstring(&substrings, part->type,
					${partString},
					${partPlace}) ;
				free_${type}(&decodedValue) ;
			}
		}
		*result = ret == OM_SUCCESS && ca_ber_matchSubstrings(&substrings,
			${valueString},
			${valuePlace}) ;
		*error = OM_FALSE ;
		if (ret == OM_ENCODING_INVALID)
			ret = OM_SUCCESS ;
		ca_ber_endSubstrings(&substrings) ;
	}
)",
            "type"_arg = attribute.syntax.name(),
            "decoder"_arg = attribute.syntax.name() + (checksWhole ? "_unconstrained" : ""),
            "partString"_arg = partString, "partPlace"_arg = partPlace,
            "valueString"_arg = valueString, "valuePlace"_arg = valuePlace);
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
    if (attribute.element->matchSubStr)
        addSubstringsMatch(c, attribute, checksWhole);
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
