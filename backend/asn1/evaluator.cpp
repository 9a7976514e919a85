#include "backend/asn1/evaluator.h"

#include "asn1md/model/constructed_values.h"
#include "asn1md/model/simple_values.h"
#include "backend/asn1/signatures.h"
#include "backend/asn1/value_text.h"

#include <cstdlib>

namespace {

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

void BkAsnEvaluator::Generate(const Values& values, const AsnTypes& types,
                              const BkAsnGenerator::Values& assignments) {
    withBodies_ = std::getenv("ASNVALUESBODY") != nullptr;
    for (const KdAsn1MdValueRefBaseC* assignment : assignments)
        GenAsnTypeValueReference(*assignment);
    for (const KdAsn1MdValueC* value : withBodies_ ? values : Values()) {
        if (const KdAsn1MdValueRefValueC* reference = valueRefValue(value))
            GenAsnTypeValueReference(*reference->reference());
        else if (!boolValue(value) && !intValue(value) && !realValue(value) && value->type())
            GenAsnTypeEvaluator(*value, *value->type(), kNoIndex);
    }
    asnC.AddEmptyLine(2);
    for (const AsnType* type : types)
        GenAsnTypeInitializer(*type);
    asnC.AddEmptyLine(2);
}

std::vector<BkAsnEvaluator::Part> BkAsnEvaluator::partsOf(const KdAsn1MdValueC& value,
                                                          const AsnType& type) {
    std::vector<Part> parts;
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

void BkAsnEvaluator::GenAsnTypeValueReference(const KdAsn1MdValueRefBaseC& assignment) {
    if (!assignments_.insert(&assignment).second)
        return;
    const Part whole{assignment.assignedType(), assignment.boundValue()->deReference()};
    const std::string name = Analyzer::GetValueName(assignment);
    prepare(whole, kNoIndex);
    asnH.DeclareValueReference(parameterType(*whole.member), name);
    asnC.DeclareValueReference(parameterType(*whole.member), name);
    if (withBodies_)
        GenAsnTypeEvaluatorCall(whole, AsnOperand::Borrowed(*whole.member));
    asnC.TerminateEvaluator();
}

// Writes the evaluator that the statement for this part will call.
void BkAsnEvaluator::prepare(const Part& part, int index) {
    if (withBodies_ && isConstructed(part.value))
        GenAsnTypeEvaluator(*part.value, Analyzer::TypeMappedOnto(*part.member), index);
}

void BkAsnEvaluator::GenAsnTypeEvaluator(const KdAsn1MdValueC& value, const AsnType& type,
                                         int index) {
    std::string& name = evaluators_[{&value, &type}];
    if (!name.empty())
        return;
    name = Analyzer::GetValueName(value) + (index == kNoIndex ? "" : std::to_string(index));
    if (const int uses = ++nameUses_[name]; uses > 1)
        name += '_' + std::to_string(uses);

    int position = 0;
    for (const Part& part : partsOf(value, type))
        prepare(part, collectionType(&type) ? ++position : kNoIndex);
    asnH.DeclareEvaluator(filledType(type), name);
    asnC.DeclareEvaluator(filledType(type), name);
    GenAsnTypeEvaluatorBody(value, type);
    asnC.TerminateEvaluator();
}

void BkAsnEvaluator::GenAsnTypeEvaluatorBody(const KdAsn1MdValueC& value, const AsnType& type) {
    if (!isConstructed(&value))
        return GenAsnTypeEvaluatorCall({&type, &value}, AsnOperand::Borrowed(type));
    const std::vector<Part> parts = partsOf(value, type);
    std::vector<AsnCFile::Filling> fillings;
    for (const Part& part : parts)
        fillings.push_back(fillingOf(part, AsnOperand::Member(*part.member)));
    if (collectionType(&type))
        return asnC.FillElements(Analyzer::GetDeclName(type), fillings);
    std::vector<AsnCFile::Filling> defaults;
    std::string selector;
    if (recordType(&type)) {
        for (const AsnType* member : Analyzer::Members(type))
            if (const std::optional<std::string> given = Analyzer::GetDefault(*member))
                defaults.push_back(
                    {AsnOperand::Member(*member), AsnCFile::Filling::How::Assign, *given});
    } else if (!parts.empty()) {
        selector = Analyzer::GetSelectorName(type, *parts.front().member);
        fillings.resize(1);
    }
    asnC.FillMembers(Analyzer::GetDeclName(type), defaults, selector, fillings);
}

// How a part's value is given: a number or a string is assigned, a constructed value filled by its
// own evaluator, and what has no C form declined.
AsnCFile::Filling BkAsnEvaluator::fillingOf(const Part& part, const AsnOperand& operand) const {
    using How = AsnCFile::Filling::How;
    AsnCFile::Filling filling{operand,
                              How::Nothing,
                              {},
                              Analyzer::hasPresenceFlag(*part.member),
                              Analyzer::isScalarType(*part.member)};
    if (operand.isNull)
        return filling;
    filling.how = How::Decline;
    const AsnType& type = Analyzer::TypeMappedOnto(*part.member);
    if (anyType(&type))
        return filling;
    if (isConstructed(part.value)) {
        filling.how = How::Evaluate;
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

void BkAsnEvaluator::GenAsnTypeEvaluatorCall(const Part& part, const AsnOperand& operand) {
    asnC.Fill(fillingOf(part, operand));
}

void BkAsnEvaluator::GenAsnTypeInitializer(const AsnType& type) {
    std::vector<Part> defaults;
    if (recordType(&type))
        for (const AsnType* member : Analyzer::Members(type))
            if (member->defaultValue())
                defaults.push_back({member, member->defaultValue()->deReference()});
    for (const Part& part : defaults)
        prepare(part, kNoIndex);

    asnH.DeclareInitializer(Analyzer::GetDeclName(type), filledType(type));
    asnC.DeclareInitializer(Analyzer::GetDeclName(type), filledType(type));
    for (const Part& part : defaults) {
        asnC.AddMemberComment(Analyzer::GetAttributeName(*part.member));
        asnC.FillMember(withBodies_ ? fillingOf(part, AsnOperand::Member(*part.member))
                                    : AsnCFile::Filling{});
    }
    asnC.TerminateEvaluator();
}

void AsnCFile::startFiller(Name remark, Name subject, Name head) {
    beginFunction(Locals::Filler);
    Write("/* ${remark} ${subject} */\n\n${head} {\n", "remark"_arg = remark,
          "subject"_arg = subject, "head"_arg = head);
    ++indentLevel;
    WriteLines("OM_return_code result = OM_SUCCESS;\n");
}

void AsnCFile::DeclareValueReference(Name typeName, Name valueName) {
    startFiller("Value initializer for value", valueName,
                signature::filler("put", valueName, typeName));
}

void AsnCFile::DeclareEvaluator(Name typeName, Name evaluator) {
    startFiller("Default value for type", typeName, signature::filler("set", evaluator, typeName));
}

void AsnCFile::DeclareInitializer(Name name, Name typeName) {
    startFiller("Default initializer for type", name, signature::filler("init", name, typeName));
}

void AsnCFile::TerminateEvaluator() {
    WriteLines("return result;\n");
    TerminateFunction();
}

// The statements that fill an operand, `depth` tabs in.
std::string AsnCFile::filled(const Filling& filling, int depth) const {
    const Name tabs = Tabs(depth);
    switch (filling.how) {
    case Filling::How::Nothing: return {};
    case Filling::How::Decline:
        return codeText("${tabs}result = OM_FUNCTION_DECLINED;\n", "tabs"_arg = tabs);
    case Filling::How::Assign:
        return codeText("${tabs}${place} = ${value};\n", "tabs"_arg = tabs,
                        "place"_arg = Place(filling.operand), "value"_arg = filling.text);
    case Filling::How::Copy:
        return codeText(R"code(${tabs}OM_string def_${member} = OM_STRING("${literal}");
${tabs}result = ca_xom_strcpy(${value}, &def_${member});
)code",
                        "tabs"_arg = tabs, "member"_arg = filling.operand.member.value_or(""),
                        "literal"_arg = filling.text, "value"_arg = Parameter(filling.operand));
    case Filling::How::Evaluate:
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
    return codeText("\nif (result == OM_SUCCESS) {\n${present}${filling}}\n",
                    "present"_arg = filling.hasFlag
                                        ? codeText("\tvalue->${member}IsPresent = OM_TRUE;\n",
                                                   "member"_arg = *filling.operand.member)
                                        : std::string(),
                    "filling"_arg = filled(filling, 1));
}

void AsnCFile::Fill(const Filling& filling) {
    WriteLines("${filling}", "filling"_arg = filled(filling, 0));
}

void AsnCFile::FillMember(const Filling& filling) {
    WriteLines("${member}", "member"_arg = filledMember(filling));
}

// A record, or a CHOICE with its `selector`: what is not given is zero, or its default.
void AsnCFile::FillMembers(Name type, std::span<const Filling> defaults, Name selector,
                           std::span<const Filling> members) {
    std::string assigned;
    for (const Filling& filling : defaults)
        assigned += filled(filling, 0);
    inCase = !selector.empty();
    std::string filledMembers;
    for (const Filling& filling : members)
        filledMembers += filledMember(filling);
    inCase = false;
    WriteLines(R"(
memset(value, 0, sizeof(*value));
${select}${defaults}${members}
if (result != OM_SUCCESS) {
	free_${type}(value);
}

)",
               "select"_arg = selector.empty() ? std::string()
                                               : codeText("value->choice = ${selector};\n",
                                                          "selector"_arg = selector),
               "defaults"_arg = assigned, "members"_arg = filledMembers, "type"_arg = type);
}

// The nodes are made first and then filled in order. Numbers are simply assigned, so that one test
// serves all of them.
void AsnCFile::FillElements(Name listType, std::span<const Filling> elements) {
    inList = true;
    std::string filledElements;
    for (std::size_t at = 0; at < elements.size(); ++at) {
        const Filling& element = elements[at];
        const bool isScalar = element.isScalar;
        if (!isScalar || at == 0)
            filledElements += "\nif (result == OM_SUCCESS) {\n";
        filledElements += filled(element, 1);
        filledElements += "\titem = item->next;\n";
        if (!isScalar || at + 1 == elements.size())
            filledElements += "}\n";
    }
    inList = false;
    std::string making;
    if (!elements.empty())
        making = codeText("for (i = 0; i < ${count}; i++) {\n${item}}\n\nitem = value->head;\n",
                          "count"_arg = static_cast<int>(elements.size()),
                          "item"_arg = NewItem(listType, 1));
    WriteLines(R"(int i;
${list}Node *item = NULL;

value->head = value->tail = NULL;
${making}${elements}${freeing})",
               "list"_arg = listType, "making"_arg = making, "elements"_arg = filledElements,
               "freeing"_arg =
                   elements.empty()
                       ? std::string("\n")
                       : codeText("\nif (result != OM_SUCCESS) {\n\tfree_${list}(value);\n}\n\n",
                                  "list"_arg = listType));
}
