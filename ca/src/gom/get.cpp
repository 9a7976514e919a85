// The default get method.
#include "ca/src/encoded.h"
#include "ca/src/gom/attribute_list.h"
#include "ca/src/gom/method.h"
#include "ca/src/inline_vector.h"
#include "ca/src/mit/name.h"
#include "ca/src/reply.h"
#include "ca/src/value.h"
#include "platform/ber/reader.h"
#include "platform/xmp/codec.h"

#include <string>
#include <unordered_set>

namespace quaro {

namespace {

xom::KnownClass resultClass(XOM_OCTETS(MP_C_CMIS_GET_RESULT));
xom::KnownClass listErrorClass(XOM_OCTETS(MP_C_CMIS_GET_LIST_ERROR));
xom::KnownClass statusesClass(XOM_OCTETS(MP_C_SETOF_GET_INFO_STATUS));

AttributeList::Form getForm(const char* noAttributeList) {
    return {&resultClass,
            &listErrorClass,
            &statusesClass,
            XOM_ID(MP_C_GET_INFO_STATUS),
            MP_GET_INFO_LIST,
            MP_GET_INFO_STATUS,
            MP_ATTRIBUTE_ID_ERROR,
            noAttributeList,
            "GOM GET: Failed add MP_GET_INFO_LIST",
            nullptr};
}

void ca_gomAddErrorInGetListError(AttributeList& list, OM_enumeration status,
                                  const OM_descriptor* attributeId) {
    const OM_descriptor error[] = {xom::ofClass(XOM_ID(MP_C_ATTRIBUTE_ID_ERROR)),
                                   xom::enumeration(MP_ERROR_STATUS, status),
                                   xom::object(MP_ATTRIBUTE_ID, attributeId), xom::kEnd};
    list.addError(error);
}

// An attribute that cannot be read is left out. One that this instance lacks, as an attribute of
// a conditional package that it does not have, is left out of a get of all attributes, and is
// noSuchAttribute for the identifier that a get names.
[[gnu::always_inline]] inline void readInto(AttributeList& list, const Subject& subject,
                                            ca_attribute_t& attribute,
                                            OM_private_object requested = nullptr) {
    if (!attribute.get)
        return;
    const AttributeValue read(subject, attribute);
    if (read.code() != OM_SUCCESS)
        list.check(read.code());
    else if (read.holdsValue())
        list.add(attribute, read.value);
    else if (!read.isAbsent())
        ca_gomAddErrorInGetListError(list, MP_E_ACCESS_DENIED,
                                     ca_gomBuildAttributeId(attribute).get());
    else if (requested)
        ca_gomAddErrorInGetListError(list, MP_E_NO_SUCH_ATTRIBUTE, requested);
}

// What tells one requested identifier from another: its form, and the octets or number in it.
std::string keyOf(const OM_descriptor& form) {
    if (form.type == OM_NO_MORE_TYPES)
        return {};
    std::string key(1, form.type == MP_GLOBAL_FORM ? 'g' : 'l');
    if (xom::isString(xom::syntaxOf(form)))
        key.append(static_cast<const char*>(form.value.string.elements), form.value.string.length);
    else
        key.append(std::to_string(form.value.integer));
    return key;
}

bool isSameIdentifier(const OM_descriptor& a, const OM_descriptor& b) {
    if (a.type != b.type)
        return false;
    if (xom::isString(xom::syntaxOf(a)) || xom::isString(xom::syntaxOf(b)))
        return xom::isString(xom::syntaxOf(a)) == xom::isString(xom::syntaxOf(b)) &&
               xom::view(a.value.string) == xom::view(b.value.string);
    return a.value.integer == b.value.integer;
}

// The identifiers that a get has named, each of which it answers once: a repetition has no
// meaning of its own. A few are compared one by one, more are kept by their keys.
class Named {
public:
    bool isNew(const OM_descriptor& form) {
        if (few_.size() < kFew) {
            for (const OM_descriptor& each : few_)
                if (isSameIdentifier(each, form))
                    return false;
            few_.push_back(form);
            return true;
        }
        if (keys_.empty())
            for (const OM_descriptor& each : few_)
                keys_.insert(keyOf(each));
        return keys_.insert(keyOf(form)).second;
    }

private:
    static constexpr std::size_t kFew = 16;
    InlineVector<OM_descriptor, kFew> few_;
    std::unordered_set<std::string> keys_;
};

// The form that an identifier holds, as identifierIn gives it first: the global one, else the local
// one; null for none, with the code of the failed read. The identifiers of a decoded request are
// private objects, read in place: their values are in the order of their types.
class FormIn {
public:
    explicit FormIn(OM_private_object identifier) {
        if (identifier && xom::isPrivate(identifier)) {
            for (const OM_descriptor& value : xom::Object::from(identifier).values()) {
                if (value.type == MP_GLOBAL_FORM || value.type == MP_LOCAL_FORM) {
                    form_ = &value;
                    return;
                }
            }
            return;
        }
        read_ = identifierIn(identifier);
        form_ = read_.empty() ? nullptr : &read_[0];
    }
    FormIn(const FormIn&) = delete;
    FormIn& operator=(const FormIn&) = delete;

    const OM_descriptor* form() const { return form_; }
    OM_return_code code() const { return read_.code(); }

private:
    const OM_descriptor* form_ = nullptr;
    xom::Values read_;
};

void readSome(const Subject& subject, OM_private_object idList, AttributeList& list) {
    static constexpr OM_descriptor kNoForm = {OM_NO_MORE_TYPES, OM_S_NO_MORE_SYNTAXES, {}};
    const xom::Values ids(idList, MP_ATTRIBUTE_ID);
    list.check(ids.code());
    Named named;
    for (const OM_descriptor* id = ids.begin(); id != ids.end() && list.ok(); ++id) {
        const FormIn identifier(id->value.object);
        const OM_descriptor& form = identifier.form() ? *identifier.form() : kNoForm;
        if (!named.isNew(form))
            continue;
        const AttributeLookup found = !identifier.form() ? AttributeLookup{identifier.code()}
                                                         : findAttribute(subject.moClass(), form);
        list.check(found.code);
        if (found.attribute)
            readInto(list, subject, *found.attribute, id->value.object);
        else
            ca_gomAddErrorInGetListError(list, MP_E_NO_SUCH_ATTRIBUTE, id->value.object);
    }
}

void readAll(const Subject& subject, AttributeList& list, AttributeList::Reader reader) {
    // Attributes gathered as their encodings need no room made: most objects' fit in the list.
    if (reader == AttributeList::Reader::Anyone) {
        std::size_t readable = 0;
        forEachAttribute(subject.moClass(), [&](ca_attribute_t& attribute, ca_class_t&) {
            readable += attribute.get != nullptr;
            return true;
        });
        list.reserve(readable);
    }
    forEachAttribute(subject.moClass(), [&](ca_attribute_t& attribute, ca_class_t&) {
        readInto(list, subject, attribute);
        return list.ok();
    });
}

// Of a get of all attributes, and of some.
const AttributeList::Form kAllForm = getForm("GOM GET: Failed to add MP_ATTRIBUTE_LIST");
const AttributeList::Form kSomeForm = getForm("GOM GET: Failed add MP_ATTRIBUTE_LIST");

// The tags of a get result and of its list (resultTags), and of a linked reply that carries the
// result given as its encoding, learnt once from the stack. Empty unless it writes that reply as
// the result with a tag in place of its own.
struct GetTags {
    ResultTags result;
    ber::Tag linked;
};

std::optional<GetTags> getTags() {
    const auto tags = resultTags(XMP_CLASS(MP_C_CMIS_GET_RESULT), XOM_ID(MP_C_CMIS_GET_RESULT));
    if (!tags)
        return {};
    ber::Writer empty;
    empty.element(tags->result, {});
    const OM_descriptor linked[] = {xom::ofClass(XOM_ID(MP_C_CMIS_LINKED_REPLY_ARGUMENT)),
                                    xom::string(MP_GET_RESULT, OM_S_ENCODING_STRING, empty.bytes()),
                                    xom::kEnd};
    ber::Writer writer;
    if (!xmp::encodeObject(XMP_CLASS(MP_C_CMIS_LINKED_REPLY_ARGUMENT), linked, writer))
        return {};
    const auto reply = ber::onlyElement(writer.bytes());
    if (!reply || !reply->contents.empty() || !reply->tag.constructed)
        return {};
    return GetTags{*tags, reply->tag};
}

// A reply for the stack alone needs no answer object: its result is written here whole, as the
// stack would write it from the encodings of its class, instance and list, and given to the stack
// encoded. A linked reply has class and instance always; the only reply, for an agent that asks
// for them. Empty where the answer takes the way of objects.
std::optional<OM_return_code> sendEncoded(Atom& atom, const Subject& subject,
                                          const AttributeList& list) {
    static const std::optional<GetTags> kTags = getTags();
    const std::optional<ber::Bytes> attributes = list.gathered();
    if (!kTags || !attributes)
        return {};
    const bool linked = atom.operation->linked;
    ber::Writer writer;
    try { // Until the access is freed, the answer may still take the way of objects.
        writer.raw(*attributes);
        Runtime& runtime = runtimeOf(atom.context());
        if (!putResult(writer, kTags->result.list, linked ? kTags->linked : kTags->result.result,
                       linked || runtime.addMocAndMoi ? atom.node.get() : nullptr,
                       runtime.lastSuperior))
            return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
    subject.freeAccess();
    return giveEncodedAnswer(atom, writer, linked ? Reply::Linked : Reply::Only);
}

} // namespace

OM_return_code ca_gomGetAllAtt(const Subject& subject, xom::Handle& answer,
                               AttributeList::Reader reader) {
    if (!subject.moClass().gdmo)
        return OM_SUCCESS;
    AttributeList list(subject.context, kAllForm, reader);
    readAll(subject, list, reader);
    return list.finish(answer);
}

OM_return_code ca_gomGetAllAttEncoded(const Subject& subject, xom::Handle& answer,
                                      ber::Writer& list) {
    constexpr auto kReader = AttributeList::Reader::StackOnly;
    if (!subject.moClass().gdmo)
        return OM_SUCCESS;
    AttributeList attributes(subject.context, kAllForm, kReader);
    readAll(subject, attributes, kReader);
    const std::optional<ber::Bytes> gathered = attributes.gathered();
    if (!gathered)
        return attributes.finish(answer);
    return xom::building([&] {
        list.raw(*gathered);
        list.wrap(ber::kSet, 0);
    });
}

OM_return_code ca_gomGetMethodRsp(Atom& atom, const Subject& subject) {
    traceReceived(atom);
    if (const auto ended = applyFilter(atom, subject))
        return *ended;
    xom::Handle answer;
    // A copy of the argument has its own list.
    OM_private_object idList = atom.ownArgument
                                   ? xom::subobject(atom.argument(), MP_ATTRIBUTE_ID_LIST)
                                   : atom.operation->attributeIdList;
    if (!idList && !subject.moClass().gdmo)
        return finish(atom, subject, nullptr);
    // The answer goes straight to the stack, unless a trace prints it.
    const auto reader = printsReplies(atom.context(), MP_GET_IND)
                            ? AttributeList::Reader::Anyone
                            : AttributeList::Reader::StackOnly;
    AttributeList list(subject.context, idList ? kSomeForm : kAllForm, reader);
    if (idList)
        readSome(subject, idList, list);
    else
        readAll(subject, list, reader);
    if (const auto sent = sendEncoded(atom, subject, list))
        return *sent;
    const OM_return_code code = list.finish(answer);
    return code == OM_SUCCESS ? finish(atom, subject, answer.get()) : fail(atom, subject);
}

} // namespace quaro
