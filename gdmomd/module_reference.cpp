#include "gdmomd/module_reference.h"

#include "gdmomd/document_id.h"
#include "kordelix/persistent_stream.h"

KD_DEFINE_STREAMABLE(KdGdmoMdModIdC);

KdGdmoMdModIdC::KdGdmoMdModIdC(KdAsn1MdModIdC* moduleId)
    : KdGdmoMdTemplRefBaseC(KdTemplateKind::Module, moduleId->label(),
                            dynamic_cast<KdGdmoMdDocIdC*>(moduleId->docId()), kdLocation("", 0),
                            nullptr),
      moduleId_(moduleId) {}

KdAsn1MdModC* KdGdmoMdModIdC::templatePtr() const {
    return moduleId_ ? moduleId_->module() : nullptr;
}

void KdGdmoMdModIdC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdTemplRefBaseC::streamObject(stream);
    stream >> moduleId_;
}
