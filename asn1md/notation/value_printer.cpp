// Values in ASN.1 value notation, in the forms that the readers accept.
#include "asn1md/model/model.h"
#include "asn1md/notation/printing.h"

namespace {

using Out = KdGdmoMdPrintStrmC;

// A quote inside the text is doubled, as ASN.1 requires: a"b becomes "a""b".
void printQuoted(Out& out, std::string_view text) {
    out << '"';
    for (const char character : text) {
        if (character == '"')
            out << '"';
        out << character;
    }
    out << '"';
}

void print(Out& out, const KdAsn1MdEnumValueC& value) {
    if (!value.hasNumber()) {
        out << value.identifier();
        return;
    }
    // The name that the type gives to the number comes first, looked up behind type references.
    // The value's own identifier is used only when there is no enum type; a number that the type
    // does not list is written as a number.
    const auto* type = enumType(followReferences(value.type()));
    if (const auto* item = type ? type->findNumber(value.number()) : nullptr)
        out << item->ident();
    else if (!type && !value.identifier().empty())
        out << value.identifier();
    else
        out << value.number();
}

void print(Out& out, const KdAsn1MdBitStringValueC& value) {
    if (value.form() == KdAsn1MdBitStringValueC::Form::String) {
        printIfSet(out, value.holder());
        return;
    }
    out << '{';
    // putListPfx is given this count with each name, and the closing brace depends on it: two
    // names give { a, b } and none gives {}.
    int printed = 0;
    for (const std::string& name : value.bitNames())
        out.putListPfx(printed, ",") << ' ' << name;
    out << (printed > 0 ? " }" : "}");
}

void print(Out& out, const KdAsn1MdListValueC& value) {
    printLines(out << '{', value.elements());
    out << '}';
}

void print(Out& out, const KdAsn1MdChoiceValueC& value) {
    if (!value.chosenValue()) {
        out << "???";
        return;
    }
    // When isInventedName recognises the name, the chosen value is written without a prefix.
    if (!value.identifier().empty() && !isInventedName(value.identifier()))
        out << value.identifier() << " : ";
    out << *value.chosenValue();
}

void print(Out& out, const KdAsn1MdValueRefValueC& value) {
    printReference(out, value.reference(), value.isExternal());
}

// The lines after the first keep the indentation with which they were written.
void printAsWritten(Out& out, std::string_view text) {
    // The first piece includes its newline and is written at the current level. For a, a newline
    // and b, firstEnd is 2 and b goes out at level 0. Text on one line is written whole by the
    // first output.
    const std::size_t newline = text.find('\n');
    const std::size_t firstEnd = newline == text.npos ? text.size() : newline + 1;
    out << text.substr(0, firstEnd);
    if (firstEnd < text.size()) {
        const auto level = std::exchange(out.level, 0);
        out << text.substr(firstEnd);
        // Has to come before the level is restored, or text still in the buffer could be indented
        // with it.
        out.flushBuffer();
        out.level = level;
    }
}

void print(Out& out, const KdAsn1MdValueNotationValueC& value) {
    const KdAsn1MdValueRefBaseC* owner = value.valueReference();
    const KdAsn1MdValueC* bound =
        owner && owner->relookedReference() ? owner->relookedReference()->valueObj() : nullptr;
    // The resolved value is preferred to the stored text. A reference that resolves to this very
    // object must not take this branch, as it would print itself without end.
    if (bound && bound != &value)
        out << *bound;
    else if (value.notation() == KdAsn1MdValueNotationValueC::Notation::Ber)
        out << "$ber : " << KdAsn1MdOctetStringC(KdAsn1MdOctetStringC::Format::Hex, value.text());
    else
        printAsWritten(out, value.text());
}

} // namespace

void KdAsn1MdValueC::textStreamOut(Out& out) const {
    if (isNamed())
        out << name_ << ' ';
    // A converter that returns true has written the value itself; with false, or without a
    // converter, the standard form follows. The name has been written in either case.
    if (const auto convert = type_ ? type_->textStreamOutConverter() : nullptr;
        convert && convert(out, this))
        return;

    switch (kind_) {
    case Kind::None: break;
    case Kind::Null: out << "NULL"; break;
    case Kind::Bool: out << (boolValue(this)->value() ? "TRUE" : "FALSE"); break;
    case Kind::Int: printIfSet(out, intValue(this)->holder()); break;
    case Kind::Real: printIfSet(out, realValue(this)->holder()); break;
    case Kind::OctetString: printIfSet(out, octetStringValue(this)->holder()); break;
    case Kind::Oid: printIfSet(out, oidValue(this)->oid()); break;
    case Kind::Any: printIfSet(out, anyValue(this)->contents()); break;
    case Kind::Enum: print(out, *enumValue(this)); break;
    case Kind::BitString: print(out, *bitStringValue(this)); break;
    case Kind::Choice: print(out, *choiceValue(this)); break;
    case Kind::ValueRef: print(out, *valueRefValue(this)); break;
    case Kind::Notation: print(out, *valueNotationValue(this)); break;
    case Kind::Seq:
    case Kind::Set:
    case Kind::SeqOf:
    case Kind::SetOf: print(out, *listValue(this)); break;
    }
}

// A big number is written from its decimal text, so it keeps digits that an int could not hold.
// Unknown writes nothing.
void KdAsn1MdIntC::textStreamOut(Out& out) const {
    switch (kind_) {
    case Kind::Unknown: break;
    case Kind::Number: out << number_; break;
    case Kind::Big: out << decimalText_; break;
    case Kind::Identifier: out << identifier_; break;
    case Kind::Min: out << "MIN"; break;
    case Kind::Max: out << "MAX"; break;
    }
}

void KdAsn1MdRealC::textStreamOut(Out& out) const {
    switch (kind_) {
    case Kind::MinusInfinity: out << "MINUS-INFINITY"; break;
    case Kind::PlusInfinity: out << "PLUS-INFINITY"; break;
    case Kind::Min: out << "MIN"; break;
    case Kind::Max: out << "MAX"; break;
    case Kind::Base2:
    case Kind::Base10:
        // Mantissa 5, base 2 and exponent -1 give { 5, 2, -1 }, which is 2.5. A mantissa of 0
        // gives a plain 0, whatever the base and the exponent.
        if (const auto [mantissa, base, exponent] = parts(); mantissa != 0)
            out << "{ " << mantissa << ", " << base << ", " << exponent << " }";
        else
            out << '0';
    }
}

// The letter behind the closing quote tells how to take the digits, as in '1F'H and '101'B.
void KdAsn1MdOctetStringC::textStreamOut(Out& out) const {
    switch (format_) {
    case Format::Hex: out << '\'' << digits() << "'H"; break;
    case Format::Binary: out << '\'' << digits() << "'B"; break;
    case Format::CString: printQuoted(out, octets_); break;
    case Format::Unknown: break;
    }
}
