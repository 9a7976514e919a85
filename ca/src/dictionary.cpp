/*
 * Turns the textual identifiers in an agent's class tables into descriptors and finds classes by
 * them. ca_metaInitMethod must run first: it enters each class in one of two maps, by global or by
 * local form, and until then a lookup finds nothing. Lookups take a descriptor or a class object
 * and end in find. The C functions at the end reach the dictionary through a runtime, or the
 * methods of a class through a node.
 */
#include "ca/src/dictionary.h"

#include "ca/src/runtime.h"
#include "ca/src/trace.h"
#include "ca/src/value.h"
#include "usr_caCtrl.h"

#include <cstdlib>
#include <cstring>

namespace quaro {

namespace {

// A text without a dot is a local number: "42" becomes MP_LOCAL_FORM 42, while "1.3.6" goes to
// ca_encodeOID. A global form that already has its octets is kept, since classes with a common
// superclass bring the same tables here more than once.
OM_return_code encodeIdentifier(const char* text, OM_descriptor& encoded) {
    if (!text)
        return OM_FUNCTION_DECLINED;
    if (!std::strchr(text, '.')) {
        const auto number = static_cast<OM_integer>(std::strtol(text, nullptr, 10));
        encoded = xom::integer(MP_LOCAL_FORM, number);
        return OM_SUCCESS;
    }
    const bool done = encoded.type == MP_GLOBAL_FORM &&
                      encoded.syntax == OM_S_OBJECT_IDENTIFIER_STRING &&
                      encoded.value.string.elements;
    return done ? OM_SUCCESS : ca_encodeOID(text, &encoded);
}

OM_return_code encodeTables(const ca_gdmo_t& gdmo) {
    OM_return_code code = OM_SUCCESS;
    // The first failure stays in `code` and turns the remaining calls into no-ops.
    const auto encode = [&code](ca_ident_t* id) {
        if (code == OM_SUCCESS)
            code = id ? encodeIdentifier(id->oid, id->priv) : OM_FUNCTION_DECLINED;
    };
    for (const ca_action_t* action = gdmo.actions; action && action->id; ++action)
        encode(action->id);
    // Attributes are an array of pointers that ends with null, whereas actions and bindings are
    // arrays of structures that end with a null id. An attribute without an id is therefore an
    // error, not the end.
    for (ca_attribute_t** attribute = gdmo.attributes; attribute && *attribute; ++attribute)
        encode((*attribute)->id);
    for (const ca_binding_t* binding = gdmo.bindings; binding && binding->id; ++binding)
        encode(binding->id);
    return code;
}

template <class Map, class Key>
ca_class_t* lookUp(const Map& classes, const Key& key) {
    const auto found = classes.find(key);
    return found == classes.end() ? nullptr : found->second;
}

} // namespace

OM_return_code Dictionary::ca_metaInitMethod(ca_context_t* context) {
    if (initialised_)
        return OM_SUCCESS;
    try {
        for (ca_class_t** moClass = classes_; *moClass; ++moClass)
            if (const OM_return_code code = enter(context, **moClass))
                return code;
        // Set last, so that a failure midway does not mark the dictionary as complete.
        initialised_ = true;
        return OM_SUCCESS;
    } catch (const std::bad_alloc&) {
        return failure(context, "Failed to allocate memory for extension");
    }
}

OM_return_code Dictionary::enter(ca_context_t* context, ca_class_t& moClass) {
    if (const OM_return_code code = encodeIdentifier(moClass.oid, moClass.classId))
        return code;
    // Inherited tables are encoded too, up to the first superclass without tables.
    for (const ca_class_t* owner = &moClass; owner && owner->gdmo; owner = superclassOf(*owner))
        if (const OM_return_code code = encodeTables(*owner->gdmo))
            return code;

    // Inserted before the closing null, so that efdLogClasses() stays terminated: {null} becomes
    // {A, null}, then {A, B, null}.
    if (moClass.type & (CA_T_EFD | CA_T_LOG))
        efdLogClasses_.insert(efdLogClasses_.end() - 1, &moClass);
    // The key is a view of the class's own octets, which must stay in place as long as the map.
    // With a duplicate identifier, emplace keeps the class entered first.
    if (moClass.classId.type == MP_GLOBAL_FORM)
        byGlobalForm_.emplace(xom::view(moClass.classId.value.string), &moClass);
    else
        byLocalForm_.emplace(moClass.classId.value.integer, &moClass);

    // The class keeps a pointer to this cell. A deque does not move its elements as it grows at
    // the end, where a vector could leave the pointer dangling.
    moClass.classObject = &classObjects_.emplace_back();
    const OM_descriptor values[] = {moClass.classId, xom::kEnd};
    return ca_createXomObj(context->wks, XOM_ID(MP_C_OBJECT_CLASS), moClass.classObject, values);
}

// The syntax is tested along with the type, because it tells which member of the value may be
// read.
ca_class_t* Dictionary::find(const OM_descriptor& classId) const {
    if (classId.type == MP_GLOBAL_FORM && xom::isString(xom::syntaxOf(classId))) {
        // Requests mostly name the class of the one before.
        const std::string_view id = xom::view(classId.value.string);
        if (lastFound_ && id == lastId_)
            return lastFound_;
        const auto found = byGlobalForm_.find(id);
        if (found == byGlobalForm_.end())
            return nullptr;
        // The view is taken from the map's key, not from `id`, whose octets belong to the caller
        // and may be gone by the next lookup.
        lastId_ = found->first;
        return lastFound_ = found->second;
    }
    if (classId.type == MP_LOCAL_FORM && xom::isWord(xom::syntaxOf(classId)))
        return lookUp(byLocalForm_, classId.value.integer);
    return nullptr;
}

ca_class_t* Dictionary::ca_metaFindDescForClass(OM_private_object classObj) const {
    // A class in a request is read from its octets.
    if (OM_descriptor form; OMPreadChoice(classObj, &form) == MP_SUCCESS)
        return form.type == MP_GLOBAL_FORM || form.type == MP_LOCAL_FORM ? find(form) : nullptr;
    // Reached when the octets could not be read as a choice; the identifier then comes from the
    // object's values.
    const xom::Values identifier = identifierIn(classObj);
    return identifier.empty() ? nullptr : find(identifier[0]);
}

bool ca_metaIsMethodFor(OM_sint primitive, const ca_class_t& moClass) {
    switch (primitive) {
    case MP_ACTION_IND: return moClass.action != nullptr;
    case MP_CANCEL_GET_IND: return moClass.cancelGet != nullptr;
    case MP_CREATE_IND: return moClass.create != nullptr;
    case MP_DELETE_IND: return moClass.delete_ != nullptr;
    case MP_GET_IND: return moClass.get != nullptr;
    case MP_SET_IND: return moClass.set != nullptr;
    default: return false;
    }
}

} // namespace quaro

using namespace quaro;

OM_return_code ca_metaInitMethod(ca_context_t* context) {
    return withRuntime(
        context, [&](Runtime& runtime) { return runtime.dictionary.ca_metaInitMethod(context); });
}

// The runtime is recognised by the address of its class array, not by the contents.
ca_class_t* ca_metaFindDescForClass(ca_class_t** classes, OM_private_object classObject) {
    for (const Runtime& runtime : allRuntimes())
        if (runtime.dictionary.classes() == classes)
            return runtime.dictionary.ca_metaFindDescForClass(classObject);
    return nullptr;
}

// A null node or a node without a class gives false in `has`, not an error code.
OM_return_code ca_metaIsMethodFor(OM_sint primitive, void* caRef, OM_boolean* has) {
    const Node* node = asNode(caRef);
    store(has, node && node->moClass && ca_metaIsMethodFor(primitive, *node->moClass));
    return OM_SUCCESS;
}

// The method comes back under a generic function type, so the caller must cast it to its real type
// before calling it.
void (*ca_metaGetMethodFor(OM_sint primitive, void* caRef))(void) {
    const Node* node = asNode(caRef);
    const ca_class_t* moClass = node ? node->moClass : nullptr;
    if (!moClass || !ca_metaIsMethodFor(primitive, *moClass))
        return nullptr;
    using Any = void (*)(void);
    switch (primitive) {
    case MP_ACTION_IND: return reinterpret_cast<Any>(moClass->action);
    case MP_CANCEL_GET_IND: return reinterpret_cast<Any>(moClass->cancelGet);
    case MP_CREATE_IND: return reinterpret_cast<Any>(moClass->create);
    case MP_DELETE_IND: return reinterpret_cast<Any>(moClass->delete_);
    case MP_GET_IND: return reinterpret_cast<Any>(moClass->get);
    // Only MP_SET_IND is left here, as ca_metaIsMethodFor has turned away other primitives.
    default: return reinterpret_cast<Any>(moClass->set);
    }
}
