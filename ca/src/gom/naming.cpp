/*
 * Decides where a new instance goes: it fills a Placement with the superior, the name binding and
 * the naming value, or returns a refusal. The request may give the instance's whole name, only its
 * superior, or neither, and each case has its own path. All of them choose among the class's name
 * bindings, check the naming value and look in the tree for an instance that already has the name.
 * An empty Verdict means that the placement is accepted, while a Refusal with nothing in it
 * refuses without a specific error. A placement may also be accepted unnamed, when the attribute
 * list has no naming value.
 */
#include "ca/src/gom/naming.h"

#include "ca/src/builder.h"
#include "ca/src/create_check.h"
#include "ca/src/dispatch.h"
#include "ca/src/gom/subject.h"
#include "ca/src/mit/locate.h"
#include "ca/src/value.h"

namespace quaro {

namespace {

// False when no naming value was found. Callers then accept the placement as it is and skip the
// search for a namesake, which needs a value.
bool isNamed(const Placement& placement) {
    return placement.value.syntax != OM_S_NO_MORE_SYNTAXES;
}

// The instance that already has the name which the placement would give below `superior`, or null.
OM_return_code findNamesake(const Node& superior, const Placement& placement,
                            const ca_class_t* moClass, Node*& namesake) {
    // The name sought is the superior's own with one RDN added, made of the binding's naming
    // attribute and the value, so both must be set in the placement.
    Name name(superior);
    if (!name.append(placement.binding->namedBy->id->priv, placement.value))
        return OM_FUNCTION_DECLINED;
    return superior.tree()->findByName(name, moClass, namesake);
}

// A namesake in transition gives a refusal without the duplicate error, as that instance is not
// settled under the name.
Refusal refuseDuplicate(ca_context_t* context, const Node& namesake, OM_private_object name) {
    return namesake.inTransition ? Refusal{}
                                 : refuse(context, MP_E_DUPLICATE_MANAGED_OBJECT_INSTANCE, name);
}

// A superior in transition is reported just like one that does not exist. On an empty verdict
// `superior` is set and may be dereferenced.
Verdict findSettledSuperior(ca_context_t* context, OM_private_object name, Node*& superior) {
    Verdict verdict = findSuperior(context, name, superior);
    if (!verdict && superior->inTransition)
        return refuse(context, MP_E_NO_SUCH_OBJECT_INSTANCE, name);
    return verdict;
}

// The name that the placement gives, or null.
xom::Handle ca_gomConcatDnRdn(ca_context_t* context, const Placement& placement) {
    // The identifier and the value keep their contents and only change type, to fit their places
    // in the AVA. The placement needs its superior, binding and value by now.
    const OM_descriptor ava[] = {
        xom::ofClass(XOM_ID(MP_C_AVA)),
        xom::retyped(MP_NAMING_ATTRIBUTE_ID, placement.binding->namedBy->id->priv),
        xom::retyped(MP_NAMING_ATTRIBUTE_VALUE, placement.value), xom::kEnd};
    const Wrapper rdn(XOM_ID(MP_C_DS_RDN), xom::object(MP_AVAS, ava));
    Builder builder(context);
    xom::Handle instance;
    // Starts from a copy of the superior's name and adds the RDN to the DN inside it, so a
    // superior with two RDNs gives a name with three. The builder remembers a failed step, and the
    // last line then returns null.
    builder.check(ca_createXomObj(context->wks, XOM_ID(MP_C_OBJECT_INSTANCE), xom::Out(instance),
                                  InstanceName(*placement.superior).get()),
                  "GOM TOOL: failed to copy DN from superior instance");
    OM_private_object dn = builder.part(instance.get(), MP_DISTINGUISHED_NAME,
                                        "GOM TOOL: failed to put DN in object instance");
    builder.add(dn, xom::object(MP_RDNS, rdn.get()), "GOM TOOL: failed to put RDN in DN");
    return builder.ok() ? std::move(instance) : nullptr;
}

// Splits the last RDN. `attribute` is null if the class has none of that identifier, or if the RDN
// has more than the one AVA of a naming attribute: no name binding names an instance so.
OM_return_code ca_gomCreFindRdn(const CreateRequest& request, OM_private_object rdn,
                                ca_attribute_t*& attribute, Placement& placement) {
    attribute = nullptr;
    const xom::Values avas(rdn, MP_AVAS);
    if (avas.code() != OM_SUCCESS)
        return avas.code();
    // OM_SUCCESS with a null attribute makes the caller answer with an invalid object instance; an
    // error code would give a refusal without that detail.
    if (avas.size() != 1)
        return failure(request.context, "GOM TOOL: RDN with more than 1 MP_AVAS. Not supported",
                       OM_SUCCESS);
    const xom::Values type(avas.object(), MP_NAMING_ATTRIBUTE_ID);
    // The storage stays in the placement because the value taken from it is a descriptor that may
    // point into it.
    placement.storage = xom::Values(avas.object(), MP_NAMING_ATTRIBUTE_VALUE);
    if (type.empty() || placement.storage.empty())
        return OM_FUNCTION_DECLINED;
    placement.value = placement.storage[0];
    attribute = findAttribute(request.moClass, xom::retyped(MP_GLOBAL_FORM, type[0])).attribute;
    return OM_SUCCESS;
}

// A free name for the new instance, read from the octets of the request: its superior when it
// has several RDNs, its naming attribute and value. False leaves the name to its objects, which
// also tell what is wrong with it.
bool readFreeName(const CreateRequest& request, OM_private_object instance,
                  ca_attribute_t*& namedBy, Placement& placement) {
    const Runtime& runtime = runtimeOf(request.context);
    ReadName read;
    Node* namesake = nullptr;
    Node* superior = nullptr;
    // The name is looked up once for itself and its superior: a name read so has no defect.
    if (!readName(runtime, instance, read) || read.name.defect() != OM_SUCCESS ||
        runtime.tree.findNewName(read.name, &request.moClass, namesake, superior) != OM_SUCCESS ||
        namesake)
        return false;
    // A name of one RDN may have no superior. With more, a superior that is absent or in
    // transition sends the caller to the path through objects, where findSettledSuperior produces
    // the error.
    if (read.name.size() > 1 && (!superior || superior->inTransition))
        return false;
    placement.superior = superior;
    placement.value = read.lastValue; // It lies in the request, which outlasts the creation.
    // May be null if the class has no such attribute. The result is still true, and the caller
    // refuses the name when it looks at namedBy.
    namedBy = findAttribute(request.moClass, xom::retyped(MP_GLOBAL_FORM, read.lastType)).attribute;
    return true;
}

// Takes the naming value from the attribute list, if that has one.
Verdict ca_gomCreFindAva(const CreateRequest& request, Placement& placement) {
    const OM_descriptor& identifier = placement.binding->namedBy->id->priv;
    const auto entries = request.entriesFor(identifier);
    // No entry is not an error: the placement stays unnamed.
    if (entries.empty())
        return {};
    // If the list names the attribute more than once, the first entry counts.
    placement.value = entries.front()->value;
    // A value still in its encoded form is refused here and does not reach ca_gomCreValidAva.
    if (placement.value.syntax == OM_S_ENCODING_STRING)
        return refuse(request.context, MP_E_INVALID_ATTRIBUTE_VALUE, entries.front()->object());
    return request.ca_gomCreValidAva(identifier, placement.value);
}

Verdict ca_gomCreValidBindWithIns(const CreateRequest& request, OM_private_object instance,
                                  Placement& placement) {
    ca_context_t* context = request.context;
    // The bindings are an array that ends at an entry without an identifier, so a first entry like
    // that means the class has none.
    if (!request.moClass.gdmo->bindings->id) {
        trace(context, "GOM CREATE: Name binding with no ident for %s", request.moClass.name);
        return Refusal{};
    }
    ca_attribute_t* namedBy = nullptr;
    // The quick reading either yields a free name with its superior or decides nothing; the slower
    // path below then repeats the work on objects and finds the exact refusal.
    if (!readFreeName(request, instance, namedBy, placement)) {
        Node* namesake = nullptr;
        if (resolve(context, &request.moClass, instance, namesake) != OM_SUCCESS)
            return Refusal{};
        if (namesake)
            return refuseDuplicate(context, *namesake, instance);

        const xom::Values rdns(nameIn(instance).object(), MP_RDNS);
        if (rdns.empty())
            return Refusal{};
        // With a single RDN the placement's superior is not set here, and the bindings are then
        // sought with no superior class.
        if (rdns.size() > 1) {
            xom::Handle superior;
            if (ca_giveSuperiorInst(context, instance, xom::Out(superior)) != OM_SUCCESS)
                return Refusal{};
            if (Verdict verdict = findSettledSuperior(context, superior.get(), placement.superior))
                return verdict;
        }
        if (ca_gomCreFindRdn(request, rdns[rdns.size() - 1].value.object, namedBy, placement))
            return Refusal{};
    }
    const auto candidates = bindingsUnder(
        request.moClass, placement.superior ? placement.superior->moClass : nullptr, namedBy);
    // namedBy is tested as well as the candidates: an RDN that does not fit the class leaves it
    // null, and it is dereferenced below.
    if (!namedBy || candidates.empty())
        return refuse(context, MP_E_INVALID_OBJECT_INSTANCE, instance);
    if (Verdict verdict = ca_gomSelectNameBinding(request, candidates, true, placement.binding))
        return verdict;
    return request.ca_gomCreValidAva(namedBy->id->priv, placement.value);
}

// Here the request gives only the superior, so the naming attribute follows from the chosen
// binding and its value can come only from the attribute list.
Verdict ca_gomCreValidBindWithSup(const CreateRequest& request, OM_private_object superior,
                                  Placement& placement) {
    ca_context_t* context = request.context;
    if (Verdict verdict = findSettledSuperior(context, superior, placement.superior))
        return verdict;
    const auto candidates = bindingsUnder(request.moClass, placement.superior->moClass, nullptr);
    if (candidates.empty())
        return refuse(context, MP_E_INVALID_OBJECT_INSTANCE, superior);
    if (Verdict verdict = ca_gomSelectNameBinding(request, candidates, false, placement.binding))
        return verdict;
    if (Verdict verdict = ca_gomCreFindAva(request, placement); verdict || !isNamed(placement))
        return verdict;

    Node* namesake = nullptr;
    if (findNamesake(*placement.superior, placement, nullptr, namesake) != OM_SUCCESS)
        return Refusal{};
    if (!namesake)
        return {};
    // The full name is put together only now, for the error, since the request never stated it.
    return refuseDuplicate(context, *namesake, ca_gomConcatDnRdn(context, placement).get());
}

// Tries the placement's binding: the first instance of its superior class below which the name is
// free becomes the superior. `report` is for the trace.
Verdict ca_gomCreValidWithNothingPot(const CreateRequest& request, Placement& placement,
                                     bool report) {
    ca_context_t* context = request.context;
    const ca_binding_t& binding = *placement.binding;
    Tree& tree = runtimeOf(context).tree;
    // A binding without a superior class places the instance directly below the root.
    const ClassInstances superiors =
        binding.superior ? tree.instancesOf(binding.superior) : ClassInstances();
    if (binding.superior && superiors.empty()) {
        if (report)
            trace(context, "GOM CREATE: No superior %s for creating %s. Reject creation",
                  binding.superior->name, request.moClass.name);
        return Refusal{};
    }
    // An accepted but unnamed placement returns here with its superior still unset.
    if (Verdict verdict = ca_gomCreFindAva(request, placement); verdict || !isNamed(placement))
        return verdict;

    // A superior below which the name is free takes the new instance.
    enum class Below { kFree, kTaken, kFailed };
    const auto lookBelow = [&](Node& superior) {
        Node* namesake = nullptr;
        if (findNamesake(superior, placement, &request.moClass, namesake) != OM_SUCCESS)
            return Below::kFailed;
        if (namesake)
            return Below::kTaken;
        // The root is recorded as a null superior, which is also how a name of one RDN is placed.
        placement.superior = superior.isRoot() ? nullptr : &superior;
        return Below::kFree;
    };
    // kTaken keeps the search going. With superiors A and B, where the name is taken below A and
    // free below B, the loop ends with B as the superior. A binding without a superior class tries
    // the root alone, as its list of instances is empty.
    Below below = binding.superior ? Below::kTaken : lookBelow(tree.root());
    for (auto each = superiors.begin(); below == Below::kTaken && each != superiors.end(); ++each)
        below = lookBelow(**each);
    // A failed look-up ends the search at once, even if superiors remain, because it does not show
    // whether the name is free.
    if (below != Below::kTaken)
        return below == Below::kFree ? Verdict{} : Refusal{};
    if (report)
        trace(context, "GOM CREATE: Invalid value for attribute %s. Reject creation",
              binding.namedBy->id->name);
    return refuseNamingValue(context, binding, placement.value);
}

// A binding that the request names is taken whatever its superior class: one of that class's
// instances then contains the new one.
Verdict ca_gomCreValidBindWithNothing(const CreateRequest& request, Placement& placement) {
    Bindings all;
    for (ca_binding_t* binding = request.moClass.gdmo->bindings; binding->id; ++binding)
        all.push_back(binding);
    if (Verdict verdict = ca_gomSelectNbWithNbAtt(request, all, placement.binding))
        return verdict;
    // The binding came from the request, so no other is tried if this one fails, and the reason is
    // traced.
    if (placement.binding)
        return ca_gomCreValidWithNothingPot(request, placement, true);

    for (ca_binding_t* binding = request.moClass.gdmo->bindings; binding->id; ++binding) {
        // Each binding is tried on a placement of its own, so a failed attempt leaves nothing
        // behind, and a better one replaces superior, binding and value together.
        Placement attempt{binding};
        if (!ca_gomCreValidWithNothingPot(request, attempt, false) &&
            ca_gomGetBetterNameB(binding, placement.binding) == binding)
            placement = std::move(attempt);
    }
    // The refusals of the single attempts are dropped: if no binding worked, the result names no
    // particular error.
    return placement.binding ? Verdict() : Refusal{};
}

} // namespace

// A request without this choice leaves the superior to be found. Within the choice, the superior
// is looked for before the instance's own name. The class must have its gdmo, as the paths read
// its bindings without a test.
Verdict ca_gomGiveNameInfo(const CreateRequest& request, Placement& placement) {
    OM_private_object choice = xom::subobject(request.argument, MP_CREATE_OBJECT_INSTANCE);
    if (!choice)
        return ca_gomCreValidBindWithNothing(request, placement);
    if (OM_private_object superior = xom::subobject(choice, MP_SUPERIOR_OBJECT_INSTANCE))
        return ca_gomCreValidBindWithSup(request, superior, placement);
    if (OM_private_object instance = xom::subobject(choice, MP_MANAGED_OBJECT_INSTANCE))
        return ca_gomCreValidBindWithIns(request, instance, placement);
    return emptyChoice("GOM", choice);
}

} // namespace quaro
