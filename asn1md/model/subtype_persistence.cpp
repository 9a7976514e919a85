// The persistent form of constraints.
#include "asn1md/model/model.h"
#include "kordelix/persistent_stream.h"

KD_DEFINE_STREAMABLE(KdAsn1MdSubTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdNamedConstraintSubTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdTupleSubTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdAndSubTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdOrSubTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdNotSubTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdSingleValueSubTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdContainedTypeSubTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdRangeSubTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdSizeSubTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdSingleInnerSubTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdMultiInnerSubTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdAlphabetSubTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdSubsetSubTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdSupersetSubTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdPatternSubTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdInstanceOfSubTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdMatchOneSubTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdMatchManySubTypeC);

void KdAsn1MdSubTypeC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdObjectC::streamObject(stream);
    stream >> kind_;
}

void KdAsn1MdListSubTypeC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdSubTypeC::streamObject(stream);
    stream >> members_;
}

void KdAsn1MdPatternSubTypeC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdListSubTypeC::streamObject(stream);
    stream >> text_ >> ordered_;
}

void KdAsn1MdUnarySubTypeC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdSubTypeC::streamObject(stream);
    stream >> operand_;
}

void KdAsn1MdValueSubTypeC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdSubTypeC::streamObject(stream);
    stream >> value_;
}

void KdAsn1MdContainedTypeSubTypeC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdSubTypeC::streamObject(stream);
    stream >> type_;
}

void KdAsn1MdRangeSubTypeC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdSubTypeC::streamObject(stream);
    stream >> valueKind_ >> lowerIncluded_ >> upperIncluded_ >> lower_ >> upper_;
}

void KdAsn1MdMultiInnerSubTypeC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdSubTypeC::streamObject(stream);
    stream >> mode_ >> constraints_;
}

void KdAsn1MdNamedConstraintSubTypeC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdSubTypeC::streamObject(stream);
    stream >> presence_ >> name_ >> constraint_ >> component_;
}

void KdAsn1MdTupleSubTypeC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdSubTypeC::streamObject(stream);
    stream >> definedBy_ >> constraint_ >> selectedType_;
}

void KdAsn1MdInstanceOfSubTypeC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdSubTypeC::streamObject(stream);
    stream >> exhaustive_ >> tuples_;
}
