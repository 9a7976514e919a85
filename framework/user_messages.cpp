/*
 * Sends errors to one output stream and the other message classes to a second, and lets KdMsgHold
 * suspend a queue's automatic printing for a scope.
 */
#include "kordelix/user_messages.h"

std::unique_ptr<KdUsrMsgC> KdUsrMsgC::gblPtr;

KdUsrMsgC::KdUsrMsgC(std::ostream& others, std::ostream& errors, OutputFunction output) {
    addMsgClass(MsgClass::Error, errors, output);
    for (const MsgClass msgClass : {MsgClass::Warning, MsgClass::Warning1, MsgClass::Warning2,
                                    MsgClass::Warning3, MsgClass::Note, MsgClass::Plain})
        addMsgClass(msgClass, others, output);
}

KdMsgHold::KdMsgHold(KdMsgQueueC& queue)
    : queue_(queue), sync_(queue.getSync()), wasAutoPrint_(queue.getAutoPrint()) {
    queue_.setAutoPrint(false);
}

// Holds may nest: an inner one finds printing already off, so only the outermost prints.
KdMsgHold::~KdMsgHold() {
    queue_.setAutoPrint(wasAutoPrint_);
    if (wasAutoPrint_)
        print();
}
