// The notations of the values that are made of other values.
#include "asn1md/model/messages.h"
#include "asn1md/notation/value_reader.h"
#include "asn1md/resolve/type_chain.h"

#include <algorithm>

namespace asn1 {
namespace {

void nameOnRequest(KdAsn1MdValueC& element, const KdAsn1MdTypeC& component) {
    if (KdAsn1MdRelookCtxtC::SetFieldNames())
        element.setName(component.name());
}

bool hasMandatory(auto first, auto last) {
    return std::any_of(first, last, [](const KdAsn1MdTypeC* each) { return each->isMandatory(); });
}

} // namespace

// What follows the left brace of a SEQUENCE value that is not empty.
class ValueReader::SequenceReader {
public:
    SequenceReader(ValueReader& reader, KdAsn1MdRecordValueC& value,
                   const KdAsn1MdRecordTypeC& type)
        : reader_(reader), scanner_(reader.scanner_), value_(value), type_(type),
          at_(componentsOf(type).begin()), end_(componentsOf(type).end()) {}

    bool read() {
        for (; at_ != end_; ++at_)
            if (!readSeparator() || !readComponent())
                return false;
        if (!scanner_.GetRightBrace())
            return false;
        value_.setValue(std::move(elements_));
        return true;
    }

private:
    // The right brace stays unread, so that each component left can be found missing.
    bool readSeparator() {
        if (!std::exchange(separatorDue_, false) || scanner_.peek() == Token::RightBrace)
            return true;
        return scanner_.GetSeqContinuation().has_value();
    }

    bool readComponent() {
        const Mark start = scanner_.GetSync();
        const bool hasIdentifier = scanner_.accept(Token::Identifier);
        if (const auto named = hasIdentifier ? findAhead(scanner_.text()) : end_; named != end_) {
            if (hasMandatory(at_, named))
                return reader_.reject(value_, asn1msg::kMandatorySequenceValueMissing);
            at_ = named;
            KdAsn1MdValueC* element = readElement();
            if (element)
                element->setName((*at_)->name());
            return append(element);
        }
        scanner_.ReSync(start);
        const bool isRequired = hasIdentifier || (*at_)->isMandatory();
        KdAsn1MdValueC* element = isRequired ? readElement() : reader_.tryRead(*at_);
        if (element)
            nameOnRequest(*element, **at_);
        return append(element) || !isRequired;
    }

    Components::iterator findAhead(std::string_view name) const {
        const KdAsn1MdTypeC* component = componentNamed(type_, name);
        return component ? std::find(at_, end_, component) : end_;
    }

    KdAsn1MdValueC* readElement() {
        KdMsgHold hold;
        KdAsn1MdValueC* element = reader_.read(*at_);
        if (element)
            hold.drop();
        return element;
    }

    bool append(KdAsn1MdValueC* element) {
        if (!element)
            return false;
        elements_.addLast(element);
        separatorDue_ = true;
        return true;
    }

    ValueReader& reader_;
    KdAsn1MdVPLexC& scanner_;
    KdAsn1MdRecordValueC& value_;
    const KdAsn1MdRecordTypeC& type_;
    Components::iterator at_;
    const Components::iterator end_;
    KdAsn1MdListValueC::Elements elements_;
    bool separatorDue_ = false;
};

// What follows the left brace of a SET value that is not empty. The named values take their
// components first; the others then try those that remain.
class ValueReader::SetReader {
public:
    SetReader(ValueReader& reader, KdAsn1MdRecordValueC& value, const KdAsn1MdRecordTypeC& type)
        : reader_(reader), scanner_(reader.scanner_), value_(value), type_(type) {
        remaining_.addAll(componentsOf(type));
    }

    bool read() {
        if (!readNamedValues())
            return false;
        const Mark end = scanner_.GetSync();
        KdAsn1MdListValueC::Elements elements;
        for (Entry& entry : entries_) {
            if (!entry.value && !readUnnamedValue(entry))
                return false;
            elements.addLast(entry.value);
        }
        scanner_.ReSync(end);
        if (hasMandatory(remaining_.begin(), remaining_.end()))
            return reader_.reject(value_, asn1msg::kMandatorySetValueMissing);
        value_.setValue(std::move(elements));
        return true;
    }

private:
    struct Entry {
        Mark start;
        KdAsn1MdValueC* value = nullptr;
    };

    bool readNamedValues() {
        for (;;) {
            Entry& entry = entries_.emplace_back(Entry{scanner_.GetSync()});
            if (!(scanner_.accept(Token::Identifier) ? readNamedValue(entry)
                                                     : scanner_.SkipBlock()))
                return false;
            const std::optional<bool> more = scanner_.GetSeqContinuation();
            if (!more || !*more)
                return more.has_value();
            if (remaining_.empty())
                return reader_.reject(value_, asn1msg::kTooManySetValues);
        }
    }

    bool readNamedValue(Entry& entry) {
        KdAsn1MdTypeC* component = componentNamed(type_, scanner_.text());
        if (!remaining_.remove(component))
            return reader_.reject(value_, asn1msg::kUnknownSetIdentifier);
        entry.value = reader_.read(component);
        if (entry.value)
            entry.value->setName(component->name());
        return entry.value != nullptr;
    }

    bool readUnnamedValue(Entry& entry) {
        scanner_.ReSync(entry.start);
        if (remaining_.empty())
            return reader_.reject(value_, asn1msg::kTooManySetValues);
        for (KdAsn1MdTypeC* component : remaining_) {
            entry.value = reader_.tryRead(component);
            if (entry.value) {
                nameOnRequest(*entry.value, *component);
                remaining_.remove(component);
                return scanner_.GetSeqContinuation().has_value();
            }
        }
        return reader_.reject(value_, asn1msg::kNoMatchingSetComponent);
    }

    ValueReader& reader_;
    KdAsn1MdVPLexC& scanner_;
    KdAsn1MdRecordValueC& value_;
    const KdAsn1MdRecordTypeC& type_;
    KdPtrSetC<KdAsn1MdTypeC> remaining_;
    std::vector<Entry> entries_;
};

bool ValueReader::readRecord(KdAsn1MdRecordValueC& value) {
    const KdAsn1MdRecordTypeC* type = recordType(value.type());
    if (!type || !scanner_.GetLeftBrace())
        return false;
    const Components& components = componentsOf(*type);
    const bool isSet = setValueValue(&value) != nullptr;
    if (components.empty()) {
        if (!scanner_.GetRightBrace())
            return false;
    } else if (!scanner_.IsEmptyList()) {
        return isSet ? SetReader(*this, value, *type).read()
                     : SequenceReader(*this, value, *type).read();
    } else if (hasMandatory(components.begin(), components.end())) {
        return reject(value, isSet ? asn1msg::kMandatorySetValueMissing
                                   : asn1msg::kMandatorySequenceValueMissing);
    }
    value.setValue({});
    return true;
}

bool ValueReader::readCollection(KdAsn1MdListValueC& value) {
    if (!scanner_.GetLeftBrace())
        return false;
    const auto* type = collectionType(value.type());
    KdAsn1MdTypeC* elementType = type ? type->elementType() : nullptr;
    KdAsn1MdListValueC::Elements elements;
    for (std::optional<bool> more = !scanner_.IsEmptyList(); *more;) {
        KdAsn1MdValueC* element = elementType ? read(elementType) : tryReference(nullptr);
        if (!element && !elementType)
            element = readNew(kdNew<KdAsn1MdAnyValueC>(), nullptr);
        if (!element || !(more = scanner_.GetSeqContinuation()))
            return false;
        elements.addLast(element);
    }
    value.setValue(std::move(elements));
    return true;
}

bool ValueReader::readChoice(KdAsn1MdChoiceValueC& value) {
    const KdAsn1MdChoiceTypeC* type = choiceType(value.type());
    if (!type)
        return false;
    if (!scanner_.accept(Token::Identifier))
        return readBareChoice(value, *type);
    KdAsn1MdTypeC* alternative = type->findComponent(scanner_.text());
    if (!scanner_.GetColon())
        return false;
    if (!alternative)
        return reject(value, asn1msg::kInvalidChoiceValue);
    KdAsn1MdValueC* chosen = tryRead(alternative);
    if (!chosen)
        return false;
    value.setIdentifier(alternative->name());
    value.setValue(chosen);
    return true;
}

// Without an identifier, exactly one alternative must be able to read the text.
bool ValueReader::readBareChoice(KdAsn1MdChoiceValueC& value, const KdAsn1MdChoiceTypeC& type) {
    if (type.isRecursive())
        return reject(value, asn1msg::kUnnamedValueInCyclicChoice);
    const Mark start = scanner_.GetSync();
    Outcome chosen;
    for (KdAsn1MdTypeC* alternative : type.alternatives()) {
        KdAsn1MdValueC* candidate = tryRead(alternative);
        if (!candidate)
            continue;
        if (chosen.value)
            return reject(value, asn1msg::kInvalidChoiceValue);
        chosen = {candidate, scanner_.GetSync()};
        scanner_.ReSync(start);
    }
    if (!chosen.value)
        return reject(value, asn1msg::kInvalidChoiceValue);
    scanner_.ReSync(chosen.end);
    value.setIdentifier({});
    value.setValue(chosen.value);
    return true;
}

bool ValueReader::readAny(KdAsn1MdAnyValueC& value) {
    std::string alternative;
    if (scanner_.accept(Token::Identifier)) {
        alternative = scanner_.text();
        if (!scanner_.GetColon())
            return false;
    }
    KdAsn1MdValueC* contents = readAnyContents(value);
    if (!contents)
        return false;
    if (!alternative.empty()) {
        auto* choice = kdNew<KdAsn1MdChoiceValueC>(contents);
        choice->setIdentifier(std::move(alternative));
        contents = choice;
    }
    value.setValue(contents);
    return true;
}

// The first token tells the class. Text in braces has to wait until its type is known.
KdAsn1MdValueC* ValueReader::readAnyContents(const KdAsn1MdAnyValueC& value) {
    switch (scanner_.peek()) {
    case Token::LeftBrace: {
        auto text = scanner_.GetBlock();
        return text ? kdNew<KdAsn1MdValueNotationValueC>(std::move(*text)) : nullptr;
    }
    case Token::Identifier: return readNew(kdNew<KdAsn1MdValueRefValueC>(), nullptr);
    case Token::Number:
    case Token::BigNumber:
    case Token::Minus: return readNew(kdNew<KdAsn1MdIntValueC>(), nullptr);
    case Token::Null: return readNew(kdNew<KdAsn1MdNullValueC>(), nullptr);
    case Token::MinusInfinity:
    case Token::PlusInfinity: return readNew(kdNew<KdAsn1MdRealValueC>(), nullptr);
    case Token::Boolean: return readNew(kdNew<KdAsn1MdBoolValueC>(), nullptr);
    case Token::HexString:
    case Token::BinaryString:
    case Token::CharString: return readNew(kdNew<KdAsn1MdOctetStringValueC>(), nullptr);
    case Token::Ber: return silently([this] { return readEncoding(); });
    default: reject(value, asn1msg::kAnyValueExpected); return nullptr;
    }
}

// $ber : '0500'H
KdAsn1MdValueC* ValueReader::readEncoding() {
    scanner_.GetToken();
    auto encoding = scanner_.GetColon() ? scanner_.GetHexString() : std::nullopt;
    if (!encoding)
        return nullptr;
    auto* value = kdNew<KdAsn1MdValueNotationValueC>(std::move(encoding->octets));
    value->setNotation(KdAsn1MdValueNotationValueC::Notation::Ber);
    return value;
}

} // namespace asn1
