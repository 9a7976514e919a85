// Operations on a whole list of model objects.
#pragma once

#include "kordelix/pointer_list.h"
#include "kordelix/print_stream.h"

#include <memory>

// One clause, from any range of plain or smart pointers; nothing at all when it is empty:
//     DERIVED FROM
//         a,
//         b;
template <class List>
KdGdmoMdPrintStrmC& kdPrintElements(KdGdmoMdPrintStrmC& out, std::string_view keyword,
                                    const List& list) {
    if (list.begin() == list.end())
        return out;
    out << keyword << '\n';
    const KdGdmoMdPrintStrmC::Indent indent(out);
    int printed = 0;
    for (const auto& element : list) {
        out.putListPfx(printed, ",\n");
        element->textStreamOut(out);
    }
    return out << ";\n";
}

template <class T>
class KdVarMdListC {
public:
    static KdGdmoMdPrintStrmC& printElements(KdGdmoMdPrintStrmC& out, std::string_view keyword,
                                             const KdPMListC<T>& list) {
        return kdPrintElements(out, keyword, list);
    }

    // For a list that owns its elements, none of them from the arena. The cells stay.
    static void deleteElements(KdPMListC<T>& list) {
        for (T* element : list)
            std::default_delete<T>()(element);
    }
};
