/*
 * Creates, names, deletes and reports support class instances on top of the runtime's instance
 * tree. A creation runs in two halves: a begin step fills the attributes and settles the superior,
 * then an end or insert step hands ownership to the tree, with the caller carrying the superior
 * from one half to the other. Both ways of creating meet in insert, which also registers the
 * function that frees the instance when it leaves the tree. They read the name binding through
 * traits_, so bind has to come before a creation.
 */
#include "dmi/discriminator/src/lifecycle.h"

#include "usr_caCtrl.h"
#include "usr_caGo.h"
#include "usr_caTree.h"

#include <cmip/xmp.h>

namespace vendral {
namespace {

constexpr OM_enumeration kSource = CA_DMI_T_SOURCEINDICATOR_management;

bool isClass(const ca_class_t* candidate, const ca_ident_t& id) {
    return candidate && candidate->oid && std::strcmp(candidate->oid, id.oid) == 0;
}

bool isIdSyntax(const OM_descriptor* name) {
    return name &&
           (xom::syntaxOf(*name) == OM_S_INTEGER || xom::syntaxOf(*name) == OM_S_GRAPHIC_STRING);
}

// The syntax is tested first, because the string member means nothing for an integer. An integer
// name is therefore never empty, and 0 is a valid one.
bool isEmptyString(const OM_descriptor& name) {
    return xom::syntaxOf(name) == OM_S_GRAPHIC_STRING && name.value.string.length == 0;
}

// The tree calls it however an instance leaves, also together with its superior.
OM_return_code destroy(ca_context_t*, void*, void* usrRef) {
    // Takes back the pointer that insert released; leaving the scope deletes the instance.
    const SupportClass::Owned owned(static_cast<ca_dmi_discr_t*>(usrRef));
    return OM_SUCCESS;
}

bool hasSubordinates(ca_context_t* context, void* caRef) {
    ca_list_t* list = nullptr;
    OM_uint count = 0;
    ca_findChildOfInst(context, nullptr, nullptr, nullptr, caRef, &list, &count);
    // Only the count matters here, so the list is freed unread.
    ca_freeListOfInst(list);
    return count != 0;
}

void announceBinding(const ca_context_t* context, const ca_binding_t* binding) {
    if (!binding)
        return announce(context, "\tNo binding specified\n");
    // The arguments are evaluated even when trace is off, so a binding that is given needs its id
    // and namedBy set.
    announce(context, " \tBinding of the Creation: %s\n", binding->id->name);
    announce(context, " \t\t Superior: %s\n", binding->superior ? binding->superior->name : "root");
    announce(context, " \t\t Named With: %s\n", binding->namedBy->id->name);
}

} // namespace

InstanceList::InstanceList(ca_context_t* context, const ca_class_t& moClass) {
    OM_uint count = 0;
    code_ = ca_findInstWithClassAsDesc(context, &moClass.classId, &first_, &count);
}

InstanceList::~InstanceList() {
    ca_freeListOfInst(first_);
}

OM_return_code SupportClass::fail(const ca_context_t* context, const char* reason,
                                  OM_return_code code) const {
    return failure(context, traits_.label + std::string(": ") + reason, code);
}

// A managed element as superior overrides the binding that was passed in. A system as superior, or
// no binding at all, selects the one below system; otherwise the caller's binding stands, also
// when superior is null.
OM_return_code SupportClass::bind(ca_ident_t* binding, ca_class_t* superior) const {
    if (isClass(superior, ca_id_dmi_m31_managedElementClass))
        binding = traits_.bindingBelowManagedElement;
    else if (!binding || isClass(superior, ca_id_dmi_systemClass))
        binding = traits_.bindingBelowSystem;
    // Encoded before anything is stored, so a failure leaves the previous binding in place.
    if (const OM_return_code code = semtra::encodeOnce(*binding))
        return code;
    traits_.binding->id = binding;
    traits_.binding->superior = superior;
    return OM_SUCCESS;
}

Reply SupportClass::nameBinding() const {
    return xom::retyped(MP_ATTRIBUTE_VALUE, traits_.binding->id->priv);
}

// Takes the first instance of the superior class in the name binding, however many there are. The
// superior is written only on success.
OM_return_code SupportClass::findSuperior(ca_context_t* context, void*& superior) const {
    if (!traits_.binding->superior)
        return fail(context, "no class specified in name binding");
    const InstanceList instances(context, *traits_.binding->superior);
    if (instances.code() != OM_SUCCESS)
        return instances.code();
    if (!instances.first())
        return fail(context, "no instance of specified class");
    // Copied out now, because the list is freed when this scope ends.
    superior = instances.first()->caRef;
    return OM_SUCCESS;
}

// A null name is refused as invalid syntax, which also makes the dereference after that test
// valid. The instance keeps its old id on a refusal.
OM_return_code SupportClass::takeName(ca_context_t* context, const OM_descriptor* name,
                                      ca_dmi_discr_t& instance) const {
    if (!isIdSyntax(name))
        return fail(context, "invalid syntax for discriminator id");
    if (isEmptyString(*name))
        return fail(context, traits_.emptyName);
    instance.id = StoredValue(*name);
    return OM_SUCCESS;
}

OM_return_code SupportClass::ca_dmi_discr_initAtt(ca_dmi_discr_t& instance) const {
    if (const OM_return_code code = traits_.supportPackages(instance))
        return code;
    return ca_dmi_sched_initAtt(instance.sched);
}

// Owned comes by reference so that the caller can tell the outcome: it still holds the instance if
// the tree refused it, and is empty once the tree has it.
OM_return_code SupportClass::insert(ca_context_t* context, Owned& instance, void* superior,
                                    void*& caRef) const {
    // Points into the id of the instance, which must therefore stay unchanged during the call.
    OM_descriptor name = instance->id.descriptor(MP_NAMING_ATTRIBUTE_VALUE);
    if (const OM_return_code code =
            ca_addInstWithSupInTree(context, traits_.descriptor, traits_.binding->namedBy->id,
                                    &name, nullptr, superior, usrRefOf(*instance), &caRef))
        return fail(context, "failed to insert moi in MIT", code);
    // Given up only after the tree has accepted it. Any earlier and a refused instance would have
    // no owner; any later and both owner and tree would free it.
    static_cast<void>(instance.release());
    ++changesNoted; // The next tick sets its state.
    return ca_registerFuncForDel(context, caRef, destroy);
}

OM_return_code SupportClass::beginProgrammatic(ca_context_t* context, const OM_descriptor* name,
                                               ca_dmi_discr_t& instance, void*& superior) const {
    // Has to precede the first trace line, since announce reads context->trace.
    if (!context)
        return OM_FUNCTION_DECLINED;
    announce(context, "START OF PROGRAMMATIC CREATE FOR %s OBJECT\n\n", traits_.label);
    if (const OM_return_code code = findSuperior(context, superior))
        return code;
    if (const OM_return_code code = takeName(context, name, instance))
        return code;
    return ca_dmi_discr_initAtt(instance);
}

OM_return_code SupportClass::endProgrammatic(ca_context_t* context, Owned instance,
                                             OM_private_object filter, void* superior,
                                             void*& caRef) const {
    // Without a filter, both filter and construct stay as they were. With one, the instance gets
    // it in two forms: built for matching, and as the encoded octets. An early return frees the
    // instance, which is owned by value.
    if (filter) {
        if (const OM_return_code code = ca_dmi_build_filter(context, filter, instance->filter))
            return code;
        if (auto ber = semtra::ObjectEncoding(filter).octets)
            instance->construct = StoredValue::encoded(std::move(*ber));
    }
    return insert(context, instance, superior, caRef);
}

// The binding passed in is only traced; the superior is looked up through the one that bind
// stored.
OM_return_code SupportClass::beginCreation(ca_context_t* context, const ca_binding_t* binding,
                                           ca_dmi_discr_t& instance, void*& superior) const {
    announce(context, "CALL CREATE METHOD FOR %s OBJECT\n\n", traits_.label);
    announceBinding(context, binding);
    if (const OM_return_code code = ca_dmi_discr_initAtt(instance))
        return code;
    // A superior from the caller wins. If there is none and the name binding has no superior class
    // either, null is passed on, where findSuperior would have failed.
    return !superior && traits_.binding->superior ? findSuperior(context, superior) : OM_SUCCESS;
}

OM_return_code SupportClass::insertWithName(ca_context_t* context, Owned instance, void* superior,
                                            const OM_descriptor* name, void*& caRef) const {
    if (const OM_return_code code = takeName(context, name, *instance))
        return code;
    return insert(context, instance, superior, caRef);
}

// Tries successive numbers until the tree takes one. With nextNumber_ at 0 and the names 0 and 1
// in use, it is refused twice, inserts 2 and leaves the counter at 3. Each refusal is traced by
// insert.
OM_return_code SupportClass::insertWithNumber(ca_context_t* context, Owned instance, void* superior,
                                              void*& caRef) {
    OM_return_code code = OM_SUCCESS;
    do {
        const auto number = static_cast<OM_integer>(nextNumber_++);
        instance->id = StoredValue(xom::integer(MP_NAMING_ATTRIBUTE_VALUE, number));
        // The loop repeats only while the instance is still held: after insert has released it,
        // the same code could come from registering the delete function, and there would be
        // nothing left to name.
        code = insert(context, instance, superior, caRef);
    } while (code == OM_TOO_MANY_VALUES && instance);
    return code;
}

void SupportClass::announceCreation(ca_context_t* context, bool programmatic) const {
    // announce tests the trace bits itself; printing the tree is put under the same test here.
    if (context->trace)
        ca_examinTree(context);
    announce(context, "END OF %s FOR %s OBJECT\n\n",
             programmatic ? "PROGRAMMATIC CREATE" : "CREATE METHOD", traits_.label);
}

// An instance with subordinates is kept. A manager then gets a processing failure as response, and
// the result is that of sending it; the agent gets the declined code directly. The invoke id is
// used only for a manager.
OM_return_code SupportClass::remove(ca_context_t* context, OM_sint32 invokeId, bool byManager,
                                    void* usrRef, void* caRef) const {
    announce(context, "CALL DELETE METHOD FOR %s OBJECT\n\n", traits_.label);
    if (hasSubordinates(context, caRef)) {
        const OM_return_code code = fail(context, "fails to delete instance in MIT");
        OM_descriptor error = Reply::refusal(MP_E_PROCESSING_FAILURE).descriptor;
        return byManager ? ca_gom_delete_rsp(context, invokeId, usrRef, nullptr, &error) : code;
    }
    // Notification and response both need usrRef, so they precede the removal from the tree, which
    // frees the instance behind it. A deletion by the agent sends neither.
    if (byManager) {
        ca_dmi_objDelNotif(context, usrRef, kSource, OM_FALSE, CA_DMI_ABSENT, traits_.deletionText);
        OM_descriptor noError = xom::kEnd;
        ca_gom_delete_rsp(context, invokeId, usrRef, nullptr, &noError);
    }
    if (ca_delFinalNodeInTree(context, nullptr, nullptr, nullptr, caRef) != OM_SUCCESS)
        return fail(context, "fails to delete instance in MIT");
    announce(context, "END OF DELETE METHOD FOR %s OBJECT\n\n", traits_.label);
    return OM_SUCCESS;
}

OM_return_code SupportClass::remove(ca_context_t* context, void* caRef) const {
    void* usrRef = nullptr;
    if (const OM_return_code code = ca_findRefOfInst(context, nullptr, nullptr, &usrRef, &caRef))
        return code;
    ca_class_t* actual = nullptr;
    // The class is compared by descriptor address, so an instance of another class is declined
    // before it could be treated as a ca_dmi_discr_t.
    if (!usrRef || ca_findClassDefForInst(context, caRef, &actual) != OM_SUCCESS ||
        actual != traits_.descriptor)
        return OM_FUNCTION_DECLINED;
    return remove(context, 0, false, usrRef, caRef);
}

OM_return_code SupportClass::summup(ca_context_t* context, OM_sint oper,
                                    ca_dmi_discr_t& instance) const {
    void* usrRef = usrRefOf(instance);
    // Both lists are taken out of the instance before the operation is looked at. On a creation or
    // deletion they are dropped unsent, and the one notification stands alone; otherwise value
    // changes go out ahead of state changes.
    semtra::ChangeList values = std::move(instance.attrChanges);
    semtra::ChangeList states = std::move(instance.stateChanges);
    if (oper == MP_CREATE_IND) {
        ca_dmi_objCreNotif(context, usrRef, kSource, OM_FALSE, CA_DMI_ABSENT, traits_.creationText);
        return OM_SUCCESS;
    }
    if (oper == MP_DELETE_IND) { // Deleted with its superior (ca_delAllSubNodesReported).
        ca_dmi_objDelNotif(context, usrRef, kSource, OM_FALSE, CA_DMI_ABSENT, traits_.deletionText);
        return OM_SUCCESS;
    }
    if (!values.empty())
        values.emit(context, clas_p_attributeValueChange, usrRef, kSource);
    if (!states.empty())
        states.emit(context, clas_p_stateChange, usrRef, kSource);
    return OM_SUCCESS;
}

} // namespace vendral

// Applies the same rule to a name as takeName, but without a trace line, and copies nothing when
// it declines.
OM_return_code ca_dmi_discr_initId(OM_descriptor* target, const OM_descriptor* source) {
    if (!vendral::isIdSyntax(source) || vendral::isEmptyString(*source))
        return OM_FUNCTION_DECLINED;
    return ca_copy_xom_value(target, source);
}
