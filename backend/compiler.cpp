/*
 * Turns the command line into settings of the parser classes, then forwards the later steps to
 * them and ends the program when one returns false. The settings live there, not in Compiler, so
 * the options must be processed before the model is loaded. ZoxCompiler walks the options twice,
 * first for Options and then for the front end, and each walk passes over letters that only the
 * other uses.
 */
#include "backend/compiler.h"

#include "backend/agent/generator.h"
#include "backend/messages.h"
#include "backend/options.h"
#include "backend/packaging.h"
#include "kordelix/application.h"
#include "kordelix/trace.h"
#include "parser/file_names.h"
#include "parser/install_base.h"
#include "parser/load_pipeline.h"
#include "parser/parse_driver.h"

KD_TRACE_UNIT("gdmoparse");

namespace {

constexpr int kDefaultWarningLevel = 1;
constexpr int kAllWarnings = 3;

void require(bool succeeded) {
    if (!succeeded)
        KdAppBaseC::gblPtr->exitFail();
}

} // namespace

void Compiler::ProcessOptions(int argc, char** argv) {
    getCmdLineOpt(argc, argv);
}

void Compiler::Initialise() {
    const std::string base = Packaging::BaseDir().value_or(std::string(kDefaultInstallBase));
    require(KdCbGdmoParserC::Initialise(base + "/VORWconn/quaro/lib/gdmo/"));
}

void Compiler::Drive() {
    require(RvGdmoParserC::Drive());
}

void Compiler::Generate() {
    require(KdCbGdmoParserC::Generate());
}

void Compiler::getCmdLineOpt(int argc, char** argv) {
    KD_TRACE(class_lev1, "construct command line options");
    KdCbGdmoParserC::SetArgc(argc);
    KdCbGdmoParserC::SetArgv(argv);
    KdCbGdmoParserC::SetVerbMode(false);
    // The index where the files begin comes from parseOptions: for "orvac -v -w a.gdmo" it is 3.
    // Both calls read the arguments back from the parser class, so they must be stored first.
    collectFiles(parseOptions());
}

int Compiler::parseOptions() {
    kdMsg().warningLevel = kDefaultWarningLevel;
    kdMsg().setAutoPrint(true);

    OptionReader option(KdCbGdmoParserC::Argc(), KdCbGdmoParserC::Argv());
    while (option.next()) {
        switch (option.letter()) {
        case 'm':
            KdCbGdmoParserC::SetDocFileName(option.argument());
            KD_TRACE(class_lev1, " DOCUMENT file: " << option.argument());
            break;
        case 'v':
            KdCbGdmoParserC::SetVerbMode(true);
            KD_TRACE(class_lev1, "Verbose mode set");
            break;
        case 'w':
            kdMsg().warningLevel = kAllWarnings;
            KD_TRACE(class_lev1, "Warning mode set");
            break;
        case 'I': RvGdmoParserC::gdmoAsnIndex().AddPath(option.argument()); break;
        case 'z': RvGdmoParserC::SetNoDefaultPath(true); break;
        case 'f':
            RvGdmoParserC::GetVersion();
            KdAppBaseC::gblPtr->exitOk();
            break;
        // The option string accepts d with an argument, but it is refused here like an unknown
        // letter. Control does not go on to default, because usageError does not return.
        case 'd':
        case '?': usageError();
        default: break; // Read by Options::Parse, or without effect.
        }
    }
    return option.position();
}

void Compiler::collectFiles(int first) {
    std::vector<std::string> files;
    for (int i = first; i < KdCbGdmoParserC::Argc(); ++i) {
        files.push_back(realPathOf(KdCbGdmoParserC::Argv()[i]));
        KD_TRACE(class_lev1, "next file: " << files.back());
    }
    // A master file given with -m is enough by itself; files and -m together are accepted too.
    if (files.empty() && KdCbGdmoParserC::DocFileName().empty())
        usageError();
    KdCbGdmoParserC::SetGdmoInputFile(std::move(files));
}

void Compiler::usageError() {
    kdMsg().err(bkmsg::kUsage);
    KdAppBaseC::gblPtr->exitFail();
    KD_SOFT_ERROR();
}

void ZoxCompiler::ProcessOptions(int argc, char** argv) {
    // Runs first, so a missing output directory ends the run before an unknown option is reported.
    Options::Parse(argc, argv);
    Compiler::ProcessOptions(argc, argv);
}

void ZoxCompiler::Generate() {
    require(BkGcMainC::Generate());
}
