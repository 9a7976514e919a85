// The fragments of the generated encoders.
#include "backend/asn1/asn_c_file.h"
#include "backend/asn1/signatures.h"

namespace {

using Analyzer = BkAsnAnalyzer;

constexpr unsigned kFirstLongTag = 31;

// The call that puts an identifier in front of a buffer.
std::string tagCall(std::string_view buffer, const AsnTag& tag, std::string_view form,
                    std::string_view length) {
    const std::string_view tagClass = Analyzer::GetTagClassType(tag.tagClass);
    if (static_cast<unsigned>(tag.number) < kFirstLongTag)
        return codeText("ca_ber_encTag(${buffer}, ${number}|TAG_${class}_CLASS|${form}, ${length})",
                        "buffer"_arg = buffer, "number"_arg = tag.number, "class"_arg = tagClass,
                        "form"_arg = form, "length"_arg = length);
    return codeText(
        "ca_ber_encLongTag(${buffer}, ${number}, TAG_${class}_CLASS, ${form}, ${length})",
        "buffer"_arg = buffer, "number"_arg = tag.number, "class"_arg = tagClass, "form"_arg = form,
        "length"_arg = length);
}

// A value that has no native form: the encoding that its content encoder makes, with the
// identifier in front.
constexpr CodeText<"type", "value"> kBerEncoding = R"(OM_return_code result = OM_SUCCESS;
ca_buff_t cb, *contBuffer = &cb;
int subContLen = 0;
ca_buff_t stb, *subTagBuffer = &stb;
int subTagLen = 0, subTagForm = 0;


/* Initialize content buffer */
ca_buff_init(contBuffer);

if (result == OM_SUCCESS) {
	ca_buff_setwrite(contBuffer);
	result = ca_buff_status(contBuffer);
}

/* Initialize local tag buffer */
ca_buff_init(subTagBuffer);

if (result == OM_SUCCESS) {
	ca_buff_setwrite(subTagBuffer);
	result = ca_buff_status(subTagBuffer);

	if (result == OM_SUCCESS) {
		result = enc_${type}_content(${value}
				contBuffer, &subContLen,
				subTagBuffer, &subTagLen, &subTagForm);
	}
}

/* Keep the tag of the subtype (EXPLICIT) ${type} */
if (result == OM_SUCCESS) {
	ca_buff_setread(subTagBuffer);
	ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
	result = ca_buff_status(contBuffer);
}

/* Flush the buffer containing the encoding */
if (result == OM_SUCCESS) {
	ca_buff_tom(contBuffer, encoding);
	result = ca_buff_status(contBuffer);
}

/* Release buffers */
ca_buff_release(contBuffer);
ca_buff_release(subTagBuffer);

return result;
)";

} // namespace

// Up to the statements. The locals are declared when the function ends; a list's node is not.
void AsnCFile::StartEncContent(const AsnOperand& own, bool isList) {
    StartFunction(signature::encContent(own));
    locals_ = Locals::Encoder;
    localsAt_ = FunctionOffset();
    WriteLines(R"(${item}
/* Initialize local tag buffer */
ca_buff_init(subTagBuffer);

/* Initialize overall length */
*contLen = 0;
)",
               "item"_arg =
                   isList ? codeText("${list}Node *item = NULL;\n\n", "list"_arg = own.typeName)
                          : "");
}

void AsnCFile::TerminateEncContent() {
    --indentLevel;
    WriteLines(R"(
	/* Release local tag buffer */
	ca_buff_release(subTagBuffer);

	return result;
}

)");
}

// A top-level encoder that hands the whole value over as an encoding, with the identifier in front.
void AsnCFile::EncodeAsBer(const AsnOperand& own) {
    StartFunction(signature::enc(own));
    WriteLines(kBerEncoding, "type"_arg = own.typeName, "value"_arg = Argument(own, ","));
    CloseBrace();
}

// The content of an operand into the content buffer, and its identifier into the tag buffer: the
// local one, or the caller's when the operand's identifier is the whole value's.
std::string AsnCFile::encodedContent(const AsnOperand& operand, bool passThrough) {
    if (!passThrough)
        Needs(kSubTagLen | kSubTagForm);
    return codeText(R"(ca_buff_setwrite(subTagBuffer);
result = ca_buff_status(subTagBuffer);
${refusal}
if (result == OM_SUCCESS) {
	result = ${library}enc_${type}_content(${value}
			contBuffer, &subContLen,
			${tag});
}
)",
                    "refusal"_arg = operand.isPointer
                                        ? codeText("if (${pointer} == NULL)\n\tresult = "
                                                   "OM_ENCODING_INVALID;\n",
                                                   "pointer"_arg = Place(operand))
                                        : std::string(),
                    "library"_arg = operand.library(), "type"_arg = operand.typeName,
                    "value"_arg = Argument(operand, ","),
                    "tag"_arg = passThrough ? "tagBuffer, tagLen, tagForm"
                                            : "subTagBuffer, &subTagLen, &subTagForm");
}

// A value that the library or another type encodes: its content, and its own tags.
void AsnCFile::EncodeBorrowed(const AsnOperand& borrowed, AsnKind kind, Name name,
                              std::span<const AsnTag> tags) {
    const std::string call = Indented(encodedContent(borrowed, false), 1);
    WriteLines(R"(
if (result == OM_SUCCESS) {
${call}
	/* Sum up the length of the subtype encoding */
	*contLen += subContLen;
}
${tags})",
               "call"_arg = call, "tags"_arg = leadingTags(kind, name, tags));
}

// A native value into the descriptor: through the encoder of the CHOICE that it is, or copied.
std::string AsnCFile::encCall(const AsnOperand& operand) const {
    return codeText("${refusal}return ${library}enc_${type}(${value}encoding);\n",
                    "refusal"_arg = operand.isPointer
                                        ? codeText("if (${pointer} == NULL)\n\treturn "
                                                   "OM_ENCODING_INVALID;\n",
                                                   "pointer"_arg = Place(operand))
                                        : std::string(),
                    "library"_arg = operand.library(), "type"_arg = operand.typeName,
                    "value"_arg = Argument(operand, ", "));
}

std::string AsnCFile::nativeValue(const AsnType& type, const AsnOperand& operand) const {
    std::string text;
    if (Analyzer::BasicTypeMappedOnto(type) == AsnKind::Oid)
        text = codeText("if ((${value}).length == 0)\n\treturn OM_ENCODING_INVALID;\n",
                        "value"_arg = Place(operand));
    text +=
        codeText("encoding->syntax = ${syntax};\n", "syntax"_arg = Analyzer::GetXomSyntax(type));
    const Name member = Analyzer::GetXomAttrName(type);
    if (member == "string")
        return text + codeText("return ca_xom_strcpy(&(encoding->value.string), ${value});\n\n",
                               "value"_arg = Parameter(operand));
    if (!operand.isNull)
        text += codeText("encoding->value.${member} = ${value};\n\n", "member"_arg = member,
                         "value"_arg = Place(operand));
    return text + "return OM_SUCCESS;\n";
}

// A top-level encoder that stores the value natively.
void AsnCFile::EncodeNative(const AsnType& type, const AsnOperand& own) {
    StartFunction(signature::enc(own));
    WriteLines("${value}", "value"_arg = nativeValue(type, own));
    CloseBrace();
}

// A top-level encoder of a CHOICE: the alternatives with a native form are stored so; the others
// share the encoding of the whole value.
void AsnCFile::EncodeNativeAlternatives(std::span<const NativeAlternative> natives,
                                        std::span<const Name> others, const AsnOperand& own) {
    StartFunction(signature::enc(own));
    std::string cases;
    inCase = true;
    for (const NativeAlternative& native : natives) {
        const std::string statement =
            native.byEncoder ? encCall(native.operand) : nativeValue(*native.type, native.operand);
        cases += codeText("case ${label} : {\n${statement}}\n\n", "label"_arg = native.label,
                          "statement"_arg = Indented(statement, 1));
    }
    if (!others.empty()) {
        for (const Name label : others.first(others.size() - 1))
            cases += codeText("case ${label} :\n", "label"_arg = label);
        cases +=
            codeText("case ${label} : {\n${encoding}}\n\n", "label"_arg = others.back(),
                     "encoding"_arg = Indented(codeText(kBerEncoding, "type"_arg = own.typeName,
                                                        "value"_arg = Argument(own, ",")),
                                               1));
    }
    inCase = false;
    WriteLines(R"(switch(value->choice) {

${cases}	default : {
		return OM_ENCODING_INVALID;
	}
}
)",
               "cases"_arg = Indented(cases, 1));
    CloseBrace();
}

// The end of a structure's encoder, after its members or elements: the length of the contents and
// the identifier, for the caller.
void AsnCFile::EncodeStructureTag(AsnKind kind, Name name, const std::optional<AsnTag>& tag) {
    if (tag)
        return WriteLines("${tag}", "tag"_arg = leadingTag(kind, name, *tag, true, false));
    Needs(kLenLen);
    WriteLines(R"(
/* Encode the length of the ${kind} contents */
if (result == OM_SUCCESS) {
	result = ca_ber_encLength(*contLen, contBuffer, &lenLen);
	*contLen += lenLen;
}

/* Build leading tag encoding for ${kind} : tag is CONSTRUCTED */
if (result == OM_SUCCESS) {
	result = ca_ber_encTag(tagBuffer, TAG_${kind}, tagLen);
	*tagForm = TAG_CONS_FORM;
}
)",
               "kind"_arg = Analyzer::GetAsnTypeName(kind));
}

// A tag of a whole value, after its contents; `name` is the type whose content call left the
// identifier at hand. An explicit tag goes around that identifier, or the universal one of a
// structure, and the length of everything so far; an implicit one takes the identifier's place,
// with the form that the content call left unless the value is structured. `isStructure`: the
// contents are the members or elements, whose length comes first. `local` writes the tag into the
// local tag buffer, where the tag around it takes it.
std::string AsnCFile::leadingTag(AsnKind kind, Name name, const AsnTag& tag, bool isStructure,
                                 bool local) {
    constexpr CodeText<"kind"> kContentLength = R"(
/* Encode the length of the ${kind} contents */
if (result == OM_SUCCESS) {
	result = ca_ber_encLength(*contLen, contBuffer, &lenLen);
	*contLen += lenLen;
}
)";
    const Name word = Analyzer::GetAsnTypeName(kind);
    const bool structured = Analyzer::isStructured(kind);
    std::string inner;
    if (isStructure) {
        Needs(kLenLen);
        inner = codeText(kContentLength, "kind"_arg = word);
    }
    if (!tag.isExplicit) {
        inner += codeText("\n/* Ignore the IMPLICIT tag of the subtype ${name} */\n\n",
                          "name"_arg = name);
    } else if (structured && !local) {
        Needs(kSubTagLen | kSubTagForm);
        inner += codeText(R"(
/*  tag encoding for ${kind} : tag is CONSTRUCTED */
if (result == OM_SUCCESS) {
	subTagForm = TAG_CONS_FORM;
	result = ca_ber_encTag(contBuffer, TAG_${kind}, &subTagLen);
	*contLen += subTagLen;
}
)",
                          "kind"_arg = word);
    } else {
        Needs(kSubTagLen);
        inner += codeText(R"(
/* Keep the tag of the subtype (EXPLICIT) ${name} */
if (result == OM_SUCCESS) {
	ca_buff_setread(subTagBuffer);
	ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
	result = ca_buff_status(contBuffer);
	*contLen += subTagLen;
}
)",
                          "name"_arg = name);
    }
    if (tag.isExplicit) {
        Needs(kLenLen);
        inner += codeText(kContentLength, "kind"_arg = word);
    }
    const bool constructed = tag.isExplicit || structured;
    if (!constructed)
        Needs(kSubTagForm);
    const Name remark = constructed ? "is CONSTRUCTED" : "form is computed from previous tags";
    const Name form = constructed ? "TAG_CONS_FORM" : "subTagForm";
    const Name tagClass = Analyzer::GetTagClassType(tag.tagClass);
    if (!local)
        return codeText(R"(${inner}
/* Build leading tag encoding for ${kind} : tag [${class} ${number}] ${remark} */
if (result == OM_SUCCESS) {
	*tagForm = ${form};
	result = ${call};
}
)",
                        "inner"_arg = inner, "kind"_arg = word, "class"_arg = tagClass,
                        "number"_arg = tag.number, "remark"_arg = remark, "form"_arg = form,
                        "call"_arg = tagCall("tagBuffer", tag, "*tagForm", "tagLen"));
    Needs(kSubTagLen);
    return codeText(R"(${inner}
/* Build leading tag encoding for ${kind} : tag [${class} ${number}] ${remark} */
if (result == OM_SUCCESS) {
ca_buff_setwrite(subTagBuffer);
result = ca_buff_status(subTagBuffer);
if (result == OM_SUCCESS) {
		*tagForm = ${form};
		result = ${call};
}
}
)",
                    "inner"_arg = inner, "kind"_arg = word, "class"_arg = tagClass,
                    "number"_arg = tag.number, "remark"_arg = remark, "form"_arg = form,
                    "call"_arg = tagCall("subTagBuffer", tag, "*tagForm", "&subTagLen"));
}

// The tags of a value from the innermost out; all but the outermost wait in the local buffer.
std::string AsnCFile::leadingTags(AsnKind kind, Name name, std::span<const AsnTag> tags) {
    std::string text;
    for (std::size_t left = tags.size(); left > 0; --left)
        text += leadingTag(kind, name, tags[left - 1], false, left > 1);
    return text;
}

// Each alternative's content, and its identifier: as the value's own when the CHOICE has no tag
// (an alternative's tag goes into the caller's buffer), or left in the local buffer for the
// CHOICE's own tag, which comes last. A selector that names no alternative cannot be encoded.
void AsnCFile::EncodeAlternatives(std::span<const EncodedAlternative> alternatives, AsnKind kind,
                                  Name name, std::span<const AsnTag> tags) {
    std::string cases;
    inCase = true;
    for (const EncodedAlternative& alternative : alternatives) {
        std::string body = encodedContent(alternative.operand, tags.empty() && !alternative.tag);
        body += "\n/* Sum up the length of the subtype encoding */\n*contLen += subContLen;\n";
        if (alternative.tag)
            body += leadingTag(alternative.kind, alternative.name, *alternative.tag, false,
                               !tags.empty());
        cases += codeText("case ${label} : {\n${body}\tbreak;\n}\n\n",
                          "label"_arg = alternative.label, "body"_arg = Indented(body, 1));
    }
    inCase = false;
    WriteLines(R"(switch(value->choice) {

${cases}	default : {
		result = OM_ENCODING_INVALID;
	}
}
${tags})",
               "cases"_arg = Indented(cases, 1), "tags"_arg = leadingTags(kind, name, tags));
}

// Offered for tags that the generators do not write: a further tag of a type, and implicit tags
// that keep the form of the identifier they replace.
void AsnCFile::IgnoreTag(Name name) {
    WriteLines("\n/* Ignore the IMPLICIT tag of the subtype ${name} */\n\n", "name"_arg = name);
}

void AsnCFile::IgnoreTag(Name name, AsnKind kind) {
    IgnoreTag(name);
    if (kind == AsnKind::TypeRef)
        return WriteLines("/* Keep the form of the tag from subtype */\n\n");
    const bool constructed = Analyzer::isStructured(kind);
    Needs(kSubTagForm);
    WriteLines("/* Implicit ${kind} : tag is ${word} */\n\nsubTagForm = TAG_${form}_FORM;\n",
               "kind"_arg = Analyzer::GetAsnTypeName(kind),
               "word"_arg = constructed ? "CONSTRUCTED" : "PRIMITIVE",
               "form"_arg = constructed ? "CONS" : "PRIM");
}

void AsnCFile::IgnoreTag(int number) {
    WriteLines("/* Ignore tag IMPLICIT [${number}] */\n\n", "number"_arg = number);
}

void AsnCFile::IgnoreTag(int number, bool constructed) {
    IgnoreTag(number);
    Needs(kSubTagForm);
    WriteLines("/* Keep the form of the tag */\n\nsubTagForm = TAG_${form}_FORM;\n",
               "form"_arg = constructed ? "CONS" : "PRIM");
}

// A member, or an element of a list: its content, its identifier as the subtype's identifier, its
// own tag or none would leave it, and its length added up by `sum`.
void AsnCFile::encodePart(const AsnOperand& operand, const std::optional<AsnTag>& tag,
                          Name typeName, Name sum) {
    Needs(kSubTagLen | kSubTagForm);
    const bool isExplicit = tag && tag->isExplicit;
    if (isExplicit)
        Needs(kLenLen);
    std::string subtypeTag;
    if (tag && !isExplicit)
        subtypeTag = codeText("\n/* Ignore the IMPLICIT tag of the subtype ${name} */\n\n",
                              "name"_arg = typeName);
    else
        subtypeTag = codeText(R"(
/* Keep the tag of the subtype (EXPLICIT) ${name} */
if (result == OM_SUCCESS) {
	ca_buff_setread(subTagBuffer);
	ca_buff_putb(contBuffer, subTagBuffer, subTagLen);
	result = ca_buff_status(contBuffer);
	subContLen += subTagLen;
}
)",
                              "name"_arg = typeName);
    std::string ownTag;
    if (tag)
        ownTag = codeText(R"(
if (result == OM_SUCCESS) {
${form}	result = ${call};
	subContLen += subTagLen;
}
)",
                          "form"_arg = isExplicit ? "\tsubTagForm = TAG_CONS_FORM;\n" : "",
                          "call"_arg = tagCall("contBuffer", *tag, "subTagForm", "&subTagLen"));
    WriteLines(R"(ca_buff_setwrite(subTagBuffer);
result = ca_buff_status(subTagBuffer);
${refusal}
if (result == OM_SUCCESS) {
	result = ${library}enc_${type}_content(${value}
			contBuffer, &subContLen,
			subTagBuffer, &subTagLen, &subTagForm);
}
${subtypeTag}${length}${ownTag}${sum})",
               "refusal"_arg = operand.isPointer ? codeText("if (${pointer} == NULL)\n\tresult = "
                                                            "OM_ENCODING_INVALID;\n",
                                                            "pointer"_arg = Place(operand))
                                                 : std::string(),
               "library"_arg = operand.library(), "type"_arg = operand.typeName,
               "value"_arg = argumentAtHand(operand, ","), "subtypeTag"_arg = subtypeTag,
               "length"_arg = isExplicit ? R"(
if (result == OM_SUCCESS) {
	result = ca_ber_encLength(subContLen, contBuffer, &lenLen);
	subContLen += lenLen;
}
)"
                                         : "",
               "ownTag"_arg = ownTag, "sum"_arg = sum);
}

void AsnCFile::EncodeMember(const AsnOperand& operand, bool hasFlag,
                            const std::optional<AsnTag>& tag, Name typeName) {
    AddMemberComment(*operand.member);
    if (hasFlag)
        WriteLines("\nif (result == OM_SUCCESS) {\n\tif (value->${member}IsPresent == OM_TRUE) {\n",
                   "member"_arg = *operand.member);
    else
        WriteLines("\nif (result == OM_SUCCESS) {\n");
    indentLevel += hasFlag ? 2 : 1;
    encodePart(operand, tag, typeName,
               "\n/* Sum up the length of the subtype encoding */\n*contLen += subContLen;\n");
    indentLevel -= hasFlag ? 2 : 1;
    if (hasFlag)
        WriteLines("\t}\n}\n");
    else
        WriteLines("}\n");
}

// From the last element to the first: each goes in front of those after it.
void AsnCFile::EncodeElements(const AsnOperand& element, const std::optional<AsnTag>& tag,
                              Name typeName) {
    inList = true;
    WriteLines(
        "\nfor (item = value->tail; (item != NULL) && (result == OM_SUCCESS); item = item ->prev) {\n");
    ++indentLevel;
    encodePart(element, tag, typeName, "*contLen += subContLen;\n");
    --indentLevel;
    WriteLines("}\n");
    inList = false;
}
