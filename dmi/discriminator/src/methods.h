// Attribute methods as typed C++ functions, and the records that offer them to the runtime:
//
//   Reply get_x(ca_context_t* context, Instance& instance);
//   Reply set_x(const Modification& change, Instance& instance);
//   ca_attribute_t att_x = writable<get_x, set_x>(ca_id_dmi_x, CA_O_REP);
#pragma once

#include "dmi/discriminator/src/instance.h"
#include "dmi/discriminator/src/trace.h"

#include <set>
#include <vector>

namespace vendral {

// A value, which stays the instance's; or a refusal; or a failure of the whole operation.
struct Reply {
    OM_descriptor descriptor{};
    OM_return_code code = OM_SUCCESS;

    Reply(const OM_descriptor& value) : descriptor(value) {}
    Reply(const StoredValue& value) : descriptor(value.descriptor()) {}
    Reply(StoredValue&&) = delete;

    static Reply word(OM_syntax syntax, OM_integer number) {
        return xom::word(MP_ATTRIBUTE_VALUE, syntax, number);
    }
    static Reply refusal(OM_enumeration error) { return xom::enumeration(MP_ERROR_STATUS, error); }
    static Reply failure(OM_return_code code) {
        Reply reply = refusal(MP_E_PROCESSING_FAILURE);
        reply.code = code;
        return reply;
    }
};

struct Modification {
    ca_context_t* context;
    OM_enumeration modifyOperator;
    OM_descriptor value; // Without flags; of no syntax when the request has none.

    Modification(ca_context_t* context, OM_enumeration modifyOperator, const OM_descriptor* given)
        : context(context), modifyOperator(modifyOperator),
          value(given ? xom::retyped(MP_ATTRIBUTE_VALUE, *given) : xom::kEnd) {}

    std::string_view octets() const { return xom::view(value.value.string); }

    Reply invalid(const char* reason = nullptr) const {
        if (reason)
            trace(context, reason);
        return Reply::refusal(MP_E_INVALID_ATTRIBUTE_VALUE);
    }
};

// A set-valued attribute after a replace, add or remove; nothing for any other operator.
// Added members go to the front, one after the other.
template <typename Member>
std::optional<std::vector<Member>> modified(const std::vector<Member>& stored,
                                            OM_enumeration modifyOperator,
                                            std::vector<Member> given) {
    if (modifyOperator == MP_T_REPLACE)
        return given;
    std::vector<Member> result;
    if (modifyOperator == MP_T_ADD_VALUES) {
        std::set<Member> known(stored.begin(), stored.end());
        std::copy_if(given.begin(), given.end(), std::back_inserter(result),
                     [&](const Member& member) { return known.insert(member).second; });
        std::reverse(result.begin(), result.end());
        result.insert(result.end(), stored.begin(), stored.end());
        return result;
    }
    if (modifyOperator != MP_T_REMOVE_VALUES)
        return std::nullopt;
    const std::set<Member> unwanted(given.begin(), given.end());
    std::copy_if(stored.begin(), stored.end(), std::back_inserter(result),
                 [&](const Member& member) { return !unwanted.contains(member); });
    return result;
}

// Without its package, an instance has no such attribute.
template <Package package, typename Method>
OM_return_code serve(void* usrRef, OM_descriptor* result, Method method) {
    return semtra::guarded([&] {
        const ca_dmi_discr_t& instance = UsrRef{usrRef};
        bool present = true;
        if constexpr (package != nullptr)
            present = instance.packages.*package;
        const Reply reply = present ? method() : Reply::refusal(MP_E_NO_SUCH_ATTRIBUTE);
        *result = reply.descriptor;
        return reply.code;
    });
}

template <auto get, Package package>
OM_return_code getter(ca_context_t* context, void* usrRef, void*, OM_descriptor* result) {
    return serve<package>(usrRef, result, [&] { return get(context, UsrRef{usrRef}); });
}

template <auto set, Package package>
OM_return_code setter(ca_context_t* context, OM_enumeration modifyOperator, OM_descriptor* value,
                      void* usrRef, void*, OM_descriptor* result) {
    return serve<package>(usrRef, result, [&] {
        return set({context, modifyOperator, value}, UsrRef{usrRef});
    });
}

template <auto get, Package package = nullptr>
constexpr ca_attribute_t readOnly(ca_ident_t& id) {
    return {&id, 0, getter<get, package>, nullptr, nullptr, nullptr};
}

template <auto get, auto set, Package package = nullptr>
constexpr ca_attribute_t writable(ca_ident_t& id, OM_uint32 operations) {
    return {&id, operations, getter<get, package>, setter<set, package>, nullptr, nullptr};
}

} // namespace vendral
