/*
 * Prints modules and import groups back as ASN.1 notation, and keeps a module's identifier and
 * application tags linked to it. Printing goes from the header through the EXPORTS and IMPORTS
 * clauses to the assignments, which print themselves. Both clauses share one routine that is
 * handed the printer for its list. Application tags sit in a list and in an index by number, and
 * the two must change together.
 */
#include "asn1md/model/module.h"

#include "asn1md/model/oid_notation.h"
#include "asn1md/model/tag.h"

namespace {

using ClauseStatus = KdAsn1MdModC::ClauseStatus;

void printExportList(KdGdmoMdPrintStrmC& out, const KdAsn1MdModC& module) {
    int printed = 0;
    for (const KdAsn1MdSymbC* assignment : module.assignments())
        if (assignment->exported())
            out.putListPfx(printed, ", ") << *assignment;
}

void printFrom(KdGdmoMdPrintStrmC& out, const KdAsn1MdModIdC* origin) {
    out << "\nFROM ";
    if (origin)
        out << *origin;
}

// Only neighbours are grouped: a and b from M, c from N, then d from M give three groups, with M
// named twice. FROM follows its symbols, so a group is closed when a different origin turns up,
// and the last one after the loop.
void printImportList(KdGdmoMdPrintStrmC& out, const KdAsn1MdModC& module) {
    const KdAsn1MdModIdC* group = nullptr;
    int printed = 0;
    for (const KdAsn1MdSymbC* symbol : module.imports()) {
        const KdAsn1MdModIdC* origin = symbol->originModId();
        if (group && origin && *group != *origin) {
            printFrom(out, group);
            printed = 0;
        }
        if (printed == 0) {
            group = origin;
            out << '\n';
        }
        out.putListPfx(printed, ", ") << *symbol;
    }
    if (printed > 0)
        printFrom(out, group);
}

void printClause(KdGdmoMdPrintStrmC& out, const KdAsn1MdModC& module, const char* keyword,
                 ClauseStatus status, void (*printList)(KdGdmoMdPrintStrmC&, const KdAsn1MdModC&)) {
    // Absent and Unprinted match neither branch, so the clause leaves no trace in the output.
    if (status == ClauseStatus::Empty) {
        out << keyword << ";\n\n";
    } else if (status == ClauseStatus::List) {
        out << keyword << '\n';
        const KdGdmoMdPrintStrmC::Indent indent(out);
        printList(out, module);
        out << ";\n\n";
    }
}

} // namespace

KdAsn1MdModC::KdAsn1MdModC(Symbols imports, Symbols assignments, ModuleTagDefaultT tagDefault,
                           ModuleStatusT status, ModuleExportStatusT exportStatus,
                           ModuleImportStatusT importStatus, KdAsn1MdModIdC* modId)
    : status_(status), tagDefault_(tagDefault), exportStatus_(exportStatus),
      importStatus_(importStatus), imports_(std::move(imports)),
      assignments_(std::move(assignments)) {
    setModId(modId);
}

void KdAsn1MdModC::setModId(KdAsn1MdModIdC* modId) {
    modId_ = modId;
    setSymbol(modId);
    if (modId)
        modId->setDeclaration(this, modId->location());
}

// The index keeps the tag's position in the list, so positions must survive other insertions and
// removals. When 3 is taken, a second tag numbered 3 changes neither container.
bool KdAsn1MdModC::addApplicationTag(KdAsn1MdTagC* tag) {
    const auto [entry, isNew] = applicationTagByNumber_.try_emplace(tag->number());
    if (isNew)
        entry->second = applicationTags_.insert(applicationTags_.end(), tag);
    return isNew;
}

void KdAsn1MdModC::removeApplicationTag(KdAsn1MdTagC* tag) {
    const auto entry = applicationTagByNumber_.find(tag->number());
    // A tag that was refused because its number was taken must not push out the holder of that
    // number.
    if (entry == applicationTagByNumber_.end() || *entry->second != tag)
        return;
    // The list goes first because the position is read from the index entry.
    applicationTags_.erase(entry->second);
    applicationTagByNumber_.erase(entry);
}

void KdAsn1MdModC::textStreamOut(KdGdmoMdPrintStrmC& out) const {
    if (modId_) {
        out << modId_->label() << ' ';
        if (modId_->oid())
            out << *modId_->oid();
    }
    out << "\nDEFINITIONS ";
    if (tagDefault_ != ModuleTagDefaultT::None)
        out << (tagDefault_ == ModuleTagDefaultT::Explicit ? "EXPLICIT" : "IMPLICIT") << " TAGS ";
    out << "::=\n";
    printAnnotations(out, symbol(), "-- ");
    out << "BEGIN\n\n";
    {
        // Ends with the inner block, so that END is printed at the outer margin again.
        const KdGdmoMdPrintStrmC::Indent indent(out);
        printClause(out, *this, "EXPORTS", exportStatus_, printExportList);
        printClause(out, *this, "IMPORTS", importStatus_, printImportList);
        for (const KdAsn1MdSymbC* assignment : assignments())
            assignment->assignPrint(out);
    }
    out << "END\n";
}

void KdAsn1MdImpFrmModC::textStreamOut(KdGdmoMdPrintStrmC& out) const {
    for (const KdAsn1MdSymbC* symbol : symbols_)
        out << *symbol << ' ';
    printFrom(out, modId_);
    out << '\n';
}
