/*
 * Assembles ASN.1 types from their parsed parts: references, named numbers, components, tags and
 * constraints. Tags and constraints are added to the type object passed in, which is then
 * returned, so calls can be chained from the inside out. Tagging depends on the module's tag
 * default in the parse context, which must be set before the types are read.
 */
#include "parser/grammar/asn1_types.h"

#include "parser/grammar/asn1_values.h"
#include "parser/grammar/diagnostics.h"

namespace grammar {
namespace {

bool isImplicit(TagMode mode) {
    // A tag without a keyword follows the module's default.
    return mode == TagMode::Implicit ||
           (mode == TagMode::Unspecified &&
            KdCbGdmoParserC::ParseContext().tagDefault() == TagDefault::Implicit);
}

} // namespace

KdAsn1MdTypeC* definedType(KdAsn1MdTypeRefBaseC* reference) {
    return kdNew<KdAsn1MdTypeRefTypeC>(reference, reference->ownsObject());
}

KdAsn1MdSigNamedNbElemC* namedNumber(const std::string& name, SignedNumber number) {
    const std::optional<int> magnitude = checkedNumberOf(*number.digits);
    if (!magnitude)
        return nullptr;
    auto* element = kdNew<KdAsn1MdSigNamedNbElemC>(*magnitude, number.negative);
    element->setIdent(name);
    return element;
}

KdAsn1MdSigNamedNbElemC* namedNumber(const std::string& name, KdAsn1MdValueRefBaseC* reference) {
    auto* element = kdNew<KdAsn1MdSigNamedNbElemC>(name, reference);
    element->setExternal(reference->ownsObject());
    return element;
}

Types withNames(Types* components) {
    int invented = 0;
    for (KdAsn1MdTypeC* component : *components) {
        // The count advances only when a name is invented: for { INTEGER, a BOOLEAN, REAL } the
        // names are --nofield1, a, --nofield2. COMPONENTS OF stays nameless, and numbering
        // restarts with each list.
        if (component->name().empty() && !componentOfType(component))
            component->setName(kdFormat("--nofield%d", ++invented));
    }
    return take(components);
}

KdAsn1MdTypeC* taggedType(KdAsn1MdTagC* tag, TagMode mode, KdAsn1MdTypeC* type, int typeLine) {
    const KdAsn1MdTagC* inner = type->tag();
    // With [1] IMPLICIT [2] IMPLICIT INTEGER, setTag replaces [2] by [1]. If either tag is
    // explicit both would be needed, so that is an error.
    if (inner && !(isImplicit(mode) && isImplicit(inner->mode()))) {
        parseError(typeLine, gamsg::kSyntaxError, "[");
        return nullptr;
    }
    tag->setMode(mode);
    type->setTag(tag);
    return type;
}

KdAsn1MdTypeC* constrained(KdAsn1MdTypeC* type, KdAsn1MdSubTypeC* constraint) {
    KdAsn1MdSubTypeC* previous = type->subType();
    // For (0..10)(2..8)(3), the first constraint stands alone, the second wraps both in an AND,
    // and the third joins that AND.
    if (!previous)
        type->setSubType(constraint);
    else if (KdAsn1MdAndSubTypeC* all = andSubType(previous))
        all->andMembers().addLast(constraint);
    else
        type->setSubType(kdNew<KdAsn1MdAndSubTypeC>(Constraints{previous, constraint}));
    return type;
}

KdAsn1MdSubTypeC* anyOf(Constraints alternatives) {
    if (alternatives.size() == 1)
        return alternatives.first();
    return kdNew<KdAsn1MdOrSubTypeC>(std::move(alternatives));
}

KdAsn1MdSubTypeC* valueRange(EndPoint lower, EndPoint upper) {
    return kdNew<KdAsn1MdRangeSubTypeC>(lower.value, upper.value, lower.included, upper.included);
}

} // namespace grammar
