// The functions that remove instances.
#include "ca/src/mit/locate.h"
#include "ca/src/trace.h"
#include "usr_caTree.h"

using namespace quaro;

namespace {

// An instance must be named in one way at most: an instance object together with a caRef makes two
// and is refused. A class object and an instance object have to come together. Naming nothing at
// all passes, leaves `node` null and is reported as not found by the callers.
OM_return_code locateToDelete(ca_context_t* context, const Naming& naming, Node*& node) {
    const int ways = !!naming.instanceObj + !!naming.usrRef + !!naming.caRef;
    if (ways > 1 || !naming.classObj != !naming.instanceObj)
        return failure(context, "DEL TREE: invalid function call");
    return locate(context, "DEL TREE", naming, node);
}

// Unlike ca_delFinalNodeInTree this accepts the root and nodes with subordinates. `report` is
// handed through to the tree.
OM_return_code deleteBelow(ca_context_t* context, const Naming& naming, bool report) {
    return withRuntime(context, [&](Runtime& runtime) {
        Node* node = nullptr;
        if (const auto code = locateToDelete(context, naming, node))
            return code;
        if (!node)
            return failure(context, "DEL TREE: instance to be deleted not found in TREE",
                           OM_TOO_MANY_VALUES);
        return runtime.tree.ca_deleteSubTree(context, *node, report);
    });
}

} // namespace

OM_return_code ca_delFinalNodeInTree(ca_context_t* context, OM_private_object classObj,
                                     OM_private_object instanceObj, void* usrRef, void* caRef) {
    return withRuntime(context, [&](Runtime& runtime) {
        Node* node = nullptr;
        if (const auto code = locateToDelete(context, {classObj, instanceObj, usrRef, caRef}, node))
            return code;
        // The root is treated like an unknown instance, so this function can not remove it.
        if (!node || node->isRoot())
            return failure(context, "DEL TREE: instance is not declared to TREE",
                           OM_TOO_MANY_VALUES);
        // A node with subordinates is refused, as they would lose their parent;
        // ca_delAllSubNodesInTree is the way for those.
        if (!node->children.empty())
            return failure(context, "DEL TREE: instance is not a leave of TREE");
        return runtime.tree.ca_deleteTreeNode(context, *node);
    });
}

OM_return_code ca_delAllSubNodesInTree(ca_context_t* context, OM_private_object classObj,
                                       OM_private_object instanceObj, void* usrRef, void* caRef) {
    return deleteBelow(context, {classObj, instanceObj, usrRef, caRef}, false);
}

OM_return_code ca_delAllSubNodesReported(ca_context_t* context, void* caRef) {
    return deleteBelow(context, {nullptr, nullptr, nullptr, caRef}, true);
}
