#include "asn1md/notation/tcl_reader.h"

#include "asn1md/resolve/type_chain.h"
#include "asn1md/resolve/type_comparison.h"
#include "kordelix/depth_guard.h"
#include "kordelix/framework_messages.h"
#include "kordelix/strings.h"

#include <sstream>

using Context = KdAsn1MdRelookCtxtC;

namespace asn1 {

bool TclReader::read() {
    const KdDepthGuard depth;
    if (depth.exceeded())
        return reject(cae::kNestedTooDeeply);
    if (const auto convert = value_.type() ? value_.type()->tclStreamInConverter() : nullptr) {
        KdMsgHold hold;
        if (const int result = convert(lexer_, value_, context_); result >= 0)
            return result == 0 || giveUp();
        hold.drop();
        lexer_.moveMark(start_);
    }
    return readContents() || giveUp();
}

bool TclReader::readContents() {
    switch (value_.kind()) {
        using enum KdAsn1MdValueC::Kind;
    case Null: return readNull();
    case Bool: return readBoolean();
    case Int: return readInteger();
    case Enum: return readEnumerated();
    case Real: return readReal();
    case OctetString: return readOctetString();
    case BitString: return readBitString();
    case Oid: return readOid();
    case Seq: return readSequence();
    case Set: return readSet();
    case SeqOf:
    case SetOf: return readCollection();
    case Choice: return readChoice();
    case Any: return readAny();
    case None:
    case Notation:
    case ValueRef: break;
    }
    return false;
}

bool TclReader::readMetaVariable() {
    const Token name = needToken();
    if (!name)
        return giveUp();
    if (!name->starts_with("$_"))
        return reject(asn1msg::kTclMetaVariableExpected, *name) || giveUp();
    valueRefValue(&value_)->setValue(kdNew<KdAsn1MdValueRefBaseC>(
        *name, Context::CurrentModId(), kdLocation(Context::CurrentFileName(), lexer_.lineNum())));
    return true;
}

bool TclReader::giveUp() {
    lexer_.moveMark(start_);
    return false;
}

bool TclReader::isNested() const {
    return context_ && isConstructed(*context_);
}

TclReader::Token TclReader::needToken() {
    Token token = lexer_.nextToken();
    if (!token)
        reject(asn1msg::kTclEndOfInput);
    return token;
}

bool TclReader::expect(std::string_view wanted, const Message& otherwise) {
    const Token token = needToken();
    return token && (*token == wanted || reject(otherwise, *token));
}

bool TclReader::accept(std::string_view wanted) {
    const Mark before = lexer_.mark();
    if (lexer_.nextToken() == wanted)
        return true;
    lexer_.moveMark(before);
    return false;
}

} // namespace asn1

namespace {

KdAsn1MdTclLexC lexerOn(std::istream& input) {
    return {input, Context::CurrentLine(), Context::CurrentFileName().c_str()};
}

bool namesAnother(const KdAsn1MdTypeC* type) {
    return typeRefType(type) || selectionType(type) || componentOfType(type);
}

KdAsn1MdValueC* tryMetaVariable(KdAsn1MdTclLexC& lexer, KdAsn1MdTypeC* type) {
    const KdAsn1MdTclLexC::Mark start = lexer.mark();
    const bool mayBeOne = lexer.peekAfterSpace() == '$';
    lexer.moveMark(start);
    if (!mayBeOne)
        return nullptr;
    KdMsgHold hold;
    KdAsn1MdValueC* reference = KdAsn1MdValueRefValueC::tclValueRefStreamIn(lexer, type);
    hold.drop();
    return reference;
}

// The start of the first line that is not blank.
std::string excerptOfRest(std::istream& input) {
    constexpr std::size_t kLength = 50;
    std::string text;
    for (char next; input.get(next) && next != '\0';) {
        if (text.empty() && kSpaceCharacters.find(next) != std::string_view::npos)
            continue;
        if (next == '\n')
            break;
        if (text.size() == kLength)
            return text + "...";
        text += next;
    }
    return text;
}

} // namespace

KdAsn1MdValueC* KdAsn1MdTypeC::strToTclStreamIn(std::string_view text) {
    std::istringstream input{std::string(text)};
    return tclStreamIn(input, nullptr);
}

KdAsn1MdValueC* KdAsn1MdTypeC::tclStreamIn(std::istream& input, const KdAsn1MdTypeC* context) {
    KdAsn1MdTclLexC lexer = lexerOn(input);
    return tclStreamIn(lexer, context);
}

KdAsn1MdValueC* KdAsn1MdTypeC::tclStreamIn(KdAsn1MdTclLexC& lexer, const KdAsn1MdTypeC* context) {
    KdAsn1MdTypeC* type = asn1::underlyingType(this);
    if (!type || namesAnother(type))
        return nullptr;
    KdAsn1MdValueC* reference = tryMetaVariable(lexer, type);
    return reference ? reference : KdAsn1MdValueC::tclStreamIn(lexer, type, context);
}

bool KdAsn1MdTypeC::TclStreamIn(KdAsn1MdValueC*& value, KdAsn1MdTypeC* type, std::istream& input) {
    value = type ? type->tclStreamIn(input, nullptr) : nullptr;
    if (const std::string rest = value ? excerptOfRest(input) : ""; !rest.empty()) {
        kdMsg().err(asn1msg::kTclTypeMismatch, rest);
        value = nullptr;
    }
    return value != nullptr;
}

KdAsn1MdValueC* KdAsn1MdValueC::tclStreamIn(std::istream& input, KdAsn1MdTypeC* type,
                                            const KdAsn1MdTypeC* context) {
    KdAsn1MdTclLexC lexer = lexerOn(input);
    return tclStreamIn(lexer, type, context);
}

KdAsn1MdValueC* KdAsn1MdValueC::tclStreamIn(KdAsn1MdTclLexC& lexer, KdAsn1MdTypeC* type,
                                            const KdAsn1MdTypeC* context) {
    if (!type || namesAnother(type))
        return nullptr;
    KdAsn1MdValueC* value = type->createMdValue();
    value->setType(type);
    value->setRelookedType(type);
    return value->tclStreamInUpdate(lexer, context) ? value : nullptr;
}

bool KdAsn1MdValueC::tclStreamInUpdate(std::istream& input) {
    KdAsn1MdTclLexC lexer = lexerOn(input);
    return tclStreamInUpdate(lexer, nullptr);
}

bool KdAsn1MdValueC::tclStreamInUpdate(KdAsn1MdTclLexC& lexer, const KdAsn1MdTypeC* context) {
    return asn1::TclReader(lexer, *this, context).read();
}

KdAsn1MdValueRefValueC* KdAsn1MdValueRefValueC::tclValueRefStreamIn(std::istream& input,
                                                                    KdAsn1MdTypeC* type) {
    KdAsn1MdTclLexC lexer = lexerOn(input);
    return tclValueRefStreamIn(lexer, type);
}

KdAsn1MdValueRefValueC* KdAsn1MdValueRefValueC::tclValueRefStreamIn(KdAsn1MdTclLexC& lexer,
                                                                    KdAsn1MdTypeC* type) {
    auto* value = kdNew<KdAsn1MdValueRefValueC>();
    value->setType(type);
    return value->tclValueRefStreamInUpdate(lexer) ? value : nullptr;
}

bool KdAsn1MdValueRefValueC::tclValueRefStreamInUpdate(std::istream& input) {
    KdAsn1MdTclLexC lexer = lexerOn(input);
    return tclValueRefStreamInUpdate(lexer);
}

bool KdAsn1MdValueRefValueC::tclValueRefStreamInUpdate(KdAsn1MdTclLexC& lexer) {
    return asn1::TclReader(lexer, *this, nullptr).readMetaVariable();
}
