#include "backend/asn1/encoder.h"

void BkAsnEncoder::Generate(const AsnTypes& contents, const Analyzer::TypeSet& syntaxes) {
    for (const AsnType* type : contents)
        GenAsnTypeEncContent(*type);
    for (const AsnType* type : syntaxes)
        GenAsnTypeEnc(*type);
}

void BkAsnEncoder::GenAsnTypeEncContent(const AsnType& type) {
    const AsnOperand own = AsnOperand::Own(type);
    const std::vector<AsnTag> tags = Analyzer::GetTagList(type);
    if (borrowsFunctions(type) && tags.empty())
        return asnH.DefineEncContent(own.typeName, AsnOperand::Borrowed(type));

    asnH.DeclareEncContent(own);
    asnC.AddCommentType(own.typeName);
    asnC.StartEncContent(own, collectionType(&type));
    GenAsnTypeEncContentBody(type, tags);
    asnC.TerminateEncContent();
}

void BkAsnEncoder::GenAsnTypeEncContentBody(const AsnType& type, const std::vector<AsnTag>& tags) {
    const KdAsn1MdCollectionTypeC* list = collectionType(&type);
    if (recordType(&type) || list) {
        if (list)
            GenAsnTypeListEncoders(*list->elementType());
        else if (Analyzer::Members(type).empty())
            asnC.HasNoParts();
        else
            GenAsnTypeComponentEncoders(type);
        if (tags.empty())
            return asnC.EncodeStructureTag(type.kind(), {}, std::nullopt);
        return asnC.EncodeStructureTag(type.kind(), Analyzer::GetTypeName(type), tags.front());
    }
    if (choiceType(&type))
        return encodeAlternatives(type, tags);
    asnC.EncodeBorrowed(AsnOperand::Borrowed(type), type.kind(), Analyzer::GetTypeName(type), tags);
}

void BkAsnEncoder::GenAsnTypeComponentEncoders(const AsnType& record) {
    const auto& members = Analyzer::Members(record);
    for (auto at = members.end(); at != members.begin();) {
        const AsnType& member = **--at;
        asnC.EncodeMember(AsnOperand::Member(member), Analyzer::hasPresenceFlag(member),
                          Analyzer::GetTag(member), Analyzer::GetTypeName(member));
    }
}

void BkAsnEncoder::GenAsnTypeListEncoders(const AsnType& element) {
    asnC.EncodeElements(AsnOperand::Member(element), Analyzer::GetTag(element),
                        Analyzer::GetTypeName(element));
}

// The identifier of a CHOICE without a tag is that of its alternative. A tagged one's alternatives
// leave their identifiers for its tags.
void BkAsnEncoder::encodeAlternatives(const AsnType& choice, std::span<const AsnTag> tags) {
    std::vector<AsnCFile::EncodedAlternative> alternatives;
    for (const AsnType* alternative : Analyzer::Members(choice))
        alternatives.push_back({Analyzer::GetSelectorName(choice, *alternative),
                                AsnOperand::Member(*alternative), alternative->kind(),
                                std::string(Analyzer::GetTypeName(*alternative)),
                                Analyzer::GetTag(*alternative)});
    asnC.EncodeAlternatives(alternatives, choice.kind(), Analyzer::GetTypeName(choice), tags);
}

void BkAsnEncoder::GenAsnTypeEnc(const AsnType& type) {
    const AsnOperand own = AsnOperand::Own(type);
    asnH.DeclareEnc(own);
    asnC.AddCommentType(own.typeName);
    const AsnType& mapped = Analyzer::TypeDirectlyMappedOnto(type);
    if (Analyzer::GetNativeForms(mapped).empty())
        asnC.EncodeAsBer(own);
    else if (choiceType(&mapped))
        encodeNativeChoice(type, mapped);
    else
        asnC.EncodeNative(type, own);
}

void BkAsnEncoder::encodeNativeChoice(const AsnType& type, const AsnType& choice) {
    std::vector<AsnCFile::NativeAlternative> natives;
    std::vector<std::string_view> others;
    for (const AsnType* alternative : Analyzer::Members(choice)) {
        if (Analyzer::GetNativeForms(*alternative).empty())
            others.push_back(Analyzer::GetSelectorName(choice, *alternative));
        else
            natives.push_back({Analyzer::GetSelectorName(choice, *alternative),
                               AsnOperand::Member(*alternative), alternative,
                               Analyzer::BasicTypeMappedOnto(*alternative) == AsnKind::Choice});
    }
    asnC.EncodeNativeAlternatives(natives, others, AsnOperand::Own(type));
}
