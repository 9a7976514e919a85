/*
 * Writes the C functions that test values against their ASN.1 constraints, and warns of INTEGER
 * ranges that 32 bits do not hold. Analyze walks the types down from the roots and settles which
 * need a check, and Generate then writes the functions, each testing the type's own constraint
 * before calling the functions of its parts. Pairs of a syntax and a permitted type, collected by
 * AddPermitted, get functions of their own after these. All of them work on one shared CheckState,
 * so Analyze and AddPermitted come before Generate, CheckName answers only after Analyze, and
 * PermittedCheckName only after Generate.
 */
#include "backend/asn1/checker.h"

#include "backend/asn1/check_conditions.h"

#include "asn1md/model/constructed_types.h"
#include "asn1md/model/holders.h"
#include "asn1md/model/simple_values.h"
#include "asn1md/model/subtypes.h"
#include "backend/messages.h"
#include "kordelix/arena.h"
#include "kordelix/user_messages.h"

#include <map>
#include <unordered_map>
#include <unordered_set>

namespace {

using Analyzer = BkAsnAnalyzer;
using SubType = KdAsn1MdSubTypeC;
using Permitted = std::pair<const KdAsn1MdTypeRefBaseC*, const KdAsn1MdTypeRefBaseC*>;

struct CheckState {
    AsnTypes order; // Every type met, in the order met.
    // Whether a type or anything in it has to be tested. A type that Analyze never met has no
    // entry, which counts as no.
    std::unordered_map<const AsnType*, bool> needs;
    // A constraint whose condition comes out as "1" does not put its type here, and neither does
    // any constraint on an ANY.
    std::unordered_set<const AsnType*> constrained; // Those whose own constraint tests anything.
    std::vector<Permitted> permitted;
    // From the declared names of syntax and permitted type to the function's name, with entries
    // only for pairs whose function is written.
    std::map<std::pair<std::string, std::string>, std::string> permittedNames;
    std::unordered_set<std::string> written; // The shared functions written so far.
};

CheckState& state() {
    return kdModelState<CheckState>();
}

using check::Conditions;
using check::conjunction;
using check::isPastInteger;
using check::kLongestChain;
using check::Mode;
using check::Place;
using check::placeOf;

bool needsCheck(const AsnType& type) {
    const auto found = state().needs.find(&type);
    return found != state().needs.end() && found->second;
}

// The type whose function checks values of `type`: past the references that add no constraint.
const AsnType& checkTarget(const AsnType& type) {
    const AsnType* target = &type;
    // Stops at the first type with a constraint of its own, or at the end of the chain. With A ::=
    // B and B ::= INTEGER (0..10), A adds nothing, so values of A are checked by chk_B.
    for (int step = 0; step < kLongestChain && !state().constrained.contains(target); ++step) {
        const AsnType* named = Analyzer::NamedType(*target);
        if (!named)
            break;
        target = named;
    }
    return *target;
}

// The statements that check what lies inside a value: the type referred to, the elements of a
// list, or the members of a structure. The type's own constraint is left to writeCheck, and the
// text is empty when no part needs a check.
std::string partChecks(const AsnType& type) {
    std::string text;
    if (const AsnType* named = Analyzer::NamedType(type)) {
        // The same pointer is handed on, so a constrained reference tests its own condition and
        // then everything the type it names asks for.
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
        // The null test goes in front of the call and ends in its own "||", so an element without
        // a value passes and its check is not called.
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
        // The tests are joined by "||" from the outside in: first whether the member is chosen or
        // present, then whether its pointer is null, then the check. C stops at the first that
        // holds, so a CHOICE member that is not selected is never read as if it were.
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
    // Keeps the warning printable when an end is missing or is not an integer.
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

// The ranges of an INTEGER's own constraint, not those of a size.
void findWideRanges(const SubType* constraint, std::vector<const KdAsn1MdRangeSubTypeC*>& found) {
    if (!constraint)
        return;
    if (const KdAsn1MdRangeSubTypeC* range = rangeSubType(constraint)) {
        // One wide end is enough: (0..5000000000) is reported for its upper end alone.
        if (isPastInteger(range->lowerEndValue()) || isPastInteger(range->upperEndValue()))
            found.push_back(range);
    } else if (const KdAsn1MdListSubTypeC* list = listSubType(constraint)) {
        for (const SubType* member : list->members())
            findWideRanges(member, found);
    } else if (const KdAsn1MdNotSubTypeC* negation = notSubType(constraint)) {
        findWideRanges(negation->operand(), found);
    }
}

// Looks only at the type's own constraint; a range further along a reference chain is reported for
// the type that states it.
void warnOfWideRanges(const AsnType& type) {
    if (Analyzer::BasicTypeMappedOnto(type) != AsnKind::Int)
        return;
    std::vector<const KdAsn1MdRangeSubTypeC*> ranges;
    findWideRanges(type.subType(), ranges);
    for (const KdAsn1MdRangeSubTypeC* range : ranges) {
        const KdAsn1MdSymbC* symbol = type.typeReference();
        if (!symbol)
            symbol = type.relookSymbol();
        // A type without a reference of its own is named after the symbol it is found under, with
        // its own name added if it has one, as in "Packet.count".
        std::string name = symbol ? symbol->label() : Analyzer::GetDeclName(type);
        if (!type.typeReference() && type.isNamed())
            name += "." + type.name();
        // An excluded end is marked with "<" on its side, so 0 excluded and 5000000000 included
        // gives "0<..5000000000".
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
    // A pair added twice would otherwise have its C function defined twice.
    if (std::ranges::find(state().permitted, pair) == state().permitted.end())
        state().permitted.push_back(pair);
}

void BkAsnChecker::Analyze(const AsnTypes& roots) {
    CheckState& checks = state();
    std::unordered_set<const AsnType*> met;
    // The stack is popped from the back, so roots and parts go in reversed to come out in their
    // written order. Roots A and B, where A has parts X and Y, give the order A, X, Y, B.
    AsnTypes pending(roots.rbegin(), roots.rend());
    while (!pending.empty()) {
        const AsnType* type = pending.back();
        pending.pop_back();
        // Recursive types lead back to themselves; taking each type once ends the walk.
        if (!type || !met.insert(type).second)
            continue;
        checks.order.push_back(type);
        const AsnTypes parts = Analyzer::Parts(*type);
        pending.insert(pending.end(), parts.rbegin(), parts.rend());
    }
    // A type needs a check when it or anything in it has a constraint; cycles settle in turns.
    for (const AsnType* type : checks.order)
        if (type->subType() && type->kind() != AsnKind::Any &&
            Conditions({}, nullptr)
                    .of(type->subType(), Mode::Value,
                        {&Analyzer::TypeMappedOnto(*type), "value"}) != "1")
            checks.constrained.insert(type);
    for (const AsnType* type : checks.order)
        checks.needs[type] = checks.constrained.contains(type);
    // Needs spread from part to whole, one pass after another. If A holds B, B holds C and only C
    // is constrained, the order A, B, C marks B in the first pass and A in the second, and the
    // third changes nothing. An entry only ever turns from false to true, so the loop ends.
    for (bool changed = true; changed;) {
        changed = false;
        for (const AsnType* type : checks.order) {
            bool& needs = checks.needs[type];
            if (needs)
                continue;
            for (const AsnType* part : Analyzer::Parts(*type))
                needs = needs || needsCheck(*part);
            changed = changed || needs;
        }
    }
}

std::string BkAsnChecker::CheckName(const AsnType& type) {
    // An empty name tells the caller that there is nothing to call.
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
    // The held types may overlap with those Analyze met; the shared set gives each type its
    // warnings once.
    for (const AsnTypes* types : {&held, static_cast<const AsnTypes*>(&state().order)})
        for (const AsnType* type : *types)
            if (warned.insert(type).second)
                warnOfWideRanges(*type);
    // Only the types that checkTarget ends at get a function, which keeps the definitions in step
    // with the names CheckName hands out.
    for (const AsnType* type : state().order)
        if (needsCheck(*type) && &checkTarget(*type) == type)
            writeCheck(*type);
    for (const auto& [syntax, permitted] : state().permitted)
        writePermittedCheck(*syntax, *permitted);
}

void BkAsnChecker::writeCheck(const AsnType& type) {
    const std::string& name = Analyzer::GetDeclName(type);
    Conditions conditions(name, &state().written);
    const std::string own =
        conditions.of(type.subType(), Mode::Value, {&Analyzer::TypeMappedOnto(type), "value"});
    const std::string parts = partChecks(type);
    // The condition calls these functions, so they go out before it. They are complete only once
    // conditions.of has run.
    for (const std::string& function : conditions.functions()) {
        asnC.BeginFunction();
        asnC.AddString(function);
    }
    const std::string_view cType = Analyzer::GetTypeName(type);
    asnH.Write("/* Whether a value of ${type} meets its constraints */\n\nextern int "
               "chk_${type}(const ${cType} *value);\n\n",
               "type"_arg = name, "cType"_arg = cType);
    asnC.BeginFunction();
    // A condition of "1" leaves out the first test, as for a structure that needs a check only
    // because of its members.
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
    // The function takes a value in the syntax's C form, so every constraint on the chain is
    // tested against that shape, not the permitted type's.
    const AsnType& shape = Analyzer::TypeMappedOnto(held);
    const std::string& syntaxName = Analyzer::GetDeclName(syntax);
    const std::string name = syntaxName + "_in_" + Analyzer::GetDeclName(permitted);
    Conditions conditions(name, &state().written);
    std::vector<std::string> terms;
    const AsnType* type = permitted.typeObj();
    // With P ::= Q (1..5), Q ::= S (0..10) and S as the syntax, this collects the conditions of P
    // and Q and stops at S, whose own constraint is not tested here.
    for (int step = 0; type && type != &held && step < kLongestChain; ++step) {
        terms.push_back(conditions.of(type->subType(), Mode::Value, {&shape, "value"}));
        type = Analyzer::NamedType(*type);
    }
    const std::string met = conjunction(terms);
    // Nothing is added to the syntax, so no function is written and no name recorded, and
    // PermittedCheckName returns an empty string for the pair.
    if (met == "1")
        return;
    state().permittedNames[{syntaxName, Analyzer::GetDeclName(permitted)}] = "chk_" + name;
    for (const std::string& function : conditions.functions()) {
        asnC.BeginFunction();
        asnC.AddString(function);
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
