// The framework's own message sets.
#pragma once

#include "kordelix/message_catalogue.h"

namespace cae {

// Besides the trigger, this makes an inline KdMsgCatInitC that calls it during static
// initialisation, so including the header is enough to get the set registered.
KD_DECLARE_MESSAGE_SET(KD_cae_msg_Trigger);

// Number 0 belongs to no set and has an empty text.
inline constexpr KdMessageOf<> kNoText{{0, 0, ""}};

// 20000 is set 2, row 0, and 100 is the number that users see. Rows must run on without a gap:
// after 20016 a new row takes 20017, and the rowCount given to KD_DEFINE_MESSAGE_SET rises from 17
// to 18.
KD_MESSAGE(kLocaleNotSet, 20000, 100,
           "warning: Failed to set the locale for all NLS categories.\n"
           "  Check the following environment variables:\n"
           "\tLANG\n\tLC_COLLATE\n\tLC_CTYPE\n\tLC_MONETARY\n\tLC_NUMERIC\n\tLC_TIME");
// The row has to stay: without number 20001 the set's definition finds no kdMessageRow for that
// key and does not compile.
KD_MESSAGE(kNoLongerUsed, 20001, 101, "This message is no longer used");
KD_MESSAGE(kInvalidMessageNumber, 20002, 102,
           "An invalid catalogue message number has been referenced.");
KD_MESSAGE(kDuplicateSet, 20003, 103,
           "A duplicate message catalogue set `%d' has been detected.\n"
           "  This program cannot initialise - Abort.");
KD_MESSAGE(kInvalidSet, 20004, 104,
           "An invalid message catalogue set number `%d' has been used.\n"
           "  This program cannot initialise - Abort.");
KD_MESSAGE(kFatalParameterSyntax, 20005, 200,
           "Parameter `%s' has invalid syntax `%s'.\n  Program will abort.");
// Has the conversions of kFatalParameterSyntax and hence its type, so one conditional expression
// can pick either.
KD_MESSAGE(kParameterSyntax, 20006, 210, "Parameter `%s' has invalid syntax `%s'.");
KD_MESSAGE(kErrorLabel, 20007, 300, "Error:");
KD_MESSAGE(kWarningLabel, 20008, 301, "Warning:");
KD_MESSAGE(kNoteLabel, 20009, 302, "Note:");
KD_MESSAGE(kCoreDumped, 20010, 400, "*** program terminated unexpectedly - core dumped ***");
KD_MESSAGE(kOutOfMemory, 20011, 401, "Memory allocation failure.");
// Takes the file, the line and the condition, in that order; a translation with other conversions
// is passed over for this text.
KD_MESSAGE(kAssertionFailed, 20012, 402,
           "Assertion failure in module `%s' at line %d - Abort.\n  Condition: `%s'.");
KD_MESSAGE(kUnexpectedCode, 20013, 403,
           "Unexpected code reached in module `%s' at line %d.\n  Program will abort.");
KD_MESSAGE(kStarting, 20014, 410, "*** Program `%s' starting.");
KD_MESSAGE(kTerminating, 20015, 411, "*** Program terminating.");
// With the default limit of 1000, the 1001st nested KdDepthGuard is the first to report that it is
// exceeded.
KD_MESSAGE(kNestedTooDeeply, 20016, 420, "Definitions are nested too deeply.");

} // namespace cae

namespace osiutil {

// The numbers below put this in set 100: 1000005 is 100 times 10000 plus row 5.
KD_DECLARE_MESSAGE_SET(KD_osiutilm_Trigger);

KD_MESSAGE(kInvalidNotation, 1000000, 1, "Invalid notation %d specified in constructor.");
KD_MESSAGE(kEmptyArray, 1000001, 2, "A zero element array was passed to the constructor.");
KD_MESSAGE(kInvalidOid, 1000002, 3,
           "Invalid OSI OID. Either number of elements is 0 or element array is null.");
KD_MESSAGE(kBadDotNotation, 1000003, 4, "Error in specified dot notation value '%s'.");
KD_MESSAGE(kEmptyBer, 1000004, 5,
           "Invalid BER OID specified.\n Either size of buffer is 0 or buffer is null.");
KD_MESSAGE(kBadBer, 1000005, 6, "Error in specified BER value '%s'.");

} // namespace osiutil

namespace pstrm {

// This is set 201, as 2010000 is 201 times 10000; the catalogue has 256 slots for sets.
KD_DECLARE_MESSAGE_SET(KD_pstrm_Trigger);

KD_MESSAGE(kUnknownClass, 2010000, 110,
           "Cannot re-instantiate a persistent object during import.\n"
           "  Class `%s' is unknown or unregistered.");
KD_MESSAGE(kUnknownTag, 2010001, 120,
           "Persistent object reference tag `%s' is unknown.\n"
           "  The input stream could be corrupted - Object not restored.");
// Both values appear in hexadecimal: a newline expected and a comma read give 0xa and 0x2C.
KD_MESSAGE(kMissingDelimiter, 2010002, 121,
           "Delimiter not seen during streamable object import operation.\n"
           "  Expecting 0x%x, read 0x%X.");
KD_MESSAGE(kBadMagicNumber, 2010003, 122,
           "Persistent stream consistency check failure during import.\n"
           "  Bad magic number: %d.");

} // namespace pstrm
