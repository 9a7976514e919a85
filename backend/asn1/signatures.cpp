#include "backend/asn1/signatures.h"

#include "backend/code_text.h"

namespace signature {
namespace {

std::string valueParameter(const AsnOperand& type) {
    return type.isNull ? "" : codeText("${type} *value,", "type"_arg = type.typeName);
}

} // namespace

std::string encContent(const AsnOperand& type) {
    return codeText(R"(OM_return_code enc_${type}_content(${value}
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm))",
                    "type"_arg = type.typeName, "value"_arg = valueParameter(type));
}

std::string enc(const AsnOperand& type) {
    return codeText("OM_return_code enc_${type}(${value}\n\t\t\tOM_descriptor * encoding)",
                    "type"_arg = type.typeName, "value"_arg = valueParameter(type));
}

std::string decContent(const AsnOperand& type) {
    return codeText(R"(OM_return_code dec_${type}_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			${value} int *decLen))",
                    "type"_arg = type.typeName, "value"_arg = valueParameter(type));
}

std::string dec(const AsnOperand& type) {
    if (type.isNull)
        return codeText("OM_return_code dec_${type}(OM_descriptor *encoding)",
                        "type"_arg = type.typeName);
    return codeText("OM_return_code dec_${type}(OM_descriptor *encoding,\n\t\t\t${type} *value)",
                    "type"_arg = type.typeName);
}

std::string decUnconstrained(const AsnOperand& type) {
    return codeText(
        "OM_return_code dec_${type}_unconstrained(OM_descriptor *encoding,\n\t\t\t${type} *value)",
        "type"_arg = type.typeName);
}

std::string print(Name type) {
    return codeText("void print_${type}(FILE *f, ${type} *value, unsigned short indent)",
                    "type"_arg = type);
}

std::string free(Name type) {
    return codeText("void free_${type}(${type} *value)", "type"_arg = type);
}

std::string compare(Name type) {
    return codeText(
        "OM_boolean cmp_${type}(${type} *value1, ${type} *value2, unsigned int operator)",
        "type"_arg = type);
}

std::string filler(Name verb, Name name, Name type) {
    return codeText("OM_return_code ${verb}_${name}(${type}${value})", "verb"_arg = verb,
                    "name"_arg = name, "type"_arg = type,
                    "value"_arg = type.empty() ? "" : " *value");
}

} // namespace signature
