/*
 * Merges matching rules into an attribute's element and writes the three kinds of element as text
 * for the dump of a characteristic map. Labels go through kdDumpLabels, so an empty list leaves no
 * line.
 */
#include "gdmomd/closure_elements.h"

#include "kordelix/oid.h"

// Flags are only ever switched on, so the calls for the attributes of a chain can come in any
// order.
void KdGdmoSeAttCloseElemC::mergeMatchQualifiers(bool equality, bool ordering, bool substrings,
                                                 bool setComparison, bool setIntersection) {
    matchEqual |= equality;
    matchOrder |= ordering;
    matchSubStr |= substrings;
    matchSetCmp |= setComparison;
    matchSetInt |= setIntersection;
}

std::ostream& operator<<(std::ostream& out, const KdGdmoSeAttCloseElemC& element) {
    // Pairs each flag with its name, so that one loop prints those that are set, in this order.
    const std::pair<bool, const char*> flags[] = {
        {element.matchEqual, "matchEqual"},     {element.matchOrder, "matchOrder"},
        {element.matchSubStr, "matchSubStr"},   {element.matchSetCmp, "matchSetCmp"},
        {element.matchSetInt, "matchSetInt"},   {element.allowGet, "allowGet"},
        {element.allowReplace, "allowReplace"}, {element.allowAdd, "allowAdd"},
        {element.allowRemove, "allowRemove"},   {element.replaceWithDflt, "replaceWithDflt"},
        {element.dfltValue, "dfltValue"},       {element.initValue, "initValue"},
        {element.prmttdValues, "prmttdValues"}, {element.rqrdValues, "rqrdValues"},
    };

    const KdOsiOidC* oid = element.osiOid();
    out << "attribute: " << element.att->label() << '\n';
    // An attribute without an object identifier keeps its oid line, with nothing after the colon.
    out << "  oid: " << (oid ? oid->dotNotationForm() : "") << '\n';
    for (const auto& [isSet, name] : flags)
        if (isSet)
            out << "  - " << name << '\n';
    kdDumpLabels(out, "  par: ", element.params);
    kdDumpLabels(out, "  bhv: ", element.bhvs);
    kdDumpLabels(out, "  pkg: ", element.pkgs);
    kdDumpLabels(out, "  atg: ", element.atgs);
    return out;
}

std::ostream& operator<<(std::ostream& out, const KdGdmoSeActCloseElemC& element) {
    out << "  " << element.act->label() << '\n';
    kdDumpLabels(out, "    par: ", element.params);
    kdDumpLabels(out, "  pkg: ", element.pkgs);
    return out;
}

// Shows no packages, because a notification's element does not record them.
std::ostream& operator<<(std::ostream& out, const KdGdmoSeNtfCloseElemC& element) {
    out << "  " << element.ntf->label() << '\n';
    kdDumpLabels(out, "    par: ", element.params);
    return out;
}
