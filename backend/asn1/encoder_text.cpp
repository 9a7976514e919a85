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
    WriteLines(R"(
/* Release local tag buffer */
ca_buff_release(subTagBuffer);

return result;
)");
    TerminateFunction();
}

void AsnCFile::DeclareEnc(const AsnOperand& type) {
    StartFunction(signature::enc(type));
}

// The whole value through its content encoder, with the identifier in front, handed over as an
// encoding.
void AsnCFile::EncodeAsBer(const AsnOperand& own) {
    WriteLines(R"(OM_return_code result = OM_SUCCESS;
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
)",
               "type"_arg = own.typeName, "value"_arg = Argument(own, ","));
}

// Nothing for a member that is no pointer. `verdict` is "result =" or "return".
void AsnCFile::RefuseNullPointer(const AsnOperand& operand, Name verdict) {
    if (operand.isPointer)
        WriteLines("if (${pointer} == NULL)\n\t${verdict} OM_ENCODING_INVALID;\n",
                   "pointer"_arg = Place(operand), "verdict"_arg = verdict);
}

// The content of an operand into the content buffer, and its identifier into the tag buffer: the
// local one, or the caller's when the operand's identifier is the whole value's.
void AsnCFile::EncodeContent(const AsnOperand& operand, bool passThrough) {
    if (!passThrough)
        Needs(kSubTagLen | kSubTagForm);
    WriteLines(R"(ca_buff_setwrite(subTagBuffer);
result = ca_buff_status(subTagBuffer);
${refusal}
if (result == OM_SUCCESS) {
	result = ${library}enc_${type}_content(${value}
			contBuffer, &subContLen,
			${tag});
}
)",
               "refusal"_arg = operand.isPointer ? codeText("if (${pointer} == NULL)\n\tresult = "
                                                            "OM_ENCODING_INVALID;\n",
                                                            "pointer"_arg = Place(operand))
                                                 : std::string(),
               "library"_arg = operand.library(), "type"_arg = operand.typeName,
               "value"_arg = Argument(operand, ","),
               "tag"_arg = passThrough ? "tagBuffer, tagLen, tagForm"
                                       : "subTagBuffer, &subTagLen, &subTagForm");
}

void AsnCFile::AddEncCall(const AsnOperand& operand) {
    RefuseNullPointer(operand, "return");
    WriteLines("return ${library}enc_${type}(${value}encoding);\n",
               "library"_arg = operand.library(), "type"_arg = operand.typeName,
               "value"_arg = Argument(operand, ", "));
}

void AsnCFile::BasicEnc(const AsnType& type, const AsnOperand& operand) {
    if (Analyzer::BasicTypeMappedOnto(type) == AsnKind::Oid)
        WriteLines("if ((${value}).length == 0)\n\treturn OM_ENCODING_INVALID;\n",
                   "value"_arg = Place(operand));
    WriteLines("encoding->syntax = ${syntax};\n", "syntax"_arg = Analyzer::GetXomSyntax(type));
    const Name member = Analyzer::GetXomAttrName(type);
    if (member == "string")
        return WriteLines("return ca_xom_strcpy(&(encoding->value.string), ${value});\n\n",
                          "value"_arg = Parameter(operand));
    if (!operand.isNull)
        WriteLines("encoding->value.${member} = ${value};\n\n", "member"_arg = member,
                   "value"_arg = Place(operand));
    WriteLines("return OM_SUCCESS;\n");
}

void AsnCFile::SumUpContentLen() {
    WriteLines("\n/* Sum up the length of the subtype encoding */\n*contLen += subContLen;\n");
}

void AsnCFile::AddContentLenEnc(AsnKind kind) {
    Needs(kLenLen);
    WriteLines(R"(
/* Encode the length of the ${kind} contents */
if (result == OM_SUCCESS) {
	result = ca_ber_encLength(*contLen, contBuffer, &lenLen);
	*contLen += lenLen;
}
)",
               "kind"_arg = Analyzer::GetAsnTypeName(kind));
}

// Into the whole value's length.
void AsnCFile::UseSubTypeTag(Name name) {
    Needs(kSubTagLen);
    WriteLines(R"(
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

void AsnCFile::AddBasicTagEnc(AsnKind kind) {
    Needs(kSubTagLen | kSubTagForm);
    WriteLines(R"(
/*  tag encoding for ${kind} : tag is CONSTRUCTED */
if (result == OM_SUCCESS) {
	subTagForm = TAG_CONS_FORM;
	result = ca_ber_encTag(contBuffer, TAG_${kind}, &subTagLen);
	*contLen += subTagLen;
}
)",
               "kind"_arg = Analyzer::GetAsnTypeName(kind));
}

void AsnCFile::BuildConstructedTypeLeadingTag(AsnKind kind) {
    WriteLines(R"(
/* Build leading tag encoding for ${kind} : tag is CONSTRUCTED */
if (result == OM_SUCCESS) {
	result = ca_ber_encTag(tagBuffer, TAG_${kind}, tagLen);
	*tagForm = TAG_CONS_FORM;
}
)",
               "kind"_arg = Analyzer::GetAsnTypeName(kind));
}

void AsnCFile::BuildTypeLeadingTag(AsnKind kind, const AsnTag& tag, bool constructed, bool local) {
    if (!constructed)
        Needs(kSubTagForm);
    if (local)
        Needs(kSubTagLen);
    // Written into the local buffer, the tag waits there for the tagged CHOICE around it.
    if (local)
        return WriteLines(
            R"(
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
            "kind"_arg = Analyzer::GetAsnTypeName(kind),
            "class"_arg = Analyzer::GetTagClassType(tag.tagClass), "number"_arg = tag.number,
            "remark"_arg = constructed ? "is CONSTRUCTED" : "form is computed from previous tags",
            "form"_arg = constructed ? "TAG_CONS_FORM" : "subTagForm",
            "call"_arg = tagCall("subTagBuffer", tag, "*tagForm", "&subTagLen"));
    WriteLines(R"(
/* Build leading tag encoding for ${kind} : tag [${class} ${number}] ${remark} */
if (result == OM_SUCCESS) {
	*tagForm = ${form};
	result = ${call};
}
)",
               "kind"_arg = Analyzer::GetAsnTypeName(kind),
               "class"_arg = Analyzer::GetTagClassType(tag.tagClass), "number"_arg = tag.number,
               "remark"_arg =
                   constructed ? "is CONSTRUCTED" : "form is computed from previous tags",
               "form"_arg = constructed ? "TAG_CONS_FORM" : "subTagForm",
               "call"_arg = tagCall("tagBuffer", tag, "*tagForm", "tagLen"));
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
               "value"_arg = Argument(operand, ","), "subtypeTag"_arg = subtypeTag,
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
        "\nfor (item = value->tail; (item != NULL) && (result == OM_SUCCESS); item = item->prev) {\n");
    ++indentLevel;
    encodePart(element, tag, typeName, "*contLen += subContLen;\n");
    --indentLevel;
    WriteLines("}\n");
    inList = false;
}
