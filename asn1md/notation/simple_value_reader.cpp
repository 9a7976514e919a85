// The notations of the values that contain no other value.
#include "asn1md/model/messages.h"
#include "asn1md/notation/value_reader.h"

namespace asn1 {
namespace {

using Format = KdAsn1MdOctetStringC::Format;

KdAsn1MdOctetStringC* newString(Format format, const auto&... contents) {
    auto* holder = kdNew<KdAsn1MdOctetStringC>(format, contents...);
    holder->setNotationFlag();
    return holder;
}

KdGdmoMdOidElemC* componentFor(KdAsn1MdValueRefBaseC* reference) {
    return kdNew<KdGdmoMdOidElemC>(reference->label(), reference);
}

} // namespace

bool ValueReader::readBoolean(KdAsn1MdBoolValueC& value) {
    const std::optional<bool> truth = scanner_.GetBool();
    if (truth)
        value.setValue(*truth);
    return truth.has_value();
}

const KdAsn1MdSigNamedNbElemC* ValueReader::readNamedNumber(const KdAsn1MdValueC& value) {
    const auto name = scanner_.GetIdentifier();
    if (!name)
        return nullptr;
    const auto* type = namedNumberType(value.type());
    const KdAsn1MdSigNamedNbElemC* element = type ? type->findName(*name) : nullptr;
    if (!element)
        reject(value, asn1msg::kInvalidIdentifier, *name);
    return element;
}

bool ValueReader::readInteger(KdAsn1MdIntValueC& value) {
    if (scanner_.peek() == Token::Identifier) {
        const auto* element = readNamedNumber(value);
        if (element)
            value.setValue(kdNew<KdAsn1MdIntC>(element->ident(), element->number()));
        return element != nullptr;
    }
    const Mark start = scanner_.GetSync();
    if (const auto number = scanner_.GetSignedNumber()) {
        value.setValue(kdNew<KdAsn1MdIntC>(*number));
        return true;
    }
    scanner_.ReSync(start);
    const auto digits = scanner_.GetSignedOverflowedNumber();
    if (digits)
        value.setValue(KdAsn1MdIntC::MakeBig(*digits));
    return digits.has_value();
}

bool ValueReader::readEnumerated(KdAsn1MdEnumValueC& value) {
    const auto* element = readNamedNumber(value);
    if (element)
        value.setValue(element->ident());
    return element != nullptr;
}

bool ValueReader::readReal(KdAsn1MdRealValueC& value) {
    using Kind = KdAsn1MdRealC::Kind;
    if (scanner_.accept(Token::LeftBrace))
        return readRealParts(value);
    Kind kind = Kind::Base2;
    if (scanner_.accept(Token::MinusInfinity))
        kind = Kind::MinusInfinity;
    else if (scanner_.accept(Token::PlusInfinity))
        kind = Kind::PlusInfinity;
    else if (const auto number = scanner_.GetUnSignedNumber(); !number)
        return reject(value, asn1msg::kRealExpected);
    else if (*number != 0)
        return reject(value, asn1msg::kBadRealForm);
    value.setValue(kdNew<KdAsn1MdRealC>(kind));
    return true;
}

// mantissa, base, exponent }
bool ValueReader::readRealParts(KdAsn1MdRealValueC& value) {
    const auto mantissa = scanner_.GetSignedNumber();
    if (!mantissa || !scanner_.GetComma())
        return false;
    const auto base = scanner_.GetUnSignedNumber();
    if (!base)
        return false;
    if (*base != 2 && *base != 10)
        return reject(value, asn1msg::kBadRealBase);
    if (!scanner_.GetComma())
        return false;
    const auto exponent = scanner_.GetSignedNumber();
    if (!exponent || !scanner_.GetRightBrace())
        return false;
    value.setValue(kdNew<KdAsn1MdRealC>(*mantissa, *exponent, *base));
    return true;
}

KdAsn1MdOctetStringC* ValueReader::readDigitString() {
    const bool isHex = scanner_.peek() == Token::HexString;
    const auto digits = isHex ? scanner_.GetHexString() : scanner_.GetBinaryString();
    if (!digits)
        return nullptr;
    return newString(isHex ? Format::Hex : Format::Binary, digits->octets, digits->bitCount);
}

bool ValueReader::readOctetString(KdAsn1MdOctetStringValueC& value) {
    const Token next = scanner_.peek();
    if (next == Token::HexString || next == Token::BinaryString) {
        value.setValue(readDigitString());
        return true;
    }
    const auto text = scanner_.GetCharString();
    if (text)
        value.setValue(newString(Format::CString, *text));
    return text.has_value();
}

bool ValueReader::readBitString(KdAsn1MdBitStringValueC& value) {
    if (!scanner_.accept(Token::LeftBrace)) {
        KdAsn1MdOctetStringC* bits = readDigitString();
        if (bits)
            value.setValue(bits);
        return bits != nullptr;
    }
    std::vector<std::string> names;
    for (std::optional<bool> more = !scanner_.IsEmptyList(); *more;) {
        const auto* bit = readNamedNumber(value);
        if (!bit || !(more = scanner_.GetSeqContinuation()))
            return false;
        names.push_back(bit->ident());
    }
    value.setValue(std::move(names));
    return true;
}

bool ValueReader::readOid(KdAsn1MdOidValueC& value) {
    if (!scanner_.GetLeftBrace())
        return false;
    KdGdmoMdOidC::Components components;
    while (!scanner_.accept(Token::RightBrace)) {
        KdGdmoMdOidElemC* component = readOidComponent(value);
        if (!component)
            return false;
        components.addLast(component);
    }
    if (components.empty())
        return reject(value, asn1msg::kEmptyOid);
    value.setValue(kdNew<KdGdmoMdOidC>(std::move(components)));
    return true;
}

// Module.name, name(...), name or a number.
KdGdmoMdOidElemC* ValueReader::readOidComponent(const KdAsn1MdOidValueC& value) {
    if (scanner_.accept(Token::Name)) {
        const std::string module = scanner_.text();
        const auto name = scanner_.GetDot() ? scanner_.GetIdentifier() : std::nullopt;
        return name ? componentFor(newReference(*name, module)) : nullptr;
    }
    if (scanner_.accept(Token::Identifier)) {
        const std::string name = scanner_.text();
        if (!scanner_.accept(Token::LeftParenth)) {
            KdGdmoMdOidElemC* component = componentFor(newReference(name));
            component->setNameForm();
            return component;
        }
        KdGdmoMdOidElemC* component = readNamedForm(value, name);
        return component && scanner_.GetRightParenth() ? component : nullptr;
    }
    if (const auto number = scanner_.GetUnSignedNumber())
        return kdNew<KdGdmoMdOidElemC>(*number);
    if (scanner_.token() != Token::BigNumber)
        reject(value, asn1msg::kOidComponentExpected);
    return nullptr;
}

// What stands in the parentheses. A reference there also replaces the name.
KdGdmoMdOidElemC* ValueReader::readNamedForm(const KdAsn1MdOidValueC& value,
                                             const std::string& name) {
    if (scanner_.accept(Token::Identifier))
        return componentFor(newReference(scanner_.text()));
    if (const auto number = silently([this] { return scanner_.GetUnSignedNumber(); }))
        return kdNew<KdGdmoMdOidElemC>(name, *number);
    reject(value, asn1msg::kNamedFormExpected);
    return nullptr;
}

} // namespace asn1
