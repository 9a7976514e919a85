#include "backend/asn1/check_conditions.h"

#include "asn1md/model/constructed_types.h"
#include "asn1md/model/constructed_values.h"
#include "asn1md/model/holders.h"
#include "asn1md/model/simple_values.h"
#include "asn1md/model/subtypes.h"
#include "backend/asn1/value_text.h"
#include "kordelix/depth_guard.h"

#include <iomanip>
#include <locale>
#include <optional>
#include <sstream>
#include <unordered_map>

namespace check {
namespace {

using Analyzer = BkAsnAnalyzer;
using SubType = KdAsn1MdSubTypeC;

const char kBitCount[] =
    R"(/* The number of bits of a BIT STRING, whose first octet counts the unused bits of its last */
static inline OM_uint32 ca_chk_bitCount(const BitString *value)
{
	if (value->length == 0)
		return 0;
	return 8 * (value->length - 1) - (((const unsigned char *) value->elements)[0] & 7);
}

)";

const char kSameBits[] =
    R"(/* Whether a BIT STRING holds these bits, as many bits as there are, the zero bits after them apart */
static inline int ca_chk_sameBits(const BitString *value, const unsigned char *bits, OM_uint32 count)
{
	const OM_uint32 held = ca_chk_bitCount(value);
	const unsigned char *octets = (const unsigned char *) value->elements + 1;
	OM_uint32 i;

	for (i = 0; i < held || i < count; ++i) {
		const int mine = i < held ? (octets[i / 8] >> (7 - i % 8)) & 1 : 0;
		const int theirs = i < count ? (bits[i / 8] >> (7 - i % 8)) & 1 : 0;

		if (mine != theirs)
			return 0;
	}
	return 1;
}

)";

std::string octalText(std::string_view octets) {
    std::string text;
    for (const unsigned char octet : octets)
        text += {'\\', char('0' + (octet >> 6)), char('0' + ((octet >> 3) & 7)),
                 char('0' + (octet & 7))};
    return text;
}

// A bound as the C of a 32-bit INTEGER holds it: a number, none (MIN, MAX, or past what 32 bits
// hold on the side that every value meets), or one that no value meets.
struct Bound {
    enum class Kind { Number, Open, Unmet } kind = Kind::Open;
    long long number = 0;
};

// A number written beyond an int that 32 bits still hold, such as -2147483648.
std::optional<long long> heldNumber(const KdAsn1MdIntC& number) {
    const std::string& text = number.decimalText();
    if (text.empty() || text.size() > 12)
        return std::nullopt;
    const long long value = std::stoll(text);
    if (value < -2147483648LL || value > 2147483647LL)
        return std::nullopt;
    return value;
}

Bound integerBound(const KdAsn1MdValueC* value) {
    const KdAsn1MdValueC* held = value ? value->deReference() : nullptr;
    if (const KdAsn1MdEnumValueC* item = enumValue(held))
        return {Bound::Kind::Number, item->number()};
    const KdAsn1MdIntValueC* integer = intValue(held);
    if (!integer || !integer->holder())
        return {};
    const KdAsn1MdIntC& number = *integer->holder();
    if (number.hasNumber())
        return {Bound::Kind::Number, number.number()};
    if (number.type() != KdAsn1MdIntC::Kind::Big)
        return {};
    if (const std::optional<long long> held = heldNumber(number))
        return {Bound::Kind::Number, *held};
    return {Bound::Kind::Unmet, 0};
}

bool isNegative(const KdAsn1MdValueC* value) {
    const KdAsn1MdIntValueC* integer = intValue(value ? value->deReference() : nullptr);
    return integer && integer->holder() && integer->holder()->decimalText().starts_with('-');
}

std::string integerText(long long number) {
    if (number == -2147483648LL)
        return "(-2147483647 - 1)";
    return std::to_string(number);
}

std::string realText(double number) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::setprecision(17) << number;
    std::string result = text.str();
    if (result.find_first_of(".en") == std::string::npos)
        result += ".0";
    return result;
}

// The octets of a string value; nullopt for a value of another kind.
std::optional<std::string> stringOctets(const KdAsn1MdValueC* value) {
    const KdAsn1MdValueC* held = value ? value->deReference() : nullptr;
    if (const KdAsn1MdOctetStringValueC* string = octetStringValue(held))
        return string->octetString() ? string->octetString()->octets() : std::string();
    if (const KdAsn1MdOidValueC* oid = oidValue(held))
        return oid->oid() && oid->oid()->resolved() ? oid->oid()->resolved()->berForm()
                                                    : std::string();
    return std::nullopt;
}

// Terms joined by an operator whose `unit` changes nothing and whose `zero` decides it all.
std::string joined(const std::vector<std::string>& terms, const char* op, const char* unit,
                   const char* zero) {
    std::string text;
    for (const std::string& term : terms) {
        if (term == unit)
            continue;
        if (term == zero)
            return zero;
        text += text.empty() ? term : op + term;
    }
    return text.empty() ? unit : "(" + text + ")";
}

std::string disjunction(const std::vector<std::string>& terms) {
    return joined(terms, " || ", "0", "1");
}

// The number that a value of this kind is compared as.
std::string numberOf(const Subject& subject, Mode mode) {
    if (mode != Mode::Value)
        return subject.value;
    if (Analyzer::BasicTypeMappedOnto(*subject.shape) == AsnKind::Enum)
        return "((int) *" + subject.value + ")";
    return "(*" + subject.value + ")";
}

bool isString(AsnKind kind) {
    return kind == AsnKind::OctetString || kind == AsnKind::BitString || kind == AsnKind::Oid;
}

} // namespace

std::string conjunction(const std::vector<std::string>& terms) {
    return joined(terms, " && ", "1", "0");
}

Place placeOf(const AsnType& member, const std::string& whole) {
    if (Analyzer::isPointer(member))
        return {whole, whole + " == NULL || "};
    return {"(&" + whole + ")", ""};
}

bool isPastInteger(const KdAsn1MdValueC* value) {
    return integerBound(value).kind == Bound::Kind::Unmet;
}

std::string Conditions::of(const SubType* constraint, Mode mode, const Subject& subject) {
    // The relook has already walked the same tree under the same bound.
    const KdDepthGuard depth;
    if (!constraint || depth.exceeded())
        return "1";
    std::vector<std::string> terms;
    switch (constraint->kind()) {
    case SubType::Kind::And:
        for (const SubType* member : listSubType(constraint)->members())
            terms.push_back(of(member, mode, subject));
        return conjunction(terms);
    case SubType::Kind::Or:
        for (const SubType* member : listSubType(constraint)->members())
            terms.push_back(of(member, mode, subject));
        return disjunction(terms);
    case SubType::Kind::Not: {
        const std::string operand = of(unarySubType(constraint)->operand(), mode, subject);
        return operand == "1" ? "0" : operand == "0" ? "1" : "(!" + operand + ")";
    }
    case SubType::Kind::SingleValue:
        return singleValue(singleValueSubType(constraint)->singleValue(), mode, subject);
    case SubType::Kind::Range: return range(*rangeSubType(constraint), mode, subject);
    case SubType::Kind::ContainedType:
        return included(containedTypeSubType(constraint)->containedType(), mode, subject);
    case SubType::Kind::Size:
        return mode == Mode::Value ? size(unarySubType(constraint)->operand(), subject) : "1";
    case SubType::Kind::Alphabet:
        return mode == Mode::Value ? alphabet(unarySubType(constraint)->operand(), subject) : "1";
    case SubType::Kind::SingleInner:
        return mode == Mode::Value ? eachElement(unarySubType(constraint)->operand(), subject)
                                   : "1";
    case SubType::Kind::MultiInner:
        return mode == Mode::Value ? components(*multiInnerSubType(constraint), subject) : "1";
    default:
        // The grammar builds no other kind.
        return "1";
    }
}

std::string Conditions::range(const KdAsn1MdRangeSubTypeC& range, Mode mode,
                              const Subject& subject) {
    const AsnKind kind =
        mode == Mode::Value ? Analyzer::BasicTypeMappedOnto(*subject.shape) : AsnKind::Int;
    const std::string compared = numberOf(subject, mode);
    std::vector<std::string> terms;
    const auto bound = [&](const KdAsn1MdValueC* value, bool included, bool isLower) {
        const std::string_view test =
            isLower ? (included ? " >= " : " > ") : (included ? " <= " : " < ");
        if (mode == Mode::Character) {
            const std::optional<std::string> octets = stringOctets(value);
            const int octet = octets && !octets->empty() ? (unsigned char)octets->front() : -1;
            if (octet > (isLower && included ? 0 : -1) && (isLower || !included || octet < 255))
                terms.push_back("(" + compared + std::string(test) + std::to_string(octet) + ")");
            return;
        }
        if (kind == AsnKind::Real) {
            const KdAsn1MdRealValueC* real = realValue(value ? value->deReference() : nullptr);
            if (real && real->holder() && real->holder()->isFinite())
                terms.push_back("(" + compared + std::string(test) +
                                realText(real->holder()->doubleValue()) + ")");
            return;
        }
        const Bound limit = integerBound(value);
        // A bound that every value that the C type holds meets is left out: the compilers warn
        // of a comparison that is always true.
        const long long lowest = mode == Mode::Size ? 0 : -2147483648LL;
        const bool isMet = isLower ? limit.number < lowest + (included ? 1 : 0)
                                   : mode != Mode::Size && limit.number >= 2147483647LL - !included;
        if (limit.kind == Bound::Kind::Number && !isMet)
            terms.push_back("(" + compared + std::string(test) + integerText(limit.number) + ")");
        else if (limit.kind == Bound::Kind::Unmet && isNegative(value) != isLower)
            terms.push_back("0");
    };
    bound(range.lowerEndValue(), range.lowerIncluded(), true);
    bound(range.upperEndValue(), range.upperIncluded(), false);
    return conjunction(terms);
}

std::string Conditions::singleValue(const KdAsn1MdValueC* value, Mode mode,
                                    const Subject& subject) {
    const KdAsn1MdValueC* held = value ? value->deReference() : nullptr;
    if (!held)
        return "1";
    if (mode == Mode::Character) {
        std::vector<std::string> terms;
        for (const unsigned char octet : stringOctets(held).value_or(""))
            terms.push_back("(c == " + std::to_string(octet) + ")");
        return disjunction(terms);
    }
    const AsnKind kind =
        mode == Mode::Value ? Analyzer::BasicTypeMappedOnto(*subject.shape) : AsnKind::Int;
    const std::string compared = numberOf(subject, mode);
    if (kind == AsnKind::Int || kind == AsnKind::Enum) {
        const Bound number = integerBound(held);
        if (number.kind == Bound::Kind::Number)
            return "(" + compared + " == " + integerText(number.number) + ")";
        return number.kind == Bound::Kind::Unmet ? "0" : "1";
    }
    if (kind == AsnKind::Bool) {
        const KdAsn1MdBoolValueC* truth = boolValue(held);
        return truth ? (truth->value() ? "(" + compared + " != OM_FALSE)"
                                       : "(" + compared + " == OM_FALSE)")
                     : "1";
    }
    if (kind == AsnKind::Real) {
        const KdAsn1MdRealValueC* real = realValue(held);
        if (!real || !real->holder() || !real->holder()->isFinite())
            return "1";
        return "(" + compared + " == " + realText(real->holder()->doubleValue()) + ")";
    }
    if (kind == AsnKind::BitString) {
        const KdAsn1MdBitStringValueC* bits = bitStringValue(held);
        if (!bits)
            return "1";
        std::string octets;
        std::size_t count = 0;
        if (bits->form() == KdAsn1MdBitStringValueC::Form::NamedBits) {
            for (const int number : bits->bitNumbers()) {
                const std::size_t at = std::size_t(number);
                octets.resize(std::max(octets.size(), at / 8 + 1), '\0');
                octets[at / 8] = char(octets[at / 8] | (0x80 >> (at % 8)));
                count = std::max(count, at + 1);
            }
        } else if (bits->holder()) {
            octets = bits->holder()->octets();
            count = bits->holder()->bitLength();
        }
        shared("ca_chk_bitCount", kBitCount);
        return codeText("${same}(${value}, (const unsigned char *) \"${octets}\", ${count})",
                        "same"_arg = shared("ca_chk_sameBits", kSameBits),
                        "value"_arg = subject.value, "octets"_arg = octalText(octets),
                        "count"_arg = std::to_string(count));
    }
    if (isString(kind)) {
        const std::optional<std::string> octets = stringOctets(held);
        if (!octets)
            return "1";
        if (octets->empty())
            return "(" + subject.value + "->length == 0)";
        return codeText(
            "(${value}->length == ${count} && memcmp(${value}->elements, \"${octets}\", ${count}) "
            "== 0)",
            "value"_arg = subject.value, "count"_arg = std::to_string(octets->size()),
            "octets"_arg = stringText(held).value_or(octalText(*octets)));
    }
    if (mode == Mode::Value)
        return structuredValue(*held, subject);
    return "1";
}

// A value of a SEQUENCE, SET, CHOICE or list type equals the single value when each of its parts
// equals the part that the single value gives, as the abstract values go: a SET's components are
// found by name whatever the order in which they came, and an absent DEFAULT component is its
// default.
std::string Conditions::structuredValue(const KdAsn1MdValueC& held, const Subject& subject) {
    const KdDepthGuard depth;
    if (depth.exceeded())
        return "1";
    const AsnType& shape = Analyzer::TypeMappedOnto(*subject.shape);
    if (choiceType(&shape))
        return chosenValue(held, shape, subject);
    if (recordType(&shape))
        return recordValueTest(held, shape, subject);
    if (collectionType(&shape))
        return listValueTest(held, shape, subject);
    return "1";
}

std::string Conditions::chosenValue(const KdAsn1MdValueC& held, const AsnType& shape,
                                    const Subject& subject) {
    const KdAsn1MdChoiceValueC* choice = choiceValue(&held);
    const AsnType* alternative =
        choice ? choiceType(&shape)->findComponent(choice->identifier()) : nullptr;
    if (!alternative || !choice->chosenValue())
        return "1";
    const Place place = placeOf(*alternative, subject.value + "->value." +
                                                  Analyzer::GetAttributeName(*alternative));
    const std::string same = singleValue(choice->chosenValue(), Mode::Value,
                                         {&Analyzer::TypeMappedOnto(*alternative), place.value});
    return conjunction({"(" + subject.value +
                            "->choice == " + Analyzer::GetSelectorName(shape, *alternative) + ")",
                        same == "1" ? same : "(" + place.unlessNull + same + ")"});
}

std::string Conditions::recordValueTest(const KdAsn1MdValueC& held, const AsnType& shape,
                                        const Subject& subject) {
    const KdAsn1MdRecordValueC* record = recordValue(&held);
    if (!record)
        return "1";
    std::unordered_map<const AsnType*, const KdAsn1MdValueC*> given;
    for (const KdAsn1MdValueC* part : record->elements())
        if (const AsnType* member = recordType(&shape)->findNormalisedComponent(part->name()))
            given.emplace(member, part);
    std::vector<std::string> terms;
    for (const AsnType* member : Analyzer::Members(shape)) {
        const auto found = given.find(member);
        const KdAsn1MdValueC* part = found == given.end() ? nullptr : found->second;
        const KdAsn1MdValueC* fallback = member->defaultValue();
        const std::string& field = Analyzer::GetAttributeName(*member);
        const Place place = placeOf(*member, subject.value + "->" + field);
        const Subject inner{&Analyzer::TypeMappedOnto(*member), place.value};
        const auto equalTo = [&](const KdAsn1MdValueC* value) {
            const std::string same = singleValue(value, Mode::Value, inner);
            return same == "1" ? same : "(" + place.unlessNull + same + ")";
        };
        if (!Analyzer::hasPresenceFlag(*member)) {
            // Mandatory, or a DEFAULT that the decoder puts in place of an absent component.
            if (part || fallback)
                terms.push_back(equalTo(part ? part : fallback));
            continue;
        }
        const std::string present = "(" + subject.value + "->" + field + "IsPresent != OM_FALSE)";
        if (!fallback) {
            terms.push_back(part ? conjunction({present, equalTo(part)}) : "(!" + present + ")");
            continue;
        }
        // An absent component is its default, which the single value may give or leave out.
        const std::string absentMeets = !part || sameValue(part, fallback, inner) ? "1" : "0";
        terms.push_back("(" + present + " ? " + equalTo(part ? part : fallback) + " : " +
                        absentMeets + ")");
    }
    return conjunction(terms);
}

// Whether two values of a type are one, as far as the conditions that they become tell.
bool Conditions::sameValue(const KdAsn1MdValueC* one, const KdAsn1MdValueC* other,
                           const Subject& subject) const {
    Conditions first(stem_, nullptr), second(stem_, nullptr);
    return first.singleValue(one, Mode::Value, subject) ==
               second.singleValue(other, Mode::Value, subject) &&
           first.functions() == second.functions();
}

std::string Conditions::listValueTest(const KdAsn1MdValueC& held, const AsnType& shape,
                                      const Subject& subject) {
    const KdAsn1MdListValueC* list = listValue(&held);
    if (!list || recordValue(&held))
        return "1";
    const AsnType& element = *collectionType(&shape)->elementType();
    const Place place = placeOf(element, "item->elt");
    const Subject inner{&Analyzer::TypeMappedOnto(element), place.value};
    std::vector<std::string> each;
    for (const KdAsn1MdValueC* part : list->elements())
        each.push_back(singleValue(part, Mode::Value, inner));
    if (each.empty())
        return "(" + subject.value + "->head == NULL)";
    const std::string& listName = Analyzer::GetDeclName(shape);
    std::string steps;
    const bool inOrder = seqOfType(&shape) != nullptr;
    for (const std::string& same : each) {
        const std::string test = "(" + place.unlessNull + same + ")";
        // The elements of a SET OF are matched in any order, each element of the value to one of
        // the single value's, none twice: equality parts values into classes, so the first free
        // element that matches is as good as any.
        steps +=
            inOrder
                ? codeText(R"(	if (item == NULL || !${test})
		return 0;
	item = item->next;
)",
                           "test"_arg = test)
                : codeText(
                      R"(	for (item = value->head, at = 0; item != NULL; item = item->next, ++at)
		if (!used[at] && ${test})
			break;
	if (item == NULL)
		return 0;
	used[at] = 1;
)",
                      "test"_arg = test);
    }
    const std::string name = newFunction();
    if (inOrder)
        functions_.push_back(
            codeText(R"(/* Whether the elements are those of the single value, in its order */
static int ${name}(const ${list} *value)
{
	const ${list}Node *item = value->head;

${steps}	return item == NULL;
}

)",
                     "name"_arg = name, "list"_arg = listName, "steps"_arg = steps));
    else
        functions_.push_back(codeText(
            R"(/* Whether the elements are those of the single value, in any order */
static int ${name}(const ${list} *value)
{
	unsigned char used[${count}] = {0};
	const ${list}Node *item;
	OM_uint32 at;

	if (${counter}(value) != ${count})
		return 0;
${steps}	return 1;
}

)",
            "name"_arg = name, "list"_arg = listName, "count"_arg = std::to_string(each.size()),
            "counter"_arg = counter(shape), "steps"_arg = steps));
    return name + "(" + subject.value + ")";
}

std::string Conditions::size(const SubType* operand, const Subject& subject) {
    const AsnType& shape = *subject.shape;
    std::string count;
    switch (Analyzer::BasicTypeMappedOnto(shape)) {
    case AsnKind::OctetString: count = "(long long) " + subject.value + "->length"; break;
    case AsnKind::BitString:
        count = std::string("(long long) ") + shared("ca_chk_bitCount", kBitCount) + "(" +
                subject.value + ")";
        break;
    case AsnKind::SeqOf:
    case AsnKind::SetOf:
        count =
            "(long long) " + counter(Analyzer::TypeMappedOnto(shape)) + "(" + subject.value + ")";
        break;
    default: return "1";
    }
    return of(operand, Mode::Size, {nullptr, "(" + count + ")"});
}

const char* Conditions::shared(const char* name, const char* text) {
    if (written_ && written_->insert(name).second)
        functions_.push_back(text);
    return name;
}

std::string Conditions::newFunction() {
    return "chk_" + stem_ + "_" + std::to_string(++functionCount_);
}

std::string Conditions::alphabet(const SubType* operand, const Subject& subject) {
    if (Analyzer::BasicTypeMappedOnto(*subject.shape) != AsnKind::OctetString)
        return "1";
    const std::string each = of(operand, Mode::Character, {nullptr, "c"});
    if (each == "1")
        return "1";
    const std::string name = newFunction();
    functions_.push_back(codeText(R"(/* Whether each character is of the permitted alphabet */
static int ${name}(const OM_string *value)
{
	OM_uint32 i;

	for (i = 0; i < value->length; ++i) {
		const unsigned char c = ((const unsigned char *) value->elements)[i];

		if (!${each})
			return 0;
	}
	return 1;
}

)",
                                  "name"_arg = name, "each"_arg = each));
    return name + "(" + subject.value + ")";
}

std::string Conditions::included(const AsnType* type, Mode mode, const Subject& subject) {
    std::vector<std::string> terms;
    for (int step = 0; type && step < kLongestChain; ++step) {
        terms.push_back(of(type->subType(), mode, subject));
        type = Analyzer::NamedType(*type);
    }
    return conjunction(terms);
}

std::string Conditions::eachElement(const SubType* operand, const Subject& subject) {
    const AsnType& list = Analyzer::TypeMappedOnto(*subject.shape);
    const KdAsn1MdCollectionTypeC* collection = collectionType(&list);
    if (!collection)
        return "1";
    const AsnType& element = *collection->elementType();
    const Place place = placeOf(element, "item->elt");
    const std::string each =
        of(operand, Mode::Value, {&Analyzer::TypeMappedOnto(element), place.value});
    if (each == "1")
        return "1";
    const std::string name = newFunction();
    functions_.push_back(codeText(R"(/* Whether each element meets the inner constraint */
static int ${name}(const ${list} *value)
{
	const ${list}Node *item;

	for (item = value->head; item != NULL; item = item->next)
		if (!(${unlessNull}${each}))
			return 0;
	return 1;
}

)",
                                  "name"_arg = name, "list"_arg = Analyzer::GetDeclName(list),
                                  "unlessNull"_arg = place.unlessNull, "each"_arg = each));
    return name + "(" + subject.value + ")";
}

std::string Conditions::components(const KdAsn1MdMultiInnerSubTypeC& inner,
                                   const Subject& subject) {
    const AsnType& shape = Analyzer::TypeMappedOnto(*subject.shape);
    if (!structuredType(&shape))
        return "1";
    const bool isChoice = choiceType(&shape) != nullptr;
    const std::string& value = subject.value;
    std::vector<std::string> terms;
    std::unordered_set<const AsnType*> named;
    for (const KdAsn1MdNamedConstraintSubTypeC* entry : inner.namedConstraints()) {
        const AsnType* member = structuredType(&shape)->findComponent(entry->name());
        if (!member)
            continue;
        named.insert(member);
        const std::string& field = Analyzer::GetAttributeName(*member);
        const Place place = placeOf(*member, value + (isChoice ? "->value." : "->") + field);
        std::string present;
        if (isChoice)
            present =
                "(" + value + "->choice == " + Analyzer::GetSelectorName(shape, *member) + ")";
        else if (Analyzer::hasPresenceFlag(*member))
            present = "(" + value + "->" + field + "IsPresent != OM_FALSE)";
        using Presence = KdAsn1MdNamedConstraintSubTypeC::Presence;
        if (entry->presence() == Presence::Present && !present.empty())
            terms.push_back(present);
        else if (entry->presence() == Presence::Absent)
            terms.push_back(present.empty() ? "0" : "(!" + present + ")");
        const std::string met =
            of(entry->constraint(), Mode::Value, {&Analyzer::TypeMappedOnto(*member), place.value});
        if (met != "1")
            terms.push_back("(" + (present.empty() ? "" : "!" + present + " || ") +
                            place.unlessNull + met + ")");
    }
    // A full list of components leaves out only what must be absent.
    if (inner.mode() == KdAsn1MdMultiInnerSubTypeC::Mode::Full)
        for (const AsnType* member : Analyzer::Members(shape)) {
            if (named.contains(member))
                continue;
            const std::string& field = Analyzer::GetAttributeName(*member);
            if (isChoice)
                terms.push_back("(" + value +
                                "->choice != " + Analyzer::GetSelectorName(shape, *member) + ")");
            else if (Analyzer::hasPresenceFlag(*member))
                terms.push_back("(" + value + "->" + field + "IsPresent == OM_FALSE)");
        }
    return conjunction(terms);
}

// The function that counts the elements of a list, written once for each list type.
std::string Conditions::counter(const AsnType& list) {
    const std::string& name = Analyzer::GetDeclName(list);
    if (written_ && written_->insert("count_" + name).second)
        functions_.push_back(codeText(R"(/* The number of elements of a ${list} */
static OM_uint32 count_${list}(const ${list} *value)
{
	const ${list}Node *item;
	OM_uint32 count = 0;

	for (item = value->head; item != NULL; item = item->next)
		++count;
	return count;
}

)",
                                      "list"_arg = name));
    return "count_" + name;
}

} // namespace check
