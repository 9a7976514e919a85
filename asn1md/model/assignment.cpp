#include "asn1md/model/assignment.h"

#include "asn1md/model/symbol_table.h"

KdGdmoMdUSymbC* KdAsn1MdAssignmentC::unlessUnused() {
    if (inTable())
        return SymbTab().removeIfUnused(this) ? nullptr : this;
    return object() || !refLocations().empty() ? this : nullptr;
}

KdGdmoMdUSymbC* KdAsn1MdAssignmentC::deleteDecl() {
    setDeclaration(nullptr, nullptr);
    return unlessUnused();
}

KdGdmoMdUSymbC* KdAsn1MdAssignmentC::deleteRef(KdStreamableC* holder) {
    removeRefLocationOf(holder);
    return unlessUnused();
}

KdGdmoMdLocationC* KdAsn1MdAssignmentC::releaseLocationOf(KdStreamableC* holder) {
    KdGdmoMdLocationC* released = removeRefLocationOf(holder);
    if (!released) {
        // The holder was bound without being merged, or its location has been dropped since.
        released =
            location() ? kdLocation(location()->fileName(), location()->line()) : kdLocation("", 0);
        released->setOwner(holder);
    }
    unlessUnused();
    return released;
}

KdAsn1MdTypeRefBaseC::Code KdAsn1MdTypeRefBaseC::CodeOf(KdAsn1MdTypeC::Kind kind) {
    using enum KdAsn1MdTypeC::Asn1TypeT;
    switch (kind) {
    case Null: return Code::Null;
    case Bool: return Code::Bool;
    case Int: return Code::Int;
    case Enum: return Code::Enum;
    case Real: return Code::Real;
    case BitString: return Code::BitString;
    case OctetString: return Code::OctetString;
    case Oid: return Code::Oid;
    case Seq: return Code::Seq;
    case SeqOf: return Code::SeqOf;
    case Set: return Code::Set;
    case SetOf: return Code::SetOf;
    case Choice: return Code::Choice;
    case Selection: return Code::Selection;
    case ComponentOf: return Code::ComponentOf;
    case Any: return Code::Any;
    case TypeRef: return Code::TypeRef;
    }
    return Code::Reference;
}

KdAsn1MdTypeRefBaseC::KdAsn1MdTypeRefBaseC(std::string_view name, KdAsn1MdModIdC* modId,
                                           KdGdmoMdLocationC* location, KdAsn1MdModIdC* origin,
                                           KdAsn1MdTypeC* type)
    : KdAsn1MdAssignmentC(name, modId, location, origin, type) {
    setKind(kKind);
    if (type) {
        code_ = CodeOf(type->kind());
        type->setSymbol(this);
    }
}

KdAsn1MdTypeRefBaseC* KdAsn1MdTypeRefBaseC::resolve(const KdAsn1MdSymbC* context) {
    return typeReference(KdAsn1MdSymbC::resolve(context));
}

KdAsn1MdTypeRefBaseC* KdAsn1MdTypeRefBaseC::originalTypeRef() const {
    return typeReference(original());
}

KdAsn1MdTypeRefBaseC* KdAsn1MdTypeRefBaseC::extractRef(KdStreamableC* holder) {
    return kdNew<KdAsn1MdTypeRefBaseC>(label(), modId(), releaseLocationOf(holder), originModId());
}

void KdAsn1MdTypeRefBaseC::deepPrint(KdGdmoMdPrintStrmC& out) const {
    if (typeObj())
        out << *typeObj();
}

void KdAsn1MdTypeRefBaseC::assignPrint(KdGdmoMdPrintStrmC& out) const {
    if (!typeObj())
        return;
    printAnnotations(out, typeObj()->symbol(), "--");
    out << *this << " ::= " << *typeObj() << '\n';
}

KdAsn1MdValueRefBaseC::Code KdAsn1MdValueRefBaseC::CodeOf(KdAsn1MdValueC::Kind kind) {
    using enum KdAsn1MdValueC::Kind;
    switch (kind) {
    case Null: return Code::Null;
    case Notation: return Code::Notation;
    case Any: return Code::Any;
    case ValueRef: return Code::ValueRef;
    case Bool: return Code::Bool;
    case Int: return Code::Int;
    case Real: return Code::Real;
    case Enum: return Code::Enum;
    case BitString: return Code::BitString;
    case OctetString: return Code::OctetString;
    case Oid: return Code::Oid;
    case Seq: return Code::Seq;
    case SeqOf: return Code::SeqOf;
    case Set: return Code::Set;
    case SetOf: return Code::SetOf;
    case Choice: return Code::Choice;
    case None: break;
    }
    return Code::Reference;
}

KdAsn1MdValueRefBaseC::KdAsn1MdValueRefBaseC(std::string_view name, KdAsn1MdModIdC* modId,
                                             KdGdmoMdLocationC* location, KdAsn1MdModIdC* origin,
                                             KdAsn1MdValueC* value, KdAsn1MdTypeC* assignedType)
    : KdAsn1MdAssignmentC(name, modId, location, origin, value), assignedType_(assignedType) {
    setKind(kKind);
    if (value) {
        code_ = CodeOf(value->kind());
        value->setValueReference(this);
    }
}

void KdAsn1MdValueRefBaseC::setRelookedReference(KdAsn1MdValueRefBaseC* twin) {
    relookedReference_ = twin;
}

KdAsn1MdValueC* KdAsn1MdValueRefBaseC::boundValue() const {
    return relookedReference_ && relookedReference_->valueObj() ? relookedReference_->valueObj()
                                                                : valueObj();
}

KdAsn1MdValueRefBaseC* KdAsn1MdValueRefBaseC::resolve(const KdAsn1MdSymbC* context) {
    return valueReference(KdAsn1MdSymbC::resolve(context));
}

KdAsn1MdValueRefBaseC* KdAsn1MdValueRefBaseC::originalValueRef() const {
    return valueReference(original());
}

KdAsn1MdValueRefBaseC* KdAsn1MdValueRefBaseC::extractRef(KdStreamableC* holder) {
    return kdNew<KdAsn1MdValueRefBaseC>(label(), modId(), releaseLocationOf(holder), originModId());
}

void KdAsn1MdValueRefBaseC::deepPrint(KdGdmoMdPrintStrmC& out) const {
    if (valueObj())
        out << *valueObj();
    out << '\n';
}

void KdAsn1MdValueRefBaseC::assignPrint(KdGdmoMdPrintStrmC& out) const {
    if (!valueObj())
        return;
    printAnnotations(out, valueObj()->symbol(), "--");
    out << *this << ' ';
    if (assignedType_)
        out << *assignedType_;
    out << " ::= " << *boundValue() << '\n';
}
