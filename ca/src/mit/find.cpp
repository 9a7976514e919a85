// The functions that find instances and tell about them.
#include "ca/src/mit/locate.h"
#include "ca/src/trace.h"
#include "ca/src/value.h"
#include "usr_caTree.h"

#include <cstdlib>

using namespace quaro;

namespace {

// `node` is cleared before the first return, so callers may pass it on without looking at the
// code. A null context gets past the test here and is left to withRuntime.
OM_return_code find(ca_context_t* context, const Naming& naming, Node*& node) {
    node = nullptr;
    if (context && !context->internal)
        return failure(context, "FIND TREE: invalid context for zox");
    return withRuntime(context,
                       [&](Runtime&) { return locate(context, "FIND TREE", naming, node); });
}

// For callers that follow the node: OM_SUCCESS from here means that `node` is not null, whereas
// `find` also succeeds when nothing was found.
OM_return_code findExisting(ca_context_t* context, const Naming& naming, Node*& node) {
    const OM_return_code code = find(context, naming, node);
    if (code == OM_SUCCESS && !node)
        return failure(context, "FIND TREE: Reference instance not found in TREE");
    return code;
}

// Both outputs are written on failure too, as false and null, so that a caller who ignores the
// code does not read an old reference.
OM_return_code report(OM_return_code code, Node* result, OM_boolean* found, void** node) {
    store(found, result != nullptr);
    store(node, result);
    return code;
}

// A caller's list, which starts empty and grows at either end.
class ListOutput {
public:
    // `list` is required, since it is written at once; `count` may be null. The output is reset
    // here, before anything can fail, so the caller gets an empty list in the cases that fail
    // early.
    ListOutput(ca_list_t** list, OM_uint* count) : list_(list), count_(count) {
        *list_ = nullptr;
        store(count_, 0);
    }

    OM_return_code prepend(ca_context_t* context, Node& node) { return add(context, node, list_); }
    OM_return_code append(ca_context_t* context, Node& node) { return add(context, node, end_); }

private:
    OM_return_code add(ca_context_t* context, Node& node, ca_list_t** at) {
        // Allocated with malloc because ca_freeListOfInst releases the elements with free. An
        // element refers to the node and does not own it.
        auto* element = static_cast<ca_list_t*>(std::malloc(sizeof(ca_list_t)));
        if (!element)
            return failure(context, "FIND TREE: fails to allocate list element");
        *element = {&node, *at};
        // The end moves for an appended element and for the first one, whichever way it came.
        // After prepending A to an empty list, end_ is A's next; prepending B leaves it there, so
        // that an appended C lands behind A: B, A, C.
        if (at == end_ || end_ == list_)
            end_ = &element->next;
        *at = element;
        if (count_)
            ++*count_;
        return OM_SUCCESS;
    }

    ca_list_t** list_;
    ca_list_t** end_ = list_; // Where the next appended element goes.
    OM_uint* count_;
};

// The last search of a resolution is among the subordinates of the deepest superior that the name
// reaches. Its slot is where the next RDN stands, or would stand, in their order; -1 when no such
// search is made: for a name of a first-level instance, or below a superior without subordinates.
OM_sint slotOfLastSearch(const Tree& tree, const Name& name) {
    if (name.defect() != OM_SUCCESS)
        return -1;
    Name prefix = name;
    // Prefixes are tried from the longest down: for A/B/C/D these are A/B/C, A/B and A. A name of
    // one RDN does not enter the loop and gives -1.
    for (std::size_t length = name.size(); length > 1; --length) {
        prefix.removeLast();
        Node* superior = nullptr;
        if (tree.findByName(prefix, nullptr, superior) != OM_SUCCESS || !superior)
            continue;
        if (superior->children.empty())
            return -1;
        // The superior's level is the index of the RDN that follows it in the name. A depth would
        // not do, because one node can hold several RDNs.
        const std::string_view rdn = name.packed(superior->level, superior->level + 1);
        OM_sint slot = 0;
        // Counts the subordinates that order before the RDN: among 1, 3 and 5, both 4 and 5 get
        // slot 2. Whether the RDN itself exists makes no difference.
        for (const Node& child : superior->children)
            slot += compareRdns(child.rdn(), rdn) < 0 ? 1 : 0;
        return slot;
    }
    return -1;
}

// The outputs of ca_findRefOfInst have three states: a null pointer is of no interest, a pointer
// to a value names the instance, and a pointer to null asks for the value. This reads the second
// state, isWanted tests for the third.
template <class T>
T* given(T** reference) {
    return reference ? *reference : nullptr;
}

template <class T>
bool isWanted(T** reference) {
    return reference && !*reference;
}

} // namespace

OM_return_code ca_findBaseOfScope(ca_context_t* context, OM_private_object classObj,
                                  OM_private_object instanceObj, OM_boolean* found, void** node,
                                  OM_sint* position) {
    Node* result = nullptr;
    store(position, -1);
    const OM_return_code code = withRuntime(context, [&](Runtime& runtime) -> OM_return_code {
        const ca_class_t* moClass = runtime.dictionary.ca_metaFindDescForClass(classObj);
        // An unknown class has to end here, as resolve takes a null class to mean any and could
        // find an instance of another one.
        if (classObj && !moClass)
            return OM_SUCCESS;
        const OM_return_code resolved = resolve(context, moClass, instanceObj, result);
        // The position is worked out for a name that resolved to no instance as well, as long as
        // the resolution itself succeeded. In other cases it keeps the -1 from above.
        if (position && resolved == OM_SUCCESS)
            if (const xom::Values form = nameIn(instanceObj); form.object())
                *position = slotOfLastSearch(runtime.tree, Name(form.object()));
        return resolved;
    });
    return report(code, result, found, node);
}

OM_return_code ca_findLocateBase(ca_context_t* context, OM_private_object classObj,
                                 OM_private_object instanceObj, void* usrRef, void* caRef,
                                 OM_boolean* found, void** node) {
    Node* result = nullptr;
    const OM_return_code code = find(context, {classObj, instanceObj, usrRef, caRef}, result);
    return report(code, result, found, node);
}

OM_return_code ca_isInstInTree(ca_context_t* context, OM_private_object classObj,
                               OM_private_object instanceObj, void* usrRef, void* caRef,
                               OM_boolean* found) {
    return ca_findLocateBase(context, classObj, instanceObj, usrRef, caRef, found, nullptr);
}

OM_return_code ca_findInstWithUsrRefInTree(void* startNode, void* usrRef, OM_boolean* found,
                                           void** node) {
    const Node* start = asNode(startNode);
    // The tree is reached through the start node, so no context is needed. Without a start node
    // the answer is that nothing was found, with OM_SUCCESS.
    Node* result = start ? start->tree()->findByUsrRef(usrRef, *start) : nullptr;
    return report(OM_SUCCESS, result, found, node);
}

OM_return_code ca_findInstWithCaRefInTree(ca_context_t* context, void* startNode, void* caRef,
                                          OM_boolean* found, void** node) {
    Node* result = nullptr;
    const OM_return_code code = find(context, {nullptr, nullptr, nullptr, caRef}, result);
    // If the context checks references, the node must also be reached from startNode, and a null
    // startNode then finds nothing. Without checking, startNode is ignored.
    if (result && context->checkCaRef && !(startNode && isReachedFrom(*asNode(startNode), *result)))
        result = nullptr;
    return report(code, result, found, node);
}

OM_return_code ca_findRefOfInst(ca_context_t* context, OM_private_object* classObj,
                                OM_private_object* instanceObj, void** usrRef, void** caRef) {
    // Whatever the caller has filled in serves to name the instance; `locate` uses the instance
    // object first, then usrRef, then caRef.
    const Naming naming{given(classObj), given(instanceObj), given(usrRef), given(caRef)};
    Node* node = nullptr;
    if (const OM_return_code code = find(context, naming, node))
        return code;
    if (!node || node->isRoot())
        return failure(context, "FIND TREE: instance not found", OM_SUCCESS);

    // Both copies can fail, so the class is held in a handle until the instance is built too. If
    // that fails, the caller's class output is still null and the handle disposes of the copy.
    xom::Handle classCopy;
    if (isWanted(classObj) &&
        om_copy(node->classObj(), context->wks, xom::Out(classCopy)) != OM_SUCCESS)
        return failure(context, "FIND TREE: failed to copy the moc");
    if (isWanted(instanceObj) && ca_rebuildObjInst(context, node, instanceObj) != OM_SUCCESS)
        return failure(context, "FIND TREE: failed to copy the instance");
    if (isWanted(classObj))
        *classObj = classCopy.release();
    if (isWanted(usrRef))
        *usrRef = node->usrRef;
    if (isWanted(caRef))
        *caRef = node;
    return OM_SUCCESS;
}

OM_return_code ca_findParentOfInst(ca_context_t* context, OM_private_object classObj,
                                   OM_private_object instanceObj, void* usrRef, void* caRef,
                                   void** parent) {
    Node* node = nullptr;
    const OM_return_code code = findExisting(context, {classObj, instanceObj, usrRef, caRef}, node);
    // For a first-level instance this is the root, and for the root it is null. On failure
    // `parent` is left as it was.
    if (code == OM_SUCCESS)
        store(parent, node->parent);
    return code;
}

OM_return_code ca_findChildOfInst(ca_context_t* context, OM_private_object classObj,
                                  OM_private_object instanceObj, void* usrRef, void* caRef,
                                  ca_list_t** list, OM_uint* count) {
    ListOutput output(list, count);
    Node* node = nullptr;
    if (const auto code = findExisting(context, {classObj, instanceObj, usrRef, caRef}, node))
        return code;
    // Prepending turns the order round: subordinates A, B, C are listed as C, B, A. If an element
    // can not be allocated, the ones before it stay in the list, and the caller has to free them.
    for (Node& child : node->children)
        if (const OM_return_code code = output.prepend(context, child))
            return code;
    return OM_SUCCESS;
}

OM_return_code ca_findInstWithClassAsDesc(ca_context_t* context, const OM_descriptor* classId,
                                          ca_list_t** list, OM_uint* count) {
    ListOutput output(list, count);
    return withRuntime(context, [&](Runtime& runtime) -> OM_return_code {
        if (!classId)
            return failure(context, "FIND TREE: invalid function call");
        // The list keeps the order in which the tree hands out the instances.
        for (Node* node : runtime.tree.instancesOf(runtime.dictionary.find(*classId)))
            if (const OM_return_code code = output.append(context, *node))
                return code;
        return OM_SUCCESS;
    });
}

OM_return_code ca_findInstWithClass(ca_context_t* context, OM_private_object classObj,
                                    ca_list_t** list, OM_uint* count) {
    const xom::Values classId = identifierIn(classObj);
    // An object without an identifier is replaced by the end descriptor and not by null, since
    // null would be refused as an invalid call.
    return ca_findInstWithClassAsDesc(context, classId.empty() ? &xom::kEnd : &classId[0], list,
                                      count);
}

OM_return_code ca_findInstOfAClass(ca_context_t* context, OM_private_object classObj,
                                   ca_class_t* moClass, ca_list_t** list, OM_uint* count) {
    // The class object takes precedence over the descriptor. With neither, a null identifier goes
    // on and is refused.
    if (classObj)
        return ca_findInstWithClass(context, classObj, list, count);
    return ca_findInstWithClassAsDesc(context, moClass ? &moClass->classId : nullptr, list, count);
}

OM_return_code ca_freeListOfInst(ca_list_t* list) {
    // `next` is read before its element is freed. The nodes are left alone, and a null list is
    // fine.
    while (list)
        std::free(std::exchange(list, list->next));
    return OM_SUCCESS;
}

OM_return_code ca_findClassDefForInst(ca_context_t* context, void* caRef, ca_class_t** moClass) {
    if (!context)
        return OM_FUNCTION_DECLINED;
    if (!caRef)
        return failure(context, "FIND TREE: zox reference is null ");
    store(moClass, asNode(caRef)->moClass);
    return OM_SUCCESS;
}

OM_return_code ca_rebuildObjInst(ca_context_t* context, void* caRef, OM_private_object* instance) {
    return withRuntime(context, [&](Runtime&) -> OM_return_code {
        if (!caRef)
            return OM_FUNCTION_DECLINED;
        *instance = nullptr;
        // *instance has been cleared by now, so it is null after this return, while a null caRef
        // leaves it untouched. The object under construction is released to the caller as the last
        // step.
        if (!context->wks)
            return OM_NO_SUCH_WORKSPACE;
        return xom::building([&] { *instance = instanceObjectOf(*asNode(caRef)).release(); });
    });
}

void* ca_getUsrRef(const void* caRef) {
    const auto* node = static_cast<const Node*>(caRef);
    // A node marked as deleted answers null, even if its field still holds a reference.
    return node && !node->deleted ? node->usrRef : nullptr;
}

OM_private_object ca_getClassObj(const void* caRef) {
    return caRef ? static_cast<const Node*>(caRef)->classObj() : nullptr;
}
