/*
 * Builds the text of C functions that compare two values of a type, and declares them in the
 * generated header. Generate takes one type at a time: the BkAsnComparer methods turn it into
 * operands, with presence flags or selectors where there are any, and the AsnCFile methods turn
 * those into C. appendComparison writes the test of a single value for records, choices and list
 * nodes alike. The comparisons are composed as strings before beginFunction, and inCase and inList
 * are set only while that is done.
 */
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
    // A type that borrows its functions gets only a definition in the header; returning here keeps
    // it out of the C file and away from the body writers below.
    if (borrowsFunctions(type))
        return asnH.DefineComparer(name, AsnOperand::Borrowed(type));
    asnH.DeclareComparer(name);
    // The nodes_ description that CompareLists writes is not static, so it is declared in the
    // header along with the comparer.
    if (collectionType(&type))
        asnH.DeclareNodes(name);
    asnC.AddCommentType(name);
    GenAsnTypeComparerBody(type);
}

// The whole function; that of a list comes after the description of its nodes.
void BkAsnComparer::GenAsnTypeComparerBody(const AsnType& type) {
    // Whatever is neither a record nor a list is taken for a CHOICE, so a type of another kind
    // must have returned as a borrower before this.
    if (recordType(&type))
        GenAsnTypeComponentComparers(type);
    else if (const KdAsn1MdCollectionTypeC* list = collectionType(&type))
        asnC.CompareLists(*list);
    else
        compareAlternatives(type);
}

void BkAsnComparer::GenAsnTypeComponentComparers(const AsnType& record) {
    std::vector<AsnCFile::RecordMember> members;
    for (const AsnType* member : Analyzer::Members(record))
        members.push_back({AsnOperand::Member(*member), Analyzer::hasPresenceFlag(*member)});
    asnC.CompareMembers(Analyzer::GetDeclName(record), members);
}

void BkAsnComparer::compareAlternatives(const AsnType& choice) {
    std::vector<AsnCFile::Alternative> alternatives;
    for (const AsnType* alternative : Analyzer::Members(choice))
        alternatives.push_back(
            {Analyzer::GetSelectorName(choice, *alternative), AsnOperand::Member(*alternative)});
    asnC.CompareAlternatives(Analyzer::GetDeclName(choice), alternatives);
}

// The comparison, `depth` tabs in.
void AsnCFile::appendComparison(std::string& out, const AsnOperand& operand, Name test,
                                int depth) const {
    const Name tabs = Tabs(depth);
    // The separator is passed to Argument rather than written in the template, so the test follows
    // the operands directly.
    if (!operand.isPointer)
        return appendCodeText(
            out, "${tabs}result = ${library}cmp_${type}(${first}${second}${test});\n",
            "tabs"_arg = tabs, "library"_arg = operand.library(), "type"_arg = operand.typeName,
            "first"_arg = Argument(operand, ", ", Side::First),
            "second"_arg = Argument(operand, ", ", Side::Second), "test"_arg = test);
    // Two NULL pointers are equal and a single one is not, whatever the test is; cmp_ is called
    // only when both pointers are set.
    appendCodeText(out, R"(${tabs}if (${first} == NULL || ${second} == NULL)
${tabs}	result = ${first} == ${second};
${tabs}else
${tabs}	result = ${library}cmp_${type}(${arguments}${test});
)",
                   "tabs"_arg = tabs, "first"_arg = Place(operand, Side::First),
                   "second"_arg = Place(operand, Side::Second), "library"_arg = operand.library(),
                   "type"_arg = operand.typeName,
                   "arguments"_arg =
                       Argument(operand, ", ", Side::First) + Argument(operand, ", ", Side::Second),
                   "test"_arg = test);
}

// Each member under its comment, while the values are still alike. An optional member is compared
// only where both values have it, and so is a pointer.
void AsnCFile::CompareMembers(Name type, std::span<const RecordMember> members) {
    std::string compared;
    // 256 octets a member is only an estimate that saves reallocations; a longer text still fits,
    // as the string grows.
    compared.reserve(members.size() * 256);
    for (const RecordMember& member : members) {
        const AsnOperand& operand = member.operand;
        appendCodeText(compared, "/*\n** Member ${member}\n*/\n\n", "member"_arg = *operand.member);
        if (!member.hasFlag) {
            // The comparison assigns result outright, so without this guard a later member that
            // matches would overwrite an earlier OM_FALSE. The operator is applied member by
            // member: for "less or equal", (1,5) against (2,3) fails, since 1 <= 2 holds but 5 <=
            // 3 does not.
            compared += "\n\tif (result == OM_TRUE) {\n";
            appendComparison(compared, operand, "operator", 2);
            compared += "\t}\n";
            continue;
        }
        // The C expression for "this value has the member". For a pointer it needs both the flag
        // and a pointer that is not NULL, so a set flag over NULL equals a cleared flag.
        const auto presence = [&](Name value) {
            if (!operand.isPointer)
                return codeText("${value}->${member}IsPresent", "value"_arg = value,
                                "member"_arg = *operand.member);
            return codeText(
                "(${value}->${member}IsPresent == OM_TRUE && ${value}->${member} != NULL)",
                "value"_arg = value, "member"_arg = *operand.member);
        };
        appendCodeText(compared, R"(
	if (result == OM_TRUE)
		if (${first} != ${second})
			result = OM_FALSE;


	if (result == OM_TRUE) {
		if (value1->${member}IsPresent == OM_TRUE) {
)",
                       "first"_arg = presence("value1"), "second"_arg = presence("value2"),
                       "member"_arg = *operand.member);
        // Equal presence does not mean equal flags for a pointer: value1 may have its flag set
        // over NULL while the flag of value2 is cleared. Both then count as absent, and this
        // second test keeps the pointer of value2 from being read. Without a pointer the flags
        // themselves were compared, so one test is enough.
        if (operand.isPointer) {
            appendCodeText(compared, "\t\t\tif (value2->${member}IsPresent == OM_TRUE) {\n",
                           "member"_arg = *operand.member);
            appendComparison(compared, operand, "operator", 4);
            compared += "\t\t\t}\n";
        } else {
            appendComparison(compared, operand, "operator", 3);
        }
        compared += "\t\t}\n\t}\n";
    }
    beginFunction(Locals::None);
    Write(R"(/* Comparing function for type ${type} */

${head}
{
	OM_boolean result = OM_TRUE;

${unused}${members}
	return result;
}

)",
          "type"_arg = type, "head"_arg = signature::compare(type),
          "unused"_arg =
              members.empty() ? "\t(void) value1;\n\t(void) value2;\n\t(void) operator;\n" : "",
          "members"_arg = compared);
}

// Values of different choices differ under every operator.
void AsnCFile::CompareAlternatives(Name type, std::span<const Alternative> alternatives) {
    std::string cases;
    // Operands are put into words as alternatives of the choice while this is set, so it has to be
    // cleared again before anything else is written.
    inCase = true;
    for (const Alternative& alternative : alternatives) {
        appendCodeText(cases, "\t\tcase ${label} : {\n", "label"_arg = alternative.label);
        appendComparison(cases, alternative.operand, "operator", 3);
        cases += "\t\t\tbreak;\n\t\t}\n\n";
    }
    inCase = false;
    beginFunction(Locals::None);
    Write(R"(/* Comparing function for type ${type} */

${head}
{
	OM_boolean result = OM_TRUE;

	if (value1->choice != value2->choice)
		return OM_FALSE;

	switch(value1->choice) {

${cases}	}
	return result;
}

)",
          "type"_arg = type, "head"_arg = signature::compare(type), "cases"_arg = cases);
}

// The library compares the lists, through what the nodes tell it: where the next node is, whether
// the order counts, when two elements are equal and their hash.
void AsnCFile::CompareLists(const KdAsn1MdCollectionTypeC& list) {
    const std::string& name = BkAsnAnalyzer::GetDeclName(list);
    const AsnOperand element = AsnOperand::Member(*list.elementType());
    // Both the comparison and the hash refer to the element inside a node, so HashOf has to be
    // called before the flag is cleared.
    inList = true;
    std::string comparison;
    // Nodes are tested for equality whatever the caller's operator is; that operator goes to
    // ca_ber_compareLists, for the lists as a whole.
    appendComparison(comparison, element, "MP_EQUALITY", 1);
    const std::string hash = HashOf(*list.elementType());
    inList = false;
    beginFunction(Locals::None);
    // A node function declares its typed item pointers only where its text uses them, and
    // otherwise casts the parameter to void: for a NULL element in same_, and in hash_ when the
    // hash expression does not contain "item". A SEQUENCE OF is marked as ordered, so 1,2 and 2,1
    // differ there, while a SET OF is not.
    Write(R"(static OM_boolean same_${list}Node(void *node1, void *node2)
{
${items}
${comparison}	return result;
}

static size_t hash_${list}Node(void *node)
{
	${item}

	return ${hash};
}

const ca_ber_nodes_t nodes_${list} = {
	offsetof(${list}Node, next), ${isOrdered}, same_${list}Node, hash_${list}Node
};

/* Comparing function for type ${list} */

${head}
{
	OM_boolean result = OM_TRUE;

	result = ca_ber_compareLists(&nodes_${list}, value1->head, value2->head, operator);

	return result;
}

)",
          "list"_arg = name,
          "items"_arg = element.isNull ? "\tOM_boolean result;\n\t(void) node1;\n\t(void) node2;\n"
                                       : codeText("\t${list}Node *item1 = node1, *item2 = node2;\n"
                                                  "\tOM_boolean result;\n",
                                                  "list"_arg = name),
          "comparison"_arg = comparison,
          "item"_arg =
              hash.find("item") == std::string::npos ? "(void) node;" : name + "Node *item = node;",
          "hash"_arg = hash,
          "isOrdered"_arg = list.kind() == AsnKind::SeqOf ? "OM_TRUE" : "OM_FALSE",
          "head"_arg = signature::compare(name));
}
