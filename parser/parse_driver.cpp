/*
 * Loads a GDMO model step by step: finds and parses USEFUL.mib and the master file, then runs the
 * resolving and checking passes. The steps hand no data to one another; they share the
 * repositories, the parse context with its current file, document and module, and the static state
 * of KdAsn1MdRelookCtxtC. Failures are kept as flags in the repository, which later steps test
 * before they go on. Initialise comes first, since it prepares both contexts and reads the
 * predefined types; Terminate comes last, since it destroys the repositories.
 */
#include "parser/parse_driver.h"

#include "asn1md/model/model.h"
#include "gdmomd/defined_by_syntax.h"
#include "gdmomd/front_end_messages.h"
#include "gdmomd/local_id_directive.h"
#include "kordelix/pathname.h"
#include "kordelix/trace.h"
#include "parser/grammar/parse.h"
#include "parser/label_origin.h"
#include "parser/load_pipeline.h"
#include "parser/semantic_checks.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

KD_TRACE_UNIT("gdmoparse");

namespace {

constexpr const char* useful_filename = "USEFUL.mib";
constexpr const char* kPathVariable = "KDPATH";

// The other three are constructed from documents, so it must stay the first member: it is then
// built before them and destroyed after them.
struct Repositories {
    KdCbGdmoMdRepositoryC documents;
    KdCbGdmoSeCharMapReposC maps{documents};
    KdDirectiveRepositoryC directives{documents};
    KdGdmoMdDefBySyntaxC syntaxes{&documents};
};

struct DriverState {
    std::unique_ptr<Repositories> repositories;
    KdGdmoMdDocumentC* default_document = nullptr;
};

DriverState& state() {
    return kdModelState<DriverState>();
}

Repositories& repositories() {
    auto& held = state().repositories;
    if (!held)
        held = std::make_unique<Repositories>();
    return *held;
}

KdCbGdmoMdRepositoryC& repository() {
    return repositories().documents;
}

std::string usefulFileBeside(std::string_view path) {
    // Keeps the path up to its last slash: "bin/gen" gives "bin/USEFUL.mib". Without a slash, npos
    // + 1 wraps to 0 and the bare file name is left, which is why a directory has to be given as
    // "mibs/" and not as "mibs".
    return std::string(path.substr(0, path.rfind('/') + 1)) + useful_filename;
}

// Replaces the nameless identifiers in Useful() by those of the first document and its first
// module. These are the predefined ones only because Initialise calls this before another file is
// parsed.
bool adoptUsefulModule() {
    KdCbUsefulC& useful = KdCbGdmoParserC::Useful();
    KdCbGdmoParseCntxtC& context = repository().parseContext();
    if (!repository().gdmoIsGood() || !repository().asn1IsGood() ||
        repository().documents().empty())
        return false;
    useful.useful_document = repository().documents().first();
    useful.useful_document_id = useful.useful_document->docId();
    context.setCurrentDocId(useful.useful_document_id);

    useful.useful_module = useful.useful_document->asn1Modules().first();
    if (!useful.useful_module)
        return false;
    useful.useful_module_id = useful.useful_module->modId();
    context.setUsefulModule(useful.useful_module);
    context.setCurrentModId(useful.useful_module_id);
    return true;
}

void relook(KdAsn1MdSymbC& assignment) {
    // The mark limits the printing to what this one relook has queued, ahead of any message the
    // caller adds.
    const int sync = kdMsg().getSync();
    assignment.reLookSymbol(false);
    kdMsg().printMsgsFromSync(sync);
}

bool isLoaded() {
    // loadingStatus starts out true, so this tells only that nothing has failed; running
    // LoadingComplete beforehand is up to the caller.
    return repository().gdmoIsGood() && repository().asn1IsGood() && repository().loadingStatus;
}

} // namespace

auto KdCbGdmoParserC::settings() -> Settings& {
    return kdModelState<Settings>();
}

KdCbGdmoMdRepositoryC* KdCbGdmoParserC::MdRepos_p() {
    return &repository();
}

KdCbGdmoSeCharMapReposC* KdCbGdmoParserC::CmRepos_p() {
    return &repositories().maps;
}

KdDirectiveRepositoryC& KdCbGdmoParserC::DirRepos() {
    return repositories().directives;
}

KdGdmoMdDocumentC* KdCbGdmoParserC::defaultDocument() {
    KdGdmoMdDocumentC*& document = state().default_document;
    if (!document) {
        auto* default_document_id =
            kdNew<KdGdmoMdDocIdC>("\"default_document\":", kdLocation("", 0));
        document = kdNew<KdGdmoMdDocumentC>(default_document_id);
        default_document_id->setObject(document);
    }
    return document;
}

std::optional<std::string> KdCbGdmoParserC::findFile(const std::string& name) {
    auto path = KdFindPathname(name, kPathVariable);
    if (!path)
        kdMsg().err(cbmsg::kCannotFindFile, name);
    return path;
}

std::optional<std::string>
KdCbGdmoParserC::findUsefulFile(const std::optional<std::string>& directory) {
    // A given directory is final: the file is not looked for elsewhere, and if it is missing, the
    // failed opening in parse reports it.
    if (directory)
        return usefulFileBeside(*directory);
    if (auto path = KdFindPathname(useful_filename, kPathVariable))
        return path;
    // A program called as plain "gen" has no directory in argv[0], so the current directory is
    // searched.
    const std::string path = usefulFileBeside(Argv() && Argv()[0] ? Argv()[0] : "");
    if (struct stat status; stat(path.c_str(), &status) == 0)
        return path;
    kdMsg().err(cbmsg::kCannotFindFile, useful_filename);
    return std::nullopt;
}

void KdCbGdmoParserC::reportCannotOpen(const std::string& path, int error) {
    // strerrordesc_np gives null for an error number it does not know; the message then shows the
    // number instead of a text.
    if (error != 0 && strerrordesc_np(error))
        kdMsg().err(cbmsg::kCannotOpenFile, path, std::strerror(error));
    else
        kdMsg().err(cbmsg::kCannotOpenFileErrno, path, error);
}

// True means that the file was opened and run through ga_parse, not that its text is correct:
// errors in the text show in the repository's flags.
bool KdCbGdmoParserC::parse(const std::string& path, const char* kind) {
    if (!ga_open(path)) {
        reportCannotOpen(path, errno);
        return false;
    }
    KD_TRACE(class_lev1, "parse " << kind << " file: " << path);
    ga_parse();
    ga_close();
    return true;
}

bool KdCbGdmoParserC::Initialise(const std::optional<std::string>& directory) {
    KdCbGdmoParseCntxtC& context = ParseContext();
    context.initialise();
    KdAsn1MdRelookCtxtC::Initialise(false, &repositories().syntaxes, true);

    const auto path = findUsefulFile(directory);
    if (path)
        kdMsg().quietWarningsAbout(*path);
    context.setCurrentFile(kdNew<KdGdmoMdFileRefC>(path.value_or("")));
    // The document and module of USEFUL.mib are known only after the parse, so the nameless
    // identifiers are current until adoptUsefulModule sets the real ones.
    context.setCurrentDocId(Useful().useful_document_id);
    context.setCurrentModId(Useful().useful_module_id);
    if (!path || !parse(*path, "USEFUL"))
        repository().grammarStatus = false;
    KD_ASSERT(!KdAsn1MdRelookCtxtC::LoadingFinished());

    if (!adoptUsefulModule())
        return false;
    DirRepos().registerDirective(KdLocalIdDirectiveC::kName, false,
                                 KdLocalIdDirectiveC::CreateDirective);
    return true;
}

bool KdCbGdmoParserC::ParseMasterFile() {
    KdCbGdmoParseCntxtC& context = ParseContext();
    context.setDocDefMethod(KdCbGdmoParseCntxtC::DocDefMethod::MasterFile);
    const std::string name = DocFileName();
    if (name.empty())
        return repository().masterFileStatus;
    const auto path = findFile(name);
    if (!path)
        return repository().masterFileStatus = false;

    settings().masterPath = *path;
    context.setCurrentFile(kdNew<KdGdmoMdFileRefC>(name));
    // The &= lets an earlier failure stand, and parse still runs after one, since & does not
    // short-circuit.
    repository().masterFileStatus &= parse(*path, "MASTER");

    const auto& documents = repository().documents();
    // Initialise has already put the USEFUL document into the repository, so finding it alone
    // means that the master file added nothing: {USEFUL} is an error, {USEFUL, X} is not.
    if (documents.empty() || (documents.size() == 1 && isUsefulDocument(*documents.first()))) {
        kdMsg().err(cbmsg::kNoMasterFileInformation, *path);
        repository().masterFileStatus = false;
    }
    return repository().masterFileStatus;
}

bool KdCbGdmoParserC::CheckGdmoReferences() {
    KdLabelOriginC origins(RvGdmoParserC::gdmoAsnIndex());
    repository().reposStatus &= ParseContext().checkTemplRefResolved(
        [&origins](const KdGdmoMdTemplRefBaseC& reference) { origins.explain(reference); });
    // The cycle check needs resolved references, so it waits for them. It can clear the flag
    // itself, hence the second reading below.
    if (repository().reposStatus)
        repository().checkTemplRefCycles();
    return repository().reposStatus;
}

void KdCbGdmoParserC::CreateDocumentModules() {
    repository().createDocumentModules();
}

void KdCbGdmoParserC::ResolveAsn1ExternalReferences() {
    ParseContext().resolveAsn1ExternalReferences(&repository());
}

// The visitor finds its document and module in the parse context, where the last ones stay current
// afterwards. It is a plain function pointer, so a lambda passed here cannot capture anything.
void KdCbGdmoParserC::forEachAssignment(void (*visit)(KdAsn1MdSymbC&)) {
    KdCbGdmoParseCntxtC& context = ParseContext();
    for (const KdGdmoMdDocumentC* document : repository().documents()) {
        context.setCurrentDocId(document->docId());
        for (const KdAsn1MdModC* each : document->asn1Modules()) {
            context.setCurrentModId(each->modId());
            for (KdAsn1MdSymbC* assignment : each->assignments())
                visit(*assignment);
        }
    }
}

// The first round covers the assignments of every module and gives an error for one that does not
// reach Done. The second takes those collected in Need2ndPassList that are Done, and withdraws the
// validation of one that fails this time.
void KdCbGdmoParserC::RelookAsn1MetaData() {
    forEachAssignment([](KdAsn1MdSymbC& assignment) {
        relook(assignment);
        std::string_view name = assignment.label();
        if (name.starts_with(' '))
            name.remove_prefix(1);
        if (assignment.state() != RelookState::Done)
            kdMsg().err(assignment.location(), cbmsg::kIncorrectAssignment, name);
        else if (VerbMode())
            kdMsg().inf(assignment.location(), cbmsg::kAssignmentChecked, name);
    });

    // A copy, as these relooks add to the list.
    const auto secondPass = KdAsn1MdRelookCtxtC::Need2ndPassList().list();
    for (KdAsn1MdSymbC* assignment : secondPass) {
        if (assignment->state() != RelookState::Done)
            continue;
        relook(*assignment);
        // The set is new for each assignment, so what one withdrawal has visited does not affect
        // the next.
        if (KdPtrSetC<KdAsn1MdSymbC> visited; assignment->state() == RelookState::Failed)
            assignment->unValidate(visited);
    }
    KdAsn1MdRelookCtxtC::ResetNeed2ndPass();
}

void KdCbGdmoParserC::CheckAsn1Symbols() {
    ParseContext().checkAsn1SymbolsResolved();
}

bool KdCbGdmoParserC::bindTemplatesToAsn1() {
    // A failed relook makes asn1IsGood false by itself, so the symbol check is skipped and the
    // next test ends the step.
    if (KdAsn1MdRelookCtxtC::Asn1RelookStatus())
        CheckAsn1Symbols();
    if (!repository().asn1IsGood())
        return false;
    CheckGdmoAsn1References();
    return repository().asn1IsGood() && repository().gdmoIsGood();
}

bool KdCbGdmoParserC::LoadingComplete() {
    // Neither gdmoIsGood nor asn1IsGood covers lexicalStatus, so this test is what keeps a
    // rejected character from reaching the freezing of the repository.
    if (!repository().lexicalStatus) {
        KD_TRACE(class_lev1, "repository checkings aborted");
        return false;
    }
    KD_TRACE(class_lev1, "start repository checkings");
    repository().loadingComplete();
    return true;
}

bool KdCbGdmoParserC::CheckTemplSemantics() {
    if (!isLoaded()) {
        KD_TRACE(class_lev1, "semantic checkings aborted");
        return false;
    }
    KD_TRACE(class_lev1, "start semantics checkings");
    CmRepos_p()->checkSemantics();
    return CmRepos_p()->semanticsOk;
}

void KdCbGdmoParserC::CheckGdmoAsn1Semantics() {
    if (!isLoaded()) {
        KD_TRACE(class_lev1, " gdmo/asn1 semantic checkings aborted");
        return;
    }
    KD_TRACE(class_lev1, "start Gdmo/Asn1 semantics checkings");
    CmRepos_p()->checkGdmoAsn1Semantics();
}

void KdCbGdmoParserC::Terminate() {
    KD_TRACE(class_lev1, "start termination");
    // Initialise handed over the address of syntaxes, which the reset destroys, so the pointer is
    // cleared while its target still exists.
    KdAsn1MdRelookCtxtC::DefBySyntax() = nullptr;
    state().repositories.reset();
}
