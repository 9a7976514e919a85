/*
 * Refers to a model object that may at first be known by name only. setName() keeps the name until
 * resolve() looks it up in a map.
 */
#include "kordelix/handle.h"

#include "kordelix/persistent_stream.h"

KD_DEFINE_STREAMABLE(KdMdHandleC);

void KdMdHandleC::setName(std::string_view name) {
    pendingName_ = std::make_unique<std::string>(name);
}

void KdMdHandleC::resolve(const KdMdValueAndTypeMapC* map) {
    if (!pendingName_ || object_)
        return;
    object_ = map->find(*pendingName_);
    pendingName_.reset();
}

void KdMdHandleC::ResolveAll(const KdPtrFixedSetC<KdMdHandleC>* handles,
                             const KdMdValueAndTypeMapC* map) {
    for (KdMdHandleC* handle : *handles)
        handle->resolve(map);
}

void KdMdHandleC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdPrintableC::streamObject(stream);
    std::string name = pendingName_ ? *pendingName_ : "";
    stream >> object_ >> name >> refCount_;
    // A handle streamed before it was resolved gets its name back, and can still be resolved after
    // the import.
    if (stream.importing() && !name.empty())
        const_cast<KdMdHandleC*>(this)->setName(name);
}
