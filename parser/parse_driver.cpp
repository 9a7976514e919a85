#include "parser/parse_driver.h"

namespace {

struct Repositories {
    KdCbGdmoMdRepositoryC documents;
    KdDirectiveRepositoryC directives{documents};
};

} // namespace

KdCbUsefulC::KdCbUsefulC()
    : useful_document_id(kdNew<KdGdmoMdDocIdC>("", kdLocation("", 0))),
      useful_module_id(kdNew<KdAsn1MdModIdC>("", useful_document_id, kdLocation("", 0))) {}

KdCbGdmoMdRepositoryC* KdCbGdmoParserC::MdRepos_p() {
    return &kdModelState<Repositories>().documents;
}
KdDirectiveRepositoryC& KdCbGdmoParserC::DirRepos() {
    return kdModelState<Repositories>().directives;
}
KdCbUsefulC& KdCbGdmoParserC::Useful() {
    return kdModelState<KdCbUsefulC>();
}
