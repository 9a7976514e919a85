// Lookups by name or object identifier in a loaded model. Each gives null when it finds nothing,
// and when what it is to search is null. An `oid` is text in value notation: { 1 2 3 }.
#pragma once

#include "gdmomd/dotted_path.h"
#include "kordelix/oid.h"

class KdAsn1MdModC;
class KdAsn1MdTypeC;
class KdAsn1MdValueC;
class KdGdmoMdDocumentC;
class KdGdmoMdRepositoryC;
class KdGdmoMdTemplateC;

struct KdSrvcAsFinderC {
    // The first document of that name, or else the last that has it as an alias.
    static KdGdmoMdDocumentC* getDocumentByName(const KdGdmoMdRepositoryC* repository,
                                                std::string_view name);
    static KdGdmoMdDocumentC* getDocumentByOid(const KdGdmoMdRepositoryC* repository,
                                               std::string_view oid);

    static KdGdmoMdTemplateC* getTemplateByName(const KdGdmoMdDocumentC* document,
                                                std::string_view label);
    static KdGdmoMdTemplateC* getTemplateByOid(const KdGdmoMdRepositoryC* repository,
                                               std::string_view oid);

    // The module that is made for the document's own references is found only by identifier.
    static KdAsn1MdModC* getModuleByName(const KdGdmoMdDocumentC* document, std::string_view name);
    static KdAsn1MdModC* getModuleByOid(const KdGdmoMdDocumentC* document, std::string_view oid);

    static KdAsn1MdTypeC* getNodeByName(const KdAsn1MdModC* scope, std::string_view name);
    static KdAsn1MdValueC* getValueByName(const KdAsn1MdModC* scope, std::string_view name);
    static KdAsn1MdTypeC* getFieldByName(KdAsn1MdTypeC* type, std::string_view path);

    // Not valid when the text cannot be read or resolved.
    static KdOsiOidC getOsiOid(std::string_view oid);

    // A void item ends the walk. Without a path, the type itself.
    static KdAsn1MdTypeC* FindMdNodeFromPath(KdAsn1MdTypeC* type, kdAsPathC* path);

    // The component or alternative of that name. Only GetNextNode normalises the type first.
    static KdAsn1MdTypeC* GetNextNode(KdAsn1MdTypeC* type, std::string_view name);
    static KdAsn1MdTypeC* GetNextNodeSpec(const KdAsn1MdTypeC* type, std::string_view name);

    // Follows type references and selection types; false when they lead to no type.
    static bool GetNormalisedType(KdAsn1MdTypeC*& type);
    static bool GetNormalisedType(const KdAsn1MdTypeC*& type);
};
