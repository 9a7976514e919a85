// The Tcl forms of the values that are made of other values.
#include "asn1md/notation/tcl_reader.h"
#include "kordelix/characters.h"

namespace asn1 {

using namespace asn1msg;

bool TclReader::expectOuter(std::string_view brace, const Message& otherwise) {
    return !isNested() || expect(brace, otherwise);
}

TclReader::Token TclReader::readFieldName(const Message& otherwise) {
    Token name = needToken();
    if (!name || chars::isLower(name->front()) || isInventedName(*name))
        return name;
    reject(otherwise, *name);
    return std::nullopt;
}

// Comparisons and checks know a part by the component that it was read as.
KdAsn1MdValueC* TclReader::readPart(KdAsn1MdTypeC* type) {
    KdAsn1MdValueC* part = type ? type->tclStreamIn(lexer_, value_.type()) : nullptr;
    if (part)
        part->setRelookedType(type);
    return part;
}

bool TclReader::readSequence() {
    const KdAsn1MdSeqTypeC* type = seqType(value_.type());
    if (!type || !expectOuter("{", kTclSequenceOuterOpenExpected))
        return false;
    Elements fields;
    for (KdAsn1MdTypeC* component : type->normalisedComponents())
        if (!readSequenceField(*component, fields))
            return false;
    if (!expectOuter("}", kTclSequenceOuterCloseExpected))
        return false;
    listValue(&value_)->setValue(std::move(fields));
    return true;
}

// True also when the field is not there, and need not be.
bool TclReader::readSequenceField(KdAsn1MdTypeC& component, Elements& fields) {
    const Mark before = lexer_.mark();
    if (!accept("{")) {
        if (!component.isMandatory())
            return true;
        const Token found = needToken();
        return found && reject(kTclSequenceFieldOpenExpected, component.name(), *found);
    }
    const Token name = readFieldName(kTclSequenceFieldNameExpected);
    if (!name)
        return false;
    if (*name != component.name()) {
        if (component.isMandatory())
            return reject(kTclSequenceFieldMissing, component.name(), *name);
        lexer_.moveMark(before);
        return true;
    }
    KdMsgHold hold;
    KdAsn1MdValueC* field = readPart(&component);
    if (!field)
        return false;
    hold.drop();
    field->setName(*name);
    fields.addLast(field);
    return expect("}", kTclSequenceCloseExpected);
}

bool TclReader::readSet() {
    const KdAsn1MdSetTypeC* type = setType(value_.type());
    if (!type || !expectOuter("{", kTclSetOuterOpenExpected))
        return false;
    KdPtrSetC<KdAsn1MdTypeC> remaining;
    remaining.addAll(type->normalisedComponents());
    Elements fields;
    while (!remaining.empty() && accept("{")) {
        const Token name = readFieldName(kTclSetFieldNameExpected);
        if (!name)
            return false;
        KdAsn1MdTypeC* component = type->findNormalisedComponent(*name);
        if (!remaining.remove(component))
            return reject(kTclUnknownSetField, *name);
        KdAsn1MdValueC* field = readPart(component);
        if (!field || !expect("}", kTclSetCloseExpected))
            return false;
        field->setName(*name);
        fields.addLast(field);
    }
    for (const KdAsn1MdTypeC* component : remaining)
        if (component->isMandatory())
            return reject(kTclSetFieldMissing, component->name());
    if (!expectOuter("}", kTclSetOuterCloseExpected))
        return false;
    listValue(&value_)->setValue(std::move(fields));
    return true;
}

// The list ends before the first text that is no element. Some types find an empty value anywhere,
// which counts as none.
bool TclReader::readCollection() {
    const KdAsn1MdCollectionTypeC* type = collectionType(value_.type());
    if (!type)
        return false;
    const bool isBraced = isNested() && accept("{");
    Elements elements;
    for (char next; (next = lexer_.peekAfterSpace()) != '\0' && next != '}';) {
        const long before = lexer_.position();
        KdMsgHold hold;
        KdAsn1MdValueC* element = readPart(type->elementType());
        hold.drop();
        if (!element || lexer_.position() == before)
            break;
        elements.addLast(element);
    }
    if (isBraced && !expect("}", seqOfValue(&value_) ? kTclSequenceOfOuterCloseExpected
                                                     : kTclSetOfOuterCloseExpected))
        return false;
    listValue(&value_)->setValue(std::move(elements));
    return true;
}

bool TclReader::readChoice() {
    const KdAsn1MdChoiceTypeC* type = choiceType(value_.type());
    if (!type || !expectOuter("{", kTclChoiceOuterOpenExpected) ||
        !expect("{", kTclChoiceOpenExpected))
        return false;
    const Token name = readFieldName(kTclDiscriminatorExpected);
    if (!name)
        return false;
    KdAsn1MdTypeC* alternative = type->findComponent(*name);
    if (!alternative)
        return reject(kTclUnknownDiscriminator, *name);
    KdAsn1MdValueC* chosen = readPart(alternative);
    if (!chosen || !expect("}", kTclChoiceCloseExpected) ||
        !expectOuter("}", kTclChoiceOuterCloseExpected))
        return false;
    choiceValue(&value_)->setIdentifier(*name);
    choiceValue(&value_)->setValue(chosen);
    return true;
}

// The text waits for the relook, which knows its type.
bool TclReader::readAny() {
    const Token text = lexer_.peekAfterSpace() == '\0' ? Token("") : lexer_.getAnyValue();
    if (!text)
        return reject(kTclEndOfInput);
    auto* kept = kdNew<KdAsn1MdValueNotationValueC>(*text);
    kept->setNotation(KdAsn1MdValueNotationValueC::Notation::Tcl);
    anyValue(&value_)->setValue(kept);
    anyValue(&value_)->setFirstRead(nullptr);
    return true;
}

} // namespace asn1
