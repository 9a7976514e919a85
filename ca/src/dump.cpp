// Prints the open operations and the tree.
#include "ca/src/mit/locate.h"
#include "ca/src/runtime.h"
#include "ca/src/trace.h"
#include "usr_caCtrl.h"

using namespace quaro;

namespace {

// Gives the value in the type that the %lx of the dumps expects; a null pointer shows as 0.
unsigned long address(const void* pointer) {
    return reinterpret_cast<std::uintptr_t>(pointer);
}

// The words end in a space because the dump puts the linked reply text straight after them.
const char* typeWord(OM_sint primitive) {
    switch (primitive) {
    case MP_ACTION_IND: return "Action ";
    case MP_CREATE_IND: return "Create ";
    case MP_DELETE_IND: return "Delete ";
    case MP_EVENT_REPORT_CNF: return "Event ";
    case MP_GET_IND: return "Get ";
    case MP_SET_IND: return "Set ";
    default: return "Unknown ";
    }
}

void examinAtoms(const Operation& operation, FILE* stream) {
    // A create has no object to show until it has made one.
    if (operation.atoms.empty() || !operation.atoms.first()->node) {
        std::fputs("\tNO ATOM\n", stream);
        return;
    }
    const Atom* previous = nullptr;
    // The PREV column comes from the walk itself: std::exchange hands back the atom before this
    // one and stores the current one for the next round. With atoms A and B, A shows PREV 0 and
    // NEXT B, and B shows PREV A.
    for (const Atom& atom : operation.atoms)
        std::fprintf(stream, "\tATOM: %lx  PREV: %lx  NEXT: %lx  OPER: %lx  %s", address(&atom),
                     address(std::exchange(previous, &atom)), address(atom.link.next),
                     address(&operation), atom.coreFilter ? "WITH FILTER\n " : "WITH NO FILTER\n ");
}

void ca_examinOneOperCtx(const Operation& operation, FILE* stream) {
    // Shown unsigned, so an identifier of -1 appears as 4294967295 where unsigned has 32 bits.
    const auto invokeId = static_cast<unsigned>(operation.invokeId);
    std::fprintf(stream, "MAIN OPERATION CONTEXT: %lx TYPE: %s%s", address(&operation),
                 typeWord(operation.primitive),
                 operation.linked ? " LINKED REPLY " : " NO LINKED REPLY ");
    std::fprintf(stream, "\nINVOKE ID: %u %s", invokeId,
                 operation.filter ? " WITH FILTER " : " WITH NO FILTER ");
    std::fprintf(stream, "\nINVOKE ID: %u %s%s", invokeId,
                 operation.cancelled ? "CANCELLED " : " NOT CANCELLED ",
                 operation.internalError ? " INTERNAL ERROR " : " NO INTERNAL ERROR ");
    std::fprintf(stream, "\nRSPs SENT: %u CONTEXT: %lx NB SUB OP: %u \n", operation.repliesSent,
                 address(operation.context), operation.atomCount);
    examinAtoms(operation, stream);
}

// Where _ca_OMPexamin writes: the stream of the last tree dump, which it outlives.
FILE* lastDumpStream = nullptr;

// While it lives, what the stack prints goes to the stream.
class Redirection {
public:
    // The hook that was in place is kept and put back by the destructor, so the redirection also
    // ends when a dump is left by an exception. Copies are ruled out because a second destructor
    // would install the old hook again.
    explicit Redirection(FILE* stream) : previous_(OMPCustomizeOMPexamin(_ca_OMPexamin)) {
        lastDumpStream = stream;
    }
    Redirection(const Redirection&) = delete;
    Redirection& operator=(const Redirection&) = delete;
    ~Redirection() { OMPCustomizeOMPexamin(previous_); }

private:
    OMPexaminHook previous_;
};

// Mixes direct writes with `examine`, whose text comes through the stack's hook. Both reach the
// same stream only while a Redirection for that stream lives, as in examinSubtree.
void examinNode(const Node& node, FILE* stream) {
    std::fprintf(stream, "NODE %lx  PARENT: %lx  NBRDN: %u  NBREF: %u\n", address(&node),
                 address(node.parent), node.level, node.refCount);
    // The root has no class object or distinguished name to print, so it ends here.
    if (node.isRoot()) {
        std::fputs("CLASS: ROOT     RDN: ROOT\n\n", stream);
        return;
    }
    std::fputs("CLASS:\n", stream);
    examine(node.classObj());
    std::fputs("\n\nDN:\n", stream);
    examine(InstanceName(node).get());
    std::fputs("\n\n", stream);
}

// Each node is followed by its subtree; siblings come newest first.
OM_return_code examinSubtree(const Node& top, FILE* stream) {
    const Redirection redirection(stream);
    // Walks by the links of the nodes instead of recursion, so a deep tree costs no stack. If T
    // has the children B and A, and B has the child C, the order is T, B, C, A: from C the walk
    // climbs to B, whose sibling A is next, and from A it climbs to T and ends.
    for (const Node* node = &top;;) {
        examinNode(*node, stream);
        if (!node->children.empty()) {
            node = node->children.first();
            continue;
        }
        // The test against top comes first, so the siblings of top itself are not visited when a
        // dump starts below the root.
        while (node != &top && !node->sibling.next)
            node = node->parent;
        if (node == &top)
            return OM_SUCCESS;
        node = node->sibling.next;
    }
}

} // namespace

OM_return_code ca_examinOperCtx(ca_context_t* context) {
    return withRuntime(context, [&](Runtime& runtime) {
        FILE* stream = traceStream(context);
        std::fputs("===============LIST OF OPERATION CONTEXTS==============\n\n", stream);
        for (const auto& operation : runtime.operations.opList()) {
            ca_examinOneOperCtx(*operation, stream);
            std::fputs("\n", stream);
        }
        std::fputs("No more operation to be processed\n\n", stream);
        std::fputs("===========END LIST OF OPERATION CONTEXTS==============\n", stream);
        return OM_SUCCESS;
    });
}

OM_return_code ca_examinTree(ca_context_t* context) {
    return withRuntime(context, [&](Runtime& runtime) {
        return examinSubtree(runtime.tree.root(), traceStream(context));
    });
}

OM_return_code ca_examinRecTree(ca_context_t* context, FILE* stream, void* caRef) {
    return withRuntime(context, [&](Runtime&) -> OM_return_code {
        // A null reference prints nothing and counts as success; a null stream stands for stdout.
        return caRef ? examinSubtree(*asNode(caRef), stream ? stream : stdout) : OM_SUCCESS;
    });
}

OM_return_code ca_examinTreeFrom(ca_context_t* context, void* caRef) {
    return withRuntime(context, [&](Runtime&) -> OM_return_code {
        if (const Node* node = nodeOf(context, caRef))
            return examinSubtree(*node, traceStream(context));
        // An element that is not found is reported in the dump, not by the return code.
        std::fprintf(traceStream(context), "Element %lx not in MIT\n", address(caRef));
        return OM_SUCCESS;
    });
}

void _ca_OMPexamin(const char* text) {
    // Until a first tree dump has set a stream, the text goes to stdout. It is passed as an
    // argument, not as the format, because it may contain percent signs.
    std::fprintf(lastDumpStream ? lastDumpStream : stdout, "%s", text);
}

// The address is compared with those of the open operations and not read, so one that has been
// closed gives OM_FUNCTION_DECLINED. The call inside passes a reference, which selects the
// overload that prints.
OM_return_code ca_examinOneOperCtx(void* operation, FILE* stream) {
    return guarded([&] {
        for (const Runtime& runtime : allRuntimes())
            for (const auto& open : runtime.operations.opList())
                if (open.get() == operation) {
                    ca_examinOneOperCtx(*open, stream ? stream : stdout);
                    return OM_SUCCESS;
                }
        return OM_FUNCTION_DECLINED;
    });
}
