#include "backend/asn1/checker.h"

#include "asn1md/model/constructed_types.h"
#include "asn1md/model/holders.h"
#include "asn1md/model/simple_values.h"
#include "asn1md/model/subtypes.h"
#include "backend/messages.h"
#include "kordelix/arena.h"
#include "kordelix/user_messages.h"

#include <cstdio>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace {

using Analyzer = BkAsnAnalyzer;
using SubType = KdAsn1MdSubTypeC;
using Permitted = std::pair<const KdAsn1MdTypeRefBaseC*, const KdAsn1MdTypeRefBaseC*>;

struct CheckState {
    AsnTypes order; // Every type met, in the order met.
    std::unordered_map<const AsnType*, bool> needs;
    std::unordered_set<const AsnType*> constrained; // Those whose own constraint tests anything.
    std::vector<Permitted> permitted;
    std::map<std::pair<std::string, std::string>, std::string> permittedNames;
    std::unordered_set<std::string> written; // The shared functions written so far.
};

CheckState& state() {
    return kdModelState<CheckState>();
}

// A reference chain longer than this runs in a circle.
constexpr int kLongestChain = 256;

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

AsnTypes partsOf(const AsnType& type) {
    if (const AsnType* named = Analyzer::NamedType(type))
        return {named};
    if (structuredType(&type)) {
        AsnTypes parts;
        for (const AsnType* member : Analyzer::Members(type))
            parts.push_back(member);
        return parts;
    }
    if (const KdAsn1MdCollectionTypeC* list = collectionType(&type))
        return {list->elementType()};
    return {};
}

bool needsCheck(const AsnType& type) {
    const auto found = state().needs.find(&type);
    return found != state().needs.end() && found->second;
}

// The type whose function checks values of `type`: past the references that add no constraint.
const AsnType& checkTarget(const AsnType& type) {
    const AsnType* target = &type;
    for (int step = 0; step < kLongestChain && !state().constrained.contains(target); ++step) {
        const AsnType* named = Analyzer::NamedType(*target);
        if (!named)
            break;
        target = named;
    }
    return *target;
}

std::string octalText(std::string_view octets) {
    std::string text;
    for (const unsigned char octet : octets) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "\\%03o", octet);
        text += digits;
    }
    return text;
}

std::string berContents(const std::vector<KdOsiOidC::Arc>& arcs) {
    std::string contents;
    const auto append = [&contents](std::uint64_t number) {
        std::string groups(1, char(number & 0x7F));
        while (number >>= 7)
            groups.insert(groups.begin(), char(0x80 | (number & 0x7F)));
        contents += groups;
    };
    if (arcs.size() < 2)
        return contents;
    append(std::uint64_t(arcs[0]) * 40 + arcs[1]);
    for (std::size_t at = 2; at < arcs.size(); ++at)
        append(arcs[at]);
    return contents;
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
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", number);
    std::string result = text;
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
        return berContents(oid->getArcList());
    return std::nullopt;
}

std::string conjunction(const std::vector<std::string>& terms) {
    std::string text;
    for (const std::string& term : terms) {
        if (term == "1")
            continue;
        if (term == "0")
            return "0";
        text += text.empty() ? term : " && " + term;
    }
    return text.empty() ? "1" : "(" + text + ")";
}

std::string disjunction(const std::vector<std::string>& terms) {
    std::string text;
    for (const std::string& term : terms) {
        if (term == "0")
            continue;
        if (term == "1")
            return "1";
        text += text.empty() ? term : " || " + term;
    }
    return text.empty() ? "0" : "(" + text + ")";
}

// What a condition tests: a value, one character of a string (`c`), or a size.
enum class Mode { Value, Character, Size };

struct Subject {
    const AsnType* shape = nullptr; // The value's type, past its references; null for the others.
    std::string value;              // A pointer to the value, the character or the size.
};

// Turns constraints into C conditions, and collects the functions that they call.
class Conditions {
public:
    // A trial writes nothing: it only tells whether there is anything to test.
    explicit Conditions(std::string stem, bool isTrial = false)
        : stem_(std::move(stem)), isTrial_(isTrial) {}

    std::string of(const SubType* constraint, Mode mode, const Subject& subject);

    // The functions to write before the condition's.
    const std::vector<std::string>& helpers() const { return helpers_; }

private:
    std::string range(const KdAsn1MdRangeSubTypeC& range, Mode mode, const Subject& subject);
    std::string singleValue(const KdAsn1MdValueC* value, Mode mode, const Subject& subject);
    std::string size(const SubType* operand, const Subject& subject);
    std::string alphabet(const SubType* operand, const Subject& subject);
    std::string included(const AsnType* type, Mode mode, const Subject& subject);
    std::string eachElement(const SubType* operand, const Subject& subject);
    std::string components(const KdAsn1MdMultiInnerSubTypeC& inner, const Subject& subject);
    std::string newHelper();
    std::string counter(const AsnType& list);
    // Names a function that the conditions share, and writes it before the first that calls it.
    const char* shared(const char* name, const char* text);

    std::string stem_;
    std::vector<std::string> helpers_;
    int helperCount_ = 0;
    bool isTrial_;
};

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

std::string Conditions::of(const SubType* constraint, Mode mode, const Subject& subject) {
    if (!constraint)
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
            "octets"_arg = octalText(*octets));
    }
    // A value of a structured type is not compared.
    return "1";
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
    if (!isTrial_ && state().written.insert(name).second)
        helpers_.push_back(text);
    return name;
}

std::string Conditions::newHelper() {
    return "chk_" + stem_ + "_" + std::to_string(++helperCount_);
}

std::string Conditions::alphabet(const SubType* operand, const Subject& subject) {
    if (Analyzer::BasicTypeMappedOnto(*subject.shape) != AsnKind::OctetString)
        return "1";
    const std::string each = of(operand, Mode::Character, {nullptr, "c"});
    if (each == "1")
        return "1";
    const std::string name = newHelper();
    helpers_.push_back(codeText(R"(/* Whether each character is of the permitted alphabet */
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

// A pointer to a member, and the test that comes before a member that is held through a pointer.
struct Place {
    std::string value;
    std::string unlessNull;
};

Place placeOf(const AsnType& member, const std::string& whole) {
    if (Analyzer::isPointer(member))
        return {whole, whole + " == NULL || "};
    return {"(&" + whole + ")", ""};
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
    const std::string name = newHelper();
    helpers_.push_back(codeText(R"(/* Whether each element meets the inner constraint */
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
    // A full specification leaves out only what must be absent.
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
    if (!isTrial_ && state().written.insert("count_" + name).second)
        helpers_.push_back(codeText(R"(/* The number of elements of a ${list} */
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

// The statements that check the parts of a value of `type`, each returning 0 on a failure.
std::string partChecks(const AsnType& type) {
    std::string text;
    if (const AsnType* named = Analyzer::NamedType(type)) {
        if (needsCheck(*named))
            appendCodeText(text, "\tif (!${check}(value))\n\t\treturn 0;\n",
                           "check"_arg = BkAsnChecker::CheckName(*named));
        return text;
    }
    if (const KdAsn1MdCollectionTypeC* list = collectionType(&type)) {
        const AsnType& element = *list->elementType();
        if (!needsCheck(element))
            return text;
        const Place place = placeOf(element, "item->elt");
        appendCodeText(text, R"(	{
		const ${list}Node *item;

		for (item = value->head; item != NULL; item = item->next)
			if (!(${unlessNull}${check}(${element})))
				return 0;
	}
)",
                       "list"_arg = Analyzer::GetDeclName(type),
                       "unlessNull"_arg = place.unlessNull,
                       "check"_arg = BkAsnChecker::CheckName(element), "element"_arg = place.value);
        return text;
    }
    if (!structuredType(&type))
        return text;
    const bool isChoice = choiceType(&type) != nullptr;
    for (const AsnType* member : Analyzer::Members(type)) {
        if (!needsCheck(*member))
            continue;
        const std::string& field = Analyzer::GetAttributeName(*member);
        const Place place = placeOf(*member, (isChoice ? "value->value." : "value->") + field);
        std::string unless = place.unlessNull;
        if (isChoice)
            unless =
                "value->choice != " + Analyzer::GetSelectorName(type, *member) + " || " + unless;
        else if (Analyzer::hasPresenceFlag(*member))
            unless = "value->" + field + "IsPresent == OM_FALSE || " + unless;
        appendCodeText(text, "\tif (!(${unless}${check}(${member})))\n\t\treturn 0;\n",
                       "unless"_arg = unless, "check"_arg = BkAsnChecker::CheckName(*member),
                       "member"_arg = place.value);
    }
    return text;
}

// What a range says, as written.
std::string boundText(const KdAsn1MdValueC* value) {
    const KdAsn1MdIntValueC* integer = intValue(value ? value->deReference() : nullptr);
    if (!integer || !integer->holder())
        return "?";
    const KdAsn1MdIntC& number = *integer->holder();
    switch (number.type()) {
    case KdAsn1MdIntC::Kind::Min: return "MIN";
    case KdAsn1MdIntC::Kind::Max: return "MAX";
    case KdAsn1MdIntC::Kind::Big: return number.decimalText();
    default: return std::to_string(number.number());
    }
}

bool isPastInteger(const KdAsn1MdValueC* value) {
    return integerBound(value).kind == Bound::Kind::Unmet;
}

// The ranges of an INTEGER's own constraint, not those of a size.
void findWideRanges(const SubType* constraint, std::vector<const KdAsn1MdRangeSubTypeC*>& found) {
    if (!constraint)
        return;
    if (const KdAsn1MdRangeSubTypeC* range = rangeSubType(constraint)) {
        if (isPastInteger(range->lowerEndValue()) || isPastInteger(range->upperEndValue()))
            found.push_back(range);
    } else if (const KdAsn1MdListSubTypeC* list = listSubType(constraint)) {
        for (const SubType* member : list->members())
            findWideRanges(member, found);
    } else if (const KdAsn1MdNotSubTypeC* negation = notSubType(constraint)) {
        findWideRanges(negation->operand(), found);
    }
}

void warnOfWideRanges(const AsnType& type) {
    if (Analyzer::BasicTypeMappedOnto(type) != AsnKind::Int)
        return;
    std::vector<const KdAsn1MdRangeSubTypeC*> ranges;
    findWideRanges(type.subType(), ranges);
    for (const KdAsn1MdRangeSubTypeC* range : ranges) {
        const KdAsn1MdSymbC* symbol = type.typeReference();
        if (!symbol)
            symbol = type.relookSymbol();
        std::string name = symbol ? symbol->label() : Analyzer::GetDeclName(type);
        if (!type.typeReference() && type.isNamed())
            name += "." + type.name();
        const std::string text =
            boundText(range->lowerEndValue()) + (range->lowerIncluded() ? ".." : "<..") +
            (range->upperIncluded() ? "" : "<") + boundText(range->upperEndValue());
        kdMsg().wrn(symbol ? symbol->location() : nullptr, bkmsg::kIntegerRangePastAgent, name,
                    text, "-2147483648..2147483647");
    }
}

} // namespace

void BkAsnChecker::AddPermitted(const KdAsn1MdTypeRefBaseC* syntax,
                                const KdAsn1MdTypeRefBaseC* permitted) {
    if (!syntax || !permitted)
        return;
    const Permitted pair{syntax, permitted};
    if (std::ranges::find(state().permitted, pair) == state().permitted.end())
        state().permitted.push_back(pair);
}

void BkAsnChecker::Analyze(const AsnTypes& roots) {
    CheckState& checks = state();
    std::unordered_set<const AsnType*> met;
    AsnTypes pending(roots.rbegin(), roots.rend());
    while (!pending.empty()) {
        const AsnType* type = pending.back();
        pending.pop_back();
        if (!type || !met.insert(type).second)
            continue;
        checks.order.push_back(type);
        const AsnTypes parts = partsOf(*type);
        pending.insert(pending.end(), parts.rbegin(), parts.rend());
    }
    // A type needs a check when it or anything in it has a constraint; cycles settle in turns.
    for (const AsnType* type : checks.order)
        if (type->subType() && type->kind() != AsnKind::Any &&
            Conditions({}, true).of(type->subType(), Mode::Value,
                                    {&Analyzer::TypeMappedOnto(*type), "value"}) != "1")
            checks.constrained.insert(type);
    for (const AsnType* type : checks.order)
        checks.needs[type] = checks.constrained.contains(type);
    for (bool changed = true; changed;) {
        changed = false;
        for (const AsnType* type : checks.order) {
            bool& needs = checks.needs[type];
            if (needs)
                continue;
            for (const AsnType* part : partsOf(*type))
                needs = needs || needsCheck(*part);
            changed = changed || needs;
        }
    }
}

std::string BkAsnChecker::CheckName(const AsnType& type) {
    if (!needsCheck(type))
        return {};
    return "chk_" + Analyzer::GetDeclName(checkTarget(type));
}

std::string BkAsnChecker::PermittedCheckName(const KdAsn1MdTypeRefBaseC& syntax,
                                             const KdAsn1MdTypeRefBaseC& permitted) {
    const auto found = state().permittedNames.find(
        {Analyzer::GetDeclName(syntax), Analyzer::GetDeclName(permitted)});
    return found == state().permittedNames.end() ? std::string() : found->second;
}

void BkAsnChecker::Generate(const AsnTypes& held) {
    std::unordered_set<const AsnType*> warned;
    for (const AsnTypes* types : {&held, static_cast<const AsnTypes*>(&state().order)})
        for (const AsnType* type : *types)
            if (warned.insert(type).second)
                warnOfWideRanges(*type);
    bool any = !state().permitted.empty();
    for (const AsnType* type : state().order)
        any = any || needsCheck(*type);
    if (!any)
        return;
    for (const AsnType* type : state().order)
        if (needsCheck(*type) && &checkTarget(*type) == type)
            writeCheck(*type);
    for (const auto& [syntax, permitted] : state().permitted)
        writePermittedCheck(*syntax, *permitted);
}

void BkAsnChecker::writeCheck(const AsnType& type) {
    const std::string& name = Analyzer::GetDeclName(type);
    Conditions conditions(name);
    const std::string own =
        conditions.of(type.subType(), Mode::Value, {&Analyzer::TypeMappedOnto(type), "value"});
    const std::string parts = partChecks(type);
    for (const std::string& helper : conditions.helpers()) {
        asnC.BeginFunction();
        asnC.AddString(helper);
    }
    const std::string_view cType = Analyzer::GetTypeName(type);
    asnH.Write("/* Whether a value of ${type} meets its constraints */\n\nextern int "
               "chk_${type}(const ${cType} *value);\n\n",
               "type"_arg = name, "cType"_arg = cType);
    asnC.BeginFunction();
    asnC.Write(R"(/* Whether a value of ${type} meets its constraints */
int chk_${type}(const ${cType} *value)
{
${own}${parts}	return 1;
}


)",
               "type"_arg = name, "cType"_arg = cType,
               "own"_arg = own == "1"
                               ? std::string()
                               : codeText("\tif (!${own})\n\t\treturn 0;\n", "own"_arg = own),
               "parts"_arg = parts);
}

// What the permitted type adds: the constraints along its chain, up to the attribute's syntax.
void BkAsnChecker::writePermittedCheck(const KdAsn1MdTypeRefBaseC& syntax,
                                       const KdAsn1MdTypeRefBaseC& permitted) {
    const AsnType& held = *syntax.typeObj();
    const AsnType& shape = Analyzer::TypeMappedOnto(held);
    const std::string& syntaxName = Analyzer::GetDeclName(syntax);
    const std::string name = syntaxName + "_in_" + Analyzer::GetDeclName(permitted);
    Conditions conditions(name);
    std::vector<std::string> terms;
    const AsnType* type = permitted.typeObj();
    for (int step = 0; type && type != &held && step < kLongestChain; ++step) {
        terms.push_back(conditions.of(type->subType(), Mode::Value, {&shape, "value"}));
        type = Analyzer::NamedType(*type);
    }
    const std::string met = conjunction(terms);
    if (met == "1")
        return;
    state().permittedNames[{syntaxName, Analyzer::GetDeclName(permitted)}] = "chk_" + name;
    for (const std::string& helper : conditions.helpers()) {
        asnC.BeginFunction();
        asnC.AddString(helper);
    }
    asnH.Write("/* Whether a value of ${syntax} is one that ${permitted} permits */\n\nextern int "
               "chk_${name}(const ${syntax} *value);\n\n",
               "syntax"_arg = syntaxName, "permitted"_arg = Analyzer::GetDeclName(permitted),
               "name"_arg = name);
    asnC.BeginFunction();
    asnC.Write(R"(/* Whether a value of ${syntax} is one that ${permitted} permits */
int chk_${name}(const ${syntax} *value)
{
	return ${met};
}


)",
               "syntax"_arg = syntaxName, "permitted"_arg = Analyzer::GetDeclName(permitted),
               "name"_arg = name, "met"_arg = met);
}
