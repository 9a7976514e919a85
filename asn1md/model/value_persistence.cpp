// The persistent form of values and of their contents.
#include "asn1md/model/model.h"
#include "kordelix/persistent_stream.h"

KD_DEFINE_STREAMABLE(KdAsn1MdIntC);
KD_DEFINE_STREAMABLE(KdAsn1MdRealC);
KD_DEFINE_STREAMABLE(KdAsn1MdOctetStringC);
KD_DEFINE_STREAMABLE(KdAsn1MdValueNotationValueC);
KD_DEFINE_STREAMABLE(KdAsn1MdValueRefValueC);
KD_DEFINE_STREAMABLE(KdAsn1MdAnyValueC);
KD_DEFINE_STREAMABLE(KdAsn1MdNullValueC);
KD_DEFINE_STREAMABLE(KdAsn1MdBoolValueC);
KD_DEFINE_STREAMABLE(KdAsn1MdOidValueC);
KD_DEFINE_STREAMABLE(KdAsn1MdIntValueC);
KD_DEFINE_STREAMABLE(KdAsn1MdEnumValueC);
KD_DEFINE_STREAMABLE(KdAsn1MdRealValueC);
KD_DEFINE_STREAMABLE(KdAsn1MdBitStringValueC);
KD_DEFINE_STREAMABLE(KdAsn1MdOctetStringValueC);
KD_DEFINE_STREAMABLE(KdAsn1MdSeqValueC);
KD_DEFINE_STREAMABLE(KdAsn1MdSeqOfValueC);
KD_DEFINE_STREAMABLE(KdAsn1MdSetValueC);
KD_DEFINE_STREAMABLE(KdAsn1MdSetOfValueC);
KD_DEFINE_STREAMABLE(KdAsn1MdChoiceValueC);
KD_DEFINE_STREAMABLE(KdGdmoMdNamedNbElemC);
KD_DEFINE_STREAMABLE(KdAsn1MdSigNamedNbElemC);
KD_DEFINE_STREAMABLE(KdGdmoMdOidElemC);
KD_DEFINE_STREAMABLE(KdGdmoMdOidC);

void KdAsn1MdIntC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdObjectC::streamObject(stream);
    stream >> identifier_ >> number_ >> decimalText_ >> kind_;
}

void KdAsn1MdRealC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdObjectC::streamObject(stream);
    stream >> doubleValue() >> kind_;
}

void KdAsn1MdOctetStringC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdObjectC::streamObject(stream);
    stream >> format_ >> notationFlag_ >> byteLength() >> bitLength_ >> octets_;
}

void KdAsn1MdValueC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdObjectC::streamObject(stream);
    stream >> kind_ >> name_ >> relookSymbol_ >> relookedType_ >> relooked_;
}

void KdAsn1MdNullValueC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdValueC::streamObject(stream);
    stream >> type();
}

void KdAsn1MdValueNotationValueC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdValueC::streamObject(stream);
    stream >> text_ >> type() >> notation_;
}

void KdAsn1MdAnyValueC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdValueC::streamObject(stream);
    stream >> firstRead_ >> contents_ >> contentsType_ >> definingValue_ >> type();
}

void KdAsn1MdBoolValueC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdValueC::streamObject(stream);
    stream >> value_ >> type();
}

void KdAsn1MdOidValueC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdValueC::streamObject(stream);
    stream >> holder() >> type();
}

void KdAsn1MdIntValueC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdValueC::streamObject(stream);
    stream >> holder() >> type();
}

void KdAsn1MdRealValueC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdValueC::streamObject(stream);
    stream >> holder() >> type();
}

void KdAsn1MdOctetStringValueC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdValueC::streamObject(stream);
    stream >> holder() >> type();
}

void KdAsn1MdEnumValueC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdValueC::streamObject(stream);
    stream >> identifier_ >> number_ >> hasNumber_ >> type();
}

void KdAsn1MdBitStringValueC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdValueC::streamObject(stream);
    stream >> form_ >> holder() >> bitNames_ >> type();
}

void KdAsn1MdListValueC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdValueC::streamObject(stream);
    stream >> elements_ >> type();
}

void KdAsn1MdRecordValueC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdListValueC::streamObject(stream);
    stream >> hasAny_;
}

void KdAsn1MdChoiceValueC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdValueC::streamObject(stream);
    stream >> identifier_ >> chosen_ >> type();
}

void KdAsn1MdValueRefValueC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdValueC::streamObject(stream);
    stream >> referenceText_ >> reference_ >> type() >> external_;
}

void KdGdmoMdNamedNbElemC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdPrintableC::streamObject(stream);
    stream >> ident_ >> kind_ >> external_;
    switch (kind_) {
    case Kind::None: break;
    case Kind::Reference: stream >> reference_; break;
    case Kind::Number: stream >> number_; break;
    default: KD_SOFT_ERROR();
    }
}

void KdGdmoMdOidC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdPrintableC::streamObject(stream);
    bool unresolved = !resolved_;
    stream >> components_ >> unresolved;
    if (unresolved)
        return;
    std::string dotted = resolved_ ? resolved_->dotNotationForm() : "";
    stream >> dotted;
    if (stream.importing())
        const_cast<KdGdmoMdOidC*>(this)->setResolved(KdOsiOidC(dotted, KD_OSIOID_DOT_NOTATION));
}
