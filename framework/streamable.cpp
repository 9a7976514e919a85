/*
 * Ties the life of one shared factory to a count of KdStrmInitC objects: the first creates it,
 * each registers its class there, and the last to go destroys it.
 */
#include "kordelix/streamable.h"

#include "kordelix/stream_factory.h"
#include "kordelix/trace.h"

#include <optional>

KD_TRACE_UNIT("pstrm");

namespace {

// Made during the first KdStrmInitC's construction, and so destroyed after all of them.
std::optional<KdPStreamFactoryC>& registry() {
    static std::optional<KdPStreamFactoryC> instance;
    return instance;
}

} // namespace

// Both are constant-initialized, so they hold these values before any static KdStrmInitC is
// constructed, in whatever order that happens.
int KdStrmInitC::count = 0;
KdPStreamFactoryC* KdStrmInitC::factory_p = nullptr;

KdStrmInitC::KdStrmInitC(const char* className, KdCreatorFunc creator) {
    KD_TRACE(class_ctor, "construct KdStrmInitC: " << className << ' '
                                                   << reinterpret_cast<const void*>(creator));
    if (count++ == 0)
        factory_p = &registry().emplace();
    factory_p->registerCreator(className, creator);
}

KdStrmInitC::~KdStrmInitC() {
    KD_TRACE(class_dtor, "destroy KdStrmInitC");
    if (--count == 0) {
        registry().reset();
        factory_p = nullptr;
    }
}
