// The sink through which every diagnostic reaches the user.
#pragma once

#include "kordelix/assertion.h"
#include "kordelix/location.h"
#include "kordelix/message_catalogue.h"
#include "kordelix/message_handler.h"

#include <memory>

// Every operation but `msg` has four forms. The arguments are checked when the call is compiled.
//     err(kMessage, args...)
//     err(file, line, kMessage, args...)        the file may be null, the line 0
//     err(location, kMessage, args...)          a pointer; null means no file and no line
//     err(file, line, type, subType, value, kMessage, args...)
class KdUsrMsgC : public KdMsgHandlerC {
public:
    static std::unique_ptr<KdUsrMsgC> gblPtr;

    void err(const auto&... args) { issue(MsgClass::Error, args...); }
    void wrn(const auto&... args) { wrn1(args...); }
    void wrn1(const auto&... args) {
        if (warningLevel >= 1)
            issue(MsgClass::Warning1, args...);
    }
    void wrn2(const auto&... args) {
        if (warningLevel >= 2)
            issue(MsgClass::Warning2, args...);
    }
    void wrn3(const auto&... args) {
        if (warningLevel >= 3)
            issue(MsgClass::Warning3, args...);
    }
    void inf(const auto&... args) { issue(MsgClass::Note, args...); }

    template <KdSignature S>
    void msg(const KdMessage<S>& message, const auto&... args) {
        issue(MsgClass::Plain, message, args...);
    }

protected:
    // Errors go to `errors`, every other class to `others`.
    KdUsrMsgC(std::ostream& others, std::ostream& errors, OutputFunction output);

private:
    template <KdSignature S>
    void issue(MsgClass msgClass, const KdMessage<S>& message, const auto&... args) {
        queueMsgT1T2(msgClass, message.number, message.arguments(args...));
    }

    template <KdSignature S>
    void issue(MsgClass msgClass, KdOptionalName file, int line, const KdMessage<S>& message,
               const auto&... args) {
        queueMsgT3(msgClass, file, line, message.number, message.arguments(args...));
    }

    template <KdSignature S>
    void issue(MsgClass msgClass, const KdGdmoMdLocationC* location, const KdMessage<S>& message,
               const auto&... args) {
        issue(msgClass, location ? location->fileName().c_str() : nullptr,
              location ? location->line() : 0, message, args...);
    }

    template <KdSignature S>
    void issue(MsgClass msgClass, KdOptionalName file, int line, const KdAsn1MdTypeC* type,
               const KdAsn1MdSubTypeC* subType, const KdAsn1MdValueC* value,
               const KdMessage<S>& message, const auto&... args) {
        queueMsgT4(msgClass, file, line, type, subType, value, message.number,
                   message.arguments(args...));
    }
};

// The program's sink.
inline KdUsrMsgC& kdMsg() {
    KD_ASSERT(KdUsrMsgC::gblPtr);
    return *KdUsrMsgC::gblPtr;
}

// A sync point for an attempt that may be given up. Auto-print is off while it lives; if it was
// on before, the messages that were neither dropped nor detached are printed at the end.
class KdMsgHold {
public:
    explicit KdMsgHold(KdMsgQueueC& queue = kdMsg());
    KdMsgHold(const KdMsgHold&) = delete;
    KdMsgHold& operator=(const KdMsgHold&) = delete;
    ~KdMsgHold();

    // These concern the messages issued since construction, and may be called repeatedly.
    int count() const { return queue_.queueSize() - sync_; }
    void drop() { queue_.reSync(sync_); }
    void print() { queue_.printMsgsFromSync(sync_); }
    [[nodiscard]] KdMsgQueueC::Chain detach() { return queue_.detachMsgsFromSync(sync_); }

private:
    KdMsgQueueC& queue_;
    int sync_;
    bool wasAutoPrint_;
};
