// The class eventForwardingDiscriminator: its tables, its own attributes and its hooks.
#include "dmi/discriminator/src/attributes.h"
#include "dmi/discriminator/src/lifecycle.h"
#include "dmi/efd/src/efd.h"
#include "dmi/scheduler/src/attributes.h"
#include "usr_caGo.h"

using semtra::guarded;

namespace vendral {
namespace {

extern ca_binding_t efdBinding[2];

constinit Packages efdPackages{.mode = true};

OM_return_code ca_dmi_efd_package_support(ca_dmi_discr_t& instance) {
    instance.packages = efdPackages;
    return efdPackages.encode(instance.packagesValue);
}

OM_return_code ca_dmi_efd_package_encode() {
    return efdPackages.encodeIdentifiers();
}

constinit SupportClass efds({
    .descriptor = efdClass,
    .binding = efdBinding,
    .bindingBelowSystem = &ca_id_dmi_discr_system_bind,
    .bindingBelowManagedElement = &ca_id_dmi_m31_efd_managedElmt_bind,
    .supportPackages = ca_dmi_efd_package_support,
    .label = "EFD",
    .emptyName = "discriminator id with length 0",
    .creationText = "creation of efd",
    .deletionText = "deletion of efd",
});

// ---- Attributes ----

constexpr auto get_efd_discriminatorId = get_dis_id;
constexpr auto get_efd_packages = get_dis_packages;

Reply get_efd_objectClass(ca_context_t*, ca_dmi_efd_t&) {
    constexpr std::string_view efd_objectClass = "\x80\x05\x59\x03\x02\x03\x04";
    return xom::string(MP_ATTRIBUTE_VALUE, OM_S_ENCODING_STRING, efd_objectClass);
}

Reply get_efd_nameBinding(ca_context_t*, ca_dmi_efd_t&) {
    return efds.nameBinding();
}

// The name in the tree stays as it is.
Reply set_efd_discriminatorId(const Modification& change, ca_dmi_efd_t& efd) {
    if (change.value.syntax != OM_S_GRAPHIC_STRING && change.value.syntax != OM_S_INTEGER)
        return change.invalid("EFD: invalid syntax for discriminatorId");
    allocating(change.context, "EFD: malloc fails for discriminatorId",
               [&] { efd.id = StoredValue(change.value); });
    return efd.id;
}

Reply get_efd_confirmedMode(ca_context_t*, ca_dmi_efd_t& efd) {
    return Reply::word(OM_S_BOOLEAN, efd.confirmedMode);
}

Reply set_efd_confirmedMode(const Modification& change, ca_dmi_efd_t& efd) {
    if (change.value.syntax != OM_S_BOOLEAN)
        return change.invalid("EFD: invalid syntax for confirmedMode");
    efd.confirmedMode = change.value.value.boolean != OM_FALSE ? 1 : 0;
    return change.value;
}

Reply get_efd_destination(ca_context_t*, ca_dmi_efd_t& efd) {
    return efd.destination;
}

Reply set_efd_destination(const Modification& change, ca_dmi_efd_t& efd) {
    Resolution resolution;
    if (change.value.syntax == OM_S_ENCODING_STRING ||
        change.value.syntax == OM_S_OBJECT_IDENTIFIER_STRING)
        resolution = ca_dmi_decode_destination(change.context, change.value);
    if (resolution.code != OM_SUCCESS)
        return Reply::failure(resolution.code);
    if (!resolution.valid)
        return change.invalid("EFD: invalid syntax for destination");

    if (StoredValue next(change.value); next != efd.destination)
        changeValue(change.context, efd, ca_id_dmi_destination, efd.destination, std::move(next));
    efd.resolved = std::move(resolution.recipients);
    return efd.destination;
}

Reply get_efd_activeDestination(ca_context_t*, ca_dmi_efd_t& efd) {
    return efd.activeDestination;
}

Reply get_efd_backUpDestinationList(ca_context_t*, ca_dmi_efd_t& efd) {
    return efd.backUpDestinationList;
}

Reply set_efd_backUpDestinationList(const Modification& change, ca_dmi_efd_t& efd) {
    if (change.value.syntax != OM_S_ENCODING_STRING)
        return change.invalid();
    efd.backUpDestinationList = StoredValue(change.value);
    return efd.backUpDestinationList;
}

// With no operations, an attribute can be set only by the request that creates the instance.
constinit ca_attribute_t att_efd_discriminatorId =
    writable<get_efd_discriminatorId, set_efd_discriminatorId>(ca_id_dmi_discriminatorId, 0);
constinit ca_attribute_t att_efd_confirmedMode =
    writable<get_efd_confirmedMode, set_efd_confirmedMode>(ca_id_dmi_confirmedMode, 0);
constinit ca_attribute_t att_efd_destination =
    writable<get_efd_destination, set_efd_destination>(ca_id_dmi_destination, CA_O_REP);
constinit ca_attribute_t att_efd_nameBinding = readOnly<get_efd_nameBinding>(ca_id_dmi_nameBinding);
constinit ca_attribute_t att_efd_packages = readOnly<get_efd_packages>(ca_id_dmi_packages);
constinit ca_attribute_t att_efd_objectClass = readOnly<get_efd_objectClass>(ca_id_dmi_objectClass);
constinit ca_attribute_t att_efd_availabilityStatus = kAvailabilityStatus;
constinit ca_attribute_t att_efd_startTime = kStartTime;
constinit ca_attribute_t att_efd_stopTime = kStopTime;
constinit ca_attribute_t att_efd_intervalsOfDay = kIntervalsOfDay;
constinit ca_attribute_t att_efd_weekMask = kWeekMask;

ca_attribute_t* efdAttribute[] = {
    &att_dis_administrativeState,
    &att_dis_discriminatorConstruct,
    &att_dis_operationalState,
    &att_efd_discriminatorId,
    &att_efd_confirmedMode,
    &att_efd_destination,
    &att_efd_nameBinding,
    &att_efd_packages,
    &att_efd_objectClass,
    &att_efd_availabilityStatus,
    &att_efd_startTime,
    &att_efd_stopTime,
    &att_efd_intervalsOfDay,
    &att_efd_weekMask,
    nullptr,
};

// ---- Hooks ----

OM_return_code ca_create_efdWithName(ca_context_t* context, SupportClass::Owned efd, void* superior,
                                     const OM_descriptor* name, void*& caRef) {
    return efds.insertWithName(context, std::move(efd), superior, name, caRef);
}

OM_return_code ca_create_efdAutomatic(ca_context_t* context, SupportClass::Owned efd,
                                      void* superior, void*& caRef) {
    return efds.insertWithNumber(context, std::move(efd), superior, caRef);
}

OM_return_code ca_create_efd(ca_context_t* context, void* superior, ca_binding_t* binding,
                             OM_descriptor* name, void** caRef, void** accessRef, OM_descriptor*) {
    *caRef = *accessRef = nullptr;
    return guarded([&] {
        auto efd = std::make_unique<ca_dmi_efd_t>();
        OM_return_code code = efds.beginCreation(context, binding, *efd, superior);
        if (code != OM_SUCCESS)
            return code;
        code = isAutomatic(name)
                   ? ca_create_efdAutomatic(context, std::move(efd), superior, *caRef)
                   : ca_create_efdWithName(context, std::move(efd), superior, name, *caRef);
        if (code == OM_SUCCESS)
            efds.announceCreation(context, false);
        return code;
    });
}

OM_return_code ca_delete_efd(ca_context_t* context, OM_sint32 invokeId, OM_boolean byManager,
                             void* usrRef, void* caRef, void*) {
    return guarded([&] { return efds.remove(context, invokeId, byManager, usrRef, caRef); });
}

OM_return_code ca_summup_efd(ca_context_t* context, OM_sint oper, void*, void* usrRef) {
    return efds.summup(context, oper, UsrRef{usrRef});
}

// ca_dmi_efd_init completes the binding.
ca_binding_t efdBinding[2] = {
    {nullptr, CA_N_CREATE | CA_N_DELETE | CA_N_REFERENCE | CA_N_AUTOMATIC, nullptr,
     &att_efd_discriminatorId},
    {nullptr, CA_N_NOTHING, nullptr, nullptr},
};
ca_instance_t efdInstance{ca_create_efd, ca_delete_efd, ca_summup_efd};
ca_gdmo_t gdmoEfdClass{nullptr, efdBinding, efdAttribute, &efdInstance, nullptr, nullptr};

} // namespace

OM_return_code ca_dmi_efd_init(ca_ident_t* binding, ca_class_t* superior, unsigned packages) {
    if (const OM_return_code code = efds.bind(binding, superior))
        return code;
    efdPackages.chooseSchedules(packages);
    return ca_dmi_efd_package_encode();
}

} // namespace vendral

using namespace vendral;

ca_class_t efdClass[1] = {{
    .name = "efd class",
    .oid = "2.9.3.2.3.4",
    .gdmo = &gdmoEfdClass,
    .classId = {},
    .action = nullptr,
    .cancelGet = nullptr,
    .reserved = nullptr,
    .create = ca_gomCreMethod,
    .delete_ = ca_gomDelMethod,
    .get = ca_gomGetMethod,
    .potential = ca_dmi_efd_potential,
    .eventConfirm = nullptr,
    .set = ca_gomSetMethod,
    .type = CA_T_EFD,
    .flags = CA_F_FILTER,
    .classObject = nullptr,
}};

constinit ca_attribute_t att_efd_activeDestination =
    readOnly<get_efd_activeDestination>(ca_id_dmi_activeDestination);
constinit ca_attribute_t att_efd_backUpDestinationList =
    writable<get_efd_backUpDestinationList, set_efd_backUpDestinationList>(
        ca_id_dmi_backUpDestinationList, CA_O_REP);
constinit ca_attribute_t att_efd_schedulerName = kSchedulerName;

OM_return_code ca_dmi_efd_create(ca_context_t* context, const OM_descriptor* discriminatorId,
                                 OM_boolean confirmed, const OM_descriptor* destination,
                                 OM_private_object filter, void** caRef) {
    return guarded([&]() -> OM_return_code {
        auto efd = std::make_unique<ca_dmi_efd_t>();
        void* superior = nullptr;
        if (const auto code = efds.beginProgrammatic(context, discriminatorId, *efd, superior))
            return code;
        efd->confirmedMode = static_cast<OM_sint32>(confirmed);
        if (set_efd_destination({context, MP_T_REPLACE, destination}, *efd).descriptor.type ==
            MP_ERROR_STATUS)
            return OM_FUNCTION_DECLINED;
        efd->attrChanges = {};

        void* created = nullptr;
        if (const auto code =
                efds.endProgrammatic(context, std::move(efd), filter, superior, created))
            return code;
        efds.announceCreation(context, true);
        if (caRef)
            *caRef = created;
        return OM_SUCCESS;
    });
}

OM_return_code ca_dmi_efd_delete(ca_context_t* context, void* caRef) {
    return guarded([&] { return efds.remove(context, caRef); });
}
