#include "backend/asn1/comparer.h"

#include "backend/asn1/hasher.h"
#include "backend/asn1/signatures.h"

void BkAsnComparer::Generate(const AsnTypes& types) {
    BkAsnHasher(asnH, asnC).Generate(types);
    for (const AsnType* type : types)
        GenAsnTypeComparer(*type);
    asnC.AddEmptyLine(2);
}

void BkAsnComparer::GenAsnTypeComparer(const AsnType& type) {
    const std::string& name = Analyzer::GetDeclName(type);
    if (borrowsFunctions(type))
        return asnH.DefineComparer(name, AsnOperand::Borrowed(type));
    asnH.DeclareComparer(name);
    asnC.AddCommentType(name);
    if (const KdAsn1MdCollectionTypeC* list = collectionType(&type)) {
        asnH.DeclareNodes(name);
        asnC.DescribeNodes(*list);
    }
    asnC.DeclareComparer(name);
    GenAsnTypeComparerBody(type);
    asnC.TerminateComparer();
}

void BkAsnComparer::GenAsnTypeComparerBody(const AsnType& type) {
    if (recordType(&type))
        GenAsnTypeComponentComparers(type);
    else if (collectionType(&type))
        asnC.CompareLists(Analyzer::GetDeclName(type));
    else
        compareAlternatives(type);
}

void BkAsnComparer::GenAsnTypeComponentComparers(const AsnType& record) {
    if (Analyzer::Members(record).empty())
        for (const std::string_view unused : {"value1", "value2", "operator"})
            asnC.MarkUnused(unused);
    for (const AsnType* member : Analyzer::Members(record)) {
        const AsnOperand operand = AsnOperand::Member(*member);
        const bool hasFlag = Analyzer::hasPresenceFlag(*member);
        asnC.AddMemberComment(*operand.member);
        if (hasFlag)
            asnC.ComparePresence(operand);
        asnC.TestTrueResult();
        if (hasFlag)
            asnC.StartOptional(*operand.member, AsnCFile::Side::First);
        if (hasFlag && operand.isPointer)
            asnC.StartOptional(*operand.member, AsnCFile::Side::Second);
        asnC.AddTypeComparer(operand, "operator");
        if (hasFlag && operand.isPointer)
            asnC.TerminateOptional();
        if (hasFlag)
            asnC.TerminateOptional();
        asnC.CloseBrace();
    }
    asnC.NewLine();
}

void BkAsnComparer::compareAlternatives(const AsnType& choice) {
    asnC.StartComparerSwitch();
    for (const AsnType* alternative : Analyzer::Members(choice)) {
        asnC.StartCase(Analyzer::GetSelectorName(choice, *alternative), true);
        asnC.AddTypeComparer(AsnOperand::Member(*alternative), "operator");
        asnC.TerminateCase(true);
    }
    asnC.TerminateSwitch();
}

void AsnCFile::DeclareComparer(Name name) {
    Write("/* Comparing function for type ${type} */\n\n", "type"_arg = name);
    StartFunction(signature::compare(name));
    WriteLines("OM_boolean result = OM_TRUE;\n\n");
}

void AsnCFile::TerminateComparer() {
    WriteLines("return result;\n");
    TerminateFunction();
}

void AsnCFile::AddTypeComparer(const AsnOperand& operand, Name test) {
    if (operand.isPointer)
        WriteLines(R"(if (${first} == NULL || ${second} == NULL)
	result = ${first} == ${second};
else
)",
                   "first"_arg = Place(operand, Side::First),
                   "second"_arg = Place(operand, Side::Second));
    WriteLines("${tab}result = ${library}cmp_${type}(${first}${second}${test});\n",
               "tab"_arg = operand.isPointer ? "\t" : "", "library"_arg = operand.library(),
               "type"_arg = operand.typeName, "first"_arg = Argument(operand, ", ", Side::First),
               "second"_arg = Argument(operand, ", ", Side::Second), "test"_arg = test);
}

void AsnCFile::ComparePresence(const AsnOperand& operand) {
    const auto presence = [&](Name value) {
        if (!operand.isPointer)
            return codeText("${value}->${member}IsPresent", "value"_arg = value,
                            "member"_arg = *operand.member);
        return codeText("(${value}->${member}IsPresent == OM_TRUE && ${value}->${member} != NULL)",
                        "value"_arg = value, "member"_arg = *operand.member);
    };
    WriteLines(R"(
if (result == OM_TRUE)
	if (${first} != ${second})
		result = OM_FALSE;

)",
               "first"_arg = presence("value1"), "second"_arg = presence("value2"));
}

void AsnCFile::TestTrueResult() {
    WriteLines("\nif (result == OM_TRUE) {\n");
    ++indentLevel;
}

void AsnCFile::StartComparerSwitch() {
    WriteLines(R"(if (value1->choice != value2->choice)
	return OM_FALSE;

switch(value1->choice) {

)");
    ++indentLevel;
}

void AsnCFile::DescribeNodes(const KdAsn1MdCollectionTypeC& list) {
    const std::string& name = BkAsnAnalyzer::GetDeclName(list);
    inList = true;
    StartFunction(codeText("static OM_boolean same_${list}Node(void *node1, void *node2)",
                           "list"_arg = name));
    if (AsnOperand::Member(*list.elementType()).isNull)
        WriteLines("OM_boolean result;\n(void) node1;\n(void) node2;\n\n");
    else
        WriteLines("${list}Node *item1 = node1, *item2 = node2;\nOM_boolean result;\n\n",
                   "list"_arg = name);
    AddTypeComparer(AsnOperand::Member(*list.elementType()), "MP_EQUALITY");
    TerminateComparer();
    const std::string hash = HashOf(*list.elementType());
    Write(R"(static size_t hash_${list}Node(void *node)
{
	${item}

	return ${hash};
}

const ca_ber_nodes_t nodes_${list} = {
	offsetof(${list}Node, next), ${isOrdered}, same_${list}Node, hash_${list}Node
};

)",
          "list"_arg = name,
          "item"_arg =
              hash.find("item") == std::string::npos ? "(void) node;" : name + "Node *item = node;",
          "hash"_arg = hash,
          "isOrdered"_arg = list.kind() == AsnKind::SeqOf ? "OM_TRUE" : "OM_FALSE");
    inList = false;
}

void AsnCFile::CompareLists(Name listType) {
    WriteLines(
        "result = ca_ber_compareLists(&nodes_${list}, value1->head, value2->head, operator);\n\n",
        "list"_arg = listType);
}
