#include "tests/support/manager/cmis.h"

namespace test {

namespace {

Value identifier(OM_object_identifier kind, const std::string& id) {
    if (id.find('.') == std::string::npos)
        return object(kind, {{MP_LOCAL_FORM, integer(std::stoi(id))}});
    return object(kind, {{MP_GLOBAL_FORM, oid(id)}});
}

Value instance(OM_type form, const Avas& steps) {
    Value rdns = object(XOM_ID(MP_C_DS_DN));
    for (const auto& [id, value] : steps) {
        const Value ava = object(XOM_ID(MP_C_AVA), {{MP_NAMING_ATTRIBUTE_ID, oid(id)},
                                                    {MP_NAMING_ATTRIBUTE_VALUE, value}});
        rdns.add(MP_RDNS, object(XOM_ID(MP_C_DS_RDN), {{MP_AVAS, ava}}));
    }
    return object(XOM_ID(MP_C_OBJECT_INSTANCE), {{form, rdns}});
}

Value scope(OM_type kind, OM_integer number) {
    return object(XOM_ID(MP_C_SCOPE), {{kind, integer(number)}});
}

Value filter(OM_type kind, const Value& operand) {
    return object(XOM_ID(MP_C_CMIS_FILTER), {{kind, operand}});
}

Value itemFilter(OM_type kind, const Value& assertion) {
    return filter(MP_ITEM, object(XOM_ID(MP_C_FILTER_ITEM), {{kind, assertion}}));
}

Value argument(OM_object_identifier kind, const Selection& selection) {
    return object(kind, {{MP_BASE_MANAGED_OBJECT_CLASS, classId(selection.objectClass)},
                         {MP_BASE_MANAGED_OBJECT_INSTANCE, selection.instance},
                         {MP_SCOPE, selection.scope},
                         {MP_FILTER, selection.filter}});
}

// The MP_C_GET_INFO_STATUS or MP_C_SET_INFO_STATUS objects of a list error.
const Members& statusesOf(const Value& reply) {
    return (reply[MP_GET_INFO_LIST] ? reply[MP_GET_INFO_LIST] : reply[MP_SET_INFO_LIST]).members;
}

} // namespace

Value classId(const std::string& id) {
    return identifier(XOM_ID(MP_C_OBJECT_CLASS), id);
}

Value attributeId(const std::string& id) {
    return identifier(XOM_ID(MP_C_ATTRIBUTE_ID), id);
}

Value actionTypeId(const std::string& id) {
    return identifier(XOM_ID(MP_C_ACTION_TYPE_ID), id);
}

Value eventTypeId(const std::string& id) {
    return identifier(XOM_ID(MP_C_EVENT_TYPE_ID), id);
}

Value attribute(const std::string& id, const Value& value) {
    return object(XOM_ID(MP_C_ATTRIBUTE),
                  {{MP_ATTRIBUTE_ID, attributeId(id)}, {MP_ATTRIBUTE_VALUE, value}});
}

Value attributeList(const Avas& attributes) {
    Value list = object(XOM_ID(MP_C_SETOF_ATTRIBUTE));
    for (const auto& [id, value] : attributes)
        list.add(MP_ATTRIBUTE, attribute(id, value));
    return list;
}

Value name(const Avas& steps) {
    return instance(MP_DISTINGUISHED_NAME, steps);
}

Value localName(const Avas& steps) {
    return instance(MP_LOCAL_DN, steps);
}

Value below(const Value& superior, const std::string& id, const Value& value) {
    Avas steps = stepsOf(superior);
    steps.emplace_back(id, value);
    return instance(superior.members.at(0).first, steps);
}

Value namedScope(OM_integer number) {
    return scope(MP_NAMED_NUMBERS, number);
}

Value firstLevelOnly() {
    return namedScope(MP_T_FIRST_LEVEL_ONLY);
}

Value wholeSubtree() {
    return namedScope(MP_T_WHOLE_SUBTREE);
}

Value individualLevel(OM_integer level) {
    return scope(MP_INDIVIDUAL_LEVELS, level);
}

Value baseToLevel(OM_integer level) {
    return scope(MP_BASE_TO_NTH_LEVEL, level);
}

Value item(OM_type kind, const std::string& id, const Value& asserted) {
    return itemFilter(kind, attribute(id, asserted));
}

Value equality(const std::string& id, const Value& asserted) {
    return item(MP_EQUALITY, id, asserted);
}

Value present(const std::string& id) {
    return itemFilter(MP_PRESENT, attributeId(id));
}

Value substrings(const std::string& id, const Members& parts) {
    Value all = object(XOM_ID(MP_C_SUBSTRINGS));
    for (const auto& [kind, part] : parts) {
        all.add(kind, object(XOM_ID(MP_C_SUBSTRING),
                             {{MP_ATTRIBUTE_ID, attributeId(id)}, {MP_STRING, part}}));
    }
    return itemFilter(MP_SUBSTRINGS, all);
}

Value allOf(const std::vector<Value>& filters) {
    return filter(MP_AND, listOf(XOM_ID(MP_C_SETOF_CMIS_FILTER), MP_FILTER, filters));
}

Value anyOf(const std::vector<Value>& filters) {
    return filter(MP_OR, listOf(XOM_ID(MP_C_SETOF_CMIS_FILTER), MP_FILTER, filters));
}

Value negation(const Value& operand) {
    return filter(MP_NOT, operand);
}

Value modification(OM_integer modifyOperator, const std::string& id, const Value& value) {
    return object(XOM_ID(MP_C_MODIFICATION), {{MP_MODIFY_OPERATOR, integer(modifyOperator)},
                                              {MP_ATTRIBUTE_ID, attributeId(id)},
                                              {MP_ATTRIBUTE_VALUE, value}});
}

Value replace(const std::string& id, const Value& value) {
    return object(XOM_ID(MP_C_MODIFICATION),
                  {{MP_ATTRIBUTE_ID, attributeId(id)}, {MP_ATTRIBUTE_VALUE, value}});
}

Value getArgument(const Selection& selection, const std::vector<std::string>& ids) {
    Value list = ids.empty() ? Value() : object(XOM_ID(MP_C_ATTRIBUTE_ID_LIST));
    for (const std::string& id : ids)
        list.add(MP_ATTRIBUTE_ID, attributeId(id));
    return argument(XOM_ID(MP_C_CMIS_GET_ARGUMENT), selection).add(MP_ATTRIBUTE_ID_LIST, list);
}

Value setArgument(const Selection& selection, const std::vector<Value>& modifications) {
    const Value list = listOf(XOM_ID(MP_C_MODIFICATION_LIST), MP_MODIFICATION, modifications);
    return argument(XOM_ID(MP_C_CMIS_SET_ARGUMENT), selection).add(MP_MODIFICATION_LIST, list);
}

Value actionArgument(const Selection& selection, const std::string& type, const Value& info) {
    const Value action = object(XOM_ID(MP_C_ACTION_INFO),
                                {{MP_ACTION_TYPE, actionTypeId(type)}, {MP_ACTION_INFO_ARG, info}});
    return argument(XOM_ID(MP_C_CMIS_ACTION_ARGUMENT), selection).add(MP_ACTION_INFO, action);
}

Value createArgument(const Creation& creation) {
    const Value place = object(XOM_ID(MP_C_CREATE_OBJECT_INSTANCE),
                               {{MP_MANAGED_OBJECT_INSTANCE, creation.instance},
                                {MP_SUPERIOR_OBJECT_INSTANCE, creation.superior}});
    const Value list = attributeList(creation.attributes);
    return object(XOM_ID(MP_C_CMIS_CREATE_ARGUMENT),
                  {{MP_MANAGED_OBJECT_CLASS, classId(creation.objectClass)},
                   {MP_CREATE_OBJECT_INSTANCE, place.members.empty() ? Value() : place},
                   {MP_REFERENCE_OBJECT_INSTANCE, creation.reference},
                   {MP_ATTRIBUTE_LIST, list.members.empty() ? Value() : list}});
}

Value deleteArgument(const Selection& selection) {
    return argument(XOM_ID(MP_C_CMIS_DELETE_ARGUMENT), selection);
}

Value cancelGetArgument(OM_sint32 invokeId) {
    return object(XOM_ID(MP_C_CMIS_CANCEL_GET_ARGUMENT), {{MP_GET_INVOKE_ID, integer(invokeId)}});
}

Value eventReportArgument(const Selection& source, const std::string& type, const Value& info) {
    return object(XOM_ID(MP_C_CMIS_EVENT_REPORT_ARGUMENT),
                  {{MP_MANAGED_OBJECT_CLASS, classId(source.objectClass)},
                   {MP_MANAGED_OBJECT_INSTANCE, source.instance},
                   {MP_EVENT_TYPE, eventTypeId(type)},
                   {MP_EVENT_INFO, info}});
}

Value serviceError(OM_integer problem, const Value& parameter) {
    return object(XOM_ID(MP_C_CMIS_SERVICE_ERROR),
                  {{MP_PROBLEM, integer(problem)}, {MP_PARAMETER, parameter}});
}

Value baseId(const std::string& objectClass, const Value& instance) {
    return object(XOM_ID(MP_C_BASE_MANAGED_OBJECT_ID),
                  {{MP_BASE_MANAGED_OBJECT_CLASS, classId(objectClass)},
                   {MP_BASE_MANAGED_OBJECT_INSTANCE, instance}});
}

std::string idOf(const Value& id) {
    return id[MP_LOCAL_FORM] ? std::to_string(id[MP_LOCAL_FORM].number)
                             : dotted(id[MP_GLOBAL_FORM]);
}

Avas stepsOf(const Value& named) {
    Avas steps;
    const OM_type form = named[MP_LOCAL_DN] ? MP_LOCAL_DN : MP_DISTINGUISHED_NAME;
    for (const auto& [type, rdn] : named[form].members) {
        const Value& ava = rdn[MP_AVAS];
        steps.emplace_back(dotted(ava[MP_NAMING_ATTRIBUTE_ID]), ava[MP_NAMING_ATTRIBUTE_VALUE]);
    }
    return steps;
}

const Value& unwrapped(const Value& reply) {
    return reply.is(XOM_ID(MP_C_CMIS_LINKED_REPLY_ARGUMENT)) ? reply.members.at(0).second : reply;
}

Avas attributesOf(const Value& reply) {
    Avas attributes;
    const auto note = [&](const Value& found) {
        if (found)
            attributes.emplace_back(idOf(found[MP_ATTRIBUTE_ID]), found[MP_ATTRIBUTE_VALUE]);
    };
    for (const auto& [type, found] : unwrapped(reply)[MP_ATTRIBUTE_LIST].members)
        note(found);
    for (const auto& [type, status] : statusesOf(unwrapped(reply)))
        note(status[MP_ATTRIBUTE]);
    return attributes;
}

Value attributeOf(const Value& reply, const std::string& id) {
    for (const auto& [foundId, value] : attributesOf(reply)) {
        if (foundId == id)
            return value;
    }
    return {};
}

std::vector<std::pair<std::string, OM_enumeration>> errorsOf(const Value& reply) {
    std::vector<std::pair<std::string, OM_enumeration>> errors;
    for (const auto& [type, status] : statusesOf(unwrapped(reply))) {
        const auto& [kind, entry] = status.members.at(0);
        if (kind != MP_ATTRIBUTE)
            errors.emplace_back(idOf(entry[MP_ATTRIBUTE_ID]), entry[MP_ERROR_STATUS].number);
    }
    return errors;
}

} // namespace test
