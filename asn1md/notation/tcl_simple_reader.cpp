// The Tcl forms of the values that contain no other value.
#include "asn1md/notation/tcl_reader.h"
#include "kordelix/characters.h"
#include "kordelix/numbers.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace asn1 {
namespace {

using namespace asn1msg;
using Format = KdAsn1MdOctetStringC::Format;

constexpr std::size_t kPrefixLength = 2; // 0x or 0b

// The token must not be empty. Those from nextToken hold at least one character.
bool isName(std::string_view token) {
    return chars::isLower(token.front());
}

bool hasSign(std::string_view token) {
    return token.starts_with('+') || token.starts_with('-');
}

// The second character tells a number from 0x1F or 0b1; other tokens of the scanner that begin
// with a digit consist of digits.
bool isUnsigned(std::string_view token) {
    return !token.empty() && chars::isDigit(token[0]) &&
           (token.size() == 1 || chars::isDigit(token[1]));
}

bool isNumber(std::string_view token) {
    return isUnsigned(token.substr(hasSign(token) ? 1 : 0));
}

bool hasDigitPrefix(std::string_view token) {
    return token.starts_with("0x") || token.starts_with("0b");
}

KdAsn1MdOctetStringC* newString(Format format, const auto&... contents) {
    auto* holder = kdNew<KdAsn1MdOctetStringC>(format, contents...);
    holder->setNotationFlag();
    return holder;
}

KdAsn1MdOctetStringC* stringOfDigits(std::string_view token) {
    constexpr int kHexDigitsPerOctet = 2;
    const bool isHex = token.starts_with("0x");
    const KdBinaryString string =
        AsciiToBinaryString(token.substr(kPrefixLength), isHex ? kHexDigitsPerOctet : CHAR_BIT);
    return newString(isHex ? Format::Hex : Format::Binary, string.octets, string.bitCount);
}

// False for a null holder.
bool store(auto* value, auto* holder) {
    if (holder)
        value->setValue(holder);
    return holder != nullptr;
}

} // namespace

// The mark lies behind the opener and before the token, so that a reader can take the token again
// in another way. For {5} the closer is } and the token 5; for a bare 5 the closer is empty.
TclReader::Scalar TclReader::openScalar() {
    const std::string_view closer = accept("{") ? "}" : accept("\"") ? "\"" : "";
    const Mark start = lexer_.mark();
    return {lexer_.nextToken(), start, closer};
}

// Call it after the last token of the scalar. Without an opener nothing is taken, so what follows
// a bare value stays for the next reader.
bool TclReader::close(const Scalar& scalar) {
    if (scalar.closer.empty())
        return true;
    const Token token = needToken();
    return token &&
           (*token == scalar.closer || reject(kTclDelimiterExpected, scalar.closer, *token));
}

bool TclReader::readNull() {
    const Scalar scalar = openScalar();
    if (!scalar.token)
        return reject(kTclEndOfInput);
    if (scalar.token != "null" && scalar.token != "NULL")
        return reject(kTclNullExpected, *scalar.token);
    return close(scalar);
}

bool TclReader::readBoolean() {
    const Scalar scalar = openScalar();
    if (!scalar.token)
        return reject(kTclEndOfInput);
    const std::string& word = *scalar.token;
    const bool isTrue = word == "true" || word == "TRUE" || word == "1";
    if (!isTrue && word != "false" && word != "FALSE" && word != "0")
        return reject(kTclBooleanExpected, word);
    // The closer is checked before the value is set, so a missing one leaves the value unchanged.
    if (!close(scalar))
        return false;
    boolValue(&value_)->setValue(isTrue);
    return true;
}

bool TclReader::readInteger() {
    const Scalar scalar = openScalar();
    KdAsn1MdIntC* holder = scalar.token ? integerFor(*scalar.token) : refuse(kTclEndOfInput);
    return holder && close(scalar) && store(intValue(&value_), holder);
}

KdAsn1MdIntC* TclReader::integerFor(const std::string& token) {
    // The overflow check comes before std::stoi, which throws on a number outside int. Such a
    // number is kept as text without its plus: +99999999999 becomes 99999999999, while a minus
    // stays.
    if (isNumber(token))
        return IntegerOverflow(token)
                   ? KdAsn1MdIntC::MakeBig(token.substr(token.starts_with('+') ? 1 : 0))
                   : kdNew<KdAsn1MdIntC>(std::stoi(token));
    if (!isName(token))
        return refuse(kTclIntegerExpected, token);
    const KdAsn1MdIntTypeC* type = intType(value_.type());
    if (!type || type->namedNumbers().empty())
        return refuse(kTclNoNamedNumbers, token);
    const KdAsn1MdSigNamedNbElemC* named = type->findName(token);
    return named ? kdNew<KdAsn1MdIntC>(named->ident(), named->number())
                 : refuse(kTclUnknownNamedNumber, token);
}

bool TclReader::readEnumerated() {
    const Scalar scalar = openScalar();
    const auto* item = scalar.token ? itemFor(*scalar.token) : refuse(kTclEndOfInput);
    if (!item || !close(scalar))
        return false;
    KdAsn1MdEnumValueC& value = *enumValue(&value_);
    value.setValue(item->ident());
    if (value.hasNumber())
        value.setValue(item->number());
    return true;
}

// Finds nothing without an enum type: a name is then refused as unknown, and so is a number that
// fits an int.
const KdAsn1MdSigNamedNbElemC* TclReader::itemFor(const std::string& token) {
    const KdAsn1MdEnumTypeC* type = enumType(value_.type());
    if (isName(token)) {
        const auto* item = type ? type->findName(token) : nullptr;
        return item ? item : refuse(kTclUnknownEnumName, token);
    }
    if (!isNumber(token))
        return refuse(kTclEnumExpected, token);
    if (IntegerOverflow(token))
        return refuse(kTclEnumOverflow, token);
    const auto* item = type ? type->findNumber(std::stoi(token)) : nullptr;
    return item ? item : refuse(kTclUnknownEnumNumber, token);
}

bool TclReader::readOid() {
    const Scalar scalar = openScalar();
    // nextToken stops at a dot, so label.nickname is read again as a whole from the mark. Arcs are
    // not read again: the first one is passed on as a token.
    const bool isTemplate = scalar.token && isName(*scalar.token);
    if (isTemplate)
        lexer_.moveMark(scalar.start);
    KdGdmoMdOidC* oid = isTemplate ? readTemplateName() : readArcs(scalar.token);
    return oid && close(scalar) && store(oidValue(&value_), oid);
}

KdGdmoMdOidC* TclReader::readArcs(Token arc) {
    KdGdmoMdOidC::Components arcs;
    // The scanner cuts 1.2.3 at its dots, so a round takes one arc and another follows only after
    // a dot. A dot without a number behind it is refused, and so is a single arc.
    for (;; arc = lexer_.nextToken()) {
        if (!arc)
            return refuse(kTclEndOfInput);
        if (!isUnsigned(*arc))
            return refuse(kTclArcExpected, *arc);
        if (IntegerOverflow(*arc))
            return refuse(kTclArcOverflow, *arc);
        arcs.addLast(kdNew<KdGdmoMdOidElemC>(std::stoi(*arc)));
        if (!accept("."))
            break;
    }
    return arcs.count() < 2 ? refuse(kTclOidTooShort, arcs.count())
                            : kdNew<KdGdmoMdOidC>(std::move(arcs));
}

KdGdmoMdOidC* TclReader::readTemplateName() {
    using Lookup = KdAsn1MdDefBySyntaxC::Lookup;
    const std::string name = lexer_.getValueReference().value_or("");
    const std::size_t dot = name.find('.');
    // Without a dot, substr(0, dot) below yields the whole name and the nickname is empty. A
    // missing provider counts as an unknown label. Found must come with an oid, which is used
    // unchecked at the end.
    const std::string nickName = dot == std::string::npos ? "" : name.substr(dot + 1);
    const KdAsn1MdDefBySyntaxC* provider = KdAsn1MdRelookCtxtC::DefBySyntax();
    const KdGdmoMdOidC* oid = nullptr;
    switch (provider ? provider->findRegistration(name.substr(0, dot), nickName, oid)
                     : Lookup::UnknownLabel) {
    case Lookup::Found: break;
    case Lookup::UnknownNickname: return refuse(kTclUnknownNickname, nickName);
    case Lookup::UnknownLabel: return refuse(kTclUnknownTemplate, name);
    case Lookup::Ambiguous: return refuse(kTclAmbiguousTemplate, name);
    case Lookup::Unregistered: return refuse(kTclTemplateWithoutOid, name);
    }
    return oid->deepCopy(true, false); // Its references mean nothing in the reader's module.
}

bool TclReader::readReal() {
    // Among other elements, a bare 5 2 -1 could not be told from three values, so the nested form
    // needs an opener for its three parts.
    return store(realValue(&value_), isNested() ? readWrappedReal() : readBareReal());
}

// 2.5, {2.5} or {5 2 -1}
KdAsn1MdRealC* TclReader::readWrappedReal() {
    const Scalar mantissa = openScalar();
    if (mantissa.closer.empty()) {
        lexer_.moveMark(start_);
        return mantissa.token ? readRealNumber() : refuse(kTclEndOfInput);
    }
    // hasSign also lets -infinity through, which is no number but can be a real value.
    const bool mayBeNumber =
        mantissa.token && (hasSign(*mantissa.token) || isUnsigned(*mantissa.token));
    const Token base = mayBeNumber ? lexer_.nextToken() : std::nullopt;
    if (!base)
        return refuse(kTclRealExpected);
    // {2.5} gives the tokens 2 and a dot, and {5} gives 5 and the closer. A second token that is
    // no number thus means a single real number, which is read again from behind the opener. In {5
    // 2 -1} the base 2 leads on to the exponent.
    if (!isUnsigned(*base)) {
        lexer_.moveMark(mantissa.start);
        KdAsn1MdRealC* holder = readRealNumber();
        return holder && close(mantissa) ? holder : nullptr;
    }
    const Token exponent = needToken();
    if (exponent && !isNumber(*exponent))
        return refuse(kTclExponentExpected, *exponent);
    return exponent && close(mantissa) ? realFor(*mantissa.token, *base, *exponent) : nullptr;
}

// 2.5 or 5 2 -1
KdAsn1MdRealC* TclReader::readBareReal() {
    std::array<std::string, 3> parts;
    for (std::string& part : parts) {
        // A missing token becomes an empty string, which isNumber refuses. So 5 alone, and 2.5
        // with its dot as second token, both go back to start_ and are read as one real number.
        part = lexer_.nextToken().value_or("");
        if (!isNumber(part)) {
            lexer_.moveMark(start_);
            return readRealNumber();
        }
    }
    return realFor(parts[0], parts[1], parts[2]);
}

KdAsn1MdRealC* TclReader::readRealNumber() {
    const Token text = lexer_.getRealValue();
    if (!text)
        return refuse(kTclRealExpected);
    const double number = std::strtod(text->c_str(), nullptr);
    // strtod yields infinity both for 1e999 and for +infinity. Only the first ends in a digit,
    // which marks it as an overflow.
    if (std::isinf(number) && chars::isDigit(text->back())) {
        kdMsg().err(lexer_.fileName(), lexer_.lineNum(), kTclRealOverflow, *text);
        return nullptr;
    }
    return kdNew<KdAsn1MdRealC>(number, KdAsn1MdRealC::Kind::Base2);
}

KdAsn1MdRealC* TclReader::realFor(const std::string& mantissa, const std::string& base,
                                  const std::string& exponent) {
    // readWrappedReal passes on a mantissa that merely has a sign, so it may still be a word here.
    if (!isNumber(mantissa))
        return refuse(kTclRealExpected);
    // The three parts are checked before the first std::stoi, which would throw on a number
    // outside int.
    for (const std::string* part : {&mantissa, &base, &exponent})
        if (IntegerOverflow(*part))
            return refuse(kTclRealOverflow, *part);
    const int radix = std::stoi(base);
    if (radix != 2 && radix != 10)
        return refuse(kTclBadRealBase, radix);
    // The exponent goes before the radix here, unlike in the notation: 5 2 -1 means 5 times 2 to
    // the power -1, which is 2.5.
    return kdNew<KdAsn1MdRealC>(std::stoi(mantissa), std::stoi(exponent), radix);
}

// Whatever does not begin with 0 follows a string without bits.
bool TclReader::readBitString() {
    const Scalar scalar = openScalar();
    const std::string token = scalar.token.value_or("");
    // In {} the token is the closer itself, so it is put back for close to take. A missing token
    // also counts as empty, while 0 and 0x are refused.
    const bool isEmpty = !token.starts_with('0');
    if (isEmpty)
        lexer_.moveMark(scalar.start);
    else if (!hasDigitPrefix(token) || token.size() == kPrefixLength)
        return reject(kTclBitStringExpected, token);
    return close(scalar) && store(bitStringValue(&value_),
                                  isEmpty ? newString(Format::Binary) : stringOfDigits(token));
}

bool TclReader::readOctetString() {
    KdAsn1MdOctetStringValueC* value = octetStringValue(&value_);
    const Scalar scalar = openScalar();
    // Only input with neither token nor opener is an empty string here. A lone opener goes on to
    // be read as text.
    if (!scalar.token && scalar.closer.empty())
        return store(value, newString(Format::CString));
    if (scalar.token && hasDigitPrefix(*scalar.token)) {
        // 0xyz ends here and is not read as text, because the scanner cuts it after 0x.
        if (scalar.token->size() == kPrefixLength)
            return reject(kTclOctetStringExpected, *scalar.token);
        return close(scalar) && store(value, stringOfDigits(*scalar.token));
    }
    // Goes back to start_ and not to scalar.start, which lies behind the opener:
    // getDelimitedString needs the opener to find its closer, and getNonDelimitedString takes it
    // as a plain character.
    lexer_.moveMark(start_);
    const Token text = context_ ? lexer_.getDelimitedString() : lexer_.getNonDelimitedString();
    return text ? store(value, newString(Format::CString, *text)) : reject(kTclEndOfInput);
}

} // namespace asn1
