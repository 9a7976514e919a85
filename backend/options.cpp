/*
 * Wraps getopt in OptionReader and uses one walk of it to fill the static settings of Options. The
 * state of getopt is global, so one walk must end before another begins. Every walk shares one
 * option string and so agrees on where the files start.
 */
#include "backend/options.h"

#include "backend/messages.h"
#include "kordelix/application.h"
#include "kordelix/trace.h"

#include <sys/stat.h>
#include <unistd.h>

KD_TRACE_UNIT("backend");

OptionReader::OptionReader(int argc, char** argv) : argc_(argc), argv_(argv) {
    // Keeps getopt from printing its own message; an unknown letter still arrives as '?'.
    opterr = 0;
    optind = 0; // Unlike 1, this also makes glibc forget an earlier walk.
}

bool OptionReader::next() {
    // The '+' keeps glibc from looking for options among the files.
    letter_ = getopt(argc_, argv_, "+d:m:e:o:t:I:vwAbnzf");
    return letter_ != -1;
}

const char* OptionReader::argument() const {
    return optarg;
}

int OptionReader::position() const {
    return optind;
}

void Options::Parse(int argc, char** argv) {
    // Restores the defaults, so nothing remains from an earlier call.
    OutDir.clear();
    ClassFileName.clear();
    BackupRequired = true;
    GenerateAsn1Only = false;
    CheckSyntaxOnly = false;

    for (OptionReader option(argc, argv); option.next();) {
        switch (option.letter()) {
        case 'A': GenerateAsn1Only = true; break;
        case 'b': BackupRequired = false; break;
        case 'n': CheckSyntaxOnly = true; break;
        case 'e':
            ClassFileName = option.argument();
            KD_TRACE(class_lev1, "class file: " << ClassFileName);
            break;
        case 'o':
            OutDir = option.argument();
            KD_TRACE(class_lev1, "output directory: " << OutDir);
            // Checked now, so the run stops before any model is loaded.
            if (struct stat status; stat(OutDir.c_str(), &status) != 0) {
                kdMsg().err(bkmsg::kCannotAccessDirectory, OutDir);
                KdAppBaseC::gblPtr->exitFail();
            }
            break;
        // Also passes over '?', which Compiler::parseOptions answers with the usage text.
        default: break;
        }
    }
}
