#include "kordelix/message_handler.h"

#include "framework/clock.h"
#include "kordelix/framework_messages.h"
#include "kordelix/message_sinks.h"
#include "kordelix/strings.h"

#include <algorithm>

namespace {

using Msg = KdMsgQueueC::Msg;

const char* labelOf(KdMsgClass msgClass) {
    switch (msgClass) {
    case KdMsgClass::Error: return KdMsgCatC::gblPtr->gets(cae::kErrorLabel);
    case KdMsgClass::Warning:
    case KdMsgClass::Warning1:
    case KdMsgClass::Warning2:
    case KdMsgClass::Warning3: return KdMsgCatC::gblPtr->gets(cae::kWarningLabel);
    case KdMsgClass::Note: return KdMsgCatC::gblPtr->gets(cae::kNoteLabel);
    case KdMsgClass::Plain: break;
    }
    return "";
}

std::string programPart(const Msg& message) {
    return message.progName ? *message.progName + ": " : "";
}

std::string filePart(const Msg& message) {
    if (!message.fileName)
        return "";
    if (message.line == 0)
        return kdFormat("\"%s\":", message.fileName->c_str());
    return kdFormat("\"%s\", line %d:", message.fileName->c_str(), message.line);
}

// What every line of the message begins with.
std::string marginOf(const Msg& message) {
    if (message.kind == Msg::Kind::Timed)
        return kdFormat("%s:%d %ld ", kdLocalTime(message.seconds, "%x %X").c_str(),
                        message.microseconds, message.processId);
    return message.isLocated() ? programPart(message) + filePart(message) : "";
}

} // namespace

void KdMsgHandlerC::setMsgModeT2(KdOptionalName hostName, KdOptionalName userName, long processId) {
    mode_ = Mode::TimedLog;
    hostName_ = hostName.value_or("");
    userName_ = userName.value_or("");
    processId_ = processId;
}

Msg KdMsgHandlerC::makeRecord(MsgClass msgClass, int number, KdMessageArgs args) const {
    const char* format = number == cae::kNoText.number ? "" : KdMsgCatC::gblPtr->gets(number);
    Msg message;
    message.msgClass = msgClass;
    message.number = number;
    message.progName = progName_;
    message.text = mode_ == Mode::Tcl ? KdUsrTclC::getTclString(number, format, args)
                                      : kdFormatMessage(format, args);
    return message;
}

Msg KdMsgHandlerC::makeLocatedRecord(MsgClass msgClass, KdOptionalName file, int line, int number,
                                     KdMessageArgs args) const {
    Msg message = makeRecord(msgClass, number, args);
    message.kind = Msg::Kind::Located;
    if (file)
        message.fileName = *file;
    message.line = line;
    message.weight = 1;
    return message;
}

void KdMsgHandlerC::queueMsgT1T2(MsgClass msgClass, int number, KdMessageArgs args) {
    if (mode_ == Mode::LocatedOnly || mode_ == Mode::LocatedAsn1Only)
        return;
    Msg message = makeRecord(msgClass, number, args);
    if (mode_ == Mode::TimedLog) {
        const KdTimeOfDay now = kdTimeOfDay();
        message.kind = Msg::Kind::Timed;
        message.seconds = now.seconds;
        message.microseconds = now.microseconds;
        message.processId = processId_;
        message.hostName = hostName_;
        message.userName = userName_;
    }
    queueMsg(std::move(message));
}

bool KdMsgHandlerC::isQuiet(MsgClass msgClass, KdOptionalName file) const {
    const bool isWarning = msgClass >= MsgClass::Warning && msgClass <= MsgClass::Warning3;
    return isWarning && file && std::ranges::any_of(quietPaths_, [&](std::string_view path) {
               return file->starts_with(path) &&
                      (file->size() == path.size() || path.ends_with('/') ||
                       (*file)[path.size()] == '/');
           });
}

void KdMsgHandlerC::queueMsgT3(MsgClass msgClass, KdOptionalName file, int line, int number,
                               KdMessageArgs args) {
    if (!isQuiet(msgClass, file))
        queueMsg(makeLocatedRecord(msgClass, file, line, number, args));
}

void KdMsgHandlerC::queueMsgT4(MsgClass msgClass, KdOptionalName file, int line,
                               const KdAsn1MdTypeC* type, const KdAsn1MdSubTypeC* subType,
                               const KdAsn1MdValueC* value, int number, KdMessageArgs args) {
    if (isQuiet(msgClass, file))
        return;
    Msg message = makeLocatedRecord(msgClass, file, line, number, args);
    message.kind = Msg::Kind::LocatedAsn1;
    message.type = type;
    message.subType = subType;
    message.value = value;
    queueMsg(std::move(message));
}

void KdMsgHandlerC::increaseErrorWeight(int amount) {
    if (Msg* last = lastMsg(); last && last->isLocated())
        last->weight += amount;
}

int KdMsgHandlerC::getErrorWeight() {
    const Msg* last = lastMsg();
    return last && last->isLocated() ? last->weight : 0;
}

std::string KdMsgHandlerC::layOut(const Msg& message) const {
    const std::string margin = marginOf(message);
    std::string text = margin;
    if (!message.isLocated())
        text += programPart(message);
    text += labelOf(message.msgClass);
    text += ' ';
    if (message.kind == Msg::Kind::Timed)
        text += message.hostName + ':' + message.userName + ' ';
    for (const char character : message.text) {
        text += character;
        if (character == '\n')
            text += margin + "  ";
    }
    if (printMsgNo_ && message.number != cae::kNoText.number)
        text += kdFormat(" (%d)", KdMsgCatC::gblPtr->nlsMsgNo(message.number));
    return text + '\n';
}

bool KdMsgHandlerC::printMsg(std::ostream& stream, OutputFunction output, const Msg& message) {
    return output(stream, mode_ == Mode::Tcl ? message.text : layOut(message));
}
