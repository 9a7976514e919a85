// The members of a SEQUENCE or SET, the elements of a list and the alternatives of a CHOICE.
#include "backend/asn1/decoder.h"

namespace {

std::string presenceFlag(const AsnType& member) {
    return codeText("value->${member}IsPresent",
                    "member"_arg = BkAsnAnalyzer::GetAttributeName(member));
}

// The statement for a member that the encoding leaves out.
std::string whenAbsent(const AsnType& member) {
    if (const std::optional<std::string> value = BkAsnAnalyzer::GetDefault(member))
        return codeText("value->${member} = ${value};",
                        "member"_arg = BkAsnAnalyzer::GetAttributeName(member),
                        "value"_arg = *value);
    return presenceFlag(member) + " = OM_FALSE;";
}

// How many members there are up to the last that must be present.
int countUpToLastMandatory(const AsnType& sequence) {
    int count = 0;
    int position = 0;
    for (const AsnType* member : BkAsnAnalyzer::Members(sequence)) {
        ++position;
        if (member->isMandatory())
            count = position;
    }
    return count;
}

} // namespace

void BkAsnDecoder::decodeMember(const AsnType& member, Identifier identifier, Mismatch mismatch) {
    const AsnOperand operand = AsnOperand::Member(member);
    const std::optional<AsnTag> tag = Analyzer::GetTag(member);
    GenAsnAttrTagDecs(operand, tag, identifier, mismatch);
    GenAsnTypeDecContentCall(operand, tag, mismatch);
}

// A member that turns out to be absent leaves its identifier over for the next.
void BkAsnDecoder::GenAsnSequenceComponentDecoders(const AsnType& sequence) {
    int beforeTrailing = countUpToLastMandatory(sequence);
    Identifier identifier = Identifier::ToRead;
    for (const AsnType* member : Analyzer::Members(sequence)) {
        const bool isTrailing = --beforeTrailing < 0;
        const AsnCFile::SequenceMember text{
            Analyzer::GetAttributeName(*member),
            isTrailing || !member->isMandatory() ? whenAbsent(*member) : std::string(),
            isTrailing,
            member->isMandatory(),
            Analyzer::hasPresenceFlag(*member),
            member->isMandatory() && identifier != Identifier::ToRead};
        asnC.StartSequenceMember(text);
        decodeMember(*member, identifier,
                     member->isMandatory() ? Mismatch::IsInvalidAfterwards : Mismatch::IsTemporary);
        asnC.TerminateSequenceMember(text);
        identifier = member->isMandatory() ? Identifier::ToRead : Identifier::ToReadUnlessLeftOver;
    }
    if (identifier != Identifier::ToRead)
        asnC.TestTagIsUsedUp();
}

// Each element is offered to the members that have not been read yet.
void BkAsnDecoder::GenAsnSetComponentDecoders(const AsnType& set) {
    int mandatory = 0;
    std::string absent;
    for (const AsnType* member : Analyzer::Members(set)) {
        if (member->isMandatory())
            ++mandatory;
        else
            absent.append(whenAbsent(*member)).append("\n");
    }
    asnC.StartSetMembers(absent);
    for (const AsnType* member : Analyzer::Members(set)) {
        const std::string name = Analyzer::GetAttributeName(*member);
        const std::string flag =
            Analyzer::hasPresenceFlag(*member) ? presenceFlag(*member) : "foundAttr_" + name;
        asnC.StartSetMember(name, flag);
        decodeMember(*member, Identifier::AtHand, Mismatch::IsTemporary);
        asnC.TerminateSetMember(name, flag, member->isMandatory());
    }
    asnC.TerminateSetMembers(mandatory);
}

void BkAsnDecoder::GenAsnTypeListDecoders(const KdAsn1MdCollectionTypeC& list) {
    const AsnOperand element = AsnOperand::Member(*list.elementType());
    const std::optional<AsnTag> tag = Analyzer::GetTag(*list.elementType());
    asnC.StartDecLoop();
    GenAsnAttrTagDecs(element, tag, Identifier::ToRead, Mismatch::IsInvalid);
    asnC.CreateNewItem(Analyzer::GetDeclName(list));
    GenAsnTypeDecContentCall(element, tag, Mismatch::IsInvalid);
    asnC.TerminateDecLoop();
}

// Each alternative is tried while those before it have reported a wrong tag.
void BkAsnDecoder::decodeAlternatives(const AsnType& choice) {
    bool isFirst = true;
    for (const AsnType* alternative : Analyzer::GetDecodableAlternatives(choice)) {
        const AsnOperand operand = AsnOperand::Member(*alternative);
        const bool isTagged = Analyzer::GetTag(*alternative).has_value();
        asnC.StartAlternative(Analyzer::GetDeclName(choice),
                              Analyzer::GetAttributeName(*alternative), isFirst,
                              isTagged || (operand.isPointer && !isFirst));
        if (isTagged || operand.isPointer)
            decodeMember(*alternative, Identifier::AtHand, Mismatch::IsTemporary);
        else
            asnC.DecodeAlternative(operand);
        asnC.TerminateAlternative(Analyzer::GetSelectorName(choice, *alternative));
        isFirst = false;
    }
}
