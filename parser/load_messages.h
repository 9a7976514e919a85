// Message set 250, of the search path, the load pipeline and the class selection file.
#pragma once

#include "kordelix/message_catalogue.h"

namespace gavor {

// The second arguments below run without a gap from 2500000 to 2500023, 24 messages in all;
// messages.cpp defines the set with 250 and 24.
KD_DECLARE_MESSAGE_SET(KD_gavor_Trigger);

// For a directory that is there but lacks the file; kNoDirectory is for one that is missing
// itself.
KD_MESSAGE(kNoIndexFile, 2500000, 1, "`%s' does not contain an INDEX file.");
KD_MESSAGE(kInvalidDirectory, 2500001, 2, "`%s' is invalid.");
KD_MESSAGE(kAccessDenied, 2500002, 3, "Access to `%s' is not permitted.");
// Takes the error number before the directory, and callers must pass them in that order.
KD_MESSAGE(kAccessError, 2500003, 4, "Error %d while accessing `%s'.");
// Given with the path of the INDEX file and the line number; the line makes no entry.
KD_MESSAGE(kBadFirstField, 2500004, 5, "First field must be a GDMO document or an ASN.1 module.");
KD_MESSAGE(kLoadingAs, 2500005, 20, "Loading `%s' as `%s'.");
KD_MESSAGE(kLoading, 2500006, 21, "Loading `%s'.");
KD_MESSAGE(kParsingFailed, 2500007, 22, "Parsing GDMO file `%s' failed.");
// A warning, not an end: the search path then uses the default base.
KD_MESSAGE(kDocumentsNotInstalled, 2500008, 23, "VORWgdmod package is not installed.");
KD_MESSAGE(kDocumentName, 2500009, 24, "   Name:  %s");
KD_MESSAGE(kDocumentAlias, 2500010, 25, "   Alias: %s");
KD_MESSAGE(kFrontendVersion, 2500011, 26, "   Frontend Version: 1.0");
KD_MESSAGE(kMissingDelimiter, 2500012, 41, "Missing delimiter in the document name.");
KD_MESSAGE(kMissingColon, 2500013, 42, "Missing colon after the document name.");
KD_MESSAGE(kAsyncExpected, 2500014, 43, "Expected 'async' keyword.");
// The second argument is the system's text for errno.
KD_MESSAGE(kCannotOpen, 2500015, 101, "Cannot open `%s' (%s).");
KD_MESSAGE(kNoDirectory, 2500016, 102, "`%s' does not exist.");
KD_MESSAGE(kDocumentNotFound, 2500017, 103,
           "No input file and no INDEX file gives the document %s; searched: %s.");
KD_MESSAGE(kDocumentNotFoundNoIndex, 2500018, 104,
           "No input file gives the document %s, and no INDEX file was read.");
KD_MESSAGE(kModuleNotFound, 2500019, 105,
           "No input file and no INDEX file gives the ASN.1 module %s; searched: %s.");
KD_MESSAGE(kModuleNotFoundNoIndex, 2500020, 106,
           "No input file gives the ASN.1 module %s, and no INDEX file was read.");
KD_MESSAGE(kVariableNotSet, 2500021, 107,
           "The environment variable %s is not set: the document name is empty.");
KD_MESSAGE(kNoSuchClass, 2500022, 108, "No class of the input is `%s': the line selects nothing.");
// The third argument is the document and the label joined by a colon.
KD_MESSAGE(kLabelDefinedElsewhere, 2500023, 109, "`%s' is defined by the document %s: write %s.");

} // namespace gavor
