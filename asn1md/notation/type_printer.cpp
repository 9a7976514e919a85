// Types and their tags in ASN.1 notation.
#include "asn1md/model/model.h"
#include "asn1md/notation/printing.h"

namespace {

using Out = KdGdmoMdPrintStrmC;

// The braces appear only with named numbers, since ASN.1 has no empty list of them.
void printInteger(Out& out, const KdAsn1MdIntTypeC& type) {
    out << "INTEGER";
    if (!type.namedNumbers().empty()) {
        printLines(out << " {", type.namedNumbers());
        out << " }";
    }
}

// Writes its braces even around an empty list, so printBitString checks for names before the call.
void printNamesInLine(Out& out, const KdAsn1MdNamedNumberTypeC& type) {
    printJoined(out << " { ", type.namedNumbers(), ", ");
    out << " }";
}

void printBitString(Out& out, const KdAsn1MdBitStringTypeC& type) {
    out << "BIT STRING";
    if (!type.namedNumbers().empty())
        printNamesInLine(out, type);
}

void printAny(Out& out, const KdAsn1MdAnyTypeC& type) {
    out << "ANY";
    if (!type.anyDefinedById().empty())
        out << " DEFINED BY " << type.anyDefinedById();
}

// OPTIONAL and DEFAULT belong to the place in a record. The type's own textStreamOut does not
// write them, so printRecord hands this function to printLines.
void printComponent(Out& out, const KdAsn1MdTypeC* component) {
    out << *component;
    if (component->isOptional())
        out << " OPTIONAL";
    if (component->defaultValue())
        out << " DEFAULT " << *component->defaultValue();
}

// Expects the keyword to be written already. Without components printLines is skipped and the
// braces stay together, as in SEQUENCE {}.
void printRecord(Out& out, const KdAsn1MdRecordTypeC& type) {
    out << " {";
    if (!type.components().empty())
        printLines(out, type.components(), ",\n", printComponent);
    out << '}';
}

void printChoice(Out& out, const KdAsn1MdChoiceTypeC& type) {
    printLines(out << "CHOICE {", type.alternatives());
    out << '}';
}

// The caller has written SEQUENCE or SET, which stands alone when there is no element type.
void printElementType(Out& out, const KdAsn1MdCollectionTypeC& type) {
    if (type.elementType())
        out << " OF " << *type.elementType();
}

void printSelection(Out& out, const KdAsn1MdSelectionTypeC& type) {
    printIfSet(out << type.identifier() << " < ", type.innerType());
}

// A keyword brings its own blank, since the number follows at once, as in [APPLICATION 3]. A
// context tag has no keyword in ASN.1 and yields an empty string: [3].
const char* keywordOf(KdAsn1MdTagC::ClassT tagClass) {
    using enum KdAsn1MdTagC::ClassT;
    switch (tagClass) {
    case Universal: return "UNIVERSAL ";
    case Application: return "APPLICATION ";
    case Private: return "PRIVATE ";
    case Context: break;
    }
    return "";
}

} // namespace

void KdAsn1MdTypeC::textStreamOut(Out& out) const {
    // The notation fixes the order of name, tag, type and constraint, as in age [1] IMPLICIT
    // INTEGER (0..9). The name and the tag end in a blank of their own, so none is left over when
    // either is missing.
    if (isNamed())
        out << name_ << ' ';
    printIfSet(out, tag_);

    switch (kind_) {
    case Kind::Null: out << "NULL"; return; // Without its constraint.
    case Kind::Bool: out << "BOOLEAN"; break;
    case Kind::Real: out << "REAL"; break;
    case Kind::OctetString: out << "OCTET STRING"; break;
    case Kind::Oid: out << "OBJECT IDENTIFIER"; break;
    case Kind::Int: printInteger(out, *intType(this)); break;
    case Kind::Enum: printNamesInLine(out << "ENUMERATED", *enumType(this)); break;
    case Kind::BitString: printBitString(out, *bitStringType(this)); break;
    case Kind::Any: printAny(out, *anyType(this)); break;
    case Kind::Seq: printRecord(out << "SEQUENCE", *seqType(this)); break;
    case Kind::Set: printRecord(out << "SET", *setType(this)); break;
    case Kind::SeqOf: printElementType(out << "SEQUENCE", *seqOfType(this)); break;
    case Kind::SetOf: printElementType(out << "SET", *setOfType(this)); break;
    case Kind::Choice: printChoice(out, *choiceType(this)); break;
    case Kind::Selection: printSelection(out, *selectionType(this)); break;
    case Kind::ComponentOf:
        printIfSet(out << "COMPONENTS OF ", componentOfType(this)->innerType());
        break;
    case Kind::TypeRef:
        printReference(out, typeRefType(this)->reference(), typeRefType(this)->isExternal());
        break;
    }

    if (subType_)
        out << " (" << *subType_ << ')';
}

void KdAsn1MdTagC::textStreamOut(Out& out) const {
    // Ends in a blank with or without a mode, so that the type can follow directly. An unspecified
    // mode is left out, and the tagging default of the module then applies.
    printBetween(out << '[', keywordOf(class_), number_, "] ");
    if (mode_ != ExplicitT::Unspecified)
        out << (mode_ == ExplicitT::Implicit ? "IMPLICIT " : "EXPLICIT ");
}
