#include "kordelix/pointer_repository.h"

#include "kordelix/trace.h"

KD_TRACE_UNIT("pstrm");

KdPStreamPtrReposC::KdPStreamPtrReposC() {
    KD_TRACE(class_ctor, "construct KdPStreamPtrReposC");
}

KdPStreamPtrReposC::~KdPStreamPtrReposC() {
    KD_TRACE(class_dtor, "destroy KdPStreamPtrReposC");
}

bool KdPStreamPtrReposC::registerObjectPtr(const KdStreamableC* object, unsigned long& refNo) {
    KD_TRACE(class_lev1, "register object for export: obj_p=" << object);
    if (numbers_.contains(object)) {
        refNo = numbers_.item(object);
        KD_TRACE(class_lev2, " found existing object: ref=" << refNo);
        return false;
    }
    refNo = numbers_.population() + 1;
    numbers_.add(object, refNo);
    KD_TRACE(class_lev2, " add new object: ref=" << refNo);
    return true;
}

void KdPStreamPtrReposC::registerImportedObj(KdStreamableC* object, unsigned long refNo) {
    objects_.add(refNo, object);
}

KdStreamableC* KdPStreamPtrReposC::getObject(unsigned long refNo) const {
    if (!objects_.contains(refNo)) {
        KD_TRACE(class_err, "reference to object " << refNo << " not found");
        KD_SOFT_ERROR();
    }
    return objects_.item(refNo);
}
