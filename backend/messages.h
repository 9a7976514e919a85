// Message set 50, of the generator. Some rows only hold their place in the catalogue.
#pragma once

#include "kordelix/message_catalogue.h"

namespace bkmsg {

// Declared here and defined once in backend/messages.cpp; the name must be the same in both
// places.
KD_DECLARE_MESSAGE_SET(KD_bk_msgs_Trigger);

// The first number rises by one from row to row, while the second skips 4, 24 to 29 and 32 to 39.
// Neither can be worked out from the other, so a new row needs both chosen.
KD_MESSAGE(kGeneratingAgent, 500000, 1, "Generating agent skeleton...");
KD_MESSAGE(kGeneratingAsn1, 500001, 2, "Generating ASN.1 encoder/decoder...");
KD_MESSAGE(kRenamingTemplate, 500002, 3,
           "Renaming template label\n"
           "   %s\n"
           "as\n"
           "   `%s'.");
KD_MESSAGE(kOutOfMemory, 500003, 5, "Memory allocation failed.");
// Takes the path and then the errno value that xfile carries, in the order in which main passes
// them.
KD_MESSAGE(kCannotWrite, 500004, 6, "Cannot write to file `%s' (error code %d).");
// Issued for each file that cannot be put back; InvalidateAll still goes on with the remaining
// writers.
KD_MESSAGE(kRestoreFailed, 500005, 7, "Failed to restore the original copy of file `%s'.");
// Issued as a warning, after the earlier version has replaced the new file.
KD_MESSAGE(kFileRestored, 500006, 8, "File `%s' was modified. It is now restored.");
KD_MESSAGE(kRestoringFiles, 500007, 9, "Restoring files already generated...");
KD_MESSAGE(kCannotAccessDirectory, 500008, 10, "Can't access the directory `%s'.");
// Shown for a refused option, and when the command line gives neither a file nor -m.
KD_MESSAGE(kUsage, 500009, 11,
           "Invalid command line syntax\n\n"
           "orvac [-n|-A] [-v] [-w] [-e generated_classes_file|all]\n"
           "       [-I directory] [-o directory] file1 file2 .. filen\n\n"
           "orvac [-n|-A] [-v] [-w] [-e generated_classes_file|all]\n"
           "       [-I directory] [-o directory] -m master_file");
KD_MESSAGE(kAsynchronousClass, 500010, 12, "Generating asynchronous code for `%s' class.");
KD_MESSAGE(kGeneratingParserInfo, 500011, 13, "Generating ASN1 parser informations...");
KD_MESSAGE(kGeneratingMapperInfo, 500012, 14, "Generating GDMO mapper informations...");
KD_MESSAGE(kGeneratingGdmoMetadata, 500013, 15, "Generating GDMO metadata informations...");
KD_MESSAGE(kGeneratingAsn1Metadata, 500014, 16, "Generating ASN1 metadata informations...");
KD_MESSAGE(kVersion, 500015, 17, "Version alpha 1");
KD_MESSAGE(kUsingUsefulFile, 500016, 18, "Using %s/USEFUL.mib");
KD_MESSAGE(kUsingFile, 500017, 19, "Using %s");
KD_MESSAGE(kCannotOpen, 500018, 20, "Cannot open `%s'.");
KD_MESSAGE(kMissingDelimiter, 500019, 21, "Missing delimiter in the document name.");
KD_MESSAGE(kMissingColon, 500020, 22, "Missing colon after the document name.");
KD_MESSAGE(kAsyncExpected, 500021, 23, "Expected 'async' keyword.");
KD_MESSAGE(kUnassigned, 500022, 30, "");
KD_MESSAGE(kText, 500023, 31, "%s");
KD_MESSAGE(kRootSubclassed, 500024, 40, "Root class cannot be subclassed.");
// Takes three strings in this order: the name, the range in the model, and the limits of the
// agent's 32 bits.
KD_MESSAGE(kIntegerRangePastAgent, 500025, 41,
           "`%s' has the range %s, but the agent holds an INTEGER in 32 bits, %s: "
           "a manager's value outside them is refused.");

} // namespace bkmsg
