/*
 * Builds C functions that fill values, in two layers. The BkAsnEvaluator methods walk a value
 * together with its type and reduce each part to a Filling, which says where the part goes and how
 * it gets there; the AsnCFile methods then turn Fillings into C text. A constructed part is filled
 * by calling another generated function, so that function's name has to be in evaluators_ before
 * the caller's Filling is made. Both evaluators_ and written_ are keyed by value and type
 * together, so a function is written once however many places call it.
 */
#include "backend/asn1/evaluator.h"

#include "asn1md/model/constructed_values.h"
#include "asn1md/model/simple_values.h"
#include "backend/asn1/signatures.h"
#include "backend/asn1/value_text.h"

#include <cstdlib>

namespace {

// Lists and choices need a set_ function of their own when they occur inside another value; other
// values are settled in place by the function around them.
bool isConstructed(const KdAsn1MdValueC* value) {
    return listValue(value) || choiceValue(value);
}

// A value initializer of a NULL type takes nothing.
std::string_view parameterType(const AsnType& type) {
    return BkAsnAnalyzer::MapsOntoNull(type) ? std::string_view()
                                             : BkAsnAnalyzer::GetTypeName(type);
}

// What an evaluator or an initializer fills: for a NULL type, the library's Null.
std::string_view filledType(const AsnType& type) {
    return BkAsnAnalyzer::MapsOntoNull(type) ? BkAsnAnalyzer::GetBasicTypeName(AsnKind::Null)
                                             : BkAsnAnalyzer::GetTypeName(type);
}

} // namespace

// The put_ functions come first and may merely name the set_ functions that they call; the loop
// over named_ then writes those still missing. It goes by index because writing one evaluator can
// append the names of its parts to named_, which could invalidate an iterator. The initializers
// can follow it, since they write at once the evaluators that they need.
void BkAsnEvaluator::Generate(const Values& values, const AsnTypes& types,
                              const BkAsnGenerator::Values& assignments) {
    // Being set is enough, even to an empty text, since only the pointer is tested.
    withBodies_ = std::getenv("ASNVALUESBODY") != nullptr;
    for (const KdAsn1MdValueRefBaseC* assignment : assignments)
        GenAsnTypeValueReference(*assignment);
    // Without bodies this runs over an empty list, so nothing gets named here and the loop over
    // named_ has no work either.
    for (const KdAsn1MdValueC* value : withBodies_ ? values : Values()) {
        // A reference leads to the put_ function of its assignment, not to a set_ function.
        // Booleans, integers and reals get no function here, and a value without a type is passed
        // over.
        if (const KdAsn1MdValueRefValueC* reference = valueRefValue(value))
            GenAsnTypeValueReference(*reference->reference());
        else if (!boolValue(value) && !intValue(value) && !realValue(value) && value->type())
            GenAsnTypeEvaluator(*value, *value->type(), kNoIndex);
    }
    // Those that a put_ function calls, for a value that the list does not hold.
    for (std::size_t at = 0; at < named_.size(); ++at)
        GenAsnTypeEvaluator(*named_[at].first, *named_[at].second, kNoIndex);
    asnC.AddEmptyLine(2);
    for (const AsnType* type : types)
        GenAsnTypeInitializer(*type);
    asnC.AddEmptyLine(2);
}

// Pairs the parts of a value with the members of the type they fill. The result follows the order
// of the value, not that of the type, and is empty where value and type do not match in kind.
std::vector<BkAsnEvaluator::Part> BkAsnEvaluator::partsOf(const KdAsn1MdValueC& value,
                                                          const AsnType& type) {
    std::vector<Part> parts;
    // When the type has no such member, the part's own type stands in; a part with neither is
    // dropped. References are followed here, so callers see the final value.
    const auto add = [&](const AsnType* member, const KdAsn1MdValueC* part) {
        if (part && (member || part->relookedType()))
            parts.push_back({member ? member : part->relookedType(), part->deReference()});
    };
    if (const KdAsn1MdChoiceValueC* choice = choiceValue(&value); choice && choiceType(&type)) {
        add(choiceType(&type)->findComponent(choice->identifier()), choice->chosenValue());
    } else if (listValue(&value)) {
        for (const KdAsn1MdValueC* part : listValue(&value)->elements()) {
            if (const KdAsn1MdRecordTypeC* record = recordType(&type))
                add(record->findNormalisedComponent(part->name()), part);
            else if (const KdAsn1MdCollectionTypeC* list = collectionType(&type))
                add(list->elementType(), part);
        }
    }
    return parts;
}

// The value is one whole operand, the parameter of the function, and not a member of anything.
void BkAsnEvaluator::GenAsnTypeValueReference(const KdAsn1MdValueRefBaseC& assignment) {
    // An assignment can be reached both from the list of assignments and from a reference among
    // the values; the second visit ends here.
    if (!assignments_.insert(&assignment).second)
        return;
    const Part whole{assignment.assignedType(), assignment.boundValue()->deReference()};
    const std::string name = Analyzer::GetValueName(assignment);
    // Only settles the name, which fillingOf looks up below; Generate writes the function later.
    // The key must use the mapped type, as fillingOf does, or the lookup fails.
    if (withBodies_ && isConstructed(whole.value))
        nameOf(*whole.value, Analyzer::TypeMappedOnto(*whole.member), kNoIndex);
    asnH.DeclareValueReference(parameterType(*whole.member), name);
    // Without bodies the function is still written, with a default Filling in place of the value.
    asnC.FillValueReference(parameterType(*whole.member), name,
                            withBodies_ ? fillingOf(whole, AsnOperand::Borrowed(*whole.member))
                                        : AsnCFile::Filling{});
}

// Writes the evaluator that the statement for this part will call.
void BkAsnEvaluator::prepare(const Part& part, int index) {
    // Recurses into GenAsnTypeEvaluator, so the functions for inner parts are written before those
    // that call them. The mapped type is again the one that fillingOf uses as key.
    if (withBodies_ && isConstructed(part.value))
        GenAsnTypeEvaluator(*part.value, Analyzer::TypeMappedOnto(*part.member), index);
}

// The evaluator's name, settled when first asked for: its value's, with a number where that is
// taken. It may be written later.
const std::string& BkAsnEvaluator::nameOf(const KdAsn1MdValueC& value, const AsnType& type,
                                          int index) {
    // The lookup creates an empty entry, and empty means not yet named. The reference returned
    // stays valid while other names are added, because a std::map does not move its elements.
    std::string& name = evaluators_[{&value, &type}];
    if (name.empty()) {
        // A value called v at index 2 of a list becomes v2; with kNoIndex it stays v.
        name = Analyzer::GetValueName(value) + (index == kNoIndex ? "" : std::to_string(index));
        // Uses are counted on the name before the suffix: three values that all yield v become v,
        // v_2 and v_3.
        if (const int uses = ++nameUses_[name]; uses > 1)
            name += '_' + std::to_string(uses);
        // Recorded once, when the name is settled, so that Generate can find functions that were
        // named but not written.
        named_.emplace_back(&value, &type);
    }
    return name;
}

void BkAsnEvaluator::GenAsnTypeEvaluator(const KdAsn1MdValueC& value, const AsnType& type,
                                         int index) {
    // Marked before the parts are visited, so a pair met again further down ends the recursion.
    if (!written_.insert({&value, &type}).second)
        return;
    // A name settled earlier, for instance by a put_ function, is kept, and the index passed now
    // has no effect.
    const std::string& name = nameOf(value, type, index);
    // Elements count from 1, and plain elements count too: in a list of a number and a record, the
    // record has index 2. Members of records and choices get no index.
    int position = 0;
    // Every constructed part needs its name before the body is composed, since fillingOf throws
    // when it is missing.
    for (const Part& part : partsOf(value, type))
        prepare(part, collectionType(&type) ? ++position : kNoIndex);
    asnH.DeclareEvaluator(filledType(type), name);
    GenAsnTypeEvaluatorBody(value, type, name);
}

// The whole function.
void BkAsnEvaluator::GenAsnTypeEvaluatorBody(const KdAsn1MdValueC& value, const AsnType& type,
                                             std::string_view name) {
    // Reached for values such as strings that were listed on their own: one statement fills the
    // parameter directly.
    if (!isConstructed(&value))
        return asnC.FillValue(filledType(type), name,
                              fillingOf({&type, &value}, AsnOperand::Borrowed(type)));
    // Gives the same parts that GenAsnTypeEvaluator has just prepared.
    const std::vector<Part> parts = partsOf(value, type);
    std::vector<AsnCFile::Filling> fillings;
    for (const Part& part : parts)
        fillings.push_back(fillingOf(part, AsnOperand::Member(*part.member)));
    if (collectionType(&type))
        return asnC.FillElements(filledType(type), name, Analyzer::GetDeclName(type), fillings);
    // Defaults cover the record's members whether or not the value gives them. They are written
    // ahead of the given members, which then overwrite them.
    std::vector<AsnCFile::Filling> defaults;
    std::string selector;
    if (recordType(&type)) {
        for (const AsnType* member : Analyzer::Members(type))
            if (const std::optional<std::string> given = Analyzer::GetDefault(*member))
                defaults.push_back(
                    {AsnOperand::Member(*member), AsnCFile::Filling::How::Assign, *given});
    } else if (!parts.empty()) {
        // The selector comes from the alternative that was found. Without one it stays empty, and
        // the function leaves the choice zeroed.
        selector = Analyzer::GetSelectorName(type, *parts.front().member);
        fillings.resize(1);
    }
    asnC.FillMembers(filledType(type), name, Analyzer::GetDeclName(type), defaults, selector,
                     fillings);
}

// How a part's value is given: a number or a string is assigned, a constructed value filled by its
// own evaluator, and what has no C form declined.
AsnCFile::Filling BkAsnEvaluator::fillingOf(const Part& part, const AsnOperand& operand) const {
    using How = AsnCFile::Filling::How;
    // The presence flag and scalar mark are set whatever the outcome, because the writers of
    // members and elements read them for each way of filling.
    AsnCFile::Filling filling{operand,
                              How::Nothing,
                              {},
                              Analyzer::hasPresenceFlag(*part.member),
                              Analyzer::isScalarType(*part.member)};
    // A NULL has nothing to store, so at most its presence flag is written.
    if (operand.isNull)
        return filling;
    // Declining is the starting point; a branch below has to find a C form to replace it. An ANY
    // is declined before its value is even looked at.
    filling.how = How::Decline;
    const AsnType& type = Analyzer::TypeMappedOnto(*part.member);
    if (anyType(&type))
        return filling;
    if (isConstructed(part.value)) {
        filling.how = How::Evaluate;
        // Throws std::out_of_range if neither nameOf nor prepare was called for this value and its
        // mapped type.
        filling.text = evaluators_.at({part.value, &type});
    } else if (std::optional<std::string> number = numberText(part.value)) {
        filling.how = How::Assign;
        filling.text = std::move(*number);
    } else if (std::optional<std::string> literal = stringText(part.value)) {
        filling.how = How::Copy;
        filling.text = std::move(*literal);
    }
    return filling;
}

// Only a record has members with a DEFAULT; for other types the function just returns success.
void BkAsnEvaluator::GenAsnTypeInitializer(const AsnType& type) {
    std::vector<Part> defaults;
    if (recordType(&type))
        for (const AsnType* member : Analyzer::Members(type))
            if (member->defaultValue())
                defaults.push_back({member, member->defaultValue()->deReference()});
    // Must precede the loop below, which needs the names of the evaluators.
    for (const Part& part : defaults)
        prepare(part, kNoIndex);

    std::vector<std::string_view> members;
    std::vector<AsnCFile::Filling> fillings;
    for (const Part& part : defaults) {
        members.push_back(Analyzer::GetAttributeName(*part.member));
        // Without bodies the member is still listed under its comment, with a default Filling.
        fillings.push_back(withBodies_ ? fillingOf(part, AsnOperand::Member(*part.member))
                                       : AsnCFile::Filling{});
    }
    asnH.DeclareInitializer(Analyzer::GetDeclName(type), filledType(type));
    asnC.FillDefaults(Analyzer::GetDeclName(type), filledType(type), members, fillings);
}

// The statements that fill an operand, `depth` tabs in.
std::string AsnCFile::filled(const Filling& filling, int depth) const {
    const Name tabs = Tabs(depth);
    // Failures are left in the generated variable result, which the function around these
    // statements must declare and test.
    switch (filling.how) {
    case Filling::How::Nothing: return {};
    case Filling::How::Decline:
        return codeText("${tabs}result = OM_FUNCTION_DECLINED;\n", "tabs"_arg = tabs);
    case Filling::How::Assign:
        return codeText("${tabs}${place} = ${value};\n", "tabs"_arg = tabs,
                        "place"_arg = Place(filling.operand), "value"_arg = filling.text);
    // For a member label with the text abc this declares def_label and copies from it. An operand
    // without a member name uses plain def_, so two such copies must not share a block.
    case Filling::How::Copy:
        return codeText(R"code(${tabs}OM_string def_${member} = OM_STRING("${literal}");
${tabs}result = ca_xom_strcpy(${value}, &def_${member});
)code",
                        "tabs"_arg = tabs, "member"_arg = filling.operand.member.value_or(""),
                        "literal"_arg = filling.text, "value"_arg = Parameter(filling.operand));
    case Filling::How::Evaluate:
        // An operand held by pointer needs its item first. If that fails, the set_ function is not
        // called and result reports the lack of memory.
        if (filling.operand.isPointer)
            return codeText(R"(${tabs}if ((${pointer} = ca_ber_newItem(${type})) == NULL)
${tabs}	result = OM_MEMORY_INSUFFICIENT;
${tabs}else
${tabs}	result = set_${name}(${value});
)",
                            "tabs"_arg = tabs, "pointer"_arg = Place(filling.operand),
                            "type"_arg = filling.operand.typeName, "name"_arg = filling.text,
                            "value"_arg = Parameter(filling.operand));
        return codeText("${tabs}result = set_${name}(${value});\n", "tabs"_arg = tabs,
                        "name"_arg = filling.text, "value"_arg = Parameter(filling.operand));
    }
    return {};
}

// A member is filled only while the value is whole; one that has a flag is marked present.
std::string AsnCFile::filledMember(const Filling& filling) const {
    // The flag goes in before the value is filled. If filling fails halfway, the free function,
    // which skips members not marked present, still reaches what was stored. A flag requires the
    // operand to have a member name.
    return codeText("\n\tif (result == OM_SUCCESS) {\n${present}${filling}\t}\n",
                    "present"_arg = filling.hasFlag
                                        ? codeText("\t\tvalue->${member}IsPresent = OM_TRUE;\n",
                                                   "member"_arg = *filling.operand.member)
                                        : std::string(),
                    "filling"_arg = filled(filling, 2));
}

// A function that fills a value in one statement, under its `remark`.
void AsnCFile::fillWhole(Name remark, Name head, const Filling& filling) {
    // Serves both put_ and set_ functions, which differ in remark and head alone.
    beginFunction(Locals::Filler);
    Write(R"(/* ${remark} */

${head} {
	OM_return_code result = OM_SUCCESS;
${filling}	return result;
}

)",
          "remark"_arg = remark, "head"_arg = head, "filling"_arg = filled(filling, 1));
}

void AsnCFile::FillValueReference(Name typeName, Name valueName, const Filling& filling) {
    fillWhole(codeText("Value initializer for value ${value}", "value"_arg = valueName),
              signature::filler("put", valueName, typeName), filling);
}

// The prefix set has to agree with the set_ calls composed in filled.
void AsnCFile::FillValue(Name typeName, Name evaluator, const Filling& filling) {
    fillWhole(codeText("Default value for type ${type}", "type"_arg = typeName),
              signature::filler("set", evaluator, typeName), filling);
}

// A record, or a CHOICE with its `selector`: what is not given is zero, or its default.
void AsnCFile::FillMembers(Name typeName, Name evaluator, Name type,
                           std::span<const Filling> defaults, Name selector,
                           std::span<const Filling> members) {
    // Defaults go through filled and not filledMember, so they neither set a presence flag nor
    // test result.
    std::string assigned;
    for (const Filling& filling : defaults)
        assigned += filled(filling, 1);
    // On only while the text of the members is composed, and off again before the next function
    // can see it.
    inCase = !selector.empty();
    std::string filledMembers;
    for (const Filling& filling : members)
        filledMembers += filledMember(filling);
    inCase = false;
    beginFunction(Locals::Filler);
    // Zeroing comes first so that the free function can be called after a failure at any member:
    // pointers not yet reached are NULL and flags are off. A declined member counts as a failure
    // too.
    Write(R"(/* Default value for type ${typeName} */

${head} {
	OM_return_code result = OM_SUCCESS;

	memset(value, 0, sizeof(*value));
${select}${defaults}${members}
	if (result != OM_SUCCESS) {
		free_${type}(value);
	}

	return result;
}

)",
          "typeName"_arg = typeName, "head"_arg = signature::filler("set", evaluator, typeName),
          "select"_arg = selector.empty() ? std::string()
                                          : codeText("\tvalue->choice = ${selector};\n",
                                                     "selector"_arg = selector),
          "defaults"_arg = assigned, "members"_arg = filledMembers, "type"_arg = type);
}

// The nodes are made first and then filled in order. Numbers are simply assigned, so that one test
// serves all of them.
void AsnCFile::FillElements(Name typeName, Name evaluator, Name listType,
                            std::span<const Filling> elements) {
    // Like inCase, this holds only while the elements' text is composed.
    inList = true;
    std::string filledElements;
    for (std::size_t at = 0; at < elements.size(); ++at) {
        const Filling& element = elements[at];
        const bool isScalar = element.isScalar;
        // Three numbers share one block, opened at the first and closed after the third. Two
        // strings get a block each, so a failed first copy skips the second. This relies on the
        // elements being all scalar or all not.
        if (!isScalar || at == 0)
            filledElements += "\n\tif (result == OM_SUCCESS) {\n";
        filledElements += filled(element, 2);
        // Keeps the cursor in step with the elements; each block leaves item at the node for the
        // next one.
        filledElements += "\t\titem = item->next;\n";
        if (!isScalar || at + 1 == elements.size())
            filledElements += "\t}\n";
    }
    inList = false;
    std::string making;
    // For three elements the generated loop runs i from 0 to 2, and item then returns to the head
    // for the filling. An empty list makes no nodes and needs no freeing.
    if (!elements.empty())
        making = codeText(
            "\tfor (i = 0; i < ${count}; i++) {\n${item}\t}\n\n\titem = value->head;\n",
            "count"_arg = static_cast<int>(elements.size()), "item"_arg = NewItem(listType, 2));
    beginFunction(Locals::Filler);
    Write(R"(/* Default value for type ${typeName} */

${head} {
	OM_return_code result = OM_SUCCESS;
	int i;
	${list}Node *item = NULL;

	value->head = value->tail = NULL;
${making}${elements}${freeing}	return result;
}

)",
          "typeName"_arg = typeName, "head"_arg = signature::filler("set", evaluator, typeName),
          "list"_arg = listType, "making"_arg = making, "elements"_arg = filledElements,
          "freeing"_arg =
              elements.empty()
                  ? std::string("\n")
                  : codeText("\n\tif (result != OM_SUCCESS) {\n\t\tfree_${list}(value);\n\t}\n\n",
                             "list"_arg = listType));
}

// Each member that has a DEFAULT, under its comment.
void AsnCFile::FillDefaults(Name name, Name typeName, std::span<const std::string_view> members,
                            std::span<const Filling> fillings) {
    // Both spans run in parallel, so there must be a filling for each member.
    std::string filledMembers;
    for (std::size_t at = 0; at < members.size(); ++at)
        filledMembers +=
            codeText("/*\n** Member ${member}\n*/\n\n${filling}", "member"_arg = members[at],
                     "filling"_arg = filledMember(fillings[at]));
    beginFunction(Locals::Filler);
    // Nothing is zeroed here, unlike in FillMembers, so members without a DEFAULT keep what they
    // held.
    Write(R"(/* Default initializer for type ${name} */

${head} {
	OM_return_code result = OM_SUCCESS;
${members}	return result;
}

)",
          "name"_arg = name, "head"_arg = signature::filler("init", name, typeName),
          "members"_arg = filledMembers);
}
