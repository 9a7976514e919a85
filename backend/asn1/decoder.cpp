// The tags and lengths of the content decoders, and the top-level decoders.
#include "backend/asn1/decoder.h"

#include "backend/asn1/checker.h"

#include <algorithm>

namespace {

// The stack makes a value native by its identifier alone. That of an ANY, or of a type with a
// UNIVERSAL tag of its own, has to be read as the encoding that it was.
bool takesOtherNativeValues(const AsnType& type) {
    AsnTypes direct;
    AsnTypes others;
    BkAsnAnalyzer::GetBasicSubTypes(type, direct, others);
    return std::ranges::any_of(others, [](const AsnType* form) {
        if (!form->tag())
            return form->kind() == AsnKind::Any;
        return form->tag()->tagClass() == KdAsn1MdTagC::ClassT::Universal;
    });
}

} // namespace

void BkAsnDecoder::Generate(const AsnTypes& contents, const Analyzer::TypeSet& syntaxes) {
    for (const AsnType* type : contents)
        GenAsnTypeDecContent(*type);
    for (const AsnType* type : syntaxes)
        GenAsnTypeDec(*type);
}

// An ENUMERATED has a decoder of its own, which refuses the numbers that none of its items has.
void BkAsnDecoder::GenAsnTypeDecContent(const AsnType& type) {
    const AsnOperand own = AsnOperand::Own(type);
    const std::vector<AsnTag> tags = Analyzer::GetTagList(type);
    const bool isEnumeration = enumType(&type) != nullptr;
    if (borrowsFunctions(type) && tags.empty() && !isEnumeration)
        return asnH.DefineDecContent(own.typeName, AsnOperand::Borrowed(type));

    asnH.DeclareDecContent(own);
    asnC.AddCommentType(own.typeName);
    if (isEnumeration && tags.empty())
        return asnC.DecodeEnumContent(own);
    asnC.StartDecContent(own, GenAsnTypeDecLocVars(type));
    if (recordType(&type) && Analyzer::Members(type).empty())
        asnC.HasNoParts();
    GenAsnTypeDecContentBody(type, tags);
    if (isEnumeration)
        asnC.TestEnumItem(own.typeName);
    asnC.TerminateDecContent();
}

AsnCFile::DecoderLocals BkAsnDecoder::GenAsnTypeDecLocVars(const AsnType& type) {
    AsnCFile::DecoderLocals locals;
    if (setType(&type)) {
        for (const AsnType* member : Analyzer::Members(type))
            if (!Analyzer::hasPresenceFlag(*member))
                locals.found.push_back(Analyzer::GetAttributeName(*member));
        locals.isSet = true;
    } else if (seqType(&type)) {
        locals.leavesTag = !std::ranges::all_of(Analyzer::Members(type), &AsnType::isMandatory);
    } else if (collectionType(&type)) {
        locals.listType = Analyzer::GetDeclName(type);
    }
    return locals;
}

void BkAsnDecoder::GenAsnTypeDecContentBody(const AsnType& type, const std::vector<AsnTag>& tags) {
    if (Analyzer::isStructured(type.kind()))
        return decodeStructure(type, tags);
    if (choiceType(&type))
        asnC.SetSubContLenForDecoded();
    if (!tags.empty())
        asnC.DecodeOwnTag(Analyzer::GetTypeName(type), tags.front());
    if (!choiceType(&type))
        return decodeBorrowed(type, tags);
    asnC.StartAlternatives(!tags.empty());
    decodeAlternatives(type);
    asnC.TerminateAlternatives(!tags.empty());
}

void BkAsnDecoder::decodeBorrowed(const AsnType& type, const std::vector<AsnTag>& tags) {
    const AsnOperand operand = AsnOperand::Borrowed(type);
    asnC.SetSubContLenForDecoded();
    if (tags.size() > 1)
        GenAsnAttrTagDecs(operand, tags.back(), Identifier::AtHand, Mismatch::IsInvalid);
    GenAsnTypeDecContentCall(operand, tags.back(), Mismatch::IsInvalid);
    if (tags.size() > 1)
        asnC.TestNullContentLen();
}

// The identifiers and the length of the whole value, its members or elements, and the end of the
// contents.
void BkAsnDecoder::decodeStructure(const AsnType& type, const std::vector<AsnTag>& tags) {
    if (tags.empty())
        asnC.StartStructure(type.kind(), {}, std::nullopt);
    else
        asnC.StartStructure(type.kind(), Analyzer::GetTypeName(type), tags.front());
    if (seqType(&type))
        GenAsnSequenceComponentDecoders(type);
    else if (setType(&type))
        GenAsnSetComponentDecoders(type);
    else
        GenAsnTypeListDecoders(*collectionType(&type));
    asnC.TestNullContentLen();
}

// A member's identifier and tag. Behind an explicit tag, subContLen is what the member must fill.
void BkAsnDecoder::GenAsnAttrTagDecs(const AsnOperand& operand, const std::optional<AsnTag>& tag,
                                     Identifier identifier, Mismatch mismatch) {
    asnC.DecodeTag(operand.word, tag, identifier != Identifier::AtHand,
                   identifier == Identifier::ToReadUnlessLeftOver,
                   mismatch == Mismatch::IsTemporary);
}

// `tag` is the one that has just matched, after which no other candidate can be tried.
void BkAsnDecoder::GenAsnTypeDecContentCall(const AsnOperand& operand,
                                            const std::optional<AsnTag>& tag, Mismatch mismatch) {
    using WrongTag = AsnCFile::WrongTag;
    WrongTag wrongTag = WrongTag::Passed;
    if (mismatch == Mismatch::IsInvalidAfterwards)
        wrongTag = WrongTag::InvalidAfter;
    else if (tag || mismatch == Mismatch::IsInvalid)
        wrongTag = WrongTag::Invalid;
    asnC.DecodeContent(operand, !tag || tag->isExplicit, wrongTag, tag && tag->isExplicit);
}

void BkAsnDecoder::GenAsnTypeDec(const AsnType& type) {
    const AsnOperand own = AsnOperand::Own(type);
    const std::string check = own.isNull ? std::string() : BkAsnChecker::CheckName(type);
    asnH.DeclareDec(own, !check.empty());
    asnC.AddCommentType(own.typeName);
    asnC.DeclareDec(own, !check.empty());
    const AsnType& mapped = Analyzer::TypeDirectlyMappedOnto(type);
    if (choiceType(&mapped) && !mapped.tag()) {
        decodeNativeAlternatives(mapped);
    } else if (!Analyzer::GetXomSyntax(type).empty()) {
        const std::string_view syntax = Analyzer::GetXomSyntax(type);
        const std::string enumeration =
            enumType(&mapped) ? Analyzer::GetDeclName(mapped) : std::string();
        asnC.DecodeNative({&syntax, 1}, {}, own, Analyzer::GetXomAttrName(type), false,
                          enumeration);
    }
    asnC.DecodeFromBer(own, takesOtherNativeValues(type));
    if (!check.empty())
        asnC.DecodeChecked(own, check);
}

// Of several alternatives with the same syntax, the first takes it.
void BkAsnDecoder::decodeNativeAlternatives(const AsnType& choice) {
    std::vector<std::string_view> syntaxes;
    for (const AsnType* alternative : Analyzer::GetDecodableAlternatives(choice)) {
        const std::size_t first = syntaxes.size();
        for (const AsnType* form : Analyzer::GetNativeForms(*alternative))
            if (std::ranges::count(syntaxes, Analyzer::GetXomSyntax(*form)) == 0)
                syntaxes.push_back(Analyzer::GetXomSyntax(*form));
        if (syntaxes.size() == first)
            continue;
        asnC.DecodeNative(std::span(syntaxes).subspan(first),
                          Analyzer::GetSelectorName(choice, *alternative),
                          AsnOperand::Member(*alternative), Analyzer::GetXomAttrName(*alternative),
                          Analyzer::BasicTypeMappedOnto(*alternative) == AsnKind::Choice);
    }
}
