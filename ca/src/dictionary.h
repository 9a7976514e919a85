// The classes that an agent serves, found by their identifiers.
#pragma once

#include "usr_caDefs.h"

#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quaro {

class Dictionary {
public:
    explicit Dictionary(ca_class_t** classes) : classes_(classes) {}

    // Encodes the identifiers of the classes in place and makes their class objects, once: a call
    // after one that succeeded does nothing.
    OM_return_code ca_metaInitMethod(ca_context_t* context);

    // The first class with the identifier, or with the one in an MP_C_OBJECT_CLASS; or null.
    ca_class_t* find(const OM_descriptor& classId) const;
    ca_class_t* ca_metaFindDescForClass(OM_private_object classObj) const;

    // Both end with null.
    ca_class_t* const* classes() const { return classes_; }
    ca_class_t* const* efdLogClasses() const { return efdLogClasses_.data(); }

private:
    OM_return_code enter(ca_context_t* context, ca_class_t& moClass);

    ca_class_t** classes_;
    std::vector<ca_class_t*> efdLogClasses_{nullptr};
    std::deque<OM_private_object> classObjects_; // The cells that the classes point to.
    std::unordered_map<std::string_view, ca_class_t*> byGlobalForm_;
    // The last class found by its global form. Entries are never changed once made.
    mutable std::string_view lastId_;
    mutable ca_class_t* lastFound_ = nullptr;
    std::unordered_map<OM_integer, ca_class_t*> byLocalForm_;
    bool initialised_ = false;
};

// Whether the class has a method for an indication.
bool ca_metaIsMethodFor(OM_sint primitive, const ca_class_t& moClass);

// The class's superclass, if it has tables; or null.
inline ca_class_t* superclassOf(const ca_class_t& moClass) {
    ca_class_t* superclass = moClass.gdmo ? moClass.gdmo->superclass : nullptr;
    return superclass && superclass->gdmo ? superclass : nullptr;
}

} // namespace quaro
