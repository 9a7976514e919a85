// orvac: writes the C source of an agent from its GDMO and ASN.1 definitions.
#include "backend/compiler.h"
#include "backend/file_error.h"
#include "backend/gen_file.h"
#include "backend/messages.h"
#include "kordelix/application.h"
#include "kordelix/trace.h"
#include "parser/load_pipeline.h"

KD_TRACE_UNIT("zox backend");

namespace {

// Whatever step issued it, an error fails the run: a model that gave one is not generated.
bool errorPrinted() {
    return kdMsg().countMsgs(KdMsgClass::Error) > 0;
}

// False after an error, a file error or when memory has run out.
bool run(Compiler& compiler, int argc, char** argv) {
    try {
        compiler.ProcessOptions(argc, argv);
        compiler.Initialise();
        compiler.Drive();
        if (errorPrinted())
            return false;
        compiler.Generate();
        compiler.Terminate();
        KD_TRACE(class_lev1, "exiting main");
        if (!errorPrinted())
            return true;
    } catch (const xfile& failure) {
        kdMsg().err(bkmsg::kCannotWrite, failure.path(), failure.error());
    } catch (const std::bad_alloc&) {
        kdMsg().err(bkmsg::kOutOfMemory);
    }
    GenFile::InvalidateAll();
    return false;
}

} // namespace

int main(int argc, char** argv) {
    KD_TRACE(class_lev1, "entered main");
    RvGdmoParserC::AvoidCore();
    ZoxCompiler compiler;
    KdAppBaseC::gblPtr = std::make_unique<KdAppCmdLineC>(argc, argv);
    kdMsg().setAutoPrint(true);

    if (run(compiler, argc, argv))
        KdAppBaseC::gblPtr->exitOk();
    KdAppBaseC::gblPtr->exitFail();
}
