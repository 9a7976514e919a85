// What the templates and their parts do with the references that they hold. For their source
// files only.
#pragma once

#include "asn1md/model/assignment.h"
#include "gdmomd/reference.h"
#include "kordelix/arena.h"
#include "kordelix/model_list.h"
#include "kordelix/persistent_stream.h"

namespace holder {

// After a syntax error the grammar may have put null in a list.
template <class T>
KdPMListC<T> withoutNull(KdPMListC<T> list) {
    list.removeIf([](const T* element) { return !element; });
    return list;
}

template <class T>
std::vector<std::unique_ptr<T>> withoutNull(std::vector<std::unique_ptr<T>> list) {
    std::erase(list, nullptr);
    return list;
}

void eachReference(KdGdmoMdUSymbC* reference, auto visit) {
    if (reference)
        visit(*reference);
}

template <class T>
void eachReference(const KdPMListC<T>& references, auto visit) {
    for (T* reference : references)
        visit(*reference);
}

// Each of `held` is a reference, which may be null, or a list of references.
void claim(KdStreamableC* owner, const auto&... held) {
    (eachReference(held, [owner](KdGdmoMdUSymbC& each) { each.updateLocation(owner); }), ...);
}

void withdraw(KdStreamableC* owner, const auto&... held) {
    if (!KdModelArena::releasing())
        (eachReference(held, [owner](KdGdmoMdUSymbC& each) { each.deleteRef(owner); }), ...);
}

void claimParts(const auto& parts) {
    for (const auto& part : parts)
        part->updateLocations();
}

// Exchanges a shared ASN.1 reference for an unresolved one that only the owner uses.
template <class Reference>
void detach(KdStreamableC* owner, Reference*& reference) {
    if (reference)
        reference = reference->extractRef(owner);
}

// These print nothing for null. An ASN.1 reference shows as Module.name.
inline void print(KdGdmoMdPrintStrmC& out, const KdGdmoMdTemplRefBaseC* reference) {
    if (reference)
        out << *reference;
}

inline void print(KdGdmoMdPrintStrmC& out, const KdAsn1MdSymbC* reference) {
    if (reference)
        reference->externalPrint(out);
}

inline void print(KdGdmoMdPrintStrmC& out, std::string_view text) {
    out << text;
}

// The keyword, and below it the body one level deeper.
void printClause(KdGdmoMdPrintStrmC& out, std::string_view keyword, const auto& body,
                 std::string_view ending = ";\n") {
    out << keyword << '\n';
    const KdGdmoMdPrintStrmC::Indent indent(out);
    print(out, body);
    out << ending;
}

inline void printOptionalClause(KdGdmoMdPrintStrmC& out, std::string_view keyword,
                                const KdAsn1MdSymbC* type) {
    if (type)
        printClause(out, keyword, type);
}

// On the current line, each after a blank.
void printSequence(KdGdmoMdPrintStrmC& out, const auto& references) {
    for (const auto* reference : references)
        out << ' ' << *reference;
}

} // namespace holder
