#include "kordelix/message_queue.h"

#include "kordelix/assertion.h"

#include <algorithm>
#include <iterator>

void KdMsgQueueC::addMsgClass(MsgClass msgClass, std::ostream& stream, OutputFunction output) {
    removeMsgClass(msgClass);
    classes_.push_back({msgClass, &stream, output, 0});
}

void KdMsgQueueC::removeMsgClass(MsgClass msgClass) {
    std::erase_if(classes_, [&](const ClassEntry& entry) { return entry.msgClass == msgClass; });
}

int KdMsgQueueC::countMsgs(MsgClass msgClass) const {
    const auto entry = std::ranges::find(classes_, msgClass, &ClassEntry::msgClass);
    return entry == classes_.end() ? 0 : entry->printed;
}

void KdMsgQueueC::print(const Msg& message, std::ostream* instead) {
    const auto entry = std::ranges::find(classes_, message.msgClass, &ClassEntry::msgClass);
    if (entry != classes_.end() && entry->output &&
        printMsg(instead ? *instead : *entry->stream, entry->output, message))
        ++entry->printed;
}

void KdMsgQueueC::queueMsg(Msg message) {
    if (autoPrint_)
        print(message, nullptr);
    else
        queue_.push_back(std::move(message));
}

void KdMsgQueueC::removeMsgsFromSync(int sync) {
    queue_.resize(std::clamp(sync, 0, queueSize()));
    if (!isValid())
        cursor_ = kNowhere;
}

void KdMsgQueueC::printMsgsFromSync(int sync) {
    for (const Msg& message : detachMsgsFromSync(sync))
        print(message, nullptr);
}

void KdMsgQueueC::printMsgsFromSync(std::ostream& stream, int sync) {
    for (const Msg& message : detachMsgsFromSync(sync))
        print(message, &stream);
}

KdMsgQueueC::Chain KdMsgQueueC::detachMsgsFromSync(int sync) {
    Chain chain(std::make_move_iterator(queue_.begin() + std::clamp(sync, 0, queueSize())),
                std::make_move_iterator(queue_.end()));
    removeMsgsFromSync(sync);
    return chain;
}

void KdMsgQueueC::attachMsgsToEnd(Chain chain) {
    for (Msg& message : chain)
        queueMsg(std::move(message));
}

void KdMsgQueueC::next() {
    KD_ASSERT(isValid());
    if (++cursor_ == queue_.size())
        cursor_ = kNowhere;
}
