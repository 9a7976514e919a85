// The front end's settings, its repositories, and the steps of loading a model. All of its state
// goes with the model's arena.
#pragma once

#include "gdmomd/directive_repository.h"
#include "parser/repository.h"

#include <optional>
#include <string>
#include <vector>

class KdCbGdmoSeCharMapReposC;

// What USEFUL.mib defines. Until it has been read, the identifiers are nameless placeholders.
struct KdCbUsefulC {
    KdGdmoMdDocumentC* useful_document = nullptr;
    KdGdmoMdDocIdC* useful_document_id = kdNew<KdGdmoMdDocIdC>("", kdLocation("", 0));
    KdAsn1MdModC* useful_module = nullptr;
    KdAsn1MdModIdC* useful_module_id =
        kdNew<KdAsn1MdModIdC>("", useful_document_id, kdLocation("", 0));
};

class KdCbGdmoParserC {
public:
    KdCbGdmoParserC() = delete;

    // Never null: each is made at its first use.
    static KdCbGdmoMdRepositoryC* MdRepos_p();
    static KdCbGdmoSeCharMapReposC* CmRepos_p();
    static KdDirectiveRepositoryC& DirRepos();
    static KdCbGdmoParseCntxtC& ParseContext() { return MdRepos_p()->parseContext(); }
    static KdCbUsefulC& Useful() { return kdModelState<KdCbUsefulC>(); }

    // Receives the files that no other document claims; it joins the repository with the first.
    static KdGdmoMdDocumentC* defaultDocument();

    // Reads USEFUL.mib from the directory, whose name must end in '/'. Without one, the file is
    // sought along KDPATH and then beside the program. False after a message.
    [[nodiscard]] static bool Initialise(const std::optional<std::string>& directory);

    // The steps, in their order. Each reports what is wrong and clears a flag of the repository;
    // one that can fail gives false then, and the steps after it are not to run. The failures of
    // the ASN.1 steps are those of bindTemplatesToAsn1, which comes after all three.
    [[nodiscard]] static bool ParseMasterFile();
    [[nodiscard]] static bool CheckGdmoReferences();
    static void CreateDocumentModules();
    static void ResolveAsn1ExternalReferences();
    static void RelookAsn1MetaData();
    static void CheckAsn1Symbols();
    static void CheckGdmoAsn1References();
    [[nodiscard]] static bool
    LoadingComplete(); // False also when the scanner rejected a character.
    [[nodiscard]] static bool CheckTemplSemantics();
    static void CheckGdmoAsn1Semantics(); // Only warns.

    // Where ParseMasterFile has found the master file; empty without one.
    static const std::string& masterFilePath() { return settings().masterPath; }

    // CheckAsn1Symbols and CheckGdmoAsn1References, each unless something has failed before it.
    [[nodiscard]] static bool bindTemplatesToAsn1();

    // The command line.
    static int Argc() { return settings().argc; }
    static char** Argv() { return settings().argv; }
    static bool VerbMode() { return KdAsn1MdRelookCtxtC::VerbMode(); }
    static std::string DocFileName() { return settings().docFile; } // The master file, or empty.
    static const std::vector<std::string>& getFilesOnCmdLine() { return settings().files; }
    static void SetArgc(int argc) { settings().argc = argc; }
    static void SetArgv(char** argv) { settings().argv = argv; }
    static void SetVerbMode(bool on) { KdAsn1MdRelookCtxtC::SetVerbMode(on); }
    static void SetDocFileName(std::string name) { settings().docFile = std::move(name); }
    static void SetGdmoInputFile(std::vector<std::string> files) {
        settings().files = std::move(files);
    }

    // The rest serves a metadata compiler, not the generator of agents. Its Drive finds files along
    // KDPATH and never through an INDEX, checks values against constraints and applies directives.
    [[nodiscard]] static bool Drive();
    static void ParseGdmoInAllFiles();
    static void CheckAsn1Values();
    static void CheckDefaultValues(KdAsn1MdTypeC* type, KdPtrSetC<KdAsn1MdSymbC>& visited);
    static void ResolveDirectives();
    static void ResolveAndApplyLocalIdDirectives();
    static bool ResolveAllAnyValues();
    static bool ResolveTemplOids();

    // Both write the repository to the metadata file, and give false when that fails.
    [[nodiscard]] static bool Generate();
    [[nodiscard]] static bool GenerateMetadata();

    // Destroys the repositories.
    static void Terminate();

    // Prints the queued messages, and how many errors and warnings are among them.
    static void PrintStatus();

    // Counts from 1. False, with an empty name, outside the list.
    static bool GdmoInputFile(int position, std::string& name);

    static std::string OutputDir() { return valueOr(settings().outDir, "."); }
    static std::string MetaDataFileName() { return valueOr(settings().mdFile, "gdmometadata.md"); }
    static std::string DocumentName() { return valueOr(settings().docName, "default"); }
    static std::string OidFileName() { return settings().oidFile; }
    static std::string ExtensionDir() { return settings().extDir; }
    static void SetOutputDir(std::string name) { settings().outDir = std::move(name); }
    static void SetMetaDataFileName(std::string name) { settings().mdFile = std::move(name); }
    static void SetDocumentName(std::string name) { settings().docName = std::move(name); }
    static void SetOidFileName(std::string name) { settings().oidFile = std::move(name); }
    static void SetExtensionDir(std::string name) { settings().extDir = std::move(name); }

private:
    struct Settings {
        int argc = 0;
        char** argv = nullptr;
        std::string docName;
        std::string docFile;
        std::string masterPath;
        std::string mdFile;
        std::string oidFile;
        std::string outDir;
        std::string extDir;
        std::vector<std::string> files;
    };

    static Settings& settings();
    static std::string valueOr(const std::string& value, const char* fallback) {
        return value.empty() ? fallback : value;
    }

    // Along KDPATH; none after a message.
    static std::optional<std::string> findFile(const std::string& name);
    static std::optional<std::string> findUsefulFile(const std::optional<std::string>& directory);

    // The kind of file is for the trace. False, after a message, when it cannot be opened.
    static bool parse(const std::string& path, const char* kind);
    static void reportCannotOpen(const std::string& path, int error);

    // Makes the file current and parses it, if it can be found; or else clears grammarStatus.
    static bool findAndParse(KdGdmoMdFileRefC* file);

    // Each assignment of each module, with its document and its module made current.
    static void forEachAssignment(void (*visit)(KdAsn1MdSymbC&));
};
