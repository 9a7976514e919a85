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

namespace {

// A message located in a file, told apart from every other.
std::optional<std::string> placeOf(const KdMsgQueueC::Msg& message) {
    if (!message.isLocated() || !message.fileName)
        return std::nullopt;
    std::string place = *message.fileName;
    place += '\0' + std::to_string(message.line) + '\0' + std::to_string(message.number) + '\0';
    return place + message.text;
}

} // namespace

void KdMsgQueueC::print(const Msg& message, std::ostream* instead) {
    const auto entry = std::ranges::find(classes_, message.msgClass, &ClassEntry::msgClass);
    if (entry == classes_.end() || !entry->output)
        return;
    std::optional<std::string> place = placeOf(message);
    if (place && printedAtPlaces_.contains(*place))
        return;
    if (!printMsg(instead ? *instead : *entry->stream, entry->output, message))
        return;
    ++entry->printed;
    if (place)
        printedAtPlaces_.insert(std::move(*place));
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
