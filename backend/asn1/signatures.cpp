#include "backend/asn1/signatures.h"

#include "backend/code_text.h"

namespace signature {
namespace {

std::string valueParameter(const AsnOperand& type) {
    return type.isNull ? "" : codeText("${type} *value,", type.typeName);
}

} // namespace

std::string encContent(const AsnOperand& type) {
    return codeText(R"(OM_return_code enc_${type}_content(${value}
			ca_buff_t * contBuffer, int * contLen,
			ca_buff_t * tagBuffer, int * tagLen, int *tagForm))",
                    type.typeName, valueParameter(type));
}

std::string enc(const AsnOperand& type) {
    return codeText("OM_return_code enc_${type}(${value}\n\t\t\tOM_descriptor * encoding)",
                    type.typeName, valueParameter(type));
}

std::string decContent(const AsnOperand& type) {
    return codeText(R"(OM_return_code dec_${type}_content(ca_buff_t * contBuffer, int contLen,
			unsigned char tagIsExplicit,
			int tagValue, int tagClass, int tagForm,
			${value} int *decLen))",
                    type.typeName, valueParameter(type));
}

std::string dec(const AsnOperand& type) {
    if (type.isNull)
        return codeText("OM_return_code dec_${type}(OM_descriptor *encoding)", type.typeName);
    return codeText("OM_return_code dec_${type}(OM_descriptor *encoding,\n\t\t\t${type} *value)",
                    type.typeName);
}

std::string print(Name type) {
    return codeText("void print_${type}(FILE *f, ${type} *value, unsigned short indent)", type);
}

std::string free(Name type) {
    return codeText("void free_${type}(${type} *value)", type);
}

std::string compare(Name type) {
    return codeText(
        "OM_boolean cmp_${type}(${type} *value1, ${type} *value2, unsigned int operator)", type);
}

std::string filler(Name verb, Name name, Name type) {
    return codeText("OM_return_code ${verb}_${name}(${type}${value})", verb, name, type,
                    type.empty() ? "" : " *value");
}

} // namespace signature
