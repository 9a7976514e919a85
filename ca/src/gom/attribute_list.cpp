#include "ca/src/gom/attribute_list.h"

#include "platform/xom/object.h"

namespace quaro {

namespace {

xom::KnownClass attributeClass(XOM_OCTETS(MP_C_ATTRIBUTE));
xom::KnownClass attributeIdClass(XOM_OCTETS(MP_C_ATTRIBUTE_ID));
xom::KnownClass attributesClass(XOM_OCTETS(MP_C_SETOF_ATTRIBUTE));

} // namespace

AttributeList::AttributeList(ca_context_t* context, const Form& form)
    : form_(form), builder_(context) {
    start(*form.result, MP_ATTRIBUTE_LIST, attributesClass, form.noAttributeList);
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

void AttributeList::addValue(const ca_attribute_t& attribute, OM_descriptor& value) {
    if (hasErrors_) {
        const Attribute object(attribute, value);
        addStatus(xom::object(MP_ATTRIBUTE, object.get()));
    } else if (builder_.ok()) {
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
    releaseValue(attribute, value);
}

void AttributeList::reserve(std::size_t count) {
    if (builder_.ok() && !hasErrors_)
        builder_.check(xom::building([&] { xom::Object::from(list_).reserve(count); }));
}

void AttributeList::addError(const OM_descriptor* error) {
    if (!std::exchange(hasErrors_, true)) {
        const xom::Handle result = std::move(answer_);
        const xom::Values gathered(list_, MP_ATTRIBUTE);
        builder_.check(gathered.code());
        start(*form_.listError, form_.statusesType, *form_.statuses, form_.noStatusList);
        for (const OM_descriptor& attribute : gathered)
            addStatus(attribute);
    }
    addStatus(xom::object(form_.errorType, error), form_.noError);
}

OM_return_code AttributeList::finish(xom::Handle& answer) {
    if (ok())
        answer = std::move(answer_);
    return builder_.code();
}

} // namespace quaro
