// The persistent form of types and tags.
#include "asn1md/model/model.h"
#include "kordelix/persistent_stream.h"

// Only classes that are created as objects are listed. Intermediate ones, such as
// KdAsn1MdStructuredTypeC, just add their share through streamObject.
KD_DEFINE_STREAMABLE(KdAsn1MdNullTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdBoolTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdAnyTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdIntTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdBitStringTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdOctetStringTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdOidTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdEnumTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdRealTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdSeqTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdSeqOfTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdTypeRefTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdSetTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdSetOfTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdChoiceTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdSelectionTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdComponentOfTypeC);
KD_DEFINE_STREAMABLE(KdAsn1MdTagC);

// Each class streams its base first and then its own fields, so the order of these calls and
// fields is the stored layout, and changing it breaks agreement with data saved before. The
// members tclIn_, tclOut_ and textOut_, which deepCopy does carry over, are not streamed.
void KdAsn1MdTypeC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdObjectC::streamObject(stream);
    stream >> kind_ >> tag_ >> name_ >> optional_ >> defaultValue_ >> subType_ >> relookSymbol_ >>
        recursive_;
}

void KdAsn1MdPlainTypeC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdTypeC::streamObject(stream);
    stream >> placeholder_;
}

void KdAsn1MdNamedNumberTypeC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdTypeC::streamObject(stream);
    stream >> namedNumbers();
}

void KdAsn1MdAnyTypeC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdTypeC::streamObject(stream);
    stream >> definedByType_ >> definedById_;
}

void KdAsn1MdStructuredTypeC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdTypeC::streamObject(stream);
    stream >> components();
}

// The normalised components follow the components as written, so both lists are stored.
void KdAsn1MdRecordTypeC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdStructuredTypeC::streamObject(stream);
    stream >> normalisedComponents();
}

void KdAsn1MdEnclosingTypeC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdTypeC::streamObject(stream);
    stream >> inner_;
}

// Three layers end up in the stream: the common fields, the inner type and last the identifier.
void KdAsn1MdSelectionTypeC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdEnclosingTypeC::streamObject(stream);
    stream >> identifier_;
}

// The reference object is streamed, not the type it leads to; referencedType() finds that through
// the reference.
void KdAsn1MdTypeRefTypeC::streamObject(KdPStreamC& stream) const {
    KdAsn1MdTypeC::streamObject(stream);
    stream >> reference_ >> external_;
}

// A type streams its tag and the tag streams type_, the way back that setTag laid, so the two
// refer to each other in the stream.
void KdAsn1MdTagC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdObjectC::streamObject(stream);
    stream >> number_ >> class_ >> mode_ >> type_;
}
