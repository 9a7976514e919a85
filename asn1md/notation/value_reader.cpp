/*
 * Turns ASN.1 value notation into value objects for a given type. ValueReader::read finds the
 * underlying type and tries a value reference first; otherwise the type creates a blank value,
 * which readNew sends through readInto to readContents, where its kind picks the reader. Failure
 * shows as null or false, and readInto then puts the scanner back to where it began. The stream
 * methods at the end wrap their input in a scanner and run a ValueReader on it, either for a new
 * value or to fill an existing one.
 */
#include "asn1md/notation/value_reader.h"

#include "asn1md/model/messages.h"
#include "asn1md/resolve/type_chain.h"
#include "kordelix/depth_guard.h"
#include "kordelix/framework_messages.h"

#include <sstream>

using Context = KdAsn1MdRelookCtxtC;

namespace asn1 {

KdAsn1MdValueC* ValueReader::read(KdAsn1MdTypeC* type) {
    type = underlyingType(type);
    // A type that is still one of these after underlyingType has no notation of its own to read,
    // so the result is null.
    if (!type || typeRefType(type) || selectionType(type) || componentOfType(type))
        return nullptr;
    if (KdAsn1MdValueC* reference = tryReference(type))
        return reference;
    if (trialDepth_ > 0 && (structuredType(type) || collectionType(type)))
        return readOnce(*type);
    return readNew(type->createMdValue(), type);
}

KdAsn1MdValueC* ValueReader::tryRead(KdAsn1MdTypeC* type) {
    return silently([&] { return read(type); });
}

KdAsn1MdValueC* ValueReader::tryReference(KdAsn1MdTypeC* type) {
    const Token first = scanner_.peek();
    if (first != Token::Identifier && first != Token::Name)
        return nullptr;
    return silently([&] { return readNew(kdNew<KdAsn1MdValueRefValueC>(), type); });
}

// A CHOICE that comes back to itself without consuming a token finds its own unfinished outcome.
KdAsn1MdValueC* ValueReader::readOnce(KdAsn1MdTypeC& type) {
    const Mark start = scanner_.GetSync();
    const auto [known, isNew] =
        outcomes_.try_emplace({&type, start.position}, Outcome{nullptr, start});
    // The entry already exists, with a null value and its end at the start, while readNew runs.
    // That call may add further entries, so outcomes_ must keep its elements in place for this
    // reference. A later read of the same type from the same position gets the same object, not a
    // copy, and failures are remembered too.
    Outcome& outcome = known->second;
    if (isNew) {
        outcome.value = readNew(type.createMdValue(), &type);
        outcome.end = scanner_.GetSync();
    } else {
        scanner_.ReSync(outcome.end);
    }
    return outcome.value;
}

KdAsn1MdValueC* ValueReader::readNew(KdAsn1MdValueC* blank, KdAsn1MdTypeC* type) {
    blank->setType(type);
    // The type is set before this, so that it is known while the contents are read; the relooked
    // type is set only after success.
    if (!readInto(*blank))
        return nullptr;
    blank->setRelookedType(type);
    return blank;
}

bool ValueReader::readInto(KdAsn1MdValueC& value) {
    const KdDepthGuard depth;
    // Rejected before the scanner has moved, so this path needs no ReSync.
    if (depth.exceeded())
        return reject(value, cae::kNestedTooDeeply);
    const Mark start = scanner_.GetSync();
    if (readContents(value))
        return true;
    // Methods such as readReference can fail midway and leave tokens taken; this puts them back.
    scanner_.ReSync(start);
    return false;
}

bool ValueReader::readContents(KdAsn1MdValueC& value) {
    switch (value.kind()) {
        using enum KdAsn1MdValueC::Kind;
    case ValueRef: return readReference(*valueRefValue(&value));
    case Null: return scanner_.GetNull();
    case Bool: return readBoolean(*boolValue(&value));
    case Int: return readInteger(*intValue(&value));
    case Enum: return readEnumerated(*enumValue(&value));
    case Real: return readReal(*realValue(&value));
    case OctetString: return readOctetString(*octetStringValue(&value));
    case BitString: return readBitString(*bitStringValue(&value));
    case Oid: return readOid(*oidValue(&value));
    case Seq:
    case Set: return readRecord(*recordValue(&value));
    case SeqOf:
    case SetOf: return readCollection(*listValue(&value));
    case Choice: return readChoice(*choiceValue(&value));
    case Any: return readAny(*anyValue(&value));
    case None:
    case Notation: break;
    }
    return false;
}

bool ValueReader::readReference(KdAsn1MdValueRefValueC& value) {
    const Mark start = scanner_.GetSync();
    if (const auto name = scanner_.GetIdentifier()) {
        if (scanner_.peek() == Token::Colon) // The identifier of a CHOICE value.
            return false;
        value.setValue(newReference(*name));
        return true;
    }
    scanner_.ReSync(start);
    const auto module = scanner_.GetModRef();
    if (!module || !scanner_.GetDot())
        return false;
    const auto name = scanner_.GetIdentifier();
    // Before the dot a failure only means that this is no reference. Behind Module. nothing but an
    // identifier can follow, so its absence is rejected with a message.
    if (!name)
        return reject(value, asn1msg::kInvalidExternalValueReference);
    value.setValue(newReference(*name, *module));
    return true;
}

KdAsn1MdValueRefBaseC* ValueReader::newReference(std::string_view name,
                                                 std::string_view module) const {
    const auto here = [this] { return kdLocation(Context::CurrentFileName(), scanner_.lineNum()); };
    KdAsn1MdModIdC* origin =
        module.empty() ? nullptr : kdNew<KdAsn1MdModIdC>(module, Context::CurrentDocId(), here());
    return kdNew<KdAsn1MdValueRefBaseC>(name, Context::CurrentModId(), here(), origin);
}

} // namespace asn1

KdAsn1MdValueC* KdAsn1MdTypeC::strToTextStreamIn(std::string_view text) {
    // The stream lives only during this call, so the caller cannot learn where the value ended.
    std::istringstream input{std::string(text)};
    return textStreamIn(input);
}

KdAsn1MdValueC* KdAsn1MdTypeC::textStreamIn(std::istream& input) {
    KdAsn1MdVPLexC scanner(input, Context::CurrentLine(), Context::CurrentFileName());
    KdAsn1MdValueC* value = textStreamIn(scanner);
    scanner.Sync();
    return value;
}

KdAsn1MdValueC* KdAsn1MdTypeC::textStreamIn(KdAsn1MdVPLexC& scanner) {
    return asn1::ValueReader(scanner).read(this);
}

bool KdAsn1MdValueC::textStreamInUpdate(std::istream& input) {
    KdAsn1MdVPLexC scanner(input, Context::CurrentLine(), Context::CurrentFileName());
    return textStreamInUpdate(scanner);
}

bool KdAsn1MdValueC::textStreamInUpdate(KdAsn1MdVPLexC& scanner) {
    // The kind of this value decides what is read, without a look at its underlying type. No
    // reference is tried first: one is accepted only when this is itself a value reference.
    return asn1::ValueReader(scanner).readInto(*this);
}
