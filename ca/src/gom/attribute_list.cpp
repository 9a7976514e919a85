#include "ca/src/gom/attribute_list.h"

#include "ca/src/encoded.h"
#include "platform/ber/reader.h"
#include "platform/xom/object.h"

#include <cstring>

namespace quaro {

namespace {

xom::KnownClass attributeClass(XOM_OCTETS(MP_C_ATTRIBUTE));
xom::KnownClass attributeIdClass(XOM_OCTETS(MP_C_ATTRIBUTE_ID));
xom::KnownClass attributesClass(XOM_OCTETS(MP_C_SETOF_ATTRIBUTE));

constexpr xmp::Field kValue{MP_ATTRIBUTE_VALUE, xmp::kAnySyntax};
constexpr std::size_t kUsualAttributeSize = 32;

// An MP_C_ATTRIBUTE as the stack encodes it; false for a value that it refuses.
bool putAttribute(const OM_descriptor& id, const OM_descriptor& value, ber::Writer& writer) {
    if (!xmp::encodeValue(kValue, value, writer) || !putIdentifier(id, writer))
        return false;
    writer.wrap(ber::kSequence, 0);
    return true;
}

constexpr std::size_t lengthSize(std::size_t length) {
    std::size_t size = 1;
    if (length > ber::kSevenBits)
        for (; length != 0; length >>= 8)
            ++size;
    return size;
}

// One element of an attribute, as the stack writes it: octets that are the whole element, or the
// contents of a primitive element under a one-octet identifier.
struct Element {
    std::uint8_t identifier = 0; // 0 for a whole element.
    const char* octets = nullptr;
    std::size_t length = 0;

    std::size_t size() const { return identifier ? 1 + lengthSize(length) + length : length; }

    // Where the contents go.
    [[gnu::always_inline]] char* putHeader(char* at) const {
        *at++ = static_cast<char>(identifier);
        at += lengthSize(length);
        ber::putLength(at, length);
        return at;
    }

    // For a length that is known to take one octet.
    [[gnu::always_inline]] char* putShort(char* at) const {
        if (identifier) {
            *at++ = static_cast<char>(identifier);
            *at++ = static_cast<char>(length);
        }
        copyOctets(at, octets, length);
        return at + length;
    }

    [[gnu::always_inline]] char* put(char* at) const {
        if (identifier)
            at = putHeader(at);
        copyOctets(at, octets, length);
        return at + length;
    }
};

constexpr std::uint8_t identifierOf(ber::Tag tag) {
    return static_cast<std::uint8_t>(static_cast<std::uint8_t>(tag.tagClass) |
                                     (tag.constructed ? ber::kConstructedBit : 0) | tag.number);
}

// The contents of an INTEGER or ENUMERATED, at the end of `word`.
Element integerElement(std::uint8_t identifier, OM_integer value,
                       char (&word)[ber::kMaxIntegerSize]) {
    char* const end = word + sizeof word;
    const char* const start = ber::putInteger(end, value);
    return {identifier, start, static_cast<std::size_t>(end - start)};
}

// The attribute's identifier, as putIdentifier writes it; false where that takes another way.
bool identifierElement(const OM_descriptor& form, Element& element,
                       char (&word)[ber::kMaxIntegerSize]) {
    const OM_syntax syntax = xom::syntaxOf(form);
    const OM_string& text = form.value.string;
    if (form.type == MP_GLOBAL_FORM && syntax == OM_S_OBJECT_IDENTIFIER_STRING &&
        (text.length == 0 || text.elements))
        element = {identifierOf(ber::context(0)), static_cast<const char*>(text.elements),
                   text.length};
    else if (form.type == MP_LOCAL_FORM && (syntax == OM_S_INTEGER || syntax == OM_S_ENUMERATION))
        element = integerElement(identifierOf(ber::context(1)), form.value.integer, word);
    else
        return false;
    return true;
}

// The value of a syntax that the stack writes as one element of its own universal tag, as it
// writes a value of any type: an encoding as it stands, a value never set as NULL. False for an
// object, or for anything that the stack may refuse, which take the stack's own way.
bool contentElement(const OM_descriptor& value, Element& element,
                    char (&word)[ber::kMaxIntegerSize]) {
    const OM_syntax syntax = xom::syntaxOf(value);
    const OM_string& text = value.value.string;
    const auto octets = static_cast<const char*>(text.elements);
    if (syntax == OM_S_INTEGER || syntax == OM_S_ENUMERATION) {
        element = integerElement(identifierOf(ber::universal(syntax)), value.value.integer, word);
    } else if (syntax == OM_S_ENCODING_STRING && text.length != 0) {
        if (!octets || !ber::onlyElement(xom::view(text)))
            return false;
        element = {0, octets, text.length};
    } else if (syntax == OM_S_NO_MORE_SYNTAXES || syntax == OM_S_NULL ||
               syntax == OM_S_ENCODING_STRING) {
        element = {identifierOf(ber::kNull), nullptr, 0};
    } else if (syntax == OM_S_BOOLEAN) {
        element = {identifierOf(ber::kBoolean), value.value.boolean != OM_FALSE ? "\xff" : "\0", 1};
    } else if (xom::isString(syntax) && syntax < ber::kLongTagNumber &&
               (text.length == 0 || octets)) {
        const bool noBits = syntax == OM_S_BIT_STRING && text.length == 0;
        element = {identifierOf(ber::universal(syntax)), noBits ? "\0" : octets,
                   noBits ? std::size_t{1} : text.length};
    } else {
        return false;
    }
    return true;
}

} // namespace

AttributeList::AttributeList(ca_context_t* context, const Form& form, Reader reader)
    : form_(form), builder_(context), encodes_(reader == Reader::StackOnly) {
    if (!encodes_)
        start(*form.result, MP_ATTRIBUTE_LIST, attributesClass, form.noAttributeList);
}

// Attributes gathered as their encodings have their result made only when it is needed: a linked
// reply takes them without it.
bool AttributeList::makeResult() {
    if (!answer_)
        builder_.check(xom::building([&] { answer_.reset(form_.result->make().release()); }),
                       form_.noAttributeList);
    return builder_.ok();
}

std::optional<ber::Bytes> AttributeList::gathered() const {
    if (!ok() || !encodes_)
        return {};
    return ber::Bytes(encoded_.data(), encoded_.size());
}

// Written forward at the end of the list, as every size is known before.
bool AttributeList::append(const OM_descriptor& id, const OM_descriptor& value) {
    char idWord[ber::kMaxIntegerSize];
    char valueWord[ber::kMaxIntegerSize];
    Element idElement;
    Element valueElement;
    if (!builder_.ok())
        return true;
    if (!identifierElement(id, idElement, idWord) ||
        !contentElement(value, valueElement, valueWord))
        return false;
    const std::size_t at = encoded_.size();
    // Nearly every attribute is short: its SEQUENCE holds at most 127 octets, so that each of its
    // lengths is one octet.
    const std::size_t contents =
        2 + idElement.length + (valueElement.identifier ? 2 : 0) + valueElement.length;
    if (contents <= ber::kSevenBits) {
        builder_.check(xom::building([&] { encoded_.resizeForOverwrite(at + 2 + contents); }));
        if (builder_.ok()) {
            char* const start = encoded_.data() + at;
            start[0] = static_cast<char>(identifierOf(ber::kSequence));
            start[1] = static_cast<char>(contents);
            valueElement.putShort(idElement.putShort(start + 2));
        }
        return true;
    }
    const Element sequence{identifierOf(ber::kSequence), nullptr,
                           idElement.size() + valueElement.size()};
    builder_.check(xom::building([&] { encoded_.resizeForOverwrite(at + sequence.size()); }));
    if (builder_.ok())
        valueElement.put(idElement.put(sequence.putHeader(encoded_.data() + at)));
    return true;
}

// A value that the stack would refuse takes the way of objects, where it fails as it always has.
// False when it is to go there.
bool AttributeList::addEncoded(const ca_attribute_t& attribute, const OM_descriptor& value) {
    ber::Writer writer;
    if (putAttribute(attribute.id->priv, value, writer)) {
        const ber::Bytes octets = writer.bytes();
        builder_.check(xom::building([&] { encoded_.append(octets.data(), octets.size()); }));
        return true;
    }
    if (!makeResult())
        return true;
    builder_.check(xom::building([&] {
        xom::ObjectPtr list = attributesClass.make();
        list_ = list.get();
        xom::Object::from(answer_.get()).adopt(MP_ATTRIBUTE_LIST, std::move(list));
    }));
    addGathered(false);
    return !builder_.ok();
}

// The attributes gathered as encodings, each now a value of the list, or the content of a status.
void AttributeList::addGathered(bool asStatuses) {
    encodes_ = false;
    ber::Bytes rest(encoded_.data(), encoded_.size());
    while (const auto attribute = ber::takeElement(rest)) {
        const OM_descriptor value =
            xom::string(MP_ATTRIBUTE, OM_S_ENCODING_STRING, attribute->whole);
        if (asStatuses)
            addStatus(value);
        else
            builder_.add(list_, value);
    }
    encoded_.clear();
}

void AttributeList::start(xom::KnownClass& answerClass, OM_type listType,
                          xom::KnownClass& listClass, const char* line) {
    answer_.reset();
    list_ = nullptr;
    if (!builder_.ok())
        return;
    const OM_return_code code = xom::building([&] {
        xom::ObjectPtr answer = answerClass.make();
        xom::ObjectPtr list = listClass.make();
        OM_private_object const madeList = list.get();
        answer->adopt(listType, std::move(list));
        answer_.reset(answer.release());
        list_ = madeList;
    });
    builder_.check(code, line);
}

void AttributeList::addStatus(const OM_descriptor& content, const char* line) {
    builder_.add(list_, xom::object(form_.statusType, Wrapper(form_.status, content).get()), line);
}

void AttributeList::addObject(const ca_attribute_t& attribute, const OM_descriptor& value) {
    if (hasErrors_) {
        const Attribute object(attribute, value);
        addStatus(xom::object(MP_ATTRIBUTE, object.get()));
    } else if (builder_.ok() && !(encodes_ && addEncoded(attribute, value))) {
        // Made in place: a copy of the public form would walk it and look its classes up.
        builder_.check(xom::building([&] {
            xom::ObjectPtr made = attributeClass.make();
            xom::ObjectPtr id = attributeIdClass.make();
            id->add(attribute.id->priv);
            made->adopt(MP_ATTRIBUTE_ID, std::move(id));
            made->add(xom::retyped(MP_ATTRIBUTE_VALUE, value));
            xom::Object::from(list_).adopt(MP_ATTRIBUTE, std::move(made));
        }));
    }
}

void AttributeList::reserve(std::size_t count) {
    if (!builder_.ok() || hasErrors_)
        return;
    builder_.check(xom::building([&] {
        if (encodes_)
            encoded_.reserve(count * kUsualAttributeSize);
        else
            xom::Object::from(list_).reserve(count);
    }));
}

void AttributeList::addError(const OM_descriptor* error) {
    if (!std::exchange(hasErrors_, true)) {
        const xom::Handle result = std::move(answer_);
        if (encodes_) {
            start(*form_.listError, form_.statusesType, *form_.statuses, form_.noStatusList);
            addGathered(true);
        } else {
            const xom::Values gathered(list_, MP_ATTRIBUTE);
            builder_.check(gathered.code());
            start(*form_.listError, form_.statusesType, *form_.statuses, form_.noStatusList);
            for (const OM_descriptor& attribute : gathered)
                addStatus(attribute);
        }
    }
    addStatus(xom::object(form_.errorType, error), form_.noError);
}

OM_return_code AttributeList::finish(xom::Handle& answer) {
    if (ok() && encodes_ && makeResult()) {
        ber::Writer writer;
        writer.raw({encoded_.data(), encoded_.size()});
        writer.wrap(ber::kSet, 0);
        builder_.check(xom::building([&] {
            xom::Object::from(answer_.get())
                .add(xom::string(MP_ATTRIBUTE_LIST, OM_S_ENCODING_STRING, writer.bytes()));
        }));
    }
    if (ok())
        answer = std::move(answer_);
    return builder_.code();
}

} // namespace quaro
