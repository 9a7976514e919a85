// Writes the BER decoders.
//
// dec_T_content is given the identifier that its caller has read, and reads the rest of the value.
// Whatever becomes of that, free_T can release the value if it was zeroed before: a presence flag
// or a selector is set as soon as its member's identifier has matched. dec_T reads a descriptor,
// and on failure leaves the value zeroed.
#pragma once

#include "backend/asn1/function_writer.h"

class BkAsnDecoder : BkAsnFunctionWriter {
public:
    using BkAsnFunctionWriter::BkAsnFunctionWriter;

    void Generate(const AsnTypes& contents, const Analyzer::TypeSet& syntaxes);

private:
    // Where a member's identifier comes from.
    enum class Identifier { AtHand, ToRead, ToReadUnlessLeftOver };

    // Whether the identifier may be another member's. A mandatory member of a SEQUENCE makes a
    // wrong one invalid after its content call, the others inside it.
    enum class Mismatch { IsInvalid, IsInvalidAfterwards, IsTemporary };

    void GenAsnTypeDecContent(const AsnType& type);
    AsnCFile::DecoderLocals GenAsnTypeDecLocVars(const AsnType& type);
    void GenAsnTypeDecContentBody(const AsnType& type, const std::vector<AsnTag>& tags);
    void GenAsnAttrTagDecs(const AsnOperand& operand, const std::optional<AsnTag>& tag,
                           Identifier identifier, Mismatch mismatch);
    void GenAsnTypeDecContentCall(const AsnOperand& operand, const std::optional<AsnTag>& tag,
                                  Mismatch mismatch);
    void GenAsnTypeDec(const AsnType& type);

    // In member_decoder.cpp.
    void GenAsnSequenceComponentDecoders(const AsnType& sequence);
    void GenAsnSetComponentDecoders(const AsnType& set);
    void GenAsnTypeListDecoders(const KdAsn1MdCollectionTypeC& list);
    void decodeAlternatives(const AsnType& choice);
    void decodeMember(const AsnType& member, Identifier identifier, Mismatch mismatch);

    void decodeBorrowed(const AsnType& type, const std::vector<AsnTag>& tags);
    void decodeStructure(const AsnType& type, const std::vector<AsnTag>& tags);
    void decodeNativeAlternatives(const AsnType& choice);
};
