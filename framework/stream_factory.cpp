/*
 * Makes objects from nothing but their class names. Creator functions are registered under a name
 * in creators_, and makeObject finds the one for its name and calls it. The caller owns the object
 * that comes back.
 */
#include "kordelix/stream_factory.h"

#include "kordelix/framework_messages.h"
#include "kordelix/trace.h"
#include "kordelix/user_messages.h"

KD_TRACE_UNIT("pstrm");

KdPStreamFactoryC::KdPStreamFactoryC() {
    KD_TRACE(class_ctor, "construct KdPStreamFactoryC");
}

KdPStreamFactoryC::~KdPStreamFactoryC() {
    KD_TRACE(class_dtor, "destroy KdPStreamFactoryC");
}

// The first creator for a name stays: try_emplace leaves an existing entry alone, and the repeated
// registration is only traced.
void KdPStreamFactoryC::registerCreator(const std::string& className, KdCreatorFunc creator) {
    if (creators_.try_emplace(className, creator).second)
        KD_TRACE(class_lev1, "register persistent class: " << className);
    else
        KD_TRACE(class_lev1, "persistent class " << className << " already registered");
}

KdCreatorFunc KdPStreamFactoryC::findCreatorFunc(const std::string& className) const {
    const auto found = creators_.find(className);
    return found == creators_.end() ? nullptr : found->second;
}

// An unknown name is reported to the user and gives null, so callers must check the result.
std::unique_ptr<KdStreamableC> KdPStreamFactoryC::makeObject(const std::string& className) const {
    const KdCreatorFunc create = findCreatorFunc(className);
    if (!create) {
        KD_TRACE(class_err, "unknown object class: " << className);
        kdMsg().err(pstrm::kUnknownClass, className);
        return nullptr;
    }
    std::unique_ptr<KdStreamableC> object = create();
    KD_TRACE(class_lev2, "new " << className << " object: " << object.get());
    return object;
}
