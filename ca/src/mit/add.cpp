// The functions that declare instances.
#include "ca/src/mit/locate.h"
#include "ca/src/trace.h"
#include "ca/src/value.h"
#include "usr_caTree.h"

#include <cstring>

using namespace quaro;

namespace {

// Fills `name` from the DN of an instance object. A name whose parts can not be packed comes back
// as OM_FUNCTION_DECLINED, while other defects pass through with their own code. An empty name is
// refused with OM_WRONG_VALUE_NUMBER, so after success there is at least one RDN, which
// ca_addWithInstInTree needs before it takes off the last one.
OM_return_code readName(ca_context_t* context, OM_private_object instanceObj, Name& name) {
    const xom::Values dn(instanceObj, MP_DISTINGUISHED_NAME);
    if (dn.code() != OM_SUCCESS)
        return dn.code();
    if (!dn.object())
        return failure(context, "ADD TREE: instance does not contain DN");
    name = Name(dn.object());
    if (name.defect() != OM_SUCCESS)
        return name.defect() == OM_WRONG_VALUE_MAKEUP ? OM_FUNCTION_DECLINED : name.defect();
    return name.size() == 0 ? OM_WRONG_VALUE_NUMBER : OM_SUCCESS;
}

// A node that is found decides the result, whatever code the search returned. Without one, the
// search's own code goes back, so a search that failed also stops the declaration.
OM_return_code checkNameIsFree(ca_context_t* context, const Name& name, const ca_class_t* moClass) {
    Node* existing = nullptr;
    const OM_return_code code = runtimeOf(context).tree.findByName(name, moClass, existing);
    if (!existing)
        return code;
    return failure(context, "ADD TREE: instance is already declared to TREE", OM_TOO_MANY_VALUES);
}

OM_return_code unsupportedClass(ca_context_t* context) {
    return failure(context, "ADD TREE: class of instance is not supported by OR", OM_NO_SUCH_CLASS);
}

// Replaces a descriptor by the dictionary's for the same class.
OM_return_code lookUpClass(ca_context_t* context, ca_class_t*& moClass) {
    if (!moClass)
        return failure(context, "ADD TREE: class can not be null");
    // Of the caller's descriptor just the classId is read. From here on the pointer is the
    // dictionary's entry, or null on failure, so callers must test the code before they use it.
    moClass = runtimeOf(context).dictionary.find(moClass->classId);
    return moClass ? OM_SUCCESS : unsupportedClass(context);
}

bool isSameClass(const ca_class_t* named, const ca_class_t& moClass) {
    // The pointers settle the common case. Descriptors that are different objects match if both
    // have an OID and the strings are equal; without an OID they count as different.
    return named == &moClass ||
           (named->oid && moClass.oid && std::strcmp(named->oid, moClass.oid) == 0);
}

// A class that has name bindings goes below an instance only where one of them names the
// instance's class: a manager could address it nowhere else. Without bindings, or below the root,
// the caller knows best.
OM_return_code checkBinding(ca_context_t* context, const ca_class_t& moClass,
                            const Node& superior) {
    // The list of bindings ends at an entry with a null id, so a list whose first entry has none
    // is treated like no list at all, and the superior is accepted.
    if (superior.isRoot() || !moClass.gdmo || !moClass.gdmo->bindings ||
        !moClass.gdmo->bindings->id)
        return OM_SUCCESS;
    const ca_class_t& above = *superior.moClass;
    // A superior whose class carries this flag is accepted before its bindings are compared.
    if (above.flags & CA_F_ACTUAL)
        return OM_SUCCESS;
    for (const ca_binding_t* binding = moClass.gdmo->bindings; binding->id; ++binding)
        if (binding->superior && isSameClass(binding->superior, above))
            return OM_SUCCESS;
    trace(context, "ADD TREE: no name binding of %s allows an instance of %s as superior",
          moClass.name ? moClass.name : "the class", above.name ? above.name : "its class");
    return OM_FUNCTION_DECLINED;
}

enum class Checks { All, None };

// A caRef takes precedence over a usrRef, and with neither the superior is the root. With
// Checks::All a caRef goes through nodeOf, which looks it up if the context asks for that; with
// Checks::None it is taken as a node at once. The result can be null for an unknown reference,
// which addBelow turns into a failure.
Node* findSuperior(ca_context_t* context, void* usrRef, void* caRef, Checks checks) {
    Tree& tree = runtimeOf(context).tree;
    if (caRef)
        return checks == Checks::All ? nodeOf(context, caRef) : asNode(caRef);
    return usrRef ? tree.findByUsrRef(usrRef) : &tree.root();
}

// The common part of the two functions that name a superior and one attribute. The class is looked
// up first because checkBinding and the search for duplicates work with the dictionary's
// descriptor, and the superior is tested for null before checkBinding follows it.
OM_return_code addBelow(ca_context_t* context, Node* superior, ca_class_t* moClass,
                        const ca_ident_t* ident, OM_descriptor* value, void* usrRef, void** caRef,
                        Checks checks) {
    if (const OM_return_code code = lookUpClass(context, moClass))
        return code;
    if (!ident || !value)
        return failure(context, "ADD TREE: attribute can not be null");
    if (ident->priv.type != MP_GLOBAL_FORM)
        return failure(context, "ADD TREE: attribute identifier must be global form");
    if (!superior)
        return failure(context, "ADD TREE: can not find superior instance");
    if (const OM_return_code code = checkBinding(context, *moClass, *superior))
        return code;

    // With checks the name is the superior's whole name plus the new RDN, since the search for a
    // duplicate needs the full path. Below a superior whose name has two RDNs that makes three;
    // without checks it is just the new one.
    Name name = checks == Checks::All ? Name(*superior) : Name();
    if (!name.append(ident->priv, *value))
        return OM_FUNCTION_DECLINED;
    // This writes into the caller's descriptor, whose type may be different after the call.
    if (checks == Checks::All || superior->isRoot())
        value->type = MP_NAMING_ATTRIBUTE_VALUE;
    // Without checks nothing here looks for an instance of the same name, so the caller has to
    // know that the name is free.
    if (checks == Checks::All)
        if (const OM_return_code code = checkNameIsFree(context, name, moClass))
            return code;
    return superior->tree()->ca_addNodeInTree(context, *superior, name, *moClass, usrRef, caRef);
}

} // namespace

OM_return_code ca_addWithInstInTree(ca_context_t* context, OM_private_object classObj,
                                    OM_private_object instanceObj, void* usrRef, void** caRef) {
    return withRuntime(context, [&](Runtime& runtime) {
        ca_class_t* moClass = nullptr;
        Name name;
        OM_return_code code =
            checkObjects(context, "ADD TREE", {classObj, instanceObj, nullptr, nullptr}, moClass);
        // checkObjects also succeeds when no class object was given, and then leaves moClass null.
        // That case is refused here, as a node can not be added without a class.
        if (code == OM_SUCCESS)
            code = moClass ? readName(context, instanceObj, name) : unsupportedClass(context);
        if (code == OM_SUCCESS)
            code = checkNameIsFree(context, name, moClass);
        if (code != OM_SUCCESS)
            return code;

        // The superior's name is the instance's without its last RDN: A/B/C is looked for below
        // A/B, and a name of one RDN leaves an empty name. The search passes no class, so the
        // superior may be of any.
        Name superiorName = name;
        superiorName.removeLast();
        Node* superior = nullptr;
        runtime.tree.findByName(superiorName, nullptr, superior);
        // A superior that is not declared is no failure: the instance then goes directly below the
        // root with its whole name, and no binding is checked.
        if (superior)
            if (const OM_return_code code = checkBinding(context, *moClass, *superior))
                return code;
        return runtime.tree.ca_addNodeInTree(context, superior ? *superior : runtime.tree.root(),
                                             name, *moClass, usrRef, caRef);
    });
}

OM_return_code ca_addInstWithSupInTree(ca_context_t* context, ca_class_t* moClass,
                                       ca_ident_t* ident, OM_descriptor* value, void* supUsrRef,
                                       void* supCaRef, void* usrRef, void** caRef) {
    return withRuntime(context, [&](Runtime&) {
        Node* superior = findSuperior(context, supUsrRef, supCaRef, Checks::All);
        return addBelow(context, superior, moClass, ident, value, usrRef, caRef, Checks::All);
    });
}

OM_return_code ca_addInstWithSupInTreeFast(ca_context_t* context, ca_class_t* moClass,
                                           ca_ident_t* ident, OM_descriptor* value, void* supUsrRef,
                                           void* supCaRef, void* usrRef, void** caRef) {
    return withRuntime(context, [&](Runtime&) {
        // With Checks::None the superior's caRef is not looked up, even if the context checks
        // references. The caller must pass one that is still valid.
        Node* superior = findSuperior(context, supUsrRef, supCaRef, Checks::None);
        return addBelow(context, superior, moClass, ident, value, usrRef, caRef, Checks::None);
    });
}

OM_return_code ca_addWithInstInTreeFast(ca_context_t* context, ca_class_t* moClass,
                                        OM_private_object instanceObj, OM_descriptor* typeDesc,
                                        OM_descriptor* valueDesc, OM_uint level, void* usrRef,
                                        void** caRef) {
    return withRuntime(context, [&](Runtime& runtime) -> OM_return_code {
        // caRef is read and written: on entry *caRef refers to the superior, or is null for the
        // root, and later the same pointer is handed on for the new node. Without it there is no
        // superior to start from.
        if (!caRef)
            return OM_FUNCTION_DECLINED;
        if (const OM_return_code code = lookUpClass(context, moClass))
            return code;
        // No null test is needed: with a null usrRef and no checks, findSuperior gives either the
        // node of the reference or the root.
        Node& superior = *findSuperior(context, nullptr, *caRef, Checks::None);
        if (const OM_return_code code = checkBinding(context, *moClass, superior))
            return code;
        Name name;
        // An instance object takes precedence over the two descriptors, which are then ignored.
        // Its name must have exactly `level` RDNs: a name of two with a level of 3 is declined.
        if (instanceObj) {
            if (const OM_return_code code = readName(context, instanceObj, name))
                return code;
            if (name.size() != level)
                return OM_FUNCTION_DECLINED;
        } else if (!typeDesc || !valueDesc || !name.append(*typeDesc, *valueDesc)) {
            return OM_FUNCTION_DECLINED;
        }
        const OM_return_code code =
            runtime.tree.ca_addNodeInTree(context, superior, name, *moClass, usrRef, caRef);
        // On success the function takes over the instance object and deletes it, so the caller
        // must not use it again. After a failure it still belongs to the caller.
        if (code == OM_SUCCESS)
            om_delete(instanceObj);
        return code;
    });
}

OM_return_code ca_registerFuncForDel(ca_context_t*, void* caRef, ca_free_instance_t function) {
    if (!caRef)
        return OM_FUNCTION_DECLINED;
    // The node holds one function, so a later call replaces an earlier one, and a null function
    // removes it. The reference is used without a lookup.
    asNode(caRef)->freeFunction = function;
    return OM_SUCCESS;
}
