// The fragments of the generated decoders. contLen is what remains of the contents being read;
// subContLen is the bound for the element at hand.
#include "backend/asn1/asn_c_file.h"
#include "backend/asn1/signatures.h"

namespace {

using Analyzer = BkAsnAnalyzer;

std::string_view classOf(const AsnTag& tag) {
    return Analyzer::GetTagClassType(tag.tagClass);
}

} // namespace

// The head, and the locals that the kind needs. Those that every content decoder has are declared
// when the function ends.
void AsnCFile::StartDecContent(const AsnOperand& own, const DecoderLocals& locals) {
    StartFunction(signature::decContent(own));
    locals_ = Locals::Decoder;
    localsAt_ = FunctionOffset();
    std::string found;
    for (const Name member : locals.found)
        appendCodeText(found, "unsigned char foundAttr_${member} = OM_FALSE;\n",
                       "member"_arg = member);
    WriteLines(R"(${found}${mandatory}${nextTag}${list}${node}
*decLen = 0;
)",
               "found"_arg = found,
               "mandatory"_arg = locals.isSet ? "int mandatoryItems = 0;\n" : "",
               "nextTag"_arg = locals.leavesTag ? "int decodeNextTag = OM_TRUE;\n" : "",
               "list"_arg = locals.listType,
               "node"_arg = locals.listType.empty() ? "" : "Node *item = NULL;\n\n");
}

void AsnCFile::TerminateDecContent() {
    --indentLevel;
    WriteLines("\treturn result;\n}\n\n");
}

void AsnCFile::DecodeEnumContent(const AsnOperand& own) {
    StartFunction(signature::decContent(own));
    WriteLines(R"(OM_return_code result = OM_SUCCESS;

result = ca_ber_dec_Enum_content(contBuffer, contLen, tagIsExplicit,
		tagValue, tagClass, tagForm, value, decLen);
)");
    TestEnumItem(own.typeName);
    TerminateDecContent();
}

// A number that no item has is no value of the type.
void AsnCFile::TestEnumItem(Name name) {
    WriteLines(R"(if ((result == OM_SUCCESS) && !known_${name}(*value))
	result = OM_ENCODING_INVALID;
)",
               "name"_arg = name);
}

namespace {

constexpr CodeText<"sum"> kTagRead = R"(if (result == OM_SUCCESS) {
	result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);
${sum}
	if (result == OM_SUCCESS) {
		contLen -= tagLen;
		subContLen -= tagLen;
		if (contLen < 0)
			result = OM_ENCODING_INVALID;
	}
}
)";

constexpr CodeText<"name"> kSubtypeTag = "\n/* Decode the leading tag of the ${name} subtype */\n";

constexpr CodeText<"name"> kLengthRead = R"(
/* Decode the length of the ${name} contents */
if (result == OM_SUCCESS) {
	result = ca_ber_decLength(contBuffer, &subContLen, &lenLen);
	*decLen += lenLen;
}

if (result == OM_SUCCESS) {
	contLen -= lenLen;
	if (contLen < 0)
		result = OM_ENCODING_INVALID;
}

if (result == OM_SUCCESS) {
	if (subContLen > contLen)
		result = OM_ENCODING_INVALID;
}

)";

} // namespace

// The next identifier, counted off the remaining lengths. A conditional one is read only when no
// member before has left one over.
void AsnCFile::ReadTag(bool conditional, bool accumulate) {
    Needs(kTagLen);
    const Name sum = accumulate ? "\t*decLen += tagLen;\n" : "";
    if (conditional) {
        WriteLines("if (decodeNextTag) {\n");
        ++indentLevel;
    }
    WriteLines(kTagRead, "sum"_arg = sum);
    if (conditional)
        CloseBrace();
    NewLine();
}

// A type's own tag, at the start of its content decoder: another type's identifier is a wrong tag
// while the identifier is the one that the type expects. Inside an explicit tag, whose length
// bounds the contents, the inner identifier is read.
void AsnCFile::DecodeOwnTag(Name name, const AsnTag& tag) {
    Needs(kTagIsExplicit);
    if (!tag.isExplicit)
        return WriteLines(R"(
/* Check leading tag [${class} ${number}] */
if (tagIsExplicit) {
	if (tagValue != ${number}
	    || tagClass != TAG_${class}_CLASS)
	  result = OM_TEMPORARY_ERROR;
}
)",
                          "class"_arg = classOf(tag), "number"_arg = tag.number);
    Needs(kLenLen);
    WriteLines(R"(
/* Check leading tag [${class} ${number}] */
if (tagIsExplicit) {
	if (tagValue != ${number}
	    || tagClass != TAG_${class}_CLASS
	    || tagForm != TAG_CONS_FORM)
	  result = OM_TEMPORARY_ERROR;
}
else if (tagForm != TAG_CONS_FORM)
	  result = OM_ENCODING_INVALID;

${length}
if (result == OM_SUCCESS) {
	contLen = subContLen;

}

/* Decode the leading tag of the ${name} subtype */
)",
               "class"_arg = classOf(tag), "number"_arg = tag.number,
               "length"_arg = codeText(kLengthRead, "name"_arg = name), "name"_arg = name);
    ReadTag(false, true);
}

// Up to the members or elements of a structure: its own tag, then its universal identifier, which
// is a wrong tag only while the identifier is the one that the type expects; after an implicit
// tag only the form is tested. The contents are narrowed to the length read, which fills an
// explicit tag.
void AsnCFile::StartStructure(AsnKind kind, Name name, const std::optional<AsnTag>& tag) {
    const Name word = Analyzer::GetAsnTypeName(kind);
    if (!tag) {
        Needs(kTagIsExplicit);
        WriteLines(R"(
/* Check leading tag for ${kind} */
if (tagIsExplicit) {
	if (tagValue >= CA_BER_LONG_TAG || (tagValue | tagClass | tagForm) != TAG_${kind})
	    result = OM_TEMPORARY_ERROR;
}
else if (tagForm != TAG_CONS_FORM)
	  result = OM_ENCODING_INVALID;

)",
                   "kind"_arg = word);
    } else {
        DecodeOwnTag(name, *tag);
        WriteLines(R"(
/* Check tag for ${kind} */
if (result == OM_SUCCESS) {
	if (${mismatch})
		result = OM_ENCODING_INVALID;
}

)",
                   "kind"_arg = word,
                   "mismatch"_arg = tag->isExplicit
                                        ? codeText("tagValue >= CA_BER_LONG_TAG || "
                                                   "(tagValue | tagClass | tagForm) != TAG_${kind}",
                                                   "kind"_arg = word)
                                        : "tagForm != TAG_CONS_FORM");
    }
    Needs(kLenLen);
    WriteLines(kLengthRead, "name"_arg = word);
    WriteLines(R"(${filled}
if (result == OM_SUCCESS) {
	contLen = subContLen;

}
)",
               "filled"_arg = tag && tag->isExplicit ? R"(
/* The value must fill its explicit tag */
if (result == OM_SUCCESS && subContLen != contLen)
	result = OM_ENCODING_INVALID;
)"
                                                     : "");
}

// A member's identifier, before its content call: read unless it is at hand (only when no member
// before has left one over, for a `conditional` one), and tested against the member's tag. A
// wrong one is `temporary` while another member may take it. Inside an explicit tag come its
// length and the inner identifier.
void AsnCFile::DecodeTag(Name word, const std::optional<AsnTag>& tag, bool read, bool conditional,
                         bool temporary) {
    if (read && tag)
        WriteLines("\n/* Extract tag [${class} ${number}] */\n", "class"_arg = classOf(*tag),
                   "number"_arg = tag->number);
    else if (read)
        WriteLines(kSubtypeTag, "name"_arg = word);
    if (read)
        ReadTag(conditional, true);
    if (!tag)
        return;
    WriteLines(R"(
/* Check tag [${class} ${number}] */
if (result == OM_SUCCESS) {
	if (tagValue != ${number}
		|| tagClass != TAG_${class}_CLASS${form})
	  	result = ${failure};
}
)",
               "class"_arg = classOf(*tag), "number"_arg = tag->number,
               "form"_arg = tag->isExplicit ? "\n\t\t|| tagForm != TAG_CONS_FORM" : "",
               "failure"_arg = temporary ? "OM_TEMPORARY_ERROR" : "OM_ENCODING_INVALID");
    if (!tag->isExplicit)
        return;
    Needs(kLenLen);
    WriteLines(kLengthRead, "name"_arg = word);
    WriteLines(kSubtypeTag, "name"_arg = word);
    ReadTag(false, true);
}

void AsnCFile::SetSubContLenForDecoded() {
    WriteLines("\nif (result == OM_SUCCESS) {\n\tsubContLen = contLen;\n}\n");
}

void AsnCFile::TestNullContentLen() {
    WriteLines(R"(
if (result == OM_SUCCESS) {
	if (contLen != 0)
		result = OM_ENCODING_INVALID;
}

)");
}

// The call of a content decoder, `depth` tabs in.
std::string AsnCFile::decContentCall(const AsnOperand& operand, bool explicitForm,
                                     int depth) const {
    const Name tabs = Tabs(depth);
    return codeText(
        R"(${tabs}result = ${library}dec_${type}_content(contBuffer,
${tabs}				subContLen,
${tabs}				${form},
${tabs}				tagValue,
${tabs}				tagClass,
${tabs}				tagForm,
${tabs}				${value}&subDecLen);
${tabs}*decLen += subDecLen;

${tabs}if (result == OM_SUCCESS) {
${tabs}	contLen -= subDecLen;
${tabs}}
)",
        "tabs"_arg = tabs, "library"_arg = operand.library(), "type"_arg = operand.typeName,
        "form"_arg = explicitForm ? "1 /* explicit form */" : "0 /* implicit form */",
        "value"_arg = Argument(operand, codeText(",\n${tabs}\t\t\t\t", "tabs"_arg = tabs)));
}

// Every cycle of types has a pointer in it, so that is where the depth is counted. A value that
// fails is freed. `wrongTag` says what a wrong tag from the decoder becomes: the caller's, or, when
// it can no longer be another candidate's, invalid inside the call's block or after it; `filled`
// that the value must fill an explicit tag.
void AsnCFile::DecodeContent(const AsnOperand& operand, bool explicitForm, WrongTag wrongTag,
                             bool filled) {
    constexpr Name kInvalid = R"(
	if (result == OM_TEMPORARY_ERROR) {
		result = OM_ENCODING_INVALID;
	}
)";
    constexpr Name kInvalidAfter = R"(
if (result == OM_TEMPORARY_ERROR) {
	result = OM_ENCODING_INVALID;
}
)";
    constexpr Name kFilled = R"(
	/* The value must fill its explicit tag */
	if (result == OM_SUCCESS && subDecLen != subContLen)
		result = OM_ENCODING_INVALID;
)";
    const Name inside = wrongTag == WrongTag::Invalid ? kInvalid : "";
    const Name after = wrongTag == WrongTag::InvalidAfter ? kInvalidAfter : "";
    if (!operand.isPointer)
        return WriteLines(
            R"(
if (result == OM_SUCCESS) {
	result = ${library}dec_${type}_content(contBuffer,
					subContLen,
					${form},
					tagValue,
					tagClass,
					tagForm,
					${value}&subDecLen);
	*decLen += subDecLen;

	if (result == OM_SUCCESS) {
		contLen -= subDecLen;
	}
${inside}${filled}}
${after})",
            "library"_arg = operand.library(), "type"_arg = operand.typeName,
            "form"_arg = explicitForm ? "1 /* explicit form */" : "0 /* implicit form */",
            "value"_arg = argumentAtHand(operand, ",\n\t\t\t\t\t"), "inside"_arg = inside,
            "filled"_arg = filled ? kFilled : "", "after"_arg = after);
    WriteLines(R"(
if (result == OM_SUCCESS) {
	result = ca_buff_enter(contBuffer);
	if ((${pointer} = ca_ber_newItem(${type})) == NULL)
		result = OM_MEMORY_INSUFFICIENT;

	if (result == OM_SUCCESS) {
${call}	}
	ca_buff_leave(contBuffer);

	if (result != OM_SUCCESS) {
${freeing}	}
${inside}${filled}}
${after})",
               "pointer"_arg = Place(operand), "type"_arg = operand.typeName,
               "call"_arg = decContentCall(operand, explicitForm, 2),
               "freeing"_arg = Freeing(operand, 2), "inside"_arg = inside,
               "filled"_arg = filled ? kFilled : "", "after"_arg = after);
}

// The start of a top-level decoder: a value is cleared before anything is decoded into it.
void AsnCFile::DeclareDec(const AsnOperand& type, bool isUnconstrained) {
    StartFunction(isUnconstrained ? signature::decUnconstrained(type) : signature::dec(type));
    WriteLines(R"(OM_return_code result = OM_SUCCESS;

${clear}switch(encoding->syntax & OM_S_SYNTAX) {

)",
               "clear"_arg = type.isNull ? "" : "memset(value, 0, sizeof(*value));\n\n");
    ++indentLevel;
}

// The decoder of a type with constraints: the value decoded as its base type, and then checked.
void AsnCFile::DecodeChecked(const AsnOperand& own, Name check) {
    StartFunction(signature::dec(own));
    WriteLines(R"(OM_return_code result = dec_${type}_unconstrained(encoding, value);

if (result == OM_SUCCESS && !${check}(value)) {
	free_${type}(value);
	memset(value, 0, sizeof(*value));
	result = OM_ENCODING_INVALID;
}

return result;
)",
               "type"_arg = own.typeName, "check"_arg = check);
    CloseBrace();
}

// A case of a top-level decoder for the values that the interface gives natively: one with its own
// decoder is decoded by it, a string copied, and any other value taken from the encoding's member.
void AsnCFile::DecodeNative(std::span<const Name> labels, Name selector, const AsnOperand& operand,
                            Name xomMember, bool byDecoder, Name enumeration) {
    inCase = true;
    std::string statement;
    if (byDecoder && operand.isPointer)
        statement = codeText(R"(	if ((${pointer} = ca_ber_newItem(${type})) == NULL)
		result = OM_MEMORY_INSUFFICIENT;
	else
		result = ${library}dec_${type}(encoding, ${value});
)",
                             "pointer"_arg = Place(operand), "type"_arg = operand.typeName,
                             "library"_arg = operand.library(), "value"_arg = Parameter(operand));
    else if (byDecoder)
        statement = codeText("\tresult = ${library}dec_${type}(encoding, ${value});\n",
                             "library"_arg = operand.library(), "type"_arg = operand.typeName,
                             "value"_arg = Parameter(operand));
    else if (xomMember == "string")
        statement = codeText("\tresult = ca_xom_strcpy(${value}, &(encoding->value.string));\n",
                             "value"_arg = Parameter(operand));
    else if (!operand.isNull)
        statement = codeText("\t${value} = encoding->value.${member};\n",
                             "value"_arg = Place(operand), "member"_arg = xomMember);
    if (!enumeration.empty())
        appendCodeText(statement, R"(	if (!known_${name}(${value}))
		result = OM_ENCODING_INVALID;
)",
                       "name"_arg = enumeration, "value"_arg = Place(operand));
    inCase = false;
    std::string others;
    for (const Name label : labels.first(labels.size() - 1))
        others += codeText("case ${label} :\n", "label"_arg = label);
    WriteLines(R"(${others}case ${label} : {
${select}${statement}	break;
}

)",
               "others"_arg = others, "label"_arg = labels.back(),
               "select"_arg = selector.empty() ? std::string()
                                               : codeText("\tvalue->choice = ${selector};\n",
                                                          "selector"_arg = selector),
               "statement"_arg = statement);
}

// The end of a top-level decoder: the case that reads the whole value from an encoding, and the
// others. Octets left over, and an identifier that is not the type's, make the encoding invalid, as
// does a syntax that the type does not take; an open type takes any. A value decoded only in part
// is released.
void AsnCFile::DecodeFromBer(const AsnOperand& own, bool isOpen) {
    --indentLevel;
    WriteLines(R"(${open}	case OM_S_ENCODING_STRING : {
		ca_buff_t cb, *contBuffer = &cb;
		int subDecLen = 0;
		int contLen = 0;
		int subContLen = -1;
		int tagValue = 0, tagForm = 0, tagClass = 0, tagLen = 0;


		/* Initialize content buffer */
		contLen = ca_buff_fom(contBuffer, encoding);

		if (result == OM_SUCCESS) {

			/* Decode the leading tag of the ${type} subtype */
			if (result == OM_SUCCESS) {
				result = ca_ber_decTag(contBuffer, &tagValue, &tagForm, &tagClass, &tagLen);

				if (result == OM_SUCCESS) {
					contLen -= tagLen;
					subContLen -= tagLen;
					if (contLen < 0)
						result = OM_ENCODING_INVALID;
				}
			}


			if (result == OM_SUCCESS) {
				subContLen = contLen;
			}

			if (result == OM_SUCCESS) {
				result = dec_${type}_content(contBuffer,
								subContLen,
								1 /* explicit form */,
								tagValue,
								tagClass,
								tagForm,
								${value}&subDecLen);

				if (result == OM_SUCCESS) {
					contLen -= subDecLen;
				}
			}
		}

		/* Release buffers */
		ca_buff_release(contBuffer);

		if (contLen != 0 || result == OM_TEMPORARY_ERROR)
			result = OM_ENCODING_INVALID;
		break;
	}

${invalid}}
${release}
return result;
)",
               "open"_arg = isOpen ? "\tdefault :\n" : "", "type"_arg = own.typeName,
               "value"_arg = Argument(own, ",\n\t\t\t\t\t\t\t\t"),
               "invalid"_arg =
                   isOpen ? "" : "\tdefault : {\n\t\tresult = OM_ENCODING_INVALID;\n\t}\n",
               "release"_arg = own.isNull ? std::string()
                                          : codeText(R"(
if (result != OM_SUCCESS) {
	free_${type}(value);
	memset(value, 0, sizeof(*value));
}
)",
                                                     "type"_arg = own.typeName));
    CloseBrace();
}

void AsnCFile::TestTagIsUsedUp() {
    WriteLines(R"(
/* An identifier that no member has taken */
if (result == OM_SUCCESS && !decodeNextTag)
	result = OM_ENCODING_INVALID;
)");
}

// The elements of a list, one node each, until the contents end.
void AsnCFile::StartDecLoop() {
    inList = true;
    WriteLines(R"(
value->head = value->tail = NULL;
while (result == OM_SUCCESS) {

	if (contLen == 0)
		break;


	if (result == OM_SUCCESS) {
		subContLen = contLen;
	}
)");
    ++indentLevel;
}

void AsnCFile::TerminateDecLoop() {
    inList = false;
    CloseBrace();
}

// Up to the decoding of the member: a trailing one is absent where the contents end.
void AsnCFile::StartSequenceMember(const SequenceMember& member) {
    NewLine();
    AddMemberComment(member.name);
    if (member.isTrailing)
        WriteLines(R"(
if (result == OM_SUCCESS) {

	/* Test if optional attribute ${member} is present (end of encoding reached) */
	if (contLen == 0) {
		${absent}
	}
	else {

		if (result == OM_SUCCESS) {
			subContLen = contLen;
		}
)",
                   "member"_arg = member.name, "absent"_arg = member.absent);
    else
        WriteLines(R"(
if (result == OM_SUCCESS) {

	if (result == OM_SUCCESS) {
		subContLen = contLen;
	}
)");
    indentLevel += member.isTrailing ? 2 : 1;
}

// An optional member whose identifier was another's is absent, and leaves that identifier.
void AsnCFile::TerminateSequenceMember(const SequenceMember& member) {
    if (member.usesUpTag)
        WriteLines("decodeNextTag = OM_TRUE;\n");
    if (!member.isMandatory)
        WriteLines(R"(
/* Test if optional attribute ${member} is present (from tag presence) */
if (result == OM_TEMPORARY_ERROR) {
	decodeNextTag = OM_FALSE;
	${absent}
	result = OM_SUCCESS;
}
else {
	decodeNextTag = OM_TRUE;
${present}}

)",
                   "member"_arg = member.name, "absent"_arg = member.absent,
                   "present"_arg = member.hasFlag
                                       ? codeText("\tvalue->${member}IsPresent = OM_TRUE;\n",
                                                  "member"_arg = member.name)
                                       : std::string());
    indentLevel -= member.isTrailing ? 2 : 1;
    if (member.isTrailing)
        WriteLines("\t}\n}\n");
    else
        WriteLines("}\n");
}

// `absent` sets each optional member to what its absence leaves. Each element's identifier is
// another member's until one takes it.
void AsnCFile::StartSetMembers(Name absent) {
    WriteLines(R"(${absent}while (result == OM_SUCCESS) {

	if (contLen == 0)
		break;

)",
               "absent"_arg = absent);
    ++indentLevel;
    ReadTag(false, true);
    WriteLines("\nif (result == OM_SUCCESS) {\n\tresult = OM_TEMPORARY_ERROR;\n\n}\n");
}

void AsnCFile::StartSetMember(Name member, Name flag) {
    NewLine();
    AddMemberComment(member);
    WriteLines(R"(
if (result == OM_TEMPORARY_ERROR
		&& ${flag} == OM_FALSE) {
	result = OM_SUCCESS;

	if (result == OM_SUCCESS) {
		subContLen = contLen;
	}
)",
               "flag"_arg = flag);
    ++indentLevel;
}

// A member is found unless the identifier was another's.
void AsnCFile::TerminateSetMember(Name member, Name flag, bool isMandatory) {
    --indentLevel;
    if (isMandatory)
        return WriteLines(R"(
	if (result != OM_TEMPORARY_ERROR) {
		${flag} = OM_TRUE;
		++mandatoryItems;
	}
}
)",
                          "flag"_arg = flag);
    WriteLines(R"(
	/* Test if optional attribute ${member} is present (from tag presence) */
	if (result != OM_TEMPORARY_ERROR) {
		${flag} = OM_TRUE;
	}
}
)",
               "member"_arg = member, "flag"_arg = flag);
}

// An element that no member takes makes the encoding invalid: its identifier has been read, so
// it cannot be left to another candidate.
void AsnCFile::TerminateSetMembers(int mandatory) {
    --indentLevel;
    WriteLines(R"(
	if (result == OM_TEMPORARY_ERROR) {
		result = OM_ENCODING_INVALID;
	}
}
/* Test if all mandatory items of the SET have been decoded */
if (result == OM_SUCCESS) {
	if (mandatoryItems != ${count})
		result = OM_ENCODING_INVALID;
}
)",
               "count"_arg = mandatory);
}

// Inside a CHOICE's own tag, an identifier that no alternative takes is invalid, and the
// alternative must end the contents.
void AsnCFile::StartAlternatives(bool isTagged) {
    if (isTagged) {
        WriteLines("\nif (result == OM_SUCCESS) {\n");
        ++indentLevel;
    }
}

void AsnCFile::TerminateAlternatives(bool isTagged) {
    if (!isTagged)
        return;
    --indentLevel;
    WriteLines(R"(
	if (result == OM_TEMPORARY_ERROR) {
		result = OM_ENCODING_INVALID;
	}
}

if (result == OM_SUCCESS) {
	if (contLen != 0)
		result = OM_ENCODING_INVALID;
}

)");
}

// Each alternative after the first is tried while the one before it has found another's
// identifier. One that tests a tag, or allocates its value, starts from a success.
void AsnCFile::StartAlternative(Name type, Name member, bool isFirst, bool startsAnew) {
    WriteLines(R"(
/* Try to detect presence of attribute ${member} in ${type} */

if (result == ${entry}) {
${anew})",
               "member"_arg = member, "type"_arg = type,
               "entry"_arg = isFirst ? "OM_SUCCESS" : "OM_TEMPORARY_ERROR",
               "anew"_arg = startsAnew ? "\tresult = OM_SUCCESS;\n" : "");
    ++indentLevel;
    inCase = true;
}

// An untagged alternative that is no pointer: its decoder tests the identifier.
void AsnCFile::DecodeAlternative(const AsnOperand& operand) {
    WriteLines("${call}", "call"_arg = decContentCall(operand, true, 0));
}

// The selector is kept unless the identifier was another alternative's.
void AsnCFile::TerminateAlternative(Name selector) {
    WriteLines("\nif (result != OM_TEMPORARY_ERROR)\n\tvalue->choice = ${selector};\n",
               "selector"_arg = selector);
    inCase = false;
    --indentLevel;
    WriteLines("}\n");
}
