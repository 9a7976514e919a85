// The C names of templates, and the few questions that the generator asks of the GDMO model.
#pragma once

#include "gdmomd/characteristic_map.h"

class BkGdmEval {
public:
    // The name that SetCSymbol gave; before that, the label with '_' for '-'.
    static std::string MapGdmoToCSymbol(const KdGdmoMdTemplateC* any);
    static void SetCSymbol(const KdGdmoMdTemplateC* any, std::string name);

    static std::string MapAsn1ToCSymbol(const KdGdmoMdUSymbC* symbol);

    // From an INDEX, or else made from the name of the document's first file.
    static std::string GetNickName(const KdGdmoMdDocumentC* document);

    // "name": with its quotes and its colon; empty for the default document.
    static std::string GetDocumentName(const KdGdmoMdTemplateC* any);
    static std::string GetFullTemplName(const KdGdmoMdTemplateC* any) {
        return GetDocumentName(any) + any->label();
    }

    // The registered identifier in dotted form; empty when there is none.
    static std::string GetDottedOid(const KdGdmoMdTemplateC* any);

    static const KdGdmoSeCharacteristicMapC& GetMap(const KdGdmoMdMocC* moc);

    // The first of that label, or null.
    static const KdGdmoSeAttCloseElemC* FindAtt(const KdGdmoSeCharacteristicMapC& map,
                                                std::string_view label);
    static bool IsAttSupported(const KdGdmoSeCharacteristicMapC& map, std::string_view label) {
        return FindAtt(map, label) != nullptr;
    }

    // The templates of X.721, known by their registration.
    static bool IsSystemMoc(const KdGdmoMdMocC* moc) { return is(moc, "2.9.3.2.3.13"); }
    static bool IsEfdMoc(const KdGdmoMdMocC* moc) { return is(moc, "2.9.3.2.3.4"); }
    static bool IsLogMoc(const KdGdmoMdMocC* moc) { return is(moc, "2.9.3.2.3.6"); }
    static bool IsSystemIdAtt(const KdGdmoMdAttC* att) { return is(att, "2.9.3.2.7.4"); }
    static bool IsSystemTitleAtt(const KdGdmoMdAttC* att) { return is(att, "2.9.3.2.7.5"); }
    static bool IsAdminStateAtt(const KdGdmoMdAttC* att) { return is(att, "2.9.3.2.7.31"); }
    static bool IsOperStateAtt(const KdGdmoMdAttC* att) { return is(att, "2.9.3.2.7.35"); }
    static bool IsUsageStateAtt(const KdGdmoMdAttC* att) { return is(att, "2.9.3.2.7.39"); }
    static bool IsNameBindingAtt(const KdGdmoMdAttC* att) { return is(att, "2.9.3.2.7.63"); }
    static bool IsObjectClassAtt(const KdGdmoMdAttC* att) { return is(att, "2.9.3.2.7.65"); }

private:
    static bool is(const KdGdmoMdTemplateC* any, std::string_view dottedOid) {
        return GetDottedOid(any) == dottedOid;
    }
};
