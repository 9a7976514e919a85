// The answer to a get or a set, gathered attribute by attribute.
#pragma once

#include "ca/src/builder.h"
#include "ca/src/encoded.h"
#include "ca/src/gom/subject.h"
#include "ca/src/inline_vector.h"
#include "platform/ber/tag.h"
#include "platform/ber/writer.h"
#include "platform/xom/object.h"

#include <optional>
#include <string>

namespace quaro {

// An MP_C_ATTRIBUTE as a public object. It refers to the identifier and the value.
class Attribute {
public:
    Attribute(const ca_attribute_t& attribute, const OM_descriptor& value)
        : id_(ca_gomBuildAttributeId(attribute)), descriptors_{
                                                      xom::ofClass(XOM_ID(MP_C_ATTRIBUTE)),
                                                      xom::object(MP_ATTRIBUTE_ID, id_.get()),
                                                      xom::retyped(MP_ATTRIBUTE_VALUE, value),
                                                      xom::kEnd} {}
    Attribute(const Attribute&) = delete;
    Attribute& operator=(const Attribute&) = delete;

    const OM_descriptor* get() const { return descriptors_; }

private:
    Wrapper id_;
    OM_descriptor descriptors_[4];
};

// Starts as a result, and turns into a list error with the first error. After a failure it takes
// nothing more.
class AttributeList {
public:
    // The classes and types that tell a get's list from a set's. The answer and its lists are
    // made in place.
    struct Form {
        xom::KnownClass* result;
        xom::KnownClass* listError;
        xom::KnownClass* statuses;
        OM_object_identifier status;
        OM_type statusesType;
        OM_type statusType;
        OM_type errorType;
        const char* noAttributeList; // Trace lines; the last may be null.
        const char* noStatusList;
        const char* noError;
    };

    // An answer that goes only to the stack may hold its attributes as their encodings, which
    // the stack writes as they stand; anything else that reads it sees objects.
    enum class Reader { Anyone, StackOnly };

    AttributeList(ca_context_t* context, const Form& form, Reader reader = Reader::Anyone);

    bool ok() const { return builder_.ok(); }
    void check(OM_return_code code) { builder_.check(code); }

    // Adds a value that a callback wrote, and releases it. Inline, as a get adds each value of
    // each object.
    void addValue(const ca_attribute_t& attribute, OM_descriptor& value) {
        add(attribute, value);
        releaseValue(attribute, value);
    }
    [[gnu::always_inline]] void addValue(const ca_attribute_t& attribute, ReadValue& read) {
        add(attribute, read.value);
        read.release(attribute);
    }

    void addError(const OM_descriptor* error);

    // Room in the list for as many values, which a list error does not keep.
    void reserve(std::size_t count);

    // Gives the answer, unless something has failed.
    OM_return_code finish(xom::Handle& answer);

    // The attributes gathered so far as their encodings, one after the other; none once anything
    // has failed, or the list has become objects or a list error.
    std::optional<ber::Bytes> gathered() const;

private:
    void start(xom::KnownClass& answerClass, OM_type listType, xom::KnownClass& listClass,
               const char* line);
    void addStatus(const OM_descriptor& content, const char* line = nullptr);
    bool makeResult();

    [[gnu::always_inline]] void add(const ca_attribute_t& attribute, const OM_descriptor& value) {
        if (!encodes_ ||
            !(appendShort(attribute.id->priv, value) || append(attribute.id->priv, value)))
            addObject(attribute, value);
    }

    // What `append` does for the attribute of nearly every get, inline: an identifier in global
    // form, and a number, a plain string or an encoding of one element with a short header, in a
    // SEQUENCE whose lengths each take one octet, with room for it in the list. False where
    // `append` is to take it.
    [[gnu::always_inline]] bool appendShort(const OM_descriptor& id, const OM_descriptor& value) {
        const OM_string identifier = id.value.string;
        if (id.type != MP_GLOBAL_FORM || xom::syntaxOf(id) != OM_S_OBJECT_IDENTIFIER_STRING ||
            !identifier.elements)
            return false;
        const OM_syntax syntax = xom::syntaxOf(value);
        char word[ber::kMaxIntegerSize];
        const char* octets = static_cast<const char*>(value.value.string.elements);
        std::size_t length = value.value.string.length;
        std::size_t header = 2; // The value's own, to be written here; none for an encoding.
        if (syntax == OM_S_INTEGER || syntax == OM_S_ENUMERATION) {
            octets = ber::putInteger(std::end(word), value.value.integer);
            length = static_cast<std::size_t>(std::end(word) - octets);
        } else if (syntax == OM_S_ENCODING_STRING) {
            if (!isShortElement(octets, length))
                return false;
            header = 0;
        } else if (!xom::isString(syntax) || syntax == OM_S_BIT_STRING ||
                   syntax >= ber::kLongTagNumber || (length != 0 && !octets)) {
            return false;
        }
        const std::size_t contents = 2 + identifier.length + header + length;
        const std::size_t at = encoded_.size();
        if (contents > ber::kSevenBits || at + 2 + contents > encoded_.capacity() || !builder_.ok())
            return false;
        encoded_.resizeForOverwrite(at + 2 + contents);
        char* put = encoded_.data() + at;
        put[0] = static_cast<char>(0x30); // SEQUENCE { [0] identifier, value }
        put[1] = static_cast<char>(contents);
        put[2] = static_cast<char>(0x80);
        put[3] = static_cast<char>(identifier.length);
        copyOctets(put + 4, static_cast<const char*>(identifier.elements), identifier.length);
        put += 4 + identifier.length;
        if (header != 0) {
            put[0] = static_cast<char>(syntax);
            put[1] = static_cast<char>(length);
            put += 2;
        }
        copyOctets(put, octets, length);
        return true;
    }

    // One whole element with a short tag and a short definite length, as ber::onlyElement takes it.
    static bool isShortElement(const char* octets, std::size_t length) {
        if (length < 2 || !octets)
            return false;
        const auto identifier = static_cast<std::uint8_t>(octets[0]);
        const auto contents = static_cast<std::uint8_t>(octets[1]);
        return (identifier & ber::kLongTagNumber) != ber::kLongTagNumber &&
               (identifier & ~ber::kConstructedBit) != 0 && contents <= ber::kSevenBits &&
               contents + std::size_t{2} == length;
    }

    // The attribute as its encoding, when it is one that is written here; false otherwise.
    bool append(const OM_descriptor& id, const OM_descriptor& value);
    void addObject(const ca_attribute_t& attribute, const OM_descriptor& value);
    bool addEncoded(const ca_attribute_t& attribute, const OM_descriptor& value);
    void addGathered(bool asStatuses);

    const Form& form_;
    Builder builder_;
    xom::Handle answer_;
    OM_private_object list_ = nullptr; // Inside answer_, and filled in place.
    bool hasErrors_ = false;
    // Until the first error, the attributes of an answer for the stack alone, one after the other.
    // Its list is then one value of the answer. The attributes of most objects fit within it.
    bool encodes_ = false;
    InlineVector<char, 512> encoded_;
};

// Reads every attribute that has a `get`, into a get result or list error. No answer for a class
// without tables.
OM_return_code ca_gomGetAllAtt(const Subject& subject, xom::Handle& answer,
                               AttributeList::Reader reader = AttributeList::Reader::Anyone);

// The same for an answer that goes to the stack alone. When the attributes are gathered as their
// encodings, `list` receives the encoding of their SET OF and no answer is made.
OM_return_code ca_gomGetAllAttEncoded(const Subject& subject, xom::Handle& answer,
                                      ber::Writer& list);

} // namespace quaro
