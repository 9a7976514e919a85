/*
 * Reaches the shared resolution state, tracks the current file, and tells written names from
 * invented ones.
 */
#include "asn1md/model/relook_context.h"

KdAsn1MdRelookCtxtC::State& KdAsn1MdRelookCtxtC::state() {
    return kdModelState<State>();
}

void KdAsn1MdRelookCtxtC::Initialise(bool loadingFinished, KdAsn1MdDefBySyntaxC* provider,
                                     bool infoSyntax) {
    if (loadingFinished)
        LoadingFinished() = true;
    DefBySyntax() = provider;
    InfoSyntaxForAnyDefinedBy() = infoSyntax;
}

const std::string& KdAsn1MdRelookCtxtC::CurrentFileName() {
    return (CurrentFile() ? *CurrentFile() : DefaultFile()).fileName();
}

void KdAsn1MdRelookCtxtC::SetCurrentFile(std::string_view name) {
    // While the name stays the same, the current object is kept instead of making another.
    if (!CurrentFile() || CurrentFile()->fileName() != name)
        SetCurrentFile(kdNew<KdGdmoMdFileRefC>(name));
}

bool isWrittenName(std::string_view name) {
    // Outside Tcl mode an empty name and --1 both give false; in it both give true.
    return (!name.empty() && !isInventedName(name)) || KdAsn1MdRelookCtxtC::TclMode();
}
