// The walk over the objects that a scope selects.
#include "ca/src/builder.h"
#include "ca/src/dispatch.h"
#include "ca/src/response.h"
#include "ca/src/runtime.h"
#include "usr_caGo.h"

namespace quaro {

namespace {

// Levels below the base object, which is at 0.
struct Scope {
    OM_integer firstLevel;
    OM_integer lastLevel;
    bool linked;
};

std::optional<Scope> scopeOf(OM_private_object argument) {
    static constexpr OM_type kForms[] = {MP_NAMED_NUMBERS, MP_INDIVIDUAL_LEVELS,
                                         MP_BASE_TO_NTH_LEVEL, OM_NO_MORE_TYPES};
    constexpr Scope kBaseAlone{0, 0, false};
    const xom::Values scope(argument, MP_SCOPE);
    if (scope.code() == OM_SUCCESS && scope.empty())
        return kBaseAlone;
    const xom::Values form(scope.object(), kForms);
    if (form.empty())
        return {};
    const OM_integer number = form[0].value.integer;
    if (form[0].type != MP_NAMED_NUMBERS)
        return Scope{form[0].type == MP_INDIVIDUAL_LEVELS ? number : 0, number, true};
    switch (number) {
    case MP_T_BASE_OBJECT: return kBaseAlone;
    case MP_T_FIRST_LEVEL_ONLY: return Scope{1, 1, true};
    case MP_T_WHOLE_SUBTREE: return Scope{0, INT32_MAX, true};
    default: return {};
    }
}

bool hasDefaultMethod(OM_sint primitive, const ca_class_t& moClass) {
    switch (primitive) {
    case MP_GET_IND: return moClass.get == ca_gomGetMethod;
    case MP_SET_IND: return moClass.set == ca_gomSetMethod;
    case MP_ACTION_IND: return moClass.action == ca_gomActMethod;
    default: return moClass.delete_ == ca_gomDelMethod;
    }
}

// A method is given an argument whose base object is its own object. The default methods never
// look at that, so they share the operation's argument unless they are going to print it.
OM_return_code copyArgument(Atom& atom) {
    const Operation& operation = *atom.operation;
    ca_context_t* context = operation.context;
    if (hasDefaultMethod(operation.primitive, atom.moClass()) && !(context->trace & CA_L_OBJECTS))
        return OM_SUCCESS;
    if (const auto code =
            om_copy(operation.argument.get(), context->wks, xom::Out(atom.ownArgument)))
        return code;
    const InstanceName name(*atom.node);
    const OM_descriptor base[] = {xom::object(MP_BASE_MANAGED_OBJECT_CLASS, atom.node->classObj()),
                                  xom::object(MP_BASE_MANAGED_OBJECT_INSTANCE, name.get()),
                                  xom::kEnd};
    return om_put(atom.ownArgument.get(), OM_REPLACE_ALL, base, nullptr, 0, 0);
}

OM_return_code ca_processAtomicFilter(Atom& atom) {
    std::printf("Function ca_processAtomicFilter: NOT IMPLEMENTED YET\n");
    respondWithFailure(atom);
    return OM_SUCCESS;
}

OM_return_code ca_processAtomicOperation(Atom& atom) {
    if (const OM_return_code code = copyArgument(atom))
        return code;
    const Operation& operation = *atom.operation;
    const ca_class_t& moClass = atom.moClass();
    void* usrRef = atom.node->usrRef;
    if (operation.primitive == MP_GET_IND || operation.primitive == MP_DELETE_IND) {
        const auto method = operation.primitive == MP_GET_IND ? moClass.get : moClass.delete_;
        return method(operation.context, atom.argument(), atom.handle, usrRef);
    }
    const auto method = operation.primitive == MP_SET_IND ? moClass.set : moClass.action;
    return method(operation.context, operation.mode, atom.argument(), atom.handle, usrRef);
}

OM_return_code ca_processScopedObject(const std::shared_ptr<Operation>& operation, Node& node) {
    const ca_class_t& moClass = *node.moClass;
    if (node.deleted || node.inTransition || !ca_metaIsMethodFor(operation->primitive, moClass) ||
        (operation->filter && !moClass.get))
        return OM_SUCCESS;

    Operations& operations = runtimeOf(operation->context).operations;
    const auto atom = operations.ca_createAtomCtx(operation, &node);
    atom->coreFilter = operation->filter && !(moClass.flags & CA_F_FILTER);
    const OM_return_code code =
        atom->coreFilter ? ca_processAtomicFilter(*atom) : ca_processAtomicOperation(*atom);
    if (code != OM_SUCCESS)
        operations.ca_updateOperationCtx(*atom);
    endIfUnconfirmed(*atom);
    return code;
}

// Methods may delete any object, so all the siblings are held before the first is processed.
// Afterwards they serve as the stack of nodes whose children are still to come.
OM_return_code ca_processScoping(const std::shared_ptr<Operation>& operation, Node& base,
                                 const Scope& scope) {
    const std::uint32_t baseDepth = base.depth;
    std::vector<NodeRef> held;
    held.emplace_back(&base);
    std::size_t processed = 0;
    while (!held.empty()) {
        for (; processed < held.size(); ++processed) {
            Node& node = *held[processed];
            const auto level = static_cast<OM_integer>(node.depth - baseDepth);
            if (level >= scope.firstLevel && level <= scope.lastLevel)
                if (const OM_return_code code = ca_processScopedObject(operation, node))
                    return code;
            if (operation->refused)
                return OM_SUCCESS;
        }
        const NodeRef parent = std::move(held.back());
        held.pop_back();
        processed = held.size();
        if (static_cast<OM_integer>(parent->depth - baseDepth) < scope.lastLevel)
            for (Node& child : parent->children)
                held.emplace_back(&child);
    }
    return OM_SUCCESS;
}

} // namespace

OM_return_code ca_applyScoping(const std::shared_ptr<Operation>& operation, Node& base) {
    const std::optional<Scope> scope = scopeOf(operation->argument.get());
    if (!scope)
        return OM_FUNCTION_DECLINED;
    operation->linked = scope->linked;
    return ca_processScoping(operation, base, *scope);
}

} // namespace quaro
