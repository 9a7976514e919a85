// The messages of the GDMO model and of its closures.
#pragma once

#include "kordelix/message_catalogue.h"

namespace gdmomsg {

KD_DECLARE_MESSAGE_SET(KD_gdmomd_Trigger);

// For a reader of exported metadata.
KD_MESSAGE(kImportSyntaxError, 600000, 100, "Import syntax error: expecting `%s' instead of `%s'.");
KD_MESSAGE(kImportBadNumber, 600001, 101, "Import error, bad numeric token `%s'.");
KD_MESSAGE(kImportStreamFailure, 600002, 102, "Import error, stream I/O failure.");

// The reference table.
KD_MESSAGE(kUnresolvedTemplate, 600003, 300, "Unresolved reference to GDMO template `%s'.");
KD_MESSAGE(kAlreadyDeclared, 600004, 301, "GDMO template `%s' already declared in `%s', line %d.");
KD_MESSAGE(kTypeInconsistency, 600005, 302,
           "Type inconsistency of GDMO template `%s' towards `%s', line %d.");
KD_MESSAGE(kDoubleDeclaration, 600006, 303,
           "Double declaration of GDMO template `%s'. Also in `%s' at line %d.");
KD_MESSAGE(kTemplateNotDefined, 600007, 304, "GDMO template `%s' not defined.");
KD_MESSAGE(kDocumentOidUnresolved, 600008, 400,
           "Document Object Identifier of `%s':`%s' cannot be resolved.");

// The repository.
KD_MESSAGE(kTemplateOidUnresolved, 600009, 401,
           "Template or Module Object Identifier of `%s':`%s' cannot be resolved. ");
KD_MESSAGE(kTemplateOidInUse, 600010, 402,
           "Object Identifier `%s' of template `%s' already used for template `%s'.");
KD_MESSAGE(kModuleOidInUse, 600011, 403,
           "Object Identifier `%s' of Module or Document `%s' already used.");
KD_MESSAGE(kInvalidTemplateOid, 600012, 404,
           "Invalid OSI Object Identifier `%s' of template `%s'.");
KD_MESSAGE(kInvalidModuleOid, 600013, 405,
           "Invalid OSI Object Identifier `%s' of Module or Document `%s'.");
KD_MESSAGE(kNegativeArc, 600014, 406, "Negative number `%d' in Object Identifier of `%s'.");
KD_MESSAGE(kNickNameInUse, 600015, 407, "Nick name `%s' is already used in document `%s'.");
KD_MESSAGE(kDocumentNameInUse, 600016, 408,
           "Document name `%s' is already used for document in file `%s' at line `%d'.");

} // namespace gdmomsg

namespace gdmose {

KD_DECLARE_MESSAGE_SET(KD_gdmose_Trigger);

KD_MESSAGE(kNotInClosure, 2000000, 100,
           "Unresolved reference to GDMO template `%s'.\n"
           "  Not included in metadata closure.");

} // namespace gdmose
