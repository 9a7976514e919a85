/*
 * Searches a loaded model by name, by object identifier or by a dotted path through a type. Object
 * identifiers are first read from text and resolved, then compared with the resolved ones of the
 * model. A path is walked item by item, and each step first follows references and selections to a
 * type that can have components. The functions keep no state between calls.
 */
#include "gdmomd/finder.h"

#include "asn1md/model/chain.h"
#include "asn1md/model/model.h"
#include "gdmomd/repository.h"
#include "kordelix/trace.h"

#include <algorithm>
#include <iostream>
#include <sstream>

KD_TRACE_UNIT("asn1srvc");

namespace {

// Serves lists of plain pointers and lists of owning ones: the double dereference gives the object
// and its address gives a plain pointer. The return type is spelled out because one branch returns
// nullptr.
template <class List, class Predicate>
auto firstOf(const List& list, Predicate wanted) -> decltype(&**list.begin()) {
    const auto found = std::find_if(list.begin(), list.end(), wanted);
    return found == list.end() ? nullptr : &**found;
}

// The order of the tests matters: the identifier must resolve before its resolved form is
// dereferenced. An invalid oid matches nothing, so text that could not be read finds nothing.
bool isRegisteredAs(const KdAsn1MdRegisteredModSymbC* id, const KdOsiOidC& oid) {
    return oid.isValid() && id && id->oid() && id->resolveOid() && oid == *id->oid()->resolved();
}

} // namespace

KdGdmoMdDocumentC* KdSrvcAsFinderC::getDocumentByName(const KdGdmoMdRepositoryC* repository,
                                                      std::string_view name) {
    if (!repository)
        return nullptr;
    KdGdmoMdDocumentC* aliased = nullptr;
    // A name match returns at once, while an alias match is kept and may be overwritten. If A and
    // B both have the alias X and C is named X, the result is C; without C it is B. Each document
    // here must have an identifier.
    for (KdGdmoMdDocumentC* document : repository->documents()) {
        if (document->docId()->label() == name)
            return document;
        for (const std::string& alias : document->docId()->aliases())
            if (alias == name)
                aliased = document;
    }
    return aliased;
}

KdGdmoMdDocumentC* KdSrvcAsFinderC::getDocumentByOid(const KdGdmoMdRepositoryC* repository,
                                                     std::string_view oid) {
    if (!repository)
        return nullptr;
    const KdOsiOidC arcs = getOsiOid(oid);
    return firstOf(repository->documents(), [&](const KdGdmoMdDocumentC* document) {
        return isRegisteredAs(document->docId(), arcs);
    });
}

KdGdmoMdTemplateC* KdSrvcAsFinderC::getTemplateByName(const KdGdmoMdDocumentC* document,
                                                      std::string_view label) {
    if (!document)
        return nullptr;
    return firstOf(document->templates(), [&](const auto& each) { return each->label() == label; });
}

KdGdmoMdTemplateC* KdSrvcAsFinderC::getTemplateByOid(const KdGdmoMdRepositoryC* repository,
                                                     std::string_view oid) {
    return repository ? repository->findTemplate(getOsiOid(oid)) : nullptr;
}

KdAsn1MdModC* KdSrvcAsFinderC::getModuleByName(const KdGdmoMdDocumentC* document,
                                               std::string_view name) {
    if (!document)
        return nullptr;
    // The list is a temporary, but the result points to the module itself and so outlives it.
    return firstOf(document->realAsn1Modules(), [&](const KdAsn1MdModC* each) {
        return each->modId() && each->modId()->label() == name;
    });
}

KdAsn1MdModC* KdSrvcAsFinderC::getModuleByOid(const KdGdmoMdDocumentC* document,
                                              std::string_view oid) {
    if (!document)
        return nullptr;
    const KdOsiOidC arcs = getOsiOid(oid);
    return firstOf(document->asn1Modules(),
                   [&](const KdAsn1MdModC* each) { return isRegisteredAs(each->modId(), arcs); });
}

KdAsn1MdTypeC* KdSrvcAsFinderC::getNodeByName(const KdAsn1MdModC* scope, std::string_view name) {
    if (!scope)
        return nullptr;
    // Value assignments are passed over, so only a type assignment can match the name.
    const KdAsn1MdSymbC* found = firstOf(scope->assignments(), [&](const KdAsn1MdSymbC* each) {
        return typeReference(each) && each->label() == name;
    });
    return found ? typeReference(found)->typeObj() : nullptr;
}

KdAsn1MdValueC* KdSrvcAsFinderC::getValueByName(const KdAsn1MdModC* scope, std::string_view name) {
    const KdAsn1MdValueRefBaseC* found = scope ? valueReference(scope->assignment(name)) : nullptr;
    return found ? found->valueObj() : nullptr;
}

KdAsn1MdTypeC* KdSrvcAsFinderC::getFieldByName(KdAsn1MdTypeC* type, std::string_view path) {
    // The view need not end in a null character, so it is copied to a string first.
    kdAsPathC items(std::string(path).c_str());
    return FindMdNodeFromPath(type, &items);
}

KdOsiOidC KdSrvcAsFinderC::getOsiOid(std::string_view oid) {
    std::istringstream text{std::string(oid)};
    auto* value = kdNew<KdAsn1MdOidValueC>();
    // Reading, presence and resolving are tested in this order, because the last line dereferences
    // the resolved form.
    if (!value->textStreamInUpdate(text) || !value->oid() || !value->oid()->resolve("", "", 0))
        return {};
    return *value->oid()->resolved();
}

KdAsn1MdTypeC* KdSrvcAsFinderC::FindMdNodeFromPath(KdAsn1MdTypeC* type, kdAsPathC* path) {
    if (!path)
        return type;
    // For a.b the type is normalised, a is taken, that is normalised and b is taken; b itself is
    // returned as it was declared. An item that is not found makes the type null and ends the
    // walk.
    for (path->resetFirst(); type && path->isValid(); path->next()) {
        // The result may be ignored, since GetNextNode normalises again and deals with a failure.
        GetNormalisedType(type);
        if (path->currentItemIsVoid())
            break;
        type = GetNextNode(type, path->item());
    }
    return type;
}

KdAsn1MdTypeC* KdSrvcAsFinderC::GetNextNode(KdAsn1MdTypeC* type, std::string_view name) {
    KD_TRACE(class_lev1, "KdSrvcAsFinderC GetNextNode");
    if (GetNormalisedType(type))
        return GetNextNodeSpec(type, name);
    std::cout << "We got a typeReftype !!! not expected here" << std::endl;
    return nullptr;
}

KdAsn1MdTypeC* KdSrvcAsFinderC::GetNextNodeSpec(const KdAsn1MdTypeC* type, std::string_view name) {
    const KdAsn1MdStructuredTypeC* structured = structuredType(type);
    if (!structured)
        return nullptr;
    const char* family = seqType(type)   ? "KdTclSeqTypeC"
                         : setType(type) ? "KdTclSetTypeC"
                                         : "KdSrvcAsFinderC";
    KD_TRACE(class_lev1, family << " GetNextNode T");
    KdAsn1MdTypeC* component = structured->findComponent(name);
    // A component without a name of its own counts as not found.
    return component && component->isNamed() ? component : nullptr;
}

bool KdSrvcAsFinderC::GetNormalisedType(KdAsn1MdTypeC*& type) {
    // Each step goes from a selection to its selected type and through that one's references. A
    // type that is no selection is returned unchanged, which marks the end.
    KdAsn1MdTypeC* last = endOfChain(followReferences(type), [](KdAsn1MdTypeC* each) {
        const KdAsn1MdSelectionTypeC* selection = selectionType(each);
        return selection ? followReferences(selection->selectedType()) : each;
    });
    // On failure the caller's pointer is left as it was.
    if (!last || selectionType(last))
        return false;
    type = last;
    return true;
}

bool KdSrvcAsFinderC::GetNormalisedType(const KdAsn1MdTypeC*& type) {
    // The cast only lets the other overload do the work; that one moves the pointer and does not
    // change the type.
    auto* normalised = const_cast<KdAsn1MdTypeC*>(type);
    const bool found = GetNormalisedType(normalised);
    type = normalised;
    return found;
}
