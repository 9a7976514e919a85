/*
 * Gathers the values of a get or a set into one answer, in either of two forms. As objects, they
 * go straight into a list inside answer_; for an answer that goes to the stack alone, their
 * encodings lie back to back in encoded_ and finish() wraps them as a single value. A value that
 * the stack refuses to encode turns the gathered encodings into objects, and the first error turns
 * either form into a list error. Steps report to builder_, and finish() hands the answer over only
 * if none has failed.
 */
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
// An estimate for reserve() alone: 20 attributes ask for 640 octets, more than the 512 held
// inline. Where it is too low, the room is made later, on appending.
constexpr std::size_t kUsualAttributeSize = 32;

// An MP_C_ATTRIBUTE as the stack encodes it; false for a value that it refuses.
bool putAttribute(const OM_descriptor& id, const OM_descriptor& value, ber::Writer& writer) {
    // The value goes in before the identifier because the writer fills from the end; the sequence
    // header, which needs the length of both, comes last.
    if (!xmp::encodeValue(kValue, value, writer) || !putIdentifier(id, writer))
        return false;
    writer.wrap(ber::kSequence, 0);
    return true;
}

} // namespace

// Keeps a reference to the form, which must outlive the list. With encodings no answer is made
// here, so answer_ and list_ stay null.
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
    // While encodings are being gathered, an empty list gives an empty range, not an empty
    // optional.
    if (!ok() || !encodes_)
        return {};
    return ber::Bytes(encoded_.data(), encoded_.size());
}

bool AttributeList::appendGrowing(const OM_descriptor& id, const OM_descriptor& value) {
    AttributeNumbers numbers;
    // Encoded a second time from the same descriptors. With 500 octets held and 40 to add, the
    // reserve of 540 makes the append below fit.
    const EncodedAttribute encoded(id, value, numbers);
    const std::size_t size = encoded_.size() + encoded.size();
    builder_.check(xom::building([&] { encoded_.reserve(size); }));
    return builder_.ok() && append(encoded);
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
    // True tells addObject() that nothing is left to do, here because the builder holds a failure.
    if (!makeResult())
        return true;
    builder_.check(xom::building([&] {
        xom::ObjectPtr list = attributesClass.make();
        list_ = list.get();
        xom::Object::from(answer_.get()).adopt(MP_ATTRIBUTE_LIST, std::move(list));
    }));
    // The earlier attributes go into the new list first, so the refused one, which addObject()
    // adds next, keeps its place after them.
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
        // The bare pointer is taken before the move, and list_ is set only once the answer owns
        // the list.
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
        // Keeps the old answer alive: the values read below lie in it, while start() replaces
        // answer_ and clears list_.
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
    // With no attributes gathered, the answer still gets a list, an empty SET.
    if (ok() && encodes_ && makeResult()) {
        ber::Writer writer;
        writer.raw({encoded_.data(), encoded_.size()});
        writer.wrap(ber::kSet, 0);
        builder_.check(xom::building([&] {
            xom::Object::from(answer_.get())
                .add(xom::string(MP_ATTRIBUTE_LIST, OM_S_ENCODING_STRING, writer.bytes()));
        }));
    }
    // On a failure the caller's handle is left as it was.
    if (ok())
        answer = std::move(answer_);
    return builder_.code();
}

} // namespace quaro
