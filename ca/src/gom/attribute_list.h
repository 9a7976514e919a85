// The answer to a get or a set, gathered attribute by attribute.
#pragma once

#include "ca/kit/attribute_encoding.h"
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

    // Adds the value that a get or a set wrote. Inline, as a get adds each value of each object.
    [[gnu::always_inline]] void add(const ca_attribute_t& attribute, const OM_descriptor& value) {
        if (encodes_ && builder_.ok()) {
            AttributeNumbers numbers;
            const EncodedAttribute encoded(attribute.id->priv, value, numbers);
            if (encoded.way() == ValueWay::Inline &&
                (append(encoded) || appendGrowing(attribute.id->priv, value)))
                return;
        }
        addObject(attribute, value);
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

    // At the end of the list, written forward, as its size is known before. False where the
    // list has no room for it. Nothing is called here, so that the attribute's elements stay in
    // registers.
    [[gnu::always_inline]] bool append(const EncodedAttribute& encoded) {
        const std::size_t at = encoded_.size();
        const std::size_t size = encoded.size();
        if (at + size > encoded_.capacity())
            return false;
        encoded_.resizeForOverwrite(at + size);
        encoded.put(encoded_.data() + at);
        return true;
    }
    // The same, after making room; false where the room cannot be made, which fails the list.
    [[gnu::noinline]] bool appendGrowing(const OM_descriptor& id, const OM_descriptor& value);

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
