// Constraints in ASN.1 notation. The parentheses around the whole are the type's to print.
#include "asn1md/model/model.h"
#include "asn1md/notation/printing.h"

namespace {

using Out = KdGdmoMdPrintStrmC;

void printMembers(Out& out, const KdAsn1MdListSubTypeC& list, std::string_view separator) {
    if (list.members().size() > 1)
        printLines(out, list.members(), separator);
    else
        printIfSet(out, list.members().first());
}

void print(Out& out, const KdAsn1MdRangeSubTypeC& range) {
    printIfSet(out, range.lowerEndValue());
    out << (range.lowerIncluded() ? "" : " <") << ".." << (range.upperIncluded() ? "" : "< ");
    printIfSet(out, range.upperEndValue());
}

void print(Out& out, const KdAsn1MdMultiInnerSubTypeC& inner) {
    out << "WITH COMPONENTS { ";
    if (inner.mode() == KdAsn1MdMultiInnerSubTypeC::Mode::Partial)
        out << "..., ";
    printJoined(out, inner.namedConstraints(), ",");
    out << " }";
}

void print(Out& out, const KdAsn1MdNamedConstraintSubTypeC& named) {
    if (!named.name().empty())
        out << named.name() << ' ';
    if (named.constraint())
        out << '(' << *named.constraint() << ')';
    using enum KdAsn1MdNamedConstraintSubTypeC::PresenceConstraintT;
    switch (named.presence()) {
    case Present: out << " PRESENT"; break;
    case Absent: out << " ABSENT"; break;
    case Optional: out << " OPTIONAL"; break;
    case None:
    case Unwritten: break;
    }
}

void printPatternItem(Out& out, const KdAsn1MdSubTypeC* item) {
    printLines(out << '{', KdPMListC<const KdAsn1MdSubTypeC>{item});
    out << '}';
}

void print(Out& out, const KdAsn1MdPatternSubTypeC& pattern) {
    printLines(out << "PATTERN {", pattern.members(), ",\n", printPatternItem);
    out << '}';
}

void print(Out& out, const KdAsn1MdInstanceOfSubTypeC& instances) {
    out << (instances.isExhaustive() ? "EXHAUSTIVE " : "") << "INSTANCEOF {";
    printJoined(out, instances.tuples(), ", ");
    out << '}';
}

void print(Out& out, const KdAsn1MdTupleSubTypeC& tuple) {
    printBetween(out, "TUPLE {", tuple.definedByValue(), ",");
    printIfSet(out, tuple.constraint());
    printBetween(out, ",", tuple.selectedType(), "}");
}

} // namespace

void KdAsn1MdSubTypeC::textStreamOut(Out& out) const {
    const KdAsn1MdSubTypeC* operand = unarySubType(this) ? unarySubType(this)->operand() : nullptr;
    const KdAsn1MdValueC* value = valueSubType(this) ? valueSubType(this)->value() : nullptr;
    switch (kind_) {
    case Kind::None: kdAssertFail("mdsubtypetextoc", __LINE__, "KD_FALSE");
    case Kind::And: printMembers(out, *andSubType(this), ")\n("); break;
    case Kind::Or: printMembers(out, *orSubType(this), "\n| "); break;
    case Kind::Not: printBetween(out, "NOT {", operand, "}"); break;
    case Kind::Size: printBetween(out, "SIZE (", operand, ")"); break;
    case Kind::Alphabet: printBetween(out, "FROM (", operand, ")"); break;
    case Kind::SingleInner: printBetween(out, "WITH COMPONENT (", operand, ")"); break;
    case Kind::SingleValue: printIfSet(out, value); break;
    case Kind::Subset: printBetween(out, "SUBSET {", value, "}"); break;
    case Kind::Superset: printBetween(out, "SUPERSET {", value, "}"); break;
    case Kind::ContainedType:
        printIfSet(out << "INCLUDES ", containedTypeSubType(this)->containedType());
        break;
    case Kind::Range: print(out, *rangeSubType(this)); break;
    case Kind::MultiInner: print(out, *multiInnerSubType(this)); break;
    case Kind::NamedConstraint: print(out, *namedConstraintSubType(this)); break;
    case Kind::Pattern: print(out, *patternSubType(this)); break;
    case Kind::InstanceOf: print(out, *instanceOfSubType(this)); break;
    case Kind::Tuple: print(out, *tupleSubType(this)); break;
    case Kind::MatchOne: out << '?'; break;
    case Kind::MatchMany: out << '*'; break;
    }
}
