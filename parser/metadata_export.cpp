// Writes the whole repository to a file, in the persistent form.
#include "kordelix/export_stream.h"
#include "kordelix/trace.h"
#include "parser/parse_driver.h"
#include "parser/selector.h"
#include "parser/semantic_checks.h"

#include <cerrno>
#include <fstream>

KD_TRACE_UNIT("gdmoparse");

bool KdCbGdmoParserC::Generate() {
    // Nothing is written, and no file is created, after a lexical error.
    if (!MdRepos_p()->lexicalStatus) {
        KD_TRACE(class_lev1, "generation aborted");
        return false;
    }
    KD_TRACE(class_lev1, "start metadata generation");
    KdCbSelectorC::Initialise(*MdRepos_p(), *CmRepos_p());
    return GenerateMetadata();
}

bool KdCbGdmoParserC::GenerateMetadata() {
    const std::string name = MetaDataFileName();
    KD_TRACE(class_lev1, "meta-data streaming in: " << name);
    std::ofstream file(name);
    if (file) {
        {
            // The inner block ends the export stream before the file under it is closed.
            KdPStreamExportC stream(file);
            MdRepos_p()->streamObject(stream);
        }
        file.close();
    }
    // Tested after close, so that a failed open, a failed write and a failed final flush all end
    // here.
    if (!file)
        reportCannotOpen(name, errno);
    return file.good();
}
