// What the printers of values, types and constraints share.
#pragma once

#include "asn1md/model/symbol.h"

// A part that a faulty definition lacks prints as nothing.
inline void printIfSet(KdGdmoMdPrintStrmC& out, const KdGdmoMdPrintableC* part) {
    if (part)
        out << *part;
}

inline void printBetween(KdGdmoMdPrintStrmC& out, std::string_view open,
                         const KdGdmoMdPrintableC* part, std::string_view close) {
    printIfSet(out << open, part);
    out << close;
}

// name, or Module.name
inline void printReference(KdGdmoMdPrintStrmC& out, const KdAsn1MdSymbC* reference, bool external) {
    if (external && reference && reference->originModId())
        out << reference->originModId()->label() << '.';
    printIfSet(out, reference);
}

template <class T>
void printJoined(KdGdmoMdPrintStrmC& out, const KdPMListC<T>& items, std::string_view separator) {
    int printed = 0;
    for (const T* item : items)
        out.putListPfx(printed, separator) << *item;
}

// Ends the line, and prints the items one level deeper, ending their last line too.
template <class T, class PrintItem>
void printLines(KdGdmoMdPrintStrmC& out, const KdPMListC<T>& items, std::string_view separator,
                PrintItem printItem) {
    out << '\n';
    const KdGdmoMdPrintStrmC::Indent indent(out);
    int printed = 0;
    for (const T* item : items)
        printItem(out.putListPfx(printed, separator), item);
    out << '\n';
}

template <class T>
void printLines(KdGdmoMdPrintStrmC& out, const KdPMListC<T>& items,
                std::string_view separator = ",\n") {
    printLines(out, items, separator, printIfSet);
}
