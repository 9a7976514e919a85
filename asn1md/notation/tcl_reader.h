// Reads a Tcl list under the guidance of a type. Users of the model reach it through
// KdAsn1MdTypeC::tclStreamIn and KdAsn1MdValueC::tclStreamInUpdate.
#pragma once

#include "asn1md/model/messages.h"
#include "asn1md/model/model.h"
#include "asn1md/notation/tcl_scanner.h"

namespace asn1 {

// The reading of one value; each of its parts gets a reader of its own. A read that fails leaves
// the value and the lexer as they were, and its messages in the queue.
class TclReader {
public:
    // The context is the type of the enclosing value, or null.
    TclReader(KdAsn1MdTclLexC& lexer, KdAsn1MdValueC& value, const KdAsn1MdTypeC* context)
        : lexer_(lexer), value_(value), context_(context), start_(lexer.mark()) {}

    [[nodiscard]] bool read();

    // For a value reference.
    [[nodiscard]] bool readMetaVariable();

private:
    using Token = KdAsn1MdTclLexC::Token;
    using Mark = KdAsn1MdTclLexC::Mark;
    using Elements = KdAsn1MdListValueC::Elements;
    using Message = KdMessageOf<std::string>;

    // The first token of a scalar, which may stand in braces or in quotes.
    struct Scalar {
        Token token;
        Mark start;
        std::string_view closer; // Empty without a wrapper.
    };

    bool readContents();
    bool giveUp();

    Scalar openScalar();
    bool close(const Scalar& scalar);

    bool readNull();
    bool readBoolean();
    bool readInteger();
    KdAsn1MdIntC* integerFor(const std::string& token);
    bool readEnumerated();
    const KdAsn1MdSigNamedNbElemC* itemFor(const std::string& token);
    bool readOid();
    KdGdmoMdOidC* readArcs(Token arc);
    KdGdmoMdOidC* readTemplateName();
    bool readReal();
    KdAsn1MdRealC* readWrappedReal();
    KdAsn1MdRealC* readBareReal();
    KdAsn1MdRealC* readRealNumber();
    KdAsn1MdRealC* realFor(const std::string& mantissa, const std::string& base,
                           const std::string& exponent);
    bool readBitString();
    bool readOctetString();

    bool readSequence();
    bool readSequenceField(KdAsn1MdTypeC& component, Elements& fields);
    bool readSet();
    bool readCollection();
    bool readChoice();
    bool readAny();
    Token readFieldName(const Message& otherwise);
    KdAsn1MdValueC* readPart(KdAsn1MdTypeC* type);

    // Within a constructed value, one that is made of several words stands in braces.
    bool isNested() const;
    bool expectOuter(std::string_view brace, const Message& otherwise);

    // The first two report the end of the input. The last takes nothing unless it is there.
    Token needToken();
    bool expect(std::string_view wanted, const Message& otherwise);
    bool accept(std::string_view wanted);

    // Both report an error about the value, and give what stands for a failure.
    bool reject(const auto&... message) const {
        kdMsg().err(lexer_.fileName(), lexer_.lineNum(), value_.type(), nullptr, &value_,
                    message...);
        return false;
    }
    std::nullptr_t refuse(const auto&... message) const {
        reject(message...);
        return nullptr;
    }

    KdAsn1MdTclLexC& lexer_;
    KdAsn1MdValueC& value_;
    const KdAsn1MdTypeC* context_;
    const Mark start_;
};

} // namespace asn1
