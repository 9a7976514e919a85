#include "backend/asn1/freer.h"

#include "backend/asn1/signatures.h"

#include <algorithm>

void BkAsnFreer::Generate(const AsnTypes& types) {
    for (const AsnType* type : types)
        GenAsnTypeFreer(*type);
    asnC.AddEmptyLine(2);
}

void BkAsnFreer::GenAsnTypeFreer(const AsnType& type) {
    const std::string& name = Analyzer::GetDeclName(type);
    if (borrowsFunctions(type) && !enumType(&type) && !oidType(&type))
        return asnH.DefineFreer(name, AsnOperand::Borrowed(type));
    asnH.DeclareFreer(name);
    asnC.AddCommentType(name);
    asnC.DeclareFreer(name);
    GenAsnTypeFreerBody(type);
    asnC.TerminateFunction();
}

// A value without parts to free.
bool BkAsnFreer::isBare(const AsnType& type) {
    if (!recordType(&type))
        return !collectionType(&type) && !choiceType(&type) && !oidType(&type);
    const auto& members = Analyzer::Members(type);
    return std::all_of(members.begin(), members.end(), [](const AsnType* member) {
        const AsnOperand operand = AsnOperand::Member(*member);
        return operand.isNull && !operand.isPointer && !Analyzer::hasPresenceFlag(*member);
    });
}

void BkAsnFreer::GenAsnTypeFreerBody(const AsnType& type) {
    if (isBare(type))
        asnC.MarkUnused("value");
    if (recordType(&type))
        GenAsnTypeComponentFreers(type);
    else if (collectionType(&type))
        GenAsnTypeListFreers(*collectionType(&type));
    else if (choiceType(&type))
        freeAlternatives(type);
    else if (oidType(&type))
        asnC.AddFreerName(AsnOperand::Borrowed(type));
}

void BkAsnFreer::GenAsnTypeComponentFreers(const AsnType& record) {
    for (const AsnType* member : Analyzer::Members(record)) {
        const AsnOperand operand = AsnOperand::Member(*member);
        const bool hasFlag = Analyzer::hasPresenceFlag(*member);
        asnC.AddMemberComment(*operand.member);
        if (hasFlag)
            asnC.StartOptional(*operand.member);
        asnC.AddFreerName(operand);
        if (hasFlag)
            asnC.TerminateOptional();
    }
    asnC.NewLine();
}

void BkAsnFreer::GenAsnTypeListFreers(const KdAsn1MdCollectionTypeC& list) {
    const std::string& name = Analyzer::GetDeclName(list);
    asnC.DeclareListItem(name);
    asnC.StartFreerListFor(name);
    asnC.AddFreerName(AsnOperand::Member(*list.elementType()));
    asnC.TerminateFreerListFor();
}

void BkAsnFreer::freeAlternatives(const AsnType& choice) {
    asnC.StartSwitch();
    for (const AsnType* alternative : Analyzer::Members(choice)) {
        asnC.StartCase(Analyzer::GetSelectorName(choice, *alternative), true);
        asnC.AddFreerName(AsnOperand::Member(*alternative));
        asnC.TerminateCase(true);
    }
    asnC.TerminateSwitch();
}

void AsnCFile::DeclareFreer(Name name) {
    StartFunction(signature::free(name));
}

void AsnCFile::AddFreerName(const AsnOperand& operand) {
    StartNonNull(operand);
    // The macro of a named NULL type takes an argument, and ignores it.
    WriteLines("${library}free_${type}(${value});\n", "library"_arg = operand.library(),
               "type"_arg = operand.typeName,
               "value"_arg = operand.isNull && !operand.isBasic ? "NULL" : Argument(operand, ""));
    if (operand.isPointer)
        WriteLines("ca_ber_freeItem(${pointer});\n${pointer} = NULL;\n",
                   "pointer"_arg = Place(operand));
    TerminateNonNull(operand);
}

void AsnCFile::StartFreerListFor(Name listType) {
    inList = true;
    WriteLines("for (item = value->head; item != NULL;) {\n\t${list}Node *nextItem;\n",
               "list"_arg = listType);
    ++indentLevel;
}

void AsnCFile::TerminateFreerListFor() {
    inList = false;
    WriteLines("nextItem = item->next;\nca_ber_freeItem(item);\nitem = nextItem;\n");
    CloseBrace();
    WriteLines("value->head = value->tail = NULL;\n");
}
