// How instances come and go: the same for discriminators and logs, but for a few words.
#pragma once

#include "dmi/discriminator/src/methods.h"

namespace vendral {

struct ClassTraits {
    ca_class_t* descriptor;
    ca_binding_t* binding;
    ca_ident_t* bindingBelowSystem;
    ca_ident_t* bindingBelowManagedElement;
    OM_return_code (*supportPackages)(ca_dmi_discr_t&);
    const char* label; // In traces.
    const char* emptyName;
    const char* creationText;
    const char* deletionText;
};

// A ready-made class, with what ca_dmi_object_init has chosen for it.
class SupportClass {
public:
    using Owned = std::unique_ptr<ca_dmi_discr_t>;

    constexpr explicit SupportClass(ClassTraits traits) : traits_(traits) {}

    // Completes the name binding.
    OM_return_code bind(ca_ident_t* binding, ca_class_t* superior) const;

    // The first steps of a creation by the agent: finds the superior, and takes the name.
    OM_return_code beginProgrammatic(ca_context_t* context, const OM_descriptor* name,
                                     ca_dmi_discr_t& instance, void*& superior) const;
    // Its last steps: sets the filter, and hands the instance to the tree.
    OM_return_code endProgrammatic(ca_context_t* context, Owned instance, OM_private_object filter,
                                   void* superior, void*& caRef) const;

    // The first steps of a creation by a manager: finds a superior if there is none.
    OM_return_code beginCreation(ca_context_t* context, const ca_binding_t* binding,
                                 ca_dmi_discr_t& instance, void*& superior) const;
    // Its last: hands the instance to the tree, under the name or under the next free number.
    OM_return_code insertWithName(ca_context_t* context, Owned instance, void* superior,
                                  const OM_descriptor* name, void*& caRef) const;
    OM_return_code insertWithNumber(ca_context_t* context, Owned instance, void* superior,
                                    void*& caRef);

    // Under trace, prints the tree and the last banner of a creation.
    void announceCreation(ca_context_t* context, bool programmatic) const;

    // The delete hook, and a deletion by the agent.
    OM_return_code remove(ca_context_t* context, OM_sint32 invokeId, bool byManager, void* usrRef,
                          void* caRef) const;
    OM_return_code remove(ca_context_t* context, void* caRef) const;

    // The check hook: emits the creation, or else the changes that are pending.
    OM_return_code summup(ca_context_t* context, OM_sint oper, ca_dmi_discr_t& instance) const;

    Reply nameBinding() const;

private:
    OM_return_code fail(const ca_context_t* context, const char* reason,
                        OM_return_code code = OM_FUNCTION_DECLINED) const;
    OM_return_code findSuperior(ca_context_t* context, void*& superior) const;
    OM_return_code takeName(ca_context_t* context, const OM_descriptor* name,
                            ca_dmi_discr_t& instance) const;
    OM_return_code ca_dmi_discr_initAtt(ca_dmi_discr_t& instance) const;
    OM_return_code insert(ca_context_t* context, Owned& instance, void* superior,
                          void*& caRef) const;

    ClassTraits traits_;
    uint32_t nextNumber_ = 0;
};

inline bool isAutomatic(const OM_descriptor* name) {
    return !name || xom::syntaxOf(*name) == OM_S_NO_MORE_SYNTAXES;
}

// The instances of a class, in the order in which they are offered notifications.
class InstanceList {
public:
    InstanceList(ca_context_t* context, const ca_class_t& moClass);
    InstanceList(const InstanceList&) = delete;
    InstanceList& operator=(const InstanceList&) = delete;
    ~InstanceList();

    OM_return_code code() const { return code_; }
    const ca_list_t* first() const { return first_; }

private:
    ca_list_t* first_ = nullptr;
    OM_return_code code_;
};

} // namespace vendral
