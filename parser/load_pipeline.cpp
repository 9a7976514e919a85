/*
 * Runs the load from the master file to the semantic checks. Drive completes the search path, has
 * loadFiles bring in files until nothing more is missing, and has resolveAsn1 tie the templates to
 * their ASN.1 definitions. Each stage works on what the one before put into the repository, so the
 * first failure ends the run. The search path and the default path flag are kept in the model's
 * state and must be set up before Drive.
 */
#include "parser/load_pipeline.h"

#include "gdmomd/reference_table.h"
#include "parser/file_loader.h"
#include "parser/file_names.h"
#include "parser/install_base.h"
#include "parser/load_messages.h"
#include "parser/parse_driver.h"
#include "parser/semantic_checks.h"

namespace {

using Steps = KdCbGdmoParserC;

// Reached through kdModelState, so it belongs to the current model and not to the process.
struct PipelineState {
    RvGdmoAsnIndexC index;
    bool noDefaultPath = false;
};

// Joins references and declarations that know one document by two of its names in the INDEX.
class SynonymResolver {
public:
    void ResolveTemplateReferences() {
        for (const auto& bucket : KdGdmoMdTemplRefBaseC::RefTab().buckets())
            for (KdGdmoMdTemplRefBaseC* entry : bucket)
                if (entry->undeclared() && entry->kind() != KdTemplateKind::Module)
                    resolve(*entry);
    }

private:
    void resolve(KdGdmoMdTemplRefBaseC& reference) {
        // A reference into firstNames_, which stays valid although the loop below may add names to
        // that map.
        const auto& document = indexDocumentOf(reference);
        // Needed because two empty optionals compare equal: without it, two documents that no
        // INDEX lists would pass for the same one.
        if (!document)
            return;
        for (const auto* other : KdGdmoMdTemplRefBaseC::RefTab().labelled(reference.label())) {
            if (!other->undeclared() && other->kind() == reference.kind() &&
                indexDocumentOf(*other) == document) {
                reference.merge(*other);
                return;
            }
        }
    }

    // The first name of the file that is listed for the entry's document.
    const std::optional<std::string>& indexDocumentOf(const KdGdmoMdTemplRefBaseC& entry) {
        // An unlisted document is remembered too, as an empty optional, so the index is asked once
        // for each name.
        const auto [known, isNew] = firstNames_.try_emplace(entry.docId()->label());
        if (isNew)
            if (const auto file = RvGdmoParserC::gdmoAsnIndex().GetGdmoFile(known->first))
                known->second = RvGdmoParserC::gdmoAsnIndex().GetGdmoDoc(*file);
        return known->second;
    }

    std::unordered_map<std::string, std::optional<std::string>> firstNames_;
};

std::size_t countTemplates(const KdGdmoMdRepositoryC& repository) {
    std::size_t count = 0;
    for (const KdGdmoMdDocumentC* document : repository.documents())
        count += document->templates().size();
    return count;
}

bool loadFiles(KdCbGdmoMdRepositoryC& repository) {
    if (!Steps::ParseMasterFile())
        return false;
    FileLoader loader(repository, RvGdmoParserC::gdmoAsnIndex());
    if (!loader.LoadFilesFromMasterFile())
        return false;

    // A file that is loaded for a module may hold templates too, which need another round.
    for (;;) {
        if (!loader.LoadMissingGdmoFiles())
            return false;
        // Comes before the check, so that a reference under another name of a listed document is
        // joined to its declaration first.
        SynonymResolver().ResolveTemplateReferences();
        if (!Steps::CheckGdmoReferences())
            return false;
        Steps::CreateDocumentModules();
        // Taken between the two loads, to show whether the module files brought templates. If 40
        // become 43, another round looks for what the new three refer to; if 40 stay 40, loading
        // is done.
        const std::size_t templates = countTemplates(repository);
        if (!loader.LoadMissingAsn1Files())
            return false;
        if (countTemplates(repository) == templates)
            return true;
    }
}

bool resolveAsn1() {
    Steps::ResolveAsn1ExternalReferences();
    {
        // The block ends the hold before the templates are bound, so it does not cover the
        // messages of that step.
        KdMsgHold hold;
        Steps::RelookAsn1MetaData();
    }
    return Steps::bindTemplatesToAsn1();
}

} // namespace

RvGdmoAsnIndexC& RvGdmoParserC::gdmoAsnIndex() {
    return kdModelState<PipelineState>().index;
}

void RvGdmoParserC::SetNoDefaultPath(bool on) {
    kdModelState<PipelineState>().noDefaultPath = on;
}

void RvGdmoParserC::GetVersion() {
    kdMsg().msg(gavor::kFrontendVersion);
}

void RvGdmoParserC::AddDefaultPathToIndex() {
    auto base = installBase("VORWgdmod");
    if (!base) {
        kdMsg().wrn2(gavor::kDocumentsNotInstalled);
        // The warning does not stop the run: the search path gets the standard documents'
        // directory under the default base.
        base = kDefaultInstallBase;
    }
    // Resolved once, so that the index and the message queue are given the same spelling of the
    // directory.
    const std::string directory = realPathOf(*base + "/VORWconn/gdmo/standard");
    gdmoAsnIndex().AddPath(directory);
    kdMsg().quietWarningsAbout(directory);
}

bool RvGdmoParserC::Drive() {
    Steps::defaultDocument()->docId()->setNickName("DFLT");
    // Comes after whatever is already in the search path, and before loading, which looks up
    // missing documents there.
    if (!kdModelState<PipelineState>().noDefaultPath)
        AddDefaultPathToIndex();
    kdMsg().setAutoPrint(true);

    KdCbGdmoMdRepositoryC& repository = *Steps::MdRepos_p();
    if (!loadFiles(repository) || !resolveAsn1())
        return false;
    // The order counts: the semantic checks are skipped unless loading was completed with a good
    // status.
    if (!Steps::LoadingComplete() || !repository.loadingStatus || !Steps::CheckTemplSemantics())
        return false;
    // Has no say in the result: Drive gives true whatever this finds.
    Steps::CheckGdmoAsn1Semantics();
    return true;
}
