#include "backend/asn1/comparer.h"

#include "backend/asn1/signatures.h"

void BkAsnComparer::Generate(const AsnTypes& types) {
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
    if (const KdAsn1MdCollectionTypeC* list = collectionType(&type))
        asnC.DefineElementComparer(name, AsnOperand::Member(*list->elementType()));
    asnC.DeclareComparer(name);
    GenAsnTypeComparerBody(type);
    asnC.TerminateComparer();
}

void BkAsnComparer::GenAsnTypeComparerBody(const AsnType& type) {
    if (recordType(&type))
        GenAsnTypeComponentComparers(type);
    else if (collectionType(&type))
        asnC.CompareLists(Analyzer::GetDeclName(type), type.kind() == AsnKind::SeqOf);
    else
        compareAlternatives(type);
}

void BkAsnComparer::GenAsnTypeComponentComparers(const AsnType& record) {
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
    Write("/* Comparing function for type ${type} */\n\n", name);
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
                   Place(operand, Side::First), Place(operand, Side::Second));
    WriteLines("${tab}result = ${cmp}(${first}${second}${test});\n", operand.isPointer ? "\t" : "",
               operand.function("cmp"), Argument(operand, ", ", Side::First),
               Argument(operand, ", ", Side::Second), test);
}

void AsnCFile::ComparePresence(const AsnOperand& operand) {
    const auto presence = [&](Name value) {
        if (!operand.isPointer)
            return codeText("${value}->${member}IsPresent", value, *operand.member);
        return codeText("(${value}->${member}IsPresent == OM_TRUE && ${value}->${member} != NULL)",
                        value, *operand.member);
    };
    WriteLines(R"(
if (result == OM_TRUE)
	if (${first} != ${second})
		result = OM_FALSE;

)",
               presence("value1"), presence("value2"));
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

void AsnCFile::DefineElementComparer(Name listType, const AsnOperand& element) {
    StartFunction(codeText(
        "static OM_boolean same_${list}Node(${list}Node *item1, ${list}Node *item2)", listType));
    WriteLines("OM_boolean result;\n\n");
    inList = true;
    AddTypeComparer(element, "MP_EQUALITY");
    inList = false;
    TerminateComparer();
}

// Sets are compared without allocating, so that a comparer cannot fail. No two elements meet twice:
// that would double the work at each level of a nested set.
void AsnCFile::CompareLists(Name listType, bool isOrdered) {
    DeclareListItem(listType, true);
    WriteLines(R"(if (operator == MP_SUPERSET_OF) {
	return (cmp_${list}(value2, value1, MP_SUBSET_OF));
}

for (item1 = value1->head, item2 = value2->head;
	item1 != NULL && item2 != NULL;
	item1 = item1->next, item2 = item2->next)
	;

if (operator == MP_SUBSET_OF && item1 != NULL)
	return OM_FALSE;

if (operator == MP_EQUALITY) {
	${list}Node *rest1 = value1->head;
	${list}Node *rest2 = value2->head;

	if (item1 != NULL || item2 != NULL)
		return OM_FALSE;
	while (rest1 != NULL && same_${list}Node(rest1, rest2)) {
		rest1 = rest1->next;
		rest2 = rest2->next;
	}
)",
               listType);
    if (isOrdered)
        WriteLines("\treturn rest1 == NULL;\n}\n");
    else
        WriteLines(R"(
	/* No element may occur more often in the first set than in the second */
	for (item1 = rest1; item1 != NULL; item1 = item1->next) {
		int unmatched = 1;

		for (item2 = item1->next; item2 != NULL; item2 = item2->next)
			unmatched += same_${list}Node(item1, item2);
		item2 = item1 == rest1 ? rest2->next : rest2;
		for (; item2 != NULL && unmatched > 0; item2 = item2->next)
			unmatched -= same_${list}Node(item1, item2);
		if (unmatched > 0)
			return OM_FALSE;
	}
	return OM_TRUE;
}
)",
                   listType);
    WriteLines(R"(
/* An intersection needs one element of value1 in value2; any other test needs all */
result = operator != MP_NON_NULL_SET_INTERSECTION;
for (item1 = value1->head; item1 != NULL; item1 = item1->next) {
	item2 = value2->head;
	while (item2 != NULL && !same_${list}Node(item1, item2))
		item2 = item2->next;
	if (operator == MP_NON_NULL_SET_INTERSECTION ? item2 != NULL : item2 == NULL)
		return !result;
}

)",
               listType);
}
