// Reading an object of the class that the stack expects it to be.
#pragma once

#include "platform/xmp/schema.h"
#include "platform/xom/handle.h"

namespace xmp {

// As xom::contentsOf reads it once a workspace is open. A public object that names the expected
// class first is read without a lookup of its class: the same few classes come again and again.
inline xom::Contents contentsExpecting(const OM_descriptor* object, ClassArc expected) {
    if (!object || xom::isPrivate(object))
        return xom::contentsOf(object);
    const Layout& layout = layoutOf(expected);
    if (object->type != OM_CLASS || xom::syntaxOf(*object) != OM_S_OBJECT_IDENTIFIER_STRING ||
        xom::view(object->value.string) != layout.id)
        return xom::contentsOfPublic(object);
    const OM_descriptor* const first = object + 1;
    const OM_descriptor* end = first;
    while (end->type != OM_NO_MORE_TYPES)
        ++end;
    return {&layout, {first, end}};
}

} // namespace xmp
