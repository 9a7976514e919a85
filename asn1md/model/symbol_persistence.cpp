// The persistent form of identifiers, symbols and modules.
#include "asn1md/model/model.h"
#include "kordelix/persistent_stream.h"

KD_DEFINE_STREAMABLE(KdAsn1MdRegisteredModSymbC);
KD_DEFINE_STREAMABLE(KdAsn1MdModIdC);
KD_DEFINE_STREAMABLE(KdAsn1MdDocIdC);
KD_DEFINE_STREAMABLE(KdAsn1MdSymbC);
KD_DEFINE_STREAMABLE(KdAsn1MdSymbTabC);
KD_DEFINE_STREAMABLE(KdAsn1MdTypeRefBaseC);
KD_DEFINE_STREAMABLE(KdAsn1MdValueRefBaseC);
KD_DEFINE_STREAMABLE(KdAsn1MdModC);
KD_DEFINE_STREAMABLE(KdAsn1MdImpFrmModC);

void KdAsn1MdRegisteredModSymbC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdUSymbC::streamObject(stream);
    stream >> oid_;
}

void KdAsn1MdModIdC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdRegisteredModSymbC::streamObject(stream);
    stream >> docId_;
}

void KdAsn1MdDocIdC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdUSymbC::streamObject(stream);
    stream >> kind_;
}

void KdAsn1MdSymbC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdUSymbC::streamObject(stream);
    // The order here is the stored layout. Type and value assignments stream this part before
    // their own fields, so a field added here shifts theirs too.
    stream >> exported_ >> modId_ >> originModId_ >> kind_ >> imported_;
}

void KdAsn1MdSymbTabC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdObjectC::streamObject(stream);
    // A placeholder that takes up one int ahead of the buckets; dropping it would shift all that
    // follows.
    int reserved = 0;
    stream >> reserved;
    // No count is streamed here for the array, so kBucketCount is part of the layout. Entries keep
    // their bucket, so stored tables also depend on hash() staying the same. The index byName_ is
    // not streamed.
    for (const Entries& bucket : buckets_)
        stream >> bucket;
}

void KdAsn1MdTypeRefBaseC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdSymbC::streamObject(stream);
    stream >> code_;
}

void KdAsn1MdValueRefBaseC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdSymbC::streamObject(stream);
    stream >> code_ >> assignedType_ >> relookedReference_;
}

void KdAsn1MdModC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdObjectC::streamObject(stream);
    // Holds the place of one bool between the assignments and isDocumentModule_; no member takes
    // its value.
    bool reserved = false;
    stream >> status_ >> tagDefault_ >> importStatus_ >> exportStatus_ >> imports() >>
        assignments() >> reserved >> isDocumentModule_ >> modId_ >> applicationTags_;
}

void KdAsn1MdImpFrmModC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdObjectC::streamObject(stream);
    stream >> modId_ >> symbols_;
}
