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
    for (const AsnType* member : Analyzer::Members(record))
        asnC.CompareMember(AsnOperand::Member(*member), Analyzer::hasPresenceFlag(*member));
    asnC.NewLine();
}

void BkAsnComparer::compareAlternatives(const AsnType& choice) {
    std::vector<AsnCFile::Alternative> alternatives;
    for (const AsnType* alternative : Analyzer::Members(choice))
        alternatives.push_back(
            {Analyzer::GetSelectorName(choice, *alternative), AsnOperand::Member(*alternative)});
    asnC.CompareAlternatives(alternatives);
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

std::string AsnCFile::Comparison(const AsnOperand& operand, Name test, int depth) const {
    const Name tabs = Tabs(depth);
    if (!operand.isPointer)
        return codeText("${tabs}result = ${library}cmp_${type}(${first}${second}${test});\n",
                        "tabs"_arg = tabs, "library"_arg = operand.library(),
                        "type"_arg = operand.typeName,
                        "first"_arg = Argument(operand, ", ", Side::First),
                        "second"_arg = Argument(operand, ", ", Side::Second), "test"_arg = test);
    return codeText(R"(${tabs}if (${first} == NULL || ${second} == NULL)
${tabs}	result = ${first} == ${second};
${tabs}else
${tabs}	result = ${library}cmp_${type}(${arguments}${test});
)",
                    "tabs"_arg = tabs, "first"_arg = Place(operand, Side::First),
                    "second"_arg = Place(operand, Side::Second), "library"_arg = operand.library(),
                    "type"_arg = operand.typeName,
                    "arguments"_arg = Argument(operand, ", ", Side::First) +
                                      Argument(operand, ", ", Side::Second),
                    "test"_arg = test);
}

void AsnCFile::CompareMember(const AsnOperand& operand, bool hasFlag) {
    AddMemberComment(*operand.member);
    if (!hasFlag && !operand.isPointer) {
        WriteLines(R"(
if (result == OM_TRUE) {
	result = ${library}cmp_${type}(${first}${second}operator);
}
)",
                   "library"_arg = operand.library(), "type"_arg = operand.typeName,
                   "first"_arg = Argument(operand, ", ", Side::First),
                   "second"_arg = Argument(operand, ", ", Side::Second));
        return;
    }
    if (!hasFlag) {
        WriteLines("\nif (result == OM_TRUE) {\n${comparison}}\n",
                   "comparison"_arg = Comparison(operand, "operator", 1));
        return;
    }
    const auto presence = [&](Name value) {
        if (!operand.isPointer)
            return codeText("${value}->${member}IsPresent", "value"_arg = value,
                            "member"_arg = *operand.member);
        return codeText("(${value}->${member}IsPresent == OM_TRUE && ${value}->${member} != NULL)",
                        "value"_arg = value, "member"_arg = *operand.member);
    };
    // A pointer member is compared only where both values have it.
    std::string comparison = Comparison(operand, "operator", operand.isPointer ? 3 : 2);
    if (operand.isPointer)
        comparison = codeText(R"(		if (value2->${member}IsPresent == OM_TRUE) {
${comparison}		}
)",
                              "member"_arg = *operand.member, "comparison"_arg = comparison);
    WriteLines(R"(
if (result == OM_TRUE)
	if (${first} != ${second})
		result = OM_FALSE;


if (result == OM_TRUE) {
	if (value1->${member}IsPresent == OM_TRUE) {
${comparison}	}
}
)",
               "first"_arg = presence("value1"), "second"_arg = presence("value2"),
               "member"_arg = *operand.member, "comparison"_arg = comparison);
}

void AsnCFile::CompareAlternatives(std::span<const Alternative> alternatives) {
    std::string cases;
    inCase = true;
    for (const Alternative& alternative : alternatives)
        cases += codeText(R"(	case ${label} : {
${comparison}		break;
	}

)",
                          "label"_arg = alternative.label,
                          "comparison"_arg = Comparison(alternative.operand, "operator", 2));
    inCase = false;
    WriteLines(R"(if (value1->choice != value2->choice)
	return OM_FALSE;

switch(value1->choice) {

${cases}}
)",
               "cases"_arg = cases);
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
    WriteLines("${comparison}", "comparison"_arg = Comparison(
                                    AsnOperand::Member(*list.elementType()), "MP_EQUALITY", 0));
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
