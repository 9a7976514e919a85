/*
 * Turns a class and instance object, a usrRef or a caRef into a node of the tree. `locate` picks
 * the way: objects go through checkObjects and then `resolve`, which reads the name and searches
 * the tree, while references go straight to a lookup. The node is a separate output that starts as
 * null, so a return of OM_SUCCESS with a null node means that nothing was found.
 */
#include "ca/src/mit/locate.h"

#include "ca/src/trace.h"
#include "ca/src/value.h"

namespace quaro {

namespace {

// Only objects of the service can be asked.
bool isOfAnotherClass(OM_object object, OM_object_identifier classId) {
    return object && (object->syntax & OM_S_SERVICE_GENERATED) && !xom::isInstance(object, classId);
}

Node* newestTopNode(Tree& tree, const ca_class_t* moClass) {
    // Takes the first fitting node in the order of the root's children; with a null class that is
    // the very first.
    for (Node& node : tree.root().children)
        if (!moClass || node.moClass == moClass)
            return &node;
    return nullptr;
}

} // namespace

OM_return_code resolve(ca_context_t* context, const ca_class_t* moClass,
                       OM_private_object instanceObj, Node*& node) {
    node = nullptr;
    Tree& tree = runtimeOf(context).tree;
    // With an empty tree the object is not read at all, so even a malformed name is merely not
    // found.
    if (tree.root().children.empty())
        return OM_SUCCESS;
    const xom::Values form = nameIn(instanceObj);
    if (form.code() != OM_SUCCESS)
        return OM_FUNCTION_DECLINED;
    if (!form.object())
        return OM_SUCCESS;

    const Name name(form.object());
    // An empty local DN does not stand for the root but for the first fitting first-level node.
    // The defect is tested as well, since a name that broke off at its first RDN has size 0 too.
    if (form[0].type == MP_LOCAL_DN && name.size() == 0 && name.defect() == OM_SUCCESS) {
        node = newestTopNode(tree, moClass);
        return OM_SUCCESS;
    }
    return tree.findByName(name, moClass, node);
}

Node* nodeOf(ca_context_t* context, void* caRef) {
    // Without checking, the reference is used as it is, so the caller answers for its being valid.
    return context->checkCaRef ? runtimeOf(context).tree.findByAddress(caRef) : asNode(caRef);
}

OM_return_code checkObjects(ca_context_t* context, const char* label, const Naming& naming,
                            ca_class_t*& moClass) {
    moClass = runtimeOf(context).dictionary.ca_metaFindDescForClass(naming.classObj);
    // The first problem is the one traced, though the three share one return code. A null class
    // object passes and leaves moClass null.
    if (isOfAnotherClass(naming.classObj, XOM_ID(MP_C_OBJECT_CLASS)))
        trace(context, "%s: class is not a MP_C_OBJECT_CLASS object", label);
    else if (isOfAnotherClass(naming.instanceObj, XOM_ID(MP_C_OBJECT_INSTANCE)))
        trace(context, "%s: instance is not a MP_C_OBJECT_INSTANCE object", label);
    else if (naming.classObj && !moClass)
        trace(context, "%s: class of instance is not supported by OR", label);
    else
        return OM_SUCCESS;
    return OM_NO_SUCH_CLASS;
}

OM_return_code locate(ca_context_t* context, const char* label, const Naming& naming, Node*& node) {
    node = nullptr;
    if (naming.instanceObj) {
        ca_class_t* moClass = nullptr;
        const OM_return_code code = checkObjects(context, label, naming, moClass);
        return code != OM_SUCCESS ? code : resolve(context, moClass, naming.instanceObj, node);
    }
    // A class object is not looked at on these two ways. If nothing names an instance, the result
    // is success with a null node.
    if (naming.usrRef)
        node = runtimeOf(context).tree.findByUsrRef(naming.usrRef);
    else if (naming.caRef)
        node = nodeOf(context, naming.caRef);
    return OM_SUCCESS;
}

} // namespace quaro
