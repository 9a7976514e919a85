// The forms that an object's answer can take, and the errors that are derived from it.
#pragma once

#include "ca/src/builder.h"
#include "ca/src/mit/name.h"
#include "ca/src/operation.h"
#include "platform/ber/tag.h"
#include "platform/ber/writer.h"
#include "platform/xmp/schema.h"

#include <optional>

namespace quaro {

// An answer with its type in a linked reply; a service error, which has none, has MP_ERROR_STATUS.
struct Answer {
    OM_type type = OM_NO_MORE_TYPES;
    OM_private_object object = nullptr;
    xom::Handle owned = nullptr; // The object, when it was built here.
    // Whether only the stack reads the object from now on, so that what is added to it may be
    // encodings. An application may read the answer that it gave again.
    bool forStackOnly = false;
};

// Whether a trace may print what is sent for the primitive. What the runtime builds for it then
// takes the form of objects throughout; otherwise parts of it may be encodings that the stack
// writes as they stand.
bool printsReplies(const ca_context_t* context, OM_sint primitive);

// The tags of a result and of its list, learnt once for each class from the stack: what it writes
// for a result whose class, instance and list are given as their encodings. Empty unless it writes
// the class and the instance first, as they stand, and then the list with a tag in place of its
// own: the way that such a result is written by the runtime.
struct ResultTags {
    ber::Tag result;
    ber::Tag list;
};

std::optional<ResultTags> resultTags(xmp::ClassArc arc, OM_object_identifier classId);

// Those of a set result, learnt once.
inline const std::optional<ResultTags>& setResultTags() {
    static const std::optional<ResultTags> kTags =
        resultTags(XMP_CLASS(MP_C_CMIS_SET_RESULT), XOM_ID(MP_C_CMIS_SET_RESULT));
    return kTags;
}

// Writes a result for the stack alone whole, as the stack would write it, in front of what `writer`
// holds: with `list`, the attributes one after the other, which it wraps with that tag; without,
// the rest of the result's contents. The node's class and instance go before them, the superior's
// RDNs taken from `last` and kept there; none without a node. False where the class or the
// instance takes the way of objects. Throws std::bad_alloc. Inline, as a scoped get writes one for
// each object.
inline bool putResult(ber::Writer& writer, std::optional<ber::Tag> list, ber::Tag result,
                      const Node* node, SuperiorRdns& last) {
    if (list)
        writer.wrap(*list, 0);
    std::size_t instanceSize = 0;
    if (node && !putClassAndInstance(*node, writer, &last, instanceSize))
        return false;
    writer.wrap(result, 0);
    return true;
}

// OM_FUNCTION_DECLINED for an object that is no answer to that primitive.
OM_return_code classify(OM_sint primitive, OM_private_object object, Answer& answer);

// Changes an answer into what is sent as the only reply, or inside a linked one.
OM_return_code makeSingle(const Atom& atom, Answer& answer);
OM_return_code makeLinkable(const Atom& atom, Answer& answer);

// The MP_C_PROCESSING_FAILURE of the atom's object.
xom::Handle ca_buildDefaultProcFail(Builder& builder, const Atom& atom);

// The trace lines for the steps of buildActionError.
struct ActionErrorLines {
    const char* error;
    const char* info;
    const char* errorInfo;
    const char* addition;
};

// The MP_C_ACTION_ERROR of an object, with `detail` as the one value of its MP_C_ERROR_INFO.
xom::Handle buildActionError(Builder& builder, const Node& node, OM_enumeration status,
                             const OM_descriptor& detail, const ActionErrorLines& lines);

} // namespace quaro
