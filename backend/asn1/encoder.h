// Writes the BER encoders.
//
// An encoding grows towards its front. enc_T_content puts there all but the outermost identifier,
// which it leaves in a buffer of its own: the caller copies it, or replaces it by an IMPLICIT tag.
// enc_T fills a descriptor, with a native value where XOM has a syntax for it.
#pragma once

#include "backend/asn1/function_writer.h"

class BkAsnEncoder : BkAsnFunctionWriter {
public:
    using BkAsnFunctionWriter::BkAsnFunctionWriter;

    void Generate(const AsnTypes& contents, const Analyzer::TypeSet& syntaxes);

private:
    void GenAsnTypeEncContent(const AsnType& type);
    void GenAsnTypeEncContentBody(const AsnType& type, const std::vector<AsnTag>& tags);
    void GenAsnTypeComponentEncoders(const AsnType& record);
    void GenAsnTypeListEncoders(const AsnType& element);
    void GenAsnTypeEnc(const AsnType& type);

    void encodeAlternatives(const AsnType& choice, std::span<const AsnTag> tags);
    void encodeNativeChoice(const AsnType& type, const AsnType& choice);
};
