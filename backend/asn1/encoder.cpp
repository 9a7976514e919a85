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
    if (recordType(&type)) {
        if (Analyzer::Members(type).empty())
            asnC.HasNoParts();
        GenAsnTypeComponentEncoders(type);
        return encodeStructureTag(type, tags);
    }
    if (const KdAsn1MdCollectionTypeC* list = collectionType(&type)) {
        GenAsnTypeListEncoders(*list->elementType());
        return encodeStructureTag(type, tags);
    }
    if (choiceType(&type)) {
        encodeAlternatives(type, !tags.empty());
    } else {
        asnC.TestSuccessResult();
        GenAsnTypeEncContentCall(AsnOperand::Borrowed(type), false);
        asnC.SumUpContentLen();
        asnC.CloseBrace();
    }
    for (std::size_t left = tags.size(); left > 0; --left)
        GenAsnTagEncoders(type, tags[left - 1], left > 1);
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

// The identifier of a CHOICE without a tag is that of its alternative.
void BkAsnEncoder::encodeAlternatives(const AsnType& choice, bool isTagged) {
    asnC.StartSwitch();
    for (const AsnType* alternative : Analyzer::Members(choice)) {
        const std::optional<AsnTag> tag = Analyzer::GetTag(*alternative);
        asnC.StartCase(Analyzer::GetSelectorName(choice, *alternative), true);
        GenAsnTypeEncContentCall(AsnOperand::Member(*alternative), !isTagged && !tag);
        asnC.SumUpContentLen();
        if (tag)
            GenAsnTagEncoders(*alternative, *tag, isTagged);
        asnC.TerminateCase(true);
    }
    asnC.AddDefaultCase("result = OM_ENCODING_INVALID");
    asnC.TerminateSwitch();
}

void BkAsnEncoder::GenAsnTypeEncContentCall(const AsnOperand& operand, bool passThrough) {
    asnC.EncodeContent(operand, passThrough);
}

// After a content call for the whole value: wraps or replaces the identifier that it left. The new
// one is the caller's, or stays local when another tag goes around it.
void BkAsnEncoder::GenAsnTagEncoders(const AsnType& type, const AsnTag& tag, bool local) {
    const std::string_view name = Analyzer::GetTypeName(type);
    if (tag.isExplicit) {
        asnC.UseSubTypeTag(name);
        asnC.AddContentLenEnc(type.kind());
    } else {
        asnC.IgnoreTag(name);
    }
    asnC.BuildTypeLeadingTag(type.kind(), tag, tag.isExplicit, local);
}

// After the members or elements: their length, and the identifier.
void BkAsnEncoder::encodeStructureTag(const AsnType& type, const std::vector<AsnTag>& tags) {
    asnC.AddContentLenEnc(type.kind());
    if (tags.empty())
        return asnC.BuildConstructedTypeLeadingTag(type.kind());
    if (tags.front().isExplicit) {
        asnC.AddBasicTagEnc(type.kind());
        asnC.AddContentLenEnc(type.kind());
    } else {
        asnC.IgnoreTag(Analyzer::GetTypeName(type));
    }
    asnC.BuildTypeLeadingTag(type.kind(), tags.front(), true, false);
}

void BkAsnEncoder::GenAsnTypeEnc(const AsnType& type) {
    const AsnOperand own = AsnOperand::Own(type);
    asnH.DeclareEnc(own);
    asnC.AddCommentType(own.typeName);
    asnC.DeclareEnc(own);
    const AsnType& mapped = Analyzer::TypeDirectlyMappedOnto(type);
    if (Analyzer::GetNativeForms(mapped).empty())
        encodeAsBer(type);
    else if (choiceType(&mapped))
        encodeNativeChoice(type, mapped);
    else
        asnC.BasicEnc(type, own);
    asnC.CloseBrace();
}

void BkAsnEncoder::encodeNativeChoice(const AsnType& type, const AsnType& choice) {
    AsnTypes others;
    asnC.StartSwitch();
    for (const AsnType* alternative : Analyzer::Members(choice)) {
        if (Analyzer::GetNativeForms(*alternative).empty()) {
            others.push_back(alternative);
            continue;
        }
        const AsnOperand operand = AsnOperand::Member(*alternative);
        asnC.StartCase(Analyzer::GetSelectorName(choice, *alternative), true);
        if (Analyzer::BasicTypeMappedOnto(*alternative) == AsnKind::Choice)
            asnC.AddEncCall(operand);
        else
            asnC.BasicEnc(*alternative, operand);
        asnC.TerminateCase(false);
    }
    for (const AsnType* alternative : others)
        asnC.StartCase(Analyzer::GetSelectorName(choice, *alternative),
                       alternative == others.back());
    if (!others.empty()) {
        encodeAsBer(type);
        asnC.TerminateCase(false);
    }
    asnC.AddDefaultCase("return OM_ENCODING_INVALID");
    asnC.TerminateSwitch();
}

void BkAsnEncoder::encodeAsBer(const AsnType& type) {
    asnC.EncodeAsBer(AsnOperand::Own(type));
}
