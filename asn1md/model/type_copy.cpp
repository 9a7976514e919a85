// Deep copies of types and constraints.
#include "asn1md/model/model.h"

namespace {

// Null for null.
template <class T, class... Flags>
T* copyOf(const T* source, Flags... flags) {
    // The cast assumes that the copy has the class T or one derived from it, because deepCopy may
    // be declared to return a base class.
    return source ? static_cast<T*>(source->deepCopy(flags...)) : nullptr;
}

// Elements whose copy is null are left out, so the result can be shorter than the source. A
// constraint of kind None, for example, disappears from the list that held it.
template <class T, class... Flags>
KdPMListC<T> copyOf(const KdPMListC<T>& sources, Flags... flags) {
    KdPMListC<T> copies;
    for (const T* source : sources)
        if (T* copy = copyOf(source, flags...))
            copies.addLast(copy);
    return copies;
}

// Builds a new object of the same class from the parts that this class adds. The fields common to
// all types are filled in afterwards by KdAsn1MdTypeC::deepCopy, so a result taken from here alone
// is incomplete.
template <class Type>
Type* copyContents(const Type* source, bool derefFlag) {
    if constexpr (std::is_base_of_v<KdAsn1MdPlainTypeC, Type>) {
        auto* copy = kdNew<Type>();
        // The placeholder is made anew and not copied from the source, so the two types never
        // share one.
        copy->setPlaceholder(kdNew<KdAsn1MdNullTypeC>());
        return copy;
    } else if constexpr (std::is_base_of_v<KdAsn1MdNamedNumberTypeC, Type>) {
        // The flag is false whatever derefFlag says, so a named number given by a value reference,
        // as in red(two), keeps that reference and is not turned into a number.
        return kdNew<Type>(copyOf(source->namedNumbers(), false));
    } else if constexpr (std::is_base_of_v<KdAsn1MdStructuredTypeC, Type>) {
        return kdNew<Type>(copyOf(source->components(), derefFlag));
    } else {
        // What remains are types around a single inner type, such as SEQUENCE OF. A new class that
        // fits none of the branches above must offer innerType() and a matching constructor, or it
        // will not compile here.
        return kdNew<Type>(copyOf(source->innerType(), derefFlag));
    }
}

// Overload resolution prefers this plain function to the template for the same argument type. The
// type has two parts of its own, and the defining type is set after construction.
KdAsn1MdTypeC* copyContents(const KdAsn1MdAnyTypeC* source, bool derefFlag) {
    auto* copy = kdNew<KdAsn1MdAnyTypeC>(source->anyDefinedById());
    copy->setDefinedByType(copyOf(source->definedByType(), derefFlag));
    return copy;
}

// A selection needs its identifier besides the inner type. The last branch of the template would
// pass on the inner type alone.
KdAsn1MdTypeC* copyContents(const KdAsn1MdSelectionTypeC* source, bool derefFlag) {
    return kdNew<KdAsn1MdSelectionTypeC>(copyOf(source->innerType(), derefFlag),
                                         source->identifier());
}

// A type reference stays a reference even when the caller asked for dereferencing, which is why no
// flag arrives here. Copying therefore stops at a reference and ends for recursive types too. The
// new reference object gets the label and the module ids but not the type that the old one had
// found.
KdAsn1MdTypeC* copyReference(const KdAsn1MdTypeRefTypeC* source) {
    KdAsn1MdTypeRefBaseC* named = source->reference();
    // A missing reference is passed on as null, which the constructor of the type accepts.
    if (named)
        named = kdNew<KdAsn1MdTypeRefBaseC>(named->label(), named->modId(), kdLocation("", 0),
                                            named->originModId());
    return kdNew<KdAsn1MdTypeRefTypeC>(named, source->isExternal());
}

KdAsn1MdTypeC* copyByKind(const KdAsn1MdTypeC* source, bool derefFlag) {
    using enum KdAsn1MdTypeC::Asn1TypeT;
    // There is no default label, so a compiler that checks switches over enumerations can report a
    // kind that was forgotten. Without a case of its own, a new kind would end up in
    // copyReference.
    switch (source->kind()) {
    case Null: return kdNew<KdAsn1MdNullTypeC>();
    case Bool: return copyContents(boolType(source), derefFlag);
    case Real: return copyContents(realType(source), derefFlag);
    case OctetString: return copyContents(octetStringType(source), derefFlag);
    case Oid: return copyContents(oidType(source), derefFlag);
    case Int: return copyContents(intType(source), derefFlag);
    case Enum: return copyContents(enumType(source), derefFlag);
    case BitString: return copyContents(bitStringType(source), derefFlag);
    case Any: return copyContents(anyType(source), derefFlag);
    case Seq: return copyContents(seqType(source), derefFlag);
    case Set: return copyContents(setType(source), derefFlag);
    case Choice: return copyContents(choiceType(source), derefFlag);
    case SeqOf: return copyContents(seqOfType(source), derefFlag);
    case SetOf: return copyContents(setOfType(source), derefFlag);
    case Selection: return copyContents(selectionType(source), derefFlag);
    case ComponentOf: return copyContents(componentOfType(source), derefFlag);
    case TypeRef: break;
    }
    return copyReference(typeRefType(source));
}

// Copies one constraint with a fixed pair of flags. The public copy chooses by kind: constraints
// with one part go to around, and those with more fields go to the private overloads, which take
// references and not pointers. Nested constraints return through deepCopy, which makes a new
// copier with the same flags.
class ConstraintCopier {
public:
    ConstraintCopier(bool derefFlag, bool withoutType)
        : derefFlag_(derefFlag), withoutType_(withoutType) {}

    // A constraint of kind None gives null, so callers must be ready for a missing result.
    KdAsn1MdSubTypeC* copy(const KdAsn1MdSubTypeC* source) const {
        using enum KdAsn1MdSubTypeC::Kind;
        switch (source->kind()) {
        case And: return around(andSubType(source));
        case Or: return around(orSubType(source));
        case Not: return around(notSubType(source));
        case Size: return around(sizeSubType(source));
        case Alphabet: return around(alphabetSubType(source));
        case SingleInner: return around(singleInnerSubType(source));
        case SingleValue: return around(singleValueSubType(source));
        case Subset: return around(subsetSubType(source));
        case Superset: return around(supersetSubType(source));
        case ContainedType:
            return kdNew<KdAsn1MdContainedTypeSubTypeC>(
                type(containedTypeSubType(source)->containedType()));
        case Range: return copy(*rangeSubType(source));
        case MultiInner: return copy(*multiInnerSubType(source));
        case NamedConstraint: return copy(*namedConstraintSubType(source));
        case Pattern: return copy(*patternSubType(source));
        case InstanceOf: return copy(*instanceOfSubType(source));
        case Tuple: return copy(*tupleSubType(source));
        // The two match constraints carry no data that needs copying, so a new object is enough.
        case MatchOne: return kdNew<KdAsn1MdMatchOneSubTypeC>();
        case MatchMany: return kdNew<KdAsn1MdMatchManySubTypeC>();
        case None: break;
        }
        return nullptr;
    }

private:
    // Serves single parts and lists alike, since copyOf is overloaded for both and Part is deduced
    // as the pointer or the list type. Both flags travel down to the nested values and
    // constraints.
    template <class Part>
    Part part(const Part& source) const {
        return copyOf(source, derefFlag_, withoutType_);
    }

    // With withoutType_ set, the type is copied in full. Otherwise the new constraint points to
    // the very type that the source uses, and a change to that type shows in both.
    KdAsn1MdTypeC* type(KdAsn1MdTypeC* source) const {
        return withoutType_ ? copyOf(source, derefFlag_) : source;
    }

    // For the classes that have a single part.
    template <class Constraint>
    Constraint* around(const Constraint* source) const {
        // The base class decides where the part is found: a list of members, one operand, or
        // otherwise a value.
        if constexpr (std::is_base_of_v<KdAsn1MdListSubTypeC, Constraint>)
            return kdNew<Constraint>(part(source->members()));
        else if constexpr (std::is_base_of_v<KdAsn1MdUnarySubTypeC, Constraint>)
            return kdNew<Constraint>(part(source->operand()));
        else
            return kdNew<Constraint>(part(source->value()));
    }

    KdAsn1MdSubTypeC* copy(const KdAsn1MdRangeSubTypeC& source) const {
        // An end value that is null stays null. The two inclusion flags go along unchanged, so a
        // copy of 1<..5 still leaves out 1.
        return kdNew<KdAsn1MdRangeSubTypeC>(part(source.lowerEndValue()),
                                            part(source.upperEndValue()), source.lowerIncluded(),
                                            source.upperIncluded());
    }

    KdAsn1MdSubTypeC* copy(const KdAsn1MdMultiInnerSubTypeC& source) const {
        return kdNew<KdAsn1MdMultiInnerSubTypeC>(source.mode(), part(source.namedConstraints()));
    }

    KdAsn1MdSubTypeC* copy(const KdAsn1MdNamedConstraintSubTypeC& source) const {
        auto* result = kdNew<KdAsn1MdNamedConstraintSubTypeC>(source.presence(), source.name(),
                                                              part(source.constraint()));
        // The component is no constructor argument and has to be set separately. It is shared or
        // copied by the same rule as the other types in constraints.
        result->setComponent(type(source.component()));
        return result;
    }

    KdAsn1MdSubTypeC* copy(const KdAsn1MdPatternSubTypeC& source) const {
        return kdNew<KdAsn1MdPatternSubTypeC>(part(source.members()), source.isOrdered());
    }

    KdAsn1MdSubTypeC* copy(const KdAsn1MdInstanceOfSubTypeC& source) const {
        return kdNew<KdAsn1MdInstanceOfSubTypeC>(part(source.tuples()), source.isExhaustive());
    }

    KdAsn1MdSubTypeC* copy(const KdAsn1MdTupleSubTypeC& source) const {
        return kdNew<KdAsn1MdTupleSubTypeC>(part(source.definedByValue()), source.constraint(),
                                            type(source.selectedType()));
    }

    bool derefFlag_;
    bool withoutType_;
};

} // namespace

// Copies the kind's own parts first and then the fields that every type has. A field added to
// KdAsn1MdTypeC must be added here as well, or copies will lose it without notice.
KdAsn1MdTypeC* KdAsn1MdTypeC::deepCopy(bool derefFlag) const {
    KdAsn1MdTypeC* copy = copyByKind(this, derefFlag);
    copy->name_ = name_;
    copy->optional_ = optional_;
    // The flags differ on purpose of the two parts: types named inside the constraint stay shared
    // with the source, while the default value is copied without its type, except that an object
    // identifier value keeps it.
    copy->subType_ = copyOf(subType_, derefFlag, false);
    copy->defaultValue_ = copyOf(defaultValue_, derefFlag, true);
    copy->tclIn_ = tclIn_;
    copy->tclOut_ = tclOut_;
    copy->textOut_ = textOut_;
    copy->relookSymbol_ = relookSymbol_;
    // The mark survives only on types that contain or name other types. On a simple type such as
    // BOOLEAN, and on a ComponentOf, the copy starts with it cleared.
    copy->recursive_ = recursive_ && kind_ != Kind::ComponentOf &&
                       (structuredType(this) || enclosingType(this) || typeRefType(this));
    if (tag_) {
        const KdGdmoMdOidElemC* number = tag_->numberElement();
        // Copying an element gives a list, because a dereferenced object identifier can become
        // several elements. With both flags false it is exactly one, so first() has something to
        // return. Going through setTag also makes the new tag point back to the copy.
        copy->setTag(kdNew<KdAsn1MdTagC>(number ? number->deepCopy(false, false).first() : nullptr,
                                         tag_->tagClass(), tag_->mode()));
    }
    return copy;
}

// Null for a constraint of kind None, like the copier's own result.
KdAsn1MdSubTypeC* KdAsn1MdSubTypeC::deepCopy(bool derefFlag, bool withoutType) const {
    return ConstraintCopier(derefFlag, withoutType).copy(this);
}
