// The driver of a metadata compiler, which loads and checks a model for export.
#include "asn1md/model/model.h"
#include "gdmomd/front_end_messages.h"
#include "gdmomd/local_id_directive.h"
#include "kordelix/user_messages.h"
#include "parser/parse_driver.h"

namespace {

// Runs one check, which gives true on success. The mark taken beforehand limits the printing to
// the messages of this check. A failure clears asn1ValueStatus and a success leaves it alone, so
// one bad value is enough to spoil the status.
void checkWith(const auto& check) {
    const int sync = kdMsg().getSync();
    if (check())
        return;
    kdMsg().printMsgsFromSync(sync);
    KdCbGdmoParserC::MdRepos_p()->asn1ValueStatus = false;
}

} // namespace

bool KdCbGdmoParserC::Drive() {
    const KdCbGdmoMdRepositoryC& repository = *MdRepos_p();
    if (!ParseMasterFile())
        return false;
    // Returns nothing: the outcome is in the repository's flags, which are tested after the last
    // file, so one bad file does not keep the others from being read.
    ParseGdmoInAllFiles();
    if (!repository.lexicalStatus || !repository.syntaxIsGood())
        return false;
    if (!CheckGdmoReferences())
        return false;

    CreateDocumentModules();
    ResolveAsn1ExternalReferences();
    RelookAsn1MetaData();
    if (!bindTemplatesToAsn1())
        return false;

    // These directives go ahead of the rest, which wait for ResolveDirectives after loading is
    // complete.
    ResolveAndApplyLocalIdDirectives();
    if (!LoadingComplete() || !repository.loadingStatus)
        return false;
    if (!KdAsn1MdRelookCtxtC::DisableAsn1ValueCheck()) {
        CheckAsn1Values();
        if (!repository.asn1IsGood())
            return false;
    }
    ResolveDirectives();
    // Kept in a variable so that the second check runs even when this one fails. The result of
    // Drive is that of the first alone.
    const bool semanticsOk = CheckTemplSemantics();
    CheckGdmoAsn1Semantics();
    return semanticsOk;
}

bool KdCbGdmoParserC::findAndParse(KdGdmoMdFileRefC* file) {
    const auto path = findFile(file->fileName());
    // A file that is not found leaves the current file as it was, but still counts as a failed
    // parse below.
    if (path)
        MdRepos_p()->parseContext().setCurrentFile(file);
    const bool parsed = path && parse(*path, "GDMO/ASN.1");
    // Joined with &=, so a good file cannot hide an earlier failure.
    MdRepos_p()->grammarStatus &= parsed;
    KD_ASSERT(!KdAsn1MdRelookCtxtC::LoadingFinished());
    return parsed;
}

void KdCbGdmoParserC::ParseGdmoInAllFiles() {
    KdCbGdmoMdRepositoryC& repository = *MdRepos_p();

    // Copies: a MODULE clause adds the file that is being read to a document, perhaps a new one.
    for (const KdGdmoMdDocumentC* document : KdPMListC(repository.documents())) {
        if (isUsefulDocument(*document))
            continue;
        repository.parseContext().setCurrentDocId(document->docId());
        for (KdGdmoMdFileRefC* file : KdPMListC(document->fileRefs())) {
            // Each file starts with both flags true, and the old values are joined in again
            // afterwards. After a bad file, a good one is parsed with true, and true & false then
            // restores the failure.
            const bool grammarWasGood = std::exchange(repository.grammarStatus, true);
            const bool parseWasGood = std::exchange(repository.parseStatus, true);
            findAndParse(file);
            repository.grammarStatus &= grammarWasGood;
            repository.parseStatus &= parseWasGood;
        }
    }

    KdGdmoMdDocumentC* fallback = defaultDocument();
    // Files of the command line belong to no document yet, so they are read into the default one.
    for (const std::string& name : getFilesOnCmdLine()) {
        auto* file = kdNew<KdGdmoMdFileRefC>(name);
        // Compared after the parse to see whether the file left anything in the default document.
        // If 3 stay 3 and a MODULE clause has changed the current document, the file is not added
        // to it.
        const std::size_t before = fallback->templates().size() + fallback->asn1Modules().size();
        // Also resets curr_doc_p, which a MODULE clause in the previous file may have changed.
        repository.parseContext().setCurrentDocId(fallback->docId());
        if (!findAndParse(file))
            continue;

        // What stands before a MODULE clause is in the default document too.
        if (ParseContext().curr_doc_p == fallback ||
            fallback->templates().size() + fallback->asn1Modules().size() != before) {
            // The default document joins the repository with the first file that needs it, and no
            // more than once.
            if (!repository.documents().contains(fallback))
                repository.addDoc(fallback);
            fallback->addFileRef(file);
        }
    }
}

void KdCbGdmoParserC::CheckAsn1Values() {
    forEachAssignment([](KdAsn1MdSymbC& assignment) {
        // New for each assignment, so a named type is followed again when another assignment leads
        // to it.
        KdPtrSetC<KdAsn1MdSymbC> visited;
        if (KdAsn1MdValueRefBaseC* value = valueReference(&assignment)) {
            checkWith([&] { return value->checkValue(); });
            CheckDefaultValues(value->assignedType(), visited);
        } else if (const KdAsn1MdTypeRefBaseC* type = typeReference(&assignment)) {
            CheckDefaultValues(type->typeObj(), visited);
        }
    });
}

// Walks the type and what it contains with a stack of its own instead of recursion, checking each
// default value on the way. The start may be null, and so may the types that are pushed; these are
// skipped.
void KdCbGdmoParserC::CheckDefaultValues(KdAsn1MdTypeC* start, KdPtrSetC<KdAsn1MdSymbC>& visited) {
    for (std::vector<KdAsn1MdTypeC*> stack{start}; !stack.empty();) {
        KdAsn1MdTypeC* type = stack.back();
        stack.pop_back();
        if (!type)
            continue;
        if (const KdAsn1MdValueC* value = type->defaultValue())
            checkWith([&] { return type->checkValue(type->relookSymbol(), value, true); });

        // Components are pushed in reverse, so that a, b, c are visited in that order. A named
        // type is followed only the first time its reference is met, which ends the walk on types
        // that contain themselves.
        if (const auto* structured = structuredType(type))
            stack.insert(stack.end(), structured->components().rbegin(),
                         structured->components().rend());
        else if (const auto* enclosing = enclosingType(type))
            stack.push_back(enclosing->innerType());
        else if (const auto* named = typeRefType(type);
                 named && visited.addLast(named->reference()))
            stack.push_back(named->referencedType());
    }
}

void KdCbGdmoParserC::ResolveDirectives() {
    DirRepos().reLookDirectives();
}

void KdCbGdmoParserC::ResolveAndApplyLocalIdDirectives() {
    // The directives must be resolved before they can be applied.
    DirRepos().reLookDirectives(KdLocalIdDirectiveC::kName);
    DirRepos().applyDirectives(KdLocalIdDirectiveC::kName);
}

bool KdCbGdmoParserC::ResolveAllAnyValues() {
    return MdRepos_p()->resolveAllAnyValues();
}

bool KdCbGdmoParserC::ResolveTemplOids() {
    if (MdRepos_p()->resolveTemplOids())
        return true;
    kdMsg().err(cbmsg::kOidResolutionFailed);
    return false;
}

void KdCbGdmoParserC::PrintStatus() {
    int errors = 0;
    int warnings = 0;
    // Counts before the summary is added, so the summary does not count itself. The range test
    // relies on the warning classes standing next to each other in KdMsgClass.
    for (const KdMsgQueueC::Msg& message : kdMsg()) {
        errors += message.msgClass == KdMsgClass::Error;
        warnings +=
            message.msgClass >= KdMsgClass::Warning && message.msgClass <= KdMsgClass::Warning3;
    }
    // The summary is an error if there was any error, a plain message if there were only warnings,
    // and left out if there was neither.
    if (errors > 0)
        kdMsg().err(cbmsg::kErrorsAndWarnings, errors, warnings);
    else if (warnings > 0)
        kdMsg().msg(cbmsg::kErrorsAndWarnings, errors, warnings);
    kdMsg().printMsgs();
}

bool KdCbGdmoParserC::GdmoInputFile(int position, std::string& name) {
    // Positions start at 1: with two files, 1 and 2 give names, while 0 and 3 give false and an
    // empty name.
    const bool exists = position >= 1 && position <= std::ssize(getFilesOnCmdLine());
    name = exists ? getFilesOnCmdLine()[position - 1] : "";
    return exists;
}
