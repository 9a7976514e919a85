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

std::string_view parameterType(const AsnType& type) {
    return BkAsnAnalyzer::MapsOntoNull(type) ? std::string_view()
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
    asnH.DeclareEvaluator(parameterType(type), name);
    asnC.DeclareEvaluator(parameterType(type), name);
    GenAsnTypeEvaluatorBody(value, type);
    asnC.TerminateEvaluator();
}

void BkAsnEvaluator::GenAsnTypeEvaluatorBody(const KdAsn1MdValueC& value, const AsnType& type) {
    if (!isConstructed(&value))
        return GenAsnTypeEvaluatorCall({&type, &value}, AsnOperand::Borrowed(type));
    const std::vector<Part> parts = partsOf(value, type);
    if (collectionType(&type))
        return setElements(parts, type);
    asnC.ClearValue();
    if (recordType(&type)) {
        setComponents(parts, type);
    } else if (!parts.empty()) {
        asnC.SelectAlternative(Analyzer::GetSelectorName(type, *parts.front().member));
        setMember(parts.front());
        asnC.TerminateDecCase();
    }
    asnC.ValueFreeOnError(Analyzer::GetDeclName(type));
}

// As in a decoded value, a member that is left out has its default where the C form holds one.
void BkAsnEvaluator::setComponents(const std::vector<Part>& parts, const AsnType& record) {
    for (const AsnType* member : Analyzer::Members(record))
        if (const std::optional<std::string> value = Analyzer::GetDefault(*member))
            asnC.AddBasicAssignment(AsnOperand::Member(*member), *value);
    for (const Part& part : parts)
        setMember(part);
}

void BkAsnEvaluator::setMember(const Part& part) {
    const AsnOperand operand = AsnOperand::Member(*part.member);
    asnC.TestSuccessResult();
    if (Analyzer::hasPresenceFlag(*part.member))
        asnC.MarkPresent(*operand.member);
    GenAsnTypeEvaluatorCall(part, operand);
    asnC.CloseBrace();
}

// A number is simply assigned, so that one test serves all elements.
void BkAsnEvaluator::setElements(const std::vector<Part>& parts, const AsnType& list) {
    const int count = static_cast<int>(parts.size());
    asnC.ValueListInit(count, Analyzer::GetDeclName(list));
    for (const Part& part : parts) {
        const bool isScalar = Analyzer::isScalarType(*part.member);
        if (!isScalar || &part == &parts.front())
            asnC.TestSuccessResult();
        GenAsnTypeEvaluatorCall(part, AsnOperand::Member(*part.member));
        asnC.NextItem();
        if (!isScalar || &part == &parts.back())
            asnC.CloseBrace();
    }
    asnC.ValueListFreeOnError(Analyzer::GetDeclName(list), count);
}

void BkAsnEvaluator::GenAsnTypeEvaluatorCall(const Part& part, const AsnOperand& operand) {
    if (operand.isNull)
        return;
    const AsnType& type = Analyzer::TypeMappedOnto(*part.member);
    if (anyType(&type))
        asnC.DeclineValue();
    else if (isConstructed(part.value))
        asnC.AddEvaluatorCall(operand, evaluators_.at({part.value, &type}));
    else if (const std::optional<std::string> number = numberText(part.value))
        asnC.AddBasicAssignment(operand, *number);
    else if (const std::optional<std::string> literal = stringText(part.value))
        asnC.AddStringAssignment(operand, *literal);
    else
        asnC.DeclineValue();
}

void BkAsnEvaluator::GenAsnTypeInitializer(const AsnType& type) {
    std::vector<Part> defaults;
    if (recordType(&type))
        for (const AsnType* member : Analyzer::Members(type))
            if (member->defaultValue())
                defaults.push_back({member, member->defaultValue()->deReference()});
    for (const Part& part : defaults)
        prepare(part, kNoIndex);

    asnH.DeclareInitializer(Analyzer::GetDeclName(type), parameterType(type));
    asnC.DeclareInitializer(Analyzer::GetDeclName(type), parameterType(type));
    for (const Part& part : defaults) {
        asnC.AddMemberComment(Analyzer::GetAttributeName(*part.member));
        if (withBodies_) {
            setMember(part);
        } else {
            asnC.TestSuccessResult();
            asnC.CloseBrace();
        }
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

void AsnCFile::ClearValue() {
    WriteLines("\nmemset(value, 0, sizeof(*value));\n");
}

void AsnCFile::MarkPresent(Name member) {
    WriteLines("value->${member}IsPresent = OM_TRUE;\n", "member"_arg = member);
}

void AsnCFile::DeclineValue() {
    WriteLines("result = OM_FUNCTION_DECLINED;\n");
}

void AsnCFile::AddBasicAssignment(const AsnOperand& operand, Name value) {
    WriteLines("${place} = ${value};\n", "place"_arg = Place(operand), "value"_arg = value);
}

void AsnCFile::AddStringAssignment(const AsnOperand& operand, Name literal) {
    WriteLines(R"code(OM_string def_${member} = OM_STRING("${literal}");
result = ca_xom_strcpy(${value}, &def_${member});
)code",
               "member"_arg = operand.member.value_or("value"), "literal"_arg = literal,
               "value"_arg = Parameter(operand));
}

void AsnCFile::AddEvaluatorCall(const AsnOperand& operand, Name evaluator) {
    addFillingCall(operand, codeText("set_${name}(${value})", "name"_arg = evaluator,
                                     "value"_arg = Parameter(operand)));
}

void AsnCFile::ValueListInit(int count, Name listType) {
    inList = true;
    WriteLines("int i;\n");
    DeclareListItem(listType);
    WriteLines("value->head = value->tail = NULL;\n");
    if (count == 0)
        return;
    WriteLines("for (i = 0; i < ${count}; i++) {\n", "count"_arg = count);
    ++indentLevel;
    CreateNewItem(listType);
    CloseBrace();
    WriteLines("\nitem = value->head;\n");
}

void AsnCFile::NextItem() {
    WriteLines("item = item->next;\n");
}

void AsnCFile::ValueFreeOnError(Name type) {
    WriteLines("\nif (result != OM_SUCCESS) {\n\tfree_${type}(value);\n}\n\n", "type"_arg = type);
}

void AsnCFile::ValueListFreeOnError(Name listType, int count) {
    if (count > 0)
        ValueFreeOnError(listType);
    inList = false;
}
