// The walk over the objects that a scope selects.
#include "ca/src/builder.h"
#include "ca/src/dispatch.h"
#include "ca/src/gom/filter.h"
#include "ca/src/gom/method.h"
#include "ca/src/response.h"
#include "ca/src/runtime.h"
#include "ca/src/send.h"
#include "platform/xom/object.h"
#include "platform/xom/repeated_line.h"
#include "platform/xom/turn.h"
#include "usr_caGo.h"

#include <algorithm>
#include <iterator>

namespace quaro {

namespace {

// Levels below the base object, which is at 0.
struct Scope {
    OM_integer firstLevel;
    OM_integer lastLevel;
    bool linked;
};

// Of the forms of a scope, the first in this order.
const OM_descriptor* formOf(OM_private_object scope) {
    if (!scope || !xom::isPrivate(scope))
        return nullptr;
    static constexpr OM_type kForms[] = {MP_NAMED_NUMBERS, MP_INDIVIDUAL_LEVELS,
                                         MP_BASE_TO_NTH_LEVEL};
    const OM_descriptor* form = nullptr;
    std::size_t rank = std::size(kForms);
    for (const OM_descriptor& value : xom::Object::from(scope).values()) {
        const std::size_t at = std::find(kForms, std::end(kForms), value.type) - kForms;
        if (at < rank) {
            form = &value;
            rank = at;
        }
    }
    return form;
}

// Nothing for a scope that X.711 does not have: a named number of none of the three, or a level
// below the base object.
std::optional<Scope> scopeOf(OM_private_object argument) {
    constexpr Scope kBaseAlone{0, 0, false};
    const xom::Values scope(argument, MP_SCOPE);
    if (scope.code() == OM_SUCCESS && scope.empty())
        return kBaseAlone;
    const OM_descriptor* form = formOf(scope.object());
    if (!form)
        return {};
    const OM_integer number = form->value.integer;
    if (form->type != MP_NAMED_NUMBERS) {
        if (number < 0)
            return {};
        return Scope{form->type == MP_INDIVIDUAL_LEVELS ? number : 0, number, true};
    }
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

// A method is given an argument whose base object is its own object.
OM_return_code copyArgument(Atom& atom) {
    const Operation& operation = *atom.operation;
    ca_context_t* context = operation.context;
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
    static xom::RepeatedLine line; // Any manager may ask for it, as fast as it can.
    line.print("Function ca_processAtomicFilter: NOT IMPLEMENTED YET");
    respondWithFailure(atom);
    return OM_SUCCESS;
}

OM_return_code ca_processAtomicOperation(Atom& atom) {
    const Operation& operation = *atom.operation;
    const ca_class_t& moClass = atom.moClass();
    // The default methods never look at the argument's base object, so they share the
    // operation's argument unless they are going to print it.
    const bool byDefault = hasDefaultMethod(operation.primitive, moClass);
    if (!byDefault || (operation.context->trace & CA_L_OBJECTS))
        if (const OM_return_code code = copyArgument(atom))
            return code;
    void* usrRef = atom.node->usrRef;
    if (byDefault)
        return runDefaultMethod(atom, usrRef);
    atom.deletes = operation.primitive == MP_DELETE_IND;
    if (operation.primitive == MP_GET_IND || operation.primitive == MP_DELETE_IND) {
        const auto method = operation.primitive == MP_GET_IND ? moClass.get : moClass.delete_;
        return method(operation.context, atom.argument(), atom.handle, usrRef);
    }
    const auto method = operation.primitive == MP_SET_IND ? moClass.set : moClass.action;
    return method(operation.context, operation.mode, atom.argument(), atom.handle, usrRef);
}

// Whether the walk's plan may judge an object of the class in place of its method: the default
// method would evaluate the filter first, with nothing before it that anyone sees, and would
// answer nothing for an object that fails it. The trace is asked of the operation, each time.
bool mayPrejudge(const Operation& operation, const ca_class_t& moClass) {
    if (!operation.linked || !(moClass.flags & CA_F_FILTER) ||
        !hasDefaultMethod(operation.primitive, moClass))
        return false;
    const ca_access_t& hooks = accessHooks(moClass);
    return !hooks.read && !hooks.free;
}

bool servesClass(const Operation& operation, const ca_class_t& moClass) {
    return ca_metaIsMethodFor(operation.primitive, moClass) && (!operation.filter || moClass.get);
}

bool isPassedOver(const Operation& operation, const Node& node) {
    return node.deleted || node.inTransition || !servesClass(operation, *node.moClass);
}

// The same within a walk, which asks each class once.
bool isPassedOver(const Operation& operation, const Node& node, Walk& walk) {
    if (node.moClass != walk.seenClass) {
        walk.seenClass = node.moClass;
        walk.seenClassServes = servesClass(operation, *node.moClass);
        walk.seenClassJudged = walk.filter && mayPrejudge(operation, *node.moClass);
    }
    return node.deleted || node.inTransition || !walk.seenClassServes;
}

// Gives the object to its method, which evaluates the filter unless it has `passed` already.
OM_return_code ca_processScopedObject(const std::shared_ptr<Operation>& operation, Node& node,
                                      bool passed = false) {
    Operations& operations = runtimeOf(operation->context).operations;
    const auto atom = operations.ca_createAtomCtx(operation, &node);
    atom->coreFilter = operation->filter && !(node.moClass->flags & CA_F_FILTER);
    if (passed)
        atom->filterPassed = true;
    atom->inDispatch = true;
    const OM_return_code code =
        atom->coreFilter ? ca_processAtomicFilter(*atom) : ca_processAtomicOperation(*atom);
    atom->inDispatch = false;
    if (code != OM_SUCCESS)
        operations.ca_updateOperationCtx(*atom);
    endIfUnconfirmed(*atom);
    return code;
}

// The same within a walk, which judges the filter first where it may, and counts the work.
OM_return_code processInWalk(const std::shared_ptr<Operation>& operation, Node& node, Walk& walk) {
    if (isPassedOver(*operation, node, walk))
        return OM_SUCCESS;
    bool passed = false;
    if (walk.seenClassJudged && operation->context->trace == CA_L_NO_TRACE) {
        const Subject subject{operation->context, node, node.usrRef, nullptr};
        const Judgement judgement = prejudge(*walk.filter, subject, walk.work);
        if (judgement == Judgement::Rejects)
            return OM_SUCCESS;
        passed = judgement == Judgement::Passes;
    }
    std::size_t& itemsWork = runtimeOf(operation->context).itemsWork;
    itemsWork = 0;
    const OM_return_code code = ca_processScopedObject(operation, node, passed);
    walk.work += walk.workPerObject + itemsWork; // With the items that the method evaluated.
    return code;
}

// A slice of a walk is a turn of the loop (xom/turn.h), and ends with it. Its work: a visit of a
// node costs 1, and so does the return to it for its children, a method call on an object the
// operation's `workPerObject`, a filter, which the walk or the method evaluates, 1 for each item
// and for each 8 octets that it compares, and the replies, which the stack counts by their octets.
// Between two slices the agent serves the other managers. A plain get thus takes some hundreds of
// objects in a slice; work that costs far more than its units, such as slow callbacks or great
// values, ends the slice by time.
constexpr std::size_t kObjectWork = 16;
constexpr std::size_t kNamedWork = 4; // For each attribute that a request names: an answer's entry.

// What it costs to give one object its method: more for each attribute that the request names.
std::size_t workPerObject(const Operation& operation) {
    OM_private_object argument = operation.argument.get();
    std::size_t named = 0;
    if (operation.primitive == MP_GET_IND) {
        if (OM_private_object list = xom::subobject(argument, MP_ATTRIBUTE_ID_LIST))
            named = xom::count(list, MP_ATTRIBUTE_ID);
    } else if (operation.primitive == MP_SET_IND) {
        if (OM_private_object list = xom::subobject(argument, MP_MODIFICATION_LIST))
            named = countModifications(list);
    }
    return kObjectWork + kNamedWork * named;
}

// A request refused as a whole goes no further. Nor does a get that has been answered otherwise,
// cancelled or without its manager: nobody waits for the rest.
bool isOver(const Operation& operation) {
    return operation.refused || (operation.answered && operation.primitive == MP_GET_IND);
}

// The next child of the family to hold. The children of a node are its newest first, and a
// child that has been deleted is out of the chain: the search then starts again from the last
// held one that is still in it, or from the first child.
Node* nextOfFamily(const Walk& walk) {
    Node& family = *walk.family;
    if (family.deleted)
        return nullptr;
    if (walk.held.size() == walk.familyStart)
        return family.children.first();
    const Node& last = *walk.held.back();
    if (!last.deleted)
        return last.sibling.next;
    Node* next = family.children.first();
    for (std::size_t at = walk.held.size(); at-- > walk.familyStart;)
        if (!walk.held[at]->deleted) {
            next = walk.held[at]->sibling.next;
            break;
        }
    while (next && next->serial >= last.serial)
        next = next->sibling.next;
    return next;
}

// Holds the next few children of the family; false once all are held. Methods may delete any
// object, so the siblings are held before the first is processed; afterwards they serve as the
// stack of nodes whose children are still to come.
bool holdMoreOfFamily(Walk& walk) {
    static constexpr std::size_t kChildrenAtOnce = 256;
    static constexpr std::size_t kChildrenForEachWork = 4;
    Node* next = nextOfFamily(walk);
    std::size_t count = 0;
    for (; next && count < kChildrenAtOnce; ++count) {
        walk.held.emplace_back(next);
        next = next->sibling.next;
    }
    walk.work += 1 + count / kChildrenForEachWork;
    if (!next)
        walk.family = NodeRef();
    return walk.processed < walk.held.size() || walk.family;
}

// True when the walk has come to its end. The turn is asked after each step once the slice has
// spent a few units, its replies' included, so each slice makes that much progress at least,
// whatever the turn has spent before it, and the replies of one object may end it.
bool walkSlice(const std::shared_ptr<Operation>& operation, Walk& walk, OM_return_code& code) {
    walk.work = 0;
    walk.seenClass = nullptr; // Anything may have changed between two slices.
    std::size_t counted = 0;
    const std::size_t progress = xom::turn::spent() + xom::turn::kWorkBetweenClocks;
    const auto sliceIsOver = [&] {
        if (walk.work == counted)
            return false;
        xom::turn::spend(walk.work - counted);
        counted = walk.work;
        return xom::turn::spent() >= progress && xom::turn::isOver();
    };
    for (;;) {
        for (; walk.processed < walk.held.size(); ++walk.processed) {
            if (sliceIsOver())
                return false;
            if (isOver(*operation))
                return true;
            Node& node = *walk.held[walk.processed];
            const auto level = static_cast<OM_integer>(node.depth - walk.baseDepth);
            ++walk.work;
            if (level < walk.firstLevel || level > walk.lastLevel)
                continue;
            if ((code = processInWalk(operation, node, walk)) != OM_SUCCESS)
                return true;
        }
        if (sliceIsOver())
            return false;
        if (walk.family && holdMoreOfFamily(walk))
            continue;
        if (walk.held.empty())
            return true;
        NodeRef parent = std::move(walk.held.back());
        walk.held.pop_back();
        ++walk.work;
        walk.processed = walk.held.size();
        if (!parent->children.empty() &&
            static_cast<OM_integer>(parent->depth - walk.baseDepth) < walk.lastLevel) {
            walk.family = std::move(parent);
            walk.familyStart = walk.held.size();
        }
    }
}

// The walk stays with the operation while the slice runs, so that nothing that a method does
// can end the walk under it; it goes back for the next slice unless the operation has ended.
OM_return_code ca_processScoping(const std::shared_ptr<Operation>& operation) {
    Operations& operations = runtimeOf(operation->context).operations;
    std::unique_ptr<Walk> walk = std::move(operation->walk);
    OM_return_code code = OM_SUCCESS;
    if (walkSlice(operation, *walk, code) || !operation->place || isOver(*operation)) {
        operations.retire(std::move(walk));
        return code;
    }
    operation->walk = std::move(walk);
    operations.awaitSlice(operation);
    return code;
}

// A scope that X.711 does not have is invalidScope; one beyond the base object that asks for atomic
// synchronization, which the objects are not served with, syncNotSupported. Either is the answer
// to the whole request, before any object is reached.
bool isRefused(Operation& operation, const std::optional<Scope>& scope) {
    OM_private_object argument = operation.argument.get();
    if (!scope) {
        const xom::Values given(argument, MP_SCOPE);
        if (given.code() != OM_SUCCESS || !given.object())
            return false;
        ca_ServiceError(operation, MP_E_INVALID_SCOPE, given.object());
    } else if (scope->linked) {
        const xom::Values synchronization(argument, MP_SYNCHRONIZATION);
        if (synchronization.empty() || synchronization[0].value.enumeration != MP_T_ATOMIC)
            return false;
        ca_ServiceError(operation, MP_E_SYNC_NOT_SUPPORTED,
                        xom::word(MP_PARAMETER, OM_S_ENUMERATION, MP_T_ATOMIC));
    } else {
        return false;
    }
    operation.refused = operation.answered = true;
    return true;
}

// A manager that reads its replies more slowly than the slices make them would have them pile up
// in the stack, until it held more than the memory that all managers share. Its walk waits until
// it has read enough; the stack wakes the loop then, or when the manager has gone.
bool mayGoOn(const Operation& operation) {
    OM_boolean behind = OM_FALSE;
    return OMPisBehind(operation.context->session, operation.primitive, operation.invokeId,
                       &behind) != MP_SUCCESS ||
           behind == OM_FALSE;
}

} // namespace

OM_return_code ca_applyScoping(const std::shared_ptr<Operation>& operation, Node& base) {
    const std::optional<Scope> scope = scopeOf(operation->argument.get());
    if (isRefused(*operation, scope))
        return OM_SUCCESS;
    if (!scope)
        return OM_FUNCTION_DECLINED;
    operation->linked = scope->linked;
    // The base object alone needs no walk: the atom holds its node while its method runs. Its
    // work counts against the turn as a walk's object would; the attributes that the request names
    // have counted as they were decoded.
    if (scope->lastLevel == 0) {
        if (isPassedOver(*operation, base))
            return OM_SUCCESS;
        std::size_t& itemsWork = runtimeOf(operation->context).itemsWork;
        itemsWork = 0;
        const OM_return_code code = ca_processScopedObject(operation, base);
        xom::turn::spend(kObjectWork + itemsWork);
        return code;
    }
    auto walk = std::make_unique<Walk>();
    walk->held.emplace_back(&base);
    walk->baseDepth = base.depth;
    walk->firstLevel = scope->firstLevel;
    walk->lastLevel = scope->lastLevel;
    walk->workPerObject = workPerObject(*operation);
    if (operation->filter)
        walk->filter = planFilter(operation->argument.get());
    operation->walk = std::move(walk);
    return ca_processScoping(operation);
}

bool ca_hasSliceToServe(const Runtime& runtime) {
    const Operations& operations = runtime.operations;
    return operations.hasWalks() && (operations.isLettingGo() || operations.hasWalk(mayGoOn));
}

// Letting go of what ended walks held is a slice of its own, a node for each unit of work.
void ca_continueScoping(Runtime& runtime) {
    Operations& operations = runtime.operations;
    if (operations.isLettingGo())
        return operations.letGo(xom::turn::kWork);
    if (const std::shared_ptr<Operation> operation = operations.takeWalk(mayGoOn))
        endDispatchStep(*operation, guarded([&] { return ca_processScoping(operation); }));
}

} // namespace quaro
