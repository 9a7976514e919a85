/*
 * Looks up in the tree the objects that a create names: the reference object first, then the
 * superior, given outright or derived from the new instance's own name. An empty Verdict lets the
 * create go on, and a Refusal ends it. Both lookups go through require, which leaves the node it
 * found with the caller.
 */
#include "ca/src/create_check.h"

#include "ca/src/dispatch.h"
#include "ca/src/mit/locate.h"
#include "ca/src/trace.h"
#include "platform/xom/repeated_line.h"
#include "usr_caXom.h"

namespace quaro {

namespace {

Verdict require(ca_context_t* context, const ca_class_t* moClass, OM_private_object name,
                OM_integer problem, Node*& node) {
    // The name that a request brings is read from its octets where it can be.
    if ((node = quickBase(runtimeOf(context), moClass, name)))
        return {};
    // A null from quickBase does not prove that the object is absent: it also stands for an RDN of
    // several AVAs, a tree with full names or a node in transition. The full lookup decides.
    if (resolve(context, moClass, name, node) != OM_SUCCESS)
        return Refusal{};
    return node ? Verdict() : refuse(context, problem, name);
}

} // namespace

Verdict ca_gomCreValidReference(ca_context_t* context, OM_private_object argument,
                                const ca_class_t& moClass, Node*& reference) {
    OM_private_object name = xom::subobject(argument, MP_REFERENCE_OBJECT_INSTANCE);
    // The reference object is optional; without one, `reference` stays as the caller set it.
    if (!name)
        return {};
    return require(context, &moClass, name, MP_E_NO_SUCH_REFERENCE_OBJECT, reference);
}

Verdict findSuperior(ca_context_t* context, OM_private_object name, Node*& superior) {
    return require(context, nullptr, name, MP_E_NO_SUCH_OBJECT_INSTANCE, superior);
}

// Any manager may send such a create, as fast as it can. The choice is shown with the line that
// is printed at once.
Refusal emptyChoice(const char* label, OM_private_object choice) {
    static xom::RepeatedLine line;
    if (line.print(std::string(label) + " ALARM: CREATE_OBJECT_INSTANCE with no superior and no " +
                   "instance"))
        examine(choice);
    return {};
}

Verdict ca_validateCreate(ca_context_t* context, OM_private_object argument,
                          const ca_class_t& moClass) {
    Node* node = nullptr;
    if (Verdict verdict = ca_gomCreValidReference(context, argument, moClass, node))
        return verdict;
    OM_private_object choice = xom::subobject(argument, MP_CREATE_OBJECT_INSTANCE);
    if (!choice)
        return {};
    if (OM_private_object superior = xom::subobject(choice, MP_SUPERIOR_OBJECT_INSTANCE))
        return findSuperior(context, superior, node);

    OM_private_object instance = xom::subobject(choice, MP_MANAGED_OBJECT_INSTANCE);
    if (!instance)
        return emptyChoice("CA", choice);
    if (resolve(context, &moClass, instance, node) != OM_SUCCESS)
        return Refusal{};
    // Here a node that is found is the failure, the reverse of require: the new name must still be
    // free.
    if (node)
        return refuse(context, MP_E_DUPLICATE_MANAGED_OBJECT_INSTANCE, instance);
    xom::Handle superior;
    if (ca_giveSuperiorInst(context, instance, xom::Out(superior)) != OM_SUCCESS)
        return Refusal{};
    return findSuperior(context, superior.get(), node);
}

} // namespace quaro
