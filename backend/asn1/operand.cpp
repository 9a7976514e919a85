#include "backend/asn1/operand.h"

namespace {

AsnOperand operandOf(const AsnType& type) {
    const bool isBasic = BkAsnAnalyzer::isBasic(type.kind());
    return {.typeName = isBasic ? BkAsnAnalyzer::GetBasicTypeStr(type.kind())
                                : BkAsnAnalyzer::GetTypeName(type),
            .word = type.kind() == AsnKind::TypeRef ? BkAsnAnalyzer::GetTypeName(type)
                                                    : BkAsnAnalyzer::GetAsnTypeName(type.kind()),
            .isBasic = isBasic,
            .isNull = BkAsnAnalyzer::MapsOntoNull(type)};
}

} // namespace

AsnOperand AsnOperand::Member(const AsnType& member) {
    AsnOperand operand = operandOf(member);
    operand.isPointer = BkAsnAnalyzer::isPointer(member);
    operand.member = BkAsnAnalyzer::GetAttributeName(member);
    return operand;
}

AsnOperand AsnOperand::Borrowed(const AsnType& type) {
    return operandOf(selectionType(&type) ? *BkAsnAnalyzer::NamedType(type) : type);
}

AsnOperand AsnOperand::Own(const AsnType& type) {
    return {.typeName = BkAsnAnalyzer::GetDeclName(type),
            .isNull = BkAsnAnalyzer::MapsOntoNull(type)};
}

std::string AsnOperand::function(std::string_view verb) const {
    const std::string_view prefix = library();
    std::string name;
    name.reserve(prefix.size() + verb.size() + 1 + typeName.size());
    return name.append(prefix).append(verb).append("_").append(typeName);
}
